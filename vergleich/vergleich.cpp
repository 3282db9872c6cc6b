// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/vergleich.h"

#include <algorithm>
#include <new>

#include "vergleich/zahltext.h"

namespace {

// calloc hands out fresh zero pages from the kernel, so the 80 MB are not
// touched before the first fill.
tsortVergleich::Speicher NullFeld() {
  auto* p = static_cast<uint16_t*>(std::calloc(tsortVergleich::kFeldGroesse, sizeof(uint16_t)));
  if (!p) throw std::bad_alloc();
  return tsortVergleich::Speicher(p);
}

}  // namespace

tsortVergleich::tsortVergleich(VergleichFenster& fenster)
    : Feld(NullFeld()), Kopie(NullFeld()), fenster_(fenster) {
  AnzahlAlle = ZahlLesen(fenster_.AnzahlAlleText());
  AnzahlHoehere = ZahlLesen(fenster_.AnzahlHoehereText());
  Zustand = 3;
  Weiter = false;
  Abbruch = false;
}

namespace {

// Feld[1..n] in runs of n / 9000 equal values, from erster one step per run
// towards letzter; letzter fills the rest. Fewer than 9000 elements give a
// run length of 0, which the run counter never reaches: all stay erster.
void LaeufeFuellen(uint16_t* f, int32_t n, int erster, int letzter) {
  const int32_t s = n / 9000;
  if (s == 0) {
    std::fill(f + 1, f + n + 1, static_cast<uint16_t>(erster));
    return;
  }
  const int schritt = letzter > erster ? 1 : -1;
  int32_t i = 1;
  for (int v = erster; v != letzter && i + s - 1 <= n; v += schritt) {
    std::fill(f + i, f + i + s, static_cast<uint16_t>(v));
    i += s;
  }
  std::fill(f + i, f + n + 1, static_cast<uint16_t>(letzter));
}

}  // namespace

void tsortVergleich::FuelleAufsteigend() {
  LaeufeFuellen(Feld.get(), AnzahlHoehere, 1000, 9999);
  Zustand = 0;
}

void tsortVergleich::FuelleAbsteigend() {
  LaeufeFuellen(Feld.get(), AnzahlHoehere, 9999, 1000);
  Zustand = 1;
}

void tsortVergleich::FuelleZufaellig() {
  uint16_t* const f = Feld.get();
  const int32_t n = AnzahlHoehere;
  // A local copy keeps the generator's state in registers; each 64-bit draw
  // gives three values, from 21 bits each.
  Zufall z = zufall_;
  int32_t i = 1;
  for (; i + 2 <= n; i += 3) {
    const uint64_t r = z.Naechste();
    f[i] = static_cast<uint16_t>(1000 + z.UnterAusBits<21>(r, 9000));
    f[i + 1] = static_cast<uint16_t>(1000 + z.UnterAusBits<21>(r >> 21, 9000));
    f[i + 2] = static_cast<uint16_t>(1000 + z.UnterAusBits<21>(r >> 42, 9000));
  }
  for (; i <= n; ++i) f[i] = static_cast<uint16_t>(1000 + z.Unter(9000));
  zufall_ = z;
  Zustand = 2;
}
