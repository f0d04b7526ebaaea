// Planted fault for a build that claims a compiler and its major version (CLAIMED_CLANG, 1 for
// clang++ and 0 for g++, and CLAIMED_MAJOR): a file that every other compiler and version compiles.
// Such a build must not compile it.

#if defined(__clang__)
constexpr bool kIsTheClaimedCompiler = CLAIMED_CLANG == 1 && __clang_major__ == CLAIMED_MAJOR;
#else
constexpr bool kIsTheClaimedCompiler = CLAIMED_CLANG == 0 && __GNUC__ == CLAIMED_MAJOR;
#endif
static_assert(!kIsTheClaimedCompiler, "this file is compiled by the claimed compiler");
