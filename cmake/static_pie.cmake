# Links vorlin as a static position-independent executable, for VORLIN_STATIC=ON. Such a program
# starts without the dynamic loader and without relocating the C++ runtime, which is almost all of
# vorlin's work, and as a PIE it keeps address-space randomisation. Some flags (a sanitizer's, for
# one) link a static PIE that cannot run, so a small program built with the build's own flags must
# link and run, in every configuration, or configure stops and says why.

include("${CMAKE_CURRENT_LIST_DIR}/build_flags.cmake")
include(CheckCXXSourceCompiles)
include(CheckCXXSourceRuns)

# Stops configure unless a static PIE linked with options links and runs in configuration config.
function(vorlin_require_static_pie_in config options)
  string(MAKE_C_IDENTIFIER "${config}" id)
  vorlin_push_build_flags("${config}")
  string(APPEND CMAKE_REQUIRED_FLAGS " -fPIE")
  list(APPEND CMAKE_REQUIRED_LINK_OPTIONS ${options})
  set(probe [[
    #include <iostream>
    #include <vector>
    int main() {
      const std::vector<int> values(2);
      std::cout << values.size() << std::endl;
      return std::cout ? 0 : 1;
    }
  ]])
  check_cxx_source_compiles("${probe}" VORLIN_STATIC_PIE_LINKS_${id})
  set(can_run TRUE)
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(can_run FALSE)
  elseif(VORLIN_STATIC_PIE_LINKS_${id})
    check_cxx_source_runs("${probe}" VORLIN_STATIC_PIE_RUNS_${id})
  endif()
  cmake_pop_check_state()

  if(config STREQUAL "")
    set(flags "this build's flags")
  else()
    set(flags "the flags of the ${config} build")
  endif()
  set(advice "(see CMakeFiles/CMakeError.log). Turn VORLIN_STATIC off, or change the flags.")
  if(NOT VORLIN_STATIC_PIE_LINKS_${id})
    message(FATAL_ERROR "vorlin: VORLIN_STATIC is ON, but a static PIE does not link with "
                        "${flags} ${advice}")
  elseif(NOT can_run)
    message(STATUS "vorlin: cross-compiling without an emulator, so the static PIE was linked "
                   "but not run")
  elseif(NOT VORLIN_STATIC_PIE_RUNS_${id})
    message(FATAL_ERROR "vorlin: VORLIN_STATIC is ON, but a static PIE linked with ${flags} "
                        "does not run ${advice}")
  endif()
endfunction()

function(vorlin_link_static_pie target)
  if(VORLIN_MEMCHECK)
    message(FATAL_ERROR
            "vorlin: VORLIN_STATIC and VORLIN_MEMCHECK exclude each other: valgrind cannot check "
            "the start-up of a static C library. Turn one of them off.")
  endif()

  vorlin_build_configurations(configurations)
  set(results VORLIN_STATIC_PIE_PACKED_RELOCS)
  foreach(config IN ITEMS "" ${configurations})
    string(MAKE_C_IDENTIFIER "${config}" id)
    list(APPEND results VORLIN_STATIC_PIE_LINKS_${id} VORLIN_STATIC_PIE_RUNS_${id})
  endforeach()
  vorlin_forget_results_of_other_flags(VORLIN_STATIC_PIE ${results})

  # Packed relative relocations and fewer sections shorten the relocation pass at start-up. A
  # linker that does not know the flag may only warn and ignore it, so a warning counts as no.
  vorlin_first_build_configuration(first_config)
  vorlin_push_build_flags("${first_config}")
  list(APPEND CMAKE_REQUIRED_LINK_OPTIONS LINKER:--fatal-warnings LINKER:-z,pack-relative-relocs)
  check_cxx_source_compiles("int main() {}" VORLIN_STATIC_PIE_PACKED_RELOCS)
  cmake_pop_check_state()
  set(options -static-pie LINKER:--gc-sections)
  if(VORLIN_STATIC_PIE_PACKED_RELOCS)
    list(APPEND options LINKER:-z,pack-relative-relocs)
  endif()

  if(configurations)
    foreach(config IN LISTS configurations)
      vorlin_require_static_pie_in("${config}" "${options}")
    endforeach()
  else()
    vorlin_require_static_pie_in("" "${options}")
  endif()

  target_link_options(${target} PRIVATE ${options})
  # -static-pie is the PIE request itself. With POSITION_INDEPENDENT_CODE set, as a parent's
  # CMAKE_POSITION_INDEPENDENT_CODE does, CMake would add -pie or -no-pie after it, and either
  # brings the dynamic loader back.
  set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE)
endfunction()
