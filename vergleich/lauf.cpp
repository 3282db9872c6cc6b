#include <cstring>
#include <functional>
#include <string>

#include "vergleich/vergleich.h"
#include "vergleich/zahltext.h"

namespace {

struct Eintrag {
  Methode methode;
  const char* status;
  void (tsortVergleich::*kern)();  // Shell-Sort is run from its first gap instead
};

// The nine methods in the order of a run, with their status texts and cores.
constexpr Eintrag kMethoden[kAnzahlMethoden] = {
    {Methode::Bubble, "Führe Bubble-Sort durch", &tsortVergleich::BubbleSort},
    {Methode::Shaker, "Führe Shaker-Sort durch", &tsortVergleich::ShakerSort},
    {Methode::Auswahl, "Führe Direktes Auswählen durch", &tsortVergleich::DirektesAuswaehlen},
    {Methode::EinOhneM, "Führe Direktes Einfügen ohne Marke durch",
     &tsortVergleich::EinfuegenOhneMarke},
    {Methode::EinMitM, "Führe Direktes Einfügen mit Marke durch",
     &tsortVergleich::EinfuegenMitMarke},
    {Methode::EinMitBS, "Führe Direktes Einfügen mit binärer Suche durch",
     &tsortVergleich::EinfuegenBinaer},
    {Methode::Shell, "Führe Shell-Sort ohne Marke durch", nullptr},
    {Methode::Heap, "Führe Heap-Sort durch", &tsortVergleich::HeapSort},
    {Methode::Quick, "Führe Quick-Sort durch", &tsortVergleich::QuickSort},
};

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
  const Eintrag& eintrag = kMethoden[static_cast<int>(methode)];
  const std::function<void()> kern = [this, &eintrag] {
    Startzeit = std::chrono::steady_clock::now();
    if (eintrag.kern) {
      (this->*eintrag.kern)();
    } else {
      ShellSortAb(StartSchrittweite());
    }
    Endzeit = std::chrono::steady_clock::now();
  };
  fenster_.StatusSetzen(eintrag.status);
  fenster_.KernAusfuehren(kern);

  const auto dauer = Endzeit - Startzeit;
  fenster_.ErgebnisSetzen(methode, DauerFormatieren(dauer), SekundenFormatieren(dauer));
  fenster_.EreignisseVerarbeiten();
}

void tsortVergleich::Vergleichen(bool alle) {
  Sichern();
  for (const Eintrag& e : kMethoden) fenster_.ErgebnisSetzen(e.methode, "", "");
  fenster_.EreignisseVerarbeiten();
  Anzahl = alle ? AnzahlAlle : AnzahlHoehere;

  // Bubble-Sort runs whatever Abbruch says; every later method only while no
  // abort was asked for, each on a fresh copy of the same input.
  try {
    int erste = static_cast<int>(Methode::Heap);
    if (alle) {
      MethodeMessen(Methode::Bubble);
      erste = static_cast<int>(Methode::Shaker);
    }
    for (int m = erste; m < kAnzahlMethoden; ++m) {
      if (Abbruch) continue;
      Wiederherstellen();
      MethodeMessen(static_cast<Methode>(m));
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
}
