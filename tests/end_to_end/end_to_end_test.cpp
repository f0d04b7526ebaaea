// End-to-end tests: vorlin run as a separate process, its whole output compared byte for byte and
// its exit status checked, also when standard output cannot be written.
//
// The program to check is given on the command line, after GoogleTest's own flags:
//
//   vorlin_end_to_end_test [--gtest_...] [EMULATOR [ARG...]] VORLIN
//
// so that the suite checks whichever vorlin it is given: the one just built, an installed one, or
// one built for another machine and started through an emulator. (A Windows build runs this
// program itself in wine, which starts vorlin there; it gets vorlin's path alone.)

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "expected_output.h"
#include "run_program.h"

namespace {

// The command that starts vorlin, from the test program's command line.
std::vector<std::string>& vorlin_command() {
  static std::vector<std::string> command;
  return command;
}

// Runs vorlin as the invocation says and collects what it writes and its exit status.
Outcome run_vorlin(const Invocation& invocation = {}) {
  if (vorlin_command().empty()) {
    ADD_FAILURE() << "no vorlin to run: usage: vorlin_end_to_end_test [EMULATOR [ARG...]] VORLIN";
    return {};
  }
  Outcome outcome = run_program(vorlin_command(), invocation);
  EXPECT_EQ(outcome.failure, "");
  return outcome;
}

// What vorlin writes, with this platform's line ends.
const std::string kExpectedText = as_written(kExpectedOutput);
const std::string kWriteError = as_written("vorlin: write error\n");

TEST(EndToEndTest, WritesTheExpectedTextAndExitsZero) {
  const Outcome outcome = run_vorlin();
  EXPECT_EQ(outcome.out, kExpectedText);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
}

TEST(EndToEndTest, IgnoresArgumentsEnvironmentAndInput) {
  struct Case {
    const char* what;
    Invocation invocation;
  };
  const std::vector<Case> cases = {
      {"arguments", Invocation().with_args({"--help", "-v", "two words", ""})},
      {"empty environment", Invocation().with_env({})},
      {"input waiting", Invocation().with_args({"-"}).with_input("1 2 3\n")},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run_vorlin(c.invocation);
    EXPECT_EQ(outcome.out, kExpectedText) << c.what;
    EXPECT_EQ(outcome.err, "") << c.what;
    EXPECT_EQ(outcome.status, 0) << c.what;
    EXPECT_EQ(outcome.unread_input, c.invocation.input) << c.what << ": standard input was read";
  }
}

// mingw-w64's libstdc++ knows only the C locale, so no program built with it can take a decimal
// comma from the environment, and this case could not fail there.
#ifndef __MINGW32__
TEST(EndToEndTest, KeepsThePointInADecimalCommaLocale) {
  // A C++ program starts in the classic locale whatever the environment names; this shows that
  // vorlin does not adopt the environment's, which would write 6,25 for 6.25.
  // The test means something only where a program here can read the locale and gets its comma;
  // a statically linked test program, for one, may construct it and still get the point.
  constexpr const char* kLocale = "de_DE.UTF-8";
  char decimal_point = '.';
  try {
    decimal_point = std::use_facet<std::numpunct<char>>(std::locale(kLocale)).decimal_point();
  } catch (const std::runtime_error&) {
    GTEST_SKIP() << "the locale " << kLocale << " is not installed here";
  }
  if (decimal_point != ',') {
    GTEST_SKIP() << "this test program reads the locale " << kLocale << " with '" << decimal_point
                 << "' as its decimal point, not ','";
  }
  const Outcome outcome = run_vorlin(Invocation().with_env({std::string("LC_ALL=") + kLocale}));
  EXPECT_EQ(outcome.out, kExpectedText);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
}
#endif

TEST(EndToEndTest, FailedWriteToStandardOutputExitsOne) {
  struct Case {
    const char* what;
    Stdout stdout_to;
  };
  const std::vector<Case> cases = {
      {"unwritable", Stdout::kUnwritable},
      {"closed", Stdout::kClosed},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run_vorlin(Invocation().with_stdout(c.stdout_to));
    EXPECT_EQ(outcome.err, kWriteError) << c.what;
    EXPECT_EQ(outcome.status, 1) << c.what;
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // What GoogleTest left of the command line is the command that starts vorlin.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): main's own argument vector
  vorlin_command().assign(argv + 1, argv + argc);
  return RUN_ALL_TESTS();
}
