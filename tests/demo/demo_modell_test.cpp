// The demonstration model against a recording fake window: whole
// demonstrations, exact step sequences, random data, narration and the two
// step buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "demo/demo.h"
#include "tests/demo/fake_fenster.h"
#include "lib/lifoclss.h"

namespace {

using Zeilen = std::vector<std::string>;

// Builds the second line the model adds under each final message, with three spaces between the
// two counts. Anzahlen(7, 0) is the line the narration table below expects.
std::string Anzahlen(int vergleiche, int zuweisungen) {
  return "Anzahl der Vergleiche von Feldelementen: " + std::to_string(vergleiche) +
         "   Anzahl der Zuweisungen von Feldelementen: " + std::to_string(zuweisungen);
}

// The shapes of data a whole demonstration starts from; Gleich comes from a random fill whose
// generator always returns the same draw.
enum class Daten { Aufsteigend, Absteigend, Gleich, SchlechtesterFall };

class DemoTest : public ::testing::Test {
 protected:
  // The fake window is built with a reference to the model and then registered as its window, so
  // every drawing call and message is recorded. demo is declared before fenster, so it exists when
  // fenster is constructed.
  DemoTest() : fenster(demo) { demo.FensterSetzen(&fenster); }

  // Fills the eight cells. Only Gleich replaces the model's random generator, and that replacement
  // stays in place for the rest of the test.
  void Fuellen(Daten daten) {
    switch (daten) {
      case Daten::Aufsteigend:
        demo.FeldAufsteigend();
        break;
      case Daten::Absteigend:
        demo.FeldAbsteigend();
        break;
      case Daten::Gleich:
        // A random fill that draws the same value eight times.
        demo.ZufallSetzen([](uint32_t) { return 4u; });
        demo.FeldZufaellig();
        break;
      case Daten::SchlechtesterFall:
        demo.FeldSchlechtesterFall();
        break;
    }
  }

  void Starten(char verfahren) {
    switch (verfahren) {
      case 'B':
        demo.BubbleSortStarten();
        break;
      case 'S':
        demo.SelectionSortStarten();
        break;
      case 'I':
        demo.InsertionSortStarten();
        break;
      case 'Q':
        demo.QuickSortStarten();
        break;
    }
  }

  // Presses OK until the final message shows; returns the number of presses.
  int BisZumEnde(int hoechstens = 1000) {
    int druecke = 0;
    while (!demo.Fertig && druecke < hoechstens) {
      demo.Weiter();
      ++druecke;
    }
    return druecke;
  }

  // Presses OK n times and returns the first memo line after each press.
  Zeilen Druecke(int n) {
    Zeilen erste;
    for (int k = 0; k < n; ++k) {
      demo.Weiter();
      // An empty memo is recorded as an empty string, so the result keeps one entry per press.
      erste.push_back(fenster.meldung.empty() ? "" : fenster.meldung.front());
    }
    return erste;
  }

  void ErwarteLeer() {
    EXPECT_TRUE(fenster.meldung.empty());
    EXPECT_EQ(fenster.sortierInfo, "");
    EXPECT_FALSE(fenster.weiter);
    EXPECT_FALSE(fenster.abbruch);
    // Positions -1 and 0 are the helper cells V and H, and 1 to 8 the elements. After clearing,
    // all ten bars must have height 0.
    for (int32_t s = -1; s <= 8; ++s) EXPECT_EQ(fenster.BalkenAn(s).hoehe, 0) << "bar " << s;
  }

