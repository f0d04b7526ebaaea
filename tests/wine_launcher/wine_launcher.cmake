# Checks the wine launcher, cmake/run_in_wine.sh, in the folder WORK, in one of two cases:
#
#   cmake -DCASE=fixes_the_layout -DLAUNCHER=<run_in_wine.sh> -DWORK=<folder>
#         -P wine_launcher.cmake
#   cmake -DCASE=setarch_refused -DLAUNCHER=<run_in_wine.sh> -DWORK=<folder> -DPREFIX=<wine prefix>
#         -DPROGRAM=<Windows program> -DEXPECTED=<file> "-DCONFIGURE=<command>;<arg>..."
#         -P wine_launcher.cmake
#
# fixes_the_layout: wherever this system lets setarch -R fix a program's address-space layout, the
# launcher starts wine with it fixed (a stand-in for wine's loader, which prints its personality,
# shows it). Where the system refuses, the check says so and checks that wine starts all the same.
# setarch_refused: with a setarch first on the PATH that fails as a system that refuses it makes
# it fail, the launcher says that the layout is random, still runs the Windows program PROGRAM,
# which must write the text in EXPECTED, and the configure command CONFIGURE, which checks what
# configure says (tests/runners/run_project.cmake), passes.

foreach(variable CASE LAUNCHER WORK)
  if("${${variable}}" STREQUAL "")
    message(FATAL_ERROR "usage: see the top of ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK}")
# ADDR_NO_RANDOMIZE, the personality flag that setarch -R sets.
set(fixed_layout 0x0040000)

if(CASE STREQUAL "fixes_the_layout")
  # A loader that prints its personality, and a wineserver that says it runs already.
  set(stand_ins "${WORK}/stand-in wine")
  file(WRITE "${stand_ins}/wine64" "#!/bin/sh\ncat /proc/self/personality\n")
  file(WRITE "${stand_ins}/wineserver" "#!/bin/sh\nexit 2\n")
  file(CHMOD "${stand_ins}/wine64" "${stand_ins}/wineserver" PERMISSIONS OWNER_READ OWNER_WRITE
       OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "WINE=${stand_ins}/wine64" "${LAUNCHER}"
                          "${WORK}/prefix" program.exe
                  OUTPUT_VARIABLE personality OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT personality MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "The launcher did not start wine (status ${status}): ${personality}")
  endif()
  math(EXPR fixed "0x${personality} & ${fixed_layout}")
  execute_process(COMMAND sh -c "setarch \"$(uname -m)\" -R true" RESULT_VARIABLE refused
                  OUTPUT_QUIET ERROR_QUIET)
  if(NOT refused AND NOT fixed)
    message(FATAL_ERROR "The launcher starts wine with its layout at random (personality "
                        "${personality}), though this system lets setarch -R fix it")
  elseif(refused)
    message("This system refuses setarch -R, so wine starts with its layout at random "
            "(personality ${personality}); the launcher started it all the same.")
  endif()
elseif(CASE STREQUAL "setarch_refused")
  foreach(variable PREFIX PROGRAM EXPECTED CONFIGURE)
    if("${${variable}}" STREQUAL "")
      message(FATAL_ERROR "usage: see the top of ${CMAKE_CURRENT_LIST_FILE}")
    endif()
  endforeach()
  set(refusing "${WORK}/refusing setarch")
  file(WRITE "${refusing}/setarch"
       "#!/bin/sh\necho 'setarch: failed to set personality: Operation not permitted' >&2\n"
       "exit 1\n")
  file(CHMOD "${refusing}/setarch" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(ENV{PATH} "${refusing}:$ENV{PATH}")
  execute_process(COMMAND "${LAUNCHER}" --layout OUTPUT_VARIABLE layout
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT layout STREQUAL "random")
    message(FATAL_ERROR "With setarch refused, the launcher says the layout is '${layout}'")
  endif()
  # A start of wine with its layout at random may fail to map its memory (docs/windows.md); that
  # one failure is tried again, twice at most.
  foreach(attempt 1 2 3)
    execute_process(COMMAND "${LAUNCHER}" "${PREFIX}" "${PROGRAM}" OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT errors MATCHES "failed to map the shared user data")
      break()
    endif()
    message("Start ${attempt} of wine failed to map its memory: ${errors}")
  endforeach()
  string(REPLACE "\r\n" "\n" output "${output}")
  file(READ "${EXPECTED}" expected)
  if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "With setarch refused, ${PROGRAM} ended with status ${status} and "
                        "wrote:\n${output}${errors}")
  endif()
  execute_process(COMMAND ${CONFIGURE} OUTPUT_VARIABLE configured ERROR_VARIABLE configured
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "With setarch refused, configure failed, or does not say that wine's "
                        "layout cannot be fixed:\n${configured}")
  endif()
else()
  message(FATAL_ERROR "no case '${CASE}'")
endif()
