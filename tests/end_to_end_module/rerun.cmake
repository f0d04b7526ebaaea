# Runs the end-to-end script SCRIPT in its case CASE on PROGRAM, which must fail it, then the
# command that the failure prints, as a POSIX shell in the case's folder runs it: passes where the
# rerun ends with the status that the case saw, and writes anew the same files (standard output
# and error, and the input left unread), which it removes first from WORK, a folder of its own.
#
#   cmake -DSCRIPT=<check_console_program.cmake> -DCASE=<case> "-DPROGRAM=<program>"
#         -DEXPECTED=<file> "-DWRITE_ERROR=<line>" -DWORK=<folder> [-DWINDOWS=ON] -P rerun.cmake

execute_process(COMMAND "${CMAKE_COMMAND}" -DCASE=${CASE} "-DPROGRAM=${PROGRAM}"
                        "-DEXPECTED=${EXPECTED}" "-DWRITE_ERROR=${WRITE_ERROR}" "-DWORK=${WORK}"
                        "-DWINDOWS=${WINDOWS}" -P "${SCRIPT}"
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
set(printed "The command, as a POSIX shell runs it in ([^\n]*) [(]status ([^)]*)[)]:\n  ([^\n]*)")
if(failed EQUAL 0 OR NOT output MATCHES "${printed}")
  message(FATAL_ERROR "The case ${CASE} printed no command to run again:\n${output}")
endif()
set(folder "${CMAKE_MATCH_1}")
set(status_seen "${CMAKE_MATCH_2}")
set(command "${CMAKE_MATCH_3}")
set(written stdout stderr unread)
foreach(file IN LISTS written)
  if(EXISTS "${folder}/${CASE}.${file}")
    file(READ "${folder}/${CASE}.${file}" ${file}_seen HEX)
    # Gone before the rerun, which must write it anew.
    file(REMOVE "${folder}/${CASE}.${file}")
  endif()
endforeach()
execute_process(COMMAND sh -c "${command}" WORKING_DIRECTORY "${folder}" RESULT_VARIABLE status)
set(differs "")
foreach(file IN LISTS written)
  if(DEFINED ${file}_seen)
    set(again "")
    if(EXISTS "${folder}/${CASE}.${file}")
      file(READ "${folder}/${CASE}.${file}" again HEX)
    endif()
    if(NOT again STREQUAL ${file}_seen OR NOT EXISTS "${folder}/${CASE}.${file}")
      string(APPEND differs " ${CASE}.${file}")
    endif()
  endif()
endforeach()
if(NOT status STREQUAL status_seen OR differs)
  message(FATAL_ERROR "Run again, the command ended with status ${status} (the case saw "
                      "${status_seen}), and these files differ from what the case wrote:"
                      "${differs}\n${command}")
endif()
message("Run again, the command ended with status ${status} and wrote the same: ${command}")
