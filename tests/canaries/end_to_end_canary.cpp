// Planted faults for the end-to-end check: vorlin with one fault, chosen by FAULT when it is built,
// of the kind that one case of the check exists to catch. WRITE_ERROR is vorlin's write error line.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>
#include <thread>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#define main vorlin_main
#include "main.cpp"  // NOLINT(bugprone-suspicious-include): the program's own source, on purpose
#undef main

namespace {

enum class Fault {
  reads_its_input,
  follows_the_locale,
  ends_0_after_a_failed_write,
  says_nothing_on_a_failed_write,
  writes_to_standard_error,
  answers_an_argument,
  needs_its_environment,
  writes_the_other_platforms_line_ends,
  writes_skipped,
  never_ends,
  drops_a_blank_at_the_end_of_line_5,
  ignores_sigpipe,
  ignores_a_failed_write,
  // Not a fault: a write error that carries the system's reason, as many programs write it.
  writes_the_reason_of_a_failed_write,
};

// What the program writes, as a string.
std::string output_of_vorlin() {
  std::ostringstream captured;
  std::streambuf* const standard_output = std::cout.rdbuf(captured.rdbuf());
  vorlin_main();
  std::cout.rdbuf(standard_output);
  return captured.str();
}

// Whether the environment holds a variable of the caller's: under wine, one that wine does not
// give every Windows program of its own, even from an empty environment (Debian 12's wine 8).
bool has_a_variable_of_the_callers(char** environment) {
#ifdef _WIN32
  const std::string wines_own =
      " ALLUSERSPROFILE APPDATA CLIENTNAME COMPUTERNAME ComSpec CommonProgramFiles"
      " CommonProgramFiles(x86) CommonProgramW6432 HOMEDRIVE HOMEPATH LOCALAPPDATA LOGONSERVER"
      " NUMBER_OF_PROCESSORS OS PATH PATHEXT PROCESSOR_ARCHITECTURE PROCESSOR_IDENTIFIER"
      " PROCESSOR_LEVEL PROCESSOR_REVISION PUBLIC ProgramData ProgramFiles ProgramFiles(x86)"
      " ProgramW6432 SESSIONNAME SystemDrive SystemRoot TEMP TMP USERDOMAIN USERNAME USERPROFILE"
      " windir winsysdir ";
  for (char** variable = environment; *variable != nullptr; ++variable) {
    const std::string entry(*variable);
    const std::string name = entry.substr(0, entry.find('=', 1));
    if (name.rfind("WINE", 0) != 0 && name.rfind('=', 0) != 0 &&
        wines_own.find(" " + name + " ") == std::string::npos) {
      return true;
    }
  }
  return false;
#else
  return *environment != nullptr;
#endif
}

}  // namespace

int main(int argc, char** /*argv*/, char** environment) {
  switch (Fault::FAULT) {
    case Fault::reads_its_input: {
      std::string line;
      std::getline(std::cin, line);
      return vorlin_main();
    }
    case Fault::follows_the_locale:
      std::cout.imbue(std::locale(""));
      return vorlin_main();
    case Fault::ends_0_after_a_failed_write:
      vorlin_main();
      return 0;
    case Fault::says_nothing_on_a_failed_write:
      std::cerr.rdbuf(nullptr);
      return vorlin_main();
    case Fault::writes_to_standard_error:
      std::cerr << "vorlin: started\n";
      return vorlin_main();
    case Fault::answers_an_argument:
      if (argc > 1) {
        std::cout << "usage: vorlin\n";
      }
      return vorlin_main();
    case Fault::needs_its_environment:
      if (!has_a_variable_of_the_callers(environment)) {
        std::cerr << "vorlin: the environment is empty\n";
        return 1;
      }
      return vorlin_main();
    case Fault::writes_the_other_platforms_line_ends: {
#ifdef _WIN32
      const std::string text = output_of_vorlin();
      std::fflush(stdout);
      _setmode(_fileno(stdout), _O_BINARY);
      std::cout << text;
#else
      for (const char c : output_of_vorlin()) {
        std::cout << (c == '\n' ? "\r\n" : std::string(1, c));
      }
#endif
      return 0;
    }
    case Fault::writes_skipped:
      std::cout << "Skipped: vorlin has nothing to do\n";
      std::cerr << "Skipped: vorlin has nothing to do\n";
      return 0;
    case Fault::never_ends:
      for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
      }
    case Fault::drops_a_blank_at_the_end_of_line_5: {
      std::string text = output_of_vorlin();
      std::size_t line_5 = 0;
      for (int line = 1; line < 5; ++line) {
        line_5 = text.find('\n', line_5) + 1;
      }
      text.erase(text.find('\n', line_5) - 1, 1);
      std::cout << text;
      return 0;
    }
    case Fault::ignores_sigpipe:
#ifdef SIGPIPE  // Windows has none.
      std::signal(SIGPIPE, SIG_IGN);
#endif
      return vorlin_main();
    case Fault::ignores_a_failed_write:
      std::cerr.rdbuf(nullptr);
      vorlin_main();
      return 0;
    case Fault::writes_the_reason_of_a_failed_write: {
      const std::string text = output_of_vorlin();
      if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
          std::fflush(stdout) != 0) {
        const int reason = errno;
        std::cerr << WRITE_ERROR << ": " << std::strerror(reason) << '\n';
        return 1;
      }
      return 0;
    }
  }
  return 0;
}
