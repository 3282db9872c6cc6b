// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's worker thread: one thread for all jobs, the flag
// and the wake-up after each, an orderly end, and a start that fails.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <vector>

#include "vergleich/modell/arbeiter.h"

namespace {

// Runs one job and waits for its flag, as the window's event loop does.
void Ausfuehren(TArbeiter& arbeiter, std::function<void()> auftrag) {
  arbeiter.Beginnen(std::move(auftrag));
  while (!arbeiter.Fertig()) std::this_thread::yield();
}

TEST(Arbeiter, RunsEveryJobOnTheSameThreadAndWakesAfterTheFlag) {
  std::atomic<int> geweckt{0};
  std::atomic<int> zuFrueh{0};
  TArbeiter* selbst = nullptr;
  TArbeiter arbeiter([&] {
    if (!selbst->Fertig()) ++zuFrueh;
    ++geweckt;
  });
  selbst = &arbeiter;
  std::vector<std::thread::id> faeden;
  std::vector<int> werte;  // written on the worker, read here after the flag
  for (int i = 0; i < 3; ++i) {
    Ausfuehren(arbeiter, [&, i] {
      faeden.push_back(std::this_thread::get_id());
      werte.push_back(i * i);
    });
  }
  EXPECT_EQ(werte, (std::vector<int>{0, 1, 4}));
  ASSERT_EQ(faeden.size(), 3u);
  EXPECT_NE(faeden[0], std::this_thread::get_id());
  EXPECT_EQ(faeden[1], faeden[0]);
  EXPECT_EQ(faeden[2], faeden[0]);
  // The last wake-up may still be on its way when the flag is seen.
  while (geweckt.load() < 3) std::this_thread::yield();
  EXPECT_EQ(zuFrueh.load(), 0);
}

TEST(Arbeiter, EndWaitsForTheJobInProgress) {
  bool fertig = false;
  {
    TArbeiter arbeiter({});
    arbeiter.Beginnen([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      fertig = true;
    });
  }
  EXPECT_TRUE(fertig);
}

TEST(Arbeiter, AStartThatFailsThrowsTheSystemError) {
  TArbeiter::StarterSetzen([](std::function<void()>) -> std::thread {
    throw std::system_error(EAGAIN, std::generic_category());
  });
  try {
    TArbeiter arbeiter({});
    ADD_FAILURE() << "the worker started";
  } catch (const std::system_error& fehler) {
    EXPECT_EQ(fehler.code(), std::errc::resource_unavailable_try_again);
  }
  TArbeiter::StarterSetzen({});
  TArbeiter wieder({});  // the plain start is back
  bool gelaufen = false;
  Ausfuehren(wieder, [&] { gelaufen = true; });
  EXPECT_TRUE(gelaufen);
}

}  // namespace
