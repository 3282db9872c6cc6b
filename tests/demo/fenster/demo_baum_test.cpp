// SPDX-License-Identifier: GPL-3.0-or-later
// Shell-Sort and Heap-Sort in the real window: their entries under
// "&Weitere Verfahren", the tree beside the bars that only Heap-Sort shows,
// and the window's width, which grows for the tree and returns without it.
#include <QImage>
#include <QTimer>

#include "demo/fenster/baumanzeige.h"
#include "tests/demo/fenster/fenster_hilfen.h"

namespace {

class BaumTest : public FensterTest {
 protected:
  // The entry of a further method's submenu, by the names the menu gives it.
  QAction* Eintrag(const char* kurz, const char* fuellung) {
    QMenu* menue = teile.WeitereVerfahren->findChild<QMenu*>(QString::fromLatin1(kurz));
    if (!menue) return nullptr;
    return menue->findChild<QAction*>(QString::fromLatin1(fuellung) + QString::fromLatin1(kurz));
  }

  // The colour in the middle of node k's bar in the tree.
  QColor KnotenFarbe(int k) {
    const QImage bild = teile.Baum->grab().toImage();
    return bild.pixelColor(teile.Baum->Knoten(k) - QPoint(0, 2));
  }
};

TEST_F(BaumTest, ShellAndHeapHaveTheirSubmenusWithTheFills) {
  for (const auto& [kurz, titel, name] :
       {std::tuple{"Shell", "S&hell-Sort", "Shell-Sort"}, {"Heap", "H&eap-Sort", "Heap-Sort"}}) {
    QMenu* menue = teile.WeitereVerfahren->findChild<QMenu*>(QString::fromLatin1(kurz));
    ASSERT_NE(menue, nullptr) << kurz;
    EXPECT_EQ(menue->title(), QString::fromUtf8(titel));
    const QList<QAction*> punkte = menue->actions();
    ASSERT_EQ(punkte.size(), 4);
    EXPECT_EQ(punkte[0]->text(), QStringLiteral("&Zufällig"));
    EXPECT_EQ(punkte[1]->text(), QStringLiteral("&Aufsteigend"));
    EXPECT_EQ(punkte[2]->text(), QStringLiteral("A&bsteigend"));
    EXPECT_EQ(punkte[3]->text(), QStringLiteral("&Eigene Werte …"));
    punkte[2]->trigger();
    EXPECT_EQ(teile.SortierInfo->text(), QString::fromLatin1(name));
    EXPECT_TRUE(teile.BitBtnWeiter->isEnabled());
  }
}

TEST_F(BaumTest, ShellSortMarksTheChainOfItsFirstGap) {
  Zeigen();
  const QSize angelegt = form.size();
  Eintrag("Shell", "Aufsteigend")->trigger();
  EXPECT_EQ(Memo(), QStringLiteral("Nun wird mit der Schrittweite 3 die Folge der Elemente 1, 4, 7 "
                                   "durch Einfügen sortiert;\ndie übrigen Elemente bleiben bei "
                                   "dieser Schrittweite, wo sie sind"));
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(LabelFarbe(k), k == 1 || k == 4 || k == 7 ? kOliv : kSchwarz) << k;
  }
  EXPECT_FALSE(teile.Baum->isVisible());
  EXPECT_EQ(form.size(), angelegt);
}

