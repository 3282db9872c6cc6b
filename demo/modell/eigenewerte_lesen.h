// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading what the class typed into the dialog for its own numbers. Plain
// C++, so that every rule of the input is tested without a window.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The class's own numbers: whole numbers 0..9999, surrounding blanks and a
// sign in front allowed ("+5", "-0").
// grund, if given, receives why a text is none (German, without the field).
std::optional<uint16_t> EigenenWertLesen(const std::string& text, std::string* grund = nullptr);

// All eight numbers of the dialog, or the German message for the first text
// that is not one.
struct EigeneWerteErgebnis {
  std::array<uint16_t, 8> zahlen{};
  std::string fehler;  // empty when all eight are numbers
  int feld = 0;        // 1..8: the first text that is not; 0 when all are
};
EigeneWerteErgebnis EigeneWerteLesen(const std::array<std::string, 8>& texte);
