// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/schrift.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace {

void SerifenlosSetzen(QFont& schrift) {
  // The families are tried in this order. The style hint picks a sans serif when none of them is
  // installed.
  schrift.setFamilies(QStringList()
                      << QStringLiteral("Liberation Sans") << QStringLiteral("Arial")
                      << QStringLiteral("Nimbus Sans") << QStringLiteral("Helvetica"));
  schrift.setStyleHint(QFont::SansSerif);
}

}  // namespace

void AnwendungsschriftPruefen() {
  QFont schrift = QApplication::font();
  // QFontInfo describes the font actually matched, not the one asked for, so this tests what the
  // desktop really delivers.
  if (!QFontInfo(schrift).fixedPitch()) return;
  // The desktop font's size is kept; only the families change.
  SerifenlosSetzen(schrift);
  // Without a class name this also replaces the desktop's fonts for menus and message boxes.
  QApplication::setFont(schrift);
}

QFont Programmschrift(int pixel, bool fett) {
  QFont schrift;
  SerifenlosSetzen(schrift);
  schrift.setPixelSize(pixel);
  schrift.setBold(fett);
  return schrift;
}

QFont Festbreitenschrift(int pixel) {
  QFont schrift;
  schrift.setFamilies(QStringList()
                      << QStringLiteral("Liberation Mono") << QStringLiteral("Cousine")
                      << QStringLiteral("Courier New") << QStringLiteral("DejaVu Sans Mono"));
  schrift.setStyleHint(QFont::TypeWriter);
  schrift.setFixedPitch(true);
  schrift.setPixelSize(pixel);
  return schrift;
}

QLabel* Umbruchlabel(QWidget* eltern, const QString& text, const QRect& ort) {
  auto* label = new QLabel(text, eltern);
  label->setWordWrap(true);
  label->setGeometry(ort);
  QFont schrift = label->font();
  // Letter spacing shrinks in 1% steps and stops at the first that fits the label's height. If
  // none fits, 85% stays.
  for (int prozent = 100; prozent >= 85; prozent -= 1) {
    schrift.setLetterSpacing(QFont::PercentageSpacing, prozent);
    const QRect noetig =
        QFontMetrics(schrift).boundingRect(QRect(0, 0, ort.width(), 1000), Qt::TextWordWrap, text);
    if (noetig.height() <= ort.height()) break;
  }
  label->setFont(schrift);
  return label;
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, int links, int oben) {
  auto* label = new QLabel(text, eltern);
  label->move(links, oben);
  // The place set by move stays; adjustSize only changes the size to fit the text.
  label->adjustSize();
  return label;
}
