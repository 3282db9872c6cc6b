// SPDX-License-Identifier: GPL-3.0-or-later
// Shaker-Sort step by step: Bubble-Sort's pass upwards, then a pass downwards
// over what is left. Links and Rechts bound the part still unsorted, Lauf is
// the upper one of the compared pair going down and the lower one going up,
// Vertauscht whether the current pass has exchanged. Steps 1 to 5 go up,
// 11 to 15 down. Like the timed core, the way down is taken only when the
// way up exchanged, and the demonstration ends with the first pass without
// an exchange or with the pass over the last two elements.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/schritthilfen.h"
#include "demo/modell/verfahrenstabelle.h"

namespace {

constexpr int32_t kAufEnde = 5;
constexpr int32_t kAbAnfang = 11;
constexpr int32_t kAbEnde = 15;

std::optional<DemoSchluss> ShakerSortSchluss(const tsortdemo& demo) {
  if (demo.Schritt != kAufEnde && demo.Schritt != kAbEnde) return std::nullopt;
  if (demo.Rechts - demo.Links == 1) return DemoSchluss{meldung::kSortiertLetzteZwei, 0};
  if (demo.Vertauscht) return std::nullopt;
  return DemoSchluss{meldung::kSortiertOhneTausch, 0};
}

// The program in the code panel: j is Lauf. The way down is Bubble-Sort's
// way up mirrored; an exchange takes three presses on its line. With eight
// elements the pass over the last two always goes up, so line 16 is never
// lit, though the program needs it for other lengths.
constexpr const char* kShakerSortText[] = {
    "Links ← 1; Rechts ← 8",
    "wiederhole",
    "  Vertauscht ← falsch",
    "  für j ← Links bis Rechts − 1",
    "    wenn Feld[j] > Feld[j+1] dann",
    "      tausche Feld[j], Feld[j+1]",
    "      Vertauscht ← wahr",
    "  wenn Rechts − Links = 1 dann Ende",
    "  wenn nicht Vertauscht dann Ende",
    "  Rechts ← Rechts − 1",
    "  Vertauscht ← falsch",
    "  für j ← Rechts abwärts bis Links + 1",
    "    wenn Feld[j−1] > Feld[j] dann",
    "      tausche Feld[j−1], Feld[j]",
    "      Vertauscht ← wahr",
    "  wenn Rechts − Links = 1 dann Ende",
    "  wenn nicht Vertauscht dann Ende",
    "  Links ← Links + 1",
};

constexpr ProgrammSchritt kShakerSortSchritte[] = {
    {1, meldung::kVergleich, ProgrammZeilen(4)},
    {2, meldung::kKeinTausch, ProgrammZeilen(5)},
    {2, meldung::kTausch, ProgrammZeilen(5, 6)},
    {3, 0, ProgrammZeilen(6)},
    {4, 0, ProgrammZeilen(6, 7)},
    {kAufEnde, meldung::kGroesstesAbgespalten, ProgrammZeilen(10, 11)},
    {kAufEnde, meldung::kSortiertLetzteZwei, ProgrammZeilen(8)},
    {kAufEnde, meldung::kSortiertOhneTausch, ProgrammZeilen(9)},
    {kAbAnfang, meldung::kVergleich, ProgrammZeilen(12)},
    {kAbAnfang + 1, meldung::kKeinTausch, ProgrammZeilen(13)},
    {kAbAnfang + 1, meldung::kTausch, ProgrammZeilen(13, 14)},
    {kAbAnfang + 2, 0, ProgrammZeilen(14)},
    {kAbAnfang + 3, 0, ProgrammZeilen(14, 15)},
    {kAbEnde, meldung::kKleinstesAbgespalten, ProgrammZeilen(18)},
    {kAbEnde, meldung::kSortiertOhneTausch, ProgrammZeilen(17)},
};

std::vector<std::string> ShakerSortVariablen(const tsortdemo& demo) {
  return {"Links = " + std::to_string(demo.Links) + "  Rechts = " + std::to_string(demo.Rechts) +
              "  j = " + std::to_string(demo.Lauf),
          std::string("Vertauscht = ") + (demo.Vertauscht ? "wahr" : "falsch")};
}

const DemoProgramm kShakerSortProgramm = {kShakerSortText, kShakerSortSchritte,
                                          &ShakerSortVariablen};

constexpr Ablehnung kShakerSortAblehnungen[] = {
    {Fehlzug::NichtBenachbart, "Shaker-Sort vergleicht nur benachbarte Elemente"},
    {Fehlzug::Geordnet,
     "Shaker-Sort tauscht nur, wenn das linke Element größer ist als das rechte"},
    {Fehlzug::Sonst,
     "Shaker-Sort geht das Feld Paar für Paar abwechselnd nach rechts und wieder zurück nach "
     "links durch"},
};

}  // namespace

