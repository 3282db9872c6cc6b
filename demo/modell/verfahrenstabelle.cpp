// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/modell/verfahrenstabelle.h"

#include <array>

std::span<const DemoVerfahren* const> DemoVerfahrenTabelle() {
  // Static constexpr storage lives for the whole program, so the span returned below never
  // dangles; the order here is the menu order, and DemoVerfahrenZu scans in it.
  static constexpr std::array kTabelle = {
      &kBubbleSortVerfahren, &kSelectionSortVerfahren, &kInsertionSortVerfahren,
      &kQuickSortVerfahren,
      // under "&Weitere Verfahren"
      &kShakerSortVerfahren, &kEinfuegenOhneMarkeVerfahren, &kBinaeresEinfuegenVerfahren,
      &kShellSortVerfahren, &kHeapSortVerfahren};
  return kTabelle;
}

const DemoVerfahren* DemoVerfahrenZu(char buchstabe) {
  for (const DemoVerfahren* verfahren : DemoVerfahrenTabelle()) {
    // Linear scan over the rows: the first row whose letter matches is returned, nullptr when none
    // does.
    if (verfahren->buchstabe == buchstabe) return verfahren;
  }
  return nullptr;
}
