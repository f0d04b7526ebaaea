# Decides how vorlin is linked. A static position-independent executable starts without the
# dynamic loader and without relocating the C++ runtime, which is almost all of the program's work,
# and as a PIE it keeps address-space randomisation. Linking one is not enough: some flags (a
# sanitizer's, for one) link a static PIE that cannot run, so a small program built with the
# project's flags must also run before the static link is chosen.
#
# vorlin_decide_static_pie() sets, in the caller's scope:
#   vorlin_static_pie        ON when vorlin is linked as a static PIE, OFF otherwise
#   vorlin_static_pie_options  the link options for it
#   vorlin_link_reason       why vorlin is linked dynamically, when it is

include(CheckCXXSourceCompiles)
include(CheckCXXSourceRuns)
include(CheckLinkerFlag)
include(CMakePushCheckState)

function(vorlin_decide_static_pie)
  set(vorlin_static_pie OFF PARENT_SCOPE)
  set(vorlin_static_pie_options "" PARENT_SCOPE)
  if(NOT VORLIN_STATIC)
    set(vorlin_link_reason "VORLIN_STATIC is OFF" PARENT_SCOPE)
    return()
  endif()

  # The cached answers hold for the compiler and flags they were found with; other flags ask anew.
  set(inputs "${CMAKE_CXX_COMPILER}|${CMAKE_CXX_FLAGS}|${CMAKE_EXE_LINKER_FLAGS}|${CMAKE_CXX_STANDARD}")
  if(NOT inputs STREQUAL "${VORLIN_STATIC_PIE_CHECKED_WITH}")
    unset(VORLIN_HAVE_PACKED_RELOCS CACHE)
    unset(VORLIN_STATIC_PIE_WORKS CACHE)
    set(VORLIN_STATIC_PIE_CHECKED_WITH "${inputs}" CACHE INTERNAL "Flags of the static-PIE checks")
  endif()

  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_QUIET ON)
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  # Packed relative relocations and fewer sections shorten the relocation pass at start-up.
  check_linker_flag(CXX LINKER:-z,pack-relative-relocs VORLIN_HAVE_PACKED_RELOCS)
  set(options -static-pie LINKER:--gc-sections)
  if(VORLIN_HAVE_PACKED_RELOCS)
    list(APPEND options LINKER:-z,pack-relative-relocs)
  endif()
  set(CMAKE_REQUIRED_LINK_OPTIONS ${options})
  set(probe [[
    #include <iostream>
    #include <vector>
    int main() {
      const std::vector<int> values(2);
      std::cout << values.size() << std::endl;
      return std::cout ? 0 : 1;
    }
  ]])
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    if(NOT DEFINED VORLIN_STATIC_PIE_WORKS)
      message(STATUS "vorlin: cross-compiling, so a static PIE is only linked, not run, to check it")
    endif()
    check_cxx_source_compiles("${probe}" VORLIN_STATIC_PIE_WORKS)
  else()
    check_cxx_source_runs("${probe}" VORLIN_STATIC_PIE_WORKS)
  endif()
  cmake_pop_check_state()

  if(VORLIN_STATIC_PIE_WORKS)
    set(vorlin_static_pie ON PARENT_SCOPE)
    set(vorlin_static_pie_options ${options} PARENT_SCOPE)
    set(vorlin_link_reason "" PARENT_SCOPE)
  else()
    set(vorlin_link_reason "a static PIE built with these flags does not link and run" PARENT_SCOPE)
  endif()
endfunction()
