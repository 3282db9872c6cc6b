#include "app/startoptionen.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "demo/programmtafel.h"
#include "oberflaeche/anwendung.h"
#include "oberflaeche/meldung.h"
#include "oberflaeche/uebersetzung.h"

namespace {

const QString kZoomSchluessel = QStringLiteral("Anzeige/Zoom");
const QString kHinweisSchluessel = QStringLiteral("Anzeige/ZoomHinweisGezeigt");

// The comparison window is the tallest: client area 778 × 601 under its menu bar;
// the demonstration window with its code panel the widest.
const QSizeF kGroesstesFenster(std::max(778, kForm2BreiteMitProgrammtext), 620);
// What a window manager adds around a window: title bar and borders, in device pixels.
const QSizeF kRahmen(12, 40);

// Qt's own options, read by the application object after this parser: they
// pass here unseen so that "velmora -style fusion" keeps working.
const char* const kQtOptionenMitWert[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "style",         "stylesheet", "session",
    "display"};
const char* const kQtSchalter[] = {"reverse", "nograb", "dograb", "widgetcount"};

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
      return fehler(QStringLiteral("Die Option „-%1%2“ gibt es nicht.")
                        .arg(unbekannt.first().size() > 1 ? QStringLiteral("-") : QString(),
                             unbekannt.first()));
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
  return std::max(passt, std::min(gewuenscht, 1.0));
}

QString ZoomText(double zoom) {
  return QLocale(QLocale::German).toString(zoom, 'g', 4);
}

Programmstart AnwendungStarten(int& argc, char** argv) {
  Programmstart start;
  double zoom = 1.0;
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

  // Qt reads its scale factor once, when the application object is made; a
  // factor the user set for all Qt programs is kept and multiplied.
  bool umgebungGelesen = false;
  double umgebung = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&umgebungGelesen);
  if (!umgebungGelesen || umgebung <= 0) umgebung = 1.0;
  const auto faktorSetzen = [&](double z) {
    if (z != 1.0 || umgebungGelesen) {
      qputenv("QT_SCALE_FACTOR", QByteArray::number(umgebung * z, 'g', 6));
    }
  };
  faktorSetzen(zoom);
  start.zoom = zoom;
  start.anwendung = std::make_unique<VelmoraAnwendung>(argc, argv);
  QScreen* schirm = QGuiApplication::primaryScreen();
  if (zoom <= 1.0 || !schirm) return start;

  const double pixelverhaeltnis = schirm->devicePixelRatio();
  const QSize frei = (QSizeF(schirm->availableGeometry().size()) * pixelverhaeltnis).toSize();
  const double passend =
      PassenderZoom(zoom, kGroesstesFenster, QSizeF(frei), pixelverhaeltnis / zoom);
  if (passend >= zoom) return start;
  start.anwendung.reset();
  faktorSetzen(passend);
  start.zoom = passend;
  start.anwendung = std::make_unique<VelmoraAnwendung>(argc, argv);
  start.hinweis = QStringLiteral(
                      "Mit dem Zoom %1 passen die Fenster nicht auf diesen Bildschirm (%2 × %3 "
                      "Bildpunkte frei). Velmora verwendet daher den größten Zoom, der passt: %4.")
                      .arg(ZoomText(zoom))
                      .arg(frei.width())
                      .arg(frei.height())
                      .arg(ZoomText(passend));
  start.hinweisFall =
      QStringLiteral("%1@%2x%3").arg(ZoomText(zoom)).arg(frei.width()).arg(frei.height());
  return start;
}

void FensterEinpassen(const Programmstart& start, QWidget* fenster) {
  if (start.zoom == 1.0) return;
  // Once the window manager has put its frame around the window.
  QTimer::singleShot(0, fenster, [fenster] {
    const QScreen* schirm = fenster->screen();
    if (!schirm) return;
    const QRect frei = schirm->availableGeometry();
    const QRect rahmen = fenster->frameGeometry();
    const int links =
        std::max(frei.left(), std::min(rahmen.left(), frei.right() + 1 - rahmen.width()));
    const int oben =
        std::max(frei.top(), std::min(rahmen.top(), frei.bottom() + 1 - rahmen.height()));
    if (links != rahmen.left() || oben != rahmen.top()) fenster->move(links, oben);
  });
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
