# Passes when the ELF program PROGRAM, as linked, is position independent: its header's type is
# ET_DYN, where a program linked without -pie is ET_EXEC. A program linked statically, with no
# interpreter to load it (no PT_INTERP), passes too, saying so: a static link without -static-pie
# places the program at a fixed address, as the user who asked for it gets.
#
#   cmake -DPROGRAM=<file> -P position_independent.cmake

file(READ "${PROGRAM}" header LIMIT 64 HEX)
string(SUBSTRING "${header}" 0 8 magic)
if(NOT magic STREQUAL "7f454c46")
  message(FATAL_ERROR "${PROGRAM} is not an ELF file")
endif()
string(SUBSTRING "${header}" 8 2 class)
string(SUBSTRING "${header}" 10 2 byte_order)

# The unsigned number of size bytes at offset in hex, in the header's byte order.
function(number variable hex offset size)
  set(value 0)
  foreach(index RANGE 1 ${size})
    if(byte_order STREQUAL "01")
      math(EXPR at "(${offset} + ${size} - ${index}) * 2")
    else()
      math(EXPR at "(${offset} + ${index} - 1) * 2")
    endif()
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${variable} ${value} PARENT_SCOPE)
endfunction()

set(ET_EXEC 2)
set(ET_DYN 3)
set(PT_INTERP 3)
number(type "${header}" 16 2)
if(type EQUAL ET_DYN)
  return()
endif()
if(NOT type EQUAL ET_EXEC)
  message(FATAL_ERROR "${PROGRAM} is not a program: its ELF type is ${type}")
endif()

# The program headers: where they start, how large each is and how many there are.
if(class STREQUAL "02")
  number(table "${header}" 32 8)
  number(entry_size "${header}" 54 2)
  number(entries "${header}" 56 2)
else()
  number(table "${header}" 28 4)
  number(entry_size "${header}" 42 2)
  number(entries "${header}" 44 2)
endif()
math(EXPR size "${table} + ${entry_size} * ${entries}")
file(READ "${PROGRAM}" headers LIMIT ${size} HEX)
math(EXPR last "${entries} - 1")
foreach(entry RANGE ${last})
  math(EXPR at "${table} + ${entry} * ${entry_size}")
  number(segment "${headers}" ${at} 4)
  if(segment EQUAL PT_INTERP)
    message(FATAL_ERROR "${PROGRAM} is not position independent: its ELF type is ET_EXEC, not "
                        "ET_DYN, though it is linked dynamically (it names an interpreter)")
  endif()
endforeach()
message("${PROGRAM} is linked statically, at a fixed address (ET_EXEC): a static link without "
        "-static-pie gives no position-independent executable")