  // Declared before fenster on purpose, because the fake window's constructor takes the model.
  tsortdemo demo;
  FakeFenster fenster;
};

// ---- Whole demonstrations ---------------------------------------------------

struct Ganz {
  // Method letter as used by Starten.
  char verfahren;
  Daten daten;
  // Number of OK presses from the start until Fertig is set.
  int druecke;
  int vergleiche;
  int zuweisungen;
  // First line of the final message. The counts line under it is built from the two counts by
  // Anzahlen.
  std::string schluss;
};

// Lets gtest name a parameter in its output, printing the data shape as its enum number.
std::ostream& operator<<(std::ostream& aus, const Ganz& g) {
  return aus << g.verfahren << " data " << static_cast<int>(g.daten);
}

// The final messages, named by their message numbers: 3 ends Selection-Sort and Insertion-Sort, 11
// and 12 end Bubble-Sort, and 45 ends Quick-Sort.
const std::string kSchluss3 = "Das Element 8 ist an der richtigen Stelle - das Feld ist sortiert";
const std::string kSchluss11 =
    "Es hat bei diesem Durchgang keine Vertauschung stattgefunden - das Feld ist sortiert";
const std::string kSchluss12 =
    "Die letzten beiden Elemente wurden bearbeitet - das Feld ist sortiert";
const std::string kSchluss45 = "Das Feld ist sortiert";

class GanzeDemonstration : public DemoTest, public ::testing::WithParamInterface<Ganz> {};

TEST_P(GanzeDemonstration, PressesCountsAndFinalMessage) {
  const Ganz& g = GetParam();
  Fuellen(g.daten);
  std::vector<uint8_t> erwartet;
  // The expected final cells are the filled cells sorted, taken before the start changes them.
  for (int32_t k = 1; k <= 8; ++k) erwartet.push_back(demo.Feld[k]);
  std::sort(erwartet.begin(), erwartet.end());

  Starten(g.verfahren);
  // After a start both step buttons must be usable.
  EXPECT_TRUE(fenster.weiter);
  EXPECT_TRUE(fenster.abbruch);
  EXPECT_EQ(BisZumEnde(), g.druecke);
  EXPECT_EQ(demo.Vergleiche, g.vergleiche);
  EXPECT_EQ(demo.Zuweisungen, g.zuweisungen);
  // The memo at the end holds exactly two lines: the final message and the counts.
  EXPECT_EQ(fenster.meldung, (Zeilen{g.schluss, Anzahlen(g.vergleiche, g.zuweisungen)}));

  // The final picture: eight teal bars in sorted order, H hidden, both buttons usable.
  for (int32_t k = 1; k <= 8; ++k) {
    EXPECT_EQ(demo.Feld[k], erwartet[static_cast<size_t>(k - 1)]) << "cell " << k;
    EXPECT_EQ(fenster.BalkenAn(k).hoehe, demo.Feld[k]) << "bar " << k;
    EXPECT_EQ(fenster.BalkenAn(k).farbe, Farbe::Petrol) << "bar " << k;
  }
  // H is empty at the end for every method.
  EXPECT_EQ(fenster.BalkenAn(0).hoehe, 0);
  if (g.verfahren == 'Q') {
    // Quick-Sort ends without redrawing: its last pivot still stands in V.
    EXPECT_EQ(fenster.BalkenAn(-1).farbe, Farbe::Rot);
    for (int32_t k = 1; k <= 8; ++k) {
      EXPECT_NE(fenster.LabelAn(k), Farbe::Gelb);
      EXPECT_NE(fenster.LabelAn(k), Farbe::Hellgruen);
      EXPECT_NE(fenster.LabelAn(k), Farbe::Oliv);
    }
  } else {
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

// Worked rows: Bubble-Sort on ascending data makes one pass of 7 comparisons with no exchange and
// ends with message 11 after 14 presses. On descending data it makes 28 comparisons and 28
// exchanges of 3 assignments each through H, so 84. Selection-Sort always compares 7+6+…+1 = 28
// times and copies one element to V per pass, giving 7 assignments on sorted data. Insertion-Sort
// on ascending data compares each of the elements 2 to 8 once and copies each to V and back, 7 and
// 14.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, GanzeDemonstration,
    ::testing::Values(Ganz{'B', Daten::Aufsteigend, 14, 7, 0, kSchluss11},
                      Ganz{'B', Daten::Absteigend, 118, 28, 84, kSchluss12},
                      Ganz{'B', Daten::Gleich, 14, 7, 0, kSchluss11},
                      Ganz{'S', Daten::Aufsteigend, 84, 28, 7, kSchluss3},
                      Ganz{'S', Daten::Absteigend, 88, 28, 31, kSchluss3},
                      // Equal values: the first of equal minima stays, as on sorted data.
                      Ganz{'S', Daten::Gleich, 84, 28, 7, kSchluss3},
                      Ganz{'I', Daten::Aufsteigend, 28, 7, 14, kSchluss3},
                      Ganz{'I', Daten::Absteigend, 77, 35, 42, kSchluss3},
                      // Equal values: shifting stops at an equal element.
                      Ganz{'I', Daten::Gleich, 28, 7, 14, kSchluss3},
                      Ganz{'Q', Daten::Aufsteigend, 62, 21, 4, kSchluss45},
                      Ganz{'Q', Daten::Absteigend, 84, 24, 17, kSchluss45},
                      Ganz{'Q', Daten::SchlechtesterFall, 119, 35, 28, kSchluss45},
                      Ganz{'Q', Daten::Gleich, 88, 24, 7, kSchluss45}));

// ---- Short stretches: exact messages, bars and labels -----------------------

TEST_F(DemoTest, BubbleSortFirstExchangeGoesThroughH) {
  // Descending data puts 80 to 10 in cells 1 to 8. The first comparison, 80 against 70, leads to
  // an exchange, which takes three presses, one for each copy through H.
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
  // The H bar is drawn empty (RH=0 flaeche), yet cell 0 still holds 80 in the model.
  EXPECT_EQ(demo.Feld[0], 80);
  EXPECT_EQ(demo.Vergleiche, 1);
  EXPECT_EQ(demo.Zuweisungen, 3);
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Vergleich der Elemente 2 und 3", "R2=80 rot", "R3=60 rot"}));
}

TEST_F(DemoTest, BubbleSortPassEndSplitsOffTheLargest) {
  demo.FeldAufsteigend();
  // The data becomes 10 to 60, then 80, 70, so the first pass makes exactly one exchange, at its
  // end.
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
  // Two presses: copy element 1 to V, then compare V with element 2.
  Druecke(2);
  fenster.Protokoll();
  demo.Weiter();  // 70 < 80: new minimum
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Das Element 2 ist kleiner als das Element V und wird daher nach V kopiert",
                    "RV=70 rot", "RV=70 schwarz", "R2=70 schwarz"}));
  while (demo.Schritt != 5) demo.Weiter();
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
  EXPECT_EQ(demo.Vergleiche, 7);
  // On descending data each of the elements 2 to 8 is smaller than V and is copied there. That
  // gives 1 first copy, 7 new minima and 2 exchange copies.
  EXPECT_EQ(demo.Zuweisungen, 1 + 7 + 2);
}

TEST_F(DemoTest, SelectionSortOnSortedDataFindsEveryMinimumInPlace) {
  demo.FeldAufsteigend();
  demo.SelectionSortStarten();
  int anOrt = 0;
  while (!demo.Fertig) {
    demo.Weiter();
    // Counts the presses whose message says the minimum already stands in its place.
    if (fenster.meldung.front().find("steht bereits an der richtigen Stelle") != std::string::npos)
      ++anOrt;
  }
  // Seven passes; position 8 gets none of its own.
  EXPECT_EQ(anOrt, 7);
}

