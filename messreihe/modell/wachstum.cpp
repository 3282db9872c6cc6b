// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/modell/wachstum.h"

#include <cmath>

double Wachstumsverhaeltnis(Wachstum wachstum, double von, double nach) {
  if (wachstum == Wachstum::NQuadrat) return (nach / von) * (nach / von);
  // n log n; log2(n + 1) keeps n = 1 from costing nothing.
  return nach * std::log2(nach + 1) / (von * std::log2(von + 1));
}
