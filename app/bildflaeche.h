// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of the class library over a Qt image: what the value
// objects paint lands on the image's canvas.
#include <QFont>
#include <QImage>
#include <QPainter>

#include "lib/zeichnen.h"

class Bildflaeche : public Zeichenflaeche {
 public:
  explicit Bildflaeche(QImage& bild);

  void SchriftSetzen(const std::string& name, int punkte, uint32_t rgb, bool fett) override;
  void StiftfarbeSetzen(uint32_t rgb) override;
  void TextAusgeben(int32_t x, int32_t y, const std::string& textUtf8) override;

 private:
  QPainter maler_;
  QColor schriftfarbe_;
};
