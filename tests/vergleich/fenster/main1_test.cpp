// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window driven like a user: clicks, menu commands, Enter.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "oberflaeche/meldung.h"
#include "tests/gemeinsam/kinder.h"
#include "vergleich/fenster/main1.h"

namespace {

// The nine result fields in the order of a run.
std::vector<QLineEdit*> Ergebnisse(const TForm1& form) {
  // Each field is the child named "Edit" followed by a method's short name, such as EditBubble and
  // EditQuick from the layout checks; the vector follows AlleVerfahren(), and the abort checks
  // treat index 0 as the Bubble-Sort field and indices 1 to 8 as the methods after it.
  std::vector<QLineEdit*> felder;
  for (const Verfahren& v : AlleVerfahren()) {
    felder.push_back(Kind<QLineEdit>(form, (std::string("Edit") + v.kurz).c_str()));
  }
  return felder;
}

// One message the window would have shown, recorded by the fixture's interceptor instead of a
// dialog, so a check can compare kind, title and text.
struct Meldung {
  MeldungsArt art;
  QString titel;
  QString text;
};

// Each test gets a fresh, shown comparison window and an empty message list; the interceptor set
// in SetUp keeps message boxes from blocking, and TearDown removes it again.
class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler captures this, so it must not outlive the fixture; for that reason TearDown
    // replaces it with an empty function.
    MeldungsAbfangSetzen([this](MeldungsArt art, const QString& titel, const QString& text) {
      meldungen.push_back({art, titel, text});
    });
    form = std::make_unique<TForm1>();
    form->show();
    // Mouse clicks and key presses only reach a window that is on screen, so setup stops here if
    // the window is never exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override { MeldungsAbfangSetzen({}); }

