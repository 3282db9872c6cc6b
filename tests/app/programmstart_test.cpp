// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up around its windows: the library's boxes, and the
// box for an error that escapes an event handler.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "app/programmstart.h"
#include "lib/baseclss.h"
#include "lib/fehler.h"
#include "lib/lifoclss.h"
#include "oberflaeche/meldung.h"
#include "vergleich/fenster/main1.h"
#include "vergleich/modell/arbeiter.h"

namespace {

// One box the interceptor caught instead of showing it, kept so a test can check its kind, title
// and text.
struct Meldung {
  MeldungsArt art;
  QString titel;
  QString text;
};

class ProgrammstartTest : public ::testing::Test {
 protected:
  // Every test starts from the program's prepared state, with boxes collected into meldungen
  // rather than shown, so a test can count them without anyone answering a window.
  void SetUp() override {
    ProgrammVorbereiten();
    MeldungsAbfangSetzen([this](MeldungsArt art, const QString& titel, const QString& text) {
      meldungen.push_back({art, titel, text});
    });
  }
  // The interceptor captures this fixture, so it is cleared before the fixture is destroyed.
  void TearDown() override { MeldungsAbfangSetzen({}); }
  std::vector<Meldung> meldungen;
};

TEST_F(ProgrammstartTest, FullStackShowsUeberlaufAsErrorAndGoesOn) {
  TLifo stapel;
  // Each of the 65535 pushes is taken by the stack, which is shown by push handing back nothing.
  for (int i = 0; i < 65535; ++i) ASSERT_EQ(stapel.push(std::make_unique<TInteger>(i)), nullptr);
  // The 65536th push hands its value back and reports the overflow as exactly one error box, while
  // the stack keeps its 65535 entries.
  auto zurueck = stapel.push(std::make_unique<TInteger>(-1));
  ASSERT_NE(zurueck, nullptr);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].art, MeldungsArt::Fehler);
  EXPECT_EQ(meldungen[0].titel, "Fehler");
  EXPECT_EQ(meldungen[0].text, "Überlauf");
  EXPECT_EQ(stapel.count(), 65535);
}

