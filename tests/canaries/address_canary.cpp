// Planted fault for AddressSanitizer: a read one element past the end of a heap array.

#include <cstdio>

int main(int argc, char** /*argv*/) {
  int* values = new int[static_cast<unsigned>(argc)];
  values[0] = argc;
  const int past_the_end = values[argc];
  delete[] values;
  std::printf("%d\n", past_the_end);
  return 0;
}
