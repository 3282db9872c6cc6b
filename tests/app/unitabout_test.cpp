// The Info box: its texts, the two address requests, and that it is one
// non-modal instance that only hides.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "unitabout.h"

namespace {

struct Anfrage {
  QString adresse;
  bool maximiert;
};

TEST(AboutBoxTest, ShowsProductVersionAndDisclaimer) {
  TAboutBox box;
  EXPECT_EQ(box.windowTitle(), "Info");
  EXPECT_EQ(box.ProductName->text(), "Velmora");
  EXPECT_EQ(box.Version->text(), "Version 2.2");
  EXPECT_EQ(box.Label1->text(), "Keine Garantie auf Fehlerfreiheit Benutzung auf eigenes Risiko");
  EXPECT_EQ(box.BitBtnSchliessen->text(), "&Schließen");
  EXPECT_EQ(box.size(), QSize(503, 432));
  EXPECT_FALSE(box.isModal());
  EXPECT_EQ(box.ProgramIcon->pixmap().size(), QSize(200, 147));
}

TEST(AboutBoxTest, AddressButtonsAskForMaximizedWebAndMailWindows) {
  TAboutBox box;
  std::vector<Anfrage> anfragen;
  box.OeffnerSetzen([&](const QString& adresse, bool maximiert) {
    anfragen.push_back({adresse, maximiert});
  });
  box.show();
  QTest::mouseClick(box.ButtonWebseite, Qt::LeftButton);
  QTest::mouseClick(box.ButtonMail, Qt::LeftButton);
  ASSERT_EQ(anfragen.size(), 2u);
  EXPECT_EQ(anfragen[0].adresse, "http://" + box.ButtonWebseite->text());
  EXPECT_EQ(anfragen[1].adresse, "Mailto:" + box.ButtonMail->text());
  EXPECT_FALSE(box.ButtonWebseite->text().contains("://"));
  EXPECT_TRUE(anfragen[0].maximiert);
  EXPECT_TRUE(anfragen[1].maximiert);
  EXPECT_TRUE(box.isVisible());  // the box stays as it was
}

TEST(AboutBoxTest, CloseHidesAndShowingAgainGivesTheSameBox) {
  TAboutBox box;
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QTest::mouseClick(box.BitBtnSchliessen, Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  box.show();
  EXPECT_TRUE(box.isVisible());
  box.show();  // a second "In&fo" while open leaves it open
  EXPECT_TRUE(box.isVisible());
}

}  // namespace
