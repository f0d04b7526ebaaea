// Tests of the komplex value type: construction, parts, arithmetic, ordering, magnitude and text
// form.

#include "komplex.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <iomanip>
#include <limits>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>

namespace {

template <typename T>
std::string text_of(const komplex<T>& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The type is a plain value: two parts, implicit copies, and a destructor of its own.
static_assert(sizeof(komplex<float>) == 2 * sizeof(float));
static_assert(std::is_nothrow_copy_constructible_v<komplex<float>>);
static_assert(std::is_copy_assignable_v<komplex<float>>);
static_assert(!std::is_trivially_destructible_v<komplex<float>>);
static_assert(std::is_same_v<decltype(komplex<float>().abs()), float>);
static_assert(std::is_same_v<decltype(komplex<double>().abs()), double>);

// Nothing in the template is specific to float.
template <typename T>
class KomplexTest : public ::testing::Test {};

using ComponentTypes = ::testing::Types<float, double>;

// The empty name-generator argument is GoogleTest's default; before C++20 -Wpedantic wants the
// macro's variadic part to be given.
TYPED_TEST_SUITE(KomplexTest, ComponentTypes, );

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

TYPED_TEST(KomplexTest, PlusEqualsAddsPartWiseAndReturnsTheObject) {
  komplex<TypeParam> value(1, 2);
  komplex<TypeParam>& result = (value += komplex<TypeParam>(10, -20));
  EXPECT_EQ(&result, &value);
  EXPECT_EQ(text_of(value), "(11,-18)");
}

TYPED_TEST(KomplexTest, PlusEqualsWithItselfDoublesBothParts) {
  komplex<TypeParam> value(3, -4);
  value += value;
  EXPECT_EQ(text_of(value), "(6,-8)");
}

TYPED_TEST(KomplexTest, PlusYieldsTheSumAndLeavesBothOperands) {
  const komplex<TypeParam> left(1, 2);
  const komplex<TypeParam> right(30, -40);
  const komplex<TypeParam> sum = left + right;
  EXPECT_EQ(text_of(sum), "(31,-38)");
  EXPECT_EQ(text_of(left), "(1,2)");
  EXPECT_EQ(text_of(right), "(30,-40)");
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

TYPED_TEST(KomplexTest, AbsIsTheMagnitude) {
  using K = komplex<TypeParam>;
  EXPECT_EQ(K(3, 4).abs(), 5);
  EXPECT_EQ(K(-3, -4).abs(), 5);
  EXPECT_EQ(K(-2, 0).abs(), 2);
  EXPECT_EQ(K(0, -2).abs(), 2);
  EXPECT_EQ(K().abs(), 0);
}

TYPED_TEST(KomplexTest, AbsOverflowsOnceTheSquaresDo) {
  // No scaling against overflow: a part whose square exceeds the largest T gives infinity,
  // though the true magnitude is representable.
  const TypeParam large = std::sqrt(std::numeric_limits<TypeParam>::max()) * 2;
  EXPECT_TRUE(std::isinf(komplex<TypeParam>(large, 0).abs()));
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

// Without scaling, the float magnitude holds only while re*re + im*im stays a normal float.
float magnitude(float real, float imag) { return komplex<float>(real, imag).abs(); }

TEST(KomplexFloatTest, AbsOverflowsOnceTheSumOfTheSquaresDoes) {
  // Either square of (1.5e19,1.5e19) is below the largest float; their sum is not.
  EXPECT_FLOAT_EQ(magnitude(1.3e19F, 1.3e19F), 1.83847763e19F);  // 1.3e19 * sqrt(2)
  EXPECT_TRUE(std::isinf(magnitude(1.5e19F, 1.5e19F)));
  EXPECT_TRUE(std::isinf(magnitude(1.9e19F, 0)));
}

TEST(KomplexFloatTest, AbsLosesDigitsThenVanishesForTinyParts) {
  // Squares below the smallest normal float (parts below about 1.1e-19) keep fewer digits...
  EXPECT_FLOAT_EQ(magnitude(1e-19F, 0), 1e-19F);
  const float tiny = magnitude(1e-20F, 0);
  EXPECT_GT(std::fabs(tiny - 1e-20F), 8 * std::numeric_limits<float>::epsilon() * 1e-20F);
  EXPECT_NEAR(tiny, 1e-20F, 1e-5F * 1e-20F);
  // ...and below about 2.6e-23 they round to zero, and with them the magnitude.
  EXPECT_GT(magnitude(2.7e-23F, 0), 0);
  EXPECT_EQ(magnitude(2.6e-23F, 0), 0);
  EXPECT_EQ(magnitude(2e-23F, 2e-23F), 0);
}

// Where komplex and std::complex part ways: std::abs scales against overflow and underflow, and
// std::complex formats the whole value into a string before a field width pads it.
TEST(KomplexFloatTest, DiffersFromStdComplexInMagnitudeLimitsAndPadding) {
  EXPECT_TRUE(std::isinf(magnitude(1.5e19F, 1.5e19F)));
  EXPECT_FLOAT_EQ(std::abs(std::complex<float>(1.5e19F, 1.5e19F)), 2.12132034e19F);
  EXPECT_EQ(magnitude(2e-23F, 0), 0);
  EXPECT_FLOAT_EQ(std::abs(std::complex<float>(2e-23F, 0)), 2e-23F);

  std::ostringstream out;
  out << std::setw(10) << komplex<float>(1, 2) << '|' << std::setw(10) << std::complex<float>(1, 2);
  EXPECT_EQ(out.str(), "         (1,2)|     (1,2)");
}

// The program's own sum: (3,-7.2) + (6,-14.4) in float.
TEST(KomplexFloatTest, ScriptSumIsTheFloatSumAndPrintsAsMinus21Point6) {
  const komplex<float> a(3, -7.2F);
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
