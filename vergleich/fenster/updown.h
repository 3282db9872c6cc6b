// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QToolButton;

// A vertical arrow pair that is not bound to any field: it only says which
// arrow was clicked and keeps its own position within its range.
class TUpDown : public QWidget {
  Q_OBJECT
 public:
  enum class Pfeil { Auf, Ab };
  explicit TUpDown(QWidget* eltern);

  int Min = 0;
  int Max = 100;
  int Increment = 1;
  int Position = 0;

  QToolButton* PfeilAuf() const { return auf_; }
  QToolButton* PfeilAb() const { return ab_; }

 signals:
  void Geklickt(TUpDown::Pfeil pfeil);

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void Schritt(Pfeil pfeil);
  QToolButton* auf_;
  QToolButton* ab_;
};
