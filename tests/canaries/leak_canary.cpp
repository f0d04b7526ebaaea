// Planted fault for valgrind memcheck: a block that is never freed and is still reachable at exit,
// the mildest kind of leak, which the build counts as an error all the same.

int* kept_until_exit = nullptr;

int main() {
  kept_until_exit = new int[4];
  kept_until_exit[0] = 1;
  return kept_until_exit[0] - 1;
}
