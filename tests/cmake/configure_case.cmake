# Configures the fixture project with one case and checks how the configure
# ended, as the case's "# Expect:" line says: "configures", or the text of
# the message the configure must stop with.
#   cmake -DCASE=<case file> -DFIXTURE=<fixture folder> -DCHECKS=<the project's cmake folder>
#         -DWORK=<build folder> -DGENERATOR=<generator> [-DMAKE_PROGRAM=<tool>] -P configure_case.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${CASE} _expect REGEX "^# Expect: " LIMIT_COUNT 1)
if(NOT _expect)
  message(FATAL_ERROR "${CASE} has no \"# Expect:\" line")
endif()
string(REGEX REPLACE "^# Expect: " "" _expect "${_expect}")

set(_make_program "")
if(MAKE_PROGRAM)
  set(_make_program -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK} -G ${GENERATOR} ${_make_program}
                        -DAS1_CMAKE_DIR=${CHECKS} -DAS1_FIXTURE_CASE=${CASE}
                RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
file(REMOVE_RECURSE ${WORK})

# CMake wraps long messages over lines.
string(REGEX REPLACE "[ \t\r\n]+" " " _flat "${_output}")
if(_expect STREQUAL "configures")
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "The case should configure, but the configure stopped:\n${_output}")
  endif()
else()
  string(FIND "${_flat}" "${_expect}" _found)
  if(_result EQUAL 0)
    message(FATAL_ERROR "The configure should stop with \"${_expect}\", but it went through:\n${_output}")
  elseif(_found EQUAL -1)
    message(FATAL_ERROR "The configure should stop with \"${_expect}\", but it stopped otherwise:\n${_output}")
  endif()
endif()
message(STATUS "As expected: ${_expect}")
