// The comparison window driven like a user: clicks, menu commands, Enter.
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "main1.h"
#include "meldung.h"

namespace {

// One message caught by the interceptor that SetUp installs: its kind, title and text, kept in the
// order they arrived.
struct Meldung {
  MeldungsArt art;
  QString titel;
  QString text;
};

// Each test gets a freshly built and shown window and an empty message list. The interceptor is
// set before the window is built, so messages raised while the window is constructed are recorded
// too.
class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    MeldungsAbfangSetzen([this](MeldungsArt art, const QString& titel, const QString& text) {
      meldungen.push_back({art, titel, text});
    });
    form = std::make_unique<TForm1>();
    form->show();
    // Waits until the window is exposed, so the mouse clicks and key presses in the tests reach a
    // mapped window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  // The interceptor's lambda captures this, so resetting it to an empty function stops later
  // messages from being pushed into a fixture that no longer exists.
  void TearDown() override { MeldungsAbfangSetzen({}); }

  void Klick(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

  // Opens the fill panel, picks a choice (or none) and confirms with OK.
  void Fuellen(QRadioButton* wahl) {
    // Triggering the menu command opens the panel, the same way the user opens it from the menu.
    form->Initialisieren->trigger();
    ASSERT_TRUE(form->PanelInit->isVisible());
    // With nullptr no radio button is clicked, and OK fills with whatever choice the panel already
    // holds.
    if (wahl) Klick(wahl);
    Klick(form->BitBtnOk);
  }

  std::unique_ptr<TForm1> form;
  std::vector<Meldung> meldungen;
};

// The arrow controls count in their own units. For all counts, 500..3000 in steps of 250 means
// 50.000..300.000 in steps of 25.000. For higher counts, 1000..20000 in steps of 1000 means
// 1.000.000..20.000.000.
TEST_F(Form1Test, CreationSetsCountsRangesAndArrows) {
  EXPECT_EQ(form->windowTitle(), "Sortiervergleich");
  EXPECT_EQ(form->EditAnzAlle->text(), "50.000");
  EXPECT_EQ(form->EditAnzHoeher->text(), "1.000.000");
  EXPECT_EQ(form->LabelAnzAlle2->text(), "(50.000 - 300.000)");
  EXPECT_EQ(form->LabelAnzHoeher2->text(), "(1.000.000 - 20.000.000)");
  const auto& a = *form->UpDownAlle;
  EXPECT_EQ((std::vector<int>{a.Min, a.Max, a.Increment, a.Position}),
            (std::vector<int>{500, 3000, 250, 500}));
  const auto& h = *form->UpDownHoeher;
  EXPECT_EQ((std::vector<int>{h.Min, h.Max, h.Increment, h.Position}),
            (std::vector<int>{1000, 20000, 1000, 1000}));

  auto& werkbank = form->SortVergleich();
  EXPECT_EQ(werkbank.AnzahlAlle, 50000);
  EXPECT_EQ(werkbank.AnzahlHoehere, 1000000);
  // A Zustand of 3 means nothing has been filled yet. The fill tests use 0 for ascending, 1 for
  // descending and 2 for random.
  EXPECT_EQ(werkbank.Zustand, 3);

  EXPECT_FALSE(form->PanelInit->isVisible());
  EXPECT_FALSE(form->BitBtnWeiter->isEnabled());
  EXPECT_FALSE(form->BitBtnAbbruch->isEnabled());
  EXPECT_FALSE(form->LabelAbbruch->isVisible());
  EXPECT_TRUE(form->StatusText->text().isEmpty());
  for (QLineEdit* feld : form->Ergebnisse) {
    EXPECT_TRUE(feld->text().isEmpty());
    EXPECT_TRUE(feld->isReadOnly());
  }
  // A few positions of the layout, in client coordinates below the menu bar.
  EXPECT_EQ(form->EditBubble->geometry(), QRect(8, 48, 121, 21));
  EXPECT_EQ(form->EditQuick->geometry(), QRect(136, 88, 129, 21));
  EXPECT_EQ(form->Memo->geometry(), QRect(320, 88, 393, 401));
  EXPECT_EQ(form->PanelInit->geometry(), QRect(56, 376, 249, 161));
  EXPECT_EQ(form->BitBtnAbbruch->geometry(), QRect(408, 48, 81, 25));
}

// Click counts past the top are clamped. Ten clicks of 250 take 500 to 3000, so twelve clicks
// still end at 300.000. Nineteen clicks of 1000 take 1000 to 20000, so 21 clicks still end at
// 20.000.000.
TEST_F(Form1Test, ArrowsStepCountsWithinTheirLimits) {
  struct Fall {
    const char* name;
    bool alle;
    TUpDown::Pfeil pfeil;
    int klicks;
    const char* text;
    int32_t anzahl;
  };
  const Fall faelle[] = {
      {"all up once", true, TUpDown::Pfeil::Auf, 1, "75.000", 75000},
      {"all up to the top and beyond", true, TUpDown::Pfeil::Auf, 12, "300.000", 300000},
      {"all down at the bottom", true, TUpDown::Pfeil::Ab, 1, "50.000", 50000},
      {"higher up once", false, TUpDown::Pfeil::Auf, 1, "2.000.000", 2000000},
      {"higher up to the top and beyond", false, TUpDown::Pfeil::Auf, 21, "20.000.000",
       20000000},
      {"higher down at the bottom", false, TUpDown::Pfeil::Ab, 1, "1.000.000", 1000000},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Each case replaces the fixture's window, so the clicks start again from the start values.
    form = std::make_unique<TForm1>();
    form->show();
    TUpDown* updown = fall.alle ? form->UpDownAlle : form->UpDownHoeher;
    QToolButton* pfeil =
        fall.pfeil == TUpDown::Pfeil::Auf ? updown->PfeilAuf() : updown->PfeilAb();
    for (int i = 0; i < fall.klicks; ++i) Klick(pfeil);
    QLineEdit* feld = fall.alle ? form->EditAnzAlle : form->EditAnzHoeher;
    EXPECT_EQ(feld->text(), fall.text);
    auto& werkbank = form->SortVergleich();
    EXPECT_EQ(fall.alle ? werkbank.AnzahlAlle : werkbank.AnzahlHoehere, fall.anzahl);
  }
}

// A step that is stopped at a limit keeps the fill. Any step that does change a count resets
// Zustand to 3.
TEST_F(Form1Test, SteppingACountAsksForANewFillButALimitDoesNot) {
  auto& werkbank = form->SortVergleich();
  Fuellen(form->RadioButtonAufsteigend);
  ASSERT_EQ(werkbank.Zustand, 0);
  Klick(form->UpDownAlle->PfeilAb());  // at 50.000 already: nothing changes
  EXPECT_EQ(werkbank.Zustand, 0);
  Klick(form->UpDownHoeher->PfeilAb());
  EXPECT_EQ(werkbank.Zustand, 0);

  Klick(form->UpDownAlle->PfeilAuf());
  EXPECT_EQ(werkbank.Zustand, 3);
  // Fills again with the remembered ascending choice. The later up and down steps then return to
  // the old count, but the fill is still dropped.
  Fuellen(nullptr);
  Klick(form->UpDownHoeher->PfeilAuf());
  Klick(form->UpDownHoeher->PfeilAb());  // back to the old count, still unfilled
  EXPECT_EQ(form->EditAnzHoeher->text(), "1.000.000");
  EXPECT_EQ(werkbank.Zustand, 3);
}

// Each of the three commands raises exactly one information message and starts nothing. The
// listing entry stays enabled and the abort label stays hidden.
TEST_F(Form1Test, RunAndListingAskForAFillFirst) {
  for (QAction* befehl : {form->Alle, form->Hhere, form->Zeigen}) {
    SCOPED_TRACE(befehl->text().toStdString());
    meldungen.clear();
    befehl->trigger();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].art, MeldungsArt::Information);
    EXPECT_EQ(meldungen[0].titel, "Informationen");
    EXPECT_EQ(meldungen[0].text, "Es muss zunächst das Feld (neu) initialisiert werden");
    EXPECT_TRUE(form->Zeigen->isEnabled());
    EXPECT_FALSE(form->LabelAbbruch->isVisible());
  }
}

