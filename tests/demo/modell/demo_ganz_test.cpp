// SPDX-License-Identifier: GPL-3.0-or-later
// Whole demonstrations of every method: presses, counts, final message and
// picture, on fixed and on random data.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "lib/lifoclss.h"
#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// One row of a whole run: the method letter, the fill, the presses until `Fertig`, the expected
// comparisons and assignments, and the first line of the closing message.
struct Ganz {
  char verfahren;
  Fuellung fuellung;
  int druecke;
  int vergleiche;
  int zuweisungen;
  std::string schluss;
};

// Lets gtest name a failing row by its method letter and the fill's enum number.
std::ostream& operator<<(std::ostream& aus, const Ganz& g) {
  return aus << g.verfahren << " data " << static_cast<int>(g.fuellung);
}

class GanzeDemonstration : public DemoTest, public ::testing::WithParamInterface<Ganz> {};

TEST_P(GanzeDemonstration, PressesCountsAndFinalMessage) {
  const Ganz& g = GetParam();
  Fuellen(g.fuellung);
  std::vector<uint8_t> erwartet;
  // The expected final field is the starting field sorted, taken before the method starts.
  for (int32_t k = 1; k <= 8; ++k) erwartet.push_back(demo.Feld[k]);
  std::sort(erwartet.begin(), erwartet.end());

  Starten(g.verfahren);
  EXPECT_TRUE(fenster.weiter);
  EXPECT_TRUE(fenster.abbruch);
  // `BisZumEnde` presses until the run is finished and returns how many presses that took. The
  // closing message's press is included.
  EXPECT_EQ(BisZumEnde(), g.druecke);
  EXPECT_EQ(demo.Vergleiche, g.vergleiche);
  EXPECT_EQ(demo.Zuweisungen, g.zuweisungen);
  // The last press shows two lines: the closing sentence and the counts line built from the same
  // two counters.
  EXPECT_EQ(fenster.meldung, (Zeilen{g.schluss, Anzahlen(g.vergleiche, g.zuweisungen)}));

  // The final picture: eight teal bars in sorted order, H hidden, both buttons usable.
  for (int32_t k = 1; k <= 8; ++k) {
    EXPECT_EQ(demo.Feld[k], erwartet[static_cast<size_t>(k - 1)]) << "cell " << k;
    EXPECT_EQ(fenster.BalkenAn(k).hoehe, demo.Feld[k]) << "bar " << k;
    EXPECT_EQ(fenster.BalkenAn(k).farbe, Farbe::Petrol) << "bar " << k;
  }
  // H is always empty at the end.
  EXPECT_EQ(fenster.BalkenAn(0).hoehe, 0);
  // Quick-Sort's last pivot stays drawn red in V. None of its index labels may still be in the
  // yellow, light-green or olive marking colours.
  if (g.verfahren == 'Q') {
    // Quick-Sort ends without redrawing: its last pivot still stands in V.
    EXPECT_EQ(fenster.BalkenAn(-1).farbe, Farbe::Rot);
    for (int32_t k = 1; k <= 8; ++k) {
      EXPECT_NE(fenster.LabelAn(k), Farbe::Gelb);
      EXPECT_NE(fenster.LabelAn(k), Farbe::Hellgruen);
      EXPECT_NE(fenster.LabelAn(k), Farbe::Oliv);
    }
  } else {
    // Every other method leaves V empty.
    EXPECT_EQ(fenster.BalkenAn(-1).hoehe, 0);
  }
  EXPECT_TRUE(fenster.weiter);
  EXPECT_TRUE(fenster.abbruch);

  // The next press clears the window and releases the stack.
  demo.Weiter();
  ErwarteLeer();
  EXPECT_EQ(demo.Stapel, nullptr);
  EXPECT_TRUE(demo.Fertig);
  EXPECT_EQ(demo.Verfahren, g.verfahren);
}