TEST_F(ProgrammstartTest, MissingOperationShowsInformationAndEndsTheProgram) {
  // The threadsafe style starts the test binary afresh for the child process instead of forking
  // one that already runs Qt's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // The box is answered at once; what it showed goes to stderr for the check.
        MeldungsAbfangSetzen([](MeldungsArt art, const QString& titel, const QString& text) {
          // The expected pattern matches the line printed here, "i|Informationen|…"; "came back"
          // and exit code 0 would appear only if writeValue returned, which would fail the
          // expected EXIT_FAILURE.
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

// A button whose handler throws what the test gives it, connected as the
// windows connect their handlers.
class WerfenderKnopf : public QPushButton {
 public:
  // Set by each case before the clicks, so one button class can throw any value.
  std::function<void()> werfen;
  void Klick() { werfen(); }
};

TEST_F(ProgrammstartTest, ErrorsAreCaughtAtTheHandlersEdgeInGerman) {
  struct Fall {
    const char* name;
    std::function<void()> werfen;
    QString text;
  };
  // Each case pairs a thrown value with the German text its box must show; EXDEV has no wording of
  // its own, so its text carries the error number.
  const Fall faelle[] = {
      {"out of memory", [] { throw std::bad_alloc(); },
       "Nicht genügend Arbeitsspeicher frei. Der Befehl wurde abgebrochen."},
      {"thread refused", [] { throw std::system_error(EAGAIN, std::generic_category()); },
       "Das Betriebssystem hat den Befehl abgelehnt: Betriebsmittel vorübergehend nicht "
       "verfügbar."},
      // The words a file that cannot be saved names too (oberflaeche/systemfehler).
      {"disk full", [] { throw std::system_error(ENOSPC, std::generic_category()); },
       "Das Betriebssystem hat den Befehl abgelehnt: kein Platz mehr auf dem Datenträger."},
      {"unknown system error", [] { throw std::system_error(EXDEV, std::generic_category()); },
       QStringLiteral("Das Betriebssystem hat den Befehl abgelehnt: Systemfehler Nr. %1.")
           .arg(EXDEV)},
      {"the library's own error", [] { throw LeseFehler(); }, "Stream-Lesefehler"},
      {"not an exception", [] { throw 42; }, "Unbekannter Fehler"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    meldungen.clear();
    WerfenderKnopf knopf;
    knopf.werfen = fall.werfen;
    int danach = 0;
    // Abgesichert wraps the member function so that whatever it throws is turned into a box at the
    // handler's edge; the second connection below can only run if nothing escaped into Qt's emit.
    QObject::connect(&knopf, &QPushButton::clicked, &knopf,
                     Abgesichert(&knopf, &WerfenderKnopf::Klick));
    // Runs only if the error stopped at the handler's edge, inside Qt's emit.
    QObject::connect(&knopf, &QPushButton::clicked, [&] { ++danach; });
    knopf.show();
    // Two clicks show the handler still works after an error: both later slots ran (danach is 2)
    // and each click gave its own box.
    QTest::mouseClick(&knopf, Qt::LeftButton);
    QTest::mouseClick(&knopf, Qt::LeftButton);
    EXPECT_EQ(danach, 2);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].art, MeldungsArt::Fehler);
    EXPECT_EQ(meldungen[0].titel, "Fehler");
    EXPECT_EQ(meldungen[0].text, fall.text);
  }
}

// An error that unwound through Qt's event code leaves Qt in an unknown
// state: the last net shows it and ends the program.
TEST_F(ProgrammstartTest, ErrorThatCrossedQtIsShownAndEndsTheProgram) {
  // The error thrown here is not wrapped by Abgesichert, so it unwinds into Qt's event code.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        MeldungsAbfangSetzen([](MeldungsArt, const QString& titel, const QString& text) {
          // "went on" would be printed only if the program survived the click; the expected exit
          // code is 3.
          std::fprintf(stderr, "%s|%s\n", titel.toUtf8().constData(), text.toUtf8().constData());
        });
        QPushButton knopf(QStringLiteral("Laden"));
        QObject::connect(&knopf, &QPushButton::clicked,
                         [] { throw std::system_error(EAGAIN, std::generic_category()); });
        knopf.show();
        QTest::mouseClick(&knopf, Qt::LeftButton);
        std::fprintf(stderr, "went on\n");
        std::exit(0);
      },
      ::testing::ExitedWithCode(3),
      "Fehler\\|Das Betriebssystem hat den Befehl abgelehnt: Betriebsmittel vorübergehend "
      "nicht verfügbar.\n\nDas Programm wird beendet.");
}

TEST_F(ProgrammstartTest, WorkerThatCannotStartEndsTheStartWithAGermanBox) {
  // A starter that refuses with EAGAIN makes the worker thread fail to start while the main window
  // is being created.
  TArbeiter::StarterSetzen([](std::function<void()>) -> std::thread {
    throw std::system_error(EAGAIN, std::generic_category());
  });
  std::unique_ptr<TForm1> form = HauptfensterErzeugen();
  // The plain starter is restored before any check, so a failed assertion cannot leave the
  // refusing starter in place for later tests.
  TArbeiter::StarterSetzen({});
  // No window is created when the worker cannot start, and the user is told once why.
  EXPECT_EQ(form, nullptr);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].art, MeldungsArt::Fehler);
  EXPECT_EQ(meldungen[0].titel, "Fehler");
  EXPECT_EQ(meldungen[0].text,
            "Der Hilfsthread, auf dem die Sortierverfahren laufen, kann nicht gestartet werden. "
            "Das Betriebssystem hat den Befehl abgelehnt: Betriebsmittel vorübergehend nicht "
            "verfügbar. Das Programm wird beendet.");

  form = HauptfensterErzeugen();  // the plain start works again
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(meldungen.size(), 1u);
  bool gelaufen = false;
  // gelaufen is already true when the call returns, so the work has finished by the time
  // KernAusfuehren hands back.
  form->KernAusfuehren([&] { gelaufen = true; });
  EXPECT_TRUE(gelaufen);
}

}  // namespace
