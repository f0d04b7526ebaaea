// A user's program: komplex from the installed headers, included as in vorlin's own tree.
#include <iostream>

#include "komplex.h"

int main() {
  std::cout << komplex<float>(1, 2) + komplex<float>(0.5F, -4) << std::endl;
  return 0;
}
