// Planted fault for a build that claims C++20: a file that only C++17 compiles, since C++20 gives
// u8 literals a type of their own, char8_t. Such a build must not compile it.

const char* greeting() { return u8"hello"; }
