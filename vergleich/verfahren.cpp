/*
 * Sorts a caller's array with any of the nine methods, picking the core with a switch over
 * Methode. Each core is built once plain and once with kerne::Zaehlen, so both public functions
 * share one dispatch. SortierenGezaehlt zeroes the counters before the run and reads them after
 * it.
 */
#include "vergleich/verfahren.h"

#include "vergleich/kerne.h"

namespace {

// Z picks the counting policy. Both public functions pass every call through here, so the n < 1
// guard also covers the counted sort.
template <class Z>
void Ausfuehren(Methode methode, uint16_t* const f, const int32_t n) {
  // With no element Quick-Sort's scans would run off the array.
  if (n < 1) return;
  switch (methode) {
    case Methode::Bubble:
      kerne::BubbleSort<uint16_t, Z>(f, n);
      break;
    case Methode::Shaker:
      kerne::ShakerSort<uint16_t, Z>(f, n);
      break;
    case Methode::Auswahl:
      kerne::DirektesAuswaehlen<uint16_t, Z>(f, n);
      break;
    case Methode::EinOhneM:
      kerne::EinfuegenOhneMarke<uint16_t, Z>(f, n);
      break;
    case Methode::EinMitM:
      kerne::EinfuegenMitMarke<uint16_t, Z>(f, n);
      break;
    case Methode::EinMitBS:
      kerne::EinfuegenBinaer<uint16_t, Z>(f, n);
      break;
    case Methode::Shell:
      kerne::ShellSortOhneMarke<uint16_t, Z>(f, n, kerne::StartSchrittweite(n));
      break;
    case Methode::Heap:
      kerne::HeapSort<uint16_t, Z>(f, n);
      break;
    case Methode::Quick:
      kerne::QuickSortBereich<uint16_t, Z>(f, 1, n);
      break;
  }
}

}  // namespace

void Sortieren(Methode methode, uint16_t* f, int32_t n) {
  Ausfuehren<kerne::OhneZaehlen>(methode, f, n);
}

Zaehlung SortierenGezaehlt(Methode methode, uint16_t* f, int32_t n) {
  kerne::Zaehlen::vergleiche = 0;
  kerne::Zaehlen::zuweisungen = 0;
  Ausfuehren<kerne::Zaehlen>(methode, f, n);
  return {kerne::Zaehlen::vergleiche, kerne::Zaehlen::zuweisungen};
}
