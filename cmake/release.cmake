# The release as the Debian package states it, for the other packages
# (Windows, the browser): sets publisher (the maintainer named in the change
# log), release_time ("YYYY-M-D HH:MM:SS", the time of the change log's last
# entry, which the archives' files carry) and copyright (the copyright
# file's line).
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- ([^<]*[^< ]) *<.*$" "\\1" publisher "${signature}")
# The release's time, "Thu, 17 Dec 2026 03:30:00 +0000" in the change log.
string(REGEX MATCH ">  [A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+) ([0-9:]+)" _ "${signature}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1")
set(release_time "${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1} ${CMAKE_MATCH_4}")
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/copyright copyright_line REGEX "^Copyright: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: " "Copyright " copyright "${copyright_line}")
