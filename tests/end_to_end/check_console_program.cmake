# Runs a console program that reads nothing and writes a fixed text, as a user runs it, in one of
# the cases below, and fails with a message that names the case, the command as run and each thing
# that went wrong. Standard output and error go through files, which keep every byte.
#
#   cmake -DCASE=<case> "-DPROGRAM=[<emulator>;<arg>...;]<program>" -DEXPECTED=<file>
#         "-DWRITE_ERROR=<message>" -DWORK=<folder> [-DCRLF=ON] [-DLOCALE=<locale>]
#         [-DTIMEOUT=<seconds>] -P check_console_program.cmake
#
# EXPECTED holds the text the program must write, with LF line ends; where CRLF is on (a Windows
# program's text streams write CR LF), every line must end in CR LF. WRITE_ERROR is the line it must
# write on standard error where its output cannot be written. The script writes only its own files
# in WORK, named after the case, and a rerun overwrites them. Each run of the program may take
# TIMEOUT seconds (default 30).
#
#   output              the whole text, nothing on standard error, exit status 0
#   arguments           the same, whatever the arguments
#   empty_environment   the same, with no environment at all
#   input               the same, with input waiting, which stays unread
#   locale              the same, where the environment names the decimal-comma locale LOCALE
#                       (default de_DE.UTF-8); skipped, saying so, where it is not installed
#   unwritable_output   where every write fails: WRITE_ERROR on standard error, exit status 1
#   no_output           the same, with no standard output at all
#
# Every case but output starts the program through a POSIX host's own tools (sh, env, /dev/full,
# locale) and fails, saying so, on a host that lacks them.

cmake_minimum_required(VERSION 3.25)
foreach(variable CASE PROGRAM EXPECTED WRITE_ERROR WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR
            "usage: cmake -DCASE=<case> \"-DPROGRAM=[<emulator>;...;]<program>\" "
            "-DEXPECTED=<file> \"-DWRITE_ERROR=<message>\" -DWORK=<folder> [-DCRLF=ON] "
            "[-DLOCALE=<locale>] [-DTIMEOUT=<seconds>] -P check_console_program.cmake")
  endif()
endforeach()
if(NOT DEFINED LOCALE)
  set(LOCALE de_DE.UTF-8)
endif()
if(NOT DEFINED TIMEOUT)
  set(TIMEOUT 30)
endif()
set(line_end "\n")
if(CRLF)
  set(line_end "\r\n")
endif()

file(READ "${EXPECTED}" text)
string(REPLACE "\n" "${line_end}" text "${text}")

file(MAKE_DIRECTORY "${WORK}")
set(input "${WORK}/${CASE}.stdin")
set(out "${WORK}/${CASE}.stdout")
set(err "${WORK}/${CASE}.stderr")
set(unread "${WORK}/${CASE}.unread")
set(waiting "")

# What comes before the program's command, and the script that sh -c runs it with ("$@"), with the
# arguments that come before the program's command.
set(prefix)
set(shell)
set(shell_arguments)
set(expected_out "${text}")
set(expected_err "")
set(expected_status 0)
if(CASE STREQUAL "output")
elseif(CASE STREQUAL "arguments")
  # Given by the shell, since a CMake list cannot hold the empty one.
  set(shell [["$@" --help -v "two words" ""]])
elseif(CASE STREQUAL "empty_environment")
  set(prefix env -i)
elseif(CASE STREQUAL "input")
  # The program and cat share the file's offset, so cat copies what the program left. (No
  # semicolons: a CMake list would split the script there.)
  set(waiting "1 2 3\n")
  set(shell [[
    unread=$1 && shift
    "$@" -
    status=$?
    cat >"$unread"
    exit "$status"]])
  set(shell_arguments "${unread}")
elseif(CASE STREQUAL "locale")
  execute_process(COMMAND env LC_ALL=${LOCALE} locale decimal_point OUTPUT_VARIABLE point
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT point STREQUAL ",")
    # The case cannot fail here: the first words of the output tell ctest that it skipped.
    message("Skipped: the locale ${LOCALE} is not installed here, or has no decimal comma")
    return()
  endif()
  set(prefix env LC_ALL=${LOCALE})
elseif(CASE STREQUAL "unwritable_output")
  if(NOT EXISTS /dev/full)
    message(FATAL_ERROR "the case ${CASE} needs /dev/full, which this host lacks")
  endif()
  set(out /dev/full)
  set(expected_err "${WRITE_ERROR}${line_end}")
  set(expected_status 1)
elseif(CASE STREQUAL "no_output")
  set(shell [["$@" >&-]])
  set(expected_out "")
  set(expected_err "${WRITE_ERROR}${line_end}")
  set(expected_status 1)
else()
  message(FATAL_ERROR "no case '${CASE}'")
endif()
if(shell)
  set(prefix sh -c "${shell}" sh ${shell_arguments})
endif()
if(prefix)
  list(GET prefix 0 tool)
  find_program(tool_path ${tool} NO_CACHE)
  if(NOT tool_path)
    message(FATAL_ERROR "the case ${CASE} needs ${tool}, which a POSIX host has and this one lacks")
  endif()
