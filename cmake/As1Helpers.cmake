# Helpers that keep every folder's CMakeLists.txt to a line or two.
# Sources are collected by glob (CONFIGURE_DEPENDS) so that adding a file to a
# folder needs no edit of a shared list.

include(${CMAKE_CURRENT_LIST_DIR}/As1Layers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/As1QtFree.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/As1IncludeCheck.cmake)

# The warnings the project's own code is held to: every library of src/
# through as1_add_library, the other targets through as1_warnings. With
# AS1_WERROR every compile treats a warning as an error; Qt, GoogleTest and
# RtMidi come in as system headers, so only our own code is held to it.
set(AS1_WARNING_FLAGS -Wall -Wextra)
if(AS1_WERROR)
  add_compile_options(-Werror)
endif()

# as1_warnings(<target>)
function(as1_warnings target)
  target_compile_options(${target} PRIVATE ${AS1_WARNING_FLAGS})
endfunction()

# as1_add_library(<name> [DIR <folder>] [SOURCES <files...> | EXCLUDE <files...>]
#                 [QT_FREE | CORE_ONLY] [OPTIONS <flags...>] [DEPS <targets...>])
# Builds the files of src/<folder> (the current one unless DIR names a
# sub-folder) into the static library as1_<name>. A sub-folder is a folder of
# the layer table of its own, so its files are left to its own target.
# SOURCES names the folder's files to build instead of all of them; EXCLUDE
# leaves some out (those another target of the folder builds). QT_FREE and
# CORE_ONLY hold the target to no Qt at all or to QtCore only
# (As1QtFree.cmake); OPTIONS are compile flags of its own.
function(as1_add_library name)
  cmake_parse_arguments(ARG "QT_FREE;CORE_ONLY" "DIR" "SOURCES;EXCLUDE;OPTIONS;DEPS" ${ARGN})
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_DIR)
    set(_dir ${_dir}/${ARG_DIR})
  endif()
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${_dir}/ OUTPUT_VARIABLE _src)
  else()
    file(GLOB _src CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h)
  endif()
  foreach(_file IN LISTS ARG_EXCLUDE)
    if(NOT ${_dir}/${_file} IN_LIST _src)
      message(FATAL_ERROR "as1_add_library(${name}): EXCLUDE names ${_file}, which is not in ${_dir}")
    endif()
    list(REMOVE_ITEM _src ${_dir}/${_file})
  endforeach()
  add_library(as1_${name} STATIC ${_src})
  target_include_directories(as1_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  as1_warnings(as1_${name})
  if(ARG_OPTIONS)
    target_compile_options(as1_${name} PRIVATE ${ARG_OPTIONS})
  endif()
  if(ARG_DEPS)
    target_link_libraries(as1_${name} PUBLIC ${ARG_DEPS})
  endif()
  if(ARG_QT_FREE)
    as1_forbid_qt(as1_${name})
  endif()
  if(ARG_CORE_ONLY)
    as1_forbid_qt_widgets(as1_${name})
  endif()
endfunction()

# as1_add_test_dir(<name> [QT] [EXCLUDE <regex>] [DEPS <targets...>])
# Builds tests/<folder> into one executable test_<name>; every test case runs
# in its own process through gtest_discover_tests, so globals start fresh.
# QT selects the main that creates an offscreen QApplication. EXCLUDE leaves
# out the files of a subfolder that is a test binary of its own.
function(as1_add_test_dir name)
  cmake_parse_arguments(ARG "QT" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_executable(test_${name} ${_src})
  if(ARG_QT)
    target_link_libraries(test_${name} PRIVATE as1_test_main_qt)
  else()
    target_link_libraries(test_${name} PRIVATE as1_test_main_core)
  endif()
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS})
  target_compile_definitions(test_${name} PRIVATE
      AS1_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
      AS1_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(test_${name}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# as1_add_fuzzer(<name> SOURCES <files...> DEPS <targets...>)
# A libFuzzer target; scripts/test runs each for a short fixed time with the
# seed corpus in fuzz/corpus/<name> when there is one.
function(as1_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY AS1_FUZZERS ${name})
  add_dependencies(fuzzers ${name})
endfunction()

# as1_precompile_common_headers()
# Called once, after every folder is added. A target that links Qt (directly
# or through the project's own libraries) gets the Qt headers most of its
# files include precompiled, and a target that links GoogleTest gets its
# header: parsing them again for every file is most of a build's time. A
# target without Qt gets no Qt header, so the data layer stays Qt-free.
function(as1_precompile_common_headers)
  _as1_targets_below(${PROJECT_SOURCE_DIR} _targets)
  foreach(target IN LISTS _targets)
    get_target_property(_type ${target} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # For a file or two the precompiled header costs more than it saves.
    get_target_property(_sources ${target} SOURCES)
    list(FILTER _sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH _sources _count)
    if(_count LESS 3)
      continue()
    endif()
    set(_seen "")
    _as1_linked_closure(${target} _seen)
    set(_headers "")
    if("Qt6::Core" IN_LIST _seen OR "Qt6::Widgets" IN_LIST _seen)
      list(APPEND _headers <QByteArray> <QObject> <QString> <QTimer>)
    endif()
    if("Qt6::Widgets" IN_LIST _seen)
      list(APPEND _headers <QApplication> <QImage> <QPainter> <QWidget>)
    endif()
    if("GTest::gtest" IN_LIST _seen)
      list(APPEND _headers <gtest/gtest.h>)
    endif()
    if(NOT _headers)
      continue()
    endif()
    target_precompile_headers(${target} PRIVATE
        <algorithm> <functional> <memory> <optional> <string> <vector> ${_headers})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      # Without a time stamp in the precompiled header ccache can reuse the
      # objects built with it.
      target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  endforeach()
endfunction()

function(_as1_targets_below dir out)
  get_property(_here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS _subdirs)
    _as1_targets_below(${sub} _below)
    list(APPEND _here ${_below})
  endforeach()
  set(${out} ${_here} PARENT_SCOPE)
endfunction()

# Adds to the list named by <seen> every library <target> links, following
# the project's own libraries to what they link in turn.
function(_as1_linked_closure target seen)
  set(_all ${${seen}})
  get_target_property(_links ${target} LINK_LIBRARIES)
  get_target_property(_interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS _links _interface)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(NOT lib OR lib MATCHES "-NOTFOUND$" OR lib IN_LIST _all)
      continue()
    endif()
    list(APPEND _all ${lib})
    if(TARGET ${lib})
      get_target_property(_imported ${lib} IMPORTED)
      if(NOT _imported)
        _as1_linked_closure(${lib} _all)
      endif()
    endif()
  endforeach()
  set(${seen} ${_all} PARENT_SCOPE)
endfunction()

# as1_use_main_window_render(<test target>)
# For the render tests of a folder whose windows are reached from the main
# window: the fixture that starts the editor as a user does
# (tests/controls/MainWindowRenderFixture), the application it starts, the
# simulated instrument's contents it fills the banks from, and the initial
# program that start-up reads from the build tree.
function(as1_use_main_window_render target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/controls/MainWindowRenderFixture.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/controls)
  target_link_libraries(${target} PRIVATE as1_app as1_sim_instrument_core)
  target_compile_definitions(${target} PRIVATE AS1_RESOURCE_DIR="${PROJECT_BINARY_DIR}/resources/")
  add_dependencies(${target} as1_basic_program)
endfunction()
