// SPDX-License-Identifier: GPL-3.0-or-later
// Binary insertion step by step, as the timed core runs it: the element of
// position Grenze goes to V; a binary search over the places Links..Rechts
// (1 to Grenze at first) finds the lowest place whose element is not smaller
// than V; the elements from there to Grenze - 1 move up by one, the highest
// first (Lauf), and V goes to the place. MinStelle is the middle of the
// range last compared. The labels mark the range: Links yellow, Rechts lime,
// olive when one place is left.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/schritthilfen.h"
#include "demo/modell/verfahrenstabelle.h"

namespace {

constexpr int32_t kSuchen = 3;
constexpr int32_t kVerschieben = 5;

// The program in the code panel: i is Grenze, j is Lauf, m is MinStelle.
// clang-format off
constexpr const char* kBinaerText[] = {
    "für i ← 2 bis 8",
    "  V ← Feld[i]; Links ← 1; Rechts ← i",
    "  solange Links < Rechts",
    "    m ← (Links + Rechts) div 2",
    "    wenn V > Feld[m] dann",
    "      Links ← m + 1",
    "    sonst Rechts ← m",
    "  für j ← i − 1 abwärts bis Links",
    "    Feld[j+1] ← Feld[j]",
    "  Feld[Links] ← V",
};
// clang-format on

constexpr ProgrammSchritt kBinaerSchritte[] = {
    {1, meldung::kEinordnen, ProgrammZeilen(1)},
    {2, meldung::kKopiereSuchbereich, ProgrammZeilen(2)},
    {kSuchen, meldung::kMitteVergleich, ProgrammZeilen(4)},
    {kSuchen + 1, meldung::kRechtsVonMitte, ProgrammZeilen(5, 6)},
    {kSuchen + 1, meldung::kMitteOderLinks, ProgrammZeilen(5, 7)},
    {kVerschieben, meldung::kAufruecken, ProgrammZeilen(8, 9)},
    {kVerschieben, meldung::kEinfuegestelle, ProgrammZeilen(10)},
    {kJederSchritt, meldung::kSortiertBisElement, ProgrammZeilen(1)},
};

std::vector<std::string> BinaerVariablen(const tsortdemo& demo) {
  return {"i = " + std::to_string(demo.Grenze) + "  j = " + std::to_string(demo.Lauf) +
              "  m = " + std::to_string(demo.MinStelle),
          "Links = " + std::to_string(demo.Links) + "  Rechts = " + std::to_string(demo.Rechts)};
}

const DemoProgramm kBinaerProgramm = {kBinaerText, kBinaerSchritte, &BinaerVariablen};

constexpr Ablehnung kBinaerAblehnungen[] = {
    {Fehlzug::MitV,
     "Binäres Einfügen fügt V erst ein, wenn alle Elemente ab der Einfügestelle um eine Stelle "
     "nach rechts gerückt sind"},
    {Fehlzug::OhneV, "Die Einfügestelle ist frei: Binäres Einfügen fügt jetzt V dort ein"},
    {Fehlzug::FalscheStelle,
     "Binäres Einfügen findet die Einfügestelle durch Halbieren des Suchbereichs, und sie liegt "
     "woanders"},
    {Fehlzug::AndererAbstand,
     "Binäres Einfügen rückt ein Element immer nur um eine Stelle nach rechts"},
    {Fehlzug::Sonst,
     "Binäres Einfügen sucht die Einfügestelle durch Halbieren und rückt dann die Elemente ab "
     "dort, das rechte zuerst, um eine Stelle nach rechts"},
};

// An element moves up to free the place; the held element goes there.
constexpr Einzelzug kBinaerZuege[] = {
    {meldung::kAufruecken, 0, 1},
    {meldung::kEinfuegestelle, 0, 1},
};

}  // namespace

