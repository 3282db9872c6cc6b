// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the comparison window: how long one listing page takes to be
// built and shown in the real memo, and how long the window takes to answer
// an event while a sorting core runs. At the end both against their targets.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "bench/maschinenlast.h"
#include "tests/gemeinsam/kinder.h"
#include "vergleich/fenster/main1.h"
#include "vergleich/fenster/memo.h"

namespace {

// The median page time of each run of the listing benchmark: a single run on
// a shared machine can catch a busy spell, so the figure is their median.
std::vector<double> gSeitenMs;
double gAntwortMaxMs = 0;
double gAntwortMedianMs = 0;

std::unique_ptr<TForm1> GefuelltesFenster(bool aufsteigend) {
  auto form = std::make_unique<TForm1>();
  form->show();
  QApplication::processEvents();
  Kind<QAction>(*form, "Initialisieren")->trigger();
  (aufsteigend ? Kind<QRadioButton>(*form, "RadioButtonAufsteigend")
               : Kind<QRadioButton>(*form, "RadioButtonZufaellig"))
      ->setChecked(true);
  Kind<QPushButton>(*form, "BitBtnOk")->click();
  return form;
}

// One page of exactly 10.000 values: the listing builds it, shows it and
// ends without waiting. Timed up to the memo's finished repaint.
void BM_ListenseiteImMemo(benchmark::State& state) {
  auto form = GefuelltesFenster(false);
  form->Werkbank().AnzahlHoehere = 10000;
  QAction* const zeigen = Kind<QAction>(*form, "Zeigen");
  TMemo* const memo = Kind<TMemo>(*form, "Memo");
  std::vector<double> zeiten;
  for (auto _ : state) {
    QElapsedTimer uhr;
    uhr.start();
    zeigen->trigger();
    memo->viewport()->repaint();
    const double ms = uhr.nsecsElapsed() / 1e6;
    state.SetIterationTime(ms / 1000);
    zeiten.push_back(ms);
    if (memo->Zeilen() != 200) state.SkipWithError("page does not hold 200 lines");
  }
  std::sort(zeiten.begin(), zeiten.end());
  gSeitenMs.push_back(zeiten[zeiten.size() / 2]);
  state.counters["median_ms"] = gSeitenMs.back();
}

// While Bubble-Sort of 20.000 values runs on its worker, another thread posts
// an event to the window every 10 ms, as the display server does with input;
// each event's delay until the window has handled it.
class Zeitstempel : public QEvent {
 public:
  explicit Zeitstempel(qint64 ns) : QEvent(QEvent::User), gesendet(ns) {}
  qint64 gesendet;
};

class Empfaenger : public QObject {
 public:
  explicit Empfaenger(const QElapsedTimer& uhr) : uhr_(uhr) {}
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    verzoegerungen.push_back((uhr_.nsecsElapsed() - static_cast<Zeitstempel*>(e)->gesendet) / 1e6);
    return true;
  }
  std::vector<double> verzoegerungen;

 private:
  const QElapsedTimer& uhr_;
};

void BM_AntwortWaehrendKern(benchmark::State& state) {
  auto form = GefuelltesFenster(false);
  form->Werkbank().AnzahlAlle = 20000;
  QAction* const alle = Kind<QAction>(*form, "Alle");
  QLabel* const status = Kind<QLabel>(*form, "StatusText");
  QLineEdit* const bubble = Kind<QLineEdit>(*form, "EditBubble");
  QPushButton* const abbruch = Kind<QPushButton>(*form, "BitBtnAbbruch");
  for (auto _ : state) {
    QElapsedTimer uhr;
    uhr.start();
    Empfaenger empfaenger(uhr);
    std::atomic<bool> senden{false};
    std::atomic<bool> ende{false};
    std::thread sender([&] {
      while (!ende.load()) {
        if (senden.load()) {
          QCoreApplication::postEvent(&empfaenger, new Zeitstempel(uhr.nsecsElapsed()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
      // Events are sent only while Bubble-Sort's core runs; the abort asked
      // for at once ends the run after it.
      const bool imKern =
          status->text() == QString::fromUtf8(VerfahrenVon(Methode::Bubble).status) &&
          bubble->text().isEmpty();
      if (imKern && !senden.load()) abbruch->click();
      senden.store(imKern);
    });
    takt.start(1);
    alle->trigger();
    takt.stop();
    ende.store(true);
    sender.join();
    QCoreApplication::sendPostedEvents(&empfaenger);
    auto& v = empfaenger.verzoegerungen;
    state.SetIterationTime(uhr.nsecsElapsed() / 1e9);
    if (v.empty()) {
      state.SkipWithError("no event was sent during the core");
      return;
    }
    std::sort(v.begin(), v.end());
    gAntwortMaxMs = v.back();
    gAntwortMedianMs = v[v.size() / 2];
    state.counters["events"] = static_cast<double>(v.size());
    state.counters["median_ms"] = gAntwortMedianMs;
    state.counters["max_ms"] = gAntwortMaxMs;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("ListenseiteImMemo", BM_ListenseiteImMemo)
      ->UseManualTime()
      ->Iterations(30)
      ->Repetitions(5)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AntwortWaehrendKern", BM_AntwortWaehrendKern)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  bool verfehlt = false;
  auto zeile = [&](const char* was, double wert, double ziel) {
    const bool ok = wert < ziel;
    verfehlt |= !ok;
    std::printf("  %-44s %8.2f ms  (target < %.0f ms)%s\n", was, wert, ziel, ok ? "" : "  MISSED");
  };
  std::printf("\nWindow figures:\n");
  if (!gSeitenMs.empty()) {
    std::printf("  listing page, median of each run (ms):");
    for (double ms : gSeitenMs) std::printf(" %.2f", ms);
    std::printf("\n");
    std::vector<double> v = gSeitenMs;
    std::sort(v.begin(), v.end());
    zeile("listing page built and shown (median of runs)", v[v.size() / 2], 20);
  }
  if (gAntwortMaxMs > 0) {
    zeile("answer to an event during a core (median)", gAntwortMedianMs, 50);
    zeile("answer to an event during a core (worst)", gAntwortMaxMs, 50);
  }
  std::printf("\nLoad average now: %s\n", Last().c_str());
  std::printf(verfehlt ? "\nSome targets were missed.\n" : "\nAll targets met.\n");
  return verfehlt ? 1 : 0;
}
