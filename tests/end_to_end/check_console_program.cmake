# SPDX-FileCopyrightText: 2026 The vorlin developers
# SPDX-License-Identifier: MIT-0
# Runs one case of the end-to-end tests on a console program: the cases are the table below, which
# end_to_end_tests.cmake beside it takes them from. ctest runs it as that module's tests say, and a
# user can run it by hand, on any build of a program:
#
#   cmake -DCASE=<case> "-DPROGRAM=[<emulator>;<arg>...;]<program>" -DEXPECTED=<file>
#         {"-DWRITE_ERROR=<line>" | "-DWRITE_ERROR_REGEX=<regex>"} -DWORK=<folder>
#         [-DWINDOWS=ON] [-DLOCALE=<locale>] [-DTIMEOUT=<seconds>] -P check_console_program.cmake
#
# WINDOWS says that the program is a Windows one: its text streams write CR LF, and it has no
# SIGPIPE. The script runs the program through sh in the folder WORK, where it writes only files
# named after the case (a rerun overwrites them), and fails with a message that names each thing
# that went wrong and the command as the shell ran it there.

# end_to_end_case(<case> <command> OUTPUT {text|none} ERROR {nothing|write_error} STATUS <status>
#                 [WINDOWS {none|<error> <status>}] [INPUT <text>] [DECIMAL_COMMA] [NEEDS <what>])
#
# A row of the table: the shell command that gives the program what the case gives it, and what
# the program must do there. In the command, {program} stands for the program's words, {in},
# {out}, {err} and {unread} for the case's files in WORK, {fifo} for a FIFO there, and {locale}
# for LC_ALL=LOCALE. OUTPUT is what standard output must hold, the whole text, or none where there
# is no output to read; ERROR what standard error must hold, nothing, or the write error line;
# STATUS the exit status. WINDOWS gives ERROR and STATUS for a Windows program instead, or none
# where the case is left out there, since it could not fail. INPUT waits on standard input, and
# must stay unread. DECIMAL_COMMA: the case skips where LOCALE is not installed or has no decimal
# comma, its first words then "Skipped: ". NEEDS: a file or program that the host must have.
cmake_policy(VERSION 3.25)
function(end_to_end_case case command)
  cmake_parse_arguments(PARSE_ARGV 2 row "DECIMAL_COMMA" "OUTPUT;ERROR;STATUS;INPUT;NEEDS"
                        "WINDOWS")
  set(end_to_end_cases ${end_to_end_cases} ${case} PARENT_SCOPE)
  foreach(field command OUTPUT ERROR STATUS WINDOWS INPUT DECIMAL_COMMA NEEDS)
    set(value "${row_${field}}")
    if(field STREQUAL "command")
      set(value "${command}")
    endif()
    set(end_to_end_case_${case}_${field} "${value}" PARENT_SCOPE)
  endforeach()
endfunction()

set(end_to_end_cases "")
# No argument, an empty input: the whole text on standard output, nothing on standard error.
end_to_end_case(output "{program} <{in} >{out} 2>{err}" OUTPUT text ERROR nothing STATUS 0)
# The arguments --help, -v, "two words" and "": the same.
end_to_end_case(arguments "{program} --help -v 'two words' '' <{in} >{out} 2>{err}"
                OUTPUT text ERROR nothing STATUS 0)
# No environment variable at all: the same.
end_to_end_case(empty_environment "env -i {program} <{in} >{out} 2>{err}"
                OUTPUT text ERROR nothing STATUS 0 NEEDS env)
# The argument - and a line of input, which must stay unread: the same. The program and cat share
# the input's offset, so cat copies what the program left.
end_to_end_case(input "({program} -; status=$?; cat >{unread}; exit \"$status\") <{in} >{out} \
2>{err}" OUTPUT text ERROR nothing STATUS 0 INPUT "1 2 3\n" NEEDS cat)
# LC_ALL set to a decimal-comma locale: the same (a program that follows the locale writes 3,5 for
# 3.5). Not for Windows: mingw-w64's libstdc++ knows only the C locale, so no program built with it
# can take a decimal comma from the environment.
end_to_end_case(locale "env {locale} {program} <{in} >{out} 2>{err}"
                OUTPUT text ERROR nothing STATUS 0 WINDOWS none DECIMAL_COMMA NEEDS locale)
# A standard output on which every write fails: the write error line, exit status 1.
end_to_end_case(unwritable_output "{program} <{in} >/dev/full 2>{err}"
                OUTPUT none ERROR write_error STATUS 1 NEEDS /dev/full)
