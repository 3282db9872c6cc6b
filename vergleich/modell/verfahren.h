// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nine timed methods in one table: what the comparison window, the
// measurement series, the command line and the benchmarks know of a method
// (its names, its key and its cores) stands in its row and nowhere else.
// A new method is a new row here, and a core in kerne.h.
#include <array>
#include <cstdint>

class tsortVergleich;

// The nine timed methods in the order of a run.
enum class Methode { Bubble, Shaker, Auswahl, EinOhneM, EinMitM, EinMitBS, Shell, Heap, Quick };
inline constexpr int kAnzahlMethoden = 9;

// How a method's work grows with the number n of elements, as an estimate of
// a larger run's time may assume it: n² for the simple methods (for
// Shell-Sort a bound from above), n log n for the higher ones.
enum class Wachstum { NQuadrat, NLogN };

// A core on an array of the caller's: sorts f[1..n] ascending, f[0] the
// sentinel cell, f[n+1] untouched; n at least 1.
using Kern = void (*)(uint16_t* f, int32_t n);

struct Verfahren {
  Methode methode;
  const char* name;        // as the window's labels and the series show it
  const char* status;      // the status text while it runs
  const char* kurz;        // in object names: "EditBubble", "CheckBoxBubble"
  const char* schluessel;  // on the command line: --verfahren bubble
  bool hoeher;             // one of "&Höhere Verfahren", run on up to 20.000.000 elements
  Wachstum wachstum;
  void (tsortVergleich::*werkbank)();  // the core the comparison window times, on Feld[1..Anzahl]
  Kern kern;                           // the same core on any array
  Kern gezaehlt;                       // the same, counting into kerne::Zaehlen
};

// Every row, in the order of a run.
const std::array<Verfahren, kAnzahlMethoden>& AlleVerfahren();

inline const Verfahren& VerfahrenVon(Methode methode) {
  return AlleVerfahren()[static_cast<int>(methode)];
}
inline const char* VerfahrensName(Methode methode) {
  return VerfahrenVon(methode).name;
}
inline const char* VerfahrensSchluessel(Methode methode) {
  return VerfahrenVon(methode).schluessel;
}

// What a method did, counted as the demonstration counts: comparisons of two
// element values, and assignments of an element value to an array cell, the
// sentinel cell or a temporary (an exchange is three).
struct Zaehlung {
  uint64_t Vergleiche = 0;
  uint64_t Zuweisungen = 0;
};

// Sorts f[1..n] ascending with the method, f[0] the sentinel cell, f[n+1] untouched:
// the same cores the comparison window times. Does nothing when n is below 1.
void Sortieren(Methode methode, uint16_t* f, int32_t n);
// The same sort, counted; a little slower than Sortieren, so not for timing.
Zaehlung SortierenGezaehlt(Methode methode, uint16_t* f, int32_t n);
