#include "schrift.h"

QFont Programmschrift(int pixel, bool fett) {
  QFont schrift;
  schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                       QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(pixel);
  schrift.setBold(fett);
  return schrift;
}
