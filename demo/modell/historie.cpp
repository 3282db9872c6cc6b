// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/modell/historie.h"

#include <utility>

bool tsortdemo::ZurueckMoeglich() const {
  return !historie_.empty();
}

void tsortdemo::HistorieLeeren() {
  historie_.clear();
  fenster_->ZurueckFreigeben(false);
}

// The stack is moved out of the entry before pop_back destroys it; ProgrammStandZeigen then
// redraws the code panel from the restored Schritt.
void tsortdemo::SchrittZurueck() {
  if (historie_.empty()) return;
  Stand& stand = historie_.back();
  ZustandFelder() = stand.zustand;
  Stapel = std::move(stand.stapel);
  fenster_->AnzeigeSetzen(stand.anzeige);
  historie_.pop_back();
  fenster_->ZurueckFreigeben(!historie_.empty());
  ProgrammStandZeigen();
}

// A missing stack is stored as nullptr, and an existing one as the object its copy() returns.
void tsortdemo::SchrittMerken() {
  historie_.push_back(Stand{ZustandFelder(), Stapel ? Stapel->copy() : nullptr, Anzeige()});
  fenster_->ZurueckFreigeben(true);
}
