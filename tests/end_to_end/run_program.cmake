# vorlin_run_program_source: the process layer for the platform that the build is for, in every
# program that starts vorlin.
set(vorlin_run_program_source
    "${CMAKE_CURRENT_LIST_DIR}/run_program_$<IF:$<PLATFORM_ID:Windows>,windows,posix>.cpp")
