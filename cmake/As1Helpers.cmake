# Helpers that keep every folder's CMakeLists.txt to a line or two.
# Sources are collected by glob (CONFIGURE_DEPENDS) so that adding a file to a
# folder needs no edit of a shared list.

set(AS1_SUBSYSTEM_DIRS
    platform model sysex midi app widgets controls editor globals sequencer undo
    librarian library transfer templates generators/engine generators/windows
    performance phantom firmware diagnostics)

# as1_add_library(<name> [DEPS <targets...>])
# Builds src/<folder> into the static library as1_<name>.
function(as1_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(as1_${name} STATIC ${_src})
  target_include_directories(as1_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(as1_${name} PRIVATE -Wall -Wextra)
  if(ARG_DEPS)
    target_link_libraries(as1_${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# as1_add_test_dir(<name> [QT] [DEPS <targets...>])
# Builds tests/<folder> into one executable test_<name>; every test case runs
# in its own process through gtest_discover_tests, so globals start fresh.
# QT selects the main that creates an offscreen QApplication.
function(as1_add_test_dir name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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
