# Toolchain file: aarch64 Linux, cross-compiled with clang and Debian's arm64 cross libraries, and
# run under qemu's user-mode emulator.
#
#   cmake -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake \
#     -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=/usr/src/googletest
#
# CMake reads this file again for every check it compiles, in a scratch folder, so it only sets.
# The emulator and the find-root-path modes are cache entries, so that a -D given on the command
# line wins.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER CACHE STRING "Look for programs on the build machine")
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY CACHE STRING "Look for libraries in the target's root")
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY CACHE STRING "Look for headers in the target's root")
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY CACHE STRING "Look for packages in the target's root")

set(CMAKE_CROSSCOMPILING_EMULATOR "qemu-aarch64;-L;/usr/aarch64-linux-gnu"
    CACHE STRING "Runs the build's aarch64 programs: qemu, with the target's root for its loader")
