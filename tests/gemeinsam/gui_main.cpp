// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for GUI tests: a real application object on Qt's offscreen
// platform unless the caller chose another one (xcb, to watch the tests).
#include <gtest/gtest.h>

#include "oberflaeche/anwendung.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  VelmoraAnwendung anwendung(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
