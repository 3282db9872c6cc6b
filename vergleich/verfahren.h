#pragma once
// The nine sorting methods of the comparison run as plain functions on an
// array of the caller's, for anything that sorts outside the workbench (a
// measurement series, a tool): the same cores the comparison window times.
#include <cstdint>

// The nine timed methods in the order of a run.
enum class Methode { Bubble, Shaker, Auswahl, EinOhneM, EinMitM, EinMitBS, Shell, Heap, Quick };
inline constexpr int kAnzahlMethoden = 9;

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