  // QTest::mouseClick presses and releases at the button's centre, so the click goes through the
  // same signals a user's click would.
  void Klick(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

  // A key as the keyboard sends it: to the active window, which hands it to
  // whatever has the focus there.
  void Taste(Qt::Key taste) { QTest::keyClick(static_cast<QWidget*>(nullptr), taste); }
  // Taste sends keys to the active window, so tests that type keys call this first; it waits until
  // the form has really become active.
  void Aktivieren() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Opens the fill panel, picks a choice (or none) and confirms with OK.
  void Fuellen(QRadioButton* wahl) {
    // A null choice leaves the radio buttons as they are, so OK refills with the remembered
    // choice; the panel must be visible for the clicks to reach it.
    Kind<QAction>(*form, "Initialisieren")->trigger();
    ASSERT_TRUE(Kind<QFrame>(*form, "PanelInit")->isVisible());
    if (wahl) Klick(wahl);
    Klick(Kind<QPushButton>(*form, "BitBtnOk"));
  }

  // Held by pointer so a test can replace the window with a fresh one for each case, or drop it
  // when it needs a subclass.
  std::unique_ptr<TForm1> form;
  std::vector<Meldung> meldungen;
};

// Arrow positions scale to counts: 500 × 100 gives the 50.000 shown for all methods and 1000 ×
// 1000 gives the 1.000.000 for the higher ones; the limits scale the same way to the ranges in the
// labels.
TEST_F(Form1Test, CreationSetsCountsRangesAndArrows) {
  EXPECT_EQ(form->windowTitle(), "Sortiervergleich");
  EXPECT_EQ(Kind<QLineEdit>(*form, "EditAnzAlle")->text(), "50.000");
  EXPECT_EQ(Kind<QLineEdit>(*form, "EditAnzHoeher")->text(), "1.000.000");
  EXPECT_EQ(Kind<QLabel>(*form, "LabelAnzAlle2")->text(), "(50.000 - 300.000)");
  EXPECT_EQ(Kind<QLabel>(*form, "LabelAnzHoeher2")->text(), "(1.000.000 - 20.000.000)");
  const auto& a = *Kind<TUpDown>(*form, "UpDownAlle");
  EXPECT_EQ((std::vector<int>{a.Min, a.Max, a.Increment, a.Position}),
            (std::vector<int>{500, 3000, 250, 500}));
  const auto& h = *Kind<TUpDown>(*form, "UpDownHoeher");
  EXPECT_EQ((std::vector<int>{h.Min, h.Max, h.Increment, h.Position}),
            (std::vector<int>{1000, 20000, 1000, 1000}));

  auto& werkbank = form->Werkbank();
  EXPECT_EQ(werkbank.AnzahlAlle, 50000);
  EXPECT_EQ(werkbank.AnzahlHoehere, 1000000);
  // State 3 means not filled yet; the fill tests show 0 after an ascending fill, 1 after a
  // descending one and 2 after the default random one.
  EXPECT_EQ(werkbank.Zustand, 3);

  EXPECT_FALSE(Kind<QFrame>(*form, "PanelInit")->isVisible());
  EXPECT_FALSE(Kind<QPushButton>(*form, "BitBtnWeiter")->isEnabled());
  EXPECT_FALSE(Kind<QPushButton>(*form, "BitBtnAbbruch")->isEnabled());
  EXPECT_FALSE(Kind<QLabel>(*form, "LabelAbbruch")->isVisible());
  EXPECT_TRUE(Kind<QLabel>(*form, "StatusText")->text().isEmpty());
  // All result fields start empty and cannot be typed into; only runs write them.
  for (QLineEdit* feld : Ergebnisse(*form)) {
    EXPECT_TRUE(feld->text().isEmpty());
    EXPECT_TRUE(feld->isReadOnly());
  }
  // A few positions of the layout, in client coordinates below the menu bar.
  EXPECT_EQ(Kind<QLineEdit>(*form, "EditBubble")->geometry(), QRect(8, 48, 121, 21));
  EXPECT_EQ(Kind<QLineEdit>(*form, "EditQuick")->geometry(), QRect(136, 88, 129, 21));
  EXPECT_EQ(Kind<TMemo>(*form, "Memo")->geometry(), QRect(320, 88, 393, 401));
  EXPECT_EQ(Kind<QFrame>(*form, "PanelInit")->geometry(), QRect(56, 376, 249, 161));
  EXPECT_EQ(Kind<QPushButton>(*form, "BitBtnAbbruch")->geometry(), QRect(408, 48, 81, 25));
}

TEST_F(Form1Test, ArrowsStepCountsWithinTheirLimits) {
  struct Fall {
    const char* name;
    bool alle;
    TUpDown::Pfeil pfeil;
    int klicks;
    const char* text;
    int32_t anzahl;
  };
  // Twelve clicks of 250 from 500 would reach 3500, so the field stops at the 3000 limit
  // (300.000); twenty-one clicks of 1000 from 1000 would reach 22000 and stop at 20000
  // (20.000.000).
  const Fall faelle[] = {
      {"all up once", true, TUpDown::Pfeil::Auf, 1, "75.000", 75000},
      {"all up to the top and beyond", true, TUpDown::Pfeil::Auf, 12, "300.000", 300000},
      {"all down at the bottom", true, TUpDown::Pfeil::Ab, 1, "50.000", 50000},
      {"higher up once", false, TUpDown::Pfeil::Auf, 1, "2.000.000", 2000000},
      {"higher up to the top and beyond", false, TUpDown::Pfeil::Auf, 21, "20.000.000", 20000000},
      {"higher down at the bottom", false, TUpDown::Pfeil::Ab, 1, "1.000.000", 1000000},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A fresh window for each case, so each one starts at the lowest count; the assignment
    // destroys the previous window.
    form = std::make_unique<TForm1>();
    form->show();
    TUpDown* updown =
        fall.alle ? Kind<TUpDown>(*form, "UpDownAlle") : Kind<TUpDown>(*form, "UpDownHoeher");
    QToolButton* pfeil = fall.pfeil == TUpDown::Pfeil::Auf ? updown->PfeilAuf() : updown->PfeilAb();
    for (int i = 0; i < fall.klicks; ++i) Klick(pfeil);
    QLineEdit* feld =
        fall.alle ? Kind<QLineEdit>(*form, "EditAnzAlle") : Kind<QLineEdit>(*form, "EditAnzHoeher");
    EXPECT_EQ(feld->text(), fall.text);
    auto& werkbank = form->Werkbank();
    EXPECT_EQ(fall.alle ? werkbank.AnzahlAlle : werkbank.AnzahlHoehere, fall.anzahl);
  }
}

// The handler lets events be processed after the new text; a second click
// waiting in the queue then runs inside the first one.
TEST_F(Form1Test, QueuedSecondArrowClickLeavesFieldAndCountInAgreement) {
  struct Fall {
    const char* name;
    bool alle;
    bool auf;
    const char* text;
    int32_t anzahl;
  };
  // Two steps each: 500 to 1000 gives 100.000, and 1000 to 3000 gives 3.000.000; the down case
  // first climbs four steps to 5000 and then falls two to 3000.
  const Fall faelle[] = {
      {"all up", true, true, "100.000", 100000},
      {"higher up", false, true, "3.000.000", 3000000},
      {"higher down from 5.000.000", false, false, "3.000.000", 3000000},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    form = std::make_unique<TForm1>();
    form->show();
    TUpDown* updown =
        fall.alle ? Kind<TUpDown>(*form, "UpDownAlle") : Kind<TUpDown>(*form, "UpDownHoeher");
    if (!fall.auf) {
      for (int i = 0; i < 4; ++i) Klick(updown->PfeilAuf());
    }
    QToolButton* pfeil = fall.auf ? updown->PfeilAuf() : updown->PfeilAb();
    // Posted before the direct click, so it waits in the queue and runs while the first click's
    // handler processes events.
    QMetaObject::invokeMethod(
        pfeil, [pfeil] { QTest::mouseClick(pfeil, Qt::LeftButton); }, Qt::QueuedConnection);
    Klick(pfeil);
    // Lets the queued click run even if the handler had not processed events yet, so both clicks
    // have happened before the check.
    QCoreApplication::processEvents();
    QLineEdit* feld =
        fall.alle ? Kind<QLineEdit>(*form, "EditAnzAlle") : Kind<QLineEdit>(*form, "EditAnzHoeher");
    auto& werkbank = form->Werkbank();
    EXPECT_EQ(feld->text(), fall.text);
    EXPECT_EQ(fall.alle ? werkbank.AnzahlAlle : werkbank.AnzahlHoehere, fall.anzahl);
  }
}

TEST_F(Form1Test, SteppingACountAsksForANewFillButALimitDoesNot) {
  // Only a real change of a count discards the fill: a click at a limit leaves state 0, while a
  // step up sets it back to 3.
  auto& werkbank = form->Werkbank();
  Fuellen(Kind<QRadioButton>(*form, "RadioButtonAufsteigend"));
  ASSERT_EQ(werkbank.Zustand, 0);
  Klick(Kind<TUpDown>(*form, "UpDownAlle")->PfeilAb());  // at 50.000 already: nothing changes
  EXPECT_EQ(werkbank.Zustand, 0);
  Klick(Kind<TUpDown>(*form, "UpDownHoeher")->PfeilAb());
  EXPECT_EQ(werkbank.Zustand, 0);

  // One step up changes the count to 75.000, and the state returns to 3, asking for a new fill.
  Klick(Kind<TUpDown>(*form, "UpDownAlle")->PfeilAuf());
  EXPECT_EQ(werkbank.Zustand, 3);
  Fuellen(nullptr);
  // Up and then down ends at the old count, yet each step counted as a change, so the refill done
  // just before is discarded again.
  Klick(Kind<TUpDown>(*form, "UpDownHoeher")->PfeilAuf());
  Klick(Kind<TUpDown>(*form, "UpDownHoeher")->PfeilAb());  // back to the old count, still unfilled
  EXPECT_EQ(Kind<QLineEdit>(*form, "EditAnzHoeher")->text(), "1.000.000");
  EXPECT_EQ(werkbank.Zustand, 3);
}

// With the state at 3, each of the three commands only shows the same information message; no run
// or listing starts, so Zeigen stays enabled and the abort label stays hidden.
TEST_F(Form1Test, RunAndListingAskForAFillFirst) {
  for (QAction* befehl : {Kind<QAction>(*form, "Alle"), Kind<QAction>(*form, "Hhere"),
                          Kind<QAction>(*form, "Zeigen")}) {
    SCOPED_TRACE(befehl->text().toStdString());
    meldungen.clear();
    befehl->trigger();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].art, MeldungsArt::Information);
    EXPECT_EQ(meldungen[0].titel, "Informationen");
    EXPECT_EQ(meldungen[0].text, "Es muss zunächst das Feld (neu) initialisiert werden");
    EXPECT_TRUE(Kind<QAction>(*form, "Zeigen")->isEnabled());
    EXPECT_FALSE(Kind<QLabel>(*form, "LabelAbbruch")->isVisible());
  }
}

