// Tests of the demonstration: larger_abs, square and the whole script, run in this process from the
// program's own source, and the README's copy of the script's output.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "expected_output.h"
#include "komplex.h"

// The program's source is included as it is, with its entry point renamed so that the test
// runner's main stays the only one. Everything it includes is already included above.
#define main vorlin_main
#include "main.cpp"  // NOLINT(bugprone-suspicious-include): the program's own source, on purpose
#undef main

namespace {

// Sends std::cout into a string for the lifetime of the object.
class CapturedOutput {
 public:
  CapturedOutput() : _old_out(std::cout.rdbuf(_out.rdbuf())) {}
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput(CapturedOutput&&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;
  CapturedOutput& operator=(CapturedOutput&&) = delete;
  ~CapturedOutput() { std::cout.rdbuf(_old_out); }

  std::string out() const { return _out.str(); }

 private:
  std::ostringstream _out;
  std::streambuf* _old_out;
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
      {{nan, 0}, {1, 0}, false},
      {{1, 0}, {nan, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(larger_abs(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}

TEST(LargerAbsTest, SortsByDescendingMagnitude) {
  std::vector<komplex<float>> values = {{3, -2.1F}, {9, -21.6F}, {6, -14.4F},
                                        {-2, 0},    {0, 0},      {0, -30}};
  std::sort(values.begin(), values.end(), larger_abs<float>);
  std::ostringstream listed;
  std::copy(values.begin(), values.end(), std::ostream_iterator<komplex<float>>(listed, " "));
  EXPECT_EQ(listed.str(), "(0,-30) (9,-21.6) (6,-14.4) (3,-2.1) (-2,0) (0,0) ");
}

TEST(SquareTest, ReturnsTheSquareAfterWritingTheSizeLine) {
  const CapturedOutput captured;
  EXPECT_EQ(square(2), 4);
  EXPECT_EQ(captured.out(), "size of T 4\n");
  EXPECT_EQ(square(-3), 9);
  EXPECT_EQ(square(2.5), 6.25);
  EXPECT_EQ(square(-1.5), 2.25);
  EXPECT_EQ(captured.out(), "size of T 4\nsize of T 4\nsize of T 8\nsize of T 8\n");
}

TEST(ScriptTest, WritesTheElevenLinesFlushingRightAfterEachLineEnd) {
  // The end-to-end tests see the text and the exit status; here each line is seen to be its own
  // write: the stream is flushed at every line end and nowhere else.
  std::vector<std::size_t> line_ends;
  for (std::size_t i = 0; i < kExpectedOutput.size(); ++i) {
    if (kExpectedOutput[i] == '\n') {
      line_ends.push_back(i + 1);
    }
  }
  ASSERT_EQ(line_ends.size(), 11U);

  FlushRecordingBuffer recording;
  const CapturedOutput captured;
  std::cout.rdbuf(&recording);
  EXPECT_EQ(vorlin_main(), 0);
  EXPECT_EQ(recording.str(), kExpectedOutput);
  EXPECT_EQ(recording.flushed_at(), line_ends);
}

// The first block of the README fenced as text, with the line end before its closing fence.
std::string readme_output_block() {
  const std::ifstream readme(VORLIN_README, std::ios::binary);
  std::ostringstream contents;
  contents << readme.rdbuf();
  const std::string text = contents.str();
  const std::string opening = "\n```text\n";
  const std::size_t start = text.find(opening);
  const std::size_t end = text.find("\n```\n", start + 1);
  if (start == std::string::npos || end == std::string::npos) {
    ADD_FAILURE() << VORLIN_README << " has no block fenced as text";
    return "";
  }
  return text.substr(start + opening.size(), end + 1 - start - opening.size());
}

TEST(ScriptTest, IsWhatTheReadmeShows) {
  const CapturedOutput captured;
  EXPECT_EQ(vorlin_main(), 0);
  EXPECT_EQ(readme_output_block(), captured.out());
}

}  // namespace
