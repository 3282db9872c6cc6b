// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of velmora, the remembered zoom and what is not
// remembered: the functions, and the built program as a user calls it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "app/startoptionen.h"
#include "oberflaeche/meldung.h"
#include "tests/gemeinsam/kinder.h"
#include "vergleich/fenster/main1.h"

namespace {

struct Fall {
  QStringList argumente;
  Befehl::Art art;
  int status;
  double zoom;  // 0: no zoom given
  const char* imText;
};

TEST(BefehlszeileTest, ReadsHelpVersionZoomAndRefusesWhatItDoesNotKnow) {
  const Fall kFaelle[] = {
      {{}, Befehl::Art::Starten, 0, 0, ""},
      {{"--help"}, Befehl::Art::Hilfe, 0, 0, "--zoom <FAKTOR>"},
      {{"-h"}, Befehl::Art::Hilfe, 0, 0, "Zeigt diese Hilfe an."},
      {{"--version"}, Befehl::Art::Version, 0, 0, "velmora "},
      {{"--zoom", "1,5"}, Befehl::Art::Starten, 0, 1.5, ""},
      {{"--zoom=2"}, Befehl::Art::Starten, 0, 2.0, ""},
      {{"--zoom", "1.25"}, Befehl::Art::Starten, 0, 1.25, ""},
      // Qt's own options pass to Qt, however they are written.
      {{"-style", "fusion"}, Befehl::Art::Starten, 0, 0, ""},
      {{"--style=fusion"}, Befehl::Art::Starten, 0, 0, ""},
      {{"-geometry", "800x600+0+0", "-title", "Informatik 10b"}, Befehl::Art::Starten, 0, 0, ""},
      {{"-name", "beamer", "-display", ":0", "-platform", "xcb"}, Befehl::Art::Starten, 0, 0, ""},
      {{"-reverse", "-qwindowtitle", "Velmora", "--zoom", "2"}, Befehl::Art::Starten, 0, 2.0, ""},
      // What neither knows is quoted as the user wrote it.
      {{"-geometri", "800x600"},
       Befehl::Art::Fehler,
       2,
       0,
       "Die Option „-geometri“ gibt es nicht."},
      {{"--farbe=rot"}, Befehl::Art::Fehler, 2, 0, "Die Option „--farbe“ gibt es nicht."},
      {{"--zoom"}, Befehl::Art::Fehler, 2, 0, "velmora: "},
      {{"--zoom", "gross"}, Befehl::Art::Fehler, 2, 0, "„gross“ ist keine"},
      {{"--zoom", "0,4"}, Befehl::Art::Fehler, 2, 0, "von 0,5 bis 4"},
      {{"--zoom", "4,5"}, Befehl::Art::Fehler, 2, 0, "von 0,5 bis 4"},
      {{"--gibtsnicht"}, Befehl::Art::Fehler, 2, 0, "Die Option „--gibtsnicht“ gibt es nicht."},
      {{"-x"}, Befehl::Art::Fehler, 2, 0, "Die Option „-x“ gibt es nicht."},
      {{"datei.txt"}, Befehl::Art::Fehler, 2, 0, "Mit „datei.txt“ kann velmora nichts anfangen"},
  };
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.argumente.join(' ').toStdString());
    const Befehl b = BefehlszeileLesen(QStringList{QStringLiteral("velmora")} + f.argumente);
    EXPECT_EQ(b.art, f.art);
    EXPECT_EQ(b.status, f.status);
    if (f.zoom > 0) {
      ASSERT_TRUE(b.zoom.has_value());
      EXPECT_DOUBLE_EQ(*b.zoom, f.zoom);
    } else {
      EXPECT_FALSE(b.zoom.has_value());
    }
    EXPECT_TRUE(b.text.contains(QString::fromUtf8(f.imText))) << b.text.toStdString();
    if (f.art == Befehl::Art::Fehler) {
      EXPECT_TRUE(b.text.contains("velmora --help")) << b.text.toStdString();
    }
  }
}

class ZoomSpeicherTest : public ::testing::Test {
 protected:
  QTemporaryDir ordner;
  QSettings einstellungen{ordner.filePath("velmora.conf"), QSettings::IniFormat};
};

