// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/programmbild.h"

#include <QPainter>

#include "oberflaeche/schrift.h"

namespace {
void MotivZeichnen(QPainter& maler, const QRect& rahmen) {
  maler.setRenderHint(QPainter::TextAntialiasing);
  // The font is 30/147 of the frame's height, so the motif scales with its frame: 30 pixels in the
  // 200 x 147 picture.
  maler.setFont(Programmschrift(rahmen.height() * 30 / 147, true));
  maler.setPen(QColor(255, 0, 0));
  // Each line is a third of the height. The first starts half a line down, and the second starts a
  // quarter line below the first one's end.
  const int zeile = rahmen.height() / 3;
  maler.drawText(QRect(rahmen.left(), rahmen.top() + zeile / 2, rahmen.width(), zeile),
                 Qt::AlignCenter, QStringLiteral("Mathematik"));
  maler.drawText(
      QRect(rahmen.left(), rahmen.top() + zeile / 2 + zeile + zeile / 4, rahmen.width(), zeile),
      Qt::AlignCenter, QStringLiteral("Informatik"));
}
}  // namespace

QPixmap Programmbild() {
  QPixmap bild(200, 147);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  MotivZeichnen(maler, bild.rect());
  return bild;
}

QImage Programmsymbol(int kante) {
  QImage bild(kante, kante, QImage::Format_ARGB32);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  // The motif keeps its 200:147 shape and is centred vertically: a 64-pixel edge gives a height of
  // 47, starting at 8.
  const int hoehe = kante * 147 / 200;
  MotivZeichnen(maler, QRect(0, (kante - hoehe) / 2, kante, hoehe));
  return bild;
}
