// SPDX-License-Identifier: GPL-3.0-or-later
// The narration: the lines of each message.
#include <gtest/gtest.h>

#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// One table row: the message number `nr`, up to three arguments handed to `MeldungAusgeben`, and
// the window lines expected afterwards.
struct Meldungsfall {
  int32_t nr, a, b, c;
  Zeilen zeilen;
};

class Meldungen : public DemoTest, public ::testing::WithParamInterface<Meldungsfall> {};

// The counters are set to 7 and 0 before printing. The closing messages 11, 12, 3 and 45 add a
// counts line, which must then read `Anzahlen(7, 0)`; the other rows expect no such line.
TEST_P(Meldungen, LinesOfTheMessage) {
  const Meldungsfall& f = GetParam();
  demo.Vergleiche = 7;
  demo.Zuweisungen = 0;
  demo.MeldungAusgeben(f.nr, f.a, f.b, f.c);
  EXPECT_EQ(fenster.meldung, f.zeilen);
}

// In the arguments, -1 prints as V, as rows 1, 22, 32 and 41 show. An argument a message does not
// use is passed as 0. Message 44 prints its one argument twice ("von 5 bis 5"), and message 42
// takes V from its third argument.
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

// Each message replaces the window's lines and does not append to them. After the two-line message
// 46, message 47 must leave exactly one line, so no stale second line survives.
TEST_F(DemoTest, AOneLineMessageReplacesATwoLineMessage) {
  demo.MeldungAusgeben(46, 1, 8, 4);
  ASSERT_EQ(fenster.meldung.size(), 2u);
  demo.MeldungAusgeben(47, 1, -1);
  EXPECT_EQ(fenster.meldung, (Zeilen{"Das Element 1 ist kleiner als das Element V"}));
}

// The counts line reads the counters when the message is printed. The full 12345 appears, and
// three spaces separate the two counts.
TEST_F(DemoTest, CountsLineShowsTheCountsAfterTheFinalStep) {
  demo.Vergleiche = 12345;
  demo.Zuweisungen = 3;
  demo.MeldungAusgeben(45);
  EXPECT_EQ(fenster.meldung.back(),
            "Anzahl der Vergleiche von Feldelementen: 12345   Anzahl der Zuweisungen von "
            "Feldelementen: 3");
}

}  // namespace