TEST_F(ZoomSpeicherTest, GivenZoomIsRememberedForTheNextStart) {
  Befehl mitZoom;
  mitZoom.zoom = 1.5;
  EXPECT_DOUBLE_EQ(ZoomBestimmen(mitZoom, einstellungen), 1.5);
  EXPECT_DOUBLE_EQ(ZoomBestimmen(Befehl{}, einstellungen), 1.5);
  mitZoom.zoom = 1.0;
  EXPECT_DOUBLE_EQ(ZoomBestimmen(mitZoom, einstellungen), 1.0);
  EXPECT_DOUBLE_EQ(ZoomBestimmen(Befehl{}, einstellungen), 1.0);
}

TEST_F(ZoomSpeicherTest, NonsenseInTheSettingsFileStartsAtOne) {
  EXPECT_DOUBLE_EQ(ZoomBestimmen(Befehl{}, einstellungen), 1.0);
  for (const char* wert : {"gross", "0", "-2", "40", "nan", "inf"}) {
    einstellungen.setValue("Anzeige/Zoom", QString::fromLatin1(wert));
    EXPECT_DOUBLE_EQ(ZoomBestimmen(Befehl{}, einstellungen), 1.0) << wert;
  }
}

struct Bildschirm {
  double gewuenscht;
  QSizeF frei;
  double plattform;
  double erwartet;
};

TEST(PassenderZoomTest, ReducesToTheLargestZoomThatFitsTheScreen) {
  const QSizeF fenster(778, 620);
  const Bildschirm kFaelle[] = {
      {2.0, {2560, 1600}, 1.0, 2.0},   // fits
      {2.0, {1920, 1080}, 1.0, 1.65},  // (1080 - 40) / 620 = 1.677: a 1080-line projector
      {1.5, {1920, 1080}, 1.0, 1.5},
      {3.0, {1920, 1200}, 1.0, 1.85},
      {2.0, {3840, 2160}, 2.0, 1.70},  // the desktop already doubles every pixel
      // Too small even at 1: below it, for every window must fit.
      {1.0, {800, 600}, 1.0, 0.9},
      {1.5, {1024, 600}, 1.0, 0.9},
      {0.8, {800, 600}, 1.0, 0.8},  // asked for less than 1: kept, it fits
      // The desktop's own 150 % on 1366 × 768: zoom 1 would be 1166 × 930.
      {1.0, {1366, 768}, 1.5, 0.75},
      {1.0, {1920, 1080}, 1.5, 1.0},
      {1.0, {640, 400}, 2.0, 0.5},  // never below the smallest zoom
  };
  for (const Bildschirm& b : kFaelle) {
    SCOPED_TRACE(testing::Message() << b.gewuenscht << " on " << b.frei.width() << "x"
                                    << b.frei.height() << " x" << b.plattform);
    const double zoom = PassenderZoom(b.gewuenscht, fenster, b.frei, b.plattform);
    EXPECT_NEAR(zoom, b.erwartet, 1e-9);
    // Whatever was reduced really fits.
    if (zoom < b.gewuenscht && zoom > kZoomKleinster) {
      EXPECT_LE(fenster.height() * b.plattform * zoom + 40, b.frei.height());
      EXPECT_LE(fenster.width() * b.plattform * zoom + 12, b.frei.width());
    }
  }
}

TEST(PassenderZoomTest, ZoomTextIsGerman) {
  EXPECT_EQ(ZoomText(1.65), "1,65");
  EXPECT_EQ(ZoomText(2.0), "2");
  EXPECT_EQ(ZoomText(1.5), "1,5");
}

