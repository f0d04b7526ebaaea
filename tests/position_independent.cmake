# Passes when the ELF program PROGRAM is position independent: its header's type (e_type, the two
# bytes at offset 16, in the byte order that the header's sixth byte names) is ET_DYN, where a
# program linked without -pie is ET_EXEC.
#
#   cmake -DPROGRAM=<file> -P position_independent.cmake

file(READ "${PROGRAM}" header LIMIT 18 HEX)
string(SUBSTRING "${header}" 0 8 magic)
string(SUBSTRING "${header}" 10 2 byte_order)
string(SUBSTRING "${header}" 32 4 type)
if(NOT magic STREQUAL "7f454c46")
  message(FATAL_ERROR "${PROGRAM} is not an ELF file")
endif()
set(dynamic 0300)
if(byte_order STREQUAL "02")
  set(dynamic 0003)
endif()
if(NOT type STREQUAL dynamic)
  message(FATAL_ERROR "${PROGRAM} is not position independent: its ELF type is ${type}, not "
                      "${dynamic} (ET_DYN)")
endif()
