// SPDX-License-Identifier: GPL-3.0-or-later
// The Selection-Sort engine: exact messages and bars.
#include <gtest/gtest.h>

#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// On the ascending field the first pass copies the 10 of element 1 into V and compares it with the
// 20 of element 2, which is not smaller and stays where it is. After three presses the counts are
// therefore one comparison and one assignment, the copy into V.
TEST_F(DemoTest, SelectionSortFirstSteps) {
  demo.FeldAufsteigend();
  demo.SelectionSortStarten();
  EXPECT_EQ(fenster.sortierInfo, "Selection-Sort");
  EXPECT_EQ(
      fenster.Protokoll(),
      (Zeilen{"Feld schwarz", "M Es wird das kleinste Element des Feldes von 1 bis 8 gesucht"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"M Kopiere das Element 1 nach V", "RV=10 schwarz"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"RV=10 rot", "R2=20 rot", "M Vergleich der Elemente V und 2"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Das Element 2 ist nicht kleiner als das Element V und wird nicht nach V "
                    "kopiert",
                    "RV=10 schwarz", "R2=20 schwarz"}));
  EXPECT_EQ(demo.Vergleiche, 1);
  EXPECT_EQ(demo.Zuweisungen, 1);
}

TEST_F(DemoTest, SelectionSortExchangeGoesThroughV) {
  demo.FeldAbsteigend();
  demo.SelectionSortStarten();
  Druecke(2);
  fenster.Protokoll();
  demo.Weiter();  // 70 < 80: new minimum
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Das Element 2 ist kleiner als das Element V und wird daher nach V kopiert",
                    "RV=70 rot", "RV=70 schwarz", "R2=70 schwarz"}));
  while (demo.Schritt != 5) demo.Weiter();
  // Drains the lines of the remaining comparisons of the first pass, so the next check sees only
  // what the exchange's first press draws.
  fenster.Protokoll();
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Kopiere das Element 1 nach 8, weil das kleinste Element dort ursprünglich "
                    "stand",
                    "R8=80 rot"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"M Kopiere das Element V nach 1", "R1=10 rot",
                                         "R1=10 schwarz", "R8=80 schwarz"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Das Element 1 ist am kleinsten und kann daher abgespalten werden",
                    "R1=10 petrol"}));
  // On 80 … 10 each of the seven comparisons of the first pass finds a new minimum. That gives one
  // copy of element 1 into V, seven further copies into V, and two copies for the exchange of
  // positions 1 and 8.
  EXPECT_EQ(demo.Vergleiche, 7);
  EXPECT_EQ(demo.Zuweisungen, 1 + 7 + 2);
}

TEST_F(DemoTest, SelectionSortOnSortedDataFindsEveryMinimumInPlace) {
  demo.FeldAufsteigend();
  demo.SelectionSortStarten();
  int anOrt = 0;
  while (!demo.Fertig) {
    demo.Weiter();
    // Looks at the first sentence shown after each press and counts the passes that report their
    // minimum already in place. On sorted data every pass but the last position's reports this.
    if (fenster.meldung.front().find("steht bereits an der richtigen Stelle") != std::string::npos)
      ++anOrt;
  }
  // Seven passes; position 8 gets none of its own.
  EXPECT_EQ(anOrt, 7);
}

}  // namespace
