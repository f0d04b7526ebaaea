// The run-time tests of komplex over a component type T, written once as a typed suite that each
// group of component types instantiates in a translation unit of its own, with the parts that T
// keeps exactly and another component type would change.

#ifndef VORLIN_TESTS_UNIT_KOMPLEX_COMPONENT_TYPES_SUITE_H_
#define VORLIN_TESTS_UNIT_KOMPLEX_COMPONENT_TYPES_SUITE_H_

#include <gtest/gtest.h>

#include <ios>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "component_types.h"
#include "komplex.h"
#include "opaque.h"

namespace komplex_test {

template <typename... Ts>
::testing::Types<Ts...> as_gtest_types(TypeList<Ts...> /*types*/);

// The stream's own insertion of one part, with every digit that tells two values of T apart.
template <typename T>
std::string digits_of(T part) {
  std::ostringstream out;
  out.precision(std::numeric_limits<T>::max_digits10);
  out << part;
  return out.str();
}

template <typename T>
std::string digits_of(const komplex<T>& value) {
  std::ostringstream out;
  out.precision(std::numeric_limits<T>::max_digits10);
  out << value;
  return out.str();
}

// Parts that T keeps exactly and another type would not (past the 53 bits of double's
// significand, past the signed range, one unit in the last place of a floating-point T), a step to
// add to each, and the sums.
template <typename T>
struct Sample {
  T real;
  T imag;
  T real_step;
  T imag_step;
  T real_sum;
  T imag_sum;
};

// Each translation unit that instantiates the suite for integral types specialises this for them.
template <typename T>
Sample<T> sample() {
  static_assert(std::is_floating_point_v<T>);
  const T eps = std::numeric_limits<T>::epsilon();
  return {1, -2, eps, -2 * eps, 1 + eps, -2 - 2 * eps};
}

// The magnitudes of a few values and what they must be: for an integral T, the double root of the
// sum of the squares, truncated toward zero.
template <typename T>
struct MagnitudeCase {
  T real;
  T imag;
  T expected;
};

// Specialised as sample() is.
template <typename T>
std::vector<MagnitudeCase<T>> magnitude_cases() {
  static_assert(std::is_floating_point_v<T>);
  const T one_up = 1 + std::numeric_limits<T>::epsilon();
  // (1+eps)^2 rounds to 1+2eps, whose root rounds back to 1+eps: held only where both are in T.
  return {{3, 4, 5}, {-3, -4, 5},         {-2, 0, 2},          {0, -2, 2},
          {0, 0, 0}, {one_up, 0, one_up}, {0, -one_up, one_up}};
}

template <typename T>
class KomplexComponentTypeTest : public ::testing::Test {};
TYPED_TEST_SUITE_P(KomplexComponentTypeTest);

TYPED_TEST_P(KomplexComponentTypeTest, KeepsItsPartsThroughConstructionSettersAndAddition) {
  using T = TypeParam;
  const Sample<T> s = sample<T>();
  komplex<T> value(opaque(s.real), opaque(s.imag));
  EXPECT_EQ(value.Get_real(), s.real);
  EXPECT_EQ(value.Get_imag(), s.imag);

  const komplex<T> step(opaque(s.real_step), opaque(s.imag_step));
  const komplex<T> sum = value + step;
  EXPECT_EQ(sum.Get_real(), s.real_sum);
  EXPECT_EQ(sum.Get_imag(), s.imag_sum);
  EXPECT_EQ(digits_of(sum), "(" + digits_of(s.real_sum) + "," + digits_of(s.imag_sum) + ")");
  EXPECT_EQ(digits_of(value), "(" + digits_of(s.real) + "," + digits_of(s.imag) + ")");

  value += step;
  EXPECT_EQ(value.Get_real(), s.real_sum);
  EXPECT_EQ(value.Get_imag(), s.imag_sum);

  value.Set_real(opaque(s.imag));
  value.Set_imag(opaque(s.real));
  EXPECT_EQ(value.Get_real(), s.imag);
  EXPECT_EQ(value.Get_imag(), s.real);
}

TYPED_TEST_P(KomplexComponentTypeTest, AbsIsTheMagnitudeInT) {
  using T = TypeParam;
  for (const MagnitudeCase<T>& c : magnitude_cases<T>()) {
    const komplex<T> value(opaque(c.real), opaque(c.imag));
    EXPECT_EQ(value.abs(), c.expected) << digits_of(value);
  }
}

TYPED_TEST_P(KomplexComponentTypeTest, LessOrdersRealPartsAcrossTheWholeRange) {
  // A difference of the real parts overflows here, and for an unsigned T it is never negative.
  using T = TypeParam;
  using K = komplex<T>;
  const T lowest = opaque(std::numeric_limits<T>::lowest());
  const T highest = opaque(std::numeric_limits<T>::max());
  EXPECT_TRUE(K(lowest, 0) < K(highest, 0));
  EXPECT_FALSE(K(highest, 0) < K(lowest, 0));
  EXPECT_TRUE(K(opaque(T{1}), highest) < K(opaque(T{2}), lowest));
  EXPECT_FALSE(K(opaque(T{2}), lowest) < K(opaque(T{1}), highest));
  EXPECT_FALSE(K(highest, lowest) < K(highest, highest));
  EXPECT_FALSE(K(highest, highest) < K(highest, lowest));
}

// German punctuation: a decimal comma and a point between groups of three digits.
class GermanPunctuation : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// A value and its text with that punctuation: grouped digits, and for a floating-point T a comma
// before the fraction. A part of a character type is written as the stream writes that type: as
// the character, which no punctuation changes.
template <typename T>
std::pair<komplex<T>, std::string> punctuated_sample() {
  if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                std::is_same_v<T, unsigned char>) {
    return {komplex<T>('a', '7'), "(a,7)"};
  } else if constexpr (std::is_integral_v<T>) {
    return {komplex<T>(12345, 6789), "(12.345,6.789)"};
  } else {
    return {komplex<T>(T(1234.5), T(0.25)), "(1.234,5,0,25)"};
  }
}

TYPED_TEST_P(KomplexComponentTypeTest, TextFormUsesTheStreamsLocaleAndLeavesItsState) {
  std::ostringstream out;
  // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): std::locale takes ownership of the facet
  const std::locale german(out.getloc(), new GermanPunctuation);
  out.imbue(german);
  const std::ios_base::fmtflags flags = out.flags();
  const std::streamsize precision = out.precision();
  const char fill = out.fill();

  const auto [value, text] = punctuated_sample<TypeParam>();
  out << value;
  EXPECT_EQ(out.str(), text);
  EXPECT_TRUE(out.getloc() == german);
  EXPECT_EQ(out.flags(), flags);
  EXPECT_EQ(out.precision(), precision);
  EXPECT_EQ(out.fill(), fill);
}

REGISTER_TYPED_TEST_SUITE_P(KomplexComponentTypeTest,
                            KeepsItsPartsThroughConstructionSettersAndAddition,
                            AbsIsTheMagnitudeInT, LessOrdersRealPartsAcrossTheWholeRange,
                            TextFormUsesTheStreamsLocaleAndLeavesItsState);

}  // namespace komplex_test

#endif  // VORLIN_TESTS_UNIT_KOMPLEX_COMPONENT_TYPES_SUITE_H_
