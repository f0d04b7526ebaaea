#!/usr/bin/env bash
# Measures what one start of vorlin costs, beside two programs that write the same text:
# - the yardstick, a conventionally (dynamically) linked iostream program that writes the eleven
#   lines with std::endl, one statement a line;
# - the floor, a statically linked C program that writes the whole text with one write(2): about
#   the least that any program can do for this output.
# Instruction counts (callgrind) are repeatable, unlike times; wall times (hyperfine, where it is
# installed) show what a user waits for, which is mostly the kernel's exec and page faults.
#
# Usage: bench/startup.sh [build-dir]   (default: build; build it first; a multi-config build
# folder is measured in its Release configuration)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$top/build}"
exe="$build/vorlin"
[[ -x $exe ]] || exe="$build/Release/vorlin"
[[ -x $exe ]] || { echo "startup.sh: no vorlin in $build; build it first" >&2; exit 2; }
command -v valgrind >/dev/null || {
  echo "startup.sh: valgrind counts the instructions and is not installed (apt-get install valgrind)" >&2
  exit 2
}
if readelf -l "$exe" | grep -q 'program interpreter'; then
  link="dynamically linked PIE"
else
  link="static PIE"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both builds take the text from the tests' own copy of it, one string literal a line.
expected="$top/tests/expected_output.h"
{
  echo '#include <iostream>'
  echo 'int main() {'
  sed -n 's/^ *\("[^"]*\)\\n"[;]*$/  std::cout << \1" << std::endl;/p' "$expected"
  echo '}'
} > "$work/yardstick.cpp"
{
  echo '#include <unistd.h>'
  echo 'static const char text[] ='
  sed -n 's/^ *\("[^"]*\\n"\)[;]*$/  \1/p' "$expected"
  echo ';'
  echo 'int main(void) { return write(1, text, sizeof text - 1) == sizeof text - 1 ? 0 : 1; }'
} > "$work/floor.c"
"${CXX:-g++}" -O2 -o "$work/yardstick" "$work/yardstick.cpp"
"${CC:-gcc}" -O2 -static -o "$work/floor" "$work/floor.c"
for other in yardstick floor; do
  if ! cmp -s <("$exe") <("$work/$other"); then
    echo "startup.sh: the $other does not write what vorlin writes" >&2
    exit 1
  fi
done

# The instructions that one run executes, as callgrind counts them.
instructions() {
  local count
  count=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *//p')
  if [[ ! $count =~ ^[0-9]+$ ]]; then
    echo "startup.sh: callgrind gave no instruction count for $1" >&2
    return 1
  fi
  echo "$count"
}

# The median wall time of one run, in milliseconds, or "-" without hyperfine.
wall_ms() {
  if ! command -v hyperfine >/dev/null; then
    echo -
    return
  fi
  # Without a shell, hyperfine splits the command at blanks itself, as a shell would, so the path
  # is quoted for it. Its warnings about outliers on a busy machine go with the rest of its report.
  if ! hyperfine --shell=none --warmup 50 --runs 500 --style none --output pipe \
    --export-csv "$work/times.csv" "$(printf '%q' "$1")" >"$work/hyperfine.log" 2>&1; then
    cat "$work/hyperfine.log" >&2
    return 1
  fi
  awk -F, 'NR == 2 { printf "%.3f", $4 * 1000 }' "$work/times.csv"
}

command -v hyperfine >/dev/null ||
  echo "startup.sh: hyperfine is not installed (apt-get install hyperfine); no wall times" >&2

printf '%-10s %14s %16s\n' program instructions 'median wall ms'
declare -A counts
for name in vorlin yardstick floor; do
  path="$work/$name"
  [[ $name == vorlin ]] && path=$exe
  counts[$name]=$(instructions "$path") || exit 1
  wall=$(wall_ms "$path") || exit 1
  printf '%-10s %14d %16s\n' "$name" "${counts[$name]}" "$wall"
done
echo "vorlin: $exe ($link)"
awk -v p="${counts[vorlin]}" -v y="${counts[yardstick]}" \
  'BEGIN { printf "instructions, vorlin / yardstick: %.3f\n", p / y }'
