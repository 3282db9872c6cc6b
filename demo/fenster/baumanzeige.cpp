// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/fenster/baumanzeige.h"

#include <QPainter>
#include <bit>

#include "demo/fenster/rechteck.h"

namespace {

// Every level of the tree is 70 pixels high: up to 40 for a bar (the tallest
// bar, 80, at half its height), the position under it, and room for the edges.
constexpr int kStufe = 70;
constexpr int kBalkenRaum = 42;
constexpr int kBalkenBreite = 14;
constexpr int kLabelHoehe = 16;

}  // namespace

TBaum::TBaum(const std::array<TRechteck*, 8>& balken, QWidget* eltern)
    : QWidget(eltern), balken_(balken) {
  resize(kBreite, kHoehe);
  setAccessibleName(QStringLiteral("Baum der Positionen 1 bis 8"));
}

QPoint TBaum::Knoten(int k) const {
  const int stufe = std::bit_width(static_cast<unsigned>(k)) - 1;
  const int platz = k - (1 << stufe);
  const int x = kBreite * (2 * platz + 1) / (2 << stufe);
  return {x, stufe * kStufe + kBalkenRaum};
}

void TBaum::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.setRenderHint(QPainter::Antialiasing);
  // Edges first, from below a parent's position to the top of its child's
  // bar as tall as it stands now (its base line while it is hidden), so that
  // a short bar is not left hanging below the end of its edge.
  maler.setPen(QPen(palette().color(QPalette::Mid), 1));
  for (int k = 2; k <= 8; ++k) {
    const int kindHoehe = balken_[static_cast<size_t>(k - 1)]->height() / 2;
    const QPoint oben = Knoten(k / 2) + QPoint(0, kLabelHoehe + 2);
    const QPoint unten = Knoten(k) - QPoint(0, kindHoehe + 1);
    maler.drawLine(oben, unten);
  }
  maler.setRenderHint(QPainter::Antialiasing, false);
  for (int k = 1; k <= 8; ++k) {
    const TRechteck* bar = balken_[static_cast<size_t>(k - 1)];
    const QPoint basis = Knoten(k);
    // The base line marks the place while its bar is hidden.
    maler.setPen(QPen(palette().color(QPalette::Mid), 1));
    maler.drawLine(basis.x() - kBalkenBreite / 2 - 2, basis.y(), basis.x() + kBalkenBreite / 2 + 2,
                   basis.y());
    const int hoehe = bar->height() / 2;
    if (hoehe > 0) {
      maler.setPen(QPen(Qt::black, 1));
      maler.setBrush(bar->Farbe());
      maler.drawRect(basis.x() - kBalkenBreite / 2, basis.y() - hoehe, kBalkenBreite - 1, hoehe);
    }
    maler.setPen(palette().color(QPalette::WindowText));
    maler.drawText(QRect(basis.x() - 15, basis.y() + 1, 30, kLabelHoehe), Qt::AlignCenter,
                   QString::number(k));
  }
}
