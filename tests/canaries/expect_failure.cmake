# Runs the command after "--" and passes only when that command fails the way a checker fails its
# canary: with exit status EXIT_CODE where that is given (any but 0 otherwise), and with output
# (standard output and error together) that matches REGEX.
#
#   cmake -DREGEX=<regex> [-DEXIT_CODE=<status>] -P expect_failure.cmake -- <command> [<arg>...]

set(command)
set(in_command FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(in_command)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(in_command TRUE)
  endif()
endforeach()
if(NOT command OR NOT DEFINED REGEX)
  message(FATAL_ERROR "usage: cmake -DREGEX=<regex> [-DEXIT_CODE=<status>] -P ${CMAKE_SCRIPT_MODE_FILE} -- <command>")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status STREQUAL "0")
  message(FATAL_ERROR "The canary passed: its checker did not catch the planted fault.\n${output}")
endif()
if(DEFINED EXIT_CODE AND NOT status STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "The canary failed with status ${status}, not ${EXIT_CODE}.\n${output}")
endif()
if(NOT output MATCHES "${REGEX}")
  message(FATAL_ERROR "The canary failed (${status}), but its output does not match '${REGEX}'.\n${output}")
endif()
message(STATUS "The canary was caught (status ${status}), as it must be.")
