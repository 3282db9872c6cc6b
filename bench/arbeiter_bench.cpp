// SPDX-License-Identifier: GPL-3.0-or-later
// What the comparison window adds to a method's time and to the machine's
// load while a core runs: the hand-over of the core to the worker thread and
// back (inside the timed interval), and the busy indicator's work on the
// window's thread. At the end both against their targets.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "tests/gemeinsam/kinder.h"
#include "vergleich/fenster/main1.h"

namespace {

using Uhr = std::chrono::steady_clock;

double gAufwandMedianUs = 0;
double gAufwandMaxUs = 0;
double gAnzeigeProzent = -1;
double gWeckenMedianUs = 0;
double gWeckenMaxUs = 0;

double Us(Uhr::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// Quick-Sort of a single element through the whole run: its interval from
// Startzeit to Endzeit holds nothing but the status text and the hand-over to
// the worker and back. Each iteration checks that the method ran and that its
// interval encloses the core.
void BM_UebergabeImZeitintervall(benchmark::State& state) {
  TForm1 form;
  form.show();
  QApplication::processEvents();
  Kind<QAction>(form, "Initialisieren")->trigger();
  Kind<QPushButton>(form, "BitBtnOk")->click();
  auto& werkbank = form.Werkbank();
  werkbank.AnzahlHoehere = 1;
  QAction* const hoehere = Kind<QAction>(form, "Hhere");
  QLineEdit* const quick = Kind<QLineEdit>(form, "EditQuick");
  std::vector<double> aufwand;
  for (auto _ : state) {
    hoehere->trigger();
    const double us = Us(werkbank.Endzeit - werkbank.Startzeit);
    if (werkbank.Endzeit <= werkbank.Startzeit || quick->text() != "00:00:00" ||
        werkbank.Feld[1] < 1000 || werkbank.Feld[1] > 9999) {
      state.SkipWithError("the run did not time Quick-Sort");
      return;
    }
    aufwand.push_back(us);
    state.SetIterationTime(us / 1e6);
  }
  std::sort(aufwand.begin(), aufwand.end());
  gAufwandMedianUs = aufwand[aufwand.size() / 2];
  gAufwandMaxUs = aufwand.back();
  state.counters["median_us"] = gAufwandMedianUs;
  state.counters["max_us"] = gAufwandMaxUs;
}

// For comparison, outside the timed interval: from handing a core to the
// worker to its first step, and from its last step to the window's return.
void BM_UebergabeAnDenArbeiter(benchmark::State& state) {
  TForm1 form;
  form.show();
  QApplication::processEvents();
  std::vector<double> hin;
  std::vector<double> zurueck;
  for (auto _ : state) {
    Uhr::time_point anfang{};
    Uhr::time_point ende{};
    const auto vorher = Uhr::now();
    form.KernAusfuehren([&] {
      anfang = Uhr::now();
      ende = Uhr::now();
    });
    const auto nachher = Uhr::now();
    if (anfang < vorher || nachher < ende) {
      state.SkipWithError("the core did not run inside the call");
      return;
    }
    hin.push_back(Us(anfang - vorher));
    zurueck.push_back(Us(nachher - ende));
    state.SetIterationTime(std::chrono::duration<double>(nachher - vorher).count());
  }
  for (auto* v : {&hin, &zurueck}) std::sort(v->begin(), v->end());
  gWeckenMedianUs = hin[hin.size() / 2];
  gWeckenMaxUs = hin.back();
  state.counters["to_worker_median_us"] = gWeckenMedianUs;
  state.counters["to_worker_max_us"] = gWeckenMaxUs;
  state.counters["back_median_us"] = zurueck[zurueck.size() / 2];
  state.counters["back_max_us"] = zurueck.back();
}

double ThreadCpuSekunden() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The window's thread while a core runs for two seconds: its CPU time over
// the wall time is what the busy indicator costs. The core sleeps, so the
// figure does not depend on how busy the machine is.
void BM_AnzeigeWaehrendKern(benchmark::State& state) {
  TForm1 form;
  form.show();
  QApplication::processEvents();
  form.StatusSetzen(VerfahrenVon(Methode::Bubble).status);
  Kind<TBeschaeftigt>(form, "Beschaeftigt")->show();  // as during a run
  for (auto _ : state) {
    bool gelaufen = false;
    const auto beginn = Uhr::now();
    const double cpu0 = ThreadCpuSekunden();
    form.KernAusfuehren([&] {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      gelaufen = true;
    });
    const double cpu = ThreadCpuSekunden() - cpu0;
    const double wand = std::chrono::duration<double>(Uhr::now() - beginn).count();
    if (!gelaufen || wand < 2.0) {
      state.SkipWithError("the core did not run to its end");
      return;
    }
    gAnzeigeProzent = 100.0 * cpu / wand;
    state.SetIterationTime(wand);
    state.counters["gui_cpu_percent"] = gAnzeigeProzent;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("UebergabeImZeitintervall", BM_UebergabeImZeitintervall)
      ->UseManualTime()
      ->Iterations(500)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("UebergabeAnDenArbeiter", BM_UebergabeAnDenArbeiter)
      ->UseManualTime()
      ->Iterations(500)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("AnzeigeWaehrendKern", BM_AnzeigeWaehrendKern)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  bool verfehlt = false;
  auto zeile = [&](const char* was, double wert, const char* einheit, double ziel) {
    const bool ok = wert < ziel;
    verfehlt |= !ok;
    std::printf("  %-52s %8.2f %-3s (target < %g)%s\n", was, wert, einheit, ziel,
                ok ? "" : "  MISSED");
  };
  std::printf("\nWorker figures:\n");
  if (gAufwandMaxUs > 0) {
    zeile("hand-over inside the timed interval (median)", gAufwandMedianUs, "us", 1000);
    zeile("hand-over inside the timed interval (worst)", gAufwandMaxUs, "us", 1000);
  }
  if (gWeckenMaxUs > 0) {
    std::printf("  %-52s %8.2f us (median), %.2f us (worst); outside the interval\n",
                "hand-over to the worker", gWeckenMedianUs, gWeckenMaxUs);
  }
  if (gAnzeigeProzent >= 0) {
    zeile("window thread during a core, busy indicator (last)", gAnzeigeProzent, "%", 0.5);
  }
  std::printf(verfehlt ? "\nSome targets were missed.\n" : "\nAll targets met.\n");
  return verfehlt ? 1 : 0;
}
