// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight positions of the demonstration as a binary tree: position k has
// the children 2k and 2k + 1, so that a heap is seen as the tree it stands
// for. Each node is drawn as its bar is, half as high and in the same colour,
// with its position under it; the tree reads the bars, so it always shows
// what they show.
#include <QWidget>
#include <array>

class TRechteck;

class TBaum : public QWidget {
  Q_OBJECT
 public:
  // balken holds the bars of the positions 1..8, in this order.
  TBaum(const std::array<TRechteck*, 8>& balken, QWidget* eltern);

  // The place of node k (1..8): the middle of its bar's base line.
  QPoint Knoten(int k) const;

  static constexpr int kBreite = 240;
  static constexpr int kHoehe = 280;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  std::array<TRechteck*, 8> balken_;
};
