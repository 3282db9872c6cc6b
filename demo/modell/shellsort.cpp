// SPDX-License-Identifier: GPL-3.0-or-later
// Shell-Sort step by step, as the comparison times it: insertion along the
// chain 1, 1 + g, 1 + 2g, ... for each gap g, the gaps those of the timed
// core (3 and 1 for eight elements). Links holds the gap, Grenze the position
// of the element the current step inserts (held in V), Lauf the scan
// position moving left by g. The labels of the current chain are olive.
//
// The counts are the core's: the scan stops at the chain's start by the
// index test, without a comparison, and an element not below its
// predecessor is copied back from V, one assignment as the core counts it.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/schritthilfen.h"
#include "demo/modell/verfahrenstabelle.h"

namespace {

// The timed core's first gap for eight elements: 2^k - 1 for the largest power
// of two below 8. The demonstration does not reach into the comparison's
// cores for it; tests/demo/modell/demo_kernvergleich_test compares every count
// with the core's, which a different gap would not match.
constexpr int32_t kStartSchrittweite = 3;

// The pass with gap 1 was the last one once its chain is inserted.
std::optional<DemoSchluss> ShellSortSchluss(const tsortdemo& demo) {
  if (demo.Links >= 1) return std::nullopt;
  return DemoSchluss{meldung::kSortiertBisElement, 8};
}

// The program in the code panel: g is Links, i is Grenze, j is Lauf. Within
// one gap i moves along the chain from 1, by g, as the timed core does. The
// press that inserts a chain's last element also halves g.
constexpr const char* kShellSortText[] = {
    "g ← 3",
    "solange g ≥ 1",
    "  für i ← g + 1 bis 8 Schritt g",
    "    V ← Feld[i]; j ← i − g",
    "    solange j ≥ 1 und Feld[j] > V",
    "      Feld[j+g] ← Feld[j]; j ← j − g",
    "    Feld[j+g] ← V",
    "  g ← g div 2",
};

constexpr ProgrammSchritt kShellSortSchritte[] = {
    {1, meldung::kSchrittweite, ProgrammZeilen(2)},
    {2, meldung::kEinordnenKette, ProgrammZeilen(3)},
    {2, meldung::kEinordnen, ProgrammZeilen(3)},
    {3, meldung::kKopiere, ProgrammZeilen(4)},
    {4, meldung::kVergleich, ProgrammZeilen(5)},
    {5, meldung::kVerschieben, ProgrammZeilen(5, 6)},
    {5, meldung::kEinfuegestelle, ProgrammZeilen(5, 7, 8), 1},
    {5, meldung::kEinfuegestelle, ProgrammZeilen(5, 7)},
    {6, meldung::kEinfuegestelle, ProgrammZeilen(5, 7, 8), 1},
    {6, meldung::kEinfuegestelle, ProgrammZeilen(5, 7)},
    {kJederSchritt, meldung::kSortiertBisElement, ProgrammZeilen(2)},
};

std::vector<std::string> ShellSortVariablen(const tsortdemo& demo) {
  return {"g = " + std::to_string(demo.Links) + "   i = " + std::to_string(demo.Grenze) +
          "   j = " + std::to_string(demo.Lauf)};
}

const DemoProgramm kShellSortProgramm = {kShellSortText, kShellSortSchritte, &ShellSortVariablen};

constexpr Ablehnung kShellSortAblehnungen[] = {
    {Fehlzug::MitV,
     "Shell-Sort fügt V erst ein, wenn in seiner Folge links davon kein größeres Element mehr "
     "steht"},
    {Fehlzug::OhneV, "Die Einfügestelle ist gefunden: Shell-Sort fügt jetzt V dort ein"},
    {Fehlzug::FalscheStelle,
     "Shell-Sort fügt V in seiner Folge direkt hinter dem ersten Element ein, das nicht größer "
     "ist"},
    {Fehlzug::AndererAbstand,
     "Shell-Sort vergleicht und verschiebt nur Elemente, die eine Schrittweite auseinanderliegen"},
    {Fehlzug::NichtGroesserAlsV, "Shell-Sort verschiebt nur Elemente, die größer sind als V"},
    {Fehlzug::Sonst,
     "Shell-Sort fügt bei jeder Schrittweite die Elemente einer Folge der Reihe nach von links "
     "her ein"},
};

// An element moves one gap on; the held element goes to its place.
constexpr Einzelzug kShellSortZuege[] = {
    {meldung::kVerschieben, 0, 2},
    {meldung::kEinfuegestelle, 0, 1},
};

}  // namespace

