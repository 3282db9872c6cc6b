// SPDX-License-Identifier: GPL-3.0-or-later
// The real clocks around the shared sorting cores.
#include <chrono>
#include <ctime>

#include "messreihe/modell/messreihe.h"

namespace {

// Processor time of the calling thread; where the platform has no such
// clock, the wall time stands in.
double ThreadCpuSekunden() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
  timespec t{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
#endif
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Kern>
Messwerk::Laufzeit Stoppen(Kern&& kern) {
  const double cpu0 = ThreadCpuSekunden();
  const auto wand0 = std::chrono::steady_clock::now();
  kern();
  const auto wand1 = std::chrono::steady_clock::now();
  const double cpu1 = ThreadCpuSekunden();
  return {std::chrono::duration<double>(wand1 - wand0).count(), cpu1 - cpu0};
}

}  // namespace

Messwerk::Laufzeit KernMesswerk::Messen(Methode methode, uint16_t* f, int32_t n) {
  return Stoppen([&] { Sortieren(methode, f, n); });
}

Messwerk::Laufzeit KernMesswerk::Zaehlen(Methode methode, uint16_t* f, int32_t n,
                                         Zaehlung& zaehlung) {
  return Stoppen([&] { zaehlung = SortierenGezaehlt(methode, f, n); });
}