// Counts, fill choice and window places start as the program defines them,
// whatever the last run left; only the zoom is kept between runs.
TEST(EinstellungenTest, ComparisonWindowStartsWithItsDefinedValuesEveryTime) {
  QTemporaryDir ordner;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
  {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(Kind<TUpDown>(form, "UpDownAlle")->PfeilAuf(), Qt::LeftButton);
    QTest::mouseClick(Kind<TUpDown>(form, "UpDownHoeher")->PfeilAuf(), Qt::LeftButton);
    ASSERT_EQ(Kind<QLineEdit>(form, "EditAnzAlle")->text(), "75.000");
    Kind<QRadioButton>(form, "RadioButtonAbsteigend")->setChecked(true);
    form.move(40, 30);
  }
  TForm1 neu;
  EXPECT_EQ(Kind<QLineEdit>(neu, "EditAnzAlle")->text(), "50.000");
  EXPECT_EQ(Kind<QLineEdit>(neu, "EditAnzHoeher")->text(), "1.000.000");
  EXPECT_TRUE(Kind<QRadioButton>(neu, "RadioButtonZufaellig")->isChecked());
  EXPECT_EQ(neu.pos(), QPoint(334, 112));
  EXPECT_TRUE(QDir(ordner.path())
                  .entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)
                  .filter(".conf")
                  .isEmpty());
}

// A reduced zoom is said once for the same wish on the same screen, not at
// every start; a new wish or another screen is said again.
TEST(ZoomHinweisTest, NoticeOfAReducedZoomComesOncePerWishAndScreen) {
  QTemporaryDir ordner;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
  QStringList gezeigt;
  MeldungsAbfangSetzen([&](MeldungsArt art, const QString& titel, const QString& text) {
    EXPECT_EQ(art, MeldungsArt::Information);
    EXPECT_EQ(titel, "Informationen");
    gezeigt << text;
  });
  QWidget fenster;
  Programmstart start;
  start.zoom = 1.65;
  start.hinweis = QStringLiteral("Mit dem Zoom 2 passen die Fenster nicht");
  start.hinweisFall = QStringLiteral("2@1920x1080");
  const auto starten = [&](const char* fall) {
    start.hinweisFall = QString::fromLatin1(fall);
    ZoomHinweisZeigen(start, &fenster);
    QTest::qWait(20);
  };
  starten("2@1920x1080");
  starten("2@1920x1080");
  starten("3@1920x1080");
  starten("2@1280x1024");
  start.hinweis.clear();  // zoom not reduced: nothing to say
  starten("2@1920x1080");
  MeldungsAbfangSetzen({});
  EXPECT_EQ(gezeigt.size(), 3) << gezeigt.join('|').toStdString();
}

// A window that fits stays where the program places it; one past the
// screen's edge (a zoom, or a small screen even at zoom 1) moves in.
TEST(FensterEinpassenTest, WindowPastTheEdgeMovesOntoTheScreen) {
  Programmstart start;
  {
    QWidget passt;
    const QRect frei = passt.screen()->availableGeometry();
    passt.resize(300, 200);
    passt.move(frei.left() + 40, frei.top() + 30);
    passt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&passt));
    FensterEinpassen(start, &passt);
    QTest::qWait(200);
    EXPECT_EQ(passt.pos(), QPoint(frei.left() + 40, frei.top() + 30));
  }
  QWidget fenster;
  const QRect frei = fenster.screen()->availableGeometry();
  fenster.resize(300, 200);
  fenster.move(frei.right() - 100, frei.bottom() - 50);
  fenster.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  FensterEinpassen(start, &fenster);
  EXPECT_TRUE(QTest::qWaitFor([&] { return frei.contains(fenster.frameGeometry()); }))
      << fenster.frameGeometry().x() << "," << fenster.frameGeometry().y();
  EXPECT_EQ(fenster.frameGeometry().right(), frei.right());
  EXPECT_EQ(fenster.frameGeometry().bottom(), frei.bottom());
}

// The built program as a user calls it from a terminal: no display is needed
// for help, version and refusals, and nothing is remembered by them.
struct Aufruf {
  QStringList argumente;
  int status;
  const char* ausgabe;  // in standard output
  const char* fehler;   // in standard error
};

