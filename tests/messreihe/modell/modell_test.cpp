// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement series: what it measures in which order, on which input,
// what it leaves out by the time limit, and how it stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "messreihe/modell/messreihe.h"

namespace {

// Made-up times: the wall time of a run is zeit(methode, n); the CPU time
// half of it. Records every call with the input it was given, then spoils
// the array, so that a series that reused it would be caught.
class FakeMesswerk : public Messwerk {
 public:
  struct Aufruf {
    Methode methode;
    int32_t n;
    bool zaehlend;
    std::vector<uint16_t> eingabe;  // f[1..n]
  };
  std::vector<Aufruf> aufrufe;
  std::function<double(Methode, int32_t)> zeit = [](Methode, int32_t) { return 0.001; };
  std::function<void(int)> beiAufruf;  // gets the number of the call, from 1

  Laufzeit Messen(Methode m, uint16_t* f, int32_t n) override { return Lauf(m, f, n, false); }
  Laufzeit Zaehlen(Methode m, uint16_t* f, int32_t n, Zaehlung& z) override {
    z.Vergleiche = static_cast<uint64_t>(n) * 10;
    z.Zuweisungen = static_cast<uint64_t>(n) * 20;
    return Lauf(m, f, n, true);
  }

 private:
  Laufzeit Lauf(Methode m, uint16_t* f, int32_t n, bool zaehlend) {
    aufrufe.push_back({m, n, zaehlend, std::vector<uint16_t>(f + 1, f + n + 1)});
    std::fill(f + 1, f + n + 1, uint16_t{1});
    if (beiAufruf) beiAufruf(static_cast<int>(aufrufe.size()));
    const double t = zeit(m, n);
    return {t, t / 2};
  }
};

class Protokoll : public MessreiheBeobachter {
 public:
  std::vector<MessreiheStand> staende;
  std::vector<Messpunkt> punkte;
  void StandMelden(const MessreiheStand& s) override { staende.push_back(s); }
  void PunktMelden(const Messpunkt& p) override { punkte.push_back(p); }
};

MessreiheAuftrag Auftrag(std::vector<Methode> methoden, std::vector<int32_t> anzahlen,
                         int wiederholungen = 3, double zeitlimit = 0) {
  MessreiheAuftrag a;
  a.methoden = std::move(methoden);
  a.anzahlen = std::move(anzahlen);
  a.wiederholungen = wiederholungen;
  a.zeitlimit = zeitlimit;
  a.saat = 42;
  return a;
}

TEST(MessreiheTest, EachSizeRunsEveryMethodOnAFreshCopyOfOneInput) {
  FakeMesswerk werk;
  Protokoll protokoll;
  Messreihe reihe(Auftrag({Methode::Shaker, Methode::Heap}, {300, 600}, 2), werk, protokoll);
  reihe.Ausfuehren();

  // Per size, per method: the timed runs, then the counting run.
  std::vector<std::string> folge;
  for (const auto& a : werk.aufrufe) {
    folge.push_back(std::to_string(static_cast<int>(a.methode)) + "/" + std::to_string(a.n) +
                    (a.zaehlend ? "z" : "t"));
  }
  EXPECT_EQ(folge,
            (std::vector<std::string>{"1/300t", "1/300t", "1/300z", "7/300t", "7/300t", "7/300z",
                                      "1/600t", "1/600t", "1/600z", "7/600t", "7/600t", "7/600z"}));
  // Every run of one size saw the same input, although each spoilt its array.
  for (const auto& a : werk.aufrufe) {
    const auto& erste = a.n == 300 ? werk.aufrufe[0] : werk.aufrufe[6];
    EXPECT_EQ(a.eingabe, erste.eingabe);
  }
  EXPECT_NE(werk.aufrufe[0].eingabe, std::vector<uint16_t>(300, 1));

  ASSERT_EQ(reihe.Punkte().size(), 4u);
  EXPECT_EQ(protokoll.punkte.size(), 4u);
  const Messpunkt& p = reihe.Punkte()[3];
  EXPECT_EQ(p.methode, Methode::Heap);
  EXPECT_EQ(p.anzahl, 600);
  EXPECT_EQ(p.fuellung, Fuellung::Zufaellig);
  EXPECT_FALSE(p.ausgelassen);
  EXPECT_EQ(p.vergleiche, 6000u);
  EXPECT_EQ(p.zuweisungen, 12000u);
  EXPECT_FALSE(reihe.Abgebrochen());
}

// The point's times are the medians of its timed runs; its sums, of all runs with the counting
// one, are what the time limit weighs.
TEST(MessreiheTest, TimesAreTheMediansOfTheTimedRuns) {
  struct Fall {
    int wiederholungen;
    std::vector<double> zeiten;  // of the timed runs, in order
    double median;
    double summe;  // with the counting run's 99
  };
  for (const Fall& fall : {Fall{1, {0.5}, 0.5, 99.5}, Fall{3, {0.3, 0.1, 0.2}, 0.2, 99.6},
                           Fall{4, {0.4, 0.1, 0.3, 0.2}, 0.25, 100}}) {
    FakeMesswerk werk;
    size_t lauf = 0;
    werk.zeit = [&](Methode, int32_t) {
      // The counting run comes last and must not count.
      return lauf < fall.zeiten.size() ? fall.zeiten[lauf++] : 99.0;
    };
    Protokoll protokoll;
    Messreihe reihe(Auftrag({Methode::Quick}, {100}, fall.wiederholungen), werk, protokoll);
    reihe.Ausfuehren();
    ASSERT_EQ(reihe.Punkte().size(), 1u);
    EXPECT_DOUBLE_EQ(reihe.Punkte()[0].zeit, fall.median) << fall.wiederholungen;
    EXPECT_DOUBLE_EQ(reihe.Punkte()[0].cpuZeit, fall.median / 2) << fall.wiederholungen;
    EXPECT_DOUBLE_EQ(reihe.Punkte()[0].wandSumme, fall.summe) << fall.wiederholungen;
    EXPECT_DOUBLE_EQ(reihe.Punkte()[0].cpuSumme, fall.summe / 2) << fall.wiederholungen;
  }
}

TEST(MessreiheTest, RandomInputFollowsTheSeedAndEverySizeGetsFreshValues) {
  auto eingaben = [](uint64_t saat) {
    FakeMesswerk werk;
    Protokoll protokoll;
    MessreiheAuftrag a = Auftrag({Methode::Bubble}, {50, 100}, 1);
    a.saat = saat;
    Messreihe reihe(a, werk, protokoll);
    reihe.Ausfuehren();
    return std::vector<std::vector<uint16_t>>{werk.aufrufe[0].eingabe, werk.aufrufe[2].eingabe};
  };
  const auto a = eingaben(7);
  EXPECT_EQ(a, eingaben(7));
  EXPECT_NE(a, eingaben(8));
  // The second size is drawn on from the same generator, not started again.
  EXPECT_FALSE(std::equal(a[0].begin(), a[0].end(), a[1].begin()));
  for (const auto& e : a) {
    for (uint16_t v : e) {
      ASSERT_GE(v, 1000);
      ASSERT_LE(v, 9999);
    }
  }
}

TEST(FuellenTest, AscendingAndDescendingSpreadOverTheWholeRange) {
  Zufall z(1);
  for (int32_t n : {1, 2, 10, 9000, 10000, 320000}) {
    std::vector<uint16_t> auf(static_cast<size_t>(n) + 2, 7), ab(auf);
    Fuellen(Fuellung::Aufsteigend, auf.data(), n, z);
    Fuellen(Fuellung::Absteigend, ab.data(), n, z);
    EXPECT_EQ(auf[0], 7);
    EXPECT_EQ(auf[static_cast<size_t>(n) + 1], 7);  // f[n+1] untouched
    EXPECT_EQ(auf[1], 1000);
    EXPECT_EQ(ab[1], 9999);
    EXPECT_TRUE(std::is_sorted(auf.begin() + 1, auf.end() - 1)) << n;
    EXPECT_TRUE(std::is_sorted(ab.rbegin() + 1, ab.rend() - 1)) << n;
    // The mirror image, and the top of the range reached within one step.
    for (int32_t i = 1; i <= n; ++i) ASSERT_EQ(auf[i] + ab[i], 10999) << n << " " << i;
    EXPECT_GE(auf[n], 1000 + 9000 - (9000 + n - 1) / n) << n;
    // A small n is no run of equal values.
    if (n <= 9000) {
      EXPECT_EQ(std::adjacent_find(auf.begin() + 1, auf.end() - 1), auf.end() - 1) << n;
    }
  }
}

// Counts come from the shared cores, on the very input of the series.
class KernZaehlungTest : public ::testing::Test {
 protected:
  std::vector<Messpunkt> Messen(Fuellung fuellung, std::vector<Methode> methoden,
                                std::vector<int32_t> anzahlen) {
    MessreiheAuftrag a = Auftrag(std::move(methoden), std::move(anzahlen), 1);
    a.fuellung = fuellung;
    Messreihe reihe(a, werk, protokoll);
    reihe.Ausfuehren();
    return reihe.Punkte();
  }
  KernMesswerk werk;
  Protokoll protokoll;
};

TEST_F(KernZaehlungTest, AscendingInputGivesTheClosedForms) {
  const int32_t n = 2000;
  const uint64_t u = n;
  const auto punkte = Messen(
      Fuellung::Aufsteigend,
      {Methode::Bubble, Methode::Shaker, Methode::Auswahl, Methode::EinOhneM, Methode::EinMitBS},
      {n});
  ASSERT_EQ(punkte.size(), 5u);
  EXPECT_EQ(punkte[0].vergleiche, u - 1);  // Bubble: one pass, nothing exchanged
  EXPECT_EQ(punkte[0].zuweisungen, 0u);
  EXPECT_EQ(punkte[1].vergleiche, u - 1);  // Shaker: the way up only
  EXPECT_EQ(punkte[1].zuweisungen, 0u);
  EXPECT_EQ(punkte[2].vergleiche, u * (u - 1) / 2);  // selection compares all pairs
  EXPECT_EQ(punkte[3].vergleiche, u - 1);            // insertion: one look back each
  for (const Messpunkt& p : punkte) EXPECT_GT(p.zeit, 0) << VerfahrensName(p.methode);
}

TEST_F(KernZaehlungTest, ExchangeSortsAssignThreeTimesTheInversionsOfTheRandomInput) {
  const int32_t n = 1500;
  const auto punkte = Messen(Fuellung::Zufaellig, {Methode::Bubble, Methode::Shaker}, {n});
  // The same input again, from the same seed, and its inversions counted plainly.
  std::vector<uint16_t> f(static_cast<size_t>(n) + 2);
  Zufall z(42);
  Fuellen(Fuellung::Zufaellig, f.data(), n, z);
  uint64_t inversionen = 0;
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = i + 1; j <= n; ++j) inversionen += f[i] > f[j];
  }
  ASSERT_GT(inversionen, 0u);
  ASSERT_EQ(punkte.size(), 2u);
  EXPECT_EQ(punkte[0].zuweisungen, 3 * inversionen);
  EXPECT_EQ(punkte[1].zuweisungen, 3 * inversionen);
}

