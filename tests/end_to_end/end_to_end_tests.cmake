# add_end_to_end_tests(<name> PROGRAM <program> EXPECTED_OUTPUT <file> WRITE_ERROR <message>
#                      [CASES <case>...] [LOCALE <locale>] [TIMEOUT <seconds>])
#
# Tests a console program that reads nothing and writes a fixed text as a user runs it: a test
# <name>.<case> for each case of check_console_program.cmake (all of them unless CASES names some),
# which runs PROGRAM (a path, or a generator expression such as $<TARGET_FILE:app>) through the
# build's emulator where the build is for another machine. EXPECTED_OUTPUT is the file that holds
# the text the program must write, with LF line ends; a program built for Windows must write CR LF.
# WRITE_ERROR is the line it must write on standard error where its output cannot be written.
# LOCALE is the decimal-comma locale of the case locale, TIMEOUT the seconds that each run of the
# program may take (the script's defaults: de_DE.UTF-8, 30). Each case works in a folder of its own
# in the current build folder.
set(end_to_end_script "${CMAKE_CURRENT_LIST_DIR}/check_console_program.cmake")

function(add_end_to_end_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;EXPECTED_OUTPUT;WRITE_ERROR;LOCALE;TIMEOUT"
                        "CASES")
  foreach(required PROGRAM EXPECTED_OUTPUT WRITE_ERROR)
    if(NOT arg_${required})
      message(FATAL_ERROR "add_end_to_end_tests(${name}) needs ${required}")
    endif()
  endforeach()
  set(cases ${arg_CASES})
  if(NOT cases)
    set(cases output arguments empty_environment input locale unwritable_output no_output)
  endif()
  # mingw-w64's libstdc++ knows only the C locale, so no program built with it can take a decimal
  # comma from the environment, and there the case could not fail.
  if(WIN32)
    list(REMOVE_ITEM cases locale)
  endif()
  set(program "${arg_PROGRAM}")
  if(CMAKE_CROSSCOMPILING)
    set(program ${CMAKE_CROSSCOMPILING_EMULATOR} "${arg_PROGRAM}")
  endif()
  set(options)
  foreach(option LOCALE TIMEOUT)
    if(DEFINED arg_${option})
      list(APPEND options "-D${option}=${arg_${option}}")
    endif()
  endforeach()
  foreach(case IN LISTS cases)
    add_test(NAME ${name}.${case}
             COMMAND "${CMAKE_COMMAND}" -DCASE=${case} "-DPROGRAM=${program}"
                     "-DEXPECTED=${arg_EXPECTED_OUTPUT}" "-DWRITE_ERROR=${arg_WRITE_ERROR}"
                     "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}.${case}" "-DCRLF=${WIN32}"
                     ${options} -P "${end_to_end_script}")
    # Only the script's own words, first in the output, say that the case skipped: nothing that
    # the program writes can.
    if(case STREQUAL "locale")
      set_tests_properties(${name}.${case} PROPERTIES SKIP_REGULAR_EXPRESSION "^Skipped: ")
    endif()
  endforeach()
endfunction()
