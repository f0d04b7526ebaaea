// run_program for Windows: CreateProcess, with pipes for the standard streams.

#include <windows.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"

namespace {

// A handle, closed at the latest when the object goes.
class Handle {
 public:
  Handle() = default;
  Handle(const Handle&) = delete;
  Handle(Handle&&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle& operator=(Handle&&) = delete;
  ~Handle() { close(); }
  HANDLE get() const { return _handle; }
  HANDLE* receive() { return &_handle; }
  void close() {
    if (_handle != nullptr) {
      CloseHandle(_handle);
      _handle = nullptr;
    }
  }

 private:
  HANDLE _handle = nullptr;
};

// Which way a pipe carries data, between this process and the program.
enum class Direction { kToProgram, kFromProgram };

// A pipe whose one end the program inherits; the end that stays here is not inherited.
class Pipe {
 public:
  explicit Pipe(Direction direction) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    _made =
        CreatePipe(read_end.receive(), write_end.receive(), &inheritable, 0) != 0 &&
        SetHandleInformation(direction == Direction::kToProgram ? write_end.get() : read_end.get(),
                             HANDLE_FLAG_INHERIT, 0) != 0;
  }
  bool made() const { return _made; }

  Handle read_end;
  Handle write_end;

 private:
  bool _made = false;
};

std::string read_all(HANDLE handle) {
  std::string text;
  std::array<char, 4096> chunk{};
  DWORD n = 0;
  while (ReadFile(handle, chunk.data(), static_cast<DWORD>(chunk.size()), &n, nullptr) != 0 &&
         n > 0) {
    text.append(chunk.data(), n);
  }
  return text;
}

// One argument as the C runtime's parser reads it back: in quotes where it is empty or holds
// blanks or quotes, with the backslashes before a quote doubled.
std::string quoted(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
    return arg;
  }
  std::string result = "\"";
  std::size_t backslashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    result.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    result.push_back(c);
  }
  result.append(2 * backslashes, '\\');
  result.push_back('"');
  return result;
}

std::string last_error() { return "Windows error " + std::to_string(GetLastError()); }

}  // namespace

Outcome run_program(const std::vector<std::string>& command, const Invocation& invocation) {
  if (command.empty()) {
    return not_run("no program to run");
  }
  std::string command_line;
  for (const std::vector<std::string>* args : {&command, &invocation.args}) {
    for (const std::string& arg : *args) {
      command_line += (command_line.empty() ? "" : " ") + quoted(arg);
    }
  }
  // Each "NAME=value" ends in a zero byte, and one more ends the block, even an empty one.
  std::string env_block;
  if (invocation.env) {
    for (const std::string& entry : *invocation.env) {
      env_block += entry;
      env_block.push_back('\0');
    }
    env_block.append(2, '\0');
  }

  // The input is written before the program starts, so it has to fit the pipe's buffer.
  Pipe in(Direction::kToProgram);
  Pipe out(Direction::kFromProgram);
  Pipe err(Direction::kFromProgram);
  if (!in.made() || !out.made() || !err.made()) {
    return not_run("cannot make a pipe: " + last_error());
  }
  DWORD written = 0;
  if (!invocation.input.empty() &&
      (WriteFile(in.write_end.get(), invocation.input.data(),
                 static_cast<DWORD>(invocation.input.size()), &written, nullptr) == 0 ||
       written != invocation.input.size())) {
    return not_run("cannot fill the input pipe: " + last_error());
  }
  in.write_end.close();

  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.read_end.get();
  startup.hStdError = err.write_end.get();
  switch (invocation.stdout_to) {
    case Stdout::kPipe:
      startup.hStdOutput = out.write_end.get();
      break;
    case Stdout::kUnwritable:
      out.read_end.close();
      startup.hStdOutput = out.write_end.get();
      break;
    case Stdout::kClosed:
      startup.hStdOutput = nullptr;
      break;
  }

  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0,
                     invocation.env ? env_block.data() : nullptr, nullptr, &startup, &process);
  const std::string start_error = last_error();
  out.write_end.close();
  err.write_end.close();
  if (started == 0) {
    return not_run("cannot start " + command.front() + ": " + start_error);
  }
  Handle process_handle;
  *process_handle.receive() = process.hProcess;
  CloseHandle(process.hThread);

  // As on POSIX: standard output to its end, then standard error, which holds one line at most.
  Outcome outcome;
  if (out.read_end.get() != nullptr) {
    outcome.out = read_all(out.read_end.get());
  }
  outcome.err = read_all(err.read_end.get());
  DWORD exit_code = 0;
  if (WaitForSingleObject(process_handle.get(), INFINITE) != WAIT_OBJECT_0 ||
      GetExitCodeProcess(process_handle.get(), &exit_code) == 0) {
    return not_run("cannot wait for the program: " + last_error());
  }
  outcome.status = static_cast<int>(exit_code);
  // Nothing writes to the input pipe any more, so this reads what the program left in it.
  outcome.unread_input = read_all(in.read_end.get());
  return outcome;
}

std::string as_written(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    if (c == '\n') {
      result.push_back('\r');
    }
    result.push_back(c);
  }
  return result;
}
