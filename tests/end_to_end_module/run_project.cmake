# Lays out the project in project/ in WORK, with a copy of the end-to-end folder
# MODULE_DIR (without its script where WITHOUT_SCRIPT is on) and EXPECTED as its program's text,
# configures it with the call CALL, the generator GENERATOR and, for a cross build, the toolchain
# file TOOLCHAIN with the emulator EMULATOR, and, where TEST_CONFIG names a configuration, runs its
# tests; fails where configure or a test fails, with what they wrote, its blanks folded, since
# configure wraps its messages. It first removes WORK, which is its own.
#
#   cmake -DMODULE_DIR=<folder> -DWORK=<folder> "-DCALL=<call>" "-DGENERATOR=<generator>"
#         [-DTOOLCHAIN=<file> "-DEMULATOR=<emulator>"] [-DEXPECTED=<file>] [-DWITHOUT_SCRIPT=ON]
#         [-DTEST_CONFIG=<config>] -P run_project.cmake

foreach(variable MODULE_DIR WORK CALL GENERATOR)
  if("${${variable}}" STREQUAL "")
    message(FATAL_ERROR "usage: cmake -DMODULE_DIR=<folder> -DWORK=<folder> \"-DCALL=<call>\" "
                        "\"-DGENERATOR=<generator>\" [-DTOOLCHAIN=<file> "
                        "\"-DEMULATOR=<emulator>\"] [-DEXPECTED=<file>] [-DWITHOUT_SCRIPT=ON] "
                        "[-DTEST_CONFIG=<config>] -P ${CMAKE_SCRIPT_MODE_FILE}")
  endif()
endforeach()
set(source "${WORK}/source")
file(REMOVE_RECURSE "${WORK}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/project/" DESTINATION "${source}")
if(WITHOUT_SCRIPT)
  file(COPY "${MODULE_DIR}/end_to_end_tests.cmake" DESTINATION "${source}/end_to_end")
else()
  file(COPY "${MODULE_DIR}/" DESTINATION "${source}/end_to_end")
endif()
if(DEFINED EXPECTED)
  file(COPY_FILE "${EXPECTED}" "${source}/calls/expected.txt")
endif()

# Fails, saying what failed, with what it wrote.
function(expect_success what status output)
  if(NOT status EQUAL 0)
    string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
    message(NOTICE "${output}")
    message(FATAL_ERROR "${what} failed")
  endif()
endfunction()
set(cross)
if(TOOLCHAIN)
  string(REPLACE ";" "\\;" emulator "${EMULATOR}")
  set(cross "--toolchain=${TOOLCHAIN}" "-DCMAKE_CROSSCOMPILING_EMULATOR=${emulator}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${WORK}/build" -G "${GENERATOR}"
                        ${cross} "-DCALL=${CALL}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
expect_success(configure "${status}" "${output}")
if(TEST_CONFIG)
  get_filename_component(cmake_bin "${CMAKE_COMMAND}" DIRECTORY)
  execute_process(COMMAND "${cmake_bin}/ctest" --test-dir "${WORK}/build" -C "${TEST_CONFIG}"
                          --output-on-failure --no-tests=error
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  expect_success(ctest "${status}" "${output}")
endif()
