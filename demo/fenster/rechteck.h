// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One bar of the demonstration and of the dialog's preview.
#include <QColor>
#include <QWidget>

// A rectangle shape: solid fill in its colour with a 1-pixel black outline.
class TRechteck : public QWidget {
  Q_OBJECT
 public:
  explicit TRechteck(QWidget* eltern);
  void FarbeSetzen(const QColor& farbe);
  QColor Farbe() const { return farbe_; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QColor farbe_;
};
