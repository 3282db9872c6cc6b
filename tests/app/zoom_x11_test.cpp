// SPDX-License-Identifier: GPL-3.0-or-later
// Every window at the zoom the program settles on, on a real X display with
// a window manager: its frame lies on the screen (the demonstration window
// also at its largest, with the code panel and Heap-Sort's tree), and it is drawn at the
// scale the program announced. Then a second start with the remembered zoom:
// the same scale, and no second notice; the demonstration opens with the code
// panel remembered.
// Usage: zoom_x11_test ZOOM SCALE NOTICE [velmora's options...]
//   ZOOM: the zoom the program must settle on; SCALE: device pixels per
//   layout pixel that must result (ZOOM times the desktop's own scale);
//   NOTICE: ja when the first start must say that the zoom was reduced.
#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/programmfenster.h"
#include "app/programmstart.h"
#include "app/startoptionen.h"
#include "app/unitabout.h"
#include "demo/fenster/eigenewerte.h"
#include "demo/fenster/main2.h"
#include "messreihe/fenster/messreihefenster.h"
#include "oberflaeche/meldung.h"
#include "tests/gemeinsam/kinder.h"
#include "vergleich/fenster/main1.h"

namespace {

int fehler = 0;

void Pruefe(bool gut, const QString& was) {
  std::printf("%s %s\n", gut ? "ok:    " : "FEHLER:", qPrintable(was));
  if (!gut) ++fehler;
}

// Shown and framed by the window manager, which sets the frame afterwards.
void Zeigen(QWidget* fenster) {
  fenster->show();
  Pruefe(QTest::qWaitForWindowExposed(fenster),
         fenster->windowTitle() + QStringLiteral(" erscheint"));
  // A dialog may come without a frame now and then; its client area still counts.
  if (!QTest::qWaitFor([fenster] { return fenster->frameGeometry() != fenster->geometry(); },
                       3000)) {
    std::printf("(%s ohne Rahmen gemessen)\n", qPrintable(fenster->windowTitle()));
  }
  QTest::qWait(200);  // a move into the screen after the frame came
}

void Vermessen(QWidget* fenster, const QString& name, double skalierung, bool schliessen = true) {
  Zeigen(fenster);
  const double dpr = fenster->devicePixelRatio();
  // In device pixels, as the screen counts them.
  const auto geraet = [dpr](const QRect& r) {
    return QRect(QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
                 QSize(qRound(r.width() * dpr), qRound(r.height() * dpr)));
  };
  const QRect schirm = geraet(fenster->screen()->availableGeometry());
  const QRect rahmen = geraet(fenster->frameGeometry());
  // One device pixel for rounding at a fractional scale.
  const QRect erlaubt = schirm.adjusted(-1, -1, 1, 1);
  Pruefe(erlaubt.contains(rahmen), QStringLiteral("%1: Rahmen %2,%3 %4×%5 auf dem Bildschirm %6×%7")
                                       .arg(name)
                                       .arg(rahmen.x())
                                       .arg(rahmen.y())
                                       .arg(rahmen.width())
                                       .arg(rahmen.height())
                                       .arg(schirm.width())
                                       .arg(schirm.height()));
  Pruefe(std::abs(dpr - skalierung) < 1e-4,
         QStringLiteral("%1: gezeichnet mit %2 Bildpunkten je Pixel, erwartet %3")
             .arg(name)
             .arg(dpr)
             .arg(skalierung));
  // For looking at: ZOOM_BILDER names a folder for a picture of each window.
  const QString ordner = qEnvironmentVariable("ZOOM_BILDER");
  if (!ordner.isEmpty()) {
    fenster->grab().save(QStringLiteral("%1/%2-%3.png").arg(ordner, name).arg(skalierung));
  }
  if (schliessen) fenster->hide();
}

// Starts as main() does, with the given arguments, and measures every window.
void Starten(const QStringList& argumente, double zoom, double skalierung, bool hinweisErwartet) {
  std::vector<QByteArray> texte;
  for (const QString& a : argumente) texte.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& t : texte) argv.push_back(t.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(texte.size());

  // Each start is a new process for the user: the scale factor that a start
  // sets for Qt must not count as the user's for the next.
  const QByteArray faktor = qgetenv("QT_SCALE_FACTOR");
  const bool faktorGesetzt = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
  QStringList hinweise;
  MeldungsAbfangSetzen([&](MeldungsArt, const QString&, const QString& text) { hinweise << text; });
  Programmstart start = AnwendungStarten(argc, argv.data());
  if (!start.anwendung) {
    Pruefe(false, QStringLiteral("Das Programm startet nicht."));
    return;
  }
  std::printf("Start mit %s: Zoom %s, Bildschirmskalierung %g\n",
              qPrintable(argumente.mid(1).join(' ')), qPrintable(ZoomText(start.zoom)),
              start.plattform);
  ProgrammVorbereiten();
  {
    Programmfenster fenster = ProgrammfensterErzeugen();
    if (!fenster.vergleich) {
      Pruefe(false, QStringLiteral("Das Hauptfenster entsteht nicht."));
      return;
    }
    std::unique_ptr<TForm1>& form1 = fenster.vergleich;
    std::unique_ptr<TForm2>& form2 = fenster.demonstration;
    std::unique_ptr<TAboutBox>& about = fenster.info;
    std::unique_ptr<TFormMessreihe>& reihe = fenster.messreihe;

    form1->show();
    FensterEinpassen(start, form1.get());
    ZoomHinweisZeigen(start, form1.get());
    Pruefe(std::abs(start.zoom - zoom) < 1e-9,
           QStringLiteral("Zoom %1, erwartet %2").arg(ZoomText(start.zoom), ZoomText(zoom)));
    Vermessen(form1.get(), QStringLiteral("Sortiervergleich"), skalierung);
    if (hinweisErwartet) {
      // The screen as it is, to the device pixel (no window manager panel here).
      const QString frei =
          qEnvironmentVariable("ANZEIGE_GROESSE").replace(QLatin1Char('x'), QStringLiteral(" × ")) +
          QStringLiteral(" Bildpunkte frei");
      Pruefe(hinweise.size() == 1 &&
                 hinweise[0].endsWith(QStringLiteral("der passt: %1.").arg(ZoomText(zoom))) &&
                 hinweise[0].contains(frei),
             QStringLiteral("Hinweis: „%1“").arg(hinweise.join(QStringLiteral(" | "))));
    } else {
      Pruefe(
          hinweise.isEmpty(),
          QStringLiteral("kein Hinweis, gezeigt: „%1“").arg(hinweise.join(QStringLiteral(" | "))));
    }
    Vermessen(form2.get(), QStringLiteral("Sortierdemonstration"), skalierung, false);
    // At its largest: the code panel on and Heap-Sort running with its tree.
    Kind<QAction>(*form2, "ProgrammtextZeigen")->setChecked(true);
    QAction* heap = form2->findChild<QAction*>(QStringLiteral("AufsteigendHeap"));
    Pruefe(heap != nullptr, QStringLiteral("Heap-Sort im Menü"));
    if (heap) heap->trigger();
    QTest::qWait(300);  // the window manager follows the new size
    Vermessen(form2.get(), QStringLiteral("Sortierdemonstration-Heap-Programmtext"), skalierung,
              false);
    // The panel stays on: the second start opens the demonstration with it
    // remembered, as wide as it gets from the start.
    Vermessen(Kind<TEigeneWerte>(*form2, "EigeneWerteDialog"), QStringLiteral("Eigene Werte"),
              skalierung);
    form2->hide();
    Vermessen(about.get(), QStringLiteral("Info"), skalierung);
    Vermessen(reihe.get(), QStringLiteral("Messreihe"), skalierung);
  }
  MeldungsAbfangSetzen({});
  start.anwendung.reset();
  if (faktorGesetzt) {
    qputenv("QT_SCALE_FACTOR", faktor);
  } else {
    qunsetenv("QT_SCALE_FACTOR");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("Aufruf: zoom_x11_test ZOOM SKALIERUNG ja|nein [Optionen von velmora ...]\n",
               stderr);
    return 2;
  }
  // Settings of this test alone: the remembered zoom and notice start empty.
  QTemporaryDir einstellungen;
  qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
  QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
  QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
  ProgrammversionSetzen();
  const double zoom = QLocale::c().toDouble(QString::fromLatin1(argv[1]));
  const double skalierung = QLocale::c().toDouble(QString::fromLatin1(argv[2]));
  QStringList argumente{QStringLiteral("velmora")};
  for (int i = 4; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);

  Starten(argumente, zoom, skalierung, qstrcmp(argv[3], "ja") == 0);
  // The next start without options: the remembered wish, fitted again, and
  // the notice is not repeated.
  Starten({QStringLiteral("velmora")}, zoom, skalierung, false);
  std::printf("%s\n", fehler ? "FEHLGESCHLAGEN" : "BESTANDEN");
  return fehler ? 1 : 0;
}
