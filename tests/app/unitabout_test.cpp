// SPDX-License-Identifier: GPL-3.0-or-later
// The Info box: its texts, the two address requests, and that it is one
// non-modal instance that only hides.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cerrno>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

#include "app/unitabout.h"
#include "oberflaeche/meldung.h"
#include "tests/gemeinsam/kinder.h"

namespace {

struct Anfrage {
  QString adresse;
  bool maximiert;
};

TEST(AboutBoxTest, ShowsProductVersionAndDisclaimer) {
  TAboutBox box;
  EXPECT_EQ(box.windowTitle(), "Info");
  EXPECT_EQ(Kind<QLabel>(box, "ProductName")->text(), "Velmora");
  EXPECT_EQ(Kind<QLabel>(box, "Version")->text(), "Version 2.2");
  EXPECT_EQ(Kind<QLabel>(box, "Label1")->text(),
            "Keine Garantie auf Fehlerfreiheit Benutzung auf eigenes Risiko");
  EXPECT_EQ(Kind<QPushButton>(box, "BitBtnSchliessen")->text(), "&Schließen");
  EXPECT_EQ(box.size(), QSize(503, 432));
  EXPECT_FALSE(box.isModal());
  EXPECT_EQ(Kind<QLabel>(box, "ProgramIcon")->pixmap().size(), QSize(200, 147));
}

TEST(AboutBoxTest, AddressButtonsAskForMaximizedWebAndMailWindows) {
  TAboutBox box;
  std::vector<Anfrage> anfragen;
  box.OeffnerSetzen([&](const QString& adresse, bool maximiert) {
    anfragen.push_back({adresse, maximiert});
  });
  box.show();
  QTest::mouseClick(Kind<QPushButton>(box, "ButtonWebseite"), Qt::LeftButton);
  QTest::mouseClick(Kind<QPushButton>(box, "ButtonMail"), Qt::LeftButton);
  ASSERT_EQ(anfragen.size(), 2u);
  EXPECT_EQ(anfragen[0].adresse, "http://" + Kind<QPushButton>(box, "ButtonWebseite")->text());
  EXPECT_EQ(anfragen[1].adresse, "Mailto:" + Kind<QPushButton>(box, "ButtonMail")->text());
  EXPECT_FALSE(Kind<QPushButton>(box, "ButtonWebseite")->text().contains("://"));
  EXPECT_TRUE(anfragen[0].maximiert);
  EXPECT_TRUE(anfragen[1].maximiert);
  EXPECT_TRUE(box.isVisible());  // the box stays as it was
}

// The desktop's refusal reaches the user as a German box; the Info box
// stays, and the error never reaches Qt's event code.
TEST(AboutBoxTest, AFailedAddressRequestShowsAGermanBoxAndTheBoxStays) {
  std::vector<QString> texte;
  MeldungsAbfangSetzen(
      [&](MeldungsArt, const QString&, const QString& text) { texte.push_back(text); });
  TAboutBox box;
  box.OeffnerSetzen(
      [](const QString&, bool) { throw std::system_error(ENOENT, std::generic_category()); });
  box.show();
  QTest::mouseClick(Kind<QPushButton>(box, "ButtonMail"), Qt::LeftButton);
  MeldungsAbfangSetzen({});
  ASSERT_EQ(texte.size(), 1u);
  EXPECT_EQ(texte[0],
            "Das Betriebssystem hat den Befehl abgelehnt: Datei oder Verzeichnis nicht gefunden.");
  EXPECT_TRUE(box.isVisible());
}

TEST(AboutBoxTest, CloseHidesAndShowingAgainGivesTheSameBox) {
  TAboutBox box;
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QTest::mouseClick(Kind<QPushButton>(box, "BitBtnSchliessen"), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  box.show();
  EXPECT_TRUE(box.isVisible());
  box.show();  // a second "In&fo" while open leaves it open
  EXPECT_TRUE(box.isVisible());
}

// The panel's bevels: lowered outside, raised inside. A lowered edge is dark
// at the top and light at the bottom, a raised one the other way round.
TEST(AboutBoxTest, PanelHasALoweredOuterAndARaisedInnerBevel) {
  TAboutBox box;
  const QImage bild = Kind<QFrame>(box, "Panel1")->grab().toImage();
  const int mitte = bild.width() / 2;
  const int unten = bild.height() - 1;
  auto hell = [&](int x, int y) { return qGray(bild.pixel(x, y)); };
  struct Kante {
    const char* name;
    int oben, untenY;
    bool abgesenkt;
  };
  for (const Kante& kante : {Kante{"outer", 0, unten, true}, Kante{"inner", 2, unten - 2, false}}) {
    SCOPED_TRACE(kante.name);
    if (kante.abgesenkt) {
      EXPECT_LT(hell(mitte, kante.oben), hell(mitte, kante.untenY));
    } else {
      EXPECT_GT(hell(mitte, kante.oben), hell(mitte, kante.untenY));
    }
  }
}

// Waits until pruefen() holds, at most ms milliseconds.
bool Bis(const std::function<bool()>& pruefen, int ms) {
  QElapsedTimer uhr;
  uhr.start();
  while (!pruefen() && uhr.elapsed() < ms) QTest::qWait(10);
  return pruefen();
}

bool Zentriert(const QWidget& fenster) {
  const QPoint abstand =
      fenster.frameGeometry().center() - fenster.screen()->availableGeometry().center();
  return abstand.manhattanLength() <= 1;
}

// Frames exist only on a real display with a window manager; the X11 run of
// the GUI tests shows these, on Qt's offscreen platform they hold trivially.
TEST(AboutBoxFensterTest, CentredWithItsFrameOnEveryShowing) {
  const bool rahmen = QGuiApplication::platformName() != QStringLiteral("offscreen");
  for (bool mitHauptfenster : {false, true}) {
    SCOPED_TRACE(mitHauptfenster ? "beside another window" : "alone");
    std::unique_ptr<QWidget> anderes;
    if (mitHauptfenster) {
      anderes = std::make_unique<QWidget>();
      anderes->setGeometry(100, 100, 300, 200);
      anderes->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(anderes.get()));
      if (rahmen) Bis([&] { return anderes->frameGeometry() != anderes->geometry(); }, 3000);
    }
    TAboutBox box;
    for (int zeigen = 1; zeigen <= 2; ++zeigen) {
      SCOPED_TRACE(zeigen);
      box.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
      if (rahmen) {
        EXPECT_TRUE(Bis([&] { return box.frameGeometry() != box.geometry(); }, 3000))
            << "the window manager drew no frame";
      }
      // Time for a correction to take effect, then it must stay centred.
      EXPECT_TRUE(Bis([&] { return Zentriert(box); }, 1000))
          << "frame " << box.frameGeometry().center().x() << "," << box.frameGeometry().center().y()
          << " screen " << box.screen()->availableGeometry().center().x() << ","
          << box.screen()->availableGeometry().center().y();
      QTest::qWait(200);
      EXPECT_TRUE(Zentriert(box));
      box.hide();
      QTest::qWait(50);
    }
  }
}

}  // namespace
