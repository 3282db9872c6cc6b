// SPDX-License-Identifier: GPL-3.0-or-later
// The Quick-Sort engine: exact messages, bars, labels and its stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "lib/lifoclss.h"
#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// Ascending fill 10 to 80: the middle of 1..8 is (1+8)/2 = 4, so V takes 40, which stays the only
// assignment up to the end of this test.
TEST_F(DemoTest, QuickSortFirstPartitionOfSortedData) {
  demo.FeldAufsteigend();
  demo.QuickSortStarten();
  EXPECT_EQ(fenster.sortierInfo, "Quick-Sort");
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"Feld schwarz",
                    "M Kopiere das mittlere Element des Feldes von 1 bis 8 (nämlich das Element 4)",
                    "M nach V, um es als Vergleichselement zu benutzen", "L1 gelb", "L8 hellgruen",
                    "RV=40 rot"}));
  EXPECT_EQ(demo.Zuweisungen, 1);

  const std::string links = ", um von links ein Element zu suchen,";
  const std::string rechts = ", um von rechts ein Element zu suchen,";
  // Each comparison takes two presses, one for the comparison and one for its outcome. The left
  // scan passes 1 to 3 and stops on 4, equal to V; the right scan passes 8 down to 5. That gives
  // 16 presses for eight comparisons.
  Zeilen erwartet;
  for (int k = 1; k <= 3; ++k) {
    erwartet.push_back("Vergleich der Elemente " + std::to_string(k) + " und V" + links);
    erwartet.push_back("Das Element " + std::to_string(k) + " ist kleiner als das Element V");
  }
  erwartet.push_back("Vergleich der Elemente 4 und V" + links);
  erwartet.push_back("Das Element 4 ist größer oder gleich dem Element V");
  for (int k = 8; k >= 5; --k) {
    erwartet.push_back("Vergleich der Elemente " + std::to_string(k) + " und V" + rechts);
    erwartet.push_back("Das Element " + std::to_string(k) + " ist größer als das Element V");
  }
  EXPECT_EQ(Druecke(16), erwartet);
  // Both scans stand on the middle element.
  EXPECT_EQ(fenster.LabelAn(4), Farbe::Oliv);
  for (int k : {1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(fenster.LabelAn(k), Farbe::Schwarz) << k;

  // The right scan's ninth comparison also stops on 4; the equal pair is not exchanged, and both
  // scans step past it to 5 and 3.
  EXPECT_EQ(Druecke(3), (Zeilen{"Vergleich der Elemente 4 und V" + rechts,
                                "Das Element 4 ist kleiner oder gleich dem Element V",
                                "Die Element 4 und 4 sind gleich und werden daher nicht "
                                "ausgetauscht"}));
  EXPECT_EQ(fenster.LabelAn(5), Farbe::Gelb);
  EXPECT_EQ(fenster.LabelAn(3), Farbe::Hellgruen);
  EXPECT_EQ(fenster.LabelAn(4), Farbe::Schwarz);
  // Discards the log so that the next check sees only the following press.
  fenster.Protokoll();

  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"R4=40 petrol",
                    "M Das Feld von 1 bis 8 ist zerlegt. Im linken Teil stehen alle Elemente, die",
                    "M kleiner oder gleich dem Element V, im rechten, die größer oder gleich sind",
                    "L5 schwarz", "L3 schwarz"}));
  demo.Weiter();
  EXPECT_EQ(fenster.meldung, (Zeilen{"Nun wird das Teilfeld von 1 bis 3 bearbeitet"}));
  // The right part 5..8 waits on the stack: left bound below, right bound on top.
  ASSERT_NE(demo.Stapel, nullptr);
  EXPECT_EQ(demo.Stapel->count(), 2);
  // Nine comparisons: four by the left scan and five by the right one; there is no exchange, so
  // the copy to V is still the only assignment.
  EXPECT_EQ(demo.Vergleiche, 9);
  EXPECT_EQ(demo.Zuweisungen, 1);
}

// 80 in cell 1 stops the left scan and 10 in cell 8 stops the right one, after one comparison
// each.
TEST_F(DemoTest, QuickSortExchange) {
  demo.FeldAbsteigend();
  demo.QuickSortStarten();
  EXPECT_EQ(Druecke(4), (Zeilen{"Vergleich der Elemente 1 und V, um von links ein Element zu "
                                "suchen,",
                                "Das Element 1 ist größer oder gleich dem Element V",
                                "Vergleich der Elemente 8 und V, um von rechts ein Element zu "
                                "suchen,",
                                "Das Element 8 ist kleiner oder gleich dem Element V"}));
  fenster.Protokoll();
  // The exchange runs through H over three presses: H takes 80, cell 1 takes 10, then cell 8 takes
  // 80 and H is cleared. With the copy to V that makes four assignments.
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"M Tausch der Elemente 1 und 8", "RH=80 rot"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"R1=10 rot"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"R8=80 rot", "RH=0 flaeche", "R1=10 schwarz", "R8=80 schwarz", "Paar 2,7"}));
  EXPECT_EQ(demo.Zuweisungen, 4);
  EXPECT_EQ(fenster.LabelAn(1), Farbe::Schwarz);
  EXPECT_EQ(fenster.LabelAn(8), Farbe::Schwarz);
  // After the exchange the scans move inward to 2 and 7, and this new pair is marked.
  EXPECT_EQ(fenster.LabelAn(2), Farbe::Gelb);
  EXPECT_EQ(fenster.LabelAn(7), Farbe::Hellgruen);
  EXPECT_EQ(demo.Schritt, 2);
}

// Worst-case fill: every partition defers a one-element right part, so the stack grows to twelve
// entries, six pairs of bounds, before the first pop.
TEST_F(DemoTest, QuickSortWorstCaseStacksSixPairsThenReportsEachElement) {
  demo.FeldSchlechtesterFall();
  demo.QuickSortStarten();
  uint16_t hoechstens = 0;
  Zeilen nachErstemPop;
  bool gepoppt = false;
  while (!demo.Fertig) {
    // The count is read before the press; a smaller count after it marks a pop, and from that
    // press on the first message line of each press is kept.
    const uint16_t vorher = demo.Stapel->count();
    hoechstens = std::max(hoechstens, vorher);
    demo.Weiter();
    if (demo.Stapel->count() < vorher) gepoppt = true;
    if (gepoppt) nachErstemPop.push_back(fenster.meldung.front());
  }
  EXPECT_EQ(hoechstens, 12);
  // Each pair taken from the stack is a part of one element.
  const std::string einzeln = " ist sortiert, da es nur ein Element enthält";
  // Seven messages follow the first pop: six one-element parts from 3..3 to 8..8, then the final
  // message.
  ASSERT_EQ(nachErstemPop.size(), 7u);
  for (size_t k = 0; k < 6; ++k) {
    const std::string s = std::to_string(k + 3);
    EXPECT_EQ(nachErstemPop[k], "Das Teilfeld von " + s + " bis " + s + einzeln);
  }
  EXPECT_EQ(nachErstemPop[6], kSchluss45);
}

}  // namespace
