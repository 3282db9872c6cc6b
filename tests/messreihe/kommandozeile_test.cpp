// velmora-messreihe run as a user runs it: what it writes, where, and how it ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <csignal>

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

Ergebnis Aufrufen(const QStringList& argumente) {
  QProcess prozess;
  prozess.setProcessEnvironment(OhneAnzeige());
  prozess.start(QStringLiteral(VELMORA_MESSREIHE), argumente);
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
      {{"abc"}, "Unerwartete Angabe „abc“"},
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
                           "--format", "Zeigt diese Hilfe.", "Kommaliste der Verfahren"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil;
  }
  const Ergebnis version = Aufrufen({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(QRegularExpression("^velmora-messreihe \\d+\\.\\d+\n$")
                  .match(QString::fromUtf8(version.aus))
                  .hasMatch())
      << version.aus.toStdString();
}

TEST(KommandozeileTest, CtrlCWritesWhatWasMeasuredSoFar) {
  QProcess prozess;
  prozess.setProcessEnvironment(OhneAnzeige());
  // A small point first, then large ones that take a while.
  prozess.start(QStringLiteral(VELMORA_MESSREIHE),
                {"--verfahren", "heap", "--anzahl", "1000,4000000,8000000,16000000", "--zeitlimit",
                 "0", "--format", "en"});
  ASSERT_TRUE(prozess.waitForStarted());
  prozess.setReadChannel(QProcess::StandardError);
  QByteArray fehler;
  while (!fehler.contains('\n')) {
    ASSERT_TRUE(prozess.waitForReadyRead(30000));
    fehler += prozess.readAllStandardError();
  }
  ::kill(static_cast<pid_t>(prozess.processId()), SIGINT);
  ASSERT_TRUE(prozess.waitForFinished(60000));
  EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(prozess.exitCode(), 130);
  fehler += prozess.readAllStandardError();
  EXPECT_TRUE(fehler.contains("Abbruch")) << fehler.toStdString();
  const auto zeilen = CsvLesen(prozess.readAllStandardOutput(), ',', false);
  ASSERT_GE(zeilen.size(), 2u);
  ASSERT_LT(zeilen.size(), 5u);
  EXPECT_EQ(zeilen[1][1], "1000");
}

}  // namespace
