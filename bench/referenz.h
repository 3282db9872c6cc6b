// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C references (referenz.c) of the nine sorts and the random fill, each
// built by its own compiler under its own name prefix. VELMORA_REF_CLANG and
// VELMORA_REF_GCC say which builds exist.
#include <cstdint>

#define VELMORA_REFERENZEN(P)                         \
  void P##Bubble(uint16_t* a, int32_t n);             \
  void P##Shaker(uint16_t* a, int32_t n);             \
  void P##Auswahl(uint16_t* a, int32_t n);            \
  void P##EinfuegenOhneMarke(uint16_t* a, int32_t n); \
  void P##EinfuegenMitMarke(uint16_t* a, int32_t n);  \
  void P##EinfuegenBinaer(uint16_t* a, int32_t n);    \
  void P##Shell(uint16_t* a, int32_t n);              \
  void P##Heap(uint16_t* a, int32_t n);               \
  void P##Quick(uint16_t* a, int32_t n);              \
  void P##FuelleZufaellig(uint16_t* a, int32_t n, uint64_t saat);

extern "C" {
#ifdef VELMORA_REF_CLANG
VELMORA_REFERENZEN(clang_)
#endif
#ifdef VELMORA_REF_GCC
VELMORA_REFERENZEN(gcc_)
#endif
}
