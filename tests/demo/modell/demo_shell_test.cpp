// SPDX-License-Identifier: GPL-3.0-or-later
// The Shell-Sort engine: a whole run written out by hand, every press with
// its sentence and colours.
#include <gtest/gtest.h>

#include <string>

#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

std::string R(int32_t stelle, int wert, const char* farbe) {
  const std::string s = stelle == -1 ? "V" : std::to_string(stelle);
  return "R" + s + "=" + std::to_string(wert) + " " + farbe;
}

std::string L(int32_t stelle, const char* farbe) {
  std::string zeile = "L";
  zeile += std::to_string(stelle);
  zeile += ' ';
  zeile += farbe;
  return zeile;
}

// 40, 20, 30, 10, 50, 60, 70, 80: with gap 3 the chain 1, 4, 7 holds 40, 10,
// 70; the 10 moves to the chain's start, where the scan stops without a
// comparison. The pass with gap 1 then finds the field sorted.
TEST_F(DemoTest, ShellSortTranscriptOfAWholeRun) {
  demo.FeldEigeneWerte({40, 20, 30, 10, 50, 60, 70, 80});
  demo.ShellSortStarten();
  EXPECT_EQ(fenster.sortierInfo, "Shell-Sort");
  EXPECT_FALSE(fenster.baum);
  const int w[9] = {0, 40, 20, 30, 10, 50, 60, 70, 80};
  // The start draws the field and marks the chain 1, 4, 7 with olive labels.
  Zeilen start{"Feld schwarz"};
  for (int32_t k = 1; k <= 8; ++k) {
    start.push_back(R(k, w[k], "schwarz"));
    start.push_back(L(k, k == 1 || k == 4 || k == 7 ? "oliv" : "schwarz"));
  }
  start.push_back(
      "M Nun wird mit der Schrittweite 3 die Folge der Elemente 1, 4, 7 durch Einfügen sortiert;");
  start.push_back("M die übrigen Elemente bleiben bei dieser Schrittweite, wo sie sind");
  EXPECT_EQ(fenster.Protokoll(), start);

  const std::vector<Zeilen> luecke3 = {
      {R(1, 40, "petrol"),
       "M Das Element 4 soll in der sortierten Folge der Elemente 1 richtig eingeordnet werden"},
      {"M Kopiere das Element 4 nach V", R(-1, 10, "schwarz")},
      {"M Vergleich der Elemente V und 1", R(-1, 10, "rot"), R(1, 40, "rot")},
      {"M Das Element 1 ist größer als das Element V und wird daher nach 4 kopiert",
       R(4, 40, "petrol"), R(-1, 10, "schwarz"), R(1, 40, "schwarz")},
      // The chain has no element before 1: no comparison, the insertion follows.
      {"M Die Einfügestelle wurde gefunden - kopiere das Element V nach 1", R(1, 10, "petrol"),
       R(-1, 10, "schwarz")},
      {R(1, 10, "petrol"), R(4, 40, "petrol"),
       "M Das Element 7 soll in der sortierten Folge der Elemente 1, 4 richtig eingeordnet werden"},
      {"M Kopiere das Element 7 nach V", R(-1, 70, "schwarz")},
      {"M Vergleich der Elemente V und 4", R(-1, 70, "rot"), R(4, 40, "rot")},
      {"M Die Einfügestelle wurde gefunden - kopiere das Element V nach 7", R(7, 70, "petrol"),
       R(4, 40, "petrol"), R(-1, 70, "schwarz")},
  };
  for (size_t k = 0; k < luecke3.size(); ++k) {
    demo.Weiter();
    EXPECT_EQ(fenster.Protokoll(), luecke3[k]) << "gap 3, press " << k + 1;
  }
  EXPECT_EQ(demo.Vergleiche, 2);
  EXPECT_EQ(demo.Zuweisungen, 5);

  // Gap 1 over 10, 20, ..., 80: every label olive, each element stays after one comparison.
  demo.Weiter();
  Zeilen neu;
  for (int32_t k = 1; k <= 8; ++k) {
    neu.push_back(R(k, 10 * k, "schwarz"));
    neu.push_back(L(k, "oliv"));
  }
  neu.push_back(
      "M Nun wird mit der Schrittweite 1 das ganze Feld von 1 bis 8 durch Einfügen sortiert");
  EXPECT_EQ(fenster.Protokoll(), neu);
  for (int32_t i = 2; i <= 8; ++i) {
    SCOPED_TRACE(testing::Message() << "gap 1, element " << i);
    const std::string I = std::to_string(i);
    const std::string vor = std::to_string(i - 1);
    demo.Weiter();
    Zeilen teil;
    for (int32_t k = 1; k < i; ++k) teil.push_back(R(k, 10 * k, "petrol"));
    teil.push_back("M Das Element " + I + " soll im sortierten Teilfeld von 1 bis " + vor +
                   " richtig eingeordnet werden");
    EXPECT_EQ(fenster.Protokoll(), teil);
    demo.Weiter();
    EXPECT_EQ(fenster.Protokoll(),
              (Zeilen{"M Kopiere das Element " + I + " nach V", R(-1, 10 * i, "schwarz")}));
    demo.Weiter();
    EXPECT_EQ(fenster.Protokoll(), (Zeilen{"M Vergleich der Elemente V und " + vor,
                                           R(-1, 10 * i, "rot"), R(i - 1, 10 * (i - 1), "rot")}));
    demo.Weiter();
    Zeilen einfuegen{"M Die Einfügestelle wurde gefunden - kopiere das Element V nach " + I,
                     R(i, 10 * i, "petrol"), R(i - 1, 10 * (i - 1), "petrol"),
                     R(-1, 10 * i, "schwarz")};
    // After the last gap's last element no chain is marked.
    if (i == 8) {
      for (int32_t k = 1; k <= 8; ++k) einfuegen.push_back(L(k, "schwarz"));
    }
    EXPECT_EQ(fenster.Protokoll(), einfuegen);
  }
  EXPECT_FALSE(demo.Fertig);
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"Feld petrol", "M " + kSchluss3, "M " + Anzahlen(9, 19)}));
  EXPECT_TRUE(demo.Fertig);
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"Feld flaeche"}));
}

TEST_F(DemoTest, ShellSortAbortBlackensTheChainLabels) {
  demo.FeldAbsteigend();
  demo.ShellSortStarten();
  ASSERT_EQ(fenster.LabelAn(4), Farbe::Oliv);
  demo.Abbrechen();
  ErwarteLeer();
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(fenster.LabelAn(k), Farbe::Schwarz) << k;
}

TEST_F(DemoTest, TheChainLabelsGoWithTheNextStart) {
  demo.FeldAbsteigend();
  demo.ShellSortStarten();
  Druecke(3);
  ASSERT_EQ(fenster.LabelAn(7), Farbe::Oliv);
  demo.FeldAbsteigend();
  demo.HeapSortStarten();
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(fenster.LabelAn(k), Farbe::Schwarz) << k;
  // Quick-Sort's labels stay for the next method, as they always have.
  demo.FeldSchlechtesterFall();
  demo.QuickSortStarten();
  demo.FeldAufsteigend();
  demo.BubbleSortStarten();
  EXPECT_EQ(fenster.LabelAn(1), Farbe::Gelb);
}

}  // namespace
