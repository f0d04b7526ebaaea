// run_program for POSIX systems: posix_spawn, with pipes for the standard streams.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"

// The environment of this process. POSIX defines it and no header has to declare it (glibc's
// unistd.h does only under _GNU_SOURCE), so it is declared here, as POSIX itself spells it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,readability-redundant-declaration)
extern char** environ;

namespace {

// Both ends of a pipe, closed on exec and at the latest when the object goes.
class Pipe {
 public:
  Pipe() : _made(pipe(_fds.data()) == 0 && close_on_exec(_fds[0]) && close_on_exec(_fds[1])) {}
  Pipe(const Pipe&) = delete;
  Pipe(Pipe&&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  Pipe& operator=(Pipe&&) = delete;
  ~Pipe() {
    close_read();
    close_write();
  }
  bool made() const { return _made; }
  int read_end() const { return _fds[0]; }
  int write_end() const { return _fds[1]; }
  void close_read() { close_fd(_fds[0]); }
  void close_write() { close_fd(_fds[1]); }

 private:
  std::array<int, 2> _fds{-1, -1};
  bool _made;

  static bool close_on_exec(int fd) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is POSIX's one way to set the flag
    return fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
  }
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

// The null-terminated pointer array that exec expects, pointing into strings.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings) {
    pointers.push_back(s.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Outcome run_program(const std::vector<std::string>& command, const Invocation& invocation) {
  if (command.empty()) {
    return not_run("no program to run");
  }
  std::vector<std::string> args = command;
  args.insert(args.end(), invocation.args.begin(), invocation.args.end());
  std::vector<char*> argv = pointers_to(args);
  std::vector<std::string> env = invocation.env.value_or(std::vector<std::string>{});
  std::vector<char*> envp = pointers_to(env);

  // The input goes into the pipe before the program starts: the program may exit at once without
  // reading, and a write after that would meet a pipe without a reader and kill this process with
  // SIGPIPE. Written first, it only has to fit the pipe's buffer, which holds at least PIPE_BUF
  // bytes.
  const std::string& input = invocation.input;
  if (input.size() > std::size_t{PIPE_BUF}) {
    return not_run("the input must fit the pipe's buffer of " + std::to_string(PIPE_BUF) +
                   " bytes");
  }
  Pipe in;
  Pipe out;
  Pipe err;
  if (!in.made() || !out.made() || !err.made()) {
    return not_run(std::string("cannot make a pipe: ") + std::strerror(errno));
  }
  if (write(in.write_end(), input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    return not_run(std::string("cannot fill the input pipe: ") + std::strerror(errno));
  }
  in.close_write();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read_end(), STDIN_FILENO);
  switch (invocation.stdout_to) {
    case Stdout::kPipe:
      posix_spawn_file_actions_adddup2(&actions, out.write_end(), STDOUT_FILENO);
      break;
    case Stdout::kUnwritable:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case Stdout::kClosed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, err.write_end(), STDERR_FILENO);

  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(),
                                   invocation.env ? envp.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  out.close_write();
  err.close_write();
  if (spawned != 0) {
    return not_run("cannot start " + command.front() + ": " + std::strerror(spawned));
  }

  // This process only reads from here on. Standard output is read to its end before standard
  // error; the program writes one short line there at most, far less than the pipe holds, so it
  // never waits for this process to read it.
  Outcome outcome;
  outcome.out = read_all(out.read_end());
  outcome.err = read_all(err.read_end());
  int wait_status = 0;
  if (waitpid(pid, &wait_status, 0) != pid) {
    return not_run(std::string("cannot wait for the program: ") + std::strerror(errno));
  }
  outcome.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  // The input pipe's read end stayed open here, so whatever the program did not read is still in
  // it.
  outcome.unread_input = read_all(in.read_end());
  return outcome;
}

std::string as_written(std::string_view text) { return std::string(text); }
