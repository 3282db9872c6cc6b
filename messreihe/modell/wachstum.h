// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a method's known growth (its row in the method table) makes of a run's
// cost at another size, for estimating a point before the series has measured
// enough of the method to fit its own.
#include <cstdint>

#include "vergleich/modell/verfahren.h"

// g(nach) / g(von) for the growth g: what a run at von costs, times this, is
// what one at nach would cost. Sizes from 1.
double Wachstumsverhaeltnis(Wachstum wachstum, double von, double nach);
