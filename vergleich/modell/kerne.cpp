// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/modell/kerne.h"

#include "vergleich/modell/vergleich.h"

// Each member runs a kerne template on Feld with the current Anzahl and the default counter
// OhneZaehlen.
void tsortVergleich::BubbleSort() {
  kerne::BubbleSort(Feld.get(), Anzahl);
}
void tsortVergleich::ShakerSort() {
  kerne::ShakerSort(Feld.get(), Anzahl);
}
void tsortVergleich::DirektesAuswaehlen() {
  kerne::DirektesAuswaehlen(Feld.get(), Anzahl);
}
void tsortVergleich::EinfuegenOhneMarke() {
  kerne::EinfuegenOhneMarke(Feld.get(), Anzahl);
}
void tsortVergleich::EinfuegenMitMarke() {
  kerne::EinfuegenMitMarke(Feld.get(), Anzahl);
}
void tsortVergleich::EinfuegenBinaer() {
  kerne::EinfuegenBinaer(Feld.get(), Anzahl);
}

// The elements f[1..i-1] must already be sorted. The result is the lowest p with f[p] >= f[i], or
// i itself.
int32_t tsortVergleich::BinaerSuchen(int32_t i) const {
  return kerne::BinaerSuchen(Feld.get(), i);
}

// For example, with Anzahl 1000, h doubles up to 1024 and the first gap is 511.
int32_t tsortVergleich::StartSchrittweite() const {
  return kerne::StartSchrittweite(Anzahl);
}

void tsortVergleich::ShellSortOhneMarke() {
  ShellSortAb(StartSchrittweite());
}

// The gaps halve from erste down to 1, e.g. 511, 255, ..., 3, 1.
void tsortVergleich::ShellSortAb(int32_t erste) {
  kerne::ShellSortOhneMarke(Feld.get(), Anzahl, erste);
}

void tsortVergleich::HeapSort() {
  kerne::HeapSort(Feld.get(), Anzahl);
}
void tsortVergleich::HeapAufbauen() {
  kerne::HeapAufbauen(Feld.get(), Anzahl);
}
void tsortVergleich::Versickern(int32_t k, int32_t n) {
  kerne::Versickern(Feld.get(), k, n);
}

void tsortVergleich::QuickSort() {
  // The whole range 1..Anzahl is sorted, so this needs Anzahl >= 1 to keep the rule l <= r.
  kerne::QuickSortBereich(Feld.get(), 1, Anzahl);
}

void tsortVergleich::QuickSortBereich(int32_t l, int32_t r) {
  kerne::QuickSortBereich(Feld.get(), l, r);
}
