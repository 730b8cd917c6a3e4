# vodrin_host_qt_catalogues(OUT_VAR DEST_DIR language...): for a program built
# for Windows, copies Qt's own catalogues (qtbase_XX.qm: the buttons of a
# message box, an edit's menu) of the given languages from this machine's Qt
# into DEST_DIR when the program is built, and sets OUT_VAR to the copies.
#
# The Qt for Windows is static and has no folder of catalogues beside the
# program, so they are compiled into it, where the program already looks for
# the ones this machine's Qt has none of. This machine's Qt is the same
# version: its catalogues hold the texts of the same code. A language it has
# no catalogue for is left out; the program brings its own (translations/).
function(vodrin_host_qt_catalogues out_var dest_dir)
  find_program(VODRIN_HOST_QTPATHS NAMES qtpaths6 qtpaths
    HINTS ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  execute_process(COMMAND ${VODRIN_HOST_QTPATHS} --query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE translations OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${VODRIN_HOST_QTPATHS} --qt-version
    OUTPUT_VARIABLE host_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT host_version VERSION_EQUAL Qt6Core_VERSION)
    message(WARNING "Qt's own catalogues come from this machine's Qt ${host_version}, "
                    "the program is built with Qt ${Qt6Core_VERSION}: some of Qt's texts may stay English")
  endif()
  set(copies)
  foreach(language IN LISTS ARGN)
    set(qm ${translations}/qtbase_${language}.qm)
    if(NOT EXISTS ${qm})
      continue()
    endif()
    set(copy ${dest_dir}/qtbase_${language}.qm)
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy ${qm} ${copy}
      DEPENDS ${qm}
      COMMENT "Taking Qt's own catalogue qtbase_${language}.qm")
    list(APPEND copies ${copy})
  endforeach()
  if(NOT copies)
    message(WARNING "No catalogues of Qt's own texts in ${translations} (Debian package qt6-translations-l10n): "
                    "Qt's buttons and menus stay English")
  endif()
  set(${out_var} ${copies} PARENT_SCOPE)
endfunction()
