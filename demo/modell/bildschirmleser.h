// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says about the demonstration's display: each bar its
// place, its value and what its colour means, each index label its position
// and what its colour means.
#include <cstdint>
#include <string>

#include "demo/modell/demofenster.h"

// "Element 3: 40, wird verglichen oder bewegt", "Hilfszelle V: leer".
std::string BalkenText(int32_t stelle, int32_t wert, Farbe farbe);
// "Index 3", "Index 3, erster Index".
std::string IndexText(int32_t stelle, Farbe farbe);
