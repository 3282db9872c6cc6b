// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/modell/bildschirmleser.h"

namespace {

// The step engines colour a bar red while it is compared or moved, teal once
// it stands where it belongs; the index labels mark the pair of positions a
// step works between.
const char* Bedeutung(Farbe farbe) {
  switch (farbe) {
    case Farbe::Rot:
      return "wird verglichen oder bewegt";
    case Farbe::Petrol:
      return "sortiert";
    case Farbe::Gelb:
      return "erster Index";
    case Farbe::Hellgruen:
      return "zweiter Index";
    case Farbe::Oliv:
      return "beide Indizes";
    case Farbe::Schwarz:
    case Farbe::Flaeche:
      break;
  }
  return "";
}

std::string Platz(int32_t stelle) {
  if (stelle == -1) return "Hilfszelle V";
  if (stelle == 0) return "Hilfszelle H";
  return "Element " + std::to_string(stelle);
}

}  // namespace

std::string BalkenText(int32_t stelle, int32_t wert, Farbe farbe) {
  // A bar of height 0, or one in the background colour, shows nothing.
  // A hidden bar comes in the face colour; an own number may well be 0.
  if (wert < 0 || farbe == Farbe::Flaeche) return Platz(stelle) + ": leer";
  std::string text = Platz(stelle) + ": " + std::to_string(wert);
  const std::string bedeutung = Bedeutung(farbe);
  if (!bedeutung.empty()) text += ", " + bedeutung;
  return text;
}

std::string IndexText(int32_t stelle, Farbe farbe) {
  std::string text = "Index " + std::to_string(stelle);
  const std::string bedeutung = Bedeutung(farbe);
  if (!bedeutung.empty()) text += ", " + bedeutung;
  return text;
}
