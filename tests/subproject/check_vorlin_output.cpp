// Runs the program named by its argument, without a shell, and exits 0 when it wrote exactly the
// expected text and exited 0.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <iostream>
#include <string>

#include "expected_output.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: check_vorlin_output PROGRAM\n";
    return 2;
  }
  std::array<int, 2> out{};
  if (pipe(out.data()) != 0) {
    std::cerr << "cannot make a pipe\n";
    return 1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::array<char*, 2> program_argv{argv[1], nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[1], &actions, nullptr, program_argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    std::cerr << "cannot start " << argv[1] << ": " << std::strerror(spawned) << '\n';
    return 1;
  }
  std::string text;
  std::array<char, 4096> chunk{};
  ssize_t n = 0;
  while ((n = read(out[0], chunk.data(), chunk.size())) > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || text != kExpectedOutput || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    std::cerr << "unexpected output or status " << status << ":\n" << text;
    return 1;
  }
  return 0;
}
