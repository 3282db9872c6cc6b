// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-messreihe run as a user runs it: what it writes, where, and how it ends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "messreihe/modell/messreihe.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Ergebnis {
  int status = -1;
  QByteArray aus;
  QString fehler;
};

// Without a display and without a chosen platform: the program must manage alone.
QProcessEnvironment OhneAnzeige() {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    umgebung.remove(QString::fromLatin1(name));
  }
  return umgebung;
}

Ergebnis Aufrufen(const QStringList& argumente, const QProcessEnvironment& umgebung = OhneAnzeige(),
                  const std::function<void()>& imKind = {},
                  const QString& programm = QStringLiteral(VELMORA_MESSREIHE)) {
  QProcess prozess;
  prozess.setProcessEnvironment(umgebung);
  if (imKind) prozess.setChildProcessModifier(imKind);
  prozess.start(programm, argumente);
  Ergebnis e;
  if (!prozess.waitForFinished(120000)) {
    prozess.kill();
    prozess.waitForFinished();
    return e;
  }
  e.status = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
  e.aus = prozess.readAllStandardOutput();
  e.fehler = QString::fromUtf8(prozess.readAllStandardError());
  return e;
}

// Parses the CSV back as a spreadsheet would: the mark, the separator, CR LF.
std::vector<QStringList> CsvLesen(QByteArray text, char trenner, bool mitMarke) {
  EXPECT_EQ(text.startsWith("\xEF\xBB\xBF"), mitMarke);
  if (mitMarke) text.remove(0, 3);
  EXPECT_TRUE(text.endsWith("\r\n"));
  std::vector<QStringList> zeilen;
  for (const QByteArray& z : text.split('\n')) {
    if (z.isEmpty()) continue;
    EXPECT_TRUE(z.endsWith('\r'));
    zeilen.push_back(QString::fromUtf8(z.chopped(1)).split(QLatin1Char(trenner)));
  }
  return zeilen;
}

// Whether every folder on the way to pfad lets others pass (user nobody, say).
bool FuerAlleErreichbar(const QString& pfad) {
  for (QDir ordner(pfad);; ordner.cdUp()) {
    struct stat info {};
    if (::stat(QFile::encodeName(ordner.absolutePath()).constData(), &info) != 0 ||
        (info.st_mode & S_IXOTH) == 0) {
      return false;
    }
    if (ordner.isRoot()) return true;
  }
}

double Sekunden(QString text) {
  return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

TEST(KommandozeileTest, WritesTheCsvAndAPngChartWithoutADisplay) {
  QTemporaryDir ordner;
  const QString csv = ordner.filePath(QStringLiteral("reihe.csv"));
  const QString png = ordner.filePath(QStringLiteral("reihe.png"));
  const Ergebnis e =
      Aufrufen({"--verfahren", "bubble,quick", "--anzahl", "500,1000,2.000", "--wiederholungen",
                "1", "--fuellung", "absteigend", "--csv", csv, "--diagramm", png});
  ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
  EXPECT_TRUE(e.aus.isEmpty());
  // Not a terminal: one plain line per point.
  EXPECT_EQ(e.fehler.count(QLatin1Char('\n')), 6) << e.fehler.toStdString();
  EXPECT_TRUE(e.fehler.contains("Bubble-Sort, 2.000 Elemente: ")) << e.fehler.toStdString();

  QFile datei(csv);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const auto zeilen = CsvLesen(datei.readAll(), ';', true);
  ASSERT_EQ(zeilen.size(), 7u);
  EXPECT_EQ(zeilen[0], QStringList({"Verfahren", "Anzahl", "Füllung", "Zeit in s", "CPU-Zeit in s",
                                    "Vergleiche", "Zuweisungen"}));
  const char* methoden[] = {"Bubble-Sort", "Quick-Sort"};
  const int anzahlen[] = {500, 1000, 2000};
  for (size_t i = 1; i < zeilen.size(); ++i) {
    const QStringList& z = zeilen[i];
    ASSERT_EQ(z.size(), 7);
    EXPECT_EQ(z[0], methoden[(i - 1) % 2]);
    const int n = anzahlen[(i - 1) / 2];
    EXPECT_EQ(z[1].toInt(), n);
    EXPECT_EQ(z[2], "absteigend");
    EXPECT_TRUE(QRegularExpression("^\\d+,\\d{3}$").match(z[3]).hasMatch()) << z[3].toStdString();
    EXPECT_GE(Sekunden(z[3]), 0);
    EXPECT_GE(Sekunden(z[4]), 0);
    if (i % 2 == 1) {
      // Bubble-Sort on descending values in runs: every pair compared at most once per pass.
      EXPECT_LE(z[5].toLongLong(), qlonglong(n) * (n - 1) / 2);
      EXPECT_GT(z[6].toLongLong(), 0);
    }
  }
  QImage bild;
  ASSERT_TRUE(bild.load(png));
  EXPECT_EQ(bild.size(), QSize(1000, 700));
  // Lines, axes and legend drawn, not a blank picture.
  int gezeichnet = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) gezeichnet += bild.pixel(x, y) != bild.pixel(0, 0);
  }
  EXPECT_GT(gezeichnet, bild.width() * bild.height() / 100);
}

