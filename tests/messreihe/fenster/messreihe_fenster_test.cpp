// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Messreihe" driven like a user, and its turn-taking with the
// comparison window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

#include "messreihe/fenster/messreihefenster.h"
#include "oberflaeche/meldung.h"
#include "tests/gemeinsam/kinder.h"
#include "vergleich/fenster/main1.h"

namespace {

// The check box of each method, in the order of a run.
std::vector<QCheckBox*> Boxen(const QWidget& fenster) {
  std::vector<QCheckBox*> boxen;
  for (const Verfahren& v : AlleVerfahren()) {
    boxen.push_back(Kind<QCheckBox>(fenster, (std::string("CheckBox") + v.kurz).c_str()));
  }
  return boxen;
}

QChart* Diagramm(const QWidget& fenster) {
  return Kind<QChartView>(fenster, "DiagrammAnsicht")->chart();
}

// Made-up times, and a gate that holds each run until the test opens it.
class GesteuertesMesswerk : public Messwerk {
 public:
  Laufzeit Messen(Methode, uint16_t*, int32_t n) override {
    Warten();
    return {n * 1e-6 * wandFaktor, n * 1e-6};
  }
  Laufzeit Zaehlen(Methode, uint16_t*, int32_t n, Zaehlung& z) override {
    Warten();
    z.Vergleiche = static_cast<uint64_t>(n) * 3;
    z.Zuweisungen = static_cast<uint64_t>(n) * 2;
    return {n * 1e-6 * wandFaktor, n * 1e-6};
  }
  // How much longer than the processor time a run takes by the clock: a loaded machine.
  std::atomic<double> wandFaktor{1};
  // Lets this many more runs through; a negative count opens the gate for good.
  void Freigeben(int laeufe) {
    std::lock_guard<std::mutex> sperre(m_);
    frei_ = laeufe < 0 ? 1 << 30 : frei_ + laeufe;
    cv_.notify_all();
  }
  std::atomic<int> laeufe{0};

 private:
  void Warten() {
    std::unique_lock<std::mutex> sperre(m_);
    cv_.wait(sperre, [this] { return frei_ > 0; });
    --frei_;
    ++laeufe;
  }
  std::mutex m_;
  std::condition_variable cv_;
  int frei_ = 0;
};

class MessreiheFensterTest : public ::testing::Test {
 protected:
  // Settings of their own for each test process: not the user's, and not
  // those of a test running beside this one.
  static void SetUpTestSuite() {
    static QTemporaryDir ordner;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
  }

  void SetUp() override {
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora"))
        .remove(QStringLiteral("Messreihe"));
    MeldungsAbfangSetzen(
        [this](MeldungsArt, const QString&, const QString& text) { meldungen << text; });
    fenster = std::make_unique<TFormMessreihe>(sperre);
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
  }
  void TearDown() override {
    werk.Freigeben(-1);
    fenster.reset();
    MeldungsAbfangSetzen({});
  }

  // Bubble- and Quick-Sort at 200, 400 and 800, one timed run each.
  void KleineReihe() {
    const std::vector<QCheckBox*> boxen = Boxen(*fenster);
    for (QCheckBox* box : boxen) box->setChecked(false);
    boxen[static_cast<size_t>(Methode::Bubble)]->setChecked(true);
    boxen[static_cast<size_t>(Methode::Quick)]->setChecked(true);
    Kind<QSpinBox>(*fenster, "SpinBoxVon")->setValue(200);
    Kind<QSpinBox>(*fenster, "SpinBoxBis")->setValue(800);
    Kind<QSpinBox>(*fenster, "SpinBoxWiederholungen")->setValue(1);
  }

  void Starten() {
    QTest::mouseClick(Kind<QPushButton>(*fenster, "BitBtnStarten"), Qt::LeftButton);
  }

  // The small series measured to its end, with made-up times.
  void FertigeReihe() {
    fenster->MesswerkSetzen(&werk);
    werk.Freigeben(-1);
    KleineReihe();
    QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
    Starten();
    ASSERT_TRUE(beendet.count() == 1 || beendet.wait(10000));
  }

  int Punkte(const QString& methode) const {
    for (QAbstractSeries* s : Diagramm(*fenster)->series()) {
      if (s->name().startsWith(methode)) return static_cast<QLineSeries*>(s)->count();
    }
    return -1;
  }

