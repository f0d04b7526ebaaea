# check_vorlin_output, the program that runs vorlin and checks its whole output, for the projects
# in this folder that use vorlin: each includes this file, and the sources are vorlin's tests' own.
set(vorlin_tests_dir "${CMAKE_CURRENT_LIST_DIR}/..")
include("${vorlin_tests_dir}/end_to_end/run_program.cmake")
add_executable(check_vorlin_output "${CMAKE_CURRENT_LIST_DIR}/check_vorlin_output.cpp"
                                   "${vorlin_run_program_source}")
target_include_directories(check_vorlin_output PRIVATE "${vorlin_tests_dir}"
                                                       "${vorlin_tests_dir}/end_to_end")
target_compile_features(check_vorlin_output PRIVATE cxx_std_17)
