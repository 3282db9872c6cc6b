// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "lib/baseclss.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The stop tests fork; "threadsafe" re-runs the test in a fresh process, which is the sound way
  // under the sanitizers.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  KlassenRegistrieren();
  return RUN_ALL_TESTS();
}
