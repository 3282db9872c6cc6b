#pragma once
// Plain C-style references of the nine sorting algorithms on a raw 1-based
// array a[1..n], written the way a textbook writes them. The benchmarks pair
// each workbench core with its reference on the same data.
#include <cstdint>

void RefBubble(uint16_t* a, int32_t n);
void RefShaker(uint16_t* a, int32_t n);
void RefAuswahl(uint16_t* a, int32_t n);
void RefEinfuegenOhneMarke(uint16_t* a, int32_t n);
void RefEinfuegenMitMarke(uint16_t* a, int32_t n);
void RefEinfuegenBinaer(uint16_t* a, int32_t n);
void RefShell(uint16_t* a, int32_t n);
void RefHeap(uint16_t* a, int32_t n);
void RefQuick(uint16_t* a, int32_t n);
