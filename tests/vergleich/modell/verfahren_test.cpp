// SPDX-License-Identifier: GPL-3.0-or-later
// The nine methods as plain functions: they sort like the workbench's cores,
// and the counting instance counts what the lesson counts, exactly.
#include "vergleich/modell/verfahren.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "tests/vergleich/modell/fake_fenster.h"
#include "vergleich/modell/vergleich.h"
#include "vergleich/modell/zufall.h"

namespace {

// f[0] the sentinel cell, the data at 1..n, and two guard cells behind them.
struct Feld {
  std::vector<uint16_t> zellen;
  explicit Feld(const std::vector<uint16_t>& werte) : zellen(werte.size() + 3, 0) {
    zellen[0] = 4711;
    std::copy(werte.begin(), werte.end(), zellen.begin() + 1);
    zellen[werte.size() + 1] = 1;
    zellen[werte.size() + 2] = 2;
  }
  uint16_t* Daten() { return zellen.data(); }
  int32_t Anzahl() const { return static_cast<int32_t>(zellen.size()) - 3; }
  std::vector<uint16_t> Werte() const { return {zellen.begin() + 1, zellen.end() - 2}; }
};

std::vector<uint16_t> Aufsteigend(int32_t n) {
  std::vector<uint16_t> w(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) w[i] = static_cast<uint16_t>(1000 + i);
  return w;
}

std::vector<uint16_t> Absteigend(int32_t n) {
  std::vector<uint16_t> w = Aufsteigend(n);
  std::reverse(w.begin(), w.end());
  return w;
}

std::vector<uint16_t> Zufaellig(int32_t n, uint32_t werte, uint64_t saat) {
  Zufall z(saat);
  std::vector<uint16_t> w(static_cast<size_t>(n));
  for (auto& x : w) x = static_cast<uint16_t>(1000 + z.Unter(werte));
  return w;
}

// Pairs i < j with w[i] > w[j], counted the slow, obvious way.
uint64_t Fehlstellungen(const std::vector<uint16_t>& w) {
  uint64_t k = 0;
  for (size_t i = 0; i < w.size(); ++i)
    for (size_t j = i + 1; j < w.size(); ++j) k += w[i] > w[j];
  return k;
}

// Both instances sort every kind of input like the workbench's own core, and
// keep to the cells: only the sentinel variant writes f[0], with the value
// that stood last; nothing behind n changes.
TEST(Verfahren, SortierenGezaehltUndUngezaehltWieDieWerkbank) {
  FakeFenster fenster;
  tsortVergleich wb{fenster};
  for (const Verfahren& v : AlleVerfahren()) {
    const Methode m = v.methode;
    for (int32_t n : {1, 2, 3, 7, 64, 333}) {
      for (uint32_t werte : {1u, 3u, 9000u}) {
        SCOPED_TRACE(testing::Message()
                     << MethodenName(m) << ", Anzahl " << n << ", Werte " << werte);
        const std::vector<uint16_t> eingabe = Zufaellig(n, werte, 100u * n + werte);
        std::vector<uint16_t> erwartet = eingabe;
        std::sort(erwartet.begin(), erwartet.end());
        const uint16_t marke = m == Methode::EinMitM && n >= 2 ? eingabe.back() : 4711;

        Feld schnell(eingabe);
        Sortieren(m, schnell.Daten(), n);
        Feld gezaehlt(eingabe);
        SortierenGezaehlt(m, gezaehlt.Daten(), n);
        for (Feld* f : {&schnell, &gezaehlt}) {
          ASSERT_EQ(f->Werte(), erwartet);
          EXPECT_EQ(f->zellen[0], marke);
          EXPECT_EQ(f->zellen[n + 1], 1);
          EXPECT_EQ(f->zellen[n + 2], 2);
        }
        // The same core as the window's: equal values end up alike, too.
        wb.Feld[0] = 4711;
        std::copy(eingabe.begin(), eingabe.end(), wb.Feld.get() + 1);
        wb.Anzahl = n;
        (wb.*v.werkbank)();
        EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), wb.Feld.get() + 1));
      }
    }
  }
}

TEST(Verfahren, OhneElementeGeschiehtNichts) {
  for (const Verfahren& v : AlleVerfahren()) {
    const Methode m = v.methode;
    uint16_t f[3] = {7, 8, 9};
    Sortieren(m, f, 0);
    const Zaehlung z = SortierenGezaehlt(m, f, 0);
    EXPECT_EQ(z.Vergleiche, 0u) << MethodenName(m);
    EXPECT_EQ(z.Zuweisungen, 0u) << MethodenName(m);
    EXPECT_EQ(f[0], 7);
    EXPECT_EQ(f[1], 8);
    EXPECT_EQ(f[2], 9);
  }
}

