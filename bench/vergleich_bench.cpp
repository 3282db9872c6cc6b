// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the comparison workbench: each sorting core against plain C
// references built apart from it (clang -O2, gcc -O2 -fno-tree-slp-vectorize,
// both with functions and loops on 64-byte boundaries)
// on the workbench's own fills, at sizes spaced on a log scale from 1.000 to
// the largest the window offers each method; Heap- and Quick-Sort also
// beside std::sort; the placement of a core; the two sorted fills beside
// memset, the random fill against C references of it; the save and restore
// beside memcpy. At the end a table of the cores'
// ratios (methods and fills by rows, sizes by columns, the worst of each
// row), the other ratios against their targets and the machine's load; the
// exit status is 1 when one is missed.
//
// Every figure is thread CPU time: other processes on a shared machine would
// otherwise land on whichever contestant was running. Contestants run back
// to back in rounds, taking turns at going first, and a ratio is the median
// over the rounds; how many rounds a row gets is settled before they run.
// Every run's result is checked before it counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <time.h>

#include "bench/lage.h"
#include "bench/maschinenlast.h"
#include "bench/referenz.h"
#include "bench/stilles_fenster.h"
#include "messreihe/modell/wachstum.h"
#include "vergleich/modell/vergleich.h"
#include "vergleich/modell/zufall.h"

namespace {

constexpr size_t kFeldBytes = sizeof(uint16_t) * tsortVergleich::kFeldGroesse;
constexpr double kZielKern = 1.05;  // a core against the fastest C reference

tsortVergleich& Werkbank() {
  static StillesFenster fenster;
  static tsortVergleich werkbank(fenster);
  return werkbank;
}

// The thread's CPU time in seconds.
double Sekunden() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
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
  return Median(q);
}

// Against the fastest of several references: the largest of the median
// ratios; beste is set to that reference's place in referenzen.
double GegenDieSchnellste(const std::vector<double>& eigen,
                          const std::vector<std::vector<double>>& referenzen, size_t& beste) {
  double wert = 0;
  for (size_t i = 0; i < referenzen.size(); ++i) {
    const double q = MedianVerhaeltnis(eigen, referenzen[i]);
    if (i == 0 || q > wert) {
      wert = q;
      beste = i;
    }
  }
  return wert;
}

// ---------------------------------------------------------------------------
// Inputs: the workbench's own fills, as the window makes them. A run of all
// methods sorts the first n of the 1.000.000 values a fill writes by default;
// the higher methods run up to 20.000.000.

enum class Fuellung { Zufaellig, Aufsteigend, Absteigend };
const char* const kFuellNamen[] = {"zufaellig", "aufsteigend", "absteigend"};

struct Eingabe {
  std::vector<uint16_t> werte;     // Feld[1..n] before the sort
  std::vector<uint16_t> sortiert;  // what every contestant must leave there
};

const Eingabe& EingabeFuer(Fuellung fuellung, int32_t n) {
  static std::map<std::pair<int, int32_t>, Eingabe> eingaben;
  const auto schluessel = std::make_pair(static_cast<int>(fuellung), n);
  auto gefunden = eingaben.find(schluessel);
  if (gefunden != eingaben.end()) return gefunden->second;
  eingaben.clear();  // one input at a time: at 20.000.000 they are large
  tsortVergleich& wb = Werkbank();
  wb.AnzahlHoehere = std::max<int32_t>(n, 1'000'000);
  switch (fuellung) {
    case Fuellung::Zufaellig:
      wb.ZufallSaeen(0x5EED0000u + static_cast<uint64_t>(n));
      wb.FuelleZufaellig();
      break;
    case Fuellung::Aufsteigend:
      wb.FuelleAufsteigend();
      break;
    case Fuellung::Absteigend:
      wb.FuelleAbsteigend();
      break;
  }
  Eingabe& e = eingaben[schluessel];
  e.werte.assign(wb.Feld.get() + 1, wb.Feld.get() + n + 1);
  e.sortiert = e.werte;
  std::sort(e.sortiert.begin(), e.sortiert.end());
  return e;
}

// Marks around Feld[1..n]: Feld[0] keeps its value except where the sentinel
// variant writes the last element into it; the element after n is never touched.
constexpr uint16_t kVorne = 0xA5A5;
constexpr uint16_t kHinten = 0x5A5A;