TEST_F(KernZaehlungTest, EveryMethodGetsTheCountsOfItsOwnCoreOnTheSeriesInput) {
  std::vector<Methode> alle;
  for (int m = 0; m < kAnzahlMethoden; ++m) alle.push_back(static_cast<Methode>(m));
  const auto punkte = Messen(Fuellung::Zufaellig, alle, {700, 1400});
  ASSERT_EQ(punkte.size(), 18u);
  Zufall z(42);
  size_t k = 0;
  for (int32_t n : {700, 1400}) {
    std::vector<uint16_t> eingabe(static_cast<size_t>(n) + 2);
    Fuellen(Fuellung::Zufaellig, eingabe.data(), n, z);
    for (Methode m : alle) {
      std::vector<uint16_t> f = eingabe;
      const Zaehlung erwartet = SortierenGezaehlt(m, f.data(), n);
      EXPECT_TRUE(std::is_sorted(f.begin() + 1, f.end() - 1)) << VerfahrensName(m);
      const Messpunkt& p = punkte[k++];
      EXPECT_EQ(p.methode, m);
      EXPECT_EQ(p.anzahl, n);
      EXPECT_EQ(p.vergleiche, erwartet.Vergleiche) << VerfahrensName(m) << " " << n;
      EXPECT_EQ(p.zuweisungen, erwartet.Zuweisungen) << VerfahrensName(m) << " " << n;
      EXPECT_GT(p.vergleiche, 0u);
    }
  }
}

