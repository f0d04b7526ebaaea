// A child for the tests of the process layer: it reports what it was given, or ends as it is told.
//
//   vorlin_process_probe environment   writes each entry of its environment on a line of its own
//   vorlin_process_probe raise         ends itself with raise(SIGTERM)

#include <csignal>
#include <cstdio>
#include <string_view>

// The environment comes as main's third parameter, which POSIX systems and Windows' C runtime
// both pass.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): main's own parameters
int main(int argc, char** argv, char** envp) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): main's own argument vector
  const std::string_view request = argc == 2 ? argv[1] : "";
  if (request == "environment") {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): a null-terminated array
    for (char** entry = envp; *entry != nullptr; ++entry) {
      std::puts(*entry);
    }
    return 0;
  }
  if (request == "raise") {
    return std::raise(SIGTERM) == 0 ? 0 : 1;
  }
  std::fputs("usage: vorlin_process_probe environment|raise\n", stderr);
  return 2;
}