extern const DemoVerfahren kShellSortVerfahren = {
    .buchstabe = 'L',
    .name = "Shell-Sort",
    .kurz = "Shell",
    .starten = &tsortdemo::ShellSortStarten,
    .schritt = &tsortdemo::ShellSortSchritt,
    .schluss = &ShellSortSchluss,
    .indexLabels = true,
    .programm = &kShellSortProgramm,
    .weitereMenue = "S&hell-Sort",
    .ablehnungen = kShellSortAblehnungen,
    .zuege = kShellSortZuege,
    .zugMitV = true,
    .zugFrage = "Welches Element verschiebt Shell-Sort als Nächstes, und wohin?",
};

void tsortdemo::ShellSortStarten() {
  Links = kStartSchrittweite;
  Grenze = Links + 1;
  Lauf = Grenze;
  VerfahrenStarten(kShellSortVerfahren);
}

// V has gone to its place: on along the chain, or to the next gap.
void tsortdemo::ShellEingefuegt() {
  int32_t& g = Links;
  int32_t& i = Grenze;
  ElementeFaerben(-1, -1, Farbe::Schwarz);
  ++Zuweisungen;
  i += g;
  if (i <= 8) {
    Schritt = 2;
  } else {
    g /= 2;
    Schritt = 1;
    // After the last gap no chain is marked any more.
    if (g < 1) {
      for (int32_t k = 1; k <= 8; ++k) fenster_->IndexFaerben(Byte(k), Farbe::Schwarz);
    }
  }
}

void tsortdemo::ShellSortSchritt() {
  int32_t& g = Links;
  int32_t& i = Grenze;
  int32_t& j = Lauf;
  switch (Schritt) {
    case 1:
      // A new gap: the chain from 1 is marked; no element is in place yet.
      i = g + 1;
      for (int32_t k = 1; k <= 8; ++k) {
        ElementeFaerben(k, k, Farbe::Schwarz);
        fenster_->IndexFaerben(Byte(k), (k - 1) % g == 0 ? Farbe::Oliv : Farbe::Schwarz);
      }
      MeldungAusgeben(meldung::kSchrittweite, g, 8);
      Schritt = 2;
      break;
    case 2:
      // The chain below i is sorted, as the part below i in Insertion-Sort.
      for (int32_t k = 1; k <= i - g; k += g) ElementeFaerben(k, k, Farbe::Petrol);
      if (g == 1) {
        MeldungAusgeben(meldung::kEinordnen, i, 1, i - 1);
      } else {
        MeldungAusgeben(meldung::kEinordnenKette, i, g);
      }
      Schritt = 3;
      break;
    case 3:
      MeldungAusgeben(meldung::kKopiere, i, -1);
      ElementKopieren(i, -1, Farbe::Schwarz);
      ++Zuweisungen;
      j = i - g;
      Schritt = 4;
      break;
    case 4:
      MeldungAusgeben(meldung::kVergleich, -1, j);
      ElementeFaerben(-1, j, Farbe::Rot);
      Schritt = 5;
      break;
    case 5:
      ++Vergleiche;
      if (Feld[j] > Feld[-1]) {
        MeldungAusgeben(meldung::kVerschieben, j, -1, j + g);
        ElementKopieren(j, j + g, Farbe::Petrol);
        ElementeFaerben(-1, j, Farbe::Schwarz);
        ++Zuweisungen;
        j -= g;
        // Past the chain's start the next press inserts without a comparison.
        Schritt = j > 0 ? 4 : 6;
      } else {
        MeldungAusgeben(meldung::kEinfuegestelle, -1, j + g);
        ElementKopieren(-1, j + g, Farbe::Petrol);
        ElementeFaerben(j, j, Farbe::Petrol);
        ShellEingefuegt();
      }
      break;
    case 6:
      MeldungAusgeben(meldung::kEinfuegestelle, -1, j + g);
      ElementKopieren(-1, j + g, Farbe::Petrol);
      ShellEingefuegt();
      break;
    default:
      break;
  }
}