// n log n, written out here rather than taken from the code under test.
double NLogN(double n) {
  return n * std::log2(n + 1);
}

TEST(SchaetzenTest, CarriesTheLastCostAlongTheKnownThenTheMeasuredGrowth) {
  // The wall time is bent by a busy machine; the growth is read from the CPU time.
  auto punkt = [](int32_t n, double cpu, double wand = -1) {
    Messpunkt p;
    p.anzahl = n;
    p.cpuZeit = cpu;
    p.zeit = wand < 0 ? cpu : wand;
    return p;
  };
  struct Fall {
    const char* name;
    Methode methode;
    std::vector<Messpunkt> punkte;
    std::vector<double> kosten;
    int32_t n;
    std::optional<double> erwartet;
  };
  const Fall faelle[] = {
      {"nothing measured yet", Methode::Bubble, {}, {}, 1000, std::nullopt},
      {"one point of a simple method: quadratic",
       Methode::Bubble,
       {punkt(1000, 0.01)},
       {0.05},
       2000,
       0.2},
      {"one point of Shell-Sort: quadratic",
       Methode::Shell,
       {punkt(1000, 0.01)},
       {0.05},
       3000,
       0.45},
      {"one point of Heap-Sort: n log n",
       Methode::Heap,
       {punkt(1'000'000, 0.1)},
       {0.4},
       20'000'000,
       0.4 * NLogN(20e6) / NLogN(1e6)},
      {"one point of Quick-Sort: n log n",
       Methode::Quick,
       {punkt(1000, 0.001)},
       {0.004},
       4000,
       0.004 * NLogN(4000) / NLogN(1000)},
      {"linear growth",
       Methode::Bubble,
       {punkt(1000, 0.01), punkt(2000, 0.02)},
       {0.04, 0.08},
       8000,
       0.32},
      {"cubic growth", Methode::Quick, {punkt(1000, 0.001), punkt(2000, 0.008)}, {1, 8}, 4000, 64},
      {"slower than linear is noise",
       Methode::Bubble,
       {punkt(1000, 0.01), punkt(4000, 0.011)},
       {1, 1},
       8000,
       2},
      {"load bends the wall time, not the CPU time",
       Methode::Bubble,
       {punkt(1000, 0.01, 0.01), punkt(2000, 0.02, 0.08)},
       {0.04, 0.32},
       4000,
       0.64},
      {"zero times give no fit: the known growth",
       Methode::Heap,
       {punkt(1000, 0), punkt(2000, 0)},
       {0.001, 0.002},
       4000,
       0.002 * NLogN(4000) / NLogN(2000)},
  };
  for (const Fall& f : faelle) {
    const auto s = Messreihe::Schaetzen(f.methode, f.punkte, f.kosten, f.n);
    ASSERT_EQ(s.has_value(), f.erwartet.has_value()) << f.name;
    if (s) {
      EXPECT_NEAR(*s, *f.erwartet, 1e-9 * *f.erwartet + 1e-12) << f.name;
    }
  }
}

