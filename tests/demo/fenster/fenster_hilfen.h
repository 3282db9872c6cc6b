// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demonstration window's test fixture: the real window beside a stand-in
// for the comparison window, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <ostream>
#include <random>

#include "demo/fenster/baumanzeige.h"
#include "demo/fenster/eigenewerte.h"
#include "demo/fenster/main2.h"
#include "demo/fenster/programmtafel.h"
#include "demo/fenster/rechteck.h"
#include "demo/modell/demo.h"
#include "tests/gemeinsam/kinder.h"

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QString& text, std::ostream* aus) {
  *aus << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* aus) {
  *aus << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QSize& g, std::ostream* aus) {
  *aus << "QSize(" << g.width() << ", " << g.height() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* aus) {
  *aus << "QPoint(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QColor& f, std::ostream* aus) {
  *aus << "QColor(" << f.red() << ", " << f.green() << ", " << f.blue() << ")";
}

// The demonstration window's controls, found by their object names as a
// screen reader or an automation tool finds them; the window keeps them private.
struct Form2Teile {
  explicit Form2Teile(const QObject& f)
      : SortierInfo(Kind<QLabel>(f, "SortierInfo")),
        ButtonZurueck(Kind<QPushButton>(f, "ButtonZurueck")),
        PanelDemo(Kind<QWidget>(f, "PanelDemo")),
        BitBtnWeiter(Kind<QPushButton>(f, "BitBtnWeiter")),
        BitBtnAbbruch(Kind<QPushButton>(f, "BitBtnAbbruch")),
        Meldung(Kind<QPlainTextEdit>(f, "Meldung")),
        Anzahlen(Kind<QLabel>(f, "Anzahlen")),
        Baum(Kind<TBaum>(f, "Baum")),
        Programmtafel(Kind<TProgrammtafel>(f, "Programmtafel")),
        Programmtext(Kind<TProgrammtext>(f, "Programmtext")),
        Variablen(Kind<QLabel>(f, "Variablen")),
        FrageZeile(Kind<QLabel>(f, "FrageZeile")),
        UebenStand(Kind<QLabel>(f, "UebenStand")),
        AntwortJ(Kind<QPushButton>(f, "AntwortJ")),
        AntwortN(Kind<QPushButton>(f, "AntwortN")),
        TippKnopf(Kind<QPushButton>(f, "TippKnopf")),
        QuickSort(Kind<QMenu>(f, "QuickSort")),
        WeitereVerfahren(Kind<QMenu>(f, "WeitereVerfahren")),
        Ablauf(Kind<QMenu>(f, "Ablauf")),
        Tempo(Kind<QMenu>(f, "Tempo")),
        AufsteigendBubble(Kind<QAction>(f, "AufsteigendBubble")),
        absteigendBubble(Kind<QAction>(f, "absteigendBubble")),
        ZuflligSelection(Kind<QAction>(f, "ZuflligSelection")),
        AbsteigendSelection(Kind<QAction>(f, "AbsteigendSelection")),
        ZuflligInsertion(Kind<QAction>(f, "ZuflligInsertion")),
        AbsteigendInsertion(Kind<QAction>(f, "AbsteigendInsertion")),
        ZuflligQuick(Kind<QAction>(f, "ZuflligQuick")),
        AufsteigendQuick(Kind<QAction>(f, "AufsteigendQuick")),
        EigeneWerte{Kind<QAction>(f, "EigeneWerteBubble"), Kind<QAction>(f, "EigeneWerteSelection"),
                    Kind<QAction>(f, "EigeneWerteInsertion"), Kind<QAction>(f, "EigeneWerteQuick")},
        SchrittZurueck(Kind<QAction>(f, "SchrittZurueck")),
        Automatisch(Kind<QAction>(f, "Automatisch")),
        TempoLangsam(Kind<QAction>(f, "TempoLangsam")),
        TempoMittel(Kind<QAction>(f, "TempoMittel")),
        TempoSchnell(Kind<QAction>(f, "TempoSchnell")),
        ProgrammtextZeigen(Kind<QAction>(f, "ProgrammtextZeigen")),
        Vorhersagen(Kind<QAction>(f, "Vorhersagen")),
        SelbstSortieren(Kind<QAction>(f, "SelbstSortieren")),
        Automatik(Kind<QTimer>(f, "Automatik")),
        EigeneWerteDialog(Kind<TEigeneWerte>(f, "EigeneWerteDialog")) {
    // The slots V, H, 1..8 and the labels under them, as the layout numbers them.
    const char* endungen[10] = {"V", "H", "1", "2", "3", "4", "5", "6", "7", "8"};
    for (size_t k = 0; k < 10; ++k) {
      const std::string endung = endungen[k];
      GroupBoxen[k] = Kind<QGroupBox>(f, ("GroupBox" + endung).c_str());
      Rechtecke[k] = Kind<TRechteck>(f, ("Shape" + endung).c_str());
      Labels[k] = Kind<QLabel>(f, ("Label" + std::to_string(k + 1)).c_str());
    }
  }

