# vorlin_emulator: what a test program puts before a program of this build's to start it. In a build
# for another machine that is the emulator, except on Windows, where the test program itself runs
# in wine and starts other programs there.
set(vorlin_emulator)
if(CMAKE_CROSSCOMPILING AND NOT WIN32)
  set(vorlin_emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()
