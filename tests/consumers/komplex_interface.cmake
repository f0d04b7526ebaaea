include("${CMAKE_CURRENT_LIST_DIR}/regex_escape.cmake")

# vorlin_test_komplex_interface(TEST SOURCE INCLUDE_DIR): a target of the test's name, built from
# SOURCE, that has nothing of its own and links vorlin::komplex, and the test, which passes when all
# that linking handed the target is the include folder INCLUDE_DIR and C++17: no compile or link
# option, no definition, no other target.
function(vorlin_test_komplex_interface test source include_dir)
  add_library(${test} OBJECT "${source}")
  set_target_properties(${test} PROPERTIES INCLUDE_DIRECTORIES "" COMPILE_DEFINITIONS ""
                                           COMPILE_OPTIONS "" LINK_OPTIONS "")
  target_link_libraries(${test} PRIVATE vorlin::komplex)
  # Each as the list that the target gets, without the empty entries that a build-tree-only or
  # install-only entry leaves.
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES
                   LINK_OPTIONS)
    set(${property} "$<FILTER:$<TARGET_PROPERTY:${test},${property}>,EXCLUDE,^$>")
  endforeach()
  set(LINK_LIBRARIES
      "$<FILTER:$<TARGET_PROPERTY:vorlin::komplex,INTERFACE_LINK_LIBRARIES>,EXCLUDE,^$>")
  set(handed "${CMAKE_CURRENT_BINARY_DIR}/${test}-$<CONFIG>.txt")
  file(GENERATE OUTPUT "${handed}" CONTENT "\
include directories: ${INCLUDE_DIRECTORIES}
compile definitions: ${COMPILE_DEFINITIONS}
compile options: ${COMPILE_OPTIONS}
compile features: ${COMPILE_FEATURES}
link options: ${LINK_OPTIONS}
targets linked: ${LINK_LIBRARIES}
")
  vorlin_regex_escape(include_dir "${include_dir}")
  add_test(NAME ${test} COMMAND "${CMAKE_COMMAND}" -E cat "${handed}")
  set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "^\
include directories: ${include_dir}
compile definitions: 
compile options: 
compile features: cxx_std_17
link options: 
targets linked: 
$")
endfunction()