// Memory that runs out while the chart is drawn: the series and its CSV are
// kept, a chart saved before stays whole, and the program says why in German
// instead of aborting.
TEST(KommandozeileTest, NoMemoryForTheChartKeepsTheCsvAndTheOldChart) {
#ifndef VELMORA_SPEICHER_KNAPP
  GTEST_SKIP() << "a sanitizer's runtime cannot be preloaded past";
#else
  QTemporaryDir ordner;
  const QString csv = ordner.filePath(QStringLiteral("reihe.csv"));
  const QString png = ordner.filePath(QStringLiteral("reihe.png"));
  QFile alt(png);
  ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
  alt.write("ein gutes altes Diagramm");
  alt.close();
  QProcessEnvironment umgebung = OhneAnzeige();
  umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VELMORA_SPEICHER_KNAPP));
  // The 1000 x 700 picture's pixels, 4 bytes each.
  umgebung.insert(QStringLiteral("VELMORA_MALLOC_VERWEIGERT"), QString::number(1000 * 700 * 4));
  const Ergebnis e = Aufrufen({"--verfahren", "bubble,quick", "--anzahl", "500,1000",
                               "--wiederholungen", "1", "--csv", csv, "--diagramm", png},
                              umgebung);
  EXPECT_EQ(e.status, 1) << e.fehler.toStdString();
  EXPECT_TRUE(e.fehler.contains(QStringLiteral("Für das Diagramm ist nicht genug Speicher frei.")))
      << e.fehler.toStdString();
  QFile gelesen(csv);
  ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
  EXPECT_EQ(CsvLesen(gelesen.readAll(), ';', true).size(), 5u);
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  EXPECT_EQ(alt.readAll(), QByteArray("ein gutes altes Diagramm"));
#endif
}

