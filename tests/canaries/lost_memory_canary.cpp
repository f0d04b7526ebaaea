// Planted fault for LeakSanitizer, which AddressSanitizer runs as the program exits: a block whose
// only pointer is overwritten, so that nothing can reach it any more.

#include <cstdio>

int* last_pointer = nullptr;

int main() {
  last_pointer = new int[4];
  last_pointer[0] = 1;
  std::printf("%d\n", last_pointer[0]);
  last_pointer = nullptr;
  return 0;
}