extern const DemoVerfahren kBinaeresEinfuegenVerfahren = {
    .buchstabe = 'N',
    .name = "Binäres Einfügen",
    .kurz = "Binaer",
    .starten = &tsortdemo::BinaeresEinfuegenStarten,
    .schritt = &tsortdemo::BinaeresEinfuegenSchritt,
    .schluss = &EinfuegenSchluss,
    .indexLabels = true,
    .programm = &kBinaerProgramm,
    .weitereMenue = "&Binäres Einfügen",
    .ablehnungen = kBinaerAblehnungen,
    .zuege = kBinaerZuege,
    .zugMitV = true,
    .zugFrage = "Welches Element verschiebt Binäres Einfügen als Nächstes, und wohin?",
};

void tsortdemo::BinaeresEinfuegenStarten() {
  Grenze = 2;
  Lauf = 2;
  Links = 1;
  Rechts = 2;
  VerfahrenStarten(kBinaeresEinfuegenVerfahren);
}

void tsortdemo::BinaeresEinfuegenSchritt() {
  int32_t& i = Grenze;
  int32_t& lo = Links;
  int32_t& hi = Rechts;
  int32_t& mitte = MinStelle;
  // Colours the labels of von..bis as the range lo..hi now asks; labels
  // between the bounds are black already.
  const auto bereichZeigen = [&](int32_t von, int32_t bis) {
    for (int32_t k = von; k <= bis; ++k) {
      if (k == lo && k == hi) {
        fenster_->IndexFaerben(Byte(k), Farbe::Oliv);
      } else if (k == lo) {
        fenster_->IndexFaerben(Byte(k), Farbe::Gelb);
      } else if (k == hi) {
        fenster_->IndexFaerben(Byte(k), Farbe::Hellgruen);
      } else if (k < lo || k > hi) {
        fenster_->IndexFaerben(Byte(k), Farbe::Schwarz);
      }
    }
  };
  switch (Schritt) {
    case 1:
      // The start of a pass is Insertion-Sort's: the sorted part and what is inserted.
      InsertionSortSchritt();
      break;
    case 2:
      lo = 1;
      hi = i;
      MeldungAusgeben(meldung::kKopiereSuchbereich, i, lo, hi);
      ElementKopieren(i, -1, Farbe::Schwarz);
      ++Zuweisungen;
      bereichZeigen(lo, hi);
      Schritt = kSuchen;
      break;
    case kSuchen:
      mitte = (lo + hi) / 2;
      MeldungAusgeben(meldung::kMitteVergleich, mitte, lo, hi);
      ElementeFaerben(-1, mitte, Farbe::Rot);
      Schritt = kSuchen + 1;
      break;
    case kSuchen + 1: {
      ++Vergleiche;
      const int32_t von = lo;
      const int32_t bis = hi;
      if (Feld[-1] > Feld[mitte]) {
        MeldungAusgeben(meldung::kRechtsVonMitte, mitte);
        lo = mitte + 1;
      } else {
        MeldungAusgeben(meldung::kMitteOderLinks, mitte);
        hi = mitte;
      }
      ElementeFaerben(-1, -1, Farbe::Schwarz);
      ElementeFaerben(mitte, mitte, Farbe::Petrol);
      bereichZeigen(von, bis);
      Lauf = i - 1;
      Schritt = lo < hi ? kSuchen : kVerschieben;
      break;
    }
    case kVerschieben:
      if (Lauf >= lo) {
        MeldungAusgeben(meldung::kAufruecken, Lauf, Lauf + 1, lo);
        ElementKopieren(Lauf, Lauf + 1, Farbe::Petrol);
        ++Zuweisungen;
        --Lauf;
      } else {
        MeldungAusgeben(meldung::kEinfuegestelle, -1, lo);
        ElementKopieren(-1, lo, Farbe::Petrol);
        ++Zuweisungen;
        fenster_->IndexFaerben(Byte(lo), Farbe::Schwarz);
        ++i;
        Schritt = 1;
      }
      break;
    default:
      break;
  }
}
