// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble-Sort step by step. Lauf is the left one of the compared pair,
// Grenze the last position of the current pass, Vertauscht whether this pass
// has exchanged.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/schritthilfen.h"
#include "demo/modell/verfahrenstabelle.h"

namespace {

// The pass over positions 1 and 2 ends the demonstration whether or not it
// exchanged; any other pass ends it when it exchanged nothing.
std::optional<DemoSchluss> BubbleSortSchluss(const tsortdemo& demo) {
  if (demo.Lauf != demo.Grenze) return std::nullopt;
  if (demo.Grenze == 2) return DemoSchluss{meldung::kSortiertLetzteZwei, 0};
  if (demo.Vertauscht) return std::nullopt;
  return DemoSchluss{meldung::kSortiertOhneTausch, 0};
}

// The program in the code panel: n is Grenze, j is Lauf. A press that
// compares and begins an exchange, or ends one, performs two lines.
constexpr const char* kBubbleSortText[] = {
    "n ← 8",
    "wiederhole",
    "  Vertauscht ← falsch",
    "  für j ← 1 bis n − 1",
    "    wenn Feld[j] > Feld[j+1] dann",
    "      H ← Feld[j]",
    "      Feld[j] ← Feld[j+1]",
    "      Feld[j+1] ← H",
    "      Vertauscht ← wahr",
    "  wenn n = 2 dann Ende",
    "  wenn nicht Vertauscht dann Ende",
    "  n ← n − 1",
};

constexpr ProgrammSchritt kBubbleSortSchritte[] = {
    {1, meldung::kVergleich, ProgrammZeilen(4)},
    {2, meldung::kKeinTausch, ProgrammZeilen(5)},
    {2, meldung::kTausch, ProgrammZeilen(5, 6)},
    {3, 0, ProgrammZeilen(7)},
    {4, 0, ProgrammZeilen(8, 9)},
    {5, meldung::kGroesstesAbgespalten, ProgrammZeilen(12)},
    {kJederSchritt, meldung::kSortiertLetzteZwei, ProgrammZeilen(10)},
    {kJederSchritt, meldung::kSortiertOhneTausch, ProgrammZeilen(11)},
};

std::vector<std::string> BubbleSortVariablen(const tsortdemo& demo) {
  return {"n = " + std::to_string(demo.Grenze) + "   j = " + std::to_string(demo.Lauf) +
          "   Vertauscht = " + (demo.Vertauscht ? "wahr" : "falsch")};
}

const DemoProgramm kBubbleSortProgramm = {kBubbleSortText, kBubbleSortSchritte,
                                          &BubbleSortVariablen};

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
    .programm = &kBubbleSortProgramm,
    .ablehnungen = kBubbleSortAblehnungen,
};

void tsortdemo::BubbleSortStarten() {
  Lauf = 1;
  Grenze = 8;
  Vertauscht = false;
  VerfahrenStarten(kBubbleSortVerfahren);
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
