// SPDX-License-Identifier: GPL-3.0-or-later
// Shell-Sort and Heap-Sort step by step count what the timed cores count:
// on every input of eight values from a small range, and on many orders of
// eight different values, the final counts are those of the counted core on
// the same values, and the field ends sorted with the final message.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "tests/demo/modell/demo_modell_hilfen.h"
#include "vergleich/modell/verfahren.h"

namespace {

struct Paar {
  char verfahren;
  Methode methode;
  const char* schluss;  // the first line of the final message
};

const Paar kPaare[] = {
    {'L', Methode::Shell, "Das Element 8 ist an der richtigen Stelle - das Feld ist sortiert"},
    {'P', Methode::Heap, "Das Element 1 ist an der richtigen Stelle - das Feld ist sortiert"},
};

// Runs the demonstration on the numbers (as the class's own numbers, whose
// heights keep their order) and the counted core on the same numbers.
void Vergleichen(const Paar& paar, const std::array<uint16_t, 8>& zahlen) {
  tsortdemo demo;  // without a window: the counts alone
  demo.FeldEigeneWerte(zahlen);
  std::array<uint16_t, 10> kern{};
  for (int32_t k = 1; k <= 8; ++k) kern[static_cast<size_t>(k)] = demo.Feld[k];
  const Zaehlung soll = SortierenGezaehlt(paar.methode, kern.data(), 8);

  Starten(demo, paar.verfahren);
  for (int druecke = 0; !demo.Fertig && druecke < 400; ++druecke) demo.Weiter();
  ASSERT_TRUE(demo.Fertig);
  EXPECT_EQ(static_cast<uint64_t>(demo.Vergleiche), soll.Vergleiche);
  EXPECT_EQ(static_cast<uint64_t>(demo.Zuweisungen), soll.Zuweisungen);
  for (int32_t k = 1; k <= 8; ++k) ASSERT_EQ(demo.Feld[k], kern[static_cast<size_t>(k)]) << k;
}

class KernVergleich : public ::testing::TestWithParam<Paar> {};

TEST_P(KernVergleich, EveryInputOfEightValuesFromOneToThree) {
  const Paar& paar = GetParam();
  std::array<uint16_t, 8> zahlen{};
  for (int code = 0; code < 6561; ++code) {  // 3^8
    int rest = code;
    for (uint16_t& zahl : zahlen) {
      zahl = static_cast<uint16_t>(1 + rest % 3);
      rest /= 3;
    }
    SCOPED_TRACE(testing::Message() << paar.verfahren << " input " << code);
    Vergleichen(paar, zahlen);
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
}

TEST_P(KernVergleich, RandomOrdersOfEightDifferentValues) {
  const Paar& paar = GetParam();
  std::array<uint16_t, 8> zahlen{};
  std::iota(zahlen.begin(), zahlen.end(), uint16_t{1});
  std::mt19937 quelle(21);
  for (int runde = 0; runde < 3000; ++runde) {
    std::shuffle(zahlen.begin(), zahlen.end(), quelle);
    SCOPED_TRACE(testing::Message() << paar.verfahren << " round " << runde);
    Vergleichen(paar, zahlen);
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(ShellUndHeap, KernVergleich, ::testing::ValuesIn(kPaare),
                         [](const ::testing::TestParamInfo<Paar>& info) {
                           return std::string(1, info.param.verfahren);
                         });

// Whole demonstrations on the fills a class uses: sorted, the final message
// with the core's counts, eight teal bars.
class GanzWieKern : public DemoTest, public ::testing::WithParamInterface<Paar> {};

TEST_P(GanzWieKern, FillsEndSortedWithTheFinalMessageAndTheCoresCounts) {
  const Paar& paar = GetParam();
  for (Fuellung fuellung : {Fuellung::Aufsteigend, Fuellung::Absteigend, Fuellung::Gleich,
                            Fuellung::Eigene, Fuellung::Zufall}) {
    for (uint32_t saat = 1; saat <= (fuellung == Fuellung::Zufall ? 50u : 1u); ++saat) {
      SCOPED_TRACE(testing::Message() << "fill " << static_cast<int>(fuellung) << " seed " << saat);
      ::Fuellen(demo, fuellung, saat);
      std::array<uint16_t, 10> kern{};
      for (int32_t k = 1; k <= 8; ++k) kern[static_cast<size_t>(k)] = demo.Feld[k];
      const Zaehlung soll = SortierenGezaehlt(paar.methode, kern.data(), 8);
      Starten(paar.verfahren);
      BisZumEnde();
      ASSERT_TRUE(demo.Fertig);
      EXPECT_EQ(fenster.meldung,
                (Zeilen{paar.schluss, Anzahlen(static_cast<int>(soll.Vergleiche),
                                               static_cast<int>(soll.Zuweisungen))}));
      for (int32_t k = 1; k <= 8; ++k) {
        EXPECT_EQ(demo.Feld[k], kern[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(fenster.BalkenAn(k).farbe, Farbe::Petrol) << k;
        EXPECT_EQ(fenster.BalkenAn(k).hoehe, demo.Feld[k]) << k;
        EXPECT_TRUE(!fenster.LabelAn(k) || fenster.LabelAn(k) == Farbe::Schwarz) << k;
      }
      EXPECT_EQ(fenster.BalkenAn(-1).hoehe, 0);
      EXPECT_EQ(fenster.BalkenAn(0).hoehe, 0);
      // The tree shows exactly while Heap-Sort does, and goes with the clearing press.
      EXPECT_EQ(fenster.baum, paar.verfahren == 'P');
      demo.Weiter();
      ErwarteLeer();
      EXPECT_FALSE(fenster.baum);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShellUndHeap, GanzWieKern, ::testing::ValuesIn(kPaare),
                         [](const ::testing::TestParamInfo<Paar>& info) {
                           return std::string(1, info.param.verfahren);
                         });

}  // namespace
