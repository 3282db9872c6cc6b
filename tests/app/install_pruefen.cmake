# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh temporary prefix and checks that the
# program, its desktop entry and its icon are where a desktop looks for them.
set(prefix ${BUILD}/install-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE ergebnis OUTPUT_QUIET)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${ergebnis}")
endif()
foreach(datei bin/velmora bin/velmora-messreihe share/applications/org.example.Velmora.desktop
              share/icons/hicolor/256x256/apps/velmora.png)
  if(NOT EXISTS ${prefix}/${datei})
    message(FATAL_ERROR "missing after install: ${datei}")
  endif()
endforeach()
file(READ ${prefix}/share/applications/org.example.Velmora.desktop eintrag)
foreach(zeile "Exec=velmora" "Icon=velmora" "Categories=Education;")
  string(FIND "${eintrag}" "${zeile}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks ${zeile}")
  endif()
endforeach()
file(REMOVE_RECURSE ${prefix})