TEST_F(Form1Test, FillPanelStartsRandomAndRemembersTheChoice) {
  auto& werkbank = form->Werkbank();
  Kind<QAction>(*form, "Initialisieren")->trigger();
  // While the panel is open, the fill command and the arrows are disabled, so the counts cannot
  // change between choosing and confirming.
  EXPECT_TRUE(Kind<QFrame>(*form, "PanelInit")->isVisible());
  EXPECT_FALSE(Kind<QAction>(*form, "Initialisieren")->isEnabled());
  EXPECT_FALSE(Kind<TUpDown>(*form, "UpDownAlle")->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_Return);  // Enter presses OK
  EXPECT_FALSE(Kind<QFrame>(*form, "PanelInit")->isVisible());
  // Random is preselected, so confirming without a choice gives state 2.
  EXPECT_EQ(werkbank.Zustand, 2);
  EXPECT_TRUE(Kind<QAction>(*form, "Initialisieren")->isEnabled());

  Fuellen(Kind<QRadioButton>(*form, "RadioButtonAbsteigend"));
  EXPECT_EQ(werkbank.Zustand, 1);
  // Feld is indexed from 1; its first element after the descending fill is checked against the
  // expected value.
  EXPECT_EQ(werkbank.Feld[1], 9999);
  // No new choice: the remembered descending one is used again, so the state stays 1 and its radio
  // button stays checked.
  Fuellen(nullptr);
  EXPECT_EQ(werkbank.Zustand, 1);
  EXPECT_TRUE(Kind<QRadioButton>(*form, "RadioButtonAbsteigend")->isChecked());
}

