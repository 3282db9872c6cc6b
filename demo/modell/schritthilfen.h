// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the engines share beyond the members of tsortdemo.
#include <cstdint>

// Positions go to the labels as bytes: -1 becomes 255, 0 and 9 stay, and
// none of them has a label.
inline uint8_t Byte(int32_t stelle) {
  return static_cast<uint8_t>(stelle);
}