// At 20.000.000 the array ends with Feld[n]: no mark after it.
bool HintenMarke(size_t n) {
  return n + 1 < tsortVergleich::kFeldGroesse;
}

void Vorbereiten(uint16_t* f, const Eingabe& e) {
  f[0] = kVorne;
  std::memcpy(f + 1, e.werte.data(), e.werte.size() * sizeof(uint16_t));
  if (HintenMarke(e.werte.size())) f[e.werte.size() + 1] = kHinten;
  benchmark::ClobberMemory();
}

// Sorted, a permutation of the input (it equals the input sorted), Feld[0] as
// the sentinel rule leaves it, the element after n untouched.
bool Richtig(const uint16_t* f, const Eingabe& e, bool marke) {
  const size_t n = e.werte.size();
  const uint16_t vorne = marke && n >= 2 ? e.werte.back() : kVorne;
  return f[0] == vorne && (!HintenMarke(n) || f[n + 1] == kHinten) &&
         std::memcmp(f + 1, e.sortiert.data(), n * sizeof(uint16_t)) == 0;
}

// ---------------------------------------------------------------------------
// Cores against the C references.

using Sortierer = void (*)(uint16_t*, int32_t);

struct Referenz {
  const char* name;
  const char* flaggen;  // the compiler and its flags, as the build passed them
  Sortierer sortieren[kAnzahlMethoden];
  void (*fuelleZufaellig)(uint16_t*, int32_t, uint64_t);
};

