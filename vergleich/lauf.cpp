#include <cstring>
#include <functional>
#include <string>

#include "vergleich.h"
#include "zahltext.h"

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
  // The core is set up before the first time stamp, so that only the status
  // text and the sorting lie inside the timed interval.
  const Eintrag& eintrag = kMethoden[static_cast<int>(methode)];
  int32_t schrittweite = 0;
  std::function<void()> kern;
  if (methode == Methode::Shell) {
    kern = [this, &schrittweite] { ShellSortAb(schrittweite); };
  } else {
    kern = [this, &eintrag] { (this->*eintrag.kern)(); };
  }

  Startzeit = std::chrono::steady_clock::now();
  if (methode == Methode::Shell) schrittweite = StartSchrittweite();
  fenster_.StatusSetzen(eintrag.status);
  fenster_.KernAusfuehren(kern);
  Endzeit = std::chrono::steady_clock::now();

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

  fenster_.StatusSetzen("");
  Abbruch = false;
}
