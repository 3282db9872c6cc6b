# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package for school machines: `cpack -G DEB` in a build folder
# (./package.sh does it) makes velmora_<version>_<arch>.deb from whatever
# `cmake --install` installs: both programs, desktop entry, icons, AppStream
# metainfo, manual pages, and the licence and changelog below. CPack writes
# the package so that no packaging files of our own need keeping in step with
# the build. lintian --pedantic finds nothing but what the README explains
# (the package test checks it); the hardening flags come from Haertung.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora-Projekt")
set(CPACK_PACKAGE_CONTACT "${VELMORA_BETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lehrprogramm über Sortierverfahren")
# Debian shows the description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora misst neun Sortierverfahren auf denselben Daten, führt\n"
    "Bubble-, Selection-, Insertion- und Quick-Sort Schritt für Schritt an\n"
    "acht Balken vor und zeigt mit der Messreihe (auch als velmora-messreihe\n"
    "auf der Kommandozeile), wie Zeit, Vergleiche und Zuweisungen mit der\n"
    "Anzahl der Elemente wachsen.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # velmora_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org/")
# The libraries the binaries need, as dpkg-shlibdeps finds them (dpkg-dev);
# the windows are laid out for Liberation Sans, which Qt cannot know it needs.
# Without Qt's German catalogue the program runs, with Qt's buttons in English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paket)
include(CPack)

# The licence and the changelog, where Debian keeps a package's documents.
include(GNUInstallDirs)
set(velmora_dokumente ${CMAKE_INSTALL_DATADIR}/doc/velmora)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${velmora_dokumente})
find_program(GZIP_PROGRAMM gzip REQUIRED)
set(velmora_changelog ${CMAKE_BINARY_DIR}/paketdoku/changelog)
add_custom_command(OUTPUT ${velmora_changelog}.gz
  COMMAND ${GZIP_PROGRAMM} -9 -n -c ${velmora_changelog} > ${velmora_changelog}.gz
  DEPENDS ${velmora_changelog}
  COMMENT "Compressing the changelog")
add_custom_target(velmora_paketdoku ALL DEPENDS ${velmora_changelog}.gz)
install(FILES ${velmora_changelog}.gz DESTINATION ${velmora_dokumente})