uint64_t Dreieck(uint64_t n) {
  return n * (n - 1) / 2;
}

// Binary search over i cells takes floor(log2 i) steps when x is above all,
// ceil(log2 i) when x is below all.
uint64_t SummeLogAbgerundet(uint64_t n) {
  uint64_t s = 0;
  for (uint64_t i = 2; i <= n; ++i) s += std::bit_width(i) - 1;
  return s;
}
uint64_t SummeLogAufgerundet(uint64_t n) {
  uint64_t s = 0;
  for (uint64_t i = 2; i <= n; ++i) s += std::bit_width(i - 1);
  return s;
}

// The closed forms on ascending and on descending input without repeats.
TEST(Zaehlung, GeschlosseneFormenAufUndAbsteigend) {
  enum class Eingabe { Auf, Ab };
  struct Fall {
    Methode methode;
    Eingabe eingabe;
    uint64_t (*vergleiche)(uint64_t n);
    uint64_t (*zuweisungen)(uint64_t n);
  };
  const Fall faelle[] = {
      // One pass without an exchange.
      {Methode::Bubble, Eingabe::Auf, [](uint64_t n) { return n - 1; },
       [](uint64_t) { return uint64_t{0}; }},
      // Every pair is compared once and exchanged: three assignments each.
      {Methode::Bubble, Eingabe::Ab, Dreieck, [](uint64_t n) { return 3 * Dreieck(n); }},
      {Methode::Shaker, Eingabe::Auf, [](uint64_t n) { return n - 1; },
       [](uint64_t) { return uint64_t{0}; }},
      {Methode::Shaker, Eingabe::Ab, Dreieck, [](uint64_t n) { return 3 * Dreieck(n); }},
      // Every pass scans the whole rest; m, then the two moves of the exchange.
      {Methode::Auswahl, Eingabe::Auf, Dreieck, [](uint64_t n) { return 3 * (n - 1); }},
      // x taken out and put back; one comparison each.
      {Methode::EinOhneM, Eingabe::Auf, [](uint64_t n) { return n - 1; },
       [](uint64_t n) { return 2 * (n - 1); }},
      // Each x passes all before it; the index test ends the scan at 0.
      {Methode::EinOhneM, Eingabe::Ab, Dreieck,
       [](uint64_t n) { return Dreieck(n) + 2 * (n - 1); }},
      // The sentinel is one more assignment per element...
      {Methode::EinMitM, Eingabe::Auf, [](uint64_t n) { return n - 1; },
       [](uint64_t n) { return 3 * (n - 1); }},
      // ... and the comparison with it ends each scan.
      {Methode::EinMitM, Eingabe::Ab, [](uint64_t n) { return Dreieck(n) + n - 1; },
       [](uint64_t n) { return Dreieck(n) + 3 * (n - 1); }},
      {Methode::EinMitBS, Eingabe::Auf, SummeLogAbgerundet, [](uint64_t n) { return 2 * (n - 1); }},
      {Methode::EinMitBS, Eingabe::Ab, SummeLogAufgerundet,
       [](uint64_t n) { return Dreieck(n) + 2 * (n - 1); }},
  };
  for (const Fall& fall : faelle) {
    for (int32_t n : {2, 3, 8, 100, 1000}) {
      SCOPED_TRACE(testing::Message()
                   << MethodenName(fall.methode) << (fall.eingabe == Eingabe::Auf ? " auf" : " ab")
                   << ", Anzahl " << n);
      Feld f(fall.eingabe == Eingabe::Auf ? Aufsteigend(n) : Absteigend(n));
      const Zaehlung z = SortierenGezaehlt(fall.methode, f.Daten(), n);
      EXPECT_EQ(z.Vergleiche, fall.vergleiche(static_cast<uint64_t>(n)));
      EXPECT_EQ(z.Zuweisungen, fall.zuweisungen(static_cast<uint64_t>(n)));
    }
  }
}

