// SPDX-License-Identifier: GPL-3.0-or-later
// Trial presses for practice: what the next steps would do, asked of the
// engines themselves and taken back with what the step back keeps.
#include <utility>

#include "demo/modell/historie.h"
#include "demo/modell/mitschrift.h"

void tsortdemo::Probieren(DemoFenster& beobachter, const std::function<void()>& versuch) {
  Stand vorher{ZustandFelder(), Stapel ? Stapel->copy() : nullptr, Anzeige()};
  const size_t tiefe = historie_.size();
  DemoFenster* ziel = mitschrift_->ZielTauschen(&beobachter);
  versuch();
  ZustandFelder() = vorher.zustand;
  Stapel = std::move(vorher.stapel);
  while (historie_.size() > tiefe) historie_.pop_back();
  mitschrift_->BildSetzen(vorher.anzeige);
  mitschrift_->ZielTauschen(ziel);
}

void tsortdemo::ZeileAnfuegen(const std::string& zeile) {
  fenster_->MeldungZeileHinzufuegen(zeile);
}
