// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration window on a real X display with a window manager: how
// activation moves between programs is the window manager's business, and
// Qt's offscreen platform cannot show it. Run by unter_x11.sh.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include "demo/fenster/eigenewerte.h"
#include "demo/fenster/main2.h"
#include "demo/modell/demo.h"
#include "tests/gemeinsam/kinder.h"

namespace {

const char* const kFremd = "--fremdes-programm";
QString programm;  // this test program, which also plays the other program

template <typename Bedingung>
bool Warten(Bedingung bedingung) {
  // Generous: a loaded machine may take seconds to start the other program.
  return QTest::qWaitFor(bedingung, 15000);
}

class X11Test : public ::testing::Test {
 protected:
  X11Test() : form(demo, &haupt) {
    haupt.setWindowTitle(QStringLiteral("Sortiervergleich"));
    haupt.setGeometry(40, 40, 500, 400);
  }

  ~X11Test() override {
    if (fremd.state() != QProcess::NotRunning) {
      fremd.kill();
      fremd.waitForFinished(5000);
    }
  }

  // The comparison window, then the demonstration window on top of it and active.
  void Zeigen() {
    haupt.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt, 15000));
    form.show();
    form.raise();
    form.activateWindow();
    ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &form; }));
  }

  // Another program takes activation with a window of its own.
  void AnderesProgramm() {
    fremd.start(programm, {QString::fromLatin1(kFremd)});
    ASSERT_TRUE(fremd.waitForStarted(15000));
    ASSERT_TRUE(Warten([] { return QApplication::activeWindow() == nullptr; }))
        << "the other program did not get activation";
  }

  tsortdemo demo;
  QWidget haupt;
  TForm2 form;
  QProcess fremd;
};

TEST_F(X11Test, ActivatingTheComparisonWindowHidesIt) {
  Zeigen();
  Kind<QAction>(form, "AufsteigendBubble")->trigger();
  haupt.activateWindow();
  EXPECT_TRUE(Warten([&] { return !form.isVisible(); }));
  EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == &haupt; }));
}

TEST_F(X11Test, AnotherProgramKeepsItOpenAndTheComparisonWindowAfterItHidesIt) {
  Zeigen();
  Kind<QAction>(form, "AufsteigendBubble")->trigger();
  AnderesProgramm();
  QTest::qWait(100);
  EXPECT_TRUE(form.isVisible());
  // Back from the other program straight into the comparison window.
  haupt.activateWindow();
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &haupt; }));
  EXPECT_TRUE(Warten([&] { return !form.isVisible(); }));
  // Shown again, the demonstration stands where it stood.
  Zeigen();
  EXPECT_EQ(Kind<QPlainTextEdit>(form, "Meldung")->toPlainText(),
            QStringLiteral("Vergleich der Elemente 1 und 2"));
}

TEST_F(X11Test, ItsOwnMenuAndDialogKeepItOpen) {
  Zeigen();
  QTest::keyClick(&form, Qt::Key_U, Qt::AltModifier);
  ASSERT_TRUE(Warten([] { return QApplication::activePopupWidget() != nullptr; }));
  QTest::qWait(100);
  EXPECT_TRUE(form.isVisible());
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  ASSERT_TRUE(Warten([] { return QApplication::activePopupWidget() == nullptr; }));

  Kind<QAction>(form, "EigeneWerteQuick")->trigger();
  TEigeneWerte* dialog = Kind<TEigeneWerte>(form, "EigeneWerteDialog");
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == dialog; }));
  QTest::qWait(100);
  EXPECT_TRUE(form.isVisible());
  dialog->reject();
  EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == &form; }));
  EXPECT_TRUE(form.isVisible());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  if (argc > 1 && qstrcmp(argv[1], kFremd) == 0) {
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Anderes Programm"));
    fenster.setGeometry(300, 200, 300, 200);
    fenster.show();
    fenster.activateWindow();
    return anwendung.exec();
  }
  programm = QCoreApplication::applicationFilePath();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