// On any input, repeats included: each exchange of Bubble- and Shaker-Sort
// removes exactly one misordered pair; each shift of an insertion does too,
// and the sentinel variant adds one failing comparison per element.
TEST(Zaehlung, AustauscheUndVerschiebungenSindDieFehlstellungen) {
  for (uint32_t werte : {2u, 50u, 9000u}) {
    for (int32_t n : {2, 17, 500}) {
      SCOPED_TRACE(testing::Message() << "Anzahl " << n << ", Werte " << werte);
      const std::vector<uint16_t> eingabe = Zufaellig(n, werte, 7u * n + werte);
      const uint64_t k = Fehlstellungen(eingabe);
      const uint64_t m = static_cast<uint64_t>(n) - 1;
      // Elements at 2..n smaller than all before them: the scan without
      // sentinel stops there by its index test, without a comparison.
      uint64_t neueMinima = 0;
      uint16_t kleinstes = eingabe[0];
      for (size_t i = 1; i < eingabe.size(); ++i) {
        if (eingabe[i] < kleinstes) {
          ++neueMinima;
          kleinstes = eingabe[i];
        }
      }
      Feld bubble(eingabe), shaker(eingabe), ohne(eingabe), mit(eingabe), auswahl(eingabe);
      EXPECT_EQ(SortierenGezaehlt(Methode::Bubble, bubble.Daten(), n).Zuweisungen, 3 * k);
      EXPECT_EQ(SortierenGezaehlt(Methode::Shaker, shaker.Daten(), n).Zuweisungen, 3 * k);
      const Zaehlung o = SortierenGezaehlt(Methode::EinOhneM, ohne.Daten(), n);
      EXPECT_EQ(o.Zuweisungen, k + 2 * m);
      EXPECT_EQ(o.Vergleiche, k + m - neueMinima);
      const Zaehlung s = SortierenGezaehlt(Methode::EinMitM, mit.Daten(), n);
      EXPECT_EQ(s.Zuweisungen, k + 3 * m);
      EXPECT_EQ(s.Vergleiche, k + m);
      // Selection compares every pair once, whatever the input.
      EXPECT_EQ(SortierenGezaehlt(Methode::Auswahl, auswahl.Daten(), n).Vergleiche,
                Dreieck(static_cast<uint64_t>(n)));
    }
  }
}

// Small inputs counted by hand, step by step.
TEST(Zaehlung, KleineFaelleVonHand) {
  struct Fall {
    const char* name;
    Methode methode;
    std::vector<uint16_t> werte;
    uint64_t vergleiche;
    uint64_t zuweisungen;
  };
  const Fall faelle[] = {
      // Heap-Sort, one element: no heap to build, no exchange.
      {"Heap 1", Methode::Heap, {5}, 0, 0},
      // Build: x, move up 2, x back (1 comparison); exchange; sift of one: x out and back.
      {"Heap 2", Methode::Heap, {1, 2}, 1, 3 + 3 + 2},
      // Build: larger child 3 (2 comparisons, 3 assignments); exchange, sift of
      // two (1 comparison, 3); exchange, sift of one (2).
      {"Heap 3", Methode::Heap, {1, 2, 3}, 3, 3 + 3 + 3 + 3 + 2},
      // Quick-Sort, one element: pivot, both scans stop at it, exchange with itself.
      {"Quick 1", Methode::Quick, {5}, 2, 1 + 3},
      {"Quick 2", Methode::Quick, {2, 1}, 2, 1 + 3},
      // Pivot 1: left scan stops at 3, right scan passes 2 and stops at 1;
      // exchange; then the range 2..3 with pivot 3: two comparisons, exchange.
      {"Quick 3", Methode::Quick, {3, 1, 2}, 5, 4 + 4},
      // Equal values stop both scans and are exchanged: 1..4 with two
      // exchanges, then 1..2 and 3..4 with one each.
      {"Quick gleich", Methode::Quick, {2, 2, 2, 2}, 8, 7 + 4 + 4},
      // Gap 3 moves 5 past 2; gap 1 is a direct insertion over 2 4 3 5 1.
      {"Shell 5 ab", Methode::Shell, {5, 4, 3, 2, 1}, 1 + 8, 3 + 13},
      // Pass 1 finds four new minima, pass 2 two, passes 3 and 4 none; each
      // pass takes m and makes the two moves.
      {"Auswahl 5 ab", Methode::Auswahl, {5, 4, 3, 2, 1}, 10, 4 * 3 + 4 + 2},
      {"Auswahl erstes Minimum", Methode::Auswahl, {2, 1, 1}, 3, 2 * 3 + 2},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Feld f(fall.werte);
    const Zaehlung z = SortierenGezaehlt(fall.methode, f.Daten(), f.Anzahl());
    EXPECT_TRUE(std::is_sorted(f.zellen.begin() + 1, f.zellen.end() - 2));
    EXPECT_EQ(z.Vergleiche, fall.vergleiche);
    EXPECT_EQ(z.Zuweisungen, fall.zuweisungen);
  }
}

// A second count starts from zero instead of adding to the first.
TEST(Zaehlung, JederLaufZaehltFuerSich) {
  Feld a(Absteigend(8));
  const Zaehlung erste = SortierenGezaehlt(Methode::Bubble, a.Daten(), 8);
  Feld b(Absteigend(8));
  const Zaehlung zweite = SortierenGezaehlt(Methode::Bubble, b.Daten(), 8);
  EXPECT_EQ(erste.Vergleiche, 28u);
  EXPECT_EQ(zweite.Vergleiche, 28u);
  EXPECT_EQ(zweite.Zuweisungen, 84u);
}

}  // namespace
