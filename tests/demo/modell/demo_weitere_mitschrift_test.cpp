// SPDX-License-Identifier: GPL-3.0-or-later
// Transcripts of one short run of each further method, written by hand from
// the method: every press, its sentence and every bar and label it colours.
// Stretches that repeat a step already shown are pressed through unchecked.
#include <gtest/gtest.h>

#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// Both insertion methods on 20, 10, 30, ...: the start and the second pass
// begin as Insertion-Sort's do.
const Zeilen kEinfuegenStart = {
    "Feld schwarz", "R1=20 petrol",
    "M Das Element 2 soll im sortierten Teilfeld von 1 bis 1 richtig eingeordnet werden"};
const Zeilen kZweiterDurchgang = {
    "R1=10 petrol", "R2=20 petrol",
    "M Das Element 3 soll im sortierten Teilfeld von 1 bis 2 richtig eingeordnet werden"};

class Mitschrift : public DemoTest {
 protected:
  void Setzen(const std::array<uint8_t, 8>& werte) {
    demo.FeldAufsteigend();
    for (int32_t k = 1; k <= 8; ++k) demo.Feld[k] = werte[static_cast<size_t>(k - 1)];
  }
  Zeilen Druck() {
    demo.Weiter();
    return fenster.Protokoll();
  }
  void Durch(int druecke) {
    for (int k = 0; k < druecke; ++k) demo.Weiter();
    fenster.Protokoll();
  }
  // The press that shows the final message.
  Zeilen LetzterDruck() {
    Zeilen letzte;
    for (int k = 0; k < 500 && !demo.Fertig; ++k) letzte = Druck();
    return letzte;
  }
};

