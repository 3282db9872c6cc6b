// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/fenster/programmtafel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "demo/modell/programmtext.h"
#include "demo/modell/verfahrenstabelle.h"
#include "oberflaeche/schrift.h"
#include "oberflaeche/zugang.h"

namespace {

constexpr int kRand = 3;
// Line numbers take two digits and a blank.
constexpr int kNummernZeichen = 3;
// Lit lines: the yellow of the index labels, black text on it stays legible
// on a projector.
const QColor kHell(255, 255, 0);
const QColor kNummer(110, 110, 110);
// The variables of Quick-Sort need two lines.
constexpr int kVariablenZeilen = 2;

QStringList Text(std::span<const char* const> text) {
  QStringList zeilen;
  for (const char* zeile : text) zeilen << QString::fromUtf8(zeile);
  return zeilen;
}

}  // namespace

TProgrammtext::TProgrammtext(QWidget* eltern) : QWidget(eltern) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
}

void TProgrammtext::Setzen(const QStringList& zeilen, uint32_t hell) {
  if (zeilen == zeilen_ && hell == hell_) return;
  zeilen_ = zeilen;
  hell_ = hell;
  update();
}

QList<int> TProgrammtext::HelleZeilen() const {
  QList<int> helle;
  for (int k = 1; k <= zeilen_.size() && k < 32; ++k) {
    if (hell_ & (uint32_t{1} << k)) helle << k;
  }
  return helle;
}

int TProgrammtext::Zeilenhoehe() const {
  return font().pixelSize() + 1;
}

int TProgrammtext::Hoehe() const {
  return static_cast<int>(zeilen_.size()) * Zeilenhoehe();
}

void TProgrammtext::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  const QFontMetrics masse(font());
  const int hoch = Zeilenhoehe();
  const int ziffer = masse.horizontalAdvance(QLatin1Char('0'));
  // The backgrounds first: a descender may reach into the next row.
  for (int k = 0; k < zeilen_.size(); ++k) {
    if (hell_ & (uint32_t{1} << (k + 1))) maler.fillRect(0, k * hoch, width(), hoch, kHell);
  }
  for (int k = 0; k < zeilen_.size(); ++k) {
    const int grundlinie = k * hoch + (hoch + masse.ascent() - masse.descent()) / 2;
    const QString nummer = QString::number(k + 1);
    maler.setPen(hell_ & (uint32_t{1} << (k + 1)) ? Qt::black : kNummer);
    maler.drawText(ziffer * (kNummernZeichen - 1) - masse.horizontalAdvance(nummer), grundlinie,
                   nummer);
    maler.setPen(Qt::black);
    maler.drawText(ziffer * kNummernZeichen, grundlinie, zeilen_[k]);
  }
}

TProgrammtafel::TProgrammtafel(QWidget* eltern, const QRect& ort) : QFrame(eltern) {
  setGeometry(ort);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  Programmtext = new TProgrammtext(this);
  Variablen = new QLabel(this);
  Variablen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  {
    QPalette v = Variablen->palette();
    v.setColor(QPalette::WindowText, Qt::black);
    Variablen->setPalette(v);
  }
  // The lit lines are its description, set with every step; the variables
  // are heard by their text.
  Benennen(Programmtext, "Programmtext", QStringLiteral("Programmtext"), QString());
  Benennen(Variablen, "Variablen");
  SchriftWaehlen();
}

void TProgrammtafel::SchriftWaehlen() {
  struct Programm {
    QStringList zeilen;
    int hoehe;  // the panel's height it is shown in
  };
  std::vector<Programm> programme;
  for (const DemoVerfahren* verfahren : DemoVerfahrenTabelle()) {
    if (!verfahren->programm) continue;
    programme.push_back(
        {Text(verfahren->programm->text), verfahren->baum ? kProgrammtafelHoeheMitBaum : height()});
  }
  const int breit = kProgrammtafelBreite - 2 * (lineWidth() + kRand);
  // 14 pixels reads well from the back of a classroom; smaller only where a
  // program would not fit otherwise.
  QFont schrift = Festbreitenschrift(14);
  for (int pixel = 14; pixel >= 10; --pixel) {
    schrift = Festbreitenschrift(pixel);
    const QFontMetrics masse(schrift);
    bool passt = true;
    for (const Programm& programm : programme) {
      int laengste = 0;
      for (const QString& zeile : programm.zeilen) {
        laengste = std::max(laengste, masse.horizontalAdvance(zeile));
      }
      laengste += masse.horizontalAdvance(QLatin1Char('0')) * kNummernZeichen;
      const int noetig = static_cast<int>(programm.zeilen.size()) * (pixel + 1) +
                         kVariablenZeilen * masse.lineSpacing() + kRand;
      passt = passt && laengste <= breit && noetig <= programm.hoehe - 2 * (lineWidth() + kRand);
    }
    if (passt) break;
  }
  Programmtext->setFont(schrift);
  Variablen->setFont(schrift);
  Einrichten();
}

void TProgrammtafel::HoeheSetzen(int hoehe) {
  if (hoehe == height()) return;
  resize(width(), hoehe);
  Einrichten();
}

void TProgrammtafel::Einrichten() {
  const int innen = lineWidth() + kRand;
  const int breit = width() - 2 * innen;
  const int hoch = height() - 2 * innen;
  const int variablenHoehe = kVariablenZeilen * QFontMetrics(Variablen->font()).lineSpacing();
  Programmtext->setGeometry(innen, innen, breit, hoch - variablenHoehe - kRand);
  Variablen->setGeometry(innen, innen + hoch - variablenHoehe, breit, variablenHoehe);
}

void TProgrammtafel::StandZeigen(const ProgrammStand& stand) {
  Programmtext->Setzen(Text(stand.text), stand.zeilen);
  QStringList variablen;
  for (const std::string& zeile : stand.variablen) variablen << QString::fromStdString(zeile);
  Variablen->setText(variablen.join(QLatin1Char('\n')));
  // What a screen reader says: the lit lines, and the variables as the label reads.
  Programmtext->setAccessibleDescription(QString::fromStdString(ZeilenAnsage(stand)));
}