#define VELMORA_REFERENZ(P, FLAGGEN)                                                         \
  {                                                                                          \
#P, FLAGGEN,                                                                             \
        {P##_Bubble, P##_Shaker, P##_Auswahl, P##_EinfuegenOhneMarke, P##_EinfuegenMitMarke, \
         P##_EinfuegenBinaer, P##_Shell, P##_Heap, P##_Quick },                              \
         P##_FuelleZufaellig                                                                 \
  }

const std::vector<Referenz>& Referenzen() {
  static const std::vector<Referenz> r = {
#ifdef VELMORA_REF_CLANG
      VELMORA_REFERENZ(clang, VELMORA_REF_CLANG_FLAGGEN),
#endif
#ifdef VELMORA_REF_GCC
      VELMORA_REFERENZ(gcc, VELMORA_REF_GCC_FLAGGEN),
#endif
  };
  return r;
}

// How many rounds a row gets is fixed before its first round, from the
// seconds one round (the core and every reference once) is expected to take,
// and never from what the rounds say: a row that looks missed gets no more
// rounds than one that looks passed, or the verdict near the target would
// lean towards passing. Always an odd number: the median is a round.
// Short rounds run until all of them together take 0.45 s, at least 15 (a
// slow spell of the shared host lasting a second can cover five of them).
// The host's slow spells last up to a few seconds, so a round of up to 3 s
// can still be taken by one and gets company: 5 up to half a second, 3 up to
// 3 s. A longer round outlasts a spell, which then costs it a fraction
// instead of the verdict, and gets one: those rows (selection, the direct
// insertions, Bubble- and Shaker-Sort at their largest sizes, Heap-Sort from
// 10,000,000) take a minute a round at most and half the table's time even
// so. Three rounds up to 10 s would take the table from about 13 minutes to 16.
constexpr double kBudget = 0.45;    // seconds of short rounds a row
constexpr size_t kRundenKurz = 15;  // at least, for rounds up to kRundeKurz
constexpr size_t kRundenHoechstens = 1001;
constexpr double kRundeKurz = 0.1;  // seconds
struct Rundenband {
  double bis;  // seconds a round is expected to take, at most
  size_t runden;
};
constexpr Rundenband kLaengere[] = {{0.5, 5}, {3.0, 3}};
constexpr size_t kRundenLang = 1;  // beyond the last band

size_t RundenFuer(double runde) {
  if (runde > kRundeKurz) {
    for (const Rundenband& b : kLaengere) {
      if (runde <= b.bis) return b.runden;
    }
    return kRundenLang;
  }
  const double bisBudget = runde > 0 ? kBudget / runde : double(kRundenHoechstens);
  const size_t r = bisBudget >= double(kRundenHoechstens) ? kRundenHoechstens
                                                          : static_cast<size_t>(bisBudget) | 1;
  return std::max(kRundenKurz, r);
}

// The seconds of one round of each method and fill at its last size:
// (size, seconds), the median of its rounds.
std::map<std::pair<int, int>, std::pair<int32_t, double>> gLetzteRunde;

struct KernFall {
  const Verfahren* kern;
  Fuellung fuellung;
};

// The seconds one round at n is expected to take, from the last size along
// the method's growth; 0 when nothing is known yet.
double Erwartet(const std::pair<int, int>& schluessel, const Verfahren& k, int32_t n) {
  const auto letzte = gLetzteRunde.find(schluessel);
  if (letzte == gLetzteRunde.end()) return 0;
  const auto [von, sekunden] = letzte->second;
  return sekunden * Wachstumsverhaeltnis(k.wachstum, von, n);
}

void KernGegenReferenz(benchmark::State& state, KernFall fall) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  const Methode m = fall.kern->methode;
  const bool marke = m == Methode::EinMitM;
  const Eingabe& eingabe = EingabeFuer(fall.fuellung, n);
  tsortVergleich& wb = Werkbank();
  // Every contestant sorts Feld itself. On this virtual machine the same code
  // on another array of the same size ran up to a quarter slower in one
  // process and not in the next (where the host put the pages), which would
  // be charged to whichever contestant had that array.
  uint16_t* const feld = wb.Feld.get();
  const auto schluessel = std::make_pair(static_cast<int>(m), static_cast<int>(fall.fuellung));
  // Every row against every reference: which one is faster changes with the
  // size (Heap-Sort ascending: gcc up to 30,000, clang from 100,000).
  const size_t anzahlRef = Referenzen().size();

  std::vector<double> kern;
  std::vector<std::vector<double>> referenz(anzahlRef);
  std::vector<double> runden;  // seconds of each round, all contestants
  bool falsch = false;
  const auto kernLauf = [&] {
    wb.Anzahl = n;
    Vorbereiten(feld, eingabe);
    const double start = Sekunden();
    (wb.*fall.kern->werkbank)();
    benchmark::ClobberMemory();
    kern.push_back(Sekunden() - start);
    falsch |= !Richtig(feld, eingabe, marke);
  };
  const auto refLauf = [&](size_t i) {
    Vorbereiten(feld, eingabe);
    const double start = Sekunden();
    Referenzen()[i].sortieren[static_cast<int>(m)](feld, n);
    benchmark::ClobberMemory();
    referenz[i].push_back(Sekunden() - start);
    falsch |= !Richtig(feld, eingabe, marke);
  };
  // One round: every contestant once, the one going first taking turns.
  const auto runde = [&] {
    const size_t teilnehmer = anzahlRef + 1;
    const size_t erster = kern.size() % teilnehmer;
    for (size_t k = 0; k < teilnehmer; ++k) {
      const size_t t = (erster + k) % teilnehmer;
      if (t == 0) {
        kernLauf();
      } else {
        refLauf(t - 1);
      }
    }
    double summe = kern.back();
    for (const auto& r : referenz) summe += r.back();
    runden.push_back(summe);
  };
  for (auto _ : state) {
    // At a row's first size nothing is known: its first round tells.
    double erwartet = Erwartet(schluessel, *fall.kern, n);
    if (erwartet <= 0) {
      runde();
      erwartet = runden.back();
    }
    const size_t soll = RundenFuer(erwartet);
    while (!falsch && kern.size() < soll) runde();
    state.SetIterationTime(Minimum(kern));
  }
  if (falsch) {
    state.SkipWithError("a contestant left a wrong result");
    return;
  }
  size_t beste = 0;
  const double wert = GegenDieSchnellste(kern, referenz, beste);
  gLetzteRunde[schluessel] = {n, Median(runden)};
  state.SetLabel(std::string("vs ") + Referenzen()[beste].name);
  state.counters["kern_ms"] = Minimum(kern) * 1e3;
  state.counters["ref_ms"] = Minimum(referenz[beste]) * 1e3;
  state.counters["runden"] = static_cast<double>(kern.size());
  state.counters["runde_s"] = Median(runden);
  state.counters["verhaeltnis"] = wert;
  for (size_t i = 0; i < anzahlRef; ++i) {
    state.counters[std::string("zu_") + Referenzen()[i].name] =
        MedianVerhaeltnis(kern, referenz[i]);
  }
}

