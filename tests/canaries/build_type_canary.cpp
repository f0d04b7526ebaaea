// Planted fault for a build that claims its build type (CLAIMED_RELEASE: 1 for Release, optimised
// and without assertions, 0 for Debug, neither): a file that every other build type compiles.
// Such a build must not compile it.

#if defined(NDEBUG) && defined(__OPTIMIZE__)
constexpr int kRelease = 1;
#elif !defined(NDEBUG) && !defined(__OPTIMIZE__)
constexpr int kRelease = 0;
#else
constexpr int kRelease = -1;
#endif
static_assert(kRelease != CLAIMED_RELEASE, "this file is built as the claimed build type");