TEST_F(DemoTest, InsertionSortShiftsToPositionOneAndInsertsOnTheNextPress) {
  demo.FeldAbsteigend();
  demo.InsertionSortStarten();
  EXPECT_EQ(fenster.sortierInfo, "Insertion-Sort");
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"Feld schwarz", "R1=80 petrol",
                    "M Das Element 2 soll im sortierten Teilfeld von 1 bis 1 richtig eingeordnet "
                    "werden"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"M Kopiere das Element 2 nach V", "RV=70 schwarz"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Vergleich der Elemente V und 1", "RV=70 rot", "R1=80 rot"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Das Element 1 ist größer als das Element V und wird daher nach 2 kopiert",
                    "R2=80 petrol", "RV=70 schwarz", "R1=80 schwarz"}));
  // Position 0 is reached: no comparison message, the insertion follows.
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"M Die Einfügestelle wurde gefunden - kopiere das Element V nach 1",
                    "R1=70 petrol", "RV=70 schwarz"}));
  // Inserting element 2 took two comparisons and three assignments: copy to V, shift 80 to 2, copy
  // V to 1.
  EXPECT_EQ(demo.Vergleiche, 2);
  EXPECT_EQ(demo.Zuweisungen, 3);
  // The next press redraws the sorted part 1..2 in teal and announces element 3.
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"R1=70 petrol", "R2=80 petrol",
                    "M Das Element 3 soll im sortierten Teilfeld von 1 bis 2 richtig eingeordnet "
                    "werden"}));
}

// On ascending data the middle of 1..8 is element 4, value 40. It is copied to V (1 assignment),
// and the labels mark the left scan at 1 in yellow and the right scan at 8 in light green.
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
  Zeilen erwartet;
  // Each comparison takes two presses, the comparison and its outcome. The left scan passes 10, 20
  // and 30 and stops at element 4 (40 is not less than V). The right scan passes 80 down to 50, so
  // 16 presses in all.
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

  // The right scan then compares element 4 itself and stops there. Both indices name the same
  // element, so nothing is exchanged, and the scans move to 5 and 3.
  EXPECT_EQ(Druecke(3), (Zeilen{"Vergleich der Elemente 4 und V" + rechts,
                                "Das Element 4 ist kleiner oder gleich dem Element V",
                                "Die Element 4 und 4 sind gleich und werden daher nicht "
                                "ausgetauscht"}));
  EXPECT_EQ(fenster.LabelAn(5), Farbe::Gelb);
  EXPECT_EQ(fenster.LabelAn(3), Farbe::Hellgruen);
  EXPECT_EQ(fenster.LabelAn(4), Farbe::Schwarz);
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
  // Nine comparisons: four from the left scan and five from the right. Without an exchange the
  // only assignment is the copy to V.
  EXPECT_EQ(demo.Vergleiche, 9);
  EXPECT_EQ(demo.Zuweisungen, 1);
}

TEST_F(DemoTest, QuickSortExchange) {
  demo.FeldAbsteigend();
  demo.QuickSortStarten();
  // On descending data V is element 4, value 50. The left scan stops at once at 80 and the right
  // scan at once at 10.
  EXPECT_EQ(Druecke(4), (Zeilen{"Vergleich der Elemente 1 und V, um von links ein Element zu "
                                "suchen,",
                                "Das Element 1 ist größer oder gleich dem Element V",
                                "Vergleich der Elemente 8 und V, um von rechts ein Element zu "
                                "suchen,",
                                "Das Element 8 ist kleiner oder gleich dem Element V"}));
  fenster.Protokoll();
  demo.Weiter();
  // The exchange of 1 and 8 goes through H in three presses, like Bubble-Sort's.
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"M Tausch der Elemente 1 und 8", "RH=80 rot"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"R1=10 rot"}));
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"R8=80 rot", "RH=0 flaeche", "R1=10 schwarz", "R8=80 schwarz", "Paar 2,7"}));
  // Four assignments: the copy to V and the three copies of the exchange.
  EXPECT_EQ(demo.Zuweisungen, 4);
  EXPECT_EQ(fenster.LabelAn(1), Farbe::Schwarz);
  EXPECT_EQ(fenster.LabelAn(8), Farbe::Schwarz);
  EXPECT_EQ(fenster.LabelAn(2), Farbe::Gelb);
  EXPECT_EQ(fenster.LabelAn(7), Farbe::Hellgruen);
  // After the exchange the step counter is back at 2.
  EXPECT_EQ(demo.Schritt, 2);
}

// On the worst-case layout every partition leaves a one-element part to stack.
TEST_F(DemoTest, QuickSortWorstCaseStacksSixPairsThenReportsEachElement) {
  demo.FeldSchlechtesterFall();
  demo.QuickSortStarten();
  uint16_t hoechstens = 0;
  Zeilen nachErstemPop;
  bool gepoppt = false;
  while (!demo.Fertig) {
    const uint16_t vorher = demo.Stapel->count();
    hoechstens = std::max(hoechstens, vorher);
    demo.Weiter();
    if (demo.Stapel->count() < vorher) gepoppt = true;
    if (gepoppt) nachErstemPop.push_back(fenster.meldung.front());
  }
  // 12 values on the stack are six pairs of bounds.
  EXPECT_EQ(hoechstens, 12);
  // Each pair taken from the stack is a part of one element.
  const std::string einzeln = " ist sortiert, da es nur ein Element enthält";
  // After the first pop come exactly seven messages: one for each part 3..3 to 8..8, and then the
  // final message.
  ASSERT_EQ(nachErstemPop.size(), 7u);
  for (size_t k = 0; k < 6; ++k) {
    const std::string s = std::to_string(k + 3);
    EXPECT_EQ(nachErstemPop[k], "Das Teilfeld von " + s + " bis " + s + einzeln);
  }
  EXPECT_EQ(nachErstemPop[6], kSchluss45);
}

// ---- Random data ------------------------------------------------------------

