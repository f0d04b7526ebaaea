# Runs one case of the end-to-end tests on a console program; end_to_end_tests.cmake beside it says
# what each case gives the program and what the program must do. ctest runs it as that module's
# tests say, and a user can run it by hand, on any build of a program:
#
#   cmake -DCASE=<case> "-DPROGRAM=[<emulator>;<arg>...;]<program>" -DEXPECTED=<file>
#         {"-DWRITE_ERROR=<line>" | "-DWRITE_ERROR_REGEX=<regex>"} -DWORK=<folder>
#         [-DWINDOWS=ON] [-DLOCALE=<locale>] [-DTIMEOUT=<seconds>] -P check_console_program.cmake
#
# WINDOWS says that the program is a Windows one: its text streams write CR LF, and it has no
# SIGPIPE. The script runs the program through sh in the folder WORK, where it writes only files
# named after the case (a rerun overwrites them), and fails with a message that names each thing
# that went wrong and the command as the shell ran it there.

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
find_program(shell sh NO_CACHE)
if(NOT shell)
  message(FATAL_ERROR "the case ${CASE} needs sh, which a POSIX host has and this one lacks")
endif()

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

file(READ "${EXPECTED}" text)
string(REPLACE "\n" "${line_end}" text "${text}")
file(MAKE_DIRECTORY "${WORK}")

# The files of the case, by their names in WORK, where the shell runs the command.
set(in "${CASE}.stdin")
set(out "${CASE}.stdout")
set(err "${CASE}.stderr")
set(unread "${CASE}.unread")
shell_words(program ${PROGRAM})
set(waiting "")
set(redirections "<${in} >${out} 2>${err}")
set(command "${program} ${redirections}")
set(expected_err "")
set(expected_status 0)
set(write_error_expected FALSE)
if(CASE STREQUAL "output")
elseif(CASE STREQUAL "arguments")
  set(command "${program} --help -v 'two words' '' ${redirections}")
elseif(CASE STREQUAL "empty_environment")
  set(command "env -i ${command}")
elseif(CASE STREQUAL "input")
  # The program and cat share the input's offset, so cat copies what the program left.
  set(waiting "1 2 3\n")
  set(command "(${program} -; status=$?; cat >${unread}; exit \"$status\") ${redirections}")
elseif(CASE STREQUAL "locale")
  find_program(locale_tool locale NO_CACHE)
  if(NOT locale_tool)
    message(FATAL_ERROR "the case ${CASE} needs locale, which a POSIX host has and this one lacks")
  endif()
  execute_process(COMMAND env LC_ALL=${LOCALE} "${locale_tool}" decimal_point
                  OUTPUT_VARIABLE point OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT point STREQUAL ",")
    # The case cannot fail here: the first words of the output tell ctest that it skipped.
    message("Skipped: the locale ${LOCALE} is not installed here, or has no decimal comma")
    return()
  endif()
  shell_words(assignment "LC_ALL=${LOCALE}")
  set(command "env ${assignment} ${command}")
elseif(CASE MATCHES "^(unwritable_output|no_output|closed_pipe)$")
  # No standard output to read.
  set(out "")
  set(expected_err "${WRITE_ERROR}${line_end}")
  set(expected_status 1)
  set(write_error_expected TRUE)
  if(CASE STREQUAL "unwritable_output")
    if(NOT EXISTS /dev/full)
      message(FATAL_ERROR "the case ${CASE} needs /dev/full, which this host lacks")
    endif()
    set(command "${program} <${in} >/dev/full 2>${err}")
  elseif(CASE STREQUAL "no_output")
    set(command "${program} <${in} >&- 2>${err}")
  else()
    # A FIFO opened for reading and writing (Linux allows it; POSIX leaves it open) lets the shell
    # open it for writing at once; closing the first leaves no reader, before the program starts.
    set(fifo "${CASE}.fifo")
    string(CONCAT command "([ -p ${fifo} ] || mkfifo ${fifo}) && "
                  "(exec 3<>${fifo} >${fifo} 3<&- && ${program}) <${in} 2>${err}")
    if(NOT WINDOWS)
      set(expected_err "")
      set(expected_status 141)
      set(write_error_expected FALSE)
    endif()
  endif()
else()
  message(FATAL_ERROR "no case '${CASE}'")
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
  set(line "")
  if(line_length GREATER 0 AND first_lf EQUAL last)
    file(READ "${file}" line LIMIT ${line_length})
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

if(out)
  expect_file("standard output" "${out}" "${text}")
endif()
if(write_error_expected AND DEFINED WRITE_ERROR_REGEX)
  expect_write_error_line()
else()
  expect_file("standard error" "${err}" "${expected_err}")
endif()
if(CASE STREQUAL "input" AND NOT status MATCHES "timeout")
  expect_file("the input left unread" "${unread}" "${waiting}")
endif()

if(failures)
  # NOTICE keeps the message as it is; FATAL_ERROR would fold its blanks.
  message(NOTICE "The case ${CASE} failed:${failures}\n"
                 "The command, as a POSIX shell runs it in ${WORK} (status ${status}):\n"
                 "  ${command}")
  message(FATAL_ERROR "The case ${CASE} failed.")
endif()
