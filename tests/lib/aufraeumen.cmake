# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the library tests with a temporary directory of their own and fails when anything is left
# in it afterwards: tests, death tests included, must not leave files behind.
#   cmake -DPROGRAMM=<test program> -DVERZEICHNIS=<empty directory to use> -P aufraeumen.cmake
file(REMOVE_RECURSE "${VERZEICHNIS}")
file(MAKE_DIRECTORY "${VERZEICHNIS}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${VERZEICHNIS}" "${PROGRAMM}" --gtest_brief=1
  RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "The library tests failed (${ergebnis}).")
endif()
file(GLOB uebrig "${VERZEICHNIS}/*" "${VERZEICHNIS}/.*")
file(REMOVE_RECURSE "${VERZEICHNIS}")
if(uebrig)
  message(FATAL_ERROR "Left behind in the temporary directory: ${uebrig}")
endif()