extern const DemoVerfahren kShakerSortVerfahren = {
    .buchstabe = 'K',
    .name = "Shaker-Sort",
    .kurz = "Shaker",
    .starten = &tsortdemo::ShakerSortStarten,
    .schritt = &tsortdemo::ShakerSortSchritt,
    .schluss = &ShakerSortSchluss,
    .programm = &kShakerSortProgramm,
    .weitereMenue = "&Shaker-Sort",
    .ablehnungen = kShakerSortAblehnungen,
};

void tsortdemo::ShakerSortStarten() {
  Links = 1;
  Rechts = 8;
  Lauf = 1;
  Vertauscht = false;
  VerfahrenStarten(kShakerSortVerfahren);
}

void tsortdemo::ShakerSortSchritt() {
  int32_t& j = Lauf;
  // The pair of this step: j and j + 1 going up, j - 1 and j going down.
  const bool auf = Schritt < kAbAnfang;
  const int32_t a = auf ? j : j - 1;
  const int32_t b = a + 1;
  // After the pair the pass moves on by one; at the end of its range it
  // splits off the element it carried there.
  const auto weiter = [&] {
    j += auf ? 1 : -1;
    if (auf) {
      Schritt = j == Rechts ? kAufEnde : 1;
    } else {
      Schritt = j == Links ? kAbEnde : kAbAnfang;
    }
  };
  switch (Schritt) {
    case 1:
    case kAbAnfang:
      MeldungAusgeben(meldung::kVergleich, a, b);
      ElementeFaerben(a, b, Farbe::Rot);
      ++Schritt;
      break;
    case 2:
    case kAbAnfang + 1:
      ++Vergleiche;
      if (Feld[a] > Feld[b]) {
        MeldungAusgeben(meldung::kTausch, a, b);
        TauschSchritt(1, Byte(a), Byte(b));
        ++Schritt;
      } else {
        MeldungAusgeben(meldung::kKeinTausch, a, b);
        ElementeFaerben(a, b, Farbe::Schwarz);
        weiter();
      }
      break;
    case 3:
    case kAbAnfang + 2:
      TauschSchritt(2, Byte(a), Byte(b));
      ++Schritt;
      break;
    case 4:
    case kAbAnfang + 3:
      TauschSchritt(3, Byte(a), Byte(b));
      Vertauscht = true;
      ElementeFaerben(a, b, Farbe::Schwarz);
      Zuweisungen += 3;
      weiter();
      break;
    case kAufEnde:
      MeldungAusgeben(meldung::kGroesstesAbgespalten, Rechts);
      ElementeFaerben(Rechts, Rechts, Farbe::Petrol);
      --Rechts;
      j = Rechts;
      Vertauscht = false;
      Schritt = kAbAnfang;
      break;
    case kAbEnde:
      MeldungAusgeben(meldung::kKleinstesAbgespalten, Links);
      ElementeFaerben(Links, Links, Farbe::Petrol);
      ++Links;
      j = Links;
      Vertauscht = false;
      Schritt = 1;
      break;
    default:
      break;
  }
}
