// End-to-end tests: vorlin run as a separate process, its whole output compared byte for byte and
// its exit status checked, also when standard output cannot be written.
//
// The program to check is given on the command line, after GoogleTest's own flags:
//
//   vorlin_e2e_test [--gtest_...] [EMULATOR [ARG...]] VORLIN
//
// so that the suite checks whichever vorlin it is given: the one just built, an installed one, or
// one built for another machine and started through an emulator.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "expected_output.h"

namespace {

// Where the child's standard output goes.
enum class Stdout { kPipe, kFullDevice, kClosed };

// How vorlin is started.
struct Invocation {
  std::vector<std::string> args;
  std::optional<std::vector<std::string>> env;  // the test's own environment when not given
  std::string input;
  Stdout stdout_to = Stdout::kPipe;
};

struct Outcome {
  std::string out;
  std::string err;
  int status;                // the exit status, or 128 plus the signal that ended the process
  std::string unread_input;  // what vorlin left in its standard input
};

// Both ends of a pipe, closed on exec and at the latest when the object goes.
class Pipe {
 public:
  Pipe() { EXPECT_EQ(pipe2(fds.data(), O_CLOEXEC), 0); }
  Pipe(const Pipe&) = delete;
  Pipe(Pipe&&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  Pipe& operator=(Pipe&&) = delete;
  ~Pipe() {
    close_read();
    close_write();
  }
  int read_end() const { return fds[0]; }
  int write_end() const { return fds[1]; }
  void close_read() { close_fd(fds[0]); }
  void close_write() { close_fd(fds[1]); }

 private:
  std::array<int, 2> fds{-1, -1};

  static void close_fd(int& fd) {
    if (fd >= 0) {
      close(fd);
      fd = -1;
    }
  }
};

std::string read_all(int fd) {
  std::string text;
  std::array<char, 4096> chunk{};
  ssize_t n = 0;
  while ((n = read(fd, chunk.data(), chunk.size())) > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(n));
  }
  return text;
}

// The null-terminated pointer array that exec expects, pointing into first (when given) and
// strings.
std::vector<char*> pointers_to(std::vector<std::string>& strings, std::string* first = nullptr) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 2);
  if (first != nullptr) {
    pointers.push_back(first->data());
  }
  for (std::string& s : strings) {
    pointers.push_back(s.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// The command that starts vorlin, from the test program's command line.
std::vector<std::string>& vorlin_command() {
  static std::vector<std::string> command;
  return command;
}

// Runs vorlin as the invocation says and collects what it writes and its exit status.
Outcome run_vorlin(Invocation invocation = {}) {
  std::vector<std::string> command = vorlin_command();
  if (command.empty()) {
    ADD_FAILURE() << "no vorlin to run: usage: vorlin_e2e_test [EMULATOR [ARG...]] VORLIN";
    return {"", "", -1, ""};
  }
  std::string exe = command.front();
  command.erase(command.begin());
  command.insert(command.end(), invocation.args.begin(), invocation.args.end());
  std::vector<char*> argv = pointers_to(command, &exe);
  std::vector<char*> envp;
  if (invocation.env) {
    envp = pointers_to(*invocation.env);
  }

  // The input goes into the pipe before vorlin starts: vorlin never reads it and may exit at once,
  // and a write after that would meet a pipe without a reader and kill this process with SIGPIPE.
  // Written first, it only has to fit the pipe's buffer, which holds at least PIPE_BUF bytes.
  const std::string& input = invocation.input;
  EXPECT_LE(input.size(), std::size_t{PIPE_BUF}) << "the input must fit the pipe's buffer";
  Pipe in;
  EXPECT_EQ(write(in.write_end(), input.data(), input.size()), static_cast<ssize_t>(input.size()));
  in.close_write();
  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read_end(), STDIN_FILENO);
  switch (invocation.stdout_to) {
    case Stdout::kPipe:
      posix_spawn_file_actions_adddup2(&actions, out.write_end(), STDOUT_FILENO);
      break;
    case Stdout::kFullDevice:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case Stdout::kClosed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, err.write_end(), STDERR_FILENO);

  pid_t pid = -1;
  // An emulator is looked up on the PATH; a path to vorlin is used as it is.
  const int spawned = posix_spawnp(&pid, exe.c_str(), &actions, nullptr, argv.data(),
                                   invocation.env ? envp.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << "cannot start " << exe << ": " << std::strerror(spawned);
  out.close_write();
  err.close_write();
  if (spawned != 0) {
    return {"", "", -1, ""};
  }

  // This process only reads from here on. Standard output is read to its end before standard
  // error; vorlin writes one short line there at most, far less than the pipe holds, so it never
  // waits for this process to read it.
  Outcome outcome{read_all(out.read_end()), read_all(err.read_end()), -1, ""};
  int wait_status = 0;
  EXPECT_EQ(waitpid(pid, &wait_status, 0), pid);
  outcome.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  // The input pipe's read end stayed open here, so whatever vorlin did not read is still in it.
  outcome.unread_input = read_all(in.read_end());
  return outcome;
}

TEST(EndToEndTest, WritesTheExpectedTextAndExitsZero) {
  const Outcome outcome = run_vorlin();
  EXPECT_EQ(outcome.out, kExpectedOutput);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
}

TEST(EndToEndTest, IgnoresArgumentsEnvironmentAndInput) {
  struct Case {
    const char* what;
    Invocation invocation;
  };
  using Strings = std::vector<std::string>;
  const std::vector<Case> cases = {
      {"arguments", {Strings{"--help", "-v", "two words", ""}, std::nullopt, "", Stdout::kPipe}},
      {"empty environment", {{}, Strings{}, "", Stdout::kPipe}},
      {"input waiting", {Strings{"-"}, std::nullopt, "1 2 3\n", Stdout::kPipe}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run_vorlin(c.invocation);
    EXPECT_EQ(outcome.out, kExpectedOutput) << c.what;
    EXPECT_EQ(outcome.err, "") << c.what;
    EXPECT_EQ(outcome.status, 0) << c.what;
    EXPECT_EQ(outcome.unread_input, c.invocation.input) << c.what << ": standard input was read";
  }
}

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
  const std::string lc_all = std::string("LC_ALL=") + kLocale;
  const Outcome outcome = run_vorlin({{}, std::vector<std::string>{lc_all}, "", Stdout::kPipe});
  EXPECT_EQ(outcome.out, kExpectedOutput);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
}

TEST(EndToEndTest, FailedWriteToStandardOutputExitsOne) {
  struct Case {
    const char* what;
    Stdout stdout_to;
  };
  for (const Case& c :
       {Case{"full device", Stdout::kFullDevice}, Case{"closed", Stdout::kClosed}}) {
    const Outcome outcome = run_vorlin({{}, std::nullopt, "", c.stdout_to});
    EXPECT_EQ(outcome.err, "vorlin: write error\n") << c.what;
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
