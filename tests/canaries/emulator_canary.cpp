// Ends with a status of its own, which the emulator that runs it must hand on as it is.
#include <cstdio>

int main() {
  std::puts("the emulator canary ran");
  return 42;
}