endif()

file(WRITE "${input}" "${waiting}")
execute_process(COMMAND ${prefix} ${PROGRAM} INPUT_FILE "${input}" OUTPUT_FILE "${out}"
                ERROR_FILE "${err}" RESULT_VARIABLE status TIMEOUT ${TIMEOUT})

# The line that starts at byte start of hex as the failure shows it: in quotes, with line ends,
# tabs, quotes, backslashes and other bytes that are not printable escaped, so that blanks at its
# end stay visible.
function(shown_line variable hex start)
  string(LENGTH "${hex}" length)
  math(EXPR at "${start} * 2")
  if(at GREATER_EQUAL length)
    set(${variable} "nothing: the text ends before it" PARENT_SCOPE)
    return()
  endif()
  set(shown "\"")
  while(at LESS length)
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR at "${at} + 2")
    math(EXPR code "0x${byte}")
    if(byte STREQUAL "0a")
      string(APPEND shown "\\n")
      break()
    elseif(byte STREQUAL "0d")
      string(APPEND shown "\\r")
    elseif(byte STREQUAL "09")
      string(APPEND shown "\\t")
    elseif(byte STREQUAL "22" OR byte STREQUAL "5c")
      string(ASCII ${code} character)
      string(APPEND shown "\\${character}")
    elseif(code GREATER_EQUAL 32 AND code LESS 127)
      string(ASCII ${code} character)
      string(APPEND shown "${character}")
    else()
      string(APPEND shown "\\x${byte}")
    endif()
  endwhile()
  set(${variable} "${shown}\"" PARENT_SCOPE)
endfunction()

# Each file against what it must hold, byte for byte; where they differ, the first line that does,
# as it must be and as it is, and the sizes.
set(failures "")
function(expect_file what file expected)
  set(expected_file "${file}.expected")
  file(WRITE "${expected_file}" "${expected}")
  file(SHA256 "${file}" actual_hash)
  file(SHA256 "${expected_file}" expected_hash)
  if(actual_hash STREQUAL expected_hash)
    return()
  endif()
  file(SIZE "${file}" actual_size)
  file(SIZE "${expected_file}" expected_size)
  # Enough of the file to show the first line that differs, however much the program wrote, as hex
  # digits, two a byte: file(READ) as text would drop each CR.
  math(EXPR limit "${expected_size} + 1000")
  file(READ "${expected_file}" expected_hex LIMIT ${limit} HEX)
  file(READ "${file}" actual_hex LIMIT ${limit} HEX)
  string(LENGTH "${expected_hex}" expected_length)
  string(LENGTH "${actual_hex}" actual_length)
  set(byte 0)
  set(line 1)
  set(line_start 0)
  while(TRUE)
    math(EXPR at "${byte} * 2")
    if(at GREATER_EQUAL expected_length OR at GREATER_EQUAL actual_length)
      break()
    endif()
    string(SUBSTRING "${expected_hex}" ${at} 2 expected_byte)
    string(SUBSTRING "${actual_hex}" ${at} 2 actual_byte)
    if(NOT expected_byte STREQUAL actual_byte)
      break()
    endif()
    math(EXPR byte "${byte} + 1")
    if(expected_byte STREQUAL "0a")
      math(EXPR line "${line} + 1")
      set(line_start ${byte})
    endif()
  endwhile()
  shown_line(expected_line "${expected_hex}" ${line_start})
  shown_line(actual_line "${actual_hex}" ${line_start})
  string(APPEND failures "\n${what} differs from line ${line} on (${actual_size} bytes, where "
                         "${expected_size} must be):\n  line ${line} must be ${expected_line}"
                         "\n  line ${line} is      ${actual_line}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()
if(NOT out STREQUAL "/dev/full")
  expect_file("standard output" "${out}" "${expected_out}")
endif()
expect_file("standard error" "${err}" "${expected_err}")
if(CASE STREQUAL "input")
  expect_file("the input left unread" "${unread}" "${waiting}")
endif()
if(status MATCHES "timeout")
  string(APPEND failures "\nthe program did not end within ${TIMEOUT} s")
elseif(NOT status STREQUAL expected_status)
  string(APPEND failures "\nthe exit status is ${status}, not ${expected_status}")
endif()

if(failures)
  # The command as a shell reads it: an argument that is empty or holds a blank, a quote or a $
  # in single quotes.
  set(command "")
  foreach(argument IN LISTS prefix PROGRAM)
    if(argument STREQUAL "" OR argument MATCHES "[ \t\n\"'$]")
      string(REPLACE "'" "'\\''" argument "${argument}")
      set(argument "'${argument}'")
    endif()
    string(APPEND command " ${argument}")
  endforeach()
  # NOTICE keeps the message as it is; FATAL_ERROR would fold its blanks.
  message(NOTICE "The case ${CASE} failed:${failures}\nThe command:${command}")
  message(FATAL_ERROR "The case ${CASE} failed.")
endif()
