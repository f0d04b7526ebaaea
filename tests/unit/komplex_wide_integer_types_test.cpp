// komplex over int, long long and unsigned int: parts past the 53 bits of double's significand and
// past the signed range, and magnitudes whose squares leave float's precision and int's range.

#include <climits>
#include <vector>

#include "komplex_component_types_suite.h"

namespace komplex_test {

template <>
Sample<int> sample() {
  return {INT_MAX - 1, INT_MIN + 1, 1, -1, INT_MAX, INT_MIN};
}
template <>
Sample<long long> sample() {
  return {(1LL << 53) + 1, -(1LL << 62) - 1, 2, -2, (1LL << 53) + 3, -(1LL << 62) - 3};
}
template <>
Sample<unsigned int> sample() {
  return {UINT_MAX - 1, 3000000001U, 1, 2, UINT_MAX, 3000000003U};
}

template <>
std::vector<MagnitudeCase<int>> magnitude_cases() {
  return {{3, 4, 5}, {0, -7, 7}, {2, 3, 3}, {-5, -5, 7}, {20000, -15000, 25000}};
}
template <>
std::vector<MagnitudeCase<long long>> magnitude_cases() {
  // Squares beyond float's precision and int's range; 3037000499 squared is just below 2^63.
  return {{3, 4, 5},
          {1000000000, 2000000000, 2236067977},
          {0, -3037000499, 3037000499},
          {-3037000499, 0, 3037000499}};
}
template <>
std::vector<MagnitudeCase<unsigned int>> magnitude_cases() {
  // 40000^2 + 30000^2 fits unsigned int but not int.
  return {{3, 4, 5}, {0, 65535, 65535}, {40000, 30000, 50000}, {1, 1, 1}};
}

INSTANTIATE_TYPED_TEST_SUITE_P(WideInteger, KomplexComponentTypeTest,
                               decltype(as_gtest_types(WideIntegerTypes{})), );

}  // namespace komplex_test
