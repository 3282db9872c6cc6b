// SPDX-License-Identifier: GPL-3.0-or-later
// The real demonstration window on Qt's offscreen platform, driven with
// QTest's mouse and key events.
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/demo/fenster/fenster_hilfen.h"

namespace {

// ---- Layout -----------------------------------------------------------------

TEST_F(FensterTest, LayoutInClientCoordinates) {
  Zeigen();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Sortierdemonstration"));
  EXPECT_EQ(form.centralWidget()->size(), QSize(564, 366));
  EXPECT_TRUE(form.windowFlags() & Qt::WindowTitleHint);
  // The title bar offers neither a close button nor a system menu; the Zurück test below shows the
  // way back to the main window.
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);

  EXPECT_EQ(teile.SortierInfo->pos(), QPoint(8, 48));
  // SortierInfo and Meldung start empty; a menu item fills them, and Abbrechen or the press after
  // the end empties them again.
  EXPECT_EQ(teile.SortierInfo->text(), QString());
  EXPECT_EQ(teile.ButtonZurueck->geometry(), QRect(408, 40, 75, 25));
  EXPECT_EQ(teile.ButtonZurueck->text(), QStringLiteral("&Zurück"));
  EXPECT_EQ(teile.PanelDemo->geometry(), QRect(8, 72, 481, 201));
  EXPECT_EQ(teile.Meldung->geometry(), QRect(8, 272, 481, 65));
  // The memo is read-only yet takes focus by click, so its text can be selected but not typed
  // into, and Tab never reaches it.
  EXPECT_TRUE(teile.Meldung->isReadOnly());
  EXPECT_EQ(teile.Meldung->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(teile.Meldung->toPlainText(), QString());

  struct Knopf {
    QPushButton* knopf;
    const char* text;
    QRect ort;
  };
  // OK and Abbrechen sit inside PanelDemo, so their geometry is relative to it: OK at x 16,
  // Abbrechen 96 pixels further at 112, both at y 144. Both start disabled, carry an icon and stay
  // out of the Tab chain.
  for (const Knopf& k : {Knopf{teile.BitBtnWeiter, "OK", QRect(16, 144, 75, 25)},
                         Knopf{teile.BitBtnAbbruch, "Abbrechen", QRect(112, 144, 75, 25)}}) {
    EXPECT_EQ(k.knopf->parentWidget(), teile.PanelDemo);
    EXPECT_EQ(k.knopf->text(), QString::fromLatin1(k.text));
    EXPECT_EQ(k.knopf->geometry(), k.ort);
    EXPECT_FALSE(k.knopf->isEnabled());
    EXPECT_FALSE(k.knopf->icon().isNull());
    EXPECT_FALSE(k.knopf->focusPolicy() & Qt::TabFocus);
  }
  EXPECT_TRUE(teile.BitBtnWeiter->isDefault());

  // Array index k stands for element k − 1: index 0 is V (element −1), index 1 is H (element 0),
  // index 2 is element 1. V and H are 40 apart, then a gap of 72 to element 1, then steps of 40.
  // Each label sits 16 right of its box's left edge, at y 112.
  const char* texte[10] = {"V", "H", "1", "2", "3", "4", "5", "6", "7", "8"};
  const int boxLinks[10] = {16, 56, 128, 168, 208, 248, 288, 328, 368, 408};
  for (size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(teile.GroupBoxen[k]->parentWidget(), teile.PanelDemo);
    EXPECT_EQ(teile.GroupBoxen[k]->geometry(), QRect(boxLinks[k], 8, 41, 105)) << k;
    EXPECT_EQ(teile.Labels[k]->text(), QString::fromLatin1(texte[k]));
    EXPECT_EQ(teile.Labels[k]->pos(), QPoint(boxLinks[k] + 16, 112)) << k;
    EXPECT_EQ(teile.Rechtecke[k]->parentWidget(), teile.GroupBoxen[k]);
    // Before any drawing, every bar has height 0 with its top at 95 in its group box; a bar drawn
    // with height 0 puts its top at 100 instead.
    EXPECT_EQ(teile.Rechtecke[k]->geometry(), QRect(8, 95, 25, 0)) << k;
  }

  const QList<QAction*> leiste = form.menuBar()->actions();
  // Six menu titles: four sorting methods, then two further menus whose entries are not checked
  // here.
  ASSERT_EQ(leiste.size(), 6);
  const QStringList titel = {
      QStringLiteral("B&ubble-Sort"),       QStringLiteral("&Selection-Sort"),
      QStringLiteral("&Insertion-Sort"),    QStringLiteral("&Quick-Sort"),
      QStringLiteral("&Weitere Verfahren"), QStringLiteral("&Ablauf")};
  const QStringList punkte = {QStringLiteral("&Zufällig"), QStringLiteral("&Aufsteigend"),
                              QStringLiteral("A&bsteigend"), QStringLiteral("&Schlechtester Fall")};
  for (qsizetype k = 0; k < 4; ++k) {
    EXPECT_EQ(leiste[k]->text(), titel[k]);
    const QList<QAction*> eintraege = leiste[k]->menu()->actions();
    // The method's fills, then the class's own numbers last.
    ASSERT_EQ(eintraege.size(), k == 3 ? 5 : 4);
    // e + 1 < size leaves out the last entry. Bubble, Selection and Insertion compare their three
    // fills with the first three texts; Quick-Sort compares four, the worst case included.
    for (qsizetype e = 0; e + 1 < eintraege.size(); ++e) EXPECT_EQ(eintraege[e]->text(), punkte[e]);
    EXPECT_EQ(eintraege.back()->text(), QStringLiteral("&Eigene Werte …"));
    EXPECT_EQ(eintraege.back(), teile.EigeneWerte[static_cast<size_t>(k)]);
  }
  EXPECT_EQ(leiste[4]->text(), titel[4]);
  EXPECT_EQ(leiste[5]->text(), titel[5]);
}

// ---- Bar display ------------------------------------------------------------

TEST_F(FensterTest, BarsStandOnOneBaseLine) {
  // A bar of height h stands with its top at 100 − h, so every bar ends at y 100: height 50 gives
  // top 50, height 80 gives top 20. Index −1 is V's bar.
  form.RechteckZeichnen(3, 50, Farbe::Rot);
  EXPECT_EQ(Balken(3)->geometry(), QRect(8, 50, 25, 50));
  EXPECT_EQ(Balken(3)->Farbe(), kRot);
  form.RechteckZeichnen(-1, 80, Farbe::Petrol);
  EXPECT_EQ(Balken(-1)->geometry(), QRect(8, 20, 25, 80));
  EXPECT_EQ(Balken(-1)->Farbe(), kPetrol);
  // Height 0: invisible, its top on the base line.
  form.RechteckZeichnen(0, 0, Farbe::Flaeche);
  EXPECT_EQ(Balken(0)->geometry(), QRect(8, 100, 25, 0));
}

TEST_F(FensterTest, FeldZeigenHidesVAndHAndDrawsTheElements) {
  // FeldAbsteigend fills element k with (9 − k) × 10, so element 1 holds 80 and element 8 holds
  // 10. V and H are set and drawn by hand to show that FeldZeigen zeroes their bars whatever they
  // hold.
  demo.FeldAbsteigend();
  demo.Feld[-1] = 40;
  demo.Feld[0] = 30;
  form.RechteckZeichnen(-1, 40, Farbe::Rot);
  form.RechteckZeichnen(0, 30, Farbe::Rot);
  form.FeldZeigen(Farbe::Schwarz);
  EXPECT_EQ(Balken(-1)->height(), 0);
  EXPECT_EQ(Balken(0)->height(), 0);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(Balken(k)->geometry(), QRect(8, 100 - (9 - k) * 10, 25, (9 - k) * 10)) << k;
    EXPECT_EQ(Balken(k)->Farbe(), kSchwarz);
  }
}

