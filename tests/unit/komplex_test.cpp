// Tests of the komplex value type: construction, parts, arithmetic, ordering, magnitude and text
// form.

#include "komplex.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "component_types.h"
#include "expected_output.h"
#include "opaque.h"

namespace {

template <typename T>
std::string text_of(const komplex<T>& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The interface of komplex over every component type, at compile time: a plain value of two parts
// with implicit copies beside a user-provided destructor, whose members take and give T.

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
constexpr bool has_its_interface_in_T(komplex_test::TypeList<Us...> /*part_types*/) {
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
constexpr bool all_have_their_interface_in_T(komplex_test::TypeList<Ts...> types) {
  return (has_its_interface_in_T<Ts>(types) && ...);
}
static_assert(all_have_their_interface_in_T(komplex_test::EveryComponentType{}));

// Nothing in the template is specific to float.
template <typename T>
class KomplexTest : public ::testing::Test {};

using ComponentTypes = ::testing::Types<float, double>;

TYPED_TEST_SUITE(KomplexTest, ComponentTypes, );

// The tests of rounding need every operation rounded to its type. A build that keeps excess
// precision cannot pass them, and they say why.
class KomplexRoundingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(FLT_EVAL_METHOD, 0)
        << "this build keeps floating-point values in wider registers, so komplex does not "
           "compute in T; on 32-bit x86, add -msse2 -mfpmath=sse to CMAKE_CXX_FLAGS";
  }
};

template <typename T>
class KomplexTypedRoundingTest : public KomplexRoundingTest {};
TYPED_TEST_SUITE(KomplexTypedRoundingTest, ComponentTypes, );

TYPED_TEST(KomplexTest, DefaultInitialisationGivesZero) {
  // Unlike value-initialisation, K(), default-initialisation does not zero the object first, so
  // only the type's own initialisers make it (0,0). Its storage holds other bytes before.
  using K = komplex<TypeParam>;
  alignas(K) std::array<unsigned char, sizeof(K)> storage{};
  storage.fill(0xA5);
  // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): placement new into storage owned here
  const K* in_used_storage = new (storage.data()) K;
  EXPECT_EQ(text_of(*in_used_storage), "(0,0)");
  in_used_storage->~K();
  const K constant;  // compiles only where the type initialises its parts itself
  EXPECT_EQ(text_of(constant), "(0,0)");
}

TYPED_TEST(KomplexTest, ConstructsAndWritesItsTextForm) {
  using K = komplex<TypeParam>;
  EXPECT_EQ(text_of(K()), "(0,0)");
  EXPECT_EQ(text_of(K(3, TypeParam(-7.2))), "(3,-7.2)");
  EXPECT_EQ(text_of(K(-2, 0)), "(-2,0)");
  EXPECT_EQ(text_of(K(TypeParam(0.5), TypeParam(1e-7))), "(0.5,1e-07)");
}

TYPED_TEST(KomplexTest, SettersReplaceOnlyTheirOwnPart) {
  komplex<TypeParam> value(1, 2);
  value.Set_real(5);
  EXPECT_EQ(value.Get_real(), 5);
  EXPECT_EQ(value.Get_imag(), 2);
  value.Set_imag(-6);
  EXPECT_EQ(value.Get_real(), 5);
  EXPECT_EQ(value.Get_imag(), -6);
}

// A sum and its text form.
template <typename T>
struct SumCase {
  komplex<T> lhs;
  komplex<T> rhs;
  const char* sum;
};

TYPED_TEST(KomplexTest, AddsPartWiseKeepingTheSignsOfZeroParts) {
  // Each sum is taken with + and with +=. IEEE arithmetic gives +0 for +0 + -0, so a sum that
  // started from (0,0) instead of from the left operand would lose a -0 that both operands have.
  using T = TypeParam;
  const T zero = opaque(T{0});
  const std::array<SumCase<T>, 5> cases = {{
      {{1, 2}, {10, -20}, "(11,-18)"},
      {{1, 2}, {30, -40}, "(31,-38)"},
      {{-zero, -zero}, {-zero, -zero}, "(-0,-0)"},
      {{-zero, zero}, {-zero, -zero}, "(-0,0)"},
      {{zero, -zero}, {-zero, zero}, "(0,0)"},
  }};
  for (const SumCase<T>& c : cases) {
    EXPECT_EQ(text_of(c.lhs + c.rhs), c.sum) << c.lhs << " + " << c.rhs;
    komplex<T> value = c.lhs;
    const komplex<T>& result = (value += c.rhs);
    EXPECT_EQ(&result, &value);
    EXPECT_EQ(text_of(value), c.sum) << c.lhs << " += " << c.rhs;
  }
}

TYPED_TEST(KomplexTest, AssignsAndAddsItselfThroughAReference) {
  komplex<TypeParam> value(3, TypeParam(-7.25));
  const komplex<TypeParam>& same = value;
  value = same;
  EXPECT_EQ(text_of(value), "(3,-7.25)");
  value += same;
  EXPECT_EQ(text_of(value), "(6,-14.5)");
}

TYPED_TEST(KomplexTest, AMovedFromValueKeepsItsParts) {
  // A move copies (komplex.h says why), so the source keeps its value.
  komplex<TypeParam> source(3, TypeParam(-7.25));
  const komplex<TypeParam> constructed(std::move(source));
  // NOLINTNEXTLINE(bugprone-use-after-move): what the move left behind is the case
  EXPECT_EQ(text_of(source), "(3,-7.25)");
  komplex<TypeParam> assigned;
  assigned = std::move(source);
  // NOLINTNEXTLINE(bugprone-use-after-move): as above
  EXPECT_EQ(text_of(source), "(3,-7.25)");
  EXPECT_EQ(text_of(constructed), "(3,-7.25)");
  EXPECT_EQ(text_of(assigned), "(3,-7.25)");
}

TYPED_TEST(KomplexTest, LessComparesRealPartsOnly) {
  using K = komplex<TypeParam>;
  EXPECT_TRUE(K(1, 5) < K(2, -9));
  EXPECT_FALSE(K(2, -9) < K(1, 5));
  // Equal real parts are equivalent whatever the imaginary parts.
  EXPECT_FALSE(K(2, 0) < K(2, 1));
  EXPECT_FALSE(K(2, 1) < K(2, 0));

  const TypeParam nan = std::numeric_limits<TypeParam>::quiet_NaN();
  EXPECT_FALSE(K(nan, 0) < K(1, 0));
  EXPECT_FALSE(K(1, 0) < K(nan, 0));
}

TYPED_TEST(KomplexTypedRoundingTest, AbsOverflowsOnceTheSquaresDo) {
  // No scaling against overflow: a part whose square exceeds the largest T gives infinity,
  // though the true magnitude is representable.
  const TypeParam large = opaque(std::sqrt(std::numeric_limits<TypeParam>::max()) * 2);
  EXPECT_TRUE(std::isinf(komplex<TypeParam>(large, 0).abs()));
  EXPECT_TRUE(std::isinf(komplex<TypeParam>(0, -large).abs()));
}

TYPED_TEST(KomplexTest, FieldWidthPadsOnlyTheOpeningParenthesis) {
  // The parts are written one insertion after another, and a width applies to the next insertion
  // only.
  std::ostringstream out;
  out << std::setw(10) << komplex<TypeParam>(1, 2);
  EXPECT_EQ(out.str(), "         (1,2)");
}

TYPED_TEST(KomplexTest, TextFormUsesTheStreamsFormatting) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2) << komplex<TypeParam>(3, TypeParam(-7.25));
  EXPECT_EQ(out.str(), "(3.00,-7.25)");
}

