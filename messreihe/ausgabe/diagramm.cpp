// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/ausgabe/diagramm.h"

#include <QBuffer>
#include <QChart>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "messreihe/ausgabe/ausgabe.h"

namespace {

// One fixed colour per method, so that a method keeps its colour whatever
// else is chosen.
QColor Farbe(Methode methode) {
  static const QColor kFarben[kAnzahlMethoden] = {
      QColor(0xd6, 0x27, 0x28), QColor(0xff, 0x7f, 0x0e), QColor(0x8c, 0x56, 0x4b),
      QColor(0x94, 0x67, 0xbd), QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f),
      QColor(0xbc, 0xbd, 0x22), QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c)};
  return kFarben[static_cast<int>(methode)];
}

// Times on the axis in the unit whose smallest decade still reads as a plain
// decimal (0,0001 at the least): below that the German number format would
// switch to 1E-05.
struct Zeiteinheit {
  const char* name;
  double jeSekunde;
};
Zeiteinheit EinheitFuer(double kleinsteZeit) {
  const double dekade = kleinsteZeit > 0 ? std::floor(std::log10(kleinsteZeit)) : 0;
  if (dekade >= -4) return {"s", 1.0};
  if (dekade >= -7) return {"ms", 1e3};
  return {"µs", 1e6};
}

QString AchsenTitel(Messgroesse groesse, const Zeiteinheit& einheit) {
  switch (groesse) {
    case Messgroesse::Zeit:
      return QStringLiteral("Zeit in %1 (Median)").arg(QString::fromUtf8(einheit.name));
    case Messgroesse::Vergleiche:
      return QStringLiteral("Vergleiche");
    case Messgroesse::Zuweisungen:
      break;
  }
  return QStringLiteral("Zuweisungen");
}

// Whole powers of ten around the values, so that the log axis has ticks.
void Bereich(QLogValueAxis* achse, double kleinster, double groesster) {
  if (!(kleinster > 0) || !(groesster > 0)) {
    kleinster = 1;
    groesster = 10;
  }
  double unten = std::pow(10.0, std::floor(std::log10(kleinster)));
  double oben = std::pow(10.0, std::ceil(std::log10(groesster)));
  if (oben <= unten) oben = unten * 10;
  // 10 to a negative power is a hair above the decade in binary: the axis
  // would put its first tick (and label) one decade higher.
  achse->setRange(unten * (1 - 1e-9), oben * (1 + 1e-9));
}

}  // namespace

