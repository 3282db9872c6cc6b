// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration window's step back, automatic play and the dialog for
// the class's own numbers, and what keyboard and focus do in the window.
#include <QActionGroup>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <vector>

#include "demo/fenster/eigenewerte.h"
#include "tests/demo/fenster/fenster_hilfen.h"

namespace {

// What the window shows, to compare two moments: every bar's place, colour
// and tooltip, the label colours, what a screen reader hears of them, memo
// and method label, the buttons and the menu entries of the run, and the
// picture of the panel with bars and labels.
struct Anblick {
  std::vector<QRect> orte;
  std::vector<QColor> farben;
  std::vector<QString> tipps;
  std::vector<QColor> labels;
  std::vector<QString> hoerbar;  // what a screen reader hears of bars and labels
  QString memo;
  QString satz;
  QString info;
  QRect infoOrt;
  bool weiter;
  bool abbruch;
  bool automatisch;
  QImage panel;
  bool operator==(const Anblick&) const = default;
};

class AblaufTest : public FensterTest {
 protected:
  Anblick Ansehen() const {
    Anblick a;
    for (int k = -1; k <= 8; ++k) {
      a.orte.push_back(Balken(k)->geometry());
      a.farben.push_back(Balken(k)->Farbe());
      a.tipps.push_back(Balken(k)->toolTip());
      a.labels.push_back(LabelFarbe(k));
      a.hoerbar.push_back(Balken(k)->accessibleName());
      a.hoerbar.push_back(teile.Labels[static_cast<size_t>(k + 1)]->accessibleName());
    }
    a.memo = Memo();
    a.satz = teile.Meldung->accessibleDescription();
    a.info = teile.SortierInfo->text();
    a.infoOrt = teile.SortierInfo->geometry();
    a.weiter = teile.BitBtnWeiter->isEnabled();
    a.abbruch = teile.BitBtnAbbruch->isEnabled();
    a.automatisch = teile.Automatisch->isEnabled();
    a.panel = teile.PanelDemo->grab().toImage();
    return a;
  }

  // Where a key goes: the focus, as a user leaves it, and the widget that receives the key.
  QWidget* FokusAuf(QWidget* ziel) {
    if (ziel == teile.Meldung) {
      QTest::mouseClick(teile.Meldung->viewport(), Qt::LeftButton);
    } else {
      ziel->setFocus();
    }
    EXPECT_TRUE(Warten([&] { return QApplication::focusWidget() == ziel; }));
    return ziel;
  }
};

// ---- Menu "Ablauf" ----------------------------------------------------------

TEST_F(AblaufTest, AblaufMenuWithStepBackAutomaticAndTempo) {
  ASSERT_EQ(form.menuBar()->actions().size(), 6);
  EXPECT_EQ(form.menuBar()->actions().back()->menu(), teile.Ablauf);
  const QList<QAction*> eintraege = teile.Ablauf->actions();
  // The three entries of the player come first; practice follows them.
  ASSERT_GE(eintraege.size(), 3);
  EXPECT_EQ(eintraege[0], teile.SchrittZurueck);
  EXPECT_EQ(eintraege[1], teile.Automatisch);
  EXPECT_EQ(eintraege[2]->menu(), teile.Tempo);
  EXPECT_EQ(eintraege.back(), teile.ProgrammtextZeigen);
  EXPECT_EQ(teile.SchrittZurueck->text(), QStringLiteral("Schritt &zurück"));
  EXPECT_EQ(teile.SchrittZurueck->shortcut(), QKeySequence(Qt::Key_Backspace));
  EXPECT_EQ(teile.Automatisch->text(), QStringLiteral("&Automatisch"));
  EXPECT_EQ(teile.Automatisch->shortcut(), QKeySequence(Qt::Key_Space));
  EXPECT_TRUE(teile.Automatisch->isCheckable());
  EXPECT_EQ(teile.Tempo->title(), QStringLiteral("&Tempo"));
  // Nothing to go back to and nothing to play before a start.
  EXPECT_FALSE(teile.SchrittZurueck->isEnabled());
  EXPECT_FALSE(teile.Automatisch->isEnabled());

  struct TempoFall {
    QAction* aktion;
    const char* text;
    int ms;
  };
  ASSERT_EQ(teile.Tempo->actions(),
            (QList<QAction*>{teile.TempoLangsam, teile.TempoMittel, teile.TempoSchnell}));
  EXPECT_TRUE(teile.TempoMittel->isChecked());
  EXPECT_EQ(teile.Automatik->interval(), 700);
  for (const TempoFall& fall : {TempoFall{teile.TempoLangsam, "langsam", 1500},
                                TempoFall{teile.TempoSchnell, "schnell", 250},
                                TempoFall{teile.TempoMittel, "mittel", 700}}) {
    EXPECT_EQ(fall.aktion->text(), QString::fromLatin1(fall.text));
    EXPECT_TRUE(fall.aktion->isCheckable());
    EXPECT_TRUE(fall.aktion->actionGroup()->isExclusive());
    fall.aktion->trigger();
    EXPECT_TRUE(fall.aktion->isChecked()) << fall.text;
    EXPECT_EQ(teile.Automatik->interval(), fall.ms) << fall.text;
  }
  EXPECT_FALSE(teile.TempoLangsam->isChecked());
}

// ---- Step back --------------------------------------------------------------

struct Rueckfall {
  Qt::Key menue;
  Qt::Key punkt;
  int druecke;  // OK presses before the presses that are taken back
};

void PrintTo(const Rueckfall& fall, std::ostream* aus) {
  *aus << "menu " << QKeySequence(fall.menue).toString().toStdString() << ", item "
       << QKeySequence(fall.punkt).toString().toStdString() << ", after " << fall.druecke
       << " presses";
}

class StepBack : public AblaufTest, public ::testing::WithParamInterface<Rueckfall> {};

// Before every press the window is looked at; Backspace after the press, with
// the focus on the memo, a button or the OK button, must show the same again,
// and OK must then show what the press showed the first time.
TEST_P(StepBack, BackspaceRestoresExactlyWhatTheWindowShowedBeforeTheLastOk) {
  const Rueckfall fall = GetParam();
  Zeigen();
  Menue(fall.menue, fall.punkt);
  const Anblick start = Ansehen();
  EXPECT_FALSE(teile.SchrittZurueck->isEnabled());
  for (int k = 0; k < fall.druecke; ++k) QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);

