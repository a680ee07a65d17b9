# The layer table: every folder of src/ that holds sources, on its floor.
# A file includes only from folders on its own floor or below, so a folder
# reaches a higher one only through a hook or a slot (model/Hook.h); the
# include check (As1IncludeCheck.cmake) stops the configure at an include
# that climbs, and at a folder the table does not list. The data without Qt
# sits at the bottom, the services on QtCore above it, the screen side above
# those, the main window and the application on top.
#
# The table is also the folder list: src/ adds every folder in it that has a
# CMakeLists.txt, from the lowest floor up, and tests/ the folders whose
# parent is not in it (tests/<folder>/ adds its own sub-folders).
include_guard(GLOBAL)

set(AS1_LAYERS
    # floor: folders                    what they are (Qt they link)
    "0: platform/core"                  # platform seams: chance, tick clock, error lines (no Qt)
    "1: model"                          # the program model, hooks and slots (no Qt)
    "2: sysex/formats"                  # wire and file formats (no Qt)
    "3: library/core phantom/core generators/engine" # data above the formats (no Qt)
    "4: platform platform/midi"         # platform services, the MIDI seam (QtCore)
    "5: shell base midi"                # shared services, base library, MIDI transport (QtCore)
    "6: sysex transfer/core"            # services above the transport (QtCore)
    "7: platform/widgets"               # what stands in for the screen (Widgets)
    "8: base/widgets"                   # shared drawing helpers (Widgets)
    "9: widgets"                        # the drawn widgets (Widgets)
    "10: controls midi/windows"         # controls, MIDI windows and lamps (Widgets)
    "11: globals sequencer undo librarian library transfer templates generators/engine/controls
         generators/windows performance phantom firmware diagnostics" # subsystem pages and windows
    "12: editor"                        # the main window
    "13: app")                          # the application: start-up and the executable

# as1_layer_folders(<out>)
# The folders of the table from the lowest floor up.
function(as1_layer_folders out)
  _as1_read_layer_table()
  set(${out} ${_as1_layer_folders} PARENT_SCOPE)
endfunction()

# Reads AS1_LAYERS (the caller's, so a test project can give its own): sets
# _as1_floor_<folder> to each folder's floor and _as1_layer_folders to the
# folders from the lowest floor up.
macro(_as1_read_layer_table)
  if(NOT DEFINED AS1_LAYERS)
    message(FATAL_ERROR "No layer table (AS1_LAYERS): include cmake/As1Layers.cmake")
  endif()
  set(_as1_layer_folders "")
  foreach(_as1_row IN LISTS AS1_LAYERS)
    if(NOT _as1_row MATCHES "^[ \t]*([0-9]+):(.*)$")
      message(FATAL_ERROR "Layer table row \"${_as1_row}\" is not \"<floor>: <folders...>\"")
    endif()
    set(_as1_row_floor ${CMAKE_MATCH_1})
    string(REGEX MATCHALL "[^ \t\r\n]+" _as1_row_folders "${CMAKE_MATCH_2}")
    foreach(_as1_folder IN LISTS _as1_row_folders)
      if(DEFINED _as1_floor_${_as1_folder})
        message(FATAL_ERROR "src/${_as1_folder} is in the layer table twice")
      endif()
      set(_as1_floor_${_as1_folder} ${_as1_row_floor})
      list(APPEND _as1_layer_folders ${_as1_folder})
    endforeach()
  endforeach()
endmacro()

as1_layer_folders(AS1_FOLDERS)
# The folders whose parent folder is not in the table, for tests/.
set(AS1_SUBSYSTEM_DIRS "")
foreach(_dir IN LISTS AS1_FOLDERS)
  get_filename_component(_parent ${_dir} DIRECTORY)
  if(NOT _parent OR NOT _parent IN_LIST AS1_FOLDERS)
    list(APPEND AS1_SUBSYSTEM_DIRS ${_dir})
  endif()
endforeach()
