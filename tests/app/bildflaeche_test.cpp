// SPDX-License-Identifier: GPL-3.0-or-later
// What a character value paints through the Qt drawing surface.
#include <gtest/gtest.h>

#include <QImage>

#include "lib/baseclss.h"
#include "app/bildflaeche.h"

namespace {

// The bounding box of the non-white pixels, or a null rect.
QRect Tinte(const QImage& bild) {
  QRect kasten;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      if (bild.pixelColor(x, y) != Qt::white) kasten |= QRect(x, y, 1, 1);
    }
  }
  return kasten;
}

TEST(BildflaecheTest, CharacterIsDrawnDarkBelowAndRightOfItsCorner) {
  QImage bild(80, 60, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    Bildflaeche flaeche(bild);
    TChar zeichen('W');
    zeichen.paintValue(flaeche, 20, 15);
  }
  const QRect kasten = Tinte(bild);
  ASSERT_FALSE(kasten.isNull());
  EXPECT_GE(kasten.left(), 20);
  EXPECT_GE(kasten.top(), 15);
  EXPECT_LT(kasten.bottom(), 15 + 20);
  // Black text: the darkest pixel is (nearly) black, not coloured.
  int dunkelste = 255;
  for (int y = kasten.top(); y <= kasten.bottom(); ++y)
    for (int x = kasten.left(); x <= kasten.right(); ++x)
      dunkelste = std::min(dunkelste, qGray(bild.pixel(x, y)));
  EXPECT_LT(dunkelste, 60);
}

}  // namespace
