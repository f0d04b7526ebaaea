# Checks a claim against the build report: the lines that the report program REPORT writes, run
# through the emulator where a cross build has one, and the debug information that the toolchain's
# OBJDUMP finds in the program's own object file OBJECT, and from those four facts the build type.
# Passes where each of the LINES, regular expressions, matches a whole line of the report; fails
# naming the claim CLAIM and, for each line that no report line matches, the report's line of the
# same name.
#
#   cmake "-DREPORT=[<emulator>;<arg>...;]<program>" -DOBJDUMP=<objdump> -DOBJECT=<object>
#         "-DCLAIM=<phrase>" "-DLINES=<regex>;..." -P check_report.cmake

cmake_minimum_required(VERSION 3.25)
foreach(variable REPORT OBJDUMP OBJECT CLAIM LINES)
  if("${${variable}}" STREQUAL "")
    message(FATAL_ERROR "usage: cmake \"-DREPORT=[<emulator>;<arg>...;]<program>\" "
                        "-DOBJDUMP=<objdump> -DOBJECT=<object> \"-DCLAIM=<phrase>\" "
                        "\"-DLINES=<regex>;...\" -P ${CMAKE_SCRIPT_MODE_FILE}")
  endif()
endforeach()

execute_process(COMMAND ${REPORT} OUTPUT_VARIABLE report RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The build report ended with status ${status}:\n${report}")
endif()
execute_process(COMMAND "${OBJDUMP}" -h "${OBJECT}" OUTPUT_VARIABLE sections
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} cannot read the report's object file ${OBJECT}")
endif()
set(debug_information no)
if(sections MATCHES "[ \t][.]debug_info[ \t]")
  set(debug_information yes)
endif()
string(REPLACE "\r\n" "\n" report "${report}")
string(APPEND report "debug information: ${debug_information}\n")

# CMake's four build types, each by what its flags give: Debug -g, Release -O3 -DNDEBUG,
# RelWithDebInfo -O2 -g -DNDEBUG, MinSizeRel -Os -DNDEBUG (the report cannot tell -O2 from -O3).
set(build_type "none of CMake's build types")
foreach(type_and_facts
        "Debug;none;on;yes" "Release;for speed;off;no" "RelWithDebInfo;for speed;off;yes"
        "MinSizeRel;for size;off;no")
  list(POP_FRONT type_and_facts type optimisation assertions debug)
  if(report MATCHES "\noptimisation: ${optimisation}\n"
     AND report MATCHES "\nassertions: ${assertions}\n" AND debug STREQUAL debug_information)
    set(build_type ${type})
  endif()
endforeach()
string(APPEND report "build type: ${build_type}\n")
message("The build report:\n${report}")

string(REGEX MATCHALL "[^\n]+" report_lines "${report}")
set(mismatches "")
foreach(expected IN LISTS LINES)
  set(found FALSE)
  foreach(line IN LISTS report_lines)
    if(line MATCHES "^(${expected})$")
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    string(REGEX REPLACE ":.*" "" name "${expected}")
    set(reported "no line '${name}: ...'")
    foreach(line IN LISTS report_lines)
      if(line MATCHES "^${name}:")
        set(reported "'${line}'")
      endif()
    endforeach()
    string(APPEND mismatches "\n  the report says ${reported}, where the claim needs a line that "
                             "matches '${expected}'")
  endif()
endforeach()
if(NOT mismatches STREQUAL "")
  message(NOTICE "The build does not make the claim '${CLAIM}':${mismatches}")
  message(FATAL_ERROR "The claim '${CLAIM}' does not hold.")
endif()
message("The build makes the claim '${CLAIM}'.")