// While the panel is open, the fill command and the arrows are disabled, so the count cannot
// change under an open choice.
TEST_F(Form1Test, FillPanelStartsRandomAndRemembersTheChoice) {
  auto& werkbank = form->SortVergleich();
  form->Initialisieren->trigger();
  EXPECT_TRUE(form->PanelInit->isVisible());
  EXPECT_FALSE(form->Initialisieren->isEnabled());
  EXPECT_FALSE(form->UpDownAlle->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_Return);  // Enter presses OK
  EXPECT_FALSE(form->PanelInit->isVisible());
  EXPECT_EQ(werkbank.Zustand, 2);
  EXPECT_TRUE(form->Initialisieren->isEnabled());

  Fuellen(form->RadioButtonAbsteigend);
  EXPECT_EQ(werkbank.Zustand, 1);
  // A descending fill starts at 9999 in the first element. The array is indexed from 1.
  EXPECT_EQ(werkbank.Feld[1], 9999);
  Fuellen(nullptr);
  EXPECT_EQ(werkbank.Zustand, 1);
  EXPECT_TRUE(form->RadioButtonAbsteigend->isChecked());
}

TEST_F(Form1Test, FillClearsTheMemo) {
  form->MemoZeileHinzufuegen("\t1000\t1001");
  form->MemoZeileHinzufuegen("\t1002");
  Fuellen(form->RadioButtonAufsteigend);
  EXPECT_TRUE(form->Memo->toPlainText().isEmpty());
  EXPECT_EQ(form->MemoZeilen(), 0);
}

// Alle and Hhere stay enabled in both states, and Weiter stays disabled in both.
TEST_F(Form1Test, MenueFreigebenSwitchesTheSixEntriesAndBothArrowsOnly) {
  const std::vector<QAction*> eintraege = {form->Initialisieren, form->Vergleich,
                                           form->Zeigen,         form->Info,
                                           form->Demonstration,  form->Beenden};
  for (bool an : {false, true}) {
    form->MenueFreigeben(an);
    for (QAction* eintrag : eintraege) EXPECT_EQ(eintrag->isEnabled(), an) << eintrag->text().toStdString();
    EXPECT_EQ(form->UpDownAlle->isEnabled(), an);
    EXPECT_EQ(form->UpDownHoeher->isEnabled(), an);
    EXPECT_TRUE(form->Alle->isEnabled());
    EXPECT_TRUE(form->Hhere->isEnabled());
    EXPECT_FALSE(form->BitBtnWeiter->isEnabled());
  }
}

TEST_F(Form1Test, DemonstrationAndInfoShowTheirWindowsWithoutHidingThisOne) {
  QWidget demo;
  QWidget info;
  // Uses plain widgets in place of the demonstration and info windows, so only their visibility is
  // checked.
  form->FensterSetzen(&demo, &info);
  form->Demonstration->trigger();
  form->Info->trigger();
  EXPECT_TRUE(demo.isVisible());
  EXPECT_TRUE(info.isVisible());
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
