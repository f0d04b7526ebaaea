# Passes when the ELF program PROGRAM, as linked, keeps address-space randomisation where a
# dynamic link lets it: its type, as the toolchain's readelf gives it, is DYN, a position-
# independent executable, linked dynamically or statically (a static PIE), where a program linked
# without -pie is EXEC. A program linked statically, with no interpreter to load it, passes at its
# fixed address too, saying so, as the user who asked for that link gets it. Each verdict is said
# in words of its own.
#
#   cmake -DREADELF=<readelf> -DPROGRAM=<file> -P position_independent.cmake

cmake_minimum_required(VERSION 3.25)
foreach(variable READELF PROGRAM)
  if("${${variable}}" STREQUAL "")
    message(FATAL_ERROR "usage: cmake -DREADELF=<readelf> -DPROGRAM=<file> "
                        "-P ${CMAKE_SCRIPT_MODE_FILE}")
  endif()
endforeach()
# In the C locale, whose words the verdicts match.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${READELF}" -h -l "${PROGRAM}"
                OUTPUT_VARIABLE headers
                ERROR_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT headers MATCHES "\n *Type: +(DYN|EXEC) ")
  message(FATAL_ERROR "${READELF} reads no program's ELF type in ${PROGRAM}:\n${headers}")
endif()
set(type ${CMAKE_MATCH_1})
set(linked statically)
if(headers MATCHES "Requesting program interpreter")
  set(linked dynamically)
endif()

if(type STREQUAL "DYN")
  message("${PROGRAM} is a position-independent executable (DYN), linked ${linked}")
elseif(linked STREQUAL "dynamically")
  # NOTICE keeps the message as it is; FATAL_ERROR would wrap it.
  message(NOTICE "${PROGRAM} is not position independent: its ELF type is EXEC, not DYN, though "
                 "it is linked dynamically (it names an interpreter)")
  message(FATAL_ERROR "${PROGRAM} is not position independent.")
else()
  message("${PROGRAM} is linked statically, at a fixed address (EXEC): a static link without "
          "-static-pie gives no position-independent executable")
endif()