TEST(KommandozeileTest, EnglishCsvOnStandardOutputAndAnSvgChart) {
  QTemporaryDir ordner;
  const QString svg = ordner.filePath(QStringLiteral("reihe.svg"));
  const QStringList argumente = {"--verfahren", "hoehere", "--von",         "1000",
                                 "--bis",       "4000",    "--faktor",      "2",
                                 "--saat",      "12345",   "--format",      "en",
                                 "--diagramm",  svg,       "--darstellung", "vergleiche"};
  const Ergebnis e = Aufrufen(argumente);
  ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
  const auto zeilen = CsvLesen(e.aus, ',', false);
  ASSERT_EQ(zeilen.size(), 7u);
  EXPECT_EQ(zeilen[1][0], "Heap-Sort");
  EXPECT_EQ(zeilen[6][0], "Quick-Sort");
  EXPECT_EQ(zeilen[6][1], "4000");
  EXPECT_EQ(zeilen[6][2], "zufällig");
  EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d{3}$").match(zeilen[6][3]).hasMatch());
  QSvgRenderer zeichner(svg);
  EXPECT_TRUE(zeichner.isValid());

  // The same seed gives the same input, so the same counts.
  const Ergebnis nochmal = Aufrufen(argumente);
  ASSERT_EQ(nochmal.status, 0);
  const auto wieder = CsvLesen(nochmal.aus, ',', false);
  ASSERT_EQ(wieder.size(), zeilen.size());
  for (size_t i = 1; i < zeilen.size(); ++i) {
    EXPECT_EQ(wieder[i].mid(5), zeilen[i].mid(5)) << i;
  }
}

TEST(KommandozeileTest, BadArgumentsGetAGermanMessageAndStatus2) {
  struct Fall {
    QStringList argumente;
    const char* meldung;
  };
  const Fall faelle[] = {
      {{"--gibtsnicht"}, "gibtsnicht"},
      {{"--verfahren", "blubb"}, "Ungültiger Wert „blubb“ für --verfahren"},
      {{"--anzahl", "0"}, "für --anzahl"},
      {{"--anzahl", "100", "--von", "10"}, "schließen einander aus"},
      {{"--fuellung", "quer"}, "für --fuellung"},
      {{"--wiederholungen", "0"}, "für --wiederholungen"},
      {{"--format", "fr"}, "für --format"},
      {{"--diagramm", "bild.jpg"}, ".png- oder .svg-Datei"},
      {{"--zeitlimit"}, "zeitlimit"},
      {{"abc"}, "Mit „abc“ kann velmora-messreihe nichts anfangen"},
  };
  for (const Fall& f : faelle) {
    const Ergebnis e = Aufrufen(f.argumente);
    EXPECT_EQ(e.status, 2) << f.argumente.join(' ').toStdString();
    EXPECT_TRUE(e.fehler.contains(QString::fromUtf8(f.meldung)))
        << f.argumente.join(' ').toStdString() << ": " << e.fehler.toStdString();
    EXPECT_TRUE(e.fehler.contains("velmora-messreihe --help")) << e.fehler.toStdString();
    EXPECT_TRUE(e.aus.isEmpty());
  }
}

// A factor whose next size lies beyond every integer gives the first size alone, at once.
TEST(KommandozeileTest, AHugeFactorEndsTheSeriesAfterItsFirstSize) {
  const Ergebnis e = Aufrufen({"--verfahren", "quick", "--von", "1000", "--bis", "20000000",
                               "--faktor", "1000000000000000000", "--format", "en"});
  ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
  const auto zeilen = CsvLesen(e.aus, ',', false);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[1][1], "1000");
}

// The command line needs no display and never connects to one, also when the environment names
// one that is not there (dead ssh forwarding, sudo in a desktop terminal, cron).
TEST(KommandozeileTest, ADisplayThatIsNotThereDoesNotMatter) {
  QTemporaryDir ordner;
  for (const char* plattform : {"", "xcb"}) {
    SCOPED_TRACE(plattform);
    QProcessEnvironment umgebung = OhneAnzeige();
    umgebung.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    if (*plattform)
      umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(plattform));
    const QString png = ordner.filePath(QStringLiteral("d.png"));
    const Ergebnis e =
        Aufrufen({"--verfahren", "quick", "--anzahl", "100,200", "--diagramm", png}, umgebung);
    EXPECT_EQ(e.status, 0) << e.fehler.toStdString();
    QImage bild;
    EXPECT_TRUE(bild.load(png));
    QFile::remove(png);
  }
}

