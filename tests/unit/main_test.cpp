// Tests of the demonstration: larger_abs, square and the whole script, run in this process from the
// program's own source, the script against the text that the README shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <vector>

#include "expected_output.h"
#include "komplex.h"
#include "opaque.h"

// The program's source is included as it is, with its entry point renamed so that the test
// runner's main stays the only one. Everything it includes is already included above.
#define main vorlin_main
#include "main.cpp"  // NOLINT(bugprone-suspicious-include): the program's own source, on purpose
#undef main

namespace {

// The comparator takes both sides by const reference; square takes and returns a T by value.
static_assert(std::is_same_v<decltype(&larger_abs<float>),
                             bool (*)(const komplex<float>&, const komplex<float>&)>);
static_assert(std::is_same_v<decltype(&square<int>), int (*)(int)>);
static_assert(std::is_same_v<decltype(&square<double>), double (*)(double)>);

// Sends std::cout and std::cerr into strings for the lifetime of the object, and leaves std::cout
// in a good state again.
class CapturedOutput {
 public:
  CapturedOutput()
      : _old_out(std::cout.rdbuf(_out.rdbuf())), _old_err(std::cerr.rdbuf(_err.rdbuf())) {}
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput(CapturedOutput&&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;
  CapturedOutput& operator=(CapturedOutput&&) = delete;
  ~CapturedOutput() {
    std::cout.rdbuf(_old_out);
    std::cout.clear();
    std::cerr.rdbuf(_old_err);
  }

  std::string out() const { return _out.str(); }
  std::string err() const { return _err.str(); }

 private:
  std::ostringstream _out;
  std::ostringstream _err;
  std::streambuf* _old_out;
  std::streambuf* _old_err;
};

// A string buffer that notes how much it holds whenever the stream is flushed.
class FlushRecordingBuffer : public std::stringbuf {
 public:
  const std::vector<std::size_t>& flushed_at() const { return _flushed_at; }

 protected:
  int sync() override {
    _flushed_at.push_back(str().size());
    return std::stringbuf::sync();
  }