  Messsperre sperre;
  GesteuertesMesswerk werk;
  std::unique_ptr<TFormMessreihe> fenster;
  QStringList meldungen;
};

TEST_F(MessreiheFensterTest, ASeriesWithTheRealCoresFillsTableAndChart) {
  EXPECT_EQ(fenster->windowTitle(), "Messreihe");
  KleineReihe();
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  EXPECT_TRUE(fenster->Laeuft() || beendet.count() == 1);
  ASSERT_TRUE(beendet.count() == 1 || beendet.wait(30000));

  ASSERT_EQ(Kind<QTableWidget>(*fenster, "TabellePunkte")->rowCount(), 6);
  EXPECT_EQ(Kind<QTableWidget>(*fenster, "TabellePunkte")->item(0, 0)->text(), "Bubble-Sort");
  EXPECT_EQ(Kind<QTableWidget>(*fenster, "TabellePunkte")->item(0, 1)->text(), "200");
  EXPECT_EQ(Kind<QTableWidget>(*fenster, "TabellePunkte")->item(5, 0)->text(), "Quick-Sort");
  EXPECT_EQ(Kind<QTableWidget>(*fenster, "TabellePunkte")->item(5, 1)->text(), "800");
  // Random input of 200: Bubble-Sort compares at most 199 * 200 / 2 times.
  const qlonglong vergleiche = Kind<QTableWidget>(*fenster, "TabellePunkte")
                                   ->item(0, 4)
                                   ->text()
                                   .remove(QLatin1Char('.'))
                                   .toLongLong();
  EXPECT_GT(vergleiche, 199);
  EXPECT_LE(vergleiche, 19900);
  EXPECT_EQ(Punkte(QStringLiteral("Bubble-Sort")), 3);
  EXPECT_EQ(Punkte(QStringLiteral("Quick-Sort")), 3);
  EXPECT_EQ(Diagramm(*fenster)->series().size(), 2);
  // The exponent stands beside the method in the legend, for comparisons too.
  Kind<QComboBox>(*fenster, "ComboBoxDarstellung")->setCurrentIndex(1);
  bool mitExponent = false;
  for (QAbstractSeries* s : Diagramm(*fenster)->series()) {
    if (s->name().startsWith(QStringLiteral("Bubble-Sort  ≈ n^"))) mitExponent = true;
  }
  EXPECT_TRUE(mitExponent);
  EXPECT_EQ(Kind<QProgressBar>(*fenster, "ProgressBarFortschritt")->value(),
            Kind<QProgressBar>(*fenster, "ProgressBarFortschritt")->maximum());
  EXPECT_TRUE(Kind<QPushButton>(*fenster, "BitBtnStarten")->isEnabled());
  EXPECT_FALSE(Kind<QPushButton>(*fenster, "BitBtnAbbrechen")->isEnabled());
  EXPECT_EQ(sperre.Belegt(), Messsperre::Halter::Keiner);
  EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(MessreiheFensterTest, PointsAppearOneByOneAndAnAbortKeepsThem) {
  fenster->MesswerkSetzen(&werk);
  KleineReihe();
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  ASSERT_TRUE(fenster->Laeuft());
  EXPECT_FALSE(Kind<QPushButton>(*fenster, "BitBtnStarten")->isEnabled());
  EXPECT_TRUE(Kind<QPushButton>(*fenster, "BitBtnAbbrechen")->isEnabled());
  EXPECT_FALSE(Kind<QGroupBox>(*fenster, "GroupBoxVerfahren")->isEnabled());
  EXPECT_EQ(sperre.Belegt(), Messsperre::Halter::Messreihe);

  // One timed and one counting run make a point; the window stays live meanwhile.
  werk.Freigeben(2);
  QTRY_COMPARE_WITH_TIMEOUT(Kind<QTableWidget>(*fenster, "TabellePunkte")->rowCount(), 1, 10000);
  EXPECT_EQ(Punkte(QStringLiteral("Bubble-Sort")), 1);
  EXPECT_EQ(Kind<QTableWidget>(*fenster, "TabellePunkte")->item(0, 4)->text(), "600");
  QTRY_VERIFY_WITH_TIMEOUT(Kind<QLabel>(*fenster, "LabelStatus")->text().contains("Quick-Sort"),
                           10000);

  QTest::mouseClick(Kind<QPushButton>(*fenster, "BitBtnAbbrechen"), Qt::LeftButton);
  EXPECT_FALSE(Kind<QPushButton>(*fenster, "BitBtnAbbrechen")->isEnabled());
  werk.Freigeben(1);  // the run in progress ends, then the series stops
  ASSERT_TRUE(beendet.wait(10000));
  EXPECT_FALSE(fenster->Laeuft());
  EXPECT_EQ(werk.laeufe.load(), 3);
  EXPECT_EQ(Kind<QTableWidget>(*fenster, "TabellePunkte")->rowCount(), 1);
  EXPECT_TRUE(Kind<QLabel>(*fenster, "LabelStatus")->text().startsWith("Abgebrochen"));
  EXPECT_TRUE(Kind<QPushButton>(*fenster, "BitBtnStarten")->isEnabled());
  EXPECT_TRUE(Kind<QPushButton>(*fenster, "BitBtnCsv")->isEnabled());
  EXPECT_EQ(sperre.Belegt(), Messsperre::Halter::Keiner);
}

// The rest still to come is shown while the series runs and goes with its end.
TEST_F(MessreiheFensterTest, TheEstimatedRestGoesWhenTheSeriesEnds) {
  fenster->MesswerkSetzen(&werk);
  KleineReihe();
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  werk.Freigeben(4);  // a point of each method: now the rest can be estimated
  QTRY_VERIFY_WITH_TIMEOUT(Kind<QLabel>(*fenster, "LabelStatus")->text().contains("400"), 10000);
  EXPECT_TRUE(
      Kind<QProgressBar>(*fenster, "ProgressBarFortschritt")->format().contains("noch etwa"))
      << Kind<QProgressBar>(*fenster, "ProgressBarFortschritt")->format().toStdString();
  QTest::mouseClick(Kind<QPushButton>(*fenster, "BitBtnAbbrechen"), Qt::LeftButton);
  werk.Freigeben(1);
  ASSERT_TRUE(beendet.wait(10000));
  EXPECT_FALSE(Kind<QProgressBar>(*fenster, "ProgressBarFortschritt")->format().contains("noch"))
      << Kind<QProgressBar>(*fenster, "ProgressBarFortschritt")->format().toStdString();
  EXPECT_FALSE(Kind<QProgressBar>(*fenster, "ProgressBarFortschritt")->text().contains("noch"));
}

TEST_F(MessreiheFensterTest, ClosingTheWindowStopsItsSeries) {
  fenster->MesswerkSetzen(&werk);
  KleineReihe();
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  ASSERT_TRUE(fenster->Laeuft());
  fenster->close();
  werk.Freigeben(-1);  // a run already begun ends, and nothing after it
  ASSERT_TRUE(beendet.wait(10000));
  EXPECT_LE(werk.laeufe.load(), 1);
  EXPECT_TRUE(Kind<QTableWidget>(*fenster, "TabellePunkte")->rowCount() == 0);
  EXPECT_EQ(sperre.Belegt(), Messsperre::Halter::Keiner);
}

TEST_F(MessreiheFensterTest, AnErrorOnTheWorkerIsShownAndTheWindowGoesOn) {
  // Stands for the arrays of a large series that cannot be had.
  struct OhneSpeicher : GesteuertesMesswerk {
    Laufzeit Messen(Methode, uint16_t*, int32_t) override { throw std::bad_alloc(); }
  } ohneSpeicher;
  fenster->MesswerkSetzen(&ohneSpeicher);
  KleineReihe();
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  ASSERT_TRUE(beendet.count() == 1 || beendet.wait(10000));
  ASSERT_EQ(meldungen.size(), 1);
  EXPECT_EQ(meldungen[0], "Für die Felder der Messreihe ist nicht genug Speicher frei.");
  EXPECT_FALSE(fenster->Laeuft());
  EXPECT_TRUE(Kind<QPushButton>(*fenster, "BitBtnStarten")->isEnabled());
  EXPECT_EQ(sperre.Belegt(), Messsperre::Halter::Keiner);
}

TEST_F(MessreiheFensterTest, BothExportsWriteFilesThatLoad) {
  fenster->MesswerkSetzen(&werk);
  werk.Freigeben(-1);
  KleineReihe();
  EXPECT_FALSE(Kind<QPushButton>(*fenster, "BitBtnCsv")->isEnabled());  // nothing measured yet
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  ASSERT_TRUE(beendet.count() == 1 || beendet.wait(10000));

  QTemporaryDir ordner;
  const QString csv = ordner.filePath(QStringLiteral("reihe.csv"));
  fenster->CsvSpeichernAls(csv);
  QFile datei(csv);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QList<QByteArray> zeilen = datei.readAll().split('\n');
  ASSERT_EQ(zeilen.size(), 8);  // header, six points, nothing after the last line end
  EXPECT_EQ(zeilen[0],
            "\xEF\xBB\xBFVerfahren;Anzahl;F\xC3\xBCllung;Zeit in s;CPU-Zeit in s;Vergleiche;"
            "Zuweisungen\r");
  EXPECT_EQ(zeilen[1], "Bubble-Sort;200;zuf\xC3\xA4llig;0,000;0,000;600;400\r");

  const QString png = ordner.filePath(QStringLiteral("reihe.png"));
  fenster->DiagrammSpeichernAls(png);
  QImage bild;
  ASSERT_TRUE(bild.load(png));
  EXPECT_EQ(bild.size(), QSize(1000, 700));

  const QString svg = ordner.filePath(QStringLiteral("reihe.svg"));
  fenster->DiagrammSpeichernAls(svg);
  QSvgRenderer zeichner(svg);
  EXPECT_TRUE(zeichner.isValid());
  EXPECT_EQ(zeichner.viewBox(), QRect(0, 0, 1000, 700));
  EXPECT_TRUE(meldungen.isEmpty());

  EXPECT_EQ(Kind<QLabel>(*fenster, "LabelStatus")->text(), "Gespeichert: reihe.svg");

  // A file that cannot be written is reported, not passed over, and the status line no longer
  // claims the save before it.
  struct Fall {
    const char* name;
    std::function<void(const QString&)> speichern;
    QString datei;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"CSV into a missing folder", [&](const QString& d) { fenster->CsvSpeichernAls(d); },
       QStringLiteral("fehlt/reihe.csv"), "lässt sich nicht schreiben"},
      {"chart of a kind it cannot write",
       [&](const QString& d) { fenster->DiagrammSpeichernAls(d); }, QStringLiteral("reihe.jpg"),
       ".png- oder .svg-Datei"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.clear();
    fenster->CsvSpeichernAls(csv);
    ASSERT_EQ(Kind<QLabel>(*fenster, "LabelStatus")->text(), "Gespeichert: reihe.csv");
    f.speichern(ordner.filePath(f.datei));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(f.meldung)) << meldungen[0].toStdString();
    EXPECT_EQ(Kind<QLabel>(*fenster, "LabelStatus")->text().toStdString(),
              ("Nicht gespeichert: " + QFileInfo(f.datei).fileName()).toStdString());
  }
}

// The time limit counts processor time, and says so; a point that took far longer by the clock
// (a loaded machine) is named in the status line until the series ends.
TEST_F(MessreiheFensterTest, APointFarOverTheLimitByTheClockIsNamed) {
  EXPECT_TRUE(Kind<QLabel>(*fenster, "LabelZeitlimit")->text().contains("Rechenzeit"));
  EXPECT_TRUE(
      Kind<QSpinBox>(*fenster, "SpinBoxZeitlimit")->toolTip().contains("nicht die Uhrzeit"));

  fenster->MesswerkSetzen(&werk);
  KleineReihe();
  Kind<QSpinBox>(*fenster, "SpinBoxZeitlimit")->setValue(1);
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  QLabel* status = Kind<QLabel>(*fenster, "LabelStatus");
  werk.Freigeben(2);  // Bubble-Sort at 200, as fast by the clock as the processor
  QTRY_VERIFY_WITH_TIMEOUT(status->text().contains("Quick-Sort"), 10000);
  EXPECT_FALSE(status->text().contains("brauchte")) << status->text().toStdString();

  // Quick-Sort at 200 takes 2 s by the clock per run, 4 s with the counting run: more than
  // twice the limit.
  werk.wandFaktor = 10000;
  werk.Freigeben(2);
  const QString hinweis = QStringLiteral(
      "Quick-Sort mit 200 Elementen brauchte 4 s statt höchstens 1 s: das Zeitlimit zählt nur "
      "die Rechenzeit (hier 0,000 s), ein ausgelasteter Rechner braucht länger.");
  QTRY_COMPARE_WITH_TIMEOUT(status->text(), "Messe Bubble-Sort mit 400 Elementen …\n" + hinweis,
                            10000);
  werk.wandFaktor = 1;
  werk.Freigeben(-1);
  ASSERT_TRUE(beendet.count() == 1 || beendet.wait(10000));
  EXPECT_EQ(status->text().toStdString(), ("Die Messreihe ist fertig.\n" + hinweis).toStdString());

  // A new series starts without the old note.
  Starten();
  ASSERT_TRUE(beendet.count() == 2 || beendet.wait(10000));
  EXPECT_EQ(status->text().toStdString(), "Die Messreihe ist fertig.");
}

// A name typed without its ending means the file with it: the dialog asks before that file is
// replaced, and the chart's dialog adds the ending of the chosen kind.
TEST_F(MessreiheFensterTest, ANameWithoutEndingDoesNotReplaceAnExistingFileUnasked) {
  ASSERT_NO_FATAL_FAILURE(FertigeReihe());

  QTemporaryDir ordner;
  struct Fall {
    QPushButton* knopf;
    const char* vorhanden;  // the file that must not be replaced unasked
    int filter;             // the kind chosen in the dialog
    const char* neu;        // saved afterwards under a new name without ending
  };
  for (const Fall& f :
       {Fall{Kind<QPushButton>(*fenster, "BitBtnCsv"), "alt.csv", 0, "neu.csv"},
        Fall{Kind<QPushButton>(*fenster, "BitBtnDiagramm"), "alt.svg", 1, "neu.svg"}}) {
    SCOPED_TRACE(f.vorhanden);
    const QString alt = ordner.filePath(QString::fromLatin1(f.vorhanden));
    {
      QFile datei(alt);
      ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
      datei.write("alt");
    }
    const QString stamm = QFileInfo(alt).completeBaseName();
    const QString neuStamm = QFileInfo(QString::fromLatin1(f.neu)).completeBaseName();
    // The dialog is driven as a user drives it: a kind chosen, a name typed, Enter pressed.
    int schritt = 0;
    bool gefragt = false;
    QTimer fahrer;
    QObject::connect(&fahrer, &QTimer::timeout, [&] {
      QWidget* oben = QApplication::activeModalWidget();
      if (auto* frage = qobject_cast<QMessageBox*>(oben)) {
        gefragt = true;
        frage->button(QMessageBox::No)->click();
        return;
      }
      auto* dialog = qobject_cast<QFileDialog*>(oben);
      if (!dialog) return;
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!name) return;
      // Typed from an event of its own: Enter may open the dialog's question, whose event loop
      // must not hold up this timer.
      auto eintippen = [name](const QString& text) {
        QTimer::singleShot(0, name, [name, text] {
          // Typed where the user types: the dialog follows its name field only while that has
          // the focus. No completion popup to catch the Enter key: the name stays as typed.
          name->window()->activateWindow();
          EXPECT_TRUE(QTest::qWaitForWindowActive(name->window()));
          name->setFocus(Qt::OtherFocusReason);
          name->setCompleter(nullptr);
          name->clear();
          QTest::keyClicks(name, text);
          QTest::keyClick(name, Qt::Key_Return);
        });
      };
      if (schritt == 0) {
        dialog->setDirectory(ordner.path());
        auto* art = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; art && i < f.filter; ++i) QTest::keyClick(art, Qt::Key_Down);
        ++schritt;
        eintippen(stamm);
      } else if (schritt == 1 && gefragt) {
        ++schritt;
        eintippen(neuStamm);
      }
    });
    fahrer.start(20);
    QTest::mouseClick(f.knopf, Qt::LeftButton);
    fahrer.stop();
    EXPECT_TRUE(gefragt);
    QFile datei(alt);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "alt");
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath(QString::fromLatin1(f.neu))));
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath(stamm)));
    EXPECT_EQ(Kind<QLabel>(*fenster, "LabelStatus")->text(),
              QStringLiteral("Gespeichert: %1").arg(f.neu));
  }
  QSvgRenderer zeichner(ordner.filePath(QStringLiteral("neu.svg")));
  EXPECT_TRUE(zeichner.isValid());
  EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(' ').toStdString();
}