TEST_F(Form1Test, FillClearsTheMemo) {
  // Lines are added directly, without a run or a listing, to show that a fill empties the memo on
  // its own.
  form->MemoZeileHinzufuegen("\t1000\t1001");
  form->MemoZeileHinzufuegen("\t1002");
  Fuellen(Kind<QRadioButton>(*form, "RadioButtonAufsteigend"));
  EXPECT_TRUE(Kind<TMemo>(*form, "Memo")->Text().isEmpty());
  EXPECT_EQ(form->MemoZeilen(), 0);
}

TEST_F(Form1Test, MenueFreigebenSwitchesTheSixEntriesAndBothArrowsOnly) {
  const std::vector<QAction*> eintraege = {
      Kind<QAction>(*form, "Initialisieren"), Kind<QAction>(*form, "Vergleich"),
      Kind<QAction>(*form, "Zeigen"),         Kind<QAction>(*form, "Info"),
      Kind<QAction>(*form, "Demonstration"),  Kind<QAction>(*form, "Beenden")};
  for (bool an : {false, true}) {
    // Both values are tried in turn, and each is checked against all six entries and both arrows.
    form->MenueFreigeben(an);
    for (QAction* eintrag : eintraege)
      EXPECT_EQ(eintrag->isEnabled(), an) << eintrag->text().toStdString();
    EXPECT_EQ(Kind<TUpDown>(*form, "UpDownAlle")->isEnabled(), an);
    EXPECT_EQ(Kind<TUpDown>(*form, "UpDownHoeher")->isEnabled(), an);
    // The run commands and Weiter are not switched by this method: Alle and Hhere stay enabled,
    // and Weiter stays disabled.
    EXPECT_TRUE(Kind<QAction>(*form, "Alle")->isEnabled());
    EXPECT_TRUE(Kind<QAction>(*form, "Hhere")->isEnabled());
    EXPECT_FALSE(Kind<QPushButton>(*form, "BitBtnWeiter")->isEnabled());
  }
}

TEST_F(Form1Test, DemonstrationAndInfoShowTheirWindowsWithoutHidingThisOne) {
  QWidget demo;
  QWidget info;
  // Plain widgets take the place of the demonstration and info windows, so showing them can be
  // checked without their contents.
  form->FensterSetzen(&demo, &info);
  Kind<QAction>(*form, "Demonstration")->trigger();
  Kind<QAction>(*form, "Info")->trigger();
  EXPECT_TRUE(demo.isVisible());
  EXPECT_TRUE(info.isVisible());
  EXPECT_TRUE(form->isVisible());
}

// A window that cannot be shown, as when memory runs out.
class UnzeigbaresFenster : public QWidget {
 public:
  // Showing throws as an out-of-memory failure would; hiding still goes through to QWidget.
  void setVisible(bool sichtbar) override {
    if (sichtbar) throw std::bad_alloc();
    QWidget::setVisible(sichtbar);
  }
};

// The window's handlers catch their errors before Qt's code: the user reads
// German, and the window goes on working.
TEST_F(Form1Test, HandlersShowTheirErrorsInGermanAndTheWindowGoesOn) {
  // Both commands show one of these windows, so both reach the throwing setVisible.
  UnzeigbaresFenster demo;
  UnzeigbaresFenster info;
  form->FensterSetzen(&demo, &info);
  for (QAction* befehl : {Kind<QAction>(*form, "Demonstration"), Kind<QAction>(*form, "Info")}) {
    SCOPED_TRACE(befehl->text().toStdString());
    meldungen.clear();
    befehl->trigger();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].art, MeldungsArt::Fehler);
    EXPECT_EQ(meldungen[0].titel, "Fehler");
    EXPECT_EQ(meldungen[0].text,
              "Nicht genügend Arbeitsspeicher frei. Der Befehl wurde abgebrochen.");
  }
  // After both failures, a normal fill still works and reports nothing, which shows the handlers
  // left the window usable.
  meldungen.clear();
  Fuellen(Kind<QRadioButton>(*form, "RadioButtonAufsteigend"));
  EXPECT_EQ(form->Werkbank().Zustand, 0);
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace

