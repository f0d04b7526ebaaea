# Installs the build folder BUILD, configuration CONFIG, into PREFIX, and passes when PREFIX then
# holds exactly the files EXPECTED (paths relative to PREFIX; none, for a build that must install
# nothing). The install goes into the folder STAGING, outside PREFIX, and is then moved to PREFIX,
# so that whatever runs from PREFIX shows that the installed tree works where it was moved to.
#
#   cmake -DBUILD=<dir> -DCONFIG=<config> -DSTAGING=<dir> -DPREFIX=<dir> "-DEXPECTED=<file>;..."
#         -P install.cmake

# PREFIX is where the files must land, so a DESTDIR from the environment does not apply.
unset(ENV{DESTDIR})
file(REMOVE_RECURSE "${PREFIX}" "${STAGING}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --config "${CONFIG}" --prefix
                        "${STAGING}" COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(parent "${PREFIX}" DIRECTORY)
file(MAKE_DIRECTORY "${parent}")
if(EXISTS "${STAGING}")
  file(RENAME "${STAGING}" "${PREFIX}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT EXPECTED)
if(NOT installed STREQUAL EXPECTED)
  list(JOIN installed "\n  " installed)
  list(JOIN EXPECTED "\n  " EXPECTED)
  message(FATAL_ERROR "The install put these files in ${PREFIX}:\n  ${installed}\n"
                      "where these were expected:\n  ${EXPECTED}")
endif()
