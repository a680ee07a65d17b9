# as1_check_folder_includes(<targets...>)
# Each folder of src/ is built by one target, and a file may include only
# from its own target and the targets it links, directly or through others;
# nor may two targets link each other, directly or through others. Either
# would let folders depend on each other in a circle, which the linker of
# static libraries hides until the day it does not. A file also includes
# only from folders on its own floor of the layer table (AS1_LAYERS) or
# below, and every folder of src/ holding sources must be in that table.
# Called once every target of src/ exists; a fault stops the configuration,
# naming the file, the folder it reaches and what to link (or to move).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/As1Layers.cmake)

function(as1_check_folder_includes)
  set(_targets ${ARGN})
  # The floor of every file of src/, whether a target builds it yet or not,
  # so that a new folder stops the configure until the table places it.
  _as1_read_layer_table()
  set(_src_root ${PROJECT_SOURCE_DIR}/src)
  file(GLOB_RECURSE _tree RELATIVE ${_src_root} CONFIGURE_DEPENDS ${_src_root}/*.cpp ${_src_root}/*.h)
  foreach(_relative IN LISTS _tree)
    get_filename_component(_folder ${_relative} DIRECTORY)
    if(NOT DEFINED _as1_floor_${_folder})
      message(FATAL_ERROR "src/${_relative} is in src/${_folder}, which the layer table (cmake/As1Layers.cmake) "
                          "does not list: add it to the layer table, on the floor of the folders it includes from "
                          "or above")
    endif()
    set(_floor_${_src_root}/${_relative} ${_as1_floor_${_folder}})
  endforeach()
  # Which target builds each file, and what each target links.
  foreach(_target IN LISTS _targets)
    get_target_property(_sources ${_target} SOURCES)
    get_target_property(_dir ${_target} SOURCE_DIR)
    foreach(_source IN LISTS _sources)
      get_filename_component(_path ${_source} ABSOLUTE BASE_DIR ${_dir})
      set(_owner_${_path} ${_target})
    endforeach()
    get_target_property(_links ${_target} LINK_LIBRARIES)
    set(_direct_${_target} "")
    foreach(_link IN LISTS _links)
      if(_link IN_LIST _targets)
        list(APPEND _direct_${_target} ${_link})
      endif()
    endforeach()
  endforeach()
  # Everything each target reaches; a target that reaches itself is a circle.
  foreach(_target IN LISTS _targets)
    set(_reach "")
    set(_queue ${_direct_${_target}})
    while(_queue)
      list(POP_FRONT _queue _item)
      if(_item IN_LIST _reach)
        continue()
      endif()
      list(APPEND _reach ${_item})
      list(APPEND _queue ${_direct_${_item}})
    endwhile()
    if(_target IN_LIST _reach)
      message(FATAL_ERROR "${_target} links itself through the targets it links (${_direct_${_target}}): "
                          "two folders depend on each other; move what one needs of the other below both")
    endif()
    set(_reach_${_target} ${_reach})
  endforeach()
  # Every project include of every file.
  foreach(_target IN LISTS _targets)
    get_target_property(_sources ${_target} SOURCES)
    get_target_property(_dir ${_target} SOURCE_DIR)
    foreach(_source IN LISTS _sources)
      get_filename_component(_path ${_source} ABSOLUTE BASE_DIR ${_dir})
      file(STRINGS ${_path} _includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
      foreach(_line IN LISTS _includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" _included "${_line}")
        set(_included_path ${PROJECT_SOURCE_DIR}/src/${_included})
        if(NOT DEFINED _owner_${_included_path})
          continue()
        endif()
        # A target builds one folder: an include within it stays on its floor.
        set(_owner ${_owner_${_included_path}})
        if(_owner STREQUAL _target)
          continue()
        endif()
        if("${_floor_${_included_path}}" GREATER "${_floor_${_path}}")
          file(RELATIVE_PATH _file ${PROJECT_SOURCE_DIR} ${_path})
          file(RELATIVE_PATH _folder ${_src_root} ${_path})
          get_filename_component(_folder ${_folder} DIRECTORY)
          get_filename_component(_included_folder ${_included} DIRECTORY)
          message(FATAL_ERROR "${_file} includes ${_included}, but src/${_included_folder} is on floor "
                              "${_floor_${_included_path}} of the layer table, above src/${_folder} on floor "
                              "${_floor_${_path}}: a folder includes only from its own floor and below; move what "
                              "the file needs down, or reach it through a hook or a slot")
        endif()
        if(_owner IN_LIST _reach_${_target})
          continue()
        endif()
        file(RELATIVE_PATH _file ${PROJECT_SOURCE_DIR} ${_path})
        get_filename_component(_folder ${_included} DIRECTORY)
        message(FATAL_ERROR "${_file} includes ${_included}, but its target ${_target} does not link ${_owner}, "
                            "which builds src/${_folder}: link ${_owner} to ${_target} (when that makes no circle), "
                            "or move what the file needs to a folder both link")
      endforeach()
    endforeach()
  endforeach()
endfunction()
