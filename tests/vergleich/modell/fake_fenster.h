// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window for the workbench's tests: records every call in order and can run
// scripted actions where the real window would process the user's events.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "vergleich/modell/vergleich.h"

inline const char* MethodenName(Methode m) {
  return VerfahrenVon(m).kurz;
}

class FakeFenster : public VergleichFenster {
 public:
  std::string alleText = "50.000";
  std::string hoehereText = "1.000.000";

  std::vector<std::string> protokoll;
  std::array<std::string, kAnzahlMethoden> ergebnisse{};
  std::array<std::string, kAnzahlMethoden> hinweise{};
  std::string status;
  std::vector<std::string> memo;
  std::vector<std::string> alleZeilen;  // every line ever added, across pages
  bool weiterAn = false;
  bool abbruchAn = false;
  bool menueAn = true;

  // Scripted actions; each gets the number of its call, counted from 1.
  std::function<void(int)> beiEreignissen;
  std::function<void(int)> beiWarten;
  std::function<void(int)> beiKern;  // before the core runs, as a click during it would land
  int ereignisse = 0;
  int wartezeiten = 0;
  int kerne = 0;
  // When each core's call began and ended, as the window sees it.
  std::vector<
      std::pair<std::chrono::steady_clock::time_point, std::chrono::steady_clock::time_point>>
      kernAufrufe;

  std::string AnzahlAlleText() const override { return alleText; }
  std::string AnzahlHoehereText() const override { return hoehereText; }

  void ErgebnisSetzen(Methode methode, const std::string& text,
                      const std::string& hinweis) override {
    protokoll.push_back(std::string("Ergebnis ") + MethodenName(methode) + " " + text);
    ergebnisse[static_cast<int>(methode)] = text;
    hinweise[static_cast<int>(methode)] = hinweis;
  }
  void StatusSetzen(const std::string& text) override {
    protokoll.push_back("Status " + text);
    status = text;
  }
  void MemoLeeren() override {
    protokoll.push_back("MemoLeeren");
    memo.clear();
  }
  void MemoZeileHinzufuegen(const std::string& zeile) override {
    protokoll.push_back("Zeile");
    memo.push_back(zeile);
    alleZeilen.push_back(zeile);
  }
  int MemoZeilen() const override { return static_cast<int>(memo.size()); }
  void WeiterFreigeben(bool an) override {
    protokoll.push_back(an ? "Weiter an" : "Weiter aus");
    weiterAn = an;
  }
  void AbbruchFreigeben(bool an) override {
    protokoll.push_back(an ? "Abbruch an" : "Abbruch aus");
    abbruchAn = an;
  }
  void MenueFreigeben(bool an) override {
    protokoll.push_back(an ? "Menue an" : "Menue aus");
    menueAn = an;
  }
  void EreignisseVerarbeiten() override {
    protokoll.push_back("Ereignisse");
    ++ereignisse;
    if (beiEreignissen) beiEreignissen(ereignisse);
  }
  void WartenBis(const std::function<bool()>& bedingung) override {
    protokoll.push_back("Warten");
    ++wartezeiten;
    // Stale flags would end the wait before the user has seen the page.
    EXPECT_FALSE(bedingung()) << "wait " << wartezeiten << " is over before it began";
    if (beiWarten) beiWarten(wartezeiten);
    // The real window would wait forever here.
    if (!bedingung()) throw std::logic_error("no scripted click ends the wait");
  }
  void KernAusfuehren(const std::function<void()>& kern) override {
    protokoll.push_back("Kern");
    ++kerne;
    if (beiKern) beiKern(kerne);
    const auto vorher = std::chrono::steady_clock::now();
    kern();
    kernAufrufe.emplace_back(vorher, std::chrono::steady_clock::now());
  }

  // The protocol with each run of "Zeile" entries merged into "Zeile xN".
  std::vector<std::string> Verlauf() const {
    std::vector<std::string> ergebnis;
    int zeilen = 0;
    for (const std::string& eintrag : protokoll) {
      if (eintrag == "Zeile") {
        ++zeilen;
        continue;
      }
      if (zeilen > 0) ergebnis.push_back("Zeile x" + std::to_string(zeilen));
      zeilen = 0;
      ergebnis.push_back(eintrag);
    }
    if (zeilen > 0) ergebnis.push_back("Zeile x" + std::to_string(zeilen));
    return ergebnis;
  }
};
