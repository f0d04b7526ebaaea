// komplex over every kind of component type a user may bring: signed and unsigned integers, the
// character types and the other types narrower than int among them, and each floating-point type.
// The interface is checked at compile time, the values at run time, with parts that T keeps
// exactly and another component type would change.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <ios>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "komplex.h"
#include "opaque.h"

namespace {

template <typename... Ts>
struct TypeList {};
using EveryComponentType = TypeList<signed char, unsigned char, char, short, int, long long,
                                    unsigned int, float, double, long double>;

// Whether K{Args...} compiles. Braces reject a narrowing conversion of an argument, so this shows
// which types a constructor takes without losing a value.
template <typename Void, typename K, typename... Args>
struct BraceInitialisable : std::false_type {};
template <typename K, typename... Args>
struct BraceInitialisable<std::void_t<decltype(K{std::declval<Args>()...})>, K, Args...>
    : std::true_type {};
template <typename K, typename... Args>
constexpr bool kBraceInitialisable = BraceInitialisable<void, K, Args...>::value;

// Whether a function that takes a K by value accepts {Args...}: the constructor is not explicit.
template <typename K>
void take(K /*value*/);
template <typename Void, typename K, typename... Args>
struct CopyListInitialisable : std::false_type {};
template <typename K, typename... Args>
struct CopyListInitialisable<std::void_t<decltype(take<K>({std::declval<Args>()...}))>, K, Args...>
    : std::true_type {};
template <typename K, typename... Args>
constexpr bool kCopyListInitialisable = CopyListInitialisable<void, K, Args...>::value;

// The two-argument constructor takes (T, T): from parts of type U it accepts exactly what T itself
// accepts from a U in braces, no narrowing conversion, and a single U never makes a komplex<T>.
template <typename T, typename U>
constexpr bool constructs_from_parts_as_T_does() {
  using K = komplex<T>;
  static_assert(kBraceInitialisable<K, U, U> == kBraceInitialisable<T, U>);
  static_assert(kCopyListInitialisable<K, U, U> == kBraceInitialisable<T, U>);
  static_assert(!std::is_convertible_v<U, K> && !std::is_constructible_v<K, U>);
  return true;
}

// Every member takes and gives T, and the operators take their right operand by value.
template <typename T, typename... Us>
constexpr bool has_its_interface_in_T(TypeList<Us...> /*part_types*/) {
  using K = komplex<T>;
  static_assert(sizeof(K) == 2 * sizeof(T));
  static_assert(std::is_nothrow_default_constructible_v<K>);
  static_assert(!std::is_trivially_destructible_v<K>);
  // What the implicit member-wise copies give, beside the user-provided destructor (which rules
  // out trivial copy construction and trivial copyability on every standard library). A copy or
  // move written by hand loses noexcept, and an assignment written by hand its triviality too:
  static_assert(std::is_nothrow_copy_constructible_v<K> && std::is_nothrow_move_constructible_v<K>);
  static_assert(std::is_nothrow_copy_assignable_v<K> && std::is_nothrow_move_assignable_v<K>);
  static_assert(std::is_trivially_copy_assignable_v<K> && std::is_trivially_move_assignable_v<K>);
  // std::swap moves three times, so it is noexcept only while the moves are.
  static_assert(std::is_nothrow_swappable_v<K>);
  // An alignas on the class would change the alignment, and so the layout of whatever holds one.
  static_assert(alignof(K) == alignof(T));
  static_assert(kBraceInitialisable<K, T, T> && kCopyListInitialisable<K, T, T>);
  static_assert((constructs_from_parts_as_T_does<T, Us>() && ...));
  static_assert(std::is_same_v<decltype(&K::Get_real), T (K::*)() const>);
  static_assert(std::is_same_v<decltype(&K::Get_imag), T (K::*)() const>);
  static_assert(std::is_same_v<decltype(&K::Set_real), void (K::*)(T)>);
  static_assert(std::is_same_v<decltype(&K::Set_imag), void (K::*)(T)>);
  static_assert(std::is_same_v<decltype(&K::abs), T (K::*)() const>);
  static_assert(std::is_same_v<decltype(&K::operator+=), K& (K::*)(K)>);
  static_assert(std::is_same_v<decltype(&K::operator+), K (K::*)(K) const>);
  static_assert(std::is_same_v<decltype(&K::operator<), bool (K::*)(K) const>);
  using Insertion = std::ostream& (*)(std::ostream&, const K&);
  static_assert(std::is_same_v<decltype(static_cast<Insertion>(&operator<< <T>)), Insertion>);
  return true;
}

template <typename... Ts>
constexpr bool all_have_their_interface_in_T(TypeList<Ts...> types) {
  return (has_its_interface_in_T<Ts>(types) && ...);
}
static_assert(all_have_their_interface_in_T(EveryComponentType{}));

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

template <typename T>
Sample<T> sample() {
  static_assert(std::is_floating_point_v<T>);
  const T eps = std::numeric_limits<T>::epsilon();
  return {1, -2, eps, -2 * eps, 1 + eps, -2 - 2 * eps};
}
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

// The magnitudes of a few values and what they must be: for an integral T, the double root of the
// sum of the squares, truncated toward zero.
template <typename T>
struct MagnitudeCase {
  T real;
  T imag;
  T expected;
};

template <typename T>
std::vector<MagnitudeCase<T>> magnitude_cases() {
  static_assert(std::is_floating_point_v<T>);
  const T one_up = 1 + std::numeric_limits<T>::epsilon();
  // (1+eps)^2 rounds to 1+2eps, whose root rounds back to 1+eps: held only where both are in T.
  return {{3, 4, 5}, {0, -2, 2}, {one_up, 0, one_up}, {0, -one_up, one_up}};
}
// For the types narrower than int, values whose squares and root fit in T.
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

template <typename T>
class KomplexComponentTypeTest : public ::testing::Test {};

template <typename... Ts>
::testing::Types<Ts...> as_gtest_types(TypeList<Ts...> /*types*/);
using ComponentTypes = decltype(as_gtest_types(EveryComponentType{}));
// The empty name-generator argument is GoogleTest's default; before C++20 -Wpedantic wants the
// macro's variadic part to be given.
TYPED_TEST_SUITE(KomplexComponentTypeTest, ComponentTypes, );

TYPED_TEST(KomplexComponentTypeTest, KeepsItsPartsThroughConstructionSettersAndAddition) {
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

TYPED_TEST(KomplexComponentTypeTest, AbsIsTheMagnitudeInT) {
  using T = TypeParam;
  for (const MagnitudeCase<T>& c : magnitude_cases<T>()) {
    const komplex<T> value(opaque(c.real), opaque(c.imag));
    EXPECT_EQ(value.abs(), c.expected) << digits_of(value);
  }
}

TYPED_TEST(KomplexComponentTypeTest, LessOrdersRealPartsAcrossTheWholeRange) {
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

TYPED_TEST(KomplexComponentTypeTest, TextFormUsesTheStreamsLocaleAndLeavesItsState) {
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

}  // namespace
