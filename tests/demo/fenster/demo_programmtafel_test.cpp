// SPDX-License-Identifier: GPL-3.0-or-later
// The code panel and the counts in the real demonstration window: shown and
// hidden with F4, remembered, the lit line moving with Enter and Backspace.
#include <QFontMetrics>
#include <QSettings>

#include "demo/fenster/baumanzeige.h"
#include "demo/fenster/programmtafel.h"
#include "demo/modell/verfahrenstabelle.h"
#include "tests/demo/fenster/fenster_hilfen.h"
#include "tests/gemeinsam/zugang_hoeren.h"

namespace {

// Adds helpers for the expected counts, the lit lines and what a screen reader hears. The
// destructor removes the remembered panel choice, so one test's F4 does not show the panel in the
// next.
class ProgrammtafelTest : public FensterTest {
 protected:
  ~ProgrammtafelTest() override { QSettings().remove(QStringLiteral("Anzeige/Programmtext")); }

  // Builds the expected counts text from the model's own Vergleiche and Zuweisungen, for example
  // "Vergleiche: 35   Zuweisungen: 28" at the end of Quick-Sort's worst case.
  QString Anzahlen() const {
    return QStringLiteral("Vergleiche: %1   Zuweisungen: %2")
        .arg(demo.Vergleiche)
        .arg(demo.Zuweisungen);
  }
  QList<int> Hell() const { return teile.Programmtext->HelleZeilen(); }
  // What a screen reader hears of the program: its lit lines.
  QString Ansage() const { return Hoerbar(teile.Programmtext, QAccessible::Description); }
};

TEST_F(ProgrammtafelTest, F4ShowsThePanelAndOffTheWindowIsExactlyAsLaidOut) {
  Zeigen();
  const QSize aussen = form.size();
  // Programmtext zeigen is the last entry of the Ablauf menu: checkable, bound to F4 and unchecked
  // at the start.
  ASSERT_EQ(teile.Ablauf->actions().back(), teile.ProgrammtextZeigen);
  EXPECT_EQ(teile.ProgrammtextZeigen->text(), QStringLiteral("&Programmtext zeigen"));
  EXPECT_EQ(teile.ProgrammtextZeigen->shortcut(), QKeySequence(Qt::Key_F4));
  EXPECT_TRUE(teile.ProgrammtextZeigen->isCheckable());
  EXPECT_FALSE(teile.ProgrammtextZeigen->isChecked());
  EXPECT_FALSE(teile.Programmtafel->isVisible());
  EXPECT_EQ(form.centralWidget()->size(), QSize(564, 366));

  // F4 sent to the window reaches the action's shortcut. The window widens to
  // kForm2BreiteMitProgrammtext, keeps its height of 366, and the choice is saved at once.
  QTest::keyClick(&form, Qt::Key_F4);
  EXPECT_TRUE(teile.ProgrammtextZeigen->isChecked());
  EXPECT_TRUE(teile.Programmtafel->isVisible());
  ASSERT_TRUE(Warten([&] { return form.centralWidget()->width() == kForm2BreiteMitProgrammtext; }));
  EXPECT_EQ(form.centralWidget()->height(), 366);
  // The panel starts 8 right of PanelDemo's edge (8 + 481 = 489, plus 8 gives 497) and fills the
  // height with 8 above and below: 8 + 350 + 8 = 366.
  EXPECT_EQ(teile.Programmtafel->geometry(), QRect(497, 8, 336, 350));
  // Right of everything the layout places.
  EXPECT_GT(teile.Programmtafel->x(), teile.PanelDemo->geometry().right());
  EXPECT_GT(teile.Programmtafel->x(), teile.ButtonZurueck->geometry().right());
  EXPECT_TRUE(QSettings().value(QStringLiteral("Anzeige/Programmtext")).toBool());

  // F4 again hides the panel. The window returns to 564 by 366 and to its former outer size, with
  // the laid-out parts where they were.
  QTest::keyClick(&form, Qt::Key_F4);
  EXPECT_FALSE(teile.Programmtafel->isVisible());
  ASSERT_TRUE(Warten([&] { return form.centralWidget()->size() == QSize(564, 366); }));
  EXPECT_EQ(form.size(), aussen);
  EXPECT_EQ(teile.PanelDemo->geometry(), QRect(8, 72, 481, 201));
  EXPECT_EQ(teile.Meldung->geometry(), QRect(8, 272, 481, 65));
  EXPECT_FALSE(QSettings().value(QStringLiteral("Anzeige/Programmtext")).toBool());
}

TEST_F(ProgrammtafelTest, TheChoiceIsRememberedForTheNextStart) {
  // trigger() saves the choice without showing anything. The forms built afterwards read it when
  // constructed: with the choice on a new form is already wide, and after the second trigger it is
  // 564 wide.
  teile.ProgrammtextZeigen->trigger();
  tsortdemo zweiteDemo;
  TForm2 zweites(zweiteDemo, &haupt);
  EXPECT_TRUE(Kind<QAction>(zweites, "ProgrammtextZeigen")->isChecked());
  EXPECT_TRUE(Kind<TProgrammtafel>(zweites, "Programmtafel")->isVisibleTo(&zweites));
  EXPECT_EQ(zweites.width(), kForm2BreiteMitProgrammtext);
  teile.ProgrammtextZeigen->trigger();
  tsortdemo dritteDemo;
  TForm2 drittes(dritteDemo, &haupt);
  EXPECT_FALSE(Kind<QAction>(drittes, "ProgrammtextZeigen")->isChecked());
  EXPECT_FALSE(Kind<TProgrammtafel>(drittes, "Programmtafel")->isVisibleTo(&drittes));
  EXPECT_EQ(drittes.width(), 564);
}

TEST_F(ProgrammtafelTest, TheLitLineMovesWithEnterAndBackspaceAndIsHeard) {
  Zeigen();
  QTest::keyClick(&form, Qt::Key_F4);
  Menue(Qt::Key_I, Qt::Key_A);
  EXPECT_EQ(teile.Programmtext->Zeilen().size(), 5);
  EXPECT_EQ(Hell(), QList<int>{1});
  EXPECT_EQ(Ansage(), QStringLiteral("Zeile 1: für i ← 2 bis 8"));
  EXPECT_EQ(teile.Variablen->text(), QStringLiteral("i = 2   j = 2"));

  struct Druck {
    Qt::Key taste;
    QList<int> hell;
    const char* variablen;
  };
  // Each row is a key and what must follow it. Return moves the lit line on; Backspace steps back
  // and restores the variables too, as in the fourth row, where i goes from 3 back to 2. A row
  // such as {3, 5} lights two lines at once.
  const Druck druecke[] = {
      {Qt::Key_Return, {2}, "i = 2   j = 1"},    {Qt::Key_Return, {3}, "i = 2   j = 1"},
      {Qt::Key_Return, {3, 5}, "i = 3   j = 1"}, {Qt::Key_Backspace, {3}, "i = 2   j = 1"},
      {Qt::Key_Backspace, {2}, "i = 2   j = 1"}, {Qt::Key_Return, {3}, "i = 2   j = 1"},
      {Qt::Key_Return, {3, 5}, "i = 3   j = 1"}, {Qt::Key_Return, {1}, "i = 3   j = 1"},
  };
  int k = 0;
  for (const Druck& druck : druecke) {
    QTest::keyClick(&form, druck.taste);
    EXPECT_EQ(Hell(), druck.hell) << "press " << k;
    EXPECT_EQ(teile.Variablen->text(), QString::fromUtf8(druck.variablen)) << "press " << k;
    // After every press, the counts label must match the model's counts.
    EXPECT_EQ(teile.Anzahlen->text(), Anzahlen()) << "press " << k;
    ++k;
  }
  EXPECT_EQ(Ansage(), QStringLiteral("Zeile 1: für i ← 2 bis 8"));
  QTest::keyClick(&form, Qt::Key_Return);
  QTest::keyClick(&form, Qt::Key_Return);
  QTest::keyClick(&form, Qt::Key_Return);
  // Lit lines are announced together, each as "Zeile n: text", joined by a semicolon.
  EXPECT_EQ(Ansage(),
            QStringLiteral("Zeile 3: solange j > 0 und Feld[j] > V; Zeile 5: Feld[j+1] ← V"));
}

// With the panel hidden too: the counts follow every press of OK, Enter and
// Backspace, and go with the clearing press.
TEST_F(ProgrammtafelTest, CountsUnderTheBarsFollowTheModelWhileADemonstrationRuns) {
  Zeigen();
  EXPECT_EQ(teile.Anzahlen->text(), QString());
  Menue(Qt::Key_Q, Qt::Key_S);
  // Quick-Sort's first step copies the middle element to V: one assignment and no comparison yet.
  EXPECT_EQ(teile.Anzahlen->text(), QStringLiteral("Vergleiche: 0   Zuweisungen: 1"));
  EXPECT_EQ(teile.Anzahlen->parentWidget(), teile.PanelDemo);
  // The counts label sits inside PanelDemo and overlaps neither the step buttons nor the last
  // group box and label.
  const QWidget* nachbarn[] = {teile.BitBtnWeiter, teile.BitBtnAbbruch, teile.GroupBoxen[9],
                               teile.Labels[9]};
  for (const QWidget* andere : nachbarn) {
    EXPECT_FALSE(teile.Anzahlen->geometry().intersects(andere->geometry()));
  }
  EXPECT_TRUE(teile.PanelDemo->rect().contains(teile.Anzahlen->geometry()));
  int druck = 0;
  while (!demo.Fertig) {
    // Every fifth press is Backspace, so the counts must also follow a step back; ASSERT ends the
    // test at the first mismatch.
    QTest::keyClick(&form, druck % 5 == 4 ? Qt::Key_Backspace : Qt::Key_Return);
    ASSERT_EQ(teile.Anzahlen->text(), Anzahlen()) << "press " << druck;
    ++druck;
  }
  EXPECT_EQ(teile.Anzahlen->text(), QStringLiteral("Vergleiche: 35   Zuweisungen: 28"));
  // The press after the end clears the counts along with the rest of the window.
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_EQ(teile.Anzahlen->text(), QString());

  Menue(Qt::Key_U, Qt::Key_B);
  // Bubble-Sort's first Return makes one comparison and no assignment; Abbrechen clears the counts
  // as the end press does.
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_EQ(teile.Anzahlen->text(), QStringLiteral("Vergleiche: 1   Zuweisungen: 0"));
  QTest::mouseClick(teile.BitBtnAbbruch, Qt::LeftButton);
  EXPECT_EQ(teile.Anzahlen->text(), QString());
}

// Every method's program fits the panel at zoom 1 without scrolling, in a
// fixed-width font large enough for a projector.
TEST_F(ProgrammtafelTest, EveryProgramFitsThePanelInAFixedWidthFont) {
  // The panel is switched on, so the sizes measured below are those it has when visible.
  teile.ProgrammtextZeigen->trigger();
  TProgrammtext* text = teile.Programmtext;
  const QFontInfo info(text->font());
  // The font must be fixed-pitch and at least 13 pixels high; the family goes into the failure
  // message.
  EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
  EXPECT_GE(text->font().pixelSize(), 13);
  const QFontMetrics masse(text->font());
  // Each method in DemoVerfahrenTabelle is started through its member-function pointer on a
  // descending field, so the panel holds that method's program.
  for (const DemoVerfahren* verfahren : DemoVerfahrenTabelle()) {
    demo.FeldAbsteigend();
    (demo.*verfahren->starten)();
    ASSERT_FALSE(text->Zeilen().isEmpty()) << verfahren->name;
    EXPECT_LE(text->Hoehe(), text->height()) << verfahren->name;
    for (const QString& zeile : text->Zeilen()) {
      // Each line is measured with "00 " in front, the width of two digits and a space, and must
      // still fit the text's width. The program's whole Hoehe must fit its height.
      EXPECT_LE(masse.horizontalAdvance(QStringLiteral("00 ") + zeile), text->width())
          << verfahren->name << ": " << zeile.toStdString();
    }
    // The variables label may hold several lines: their count times the line spacing must fit its
    // height, and each line must fit its width.
    const QStringList variablen = teile.Variablen->text().split(QLatin1Char('\n'));
    EXPECT_LE(variablen.size() * masse.lineSpacing(), teile.Variablen->height());
    for (const QString& zeile : variablen) {
      EXPECT_LE(masse.horizontalAdvance(zeile), teile.Variablen->width()) << zeile.toStdString();
    }
  }
}

}  // namespace

