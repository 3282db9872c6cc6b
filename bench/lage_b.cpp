// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/lage.h"
#include "vergleich/modell/kerne.h"

namespace {
struct HierPlatziert : kerne::OhneZaehlen {};
}  // namespace

// 24 bytes of code ahead of the copy: without the 64-byte placement the core
// would start 24 bytes further into a line than its twin.
__attribute__((used, noinline)) void LageFuellung() {
  __asm__ volatile(".skip 24, 0x90");
}

void LageVerschoben(uint16_t* f, int32_t n) {
  kerne::EinfuegenOhneMarke<uint16_t, HierPlatziert>(f, n);
}
