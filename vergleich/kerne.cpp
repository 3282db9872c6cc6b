/*
 * Defines the tsortVergleich members for the nine cores and their helpers with empty bodies: each
 * sorting member returns without touching the data, BinaerSuchen returns its argument i unchanged
 * and StartSchrittweite returns 1.
 */
#include "vergleich.h"

void tsortVergleich::BubbleSort() {}
void tsortVergleich::ShakerSort() {}
void tsortVergleich::DirektesAuswaehlen() {}
void tsortVergleich::EinfuegenOhneMarke() {}
void tsortVergleich::EinfuegenMitMarke() {}
void tsortVergleich::EinfuegenBinaer() {}
int32_t tsortVergleich::BinaerSuchen(int32_t i) const { return i; }
int32_t tsortVergleich::StartSchrittweite() const { return 1; }
void tsortVergleich::ShellSortOhneMarke() {}
void tsortVergleich::HeapSort() {}
void tsortVergleich::HeapAufbauen() {}
void tsortVergleich::Versickern(int32_t, int32_t) {}
void tsortVergleich::QuickSort() {}
void tsortVergleich::QuickSortBereich(int32_t, int32_t) {}
