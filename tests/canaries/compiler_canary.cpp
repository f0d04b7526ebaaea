// Planted fault for a build that claims a compiler (CLAIMED_COMPILER: 1 for g++, 2 for clang++, 3
// for mingw-w64's g++) and, where CLAIMED_MAJOR is not 0, its major version: a file that every
// other compiler and version compiles. Such a build must not compile it.

#if defined(__clang__)
constexpr int kCompiler = 2;
constexpr int kMajor = __clang_major__;
#elif defined(__GNUC__) && defined(__MINGW64__)
constexpr int kCompiler = 3;
constexpr int kMajor = __GNUC__;
#elif defined(__GNUC__)
constexpr int kCompiler = 1;
constexpr int kMajor = __GNUC__;
#else
constexpr int kCompiler = 0;
constexpr int kMajor = 0;
#endif
static_assert(kCompiler != CLAIMED_COMPILER || (CLAIMED_MAJOR != 0 && kMajor != CLAIMED_MAJOR),
              "this file is compiled by the claimed compiler");
