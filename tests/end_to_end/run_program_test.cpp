// Tests of the process layer itself, with a child of its own (vorlin_process_probe) instead of
// vorlin: the end-to-end tests mean something only while the child gets exactly the environment a
// test gives, and a child that a signal ends is not taken for one that exited.
//
//   vorlin_run_program_test [--gtest_...] [EMULATOR [ARG...]] PROBE

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

// The command that starts the probe, from the test program's command line.
std::vector<std::string>& probe_command() {
  static std::vector<std::string> command;
  return command;
}

Outcome run_probe(const std::string& request, Invocation invocation = {}) {
  invocation.args.insert(invocation.args.begin(), request);
  Outcome outcome = run_program(probe_command(), invocation);
  EXPECT_EQ(outcome.failure, "");
  return outcome;
}

// Whether an entry of a program's environment is one that the platform itself gives every
// program: wine gives each Windows program its own WINE... entries, SystemDrive and SystemRoot.
bool given_by_the_platform(const std::string& entry) {
  return entry.rfind("WINE", 0) == 0 || entry.rfind("SystemDrive=", 0) == 0 ||
         entry.rfind("SystemRoot=", 0) == 0;
}

// The entries that the probe wrote, one a line, less those that the platform gave, sorted: the
// order of an environment means nothing, and qemu, for one, reverses it.
std::vector<std::string> entries_not_given_by_the_platform(const std::string& written) {
  std::istringstream lines(written);
  std::vector<std::string> kept;
  std::string added;
  for (std::string line; std::getline(lines, line);) {
    if (given_by_the_platform(line)) {
      added += line + "\n";
    } else {
      kept.push_back(line + "\n");
    }
  }
  if (!added.empty()) {
    std::cout << "Note: the platform gave the program these entries of its own:\n" << added;
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

TEST(RunProgramTest, GivesTheProgramExactlyTheEnvironmentGiven) {
  // Given out of order, so that the entries are compared as the sorted sets they are.
  const std::vector<std::vector<std::string>> environments = {
      {"VORLIN_TWO=two words", "VORLIN_EMPTY=", "VORLIN_ONE=1"},
      {},
  };
  for (const std::vector<std::string>& env : environments) {
    std::vector<std::string> expected;
    expected.reserve(env.size());
    for (const std::string& entry : env) {
      expected.push_back(as_written(entry + "\n"));
    }
    std::sort(expected.begin(), expected.end());
    const Outcome outcome = run_probe("environment", Invocation().with_env(env));
    EXPECT_EQ(entries_not_given_by_the_platform(outcome.out), expected);
    EXPECT_EQ(outcome.status, 0);
  }
}

TEST(RunProgramTest, TellsAProgramThatASignalEndedFromOneThatExited) {
  const Outcome outcome = run_probe("raise");
  EXPECT_EQ(outcome.out, "");
#ifdef _WIN32
  // Windows ends no process by a signal: its C runtime ends one that raises SIGTERM with status 3.
  EXPECT_EQ(outcome.status, 3);
#else
  // As a shell reports it.
  EXPECT_EQ(outcome.status, 128 + SIGTERM);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // What GoogleTest left of the command line is the command that starts the probe.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): main's own argument vector
  probe_command().assign(argv + 1, argv + argc);
  return RUN_ALL_TESTS();
}
