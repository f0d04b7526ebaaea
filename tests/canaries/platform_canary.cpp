// Planted fault for a build that claims the platform it is for (CLAIMED_PLATFORM_x86,
// CLAIMED_PLATFORM_aarch64_linux or CLAIMED_PLATFORM_x86_64_windows): a file that every other
// platform compiles. Such a build must not compile it.

#if (defined(CLAIMED_PLATFORM_x86) && defined(__i386__)) ||                                    \
    (defined(CLAIMED_PLATFORM_aarch64_linux) && defined(__aarch64__) && defined(__linux__)) || \
    (defined(CLAIMED_PLATFORM_x86_64_windows) && defined(__x86_64__) && defined(_WIN64))
#error "this file is compiled for the claimed platform"
#endif
