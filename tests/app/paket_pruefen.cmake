# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Builds the Debian package from the build folder with CPack, unpacks it into
# a fresh temporary folder and checks what a school machine would get: both
# programs (they run and know their version), desktop entry and metainfo that
# the desktop's own validators accept, icons in every hicolor size, manual
# pages, dependencies found from the binaries and the fonts the layout needs,
# licence and changelog where Debian keeps them, and lintian finds nothing
# but what the README explains.
# Needs: BUILD, CPACK, VERSION, MESSREIHE (ON when velmora-messreihe is built),
# README (its section "What lintian says" lists the tags it explains).
set(ziel ${BUILD}/paket-test)
file(REMOVE_RECURSE ${ziel})

function(ausfuehren beschreibung)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE ergebnis OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "${beschreibung} failed (${ergebnis}):\n${aus}")
  endif()
  set(ausgabe "${aus}" PARENT_SCOPE)
endfunction()

function(enthaelt text teil wo)
  string(FIND "${text}" "${teil}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "${wo} lacks \"${teil}\":\n${text}")
  endif()
endfunction()

ausfuehren("cpack" ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${ziel}/paket)
ausfuehren("dpkg --print-architecture" dpkg --print-architecture)
string(STRIP "${ausgabe}" arch)
set(deb ${ziel}/paket/velmora_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  file(GLOB gebaut ${ziel}/paket/*.deb)
  message(FATAL_ERROR "no velmora_${VERSION}_${arch}.deb; cpack made: ${gebaut}")
endif()

ausfuehren("dpkg-deb -f" dpkg-deb -f ${deb} Package Version Architecture)
set(felder "${ausgabe}")
enthaelt("${felder}" "Package: velmora\n" "control")
enthaelt("${felder}" "Version: ${VERSION}\n" "control")
enthaelt("${felder}" "Architecture: ${arch}\n" "control")
ausfuehren("dpkg-deb -f Depends" dpkg-deb -f ${deb} Depends)
set(abhaengig "${ausgabe}")
# Found by dpkg-shlibdeps from the binaries, with versions; the layout's font.
foreach(paket "libc6 (>=" "libqt6core6 (>=" "libqt6widgets6 (>=" "fonts-liberation2")
  enthaelt("${abhaengig}" "${paket}" "Depends")
endforeach()
# The program runs without Qt's German catalogue: recommended, not required.
string(FIND "${abhaengig}" "qt6-translations-l10n" stelle)
if(NOT stelle EQUAL -1)
  message(FATAL_ERROR "Depends names qt6-translations-l10n, which the program can do without:\n${abhaengig}")
endif()
ausfuehren("dpkg-deb -f Recommends" dpkg-deb -f ${deb} Recommends)
enthaelt("${ausgabe}" "qt6-translations-l10n" "Recommends")

# lintian, pedantic: every tag it shows must be one the README explains, as
# "- `tag`: why" under its heading "What lintian says".
file(READ ${README} text)
string(FIND "${text}" "\n### What lintian says\n" anfang)
if(anfang EQUAL -1)
  message(FATAL_ERROR "${README} lacks its section \"### What lintian says\"")
endif()
string(SUBSTRING "${text}" ${anfang} -1 text)
string(REGEX REPLACE "^\n### What lintian says\n([^#]*).*" "\\1" text "${text}")
string(REGEX MATCHALL "\n- `[a-z0-9.+-]+`:" erklaert "${text}")
set(LINTIAN_ERLAUBT)
foreach(eintrag ${erklaert})
  string(REGEX REPLACE "^\n- `([^`]+)`:$" "\\1" tag "${eintrag}")
  list(APPEND LINTIAN_ERLAUBT ${tag})
endforeach()
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is not installed (scripts/deps.sh names it for the tests)")
endif()
execute_process(COMMAND ${LINTIAN} --pedantic --display-info --display-experimental
                        --tag-display-limit 0 --fail-on none ${deb}
                RESULT_VARIABLE ergebnis OUTPUT_VARIABLE befund ERROR_VARIABLE befund)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "lintian failed (${ergebnis}):\n${befund}")
endif()
string(REGEX MATCHALL "(^|\n)[EWIPXO]: velmora[^:]*: [a-z0-9.+-]+" befunde "${befund}")
foreach(zeile ${befunde})
  string(REGEX REPLACE ".*: " "" tag "${zeile}")
  if(NOT tag IN_LIST LINTIAN_ERLAUBT)
    message(FATAL_ERROR "lintian: ${tag} is neither mended nor explained in the README:\n${befund}")
  endif()
endforeach()

set(inhalt ${ziel}/inhalt)
ausfuehren("dpkg-deb -x" dpkg-deb -x ${deb} ${inhalt})

set(programme velmora)
if(MESSREIHE)
  list(APPEND programme velmora-messreihe)
endif()
foreach(programm ${programme})
  ausfuehren("file ${programm}" file -b ${inhalt}/usr/bin/${programm})
  enthaelt("${ausgabe}" "ELF" "usr/bin/${programm}")
  ausfuehren("${programm} --version" ${inhalt}/usr/bin/${programm} --version)
  enthaelt("${ausgabe}" "${programm} ${VERSION}" "${programm} --version")
  ausfuehren("file ${programm}.1.gz" file -b ${inhalt}/usr/share/man/man1/${programm}.1.gz)
  enthaelt("${ausgabe}" "gzip compressed" "${programm}.1.gz")
endforeach()

foreach(kante 16 22 24 32 48 64 128 256 512)
  set(symbol ${inhalt}/usr/share/icons/hicolor/${kante}x${kante}/apps/velmora.png)
  ausfuehren("file ${kante}x${kante} icon" file -b ${symbol})
  enthaelt("${ausgabe}" "PNG image data, ${kante} x ${kante}" "icon ${kante}x${kante}")
endforeach()

set(eintrag ${inhalt}/usr/share/applications/org.example.Velmora.desktop)
set(metainfo ${inhalt}/usr/share/metainfo/org.example.Velmora.metainfo.xml)
ausfuehren("desktop-file-validate" desktop-file-validate ${eintrag})
ausfuehren("appstreamcli validate" appstreamcli validate --no-net ${metainfo})
file(READ ${eintrag} text)
# The window's class is the program's name (what a launcher matches it by).
foreach(zeile "Exec=velmora\n" "Icon=velmora\n" "Categories=Education;" "StartupNotify=true\n"
              "StartupWMClass=velmora\n")
  enthaelt("${text}" "${zeile}" "desktop entry")
endforeach()
string(REGEX MATCH "\nCategories=([^\n]*)" _ "${text}")
string(REGEX REPLACE ";$" "" kategorien_eintrag "${CMAKE_MATCH_1}")
file(READ ${metainfo} text)
foreach(teil "<category>Education</category>" "<category>Science</category>"
             "<summary xml:lang=\"de\">" "<screenshot type=\"default\">"
             "<launchable type=\"desktop-id\">org.example.Velmora.desktop</launchable>"
             "<project_license>GPL-3.0-or-later</project_license>"
             "<content_rating type=\"oars-1.1\"" "<release version=\"${VERSION}\" date=\"")
  enthaelt("${text}" "${teil}" "metainfo")
endforeach()
# A software centre files the program where the desktop's menu does.
string(REGEX MATCHALL "<category>[^<]*</category>" kategorien "${text}")
string(REGEX REPLACE "</?category>" "" kategorien "${kategorien}")
if(NOT kategorien STREQUAL kategorien_eintrag)
  message(FATAL_ERROR "metainfo categories (${kategorien}) differ from the desktop entry's (${kategorien_eintrag})")
endif()
# The release notes of the newest release, as CHANGELOG.md gives them.
string(REGEX MATCH "<release version=\"${VERSION}\"[^>]*>[ \n]*<description>[ \n]*<ul>[ \n]*<li>[^<]+</li>"
       notiz "${text}")
if(notiz STREQUAL "")
  message(FATAL_ERROR "metainfo: no release notes for ${VERSION}:\n${text}")
endif()

# Licence and changelog where Debian keeps them.
set(dokumente ${inhalt}/usr/share/doc/velmora)
file(READ ${dokumente}/copyright text)
foreach(teil "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
             "License: GPL-3+\n" "/usr/share/common-licenses/GPL-3")
  enthaelt("${text}" "${teil}" "copyright")
endforeach()
ausfuehren("file changelog.gz" file -b ${dokumente}/changelog.gz)
enthaelt("${ausgabe}" "gzip compressed" "changelog.gz")
ausfuehren("gzip -dc changelog.gz" gzip -dc ${dokumente}/changelog.gz)
string(FIND "${ausgabe}" "velmora (${VERSION}) unstable; urgency=medium\n\n  * " stelle)
if(NOT stelle EQUAL 0)
  message(FATAL_ERROR "changelog.gz does not begin with the release ${VERSION}:\n${ausgabe}")
endif()

# Nothing of the build itself (tests, tools) comes along.
file(GLOB_RECURSE alles RELATIVE ${inhalt} ${inhalt}/*)
foreach(datei ${alles})
  if(NOT datei MATCHES "^usr/(bin/velmora(-messreihe)?|share/(applications|metainfo|icons/hicolor|man/man1|doc/velmora)/)")
    message(FATAL_ERROR "unexpected file in the package: ${datei}")
  endif()
endforeach()
file(REMOVE_RECURSE ${ziel})
