// Bubble-Sort step by step. Lauf is the left one of the compared pair,
// Grenze the last position of the current pass, Vertauscht whether this pass
// has exchanged.
#include "demo/erzaehlung.h"
#include "demo/schritthilfen.h"
#include "demo/verfahrenstabelle.h"

namespace {

// The pass over positions 1 and 2 ends the demonstration whether or not it
// exchanged; any other pass ends it when it exchanged nothing.
std::optional<DemoSchluss> BubbleSortSchluss(const tsortdemo& demo) {
  if (demo.Lauf != demo.Grenze) return std::nullopt;
  if (demo.Grenze == 2) return DemoSchluss{meldung::kSortiertLetzteZwei, 0};
  if (demo.Vertauscht) return std::nullopt;
  return DemoSchluss{meldung::kSortiertOhneTausch, 0};
}

constexpr Ablehnung kBubbleSortAblehnungen[] = {
    {Fehlzug::NichtBenachbart, "Bubble-Sort vergleicht nur benachbarte Elemente"},
    {Fehlzug::Geordnet,
     "Bubble-Sort tauscht nur, wenn das linke Element größer ist als das rechte"},
    {Fehlzug::Sonst, "Bubble-Sort geht das Feld Paar für Paar von links nach rechts durch"},
};

}  // namespace

extern const DemoVerfahren kBubbleSortVerfahren = {
    .buchstabe = 'B',
    .name = "Bubble-Sort",
    .kurz = "Bubble",
    .starten = &tsortdemo::BubbleSortStarten,
    .schritt = &tsortdemo::BubbleSortSchritt,
    .schluss = &BubbleSortSchluss,
    .ablehnungen = kBubbleSortAblehnungen,
};

void tsortdemo::BubbleSortStarten() {
  Lauf = 1;
  Grenze = 8;
  Vertauscht = false;
  Starten(kBubbleSortVerfahren);
  BubbleSortSchritt();
}

void tsortdemo::BubbleSortSchritt() {
  int32_t& j = Lauf;
  int32_t& n = Grenze;
  switch (Schritt) {
    case 1:
      MeldungAusgeben(meldung::kVergleich, j, j + 1);
      ElementeFaerben(j, j + 1, Farbe::Rot);
      Schritt = 2;
      break;
    case 2:
      ++Vergleiche;
      if (Feld[j] > Feld[j + 1]) {
        MeldungAusgeben(meldung::kTausch, j, j + 1);
        TauschSchritt(1, Byte(j), Byte(j + 1));
        Schritt = 3;
      } else {
        MeldungAusgeben(meldung::kKeinTausch, j, j + 1);
        ElementeFaerben(j, j + 1, Farbe::Schwarz);
        ++j;
        Schritt = j == n ? 5 : 1;
      }
      break;
    case 3:
      TauschSchritt(2, Byte(j), Byte(j + 1));
      Schritt = 4;
      break;
    case 4:
      TauschSchritt(3, Byte(j), Byte(j + 1));
      Vertauscht = true;
      ElementeFaerben(j, j + 1, Farbe::Schwarz);
      Zuweisungen += 3;
      ++j;
      Schritt = j == n ? 5 : 1;
      break;
    case 5:
      MeldungAusgeben(meldung::kGroesstesAbgespalten, n);
      ElementeFaerben(n, n, Farbe::Petrol);
      j = 1;
      --n;
      Vertauscht = false;
      Schritt = 1;
      break;
    default:
      break;
  }
}
