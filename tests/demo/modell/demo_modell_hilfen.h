// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the model tests share: a fixture with the model and its recording
// fake, the fills by name, a start by the method's letter, the final messages.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "demo/modell/demo.h"
#include "demo/modell/verfahrenstabelle.h"
#include "tests/demo/modell/fake_fenster.h"

using Zeilen = std::vector<std::string>;

inline std::string Anzahlen(int vergleiche, int zuweisungen) {
  return "Anzahl der Vergleiche von Feldelementen: " + std::to_string(vergleiche) +
         "   Anzahl der Zuweisungen von Feldelementen: " + std::to_string(zuweisungen);
}

// Starts the method of this letter, as its menu does after the fill.
inline void Starten(tsortdemo& demo, char verfahren) {
  const DemoVerfahren* zeile = DemoVerfahrenZu(verfahren);
  ASSERT_NE(zeile, nullptr) << verfahren;
  (demo.*zeile->starten)();
}

// How the eight cells are filled before a start.
enum class Fuellung { Aufsteigend, Absteigend, Gleich, SchlechtesterFall, Zufall, Eigene };

// saat seeds the generator of the random fill.
inline void Fuellen(tsortdemo& demo, Fuellung fuellung, uint32_t saat) {
  switch (fuellung) {
    case Fuellung::Aufsteigend:
      demo.FeldAufsteigend();
      break;
    case Fuellung::Absteigend:
      demo.FeldAbsteigend();
      break;
    case Fuellung::Gleich:
      // A random fill that draws the same value eight times.
      demo.ZufallSetzen([](uint32_t) { return 4u; });
      demo.FeldZufaellig();
      break;
    case Fuellung::SchlechtesterFall:
      demo.FeldSchlechtesterFall();
      break;
    case Fuellung::Zufall: {
      auto quelle = std::make_shared<std::mt19937>(saat);
      demo.ZufallSetzen([quelle](uint32_t grenze) {
        return std::uniform_int_distribution<uint32_t>(0, grenze - 1)(*quelle);
      });
      demo.FeldZufaellig();
      break;
    }
    case Fuellung::Eigene:
      demo.FeldEigeneWerte({4711, 12, 9999, 12, 0, 815, 4711, 3});
      break;
  }
}

class DemoTest : public ::testing::Test {
 protected:
  DemoTest() : fenster(demo) { demo.FensterSetzen(&fenster); }

  void Fuellen(Fuellung fuellung) { ::Fuellen(demo, fuellung, 1); }

  void Starten(char verfahren) { ::Starten(demo, verfahren); }

  // Presses OK until the final message shows; returns the number of presses.
  int BisZumEnde(int hoechstens = 1000) {
    int druecke = 0;
    while (!demo.Fertig && druecke < hoechstens) {
      demo.Weiter();
      ++druecke;
    }
    return druecke;
  }

  // Presses OK n times and returns the first memo line after each press.
  Zeilen Druecke(int n) {
    Zeilen erste;
    for (int k = 0; k < n; ++k) {
      demo.Weiter();
      erste.push_back(fenster.meldung.empty() ? "" : fenster.meldung.front());
    }
    return erste;
  }

  void ErwarteLeer() {
    EXPECT_TRUE(fenster.meldung.empty());
    EXPECT_EQ(fenster.sortierInfo, "");
    EXPECT_FALSE(fenster.weiter);
    EXPECT_FALSE(fenster.abbruch);
    for (int32_t s = -1; s <= 8; ++s) EXPECT_EQ(fenster.BalkenAn(s).hoehe, 0) << "bar " << s;
  }

  tsortdemo demo;
  FakeFenster fenster;
};

inline const std::string kSchluss3 =
    "Das Element 8 ist an der richtigen Stelle - das Feld ist sortiert";
inline const std::string kSchluss11 =
    "Es hat bei diesem Durchgang keine Vertauschung stattgefunden - das Feld ist sortiert";
inline const std::string kSchluss12 =
    "Die letzten beiden Elemente wurden bearbeitet - das Feld ist sortiert";
inline const std::string kSchluss45 = "Das Feld ist sortiert";
inline const std::string kSchlussHeap =
    "Das Element 1 ist an der richtigen Stelle - das Feld ist sortiert";
