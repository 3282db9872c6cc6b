// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/modell/verfahren.h"

#include "vergleich/modell/kerne.h"
#include "vergleich/modell/vergleich.h"

namespace {

using kerne::OhneZaehlen;
using kerne::Zaehlen;
using E = uint16_t;

// Shell- and Quick-Sort take more than the array and the count.
template <class Z>
void Shell(E* const f, const int32_t n) {
  // Shell-Sort's core also takes its first gap, computed here from n, so that the wrapper has the
  // Kern signature that the table's kern and gezaehlt columns need.
  kerne::ShellSortOhneMarke<E, Z>(f, n, kerne::StartSchrittweite(n));
}
template <class Z>
void Quick(E* const f, const int32_t n) {
  // Quick-Sort's core works on a range, and the whole array is the range 1..n.
  kerne::QuickSortBereich<E, Z>(f, 1, n);
}

// Short names for the growth column, used once in each row below.
constexpr Wachstum kN2 = Wachstum::NQuadrat;
constexpr Wachstum kNLogN = Wachstum::NLogN;

// clang-format off
constexpr std::array<Verfahren, kAnzahlMethoden> kVerfahren = {{
    {Methode::Bubble, "Bubble-Sort", "Führe Bubble-Sort durch",
     "Bubble", "bubble", false, kN2, &tsortVergleich::BubbleSort,
     kerne::BubbleSort<E, OhneZaehlen>, kerne::BubbleSort<E, Zaehlen>},
    {Methode::Shaker, "Shaker-Sort", "Führe Shaker-Sort durch",
     "Shaker", "shaker", false, kN2, &tsortVergleich::ShakerSort,
     kerne::ShakerSort<E, OhneZaehlen>, kerne::ShakerSort<E, Zaehlen>},
    {Methode::Auswahl, "Direktes Auswählen", "Führe Direktes Auswählen durch",
     "Auswahl", "auswahl", false, kN2, &tsortVergleich::DirektesAuswaehlen,
     kerne::DirektesAuswaehlen<E, OhneZaehlen>, kerne::DirektesAuswaehlen<E, Zaehlen>},
    {Methode::EinOhneM, "Direktes Einfügen ohne Marke", "Führe Direktes Einfügen ohne Marke durch",
     "EinOhneM", "einfuegen-ohne-marke", false, kN2, &tsortVergleich::EinfuegenOhneMarke,
     kerne::EinfuegenOhneMarke<E, OhneZaehlen>, kerne::EinfuegenOhneMarke<E, Zaehlen>},
    {Methode::EinMitM, "Direktes Einfügen mit Marke", "Führe Direktes Einfügen mit Marke durch",
     "EinMitM", "einfuegen-mit-marke", false, kN2, &tsortVergleich::EinfuegenMitMarke,
     kerne::EinfuegenMitMarke<E, OhneZaehlen>, kerne::EinfuegenMitMarke<E, Zaehlen>},
    {Methode::EinMitBS, "Direktes Einfügen mit binärem Suchen",
     "Führe Direktes Einfügen mit binärer Suche durch",
     "EinMitBS", "einfuegen-binaer", false, kN2, &tsortVergleich::EinfuegenBinaer,
     kerne::EinfuegenBinaer<E, OhneZaehlen>, kerne::EinfuegenBinaer<E, Zaehlen>},
    {Methode::Shell, "Shell-Sort ohne Marke", "Führe Shell-Sort ohne Marke durch",
     "Shell", "shell", false, kN2, &tsortVergleich::ShellSortOhneMarke,
     Shell<OhneZaehlen>, Shell<Zaehlen>},
    {Methode::Heap, "Heap-Sort", "Führe Heap-Sort durch",
     "Heap", "heap", true, kNLogN, &tsortVergleich::HeapSort,
     kerne::HeapSort<E, OhneZaehlen>, kerne::HeapSort<E, Zaehlen>},
    {Methode::Quick, "Quick-Sort", "Führe Quick-Sort durch",
     "Quick", "quick", true, kNLogN, &tsortVergleich::QuickSort,
     Quick<OhneZaehlen>, Quick<Zaehlen>},
}};
// clang-format on

// VerfahrenVon finds a row by its method's number.
constexpr bool InDerReihenfolge() {
  // Checks that row m holds method m. VerfahrenVon indexes the table with the method's number, so
  // a row out of place would hand back another method's names and cores. The static_assert turns
  // such a table into a compile error.
  for (int m = 0; m < kAnzahlMethoden; ++m) {
    if (kVerfahren[m].methode != static_cast<Methode>(m)) return false;
  }
  return true;
}
static_assert(InDerReihenfolge());

}  // namespace

// The table is a constant at namespace scope, so references to its rows stay valid for the whole
// program.
const std::array<Verfahren, kAnzahlMethoden>& AlleVerfahren() {
  return kVerfahren;
}

void Sortieren(Methode methode, uint16_t* f, int32_t n) {
  // With no element Quick-Sort's scans would run off the array.
  if (n < 1) return;
  // Runs the row's kern column, the core that counts nothing.
  VerfahrenVon(methode).kern(f, n);
}

Zaehlung SortierenGezaehlt(Methode methode, uint16_t* f, int32_t n) {
  // The counters belong to kerne::Zaehlen, not to this call, so they are zeroed first. Without
  // that, a call would return its counts added to the previous call's.
  kerne::Zaehlen::vergleiche = 0;
  kerne::Zaehlen::zuweisungen = 0;
  // Below one element the core is skipped and the result is {0, 0}.
  if (n >= 1) VerfahrenVon(methode).gezaehlt(f, n);
  return {kerne::Zaehlen::vergleiche, kerne::Zaehlen::zuweisungen};
}
