#!/bin/sh
# Runs a Windows program under wine: the emulator of a build for Windows on Linux.
#
#   run_in_wine.sh PREFIX PROGRAM [ARG...]
#
# The wine prefix PREFIX is made on first use (inside the build folder, say), so that the user's
# own stays as it is, and wine's debug messages are off. WINE names wine's loader (default
# /usr/lib/wine/wine64).
#
# The wineserver of the prefix is started here, detached from this command's output, and serves
# the programs run one after another; it stays 10 seconds after the last one ends. A wineserver
# that wine starts by itself would hold on to the output, and ctest would wait for it to exit after
# every test.
WINEPREFIX=$1
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
shift
wine=${WINE:-/usr/lib/wine/wine64}
# Debian's wine comes without its preloader, which reserves the addresses that wine needs; with the
# address space laid out at random, a start fails now and then ("failed to map the shared user
# data"). Laid out the same each time, it does not.
in_wine() { setarch "$(uname -m)" -R "$wine" "$@"; }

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