TEST_F(FensterTest, FeldZeigenWithFaceEmptiesTheDisplayAndLeavesTheLabels) {
  // Ascending order puts 10 × k into element k, so element 8 is drawn 80 high with its top at 20.
  demo.FeldAufsteigend();
  form.FeldZeigen(Farbe::Rot);
  form.RechteckZeichnen(-1, 40, Farbe::Rot);
  form.IndexFaerben(3, Farbe::Gelb);
  form.FeldZeigen(Farbe::Flaeche);
  for (int k = -1; k <= 8; ++k) EXPECT_EQ(Balken(k)->height(), 0) << k;
  // Tops and colours stay as they were.
  EXPECT_EQ(Balken(8)->y(), 20);
  EXPECT_EQ(Balken(8)->Farbe(), kRot);
  EXPECT_EQ(LabelFarbe(3), kGelb);
}

TEST_F(FensterTest, IndexFaerbenOnlyColoursTheLabelsOneToEight) {
  // The label colours from V to element 8 are saved, vorher[k + 1] for element k. Indices 0, 9 and
  // 255 must leave every one unchanged; only 1 to 8 take a colour.
  std::vector<QColor> vorher;
  for (int k = -1; k <= 8; ++k) vorher.push_back(LabelFarbe(k));
  for (uint8_t index : {uint8_t{0}, uint8_t{9}, uint8_t{255}}) form.IndexFaerben(index, Farbe::Rot);
  for (int k = -1; k <= 8; ++k) EXPECT_EQ(LabelFarbe(k), vorher[static_cast<size_t>(k + 1)]) << k;
  form.IndexFaerben(8, Farbe::Oliv);
  EXPECT_EQ(LabelFarbe(8), kOliv);
}

