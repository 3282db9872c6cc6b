// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in a proportional font, also where the only fonts are
// those the package depends on: ctest runs these a second time with a font
// configuration that knows Liberation alone (app_schrift_nur_liberation),
// where fontconfig's "sans-serif" is Liberation Mono.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

#include "oberflaeche/schrift.h"

namespace {

TEST(SchriftTest, NoTextOfTheProgramFallsToAFixedWidthFont) {
  // Qt's own widgets take the class's font where the desktop sets one.
  for (const char* klasse : {"QWidget", "QMenu", "QMenuBar", "QMessageBox", "QLabel", "QPushButton",
                             "QLineEdit", "QTreeView", "QHeaderView", "QComboBox"}) {
    const QFontInfo schrift(QApplication::font(klasse));
    EXPECT_FALSE(schrift.fixedPitch()) << klasse << ": " << schrift.family().toStdString();
  }
  const QFontInfo programm(Programmschrift());
  EXPECT_FALSE(programm.fixedPitch()) << programm.family().toStdString();
  EXPECT_TRUE(QFontInfo(Festbreitenschrift(12)).fixedPitch());
}

}  // namespace
