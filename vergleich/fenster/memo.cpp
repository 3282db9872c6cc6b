// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/fenster/memo.h"

#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {
// Margin in pixels on each side of the text, used both when painting and in the scroll ranges.
constexpr int kRand = 4;
}

TMemo::TMemo(QWidget* eltern) : QAbstractScrollArea(eltern) {
  setFocusPolicy(Qt::NoFocus);
  // With both bars always shown, the viewport keeps its size as lines arrive and the widest width
  // changes.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // Sets the ranges once, so an empty memo starts with nothing to scroll.
  BalkenAnpassen();
}

qreal TMemo::TabAbstand() const {
  return QFontMetricsF(font()).horizontalAdvance(QStringLiteral("00000"));
}

qreal TMemo::Breite(const QString& zeile) {
  const QFontMetricsF metrik(font());
  const qreal tab = TabAbstand();
  qreal x = 0;
  for (const auto& stueck : QStringView(zeile).split(QLatin1Char('\t'))) {
    // Every piece after the first starts at the next tab stop beyond x: with tab 40, x = 25 moves
    // to 40, and x = 40 moves on to 80.
    if (stueck.data() != zeile.constData()) x = (std::floor(x / tab) + 1) * tab;
    const QString text = stueck.toString();
    // Widths are cached per piece text and survive Leeren, so values that repeat across pages are
    // measured only once.
    auto gefunden = stueckbreiten_.constFind(text);
    if (gefunden == stueckbreiten_.cend()) {
      gefunden = stueckbreiten_.insert(text, metrik.horizontalAdvance(text));
    }
    x += *gefunden;
  }
  return x;
}

void TMemo::Leeren() {
  zeilen_.clear();
  vermessen_ = 0;
  breiteste_ = 0;
  BalkenAnpassen();
  viewport()->update();
}

void TMemo::ZeileHinzufuegen(const QString& zeile) {
  zeilen_.append(zeile);
  // All lines appended in one burst share a single queued Vermessen; the flag is cleared when it
  // runs.
  if (!vermessungAngefordert_) {
    vermessungAngefordert_ = true;
    QMetaObject::invokeMethod(this, &TMemo::Vermessen, Qt::QueuedConnection);
  }
  viewport()->update();
}

void TMemo::Vermessen() {
  vermessungAngefordert_ = false;
  // Returns without touching the bars when no new line came in.
  if (vermessen_ >= zeilen_.size()) return;
  // Only lines from vermessen_ onward are measured; breiteste_ only grows until Leeren resets it.
  for (; vermessen_ < zeilen_.size(); ++vermessen_) {
    breiteste_ = std::max(breiteste_, Breite(zeilen_[vermessen_]));
  }
  BalkenAnpassen();
}

void TMemo::BalkenAnpassen() {
  const int zeilenhoehe = fontMetrics().lineSpacing();
  // At least one line counts as visible, so the page step never becomes 0: a height of 208 with
  // spacing 20 gives 10 lines, and 25 lines then scroll over 0..15.
  const int sichtbar = std::max(1, (viewport()->height() - 2 * kRand) / zeilenhoehe);
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(zeilen_.size()) - sichtbar));
  verticalScrollBar()->setPageStep(sichtbar);
  // The horizontal range is the widest line plus both margins minus the viewport width, or 0 when
  // everything fits.
  horizontalScrollBar()->setRange(
      0, std::max(0, static_cast<int>(std::ceil(breiteste_)) + 2 * kRand - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth() * 2);
}

void TMemo::resizeEvent(QResizeEvent* ereignis) {
  QAbstractScrollArea::resizeEvent(ereignis);
  BalkenAnpassen();
}

void TMemo::paintEvent(QPaintEvent*) {
  Vermessen();  // a repaint may come before the queued measuring
  QPainter maler(viewport());
  maler.setPen(palette().color(QPalette::Text));
  const QFontMetricsF metrik(font());
  const int zeilenhoehe = fontMetrics().lineSpacing();
  const qreal tab = TabAbstand();
  const int erste = verticalScrollBar()->value();
  const qreal links = kRand - horizontalScrollBar()->value();
  // Paints from the scroll position onward, covering the lines that fit in the viewport plus two
  // for partly visible ones, but never past the last line.
  const int letzte =
      std::min(static_cast<int>(zeilen_.size()), erste + viewport()->height() / zeilenhoehe + 2);
  for (int i = erste; i < letzte; ++i) {
    const qreal y = kRand + (i - erste) * zeilenhoehe + metrik.ascent();
    qreal x = 0;
    const QString& zeile = zeilen_[i];
    for (const auto& stueck : QStringView(zeile).split(QLatin1Char('\t'))) {
      // Uses the same tab rule as Breite, so painted positions match the measured widths; empty
      // pieces draw nothing but still move x to the next stop.
      if (stueck.data() != zeile.constData()) x = (std::floor(x / tab) + 1) * tab;
      if (!stueck.isEmpty()) {
        // Pieces that start beyond the right edge are skipped, but x still advances past them.
        if (links + x < viewport()->width())
          maler.drawText(QPointF(links + x, y), stueck.toString());
        x += metrik.horizontalAdvance(stueck.toString());
      }
    }
  }
}