// An existing file that may be written, in a folder that may not: saved in place after the
// series, as the check before it promised.
TEST(KommandozeileTest, AnExistingFileInAFolderThatCannotBeWrittenIsSavedInPlace) {
  QTemporaryDir ordner;
  const QString fest = ordner.filePath(QStringLiteral("fest"));
  ASSERT_TRUE(QDir().mkdir(fest));
  const QString csv = fest + QStringLiteral("/reihe.csv");
  const QString png = fest + QStringLiteral("/reihe.png");
  for (const QString& pfad : {csv, png}) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(100000, 'x'));  // longer than what replaces it
  }
  const bool root = ::geteuid() == 0;
  // Root may write anywhere; the program then runs as nobody, who owns the files.
  // Nobody cannot enter a checkout under /root (mode 0700): a copy of the
  // program in the temporary folder is what nobody runs. The program needs
  // nothing beside it but the system's libraries.
  QString programm = QStringLiteral(VELMORA_MESSREIHE);
  if (root) {
    // The folder itself is opened to others below.
    const QString oben = QFileInfo(ordner.path()).absolutePath();
    if (!FuerAlleErreichbar(oben)) {
      GTEST_SKIP() << "user nobody cannot reach the temporary folder " << oben.toStdString()
                   << " (TMPDIR) to run the program from";
    }
    programm = ordner.filePath(QStringLiteral("velmora-messreihe"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_MESSREIHE), programm));
  }
  for (const QString& pfad : {csv, png}) {
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup);
  }
  QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther);
  QFile::setPermissions(fest,
                        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  const Ergebnis e = Aufrufen(
      {"--verfahren", "quick", "--anzahl", "100,200", "--csv", csv, "--diagramm", png},
      OhneAnzeige(),
      [root] {
        if (root &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
          ::_exit(99);
        }
      },
      programm);
  QFile::setPermissions(fest, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_NE(e.status, 99) << "cannot become nobody";
  ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
  QFile datei(csv);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const auto zeilen = CsvLesen(datei.readAll(), ';', true);
  EXPECT_EQ(zeilen.size(), 3u);
  QImage bild;
  EXPECT_TRUE(bild.load(png));
  EXPECT_EQ(QDir(fest).entryList(QDir::Files).size(), 2);
}

TEST(KommandozeileTest, AnUnwritableFileIsFoundBeforeMeasuring) {
  QTemporaryDir ordner;
  const Ergebnis e =
      Aufrufen({"--anzahl", "100", "--csv", ordner.filePath(QStringLiteral("fehlt/reihe.csv"))});
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.fehler.contains("lässt sich nicht schreiben")) << e.fehler.toStdString();
  EXPECT_FALSE(e.fehler.contains("Elemente:")) << e.fehler.toStdString();
}

