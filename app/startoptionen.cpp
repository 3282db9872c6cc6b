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
#include <cstdlib>
#include <iterator>
#include <vector>

#include "app/unitabout.h"
#include "demo/fenster/main2.h"
#include "demo/fenster/programmtafel.h"
#include "messreihe/fenster/messreihefenster.h"
#include "oberflaeche/anwendung.h"
#include "oberflaeche/befehlszeile.h"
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
  const QString programm = QStringLiteral("velmora");
  const auto fehler = [&befehl, &programm](const QString& text) {
    befehl.art = Befehl::Art::Fehler;
    befehl.status = 2;
    befehl.text = BefehlszeilenFehler(programm, text);
    return befehl;
  };
  if (!parser.parse(argumente)) return fehler(ParserFehler(parser, argumente));
  if (parser.isSet(hilfe)) {
    befehl.art = Befehl::Art::Hilfe;
    befehl.text = HilfeText(parser, argumente, programm);
    return befehl;
  }
  if (parser.isSet(version)) {
    befehl.art = Befehl::Art::Version;
    befehl.text = QStringLiteral("velmora %1\n").arg(QCoreApplication::applicationVersion());
    return befehl;
  }
  if (!parser.positionalArguments().isEmpty()) {
    return fehler(UnerwartetesArgument(programm, parser.positionalArguments().first()));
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

std::optional<double> UmgebungsfaktorLesen(const QByteArray& wert, QString& warnung) {
  warnung.clear();
  const QByteArray text = wert.trimmed();
  if (text.isEmpty()) return std::nullopt;
  bool gelesen = false;
  const double faktor = text.toDouble(&gelesen);
  // Qt would draw a style's frames at a scale of nan or 0,001 and crash, and
  // at 10 no window fits any screen, however far the zoom goes down.
  if (gelesen && std::isfinite(faktor) && faktor >= kZoomKleinster && faktor <= kZoomGroesster) {
    return faktor;
  }
  warnung = QStringLiteral(
                "velmora: QT_SCALE_FACTOR=„%1“ ist kein Maßstab, mit dem sich zeichnen lässt "
                "(er muss von 0,5 bis 4 reichen); Velmora lässt ihn weg.\n")
                .arg(QString::fromLocal8Bit(text));
  return std::nullopt;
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

// Qt's notes while it makes the application object, held back until it is made.
struct GehalteneMeldung {
  QtMsgType art;
  const char* kategorie;  // a logging category's name lives as long as the program
  QString text;
};
std::vector<GehalteneMeldung>* gehalteneMeldungen = nullptr;

// The display Qt is told of: X11's option -display, otherwise DISPLAY.
QString anzeigeName;

QString GenannteAnzeige(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    const QByteArray option(argv[i]);
    if (option == "-display" || option == "--display") return QString::fromLocal8Bit(argv[i + 1]);
  }
  return qEnvironmentVariable("DISPLAY");
}

// One German sentence for a display Qt cannot reach.
QString KeineAnzeigeText() {
  const QString welche = anzeigeName.isEmpty() ? QStringLiteral("DISPLAY ist nicht gesetzt")
                                               : QStringLiteral("Anzeige „%1“").arg(anzeigeName);
  return QStringLiteral(
             "velmora: Velmora findet keine grafische Anzeige, auf der es seine Fenster öffnen "
             "kann (%1); ohne Anzeige misst velmora-messreihe auf der Kommandozeile.\n")
      .arg(welche);
}

// Where Qt cannot start its window system (no display, one that is gone), it
// says so in English and aborts from inside the application object's
// constructor; the only place to step in is its fatal note. Its other notes
// (the failed connection) would only repeat the German sentence.
void AnzeigeWache(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
  if (art == QtFatalMsg) {
    std::fputs(KeineAnzeigeText().toLocal8Bit().constData(), stderr);
    std::fflush(nullptr);
    std::_Exit(kKeineAnzeige);
  }
  gehalteneMeldungen->push_back({art, kontext.category, text});
}

// The application object, or the program ends with kKeineAnzeige. Qt's notes
// while it is made are said afterwards, as Qt would have said them.
std::unique_ptr<VelmoraAnwendung> AnwendungAufDerAnzeige(int& argc, char** argv) {
  std::vector<GehalteneMeldung> meldungen;
  gehalteneMeldungen = &meldungen;
  anzeigeName = GenannteAnzeige(argc, argv);
  const QtMessageHandler vorher = qInstallMessageHandler(AnzeigeWache);
  auto anwendung = std::make_unique<VelmoraAnwendung>(argc, argv);
  qInstallMessageHandler(vorher);
  gehalteneMeldungen = nullptr;
  for (const GehalteneMeldung& m : meldungen) {
    const QMessageLogger melder(nullptr, 0, nullptr, m.kategorie);
    const QByteArray text = m.text.toUtf8();
    switch (m.art) {
      case QtDebugMsg:
        melder.debug("%s", text.constData());
        break;
      case QtInfoMsg:
        melder.info("%s", text.constData());
        break;
      case QtWarningMsg:
        melder.warning("%s", text.constData());
        break;
      default:
        melder.critical("%s", text.constData());
        break;
    }
  }
  return anwendung;
}

// The application object takes Qt's own options out of the arguments: each
// new one must see them all again.
class Aufruf {
 public:
  Aufruf(int& argc, char** argv) : argc_(argc), argv_(argv), original_(argv, argv + argc + 1) {}
  std::unique_ptr<VelmoraAnwendung> Anwendung() {
    argc_ = static_cast<int>(original_.size()) - 1;
    std::copy(original_.begin(), original_.end(), argv_);
    return AnwendungAufDerAnzeige(argc_, argv_);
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
void ZoomEinpassen(Programmstart& start, double zoom, std::optional<double> faktor, int& argc,
                   char** argv) {
  Aufruf aufruf(argc, argv);
  // Qt reads its scale factor once, when the application object is made; a
  // factor the user set for all Qt programs is kept and multiplied.
  const double umgebung = faktor.value_or(1.0);
  const auto erzeugen = [&](double z) {
    start.anwendung.reset();
    if (z != 1.0 || faktor) {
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

  QString warnung;
  const std::optional<double> faktor = UmgebungsfaktorLesen(qgetenv("QT_SCALE_FACTOR"), warnung);
  std::fputs(warnung.toLocal8Bit().constData(), stderr);
  ZoomEinpassen(start, zoom, faktor, argc, argv);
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
