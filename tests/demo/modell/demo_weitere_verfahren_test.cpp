// SPDX-License-Identifier: GPL-3.0-or-later
// Shaker-Sort, insertion without sentinel and binary insertion: whole
// demonstrations, their counts against the counted cores the comparison
// times, and a transcript of one short run of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "tests/demo/modell/demo_modell_hilfen.h"
#include "vergleich/modell/verfahren.h"

namespace {

// The core that each engine shows, as the growth series counts it.
Methode KernZu(char verfahren) {
  switch (verfahren) {
    case 'K':
      return Methode::Shaker;
    case 'O':
      return Methode::EinOhneM;
    default:
      return Methode::EinMitBS;
  }
}

Zaehlung KernZaehlung(char verfahren, const std::array<uint8_t, 8>& werte) {
  std::array<uint16_t, 10> f{};  // f[0] is the sentinel cell, f[9] stays untouched
  std::copy(werte.begin(), werte.end(), f.begin() + 1);
  return SortierenGezaehlt(KernZu(verfahren), f.data(), 8);
}

void Setzen(tsortdemo& demo, const std::array<uint8_t, 8>& werte) {
  demo.FeldAufsteigend();  // resets counters, V, H and the step
  for (int32_t k = 1; k <= 8; ++k) demo.Feld[k] = werte[static_cast<size_t>(k - 1)];
}

std::array<uint8_t, 8> Werte(const tsortdemo& demo) {
  std::array<uint8_t, 8> werte{};
  for (int32_t k = 1; k <= 8; ++k) werte[static_cast<size_t>(k - 1)] = demo.Feld[k];
  return werte;
}

// ---- Whole demonstrations ---------------------------------------------------------

struct Ganz {
  char verfahren;
  std::array<uint8_t, 8> werte;
  int vergleiche;   // counted by hand from the method
  int zuweisungen;  // -1: taken from the core alone
  std::string schluss;
};

std::ostream& operator<<(std::ostream& aus, const Ganz& g) {
  aus << g.verfahren << " on";
  for (uint8_t w : g.werte) aus << ' ' << int{w};
  return aus;
}

constexpr std::array<uint8_t, 8> kAuf = {10, 20, 30, 40, 50, 60, 70, 80};
constexpr std::array<uint8_t, 8> kAb = {80, 70, 60, 50, 40, 30, 20, 10};
constexpr std::array<uint8_t, 8> kGleich = {50, 50, 50, 50, 50, 50, 50, 50};
constexpr std::array<uint8_t, 8> kZweiGleich = {50, 20, 80, 20, 60, 10, 70, 40};
constexpr std::array<uint8_t, 8> kZufall = {30, 80, 10, 60, 60, 20, 70, 40};

class WeiteresGanz : public DemoTest, public ::testing::WithParamInterface<Ganz> {};

TEST_P(WeiteresGanz, EndsSortedWithTheFinalMessageAndTheCoresCounts) {
  const Ganz& g = GetParam();
  Setzen(demo, g.werte);
  std::array<uint8_t, 8> sortiert = g.werte;
  std::sort(sortiert.begin(), sortiert.end());
  const Zaehlung kern = KernZaehlung(g.verfahren, g.werte);

  Starten(g.verfahren);
  EXPECT_EQ(fenster.sortierInfo, DemoVerfahrenZu(g.verfahren)->name);
  BisZumEnde();
  ASSERT_TRUE(demo.Fertig);
  EXPECT_EQ(Werte(demo), sortiert);
  EXPECT_EQ(static_cast<uint64_t>(demo.Vergleiche), kern.Vergleiche);
  EXPECT_EQ(static_cast<uint64_t>(demo.Zuweisungen), kern.Zuweisungen);
  if (g.vergleiche >= 0) {
    EXPECT_EQ(demo.Vergleiche, g.vergleiche);
  }
  if (g.zuweisungen >= 0) {
    EXPECT_EQ(demo.Zuweisungen, g.zuweisungen);
  }
  EXPECT_EQ(fenster.meldung, (Zeilen{g.schluss, Anzahlen(demo.Vergleiche, demo.Zuweisungen)}));
  for (int32_t k = 1; k <= 8; ++k) {
    EXPECT_EQ(fenster.BalkenAn(k).hoehe, demo.Feld[k]) << k;
    EXPECT_EQ(fenster.BalkenAn(k).farbe, Farbe::Petrol) << k;
    // No range of a search is left marked.
    EXPECT_TRUE(!fenster.LabelAn(k) || fenster.LabelAn(k) == Farbe::Schwarz) << k;
  }
  EXPECT_EQ(fenster.BalkenAn(-1).hoehe, 0);
  EXPECT_EQ(fenster.BalkenAn(0).hoehe, 0);

  demo.Weiter();
  ErwarteLeer();
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, WeiteresGanz,
    ::testing::Values(
        // Shaker-Sort: one pass up on sorted data; reversed data exchange every
        // pair, down to the pass over the two middle elements.
        Ganz{'K', kAuf, 7, 0, kSchluss11}, Ganz{'K', kAb, 28, 84, kSchluss12},
        Ganz{'K', kGleich, 7, 0, kSchluss11}, Ganz{'K', kZweiGleich, -1, -1, kSchluss11},
        Ganz{'K', kZufall, -1, -1, kSchluss11},
        // Insertion without sentinel: an element in place still costs its copy
        // to V and back; passing position 1 costs no comparison.
        Ganz{'O', kAuf, 7, 14, kSchluss3}, Ganz{'O', kAb, 28, 42, kSchluss3},
        Ganz{'O', kGleich, 7, 14, kSchluss3}, Ganz{'O', kZweiGleich, -1, -1, kSchluss3},
        Ganz{'O', kZufall, -1, -1, kSchluss3},
        // Binary insertion: the searches over 2, 3, ... 8 places take
        // 1, 1, 2, 2, 2, 2, 3 comparisons on sorted data.
        Ganz{'N', kAuf, 13, 14, kSchluss3}, Ganz{'N', kAb, -1, 42, kSchluss3},
        Ganz{'N', kGleich, -1, 42, kSchluss3}, Ganz{'N', kZweiGleich, -1, -1, kSchluss3},
        Ganz{'N', kZufall, -1, -1, kSchluss3}));

// ---- Counts against the counted cores -------------------------------------------

// Every input of eight values from 1 to 3 (equal values in every pattern),
// and random inputs of eight values from 1 to 8: the demonstration sorts as
// the core does and counts what the core counts.
TEST(WeitereVerfahrenZaehlung, EqualTheCountedCoreOnEveryInput) {
  std::vector<std::array<uint8_t, 8>> eingaben;
  for (int code = 0; code < 6561; ++code) {
    std::array<uint8_t, 8> werte{};
    int rest = code;
    for (uint8_t& w : werte) {
      w = static_cast<uint8_t>(1 + rest % 3);
      rest /= 3;
    }
    eingaben.push_back(werte);
  }
  std::mt19937 quelle(21);
  for (int k = 0; k < 3000; ++k) {
    std::array<uint8_t, 8> werte{};
    for (uint8_t& w : werte) w = static_cast<uint8_t>(1 + quelle() % 8);
    eingaben.push_back(werte);
  }
  tsortdemo demo;  // no window: the counts alone
  for (char verfahren : {'K', 'O', 'N'}) {
    const DemoVerfahren* zeile = DemoVerfahrenZu(verfahren);
    ASSERT_NE(zeile, nullptr);
    for (const std::array<uint8_t, 8>& werte : eingaben) {
      std::array<uint16_t, 10> f{};
      std::copy(werte.begin(), werte.end(), f.begin() + 1);
      const Zaehlung kern = SortierenGezaehlt(KernZu(verfahren), f.data(), 8);
      Setzen(demo, werte);
      (demo.*zeile->starten)();
      for (int druck = 0; druck < 400 && !demo.Fertig; ++druck) demo.Weiter();
      ASSERT_TRUE(demo.Fertig) << verfahren;
      std::array<uint8_t, 8> sortiert{};
      std::copy(f.begin() + 1, f.begin() + 9, sortiert.begin());
      ASSERT_EQ(Werte(demo), sortiert) << verfahren;
      ASSERT_EQ(static_cast<uint64_t>(demo.Vergleiche), kern.Vergleiche) << verfahren;
      ASSERT_EQ(static_cast<uint64_t>(demo.Zuweisungen), kern.Zuweisungen) << verfahren;
    }
  }
}

}  // namespace

