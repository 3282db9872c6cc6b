# The Debian package for school machines: `cpack -G DEB` in a build folder
# (./package.sh does it) makes velmora_<version>_<arch>.deb from whatever
# `cmake --install` installs: both programs, desktop entry, icons, AppStream
# metainfo and manual pages. CPack writes the package so that no packaging
# files of our own need keeping in step with the build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora-Projekt")
set(CPACK_PACKAGE_CONTACT "Velmora-Projekt <velmora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lehrprogramm über Sortierverfahren")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora misst neun Sortierverfahren auf denselben Daten, führt Bubble-, Selection-,\n"
    "Insertion- und Quick-Sort Schritt für Schritt an acht Balken vor und zeigt mit der\n"
    "Messreihe (auch als velmora-messreihe auf der Kommandozeile), wie Zeit, Vergleiche\n"
    "und Zuweisungen mit der Anzahl der Elemente wachsen.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # velmora_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org/")
# The libraries the binaries need, as dpkg-shlibdeps finds them (dpkg-dev);
# Qt's German catalogue is data, so it is named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paket)
include(CPack)
