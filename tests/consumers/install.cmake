# Installs the build folder BUILD, configuration CONFIG, into PREFIX, which then holds only what
# this install put there. The install goes into a folder beside PREFIX and is then moved to PREFIX,
# so that whatever runs from PREFIX shows that the installed tree works where it was moved to.
# With NOTHING_EXPECTED, fails if it installed anything.
#
#   cmake -DBUILD=<dir> -DCONFIG=<config> -DPREFIX=<dir> [-DNOTHING_EXPECTED=ON] -P install.cmake

# PREFIX is where the files must land, so a DESTDIR from the environment does not apply.
unset(ENV{DESTDIR})
set(installed_at "${PREFIX}.before-the-move")
file(REMOVE_RECURSE "${PREFIX}" "${installed_at}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --config "${CONFIG}" --prefix
                        "${installed_at}" COMMAND_ERROR_IS_FATAL ANY)
if(NOTHING_EXPECTED AND EXISTS "${installed_at}")
  file(GLOB_RECURSE installed "${installed_at}/*")
  message(FATAL_ERROR "The install put these files in place: ${installed}")
elseif(EXISTS "${installed_at}")
  file(RENAME "${installed_at}" "${PREFIX}")
endif()
