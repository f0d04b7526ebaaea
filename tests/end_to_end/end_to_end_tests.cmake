# SPDX-FileCopyrightText: 2026 The vorlin developers
# SPDX-License-Identifier: MIT-0
# End-to-end tests of a console program that reads nothing and writes a fixed text, run as a user
# runs it: a separate process whose standard output, standard error and exit status are checked,
# byte for byte, in each of the cases below.
#
#   enable_testing()  # in the top CMakeLists.txt, or ctest finds no test
#   include(<this folder>/end_to_end_tests.cmake)
#   add_end_to_end_tests(<name> PROGRAM <program> EXPECTED_OUTPUT <file>
#                        {WRITE_ERROR <line> | WRITE_ERROR_REGEX <regex>}
#                        [CASES <case>...] [LOCALE <locale>] [TIMEOUT <seconds>])
#
# and run them with ctest --no-tests=error, which fails where no test was added.
#
# Needs CMake 3.25 or newer and a POSIX host (sh, env, cat, mkfifo, locale, /dev/full, and a FIFO
# that opens for reading and writing at once, as on Linux), on which the program may run under the
# build's emulator. Copy this folder whole: the function runs the script beside it,
# check_console_program.cmake, once a case. Both files are offered under MIT-0
# (LICENSES/MIT-0.txt in vorlin), which asks nothing of a copy, not even this notice.
#
# add_end_to_end_tests adds a test <name>.<case> for each case below (all of them unless CASES
# names some), which works in a folder of its own, <current build folder>/<name>.<case>.
# - PROGRAM: an absolute path, or a generator expression such as $<TARGET_FILE:app>; a cross build
#   runs it through CMAKE_CROSSCOMPILING_EMULATOR.
# - EXPECTED_OUTPUT: the file that holds the text the program must write, with LF line ends (a
#   relative path is taken from the calling folder's source folder); a program built for Windows
#   must write CR LF. It must exist at configure, unless the build may make it (a generator
#   expression, a file marked GENERATED, or one under the build folder): then the case fails where
#   it is still missing.
# - WRITE_ERROR: the line the program must write on standard error where its output cannot be
#   written; or WRITE_ERROR_REGEX, a regular expression that the whole of that line, without its
#   line end, must match, for a line that carries the system's reason ("app: write error: .+").
# - LOCALE: the decimal-comma locale of the case that needs one (default de_DE.UTF-8).
# - TIMEOUT: the seconds that each run of the program may take (default 30); a program that has
#   not ended by then is ended, and the case fails, saying so first.
# Each argument is checked when the function is called, and configure stops at one it cannot take:
# an unknown one, one given twice or without a value, or a CASES that names no case.
#
# The cases are the table at the top of check_console_program.cmake: each row gives what the case
# gives the program and what the program must do there, and which cases a Windows program has.
# A case whose row says DECIMAL_COMMA (the decimal-comma one, given LOCALE) skips where LOCALE is
# not installed or has no decimal comma: its first words are then "Skipped: ", which the test's
# SKIP_REGULAR_EXPRESSION "^Skipped: " matches. ctest lists it as skipped, and shows why only with
# -V. Nothing that the program writes can make a case skip, since a failed case shows it only after
# its own first words. A failed case shows each thing that went wrong (for a file that differs, its
# first line that does, as it must be and as it is) and then the status it ended with and the
# command, which a POSIX shell in the case's folder runs as the case ran it.
include_guard(GLOBAL)

# The function keeps the policies in force where it is defined. Where CMake has it, CMP0174 lets
# cmake_parse_arguments keep an empty value, which the function then refuses, with no warning.
cmake_policy(PUSH)
if(POLICY CMP0174)
  cmake_policy(SET CMP0174 NEW)
