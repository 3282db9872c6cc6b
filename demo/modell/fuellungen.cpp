// SPDX-License-Identifier: GPL-3.0-or-later
// The fills of the demonstration and the reset that each of them begins with.
#include <algorithm>
#include <vector>

#include "demo/modell/demo.h"

// Clears V (cell −1) and H (cell 0), zeroes both counters and sets Schritt to 1, so the next
// method starts at its first step; every fill below calls this first.
void tsortdemo::Zuruecksetzen() {
  Feld[-1] = 0;
  Feld[0] = 0;
  Vergleiche = 0;
  Zuweisungen = 0;
  Fertig = false;
  Schritt = 1;
}

void tsortdemo::FeldZufaellig() {
  Zuruecksetzen();
  // Dropping the own numbers makes EigenerWert answer nullopt, because these bars no longer stand
  // for entered values.
  eigeneZahlen_.reset();
  for (int32_t k = 1; k <= 8; ++k) {
    uint32_t r;
    // A set zufall_ is asked for one of 8 values, otherwise the own generator draws 0..7; either
    // way (r + 1) * 10 gives heights 10..80, e.g. r = 3 gives 40, and repeats are possible.
    if (zufall_) {
      r = zufall_(8);
    } else {
      r = std::uniform_int_distribution<uint32_t>(0, 7)(eigenerZufall_);
    }
    Feld[k] = static_cast<uint8_t>((r + 1) * 10);
  }
}

void tsortdemo::FeldAufsteigend() {
  Zuruecksetzen();
  eigeneZahlen_.reset();
  for (int32_t k = 1; k <= 8; ++k) Feld[k] = static_cast<uint8_t>(10 * k);
}

void tsortdemo::FeldAbsteigend() {
  Zuruecksetzen();
  eigeneZahlen_.reset();
  for (int32_t k = 1; k <= 8; ++k) Feld[k] = static_cast<uint8_t>((9 - k) * 10);
}

void tsortdemo::FeldSchlechtesterFall() {
  Zuruecksetzen();
  eigeneZahlen_.reset();
  // Each height from 10 to 80 occurs exactly once, in this fixed order.
  constexpr uint8_t kWerte[8] = {20, 40, 60, 80, 10, 50, 30, 70};
  for (int32_t k = 1; k <= 8; ++k) Feld[k] = kWerte[k - 1];
}

namespace {

// Wraps every number as present, so HoehenNachRang ranks all eight.
std::array<uint8_t, 8> Hoehen(const std::array<uint16_t, 8>& zahlen) {
  std::array<std::optional<uint16_t>, 8> alle;
  std::copy(zahlen.begin(), zahlen.end(), alle.begin());
  return HoehenNachRang(alle);
}

}  // namespace

void tsortdemo::FeldEigeneWerte(const std::array<uint16_t, 8>& zahlen) {
  Zuruecksetzen();
  const std::array<uint8_t, 8> hoehen = Hoehen(zahlen);
  for (int32_t k = 1; k <= 8; ++k) Feld[k] = hoehen[static_cast<size_t>(k - 1)];
  eigeneZahlen_ = zahlen;
}

// Recomputes the heights on every call and returns the number at the first position with that
// height; equal numbers share a height, so which one is found makes no difference.
std::optional<uint16_t> tsortdemo::EigenerWert(int32_t hoehe) const {
  if (!eigeneZahlen_) return std::nullopt;
  const std::array<uint8_t, 8> hoehen = Hoehen(*eigeneZahlen_);
  for (size_t k = 0; k < 8; ++k) {
    if (hoehen[k] == hoehe) return (*eigeneZahlen_)[k];
  }
  return std::nullopt;
}

// Heights follow rank among the distinct present numbers: if all eight are present, the first four
// are 30, 10, 30, 20 and the rest are larger, those four get 30, 10, 30, 20. An absent entry keeps
// height 0, and since there are at most eight ranks, no height exceeds 80.
std::array<uint8_t, 8> HoehenNachRang(const std::array<std::optional<uint16_t>, 8>& zahlen) {
  std::vector<uint16_t> verschieden;
  for (const std::optional<uint16_t>& zahl : zahlen) {
    if (zahl) verschieden.push_back(*zahl);
  }
  std::sort(verschieden.begin(), verschieden.end());
  verschieden.erase(std::unique(verschieden.begin(), verschieden.end()), verschieden.end());
  std::array<uint8_t, 8> hoehen{};
  for (size_t k = 0; k < 8; ++k) {
    if (!zahlen[k]) continue;
    const auto rang =
        std::lower_bound(verschieden.begin(), verschieden.end(), *zahlen[k]) - verschieden.begin();
    hoehen[k] = static_cast<uint8_t>(10 * (rang + 1));
  }
  return hoehen;
}