TEST_F(FensterTest, IndizesFaerbenColoursAPair) {
  const QColor start = LabelFarbe(2);
  // The first index turns yellow and the second light green; the labels between them keep their
  // colour.
  form.IndizesFaerben(1, 8);
  EXPECT_EQ(LabelFarbe(1), kGelb);
  EXPECT_EQ(LabelFarbe(8), kHellgruen);
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(LabelFarbe(k), start) << k;

  // With both indices equal, that one label turns olive and its neighbours 3 and 5 black, while
  // label 1 keeps the yellow of the earlier pair.
  form.IndizesFaerben(4, 4);
  EXPECT_EQ(LabelFarbe(3), kSchwarz);
  EXPECT_EQ(LabelFarbe(4), kOliv);
  EXPECT_EQ(LabelFarbe(5), kSchwarz);
  EXPECT_EQ(LabelFarbe(1), kGelb);
}

// ---- Menu and step buttons --------------------------------------------------

TEST_F(FensterTest, MenuItemStartsTheMethodWithItsFirstStep) {
  Zeigen();
  // U and B are the letters marked with & in "B&ubble-Sort" and "A&bsteigend".
  Menue(Qt::Key_U, Qt::Key_B);  // Bubble-Sort, descending
  EXPECT_EQ(Memo(), QStringLiteral("Vergleich der Elemente 1 und 2"));
  EXPECT_EQ(teile.SortierInfo->text(), QStringLiteral("Bubble-Sort"));
  // A width above 0 shows the label was sized to its text; after a clear it shrinks back to 0.
  EXPECT_GT(teile.SortierInfo->width(), 0);
  EXPECT_TRUE(teile.BitBtnWeiter->isEnabled());
  EXPECT_TRUE(teile.BitBtnAbbruch->isEnabled());
  // Descending order puts 80 into element 1, hence the bar 80 high with its top at 20. The
  // compared pair is red and the rest black.
  EXPECT_EQ(Balken(1)->geometry(), QRect(8, 20, 25, 80));
  EXPECT_EQ(Balken(1)->Farbe(), kRot);
  EXPECT_EQ(Balken(2)->Farbe(), kRot);
  EXPECT_EQ(Balken(3)->Farbe(), kSchwarz);

  // A menu item in the middle starts the new demonstration from its first step.
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  EXPECT_EQ(Memo(), QStringLiteral("Tausch der Elemente 1 und 2"));
  Menue(Qt::Key_Q, Qt::Key_S);  // Quick-Sort, worst case
  EXPECT_EQ(Memo(),
            QStringLiteral("Kopiere das mittlere Element des Feldes von 1 bis 8 (nämlich das "
                           "Element 4)\nnach V, um es als Vergleichselement zu benutzen"));
  EXPECT_EQ(teile.SortierInfo->text(), QStringLiteral("Quick-Sort"));
  EXPECT_EQ(LabelFarbe(1), kGelb);
  EXPECT_EQ(LabelFarbe(8), kHellgruen);
  // V's bar now holds the copied element 4 at height 80 while H stays empty, and the bounds 1 and
  // 8 are coloured as IndizesFaerben does.
  EXPECT_EQ(Balken(-1)->geometry(), QRect(8, 20, 25, 80));
  EXPECT_EQ(Balken(0)->height(), 0);
}

