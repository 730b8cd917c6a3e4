# Configure-time checks of which folders may include which headers.

# Fails configuring if a source in folder `from` (subfolders included)
# includes a header of folder `to`; `why` ends the message.
function(vodrin_no_includes from to why)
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
          message(FATAL_ERROR "${where} includes ${name}, a header of ${to}/: ${why}")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# vodrin_keep_apart(a b): configuring fails if a source in folder a includes a
# header of folder b, or the other way round. The windows of two such
# subsystems reach each other only through the window references in
# forms/.
function(vodrin_keep_apart first second)
  set(why "${first}/ and ${second}/ must not know each other; use the window references in forms/forms.h")
  vodrin_no_includes(${first} ${second} "${why}")
  vodrin_no_includes(${second} ${first} "${why}")
endfunction()

# vodrin_keep_below(top lower...): configuring fails if a source in any of the
# lower folders includes a header of top, which starts them and so sits above
# them all.
function(vodrin_keep_below top)
  foreach(lower IN LISTS ARGN)
    vodrin_no_includes(${lower} ${top} "${top}/ starts the program and sits above ${lower}/, which must not know it")
  endforeach()
endfunction()