// The smallest element comes last: the way up carries 80 to the end, the way
// down carries 10 to the front, and the next way up exchanges nothing.
TEST_F(Mitschrift, ShakerSortUpAndDownAgain) {
  Setzen({20, 30, 40, 50, 60, 70, 80, 10});
  Starten('K');
  EXPECT_EQ(fenster.sortierInfo, "Shaker-Sort");
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"Feld schwarz", "M Vergleich der Elemente 1 und 2", "R1=20 rot", "R2=30 rot"}));
  EXPECT_EQ(Druck(),
            (Zeilen{"M Kein Tausch der Elemente 1 und 2", "R1=20 schwarz", "R2=30 schwarz"}));
  Durch(10);  // the pairs 2 and 3 to 6 and 7, none exchanged
  EXPECT_EQ(Druck(), (Zeilen{"M Vergleich der Elemente 7 und 8", "R7=80 rot", "R8=10 rot"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Tausch der Elemente 7 und 8", "RH=80 rot"}));
  EXPECT_EQ(Druck(), (Zeilen{"R7=10 rot"}));
  EXPECT_EQ(Druck(), (Zeilen{"R8=80 rot", "RH=0 flaeche", "R7=10 schwarz", "R8=80 schwarz"}));
  EXPECT_EQ(Druck(),
            (Zeilen{"M Das Element 8 ist am größten und kann abgespalten werden", "R8=80 petrol"}));
  // Down from 7: the pair 6 and 7 first.
  EXPECT_EQ(Druck(), (Zeilen{"M Vergleich der Elemente 6 und 7", "R6=70 rot", "R7=10 rot"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Tausch der Elemente 6 und 7", "RH=70 rot"}));
  EXPECT_EQ(Druck(), (Zeilen{"R6=10 rot"}));
  EXPECT_EQ(Druck(), (Zeilen{"R7=70 rot", "RH=0 flaeche", "R6=10 schwarz", "R7=70 schwarz"}));
  Durch(20);  // five more exchanges down to the pair 1 and 2
  EXPECT_EQ(demo.Feld[1], 10);
  EXPECT_EQ(Druck(), (Zeilen{"M Das Element 1 ist am kleinsten und kann daher abgespalten werden",
                             "R1=10 petrol"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Vergleich der Elemente 2 und 3", "R2=20 rot", "R3=30 rot"}));
  Durch(9);  // up from 2 to 7 without an exchange
  // 7 + 6 + 5 comparisons, seven exchanges.
  EXPECT_EQ(LetzterDruck(), (Zeilen{"Feld petrol", "M " + kSchluss11, "M " + Anzahlen(18, 21)}));
}

// 10 passes 20 and the scan reaches the front; 30 is not below 20 and goes
// back to its place.
TEST_F(Mitschrift, EinfuegenOhneMarkeReachesTheFrontWithoutAComparison) {
  Setzen({20, 10, 30, 40, 50, 60, 70, 80});
  Starten('O');
  EXPECT_EQ(fenster.sortierInfo, "Einfügen ohne Marke");
  EXPECT_EQ(fenster.Protokoll(), kEinfuegenStart);
  EXPECT_EQ(Druck(), (Zeilen{"M Kopiere das Element 2 nach V", "RV=10 schwarz"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Vergleich der Elemente V und 1", "RV=10 rot", "R1=20 rot"}));
  EXPECT_EQ(Druck(),
            (Zeilen{"M Das Element 1 ist größer als das Element V und wird daher nach 2 kopiert",
                    "R2=20 petrol", "RV=10 schwarz", "R1=20 schwarz"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Der Anfang des Feldes ist erreicht - kopiere das Element V nach 1",
                             "R1=10 petrol", "RV=10 schwarz"}));
  EXPECT_EQ(demo.Vergleiche, 1);
  EXPECT_EQ(demo.Zuweisungen, 3);
  EXPECT_EQ(Druck(), kZweiterDurchgang);
  EXPECT_EQ(Druck(), (Zeilen{"M Kopiere das Element 3 nach V", "RV=30 schwarz"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Vergleich der Elemente V und 2", "RV=30 rot", "R2=20 rot"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Die Einfügestelle wurde gefunden - kopiere das Element V nach 3",
                             "R3=30 petrol", "R2=20 petrol", "RV=30 schwarz"}));
  EXPECT_EQ(LetzterDruck(), (Zeilen{"Feld petrol", "M " + kSchluss3, "M " + Anzahlen(7, 15)}));
}

// 10 searches 1..2 and goes left, 20 moves up; 30 searches 1..3 and goes
// right, to its own place.
TEST_F(Mitschrift, BinaeresEinfuegenMarksTheRangeAndNamesTheMiddle) {
  Setzen({20, 10, 30, 40, 50, 60, 70, 80});
  Starten('N');
  EXPECT_EQ(fenster.sortierInfo, "Binäres Einfügen");
  EXPECT_EQ(fenster.Protokoll(), kEinfuegenStart);
  EXPECT_EQ(Druck(),
            (Zeilen{"M Kopiere das Element 2 nach V - die Einfügestelle liegt zwischen 1 und 2",
                    "RV=10 schwarz", "L1 gelb", "L2 hellgruen"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Vergleich der Elemente V und 1 - das Element 1 ist das mittlere "
                             "des Bereichs von 1 bis 2",
                             "RV=10 rot", "R1=20 rot"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Das Element V ist nicht größer als das Element 1 - die "
                             "Einfügestelle ist 1 oder liegt links davon",
                             "RV=10 schwarz", "R1=20 petrol", "L1 oliv", "L2 schwarz"}));
  EXPECT_EQ(Druck(),
            (Zeilen{"M Kopiere das Element 1 nach 2, um an der Einfügestelle 1 Platz zu schaffen",
                    "R2=20 petrol"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Die Einfügestelle wurde gefunden - kopiere das Element V nach 1",
                             "R1=10 petrol", "L1 schwarz"}));
  EXPECT_EQ(demo.Vergleiche, 1);
  EXPECT_EQ(demo.Zuweisungen, 3);
  EXPECT_EQ(Druck(), kZweiterDurchgang);
  EXPECT_EQ(Druck(),
            (Zeilen{"M Kopiere das Element 3 nach V - die Einfügestelle liegt zwischen 1 und 3",
                    "RV=30 schwarz", "L1 gelb", "L3 hellgruen"}));
  EXPECT_EQ(Druck(), (Zeilen{"M Vergleich der Elemente V und 2 - das Element 2 ist das mittlere "
                             "des Bereichs von 1 bis 3",
                             "RV=30 rot", "R2=20 rot"}));
  EXPECT_EQ(Druck(),
            (Zeilen{"M Das Element V ist größer als das Element 2 - die Einfügestelle "
                    "liegt rechts davon",
                    "RV=30 schwarz", "R2=20 petrol", "L1 schwarz", "L2 schwarz", "L3 oliv"}));
  // Nothing to move: V goes back to its own place.
  EXPECT_EQ(Druck(), (Zeilen{"M Die Einfügestelle wurde gefunden - kopiere das Element V nach 3",
                             "R3=30 petrol", "L3 schwarz"}));
  // Searches of 1, 1, 2, 2, 2, 2 and 3 comparisons; each element to V and
  // back, and 20 moved once.
  EXPECT_EQ(LetzterDruck(), (Zeilen{"Feld petrol", "M " + kSchluss3, "M " + Anzahlen(13, 15)}));
}

}  // namespace