# No standard output at all (closed): the same.
end_to_end_case(no_output "{program} <{in} >&- 2>{err}" OUTPUT none ERROR write_error STATUS 1)
# A standard output that is a pipe whose reader has gone before the program starts: ended by
# SIGPIPE (a shell's status 141), nothing on standard error; a Windows program, which has no
# SIGPIPE, gives the write error line and exit status 1. A FIFO opened for reading and writing
# (Linux allows it; POSIX leaves it open) lets the shell open it for writing at once; closing the
# first leaves no reader, before the program starts.
end_to_end_case(closed_pipe "([ -p {fifo} ] || mkfifo {fifo}) && (exec 3<>{fifo} >{fifo} 3<&- && \
{program}) <{in} 2>{err}" OUTPUT none ERROR nothing STATUS 141 WINDOWS write_error 1 NEEDS mkfifo)

# Included, by end_to_end_tests.cmake, for the table alone.
if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()

cmake_minimum_required(VERSION 3.25)
set(write_error_given "")
if(DEFINED WRITE_ERROR OR DEFINED WRITE_ERROR_REGEX)
  set(write_error_given yes)
endif()
foreach(variable CASE PROGRAM EXPECTED WORK write_error_given)
  if("${${variable}}" STREQUAL "")
    message(FATAL_ERROR
            "usage: cmake -DCASE=<case> \"-DPROGRAM=[<emulator>;...;]<program>\" "
            "-DEXPECTED=<file> {\"-DWRITE_ERROR=<line>\" | \"-DWRITE_ERROR_REGEX=<regex>\"} "
            "-DWORK=<folder> [-DWINDOWS=ON] [-DLOCALE=<locale>] [-DTIMEOUT=<seconds>] "
            "-P check_console_program.cmake")
  endif()
endforeach()
if(NOT CASE IN_LIST end_to_end_cases)
  list(JOIN end_to_end_cases ", " known)
  message(FATAL_ERROR "no case '${CASE}'; the cases are ${known}")
endif()
if(NOT DEFINED LOCALE)
  set(LOCALE de_DE.UTF-8)
endif()
if(NOT DEFINED TIMEOUT)
  set(TIMEOUT 30)
endif()
set(line_end "\n")
if(WINDOWS)
  set(line_end "\r\n")
endif()
foreach(needed IN ITEMS sh ${end_to_end_case_${CASE}_NEEDS})
  unset(found)
  if(IS_ABSOLUTE "${needed}" AND EXISTS "${needed}")
    set(found "${needed}")
  elseif(NOT IS_ABSOLUTE "${needed}")
    find_program(found "${needed}" NO_CACHE)
  endif()
  if(NOT found)
    message(FATAL_ERROR "the case ${CASE} needs ${needed}, which a POSIX host has and this one "
                        "lacks")
  endif()
endforeach()
find_program(shell sh NO_CACHE)

# Words as a POSIX shell reads them: each that is empty or holds anything but letters, digits and
# a few marks, in single quotes.
function(shell_words variable)
  set(words "")
  foreach(word IN LISTS ARGN)
    if(NOT word MATCHES "^[A-Za-z0-9_./:=+,%@-]+$")
      string(REPLACE "'" "'\\''" word "${word}")
      set(word "'${word}'")
    endif()
    string(APPEND words " ${word}")
  endforeach()
  string(STRIP "${words}" words)
  set(${variable} "${words}" PARENT_SCOPE)
endfunction()

if(IS_DIRECTORY "${EXPECTED}" OR NOT EXISTS "${EXPECTED}")
  message(FATAL_ERROR "the case ${CASE} needs the program's text in ${EXPECTED}, which is "
                      "missing, or a folder: the build has not made it")
endif()
file(READ "${EXPECTED}" text)
string(REPLACE "\n" "${line_end}" text "${text}")
file(MAKE_DIRECTORY "${WORK}")

# The case's row, for this platform.
foreach(field command OUTPUT ERROR STATUS WINDOWS INPUT DECIMAL_COMMA)
  string(TOLOWER "case_${field}" variable)
  set(${variable} "${end_to_end_case_${CASE}_${field}}")
endforeach()
if(WINDOWS AND case_windows STREQUAL "none")
  message(FATAL_ERROR "the case ${CASE} is not one for a Windows program")
elseif(WINDOWS AND case_windows)
  list(GET case_windows 0 case_error)
  list(GET case_windows 1 case_status)
endif()

