// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <string>

#include "vergleich/modell/vergleich.h"
#include "vergleich/modell/zahltext.h"

namespace {

// 255 minus the length of "9999" minus 1: with four-digit values 50 per line.
constexpr size_t kZeilenLaenge = 250;
// 200 lines of 50 values each make one page of 10'000 elements, the same count as kSeitenElemente.
constexpr int kSeitenZeilen = 200;
constexpr int32_t kSeitenElemente = 10'000;

std::string SeitenText(int32_t erster, int32_t anzahl) {
  // The page is cut at the last element, e.g. erster 20001 with anzahl 25000 gives min(30000,
  // 25000) = 25000.
  const int32_t letzter = std::min(erster + kSeitenElemente - 1, anzahl);
  return "Elemente mit dem Index von " + ZahlFormatieren(erster) + " bis " +
         ZahlFormatieren(letzter);
}

}  // namespace

void tsortVergleich::FeldAuflisten() {
  const uint16_t* const f = Feld.get();
  // The listing always covers AnzahlHoehere elements, whatever Anzahl the last comparison used.
  const int32_t n = AnzahlHoehere;

  fenster_.MenueFreigeben(false);
  fenster_.MemoLeeren();
  std::string zeile;
  zeile.reserve(kZeilenLaenge + 8);
  std::string status = SeitenText(1, n);
  fenster_.StatusSetzen(status);

  for (int32_t i = 1; i <= n; ++i) {
    char ziffern[8];
    // A uint16_t has at most five digits, so eight chars are enough for to_chars.
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, f[i]).ptr;
    zeile += '\t';
    zeile.append(ziffern, ende);
    if (zeile.size() != kZeilenLaenge) continue;
    fenster_.MemoZeileHinzufuegen(zeile);
    zeile.clear();

    // Only an added line can fill a page, so the memo is asked only then.
    if (fenster_.MemoZeilen() < kSeitenZeilen || i >= n) continue;
    fenster_.WeiterFreigeben(true);
    fenster_.AbbruchFreigeben(true);
    Weiter = false;
    Abbruch = false;
    const std::string gemerkt = status;
    fenster_.StatusSetzen(status + " - Weiter oder Abbrechen drücken");
    fenster_.WartenBis([this] { return Weiter || Abbruch; });
    Weiter = false;
    // With Weiter the next page starts at element i + 1. With Abbruch the previous status text is
    // restored and the loop is left.
    if (!Abbruch) {
      fenster_.MemoLeeren();
      zeile.clear();
      status = SeitenText(i + 1, n);
      fenster_.StatusSetzen(status);
    } else {
      fenster_.StatusSetzen(gemerkt);
    }
    fenster_.WeiterFreigeben(false);
    fenster_.AbbruchFreigeben(false);
    if (Abbruch) break;
  }

  // Abbruch is cleared so that a later Vergleichen does not skip its methods on account of this
  // listing.
  Abbruch = false;
  // The line holding the last values, shorter than a full line, is added here.
  if (!zeile.empty()) fenster_.MemoZeileHinzufuegen(zeile);
  fenster_.MenueFreigeben(true);
  fenster_.EreignisseVerarbeiten();
}
