// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears from the demonstration window while a method
// runs: read through Qt's accessibility interface of the real window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "demo/modell/demo.h"
#include "tests/demo/fenster/fenster_hilfen.h"
#include "tests/gemeinsam/zugang_hoeren.h"

namespace {

class DemoZugangTest : public ::testing::Test {
 protected:
  DemoZugangTest() : form(demo, &haupt) {}

  QString Balken(int stelle) { return Hoerbar(teile.Rechtecke[static_cast<size_t>(stelle + 1)]); }
  QString Index(int stelle) { return Hoerbar(teile.Labels[static_cast<size_t>(stelle + 1)]); }
  QString Satz() { return Hoerbar(teile.Meldung, QAccessible::Description); }
  QString LetzteZeile() { return teile.Meldung->toPlainText().section(QLatin1Char('\n'), -1); }

  tsortdemo demo;
  QWidget haupt;
  TForm2 form;
  const Form2Teile teile{form};
};

TEST_F(DemoZugangTest, BarsSayPlaceValueAndWhatTheirColourMeans) {
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Balken(k), QStringLiteral("Element %1: leer").arg(k));
  demo.FeldAufsteigend();
  demo.BubbleSortStarten();
  // The first step compares elements 1 and 2: both red.
  EXPECT_EQ(Balken(1), "Element 1: 10, wird verglichen oder bewegt");
  EXPECT_EQ(Balken(2), "Element 2: 20, wird verglichen oder bewegt");
  EXPECT_EQ(Balken(3), "Element 3: 30");
  EXPECT_EQ(Balken(8), "Element 8: 80");
  EXPECT_EQ(Balken(-1), "Hilfszelle V: leer");
  EXPECT_EQ(Balken(0), "Hilfszelle H: leer");
  EXPECT_EQ(Satz(), "Vergleich der Elemente 1 und 2");
}

TEST_F(DemoZugangTest, BarsOfTheClassesOwnNumbersSayTheNumberNotTheHeight) {
  demo.FeldEigeneWerte({17, 4, 0, 8, 9999, 23, 15, 61});
  demo.BubbleSortStarten();
  EXPECT_EQ(Balken(1), "Element 1: 17, wird verglichen oder bewegt");
  EXPECT_EQ(Balken(2), "Element 2: 4, wird verglichen oder bewegt");
  EXPECT_EQ(Balken(3), "Element 3: 0");
  EXPECT_EQ(Balken(5), "Element 5: 9999");
  EXPECT_EQ(Balken(-1), "Hilfszelle V: leer");
}

TEST_F(DemoZugangTest, EverySentenceIsAnnouncedAndTheEndSaysSorted) {
  demo.FeldAbsteigend();
  demo.InsertionSortStarten();
  int schritte = 0;
  QString vorher;
  while (!demo.Fertig && schritte < 500) {
    // Each step's newest sentence is what a listener is told.
    ASSERT_FALSE(Satz().isEmpty()) << "nach Schritt " << schritte;
    EXPECT_EQ(Satz(), LetzteZeile()) << "nach Schritt " << schritte;
    teile.BitBtnWeiter->click();
    ++schritte;
  }
  ASSERT_TRUE(demo.Fertig);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(Balken(k), QStringLiteral("Element %1: %2, sortiert").arg(k).arg(10 * k));
  }
  EXPECT_TRUE(Satz().startsWith("Anzahl der Vergleiche von Feldelementen: "))
      << Satz().toStdString();
  // The press after the end clears the window, and the bars say so.
  teile.BitBtnWeiter->click();
  EXPECT_EQ(Balken(4), "Element 4: leer");
  EXPECT_EQ(Satz(), "");
}

TEST_F(DemoZugangTest, IndexLabelsSayWhichIndexOfThePairTheyMark) {
  demo.FeldAufsteigend();
  demo.QuickSortStarten();
  // The partition of 1..8 starts: i yellow at 1, j lime at 8, the middle
  // element 4 copied into V.
  EXPECT_EQ(Index(1), "Index 1, erster Index");
  EXPECT_EQ(Index(8), "Index 8, zweiter Index");
  EXPECT_EQ(Index(4), "Index 4");
  EXPECT_EQ(Balken(-1), "Hilfszelle V: 40, wird verglichen oder bewegt");
  form.IndizesFaerben(5, 5);
  EXPECT_EQ(Index(5), "Index 5, beide Indizes");
  EXPECT_EQ(Index(4), "Index 4");
  EXPECT_EQ(Index(6), "Index 6");
}

TEST_F(DemoZugangTest, AbortLeavesEveryBarEmpty) {
  demo.FeldZufaellig();
  demo.SelectionSortStarten();
  teile.BitBtnWeiter->click();
  teile.BitBtnAbbruch->click();
  for (int k = -1; k <= 8; ++k)
    EXPECT_TRUE(Balken(k).endsWith(": leer")) << Balken(k).toStdString();
}

}  // namespace
