// SPDX-License-Identifier: GPL-3.0-or-later
// The step back: any mix of presses, the stack, and when the history is forgotten.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lib/baseclss.h"
#include "lib/lifoclss.h"
#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// One moment of a demonstration: what the window shows and what the model holds.
struct Moment {
  FakeFenster::Sicht sicht;
  DemoFeld feld;
  int32_t vergleiche;
  int32_t zuweisungen;
  int32_t schritt;
  bool fertig;
  int stapel;  // elements on the stack; -1 without a stack
};

Moment Jetzt(const tsortdemo& demo, const FakeFenster& fenster) {
  return {fenster.Jetzt(),
          demo.Feld,
          demo.Vergleiche,
          demo.Zuweisungen,
          demo.Schritt,
          demo.Fertig,
          demo.Stapel ? demo.Stapel->count() : -1};
}

void ErwarteGleich(const Moment& ist, const Moment& soll, const std::string& wo) {
  EXPECT_TRUE(ist.sicht == soll.sicht) << wo << ": the window differs";
  EXPECT_EQ(ist.feld.zellen, soll.feld.zellen) << wo;
  EXPECT_EQ(ist.vergleiche, soll.vergleiche) << wo;
  EXPECT_EQ(ist.zuweisungen, soll.zuweisungen) << wo;
  EXPECT_EQ(ist.schritt, soll.schritt) << wo;
  EXPECT_EQ(ist.fertig, soll.fertig) << wo;
  EXPECT_EQ(ist.stapel, soll.stapel) << wo;
}

struct Rueckfall {
  char verfahren;
  Fuellung fuellung;
  uint32_t saat;  // for the random data and for the order of presses
};

std::ostream& operator<<(std::ostream& aus, const Rueckfall& r) {
  const char* namen[] = {"ascending", "descending", "equal", "worst case", "random", "own"};
  return aus << r.verfahren << ", " << namen[static_cast<int>(r.fuellung)] << ", seed " << r.saat;
}

class Zurueckgehen : public ::testing::TestWithParam<Rueckfall> {};

// Forward presses alone give the reference: the moment after the start and
// after every press, and the drawing calls of every press. Then a random mix
// of forward and back presses must meet the reference at every position and
// repeat each press's calls exactly.
TEST_P(Zurueckgehen, AnyMixOfPressesMatchesForwardPressesAlone) {
  const Rueckfall fall = GetParam();

  tsortdemo vorbild;
  FakeFenster vorbildFenster(vorbild);
  vorbild.FensterSetzen(&vorbildFenster);
  Fuellen(vorbild, fall.fuellung, fall.saat);
  Starten(vorbild, fall.verfahren);
  vorbildFenster.Protokoll();
  std::vector<Moment> momente{Jetzt(vorbild, vorbildFenster)};
  std::vector<std::vector<std::string>> aufrufe{{}};
  while (!vorbild.Fertig) {
    ASSERT_LT(momente.size(), 500u);
    vorbild.Weiter();
    momente.push_back(Jetzt(vorbild, vorbildFenster));
    aufrufe.push_back(vorbildFenster.Protokoll());
  }
  const size_t ende = momente.size() - 1;

  tsortdemo demo;
  FakeFenster fenster(demo);
  demo.FensterSetzen(&fenster);
  Fuellen(demo, fall.fuellung, fall.saat);
  Starten(demo, fall.verfahren);
  fenster.Protokoll();
  EXPECT_FALSE(fenster.zurueck);

  std::mt19937 wahl(fall.saat * 7919u + static_cast<uint32_t>(fall.verfahren));
  size_t stelle = 0;
  size_t rueckwaerts = 0;
  std::vector<std::string> mitschrift;  // the first memo line of every press that goes further
  size_t weitesteStelle = 0;
  // Walk to the end, then a little back and forth there, then forward to it again.
  for (int runde = 0; runde < 4000 && !(stelle == ende && rueckwaerts >= 3); ++runde) {
    const bool zurueck = stelle > 0 && std::bernoulli_distribution(0.4)(wahl);
    if (zurueck) {
      demo.SchrittZurueck();
      --stelle;
      ++rueckwaerts;
      fenster.Protokoll();
    } else if (stelle < ende) {
      demo.Weiter();
      ++stelle;
      const std::vector<std::string> calls = fenster.Protokoll();
      EXPECT_EQ(calls, aufrufe[stelle]) << "press " << stelle;
      if (stelle > weitesteStelle) {
        weitesteStelle = stelle;
        mitschrift.push_back(fenster.meldung.empty() ? "" : fenster.meldung.front());
      }
    } else {
      continue;
    }
    ErwarteGleich(Jetzt(demo, fenster), momente[stelle], "position " + std::to_string(stelle));
    EXPECT_EQ(fenster.zurueck, stelle > 0) << "position " << stelle;
    if (::testing::Test::HasFailure()) return;
  }
  ASSERT_EQ(stelle, ende);
  EXPECT_GE(rueckwaerts, 3u);
  std::vector<std::string> vorbildMitschrift;
  for (size_t k = 1; k <= ende; ++k) vorbildMitschrift.push_back(momente[k].sicht.meldung.front());
  EXPECT_EQ(mitschrift, vorbildMitschrift);
  EXPECT_EQ(demo.Vergleiche, vorbild.Vergleiche);
  EXPECT_EQ(demo.Zuweisungen, vorbild.Zuweisungen);
  EXPECT_EQ(fenster.meldung, vorbildFenster.meldung);

  // Back from the start of the demonstration there is nowhere to go.
  while (demo.ZurueckMoeglich()) demo.SchrittZurueck();
  ErwarteGleich(Jetzt(demo, fenster), momente[0], "after the start");
  fenster.Protokoll();
  demo.SchrittZurueck();
  EXPECT_TRUE(fenster.Protokoll().empty());
  ErwarteGleich(Jetzt(demo, fenster), momente[0], "back at the start");
}