// Heap- and Quick-Sort beside std::sort on the same input (reported only).
void NebenStdSort(benchmark::State& state, const Verfahren* k) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  const Eingabe& eingabe = EingabeFuer(Fuellung::Zufaellig, n);
  tsortVergleich& wb = Werkbank();
  uint16_t* const feld = wb.Feld.get();  // both on Feld, as above
  std::vector<double> kern;
  std::vector<double> stdSort;
  bool falsch = false;
  for (auto _ : state) {
    wb.Anzahl = n;
    Vorbereiten(feld, eingabe);
    double start = Sekunden();
    (wb.*k->werkbank)();
    benchmark::ClobberMemory();
    kern.push_back(Sekunden() - start);
    falsch |= !Richtig(feld, eingabe, false);
    Vorbereiten(feld, eingabe);
    start = Sekunden();
    std::sort(feld + 1, feld + n + 1);
    benchmark::ClobberMemory();
    stdSort.push_back(Sekunden() - start);
    falsch |= !Richtig(feld, eingabe, false);
    state.SetIterationTime(kern.back());
  }
  if (falsch) {
    state.SkipWithError("a contestant left a wrong result");
    return;
  }
  state.counters["std_sort_ms"] = Minimum(stdSort) * 1e3;
  state.counters["zu_std_sort"] = MedianVerhaeltnis(kern, stdSort);
}

// The two placed copies of one core, back to back on the same input.
void Platzierung(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  const Eingabe& eingabe = EingabeFuer(Fuellung::Zufaellig, n);
  uint16_t* const feld = Werkbank().Feld.get();  // both on Feld, as above
  std::vector<double> vorne;
  std::vector<double> verschoben;
  bool falsch = false;
  const auto lauf = [&](Sortierer s, std::vector<double>& zeiten) {
    Vorbereiten(feld, eingabe);
    const double start = Sekunden();
    s(feld, n);
    benchmark::ClobberMemory();
    zeiten.push_back(Sekunden() - start);
    falsch |= !Richtig(feld, eingabe, false);
  };
  for (auto _ : state) {
    if (vorne.size() % 2 == 0) {
      lauf(LageVorne, vorne);
      lauf(LageVerschoben, verschoben);
    } else {
      lauf(LageVerschoben, verschoben);
      lauf(LageVorne, vorne);
    }
    state.SetIterationTime(verschoben.back());
  }
  if (falsch) {
    state.SkipWithError("a copy left a wrong result");
    return;
  }
  const auto adresse = [](Sortierer s) { return reinterpret_cast<uintptr_t>(s); };
  state.counters["vorne_mod64"] = static_cast<double>(adresse(LageVorne) % 64);
  state.counters["verschoben_mod64"] = static_cast<double>(adresse(LageVerschoben) % 64);
  state.counters["zu_vorne"] = MedianVerhaeltnis(verschoben, vorne);
}

// ---------------------------------------------------------------------------
// Fills and copies.

// A fill of 20.000.000 values beside a memset of the same bytes.
void FuellungMessen(benchmark::State& state, void (tsortVergleich::*fuellen)()) {
  tsortVergleich& wb = Werkbank();
  wb.AnzahlHoehere = 20'000'000;
  const size_t bytes = sizeof(uint16_t) * 20'000'000;
  std::vector<double> fuell;
  std::vector<double> setzen;
  bool falsch = false;
  for (auto _ : state) {
    wb.Feld[20'000'000] = 0;
    double start = Sekunden();
    (wb.*fuellen)();
    benchmark::ClobberMemory();
    fuell.push_back(Sekunden() - start);
    // Spot checks outside the time: the last value written and a few more.
    for (int32_t i : {1, 2, 9'999'999, 10'000'000, 19'999'999, 20'000'000}) {
      falsch |= wb.Feld[i] < 1000 || wb.Feld[i] > 9999;
    }
    start = Sekunden();
    std::memset(wb.Feld.get() + 1, 0x5A, bytes);
    benchmark::ClobberMemory();
    setzen.push_back(Sekunden() - start);
    state.SetIterationTime(fuell.back());
  }
  if (falsch) {
    state.SkipWithError("a fill wrote a value outside 1000..9999");
    return;
  }
  state.counters["ns_je_wert"] = Median(fuell) * 1e9 / 20'000'000;
  state.counters["memset_ms"] = Minimum(setzen) * 1e3;
  state.counters["zu_memset"] = MedianVerhaeltnis(fuell, setzen);
}

