// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one worker thread on which the comparison window runs its sorting cores,
// started with the window and kept for the program's life, so that a method's
// time holds no thread start and no join.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TArbeiter {
 public:
  // How the thread is started. Tests put a start that fails in its place; an
  // empty function restores the plain std::thread.
  using Starter = std::function<std::thread(std::function<void()> schleife)>;
  static void StarterSetzen(Starter starter);

  // Starts the thread; wecken runs on it after every job. Throws
  // std::system_error when the thread cannot be started.
  explicit TArbeiter(std::function<void()> wecken);
  // Ends the thread after the job in progress.
  ~TArbeiter();
  TArbeiter(const TArbeiter&) = delete;
  TArbeiter& operator=(const TArbeiter&) = delete;

  // Hands one job to the thread; the next only after Fertig().
  void Beginnen(std::function<void()> auftrag);
  // True from the end of the job on; what the job wrote is visible then.
  bool Fertig() const { return fertig_.load(std::memory_order_acquire); }

 private:
  void Schleife();

  std::function<void()> wecken_;
  std::mutex sperre_;
  std::condition_variable signal_;
  std::function<void()> auftrag_;
  bool ende_ = false;
  std::atomic<bool> fertig_{true};
  std::thread faden_;
};
