// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/modell/arbeiter.h"

#include <utility>

namespace {
// A function-local static, so the starter exists at its first use whatever the order of static
// initialisation; while it stays empty, the constructor starts a plain std::thread.
TArbeiter::Starter& StarterZugriff() {
  static TArbeiter::Starter starter;
  return starter;
}
}  // namespace

void TArbeiter::StarterSetzen(Starter starter) {
  StarterZugriff() = std::move(starter);
}

TArbeiter::TArbeiter(std::function<void()> wecken) : wecken_(std::move(wecken)) {
  std::function<void()> schleife = [this] { Schleife(); };
  const Starter& starter = StarterZugriff();
  // The thread is started only in the body, after every member it reads has been constructed; if
  // the starter throws, no thread runs and the object is never built.
  faden_ = starter ? starter(std::move(schleife)) : std::thread(std::move(schleife));
}

TArbeiter::~TArbeiter() {
  {
    std::lock_guard<std::mutex> halten(sperre_);
    // ende_ is set under the lock so the waiting thread cannot miss it between testing its
    // predicate and going to sleep.
    ende_ = true;
  }
  signal_.notify_one();
  if (faden_.joinable()) faden_.join();
}

void TArbeiter::Beginnen(std::function<void()> auftrag) {
  // The flag is cleared before the job is stored, so Fertig() can never still show the previous
  // job's true once this job is handed over.
  fertig_.store(false, std::memory_order_relaxed);
  {
    std::lock_guard<std::mutex> halten(sperre_);
    auftrag_ = std::move(auftrag);
  }
  signal_.notify_one();
}

void TArbeiter::Schleife() {
  std::unique_lock<std::mutex> halten(sperre_);
  for (;;) {
    signal_.wait(halten, [this] { return ende_ || auftrag_; });
    // A job that is still pending runs even when ende_ is set; the loop returns only when no job
    // is left.
    if (!auftrag_) return;
    std::function<void()> auftrag = std::move(auftrag_);
    auftrag_ = nullptr;
    // The lock is not held while the job runs, so Beginnen and the destructor are not blocked for
    // its whole length.
    halten.unlock();
    auftrag();
    fertig_.store(true, std::memory_order_release);
    // After the flag: whoever is woken must find the job done.
    if (wecken_) wecken_();
    halten.lock();
  }
}