// The random fill of 20.000.000 values against the C references of the same
// generator and draw split, each writing from the same seed into the same
// array, in rounds as the cores; every output must equal the first
// reference's. Figures in nanoseconds swing by half with the host's other
// guests, so the target is the ratio; nanoseconds per value are reported.
void ZufallGegenReferenz(benchmark::State& state) {
  constexpr int32_t n = 20'000'000;
  constexpr uint64_t kSaat = 0x5EEDF111;
  tsortVergleich& wb = Werkbank();
  wb.AnzahlHoehere = n;
  uint16_t* const feld = wb.Feld.get();
  Referenzen().front().fuelleZufaellig(feld, n, kSaat);
  const std::vector<uint16_t> soll(feld, feld + n + 1);
  std::vector<double> fuell;
  std::vector<std::vector<double>> referenz(Referenzen().size());
  bool falsch = false;
  const auto pruefen = [&] {
    falsch |= std::memcmp(feld + 1, soll.data() + 1, sizeof(uint16_t) * n) != 0;
    std::memset(feld + 1, 0, sizeof(uint16_t) * n);  // the next run must write all of it
  };
  for (auto _ : state) {
    const size_t teilnehmer = referenz.size() + 1;
    const size_t erster = fuell.size() % teilnehmer;
    for (size_t k = 0; k < teilnehmer; ++k) {
      const size_t t = (erster + k) % teilnehmer;
      if (t == 0) {
        wb.ZufallSaeen(kSaat);
        const double start = Sekunden();
        wb.FuelleZufaellig();
        benchmark::ClobberMemory();
        fuell.push_back(Sekunden() - start);
      } else {
        const double start = Sekunden();
        Referenzen()[t - 1].fuelleZufaellig(feld, n, kSaat);
        benchmark::ClobberMemory();
        referenz[t - 1].push_back(Sekunden() - start);
      }
      pruefen();
    }
    state.SetIterationTime(fuell.back());
  }
  if (falsch) {
    state.SkipWithError("the fill or a reference wrote other values");
    return;
  }
  size_t beste = 0;
  const double wert = GegenDieSchnellste(fuell, referenz, beste);
  state.SetLabel(std::string("vs ") + Referenzen()[beste].name);
  state.counters["ns_je_wert"] = Median(fuell) * 1e9 / n;
  state.counters["zu_referenz"] = wert;
}

// The save or a restore of a run beside a memcpy of the same 20.000.001 elements.
void Kopieren(benchmark::State& state, bool sichern) {
  tsortVergleich& wb = Werkbank();
  uint16_t* const ziel = sichern ? wb.Kopie.get() : wb.Feld.get();
  const uint16_t* const quelle = sichern ? wb.Feld.get() : wb.Kopie.get();
  std::vector<double> eigen;
  std::vector<double> kopie;
  bool falsch = false;
  for (auto _ : state) {
    wb.Feld[0] = static_cast<uint16_t>(eigen.size());
    wb.Feld[tsortVergleich::kFeldGroesse - 1] = static_cast<uint16_t>(eigen.size() + 7);
    double start = Sekunden();
    if (sichern) {
      wb.Sichern();
    } else {
      wb.Wiederherstellen();
    }
    benchmark::ClobberMemory();
    eigen.push_back(Sekunden() - start);
    falsch |= wb.Feld[0] != wb.Kopie[0] || wb.Feld[tsortVergleich::kFeldGroesse - 1] !=
                                               wb.Kopie[tsortVergleich::kFeldGroesse - 1];
    start = Sekunden();
    std::memcpy(ziel, quelle, kFeldBytes);
    benchmark::ClobberMemory();
    kopie.push_back(Sekunden() - start);
    state.SetIterationTime(eigen.back());
  }
  if (falsch) {
    state.SkipWithError("the copy missed its first or last element");
    return;
  }
  state.counters["memcpy_ms"] = Minimum(kopie) * 1e3;
  state.counters["zu_memcpy"] = MedianVerhaeltnis(eigen, kopie);
}