 private:
  std::vector<std::size_t> _flushed_at;
};

// An unbuffered output that takes the given number of characters and fails every write after
// them, as a device does when it fills up.
class FailingAfterBuffer : public std::streambuf {
 public:
  explicit FailingAfterBuffer(std::size_t capacity) : _capacity(capacity) {}
  const std::string& str() const { return _written; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    if (_written.size() == _capacity) {
      return traits_type::eof();
    }
    _written.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::size_t _capacity;
  std::string _written;
};

TEST(LargerAbsTest, IsStrictlyGreaterMagnitude) {
  struct Case {
    komplex<float> a;
    komplex<float> b;
    bool expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases = {
      {{9, -21.6F}, {6, -14.4F}, true},
      {{6, -14.4F}, {9, -21.6F}, false},
      {{-2, 0}, {0, 1}, true},
      {{3, 4}, {5, 0}, false},  // equal magnitudes: false in both orders
      {{5, 0}, {3, 4}, false},
      // Magnitudes equal in float, 5, though the squares' sums differ, and so do the magnitudes
      // in double.
      {{5, 1e-3F}, {3, 4}, false},
      {{3, 4}, {5, 1e-3F}, false},
      {{nan, 0}, {1, 0}, false},
      {{1, 0}, {nan, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(larger_abs(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}

// A comparator for std::sort must be a strict weak ordering at every scale: it orders magnitudes
// one unit in the last place apart and magnitudes far below 1, and decides in T, not in a
// narrower type.
template <typename T>
struct OrderingCase {
  komplex<T> larger;
  komplex<T> smaller;
};

// Whether this process computes in T with all of T's precision. valgrind, for one, runs x87's
// 80-bit long double with double's precision, and there values one long double epsilon apart may
// compare equal; the test says so.
template <typename T>
bool computes_with_the_precision_of() {
  if (opaque(T{1}) + std::numeric_limits<T>::epsilon() != 1) {
    return true;
  }
  const std::string note =
      "this process computes with less precision than its type has, as valgrind does with long "
      "double: of magnitudes one epsilon apart, only the strictness of the order is checked";
  ::testing::Test::RecordProperty("precision", note);
  std::cout << "Note: " << note << '\n';
  return false;
}

template <typename T>
void expect_strictly_ordered(const OrderingCase<T>& c, bool with_full_precision) {
  const bool larger_first = larger_abs(c.larger, c.smaller);
  const bool smaller_first = larger_abs(c.smaller, c.larger);
  EXPECT_FALSE(larger_abs(c.larger, c.larger)) << c.larger;
  EXPECT_FALSE(larger_first && smaller_first) << c.larger << " vs " << c.smaller;
  if (with_full_precision) {
    EXPECT_TRUE(larger_first) << c.larger << " vs " << c.smaller;
    EXPECT_FALSE(smaller_first) << c.smaller << " vs " << c.larger;
  }
}

template <typename T>
void expect_strictly_ordered(const std::vector<OrderingCase<T>>& cases) {
  const bool with_full_precision = computes_with_the_precision_of<T>();
  for (const OrderingCase<T>& c : cases) {
    expect_strictly_ordered(c, with_full_precision);
  }
}

TEST(LargerAbsTest, OrdersCloseAndSmallMagnitudes) {
  const float one_up = std::nextafter(1.0F, 2.0F);
  expect_strictly_ordered<float>({
      {{one_up, 0}, {1, 0}},
      {{0, -one_up}, {1, 0}},
      {{2e-15F, 0}, {0, 1e-15F}},
      {{0, std::nextafter(1e-15F, 1.0F)}, {1e-15F, 0}},
  });
  // Magnitudes that float cannot tell apart.
  expect_strictly_ordered<double>({
      {{1 + 1e-12, 0}, {1, 0}},
      {{0, std::nextafter(1.0, 2.0)}, {1, 0}},
      {{3e-150, 0}, {0, 2e-150}},
  });
  // Magnitudes that double cannot tell apart, at long double's own epsilon, and small ones taken
  // from its own limits: where long double is wider than double, they are far below double's
  // range (a literal there would be 0 where long double is double).
  using LongDoubleLimits = std::numeric_limits<long double>;
  const long double long_one_up = 1 + LongDoubleLimits::epsilon();
  const long double small = std::sqrt(LongDoubleLimits::min()) * 4;
  expect_strictly_ordered<long double>({
      {{long_one_up, 0}, {1, 0}},
      {{0, -long_one_up}, {1, 0}},
      {{3 * small, 0}, {0, 2 * small}},
      {{0, std::nextafter(small, 1.0L)}, {small, 0}},
  });
}

TEST(LargerAbsTest, SortsByDescendingMagnitude) {
  std::vector<komplex<float>> values = {{3, -2.1F}, {9, -21.6F}, {6, -14.4F},
                                        {-2, 0},    {0, 0},      {0, -30}};
  std::sort(values.begin(), values.end(), larger_abs<float>);
  std::ostringstream listed;
  std::copy(values.begin(), values.end(), std::ostream_iterator<komplex<float>>(listed, " "));
  EXPECT_EQ(listed.str(), "(0,-30) (9,-21.6) (6,-14.4) (3,-2.1) (-2,0) (0,0) ");
}

// A two-byte number whose product is an eight-byte one that converts back, so that the size of
// T and the size of x * x differ.
struct Narrow {
  std::int16_t value;
};
class Wide {
 public:
  explicit Wide(std::int64_t value) : _value(value) {}
  // Implicit, since square's T tmp = x * x converts the product to T.
  operator Narrow() const { return {static_cast<std::int16_t>(_value)}; }

 private:
  std::int64_t _value;
};
Wide operator*(Narrow a, Narrow b) { return Wide(std::int64_t{a.value} * b.value); }
static_assert(sizeof(Narrow) == 2 && sizeof(Wide) == 8);

TEST(SquareTest, ReturnsTheSquareAfterWritingTheSizeLine) {
  const CapturedOutput captured;
  EXPECT_EQ(square(2), 4);
  EXPECT_EQ(captured.out(), "size of T 4\n");
  EXPECT_EQ(square(-3), 9);
  EXPECT_EQ(square(2.5), 6.25);
  EXPECT_EQ(square(-1.5), 2.25);
  EXPECT_EQ(square(Narrow{-7}).value, 49);
  EXPECT_EQ(captured.out(), "size of T 4\nsize of T 4\nsize of T 8\nsize of T 8\nsize of T 2\n");
}

// The whole text that the script writes, as the README shows it.
std::string expected_output() {
  const std::ifstream file(kExpectedOutputPath, std::ios::binary);
  if (!file) {
    ADD_FAILURE() << "cannot read " << kExpectedOutputPath;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

TEST(ScriptTest, WritesTheReadmesTextFlushingRightAfterEachLineEnd) {
  // The end-to-end tests see the text and the exit status; here each line is seen to be its own
  // write: the stream is flushed at every line end and nowhere else.
  const std::string expected = expected_output();
  std::vector<std::size_t> line_ends;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == '\n') {
      line_ends.push_back(i + 1);
    }
  }
  ASSERT_EQ(line_ends.size(), 11U);

  FlushRecordingBuffer recording;
  const CapturedOutput captured;
  std::cout.rdbuf(&recording);
  EXPECT_EQ(vorlin_main(), 0);
  EXPECT_EQ(recording.str(), expected);
  EXPECT_EQ(recording.flushed_at(), line_ends);
}

TEST(ScriptTest, AWriteThatFailsAnywhereEndsAsFailure) {
  // Cut the output off after every possible number of characters: wherever the first write
  // fails, even in the last line, the script says so and fails.
  const std::string expected = expected_output();
  for (std::size_t written = 0; written < expected.size(); ++written) {
    FailingAfterBuffer failing(written);
    const CapturedOutput captured;
    std::cout.rdbuf(&failing);
    EXPECT_EQ(vorlin_main(), 1) << "after " << written << " characters";
    EXPECT_EQ(captured.err(), std::string(kWriteError) + "\n")
        << "after " << written << " characters";
    EXPECT_EQ(failing.str(), expected.substr(0, written));
  }
}

}  // namespace