void DiagrammFuellen(QChart& chart, const std::vector<Messpunkt>& punkte,
                     const std::vector<Methode>& methoden, Messgroesse groesse) {
  chart.removeAllSeries();
  for (QAbstractAxis* achse : chart.axes()) {
    chart.removeAxis(achse);
    delete achse;
  }
  // Numbers as the table writes them (1.000.000; 0,001): the chart formats
  // its labels with its locale. 16 digits print every count and every
  // decade of a time in full, without an exponent.
  chart.setLocale(QLocale(QLocale::German, QLocale::Germany));
  chart.setLocalizeNumbers(true);
  const QString format = QStringLiteral("%.16g");
  auto* x = new QLogValueAxis;
  x->setBase(10);
  x->setLabelFormat(format);
  x->setTitleText(QStringLiteral("Anzahl n"));
  x->setMinorTickCount(8);  // a series spans only a decade or two of n
  double kleinsteZeit = 0;
  for (const Messpunkt& p : punkte) {
    if (groesse == Messgroesse::Zeit && !p.ausgelassen && p.zeit > 0 &&
        std::find(methoden.begin(), methoden.end(), p.methode) != methoden.end()) {
      kleinsteZeit = kleinsteZeit > 0 ? std::min(kleinsteZeit, p.zeit) : p.zeit;
    }
  }
  const Zeiteinheit einheit = EinheitFuer(kleinsteZeit);
  const double faktor = groesse == Messgroesse::Zeit ? einheit.jeSekunde : 1.0;
  auto* y = new QLogValueAxis;
  y->setBase(10);
  y->setLabelFormat(format);
  y->setTitleText(AchsenTitel(groesse, einheit));
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);

  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  auto erweitern = [](double& lo, double& hi, double v) {
    lo = lo > 0 ? std::min(lo, v) : v;
    hi = std::max(hi, v);
  };
  for (Methode m : methoden) {
    auto* linie = new QLineSeries;
    QString name = QString::fromUtf8(VerfahrensName(m));
    if (const auto k = Wachstumsexponent(punkte, m, groesse)) {
      name += QStringLiteral("  ") + QString::fromStdString(ExponentText(*k));
    }
    linie->setName(name);
    linie->setColor(Farbe(m));
    linie->setPointsVisible(true);
    for (const Messpunkt& p : punkte) {
      if (p.methode != m || p.ausgelassen) continue;
      const double wert = Messwert(p, groesse) * faktor;
      if (!(wert > 0)) continue;  // a log axis has no place for 0
      linie->append(p.anzahl, wert);
      erweitern(xMin, xMax, p.anzahl);
      erweitern(yMin, yMax, wert);
    }
    chart.addSeries(linie);
    linie->attachAxis(x);
    linie->attachAxis(y);
  }
  Bereich(x, xMin, xMax);
  Bereich(y, yMin, yMax);
  chart.legend()->setAlignment(Qt::AlignRight);
}

bool DiagrammSpeichern(const std::vector<Messpunkt>& punkte, const std::vector<Methode>& methoden,
                       Messgroesse groesse, const QString& datei, QSize bildgroesse,
                       QString& fehler) {
  const QString endung = QFileInfo(datei).suffix().toLower();
  if (endung != QLatin1String("png") && endung != QLatin1String("svg")) {
    fehler =
        QStringLiteral("Das Diagramm wird als .png- oder .svg-Datei gespeichert, nicht als „%1“.")
            .arg(QFileInfo(datei).fileName());
    return false;
  }
  // A chart of its own in a scene of its own: no window is needed, and the
  // picture does not depend on the size of the window's chart.
  QGraphicsScene szene;
  auto* chart = new QChart;  // owned by the scene
  szene.addItem(chart);
  DiagrammFuellen(*chart, punkte, methoden, groesse);
  chart->setTitle(punkte.empty() ? QStringLiteral("Messreihe")
                                 : QStringLiteral("Messreihe, %1 gefüllt")
                                       .arg(QString::fromUtf8(FuellungsName(punkte[0].fuellung))));
  chart->resize(bildgroesse);
  const QRectF ziel(QPointF(0, 0), QSizeF(bildgroesse));

  // Drawn into memory first and saved as the CSV is: a full disk must not leave a picture cut
  // off, nor cost a good one that was there before.
  QByteArray daten;
  bool gut = false;
  if (endung == QLatin1String("png")) {
    QImage bild(bildgroesse, QImage::Format_ARGB32);
    if (bild.isNull()) throw std::bad_alloc();
    bild.fill(Qt::white);
    {
      QPainter maler(&bild);
      maler.setRenderHint(QPainter::Antialiasing);
      szene.render(&maler, ziel, ziel);
    }
    QBuffer puffer(&daten);
    gut = puffer.open(QIODevice::WriteOnly) && bild.save(&puffer, "PNG");
  } else {
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(bildgroesse);
    svg.setResolution(96);
    svg.setViewBox(ziel);
    svg.setTitle(QStringLiteral("Messreihe"));
    QPainter maler;
    if (maler.begin(&svg)) {
      szene.render(&maler, ziel, ziel);
      gut = maler.end();
    }
  }
  if (!gut || daten.isEmpty()) {
    fehler = QStringLiteral("Das Diagramm lässt sich nicht zeichnen.");
    return false;
  }
  return DateiSpeichern(daten, datei, fehler);
}
