#!/usr/bin/env bash
# Counts the instructions that one run of vorlin executes, beside a yardstick: a conventionally
# (dynamically) linked iostream program that writes the same eleven lines with std::endl.
# Instruction counts from callgrind are repeatable, unlike times.
#
# Usage: bench/startup.sh [build-dir]   (default: build; build it first)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
exe="${1:-$top/build}/vorlin"
[[ -x $exe ]] || { echo "startup.sh: no $exe; build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The yardstick writes the expected text, one statement a line, from the tests' own copy of it.
{
  echo '#include <iostream>'
  echo 'int main() {'
  sed -n 's/^ *\("[^"]*\)\\n"[;]*$/  std::cout << \1" << std::endl;/p' "$top/tests/expected_output.h"
  echo '}'
} > "$work/yardstick.cpp"
"${CXX:-g++}" -O2 -o "$work/yardstick" "$work/yardstick.cpp"
if ! cmp -s <("$exe") <("$work/yardstick"); then
  echo "startup.sh: the yardstick does not write what vorlin writes" >&2
  exit 1
fi

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *//p'
}
program=$(instructions "$exe")
yardstick=$(instructions "$work/yardstick")
printf 'vorlin     %12d instructions  (%s)\n' "$program" "$exe"
printf 'yardstick  %12d instructions  (dynamically linked, same output)\n' "$yardstick"
awk -v p="$program" -v y="$yardstick" 'BEGIN { printf "ratio      %12.3f  (goal: at most 0.15)\n", p / y }'
