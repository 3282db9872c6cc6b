// SPDX-License-Identifier: GPL-3.0-or-later
// The series' chart writes its numbers as the table does: German grouping and
// decimal comma on every axis, in the window and in the exported pictures.
#include <gtest/gtest.h>

#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "messreihe/ausgabe/diagramm.h"

namespace {

struct Achsenfall {
  const char* name;
  Messgroesse groesse;
  std::vector<Messpunkt> punkte;
  QStringList erwartet;  // labels and titles that must be there
};

Messpunkt Punkt(Methode m, int32_t n, double zeit, uint64_t vergleiche) {
  Messpunkt p;
  p.methode = m;
  p.anzahl = n;
  p.zeit = p.cpuZeit = zeit;
  p.vergleiche = vergleiche;
  p.zuweisungen = vergleiche / 2;
  return p;
}

const std::vector<Achsenfall>& Faelle() {
  static const std::vector<Achsenfall> faelle = {
      {"Vergleiche bis in die Milliarden",
       Messgroesse::Vergleiche,
       {Punkt(Methode::Bubble, 1000, 0.001, 499500), Punkt(Methode::Bubble, 100000, 9, 4999950000)},
       {"1.000", "10.000", "100.000", "100.000.000", "1.000.000.000", "10.000.000.000"}},
      {"Zeiten in Sekunden mit Komma",
       Messgroesse::Zeit,
       {Punkt(Methode::Quick, 10000, 0.0004, 150000), Punkt(Methode::Quick, 20000000, 2.5, 5e8)},
       {"Zeit in s (Median)", "0,0001", "0,001", "0,01", "0,1", "1", "10", "10.000.000",
        "100.000.000"}},
      // Below 0,0001 s the German format would write 1E-05: such times come in ms or µs.
      {"Kurze Zeiten in Millisekunden",
       Messgroesse::Zeit,
       {Punkt(Methode::Heap, 1, 2e-7, 0), Punkt(Methode::Heap, 1000, 3e-5, 9000)},
       {"Zeit in ms (Median)", "0,0001", "0,001", "0,01", "0,1", "1", "1.000"}},
      {"Sehr kurze Zeiten in Mikrosekunden",
       Messgroesse::Zeit,
       {Punkt(Methode::Shell, 1, 3e-9, 0), Punkt(Methode::Shell, 1000, 3e-5, 9000)},
       {"Zeit in µs (Median)", "0,001", "0,01", "1", "100"}},
  };
  return faelle;
}

// A number as German writing has it: 1.000.000 and 0,001, nothing else.
const QRegularExpression kDeutscheZahl(QStringLiteral("^\\d{1,3}(\\.\\d{3})*(,\\d+)?$"));
const QRegularExpression kZahlAehnlich(QStringLiteral("^[-+0-9.,eE]+$"));

void Pruefen(const Achsenfall& fall, const QStringList& texte) {
  for (const QString& text : texte) {
    if (kZahlAehnlich.match(text).hasMatch()) {
      EXPECT_TRUE(kDeutscheZahl.match(text).hasMatch()) << text.toStdString();
    }
  }
  for (const QString& text : fall.erwartet) {
    EXPECT_TRUE(texte.contains(text))
        << text.toStdString() << " fehlt unter " << texte.join(QStringLiteral(" | ")).toStdString();
  }
}

}  // namespace

TEST(DiagrammAchsenTest, EveryAxisWritesGermanNumbersInTheWindowAndInTheSvg) {
  QTemporaryDir ordner;
  for (const Achsenfall& fall : Faelle()) {
    SCOPED_TRACE(fall.name);
    std::vector<Methode> methoden;
    for (const Messpunkt& p : fall.punkte) methoden.push_back(p.methode);

    // The window's chart: its labels are text items in its scene.
    QGraphicsScene szene;
    auto* chart = new QChart;
    szene.addItem(chart);
    DiagrammFuellen(*chart, fall.punkte, methoden, fall.groesse);
    chart->resize(1000, 700);
    QStringList imFenster;
    for (QGraphicsItem* element : szene.items()) {
      if (auto* t = dynamic_cast<QGraphicsTextItem*>(element)) imFenster << t->toPlainText();
      if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(element)) imFenster << t->text();
    }
    imFenster.removeAll(QString());
    Pruefen(fall, imFenster);

    // The export draws the same chart: its texts stand in the SVG.
    const QString datei = ordner.filePath(QStringLiteral("achsen.svg"));
    QString fehler;
    ASSERT_TRUE(
        DiagrammSpeichern(fall.punkte, methoden, fall.groesse, datei, QSize(1000, 700), fehler))
        << fehler.toStdString();
    QFile svg(datei);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(svg.readAll());
    QStringList imBild;
    const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (auto treffer = text.globalMatch(inhalt); treffer.hasNext();) {
      imBild << treffer.next().captured(1).trimmed();
    }
    imBild.removeAll(QString());
    Pruefen(fall, imBild);
  }
}