TEST(ProgrammaufrufTest, HelpVersionAndBadOptionsAnswerInGermanWithTheirExitStatus) {
  QTemporaryDir heim;
  const Aufruf kAufrufe[] = {
      {{"--help"}, 0, "Aufruf: velmora [Optionen]\n", ""},
      {{"--help"}, 0, "Optionen:", ""},
      {{"--version"}, 0, "velmora 2.2\n", ""},
      {{"--zoom", "9"}, 2, "", "Der Zoom muss eine Zahl von 0,5 bis 4 sein"},
      {{"--bunt"}, 2, "", "velmora: Die Option „--bunt“ gibt es nicht."},
      {{"-bunt"}, 2, "", "velmora: Die Option „-bunt“ gibt es nicht."},
      {{"-geometry", "640x480+10+10", "-title", "Probe", "--version"}, 0, "velmora 2.2\n", ""},
  };
  for (const Aufruf& a : kAufrufe) {
    SCOPED_TRACE(a.argumente.join(' ').toStdString());
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("XDG_CONFIG_HOME", heim.path());
    umgebung.remove("DISPLAY");
    umgebung.remove("WAYLAND_DISPLAY");
    umgebung.insert("QT_QPA_PLATFORM", "xcb");  // no display: would fail if it were asked
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(VELMORA_PROGRAMM), a.argumente);
    ASSERT_TRUE(programm.waitForFinished(20000));
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), a.status);
    const QString aus = QString::fromUtf8(programm.readAllStandardOutput());
    const QString fehl = QString::fromUtf8(programm.readAllStandardError());
    EXPECT_TRUE(aus.contains(QString::fromUtf8(a.ausgabe))) << aus.toStdString();
    EXPECT_TRUE(fehl.contains(QString::fromUtf8(a.fehler))) << fehl.toStdString();
    if (a.status != 0) {
      EXPECT_TRUE(aus.isEmpty()) << aus.toStdString();
    }
  }
  // A refused zoom is not remembered either.
  EXPECT_FALSE(QFileInfo::exists(heim.filePath("Velmora/Velmora.conf")));
}

// A factor for all Qt programs that Qt cannot draw with is left out, with one
// German line; the others are kept as Qt reads them.
TEST(UmgebungsfaktorTest, KeepsWhatQtCanDrawWithAndLeavesOutTheRest) {
  struct Fall {
    const char* wert;
    double faktor;  // 0: left out
    bool warnung;
  };
  const Fall kFaelle[] = {
      {"", 0, false},      {"  ", 0, false},   {"1.5", 1.5, false}, {"2", 2, false},
      {"0.5", 0.5, false}, {"4", 4, false},    {"nan", 0, true},    {"inf", 0, true},
      {"-inf", 0, true},   {"0.001", 0, true}, {"0", 0, true},      {"-1", 0, true},
      {"10", 0, true},     {"1,5", 0, true},   {"gross", 0, true},
  };
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.wert);
    QString warnung = QStringLiteral("alt");
    const std::optional<double> faktor = UmgebungsfaktorLesen(QByteArray(f.wert), warnung);
    if (f.faktor > 0) {
      ASSERT_TRUE(faktor.has_value());
      EXPECT_DOUBLE_EQ(*faktor, f.faktor);
    } else {
      EXPECT_FALSE(faktor.has_value()) << *faktor;
    }
    if (f.warnung) {
      EXPECT_TRUE(warnung.startsWith(QStringLiteral("velmora: QT_SCALE_FACTOR=„%1“ ")
                                         .arg(QString::fromLatin1(f.wert).trimmed())))
          << warnung.toStdString();
      EXPECT_TRUE(warnung.endsWith(QLatin1Char('\n')));
      EXPECT_EQ(warnung.count(QLatin1Char('\n')), 1) << warnung.toStdString();
    } else {
      EXPECT_TRUE(warnung.isEmpty()) << warnung.toStdString();
    }
  }
}