namespace {

// Calls pruefen() from the event loop every millisecond until it returns true,
// so a test can act while a run or a listing is in progress, as a user would.
void Waehrenddessen(QObject* kontext, std::function<bool()> pruefen) {
  // Parented to the context object, so the timer is deleted with it if pruefen never returns true.
  auto* uhr = new QTimer(kontext);
  QObject::connect(uhr, &QTimer::timeout, kontext, [uhr, pruefen = std::move(pruefen)] {
    // deleteLater rather than delete, because this runs inside the timer's own timeout signal.
    if (pruefen()) uhr->deleteLater();
  });
  // The callbacks run only while an event loop turns; a run or listing triggered afterwards
  // processes events while it works, so the checks happen during that command.
  uhr->start(1);
}

class Form1LaufTest : public Form1Test {
 protected:
  // Small counts keep a full run short; the fill covers the larger one.
  void KleineAnzahlen(int32_t alle, int32_t hoehere) {
    auto& werkbank = form->Werkbank();
    // Written straight into the workbench, below the arrows' lowest values; the fill must come
    // after so it uses these counts, while the count fields still show the defaults.
    werkbank.AnzahlAlle = alle;
    werkbank.AnzahlHoehere = hoehere;
  }
};

TEST_F(Form1LaufTest, FullRunFillsAllNineFieldsAndFreesTheWindowAgain) {
  KleineAnzahlen(3000, 20000);
  Fuellen(Kind<QRadioButton>(*form, "RadioButtonZufaellig"));
  // Set from inside the run by the check below, and read only after the run command returns.
  bool waehrendGesperrt = false;
  Waehrenddessen(form.get(), [&] {
    // The status text is empty before and after a run, so a non-empty text means the run is in
    // progress; the window state is sampled once at that moment.
    if (Kind<QLabel>(*form, "StatusText")->text().isEmpty()) return false;
    waehrendGesperrt = !Kind<QAction>(*form, "Initialisieren")->isEnabled() &&
                       !Kind<TUpDown>(*form, "UpDownAlle")->isEnabled() &&
                       Kind<QPushButton>(*form, "BitBtnAbbruch")->isEnabled() &&
                       Kind<QLabel>(*form, "LabelAbbruch")->isVisible();
    return true;
  });
  // The trigger returns only when the run is over, so everything below sees the finished state.
  Kind<QAction>(*form, "Alle")->trigger();

  EXPECT_TRUE(waehrendGesperrt);
  for (QLineEdit* feld : Ergebnisse(*form)) {
    // With 3000 and 20000 values, every method finishes in under a second, so each field shows a
    // zero time and its tooltip gives the time in seconds.
    EXPECT_EQ(feld->text(), "00:00:00");
    EXPECT_TRUE(feld->toolTip().endsWith(" s")) << feld->toolTip().toStdString();
  }
  auto& werkbank = form->Werkbank();
  EXPECT_EQ(werkbank.Zustand, 0);
  EXPECT_FALSE(werkbank.Abbruch);
  EXPECT_TRUE(Kind<QAction>(*form, "Initialisieren")->isEnabled());
  EXPECT_TRUE(Kind<TUpDown>(*form, "UpDownHoeher")->isEnabled());
  EXPECT_FALSE(Kind<QPushButton>(*form, "BitBtnAbbruch")->isEnabled());
  EXPECT_FALSE(Kind<QLabel>(*form, "LabelAbbruch")->isVisible());
  EXPECT_FALSE(Kind<TBeschaeftigt>(*form, "Beschaeftigt")->isVisible());
  EXPECT_TRUE(Kind<QLabel>(*form, "StatusText")->text().isEmpty());
  // The end pointer is one past Feld[3000], so the check covers indices 1 to 3000, the part the
  // run sorted.
  EXPECT_TRUE(std::is_sorted(&werkbank.Feld[1], &werkbank.Feld[3000] + 1));
}

// A comparison window whose second core cannot be handed over, as when the
// memory runs out.
class FensterOhneSpeicher : public TForm1 {
 public:
  // Counts every core handed over; the second one throws while scheitern is set, so the first
  // method completes and the second fails before it starts.
  void KernAusfuehren(const std::function<void()>& kern) override {
    if (++kerne == 2 && scheitern) throw std::bad_alloc();
    TForm1::KernAusfuehren(kern);
  }
  int kerne = 0;
  bool scheitern = true;
};

TEST_F(Form1LaufTest, ARunThatFailsShowsTheErrorAndFreesTheWindowForTheNext) {
  // The fixture's window is dropped so only this subclass is on screen; the fill is done by hand
  // because Fuellen works on form.
  form.reset();
  auto fenster = std::make_unique<FensterOhneSpeicher>();
  fenster->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
  fenster->Werkbank().AnzahlAlle = 3000;
  Kind<QAction>(*fenster, "Initialisieren")->trigger();
  QTest::mouseClick(Kind<QRadioButton>(*fenster, "RadioButtonZufaellig"), Qt::LeftButton);
  QTest::mouseClick(Kind<QPushButton>(*fenster, "BitBtnOk"), Qt::LeftButton);

  Kind<QAction>(*fenster, "Alle")->trigger();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].art, MeldungsArt::Fehler);
  EXPECT_EQ(meldungen[0].text,
            "Nicht genügend Arbeitsspeicher frei. Der Befehl wurde abgebrochen.");
  // Six entries, including MessreiheOeffnen, must be enabled again after the failed run, just as
  // after a finished one.
  for (QAction* eintrag :
       {Kind<QAction>(*fenster, "Initialisieren"), Kind<QAction>(*fenster, "Vergleich"),
        Kind<QAction>(*fenster, "Alle"), Kind<QAction>(*fenster, "Hhere"),
        Kind<QAction>(*fenster, "MessreiheOeffnen"), Kind<QAction>(*fenster, "Zeigen")}) {
    EXPECT_TRUE(eintrag->isEnabled()) << eintrag->text().toStdString();
  }
  EXPECT_TRUE(Kind<TUpDown>(*fenster, "UpDownAlle")->isEnabled());
  EXPECT_FALSE(Kind<QPushButton>(*fenster, "BitBtnAbbruch")->isEnabled());
  EXPECT_FALSE(Kind<QLabel>(*fenster, "LabelAbbruch")->isVisible());
  EXPECT_FALSE(Kind<TBeschaeftigt>(*fenster, "Beschaeftigt")->isVisible());
  EXPECT_TRUE(Kind<QLabel>(*fenster, "StatusText")->text().isEmpty());
  // The first method ran before the failure and kept its time; the second never started, so its
  // field stays empty.
  EXPECT_EQ(Ergebnisse(*fenster)[0]->text(), "00:00:00");
  EXPECT_TRUE(Ergebnisse(*fenster)[1]->text().isEmpty());

  // The counter is not reset, so this run's calls count from 3 and the condition on 2 cannot
  // repeat; the whole run completes and shows no further message.
  fenster->scheitern = false;
  Kind<QAction>(*fenster, "Alle")->trigger();
  EXPECT_EQ(meldungen.size(), 1u);
  for (QLineEdit* feld : Ergebnisse(*fenster)) EXPECT_EQ(feld->text(), "00:00:00");
}

