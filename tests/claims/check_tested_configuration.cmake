# Checks, in a multi-config build, that the test preset which runs ctest, named by the environment
# variable VORLIN_TEST_PRESET (the presets' base hands each one its name), says in its display name
# which configuration it tests ("Debug tested"), and that it is CONFIG, the one that ctest runs.
# It fails where ctest runs without one of vorlin's test presets, which it cannot check.
#
#   cmake -DCONFIG=<configuration> -P check_tested_configuration.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/presets.cmake")
if("${CONFIG}" STREQUAL "")
  message(FATAL_ERROR "usage: cmake -DCONFIG=<configuration> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()
set(preset "$ENV{VORLIN_TEST_PRESET}")
if(preset STREQUAL "")
  message(FATAL_ERROR "ctest runs without a test preset of vorlin's (VORLIN_TEST_PRESET is not "
                      "set), so nothing says which configuration of this preset's build it tests: "
                      "run ctest --preset <test preset>")
endif()
vorlin_preset_phrases(phrases testPresets "${preset}")
set(claimed "")
foreach(phrase IN LISTS phrases)
  if(phrase MATCHES "^(Debug|Release|RelWithDebInfo|MinSizeRel) tested$")
    list(APPEND claimed ${CMAKE_MATCH_1})
  endif()
endforeach()
list(LENGTH claimed count)
if(NOT count EQUAL 1)
  vorlin_preset_field(display_name testPresets "${preset}" displayName OWN)
  message(FATAL_ERROR "The test preset ${preset} tests a multi-config build, so its display name "
                      "says which configuration it tests, in one phrase '<configuration> tested'; "
                      "it is '${display_name}'.")
endif()
if(NOT claimed STREQUAL CONFIG)
  message(FATAL_ERROR "The test preset ${preset} claims '${claimed} tested', but ctest tests "
                      "${CONFIG}.")
endif()
message("The test preset ${preset} tests ${CONFIG}, as its display name says.")