// The higher methods are not left out far inside the limit: one point of Heap-Sort at
// 1.000.000 and the known n log n say that 20.000.000 fits in a minute (a quadratic guess
// said 5 min).
TEST(MessreiheTest, TheHigherMethodsGrowByNLogNFromTheirFirstPoint) {
  FakeMesswerk werk;
  werk.zeit = [](Methode m, int32_t n) {
    return (m == Methode::Heap ? 11.0 : 3.0) * NLogN(n) / NLogN(20e6);
  };
  Protokoll protokoll;
  Messreihe reihe(Auftrag({Methode::Heap, Methode::Quick}, {1'000'000, 20'000'000}, 3, 60), werk,
                  protokoll);
  reihe.Ausfuehren();
  ASSERT_EQ(reihe.Punkte().size(), 4u);
  for (const Messpunkt& p : reihe.Punkte()) {
    EXPECT_FALSE(p.ausgelassen) << VerfahrensName(p.methode) << " " << p.anzahl;
  }
}

// A first point far out is estimated from one calibration run at a small size, and left out
// with the same message as any other; the later sizes keep an estimate of their own.
TEST(MessreiheTest, AFirstPointBeyondTheLimitIsEstimatedAndLeftOut) {
  FakeMesswerk werk;
  werk.zeit = [](Methode m, int32_t n) {
    const double k = n / 1000.0;
    return m == Methode::Bubble ? 0.001 * k * k : 1e-4 * NLogN(n) / NLogN(1000);
  };
  Protokoll protokoll;
  Messreihe reihe(Auftrag({Methode::Bubble, Methode::Quick}, {200'000, 400'000}, 3, 60), werk,
                  protokoll);
  reihe.Ausfuehren();

  // Bubble-Sort: 0,05 s of processor time at 10.000, 4 runs a point: 400 times that at
  // 200.000.
  ASSERT_EQ(reihe.Punkte().size(), 4u);
  const Messpunkt& b1 = reihe.Punkte()[0];
  EXPECT_TRUE(b1.ausgelassen);
  EXPECT_NEAR(b1.schaetzung, 0.2 * 400, 1e-6);
  EXPECT_TRUE(reihe.Punkte()[2].ausgelassen);
  EXPECT_NEAR(reihe.Punkte()[2].schaetzung, 0.2 * 1600, 1e-6);
  // Quick-Sort's calibration says 200.000 is quick: measured at both sizes.
  EXPECT_FALSE(reihe.Punkte()[1].ausgelassen);
  EXPECT_FALSE(reihe.Punkte()[3].ausgelassen);
  // Bubble-Sort ran once, at the calibration size; each method calibrated once.
  int eichlaeufe = 0;
  for (const auto& a : werk.aufrufe) {
    if (a.methode == Methode::Bubble) {
      EXPECT_EQ(a.n, kMessreiheEichAnzahl);
    }
    eichlaeufe += a.n == kMessreiheEichAnzahl;
  }
  EXPECT_EQ(eichlaeufe, 2);
  // The calibration runs on the series' own input.
  EXPECT_EQ(werk.aufrufe[0].eingabe,
            std::vector<uint16_t>(werk.aufrufe[2].eingabe.begin(),
                                  werk.aufrufe[2].eingabe.begin() + kMessreiheEichAnzahl));
}

