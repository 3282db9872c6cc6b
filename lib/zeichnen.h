// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface TChar::paintValue draws on; the program supplies one over its image control.
#include <cstdint>
#include <string>

class Zeichenflaeche {
 public:
  virtual ~Zeichenflaeche() = default;
  // Colours are 0xRRGGBB.
  virtual void SchriftSetzen(const std::string& name, int punkte, uint32_t rgb, bool fett) = 0;
  virtual void StiftfarbeSetzen(uint32_t rgb) = 0;
  // Draws the text with its top-left corner at (x, y), in pixels of the surface.
  virtual void TextAusgeben(int32_t x, int32_t y, const std::string& textUtf8) = 0;
};
