// End-to-end tests: the built vorlin run as a separate process, its whole output compared byte for
// byte and its exit status checked, also when standard output cannot be written.

#include <elf.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <optional>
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
  int status;  // the exit status, or 128 plus the signal that ended the process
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

// Runs vorlin as the invocation says and collects what it writes and its exit status.
Outcome run_vorlin(Invocation invocation = {}) {
  std::string exe = VORLIN_EXE;
  std::vector<char*> argv = pointers_to(invocation.args, &exe);
  std::vector<char*> envp;
  if (invocation.env) {
    envp = pointers_to(*invocation.env);
  }

  Pipe in;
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
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(),
                                  invocation.env ? envp.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << "cannot start " << exe;
  in.close_read();
  out.close_write();
  err.close_write();
  if (spawned != 0) {
    return {"", "", -1};
  }

  // The input is far smaller than a pipe's buffer, so this write cannot wait for a reader.
  const std::string& input = invocation.input;
  EXPECT_EQ(write(in.write_end(), input.data(), input.size()), static_cast<ssize_t>(input.size()));
  in.close_write();
  Outcome outcome{read_all(out.read_end()), read_all(err.read_end()), -1};
  int wait_status = 0;
  EXPECT_EQ(waitpid(pid, &wait_status, 0), pid);
  outcome.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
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
      {"a decimal-comma locale",
       {{}, Strings{"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"}, "", Stdout::kPipe}},
      {"input waiting", {Strings{"-"}, std::nullopt, "1 2 3\n", Stdout::kPipe}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run_vorlin(c.invocation);
    EXPECT_EQ(outcome.out, kExpectedOutput) << c.what;
    EXPECT_EQ(outcome.err, "") << c.what;
    EXPECT_EQ(outcome.status, 0) << c.what;
  }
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

TEST(EndToEndTest, ExecutableIsPositionIndependent) {
  // Address-space randomisation needs a position-independent executable (ELF type ET_DYN), however
  // it is linked.
  std::ifstream file(VORLIN_EXE, std::ios::binary);
  std::array<char, sizeof(Elf64_Ehdr)> bytes{};
  ASSERT_TRUE(file.read(bytes.data(), bytes.size()));
  Elf64_Ehdr header{};
  std::memcpy(&header, bytes.data(), sizeof header);
  EXPECT_EQ(header.e_type, ET_DYN);
}

}  // namespace
