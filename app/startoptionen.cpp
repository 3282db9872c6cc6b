// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startoptionen.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "app/unitabout.h"
#include "demo/fenster/main2.h"
#include "demo/fenster/programmtafel.h"
#include "messreihe/fenster/messreihefenster.h"
#include "oberflaeche/anwendung.h"
#include "oberflaeche/insbild.h"
#include "oberflaeche/meldung.h"
#include "oberflaeche/schrift.h"
#include "oberflaeche/uebersetzung.h"
#include "vergleich/fenster/main1.h"

namespace {

const QString kZoomSchluessel = QStringLiteral("Anzeige/Zoom");
const QString kHinweisSchluessel = QStringLiteral("Anzeige/ZoomHinweisGezeigt");

// What a window manager adds around a window: title bar and borders, in device pixels.
const QSizeF kRahmen(12, 40);

// Qt's own options, taken by the application object after this parser has
// let them pass: its general ones and the X11 ones (-display, -geometry,
// -title, -name ...), so that "velmora -geometry 800x600+0+0" works as with
// any Qt program. Written with one dash or two, with the value after a space
// or an equals sign.
const char* const kQtOptionenMitWert[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "style",
                                          "stylesheet",
                                          "session",
                                          "display",
                                          "geometry",
                                          "title",
                                          "icon",
                                          "name",
                                          "visual",
                                          "ncols",
                                          "qmljsdebugger"};
const char* const kQtSchalter[] = {"reverse",     "nograb", "dograb", "widgetcount",
                                   "testability", "cmap",   "sync"};

// The option as the user wrote it ("-geometri", "--farbe"), not as the
// parser names it; its value after "=" is left out.
QString WieGeschrieben(const QStringList& argumente, const QString& name) {
  for (qsizetype i = 1; i < argumente.size(); ++i) {
    const QString& argument = argumente[i];
    if (argument == QLatin1String("--")) break;
    const QString option = argument.section(QLatin1Char('='), 0, 0);
    if (option == QLatin1Char('-') + name || option == QLatin1String("--") + name) return option;
  }
  return (name.size() > 1 ? QStringLiteral("--") : QStringLiteral("-")) + name;
}

}  // namespace

void ProgrammversionSetzen() {
  QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Velmora"));
}

Befehl BefehlszeileLesen(const QStringList& argumente) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "Velmora, ein Lehrprogramm über Sortierverfahren: misst neun Verfahren auf denselben "
      "Daten und führt Bubble-, Selection-, Insertion- und Quick-Sort Schritt für Schritt "
      "vor."));
  const QCommandLineOption hilfe(
      QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
      QStringLiteral("Zeigt diese Hilfe an."));
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Zeigt die Versionsnummer an."));
  const QCommandLineOption zoom(
      QStringLiteral("zoom"),
      QStringLiteral("Vergrößert alle Fenster gleichmäßig um FAKTOR (0,5 bis 4, zum Beispiel "
                     "1,5 für einen Beamer). Der Wert gilt auch für spätere Starts; "
                     "--zoom 1 stellt die normale Größe wieder her. Passt ein Fenster nicht "
                     "auf den Bildschirm, wird der Zoom verkleinert."),
      QStringLiteral("FAKTOR"));
  parser.addOptions({hilfe, version, zoom});
  for (const char* name : kQtOptionenMitWert) {
    QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("WERT"));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
  for (const char* name : kQtSchalter) {
    QCommandLineOption qt(QString::fromLatin1(name));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }

  Befehl befehl;
  const auto fehler = [&befehl](const QString& text) {
    befehl.art = Befehl::Art::Fehler;
    befehl.status = 2;
    befehl.text =
        QStringLiteral("velmora: %1\n„velmora --help“ zeigt, was velmora versteht.\n").arg(text);
    return befehl;
  };
  if (!parser.parse(argumente)) {
    const QStringList unbekannt = parser.unknownOptionNames();
    if (!unbekannt.isEmpty()) {
      return fehler(QStringLiteral("Die Option „%1“ gibt es nicht.")
                        .arg(WieGeschrieben(argumente, unbekannt.first())));
    }
    return fehler(parser.errorText());
  }
  if (parser.isSet(hilfe)) {
    befehl.art = Befehl::Art::Hilfe;
    befehl.text = parser.helpText();
    // "Aufruf: velmora [Optionen]", not the path the program was started by.
    const QString aufgerufen = argumente.value(0);
    const qsizetype stelle = befehl.text.indexOf(aufgerufen);
    if (!aufgerufen.isEmpty() && stelle >= 0 && stelle < befehl.text.indexOf(QLatin1Char('\n'))) {
      befehl.text.replace(stelle, aufgerufen.size(), QStringLiteral("velmora"));
    }
    return befehl;
  }
  if (parser.isSet(version)) {
    befehl.art = Befehl::Art::Version;
    befehl.text = QStringLiteral("velmora %1\n").arg(QCoreApplication::applicationVersion());
    return befehl;
  }
  if (!parser.positionalArguments().isEmpty()) {
    return fehler(QStringLiteral("Mit „%1“ kann velmora nichts anfangen: es erwartet keine "
                                 "Dateien oder Wörter, nur Optionen.")
                      .arg(parser.positionalArguments().first()));
  }
  if (parser.isSet(zoom)) {
    const QString text = parser.value(zoom).trimmed();
    bool gelesen = false;
    // German writing first (1,5), the point as well (1.5).
    double wert = QLocale(QLocale::German).toDouble(text, &gelesen);
    if (!gelesen) wert = QLocale::c().toDouble(text, &gelesen);
    if (!gelesen || !(wert >= kZoomKleinster && wert <= kZoomGroesster)) {
      return fehler(QStringLiteral("Der Zoom muss eine Zahl von 0,5 bis 4 sein, zum Beispiel "
                                   "1,5; „%1“ ist keine.")
                        .arg(text));
    }
    befehl.zoom = wert;
  }
  return befehl;
}

