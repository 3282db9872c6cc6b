// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that shows nothing: what the benchmarks need to run the workbench.
#include <functional>
#include <string>

#include "vergleich/modell/vergleich.h"

// Every display call does nothing, so a workbench run needs no widgets; subclasses override only
// what they want to see.
class StillesFenster : public VergleichFenster {
 public:
  std::string AnzahlAlleText() const override { return "50.000"; }
  std::string AnzahlHoehereText() const override { return "1.000.000"; }
  void ErgebnisSetzen(Methode, const std::string&, const std::string&) override {}
  void StatusSetzen(const std::string&) override {}
  void MemoLeeren() override {}
  void MemoZeileHinzufuegen(const std::string&) override {}
  // Reports zero lines whatever was added, because added lines are dropped.
  int MemoZeilen() const override { return 0; }
  void WeiterFreigeben(bool) override {}
  void AbbruchFreigeben(bool) override {}
  void MenueFreigeben(bool) override {}
  void EreignisseVerarbeiten() override {}
  // Returns at once without calling the condition.
  void WartenBis(const std::function<bool()>&) override {}
  // Runs the core on the caller's own thread, so time taken around this call is the core's alone.
  void KernAusfuehren(const std::function<void()>& kern) override { kern(); }
};