TYPED_TEST(KomplexTest, TextFormsFollowEachOtherWithNothingBetween) {
  std::ostringstream out;
  out << komplex<TypeParam>(1, 2) << komplex<TypeParam>() << komplex<TypeParam>(-3, 4);
  EXPECT_EQ(out.str(), "(1,2)(0,0)(-3,4)");
}

float magnitude(float real, float imag) { return komplex<float>(opaque(real), opaque(imag)).abs(); }

// A float magnitude near the limits of float and what it must be.
struct MagnitudeLimitCase {
  float real;
  float imag;
  float expected;
  float min_relative_error;  // 0 for a result that keeps all its digits
  float max_relative_error;  // 0 for a result that must be exactly the expected one
};

void expect_magnitude(const MagnitudeLimitCase& c) {
  const float actual = magnitude(c.real, c.imag);
  const komplex<float> value(c.real, c.imag);
  if (c.max_relative_error == 0) {
    EXPECT_EQ(actual, c.expected) << value;
    return;
  }
  const float error = std::fabs(actual - c.expected) / c.expected;
  EXPECT_LE(error, c.max_relative_error) << value << " gives " << actual;
  EXPECT_GE(error, c.min_relative_error) << value << " gives " << actual;
}

// Whether the line is five numbers, which it puts in number.
bool read_row(const std::string& line, std::array<float, 5>& number) {
  std::istringstream fields(line);
  for (float& value : number) {
    std::string field;
    fields >> field;
    char* end = nullptr;
    value = std::strtof(field.c_str(), &end);
    if (field.empty() || *end != '\0') {
      return false;
    }
  }
  std::string more;
  return !(fields >> more);
}