# The files of the case, by their names in WORK, where the shell runs the command.
set(in "${CASE}.stdin")
set(out "${CASE}.stdout")
set(err "${CASE}.stderr")
set(unread "${CASE}.unread")
shell_words(program ${PROGRAM})
shell_words(locale "LC_ALL=${LOCALE}")
set(command "${case_command}")
foreach(word program in out err unread locale)
  string(REPLACE "{${word}}" "${${word}}" command "${command}")
endforeach()
string(REPLACE "{fifo}" "${CASE}.fifo" command "${command}")
set(waiting "${case_input}")

if(case_decimal_comma)
  execute_process(COMMAND env LC_ALL=${LOCALE} locale decimal_point
                  OUTPUT_VARIABLE point OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT point STREQUAL ",")
    # The case cannot fail here: the first words of the output tell ctest that it skipped.
    message("Skipped: the locale ${LOCALE} is not installed here, or has no decimal comma")
    return()
  endif()
endif()
set(expected_status "${case_status}")
set(expected_err "")
if(case_error STREQUAL "write_error")
  set(expected_err "${WRITE_ERROR}${line_end}")
endif()

file(WRITE "${WORK}/${in}" "${waiting}")
execute_process(COMMAND "${shell}" -c "${command}" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status TIMEOUT ${TIMEOUT})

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

# A program that was ended is named first: what it left in its files is incomplete.
set(failures "")
if(status MATCHES "timeout")
  string(APPEND failures "\nthe program did not end within ${TIMEOUT} s")
elseif(NOT status STREQUAL expected_status)
  set(expected_as "${expected_status}")
  if(expected_status STREQUAL "141")
    set(expected_as "141, as a shell shows a program ended by SIGPIPE")
  endif()
  string(APPEND failures "\nthe exit status is ${status}, not ${expected_as}")
endif()

# Each file against what it must hold, byte for byte; where they differ, the first line that does,
# as it must be and as it is, and the sizes.
function(expect_file what file expected)
  set(file "${WORK}/${file}")
  if(NOT EXISTS "${file}")
    string(APPEND failures "\n${what}: the shell wrote no file ${file}")
    set(failures "${failures}" PARENT_SCOPE)
    return()
  endif()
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

# Standard error where a write failed, given a pattern for its line: one line, ended as the
# platform's lines are, that the pattern matches whole.
function(expect_write_error_line)
  set(file "${WORK}/${err}")
  file(SIZE "${file}" size)
  file(READ "${file}" hex LIMIT 4096 HEX)
  string(REGEX MATCHALL ".." bytes "${hex}")
  string(HEX "${line_end}" line_end_hex)
  string(LENGTH "${line_end}" line_end_length)
  math(EXPR last "${size} - 1")
  math(EXPR line_length "${size} - ${line_end_length}")
  list(FIND bytes 0a first_lf)
  list(FIND bytes 0d first_cr)
  # The whole file, as text, less its one line end: file(READ) with a LIMIT hands back a line end
  # past it, and in text mode CMake may or may not drop a CR.
  set(line "")
  if(line_length GREATER 0 AND first_lf EQUAL last)
    file(READ "${file}" line)
    string(REGEX REPLACE "\r?\n$" "" line "${line}")
  endif()
  if(NOT first_lf EQUAL last OR NOT hex MATCHES "${line_end_hex}$"
     OR NOT (first_cr EQUAL -1 OR first_cr EQUAL line_length)
     OR NOT line MATCHES "^(${WRITE_ERROR_REGEX})$")
    shown_line(shown "${hex}" 0)
    string(APPEND failures "\nstandard error is not one line that matches '${WRITE_ERROR_REGEX}'"
                           ", ended by the platform's line end: its first line is ${shown}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

if(case_output STREQUAL "text")
  expect_file("standard output" "${out}" "${text}")
endif()
if(case_error STREQUAL "write_error" AND DEFINED WRITE_ERROR_REGEX)
  expect_write_error_line()
else()
  expect_file("standard error" "${err}" "${expected_err}")
endif()
if(NOT waiting STREQUAL "" AND NOT status MATCHES "timeout")
  expect_file("the input left unread" "${unread}" "${waiting}")
endif()

if(failures)
  # NOTICE keeps the message as it is; FATAL_ERROR would fold its blanks.
  message(NOTICE "The case ${CASE} failed:${failures}\n"
                 "The command, as a POSIX shell runs it in ${WORK} (status ${status}):\n"
                 "  ${command}")
  message(FATAL_ERROR "The case ${CASE} failed.")
endif()
