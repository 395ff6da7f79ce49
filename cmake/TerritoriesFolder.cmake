# territories_folder(<folder> [USES <folder>...] [INCLUDES <dir>...] [LINKS <link arguments>...])
#
# Makes the library territories_<folder> (slashes become underscores) from every .cpp under
# src/<folder>. Its include root holds a single link, <folder> -> src/<folder>, so a folder's
# headers are reachable only by linking its library: what a folder USES, and what those use in
# turn, is all it can include. A folder without sources (one still to come) passes its uses on.
# A program's main in src/<folder>/program/ is left to territories_program.
set(TERRITORIES_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)
set_property(GLOBAL PROPERTY TERRITORIES_FOLDERS "")

function(territories_target_of folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} territories_${name} PARENT_SCOPE)
endfunction()

function(territories_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;INCLUDES;LINKS")
  territories_target_of(${folder} target)
  if(TARGET ${target})
    message(FATAL_ERROR "src/${folder} is declared twice")
  endif()
  set(uses)
  foreach(used IN LISTS arg_USES)
    territories_target_of(${used} used_target)
    if(NOT TARGET ${used_target})
      message(FATAL_ERROR "src/${folder} uses src/${used}, which is not declared above it")
    endif()
    list(APPEND uses ${used_target})
  endforeach()

  set(root ${TERRITORIES_INCLUDE_ROOTS}/${target})
  get_filename_component(link_parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${folder}/program/")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_include_directories(${target} SYSTEM PRIVATE ${arg_INCLUDES})
    target_link_libraries(${target} PUBLIC ${uses} ${arg_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${uses})
  endif()
  set_property(GLOBAL APPEND PROPERTY TERRITORIES_FOLDERS ${folder})
endfunction()

# Every folder of src/ and of src/engine/ has its line, so none is silently left out of the build.
function(territories_check_every_folder_declared)
  get_property(declared GLOBAL PROPERTY TERRITORIES_FOLDERS)
  file(GLOB top LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/* ${CMAKE_SOURCE_DIR}/src/engine/*)
  foreach(folder IN LISTS top)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${folder} AND NOT folder STREQUAL "engine"
       AND NOT folder STREQUAL "app" AND NOT folder IN_LIST declared)
      message(FATAL_ERROR "src/${folder} has no line in src/CMakeLists.txt: add "
                          "territories_folder(${folder} USES <the folders it builds on>) above its users")
    endif()
  endforeach()
endfunction()

# territories_program(<name> <folder> USES <folder>...): the program made from src/<folder>. All
# but its main.cpp also form the library territories_<folder>, which tests can link.
function(territories_program name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  set(uses)
  foreach(used IN LISTS arg_USES)
    territories_target_of(${used} used_target)
    list(APPEND uses ${used_target})
  endforeach()
  set(root ${TERRITORIES_INCLUDE_ROOTS}/program_${name})
  get_filename_component(link_parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_executable(${name} ${CMAKE_SOURCE_DIR}/src/${folder}/main.cpp)
  if(sources)
    territories_target_of(${folder} library)
    add_library(${library} STATIC ${sources})
    target_include_directories(${library} PUBLIC ${root})
    target_link_libraries(${library} PUBLIC ${uses})
    target_link_libraries(${name} PRIVATE ${library})
  else()
    target_include_directories(${name} PRIVATE ${root})
    target_link_libraries(${name} PRIVATE ${uses})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
