# Configure checks that answer for the flags vorlin's targets are really built with: the compiler's
# flags and the build type's, the linker's, and the options that a parent project set on its
# directories. A try_compile() sees only some of these on its own.

include(CMakePushCheckState)

# Sets out to the configurations the build makes: the build type (which may be empty), or each
# configuration of a multi-config generator.
function(vorlin_build_configurations out)
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    set(${out} ${CMAKE_CONFIGURATION_TYPES} PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_BUILD_TYPE}" PARENT_SCOPE)
  endif()
endfunction()

# Sets out to the configuration that checks of flags common to all configurations build with: the
# build type, or the first configuration of a multi-config generator.
function(vorlin_first_build_configuration out)
  vorlin_build_configurations(configurations)
  set(first "")
  if(configurations)
    list(GET configurations 0 first)
  endif()
  set(${out} "${first}" PARENT_SCOPE)
endfunction()

# Starts a quiet check state that compiles and links with the flags of configuration config (empty
# for a build without a build type); end it with cmake_pop_check_state().
macro(vorlin_push_build_flags config)
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_QUIET ON)
  if(NOT "${config}" STREQUAL "")
    set(CMAKE_TRY_COMPILE_CONFIGURATION "${config}")
  endif()
  # try_compile() passes its definitions to the compiler as they are, so options fit there too.
  get_directory_property(CMAKE_REQUIRED_DEFINITIONS COMPILE_OPTIONS)
  get_directory_property(CMAKE_REQUIRED_LINK_OPTIONS LINK_OPTIONS)
  string(TOUPPER "${config}" vorlin_config_upper)
  separate_arguments(vorlin_config_link_flags UNIX_COMMAND
                     "${CMAKE_EXE_LINKER_FLAGS_${vorlin_config_upper}}")
  list(APPEND CMAKE_REQUIRED_LINK_OPTIONS ${vorlin_config_link_flags})
endmacro()

# Forgets the cached results (the variables after name) when the compiler or any flag above changed
# since they were found, so that they are found again for the flags in use now.
function(vorlin_forget_results_of_other_flags name)
  vorlin_build_configurations(configurations)
  set(inputs "${CMAKE_CXX_COMPILER}" "${CMAKE_CXX_FLAGS}" "${CMAKE_EXE_LINKER_FLAGS}"
             "${CMAKE_CXX_STANDARD}" "${configurations}")
  foreach(config IN LISTS configurations)
    string(TOUPPER "${config}" config_upper)
    list(APPEND inputs "${CMAKE_CXX_FLAGS_${config_upper}}"
         "${CMAKE_EXE_LINKER_FLAGS_${config_upper}}")
  endforeach()
  get_directory_property(compile_options COMPILE_OPTIONS)
  get_directory_property(link_options LINK_OPTIONS)
  list(APPEND inputs "${compile_options}" "${link_options}")
  string(JOIN "|" inputs ${inputs})
  if(NOT inputs STREQUAL "${${name}_CHECKED_WITH}")
    foreach(result IN LISTS ARGN)
      unset(${result} CACHE)
    endforeach()
    set(${name}_CHECKED_WITH "${inputs}" CACHE INTERNAL "The compiler and flags of the ${name} checks")
  endif()
endfunction()

# Sets the cached result to whether source, built with the build's flags and linked with library,
# links (mode LINKS) or links and runs (mode RUNS); found again when the compiler or flags change.
function(vorlin_check_with_build_flags result mode library source)
  vorlin_forget_results_of_other_flags(${result} ${result})
  vorlin_first_build_configuration(config)
  vorlin_push_build_flags("${config}")
  set(CMAKE_REQUIRED_LIBRARIES ${library})
  if(mode STREQUAL "RUNS")
    include(CheckCXXSourceRuns)
    check_cxx_source_runs("${source}" ${result})
  else()
    include(CheckCXXSourceCompiles)
    check_cxx_source_compiles("${source}" ${result})
  endif()
  cmake_pop_check_state()
endfunction()