TEST(KommandozeileTest, HelpAndVersionInGerman) {
  const Ergebnis hilfe = Aufrufen({"--help"});
  EXPECT_EQ(hilfe.status, 0);
  const QString text = QString::fromUtf8(hilfe.aus);
  for (const char* teil : {"--verfahren", "--anzahl", "--von", "--bis", "--faktor", "--fuellung",
                           "--wiederholungen", "--saat", "--zeitlimit", "--csv", "--diagramm",
                           "--format", "Zeigt diese Hilfe.", "Kommaliste der Verfahren",
                           // What the time limit counts, in the summary and at the option.
                           "Zeitlimit 60 s Rechenzeit je Punkt", "nicht die Uhrzeit"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil;
  }
  const Ergebnis version = Aufrufen({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(QRegularExpression("^velmora-messreihe \\d+\\.\\d+\n$")
                  .match(QString::fromUtf8(version.aus))
                  .hasMatch())
      << version.aus.toStdString();
}

// The manual page repeats the defaults that the program and its help take from one place
// (MessreiheVorgabe): a default changed there must not leave the page saying the old one.
TEST(KommandozeileTest, TheManualPageSaysTheProgramsDefaults) {
  QFile datei(QStringLiteral(VELMORA_HANDBUCH));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly | QIODevice::Text));
  QString seite = QString::fromUtf8(datei.readAll());
  seite.replace(QStringLiteral("\\-"), QStringLiteral("-"));
  seite.replace(QLatin1Char('\n'), QLatin1Char(' '));
  using V = MessreiheVorgabe;
  const std::string erwartet[] = {
      "Ohne Angaben: alle neun Verfahren, " + ZahlMitPunkten(V::kVon) + " bis " +
          ZahlMitPunkten(V::kBis) + " Elemente (verdoppelt), zufällig gefüllt, " +
          std::to_string(V::kWiederholungen) + " Wiederholungen, Zeitlimit " +
          std::to_string(V::kZeitlimit) + " s Rechenzeit je Punkt.",
      "Kleinste Anzahl (Vorgabe " + std::to_string(V::kVon) + ").",
      "Größte Anzahl (Vorgabe " + std::to_string(V::kBis) + ").",
      "zur nächsten (Vorgabe " + Dezimal(V::kFaktor, 0) + ").",
      "der Median zählt (Vorgabe " + std::to_string(V::kWiederholungen) + ").",
      "Vorgabe " + std::to_string(V::kZeitlimit) + ".",
  };
  for (const std::string& satz : erwartet) {
    EXPECT_TRUE(seite.contains(QString::fromStdString(satz))) << satz;
  }
}

// Ctrl+C, `timeout` and a closed terminal all keep what was measured, and the status says which.
TEST(KommandozeileTest, StopSignalsWriteWhatWasMeasuredSoFar) {
  struct Fall {
    int signal;
    int status;
    const char* meldung;
  };
  for (const Fall& f :
       {Fall{SIGINT, 130, "Strg+C"}, Fall{SIGTERM, 143, "Signal"}, Fall{SIGHUP, 129, "Signal"}}) {
    SCOPED_TRACE(f.status);
    QProcess prozess;
    prozess.setProcessEnvironment(OhneAnzeige());
    // A small point first, then large ones that take a while.
    prozess.start(QStringLiteral(VELMORA_MESSREIHE),
                  {"--verfahren", "heap", "--anzahl", "1000,4000000,8000000,16000000",
                   "--zeitlimit", "0", "--format", "en"});
    ASSERT_TRUE(prozess.waitForStarted());
    prozess.setReadChannel(QProcess::StandardError);
    QByteArray fehler;
    while (!fehler.contains('\n')) {
      ASSERT_TRUE(prozess.waitForReadyRead(30000));
      fehler += prozess.readAllStandardError();
    }
    ::kill(static_cast<pid_t>(prozess.processId()), f.signal);
    ASSERT_TRUE(prozess.waitForFinished(60000));
    EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(prozess.exitCode(), f.status);
    fehler += prozess.readAllStandardError();
    EXPECT_TRUE(fehler.contains("Abbruch")) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(f.meldung)) << fehler.toStdString();
    const auto zeilen = CsvLesen(prozess.readAllStandardOutput(), ',', false);
    ASSERT_GE(zeilen.size(), 2u);
    ASSERT_LT(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[1][1], "1000");
  }
}

