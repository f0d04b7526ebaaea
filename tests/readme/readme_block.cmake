# vorlin_readme_block(<variable> <page> <info string>)
#
# Sets <variable> to the one block of the page fenced as ```<info string>: a kind, and a name
# where the page has more blocks of that kind (```text, ```cmake find-package), its fences each on
# a line of its own; the block is the lines between them, each with its line end. Configure stops
# where the page has no such block, or more than one, so that a block added or moved elsewhere in
# the page changes nothing a test reads. The README's text and its recipes are read here, once,
# for every test that runs them.
#
# As a script, it writes the block so fenced to the file OUTPUT (with ALL on, every block so fenced,
# one after another, and at least one), for CI, which runs the pages' commands as they stand:
#
#   cmake -DPAGE=<file> "-DBLOCK=<info string>" -DOUTPUT=<file> [-DALL=ON] -P readme_block.cmake

# In a script or a project, its functions keep CMake 3.25's policies.
cmake_policy(VERSION 3.25)

# The blocks fenced as ```<info> in the page, one after another, and in <variable>_COUNT how many.
function(vorlin_page_blocks variable page info)
  file(READ "${page}" rest)
  # Each line, the first and the last too, between line ends, so that an empty block is one too.
  set(rest "\n${rest}\n")
  string(LENGTH "\n```${info}\n" fence_length)
  set(blocks "")
  set(count 0)
  while(TRUE)
    string(FIND "${rest}" "\n```${info}\n" start)
    if(start EQUAL -1)
      break()
    endif()
    math(EXPR start "${start} + ${fence_length}")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "\n${rest}" "\n```\n" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "vorlin: ${page} opens a block fenced as ```${info} and never closes it")
    endif()
    string(SUBSTRING "${rest}" 0 ${end} block)
    string(APPEND blocks "${block}")
    math(EXPR count "${count} + 1")
    math(EXPR end "${end} + 3")
    string(SUBSTRING "${rest}" ${end} -1 rest)
  endwhile()
  set(${variable} "${blocks}" PARENT_SCOPE)
  set(${variable}_COUNT ${count} PARENT_SCOPE)
endfunction()

function(vorlin_readme_block variable page info)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${page}")
  vorlin_page_blocks(block "${page}" "${info}")
  if(NOT block_COUNT EQUAL 1)
    message(FATAL_ERROR "vorlin: ${page} has ${block_COUNT} blocks fenced as ```${info} (a line "
                        "```${info}, its lines, and a line ```), where the tests read one")
  endif()
  set(${variable} "${block}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT PAGE OR NOT BLOCK OR NOT OUTPUT)
    message(FATAL_ERROR "usage: cmake -DPAGE=<file> \"-DBLOCK=<info string>\" -DOUTPUT=<file> "
                        "[-DALL=ON] -P ${CMAKE_SCRIPT_MODE_FILE}")
  endif()
  if(ALL)
    vorlin_page_blocks(block "${PAGE}" "${BLOCK}")
    if(block_COUNT EQUAL 0)
      message(FATAL_ERROR "vorlin: ${PAGE} has no block fenced as ```${BLOCK}")
    endif()
  else()
    vorlin_readme_block(block "${PAGE}" "${BLOCK}")
  endif()
  file(WRITE "${OUTPUT}" "${block}")
endif()
