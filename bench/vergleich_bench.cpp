// Benchmarks of the comparison workbench: each sorting core paired with a
// plain C-style reference on the same data, Heap- and Quick-Sort beside
// std::sort, the three fills beside memset and the save and restore beside
// memcpy. At the end a table of the ratios against their targets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

#include "referenz.h"
#include "vergleich.h"
#include "zufall.h"

namespace {

// The workbench needs a window; the benchmarks only need it to run cores.
class StillesFenster : public VergleichFenster {
 public:
  std::string AnzahlAlleText() const override { return "50.000"; }
  std::string AnzahlHoehereText() const override { return "1.000.000"; }
  void ErgebnisSetzen(Methode, const std::string&, const std::string&) override {}
  void StatusSetzen(const std::string&) override {}
  void MemoLeeren() override {}
  void MemoZeileHinzufuegen(const std::string&) override {}
  int MemoZeilen() const override { return 0; }
  void WeiterFreigeben(bool) override {}
  void AbbruchFreigeben(bool) override {}
  void MenueFreigeben(bool) override {}
  void EreignisseVerarbeiten() override {}
  void WartenBis(const std::function<bool()>&) override {}
  void KernAusfuehren(const std::function<void()>& kern) override { kern(); }
};

constexpr size_t kFeldBytes = sizeof(uint16_t) * tsortVergleich::kFeldGroesse;

tsortVergleich& Werkbank() {
  static StillesFenster fenster;
  static tsortVergleich werkbank(fenster);
  return werkbank;
}

// The references sort an array of the same size and kind as Feld.
uint16_t* ReferenzFeld() {
  static const std::unique_ptr<uint16_t[], tsortVergleich::FreiLoeschen> feld(
      static_cast<uint16_t*>(std::calloc(tsortVergleich::kFeldGroesse, sizeof(uint16_t))));
  return feld.get();
}

// Random values 1000..9999, the same for every contestant at one count.
const std::vector<uint16_t>& Eingabe(int32_t n) {
  static std::map<int32_t, std::vector<uint16_t>> eingaben;
  auto& e = eingaben[n];
  if (e.empty()) {
    Zufall z(0x5EED0000u + static_cast<uint64_t>(n));
    e.resize(static_cast<size_t>(n));
    for (auto& w : e) w = static_cast<uint16_t>(1000 + z.Unter(9000));
  }
  return e;
}

// The thread's CPU time: on a shared machine the time slices that other
// processes take would otherwise land on whichever contestant was running.
double Sekunden() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class Sortieren>
double Messen(uint16_t* feld, const std::vector<uint16_t>& eingabe, Sortieren&& sortieren) {
  std::memcpy(feld + 1, eingabe.data(), eingabe.size() * sizeof(uint16_t));
  benchmark::ClobberMemory();
  const double start = Sekunden();
  sortieren();
  benchmark::ClobberMemory();
  return Sekunden() - start;
}

double Minimum(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

// Median of the ratios of rounds run back to back: a disturbance of the
// machine hits both halves of a round alike, and the median drops the rounds
// where it did not.
double MedianVerhaeltnis(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> q;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) q.push_back(a[i] / b[i]);
  std::sort(q.begin(), q.end());
  const size_t m = q.size() / 2;
  return q.size() % 2 ? q[m] : (q[m - 1] + q[m]) / 2;
}

struct KernPaar {
  const char* name;
  void (tsortVergleich::*kern)();
  void (*referenz)(uint16_t*, int32_t);
};

// Core and reference run back to back in every iteration, taking turns at
// going first, so that drift of the machine's speed hits both alike.
void KernGegenReferenz(benchmark::State& state, KernPaar paar, bool mitStdSort) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  tsortVergleich& wb = Werkbank();
  uint16_t* const ref = ReferenzFeld();
  const std::vector<uint16_t>& eingabe = Eingabe(n);
  wb.Anzahl = n;
  std::vector<double> kern;
  std::vector<double> referenz;
  std::vector<double> stdSort;
  const auto kernLauf = [&] {
    kern.push_back(Messen(wb.Feld.get(), eingabe, [&] { (wb.*paar.kern)(); }));
  };
  const auto refLauf = [&] {
    referenz.push_back(Messen(ref, eingabe, [&] { paar.referenz(ref, n); }));
  };
  for (auto _ : state) {
    if (kern.size() % 2 == 0) {
      kernLauf();
      refLauf();
    } else {
      refLauf();
      kernLauf();
    }
    if (mitStdSort) {
      stdSort.push_back(Messen(ref, eingabe, [&] { std::sort(ref + 1, ref + n + 1); }));
    }
    state.SetIterationTime(kern.back());
  }
  if (std::memcmp(wb.Feld.get() + 1, ref + 1, static_cast<size_t>(n) * sizeof(uint16_t)) != 0 ||
      !std::is_sorted(ref + 1, ref + n + 1)) {
    state.SkipWithError("core and reference disagree");
    return;
  }
  state.counters["kern_ms"] = Minimum(kern) * 1e3;
  state.counters["ref_ms"] = Minimum(referenz) * 1e3;
  state.counters["verhaeltnis"] = MedianVerhaeltnis(kern, referenz);
  if (mitStdSort) {
    state.counters["std_sort_ms"] = Minimum(stdSort) * 1e3;
    state.counters["zu_std_sort"] = MedianVerhaeltnis(kern, stdSort);
  }
}

