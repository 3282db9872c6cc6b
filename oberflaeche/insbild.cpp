// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/insbild.h"

#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

void InsBildRuecken(QWidget* fenster) {
  const QScreen* schirm = fenster->screen();
  if (!schirm) return;
  const QRect frei = schirm->availableGeometry();
  const QRect rahmen = fenster->frameGeometry();
  // The inner min keeps the frame's right edge inside the free area; the outer max then wins when
  // the frame is wider than the screen, so the left edge stays visible. With free 0..1919 and a
  // 300-wide frame at 1800: min(1800, 1620) gives 1620.
  const int links =
      std::max(frei.left(), std::min(rahmen.left(), frei.right() + 1 - rahmen.width()));
  const int oben =
      std::max(frei.top(), std::min(rahmen.top(), frei.bottom() + 1 - rahmen.height()));
  // Only a changed place moves the window, so one already in view gets no move.
  if (links != rahmen.left() || oben != rahmen.top()) fenster->move(links, oben);
}

void InsBildWachen(QWidget* fenster) {
  auto* wache = new QObject(fenster);  // owned by the window, gone after three seconds
  // The timer is a child of wache, so deleting wache after three seconds also stops the 50 ms
  // ticks.
  auto* takt = new QTimer(wache);
  QObject::connect(takt, &QTimer::timeout, wache, [fenster] { InsBildRuecken(fenster); });
  takt->start(50);
  QTimer::singleShot(0, wache, [fenster] { InsBildRuecken(fenster); });
  QTimer::singleShot(3000, wache, &QObject::deleteLater);
}

void InsBildHolen(QWidget* fenster) {
  fenster->show();
  fenster->raise();
  fenster->activateWindow();
}