TEST_F(Form1LaufTest, AbortDuringBubbleSortLetsItFinishAndSkipsTheRest) {
  // 15000 descending values make Bubble-Sort long enough for the check to catch it running.
  KleineAnzahlen(15000, 1000000);
  Fuellen(Kind<QRadioButton>(*form, "RadioButtonAbsteigend"));
  bool beschaeftigtGesehen = false;
  Waehrenddessen(form.get(), [&] {
    // Waits for Bubble-Sort's status, then records whether the busy indicator is shown and clicks
    // abort once.
    if (Kind<QLabel>(*form, "StatusText")->text() != "Führe Bubble-Sort durch") return false;
    beschaeftigtGesehen = Kind<TBeschaeftigt>(*form, "Beschaeftigt")->isVisible();
    QTest::mouseClick(Kind<QPushButton>(*form, "BitBtnAbbruch"), Qt::LeftButton);
    return true;
  });
  Kind<QAction>(*form, "Alle")->trigger();

  EXPECT_TRUE(beschaeftigtGesehen);
  // Abort lets the current method finish, so Bubble-Sort still records a time, while indices 1 to
  // 8 stay empty.
  EXPECT_FALSE(Kind<QLineEdit>(*form, "EditBubble")->text().isEmpty());
  for (size_t i = 1; i < Ergebnisse(*form).size(); ++i) {
    EXPECT_TRUE(Ergebnisse(*form)[i]->text().isEmpty()) << i;
  }
  // The abort flag is cleared at the end of the run, so the next run starts without it.
  EXPECT_FALSE(form->Werkbank().Abbruch);
  EXPECT_EQ(form->Werkbank().Zustand, 0);
  EXPECT_TRUE(Kind<QAction>(*form, "Zeigen")->isEnabled());
  EXPECT_TRUE(Kind<QLabel>(*form, "StatusText")->text().isEmpty());
}

TEST_F(Form1LaufTest, ListingPagesOnWeiterAndStopsOnAbbrechen) {
  Fuellen(Kind<QRadioButton>(*form, "RadioButtonAufsteigend"));  // 1.000.000 values in runs of 111
  std::vector<QString> wartetexte;
  std::vector<int> zeilen;
  // Each time Weiter is enabled, the listing is waiting on a page: the first wait is answered with
  // Weiter, the second with Abbrechen.
  Waehrenddessen(form.get(), [&] {
    if (!Kind<QPushButton>(*form, "BitBtnWeiter")->isEnabled()) return false;
    wartetexte.push_back(Kind<QLabel>(*form, "StatusText")->text());
    zeilen.push_back(Kind<TMemo>(*form, "Memo")->Zeilen());
    const bool genug = wartetexte.size() == 2;
    QTest::mouseClick(genug ? Kind<QPushButton>(*form, "BitBtnAbbruch")
                            : Kind<QPushButton>(*form, "BitBtnWeiter"),
                      Qt::LeftButton);
    return genug;
  });
  Kind<QAction>(*form, "Zeigen")->trigger();

  ASSERT_EQ(wartetexte.size(), 2u);
  EXPECT_EQ(wartetexte[0],
            "Elemente mit dem Index von 1 bis 10.000 - Weiter oder Abbrechen drücken");
  EXPECT_EQ(wartetexte[1],
            "Elemente mit dem Index von 10.001 bis 20.000 - Weiter oder Abbrechen drücken");
  // 10.000 indices on 200 lines make 50 values per line; the second page replaces the first rather
  // than being added to it.
  EXPECT_EQ(zeilen, (std::vector<int>{200, 200}));
  // After the abort, the status keeps the page range but drops the prompt to press a button.
  EXPECT_EQ(Kind<QLabel>(*form, "StatusText")->text(),
            "Elemente mit dem Index von 10.001 bis 20.000");
  EXPECT_EQ(Kind<TMemo>(*form, "Memo")->Zeilen(), 200);
  // The second page starts at index 10.001: value 1000 + 10000 / 111 = 1090.
  EXPECT_TRUE(Kind<TMemo>(*form, "Memo")->Zeilenliste().front().startsWith("\t1090\t"));
  EXPECT_FALSE(Kind<QPushButton>(*form, "BitBtnWeiter")->isEnabled());
  EXPECT_FALSE(Kind<QPushButton>(*form, "BitBtnAbbruch")->isEnabled());
  EXPECT_TRUE(Kind<QAction>(*form, "Initialisieren")->isEnabled());
  EXPECT_FALSE(form->Werkbank().Abbruch);
}

