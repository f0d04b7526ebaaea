# Runs vorlin as a user runs it, in one of the cases below, and fails with a message that names the
# case and each thing that went wrong. Standard output and error go through files, which keep every
# byte.
#
#   cmake -DCASE=<case> "-DVORLIN=[<emulator>;<arg>...;]<program>" -DREADME=<README.md>
#         -DWORK=<folder> [-DCRLF=ON] -P check_vorlin.cmake
#
# The text vorlin must write is the README's first block fenced as text, with CR LF line ends where
# CRLF is on (a Windows program's text streams write them).
#
#   output              the whole text, nothing on standard error, exit status 0
#   arguments           the same, whatever the arguments
#   empty_environment   the same, with no environment at all
#   input               the same, with input waiting, which stays unread
#   locale              the same, where the environment names a decimal-comma locale
#   unwritable_output   where every write fails: "vorlin: write error" on standard error, status 1
#   no_output           the same, with no standard output at all
#
# Every case but output starts vorlin through a POSIX host's own tools (sh, env, /dev/full, locale)
# and fails, saying so, on a host that lacks them.

cmake_minimum_required(VERSION 3.25)
foreach(variable CASE VORLIN README WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "usage: cmake -DCASE=<case> \"-DVORLIN=[<emulator>;...;]<program>\" "
                        "-DREADME=<README.md> -DWORK=<folder> [-DCRLF=ON] -P check_vorlin.cmake")
  endif()
endforeach()
set(line_end "\n")
if(CRLF)
  set(line_end "\r\n")
endif()

file(READ "${README}" readme)
string(FIND "${readme}" "\n```text\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no block fenced as text")
endif()
math(EXPR start "${start} + 9")
string(SUBSTRING "${readme}" ${start} -1 text)
string(FIND "${text}" "\n```\n" end)
math(EXPR end "${end} + 1")
string(SUBSTRING "${text}" 0 ${end} text)
string(REPLACE "\n" "${line_end}" text "${text}")
set(write_error "vorlin: write error${line_end}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(input "${WORK}/stdin")
set(out "${WORK}/stdout")
set(err "${WORK}/stderr")
set(unread "${WORK}/unread")
file(WRITE "${input}" "")

# What comes before vorlin's command, and the script that sh -c runs vorlin with ("$@"), with the
# arguments that come before vorlin's command.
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
  # vorlin and cat share the file's offset, so cat copies what vorlin left. (No semicolons: a
  # CMake list would split the script there.)
  file(WRITE "${input}" "1 2 3\n")
  set(shell [[
    unread=$1 && shift
    "$@" -
    status=$?
    cat >"$unread"
    exit "$status"]])
  set(shell_arguments "${unread}")
elseif(CASE STREQUAL "locale")
  set(locale de_DE.UTF-8)
  execute_process(COMMAND env LC_ALL=${locale} locale decimal_point OUTPUT_VARIABLE point
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT point STREQUAL ",")
    # A case that cannot fail here: ctest shows it as skipped.
    message("Skipped: the locale ${locale} is not installed here "
            "(localedef -i de_DE -f UTF-8 ${locale} installs it)")
    return()
  endif()
  set(prefix env LC_ALL=${locale})
elseif(CASE STREQUAL "unwritable_output")
  if(NOT EXISTS /dev/full)
    message(FATAL_ERROR "the case ${CASE} needs /dev/full, which this host lacks")
  endif()
  set(out /dev/full)
  set(expected_err "${write_error}")
  set(expected_status 1)
elseif(CASE STREQUAL "no_output")
  set(shell [["$@" >&-]])
  set(expected_out "")
  set(expected_err "${write_error}")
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

execute_process(COMMAND ${prefix} ${VORLIN} INPUT_FILE "${input}" OUTPUT_FILE "${out}"
                ERROR_FILE "${err}" RESULT_VARIABLE status)

# Each file against what it must hold, byte for byte.
set(failures)
function(expect_file what file expected)
  file(WRITE "${WORK}/expected" "${expected}")
  file(READ "${WORK}/expected" expected_hex HEX)
  file(READ "${file}" actual_hex HEX)
  if(NOT actual_hex STREQUAL expected_hex)
    file(READ "${file}" actual)
    file(SIZE "${file}" actual_size)
    file(SIZE "${WORK}/expected" expected_size)
    set(failures "${failures}\n${what}, ${actual_size} bytes:\n---\n${actual}---\nmust be, "
                 "${expected_size} bytes:\n---\n${expected}---" PARENT_SCOPE)
  endif()
endfunction()
if(NOT out STREQUAL "/dev/full")
  expect_file("standard output" "${out}" "${expected_out}")
endif()
expect_file("standard error" "${err}" "${expected_err}")
if(CASE STREQUAL "input")
  expect_file("the input that vorlin left unread" "${unread}" "1 2 3\n")
endif()
if(NOT status STREQUAL expected_status)
  set(failures "${failures}\nthe exit status is ${status}, not ${expected_status}")
endif()
if(failures)
  list(JOIN VORLIN " " command)
  message(FATAL_ERROR "vorlin (${command}) in the case ${CASE}:${failures}")
endif()
