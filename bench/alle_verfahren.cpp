// SPDX-License-Identifier: GPL-3.0-or-later
// One run of "&Alle Verfahren" as the window starts it, through a window that
// only prints: the nine result texts the window would show, and each core's
// thread CPU time beside it. Not part of bench.sh: at 300.000 values it runs
// for minutes. Usage: velmora_alle_verfahren [count, default 300000]
#include <cstdio>
#include <cstdlib>
#include <string>

#include <time.h>

#include "bench/maschinenlast.h"
#include "bench/stilles_fenster.h"
#include "vergleich/modell/vergleich.h"
#include "vergleich/modell/zahltext.h"

namespace {

double CpuSekunden() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class DruckendesFenster : public StillesFenster {
 public:
  void ErgebnisSetzen(Methode methode, const std::string& text,
                      const std::string& hinweis) override {
    if (text.empty()) return;
    std::printf("  %-8s %10s  (%s; CPU %.3f s)\n", VerfahrenVon(methode).kurz, text.c_str(),
                hinweis.c_str(), cpu_);
    std::fflush(stdout);
  }
  void KernAusfuehren(const std::function<void()>& kern) override {
    const double start = CpuSekunden();
    kern();
    cpu_ = CpuSekunden() - start;
  }

 private:
  double cpu_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  DruckendesFenster fenster;
  tsortVergleich wb(fenster);
  wb.AnzahlAlle = argc > 1 ? std::atoi(argv[1]) : 300'000;
  if (wb.AnzahlAlle < 1 || wb.AnzahlAlle > wb.AnzahlHoehere) {
    std::fprintf(stderr, "count from 1 to %d\n", wb.AnzahlHoehere);
    return 2;
  }
  wb.ZufallSaeen(2026);
  wb.FuelleZufaellig();
  std::printf("Alle Verfahren, %s random values; load average %s\n",
              ZahlFormatieren(wb.AnzahlAlle).c_str(), Last().c_str());
  wb.Vergleichen(true);
  std::printf("load average at the end %s\n", Last().c_str());
  return 0;
}
