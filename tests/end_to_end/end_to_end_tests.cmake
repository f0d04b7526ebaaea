# vorlin_add_end_to_end_tests(NAME PROGRAM): for each case of check_vorlin.cmake, a test NAME.<case>
# that runs the program PROGRAM (a path, or a generator expression such as $<TARGET_FILE:vorlin>),
# through the emulator in a build for another machine. vorlin's tests and the projects that use
# vorlin include this file.
set(vorlin_end_to_end_dir "${CMAKE_CURRENT_LIST_DIR}")

function(vorlin_add_end_to_end_tests name program)
  set(cases output arguments empty_environment input unwritable_output no_output)
  # mingw-w64's libstdc++ knows only the C locale, so no program built with it can take a decimal
  # comma from the environment, and there the case could not fail.
  if(NOT WIN32)
    list(APPEND cases locale)
  endif()
  set(vorlin "${program}")
  if(CMAKE_CROSSCOMPILING)
    set(vorlin ${CMAKE_CROSSCOMPILING_EMULATOR} "${program}")
  endif()
  foreach(case IN LISTS cases)
    add_test(NAME ${name}.${case}
             COMMAND "${CMAKE_COMMAND}" -DCASE=${case} "-DVORLIN=${vorlin}"
                     "-DREADME=${vorlin_end_to_end_dir}/../../README.md"
                     "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}.${case}" "-DCRLF=${WIN32}" -P
                     "${vorlin_end_to_end_dir}/check_vorlin.cmake")
    set_tests_properties(${name}.${case} PROPERTIES SKIP_REGULAR_EXPRESSION "Skipped: ")
  endforeach()
endfunction()
