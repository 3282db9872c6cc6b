# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them to every package
# (fortified libc calls, stack protector, read-only relocations bound at
# start), for every build that sanitizers or the fuzzer do not instrument:
# the package is built from such a build, and the tests check that build.
# Optimisation stays the build type's. Without dpkg-buildflags (dpkg-dev) the
# build goes on without them; it is looked for at every configure, so that a
# build folder made before dpkg-dev was installed gets them later.
option(VELMORA_HAERTUNG "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(VELMORA_HAERTUNG AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  find_program(velmora_dpkg_buildflags dpkg-buildflags NO_CACHE)
  if(velmora_dpkg_buildflags)
    set(velmora_haertung_cxx "")
    set(velmora_haertung_ld "")
    foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
                "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${velmora_dpkg_buildflags} --get ${art}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE ergebnis)
      if(NOT ergebnis EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${art} failed (${ergebnis})")
      endif()
      separate_arguments(flags UNIX_COMMAND "${flags}")
      if(art STREQUAL "LDFLAGS")
        list(APPEND velmora_haertung_ld ${flags})
      else()
        list(APPEND velmora_haertung_cxx ${flags})
      endif()
    endforeach()
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${velmora_haertung_cxx}>")
    add_link_options(${velmora_haertung_ld})
    message(STATUS "Hardening flags from dpkg-buildflags: ${velmora_haertung_cxx} ${velmora_haertung_ld}")
  else()
    message(STATUS "dpkg-buildflags not found (dpkg-dev): building without Debian's hardening flags")
  endif()
endif()
