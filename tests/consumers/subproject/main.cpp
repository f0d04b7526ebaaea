// The parent's own program, in a target named main, which vorlin must leave to its parents too;
// it uses vorlin's komplex.
#include <iostream>

#include "komplex.h"

int parent_value();

int main() {
  std::cout << komplex<float>(1, static_cast<float>(parent_value())) << std::endl;
  return 0;
}