// Small first points and series without a limit need no calibration.
TEST(MessreiheTest, NoCalibrationWhereNothingCanRunLong) {
  for (const auto& [anzahl, zeitlimit] :
       {std::pair{kMessreiheEichAnzahl, 60.0}, std::pair{2 * kMessreiheEichAnzahl, 0.0}}) {
    FakeMesswerk werk;
    Protokoll protokoll;
    Messreihe reihe(Auftrag({Methode::Bubble}, {anzahl}, 1, zeitlimit), werk, protokoll);
    reihe.Ausfuehren();
    ASSERT_EQ(werk.aufrufe.size(), 2u) << anzahl;
    EXPECT_EQ(werk.aufrufe[0].n, anzahl);
  }
}

TEST(MessreiheTest, AMethodThatWouldPassTheLimitIsLeftOutOfTheLargerSizes) {
  FakeMesswerk werk;
  // Bubble grows quadratically, Quick linearly: 4 runs per point (3 timed, 1 counted).
  werk.zeit = [](Methode m, int32_t n) {
    const double k = n / 1000.0;
    return m == Methode::Bubble ? 0.5 * k * k : 0.01 * k;
  };
  Protokoll protokoll;
  Messreihe reihe(Auftrag({Methode::Bubble, Methode::Quick}, {1000, 2000, 4000, 8000}, 3, 10), werk,
                  protokoll);
  reihe.Ausfuehren();

  // Bubble: 1 processor second a point at 1000, 4 at 2000, an estimated 16 at 4000.
  ASSERT_EQ(reihe.Punkte().size(), 8u);
  std::vector<std::string> tabelle;
  for (const Messpunkt& p : reihe.Punkte()) {
    tabelle.push_back(std::string(p.methode == Methode::Bubble ? "B" : "Q") +
                      std::to_string(p.anzahl) + (p.ausgelassen ? "-" : "+"));
  }
  EXPECT_EQ(tabelle, (std::vector<std::string>{"B1000+", "Q1000+", "B2000+", "Q2000+", "B4000-",
                                               "Q4000+", "B8000-", "Q8000+"}));
  EXPECT_NEAR(reihe.Punkte()[4].schaetzung, 16, 1e-6);
  EXPECT_NEAR(reihe.Punkte()[6].schaetzung, 64, 1e-6);
  const Messpunkt& aus = reihe.Punkte()[4];
  EXPECT_EQ(aus.zeit, 0);
  EXPECT_EQ(aus.vergleiche, 0u);
  // Nothing of Bubble-Sort ran beyond 2000.
  for (const auto& a : werk.aufrufe) {
    if (a.methode == Methode::Bubble) {
      EXPECT_LE(a.n, 2000);
    }
  }
  EXPECT_EQ(protokoll.punkte.size(), 8u);
  EXPECT_TRUE(protokoll.punkte[6].ausgelassen);
}