namespace {

// Heap-Sort's tree shares the panel's column: the panel stands shorter with
// the tree under it, so the window grows downwards, never wider than with the
// panel alone (a projector's zoom would carry it off the screen), and no
// taller than the start-up's zoom fit counts. Practice rows under the memo
// find room beside the tree; with the tree gone everything returns.
TEST_F(ProgrammtafelTest, HeapSortsTreeStandsUnderThePanelInItsColumn) {
  Zeigen();
  QTest::keyClick(&form, Qt::Key_F4);
  demo.FeldAbsteigend();
  // Heap-Sort started with the panel on places its tree under the panel, in the same column.
  demo.HeapSortStarten();
  ASSERT_TRUE(teile.Baum->isVisible());
  const QRect tafel = teile.Programmtafel->geometry();
  const QRect baum = teile.Baum->geometry();
  // The panel shrinks to kProgrammtafelHoeheMitBaum. The tree starts below it, stays within its
  // left and right edges, and stays right of the bars and the memo.
  EXPECT_EQ(tafel, QRect(497, 8, 336, kProgrammtafelHoeheMitBaum));
  EXPECT_GT(baum.top(), tafel.bottom());
  EXPECT_GE(baum.left(), tafel.left());
  EXPECT_LE(baum.right(), tafel.right());
  EXPECT_GT(baum.left(), teile.PanelDemo->geometry().right());
  EXPECT_GT(baum.left(), teile.Meldung->geometry().right());
  // The window keeps the panel's width and grows only in height, to kForm2InnenHoeheMitBaum, with
  // the whole tree inside.
  EXPECT_EQ(form.centralWidget()->size(),
            QSize(kForm2BreiteMitProgrammtext, kForm2InnenHoeheMitBaum));
  EXPECT_TRUE(form.centralWidget()->rect().contains(baum));
  // Heap-Sort's program still fits, above its variables.
  const TProgrammtext* text = teile.Programmtext;
  EXPECT_LE(text->Hoehe(), text->height());
  EXPECT_LE(text->geometry().bottom(), teile.Variablen->geometry().top());
  EXPECT_LE(teile.Variablen->geometry().bottom(), teile.Programmtafel->height());

  // Turning on Vorhersagen leaves the height as it is, and its answer row still ends above the
  // bottom.
  teile.Vorhersagen->setChecked(true);
  EXPECT_EQ(form.centralWidget()->height(), kForm2InnenHoeheMitBaum);
  EXPECT_LT(teile.AntwortN->geometry().bottom(), kForm2InnenHoeheMitBaum);
  teile.Vorhersagen->setChecked(false);

  // Bubble-Sort removes the tree: the panel is 350 high again, and the window is 366 high at the
  // panel's width.
  demo.FeldAbsteigend();
  demo.BubbleSortStarten();
  EXPECT_FALSE(teile.Baum->isVisible());
  EXPECT_EQ(teile.Programmtafel->geometry(), QRect(497, 8, 336, 350));
  EXPECT_EQ(form.centralWidget()->size(), QSize(kForm2BreiteMitProgrammtext, 366));
  QTest::keyClick(&form, Qt::Key_F4);
  EXPECT_EQ(form.centralWidget()->size(), QSize(564, 366));
  // The tree alone stands right of the bars, as before.
  demo.FeldAbsteigend();
  // Without the panel the tree takes the panel's place at x 497, y 56, and the window ends 8
  // pixels right of the tree.
  demo.HeapSortStarten();
  EXPECT_EQ(teile.Baum->pos(), QPoint(497, 56));
  EXPECT_EQ(form.centralWidget()->size(), QSize(497 + TBaum::kBreite + 8, 366));
}

}  // namespace
