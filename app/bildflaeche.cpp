// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bildflaeche.h"

#include <QFontMetrics>

#include "oberflaeche/schrift.h"

namespace {
QColor Farbe(uint32_t rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
}  // namespace

Bildflaeche::Bildflaeche(QImage& bild) : maler_(&bild), schriftfarbe_(Qt::black) {}

void Bildflaeche::SchriftSetzen(const std::string& name, int punkte, uint32_t rgb, bool fett) {
  // "MS Sans Serif" exists only on Windows; elsewhere the program's own sans
  // serif of the same size stands in for it.
  QFont schrift = Programmschrift();
  schrift.setFamilies(QStringList() << QString::fromStdString(name) << schrift.families());
  schrift.setPointSize(punkte);
  schrift.setBold(fett);
  maler_.setFont(schrift);
  schriftfarbe_ = Farbe(rgb);
}

void Bildflaeche::StiftfarbeSetzen(uint32_t rgb) {
  maler_.setPen(Farbe(rgb));
}

void Bildflaeche::TextAusgeben(int32_t x, int32_t y, const std::string& textUtf8) {
  // Text is drawn in the font's colour; the pen keeps its own for lines.
  const QPen stift = maler_.pen();
  maler_.setPen(schriftfarbe_);
  const QFontMetrics metrik(maler_.font());
  maler_.drawText(x, y + metrik.ascent(), QString::fromStdString(textUtf8));
  maler_.setPen(stift);
}
