// SPDX-License-Identifier: GPL-3.0-or-later
// The fills, the reset and the class's own numbers as heights.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// Each draw passes the bound 8 to the generator. Here a result r becomes the height 10·(r+1), so
// the results 0..7 give 10, 20, …, 80.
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
  // The second fill reuses the stored generator, which now starts at 7. Its first draw gives 80
  // and its second gives 10.
  demo.FeldZufaellig();
  EXPECT_EQ(demo.Feld[1], 80);
  EXPECT_EQ(demo.Feld[2], 10);
  // Eight draws per fill over two fills make 16 calls, each with the bound 8.
  EXPECT_EQ(grenzen, std::vector<uint32_t>(16, 8));
}

// A model that was never given a generator must still fill eight multiples of 10 between 10 and
// 80.
TEST_F(DemoTest, WithoutAGeneratorTheRandomFillStillGivesValidData) {
  tsortdemo eigenes;
  eigenes.FeldZufaellig();
  for (int32_t k = 1; k <= 8; ++k) {
    EXPECT_EQ(eigenes.Feld[k] % 10, 0);
    EXPECT_TRUE(eigenes.Feld[k] >= 10 && eigenes.Feld[k] <= 80);
  }
}

TEST_F(DemoTest, FillsResetTheModelAndNeverDraw) {
  demo.FeldAbsteigend();
  demo.BubbleSortStarten();
  Druecke(3);  // H now holds 80, both counters are non-zero
  // Reading the log here takes the calls made so far, so the empty check at the end sees only what
  // the three fills drew.
  fenster.Protokoll();
  demo.FeldAufsteigend();
  demo.FeldAbsteigend();
  // The descending fill gives 80 down to 10. It also zeroes V (-1) and H (0) and both counters,
  // clears Fertig and puts the step back to 1, undoing the three Bubble-Sort presses.
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(demo.Feld[k], (9 - k) * 10);
  EXPECT_EQ(demo.Feld[-1], 0);
  EXPECT_EQ(demo.Feld[0], 0);
  EXPECT_EQ(demo.Vergleiche, 0);
  EXPECT_EQ(demo.Zuweisungen, 0);
  EXPECT_FALSE(demo.Fertig);
  EXPECT_EQ(demo.Schritt, 1);
  demo.FeldSchlechtesterFall();
  const uint8_t schlechtest[8] = {20, 40, 60, 80, 10, 50, 30, 70};
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(demo.Feld[k], schlechtest[k - 1]);
  // None of the three fills calls the window.
  EXPECT_TRUE(fenster.Protokoll().empty());
}

// Resetting after a finished Selection-Sort keeps the now sorted elements (10·k) and the method
// letter 'S'. It puts the step back to 1, clears Fertig and empties V.
TEST_F(DemoTest, ResetKeepsTheElementsAndTheMethod) {
  demo.FeldAbsteigend();
  demo.SelectionSortStarten();
  BisZumEnde();
  demo.Zuruecksetzen();
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(demo.Feld[k], 10 * k);
  EXPECT_EQ(demo.Verfahren, 'S');
  EXPECT_FALSE(demo.Fertig);
  EXPECT_EQ(demo.Schritt, 1);
  EXPECT_EQ(demo.Feld[-1], 0);
}

// Distinct numbers are ranked from the smallest, and rank r gives height 10·r. In the first row,
// 0→10, 3→20, both 12s→30, 815→40, both 4711s→50 and 9999→60. Eight equal numbers all get 10. In
// the last row, the three empty fields get 0 and 1→10, both 20s→20, 500→30 and 7000→40.
TEST(HoehenNachRang, SmallestTenNextTwentyEqualNumbersEqualHeights) {
  using Zahlen = std::array<std::optional<uint16_t>, 8>;
  using Hoehen = std::array<uint8_t, 8>;
  EXPECT_EQ(HoehenNachRang(Zahlen{4711, 12, 9999, 12, 0, 815, 4711, 3}),
            (Hoehen{50, 30, 60, 30, 10, 40, 50, 20}));
  EXPECT_EQ(HoehenNachRang(Zahlen{8, 7, 6, 5, 4, 3, 2, 1}),
            (Hoehen{80, 70, 60, 50, 40, 30, 20, 10}));
  EXPECT_EQ(HoehenNachRang(Zahlen{9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999}),
            (Hoehen{10, 10, 10, 10, 10, 10, 10, 10}));
  // A field without a number has no bar and takes no rank.
  EXPECT_EQ(HoehenNachRang(Zahlen{500, std::nullopt, 20, std::nullopt, 20, 7000, std::nullopt, 1}),
            (Hoehen{30, 0, 20, 0, 20, 40, 0, 10}));
}

// Own numbers replace the field like any fill: counters back to zero, step 1, and nothing drawn.
TEST_F(DemoTest, OwnNumbersBecomeHeightsByRankUntilTheNextFill) {
  demo.Vergleiche = 5;
  demo.FeldEigeneWerte({4711, 12, 9999, 12, 0, 815, 4711, 3});
  const uint8_t hoehen[8] = {50, 30, 60, 30, 10, 40, 50, 20};
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(demo.Feld[k], hoehen[k - 1]) << k;
  EXPECT_EQ(demo.Vergleiche, 0);
  EXPECT_EQ(demo.Schritt, 1);
  EXPECT_TRUE(fenster.Protokoll().empty());
  // `EigenerWert` maps a height back to the own number that produced it. A height no number
  // produced, such as 70 or 0, gives no value.
  EXPECT_EQ(demo.EigenerWert(50), 4711);
  EXPECT_EQ(demo.EigenerWert(10), 0);
  EXPECT_EQ(demo.EigenerWert(60), 9999);
  EXPECT_EQ(demo.EigenerWert(70), std::nullopt);
  EXPECT_EQ(demo.EigenerWert(0), std::nullopt);

  // The demonstration runs on them like on any data and ends sorted.
  demo.SelectionSortStarten();
  BisZumEnde();
  const int32_t sortiert[8] = {10, 20, 30, 30, 40, 50, 50, 60};
  // Sorting by height keeps equal numbers at equal heights, which is why 30 and 50 each appear
  // twice.
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(fenster.BalkenAn(k).hoehe, sortiert[k - 1]) << k;

  // The next ordinary fill forgets the own numbers.
  demo.FeldAufsteigend();
  EXPECT_EQ(demo.EigenerWert(50), std::nullopt);
}

}  // namespace
