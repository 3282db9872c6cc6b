// SPDX-License-Identifier: GPL-3.0-or-later
// Quick-Sort step by step. Links and Rechts bound the current subarray,
// Grenze is the left scan position and LaufRechts the right one; V holds the
// pivot, and the stack keeps the bounds of the right parts still to sort.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/schritthilfen.h"
#include "demo/modell/verfahrenstabelle.h"
#include "lib/baseclss.h"
#include "lib/lifoclss.h"

namespace {

// The program in the code panel: i is Grenze, j is LaufRechts. The scans stop
// as soon as i passes j, as the engine's do; the exchange through H takes
// three presses on one line.
constexpr const char* kQuickSortText[] = {
    "Links ← 1; Rechts ← 8",
    "wiederhole",
    "  i ← Links; j ← Rechts",
    "  V ← Feld[(i + j) div 2]",
    "  solange i ≤ j",
    "    solange i ≤ j und Feld[i] < V",
    "      i ← i + 1",
    "    solange i ≤ j und Feld[j] > V",
    "      j ← j − 1",
    "    wenn i ≤ j dann",
    "      wenn Feld[i] ≠ Feld[j] dann",
    "        tausche Feld[i], Feld[j]",
    "      i ← i + 1; j ← j − 1",
    "  wenn Links < j dann",
    "    lege i, Rechts auf den Stapel",
    "    Rechts ← j",
    "  sonst wenn i < Rechts dann Links ← i",
    "  sonst wiederhole",
    "    wenn Stapel leer dann Ende",
    "    nimm Links, Rechts vom Stapel",
    "  bis Links < Rechts",
};

constexpr ProgrammSchritt kQuickSortSchritte[] = {
    {1, meldung::kVergleichselement, ProgrammZeilen(4)},
    {2, meldung::kSucheVonLinks, ProgrammZeilen(6)},
    {3, meldung::kLinksKleiner, ProgrammZeilen(6, 7)},
    {3, meldung::kLinksGroesserGleich, ProgrammZeilen(6)},
    {4, meldung::kSucheVonRechts, ProgrammZeilen(8)},
    {5, meldung::kRechtsGroesser, ProgrammZeilen(8, 9)},
    {5, meldung::kRechtsKleinerGleich, ProgrammZeilen(8)},
    {6, meldung::kGleichKeinTausch, ProgrammZeilen(11, 13)},
    {6, meldung::kTausch, ProgrammZeilen(11, 12)},
    {7, 0, ProgrammZeilen(12)},
    {8, 0, ProgrammZeilen(12, 13)},
    {9, meldung::kZerlegt, ProgrammZeilen(5)},
    {10, meldung::kTeilfeld, ProgrammZeilen(14, 15, 16)},
    {10, meldung::kEinElement, ProgrammZeilen(14)},
    {11, meldung::kTeilfeld, ProgrammZeilen(17)},
    {11, meldung::kEinElement, ProgrammZeilen(17)},
    {12, meldung::kSortiert, ProgrammZeilen(19)},
    {12, meldung::kTeilfeld, ProgrammZeilen(20, 21)},
    {12, meldung::kEinElement, ProgrammZeilen(20, 21)},
};

std::vector<std::string> QuickSortVariablen(const tsortdemo& demo) {
  return {"Links = " + std::to_string(demo.Links) + "  Rechts = " + std::to_string(demo.Rechts) +
              "  i = " + std::to_string(demo.Grenze) + "  j = " + std::to_string(demo.LaufRechts),
          StapelText(demo.Stapel.get())};
}

const DemoProgramm kQuickSortProgramm = {kQuickSortText, kQuickSortSchritte, &QuickSortVariablen};

constexpr Ablehnung kQuickSortAblehnungen[] = {
    {Fehlzug::Geordnet, "Quick-Sort tauscht nur, wenn das linke Element größer ist als das rechte"},
    {Fehlzug::Sonst,
     "Quick-Sort tauscht erst, wenn die Suchen von links und von rechts je ein Element "
     "gefunden haben, das auf die andere Seite des Vergleichselements gehört"},
};

}  // namespace

// Quick-Sort shows its final message itself, when the stack is empty.
extern const DemoVerfahren kQuickSortVerfahren = {
    .buchstabe = 'Q',
    .name = "Quick-Sort",
    .kurz = "Quick",
    .starten = &tsortdemo::QuickSortStarten,
    .schritt = &tsortdemo::QuickSortSchritt,
    .stapel = true,
    .indexLabels = true,
    .programm = &kQuickSortProgramm,
    .ablehnungen = kQuickSortAblehnungen,
};

void tsortdemo::QuickSortStarten() {
  Links = 1;
  Grenze = 1;
  Rechts = 8;
  LaufRechts = 8;
  // A stack left by a demonstration that a menu command interrupted goes here.
  Stapel = std::make_unique<TLifo>();
  VerfahrenStarten(kQuickSortVerfahren);
}

// After an exchange or an equal pair both scans move on by one place.
void tsortdemo::QuickWeiterNachTausch() {
  int32_t& i = Grenze;
  int32_t& j = LaufRechts;
  ElementeFaerben(i, j, Farbe::Schwarz);
  ++i;
  --j;
  fenster_->IndizesFaerben(Byte(i), Byte(j));
  Schritt = i <= j ? 2 : 9;
}

