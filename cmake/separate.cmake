# vodrin_keep_apart(a b): configuring fails if a source in folder a includes a
# header of folder b, or the other way round, subfolders included. The windows
# of two such subsystems reach each other only through the window references
# in app/.
function(vodrin_keep_apart first second)
  foreach(direction IN ITEMS "${first};${second}" "${second};${first}")
    list(GET direction 0 from)
    list(GET direction 1 to)
    file(GLOB_RECURSE headers ${PROJECT_SOURCE_DIR}/${to}/*.h)
    list(TRANSFORM headers REPLACE ".*/" "")
    file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/${from}/*.h ${PROJECT_SOURCE_DIR}/${from}/*.cpp)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
      foreach(line IN LISTS lines)
        if(line MATCHES "[\"<]([^\">]+)[\">]")
          get_filename_component(name "${CMAKE_MATCH_1}" NAME)
          if(name IN_LIST headers)
            file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${source})
            message(FATAL_ERROR "${where} includes ${name}, a header of ${to}/: ${from}/ and ${to}/ "
                                "must not know each other; use the window references in app/windows.h")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