  std::vector<Anblick> vorher;
  std::vector<Anblick> nachher;
  QWidget* ziele[] = {teile.Meldung, teile.ButtonZurueck, teile.BitBtnWeiter};
  for (int k = 0; k < 9 && !demo.Fertig; ++k) {
    vorher.push_back(Ansehen());
    QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
    nachher.push_back(Ansehen());
    ASSERT_TRUE(teile.SchrittZurueck->isEnabled());
    QTest::keyClick(FokusAuf(ziele[k % 3]), Qt::Key_Backspace);
    ASSERT_TRUE(Ansehen() == vorher.back()) << "back after press " << k;
    QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
    ASSERT_TRUE(Ansehen() == nachher.back()) << "forward again after press " << k;
  }
  // Back through all of them, by the menu entry too, to the start and no further.
  for (size_t k = vorher.size(); k-- > 0;) {
    if (k % 2) {
      teile.SchrittZurueck->trigger();
    } else {
      QTest::keyClick(&form, Qt::Key_Backspace);
    }
    ASSERT_TRUE(Ansehen() == vorher[k]) << "back to before press " << k;
  }
  if (fall.druecke == 0) {
    EXPECT_TRUE(Ansehen() == start);
    EXPECT_FALSE(teile.SchrittZurueck->isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Verfahren, StepBack,
    ::testing::Values(Rueckfall{Qt::Key_U, Qt::Key_B, 0},    // Bubble-Sort: exchange through H
                      Rueckfall{Qt::Key_S, Qt::Key_B, 0},    // Selection-Sort: V comes and goes
                      Rueckfall{Qt::Key_I, Qt::Key_B, 10},   // Insertion-Sort: shifts
                      Rueckfall{Qt::Key_Q, Qt::Key_S, 0},    // Quick-Sort: labels and stack
                      Rueckfall{Qt::Key_Q, Qt::Key_S, 110},  // Quick-Sort: to the final message
                      Rueckfall{Qt::Key_U, Qt::Key_A, 8}));  // Bubble-Sort: to the final message

TEST_F(AblaufTest, NothingToGoBackToAfterAbbrechenOrTheClearingPress) {
  Zeigen();
  Menue(Qt::Key_U, Qt::Key_A);
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  ASSERT_TRUE(teile.SchrittZurueck->isEnabled());
  QTest::mouseClick(teile.BitBtnAbbruch, Qt::LeftButton);
  EXPECT_FALSE(teile.SchrittZurueck->isEnabled());
  const Anblick leer = Ansehen();
  QTest::keyClick(&form, Qt::Key_Backspace);
  EXPECT_TRUE(Ansehen() == leer);

  Menue(Qt::Key_U, Qt::Key_A);
  while (!demo.Fertig) QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  EXPECT_TRUE(teile.SchrittZurueck->isEnabled());
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  EXPECT_FALSE(teile.SchrittZurueck->isEnabled());
  EXPECT_FALSE(teile.BitBtnWeiter->isEnabled());
}

// ---- Automatic play ---------------------------------------------------------

TEST_F(AblaufTest, SpacePlaysFromAnywhereInTheWindowToTheFinalMessageAndStopsThere) {
  Zeigen();
  // Before a start there is nothing to play.
  QTest::keyClick(&form, Qt::Key_Space);
  EXPECT_FALSE(teile.Automatisch->isChecked());
  EXPECT_FALSE(teile.Automatik->isActive());

  Menue(Qt::Key_I, Qt::Key_A);  // Insertion-Sort, ascending: 28 presses
  teile.Automatik->setInterval(1);
  QTest::keyClick(FokusAuf(teile.Meldung), Qt::Key_Space);
  EXPECT_TRUE(teile.Automatisch->isChecked());
  ASSERT_TRUE(Warten([&] { return demo.Fertig; }));
  EXPECT_FALSE(teile.Automatik->isActive());
  EXPECT_FALSE(teile.Automatisch->isChecked());
  const QString schluss = QStringLiteral(
      "Das Element 8 ist an der richtigen Stelle - das Feld ist sortiert\n"
      "Anzahl der Vergleiche von Feldelementen: 7   Anzahl der Zuweisungen von "
      "Feldelementen: 14");
  EXPECT_EQ(Memo(), schluss);
  // The clearing press is left to the user, and Space does not make it.
  QTest::qWait(30);
  QTest::keyClick(FokusAuf(teile.ButtonZurueck), Qt::Key_Space);
  QTest::qWait(30);
  EXPECT_EQ(Memo(), schluss);
  EXPECT_TRUE(teile.BitBtnWeiter->isEnabled());
  EXPECT_TRUE(form.isVisible());
  // Stepped back from the end, play goes on to it again.
  QTest::keyClick(&form, Qt::Key_Backspace);
  QTest::keyClick(&form, Qt::Key_Backspace);
  ASSERT_FALSE(demo.Fertig);
  QTest::keyClick(FokusAuf(teile.BitBtnWeiter), Qt::Key_Space);
  ASSERT_TRUE(Warten([&] { return demo.Fertig; }));
  EXPECT_EQ(Memo(), schluss);
}

TEST_F(AblaufTest, SpaceTogglesPlayOffAgain) {
  Zeigen();
  Menue(Qt::Key_Q, Qt::Key_B);
  QTest::keyClick(&form, Qt::Key_Space);
  EXPECT_TRUE(teile.Automatik->isActive());
  QTest::keyClick(FokusAuf(teile.Meldung), Qt::Key_Space);
  EXPECT_FALSE(teile.Automatik->isActive());
  EXPECT_FALSE(teile.Automatisch->isChecked());
}

struct Halt {
  const char* was;
  std::function<void(QWidget& haupt, TForm2& f, const Form2Teile& t)> tun;
};

void PrintTo(const Halt& halt, std::ostream* aus) {
  *aus << halt.was;
}

class PlayStops : public AblaufTest, public ::testing::WithParamInterface<Halt> {};

TEST_P(PlayStops, OnEachStopEvent) {
  Zeigen();
  Menue(Qt::Key_S, Qt::Key_B);
  for (int k = 0; k < 3; ++k) QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  // A slow tempo, so that no press of the timer comes between.
  teile.TempoLangsam->trigger();
  teile.Automatisch->trigger();
  ASSERT_TRUE(teile.Automatik->isActive());
  const int32_t vergleiche = demo.Vergleiche;
  GetParam().tun(haupt, form, teile);
  EXPECT_FALSE(teile.Automatik->isActive());
  EXPECT_FALSE(teile.Automatisch->isChecked());
  QTest::qWait(20);
  EXPECT_LE(demo.Vergleiche, vergleiche + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ereignisse, PlayStops,
    ::testing::Values(
        Halt{"click on OK",
             [](QWidget&, TForm2&, const Form2Teile& t) {
               QTest::mouseClick(t.BitBtnWeiter, Qt::LeftButton);
             }},
        Halt{"Enter",
             [](QWidget&, TForm2& f, const Form2Teile&) { QTest::keyClick(&f, Qt::Key_Return); }},
        Halt{"click on Abbrechen",
             [](QWidget&, TForm2&, const Form2Teile& t) {
               QTest::mouseClick(t.BitBtnAbbruch, Qt::LeftButton);
             }},
        Halt{"a start from the menu",
             [](QWidget&, TForm2&, const Form2Teile& t) { t.ZuflligQuick->trigger(); }},
        Halt{"the dialog for own numbers",
             [](QWidget&, TForm2&, const Form2Teile& t) { t.EigeneWerte[0]->trigger(); }},
        Halt{"Zurueck",
             [](QWidget&, TForm2&, const Form2Teile& t) {
               QTest::mouseClick(t.ButtonZurueck, Qt::LeftButton);
             }},
        Halt{"the comparison window becoming active",
             [](QWidget& haupt, TForm2& f, const Form2Teile&) {
               haupt.activateWindow();
               ASSERT_TRUE(Warten([&] { return !f.isVisible(); }));
             }},
        Halt{"a step back", [](QWidget&, TForm2& f,
                               const Form2Teile&) { QTest::keyClick(&f, Qt::Key_Backspace); }}),
    [](const ::testing::TestParamInfo<Halt>& info) { return "Fall" + std::to_string(info.index); });

// ---- Keyboard and focus -----------------------------------------------------

TEST_F(AblaufTest, EnterPressesOkAlsoFromTheMemo) {
  Zeigen();
  Menue(Qt::Key_U, Qt::Key_B);
  QTest::keyClick(FokusAuf(teile.Meldung), Qt::Key_Return);
  EXPECT_EQ(Memo(), QStringLiteral("Tausch der Elemente 1 und 2"));
  QTest::keyClick(teile.Meldung, Qt::Key_Backspace);
  EXPECT_EQ(Memo(), QStringLiteral("Vergleich der Elemente 1 und 2"));
}

TEST_F(AblaufTest, MemoTakesFocusOnClickAndItsTextCanBeCopiedButTabSkipsIt) {
  Zeigen();
  Menue(Qt::Key_Q, Qt::Key_A);
  QTest::mouseClick(teile.Meldung->viewport(), Qt::LeftButton);
  ASSERT_TRUE(Warten([&] { return teile.Meldung->hasFocus(); }));
  QTest::keyClick(teile.Meldung, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(teile.Meldung->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'),
            Memo());
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(teile.Meldung, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Memo());
  // Read only, whatever is typed.
  QTest::keyClicks(teile.Meldung, QStringLiteral("xy"));
  EXPECT_TRUE(Memo().startsWith(QStringLiteral("Kopiere das mittlere Element")));

  // Tab goes round the window without ever stopping on the memo.
  FokusAuf(teile.ButtonZurueck);
  for (int k = 0; k < 12; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), teile.Meldung) << "after Tab " << k + 1;
  }
}

// ---- The step buttons' faces ------------------------------------------------

// What a button draws beyond an empty button of the same size and kind: its
// icon and its text. All of it must lie inside the frame, off its pixels.
TEST_F(AblaufTest, StepButtonsDrawIconAndTextInsideTheirFrame) {
  Zeigen();
  Menue(Qt::Key_U, Qt::Key_A);
  for (QPushButton* knopf : {teile.BitBtnWeiter, teile.BitBtnAbbruch}) {
    QPushButton leer(teile.PanelDemo);
    leer.setGeometry(300, 160, knopf->width(), knopf->height());
    leer.setDefault(knopf->isDefault());
    leer.setFocusPolicy(Qt::NoFocus);
    const QImage mit = knopf->grab().toImage();
    const QImage ohne = leer.grab().toImage();
    ASSERT_EQ(mit.size(), ohne.size());
    int links = mit.width();
    int rechts = -1;
    for (int y = 0; y < mit.height(); ++y) {
      for (int x = 0; x < mit.width(); ++x) {
        if (mit.pixel(x, y) != ohne.pixel(x, y)) {
          links = std::min(links, x);
          rechts = std::max(rechts, x);
        }
      }
    }
    ASSERT_GE(rechts, 0) << knopf->text().toStdString() << ": nothing drawn";
    // The frame takes the outer two pixels; one more keeps the content off it.
    EXPECT_GE(links, 3) << knopf->text().toStdString();
    EXPECT_LE(rechts, mit.width() - 4) << knopf->text().toStdString();
    EXPECT_EQ(knopf->size(), QSize(75, 25));
    EXPECT_GE(knopf->iconSize().width(), 12);
  }
}

// ---- The class's own numbers ------------------------------------------------

class EigeneWerteTest : public AblaufTest {
 protected:
  TEigeneWerte& Dialog() { return *teile.EigeneWerteDialog; }
  QLineEdit* Feld(size_t k) {
    return Kind<QLineEdit>(Dialog(), ("EigenerWert" + std::to_string(k + 1)).c_str());
  }
  TRechteck* Vorschau(size_t k) {
    return Kind<TRechteck>(Dialog(), ("Vorschau" + std::to_string(k + 1)).c_str());
  }
  QLabel* Fehlermeldung() { return Kind<QLabel>(Dialog(), "Fehlermeldung"); }

  void Eintragen(const std::vector<QString>& texte) {
    for (size_t k = 0; k < 8; ++k) {
      QLineEdit* feld = Feld(k);
      feld->setFocus();
      feld->selectAll();
      QTest::keyClick(feld, Qt::Key_Delete);
      QTest::keyClicks(feld, texte[k]);
    }
  }
};

TEST_F(EigeneWerteTest, PreviewShowsTheBarsByRankAndStartRunsTheMethodOnThem) {
  Zeigen();
  // Alt+Q, E: the last entry of the Quick-Sort menu.
  QTest::keyClick(&form, Qt::Key_Q, Qt::AltModifier);
  ASSERT_TRUE(Warten([&] { return QApplication::activePopupWidget() != nullptr; }));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
  ASSERT_TRUE(Warten([&] { return Dialog().isVisible(); }));
  EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("Eigene Werte für Quick-Sort"));
  EXPECT_TRUE(Dialog().isModal());
  // The dialog is this window's own: the demonstration stays open beside it.
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &Dialog(); }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.isVisible());

  Eintragen({"4711", "12", "9999", "12", "0", "815", "4711", "3"});
  const int hoehen[8] = {50, 30, 60, 30, 10, 40, 50, 20};
  const char* zahlen[8] = {"4711", "12", "9999", "12", "0", "815", "4711", "3"};
  const int basis = Vorschau(0)->parentWidget()->height() - 5;
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(Vorschau(k)->height(), hoehen[k]) << k;
    EXPECT_EQ(Vorschau(k)->y() + hoehen[k], basis) << k;
    EXPECT_EQ(Vorschau(k)->toolTip(), QString::fromLatin1(zahlen[k])) << k;
  }
  // A field without a number loses its bar; the others take the ranks.
  Feld(2)->clear();
  EXPECT_EQ(Vorschau(2)->height(), 0);
  EXPECT_EQ(Vorschau(0)->height(), 50);
  QTest::keyClicks(Feld(2), QStringLiteral("9999"));

  QTest::keyClick(Feld(7), Qt::Key_Return);
  ASSERT_TRUE(Warten([&] { return !Dialog().isVisible(); }));
  EXPECT_EQ(teile.SortierInfo->text(), QStringLiteral("Quick-Sort"));
  EXPECT_EQ(Memo().split('\n').front(),
            QStringLiteral("Kopiere das mittlere Element des Feldes von 1 bis 8 (nämlich das "
                           "Element 4)"));
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(Balken(k)->height(), hoehen[k - 1]) << k;
    EXPECT_EQ(Balken(k)->toolTip(), QString::fromLatin1(zahlen[k - 1])) << k;
  }
  // V holds a copy of element 4 and tells its number too.
  EXPECT_EQ(Balken(-1)->height(), 30);
  EXPECT_EQ(Balken(-1)->toolTip(), QStringLiteral("12"));
  while (!demo.Fertig) QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  const char* sortiert[8] = {"0", "3", "12", "12", "815", "4711", "4711", "9999"};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(Balken(k)->toolTip(), QString::fromLatin1(sortiert[k - 1])) << k;
  }

  // A start with the program's own data leaves no number on the bars. (The
  // offscreen platform leaves activation with the closed dialog; a desktop
  // hands it back to the window.)
  form.activateWindow();
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &form; }));
  Menue(Qt::Key_Q, Qt::Key_A);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Balken(k)->toolTip(), QString()) << k;
}