  QLabel* SortierInfo;
  QPushButton* ButtonZurueck;
  QWidget* PanelDemo;
  QPushButton* BitBtnWeiter;
  QPushButton* BitBtnAbbruch;
  QPlainTextEdit* Meldung;
  QLabel* Anzahlen;
  TBaum* Baum;
  TProgrammtafel* Programmtafel;
  TProgrammtext* Programmtext;
  QLabel* Variablen;
  QLabel* FrageZeile;
  QLabel* UebenStand;
  QPushButton* AntwortJ;
  QPushButton* AntwortN;
  QPushButton* TippKnopf;
  QMenu* QuickSort;
  QMenu* WeitereVerfahren;
  QMenu* Ablauf;
  QMenu* Tempo;
  QAction* AufsteigendBubble;
  QAction* absteigendBubble;
  QAction* ZuflligSelection;
  QAction* AbsteigendSelection;
  QAction* ZuflligInsertion;
  QAction* AbsteigendInsertion;
  QAction* ZuflligQuick;
  QAction* AufsteigendQuick;
  // "&Eigene Werte …" of the four methods' menus, in their order.
  std::array<QAction*, 4> EigeneWerte;
  QAction* SchrittZurueck;
  QAction* Automatisch;
  QAction* TempoLangsam;
  QAction* TempoMittel;
  QAction* TempoSchnell;
  QAction* ProgrammtextZeigen;
  QAction* Vorhersagen;
  QAction* SelbstSortieren;
  QTimer* Automatik;
  TEigeneWerte* EigeneWerteDialog;
  std::array<QGroupBox*, 10> GroupBoxen{};
  std::array<TRechteck*, 10> Rechtecke{};
  std::array<QLabel*, 10> Labels{};
};

// Processes events until the condition holds. The bound only ends a test that would otherwise
// hang: a whole automatic run takes several seconds on a loaded machine, so it is generous.
template <typename Bedingung>
bool Warten(Bedingung bedingung) {
  return QTest::qWaitFor(bedingung, 120000);
}

const QColor kSchwarz(0, 0, 0);
const QColor kRot(255, 0, 0);
const QColor kPetrol(0, 128, 128);
const QColor kGelb(255, 255, 0);
const QColor kHellgruen(0, 255, 0);
const QColor kOliv(128, 128, 0);

class FensterTest : public ::testing::Test {
 protected:
  FensterTest() : form(demo, &haupt) {
    demo.ZufallSetzen([this](uint32_t grenze) {
      return std::uniform_int_distribution<uint32_t>(0, grenze - 1)(quelle);
    });
    haupt.setWindowTitle(QStringLiteral("Sortiervergleich"));
    haupt.resize(300, 200);
  }

  void Zeigen() {
    haupt.show();
    form.show();
    form.raise();
    form.activateWindow();
    ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &form; }));
  }

  // Opens a menu of the bar with its access key and picks an item by its key.
  void Menue(Qt::Key eintrag, Qt::Key punkt) {
    QTest::keyClick(&form, eintrag, Qt::AltModifier);
    ASSERT_TRUE(Warten([&] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), punkt);
    ASSERT_TRUE(Warten([&] { return QApplication::activePopupWidget() == nullptr; }));
    QCoreApplication::processEvents();
    // The offscreen platform leaves activation with the closed popup; a
    // desktop hands it back to the window.
    form.activateWindow();
    ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &form; }));
  }

  QString Memo() const { return teile.Meldung->toPlainText(); }
  TRechteck* Balken(int stelle) const { return teile.Rechtecke[static_cast<size_t>(stelle + 1)]; }
  QColor LabelFarbe(int stelle) const {
    return teile.Labels[static_cast<size_t>(stelle + 1)]->palette().color(QPalette::WindowText);
  }

  std::mt19937 quelle{7};
  tsortdemo demo;
  QWidget haupt;
  TForm2 form;
  const Form2Teile teile{form};
};