std::vector<Rueckfall> Rueckfaelle() {
  std::vector<Rueckfall> faelle;
  for (const DemoVerfahren* zeile : DemoVerfahrenTabelle()) {
    const char verfahren = zeile->buchstabe;
    for (Fuellung fuellung : {Fuellung::Aufsteigend, Fuellung::Absteigend, Fuellung::Gleich,
                              Fuellung::SchlechtesterFall, Fuellung::Eigene}) {
      faelle.push_back({verfahren, fuellung, 1});
    }
    for (uint32_t saat : {2u, 3u, 4u, 5u}) faelle.push_back({verfahren, Fuellung::Zufall, saat});
  }
  return faelle;
}

INSTANTIATE_TEST_SUITE_P(AlleVerfahren, Zurueckgehen, ::testing::ValuesIn(Rueckfaelle()));

TEST_F(DemoTest, BackAfterTheFinalMessageShowsTheStepBeforeIt) {
  demo.FeldAbsteigend();
  demo.QuickSortStarten();
  int druecke = BisZumEnde();
  ASSERT_EQ(druecke, 84);
  ASSERT_EQ(fenster.meldung.front(), kSchluss45);
  demo.SchrittZurueck();
  EXPECT_FALSE(demo.Fertig);
  EXPECT_NE(fenster.meldung.front(), kSchluss45);
  // One press shows the final message again with the same counts.
  demo.Weiter();
  EXPECT_TRUE(demo.Fertig);
  EXPECT_EQ(fenster.meldung, (Zeilen{kSchluss45, Anzahlen(24, 17)}));
}

// The stack's values, top first; the stack itself stays as it is.
std::vector<int32_t> StapelWerte(TLifo& stapel) {
  std::unique_ptr<TLifo> kopie = stapel.copy();
  std::vector<int32_t> werte;
  for (; !kopie->empty(); kopie->pop()) {
    werte.push_back(dynamic_cast<const TInteger&>(*kopie->top()).getValue());
  }
  return werte;
}

TEST_F(DemoTest, BackRestoresTheStackThatAPopEmptied) {
  demo.FeldSchlechtesterFall();
  demo.QuickSortStarten();
  // Up to the first pop from the stack of six pairs.
  while (demo.Stapel->count() < 12) demo.Weiter();
  const std::vector<int32_t> voll = StapelWerte(*demo.Stapel);
  EXPECT_EQ(voll, (std::vector<int32_t>{3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}));
  while (demo.Stapel->count() == 12) demo.Weiter();
  ASSERT_EQ(demo.Stapel->count(), 10);
  demo.SchrittZurueck();
  ASSERT_NE(demo.Stapel, nullptr);
  EXPECT_EQ(StapelWerte(*demo.Stapel), voll);
}

TEST_F(DemoTest, HistoryIsForgottenByStartsAbortAndTheClearingPress) {
  struct Fall {
    const char* was;
    std::function<void(tsortdemo&)> tun;
  };
  const Fall faelle[] = {
      {"start", [](tsortdemo& d) { d.FeldAufsteigend(), d.InsertionSortStarten(); }},
      {"abort", [](tsortdemo& d) { d.Abbrechen(); }},
      {"clearing press",
       [](tsortdemo& d) {
         while (!d.Fertig) d.Weiter();
         d.Weiter();
       }},
  };
  for (const Fall& fall : faelle) {
    demo.FeldAbsteigend();
    demo.SelectionSortStarten();
    EXPECT_FALSE(demo.ZurueckMoeglich()) << fall.was;
    Druecke(5);
    ASSERT_TRUE(demo.ZurueckMoeglich()) << fall.was;
    ASSERT_TRUE(fenster.zurueck) << fall.was;
    fall.tun(demo);
    EXPECT_FALSE(demo.ZurueckMoeglich()) << fall.was;
    EXPECT_FALSE(fenster.zurueck) << fall.was;
    // Going back then changes nothing at all.
    const FakeFenster::Sicht vorher = fenster.Jetzt();
    const int32_t vergleiche = demo.Vergleiche;
    fenster.Protokoll();
    demo.SchrittZurueck();
    EXPECT_TRUE(fenster.Protokoll().empty()) << fall.was;
    EXPECT_TRUE(fenster.Jetzt() == vorher) << fall.was;
    EXPECT_EQ(demo.Vergleiche, vergleiche) << fall.was;
  }
}

TEST_F(DemoTest, BackRestoresLabelsAndBarsLeftFromTheDemonstrationBefore) {
  // Quick-Sort colours labels and leaves V drawn; a Bubble-Sort started in
  // the middle keeps them, and going back must keep them too.
  demo.FeldSchlechtesterFall();
  demo.QuickSortStarten();
  Druecke(6);
  demo.FeldAbsteigend();
  demo.BubbleSortStarten();
  const FakeFenster::Sicht start = fenster.Jetzt();
  ASSERT_TRUE(start.labels[0].has_value());
  Druecke(7);
  while (demo.ZurueckMoeglich()) demo.SchrittZurueck();
  EXPECT_TRUE(fenster.Jetzt() == start);
  EXPECT_TRUE(demo.Anzeige().balken[0].gezeichnet);
}

}  // namespace
