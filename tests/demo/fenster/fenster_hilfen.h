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
#include <ostream>
#include <random>

#include "demo/modell/demo.h"
#include "demo/fenster/main2.h"
#include "demo/fenster/rechteck.h"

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

// Processes events until the condition holds, at most five seconds.
template <typename Bedingung>
bool Warten(Bedingung bedingung) {
  return QTest::qWaitFor(bedingung, 5000);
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

  QString Memo() const { return form.Meldung->toPlainText(); }
  TRechteck* Balken(int stelle) const { return form.Rechtecke[static_cast<size_t>(stelle + 1)]; }
  QColor LabelFarbe(int stelle) const {
    return form.Labels[static_cast<size_t>(stelle + 1)]->palette().color(QPalette::WindowText);
  }

  std::mt19937 quelle{7};
  tsortdemo demo;
  QWidget haupt;
  TForm2 form;
};