double ZoomBestimmen(const Befehl& befehl, QSettings& einstellungen) {
  if (befehl.zoom) {
    einstellungen.setValue(kZoomSchluessel, *befehl.zoom);
    return *befehl.zoom;
  }
  bool gelesen = false;
  const double wert = einstellungen.value(kZoomSchluessel, 1.0).toDouble(&gelesen);
  // A value edited by hand into nonsense must not make the windows unusable.
  if (!gelesen || !(wert >= kZoomKleinster && wert <= kZoomGroesster)) return 1.0;
  return wert;
}

double PassenderZoom(double gewuenscht, QSizeF groesse, QSizeF frei, double plattform) {
  const double breit = (frei.width() - kRahmen.width()) / (groesse.width() * plattform);
  const double hoch = (frei.height() - kRahmen.height()) / (groesse.height() * plattform);
  const double passt = std::floor(std::min(breit, hoch) * 20 + 1e-9) / 20;
  if (passt >= gewuenscht) return gewuenscht;
  return std::max(passt, kZoomKleinster);
}

QString ZoomText(double zoom) {
  return QLocale(QLocale::German).toString(zoom, 'g', 4);
}

namespace {

// What every window needs at zoom 1, without its frame: the fixed layouts at
// their size, the series window at its smallest.
QSizeF FensterBedarf() {
  static_assert(kForm2InnenHoeheMitBaum <= TForm1::kInnenHoehe);
  // The menu bars' height follows the font, as the windows build them.
  QMenuBar leiste;
  leiste.setFont(Programmschrift());
  leiste.addMenu(QStringLiteral("&Vergleich"));
  const int menue = leiste.sizeHint().height();
  const QSize fenster[] = {
      {TForm1::kInnenBreite, TForm1::kInnenHoehe + menue},
      // The demonstration window at its widest: with its code panel, and at
      // its tallest: Heap-Sort's tree under the panel, which stays within the
      // comparison window's height and so costs no zoom.
      {std::max(TForm2::kInnenBreite, kForm2BreiteMitProgrammtext),
       std::max(TForm2::kInnenHoehe, kForm2InnenHoeheMitBaum) + menue},
      {TAboutBox::kBreite, TAboutBox::kHoehe},
      {TFormMessreihe::kMindestBreite, TFormMessreihe::kMindestHoehe},
  };
  QSize bedarf;
  for (const QSize& f : fenster) bedarf = bedarf.expandedTo(f);
  return QSizeF(bedarf);
}

// The application object takes Qt's own options out of the arguments: each
// new one must see them all again.
class Aufruf {
 public:
  Aufruf(int& argc, char** argv) : argc_(argc), argv_(argv), original_(argv, argv + argc + 1) {}
  std::unique_ptr<VelmoraAnwendung> Anwendung() {
    argc_ = static_cast<int>(original_.size()) - 1;
    std::copy(original_.begin(), original_.end(), argv_);
    return std::make_unique<VelmoraAnwendung>(argc_, argv_);
  }

