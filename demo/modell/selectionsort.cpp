// SPDX-License-Identifier: GPL-3.0-or-later
// Selection-Sort step by step. Grenze is the position the current pass
// fills, Lauf the scan position, MinStelle where the smallest element found
// so far stands; V holds a copy of it.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/verfahrenstabelle.h"

namespace {

// Position 8 gets no pass of its own: after the pass for 7 it is in place.
std::optional<DemoSchluss> SelectionSortSchluss(const tsortdemo& demo) {
  if (demo.Grenze < 8) return std::nullopt;
  return DemoSchluss{meldung::kSortiertBisElement, demo.Grenze};
}

// The program in the code panel: i is Grenze, j is Lauf, m is MinStelle.
// One line of the program a line here.
// clang-format off
constexpr const char* kSelectionSortText[] = {
    "für i ← 1 bis 7",
    "  m ← i; V ← Feld[i]",
    "  für j ← i + 1 bis 8",
    "    wenn Feld[j] < V dann",
    "      m ← j; V ← Feld[j]",
    "  wenn m ≠ i dann",
    "    Feld[m] ← Feld[i]",
    "    Feld[i] ← V",
};
// clang-format on

constexpr ProgrammSchritt kSelectionSortSchritte[] = {
    {1, meldung::kMinimumSuchen, ProgrammZeilen(1)},
    {2, meldung::kKopiere, ProgrammZeilen(2)},
    {3, meldung::kVergleich, ProgrammZeilen(3)},
    {4, meldung::kNeuesMinimum, ProgrammZeilen(4, 5)},
    {4, meldung::kNichtKleiner, ProgrammZeilen(4)},
    {5, meldung::kBereitsAnStelle, ProgrammZeilen(6)},
    {5, meldung::kKopiereAnMinimumStelle, ProgrammZeilen(6, 7)},
    {6, meldung::kKopiere, ProgrammZeilen(8)},
    // The pass is done: the loop moves on to the next i.
    {7, meldung::kKleinstesAbgespalten, ProgrammZeilen(1)},
    {kJederSchritt, meldung::kSortiertBisElement, ProgrammZeilen(1)},
};

std::vector<std::string> SelectionSortVariablen(const tsortdemo& demo) {
  return {"i = " + std::to_string(demo.Grenze) + "   j = " + std::to_string(demo.Lauf) +
          "   m = " + std::to_string(demo.MinStelle)};
}

const DemoProgramm kSelectionSortProgramm = {kSelectionSortText, kSelectionSortSchritte,
                                             &SelectionSortVariablen};

constexpr Ablehnung kSelectionSortAblehnungen[] = {
    {Fehlzug::Sonst,
     "Selection-Sort tauscht erst, wenn das kleinste Element des Restes gefunden ist"},
};

}  // namespace

extern const DemoVerfahren kSelectionSortVerfahren = {
    .buchstabe = 'S',
    .name = "Selection-Sort",
    .kurz = "Selection",
    .starten = &tsortdemo::SelectionSortStarten,
    .schritt = &tsortdemo::SelectionSortSchritt,
    .schluss = &SelectionSortSchluss,
    .programm = &kSelectionSortProgramm,
    .ablehnungen = kSelectionSortAblehnungen,
};

void tsortdemo::SelectionSortStarten() {
  Lauf = 1;
  Grenze = 1;
  VerfahrenStarten(kSelectionSortVerfahren);
}

void tsortdemo::SelectionSortSchritt() {
  int32_t& i = Grenze;
  int32_t& j = Lauf;
  int32_t& m = MinStelle;
  switch (Schritt) {
    case 1:
      MeldungAusgeben(meldung::kMinimumSuchen, j, 8);
      Schritt = 2;
      break;
    case 2:
      MeldungAusgeben(meldung::kKopiere, j, -1);
      m = j;
      ElementKopieren(j, -1, Farbe::Schwarz);
      ++Zuweisungen;
      ++j;
      Schritt = 3;
      break;
    case 3:
      ElementeFaerben(-1, j, Farbe::Rot);
      MeldungAusgeben(meldung::kVergleich, -1, j);
      Schritt = 4;
      break;
    case 4:
      // Strictly less: of several equal minima the first one stays.
      if (Feld[j] < Feld[-1]) {
        m = j;
        MeldungAusgeben(meldung::kNeuesMinimum, j, -1);
        ElementKopieren(j, -1, Farbe::Rot);
        ++Zuweisungen;
      } else {
        MeldungAusgeben(meldung::kNichtKleiner, j, -1);
      }
      ElementeFaerben(-1, j, Farbe::Schwarz);
      ++Vergleiche;
      if (j == 8) {
        Schritt = 5;
      } else {
        ++j;
        Schritt = 3;
      }
      break;
    case 5:
      if (i == m) {
        MeldungAusgeben(meldung::kBereitsAnStelle, i);
        Schritt = 7;
      } else {
        MeldungAusgeben(meldung::kKopiereAnMinimumStelle, i, m);
        ElementKopieren(i, m, Farbe::Rot);
        ++Zuweisungen;
        Schritt = 6;
      }
      break;
    case 6:
      // V holds the minimum: the exchange ends by copying it to position i.
      MeldungAusgeben(meldung::kKopiere, -1, i);
      ElementKopieren(-1, i, Farbe::Rot);
      ElementeFaerben(i, m, Farbe::Schwarz);
      ++Zuweisungen;
      Schritt = 7;
      break;
    case 7:
      MeldungAusgeben(meldung::kKleinstesAbgespalten, i);
      ElementeFaerben(i, i, Farbe::Petrol);
      ++i;
      j = i;
      Schritt = 1;
      break;
    default:
      break;
  }
}
