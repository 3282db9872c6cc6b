/*
 * Builds a font whose families are tried in order, with a sans serif style hint as the last
 * resort, sized in pixels rather than points.
 */
#include "schrift.h"

#include <QStringList>

QFont Programmschrift(int pixel, bool fett) {
  QFont schrift;
  schrift.setFamilies(QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("Arial")
                                    << QStringLiteral("Nimbus Sans")
                                    << QStringLiteral("Helvetica"));
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(pixel);
  schrift.setBold(fett);
  return schrift;
}
