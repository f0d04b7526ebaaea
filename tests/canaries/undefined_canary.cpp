// Planted fault for UndefinedBehaviorSanitizer: a signed integer overflow.

#include <climits>
#include <cstdio>

int main(int argc, char** /*argv*/) {
  int sum = INT_MAX;
  sum += argc;
  std::printf("%d\n", sum);
  return 0;
}
