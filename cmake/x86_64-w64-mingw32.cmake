# Toolchain file: x86-64 Windows, cross-compiled with mingw-w64's g++ (POSIX threads) and run under
# wine, with a wine prefix of the build's own in the top build folder.
#
#   cmake -B build-win --toolchain cmake/x86_64-w64-mingw32.cmake \
#     -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=/usr/src/googletest
#
# CMake reads this file again for every check it compiles, in a scratch folder, so it only sets.
# The emulator and the find-root-path modes are cache entries, so that a -D given on the command
# line wins.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
# The compiler's own libraries are linked in, so the program needs no DLL but Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER CACHE STRING "Look for programs on the build machine")
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY CACHE STRING "Look for libraries in the target's root")
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY CACHE STRING "Look for headers in the target's root")
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY CACHE STRING "Look for packages in the target's root")

set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/run_in_wine.sh;${CMAKE_BINARY_DIR}/wine"
    CACHE STRING "Runs the build's Windows programs: wine, with the wine prefix given")
