// SPDX-License-Identifier: GPL-3.0-or-later
// The paged listing against the recording window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vergleich/modell/fake_fenster.h"
#include "vergleich/modell/vergleich.h"

namespace {

// Suffix added to the status text while a page waits for a click on Weiter or Abbrechen.
const std::string kBitte = " - Weiter oder Abbrechen drücken";

// Status text for a page, with the numbers in the dotted thousands format the window uses.
std::string Seite(const char* von, const char* bis) {
  return std::string("Elemente mit dem Index von ") + von + " bis " + bis;
}

// Expected memo text: anzahl entries, each a tab followed by wert.
std::string Eintraege(int anzahl, int wert) {
  std::string text;
  for (int i = 0; i < anzahl; ++i) {
    text += '\t';
    text += std::to_string(wert);
  }
  return text;
}

class Auflisten : public ::testing::Test {
 protected:
  FakeFenster fenster;
  tsortVergleich wb{fenster};
};

// 25.000 values make three pages of at most 10.000. At 50 values per line that gives 200, 200 and
// 100 lines, and two waits, because the last page does not wait.
TEST_F(Auflisten, BlaettertSeitenUndZeigtJedenWertEinmal) {
  wb.AnzahlHoehere = 25000;
  wb.FuelleZufaellig();
  // Left over from earlier: must not end a wait by themselves.
  wb.Weiter = true;
  // Answers every wait with Weiter. The fake window checks that the wait's condition is still
  // false when the wait is entered.
  fenster.beiWarten = [&](int) { wb.Weiter = true; };
  wb.FeldAuflisten();

  const std::vector<std::string> erwartet = {
      "Menue aus",
      "MemoLeeren",
      "Status " + Seite("1", "10.000"),
      "Zeile x200",
      "Weiter an",
      "Abbruch an",
      "Status " + Seite("1", "10.000") + kBitte,
      "Warten",
      "MemoLeeren",
      "Status " + Seite("10.001", "20.000"),
      "Weiter aus",
      "Abbruch aus",
      "Zeile x200",
      "Weiter an",
      "Abbruch an",
      "Status " + Seite("10.001", "20.000") + kBitte,
      "Warten",
      "MemoLeeren",
      "Status " + Seite("20.001", "25.000"),
      "Weiter aus",
      "Abbruch aus",
      "Zeile x100",
      "Menue an",
      "Ereignisse",
  };
  EXPECT_EQ(fenster.Verlauf(), erwartet);
  EXPECT_FALSE(wb.Weiter);
  EXPECT_FALSE(wb.Abbruch);

  // Every line: 50 entries of a tab and the value's digits, in index order.
  ASSERT_EQ(fenster.alleZeilen.size(), 500u);
  for (size_t z = 0; z < fenster.alleZeilen.size(); ++z) {
    std::string zeile;
    for (int32_t i = 1; i <= 50; ++i) {
      zeile += '\t';
      zeile += std::to_string(wb.Feld[static_cast<int32_t>(z) * 50 + i]);
    }
    ASSERT_EQ(fenster.alleZeilen[z], zeile) << "line " << z;
  }
  // The memo holds only the last page's 100 lines. alleZeilen keeps all 500.
  EXPECT_EQ(fenster.memo.size(), 100u);
}

TEST_F(Auflisten, AbbruchBeimErstenWartenBehaeltDieErsteSeite) {
  wb.FuelleAufsteigend();  // 1.000.000 elements in runs of 111
  fenster.beiWarten = [&](int) { wb.Abbruch = true; };
  wb.FeldAuflisten();

  EXPECT_EQ(fenster.wartezeiten, 1);
  ASSERT_EQ(fenster.memo.size(), 200u);
  EXPECT_EQ(fenster.memo[0], Eintraege(50, 1000));
  EXPECT_EQ(fenster.memo[2], Eintraege(11, 1000) + Eintraege(39, 1001));
  EXPECT_EQ(fenster.memo[199], Eintraege(40, 1089) + Eintraege(10, 1090));
  // After the abort the status drops the suffix and shows the plain page text again.
  EXPECT_EQ(fenster.status, Seite("1", "10.000"));
  EXPECT_FALSE(fenster.weiterAn);
  EXPECT_FALSE(fenster.abbruchAn);
  EXPECT_TRUE(fenster.menueAn);
  EXPECT_FALSE(wb.Abbruch);
  EXPECT_FALSE(wb.Weiter);
  const std::vector<std::string> verlauf = fenster.Verlauf();
  const std::vector<std::string> ende(verlauf.end() - 6, verlauf.end());
  EXPECT_EQ(ende,
            (std::vector<std::string>{"Warten", "Status " + Seite("1", "10.000"), "Weiter aus",
                                      "Abbruch aus", "Menue an", "Ereignisse"}));
}

struct SeitenFall {
  int32_t anzahl;
  int wartezeiten;
  std::string letzteSeite;
  size_t zeilen;       // memo lines at the end
  size_t letzteZeile;  // length of the last line
};

// Every value has four digits, so each entry is 5 characters. That gives 35 characters for 7
// values and 250 for a full line. Waits are always one less than the number of pages: 100 pages
// give 99 waits.
TEST_F(Auflisten, LetzteSeiteEndetOhneWarten) {
  const SeitenFall faelle[] = {
      {7, 0, Seite("1", "7"), 1, 35},
      {10000, 0, Seite("1", "10.000"), 200, 250},
      {10025, 1, Seite("10.001", "10.025"), 1, 125},
      {20000, 1, Seite("10.001", "20.000"), 200, 250},
      {1000000, 99, Seite("990.001", "1.000.000"), 200, 250},
  };
  for (const SeitenFall& fall : faelle) {
    SCOPED_TRACE(fall.anzahl);
    wb.AnzahlHoehere = fall.anzahl;
    wb.FuelleAbsteigend();
    // Each case needs a fresh window so its counters start at zero. The scripted click is set only
    // after the window is replaced.
    fenster = FakeFenster();
    fenster.beiWarten = [&](int) { wb.Weiter = true; };
    wb.FeldAuflisten();
    EXPECT_EQ(fenster.wartezeiten, fall.wartezeiten);
    EXPECT_EQ(fenster.status, fall.letzteSeite);
    ASSERT_EQ(fenster.memo.size(), fall.zeilen);
    EXPECT_EQ(fenster.memo.back().size(), fall.letzteZeile);
    // Lines over all pages: the count divided by 50, rounded up.
    EXPECT_EQ(fenster.alleZeilen.size(), static_cast<size_t>((fall.anzahl + 49) / 50));
    EXPECT_EQ(fenster.protokoll.back(), "Ereignisse");
    EXPECT_TRUE(fenster.menueAn);
    EXPECT_FALSE(fenster.weiterAn);
    EXPECT_FALSE(fenster.abbruchAn);
  }
}

}  // namespace
