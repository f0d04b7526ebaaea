// Runs the program named by its argument, without a shell, and exits 0 when it wrote exactly the
// expected text and exited 0.

#include <iostream>

#include "expected_output.h"
#include "run_program.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: check_vorlin_output PROGRAM\n";
    return 2;
  }
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): main's own argument vector
  const Outcome outcome = run_program({argv[1]}, {});
  if (!outcome.failure.empty()) {
    std::cerr << outcome.failure << '\n';
    return 1;
  }
  if (outcome.out != as_written(kExpectedOutput) || outcome.status != 0) {
    std::cerr << "unexpected output or status " << outcome.status << ":\n" << outcome.out;
    return 1;
  }
  return 0;
}