// ---------------------------------------------------------------------------

// Prints the benchmarks as usual and, at the end, every ratio against its
// target, with the machine's load when the table began and when it ended.
class Zusammenfassung : public benchmark::ConsoleReporter {
 public:
  Zusammenfassung() : lastAnfang_(Last()) {}

  void ReportRuns(const std::vector<Run>& laeufe) override {
    ConsoleReporter::ReportRuns(laeufe);
    for (const Run& lauf : laeufe) {
      std::string name = lauf.run_name.function_name;
      if (!lauf.run_name.args.empty()) name += "/" + lauf.run_name.args;
      if (lauf.error_occurred) {
        zeilen_.push_back({name, "error", lauf.error_message, "MISSED"});
        verfehlt_ = true;
        continue;
      }
      const auto& c = lauf.counters;
      const auto wert = [&](const char* zaehler) { return c.at(zaehler).value; };
      if (c.count("verhaeltnis")) {
        // A core against its reference goes into the table: its row is the
        // method and fill, its column the size.
        const double q = wert("verhaeltnis");
        const int64_t n = std::stoll(lauf.run_name.args);
        tabelle_[lauf.run_name.function_name][n] = q;
        anzahlen_.insert(n);
        if (q > kZielKern) verfehlt_ = true;
      }
      if (c.count("zu_std_sort")) Zeile(name, "vs std::sort", wert("zu_std_sort"), 0);
      if (c.count("zu_vorne")) {
        // Either copy may be the slower one.
        const double q = wert("zu_vorne");
        Zeile(name, "shifted vs first", std::max(q, 1 / q), 1.05);
      }
      if (c.count("ns_je_wert")) Zeile(name, "ns per value", wert("ns_je_wert"), 0);
      if (c.count("zu_memset")) Zeile(name, "vs memset", wert("zu_memset"), 0);
      if (c.count("zu_referenz")) Zeile(name, "vs C reference", wert("zu_referenz"), kZielKern);
      if (c.count("zu_memcpy")) Zeile(name, "vs memcpy", wert("zu_memcpy"), 1.2);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (!tabelle_.empty()) Tabelle();
    std::printf("\nRatios of thread CPU times, median over the rounds run back to back:\n");
    for (const auto& z : zeilen_) {
      std::printf("  %-36s %-18s %-8s %s\n", z.name.c_str(), z.was.c_str(), z.wert.c_str(),
                  z.urteil.c_str());
    }
    std::printf("\nLoad average (1, 5, 15 min): %s at the start, %s at the end\n",
                lastAnfang_.c_str(), Last().c_str());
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

  // Each core against the fastest reference: methods and fills by rows,
  // sizes by columns, the worst ratio of each row at its end; a ratio over
  // the target is marked with a "!".
  void Tabelle() const {
    std::printf(
        "\nCore / faster C reference, thread CPU time, median over the rounds "
        "(target <= %.2f; ! missed).\n",
        kZielKern);
    for (const Referenz& r : Referenzen()) std::printf("Reference %s: %s\n", r.name, r.flaggen);
    std::printf(
        "Every row against every reference in every round, the median of each over all its "
        "rounds.\nRounds a row, fixed beforehand from the seconds a round is expected to take, "
        "never from what the rounds say:\nup to %.1f s a round until they take %.2f s together, "
        "at least %zu;",
        kRundeKurz, kBudget, kRundenKurz);
    for (const Rundenband& b : kLaengere) std::printf(" %zu up to %.1f s;", b.runden, b.bis);
    std::printf(
        " %zu beyond.\nA slow spell of the host lasts seconds: a longer round outlasts it "
        "(3 up to 10 s would take\nthe table from 13 minutes to 16).\n%-22s",
        kRundenLang, "");
    for (const int64_t n : anzahlen_) std::printf(" %6s", AnzahlKurz(n).c_str());
    std::printf("  %s\n", "worst");
    for (const auto& [zeile, werte] : tabelle_) {
      std::printf("%-22s", zeile.c_str());
      double schlechteste = 0;
      for (const int64_t n : anzahlen_) {
        const auto w = werte.find(n);
        if (w == werte.end()) {
          std::printf(" %6s", "");
          continue;
        }
        schlechteste = std::max(schlechteste, w->second);
        std::printf(" %5.2f%s", w->second, w->second > kZielKern ? "!" : " ");
      }
      std::printf("  %5.2f%s\n", schlechteste, schlechteste > kZielKern ? " MISSED" : "");
    }
  }

  // 1000 as 1k, 20000000 as 20M.
  static std::string AnzahlKurz(int64_t n) {
    if (n >= 1'000'000 && n % 1'000'000 == 0) return std::to_string(n / 1'000'000) + "M";
    if (n >= 1'000 && n % 1'000 == 0) return std::to_string(n / 1'000) + "k";
    return std::to_string(n);
  }

  std::string lastAnfang_;
  std::vector<Eintrag> zeilen_;
  std::map<std::string, std::map<int64_t, double>> tabelle_;
  std::set<int64_t> anzahlen_;
  bool verfehlt_ = false;
};

void Einstellen(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Sizes spaced evenly on a log scale up to bis, 1, 2 and 5 per decade with
// 30.000 beside them, where the array leaves the first-level cache and the
// pass shapes of Bubble- and Shaker-Sort change places with the plain
// loop's; none closer to bis than half of it.
std::vector<int32_t> Anzahlen(int32_t bis) {
  std::vector<int32_t> a;
  for (int32_t zehner = 1'000; zehner <= bis; zehner *= 10) {
    for (int32_t faktor : {1, 2, 3, 5}) {
      const int32_t n = zehner * faktor;
      if (n > bis) break;
      if ((faktor != 3 || zehner == 10'000) && 2 * int64_t{n} <= bis) a.push_back(n);
    }
  }
  a.push_back(bis);
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  // Each core from 1.000 up to the largest count the window offers it:
  // 300.000 for the simple methods, 20.000.000 for the higher ones. Bubble-
  // and Shaker-Sort stop at 100.000: one run at 300.000 takes a minute, and
  // the references there take three times as long as the cores.
  for (const Verfahren& k : AlleVerfahren()) {
    const bool langsam = k.methode == Methode::Bubble || k.methode == Methode::Shaker;
    const int32_t gross = k.hoeher ? 20'000'000 : langsam ? 100'000 : 300'000;
    for (Fuellung f : {Fuellung::Zufaellig, Fuellung::Aufsteigend, Fuellung::Absteigend}) {
      const std::string name = std::string(k.kurz) + "/" + kFuellNamen[static_cast<int>(f)];
      for (int32_t n : Anzahlen(gross)) {
        Einstellen(benchmark::RegisterBenchmark(name.c_str(), KernGegenReferenz, KernFall{&k, f})
                       ->Arg(n)
                       ->Iterations(1));
      }
    }
    if (k.hoeher) {
      const std::string name = std::string(k.kurz) + "/std_sort";
      Einstellen(benchmark::RegisterBenchmark(name.c_str(), NebenStdSort, &k)
                     ->Arg(1'000'000)
                     ->Iterations(10));
    }
  }
  Einstellen(benchmark::RegisterBenchmark("Platzierung", Platzierung)->Arg(50'000)->Iterations(20));
  const struct {
    const char* name;
    void (tsortVergleich::*fuellen)();
  } fuellungen[] = {
      {"FuelleAufsteigend", &tsortVergleich::FuelleAufsteigend},
      {"FuelleAbsteigend", &tsortVergleich::FuelleAbsteigend},
  };
  for (const auto& f : fuellungen) {
    Einstellen(benchmark::RegisterBenchmark(f.name, FuellungMessen, f.fuellen)->Iterations(15));
  }
  if (!Referenzen().empty()) {
    Einstellen(
        benchmark::RegisterBenchmark("FuelleZufaellig", ZufallGegenReferenz)->Iterations(15));
  }
  Einstellen(benchmark::RegisterBenchmark("Sichern", Kopieren, true)->Iterations(15));
  Einstellen(benchmark::RegisterBenchmark("Wiederherstellen", Kopieren, false)->Iterations(15));

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Zusammenfassung bericht;
  benchmark::RunSpecifiedBenchmarks(&bericht);
  benchmark::Shutdown();
  return bericht.Verfehlt() ? 1 : 0;
}