endif()
function(add_end_to_end_tests name)
  set(call "add_end_to_end_tests(${name})")
  set(one_value PROGRAM EXPECTED_OUTPUT WRITE_ERROR WRITE_ERROR_REGEX LOCALE TIMEOUT)
  if(name STREQUAL "" OR name IN_LIST one_value OR name STREQUAL "CASES")
    message(FATAL_ERROR "add_end_to_end_tests needs the tests' name first, not '${name}'")
  endif()
  set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_console_program.cmake")
  if(NOT EXISTS "${script}")
    message(FATAL_ERROR "${call}: ${script} is missing; copy the folder of "
                        "end_to_end_tests.cmake whole")
  endif()
  # The script's table of cases: end_to_end_cases, and each case's row.
  include("${script}")

  cmake_parse_arguments(PARSE_ARGV 1 arg "" "${one_value}" "CASES")
  if(DEFINED arg_UNPARSED_ARGUMENTS)
    list(JOIN arg_UNPARSED_ARGUMENTS " " unknown)
    message(FATAL_ERROR "${call}: unknown arguments '${unknown}'; it takes PROGRAM, "
                        "EXPECTED_OUTPUT, WRITE_ERROR or WRITE_ERROR_REGEX, CASES, LOCALE, TIMEOUT")
  endif()
  foreach(keyword IN LISTS arg_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "${call}: ${keyword} has no value")
  endforeach()
  # Without CMP0174, cmake_parse_arguments drops an empty value as if its keyword were not there,
  # and it takes the last of a keyword given twice.
  math(EXPR last "${ARGC} - 1")
  set(given "")
  foreach(at RANGE 1 ${last})
    math(EXPR next "${at} + 1")
    if("${ARGV${at}}" IN_LIST one_value)
      if("${ARGV${at}}" IN_LIST given)
        message(FATAL_ERROR "${call}: ${ARGV${at}} is given twice")
      elseif(at LESS last AND "${ARGV${next}}" STREQUAL "")
        message(FATAL_ERROR "${call}: ${ARGV${at}} has an empty value")
      endif()
      list(APPEND given "${ARGV${at}}")
    endif()
  endforeach()
  foreach(keyword PROGRAM EXPECTED_OUTPUT)
    if(NOT DEFINED arg_${keyword})
      message(FATAL_ERROR "${call}: ${keyword} is missing")
    endif()
  endforeach()
  if(DEFINED arg_WRITE_ERROR AND DEFINED arg_WRITE_ERROR_REGEX)
    message(FATAL_ERROR "${call}: WRITE_ERROR and WRITE_ERROR_REGEX are both given; it takes one")
  elseif(DEFINED arg_WRITE_ERROR)
    set(write_error "-DWRITE_ERROR=${arg_WRITE_ERROR}")
  elseif(DEFINED arg_WRITE_ERROR_REGEX)
    set(write_error "-DWRITE_ERROR_REGEX=${arg_WRITE_ERROR_REGEX}")
  else()
    message(FATAL_ERROR "${call}: WRITE_ERROR (or WRITE_ERROR_REGEX) is missing")
  endif()
  set(options)
  if(DEFINED arg_TIMEOUT)
    if(NOT arg_TIMEOUT MATCHES "^([0-9]+|[0-9]*\\.[0-9]+)$" OR arg_TIMEOUT MATCHES "^[0.]+$")
      message(FATAL_ERROR "${call}: TIMEOUT is '${arg_TIMEOUT}', not a positive number of seconds")
    endif()
    list(APPEND options "-DTIMEOUT=${arg_TIMEOUT}")
  endif()
  if(DEFINED arg_LOCALE)
    list(APPEND options "-DLOCALE=${arg_LOCALE}")
  endif()
  set(cases ${end_to_end_cases})
  if("CASES" IN_LIST ARGN)
    set(cases ${arg_CASES})
    if(NOT cases)
      message(FATAL_ERROR "${call}: CASES names no case, so no test would check the program")
    endif()
    foreach(case IN LISTS cases)
      if(NOT case IN_LIST end_to_end_cases)
        list(JOIN end_to_end_cases ", " known)
        message(FATAL_ERROR "${call}: CASES names '${case}'; the cases are ${known}")
      endif()
    endforeach()
  endif()
  if(WIN32)
    foreach(case IN LISTS cases)
      if(end_to_end_case_${case}_WINDOWS STREQUAL "none")
        list(REMOVE_ITEM cases ${case})
      endif()
    endforeach()
    if(NOT cases)
      message(FATAL_ERROR "${call}: CASES names no case that a Windows program has")
    endif()
    list(APPEND options -DWINDOWS=ON)
  endif()

  # A file that the build may make is checked when the tests run; any other must be there now.
  set(expected "${arg_EXPECTED_OUTPUT}")
  if(NOT IS_ABSOLUTE "${expected}" AND NOT expected MATCHES "^\\$<")
    set(expected "${CMAKE_CURRENT_SOURCE_DIR}/${expected}")
  endif()
  if(NOT expected MATCHES "^\\$<")
    get_source_file_property(generated "${expected}" GENERATED)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${expected}" NORMALIZE under_the_build)
    if(IS_DIRECTORY "${expected}")
      message(FATAL_ERROR "${call}: EXPECTED_OUTPUT ${expected} is a folder, not a file")
    elseif(NOT EXISTS "${expected}" AND NOT generated AND NOT under_the_build)
      message(FATAL_ERROR "${call}: EXPECTED_OUTPUT ${expected} does not exist, and the build "
                          "does not make it")
    endif()
  endif()
  if(NOT IS_ABSOLUTE "${arg_PROGRAM}" AND NOT arg_PROGRAM MATCHES "^\\$<")
    message(FATAL_ERROR "${call}: PROGRAM '${arg_PROGRAM}' is a relative path; give an absolute "
                        "one or a generator expression such as $<TARGET_FILE:app>")
  endif()
  set(program "${arg_PROGRAM}")
  if(CMAKE_CROSSCOMPILING)
    set(program ${CMAKE_CROSSCOMPILING_EMULATOR} "${arg_PROGRAM}")
  endif()
  foreach(case IN LISTS cases)
    add_test(NAME ${name}.${case}
             COMMAND "${CMAKE_COMMAND}" -DCASE=${case} "-DPROGRAM=${program}"
                     "-DEXPECTED=${expected}" "${write_error}"
                     "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}.${case}" ${options} -P "${script}")
    if(end_to_end_case_${case}_DECIMAL_COMMA)
      set_tests_properties(${name}.${case} PROPERTIES SKIP_REGULAR_EXPRESSION "^Skipped: ")
    endif()
  endforeach()
endfunction()
cmake_policy(POP)
