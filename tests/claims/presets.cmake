# Reads vorlin's presets, CMakePresets.json beside the top CMakeLists.txt, as CMake resolves them.
#
# vorlin_preset_field(<variable> <kind> <name> <field> [OWN]): <variable> is the field <field> of
# the preset <name> among the <kind> (configurePresets, testPresets): its own, or else the first of
# its parents' to have one, as CMake takes it; with OWN, or where no preset has it, its own only.
# Empty where the preset, or the field, is missing.
#
# vorlin_preset_phrases(<variable> <kind> <name>): the phrases of the preset's display name, its
# one statement of what it claims, each one fact, separated by ", ". Empty where it has none.
include_guard(GLOBAL)
set(vorlin_presets_file "${CMAKE_CURRENT_LIST_DIR}/../../CMakePresets.json")

function(vorlin_preset_field variable kind name field)
  file(READ "${vorlin_presets_file}" presets)
  string(JSON count LENGTH "${presets}" ${kind})
  math(EXPR last "${count} - 1")
  set(value "")
  foreach(index RANGE ${last})
    string(JSON preset_name GET "${presets}" ${kind} ${index} name)
    if(NOT preset_name STREQUAL name)
      continue()
    endif()
    string(JSON value ERROR_VARIABLE missing GET "${presets}" ${kind} ${index} ${field})
    if(missing)
      set(value "")
      string(JSON parents ERROR_VARIABLE orphan GET "${presets}" ${kind} ${index} inherits)
      if(NOT orphan AND NOT "OWN" IN_LIST ARGN)
        string(JSON type TYPE "${presets}" ${kind} ${index} inherits)
        if(type STREQUAL "ARRAY")
          string(JSON parent_count LENGTH "${parents}")
          math(EXPR last_parent "${parent_count} - 1")
          set(parent_names "")
          foreach(parent_index RANGE ${last_parent})
            string(JSON parent GET "${parents}" ${parent_index})
            list(APPEND parent_names "${parent}")
          endforeach()
        else()
          set(parent_names "${parents}")
        endif()
        foreach(parent IN LISTS parent_names)
          vorlin_preset_field(value ${kind} "${parent}" ${field})
          if(NOT value STREQUAL "")
            break()
          endif()
        endforeach()
      endif()
    endif()
    break()
  endforeach()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

function(vorlin_preset_phrases variable kind name)
  vorlin_preset_field(display_name ${kind} "${name}" displayName OWN)
  string(REPLACE ", " ";" phrases "${display_name}")
  set(${variable} "${phrases}" PARENT_SCOPE)
endfunction()