namespace {

// Abandoned mid-search, binary insertion leaves no range marked for the next method.
TEST_F(DemoTest, AbbrechenInTheMiddleOfASearchTurnsTheRangeLabelsBlack) {
  demo.FeldAbsteigend();
  Starten('N');
  demo.Weiter();  // 70 to V, the range 1..2 marked
  EXPECT_EQ(fenster.LabelAn(1), Farbe::Gelb);
  EXPECT_EQ(fenster.LabelAn(2), Farbe::Hellgruen);
  demo.Abbrechen();
  ErwarteLeer();
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(fenster.LabelAn(k), Farbe::Schwarz) << k;
}

}  // namespace

namespace {

// Started in the middle of a Quick-Sort demonstration, a further method
// shows no label colours of it: they would read as its own marks.
TEST_F(DemoTest, FurtherMethodsStartWithoutTheLabelColoursOfAnInterruptedOne) {
  for (char verfahren : {'K', 'O', 'N'}) {
    SCOPED_TRACE(verfahren);
    demo.FeldAbsteigend();
    Starten('Q');
    for (int k = 0; k < 12; ++k) demo.Weiter();
    ASSERT_TRUE(std::any_of(fenster.labels.begin(), fenster.labels.end(),
                            [](auto farbe) { return farbe && *farbe != Farbe::Schwarz; }));
    demo.FeldAufsteigend();
    Starten(verfahren);
    for (int32_t k = 1; k <= 8; ++k) {
      EXPECT_TRUE(!fenster.LabelAn(k) || fenster.LabelAn(k) == Farbe::Schwarz) << k;
    }
  }
}

}  // namespace

namespace {

// The other way round: a further method's marks, interrupted, do not linger
// into one of the four methods, which marks no labels of its own.
TEST_F(DemoTest, TheFourStartWithoutTheMarksOfAnInterruptedFurtherMethod) {
  for (char verfahren : {'B', 'S', 'I'}) {
    SCOPED_TRACE(verfahren);
    demo.FeldAbsteigend();
    Starten('N');
    demo.Weiter();  // the range 1..2 marked
    ASSERT_EQ(fenster.LabelAn(1), Farbe::Gelb);
    demo.FeldAufsteigend();
    Starten(verfahren);
    for (int32_t k = 1; k <= 8; ++k) {
      EXPECT_TRUE(!fenster.LabelAn(k) || fenster.LabelAn(k) == Farbe::Schwarz) << k;
    }
  }
}

}  // namespace