TEST(MessreiheTest, WithoutALimitNothingIsLeftOut) {
  FakeMesswerk werk;
  werk.zeit = [](Methode, int32_t n) { return n * 1.0; };
  Protokoll protokoll;
  Messreihe reihe(Auftrag({Methode::Bubble}, {1000, 2000, 4000}, 1, 0), werk, protokoll);
  reihe.Ausfuehren();
  ASSERT_EQ(reihe.Punkte().size(), 3u);
  for (const Messpunkt& p : reihe.Punkte()) EXPECT_FALSE(p.ausgelassen);
}

TEST(MessreiheTest, ProgressKnowsTheRestOnceEveryMethodHasAPoint) {
  FakeMesswerk werk;
  werk.zeit = [](Methode, int32_t n) { return n / 1000.0; };
  Protokoll protokoll;
  Messreihe reihe(Auftrag({Methode::Heap, Methode::Quick}, {1000, 2000}, 1, 0), werk, protokoll);
  reihe.Ausfuehren();
  ASSERT_EQ(protokoll.staende.size(), 4u);
  EXPECT_EQ(protokoll.staende[0].gesamt, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(protokoll.staende[static_cast<size_t>(i)].erledigt, i);
  EXPECT_FALSE(protokoll.staende[0].rest);
  EXPECT_FALSE(protokoll.staende[1].rest);
  // Two points of 1 processor second each (one timed, one counted run) at 1000, carried to
  // 2000 along the known n log n of both methods.
  ASSERT_TRUE(protokoll.staende[2].rest);
  EXPECT_NEAR(*protokoll.staende[2].rest, 2 * 1 * NLogN(2000) / NLogN(1000), 1e-9);
  // By points while the rest is unknown; then by time, and the made-up
  // seconds pass in no time, so the share by time would fall back to 0.
  EXPECT_DOUBLE_EQ(protokoll.staende[1].anteil, 0.25);
  EXPECT_DOUBLE_EQ(protokoll.staende[2].anteil, 0.25);
  EXPECT_EQ(protokoll.staende[3].methode, Methode::Quick);
  EXPECT_EQ(protokoll.staende[3].anzahl, 2000);
}

TEST(MessreiheTest, AnAbortStopsBeforeTheNextRunAndDropsThePointInProgress) {
  FakeMesswerk werk;
  Protokoll protokoll;
  Messreihe reihe(Auftrag({Methode::Bubble, Methode::Quick}, {100, 200}, 3), werk, protokoll);
  // Calls 1-4 make Bubble's first point; the abort comes in Quick's second timed run.
  werk.beiAufruf = [&](int aufruf) {
    if (aufruf == 6) reihe.Abbrechen();
  };
  reihe.Ausfuehren();
  EXPECT_TRUE(reihe.Abgebrochen());
  EXPECT_EQ(werk.aufrufe.size(), 6u);
  ASSERT_EQ(reihe.Punkte().size(), 1u);
  EXPECT_EQ(reihe.Punkte()[0].methode, Methode::Bubble);
  EXPECT_EQ(protokoll.punkte.size(), 1u);
}

TEST(MessreiheTest, AnAbortBeforeTheStartMeasuresNothing) {
  FakeMesswerk werk;
  Protokoll protokoll;
  Messreihe reihe(Auftrag({Methode::Bubble}, {100}), werk, protokoll);
  reihe.Abbrechen();
  reihe.Ausfuehren();
  EXPECT_TRUE(werk.aufrufe.empty());
  EXPECT_TRUE(reihe.Punkte().empty());
}

TEST(MessreiheTest, AnErrorOfTheCoreReachesTheCallerWithItsPointsSoFar) {
  FakeMesswerk werk;
  Protokoll protokoll;
  Messreihe reihe(Auftrag({Methode::Heap}, {100, 200}, 1), werk, protokoll);
  werk.beiAufruf = [](int aufruf) {
    if (aufruf == 3) throw std::bad_alloc();
  };
  EXPECT_THROW(reihe.Ausfuehren(), std::bad_alloc);
  EXPECT_EQ(reihe.Punkte().size(), 1u);
  EXPECT_EQ(AbbruchGrund(std::bad_alloc()),
            "Für die Felder der Messreihe ist nicht genug Speicher frei.");
  EXPECT_EQ(AbbruchGrund(std::runtime_error("kaputt")),
            "Die Messreihe ist an einem Fehler gescheitert: kaputt");
}

TEST(WachstumsexponentTest, FitsTheLineThroughTheLogLogPoints) {
  std::vector<Messpunkt> punkte;
  for (int32_t n : {1000, 2000, 4000, 8000}) {
    Messpunkt p;
    p.methode = Methode::Bubble;
    p.anzahl = n;
    p.zeit = 3e-9 * n * n;
    p.vergleiche = static_cast<uint64_t>(n) * 17;
    p.zuweisungen = 0;  // no positive value: no exponent
    punkte.push_back(p);
    p.methode = Methode::Quick;
    p.zeit = n * std::log2(n) * 1e-8;
    punkte.push_back(p);
  }
  Messpunkt aus;
  aus.methode = Methode::Bubble;
  aus.anzahl = 16000;
  aus.ausgelassen = true;
  punkte.push_back(aus);

  EXPECT_NEAR(*Wachstumsexponent(punkte, Methode::Bubble, Messgroesse::Zeit), 2.0, 1e-9);
  EXPECT_NEAR(*Wachstumsexponent(punkte, Methode::Bubble, Messgroesse::Vergleiche), 1.0, 1e-9);
  EXPECT_FALSE(Wachstumsexponent(punkte, Methode::Bubble, Messgroesse::Zuweisungen));
  const double k = *Wachstumsexponent(punkte, Methode::Quick, Messgroesse::Zeit);
  EXPECT_GT(k, 1.05);
  EXPECT_LT(k, 1.15);
  EXPECT_FALSE(Wachstumsexponent(punkte, Methode::Heap, Messgroesse::Zeit));
  EXPECT_FALSE(Wachstumsexponent({punkte[0]}, Methode::Bubble, Messgroesse::Zeit));
}

TEST(TexteTest, NumbersAndDurationsForPeople) {
  EXPECT_EQ(ExponentText(2.0), "≈ n^2,0");
  EXPECT_EQ(ExponentText(1.149), "≈ n^1,1");
  EXPECT_EQ(ExponentText(-0.01), "≈ n^0,0");
  EXPECT_EQ(ZahlMitPunkten(0), "0");
  EXPECT_EQ(ZahlMitPunkten(999), "999");
  EXPECT_EQ(ZahlMitPunkten(1000), "1.000");
  EXPECT_EQ(ZahlMitPunkten(51199840000ULL), "51.199.840.000");
  EXPECT_EQ(SekundenText(0.0004), "0,000");
  EXPECT_EQ(SekundenText(83.4126), "83,413");
  EXPECT_EQ(DauerText(0.4), "0 s");
  EXPECT_EQ(DauerText(59.4), "59 s");
  EXPECT_EQ(DauerText(60), "1 min");
  EXPECT_EQ(DauerText(130), "2 min 10 s");
  EXPECT_EQ(DauerText(3600 + 5 * 60 + 10), "1 h 5 min");
}

TEST(TexteTest, WhatTheWindowSaysOfASeries) {
  MessreiheStand stand;
  stand.methode = Methode::EinMitBS;
  stand.anzahl = 1250000;
  EXPECT_EQ(StandText(stand),
            "Messe Direktes Einfügen mit binärem Suchen mit 1.250.000 Elementen …");
  EXPECT_EQ(RestText(stand), "");  // not yet known
  stand.rest = 130;
  EXPECT_EQ(RestText(stand), " – noch etwa 2 min 10 s");
  stand.rest = 0;
  EXPECT_EQ(RestText(stand), " – noch etwa 0 s");

  EXPECT_EQ(EndeText(false, 6), "Die Messreihe ist fertig.");
  EXPECT_EQ(EndeText(true, 1), "Abgebrochen nach 1 Messpunkten.");
  EXPECT_EQ(EndeText(true, 1234), "Abgebrochen nach 1234 Messpunkten.");

  Messpunkt punkt;
  punkt.ausgelassen = true;
  punkt.schaetzung = 3 * 3600 + 60;
  EXPECT_EQ(AusgelassenText(punkt), "ausgelassen: geschätzt 3 h 1 min, mehr als das Zeitlimit");

  EXPECT_EQ(SpeicherText(true, "reihe.csv"), "Gespeichert: reihe.csv");
  EXPECT_EQ(SpeicherText(false, "reihe.png"), "Nicht gespeichert: reihe.png");
}

// The limit counts processor time; a point that took far longer by the clock says so, the others
// say nothing.
TEST(TexteTest, APointFarOverTheLimitByTheClockSaysWhy) {
  struct Fall {
    const char* name;
    double wand, cpu, zeitlimit;
    bool ausgelassen;
    std::string text;
  };
  const std::string langsam =
      "Shaker-Sort mit 40.000 Elementen brauchte 40 s statt höchstens 2 s: das Zeitlimit zählt "
      "nur die Rechenzeit (hier 1,900 s), ein ausgelasteter Rechner braucht länger.";
  const Fall faelle[] = {
      {"far over by the clock", 40, 1.9, 2, false, langsam},
      {"just twice the limit", 4, 1.9, 2, false, ""},
      {"over, but not far", 3, 1.9, 2, false, ""},
      {"no limit", 40, 1.9, 0, false, ""},
      {"left out", 40, 1.9, 2, true, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Messpunkt punkt;
    punkt.methode = Methode::Shaker;
    punkt.anzahl = 40000;
    punkt.wandSumme = f.wand;
    punkt.cpuSumme = f.cpu;
    punkt.ausgelassen = f.ausgelassen;
    EXPECT_EQ(UeberzogenText(punkt, f.zeitlimit), f.text);
  }
}

}  // namespace
