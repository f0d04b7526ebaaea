# Installs the build folder BUILD, configuration CONFIG, into PREFIX, which is emptied first so that
# it holds only what this install put there. With NOTHING_EXPECTED, fails if it installed anything.
#
#   cmake -DBUILD=<dir> -DCONFIG=<config> -DPREFIX=<dir> [-DNOTHING_EXPECTED=ON] -P install.cmake

# PREFIX is where the files must land, so a DESTDIR from the environment does not apply.
unset(ENV{DESTDIR})
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --config "${CONFIG}" --prefix
                        "${PREFIX}" COMMAND_ERROR_IS_FATAL ANY)
if(NOTHING_EXPECTED AND EXISTS "${PREFIX}")
  file(GLOB_RECURSE installed "${PREFIX}/*")
  message(FATAL_ERROR "The install put these files in place: ${installed}")
endif()
