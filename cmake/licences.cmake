# The licences of what the Windows and browser programs carry besides the
# program's own code: Qt, linked statically, with the libraries Qt's own
# source builds into it, and the font files compiled in. Their texts are
# taken, when the program is built, from Debian's packages of the same
# software on the build machine (each package's copyright file), and the
# GNU licences from /usr/share/common-licenses.
#
#   vodrin_licences(FOLDER LINE_ENDS QT_SOURCE_NOTE OUT_FILES)
# writes the texts into FOLDER (LINE_ENDS: CRLF for Windows, UNIX for the
# browser) with a README.txt that says which part is under which licence,
# and sets OUT_FILES to the files' names, the README first. QT_SOURCE_NOTE
# is the paragraph that says where Qt's exact source is.

set(vodrin_licence_parts
  # file in the folder | what it covers | Debian's text
  "Qt.txt|Qt ${Qt6_VERSION} (Qt Core, Gui, Widgets, Print Support, the Windows platform plugin): GNU LGPL version 3|/usr/share/doc/libqt6core6/copyright"
  "LGPL-3.txt|the GNU Lesser General Public License version 3, under which Qt is used|/usr/share/common-licenses/LGPL-3"
  "GPL-3.txt|the GNU General Public License version 3, which the LGPL builds on|/usr/share/common-licenses/GPL-3"
  "FreeType.txt|FreeType (drawing of text), from Qt's source: FreeType License|/usr/share/doc/libfreetype6/copyright"
  "HarfBuzz.txt|HarfBuzz (shaping of text), from Qt's source: MIT licence|/usr/share/doc/libharfbuzz0b/copyright"
  "PCRE2.txt|PCRE2 (regular expressions), from Qt's source: BSD licence|/usr/share/doc/libpcre2-16-0/copyright"
  "zlib.txt|zlib (compression), from Qt's source: zlib licence|/usr/share/doc/zlib1g/copyright"
  "libpng.txt|libpng (PNG pictures), from Qt's source: libpng licence|/usr/share/doc/libpng16-16/copyright"
  "Liberation.txt|the Liberation Sans fonts, version 1.07, unchanged: Red Hat's licence, the GNU General Public License version 2 with exceptions for fonts|/usr/share/doc/fonts-liberation/copyright"
  "GPL-2.txt|the GNU General Public License version 2, under which the Liberation fonts are|/usr/share/common-licenses/GPL-2"
  "DejaVu.txt|the DejaVu Sans fonts (DejaVu Sans, Bold, Condensed): Bitstream Vera licence, public domain|/usr/share/doc/fonts-dejavu-core/copyright")

# Writes a text as it stands but for its line ends (CRLF or UNIX), and only
# where it differs from what the file holds, so nothing that depends on it
# is made again for nothing.
function(vodrin_write_text file content line_ends)
  if(line_ends STREQUAL CRLF)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REPLACE "\n" "\r\n" content "${content}")
  endif()
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${content}")
endfunction()

function(vodrin_licences folder line_ends qt_source_note out_files)
  set(names README.txt)
  set(readme "The parts of this program made by others, and their licences\n\n")
  string(APPEND readme "This program carries, besides its own code (licence.txt):\n\n")
  foreach(part IN LISTS vodrin_licence_parts)
    string(REPLACE "|" ";" fields "${part}")
    list(GET fields 0 name)
    list(GET fields 1 what)
    list(GET fields 2 text)
    if(NOT EXISTS "${text}")
      message(FATAL_ERROR "${text} is missing: the licence of ${what} ships with the program (scripts/setup.sh installs its package)")
    endif()
    file(READ "${text}" content)
    vodrin_write_text("${folder}/${name}" "${content}" ${line_ends})
    string(APPEND readme "- ${what}: ${name}\n")
    list(APPEND names ${name})
  endforeach()
  string(APPEND readme "\nEach text is the copyright file of Debian's package of that software, which\n"
    "states its authors and licence; the GNU licences are the Free Software\n"
    "Foundation's texts. The font files are Debian's (packages fonts-liberation\n"
    "and fonts-dejavu-core/-extra), unchanged; their source is Debian's source\n"
    "packages of the same names (apt-get source fonts-liberation).\n\n${qt_source_note}\n")
  vodrin_write_text("${folder}/README.txt" "${readme}" ${line_ends})
  set(${out_files} ${names} PARENT_SCOPE)
endfunction()

# The paragraph that tells where the exact source of the Qt built into the
# program is: from the unpacked Debian source (scripts/qt-source.sh), the
# source package's name, version and the checksum of its .dsc, which names
# those of the archives it is made of, and the addresses Debian serves them
# at; and the relink kit, named kit. Sets note, and dsc to the .dsc's path
# (empty where the source is not known).
function(vodrin_qt_source_note source kit note dsc)
  set(text "Qt is used under the GNU Lesser General Public License version 3\n"
    "(LGPL-3.txt). It is linked into the program, and the program's licence\n"
    "(licence.txt) allows what the LGPL asks for: to change the Qt part, to link\n"
    "the program anew with a changed Qt, and to reverse-engineer it to find\n"
    "faults in such a change. ${kit} holds the program's own compiled\n"
    "parts and the command that links them with Qt, and its README.txt says how.\n\n")
  set(found "")
  if(source)
    get_filename_component(parent "${source}" DIRECTORY)
    file(GLOB dscs "${parent}/*.dsc")
    list(LENGTH dscs count)
    if(count EQUAL 1 AND EXISTS "${parent}/source-uris.txt")
      set(found ${dscs})
    endif()
  endif()
  if(found)
    get_filename_component(dsc_name "${found}" NAME)
    file(SHA256 "${found}" sum)
    file(STRINGS "${parent}/source-uris.txt" uris)
    string(REGEX REPLACE "^qt6-base_(.*)\\.dsc$" "\\1" debian_version "${dsc_name}")
    string(APPEND text "The Qt built into the program was built, unchanged, from Debian's source\n"
      "package qt6-base, version ${debian_version} (Qt ${Qt6_VERSION}):\n"
      "  ${dsc_name}, SHA256 ${sum}\n"
      "which names the checksums of the files it is made of. Debian serves them at:\n")
    foreach(line IN LISTS uris)
      string(REGEX REPLACE "^'([^']*)'.*$" "\\1" uri "${line}")
      string(APPEND text "  ${uri}\n")
    endforeach()
    string(APPEND text "(\"dpkg-source -x ${dsc_name}\" unpacks them, and \"apt-get source\n"
      "qt6-base=${debian_version}\" fetches them on Debian). The relink kit holds the\n"
      "same .dsc and the options Qt was built with.\n")
  else()
    message(WARNING "VODRIN_QT_SOURCE does not name Qt's unpacked Debian source: the notes that ship name only Qt's version")
    string(APPEND text "The Qt built into the program was built from Debian's source package\n"
      "qt6-base of Qt ${Qt6_VERSION}.\n")
  endif()
  string(REPLACE ";" "" text "${text}")
  set(${note} "${text}" PARENT_SCOPE)
  set(${dsc} "${found}" PARENT_SCOPE)
endfunction()
