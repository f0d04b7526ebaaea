// Runs the program named by its argument and exits 0 when it wrote exactly the expected text and
// exited 0.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>

#include "expected_output.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: check_vorlin_output PROGRAM\n";
    return 2;
  }
  FILE* program = popen(argv[1], "r");
  if (program == nullptr) {
    std::cerr << "cannot start " << argv[1] << '\n';
    return 1;
  }
  std::string out;
  std::array<char, 4096> chunk{};
  std::size_t n = 0;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), program)) > 0) {
    out.append(chunk.data(), n);
  }
  const int status = pclose(program);
  if (out != kExpectedOutput || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << "unexpected output or status " << status << ":\n" << out;
    return 1;
  }
  return 0;
}
