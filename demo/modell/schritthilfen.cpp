// SPDX-License-Identifier: GPL-3.0-or-later
// The steps every engine is built from: a copy, a colouring, a third of an exchange.
#include "demo/modell/demo.h"

void tsortdemo::ElementKopieren(int32_t von, int32_t nach, Farbe farbe) {
  Feld[nach] = Feld[von];
  fenster_->RechteckZeichnen(nach, Feld[nach], farbe);
}

void tsortdemo::ElementeFaerben(int32_t a, int32_t b, Farbe farbe) {
  fenster_->RechteckZeichnen(a, Feld[a], farbe);
  if (b != a) fenster_->RechteckZeichnen(b, Feld[b], farbe);
}

void tsortdemo::TauschSchritt(int32_t phase, uint8_t a, uint8_t b) {
  switch (phase) {
    case 1:
      ElementKopieren(a, 0, Farbe::Rot);
      break;
    case 2:
      ElementKopieren(b, a, Farbe::Rot);
      break;
    case 3:
      ElementKopieren(0, b, Farbe::Rot);
      // H keeps its value; only its bar goes.
      fenster_->RechteckZeichnen(0, 0, Farbe::Flaeche);
      break;
    default:
      break;
  }
}

void tsortdemo::LabelsNeutral() {
  const DemoAnzeige& bild = Anzeige();
  for (uint8_t k = 1; k <= 8; ++k) {
    const std::optional<Farbe>& farbe = bild.labels[k - 1u];
    if (farbe && *farbe != Farbe::Schwarz) fenster_->IndexFaerben(k, Farbe::Schwarz);
  }
}