TEST_F(DemoTest, RandomFillsEndSortedWithEightTealBars) {
  // A default-seeded engine is reseeded for every seed and method, so each of the 1200 runs can be
  // repeated from its trace.
  std::mt19937 quelle;
  demo.ZufallSetzen([&quelle](uint32_t grenze) {
    // Each draw is uniform in 0 to grenze-1, the range the model asks for.
    return std::uniform_int_distribution<uint32_t>(0, grenze - 1)(quelle);
  });
  for (uint32_t saat = 0; saat < 300; ++saat) {
    for (char verfahren : {'B', 'S', 'I', 'Q'}) {
      SCOPED_TRACE(testing::Message() << verfahren << " seed " << saat);
      quelle.seed(saat);
      demo.FeldZufaellig();
      std::vector<uint8_t> werte;
      for (int32_t k = 1; k <= 8; ++k) {
        // Every random value is a multiple of ten from 10 to 80.
        ASSERT_EQ(demo.Feld[k] % 10, 0);
        ASSERT_TRUE(demo.Feld[k] >= 10 && demo.Feld[k] <= 80);
        werte.push_back(demo.Feld[k]);
      }
      std::sort(werte.begin(), werte.end());
      // The recorded label colours are cleared, so labels coloured by an earlier Quick-Sort run do
      // not count against a later method.
      fenster.labels = {};
      Starten(verfahren);
      uint16_t stapelHoechstens = 0;
      int druecke = 0;
      // 500 presses are a cap against a run that never finishes; the assertion after it reports
      // such a run.
      while (!demo.Fertig && druecke < 500) {
        demo.Weiter();
        ++druecke;
        if (demo.Stapel) stapelHoechstens = std::max(stapelHoechstens, demo.Stapel->count());
      }
      ASSERT_TRUE(demo.Fertig);
      // Even on random data the Quick-Sort stack never holds more than six pairs.
      EXPECT_LE(stapelHoechstens, 12);
      for (int32_t k = 1; k <= 8; ++k) {
        EXPECT_EQ(demo.Feld[k], werte[static_cast<size_t>(k - 1)]);
        EXPECT_EQ(fenster.BalkenAn(k).farbe, Farbe::Petrol);
        EXPECT_EQ(fenster.BalkenAn(k).hoehe, demo.Feld[k]);
        if (verfahren == 'Q') {
          // Quick-Sort may leave a label black or never touched. The other methods touch no label
          // at all, which holds because the labels were cleared above.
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

// The generator is asked for a draw below 8 each time and returns 0, 1, …, 7 in turn, and the
// cells become 10, 20, …, 80. Setting it to 7 makes the next fill start 80, then 10, since 8 % 8
// is 0. Both fills ask 16 times in all, each with bound 8.
TEST_F(DemoTest, FillsDrawFromTheGivenGeneratorWithoutRepeating) {
  std::vector<uint32_t> grenzen;
  uint32_t naechster = 0;
  demo.ZufallSetzen([&](uint32_t grenze) {
    grenzen.push_back(grenze);
    return naechster++ % 8;
  });
  demo.FeldZufaellig();
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(demo.Feld[k], 10 * k);
  // The next fill goes on with the same generator.
  naechster = 7;
  demo.FeldZufaellig();
  EXPECT_EQ(demo.Feld[1], 80);
  EXPECT_EQ(demo.Feld[2], 10);
  EXPECT_EQ(grenzen, std::vector<uint32_t>(16, 8));
}

TEST_F(DemoTest, WithoutAGeneratorTheRandomFillStillGivesValidData) {
  // A model with no generator set and no window still fills with valid values.
  tsortdemo eigenes;
  eigenes.FeldZufaellig();
  for (int32_t k = 1; k <= 8; ++k) {
    EXPECT_EQ(eigenes.Feld[k] % 10, 0);
    EXPECT_TRUE(eigenes.Feld[k] >= 10 && eigenes.Feld[k] <= 80);
  }
}

// ---- Fills and reset --------------------------------------------------------

TEST_F(DemoTest, FillsResetTheModelAndNeverDraw) {
  demo.FeldAbsteigend();
  demo.BubbleSortStarten();
  Druecke(3);  // H now holds 80, both counters are non-zero
  fenster.Protokoll();
  // A fill in the middle of a demonstration resets the counters, V, H and the step counter, as the
  // checks below show.
  demo.FeldAufsteigend();
  demo.FeldAbsteigend();
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(demo.Feld[k], (9 - k) * 10);
  EXPECT_EQ(demo.Feld[-1], 0);
  EXPECT_EQ(demo.Feld[0], 0);
  EXPECT_EQ(demo.Vergleiche, 0);
  EXPECT_EQ(demo.Zuweisungen, 0);
  EXPECT_FALSE(demo.Fertig);
  EXPECT_EQ(demo.Schritt, 1);
  demo.FeldSchlechtesterFall();
  // The fixed worst-case layout for Quick-Sort.
  const uint8_t schlechtest[8] = {20, 40, 60, 80, 10, 50, 30, 70};
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(demo.Feld[k], schlechtest[k - 1]);
  // None of the three fills draws anything, so the record stays empty.
  EXPECT_TRUE(fenster.Protokoll().empty());
}

TEST_F(DemoTest, ResetKeepsTheElementsAndTheMethod) {
  demo.FeldAbsteigend();
  demo.SelectionSortStarten();
  BisZumEnde();
  // Zuruecksetzen keeps the now sorted cells 10 to 80 and the method, but clears Fertig, V and the
  // step counter.
  demo.Zuruecksetzen();
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(demo.Feld[k], 10 * k);
  EXPECT_EQ(demo.Verfahren, 'S');
  EXPECT_FALSE(demo.Fertig);
  EXPECT_EQ(demo.Schritt, 1);
  EXPECT_EQ(demo.Feld[-1], 0);
}

// ---- Narration --------------------------------------------------------------

struct Meldungsfall {
  int32_t nr, a, b, c;
  Zeilen zeilen;
};

class Meldungen : public DemoTest, public ::testing::WithParamInterface<Meldungsfall> {};

TEST_P(Meldungen, LinesOfTheMessage) {
  const Meldungsfall& f = GetParam();
  // Fixed counts make the counts line of every final message predictable: Anzahlen(7, 0).
  demo.Vergleiche = 7;
  demo.Zuweisungen = 0;
  // The message number comes first and up to three positions after it. A position of -1 prints as
  // V and 0 as H.
  demo.MeldungAusgeben(f.nr, f.a, f.b, f.c);
  EXPECT_EQ(fenster.meldung, f.zeilen);
}

// Worked rows: message 1 with -1 and 3 prints "V und 3". Message 44 with 5 names the part "5 bis
// 5". The final messages 3, 11, 12 and 45 each add the counts line.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Meldungen,
    ::testing::Values(
        Meldungsfall{1, -1, 3, 0, {"Vergleich der Elemente V und 3"}},
        Meldungsfall{42,
                     1,
                     8,
                     -1,
                     {"Das Feld von 1 bis 8 ist zerlegt. Im linken Teil stehen alle Elemente, die",
                      "kleiner oder gleich dem Element V, im rechten, die größer oder gleich "
                      "sind"}},
        Meldungsfall{
            44, 5, 0, 0, {"Das Teilfeld von 5 bis 5 ist sortiert, da es nur ein Element enthält"}},
        Meldungsfall{11, 0, 0, 0, {kSchluss11, Anzahlen(7, 0)}},
        Meldungsfall{12, 0, 0, 0, {kSchluss12, Anzahlen(7, 0)}},
        Meldungsfall{3, 8, 0, 0, {kSchluss3, Anzahlen(7, 0)}},
        Meldungsfall{45, 0, 0, 0, {kSchluss45, Anzahlen(7, 0)}},
        // Position 0 prints as H.
        Meldungsfall{2, 0, 4, 0, {"Tausch der Elemente H und 4"}},
        Meldungsfall{13, 1, 2, 0, {"Kein Tausch der Elemente 1 und 2"}},
        Meldungsfall{22,
                     3,
                     -1,
                     0,
                     {"Das Element 3 ist kleiner als das Element V und wird daher nach V "
                      "kopiert"}},
        Meldungsfall{30,
                     4,
                     1,
                     3,
                     {"Das Element 4 soll im sortierten Teilfeld von 1 bis 3 richtig eingeordnet "
                      "werden"}},
        Meldungsfall{32,
                     2,
                     -1,
                     3,
                     {"Das Element 2 ist größer als das Element V und wird daher nach 3 "
                      "kopiert"}},
        Meldungsfall{41,
                     6,
                     -1,
                     0,
                     {"Vergleich der Elemente 6 und V, um von rechts ein Element zu suchen,",
                      "welches kleiner oder gleich dem Element V ist"}},
        Meldungsfall{46,
                     5,
                     8,
                     6,
                     {"Kopiere das mittlere Element des Feldes von 5 bis 8 (nämlich das Element "
                      "6)",
                      "nach V, um es als Vergleichselement zu benutzen"}},
        Meldungsfall{
            51, 2, 3, 0, {"Die Element 2 und 3 sind gleich und werden daher nicht ausgetauscht"}}));

TEST_F(DemoTest, AOneLineMessageReplacesATwoLineMessage) {
  demo.MeldungAusgeben(46, 1, 8, 4);
  ASSERT_EQ(fenster.meldung.size(), 2u);
  // The two-argument call leaves the other positions at their defaults, and its one line replaces
  // both earlier lines.
  demo.MeldungAusgeben(47, 1, -1);
  EXPECT_EQ(fenster.meldung, (Zeilen{"Das Element 1 ist kleiner als das Element V"}));
}

TEST_F(DemoTest, CountsLineShowsTheCountsAfterTheFinalStep) {
  demo.Vergleiche = 12345;
  demo.Zuweisungen = 3;
  // Counts are printed without digit grouping: 12345.
  demo.MeldungAusgeben(45);
  EXPECT_EQ(fenster.meldung.back(),
            "Anzahl der Vergleiche von Feldelementen: 12345   Anzahl der Zuweisungen von "
            "Feldelementen: 3");
}

// ---- Step buttons and restarts ----------------------------------------------

TEST_F(DemoTest, AbortClearsTheWindowAndKeepsTheModel) {
  demo.FeldAbsteigend();
  demo.BubbleSortStarten();
  // Five presses leave Bubble-Sort in the middle with non-zero counts.
  Druecke(5);
  const int vergleiche = demo.Vergleiche;
  fenster.Protokoll();
  demo.Abbrechen();
  ErwarteLeer();
  // Outside Quick-Sort the labels are left alone.
  for (const std::string& zeile : fenster.Protokoll()) EXPECT_NE(zeile[0], 'L') << zeile;
  EXPECT_EQ(demo.Vergleiche, vergleiche);
  EXPECT_EQ(demo.Verfahren, 'B');
  // Abort clears only the window. The model keeps its counts and method, and Fertig stays false.
  EXPECT_FALSE(demo.Fertig);
}

TEST_F(DemoTest, AbortOfQuickSortReleasesTheStackAndBlackensTheLabels) {
  demo.FeldSchlechtesterFall();
  demo.QuickSortStarten();
  while (demo.Stapel->count() < 4) demo.Weiter();
  Druecke(2);
  // Label 1 must be coloured before the abort, or blackening it would prove nothing.
  ASSERT_NE(fenster.LabelAn(1), Farbe::Schwarz);
  demo.Abbrechen();
  ErwarteLeer();
  EXPECT_EQ(demo.Stapel, nullptr);
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(fenster.LabelAn(k), Farbe::Schwarz) << k;
}

TEST_F(DemoTest, AbortAtTheFinalMessageOfQuickSortReleasesTheStackOnce) {
  demo.FeldAufsteigend();
  demo.QuickSortStarten();
  BisZumEnde();
  // The abort comes after the final message, while the stack is still held for the clearing press.
  demo.Abbrechen();
  ErwarteLeer();
  EXPECT_EQ(demo.Stapel, nullptr);
}

TEST_F(DemoTest, MenuStartInTheMiddleBeginsTheNewDemonstrationAtStepOne) {
  demo.FeldAbsteigend();
  demo.QuickSortStarten();
  while (demo.Stapel->count() < 2) demo.Weiter();
  demo.FeldAufsteigend();
  demo.SelectionSortStarten();
  EXPECT_EQ(fenster.meldung,
            (Zeilen{"Es wird das kleinste Element des Feldes von 1 bis 8 gesucht"}));
  EXPECT_EQ(demo.Vergleiche, 0);
  // The new demonstration takes the 84 presses of a fresh Selection-Sort on ascending data.
  EXPECT_EQ(BisZumEnde(), 84);
  // A new Quick-Sort start replaces the stack the interrupted one left.
  demo.FeldAufsteigend();
  demo.QuickSortStarten();
  ASSERT_NE(demo.Stapel, nullptr);
  // The new Quick-Sort start has a fresh, empty stack.
  EXPECT_TRUE(demo.Stapel->empty());
  EXPECT_EQ(BisZumEnde(), 62);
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
  // Passes over 1..8 down to 1..3 make 6, 5, 4, 3, 2 and 1 exchanges, 21 in all, at 3 assignments
  // each: 63.
  EXPECT_EQ(demo.Zuweisungen, 3 * (6 + 5 + 4 + 3 + 2 + 1));
}

TEST_F(DemoTest, NothingHappensWithoutAWindow) {
  // Without a window the model still sorts and counts; 24 comparisons is the Quick-Sort descending
  // count from the table.
  tsortdemo ohne;
  ohne.FeldAbsteigend();
  ohne.QuickSortStarten();
  while (!ohne.Fertig) ohne.Weiter();
  EXPECT_EQ(ohne.Vergleiche, 24);
  ohne.Weiter();
  EXPECT_EQ(ohne.Stapel, nullptr);
}

// ---- Step back --------------------------------------------------------------

// How the eight cells are filled before a start.
enum class Fuellung { Aufsteigend, Absteigend, Gleich, SchlechtesterFall, Zufall, Eigene };

// A free version of the fill for the step-back tests, which build their own model and fake window
// for each run.
void Fuellen(tsortdemo& demo, Fuellung fuellung, uint32_t saat) {
  switch (fuellung) {
    case Fuellung::Aufsteigend:
      demo.FeldAufsteigend();
      break;
    case Fuellung::Absteigend:
      demo.FeldAbsteigend();
      break;
    case Fuellung::Gleich:
      // Always returning 2 makes all eight cells equal.
      demo.ZufallSetzen([](uint32_t) { return 2u; });
      demo.FeldZufaellig();
      break;
    case Fuellung::SchlechtesterFall:
      demo.FeldSchlechtesterFall();
      break;
    case Fuellung::Zufall: {
      // The generator is held by shared_ptr because the stored lambda outlives this function and
      // must stay copyable; a captured local engine would go out of scope here.
      auto quelle = std::make_shared<std::mt19937>(saat);
      demo.ZufallSetzen([quelle](uint32_t grenze) {
        return std::uniform_int_distribution<uint32_t>(0, grenze - 1)(*quelle);
      });
      demo.FeldZufaellig();
      break;
    }
    case Fuellung::Eigene:
      // Own numbers become heights by rank, as HoehenNachRang below shows: these give 50, 30, 60,
      // 30, 10, 40, 50, 20.
      demo.FeldEigeneWerte({4711, 12, 9999, 12, 0, 815, 4711, 3});
      break;
  }
}

// Free counterpart of the fixture's Starten, for models outside the fixture.
void Starten(tsortdemo& demo, char verfahren) {
  switch (verfahren) {
    case 'B':
      demo.BubbleSortStarten();
      break;
    case 'S':
      demo.SelectionSortStarten();
      break;
    case 'I':
      demo.InsertionSortStarten();
      break;
    case 'Q':
      demo.QuickSortStarten();
      break;
  }
}

// One moment of a demonstration: what the window shows and what the model holds.
struct Moment {
  // Everything the fake window shows at this moment.
  FakeFenster::Sicht sicht;
  DemoFeld feld;
  int32_t vergleiche;
  int32_t zuweisungen;
  int32_t schritt;
  bool fertig;
  int stapel;  // elements on the stack; -1 without a stack
};

// Takes a snapshot of the window and the model, so two runs can be compared position by position.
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
  // The window snapshot is checked with ==, so a mismatch is reported only as "the window
  // differs".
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
  // Names in the order of Fuellung, indexed by the enum value.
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

  // The reference run, with forward presses only.
  tsortdemo vorbild;
  FakeFenster vorbildFenster(vorbild);
  vorbild.FensterSetzen(&vorbildFenster);
  Fuellen(vorbild, fall.fuellung, fall.saat);
  Starten(vorbild, fall.verfahren);
  // The start's calls are dropped and aufrufe starts with an empty entry, so aufrufe[k] and
  // momente[k] both belong to position k.
  vorbildFenster.Protokoll();
  std::vector<Moment> momente{Jetzt(vorbild, vorbildFenster)};
  std::vector<std::vector<std::string>> aufrufe{{}};
  while (!vorbild.Fertig) {
    // A cap against a demonstration that never finishes.
    ASSERT_LT(momente.size(), 500u);
    vorbild.Weiter();
    momente.push_back(Jetzt(vorbild, vorbildFenster));
    aufrufe.push_back(vorbildFenster.Protokoll());
  }
  // ende is the number of presses up to the final message.
  const size_t ende = momente.size() - 1;

  tsortdemo demo;
  FakeFenster fenster(demo);
  demo.FensterSetzen(&fenster);
  Fuellen(demo, fall.fuellung, fall.saat);
  Starten(demo, fall.verfahren);
  fenster.Protokoll();
  EXPECT_FALSE(fenster.zurueck);

  // The seed mixes the case seed with the method letter, so each of the 36 cases walks its own
  // order: seed 1 with 'B' (66) gives 7919 + 66 = 7985.
  std::mt19937 wahl(fall.saat * 7919u + static_cast<uint32_t>(fall.verfahren));
  size_t stelle = 0;
  size_t rueckwaerts = 0;
  std::vector<std::string> mitschrift;  // the first memo line of every press that goes further
  size_t weitesteStelle = 0;
  // Walk to the end, then a little back and forth there, then forward to it again.
  for (int runde = 0; runde < 4000 && !(stelle == ende && rueckwaerts >= 3); ++runde) {
    // A back press is chosen with probability 0.4, and only away from the start.
    const bool zurueck = stelle > 0 && std::bernoulli_distribution(0.4)(wahl);
    if (zurueck) {
      demo.SchrittZurueck();
      --stelle;
      ++rueckwaerts;
      // The calls of a back press are not compared, only the moment it leads to.
      fenster.Protokoll();
    } else if (stelle < ende) {
      demo.Weiter();
      ++stelle;
      const std::vector<std::string> calls = fenster.Protokoll();
      EXPECT_EQ(calls, aufrufe[stelle]) << "press " << stelle;
      // Only the first arrival at a position joins the transcript, so it must equal the forward
      // run's messages one for one.
      if (stelle > weitesteStelle) {
        weitesteStelle = stelle;
        mitschrift.push_back(fenster.meldung.empty() ? "" : fenster.meldung.front());
      }
    } else {
      // At the end with no back press chosen, the round does nothing. The loop stops once the end
      // is reached after at least three back presses, or after 4000 rounds.
      continue;
    }
    ErwarteGleich(Jetzt(demo, fenster), momente[stelle], "position " + std::to_string(stelle));
    EXPECT_EQ(fenster.zurueck, stelle > 0) << "position " << stelle;
    // Stops at the first failure, so one wrong position does not repeat its messages for thousands
    // of rounds.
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

// Four methods, each with five fixed fills and four random seeds: 36 cases.
std::vector<Rueckfall> Rueckfaelle() {
  std::vector<Rueckfall> faelle;
  for (char verfahren : {'B', 'S', 'I', 'Q'}) {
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
  // 84 presses is Quick-Sort's count on descending data in the table.
  ASSERT_EQ(druecke, 84);
  ASSERT_EQ(fenster.meldung.front(), kSchluss45);
  demo.SchrittZurueck();
  EXPECT_FALSE(demo.Fertig);
  EXPECT_NE(fenster.meldung.front(), kSchluss45);
  // One press shows the final message again with the same counts.
  demo.Weiter();
  EXPECT_TRUE(demo.Fertig);
  // The final message comes back with the same counts as before the back press: 24 comparisons and
  // 17 assignments.
  EXPECT_EQ(fenster.meldung, (Zeilen{kSchluss45, Anzahlen(24, 17)}));
}

// The stack's values, top first; the stack itself stays as it is.
std::vector<int32_t> StapelWerte(TLifo& stapel) {
  // Only the copy is popped, so the model's stack keeps its contents. Each element must be a
  // TInteger.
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
  // Top first: the pair 3..3 lies on top, and 8..8 at the bottom.
  EXPECT_EQ(voll, (std::vector<int32_t>{3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}));
  while (demo.Stapel->count() == 12) demo.Weiter();
  // The press after the stack first shrinks has popped one pair: 12 values down to 10.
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
  // Three ways to forget the back-step history: a new start, an abort, and the press after the
  // final message.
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
    // Right after a start there is nothing to go back to.
    EXPECT_FALSE(demo.ZurueckMoeglich()) << fall.was;
    Druecke(5);
    // After five presses, going back is possible and the window's back button is enabled.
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
  // Six Quick-Sort presses colour labels and draw V; the Bubble-Sort started then does not clear
  // them.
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

// ---- The class's own numbers ------------------------------------------------

struct Lesefall {
  // Eight field texts, the numbers expected on success, the expected error message, and the
  // 1-based number of the first bad field (0 when all are good).
  std::array<std::string, 8> texte;
  std::array<uint16_t, 8> zahlen;
  std::string fehler;
  int feld;
};

class EigeneWerteLesenTest : public ::testing::TestWithParam<Lesefall> {};

TEST_P(EigeneWerteLesenTest, AcceptsWholeNumbersUpTo9999AndNamesTheFirstBadField) {
  const Lesefall& fall = GetParam();
  const EigeneWerteErgebnis ergebnis = EigeneWerteLesen(fall.texte);
  EXPECT_EQ(ergebnis.fehler, fall.fehler);
  EXPECT_EQ(ergebnis.feld, fall.feld);
  // The numbers are compared only when no error is expected.
  if (fall.fehler.empty()) {
    EXPECT_EQ(ergebnis.zahlen, fall.zahlen);
  }
}

const std::string kErlaubt = " Erlaubt sind ganze Zahlen von 0 bis 9999.";

// The first row shows that surrounding spaces and tabs are ignored and leading zeros are read. In
// the second, field 3 is empty and field 4 holds "x"; only field 3 is named.
INSTANTIATE_TEST_SUITE_P(
    Texte, EigeneWerteLesenTest,
    ::testing::Values(Lesefall{{"0", "9999", " 17 ", "0042", "5", "5", "\t300", "00000000000"},
                               {0, 9999, 17, 42, 5, 5, 300, 0},
                               "",
                               0},
                      Lesefall{{"1", "2", "", "x", "5", "6", "7", "8"},
                               {},
                               "Wert 3: Es ist keine Zahl eingetragen." + kErlaubt,
                               3},
                      Lesefall{{"1", "2", "3", "4", "5", "6", "7", "10000"},
                               {},
                               "Wert 8: 10000 ist größer als 9999." + kErlaubt,
                               8},
                      // Too many digits to read at all is still only too large.
                      Lesefall{{"99999999999999999999999", "2", "3", "4", "5", "6", "7", "8"},
                               {},
                               "Wert 1: 99999999999999999999999 ist größer als 9999." + kErlaubt,
                               1},
                      // A sign in front is read as a calculator reads it.
                      Lesefall{{"-0", "+5", "+0042", "-000", " +9999 ", "-00000000000", "7", "8"},
                               {0, 5, 42, 0, 9999, 0, 7, 8},
                               "",
                               0},
                      Lesefall{{"1", "2", "+10000", "4", "5", "6", "7", "8"},
                               {},
                               "Wert 3: +10000 ist größer als 9999." + kErlaubt,
                               3},
                      Lesefall{{"1", "2", "3", "-0001", "5", "6", "7", "8"},
                               {},
                               "Wert 4: -0001 ist kleiner als 0." + kErlaubt,
                               4},
                      Lesefall{{"1", "2", "3", "4", "+", "6", "7", "8"},
                               {},
                               "Wert 5: „+“ ist keine ganze Zahl." + kErlaubt,
                               5},
                      Lesefall{{"1", "2", "3", "4", "5", "+-5", "7", "8"},
                               {},
                               "Wert 6: „+-5“ ist keine ganze Zahl." + kErlaubt,
                               6},
                      Lesefall{{"1", "-5", "3", "4", "5", "6", "7", "8"},
                               {},
                               "Wert 2: -5 ist kleiner als 0." + kErlaubt,
                               2},
                      Lesefall{{"1", "2", "3", "4", "3,5", "6", "7", "8"},
                               {},
                               "Wert 5: „3,5“ ist keine ganze Zahl." + kErlaubt,
                               5},
                      Lesefall{{"1", "2", "3", "4", "5", "1 000", "7", "8"},
                               {},
                               "Wert 6: „1 000“ ist keine ganze Zahl." + kErlaubt,
                               6},
                      Lesefall{{"1", "2", "3", "4", "5", "6", "zwölf", "8"},
                               {},
                               "Wert 7: „zwölf“ ist keine ganze Zahl." + kErlaubt,
                               7}));

TEST(HoehenNachRang, SmallestTenNextTwentyEqualNumbersEqualHeights) {
  using Zahlen = std::array<std::optional<uint16_t>, 8>;
  using Hoehen = std::array<uint8_t, 8>;
  // Distinct values are ranked from the smallest: 0, 3, 12, 815, 4711, 9999 become 10, 20, 30, 40,
  // 50, 60, and equal numbers share a height.
  EXPECT_EQ(HoehenNachRang(Zahlen{4711, 12, 9999, 12, 0, 815, 4711, 3}),
            (Hoehen{50, 30, 60, 30, 10, 40, 50, 20}));
  EXPECT_EQ(HoehenNachRang(Zahlen{8, 7, 6, 5, 4, 3, 2, 1}),
            (Hoehen{80, 70, 60, 50, 40, 30, 20, 10}));
  // Eight equal numbers share the lowest rank, so all get height 10.
  EXPECT_EQ(HoehenNachRang(Zahlen{9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999}),
            (Hoehen{10, 10, 10, 10, 10, 10, 10, 10}));
  // A field without a number has no bar and takes no rank.
  EXPECT_EQ(HoehenNachRang(Zahlen{500, std::nullopt, 20, std::nullopt, 20, 7000, std::nullopt, 1}),
            (Hoehen{30, 0, 20, 0, 20, 40, 0, 10}));
}

TEST_F(DemoTest, OwnNumbersBecomeHeightsByRankUntilTheNextFill) {
  // Set to a non-zero count to show that the fill resets it.
  demo.Vergleiche = 5;
  demo.FeldEigeneWerte({4711, 12, 9999, 12, 0, 815, 4711, 3});
  const uint8_t hoehen[8] = {50, 30, 60, 30, 10, 40, 50, 20};
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(demo.Feld[k], hoehen[k - 1]) << k;
  EXPECT_EQ(demo.Vergleiche, 0);
  EXPECT_EQ(demo.Schritt, 1);
  EXPECT_TRUE(fenster.Protokoll().empty());
  // EigenerWert maps a bar height back to the number it came from. A height no number has, such as
  // 70 or 0, gives no value.
  EXPECT_EQ(demo.EigenerWert(50), 4711);
  EXPECT_EQ(demo.EigenerWert(10), 0);
  EXPECT_EQ(demo.EigenerWert(60), 9999);
  EXPECT_EQ(demo.EigenerWert(70), std::nullopt);
  EXPECT_EQ(demo.EigenerWert(0), std::nullopt);

  // The demonstration runs on them like on any data and ends sorted.
  demo.SelectionSortStarten();
  BisZumEnde();
  const int32_t sortiert[8] = {10, 20, 30, 30, 40, 50, 50, 60};
  // Selection-Sort ends with the heights sorted, equal heights side by side.
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(fenster.BalkenAn(k).hoehe, sortiert[k - 1]) << k;

  demo.FeldAufsteigend();
  // The next ordinary fill forgets the own numbers.
  EXPECT_EQ(demo.EigenerWert(50), std::nullopt);
}

}  // namespace
