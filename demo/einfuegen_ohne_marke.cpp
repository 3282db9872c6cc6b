// Insertion without sentinel step by step, as the timed core runs it: the
// element of position Grenze goes to V and is compared with its left
// neighbours, Lauf moving left, until one is not greater or the scan has
// passed position 1. Unlike Insertion-Sort's demonstration no comparison is
// counted there: the core tests the index, not a value in H.
#include "demo/erzaehlung.h"
#include "demo/verfahrenstabelle.h"

namespace {

constexpr int32_t kAnfang = 5;  // the scan has passed position 1

}  // namespace

extern const DemoVerfahren kEinfuegenOhneMarkeVerfahren = {
    .buchstabe = 'O',
    .name = "Einfügen ohne Marke",
    .kurz = "OhneMarke",
    .starten = &tsortdemo::EinfuegenOhneMarkeStarten,
    .schritt = &tsortdemo::EinfuegenOhneMarkeSchritt,
    .schluss = &EinfuegenSchluss,
    .weitereMenue = "Einfügen &ohne Marke",
};

void tsortdemo::EinfuegenOhneMarkeStarten() {
  Grenze = 2;
  Lauf = 2;
  Starten(kEinfuegenOhneMarkeVerfahren);
  LabelsNeutral();
  EinfuegenOhneMarkeSchritt();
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