int32_t tsortdemo::ObenNehmen() {
  const auto* oben = dynamic_cast<const TInteger*>(Stapel->top());
  const int32_t wert = oben ? oben->getValue() : 0;
  Stapel->pop();
  return wert;
}

void tsortdemo::QuickSortSchritt() {
  // The stack lives from the start to the end or abort; without it no
  // Quick-Sort demonstration is running.
  if (!Stapel) return;
  int32_t& l = Links;
  int32_t& r = Rechts;
  int32_t& i = Grenze;
  int32_t& j = LaufRechts;
  switch (Schritt) {
    case 1: {
      const int32_t mitte = (i + j) / 2;
      MeldungAusgeben(meldung::kVergleichselement, i, j, mitte);
      fenster_->IndexFaerben(Byte(i), Farbe::Gelb);
      fenster_->IndexFaerben(Byte(j), Farbe::Hellgruen);
      ElementKopieren(mitte, -1, Farbe::Rot);
      ++Zuweisungen;
      Schritt = 2;
      break;
    }
    case 2:
      MeldungAusgeben(meldung::kSucheVonLinks, i, -1);
      ElementeFaerben(-1, i, Farbe::Rot);
      Schritt = 3;
      break;
    case 3:
      ++Vergleiche;
      if (Feld[i] < Feld[-1]) {
        MeldungAusgeben(meldung::kLinksKleiner, i, -1);
        ElementeFaerben(i, i, Farbe::Schwarz);
        ++i;
        fenster_->IndexFaerben(Byte(i - 1), i - 1 == j ? Farbe::Hellgruen : Farbe::Schwarz);
        fenster_->IndexFaerben(Byte(i), i == j ? Farbe::Oliv : Farbe::Gelb);
        Schritt = i <= j ? 2 : 9;
      } else {
        MeldungAusgeben(meldung::kLinksGroesserGleich, i, -1);
        Schritt = 4;
      }
      break;
    case 4:
      MeldungAusgeben(meldung::kSucheVonRechts, j, -1);
      ElementeFaerben(-1, j, Farbe::Rot);
      Schritt = 5;
      break;
    case 5:
      ++Vergleiche;
      if (Feld[j] > Feld[-1]) {
        MeldungAusgeben(meldung::kRechtsGroesser, j, -1);
        ElementeFaerben(j, j, Farbe::Schwarz);
        --j;
        fenster_->IndexFaerben(Byte(j + 1), j + 1 == i ? Farbe::Gelb : Farbe::Schwarz);
        fenster_->IndexFaerben(Byte(j), i == j ? Farbe::Oliv : Farbe::Hellgruen);
        Schritt = i <= j ? 4 : 9;
      } else {
        MeldungAusgeben(meldung::kRechtsKleinerGleich, j, -1);
        Schritt = 6;
      }
      break;
    case 6:
      if (Feld[i] == Feld[j]) {
        MeldungAusgeben(meldung::kGleichKeinTausch, i, j);
        QuickWeiterNachTausch();
      } else {
        MeldungAusgeben(meldung::kTausch, i, j);
        TauschSchritt(1, Byte(i), Byte(j));
        Schritt = 7;
      }
      break;
    case 7:
      TauschSchritt(2, Byte(i), Byte(j));
      Schritt = 8;
      break;
    case 8:
      TauschSchritt(3, Byte(i), Byte(j));
      Zuweisungen += 3;
      QuickWeiterNachTausch();
      break;
    case 9: {
      const int32_t k = j < l ? j + 2 : j + 1;
      ElementeFaerben(k, k, Farbe::Petrol);
      MeldungAusgeben(meldung::kZerlegt, l, r, -1);
      fenster_->IndexFaerben(Byte(i), Farbe::Schwarz);
      fenster_->IndexFaerben(Byte(j), Farbe::Schwarz);
      Schritt = 10;
      break;
    }
    case 10:
      if (l < j) {
        // The right part waits on the stack: left bound first, right bound on top.
        Stapel->push(TInteger::Create(i));
        Stapel->push(TInteger::Create(r));
        r = j;
        i = l;
        MeldungAusgeben(meldung::kTeilfeld, l, j);
        Schritt = 1;
      } else {
        ElementeFaerben(l, l, Farbe::Petrol);
        MeldungAusgeben(meldung::kEinElement, l);
        Schritt = 11;
      }
      break;
    case 11:
      if (i < r) {
        l = i;
        j = r;
        MeldungAusgeben(meldung::kTeilfeld, i, r);
        Schritt = 1;
      } else {
        ElementeFaerben(r, r, Farbe::Petrol);
        MeldungAusgeben(meldung::kEinElement, r);
        Schritt = 12;
      }
      break;
    case 12:
      if (Stapel->empty()) {
        MeldungAusgeben(meldung::kSortiert);
        Fertig = true;
      } else {
        r = ObenNehmen();
        j = r;
        i = ObenNehmen();
        l = i;
        if (i == j) {
          ElementeFaerben(r, r, Farbe::Petrol);
          MeldungAusgeben(meldung::kEinElement, r);
        } else {
          MeldungAusgeben(meldung::kTeilfeld, i, j);
          Schritt = 1;
        }
      }
      break;
    default:
      break;
  }
}
