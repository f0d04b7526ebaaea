// Planted fault for a build that claims SSE2 arithmetic: a file that compiles where floating-point
// arithmetic takes another unit (the x87's wider registers, say). Such a build must not compile it.

#if defined(__SSE2_MATH__) && __FLT_EVAL_METHOD__ == 0
#error "this file is compiled for SSE2 arithmetic"
#endif
