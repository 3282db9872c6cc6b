// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/lage.h"
#include "vergleich/modell/kerne.h"

namespace {
// A type of this file's own makes the core an instance of this file alone,
// placed here rather than shared with the other copy.
struct HierPlatziert : kerne::OhneZaehlen {};
}  // namespace

void LageVorne(uint16_t* f, int32_t n) {
  kerne::EinfuegenOhneMarke<uint16_t, HierPlatziert>(f, n);
}