TEST_F(FensterTest, EveryMenuItemStartsItsMethod) {
  struct Punkt {
    QAction* aktion;
    const char* info;
    const char* ersteZeile;
  };
  // One entry each from several fills and methods. Only the first memo line is compared, because
  // Quick-Sort's first step runs over two lines.
  const Punkt punkte[] = {
      {teile.AufsteigendBubble, "Bubble-Sort", "Vergleich der Elemente 1 und 2"},
      {teile.ZuflligSelection, "Selection-Sort",
       "Es wird das kleinste Element des Feldes von 1 bis 8 gesucht"},
      {teile.AbsteigendInsertion, "Insertion-Sort",
       "Das Element 2 soll im sortierten Teilfeld von 1 bis 1 richtig eingeordnet werden"},
      {teile.ZuflligInsertion, "Insertion-Sort",
       "Das Element 2 soll im sortierten Teilfeld von 1 bis 1 richtig eingeordnet werden"},
      {teile.AufsteigendQuick, "Quick-Sort",
       "Kopiere das mittlere Element des Feldes von 1 bis 8 (nämlich das Element 4)"}};
  for (const Punkt& p : punkte) {
    // trigger() starts the method without opening a menu or showing the window.
    p.aktion->trigger();
    EXPECT_EQ(teile.SortierInfo->text(), QString::fromLatin1(p.info));
    EXPECT_EQ(Memo().split(QLatin1Char('\n')).front(), QString::fromUtf8(p.ersteZeile));
  }
}

TEST_F(FensterTest, OkAndEnterStepAndAbbrechenClears) {
  Zeigen();
  Menue(Qt::Key_S, Qt::Key_A);  // Selection-Sort, ascending
  EXPECT_EQ(Memo(), QStringLiteral("Es wird das kleinste Element des Feldes von 1 bis 8 gesucht"));
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  // Ascending order puts 10 × k into element k, so copying element 1 to V gives V's bar a height
  // of 10.
  EXPECT_EQ(Memo(), QStringLiteral("Kopiere das Element 1 nach V"));
  EXPECT_EQ(Balken(-1)->height(), 10);

  // Enter presses OK wherever the focus is, also on "Zurück".
  teile.ButtonZurueck->setFocus();
  QTest::keyClick(teile.ButtonZurueck, Qt::Key_Return);
  EXPECT_EQ(Memo(), QStringLiteral("Vergleich der Elemente V und 2"));
  EXPECT_TRUE(form.isVisible());
  // The keypad's Enter, sent with KeypadModifier, steps just as Return does.
  QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(Memo().startsWith(QStringLiteral("Das Element 2 ist nicht kleiner")));

  // Abbrechen empties the memo and the method name, shrinks SortierInfo to width 0, disables both
  // step buttons and zeroes every bar.
  QTest::mouseClick(teile.BitBtnAbbruch, Qt::LeftButton);
  EXPECT_EQ(Memo(), QString());
  EXPECT_EQ(teile.SortierInfo->text(), QString());
  EXPECT_EQ(teile.SortierInfo->width(), 0);
  EXPECT_FALSE(teile.BitBtnWeiter->isEnabled());
  EXPECT_FALSE(teile.BitBtnAbbruch->isEnabled());
  for (int k = -1; k <= 8; ++k) EXPECT_EQ(Balken(k)->height(), 0) << k;

  // With OK disabled, Enter does nothing.
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_EQ(Memo(), QString());
  // The model still counts the one comparison made before the clear, so the Return on a disabled
  // OK ran no step.
  EXPECT_EQ(demo.Vergleiche, 1);
}

TEST_F(FensterTest, QuickSortToItsEndAndTheClearingPress) {
  Zeigen();
  Menue(Qt::Key_Q, Qt::Key_S);
  int druecke = 0;
  // Presses go on until the model reports Fertig. The cap of 200 ends the loop if it never does,
  // and the expected 119 then fails.
  while (!demo.Fertig && druecke < 200) {
    QTest::keyClick(&form, Qt::Key_Return);
    ++druecke;
  }
  EXPECT_EQ(druecke, 119);
  EXPECT_EQ(Memo(), QStringLiteral("Das Feld ist sortiert\nAnzahl der Vergleiche von "
                                   "Feldelementen: 35   Anzahl der Zuweisungen von "
                                   "Feldelementen: 28"));
  // Sorted ascending, element k holds 10 × k: element 3 is 30 high with its top at 70. At the end
  // every bar is petrol and every label black.
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(Balken(k)->geometry(), QRect(8, 100 - 10 * k, 25, 10 * k)) << k;
    EXPECT_EQ(Balken(k)->Farbe(), kPetrol) << k;
    EXPECT_EQ(LabelFarbe(k), kSchwarz) << k;
  }
  EXPECT_TRUE(teile.BitBtnWeiter->isEnabled());

  // At the end OK stays enabled. One more press clears the window as Abbrechen does and leaves the
  // model's Stapel null.
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  EXPECT_EQ(Memo(), QString());
  EXPECT_EQ(teile.SortierInfo->text(), QString());
  for (int k = -1; k <= 8; ++k) EXPECT_EQ(Balken(k)->height(), 0) << k;
  EXPECT_FALSE(teile.BitBtnWeiter->isEnabled());
  EXPECT_FALSE(teile.BitBtnAbbruch->isEnabled());
  EXPECT_EQ(demo.Stapel, nullptr);
}

