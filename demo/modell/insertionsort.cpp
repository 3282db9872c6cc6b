// SPDX-License-Identifier: GPL-3.0-or-later
// Insertion-Sort step by step. Grenze is the position of the element the
// current pass inserts (held in V), Lauf the scan position moving left.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/verfahrenstabelle.h"

// The pass that inserted the element of position 8 was the last one.
std::optional<DemoSchluss> EinfuegenSchluss(const tsortdemo& demo) {
  if (demo.Grenze <= 8) return std::nullopt;
  return DemoSchluss{meldung::kSortiertBisElement, demo.Grenze - 1};
}

namespace {

// The program in the code panel: i is Grenze, j is Lauf. The press after a
// comparison message both tests and moves, so it performs two lines.
constexpr const char* kInsertionSortText[] = {
    "für i ← 2 bis 8",
    "  V ← Feld[i]; j ← i − 1",
    "  solange j > 0 und Feld[j] > V",
    "    Feld[j+1] ← Feld[j]; j ← j − 1",
    "  Feld[j+1] ← V",
};

constexpr ProgrammSchritt kInsertionSortSchritte[] = {
    {1, meldung::kEinordnen, ProgrammZeilen(1)},
    {2, meldung::kKopiere, ProgrammZeilen(2)},
    {3, meldung::kVergleich, ProgrammZeilen(3)},
    {4, meldung::kVerschieben, ProgrammZeilen(3, 4)},
    {4, meldung::kEinfuegestelle, ProgrammZeilen(3, 5)},
    {kJederSchritt, meldung::kSortiertBisElement, ProgrammZeilen(1)},
};

std::vector<std::string> InsertionSortVariablen(const tsortdemo& demo) {
  return {"i = " + std::to_string(demo.Grenze) + "   j = " + std::to_string(demo.Lauf)};
}

const DemoProgramm kInsertionSortProgramm = {kInsertionSortText, kInsertionSortSchritte,
                                             &InsertionSortVariablen};

constexpr Ablehnung kInsertionSortAblehnungen[] = {
    {Fehlzug::MitV,
     "Insertion-Sort fügt V erst ein, wenn links davon kein größeres Element mehr steht"},
    {Fehlzug::OhneV,
     "Links steht kein größeres Element mehr: Insertion-Sort fügt jetzt V an seiner Stelle ein"},
    {Fehlzug::FalscheStelle,
     "Insertion-Sort fügt V direkt rechts neben dem ersten Element ein, das nicht größer ist"},
    {Fehlzug::Geordnet, "Insertion-Sort verschiebt nur größere Elemente nach rechts"},
    {Fehlzug::Sonst,
     "Insertion-Sort fügt das nächste Element des unsortierten Teils links davon richtig ein"},
};

// An element moves one place on; the held element goes to its place.
constexpr Einzelzug kInsertionSortZuege[] = {
    {meldung::kVerschieben, 0, 2},
    {meldung::kEinfuegestelle, 0, 1},
};

}  // namespace

extern const DemoVerfahren kInsertionSortVerfahren = {
    .buchstabe = 'I',
    .name = "Insertion-Sort",
    .kurz = "Insertion",
    .starten = &tsortdemo::InsertionSortStarten,
    .schritt = &tsortdemo::InsertionSortSchritt,
    .schluss = &EinfuegenSchluss,
    .programm = &kInsertionSortProgramm,
    .ablehnungen = kInsertionSortAblehnungen,
    .zuege = kInsertionSortZuege,
    .zugMitV = true,
    .zugFrage = "Welches Element verschiebt Insertion-Sort als Nächstes, und wohin?",
};

void tsortdemo::InsertionSortStarten() {
  Grenze = 2;
  Lauf = 2;
  VerfahrenStarten(kInsertionSortVerfahren);
}

void tsortdemo::InsertionSortSchritt() {
  int32_t& i = Grenze;
  int32_t& j = Lauf;
  switch (Schritt) {
    case 1:
      for (int32_t k = 1; k <= i - 1; ++k) ElementeFaerben(k, k, Farbe::Petrol);
      MeldungAusgeben(meldung::kEinordnen, i, 1, i - 1);
      Schritt = 2;
      break;
    case 2:
      MeldungAusgeben(meldung::kKopiere, i, -1);
      ElementKopieren(i, -1, Farbe::Schwarz);
      ++Zuweisungen;
      j = i - 1;
      Schritt = 3;
      break;
    case 3:
      MeldungAusgeben(meldung::kVergleich, -1, j);
      ElementeFaerben(-1, j, Farbe::Rot);
      Schritt = 4;
      break;
    case 4:
      ++Vergleiche;
      ++Zuweisungen;
      if (Feld[j] > Feld[-1] && j != 0) {
        MeldungAusgeben(meldung::kVerschieben, j, -1, j + 1);
        ElementKopieren(j, j + 1, Farbe::Petrol);
        ElementeFaerben(-1, j, Farbe::Schwarz);
        --j;
        // At position 0 the next press inserts at 1 without a comparison message.
        if (j > 0) Schritt = 3;
      } else {
        MeldungAusgeben(meldung::kEinfuegestelle, -1, j + 1);
        ElementKopieren(-1, j + 1, Farbe::Petrol);
        if (j > 0) ElementeFaerben(j, j, Farbe::Petrol);
        ElementeFaerben(-1, -1, Farbe::Schwarz);
        ++i;
        Schritt = 1;
      }
      break;
    default:
      break;
  }
}