// The rows of docs/output.md's table of float's magnitude at its limits: the parts, the magnitude,
// and how far from it abs is at least and at most, relative.
std::vector<MagnitudeLimitCase> magnitude_limits_of_docs_output() {
  std::vector<MagnitudeLimitCase> rows;
  std::ifstream table(kMagnitudeLimitsPath);
  std::string line;
  if (!std::getline(table, line) || line.rfind("real ", 0) != 0) {
    ADD_FAILURE() << kMagnitudeLimitsPath << " does not begin with the columns' names: " << line;
    return rows;
  }
  while (std::getline(table, line)) {
    std::array<float, 5> number{};
    if (!read_row(line, number)) {
      ADD_FAILURE() << "a row of the table is not five numbers: " << line;
      continue;
    }
    rows.push_back({number[0], number[1], number[2], number[3], number[4]});
  }
  return rows;
}

TEST_F(KomplexRoundingTest, FloatAbsHoldsAsTheTableOfDocsOutputSays) {
  // Without scaling, the magnitude overflows once re*re + im*im exceeds the largest float, loses
  // digits once the squares fall below the smallest normal float, and vanishes once they round to
  // zero: the rows of the table, each on either axis.
  const std::vector<MagnitudeLimitCase> rows = magnitude_limits_of_docs_output();
  EXPECT_FALSE(rows.empty()) << "the table has no row";
  for (const MagnitudeLimitCase& c : rows) {
    EXPECT_LE(c.min_relative_error, c.max_relative_error) << komplex<float>(c.real, c.imag);
    expect_magnitude(c);
    expect_magnitude({c.imag, c.real, c.expected, c.min_relative_error, c.max_relative_error});
  }
}

TEST_F(KomplexRoundingTest, DoubleAbsIsThePlatformsRootOfTheExactSum) {
  // The parts have 26 significant bits, so their squares and here their sum are exact, and a fused
  // multiply-add changes nothing. The root rounds once, to the nearer of two doubles that it lies
  // almost halfway between. Rounded first to x87's 64-bit long double, it lands on that halfway
  // point, and rounded again to double, on the other neighbour, 0x1.e36f79d4b1934p+0.
  const double real = opaque(0x1.344f8d8p+0);
  const double imag = opaque(0x1.745cf78p+0);
  const double once_rounded = 0x1.e36f79d4b1935p+0;
  // abs takes its root in double with the platform's sqrt, so it gives what that sqrt gives at run
  // time for the exact sum, wherever the test runs. A root taken in long double differs from it
  // where sqrt is correctly rounded, as on Linux.
  const double platform_root = std::sqrt(opaque(real * real + imag * imag));
  EXPECT_EQ(komplex<double>(real, imag).abs(), platform_root)
      << std::hexfloat << "the platform's sqrt gives " << platform_root;
  if (platform_root != once_rounded) {
    // A sqrt that rounds twice, as mingw-w64's does (docs/windows.md): nothing in komplex can mend
    // that.
    std::ostringstream note;
    note << std::hexfloat << "this platform's sqrt is not correctly rounded: it gives "
         << platform_root << " for " << once_rounded << ", so komplex<double>::abs does too";
    RecordProperty("platform_sqrt", note.str());
    std::cout << "Note: " << note.str() << '\n';
  }
}

// Where komplex and std::complex part ways: std::abs scales against overflow and underflow, and
// std::complex formats the whole value into a string before a field width pads it.
TEST(KomplexFloatTest, DiffersFromStdComplexInMagnitudeLimitsAndPadding) {
  // Where komplex's magnitude is infinite and zero (see the test above).
  EXPECT_FLOAT_EQ(std::abs(std::complex<float>(opaque(1.5e19F), 1.5e19F)), 2.12132034e19F);
  EXPECT_FLOAT_EQ(std::abs(std::complex<float>(opaque(2e-23F), 0)), 2e-23F);

  std::ostringstream out;
  out << std::setw(10) << komplex<float>(1, 2) << '|' << std::setw(10) << std::complex<float>(1, 2);
  EXPECT_EQ(out.str(), "         (1,2)|     (1,2)");
}

// The program's own sum: (3,-7.2) + (6,-14.4) in float.
TEST_F(KomplexRoundingTest, ScriptSumIsTheFloatSumAndPrintsAsMinus21Point6) {
  const komplex<float> a(opaque(3.0F), opaque(-7.2F));
  komplex<float> c = a;
  c += a;
  const komplex<float> b = a + c;

  EXPECT_EQ(c.Get_imag(), 2 * -7.2F);
  EXPECT_EQ(b.Get_real(), 9);
  EXPECT_EQ(b.Get_imag(), -7.2F + -14.4F);
  // One unit in the last place away from the float nearest to -21.6, yet written as -21.6.
  EXPECT_NE(b.Get_imag(), -21.6F);
  EXPECT_EQ(b.Get_imag(), std::nextafter(-21.6F, 0.0F));
  EXPECT_EQ(text_of(b), "(9,-21.6)");
}

}  // namespace
