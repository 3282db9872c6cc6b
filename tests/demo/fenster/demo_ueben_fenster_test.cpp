// SPDX-License-Identifier: GPL-3.0-or-later
// The practice modes in the real demonstration window: clicks on bars,
// digit keys, J and N, F1 and the step back.
#include <QAccessible>

#include "demo/modell/ueben.h"
#include "tests/demo/fenster/fenster_hilfen.h"
#include "tests/gemeinsam/zugang_hoeren.h"

namespace {

class UebenFenster : public FensterTest {
 protected:
  void Klick(int stelle) {
    QTest::mouseClick(teile.GroupBoxen[static_cast<size_t>(stelle + 1)], Qt::LeftButton);
  }
  QString Frage() const {
    return teile.FrageZeile->isVisible() ? teile.FrageZeile->text() : QString();
  }
  QString Stand() const { return teile.UebenStand->text(); }
};

TEST_F(UebenFenster, ZweiEintraegeImAblaufHoechstensEinerAn) {
  Zeigen();
  const QList<QAction*> eintraege = teile.Ablauf->actions();
  ASSERT_GE(eintraege.size(), 6);
  EXPECT_TRUE(eintraege[3]->isSeparator());
  EXPECT_EQ(eintraege[4], teile.Vorhersagen);
  EXPECT_EQ(eintraege[5], teile.SelbstSortieren);
  EXPECT_EQ(teile.Vorhersagen->text(), QStringLiteral("&Vorhersagen"));
  EXPECT_EQ(teile.SelbstSortieren->text(), QStringLiteral("&Selbst sortieren"));
  EXPECT_TRUE(teile.Vorhersagen->isCheckable());
  EXPECT_TRUE(teile.SelbstSortieren->isCheckable());
  EXPECT_FALSE(teile.Vorhersagen->isChecked());
  EXPECT_FALSE(teile.SelbstSortieren->isChecked());

  const QSize groesse = form.size();
  Menue(Qt::Key_A, Qt::Key_V);
  EXPECT_TRUE(teile.Vorhersagen->isChecked());
  Menue(Qt::Key_A, Qt::Key_S);
  EXPECT_TRUE(teile.SelbstSortieren->isChecked());
  EXPECT_FALSE(teile.Vorhersagen->isChecked());
  Menue(Qt::Key_A, Qt::Key_S);
  EXPECT_FALSE(teile.SelbstSortieren->isChecked());
  EXPECT_FALSE(teile.Vorhersagen->isChecked());
  // Off again, the window is as it was.
  EXPECT_EQ(form.size(), groesse);
  EXPECT_FALSE(teile.FrageZeile->isVisible());
  EXPECT_FALSE(teile.UebenStand->isVisible());
  EXPECT_FALSE(teile.TippKnopf->isVisible());
  EXPECT_EQ(teile.GroupBoxen[2]->focusPolicy(), Qt::NoFocus);
}

TEST_F(UebenFenster, VorhersagenMitTastenUndKlicksAufBalken) {
  Zeigen();
  teile.Vorhersagen->setChecked(true);
  teile.absteigendBubble->trigger();
  // The start shows the first comparison: its outcome is asked, with the
  // narration's two sentences.
  EXPECT_EQ(Frage(), QStringLiteral("Was ergibt der Vergleich?"));
  EXPECT_EQ(teile.AntwortJ->text(), QStringLiteral("J: Tausch der Elemente 1 und 2"));
  EXPECT_EQ(teile.AntwortN->text(), QStringLiteral("N: Kein Tausch der Elemente 1 und 2"));
  EXPECT_FALSE(teile.BitBtnWeiter->isEnabled());
  EXPECT_FALSE(teile.Automatisch->isEnabled());
  QTest::keyClick(&form, Qt::Key_J);
  EXPECT_EQ(Memo(), QStringLiteral("Tausch der Elemente 1 und 2\nRichtig."));
  EXPECT_EQ(Stand(), QStringLiteral("Richtig: 1 von 1"));
  // The exchange's two thirds ask nothing.
  ASSERT_TRUE(teile.BitBtnWeiter->isEnabled());
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_EQ(Frage(), QStringLiteral("Welche zwei Elemente werden als Nächstes verglichen?"));
  EXPECT_TRUE(teile.GroupBoxen[4]->accessibleDescription().startsWith(
      QStringLiteral("Welche zwei Elemente werden als Nächstes verglichen?")));
  // Clicks on two bars answer; here a wrong pair.
  Klick(5);
  EXPECT_TRUE(Frage().endsWith(QStringLiteral("Gewählt: 5")));
  Klick(6);
  EXPECT_EQ(Memo(), QStringLiteral("Vergleich der Elemente 2 und 3\n"
                                   "Falsch: gewählt hattest du die Elemente 5 und 6."));
  EXPECT_EQ(Stand(), QStringLiteral("Richtig: 1 von 2"));
  // A wrong outcome by mouse, then the step back takes it and its point.
  EXPECT_EQ(Frage(), QStringLiteral("Was ergibt der Vergleich?"));
  QTest::mouseClick(teile.AntwortN, Qt::LeftButton);
  EXPECT_EQ(Stand(), QStringLiteral("Richtig: 1 von 3"));
  EXPECT_TRUE(Memo().startsWith(QStringLiteral("Tausch der Elemente 2 und 3\nFalsch")));
  QTest::keyClick(&form, Qt::Key_Backspace);
  EXPECT_EQ(Stand(), QStringLiteral("Richtig: 1 von 2"));
  EXPECT_EQ(Frage(), QStringLiteral("Was ergibt der Vergleich?"));
  QTest::keyClick(&form, Qt::Key_J);
  EXPECT_EQ(Stand(), QStringLiteral("Richtig: 2 von 3"));
  // Digit keys answer a pair too.
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  ASSERT_EQ(Frage(), QStringLiteral("Welche zwei Elemente werden als Nächstes verglichen?"));
  QTest::keyClick(&form, Qt::Key_4);
  QTest::keyClick(&form, Qt::Key_3);
  EXPECT_EQ(Memo(), QStringLiteral("Vergleich der Elemente 3 und 4\nRichtig."));
  EXPECT_EQ(Stand(), QStringLiteral("Richtig: 3 von 4"));
}

TEST_F(UebenFenster, SelbstSortierenAbgelehnterZugTippUndEigenerZug) {
  Zeigen();
  teile.SelbstSortieren->setChecked(true);
  teile.absteigendBubble->trigger();
  EXPECT_FALSE(teile.BitBtnWeiter->isEnabled());
  EXPECT_TRUE(teile.TippKnopf->isVisible());
  const QString memo = Memo();
  // 1 and 3 are no neighbours: refused, nothing changes.
  QTest::keyClick(&form, Qt::Key_1);
  QTest::keyClick(&form, Qt::Key_3);
  EXPECT_EQ(Frage(), QStringLiteral("Bubble-Sort vergleicht nur benachbarte Elemente"));
  EXPECT_EQ(Memo(), memo);
  EXPECT_EQ(demo.Zuweisungen, 0);
  // The method's move, by mouse: exchanged, with its counts.
  Klick(2);
  Klick(1);
  EXPECT_EQ(demo.Zuweisungen, 3);
  EXPECT_EQ(demo.Feld[1], 70);
  EXPECT_EQ(demo.Feld[2], 80);
  // F1 and the button give the hint, counted.
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_EQ(Frage(),
            QStringLiteral("Tipp: Bubble-Sort vergleicht als Nächstes die Elemente 2 und 3"));
  QTest::mouseClick(teile.TippKnopf, Qt::LeftButton);
  EXPECT_EQ(Stand(), QStringLiteral("Eigene Züge: 1   Fehlversuche: 1   Tipps: 2"));
}

TEST_F(UebenFenster, BalkenMitTabErreichbarUndMitLeertasteGewaehlt) {
  Zeigen();
  teile.SelbstSortieren->setChecked(true);
  teile.AbsteigendSelection->trigger();
  EXPECT_TRUE(teile.GroupBoxen[2]->focusPolicy() & Qt::TabFocus);
  // A screen reader hears on each bar what is asked, and the question itself.
  EXPECT_EQ(Hoerbar(teile.GroupBoxen[2], QAccessible::Description),
            QStringLiteral("Welche zwei Elemente tauscht Selection-Sort als Nächstes? "
                           "Leertaste wählt dieses Element."));
  EXPECT_EQ(Hoerbar(teile.FrageZeile, QAccessible::Description),
            QStringLiteral("Welche zwei Elemente tauscht Selection-Sort als Nächstes?"));
  teile.GroupBoxen[2]->setFocus();
  QTest::keyClick(teile.GroupBoxen[2], Qt::Key_Space);
  QTest::keyClick(&form, Qt::Key_Tab);
  ASSERT_TRUE(Warten([&] { return QApplication::focusWidget() != teile.GroupBoxen[2]; }));
  teile.GroupBoxen[9]->setFocus();
  QTest::keyClick(teile.GroupBoxen[9], Qt::Key_Space);
  // Selection-Sort exchanges 1 and 8 first: done, and so are the presses up to it.
  EXPECT_EQ(demo.Feld[1], 10);
  EXPECT_EQ(demo.Feld[8], 80);
}

// Enter runs the next step wherever nothing is asked, also while a bar has
// the keyboard focus; where an answer is awaited, the question line says so.
TEST_F(UebenFenster, EnterAufEinemBalkenGehtWeiterOderSagtWasFehlt) {
  Zeigen();
  teile.Vorhersagen->setChecked(true);
  teile.absteigendBubble->trigger();
  QTest::keyClick(&form, Qt::Key_J);
  ASSERT_EQ(demo.Vergleiche, 1);
  ASSERT_TRUE(teile.BitBtnWeiter->isEnabled());
  // The pupil clicks bar 3 while nothing is asked: it takes the focus.
  teile.GroupBoxen[4]->setFocus();
  ASSERT_TRUE(Warten([&] { return QApplication::focusWidget() == teile.GroupBoxen[4]; }));
  QTest::keyClick(teile.GroupBoxen[4], Qt::Key_Return);
  QTest::keyClick(teile.GroupBoxen[4], Qt::Key_Enter);
  // The exchange's two thirds ran; the next pair is asked.
  EXPECT_EQ(demo.Zuweisungen, 3);
  ASSERT_EQ(Frage(), QStringLiteral("Welche zwei Elemente werden als Nächstes verglichen?"));
  // A pair is awaited: Enter on a bar picks it, as the space bar does.
  QTest::keyClick(teile.GroupBoxen[4], Qt::Key_Return);
  EXPECT_TRUE(Frage().endsWith(QStringLiteral("Gewählt: 3")));
  // Again on the same bar takes the pick back.
  QTest::keyClick(teile.GroupBoxen[4], Qt::Key_Return);
  EXPECT_EQ(Frage(), QStringLiteral("Welche zwei Elemente werden als Nächstes verglichen?"));
  // An outcome is awaited: Enter, on a bar or the window, runs nothing and says so.
  QTest::keyClick(&form, Qt::Key_2);
  QTest::keyClick(&form, Qt::Key_3);
  ASSERT_TRUE(teile.AntwortJ->isVisible());
  const int32_t vergleiche = demo.Vergleiche;
  const QString memo = Memo();
  QTest::keyClick(teile.GroupBoxen[4], Qt::Key_Return);
  EXPECT_EQ(Frage(), QStringLiteral("Erst antworten: Was ergibt der Vergleich? "
                                    "J oder N wählt die Antwort."));
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_EQ(demo.Vergleiche, vergleiche);
  EXPECT_EQ(Memo(), memo);
  // The answer takes the note with it.
  QTest::keyClick(&form, Qt::Key_J);
  EXPECT_EQ(Frage(), QString());
}

}  // namespace
