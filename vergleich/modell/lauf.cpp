// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <functional>
#include <string>

#include "vergleich/modell/vergleich.h"
#include "vergleich/modell/zahltext.h"

namespace {

constexpr size_t kFeldBytes = sizeof(uint16_t) * tsortVergleich::kFeldGroesse;

}  // namespace

void tsortVergleich::Sichern() {
  std::memcpy(Kopie.get(), Feld.get(), kFeldBytes);
}

void tsortVergleich::Wiederherstellen() {
  std::memcpy(Feld.get(), Kopie.get(), kFeldBytes);
}

void tsortVergleich::MethodeMessen(Methode methode) {
  // The thread that runs the core stamps both ends itself, right before the
  // core's first step and after its last: handing the core to a worker and
  // back is no part of the method's time. The status text is set just before
  // and painted while the core runs.
  const Verfahren& verfahren = VerfahrenVon(methode);
  const std::function<void()> kern = [this, &verfahren] {
    Startzeit = std::chrono::steady_clock::now();
    (this->*verfahren.werkbank)();
    Endzeit = std::chrono::steady_clock::now();
  };
  fenster_.StatusSetzen(verfahren.status);
  fenster_.KernAusfuehren(kern);

  const auto dauer = Endzeit - Startzeit;
  fenster_.ErgebnisSetzen(methode, DauerFormatieren(dauer), SekundenFormatieren(dauer));
  fenster_.EreignisseVerarbeiten();
}

void tsortVergleich::Vergleichen(bool alle) {
  Sichern();
  for (const Verfahren& v : AlleVerfahren()) fenster_.ErgebnisSetzen(v.methode, "", "");
  fenster_.EreignisseVerarbeiten();
  Anzahl = alle ? AnzahlAlle : AnzahlHoehere;

  // The first of all methods runs whatever Abbruch says, on the input as it
  // is; every later one only while no abort was asked for, each on a fresh
  // copy of the same input.
  try {
    bool erste = alle;
    for (const Verfahren& v : AlleVerfahren()) {
      if (!alle && !v.hoeher) continue;
      if (erste) {
        erste = false;
        MethodeMessen(v.methode);
        continue;
      }
      if (Abbruch) continue;
      Wiederherstellen();
      MethodeMessen(v.methode);
    }
  } catch (...) {
    // A run that fails midway leaves the input as the fill made it, not half
    // sorted, and no status of a method that is not running.
    Wiederherstellen();
    fenster_.StatusSetzen("");
    Abbruch = false;
    throw;
  }

  fenster_.StatusSetzen("");
  Abbruch = false;
  Zustand = 0;  // the last method left the array sorted
}
