/*
 * Builds a new pixmap on each call, drawn with the program's bold sans serif at 30 pixels.
 */
#include "programmbild.h"

#include <QPainter>

#include "schrift.h"

QPixmap Programmbild() {
  QPixmap bild(200, 147);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::TextAntialiasing);
  maler.setFont(Programmschrift(30, true));
  maler.setPen(QColor(255, 0, 0));
  // Each word centres in its own 50-pixel band.
  maler.drawText(QRect(0, 18, 200, 50), Qt::AlignCenter, QStringLiteral("Mathematik"));
  maler.drawText(QRect(0, 80, 200, 50), Qt::AlignCenter, QStringLiteral("Informatik"));
  return bild;
}
