# komplex computes in T, so that its magnitude overflows and underflows as T does. Some targets keep
# floating-point values in wider registers across operations (__FLT_EVAL_METHOD__ is not 0): g++ on
# 32-bit x86 does, with the x87 unit's 80-bit registers. There the users of komplex are built with
# SSE2 arithmetic, which rounds every operation to its type; on any other such target configure
# warns that komplex's results depend on the compiler's choices.

include("${CMAKE_CURRENT_LIST_DIR}/build_flags.cmake")
include(CheckCXXSourceCompiles)

function(vorlin_round_each_float_operation target)
  vorlin_forget_results_of_other_flags(VORLIN_FLOAT_ROUNDING VORLIN_FLOAT_ROUNDING_NATIVE
                                       VORLIN_FLOAT_ROUNDING_SSE2)
  set(rounds_each_operation [[
    #if __FLT_EVAL_METHOD__ != 0
    #error floating-point operations keep excess precision
    #endif
    int main() {}
  ]])
  vorlin_first_build_configuration(config)
  vorlin_push_build_flags("${config}")
  check_cxx_source_compiles("${rounds_each_operation}" VORLIN_FLOAT_ROUNDING_NATIVE)
  if(NOT VORLIN_FLOAT_ROUNDING_NATIVE)
    string(APPEND CMAKE_REQUIRED_FLAGS " -msse2 -mfpmath=sse")
    check_cxx_source_compiles("${rounds_each_operation}" VORLIN_FLOAT_ROUNDING_SSE2)
  endif()
  cmake_pop_check_state()

  if(VORLIN_FLOAT_ROUNDING_NATIVE)
    return()
  elseif(VORLIN_FLOAT_ROUNDING_SSE2)
    message(STATUS "vorlin: floats would keep excess precision, so komplex's users compute with "
                   "SSE2 (-msse2 -mfpmath=sse)")
    target_compile_options(${target} INTERFACE -msse2 -mfpmath=sse)
  else()
    message(WARNING "vorlin: this target keeps floating-point values in wider registers "
                    "(__FLT_EVAL_METHOD__ is not 0), so komplex's magnitude may overflow and "
                    "underflow later than its type does, and the tests of those limits fail.")
  endif()
endfunction()