// A fill of 20.000.000 values beside a memset of the same bytes.
void Fuellung(benchmark::State& state, void (tsortVergleich::*fuellen)()) {
  tsortVergleich& wb = Werkbank();
  wb.AnzahlHoehere = 20'000'000;
  const size_t bytes = sizeof(uint16_t) * 20'000'000;
  std::vector<double> fuell;
  std::vector<double> setzen;
  for (auto _ : state) {
    double start = Sekunden();
    (wb.*fuellen)();
    benchmark::ClobberMemory();
    fuell.push_back(Sekunden() - start);
    start = Sekunden();
    std::memset(wb.Feld.get() + 1, 0x5A, bytes);
    benchmark::ClobberMemory();
    setzen.push_back(Sekunden() - start);
    state.SetIterationTime(fuell.back());
  }
  state.counters["ns_je_wert"] = Minimum(fuell) * 1e9 / 20'000'000;
  state.counters["memset_ms"] = Minimum(setzen) * 1e3;
  state.counters["zu_memset"] = MedianVerhaeltnis(fuell, setzen);
}

// The save or a restore of a run beside a memcpy of the same 20.000.001 elements.
void Kopieren(benchmark::State& state, bool sichern) {
  tsortVergleich& wb = Werkbank();
  uint16_t* const ziel = sichern ? wb.Kopie.get() : wb.Feld.get();
  const uint16_t* const quelle = sichern ? wb.Feld.get() : wb.Kopie.get();
  std::vector<double> eigen;
  std::vector<double> kopie;
  for (auto _ : state) {
    double start = Sekunden();
    if (sichern) {
      wb.Sichern();
    } else {
      wb.Wiederherstellen();
    }
    benchmark::ClobberMemory();
    eigen.push_back(Sekunden() - start);
    start = Sekunden();
    std::memcpy(ziel, quelle, kFeldBytes);
    benchmark::ClobberMemory();
    kopie.push_back(Sekunden() - start);
    state.SetIterationTime(eigen.back());
  }
  state.counters["memcpy_ms"] = Minimum(kopie) * 1e3;
  state.counters["zu_memcpy"] = MedianVerhaeltnis(eigen, kopie);
}

