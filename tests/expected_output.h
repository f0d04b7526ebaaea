// The whole standard output of vorlin, byte for byte. Each listing line ends in two blanks; inside
// the literal no editor or formatter strips them.

#ifndef VORLIN_TESTS_EXPECTED_OUTPUT_H_
#define VORLIN_TESTS_EXPECTED_OUTPUT_H_

#include <string_view>

inline constexpr std::string_view kExpectedOutput =
    "Hello world!\n"
    "3,-7.2\n"
    "(9,-21.6)\n"
    "Size of vv: 4\n"
    "(3,-2.1)  (9,-21.6)  (6,-14.4)  (-2,0)  \n"
    "Size of vv: 4\n"
    "(9,-21.6)  (6,-14.4)  (3,-2.1)  (-2,0)  \n"
    "size of T 4\n"
    "4\n"
    "size of T 8\n"
    "6.25\n";

#endif  // VORLIN_TESTS_EXPECTED_OUTPUT_H_