// Bubble-Sort on ascending data needs one pass of 7 comparisons with no exchange. On descending
// data its 84 assignments are 3 × 28. Selection-Sort always makes 28 = 7+6+…+1 comparisons.
// Insertion-Sort on ascending data pays 14 assignments, two for each of the elements 2 to 8.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, GanzeDemonstration,
    ::testing::Values(Ganz{'B', Fuellung::Aufsteigend, 14, 7, 0, kSchluss11},
                      Ganz{'B', Fuellung::Absteigend, 118, 28, 84, kSchluss12},
                      Ganz{'B', Fuellung::Gleich, 14, 7, 0, kSchluss11},
                      Ganz{'S', Fuellung::Aufsteigend, 84, 28, 7, kSchluss3},
                      Ganz{'S', Fuellung::Absteigend, 88, 28, 31, kSchluss3},
                      // Equal values: the first of equal minima stays, as on sorted data.
                      Ganz{'S', Fuellung::Gleich, 84, 28, 7, kSchluss3},
                      Ganz{'I', Fuellung::Aufsteigend, 28, 7, 14, kSchluss3},
                      Ganz{'I', Fuellung::Absteigend, 77, 35, 42, kSchluss3},
                      // Equal values: shifting stops at an equal element.
                      Ganz{'I', Fuellung::Gleich, 28, 7, 14, kSchluss3},
                      Ganz{'Q', Fuellung::Aufsteigend, 62, 21, 4, kSchluss45},
                      Ganz{'Q', Fuellung::Absteigend, 84, 24, 17, kSchluss45},
                      Ganz{'Q', Fuellung::SchlechtesterFall, 119, 35, 28, kSchluss45},
                      Ganz{'Q', Fuellung::Gleich, 88, 24, 7, kSchluss45},
                      // Shell-Sort: gaps 3 (the chain 1, 4, 7) and 1.
                      Ganz{'L', Fuellung::Aufsteigend, 38, 9, 18, kSchluss3},
                      Ganz{'L', Fuellung::Absteigend, 75, 26, 38, kSchluss3},
                      Ganz{'L', Fuellung::Gleich, 38, 9, 18, kSchluss3},
                      Ganz{'L', Fuellung::SchlechtesterFall, 55, 17, 27, kSchluss3},
                      Ganz{'P', Fuellung::Aufsteigend, 116, 27, 58, kSchlussHeap},
                      Ganz{'P', Fuellung::Absteigend, 106, 24, 52, kSchlussHeap},
                      Ganz{'P', Fuellung::Gleich, 89, 18, 43, kSchlussHeap},
                      Ganz{'P', Fuellung::SchlechtesterFall, 113, 26, 57, kSchlussHeap}));

// Each run seeds a Mersenne Twister with the run's seed and draws uniformly below the bound the
// model asks for. That gives 300 random fields for every method in the method table.
TEST_F(DemoTest, RandomFillsEndSortedWithEightTealBars) {
  std::mt19937 quelle;
  demo.ZufallSetzen([&quelle](uint32_t grenze) {
    return std::uniform_int_distribution<uint32_t>(0, grenze - 1)(quelle);
  });
  for (uint32_t saat = 0; saat < 300; ++saat) {
    for (const DemoVerfahren* zeile : DemoVerfahrenTabelle()) {
      const char verfahren = zeile->buchstabe;
      // Names the method and seed in any failure inside this loop.
      SCOPED_TRACE(testing::Message() << verfahren << " seed " << saat);
      quelle.seed(saat);
      demo.FeldZufaellig();
      std::vector<uint8_t> werte;
      for (int32_t k = 1; k <= 8; ++k) {
        // ASSERT ends the test at the first out-of-range fill, before any method runs on bad data.
        ASSERT_EQ(demo.Feld[k] % 10, 0);
        ASSERT_TRUE(demo.Feld[k] >= 10 && demo.Feld[k] <= 80);
        werte.push_back(demo.Feld[k]);
      }
      std::sort(werte.begin(), werte.end());
      // Clears the labels so that label colours left by the previous method's run cannot fail this
      // run's label check.
      fenster.labels = {};
      Starten(verfahren);
      uint16_t stapelHoechstens = 0;
      int druecke = 0;
      // The cap of 500 presses stops a run that never finishes; the ASSERT after the loop then
      // reports it.
      while (!demo.Fertig && druecke < 500) {
        demo.Weiter();
        ++druecke;
        // The stack may exist only for part of a run, so its peak is sampled after every press. It
        // must never hold more than 12 entries.
        if (demo.Stapel) stapelHoechstens = std::max(stapelHoechstens, demo.Stapel->count());
      }
      ASSERT_TRUE(demo.Fertig);
      EXPECT_LE(stapelHoechstens, 12);
      for (int32_t k = 1; k <= 8; ++k) {
        EXPECT_EQ(demo.Feld[k], werte[static_cast<size_t>(k - 1)]);
        EXPECT_EQ(fenster.BalkenAn(k).farbe, Farbe::Petrol);
        EXPECT_EQ(fenster.BalkenAn(k).hoehe, demo.Feld[k]);
        // Methods with index labels must end with each label either absent or black. The others
        // must show no labels at all.
        if (zeile->indexLabels) {
          EXPECT_TRUE(!fenster.LabelAn(k) || fenster.LabelAn(k) == Farbe::Schwarz);
        } else {
          EXPECT_FALSE(fenster.LabelAn(k).has_value());
        }
      }
      demo.Weiter();
      EXPECT_EQ(demo.Stapel, nullptr);
    }
  }
}

// A model without a window runs Quick-Sort on descending data to the same 24 comparisons as the
// table row. Its counts therefore do not depend on the drawing.
TEST_F(DemoTest, NothingHappensWithoutAWindow) {
  tsortdemo ohne;
  ohne.FeldAbsteigend();
  ohne.QuickSortStarten();
  while (!ohne.Fertig) ohne.Weiter();
  EXPECT_EQ(ohne.Vergleiche, 24);
  ohne.Weiter();
  EXPECT_EQ(ohne.Stapel, nullptr);
}

}  // namespace