// A device or a pipe is no file to save into: refused with a message, and left as it is (the
// command line refuses them too).
TEST_F(MessreiheFensterTest, SpecialFilesAreRefused) {
#if defined(__unix__) || defined(__APPLE__)
  ASSERT_NO_FATAL_FAILURE(FertigeReihe());
  QTemporaryDir ordner;
  const QString rohr = ordner.filePath(QStringLiteral("rohr.csv"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
  const QString bildrohr = ordner.filePath(QStringLiteral("rohr.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(bildrohr).constData(), 0600), 0);
  fenster->CsvSpeichernAls(rohr);
  fenster->DiagrammSpeichernAls(bildrohr);
  ASSERT_EQ(meldungen.size(), 2);
  for (const QString& m : meldungen) {
    EXPECT_TRUE(m.contains("keine gewöhnliche Datei")) << m.toStdString();
  }
  for (const QString& pfad : {rohr, bildrohr}) {
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << pfad.toStdString();
  }
  EXPECT_EQ(
      QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
      2);
#else
  GTEST_SKIP() << "no pipes in the file system here";
#endif
}

// Settings that are no number or lie outside a field's range give the field's default.
TEST_F(MessreiheFensterTest, DamagedSettingsGiveTheDefaults) {
  {
    QSettings einstellungen(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
    einstellungen.beginGroup(QStringLiteral("Messreihe"));
    einstellungen.setValue(QStringLiteral("Zeitlimit"), -5);
    einstellungen.setValue(QStringLiteral("Von"), 999999999);
    einstellungen.setValue(QStringLiteral("Bis"), QStringLiteral("viel"));
    einstellungen.setValue(QStringLiteral("Faktor"), QStringLiteral("abc"));
    einstellungen.setValue(QStringLiteral("Schritt"), 0);
    einstellungen.setValue(QStringLiteral("Wiederholungen"), 1000);
    einstellungen.setValue(QStringLiteral("Darstellung"), 7);
  }
  TFormMessreihe neu(sperre);
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxZeitlimit")->value(), 60);
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxVon")->value(), 10000);
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxBis")->value(), 320000);
  EXPECT_EQ(Kind<QDoubleSpinBox>(neu, "SpinBoxFaktor")->value(), 2.0);
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxSchritt")->value(), 10000);
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxWiederholungen")->value(), 3);
  EXPECT_EQ(Kind<QComboBox>(neu, "ComboBoxDarstellung")->currentIndex(), 0);

  // Values inside the ranges are taken as they are, the ends included.
  {
    QSettings einstellungen(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
    einstellungen.beginGroup(QStringLiteral("Messreihe"));
    einstellungen.setValue(QStringLiteral("Zeitlimit"), 0);
    einstellungen.setValue(QStringLiteral("Bis"), kMessreiheHoechstAnzahl);
    einstellungen.setValue(QStringLiteral("Faktor"), 1.5);
  }
  TFormMessreihe gut(sperre);
  EXPECT_EQ(Kind<QSpinBox>(gut, "SpinBoxZeitlimit")->value(), 0);
  EXPECT_EQ(Kind<QSpinBox>(gut, "SpinBoxBis")->value(), kMessreiheHoechstAnzahl);
  EXPECT_EQ(Kind<QDoubleSpinBox>(gut, "SpinBoxFaktor")->value(), 1.5);
}

TEST_F(MessreiheFensterTest, UnusableChoicesAreRefusedBeforeAnythingRuns) {
  fenster->MesswerkSetzen(&werk);
  for (QCheckBox* box : Boxen(*fenster)) box->setChecked(false);
  Starten();
  Boxen(*fenster)[0]->setChecked(true);
  Kind<QSpinBox>(*fenster, "SpinBoxVon")->setValue(5000);
  Kind<QSpinBox>(*fenster, "SpinBoxBis")->setValue(100);
  Starten();
  ASSERT_EQ(meldungen.size(), 2);
  EXPECT_EQ(meldungen[0], "Bitte mindestens ein Verfahren wählen.");
  EXPECT_TRUE(meldungen[1].contains("liegt über der größten"));
  EXPECT_FALSE(fenster->Laeuft());
  EXPECT_EQ(sperre.Belegt(), Messsperre::Halter::Keiner);
}

TEST_F(MessreiheFensterTest, TheLastChoicesComeBackInTheNextWindow) {
  fenster->MesswerkSetzen(&werk);
  werk.Freigeben(-1);
  KleineReihe();
  // On its circle: a radio button stretched by the layout takes clicks only on circle and text.
  QTest::mouseClick(Kind<QRadioButton>(*fenster, "RadioButtonAbsteigend"), Qt::LeftButton, {},
                    QPoint(6, Kind<QRadioButton>(*fenster, "RadioButtonAbsteigend")->height() / 2));
  ASSERT_TRUE(Kind<QRadioButton>(*fenster, "RadioButtonAbsteigend")->isChecked());
  Kind<QRadioButton>(*fenster, "RadioButtonSchritt")->setChecked(true);
  Kind<QSpinBox>(*fenster, "SpinBoxSchritt")->setValue(300);
  Kind<QSpinBox>(*fenster, "SpinBoxZeitlimit")->setValue(5);
  Kind<QComboBox>(*fenster, "ComboBoxDarstellung")->setCurrentIndex(2);
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  ASSERT_TRUE(beendet.count() == 1 || beendet.wait(10000));
  EXPECT_EQ(Kind<QTableWidget>(*fenster, "TabellePunkte")->rowCount(),
            6);  // 200, 500, 800 by steps of 300

  TFormMessreihe neu(sperre);
  for (int m = 0; m < kAnzahlMethoden; ++m) {
    const bool gewaehlt =
        m == static_cast<int>(Methode::Bubble) || m == static_cast<int>(Methode::Quick);
    EXPECT_EQ(Boxen(neu)[static_cast<size_t>(m)]->isChecked(), gewaehlt) << m;
  }
  EXPECT_TRUE(Kind<QRadioButton>(neu, "RadioButtonAbsteigend")->isChecked());
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxVon")->value(), 200);
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxBis")->value(), 800);
  EXPECT_TRUE(Kind<QRadioButton>(neu, "RadioButtonSchritt")->isChecked());
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxSchritt")->value(), 300);
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxWiederholungen")->value(), 1);
  EXPECT_EQ(Kind<QSpinBox>(neu, "SpinBoxZeitlimit")->value(), 5);
  EXPECT_EQ(Kind<QComboBox>(neu, "ComboBoxDarstellung")->currentIndex(), 2);
}

TEST_F(MessreiheFensterTest, AFreshWindowOffersTheDefaultSeries) {
  for (QCheckBox* box : Boxen(*fenster)) EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(Kind<QRadioButton>(*fenster, "RadioButtonZufaellig")->isChecked());
  EXPECT_EQ(Kind<QSpinBox>(*fenster, "SpinBoxVon")->value(), 10000);
  EXPECT_EQ(Kind<QSpinBox>(*fenster, "SpinBoxBis")->value(), 320000);
  EXPECT_TRUE(Kind<QRadioButton>(*fenster, "RadioButtonFaktor")->isChecked());
  EXPECT_EQ(Kind<QDoubleSpinBox>(*fenster, "SpinBoxFaktor")->value(), 2.0);
  EXPECT_EQ(Kind<QSpinBox>(*fenster, "SpinBoxWiederholungen")->value(), 3);
  EXPECT_EQ(Kind<QSpinBox>(*fenster, "SpinBoxZeitlimit")->value(), 60);
  EXPECT_EQ(Kind<QSpinBox>(*fenster, "SpinBoxVon")->text(), "10.000");
}

TEST_F(MessreiheFensterTest, EveryControlHasANameAndAGermanNameForScreenReaders) {
  int gesehen = 0;
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QAbstractSpinBox*>(w) &&
        !qobject_cast<QComboBox*>(w) && !qobject_cast<QProgressBar*>(w) &&
        !qobject_cast<QTableWidget*>(w) && !qobject_cast<QChartView*>(w)) {
      continue;
    }
    bool innen = false;  // a part Qt builds inside a control
    for (QWidget* p = w->parentWidget(); p && p != fenster.get(); p = p->parentWidget()) {
      innen = innen || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
              qobject_cast<QTableWidget*>(p) || qobject_cast<QChartView*>(p);
    }
    if (innen) continue;
    ++gesehen;
    EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_GE(gesehen, kAnzahlMethoden + 15);
  // The first box in the group is the first method's.
  EXPECT_EQ(
      Kind<QGroupBox>(*fenster, "GroupBoxVerfahren")->findChildren<QCheckBox*>()[0]->objectName(),
      "CheckBoxBubble");
  EXPECT_EQ(Kind<QPushButton>(*fenster, "BitBtnStarten")->accessibleName(), "Messreihe starten");
}

// The comparison window and the series never measure at the same time.
class MessreiheUndVergleichTest : public MessreiheFensterTest {
 protected:
  void SetUp() override {
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora"))
        .remove(QStringLiteral("Messreihe"));
    form1 = std::make_unique<TForm1>();
    form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    fenster = std::make_unique<TFormMessreihe>(form1->Sperre());
    form1->MessreiheFensterSetzen(fenster.get());
    MeldungsAbfangSetzen(
        [this](MeldungsArt, const QString&, const QString& text) { meldungen << text; });
  }
  void TearDown() override {
    werk.Freigeben(-1);
    fenster.reset();
    form1.reset();
    MeldungsAbfangSetzen({});
  }
  std::unique_ptr<TForm1> form1;
};

TEST_F(MessreiheUndVergleichTest, TheLastEntryOfVergleichOpensTheWindow) {
  const QList<QAction*> eintraege = Kind<QMenu>(*form1, "Vergleich")->actions();
  ASSERT_EQ(eintraege.size(), 4);
  EXPECT_EQ(eintraege[0], Kind<QAction>(*form1, "Alle"));
  EXPECT_EQ(eintraege[1], Kind<QAction>(*form1, "Hhere"));
  EXPECT_TRUE(eintraege[2]->isSeparator());
  EXPECT_EQ(eintraege[3], Kind<QAction>(*form1, "MessreiheOeffnen"));
  EXPECT_EQ(Kind<QAction>(*form1, "MessreiheOeffnen")->text(), "&Messreihe …");
  EXPECT_FALSE(fenster->isVisible());
  Kind<QAction>(*form1, "MessreiheOeffnen")->trigger();
  EXPECT_TRUE(fenster->isVisible());
  Kind<QAction>(*form1, "MessreiheOeffnen")->trigger();  // one window, however often
  EXPECT_EQ(QApplication::topLevelWidgets().count(fenster.get()), 1);
}

TEST_F(MessreiheUndVergleichTest, WhileASeriesRunsTheComparisonWaits) {
  fenster->MesswerkSetzen(&werk);
  fenster->show();
  KleineReihe();
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  ASSERT_TRUE(fenster->Laeuft());
  EXPECT_FALSE(Kind<QAction>(*form1, "Alle")->isEnabled());
  EXPECT_FALSE(Kind<QAction>(*form1, "Hhere")->isEnabled());
  EXPECT_TRUE(Kind<QAction>(*form1, "MessreiheOeffnen")->isEnabled());
  EXPECT_EQ(Kind<QLabel>(*form1, "StatusText")->text(),
            "Eine Messreihe läuft; Vergleiche sind erst nach ihrem Ende möglich.");
  // Even a command that gets through the disabled entry starts no comparison.
  Kind<QAction>(*form1, "Initialisieren")->trigger();
  Kind<QPushButton>(*form1, "BitBtnOk")->click();
  Kind<QAction>(*form1, "Alle")->setEnabled(true);
  Kind<QAction>(*form1, "Alle")->trigger();
  Kind<QAction>(*form1, "Alle")->setEnabled(false);  // as the window left it
  EXPECT_TRUE(Kind<QLineEdit>(*form1, "EditBubble")->text().isEmpty());

  werk.Freigeben(-1);
  ASSERT_TRUE(beendet.wait(10000));
  EXPECT_TRUE(Kind<QAction>(*form1, "Alle")->isEnabled());
  EXPECT_TRUE(Kind<QAction>(*form1, "Hhere")->isEnabled());
  EXPECT_TRUE(Kind<QLabel>(*form1, "StatusText")->text().isEmpty());
}

// The system refuses the worker thread: the German box appears, and the comparison window is
// free again, not locked until another series succeeds.
TEST_F(MessreiheUndVergleichTest, AWorkerThatCannotStartGivesTheLockBack) {
  fenster->MesswerkSetzen(&werk);
  fenster->show();
  KleineReihe();
  fenster->ThreadStarterSetzen([](std::function<void()>) -> std::thread {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  Starten();
  EXPECT_FALSE(fenster->Laeuft());
  ASSERT_EQ(meldungen.size(), 1);
  EXPECT_EQ(form1->Sperre().Belegt(), Messsperre::Halter::Keiner);
  EXPECT_TRUE(Kind<QAction>(*form1, "Alle")->isEnabled());
  EXPECT_TRUE(Kind<QAction>(*form1, "Hhere")->isEnabled());
  EXPECT_TRUE(Kind<QLabel>(*form1, "StatusText")->text().isEmpty());
  EXPECT_TRUE(Kind<QPushButton>(*fenster, "BitBtnStarten")->isEnabled());
  EXPECT_FALSE(Kind<QPushButton>(*fenster, "BitBtnAbbrechen")->isEnabled());
  EXPECT_TRUE(Kind<QGroupBox>(*fenster, "GroupBoxVerfahren")->isEnabled());

  // The next start with a thread runs as ever.
  fenster->ThreadStarterSetzen({});
  QSignalSpy beendet(fenster.get(), &TFormMessreihe::ReiheBeendet);
  Starten();
  ASSERT_TRUE(fenster->Laeuft());
  werk.Freigeben(-1);
  ASSERT_TRUE(beendet.wait(10000));
  EXPECT_EQ(form1->Sperre().Belegt(), Messsperre::Halter::Keiner);
}

TEST_F(MessreiheUndVergleichTest, DuringAComparisonRunNoSeriesStarts) {
  fenster->MesswerkSetzen(&werk);
  fenster->show();
  KleineReihe();
  // A run of the higher methods on 1.000.000 elements; while it runs, the
  // window processes events, and the series' window is asked to start.
  Kind<QAction>(*form1, "Initialisieren")->trigger();
  Kind<QPushButton>(*form1, "BitBtnOk")->click();
  bool startGesperrt = false;
  bool meldungGezeigt = false;
  QTimer::singleShot(0, fenster.get(), [&] {
    startGesperrt = !Kind<QPushButton>(*fenster, "BitBtnStarten")->isEnabled() &&
                    Kind<QLabel>(*fenster, "LabelStatus")->text().startsWith("Ein Vergleich läuft");
    // A click that gets through the disabled button is refused too.
    Kind<QPushButton>(*fenster, "BitBtnStarten")->setEnabled(true);
    Kind<QPushButton>(*fenster, "BitBtnStarten")->click();
    Kind<QPushButton>(*fenster, "BitBtnStarten")->setEnabled(false);
    meldungGezeigt = meldungen.size() == 1;
  });
  Kind<QAction>(*form1, "Hhere")->trigger();
  EXPECT_TRUE(startGesperrt);
  EXPECT_TRUE(meldungGezeigt);
  EXPECT_FALSE(fenster->Laeuft());
  EXPECT_EQ(werk.laeufe.load(), 0);
  EXPECT_FALSE(Kind<QLineEdit>(*form1, "EditQuick")->text().isEmpty());
  // Afterwards the series may start.
  EXPECT_TRUE(Kind<QPushButton>(*fenster, "BitBtnStarten")->isEnabled());
  EXPECT_FALSE(Kind<QLabel>(*fenster, "LabelStatus")->text().startsWith("Ein Vergleich läuft"));
}

}  // namespace
