// Planted fault for valgrind memcheck: a branch on a value that was never initialised. The pointer
// is volatile so that the compiler cannot see, and warn, what valgrind must find at run time.

#include <cstdio>

int main(int argc, char** /*argv*/) {
  int* volatile values = new int[static_cast<unsigned>(argc)];
  if (values[0] > 0) {
    std::puts("positive");
  }
  delete[] values;
  return 0;
}
