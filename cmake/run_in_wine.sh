#!/bin/sh
# Runs a Windows program under wine: the emulator of a build for Windows on Linux.
#
#   run_in_wine.sh PREFIX PROGRAM [ARG...]
#   run_in_wine.sh --layout    says how wine's address space will be laid out: fixed or random
#
# The wine prefix PREFIX is made on first use (inside the build folder, say), so that the user's
# own stays as it is, and wine's debug messages are off. WINE names wine's loader (default
# /usr/lib/wine/wine64).
#
# The wineserver of the prefix is started here, detached from this command's output, and serves
# the programs run one after another; it stays 10 seconds after the last one ends. A wineserver
# that wine starts by itself would hold on to the output, and ctest would wait for it to exit after
# every test.
wine=${WINE:-/usr/lib/wine/wine64}
# Wine's address space is laid out the same each time where the system allows it, since Debian's
# wine fails a start now and then otherwise (docs/windows.md says why). That is tried once, on a
# command that does nothing, so no program starts twice.
if setarch "$(uname -m)" -R true >/dev/null 2>&1; then
  layout=fixed
  in_wine() { setarch "$(uname -m)" -R "$wine" "$@"; }
else
  layout=random
  in_wine() { "$wine" "$@"; }
fi
if [ "$1" = --layout ]; then
  echo "$layout"
  exit 0
fi

WINEPREFIX=$1
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
shift

# GoogleTest takes a host path, which has no drive letter, for one relative to its working folder,
# so the path of its report (CMake 4's test discovery hands one) is given on drive Z:, the host's
# root in every prefix that wine makes.
for arg do
  shift
  case $arg in
    --gtest_output=json:/* | --gtest_output=xml:/*) arg=${arg%%:/*}:Z:${arg#*:} ;;
  esac
  set -- "$@" "$arg"
done

mkdir -p "$WINEPREFIX" || exit
# One command at a time starts the wineserver and boots the prefix, and the others wait until that
# is done: a program started while the prefix boots may not find wine's own DLLs. wineserver -p
# exits with 2 when the prefix's server is running already.
(
  flock 9
  if "$(dirname "$wine")/wineserver" -p10 </dev/null >/dev/null 2>&1 9>&-; then
    in_wine wineboot </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$WINEPREFIX/wineserver.lock"
in_wine "$@"
