# Nine tenths of what a source compiles is the standard library and glm (some 60,000 lines a file
# against a few hundred of its own), so those headers are compiled once and every target reads
# them precompiled: a fresh build takes about half the time. Only library headers are in it, so a
# missing include of the game's own still fails to compile; a missing <vector> may go unnoticed.
#
# A precompiled header only serves sources compiled with the same macros, and the pkg-config
# packages bring their own (SDL's -D_REENTRANT, cpp-httplib's -D_FILE_OFFSET_BITS=64): targets
# that link such a package directly share a header compiled with its flags, all the others the one
# of the lowest folder. -Winvalid-pch turns a header that cannot be used into a warning.
option(TERRITORIES_PRECOMPILE "Precompile the standard and glm headers" ON)

set(TERRITORIES_PRECOMPILED
  <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view> <thread> <utility>
  <vector> <glm/glm.hpp>)

if(TERRITORIES_PRECOMPILE)
  add_compile_options(-Winvalid-pch)
endif()

# The flags a target's own links add to its compile lines: what its precompiled header must match.
function(territories_precompile_key target out)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(key)
  foreach(link IN LISTS links)
    if(TARGET ${link})
      get_target_property(imported ${link} IMPORTED)
      if(imported)
        get_target_property(options ${link} INTERFACE_COMPILE_OPTIONS)
        get_target_property(definitions ${link} INTERFACE_COMPILE_DEFINITIONS)
        foreach(flag IN LISTS options definitions)
          if(flag)
            list(APPEND key ${flag})
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES key)
  list(SORT key)
  string(MD5 hash "${key}")
  set(${out} ${hash} PARENT_SCOPE)
endfunction()

function(territories_targets_of directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    territories_targets_of(${child} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every target exists: the first target of each set of flags compiles the header,
# the others of the set reuse it.
function(territories_precompile_headers)
  if(NOT TERRITORIES_PRECOMPILE)
    return()
  endif()
  territories_targets_of(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    territories_precompile_key(${target} key)
    if(DEFINED owner_${key})
      target_precompile_headers(${target} REUSE_FROM ${owner_${key}})
    else()
      target_precompile_headers(${target} PRIVATE ${TERRITORIES_PRECOMPILED})
      set(owner_${key} ${target})
    endif()
  endforeach()
endfunction()