TEST_F(BaumTest, TheTreeShowsHeapSortAndTheWindowReturnsToItsSizeForEveryOtherMethod) {
  Zeigen();
  const QSize angelegt = form.size();
  ASSERT_FALSE(teile.Baum->isVisible());

  Eintrag("Heap", "Aufsteigend")->trigger();
  ASSERT_TRUE(teile.Baum->isVisible());
  // The window widened so that the whole tree lies inside it, beside the panel and the memo.
  EXPECT_GT(form.width(), angelegt.width());
  EXPECT_EQ(form.height(), angelegt.height());
  const QRect baum = teile.Baum->geometry();
  EXPECT_TRUE(form.centralWidget()->rect().contains(baum));
  EXPECT_GE(baum.left(), teile.PanelDemo->geometry().right());
  EXPECT_GE(baum.left(), teile.Meldung->geometry().right());

  // The nodes are drawn in the colours of their bars: the children 6 and 7
  // are compared on the eighth press.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(KnotenFarbe(k), kSchwarz) << k;
  for (int k = 0; k < 8; ++k) QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  ASSERT_EQ(Memo(), QStringLiteral("Vergleich der Elemente 6 und 7"));
  EXPECT_EQ(KnotenFarbe(6), kRot);
  EXPECT_EQ(KnotenFarbe(7), kRot);
  EXPECT_EQ(KnotenFarbe(3), kSchwarz);
  // A step back shows the tree as it stood.
  QTest::keyClick(&form, Qt::Key_Backspace);
  EXPECT_EQ(KnotenFarbe(6), kSchwarz);
  EXPECT_TRUE(teile.Baum->isVisible());

  // Another method: no tree, the laid-out size.
  teile.AufsteigendBubble->trigger();
  EXPECT_FALSE(teile.Baum->isVisible());
  EXPECT_EQ(form.size(), angelegt);
  for (const char* kurz : {"Heap", "Shell"}) {
    Eintrag(kurz, "Zufaellig")->trigger();
  }
  EXPECT_FALSE(teile.Baum->isVisible());
  EXPECT_EQ(form.size(), angelegt);
  // Abort and the clearing press take the tree away too.
  Eintrag("Heap", "Absteigend")->trigger();
  EXPECT_TRUE(teile.Baum->isVisible());
  QTest::mouseClick(teile.BitBtnAbbruch, Qt::LeftButton);
  EXPECT_FALSE(teile.Baum->isVisible());
  EXPECT_EQ(form.size(), angelegt);
}

TEST_F(BaumTest, AutomaticPlayRunsHeapSortToItsFinalMessageWithTheTreeInTeal) {
  Zeigen();
  const QSize angelegt = form.size();
  Eintrag("Heap", "Aufsteigend")->trigger();
  teile.Automatik->setInterval(1);
  teile.Automatisch->trigger();
  ASSERT_TRUE(Warten([&] { return demo.Fertig; }));
  EXPECT_FALSE(teile.Automatik->isActive());
  EXPECT_EQ(Memo(),
            QStringLiteral("Das Element 1 ist an der richtigen Stelle - das Feld ist sortiert\n"
                           "Anzahl der Vergleiche von Feldelementen: 27   Anzahl der Zuweisungen "
                           "von Feldelementen: 58"));
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(KnotenFarbe(k), kPetrol) << k;
  // The clearing press: bars and tree gone, the window at its laid-out size.
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  EXPECT_FALSE(teile.Baum->isVisible());
  EXPECT_EQ(form.size(), angelegt);
}

TEST_F(BaumTest, AutomaticPlayRunsShellSortToItsFinalMessage) {
  Zeigen();
  Eintrag("Shell", "Absteigend")->trigger();
  teile.Automatik->setInterval(1);
  teile.Automatisch->trigger();
  ASSERT_TRUE(Warten([&] { return demo.Fertig; }));
  EXPECT_EQ(Memo(),
            QStringLiteral("Das Element 8 ist an der richtigen Stelle - das Feld ist sortiert\n"
                           "Anzahl der Vergleiche von Feldelementen: 26   Anzahl der Zuweisungen "
                           "von Feldelementen: 38"));
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(LabelFarbe(k), kSchwarz) << k;
}

// Each edge runs from below the parent's position down to its child's bar,
// however short that bar is: two pixels above the bar's top the edge is seen.
TEST_F(BaumTest, TheEdgesReachTheChildrensBars) {
  Zeigen();
  for (const char* fuellung : {"Aufsteigend", "Absteigend"}) {
    Eintrag("Heap", fuellung)->trigger();
    ASSERT_TRUE(teile.Baum->isVisible());
    const QImage bild = teile.Baum->grab().toImage();
    const QColor grund = bild.pixelColor(1, 1);
    for (int k = 2; k <= 8; ++k) {
      const QPointF oben = teile.Baum->Knoten(k / 2) + QPoint(0, 18);
      const QPointF unten = teile.Baum->Knoten(k) - QPoint(0, Balken(k)->height() / 2 + 1);
      ASSERT_LT(oben.y(), unten.y() - 2) << fuellung << k;
      // The point of the edge two pixels above its end.
      const QPointF punkt = unten + (oben - unten) * (2.0 / (unten.y() - oben.y()));
      bool gesehen = false;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          gesehen = gesehen || bild.pixelColor(punkt.toPoint() + QPoint(dx, dy)) != grund;
        }
      }
      EXPECT_TRUE(gesehen) << fuellung << " child " << k;
    }
  }
}

}  // namespace
