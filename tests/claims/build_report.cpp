// The build this program is compiled in, one fact a line ("name: value"), as the compiler's
// predefined macros and the running process tell it. Nothing tells it what to expect: it takes no
// definition, file, argument or environment variable, and the presets' claims are only the lines
// that their tests look for in what it writes.

#include <cfloat>
#include <climits>
#include <iostream>

namespace {

// clang++ defines __GNUC__ too, so it is asked for first.
void write_compiler() {
  std::cout << "compiler: ";
#if defined(__clang__)
  std::cout << "clang++ " << __clang_major__;
#elif defined(__GNUC__) && defined(__MINGW32__)
  std::cout << "mingw-w64's g++ " << __GNUC__;
#elif defined(__GNUC__)
  std::cout << "g++ " << __GNUC__;
#else
  std::cout << "another";
#endif
  std::cout << '\n';
}

void write_language() {
  std::cout << "C++ standard: ";
  switch (__cplusplus) {
    case 201703L:
      std::cout << "C++17";
      break;
    case 202002L:
      std::cout << "C++20";
      break;
    default:
      std::cout << "__cplusplus " << __cplusplus;
  }
  // Every standard header, <iostream> too, brings its library's own macros.
  std::cout << "\nstandard library: ";
#if defined(_LIBCPP_VERSION)
  std::cout << "libc++";
#elif defined(__GLIBCXX__)
  std::cout << "libstdc++";
#else
  std::cout << "another";
#endif
  std::cout << '\n';
}

void write_target() {
  std::cout << "system: ";
#if defined(__linux__)
  std::cout << "Linux";
#elif defined(_WIN32)
  std::cout << "Windows";
#else
  std::cout << "another";
#endif
  std::cout << "\nprocessor: ";
#if defined(__x86_64__)
  std::cout << "x86_64";
#elif defined(__i386__)
  std::cout << "x86";
#elif defined(__aarch64__)
  std::cout << "aarch64";
#else
  std::cout << "another";
#endif
  std::cout << "\npointer size: " << sizeof(void*) * CHAR_BIT << "-bit\n";
}

void write_arithmetic() {
  std::cout << "floating-point arithmetic: ";
#if defined(__SSE2_MATH__)
  std::cout << "SSE2";
#elif defined(__i386__)
  std::cout << "x87";
#else
  std::cout << "the target's own";
#endif
  // Half a unit in the last place of 1 is lost where the sum is rounded to float, and kept where
  // the arithmetic holds it in a wider register.
  volatile float one = 1;
  volatile float half_an_ulp = FLT_EPSILON / 2;
  const bool rounded = one + half_an_ulp - one == 0;
  std::cout << "\nfloat operations rounded to float: " << (rounded ? "yes" : "no") << '\n';
}

void write_code_generation() {
  std::cout << "optimisation: ";
#if defined(__OPTIMIZE_SIZE__)
  std::cout << "for size";
#elif defined(__OPTIMIZE__)
  std::cout << "for speed";
#else
  std::cout << "none";
#endif
  std::cout << "\nassertions: ";
#if defined(NDEBUG)
  std::cout << "off";
#else
  std::cout << "on";
#endif
  std::cout << '\n';
}

}  // namespace

int main() {
  write_compiler();
  write_language();
  write_target();
  write_arithmetic();
  write_code_generation();
  return 0;
}
