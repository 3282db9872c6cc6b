# Builds the Debian package from the build folder with CPack, unpacks it into
# a fresh temporary folder and checks what a school machine would get: both
# programs (they run and know their version), desktop entry and metainfo that
# the desktop's own validators accept, icons in every hicolor size, manual
# pages, and dependencies found from the binaries.
# Needs: BUILD, CPACK, VERSION, MESSREIHE (ON when velmora-messreihe is built).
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

ausfuehren("dpkg-deb -f" dpkg-deb -f ${deb} Package Version Architecture Depends)
set(felder "${ausgabe}")
enthaelt("${felder}" "Package: velmora\n" "control")
enthaelt("${felder}" "Version: ${VERSION}\n" "control")
enthaelt("${felder}" "Architecture: ${arch}\n" "control")
# Found by dpkg-shlibdeps from the binaries, with versions.
foreach(bibliothek "libc6 (>=" "libqt6core6 (>=" "libqt6widgets6 (>=" "qt6-translations-l10n")
  enthaelt("${felder}" "${bibliothek}" "Depends")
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
foreach(zeile "Exec=velmora\n" "Icon=velmora\n" "Categories=Education;")
  enthaelt("${text}" "${zeile}" "desktop entry")
endforeach()
file(READ ${metainfo} text)
foreach(teil "<category>Education</category>" "<category>Science</category>"
             "<summary xml:lang=\"de\">" "<screenshot type=\"default\">"
             "<launchable type=\"desktop-id\">org.example.Velmora.desktop</launchable>")
  enthaelt("${text}" "${teil}" "metainfo")
endforeach()

# Nothing of the build itself (tests, tools) comes along.
file(GLOB_RECURSE alles RELATIVE ${inhalt} ${inhalt}/*)
foreach(datei ${alles})
  if(NOT datei MATCHES "^usr/(bin/velmora(-messreihe)?|share/(applications|metainfo|icons/hicolor|man/man1)/)")
    message(FATAL_ERROR "unexpected file in the package: ${datei}")
  endif()
endforeach()
file(REMOVE_RECURSE ${ziel})
