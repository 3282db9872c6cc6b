#include <cstring>
#include <functional>
#include <string>

#include "vergleich.h"
#include "zahltext.h"

namespace {

struct Eintrag {
  Methode methode;
  const char* status;
};

// The nine methods in the order of a run, with their status texts.
constexpr Eintrag kMethoden[kAnzahlMethoden] = {
    {Methode::Bubble, "Führe Bubble-Sort durch"},
    {Methode::Shaker, "Führe Shaker-Sort durch"},
    {Methode::Auswahl, "Führe Direktes Auswählen durch"},
    {Methode::EinOhneM, "Führe Direktes Einfügen ohne Marke durch"},
    {Methode::EinMitM, "Führe Direktes Einfügen mit Marke durch"},
    {Methode::EinMitBS, "Führe Direktes Einfügen mit binärer Suche durch"},
    {Methode::Shell, "Führe Shell-Sort ohne Marke durch"},
    {Methode::Heap, "Führe Heap-Sort durch"},
    {Methode::Quick, "Führe Quick-Sort durch"},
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
  int32_t schrittweite = 0;
  std::function<void()> kern;
  switch (methode) {
    case Methode::Bubble:
      kern = [this] { BubbleSort(); };
      break;
    case Methode::Shaker:
      kern = [this] { ShakerSort(); };
      break;
    case Methode::Auswahl:
      kern = [this] { DirektesAuswaehlen(); };
      break;
    case Methode::EinOhneM:
      kern = [this] { EinfuegenOhneMarke(); };
      break;
    case Methode::EinMitM:
      kern = [this] { EinfuegenMitMarke(); };
      break;
    case Methode::EinMitBS:
      kern = [this] { EinfuegenBinaer(); };
      break;
    case Methode::Shell:
      kern = [this, &schrittweite] { ShellSortAb(schrittweite); };
      break;
    case Methode::Heap:
      kern = [this] { HeapSort(); };
      break;
    case Methode::Quick:
      kern = [this] { QuickSort(); };
      break;
  }

  Startzeit = std::chrono::steady_clock::now();
  if (methode == Methode::Shell) schrittweite = StartSchrittweite();
  fenster_.StatusSetzen(kMethoden[static_cast<int>(methode)].status);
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
