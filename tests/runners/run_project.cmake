# Runs the CMake project SOURCE as a user runs one, in the build folder BUILD, which it empties
# first: configures it with the generator GENERATOR (and MAKE_PROGRAM, where given) and the cache
# entries that the file CACHE sets (cmake -C), then, as STEPS says (default: configure;build;test),
# builds it, in the configuration CONFIG where one is given, and runs its tests with ctest, which
# must find some and neither skip nor disable one. It fails at the first step that fails, with
# what the steps wrote, its blanks folded into single blanks, and a last line that says which step
# failed: CMake wraps its messages at blanks, so a test that expects the failure
# (expect_failure.cmake beside this) matches words, not lines. Where every step passes and SAYS, a
# regular expression, is given, what they wrote, so folded, must match it.
#
#   cmake -DSOURCE=<dir> -DBUILD=<dir> -DGENERATOR=<generator> [-DMAKE_PROGRAM=<program>]
#         [-DCACHE=<file>] [-DCONFIG=<config>] ["-DSTEPS=configure;build;test"] ["-DSAYS=<regex>"]
#         -P run_project.cmake

cmake_minimum_required(VERSION 3.25)
foreach(variable SOURCE BUILD GENERATOR)
  if("${${variable}}" STREQUAL "")
    message(FATAL_ERROR "usage: cmake -DSOURCE=<dir> -DBUILD=<dir> -DGENERATOR=<generator> "
                        "[-DMAKE_PROGRAM=<program>] [-DCACHE=<file>] [-DCONFIG=<config>] "
                        "[\"-DSTEPS=configure;build;test\"] [\"-DSAYS=<regex>\"] "
                        "-P ${CMAKE_SCRIPT_MODE_FILE}")
  endif()
endforeach()
if(NOT DEFINED STEPS)
  set(STEPS configure build test)
endif()
list(GET STEPS 0 first_step)
if(NOT first_step STREQUAL "configure")
  message(FATAL_ERROR "STEPS is '${STEPS}': the steps begin with configure, in a fresh folder")
endif()
foreach(step IN LISTS STEPS)
  if(NOT step MATCHES "^(configure|build|test)$")
    message(FATAL_ERROR "STEPS names '${step}'; the steps are configure, build and test")
  endif()
endforeach()

set(configure "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BUILD}" -G "${GENERATOR}")
if(MAKE_PROGRAM)
  list(APPEND configure "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
if(CACHE)
  list(INSERT configure 1 -C "${CACHE}")
endif()
set(config)
if(CONFIG)
  set(config --config "${CONFIG}")
endif()
set(build "${CMAKE_COMMAND}" --build "${BUILD}" ${config})
get_filename_component(cmake_bin "${CMAKE_COMMAND}" DIRECTORY)
set(test "${cmake_bin}/ctest" --test-dir "${BUILD}" --output-on-failure --no-tests=error)
if(CONFIG)
  list(APPEND test -C "${CONFIG}")
endif()

file(REMOVE_RECURSE "${BUILD}")
set(written "")
foreach(step IN LISTS STEPS)
  execute_process(COMMAND ${${step}} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  string(APPEND written "${output}")
  string(REGEX REPLACE "[ \t\r\n]+" " " folded "${written}")
  if(step STREQUAL "test" AND status EQUAL 0 AND output MATCHES "[(](Skipped|Disabled)[)]")
    set(status "0, but a test was skipped or disabled")
  endif()
  if(NOT status STREQUAL "0")
    # NOTICE keeps the message as it is; FATAL_ERROR would wrap it.
    message(NOTICE "${folded}\nThe project ${SOURCE} failed to ${step} (status ${status}).")
    message(FATAL_ERROR "The project failed.")
  endif()
endforeach()
if(DEFINED SAYS AND NOT folded MATCHES "${SAYS}")
  message(NOTICE "${folded}\nThe project ${SOURCE} passed, but what it wrote does not say "
                 "'${SAYS}'.")
  message(FATAL_ERROR "The project does not say what it must.")
endif()
