# Passes when the command of the test TEST, as ctest in the build folder BUILD runs it in
# configuration CONFIG, holds TEXT: what a test runs is checked where it is defined.
#
#   cmake -DBUILD=<dir> -DCONFIG=<config> -DTEST=<name> -DTEXT=<text> -P expect_test_command.cmake

# -FA: without the fixtures that the test needs, which ctest adds to what -R selects.
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${BUILD}" -C "${CONFIG}" -N -V
                        -FA .* -R "^${TEST}$" OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "Test command: [^\n]*" command "${listing}")
# ctest writes the program with a backslash before each blank.
string(REPLACE "\\ " " " command "${command}")
if(NOT command)
  message(FATAL_ERROR "ctest lists no test ${TEST}:\n${listing}")
endif()
string(FIND "${command}" "${TEXT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The test ${TEST} does not run ${TEXT}:\n${command}")
endif()