struct Falsch {
  int feld;  // 1..8
  const char* text;
  const char* meldung;
};

void PrintTo(const Falsch& fall, std::ostream* aus) {
  *aus << "field " << fall.feld << ": \"" << fall.text << '"';
}

class EigeneWerteFalsch : public EigeneWerteTest, public ::testing::WithParamInterface<Falsch> {};

TEST_P(EigeneWerteFalsch, RefusedWithAMessageInTheDialogAndNothingChanges) {
  const Falsch fall = GetParam();
  Zeigen();
  Menue(Qt::Key_S, Qt::Key_A);
  QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
  const Anblick vorher = Ansehen();
  const int32_t vergleiche = demo.Vergleiche;

  teile.EigeneWerte[1]->trigger();
  ASSERT_TRUE(Warten([&] { return Dialog().isVisible(); }));
  std::vector<QString> texte = {"1", "2", "3", "4", "5", "6", "7", "8"};
  texte[static_cast<size_t>(fall.feld - 1)] = QString::fromUtf8(fall.text);
  Eintragen(texte);
  QTest::mouseClick(Kind<QPushButton>(Dialog(), "ButtonStarten"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_EQ(Fehlermeldung()->text(), QString::fromUtf8(fall.meldung));
  EXPECT_TRUE(Fehlermeldung()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Feld(static_cast<size_t>(fall.feld - 1)));
  EXPECT_TRUE(Ansehen() == vorher);
  EXPECT_EQ(demo.Vergleiche, vergleiche);
  EXPECT_EQ(demo.EigenerWert(10), std::nullopt);

  // Mended, the message goes and the numbers start.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
  EXPECT_EQ(Fehlermeldung()->text(), QString());
  QTest::mouseClick(Kind<QPushButton>(Dialog(), "ButtonStarten"), Qt::LeftButton);
  ASSERT_TRUE(Warten([&] { return !Dialog().isVisible(); }));
  EXPECT_EQ(teile.SortierInfo->text(), QStringLiteral("Selection-Sort"));
  EXPECT_EQ(demo.Vergleiche, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, EigeneWerteFalsch,
    ::testing::Values(
        Falsch{3, "",
               "Wert 3: Es ist keine Zahl eingetragen. Erlaubt sind ganze Zahlen von 0 bis 9999."},
        Falsch{8, "10000",
               "Wert 8: 10000 ist größer als 9999. Erlaubt sind ganze Zahlen von 0 bis 9999."},
        Falsch{1, "-1", "Wert 1: -1 ist kleiner als 0. Erlaubt sind ganze Zahlen von 0 bis 9999."},
        Falsch{5, "2,5",
               "Wert 5: „2,5“ ist keine ganze Zahl. Erlaubt sind ganze Zahlen von 0 bis 9999."}));

TEST_F(EigeneWerteTest, AbbrechenInTheDialogChangesNothing) {
  Zeigen();
  Menue(Qt::Key_I, Qt::Key_B);
  const Anblick vorher = Ansehen();
  teile.EigeneWerte[2]->trigger();
  ASSERT_TRUE(Warten([&] { return Dialog().isVisible(); }));
  EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("Eigene Werte für Insertion-Sort"));
  Eintragen({"5", "4", "3", "2", "1", "0", "7", "6"});
  QTest::mouseClick(Kind<QPushButton>(Dialog(), "ButtonAbbrechen"), Qt::LeftButton);
  ASSERT_TRUE(Warten([&] { return !Dialog().isVisible(); }));
  EXPECT_TRUE(Ansehen() == vorher);
  EXPECT_EQ(demo.Feld[1], 80);
}

}  // namespace
