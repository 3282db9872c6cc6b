// SPDX-License-Identifier: GPL-3.0-or-later
// The Insertion-Sort engine: exact messages and bars.
#include <gtest/gtest.h>

#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// Descending fill: cell 1 holds 80 and cell 2 holds 70, as the log shows, so inserting element 2
// needs exactly one shift before it reaches position 0.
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
  // Two comparisons are counted though only one comparison message appeared, so the press reaching
  // position 0 counts one without a message; the three assignments are 2 to V, 1 to 2 and V to 1.
  EXPECT_EQ(demo.Vergleiche, 2);
  EXPECT_EQ(demo.Zuweisungen, 3);
  // The following press repaints the sorted part 1..2 teal before it announces element 3.
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"R1=70 petrol", "R2=80 petrol",
                    "M Das Element 3 soll im sortierten Teilfeld von 1 bis 2 richtig eingeordnet "
                    "werden"}));
}

}  // namespace
