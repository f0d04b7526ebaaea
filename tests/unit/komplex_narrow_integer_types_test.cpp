// komplex over the integer types narrower than int, the character types among them: parts at the
// ends of each range, and magnitudes whose squares and root fit in T.

#include <climits>
#include <vector>

#include "komplex_component_types_suite.h"

namespace komplex_test {

template <>
Sample<signed char> sample() {
  return {SCHAR_MAX - 1, SCHAR_MIN + 1, 1, -1, SCHAR_MAX, SCHAR_MIN};
}
template <>
Sample<unsigned char> sample() {
  return {UCHAR_MAX - 1, 200, 1, 2, UCHAR_MAX, 202};
}
// char is signed on some platforms and unsigned on others, so its parts are never negative.
template <>
Sample<char> sample() {
  return {'a', 'A', 1, 2, 'b', 'C'};
}
template <>
Sample<short> sample() {
  return {SHRT_MAX - 1, SHRT_MIN + 1, 1, -1, SHRT_MAX, SHRT_MIN};
}

template <>
std::vector<MagnitudeCase<signed char>> magnitude_cases() {
  return {{3, 4, 5}, {0, -7, 7}, {2, 3, 3}, {-5, -5, 7}, {-6, 8, 10}};
}
template <>
std::vector<MagnitudeCase<unsigned char>> magnitude_cases() {
  return {{3, 4, 5}, {0, 15, 15}, {1, 1, 1}, {9, 12, 15}};
}
template <>
std::vector<MagnitudeCase<char>> magnitude_cases() {
  return {{3, 4, 5}, {0, 7, 7}, {2, 3, 3}, {6, 8, 10}};
}
template <>
std::vector<MagnitudeCase<short>> magnitude_cases() {
  return {{3, 4, 5}, {0, -7, 7}, {2, 3, 3}, {-5, -5, 7}, {100, -75, 125}};
}

INSTANTIATE_TYPED_TEST_SUITE_P(NarrowInteger, KomplexComponentTypeTest,
                               decltype(as_gtest_types(NarrowIntegerTypes{})), );

}  // namespace komplex_test