 private:
  int& argc_;
  char** argv_;
  std::vector<char*> original_;
};

// Qt's scaling switched off for one application object, then put back.
class OhneSkalierung {
 public:
  OhneSkalierung() {
    for (size_t i = 0; i < std::size(kNamen); ++i) {
      gesetzt_[i] = qEnvironmentVariableIsSet(kNamen[i]);
      wert_[i] = qgetenv(kNamen[i]);
      qunsetenv(kNamen[i]);
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  }
  ~OhneSkalierung() {
    for (size_t i = 0; i < std::size(kNamen); ++i) {
      if (gesetzt_[i]) {
        qputenv(kNamen[i], wert_[i]);
      } else {
        qunsetenv(kNamen[i]);
      }
    }
  }

 private:
  static constexpr const char* kNamen[] = {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR",
                                           "QT_SCREEN_SCALE_FACTORS"};
  bool gesetzt_[std::size(kNamen)] = {};
  QByteArray wert_[std::size(kNamen)];
};

// Creates the application object at the zoom that lets every window fit the
// screen with the desktop's own scale (Xft.dpi, QT_SCALE_FACTOR, a high-
// density screen), whichever set it.
void ZoomEinpassen(Programmstart& start, double zoom, int& argc, char** argv) {
  Aufruf aufruf(argc, argv);
  // Qt reads its scale factor once, when the application object is made; a
  // factor the user set for all Qt programs is kept and multiplied.
  bool umgebungGelesen = false;
  double umgebung = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&umgebungGelesen);
  if (!umgebungGelesen || umgebung <= 0) umgebung = 1.0;
  const auto erzeugen = [&](double z) {
    start.anwendung.reset();
    if (z != 1.0 || umgebungGelesen) {
      qputenv("QT_SCALE_FACTOR", QByteArray::number(umgebung * z, 'g', 6));
    } else {
      qunsetenv("QT_SCALE_FACTOR");
    }
    start.zoom = z;
    start.anwendung = aufruf.Anwendung();
  };
  erzeugen(zoom);
  QScreen* schirm = QGuiApplication::primaryScreen();
  if (!schirm) return;

  const double verhaeltnis = schirm->devicePixelRatio();
  start.plattform = verhaeltnis / zoom;
  const QSizeF bedarf = FensterBedarf();
  QSize frei = (QSizeF(schirm->availableGeometry().size()) * verhaeltnis).toSize();
  if (verhaeltnis != std::floor(verhaeltnis)) {
    // Qt gives the free area in its own units, rounded: at 150 % that is a
    // device pixel off either way. An object without scaling measures it.
    start.anwendung.reset();
    OhneSkalierung ohne;
    const std::unique_ptr<VelmoraAnwendung> messung = aufruf.Anwendung();
    const QScreen* ungeteilt = QGuiApplication::primaryScreen();
    if (ungeteilt && ungeteilt->devicePixelRatio() == 1.0) {
      frei = ungeteilt->availableGeometry().size();
    }
  }
  const double passend = PassenderZoom(zoom, bedarf, QSizeF(frei), start.plattform);
  if (passend != zoom || !start.anwendung) erzeugen(passend);
  if (passend >= zoom) return;

  const int prozent = qRound(start.plattform * 100);
  const QString skalierung =
      prozent == 100 ? QString()
                     : QStringLiteral(" bei einer Bildschirmskalierung von %1 %").arg(prozent);
  start.hinweis = QStringLiteral(
                      "Mit dem Zoom %1 passen die Fenster%2 nicht auf diesen Bildschirm (%3 × %4 "
                      "Bildpunkte frei). Velmora verwendet daher den größten Zoom, der passt: %5.")
                      .arg(ZoomText(zoom), skalierung)
                      .arg(frei.width())
                      .arg(frei.height())
                      .arg(ZoomText(passend));
  start.hinweisFall = QStringLiteral("%1@%2x%3@%4 %")
                          .arg(ZoomText(zoom))
                          .arg(frei.width())
                          .arg(frei.height())
                          .arg(prozent);
}

}  // namespace

Programmstart AnwendungStarten(int& argc, char** argv) {
  Programmstart start;
  double zoom = 1.0;
  DeutschFestlegen();  // before the command line makes the first QLocale
  {
    // Help and version work without a display, so the command line is read
    // before any window system is asked.
    QCoreApplication kern(argc, argv);
    QtUebersetzungLaden(kern);
    const Befehl befehl = BefehlszeileLesen(QCoreApplication::arguments());
    if (befehl.art != Befehl::Art::Starten) {
      std::fputs(befehl.text.toLocal8Bit().constData(),
                 befehl.art == Befehl::Art::Fehler ? stderr : stdout);
      start.status = befehl.status;
      return start;
    }
    QSettings einstellungen;
    zoom = ZoomBestimmen(befehl, einstellungen);
  }

  ZoomEinpassen(start, zoom, argc, argv);
  return start;
}

void FensterEinpassen(const Programmstart&, QWidget* fenster) {
  InsBildWachen(fenster);
}

void ZoomHinweisZeigen(const Programmstart& start, QWidget* hauptfenster) {
  if (start.hinweis.isEmpty()) return;
  QSettings einstellungen;
  if (einstellungen.value(kHinweisSchluessel).toString() == start.hinweisFall) return;
  einstellungen.setValue(kHinweisSchluessel, start.hinweisFall);
  // After the event loop has drawn the main window, so the box stands over it.
  QTimer::singleShot(0, hauptfenster, [text = start.hinweis, hauptfenster] {
    ZeigeMeldung(MeldungsArt::Information, QStringLiteral("Informationen"), text, hauptfenster);
  });
}
