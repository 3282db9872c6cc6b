// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/fenster/updown.h"

#include <QToolButton>
#include <algorithm>

TUpDown::TUpDown(QWidget* eltern)
    : QWidget(eltern), auf_(new QToolButton(this)), ab_(new QToolButton(this)) {
  auf_->setArrowType(Qt::UpArrow);
  ab_->setArrowType(Qt::DownArrow);
  for (auto* knopf : {auf_, ab_}) {
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setAutoRepeat(true);
  }
  connect(auf_, &QToolButton::clicked, this, [this] { Schritt(Pfeil::Auf); });
  connect(ab_, &QToolButton::clicked, this, [this] { Schritt(Pfeil::Ab); });
}

void TUpDown::resizeEvent(QResizeEvent*) {
  const int oben = height() / 2;
  auf_->setGeometry(0, 0, width(), oben);
  ab_->setGeometry(0, oben, width(), height() - oben);
}

void TUpDown::Schritt(Pfeil pfeil) {
  // The position moves within the range like the platform's arrow pair; the
  // handler decides on the count by itself.
  Position = pfeil == Pfeil::Auf ? std::min(Max, Position + Increment)
                                 : std::max(Min, Position - Increment);
  emit Geklickt(pfeil);
}