// However the fill panel was confirmed, the keys that follow belong to the
// window: Enter during a listing wait turns the page and does nothing else,
// and arrows change no hidden choice.
TEST_F(Form1LaufTest, KeysAfterTheFillPanelReachNoHiddenControl) {
  struct Fall {
    const char* name;
    std::function<void()> bestaetigen;  // after "Aufsteigend" was clicked
  };
  // Each case starts from a fresh, activated window, because Taste sends keys to whichever window
  // is active.
  const Fall faelle[] = {
      {"OK clicked with the mouse", [this] { Klick(Kind<QPushButton>(*form, "BitBtnOk")); }},
      {"OK reached by Tab and pressed with Space",
       [this] {
         // At most five Tabs move the focus on until OK holds it; Space then presses the focused
         // button.
         for (int i = 0;
              i < 5 && QApplication::focusWidget() != Kind<QPushButton>(*form, "BitBtnOk"); ++i) {
           Taste(Qt::Key_Tab);
         }
         ASSERT_EQ(QApplication::focusWidget(), Kind<QPushButton>(*form, "BitBtnOk"));
         Taste(Qt::Key_Space);
       }},
      {"Enter on the clicked radio button", [this] { Taste(Qt::Key_Return); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Aktivieren();
    auto& werkbank = form->Werkbank();
    werkbank.AnzahlHoehere = 30000;  // three pages
    // 30000 values give three pages of 10.000, so one Enter can be seen turning the page with a
    // third page still left.
    Kind<QAction>(*form, "Initialisieren")->trigger();
    Klick(Kind<QRadioButton>(*form, "RadioButtonAufsteigend"));
    fall.bestaetigen();
    ASSERT_FALSE(Kind<QFrame>(*form, "PanelInit")->isVisible());
    ASSERT_EQ(werkbank.Zustand, 0);

    // If the focus had stayed on the radio group, these arrows would move the checked choice; the
    // check that follows shows they did not.
    for (Qt::Key taste : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) Taste(taste);
    EXPECT_TRUE(Kind<QRadioButton>(*form, "RadioButtonAufsteigend")->isChecked());

    // A mark that a refill would overwrite.
    werkbank.Feld[1] = 4321;
    std::vector<QString> wartetexte;
    bool menueFreiNachEnter = false;
    int zeilenNachEnter = -1;
    QElapsedTimer seitEnter;
    Waehrenddessen(form.get(), [&] {
      if (!Kind<QPushButton>(*form, "BitBtnWeiter")->isEnabled()) return false;
      // On the first wait, Enter is sent, and the code records at once whether the menu was freed
      // and whether the memo was cleared; either would mean OK had taken the key.
      if (wartetexte.empty()) {
        wartetexte.push_back(Kind<QLabel>(*form, "StatusText")->text());
        seitEnter.start();
        Taste(Qt::Key_Return);
        menueFreiNachEnter = Kind<QAction>(*form, "Initialisieren")->isEnabled();
        zeilenNachEnter = Kind<TMemo>(*form, "Memo")->Zeilen();
        return false;
      }
      // The listing still waits on its first page: Enter went elsewhere.
      const bool nochErsteSeite = Kind<QLabel>(*form, "StatusText")->text() == wartetexte.front() &&
                                  seitEnter.elapsed() < 500;
      // Waits up to 500 ms for the page to turn, so a lost Enter shows up as a failed text check
      // instead of a hung test.
      if (nochErsteSeite) return false;
      wartetexte.push_back(Kind<QLabel>(*form, "StatusText")->text());
      Klick(Kind<QPushButton>(*form, "BitBtnAbbruch"));
      return true;
    });
    Kind<QAction>(*form, "Zeigen")->trigger();

    ASSERT_EQ(wartetexte.size(), 2u);
    EXPECT_EQ(wartetexte[1],
              "Elemente mit dem Index von 10.001 bis 20.000 - Weiter oder Abbrechen drücken");
    EXPECT_FALSE(menueFreiNachEnter);
    EXPECT_NE(zeilenNachEnter, 0);
    // The mark survived, so no refill ran during the listing.
    EXPECT_EQ(werkbank.Feld[1], 4321);
    EXPECT_TRUE(Kind<QRadioButton>(*form, "RadioButtonAufsteigend")->isChecked());
    EXPECT_EQ(werkbank.Zustand, 0);
    EXPECT_TRUE(Kind<QAction>(*form, "Initialisieren")->isEnabled());
  }
}

// OK may still be clicked after the panel hid (a queued click, a key): it
// must not fill, clear the memo or free the menus then.
TEST_F(Form1LaufTest, OkDoesNothingWhileThePanelIsHidden) {
  auto& werkbank = form->Werkbank();
  // OK pressed before the panel was ever opened leaves the field unfilled, at state 3.
  Kind<QPushButton>(*form, "BitBtnOk")->click();
  EXPECT_EQ(werkbank.Zustand, 3);

  // 20000 values give two pages, enough for the listing to be waiting when OK is clicked.
  werkbank.AnzahlHoehere = 20000;
  Fuellen(Kind<QRadioButton>(*form, "RadioButtonAbsteigend"));
  werkbank.Feld[1] = 4321;
  bool gesperrt = false;
  int zeilen = 0;
  Waehrenddessen(form.get(), [&] {
    if (!Kind<QPushButton>(*form, "BitBtnWeiter")->isEnabled()) return false;
    // OK is clicked while the listing waits; the menus must stay locked and the memo must keep its
    // page.
    Kind<QPushButton>(*form, "BitBtnOk")->click();
    gesperrt = !Kind<QAction>(*form, "Initialisieren")->isEnabled() &&
               !Kind<TUpDown>(*form, "UpDownAlle")->isEnabled();
    zeilen = Kind<TMemo>(*form, "Memo")->Zeilen();
    Klick(Kind<QPushButton>(*form, "BitBtnAbbruch"));
    return true;
  });
  Kind<QAction>(*form, "Zeigen")->trigger();
  EXPECT_TRUE(gesperrt);
  // A full page of 200 lines, so the click did not clear the memo.
  EXPECT_EQ(zeilen, 200);
  EXPECT_EQ(werkbank.Feld[1], 4321);
  // State 1 comes from the descending fill, and the mark in Feld[1] shows that no refill happened.
  EXPECT_EQ(werkbank.Zustand, 1);
}

// One worker for the window's life: no thread is started for a method. A
// thread id may be reused by the next new thread; a count kept by the thread
// itself cannot.
TEST_F(Form1LaufTest, CoresRunOnOneWorkerThreadForTheWindowsLife) {
  // One counter per thread: a single worker counts 1, 2, 3, while a new thread for each call would
  // start at zero each time and give 1, 1, 1.
  static thread_local int kerneDiesesFadens = 0;
  std::vector<int> zaehler;
  std::thread::id faden;
  for (int i = 0; i < 3; ++i) {
    // The lambda captures locals by reference, and the checks right after the loop rely on each
    // call returning only after its core has run.
    form->KernAusfuehren([&] {
      zaehler.push_back(++kerneDiesesFadens);
      faden = std::this_thread::get_id();
    });
  }
  EXPECT_EQ(zaehler, (std::vector<int>{1, 2, 3}));
  // The core ran on a thread other than the caller's.
  EXPECT_NE(faden, std::this_thread::get_id());
}

}  // namespace

namespace {

// Closing the main window while a core sorts or the listing waits ends the
// process at once; nothing goes on in a hidden window.
TEST(Form1BeendenTest, ClosingDuringARunOrAListingEndsTheProgramAtOnce) {
  // The threadsafe style re-runs the test binary for the child, so the child starts as a fresh
  // process rather than as a fork of this one with its threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (bool liste : {false, true}) {
    SCOPED_TRACE(liste ? "listing" : "run");
    // The child builds its own window and must exit with code 0; the empty pattern accepts any
    // output.
    EXPECT_EXIT(
        {
          TForm1 form;
          form.show();
          form.Werkbank().AnzahlAlle = 15000;
          Kind<QAction>(form, "Initialisieren")->trigger();
          Kind<QRadioButton>(form, "RadioButtonAbsteigend")->setChecked(true);
          Kind<QPushButton>(form, "BitBtnOk")->click();
          Waehrenddessen(&form, [&] {
            // For the listing, an enabled Weiter means it waits on a page; for the run,
            // Bubble-Sort's status means a core is sorting. The listing uses the default 1.000.000
            // higher values, and the run uses 15000 descending ones.
            const bool mitten =
                liste ? Kind<QPushButton>(form, "BitBtnWeiter")->isEnabled()
                      : Kind<QLabel>(form, "StatusText")->text() == "Führe Bubble-Sort durch";
            // Closing the main window at that moment must end the process from within the command,
            // so the trigger below never returns.
            if (mitten) form.close();
            return mitten;
          });
          (liste ? Kind<QAction>(form, "Zeigen") : Kind<QAction>(form, "Alle"))->trigger();
          std::exit(3);  // the command came back: the close did not end the program
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
