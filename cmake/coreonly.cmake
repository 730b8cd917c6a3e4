# vodrin_core_only(library...): configuring fails if one of these libraries
# links anything but Qt Core and the others of the list. They are the parts
# of the program that need no window system: the tests of the model, its
# rules and number conversion link them alone and run without a display.
function(vodrin_core_only)
  foreach(library IN LISTS ARGN)
    get_target_property(direct ${library} LINK_LIBRARIES)
    get_target_property(passed_on ${library} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS direct passed_on)
      if(link MATCHES "-NOTFOUND$")
        continue()
      endif()
      # A static library passes its private links on as $<LINK_ONLY:...>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link STREQUAL "Qt6::Core" AND NOT link IN_LIST ARGN)
        list(JOIN ARGN ", " libraries)
        message(FATAL_ERROR "${library} links ${link}: the libraries without widgets "
                            "(${libraries}) link Qt Core and one another only")
      endif()
    endforeach()
  endforeach()
endfunction()
