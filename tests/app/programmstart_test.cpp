// What the program sets up around its windows: the library's boxes, and the
// box for an error that escapes an event handler.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "baseclss.h"
#include "lifoclss.h"
#include "meldung.h"
#include "programmstart.h"

namespace {

struct Meldung {
  MeldungsArt art;
  QString titel;
  QString text;
};

class ProgrammstartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgrammVorbereiten();
    MeldungsAbfangSetzen([this](MeldungsArt art, const QString& titel, const QString& text) {
      meldungen.push_back({art, titel, text});
    });
  }
  void TearDown() override { MeldungsAbfangSetzen({}); }
  std::vector<Meldung> meldungen;
};

TEST_F(ProgrammstartTest, FullStackShowsUeberlaufAsErrorAndGoesOn) {
  TLifo stapel;
  for (int i = 0; i < 65535; ++i) ASSERT_EQ(stapel.push(std::make_unique<TInteger>(i)), nullptr);
  auto zurueck = stapel.push(std::make_unique<TInteger>(-1));
  ASSERT_NE(zurueck, nullptr);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].art, MeldungsArt::Fehler);
  EXPECT_EQ(meldungen[0].titel, "Fehler");
  EXPECT_EQ(meldungen[0].text, "Überlauf");
  EXPECT_EQ(stapel.count(), 65535);
}

TEST_F(ProgrammstartTest, MissingOperationShowsInformationAndEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // The box is answered at once; what it showed goes to stderr for the check.
        MeldungsAbfangSetzen([](MeldungsArt art, const QString& titel, const QString& text) {
          std::fprintf(stderr, "%s|%s|%s\n", art == MeldungsArt::Information ? "i" : "f",
                       titel.toUtf8().constData(), text.toUtf8().constData());
        });
        TInteger(5).writeValue();
        std::fprintf(stderr, "came back\n");
        std::exit(0);
      },
      ::testing::ExitedWithCode(EXIT_FAILURE),
      "i\\|Informationen\\|TBase.writeValue wurde nicht überschrieben - das Programm wird "
      "daher abgebrochen");
}

TEST_F(ProgrammstartTest, ErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
  QPushButton knopf(QStringLiteral("Laden"));
  int klicks = 0;
  QObject::connect(&knopf, &QPushButton::clicked, [&] {
    ++klicks;
    throw std::runtime_error("Stream-Lesefehler");
  });
  knopf.show();
  QTest::mouseClick(&knopf, Qt::LeftButton);
  QTest::mouseClick(&knopf, Qt::LeftButton);
  EXPECT_EQ(klicks, 2);
  ASSERT_EQ(meldungen.size(), 2u);
  EXPECT_EQ(meldungen[0].art, MeldungsArt::Fehler);
  EXPECT_EQ(meldungen[0].text, "Stream-Lesefehler");
}

}  // namespace
