// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QBasicTimer>
#include <QFrame>

// The busy indicator beside the status text: a block that steps along a
// sunken track five times a second. A few small repaints a second cost the
// window's thread almost nothing while a core runs beside it.
class TBeschaeftigt : public QFrame {
  Q_OBJECT
 public:
  explicit TBeschaeftigt(QWidget* eltern = nullptr);
  QSize sizeHint() const override { return {120, 14}; }
  int Schritt() const { return schritt_; }

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;
  void timerEvent(QTimerEvent* ereignis) override;
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QRect Block() const;
  QBasicTimer takt_;
  int schritt_ = 0;
};
