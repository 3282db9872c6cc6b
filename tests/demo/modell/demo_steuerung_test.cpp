// SPDX-License-Identifier: GPL-3.0-or-later
// The two step buttons and starts from the menu in the middle of a demonstration.
#include <gtest/gtest.h>

#include "lib/lifoclss.h"
#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

TEST_F(DemoTest, AbortClearsTheWindowAndKeepsTheModel) {
  demo.FeldAbsteigend();
  demo.BubbleSortStarten();
  Druecke(5);
  const int vergleiche = demo.Vergleiche;
  fenster.Protokoll();
  demo.Abbrechen();
  ErwarteLeer();
  // Outside Quick-Sort the labels are left alone.
  for (const std::string& zeile : fenster.Protokoll()) EXPECT_NE(zeile[0], 'L') << zeile;
  EXPECT_EQ(demo.Vergleiche, vergleiche);
  EXPECT_EQ(demo.Verfahren, 'B');
  EXPECT_FALSE(demo.Fertig);
}

TEST_F(DemoTest, AbortOfQuickSortReleasesTheStackAndBlackensTheLabels) {
  demo.FeldSchlechtesterFall();
  demo.QuickSortStarten();
  while (demo.Stapel->count() < 4) demo.Weiter();
  Druecke(2);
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
  EXPECT_EQ(BisZumEnde(), 84);
  // A new Quick-Sort start replaces the stack the interrupted one left.
  demo.FeldAufsteigend();
  demo.QuickSortStarten();
  ASSERT_NE(demo.Stapel, nullptr);
  EXPECT_TRUE(demo.Stapel->empty());
  EXPECT_EQ(BisZumEnde(), 62);
}

}  // namespace
