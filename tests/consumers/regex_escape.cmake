# vorlin_regex_escape(<variable> <text>): <variable> is a regular expression that matches the text
# as it stands, each of CMake's regular expressions' special characters after a backslash.
function(vorlin_regex_escape variable text)
  string(REGEX REPLACE "[][\\.*+?^$()|{}]" "\\\\\\0" escaped "${text}")
  set(${variable} "${escaped}" PARENT_SCOPE)
endfunction()
