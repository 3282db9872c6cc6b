// SPDX-License-Identifier: GPL-3.0-or-later
// The Bubble-Sort engine: exact messages, bars and its end tests.
#include <gtest/gtest.h>

#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

TEST_F(DemoTest, BubbleSortFirstExchangeGoesThroughH) {
  demo.FeldAbsteigend();
  demo.BubbleSortStarten();
  EXPECT_EQ(fenster.sortierInfo, "Bubble-Sort");
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"Feld schwarz", "M Vergleich der Elemente 1 und 2", "R1=80 rot", "R2=70 rot"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"M Tausch der Elemente 1 und 2", "RH=80 rot"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"R1=70 rot"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"R2=80 rot", "RH=0 flaeche", "R1=70 schwarz", "R2=80 schwarz"}));
  // The exchange message stays through its three steps; H keeps its value unseen.
  EXPECT_EQ(fenster.meldung, (Zeilen{"Tausch der Elemente 1 und 2"}));
  EXPECT_EQ(demo.Feld[0], 80);
  EXPECT_EQ(demo.Vergleiche, 1);
  EXPECT_EQ(demo.Zuweisungen, 3);
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Vergleich der Elemente 2 und 3", "R2=80 rot", "R3=60 rot"}));
}

TEST_F(DemoTest, BubbleSortPassEndSplitsOffTheLargest) {
  demo.FeldAufsteigend();
  demo.Feld[7] = 80;
  demo.Feld[8] = 70;  // one exchange in the first pass, so the pass ends with message 10
  demo.BubbleSortStarten();
  while (demo.Schritt != 5) demo.Weiter();
  fenster.Protokoll();
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Das Element 8 ist am größten und kann abgespalten werden", "R8=80 petrol"}));
  EXPECT_EQ(demo.Grenze, 7);
  EXPECT_FALSE(demo.Vertauscht);
  // The second pass has no exchange: it ends without message 10.
  EXPECT_EQ(BisZumEnde(), 13);
  EXPECT_EQ(fenster.meldung.front(), kSchluss11);
}

TEST_F(DemoTest, BubbleSortPassOverTwoElementsEndsTheDemonstrationFirst) {
  // Every pass down to the one over 1..3 exchanges; the pass over 1 and 2 does
  // not, and still ends with message 12, not 11.
  const uint8_t werte[8] = {10, 80, 70, 60, 50, 40, 30, 20};
  demo.FeldAufsteigend();
  for (int32_t k = 1; k <= 8; ++k) demo.Feld[k] = werte[k - 1];
  demo.BubbleSortStarten();
  BisZumEnde();
  EXPECT_FALSE(demo.Vertauscht);
  EXPECT_EQ(demo.Grenze, 2);
  EXPECT_EQ(fenster.meldung.front(), kSchluss12);
  EXPECT_EQ(demo.Zuweisungen, 3 * (6 + 5 + 4 + 3 + 2 + 1));
}

}  // namespace