// Prints the benchmarks as usual and, at the end, every ratio against its target.
class Zusammenfassung : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& laeufe) override {
    ConsoleReporter::ReportRuns(laeufe);
    for (const Run& lauf : laeufe) {
      std::string name = lauf.run_name.function_name;
      if (!lauf.run_name.args.empty()) name += " " + lauf.run_name.args;
      if (lauf.error_occurred) {
        zeilen_.push_back({name, "error", lauf.error_message, "MISSED"});
        verfehlt_ = true;
        continue;
      }
      const auto& c = lauf.counters;
      const auto wert = [&](const char* zaehler) { return c.at(zaehler).value; };
      if (c.count("verhaeltnis")) Zeile(name, "vs C reference", wert("verhaeltnis"), 1.03);
      if (c.count("zu_std_sort")) Zeile(name, "vs std::sort", wert("zu_std_sort"), 0);
      if (c.count("ns_je_wert")) {
        Zeile(name, "ns per value", wert("ns_je_wert"), 2.0);
        Zeile(name, "vs memset", wert("zu_memset"), 0);
      }
      if (c.count("zu_memcpy")) Zeile(name, "vs memcpy", wert("zu_memcpy"), 1.2);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nRatios of thread CPU times, median over the pairs run back to back:\n");
    for (const auto& z : zeilen_) {
      std::printf("  %-28s %-16s %-8s %s\n", z.name.c_str(), z.was.c_str(), z.wert.c_str(),
                  z.urteil.c_str());
    }
    std::printf(verfehlt_ ? "\nSome targets were missed.\n" : "\nAll targets met.\n");
  }

  bool Verfehlt() const { return verfehlt_; }

 private:
  struct Eintrag {
    std::string name;
    std::string was;
    std::string wert;
    std::string urteil;
  };

  // ziel 0: reported only.
  void Zeile(const std::string& name, const std::string& was, double wert, double ziel) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", wert);
    std::string urteil = "(reported)";
    if (ziel > 0) {
      char grenze[48];
      std::snprintf(grenze, sizeof grenze, "%s (target <= %.2f)",
                    wert <= ziel ? "ok    " : "MISSED", ziel);
      urteil = grenze;
      if (wert > ziel) verfehlt_ = true;
    }
    zeilen_.push_back({name, was, text, urteil});
  }

  std::vector<Eintrag> zeilen_;
  bool verfehlt_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  // Bubble- and Shaker-Sort of 50.000 values take seconds: few iterations.
  const struct {
    KernPaar paar;
    int iterationen;
  } einfache[] = {
      {{"BubbleSort", &tsortVergleich::BubbleSort, RefBubble}, 4},
      {{"ShakerSort", &tsortVergleich::ShakerSort, RefShaker}, 4},
      {{"DirektesAuswaehlen", &tsortVergleich::DirektesAuswaehlen, RefAuswahl}, 6},
      {{"EinfuegenOhneMarke", &tsortVergleich::EinfuegenOhneMarke, RefEinfuegenOhneMarke}, 10},
      {{"EinfuegenMitMarke", &tsortVergleich::EinfuegenMitMarke, RefEinfuegenMitMarke}, 10},
      {{"EinfuegenBinaer", &tsortVergleich::EinfuegenBinaer, RefEinfuegenBinaer}, 40},
      {{"ShellSortOhneMarke", &tsortVergleich::ShellSortOhneMarke, RefShell}, 10},
  };
  for (const auto& e : einfache) {
    benchmark::RegisterBenchmark(e.paar.name, KernGegenReferenz, e.paar, false)
        ->Arg(50'000)
        ->Iterations(e.iterationen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  const KernPaar hoehere[] = {
      {"HeapSort", &tsortVergleich::HeapSort, RefHeap},
      {"QuickSort", &tsortVergleich::QuickSort, RefQuick},
  };
  for (const KernPaar& p : hoehere) {
    benchmark::RegisterBenchmark(p.name, KernGegenReferenz, p, true)
        ->Arg(1'000'000)
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(p.name, KernGegenReferenz, p, true)
        ->Arg(20'000'000)
        ->Iterations(4)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("FuelleAufsteigend", Fuellung, &tsortVergleich::FuelleAufsteigend)
      ->Iterations(20)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FuelleAbsteigend", Fuellung, &tsortVergleich::FuelleAbsteigend)
      ->Iterations(20)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FuelleZufaellig", Fuellung, &tsortVergleich::FuelleZufaellig)
      ->Iterations(20)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Sichern", Kopieren, true)
      ->Iterations(20)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Wiederherstellen", Kopieren, false)
      ->Iterations(20)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Zusammenfassung bericht;
  benchmark::RunSpecifiedBenchmarks(&bericht);
  benchmark::Shutdown();
  return bericht.Verfehlt() ? 1 : 0;
}
