# Runs the command RUN, a list, and passes only when it fails as it must, the way a checker fails
# its canary or a check refuses a claim that the build does not meet: with the exit status
# EXIT_CODE, which every caller must name (a checker that ends a program with another status has
# changed), and with output (standard output and error together) that matches REGEX. The command
# is a variable, not arguments after the script, since cmake takes arguments such as -L or -D for
# its own wherever they stand.
#
#   cmake -DREGEX=<regex> -DEXIT_CODE=<status> "-DRUN=<command>;<arg>..." -P expect_failure.cmake

if(NOT RUN OR NOT DEFINED REGEX OR NOT EXIT_CODE MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "usage: cmake -DREGEX=<regex> -DEXIT_CODE=<status> "
                      "\"-DRUN=<command>;<arg>...\" -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()

execute_process(COMMAND ${RUN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(status STREQUAL "0")
  message(FATAL_ERROR "The command passed, where it must fail with status ${EXIT_CODE} and a "
                      "message that matches '${REGEX}': a checker did not catch its canary's "
                      "planted fault, or a check took what it must refuse.\n${output}")
endif()
if(NOT status STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "The command failed with status ${status}, not ${EXIT_CODE}.\n${output}")
endif()
if(NOT output MATCHES "${REGEX}")
  message(FATAL_ERROR
          "The command failed (${status}), but its output does not match '${REGEX}'.\n${output}")
endif()
message(STATUS "The command failed (status ${status}) as it must.")
