// SPDX-License-Identifier: GPL-3.0-or-later
// Insertion without sentinel step by step, as the timed core runs it: the
// element of position Grenze goes to V and is compared with its left
// neighbours, Lauf moving left, until one is not greater or the scan has
// passed position 1. Unlike Insertion-Sort's demonstration no comparison is
// counted there: the core tests the index, not a value in H.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/verfahrenstabelle.h"

namespace {

constexpr int32_t kAnfang = 5;  // the scan has passed position 1

// The program in the code panel: i is Grenze, j is Lauf. Where the scan has
// passed position 1, the test of j ends the loop without a comparison.
constexpr const char* kOhneMarkeText[] = {
    "für i ← 2 bis 8",
    "  V ← Feld[i]; j ← i − 1",
    "  solange j ≥ 1 und Feld[j] > V",
    "    Feld[j+1] ← Feld[j]; j ← j − 1",
    "  Feld[j+1] ← V",
};

constexpr ProgrammSchritt kOhneMarkeSchritte[] = {
    {1, meldung::kEinordnen, ProgrammZeilen(1)},
    {2, meldung::kKopiere, ProgrammZeilen(2)},
    {3, meldung::kVergleich, ProgrammZeilen(3)},
    {4, meldung::kVerschieben, ProgrammZeilen(3, 4)},
    {4, meldung::kEinfuegestelle, ProgrammZeilen(3, 5)},
    {kAnfang, meldung::kAnfangErreicht, ProgrammZeilen(3, 5)},
    {kJederSchritt, meldung::kSortiertBisElement, ProgrammZeilen(1)},
};

std::vector<std::string> OhneMarkeVariablen(const tsortdemo& demo) {
  return {"i = " + std::to_string(demo.Grenze) + "   j = " + std::to_string(demo.Lauf)};
}

const DemoProgramm kOhneMarkeProgramm = {kOhneMarkeText, kOhneMarkeSchritte, &OhneMarkeVariablen};

constexpr Ablehnung kOhneMarkeAblehnungen[] = {
    {Fehlzug::MitV,
     "Einfügen ohne Marke fügt V erst ein, wenn links davon kein größeres Element mehr steht "
     "oder der Anfang des Feldes erreicht ist"},
    {Fehlzug::OhneV, "Die Einfügestelle ist gefunden: Einfügen ohne Marke fügt jetzt V dort ein"},
    {Fehlzug::FalscheStelle,
     "Einfügen ohne Marke fügt V direkt rechts neben dem ersten Element ein, das nicht größer "
     "ist, oder am Anfang des Feldes"},
    {Fehlzug::AndererAbstand,
     "Einfügen ohne Marke verschiebt ein Element immer nur um eine Stelle nach rechts"},
    {Fehlzug::NichtGroesserAlsV,
     "Einfügen ohne Marke verschiebt nur Elemente, die größer sind als V"},
    {Fehlzug::Sonst,
     "Einfügen ohne Marke verschiebt die größeren Elemente links von V eines nach dem anderen, "
     "von rechts her, um eine Stelle nach rechts"},
};

constexpr Einzelzug kOhneMarkeZuege[] = {
    {meldung::kVerschieben, 0, 2},
    {meldung::kEinfuegestelle, 0, 1},
    {meldung::kAnfangErreicht, 0, 1},
};

}  // namespace

extern const DemoVerfahren kEinfuegenOhneMarkeVerfahren = {
    .buchstabe = 'O',
    .name = "Einfügen ohne Marke",
    .kurz = "OhneMarke",
    .starten = &tsortdemo::EinfuegenOhneMarkeStarten,
    .schritt = &tsortdemo::EinfuegenOhneMarkeSchritt,
    .schluss = &EinfuegenSchluss,
    .programm = &kOhneMarkeProgramm,
    .weitereMenue = "Einfügen &ohne Marke",
    .ablehnungen = kOhneMarkeAblehnungen,
    .zuege = kOhneMarkeZuege,
    .zugMitV = true,
    .zugFrage = "Welches Element verschiebt Einfügen ohne Marke als Nächstes, und wohin?",
};

void tsortdemo::EinfuegenOhneMarkeStarten() {
  Grenze = 2;
  Lauf = 2;
  VerfahrenStarten(kEinfuegenOhneMarkeVerfahren);
}

void tsortdemo::EinfuegenOhneMarkeSchritt() {
  int32_t& i = Grenze;
  int32_t& j = Lauf;
  // V goes to its place: the pass is over.
  const auto einfuegen = [&](int32_t nr) {
    MeldungAusgeben(nr, -1, j + 1);
    ElementKopieren(-1, j + 1, Farbe::Petrol);
    ++Zuweisungen;
    if (j > 0) ElementeFaerben(j, j, Farbe::Petrol);
    ElementeFaerben(-1, -1, Farbe::Schwarz);
    ++i;
    Schritt = 1;
  };
  switch (Schritt) {
    case 1:
    case 2:
    case 3:
      // The start of a pass, the copy to V and the comparison's
      // announcement are Insertion-Sort's.
      InsertionSortSchritt();
      break;
    case 4:
      ++Vergleiche;
      if (Feld[j] > Feld[-1]) {
        MeldungAusgeben(meldung::kVerschieben, j, -1, j + 1);
        ElementKopieren(j, j + 1, Farbe::Petrol);
        ++Zuweisungen;
        ElementeFaerben(-1, j, Farbe::Schwarz);
        --j;
        Schritt = j > 0 ? 3 : kAnfang;
      } else {
        // An element not below its neighbour goes back where it stood: the
        // core leaves it there but counts the copy, as the textbook makes it.
        einfuegen(meldung::kEinfuegestelle);
      }
      break;
    case kAnfang:
      einfuegen(meldung::kAnfangErreicht);
      break;
    default:
      break;
  }
}
