// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/modell/eigenewerte_lesen.h"

#include <algorithm>

namespace {

// Empty text counts as no digits, so a lone sign such as "+" or "-" fails here and is reported as
// not a whole number; only the ASCII digits 0 to 9 pass, so a second sign or a decimal point fails
// too.
bool NurZiffern(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char z) { return z >= '0' && z <= '9'; });
}

}  // namespace

// Only spaces and tabs are trimmed from both ends, then at most one leading sign is split off. For
// example, "  -007 " becomes text "-007", betrag "007" and ziffern "7", so it is refused as
// smaller than 0.
std::optional<uint16_t> EigenenWertLesen(const std::string& roh, std::string* grund) {
  const auto leer = [](char z) { return z == ' ' || z == '\t'; };
  size_t anfang = 0;
  size_t ende = roh.size();
  while (anfang < ende && leer(roh[anfang])) ++anfang;
  while (ende > anfang && leer(roh[ende - 1])) --ende;
  const std::string text = roh.substr(anfang, ende - anfang);

  // A sign is allowed as on a pocket calculator: "+5" is 5, "-0" is 0.
  const bool vorzeichen = !text.empty() && (text[0] == '+' || text[0] == '-');
  const std::string betrag = vorzeichen ? text.substr(1) : text;
  std::string warum;
  if (text.empty()) {
    warum = "Es ist keine Zahl eingetragen.";
  } else if (!NurZiffern(betrag)) {
    warum = "„" + text + "“ ist keine ganze Zahl.";
  } else {
    // Leading zeros count for nothing; beyond them, more than four digits
    // are too many, so no number is read that could overflow.
    const std::string ziffern =
        betrag.substr(std::min(betrag.find_first_not_of('0'), betrag.size() - 1));
    // For all-zero digits find_first_not_of returns npos, and the min clamps it to the last
    // character, so "000" becomes "0". That is why "-0" and "-000" are accepted as 0.
    if (text[0] == '-' && ziffern != "0") {
      warum = text + " ist kleiner als 0.";
    } else if (ziffern.size() <= 4) {
      return static_cast<uint16_t>(std::stoi(ziffern));
    } else {
      warum = text + " ist größer als 9999.";
    }
  }
  // The reason is written only when a target is given; the result is empty either way.
  if (grund) *grund = warum;
  return std::nullopt;
}

// Reading stops at the first text that is not a number, so fehler and feld name only that one;
// zahlen keeps the numbers read before it, and the rest stay 0.
EigeneWerteErgebnis EigeneWerteLesen(const std::array<std::string, 8>& texte) {
  EigeneWerteErgebnis ergebnis;
  for (size_t k = 0; k < 8; ++k) {
    std::string grund;
    const std::optional<uint16_t> zahl = EigenenWertLesen(texte[k], &grund);
    if (!zahl) {
      ergebnis.fehler = "Wert " + std::to_string(k + 1) + ": " + grund +
                        " Erlaubt sind ganze Zahlen von 0 bis 9999.";
      ergebnis.feld = static_cast<int>(k + 1);
      return ergebnis;
    }
    ergebnis.zahlen[k] = *zahl;
  }
  return ergebnis;
}
