// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/fenster/beschaeftigt.h"

#include <QPainter>
#include <QTimerEvent>
#include <algorithm>

TBeschaeftigt::TBeschaeftigt(QWidget* eltern) : QFrame(eltern) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setMaximumSize(sizeHint());
  setMinimumSize(sizeHint());
}

void TBeschaeftigt::showEvent(QShowEvent* ereignis) {
  QFrame::showEvent(ereignis);
  schritt_ = 0;
  takt_.start(200, Qt::CoarseTimer, this);
}

void TBeschaeftigt::hideEvent(QHideEvent* ereignis) {
  takt_.stop();
  QFrame::hideEvent(ereignis);
}

QRect TBeschaeftigt::Block() const {
  // A block a fifth of the track wide, moving by half its width a step and
  // starting again at the left once it has left the track at the right.
  const QRect bahn = contentsRect();
  const int breite = std::max(2, bahn.width() / 5);
  const int schritte = 2 * (bahn.width() + breite - 1) / breite;
  const int links = bahn.left() - breite + (schritt_ % schritte + 1) * breite / 2;
  return QRect(links, bahn.top(), breite, bahn.height()).intersected(bahn);
}

void TBeschaeftigt::timerEvent(QTimerEvent* ereignis) {
  if (ereignis->timerId() != takt_.timerId()) {
    QFrame::timerEvent(ereignis);
    return;
  }
  const QRect vorher = Block();
  ++schritt_;
  update(vorher.united(Block()));
}

void TBeschaeftigt::paintEvent(QPaintEvent* ereignis) {
  QFrame::paintEvent(ereignis);
  QPainter maler(this);
  maler.fillRect(Block(), palette().color(QPalette::Highlight));
}