// Without a display it can reach, velmora says so in one German sentence and
// ends with its status, instead of Qt's English text and an abort.
TEST(ProgrammaufrufTest, WithoutADisplayOneGermanSentenceAndItsStatus) {
  struct Fall {
    const char* display;    // nullptr: unset
    const char* plattform;  // nullptr: Qt's default
    QStringList argumente;
    const char* imText;
  };
  // A display number no server here uses.
  const Fall kFaelle[] = {
      {nullptr, "xcb", {}, "(DISPLAY ist nicht gesetzt)"},
      {":4711", "xcb", {}, "(Anzeige „:4711“)"},
      {":4711", nullptr, {}, "(Anzeige „:4711“)"},
      {":4711", "xcb", {"-display", ":4712"}, "(Anzeige „:4712“)"},
      {nullptr, nullptr, {"-platform", "xcb"}, "(DISPLAY ist nicht gesetzt)"},
      {nullptr, "offscreen", {"-platform", "xcb", "--zoom", "1,5"}, "(DISPLAY ist nicht gesetzt)"},
  };
  QTemporaryDir heim;
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(
        (QString::fromUtf8(f.imText) + QLatin1Char(' ') + f.argumente.join(' ')).toStdString());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("XDG_CONFIG_HOME", heim.path());
    umgebung.remove("WAYLAND_DISPLAY");
    umgebung.remove("DISPLAY");
    umgebung.remove("QT_QPA_PLATFORM");
    if (f.display) umgebung.insert("DISPLAY", f.display);
    if (f.plattform) umgebung.insert("QT_QPA_PLATFORM", f.plattform);
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(VELMORA_PROGRAMM), f.argumente);
    ASSERT_TRUE(programm.waitForFinished(20000));
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), kKeineAnzeige);
    const QString fehl = QString::fromUtf8(programm.readAllStandardError());
    EXPECT_TRUE(fehl.startsWith("velmora: Velmora findet keine grafische Anzeige"))
        << fehl.toStdString();
    EXPECT_TRUE(fehl.contains(QString::fromUtf8(f.imText))) << fehl.toStdString();
    EXPECT_EQ(fehl.count(QLatin1Char('\n')), 1) << fehl.toStdString();
    EXPECT_TRUE(programm.readAllStandardOutput().isEmpty());
  }
}

#ifdef VELMORA_MESSREIHE
// Both programs answer a command line in the same words.
TEST(ProgrammaufrufTest, BothProgramsWordTheirCommandLineAlike) {
  struct Fall {
    QStringList argumente;
    int status;
    const char* ausgabe;  // standard output begins so; %1 is the program
    const char* fehler;   // standard error, whole
  };
  const Fall kFaelle[] = {
      {{"-?"}, 0, "Aufruf: %1 [Optionen]\n", ""},
      {{"-h"}, 0, "Aufruf: %1 [Optionen]\n", ""},
      {{"--gibtsnicht"},
       2,
       "",
       "%1: Die Option „--gibtsnicht“ gibt es nicht.\n„%1 --help“ zeigt, was %1 versteht.\n"},
      {{"--farbe=rot"},
       2,
       "",
       "%1: Die Option „--farbe“ gibt es nicht.\n„%1 --help“ zeigt, was %1 versteht.\n"},
      {{"datei.txt"},
       2,
       "",
       "%1: Mit „datei.txt“ kann %1 nichts anfangen: es erwartet keine Dateien oder Wörter, nur "
       "Optionen.\n„%1 --help“ zeigt, was %1 versteht.\n"},
  };
  QTemporaryDir heim;
  for (const char* pfad : {VELMORA_PROGRAMM, VELMORA_MESSREIHE}) {
    const QString name = QFileInfo(QString::fromLocal8Bit(pfad)).fileName();
    for (const Fall& f : kFaelle) {
      SCOPED_TRACE(name.toStdString() + " " + f.argumente.join(' ').toStdString());
      QProcess programm;
      QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
      umgebung.insert("XDG_CONFIG_HOME", heim.path());
      programm.setProcessEnvironment(umgebung);
      programm.start(QString::fromLocal8Bit(pfad), f.argumente);
      ASSERT_TRUE(programm.waitForFinished(20000));
      EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(programm.exitCode(), f.status);
      const QString aus = QString::fromUtf8(programm.readAllStandardOutput());
      const QString fehl = QString::fromUtf8(programm.readAllStandardError());
      const auto mitName = [&name](const char* text) {
        return QString::fromUtf8(text).replace(QLatin1String("%1"), name);
      };
      if (*f.ausgabe) {
        EXPECT_TRUE(aus.startsWith(mitName(f.ausgabe))) << aus.toStdString();
      } else {
        EXPECT_TRUE(aus.isEmpty()) << aus.toStdString();
      }
      EXPECT_EQ(fehl.toStdString(), mitName(f.fehler).toStdString());
    }
  }
}
#endif

}  // namespace
