# vorlin_readme_block(<variable> <readme> <info string> <number>)
#
# Sets <variable> to the block of the README numbered <number> (from 1) among those fenced as
# <info string> (```text, ```cmake), its fences each on a line of its own: the lines between the
# fences, each with its line end. Configure stops where the README has no such block. The README's
# text and its recipes are read here, once, for every test that runs them.
function(vorlin_readme_block variable readme info number)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${readme}")
  file(READ "${readme}" rest)
  # Each line, the first and the last too, between line ends, so that an empty block is one too.
  set(rest "\n${rest}\n")
  string(LENGTH "\n```${info}" fence_length)
  set(found 0)
  while(found LESS number)
    string(FIND "${rest}" "\n```${info}\n" start)
    if(start EQUAL -1)
      break()
    endif()
    math(EXPR start "${start} + ${fence_length}")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "\n```\n" end)
    if(end EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 1 ${end} block)
    math(EXPR end "${end} + 4")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    math(EXPR found "${found} + 1")
  endwhile()
  if(NOT found EQUAL number)
    message(FATAL_ERROR "vorlin: ${readme} has no block number ${number} fenced as ${info} (a line "
                        "```${info}, its lines, and a line ```), which the tests read")
  endif()
  set(${variable} "${block}" PARENT_SCOPE)
endfunction()
