// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/fenster/rechteck.h"

#include <QPainter>

TRechteck::TRechteck(QWidget* eltern) : QWidget(eltern), farbe_(Qt::white) {}

void TRechteck::FarbeSetzen(const QColor& farbe) {
  farbe_ = farbe;
  update();
}

void TRechteck::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter maler(this);
  maler.setPen(QPen(Qt::black, 1));
  maler.setBrush(farbe_);
  // The outline lies on the shape's outermost pixels.
  maler.drawRect(0, 0, width() - 1, height() - 1);
}
