// Runs the program that its arguments name (after an emulator's command, where one is given),
// without a shell, and exits 0 when the program wrote exactly the expected text and exited 0.
//
//   check_vorlin_output [EMULATOR [ARG...]] PROGRAM

#include <iostream>
#include <string>
#include <vector>

#include "expected_output.h"
#include "run_program.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: check_vorlin_output [EMULATOR [ARG...]] PROGRAM\n";
    return 2;
  }
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): main's own argument vector
  const std::vector<std::string> command(argv + 1, argv + argc);
  const Outcome outcome = run_program(command, {});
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
