// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choices of a series as the user writes them, checked and turned into
// an order for Messreihe. The command line and the window both use it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messreihe/modell/csv.h"
#include "messreihe/modell/messreihe.h"

// Sizes from von to bis, each the one before times faktor (rounded, at least
// one more) or, with a schritt above 0, plus schritt. Empty with a German
// message in fehler when the range is not usable.
std::vector<int32_t> AnzahlenBilden(int64_t von, int64_t bis, double faktor, int64_t schritt,
                                    std::string& fehler);

// Option values as given; an absent one takes its default.
struct MessreiheAngaben {
  std::optional<std::string> verfahren;  // "bubble,quick", "alle", "hoehere"
  std::optional<std::string> anzahl;     // "1000,2000,4.000"
  std::optional<std::string> von, bis, faktor, schritt;
  std::optional<std::string> fuellung;  // aufsteigend, absteigend, zufaellig
  std::optional<std::string> wiederholungen;
  std::optional<std::string> saat;
  std::optional<std::string> zeitlimit;    // seconds, 0 for none
  std::optional<std::string> format;       // de, en
  std::optional<std::string> darstellung;  // zeit, vergleiche, zuweisungen
};

struct MessreiheBefehl {
  MessreiheAuftrag auftrag;
  CsvFormat format = CsvFormat::De;
  Messgroesse darstellung = Messgroesse::Zeit;
};

// zufallsSaat seeds the series when no saat is given. On a bad value fehler
// gets a German message naming the option, and the result is meaningless.
MessreiheBefehl AngabenAuswerten(const MessreiheAngaben& angaben, uint64_t zufallsSaat,
                                 std::string& fehler);
