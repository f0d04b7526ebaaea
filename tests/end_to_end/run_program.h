// Starts a program as a separate process, with the arguments, environment, standard input and
// standard output that a test chooses, and collects what the program writes and how it ends.
//
// One interface with one implementation for each kind of platform: run_program_posix.cpp
// (posix_spawn and pipes) and run_program_windows.cpp (CreateProcess and pipes). Neither goes
// through a shell.

#ifndef VORLIN_TESTS_END_TO_END_RUN_PROGRAM_H_
#define VORLIN_TESTS_END_TO_END_RUN_PROGRAM_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where the program's standard output goes.
enum class Stdout {
  kPipe,        // a pipe that this process reads to its end
  kUnwritable,  // where every write fails: /dev/full on POSIX; on Windows, which has no such
                // device, a pipe whose reading end is closed (on POSIX, one ends the program by
                // SIGPIPE)
  kClosed,      // no standard output at all
};

// How the program is started, beside its command: each setting is named where it is changed.
//
//   Invocation().with_args({"-"}).with_input("1 2 3\n")
struct Invocation {
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): plain data; the setters name it
  std::vector<std::string> args;                // after the command's own
  std::optional<std::vector<std::string>> env;  // "NAME=value" each; this process's when not given
  std::string input;                            // waiting in standard input; a few hundred bytes
  Stdout stdout_to = Stdout::kPipe;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  Invocation& with_args(std::vector<std::string> value) {
    args = std::move(value);
    return *this;
  }
  Invocation& with_env(std::vector<std::string> value) {
    env = std::move(value);
    return *this;
  }
  Invocation& with_input(std::string value) {
    input = std::move(value);
    return *this;
  }
  Invocation& with_stdout(Stdout value) {
    stdout_to = value;
    return *this;
  }
};

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;           // the exit status, or on POSIX 128 plus the signal that ended it
  std::string unread_input;  // what the program left in its standard input
  std::string failure;       // why the program could not be run; empty when it ran
};

// The outcome of a program that could not be run, and why.
inline Outcome not_run(std::string why) {
  Outcome outcome;
  outcome.failure = std::move(why);
  return outcome;
}

// Runs command (the program, then its first arguments) with the invocation's arguments after them.
// A program named without a directory is looked up as the platform looks up commands; a path is
// used as it is.
Outcome run_program(const std::vector<std::string>& command, const Invocation& invocation);

// The text as a program of this platform writes it to a text stream: on Windows each line end
// becomes CR LF.
std::string as_written(std::string_view text);

#endif  // VORLIN_TESTS_END_TO_END_RUN_PROGRAM_H_
