# territories_source_properties(FILES <file>... PROPERTIES <name> <value>...)
#
# Sets properties on sources named from the top of the tree. A source property holds only for the
# targets of the folder it is set in, so it is set in every folder that makes targets of sources:
# src, and tests when they are built. Called once every target exists.
function(territories_source_properties)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "FILES;PROPERTIES")
  list(TRANSFORM arg_FILES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE files)
  set(folders ${CMAKE_SOURCE_DIR}/src)
  if(TERRITORIES_TESTS)
    list(APPEND folders ${CMAKE_SOURCE_DIR}/tests)
  endif()
  set_source_files_properties(${files} DIRECTORY ${folders} PROPERTIES ${arg_PROPERTIES})
endfunction()