// ---- Showing and hiding -----------------------------------------------------

TEST_F(FensterTest, HidesWhenTheMainWindowIsActivatedAndKeepsItsState) {
  Zeigen();
  Menue(Qt::Key_I, Qt::Key_B);  // Insertion-Sort, descending
  // Three steps into Insertion-Sort, the memo and bar 1 are saved, to be compared after the window
  // was hidden and shown.
  for (int k = 0; k < 3; ++k) QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  const QString memo = Memo();
  const QRect balken1 = Balken(1)->geometry();
  const QColor farbe1 = Balken(1)->Farbe();

  // Activating the main window hides this one; the test waits until it is hidden rather than
  // checking right after the call.
  haupt.activateWindow();
  ASSERT_TRUE(Warten([&] { return !form.isVisible(); }));
  EXPECT_TRUE(haupt.isVisible());

  // Shown again, the window still holds the running demonstration, and the next OK continues it.
  Zeigen();
  EXPECT_EQ(Memo(), memo);
  EXPECT_EQ(teile.SortierInfo->text(), QStringLiteral("Insertion-Sort"));
  EXPECT_EQ(Balken(1)->geometry(), balken1);
  EXPECT_EQ(Balken(1)->Farbe(), farbe1);
  EXPECT_TRUE(teile.BitBtnWeiter->isEnabled());
  // The demonstration goes on where it stood.
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  EXPECT_EQ(Memo(),
            QStringLiteral("Die Einfügestelle wurde gefunden - kopiere das Element V nach 1"));

  // Shown and hidden again and again, it is the same window.
  for (int k = 0; k < 3; ++k) {
    // Three more rounds of hiding and showing leave the memo where the step above left it.
    haupt.activateWindow();
    ASSERT_TRUE(Warten([&] { return !form.isVisible(); }));
    Zeigen();
  }
  EXPECT_EQ(Memo(),
            QStringLiteral("Die Einfügestelle wurde gefunden - kopiere das Element V nach 1"));
}

TEST_F(FensterTest, LosingActivationToAnotherProgramKeepsItOpen) {
  Zeigen();
  // A null active window stands for activation passing to another program. Once the events are
  // processed, the window must still be visible.
  QApplication::setActiveWindow(nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.isVisible());
}

// Activation goes first to another program, then the user clicks into the
// comparison window: the demonstration window was not the one that lost
// activation this time, and must still step aside.
TEST_F(FensterTest, HidesWhenTheMainWindowIsActivatedByWayOfAnotherProgram) {
  Zeigen();
  Menue(Qt::Key_U, Qt::Key_B);
  QApplication::setActiveWindow(nullptr);
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.isVisible());
  haupt.activateWindow();
  // This first wait makes sure the main window really became active before the hiding is checked.
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &haupt; }));
  EXPECT_TRUE(Warten([&] { return !form.isVisible(); }));
  // And it comes back as it was.
  Zeigen();
  EXPECT_EQ(Memo(), QStringLiteral("Vergleich der Elemente 1 und 2"));
}

TEST_F(FensterTest, ZurueckHidesAndShowsTheMainWindow) {
  Zeigen();
  // The main window is hidden first, so the test can see Zurück show it again. With nothing
  // started, OK stays disabled and the memo empty.
  haupt.hide();
  QTest::mouseClick(teile.ButtonZurueck, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(haupt.isVisible());
  EXPECT_FALSE(teile.BitBtnWeiter->isEnabled());
  EXPECT_EQ(Memo(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  // The tests drive the window without a display, also when gtest lists them.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // QApplication is created after InitGoogleTest, which has already taken gtest's own flags out of
  // argc and argv before Qt reads them.
  QApplication anwendung(argc, argv);
  // Remembered choices (the code panel) live apart from the user's and start empty, in a
  // folder of this process's own: ctest runs every test as a process of its own, two at a
  // time, and a shared file let one test's start wipe what another had just remembered.
  QStandardPaths::setTestModeEnabled(true);
  // The temporary folder lives until main returns, after all tests have run. If it cannot be made,
  // the process returns 1 before any test.
  QTemporaryDir einstellungen;
  if (!einstellungen.isValid()) return 1;
  // Both native and INI user settings point into the folder, so whichever format QSettings uses on
  // the platform lands there.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
  QSettings().clear();
  return RUN_ALL_TESTS();
}