// A full disk: the chart and the CSV report it in words, exit with status 1, and leave the files
// that were there whole; with no free inode they are written in place, where they fit. Needs a
// small file system of its own: tests/gemeinsam/kleiner_datentraeger.sh runs this on a small tmpfs.
TEST(KleinerDatentraeger, AFullDiskIsReportedAndTheOldFilesStayWhole) {
  const char* ort = std::getenv("VELMORA_KLEINER_DATENTRAEGER");
  if (!ort)
    GTEST_SKIP()
        << "needs a small file system of its own (tests/gemeinsam/kleiner_datentraeger.sh)";
  const QDir platz(QString::fromLocal8Bit(ort));
  const QStringList reihe = {"--verfahren", "bubble,quick",     "--anzahl",
                             "100,200,400", "--wiederholungen", "1"};
  const QString svg = platz.filePath(QStringLiteral("d.svg"));
  const QString png = platz.filePath(QStringLiteral("d.png"));
  const QString csv = platz.filePath(QStringLiteral("r.csv"));
  Ergebnis e = Aufrufen(reihe + QStringList{"--csv", csv, "--diagramm", svg});
  ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
  e = Aufrufen(reihe + QStringList{"--diagramm", png});
  ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
  auto inhalt = [](const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  };
  const QByteArray altSvg = inhalt(svg), altPng = inhalt(png), altCsv = inhalt(csv);
  ASSERT_FALSE(altSvg.isEmpty());
  ASSERT_FALSE(altPng.isEmpty());

  // What is left of the disk: a file that takes all its room but `frei` bytes.
  QFile fueller(platz.filePath(QStringLiteral("fueller")));
  ASSERT_TRUE(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  auto fuellen = [&](qint64 frei) {
    ASSERT_TRUE(fueller.resize(0));
    ASSERT_TRUE(fueller.seek(0));
    const QByteArray block(4096, 'f');
    while (QStorageInfo(platz).bytesAvailable() > frei && fueller.write(block) == block.size()) {
    }
  };
  auto dateien = [&] { return platz.entryList(QDir::Files | QDir::Hidden, QDir::Name); };
  const QStringList vorher = {"d.png", "d.svg", "fueller", "r.csv"};

  // 1. Room for a new file beside each target, not for its bytes.
  fuellen(0);
  for (const auto& [argumente, pfad, alt] :
       {std::tuple{QStringList{"--diagramm", svg}, svg, altSvg},
        std::tuple{QStringList{"--diagramm", png}, png, altPng},
        std::tuple{QStringList{"--csv", csv}, csv, altCsv}}) {
    SCOPED_TRACE(pfad.toStdString());
    // A longer series, so that each file needs more than the room that is left.
    e = Aufrufen(QStringList{"--verfahren", "alle", "--anzahl", "100,200,400,800,1600",
                             "--wiederholungen", "1"} +
                 argumente);
    EXPECT_EQ(e.status, 1) << e.fehler.toStdString();
    EXPECT_TRUE(e.fehler.contains("kein Platz mehr auf dem Datenträger")) << e.fehler.toStdString();
    EXPECT_EQ(inhalt(pfad), alt);
    EXPECT_EQ(dateien(), vorher);
  }

  // 2. No free inode: no new file can be made, so the files are written in place.
  QStringList leere;
  for (int i = 0;; ++i) {
    QFile leer(platz.filePath(QStringLiteral("leer%1").arg(i)));
    if (!leer.open(QIODevice::WriteOnly)) break;
    leere << leer.fileName();
    ASSERT_LT(i, 10000);
  }
  fueller.resize(0);
  e = Aufrufen(reihe + QStringList{"--csv", csv, "--diagramm", svg});
  EXPECT_EQ(e.status, 0) << e.fehler.toStdString();
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  EXPECT_TRUE(inhalt(csv).startsWith("\xEF\xBB\xBFVerfahren;"));
  const QByteArray amOrt = inhalt(svg);

  // 3. No free inode and no room for the longer chart: the old one stays whole.
  fuellen(0);
  e = Aufrufen(QStringList{"--verfahren", "alle", "--anzahl", "100,200,400,800,1600",
                           "--wiederholungen", "1", "--diagramm", svg});
  EXPECT_EQ(e.status, 1) << e.fehler.toStdString();
  EXPECT_TRUE(e.fehler.contains("kein Platz mehr auf dem Datenträger")) << e.fehler.toStdString();
  EXPECT_EQ(inhalt(svg), amOrt);

  fueller.remove();
  for (const QString& pfad : leere) QFile::remove(pfad);
  for (const QString& pfad : {svg, png, csv}) QFile::remove(pfad);
}

}  // namespace
