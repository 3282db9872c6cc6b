// SPDX-License-Identifier: GPL-3.0-or-later
// The nine sorting cores, their searches and their gaps.
#include "vergleich/modell/kerne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/vergleich/modell/fake_fenster.h"
#include "vergleich/modell/vergleich.h"
#include "vergleich/modell/zufall.h"

// Names a method's case by its row.
void PrintTo(const Verfahren& v, std::ostream* os) {
  *os << v.kurz;
}

namespace {

enum class Form { AufsteigendeLaeufe, AbsteigendeLaeufe, Zufaellig, WenigeWerte, AlleGleich };
const Form kFormen[] = {Form::AufsteigendeLaeufe, Form::AbsteigendeLaeufe, Form::Zufaellig,
                        Form::WenigeWerte, Form::AlleGleich};

std::vector<uint16_t> Daten(Form form, int32_t n, Zufall& z) {
  std::vector<uint16_t> d(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    switch (form) {
      case Form::AufsteigendeLaeufe:
        d[i] = static_cast<uint16_t>(1000 + i / 3);
        break;
      case Form::AbsteigendeLaeufe:
        d[i] = static_cast<uint16_t>(9999 - i / 3);
        break;
      case Form::Zufaellig:
        d[i] = static_cast<uint16_t>(1000 + z.Unter(9000));
        break;
      case Form::WenigeWerte:
        d[i] = static_cast<uint16_t>(1000 + z.Unter(4));
        break;
      case Form::AlleGleich:
        d[i] = 5000;
        break;
    }
  }
  return d;
}

class Kerne : public ::testing::TestWithParam<Verfahren> {
 protected:
  FakeFenster fenster;
  tsortVergleich wb{fenster};
};

// Every core sorts Feld[1..Anzahl] and touches nothing else; only the
// sentinel variant writes Feld[0], with the value that stood at Feld[Anzahl].
TEST_P(Kerne, SortiertNurFeldEinsBisAnzahl) {
  const Verfahren& v = GetParam();
  const bool marke = v.methode == Methode::EinMitM;
  Zufall z(7);
  uint16_t* const f = wb.Feld.get();
  for (Form form : kFormen) {
    for (int32_t n : {1, 2, 3, 4, 5, 10, 11, 64, 101, 1000}) {
      SCOPED_TRACE(testing::Message() << "Form " << static_cast<int>(form) << ", Anzahl " << n);
      const std::vector<uint16_t> eingabe = Daten(form, n, z);
      f[0] = 4711;
      std::copy(eingabe.begin(), eingabe.end(), f + 1);
      f[n + 1] = 1;
      f[n + 2] = 2;
      wb.Anzahl = n;
      (wb.*v.werkbank)();
      std::vector<uint16_t> erwartet = eingabe;
      std::sort(erwartet.begin(), erwartet.end());
      ASSERT_TRUE(std::equal(erwartet.begin(), erwartet.end(), f + 1));
      EXPECT_EQ(f[0], marke && n >= 2 ? eingabe.back() : 4711);
      EXPECT_EQ(f[n + 1], 1);
      EXPECT_EQ(f[n + 2], 2);
      EXPECT_EQ(wb.Anzahl, n);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AlleNeun, Kerne, ::testing::ValuesIn(AlleVerfahren()),
                         [](const auto& info) { return std::string(info.param.kurz); });

// The higher methods at the size of a run, on the workbench's own fills.
TEST(HoehereKerne, SortierenDieFuellungenEinerMillion) {
  FakeFenster fenster;
  tsortVergleich wb{fenster};
  for (int art = 0; art < 3; ++art) {
    for (const Verfahren& v : AlleVerfahren()) {
      if (!v.hoeher) continue;
      SCOPED_TRACE(testing::Message() << v.kurz << ", Fuellung " << art);
      if (art == 0) wb.FuelleAufsteigend();
      if (art == 1) wb.FuelleAbsteigend();
      if (art == 2) wb.FuelleZufaellig();
      std::vector<uint16_t> erwartet(wb.Feld.get() + 1, wb.Feld.get() + 1000001);
      std::sort(erwartet.begin(), erwartet.end());
      wb.Anzahl = wb.AnzahlHoehere;
      (wb.*v.werkbank)();
      EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), wb.Feld.get() + 1));
    }
  }
}

// An element with an identity beside its key: the cores compare only keys,
// so the identities show where equal values went.
struct Element {
  uint16_t wert;
  int id;
  bool operator<(const Element& e) const { return wert < e.wert; }
  bool operator>(const Element& e) const { return wert > e.wert; }
};

// f[0] is the sentinel slot, the data start at 1.
std::vector<Element> Markiert(const std::vector<uint16_t>& werte) {
  std::vector<Element> f(werte.size() + 1, Element{0, -1});
  for (size_t i = 0; i < werte.size(); ++i) f[i + 1] = {werte[i], static_cast<int>(i)};
  return f;
}

enum class Gleiche { Stabil, Umgekehrt };

struct GleicheFall {
  const char* name;
  void (*kern)(Element*, int32_t);
  Gleiche gleiche;
};

TEST(GleicheWerte, BleibenInIhrerReihenfolgeOderKehrenSichUm) {
  const GleicheFall faelle[] = {
      {"BubbleSort", [](Element* f, int32_t n) { kerne::BubbleSort(f, n); }, Gleiche::Stabil},
      {"ShakerSort", [](Element* f, int32_t n) { kerne::ShakerSort(f, n); }, Gleiche::Stabil},
      {"EinfuegenOhneMarke", [](Element* f, int32_t n) { kerne::EinfuegenOhneMarke(f, n); },
       Gleiche::Stabil},
      {"EinfuegenMitMarke", [](Element* f, int32_t n) { kerne::EinfuegenMitMarke(f, n); },
       Gleiche::Stabil},
      // Each equal element goes in front of its run: the run ends up reversed.
      {"EinfuegenBinaer", [](Element* f, int32_t n) { kerne::EinfuegenBinaer(f, n); },
       Gleiche::Umgekehrt},
  };
  Zufall z(11);
  for (const GleicheFall& fall : faelle) {
    for (int32_t n : {2, 3, 10, 57, 200}) {
      for (uint32_t werte : {1u, 3u}) {
        SCOPED_TRACE(testing::Message() << fall.name << ", Anzahl " << n << ", Werte " << werte);
        std::vector<uint16_t> eingabe(static_cast<size_t>(n));
        for (auto& w : eingabe) w = static_cast<uint16_t>(z.Unter(werte));
        std::vector<Element> f = Markiert(eingabe);
        fall.kern(f.data(), n);
        for (int32_t i = 2; i <= n; ++i) {
          ASSERT_LE(f[i - 1].wert, f[i].wert) << i;
          if (f[i - 1].wert != f[i].wert) continue;
          if (fall.gleiche == Gleiche::Stabil) {
            ASSERT_LT(f[i - 1].id, f[i].id) << i;
          } else {
            ASSERT_GT(f[i - 1].id, f[i].id) << i;
          }
        }
      }
    }
  }
}

TEST(GleicheWerte, AuswahlNimmtDasErsteMinimum) {
  struct Fall {
    std::vector<uint16_t> werte;
    std::vector<int> ids;  // identities in the sorted result
  };
  const Fall faelle[] = {
      // The first of the two 1s is taken first; a later one would end up in front.
      {{2, 1, 1}, {1, 2, 0}},
      // The element at i moves to where the minimum stood and passes its equal.
      {{2, 2, 1}, {2, 1, 0}},
  };
  for (const Fall& fall : faelle) {
    std::vector<Element> f = Markiert(fall.werte);
    kerne::DirektesAuswaehlen(f.data(), static_cast<int32_t>(fall.werte.size()));
    std::vector<int> ids;
    for (size_t i = 1; i < f.size(); ++i) ids.push_back(f[i].id);
    EXPECT_EQ(ids, fall.ids);
  }
}

class Suche : public ::testing::Test {
 protected:
  FakeFenster fenster;
  tsortVergleich wb{fenster};
};

TEST_F(Suche, BinaerSuchenFindetDenPlatzVorDemErstenGleichen) {
  const uint16_t davor[] = {10, 20, 20, 30};
  struct Fall {
    uint16_t x;
    int32_t platz;
  };
  const Fall faelle[] = {{5, 1}, {10, 1}, {15, 2}, {20, 2}, {25, 4}, {30, 4}, {35, 5}};
  for (const Fall& fall : faelle) {
    std::copy(std::begin(davor), std::end(davor), wb.Feld.get() + 1);
    wb.Feld[5] = fall.x;
    EXPECT_EQ(wb.BinaerSuchen(5), fall.platz) << fall.x;
  }
  // All equal: always the front; ascending without repeats: always i itself.
  for (int32_t i = 1; i <= 6; ++i) wb.Feld[i] = 7;
  for (int32_t i = 2; i <= 6; ++i) EXPECT_EQ(wb.BinaerSuchen(i), 1);
  for (int32_t i = 1; i <= 6; ++i) wb.Feld[i] = static_cast<uint16_t>(i);
  for (int32_t i = 2; i <= 6; ++i) EXPECT_EQ(wb.BinaerSuchen(i), i);
}

TEST_F(Suche, StartSchrittweiteIstZweiHochKMinusEins) {
  struct Fall {
    int32_t anzahl;
    int32_t schrittweite;
  };
  const Fall faelle[] = {
      {50000, 32767},
      {75000, 65535},
      {100000, 65535},
      {125000, 65535},
      {150000, 131071},
      {250000, 131071},
      {275000, 262143},
      {300000, 262143},
      {65536, 32767},
      {65537, 65535},
      {1000000, 524287},
      {20000000, 16777215},
      {3, 1},
      {4, 1},
      {5, 3},
      // The doubling stops at 2 here, which alone would give 0 and leave two
      // elements unsorted.
      {2, 1},
  };
  for (const Fall& fall : faelle) {
    wb.Anzahl = fall.anzahl;
    EXPECT_EQ(wb.StartSchrittweite(), fall.schrittweite) << fall.anzahl;
  }
}

TEST(ShellSort, EineSchrittweiteSortiertNurDieKetteAbEins) {
  Zufall z(3);
  const int32_t n = 1000;
  for (int32_t g : {3, 7, 31}) {
    SCOPED_TRACE(g);
    std::vector<uint16_t> f(n + 1, 0);
    for (int32_t i = 1; i <= n; ++i) f[i] = static_cast<uint16_t>(1000 + z.Unter(9000));
    const std::vector<uint16_t> vorher = f;
    kerne::ShellSortSchritt(f.data(), n, g);
    std::vector<uint16_t> kette;
    std::vector<uint16_t> ketteVorher;
    for (int32_t i = 1; i <= n; ++i) {
      if ((i - 1) % g == 0) {
        kette.push_back(f[i]);
        ketteVorher.push_back(vorher[i]);
      } else {
        ASSERT_EQ(f[i], vorher[i]) << "off the chain at " << i;
      }
    }
    std::sort(ketteVorher.begin(), ketteVorher.end());
    EXPECT_EQ(kette, ketteVorher);
  }
}

TEST(HeapSort, VersickernWaehltDenGroesserenLinkenUndLaesstGleicheStehen) {
  struct Fall {
    const char* name;
    std::vector<uint16_t> werte;
    int32_t k, n;
    std::vector<int> ids;  // identities afterwards
  };
  const Fall faelle[] = {
      // 2k > n: nothing to do, x goes back where it was.
      {"ohne Kinder", {1, 2, 3, 9, 8}, 3, 5, {0, 1, 2, 3, 4}},
      {"hinter n", {1, 2, 3, 9, 8}, 2, 3, {0, 1, 2, 3, 4}},
      // Two equal children: the left one moves up.
      {"gleiche Kinder", {1, 5, 5}, 1, 3, {1, 0, 2}},
      // A child equal to x stays below it.
      {"Kind gleich x", {5, 5, 4}, 1, 3, {0, 1, 2}},
      {"durch zwei Ebenen", {1, 7, 5, 3, 6}, 1, 5, {1, 4, 2, 3, 0}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::vector<Element> f = Markiert(fall.werte);
    kerne::Versickern(f.data(), fall.k, fall.n);
    std::vector<int> ids;
    for (size_t i = 1; i < f.size(); ++i) ids.push_back(f[i].id);
    EXPECT_EQ(ids, fall.ids);
  }
}

// Bubble-, Shaker-, Heap- and Quick-Sort, selection, the three insertion
// cores and Shell-Sort are written for speed; what they compare, in what
// order, and what they move must stay the textbook's. An element that logs
// every comparison by the identities compared pins all of it down.
struct Geloggt {
  uint16_t wert;
  int id;
  static inline std::vector<std::pair<int, int>>* log = nullptr;
  friend bool operator>(const Geloggt& l, const Geloggt& r) {
    log->emplace_back(l.id, r.id);
    return l.wert > r.wert;
  }
  friend bool operator<(const Geloggt& l, const Geloggt& r) {
    log->emplace_back(-1 - l.id, -1 - r.id);  // told apart from >
    return l.wert < r.wert;
  }
};

void LehrbuchBubble(Geloggt* f, int32_t n) {
  bool getauscht = true;
  for (int32_t i = 1; i <= n - 1 && getauscht; ++i) {
    getauscht = false;
    for (int32_t j = 1; j <= n - i; ++j) {
      if (f[j] > f[j + 1]) {
        std::swap(f[j], f[j + 1]);
        getauscht = true;
      }
    }
  }
}

void LehrbuchShaker(Geloggt* f, int32_t n) {
  int32_t i = 0;
  bool getauscht = true;
  while (n > i && getauscht) {
    ++i;
    getauscht = false;
    for (int32_t j = i; j <= n - i; ++j) {
      if (f[j] > f[j + 1]) {
        std::swap(f[j], f[j + 1]);
        getauscht = true;
      }
    }
    if (getauscht) {
      getauscht = false;
      for (int32_t j = n - i; j >= i + 1; --j) {
        if (f[j] < f[j - 1]) {
          std::swap(f[j], f[j - 1]);
          getauscht = true;
        }
      }
    }
  }
}

// Every sequence of up to eight values of three kinds, then longer random
// ones of 9 to 80 values whose runs end at every offset of the loops' turns.
std::vector<std::vector<uint16_t>> LehrbuchEingaben() {
  std::vector<std::vector<uint16_t>> eingaben;
  for (int n = 0; n <= 8; ++n) {
    int anzahl = 1;
    for (int k = 0; k < n; ++k) anzahl *= 3;
    for (int code = 0; code < anzahl; ++code) {
      std::vector<uint16_t> e;
      for (int k = 0, c = code; k < n; ++k, c /= 3) e.push_back(static_cast<uint16_t>(c % 3));
      eingaben.push_back(e);
    }
  }
  Zufall z(5);
  for (int n = 9; n <= 80; ++n) {
    for (uint32_t werte : {2u, 5u, 1000u}) {
      std::vector<uint16_t> e(static_cast<size_t>(n));
      for (auto& w : e) w = static_cast<uint16_t>(z.Unter(werte));
      eingaben.push_back(e);
      std::sort(e.begin(), e.end());  // ascending with one element out of place
      std::swap(e[z.Unter(static_cast<uint32_t>(n))], e[z.Unter(static_cast<uint32_t>(n))]);
      eingaben.push_back(e);
    }
  }
  return eingaben;
}

// Runs a core and its textbook form on the same input; both must compare the
// same elements in the same order and leave every element where the other
// does, f[0] and the element after n untouched.
void WieImLehrbuch(void (*kern)(Geloggt*, int32_t), void (*lehrbuch)(Geloggt*, int32_t),
                   const std::vector<uint16_t>& eingabe) {
  const int32_t n = static_cast<int32_t>(eingabe.size());
  std::vector<Geloggt> k(static_cast<size_t>(n) + 2, Geloggt{9, -5});
  for (int32_t i = 0; i < n; ++i) k[static_cast<size_t>(i) + 1] = {eingabe[i], i};
  std::vector<Geloggt> l = k;
  std::vector<std::pair<int, int>> logKern, logLehrbuch;
  Geloggt::log = &logKern;
  kern(k.data(), n);
  Geloggt::log = &logLehrbuch;
  lehrbuch(l.data(), n);
  Geloggt::log = nullptr;
  ASSERT_EQ(logKern, logLehrbuch);
  for (size_t i = 0; i < k.size(); ++i) {
    ASSERT_EQ(k[i].wert, l[i].wert) << i;
    ASSERT_EQ(k[i].id, l[i].id) << i;
  }
}

void LehrbuchEinfuegenOhneMarke(Geloggt* f, int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const Geloggt x = f[i];
    int32_t j = i - 1;
    while (j > 0 && x < f[j]) {
      f[j + 1] = f[j];
      --j;
    }
    f[j + 1] = x;
  }
}

void LehrbuchEinfuegenMitMarke(Geloggt* f, int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const Geloggt x = f[i];
    f[0] = x;
    int32_t j = i - 1;
    while (x < f[j]) {
      f[j + 1] = f[j];
      --j;
    }
    f[j + 1] = x;
  }
}

void LehrbuchAuswahl(Geloggt* f, int32_t n) {
  for (int32_t i = 1; i <= n - 1; ++i) {
    int32_t k = i;
    Geloggt m = f[i];
    for (int32_t j = i + 1; j <= n; ++j) {
      if (f[j] < m) {
        k = j;
        m = f[j];
      }
    }
    f[k] = f[i];
    f[i] = m;
  }
}

void LehrbuchEinfuegenBinaer(Geloggt* f, int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const Geloggt x = f[i];
    int32_t lo = 1;
    int32_t hi = i;
    while (hi > lo) {
      const int32_t mitte = (lo + hi) / 2;
      if (x > f[mitte]) {
        lo = mitte + 1;
      } else {
        hi = mitte;
      }
    }
    for (int32_t j = i; j >= hi + 1; --j) f[j] = f[j - 1];
    f[hi] = x;
  }
}

void LehrbuchQuick(Geloggt* f, int32_t l, int32_t r) {
  const Geloggt p = f[(l + r) / 2];
  int32_t i = l;
  int32_t j = r;
  do {
    while (f[i] < p) ++i;
    while (p < f[j]) --j;
    if (i <= j) {
      std::swap(f[i], f[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) LehrbuchQuick(f, l, j);
  if (i < r) LehrbuchQuick(f, i, r);
}

// The gaps 7, 3, 1 (or fewer for short inputs), each one chain from f[1].
int32_t LehrbuchStart(int32_t n) {
  return n > 8 ? 7 : n > 4 ? 3 : 1;
}

void LehrbuchShell(Geloggt* f, int32_t n) {
  for (int32_t g = LehrbuchStart(n); g >= 1; g /= 2) {
    for (int32_t i = g + 1; i <= n; i += g) {
      const Geloggt x = f[i];
      int32_t j = i - g;
      while (j > 0 && x < f[j]) {
        f[j + g] = f[j];
        j -= g;
      }
      f[j + g] = x;
    }
  }
}

TEST(Lehrbuchkerne, VergleichenUndBewegenWieImLehrbuch) {
  struct Fall {
    const char* name;
    void (*kern)(Geloggt*, int32_t);
    void (*lehrbuch)(Geloggt*, int32_t);
  };
  const Fall faelle[] = {
      {"BubbleSort", [](Geloggt* f, int32_t n) { kerne::BubbleSort(f, n); }, LehrbuchBubble},
      {"ShakerSort", [](Geloggt* f, int32_t n) { kerne::ShakerSort(f, n); }, LehrbuchShaker},
      {"DirektesAuswaehlen", [](Geloggt* f, int32_t n) { kerne::DirektesAuswaehlen(f, n); },
       LehrbuchAuswahl},
      {"EinfuegenOhneMarke", [](Geloggt* f, int32_t n) { kerne::EinfuegenOhneMarke(f, n); },
       LehrbuchEinfuegenOhneMarke},
      {"EinfuegenMitMarke", [](Geloggt* f, int32_t n) { kerne::EinfuegenMitMarke(f, n); },
       LehrbuchEinfuegenMitMarke},
      {"EinfuegenBinaer", [](Geloggt* f, int32_t n) { kerne::EinfuegenBinaer(f, n); },
       LehrbuchEinfuegenBinaer},
      {"QuickSort",
       [](Geloggt* f, int32_t n) {
         if (n >= 1) kerne::QuickSortBereich(f, 1, n);
       },
       [](Geloggt* f, int32_t n) {
         if (n >= 1) LehrbuchQuick(f, 1, n);
       }},
      {"ShellSortOhneMarke",
       [](Geloggt* f, int32_t n) { kerne::ShellSortOhneMarke(f, n, LehrbuchStart(n)); },
       LehrbuchShell},
  };
  const std::vector<std::vector<uint16_t>> eingaben = LehrbuchEingaben();
  for (const Fall& fall : faelle) {
    for (const auto& eingabe : eingaben) {
      SCOPED_TRACE(testing::Message() << fall.name << ", " << testing::PrintToString(eingabe));
      WieImLehrbuch(fall.kern, fall.lehrbuch, eingabe);
      if (HasFatalFailure()) return;
    }
  }
}

// Bubble- and Shaker-Sort choose among three forms of a pass by the array's
// size and the runs of exchanges they meet, so the whole sorts above reach
// only some of them on these small inputs: each form, one pass up and one
// down, against the textbook's pass.
void LehrbuchPassAuf(Geloggt* f, int32_t n) {
  for (int32_t j = 1; j <= n - 1; ++j) {
    if (f[j] > f[j + 1]) std::swap(f[j], f[j + 1]);
  }
}

void LehrbuchPassAb(Geloggt* f, int32_t n) {
  for (int32_t j = n; j >= 2; --j) {
    if (f[j] < f[j - 1]) std::swap(f[j], f[j - 1]);
  }
}

using kerne::OhneZaehlen;

TEST(Lehrbuchkerne, JedeFormDesDurchlaufsWieImLehrbuch) {
  struct Fall {
    const char* name;
    void (*kern)(Geloggt*, int32_t);
    void (*lehrbuch)(Geloggt*, int32_t);
  };
  const Fall faelle[] = {
      {"mit Spruengen, aufwaerts",
       [](Geloggt* f, int32_t n) { kerne::Durchlauf<1, Geloggt, OhneZaehlen>(f, 1, n - 1); },
       LehrbuchPassAuf},
      {"mit Spruengen, abwaerts",
       [](Geloggt* f, int32_t n) { kerne::Durchlauf<-1, Geloggt, OhneZaehlen>(f, n, 2); },
       LehrbuchPassAb},
      {"ohne Spruenge, aufwaerts",
       [](Geloggt* f, int32_t n) {
         kerne::DurchlaufOhneSpruenge<1, Geloggt, OhneZaehlen>(f, 1, n - 1);
       },
       LehrbuchPassAuf},
      {"ohne Spruenge, abwaerts",
       [](Geloggt* f, int32_t n) {
         kerne::DurchlaufOhneSpruenge<-1, Geloggt, OhneZaehlen>(f, n, 2);
       },
       LehrbuchPassAb},
      {"schlicht, aufwaerts",
       [](Geloggt* f, int32_t n) {
         kerne::DurchlaufSchlicht<1, Geloggt, OhneZaehlen>(f, 1, n - 1);
       },
       LehrbuchPassAuf},
      {"schlicht, abwaerts",
       [](Geloggt* f, int32_t n) { kerne::DurchlaufSchlicht<-1, Geloggt, OhneZaehlen>(f, n, 2); },
       LehrbuchPassAb},
  };
  for (const Fall& fall : faelle) {
    for (const auto& eingabe : LehrbuchEingaben()) {
      if (eingabe.size() < 2) continue;  // a pass needs two elements
      SCOPED_TRACE(testing::Message() << fall.name << ", " << testing::PrintToString(eingabe));
      WieImLehrbuch(fall.kern, fall.lehrbuch, eingabe);
      if (HasFatalFailure()) return;
    }
  }
}

// Heap-Sort sifts down with a branch or without one, whichever suits the
// input; either way it must compare and move as the textbook does. Random
// input from some hundreds of values on takes the form without the branch.
void LehrbuchVersickern(Geloggt* f, int32_t k, int32_t n) {
  const Geloggt x = f[k];
  int32_t j = 2 * k;
  bool fertig = false;
  while (j <= n && !fertig) {
    if (j < n && f[j] < f[j + 1]) ++j;
    if (f[j] > x) {
      f[k] = f[j];
      k = j;
      j = 2 * k;
    } else {
      fertig = true;
    }
  }
  f[k] = x;
}

void LehrbuchHeap(Geloggt* f, int32_t n) {
  for (int32_t k = n / 2; k >= 1; --k) LehrbuchVersickern(f, k, n);
  while (n > 1) {
    std::swap(f[1], f[n]);
    --n;
    LehrbuchVersickern(f, 1, n);
  }
}

TEST(HeapSort, VergleichtUndBewegtWieImLehrbuch) {
  std::vector<std::vector<uint16_t>> eingaben = LehrbuchEingaben();
  Zufall z(9);
  for (int32_t n : {600, 1000, 2047, 2048, 3001}) {
    for (uint32_t werte : {3u, 9000u}) {
      std::vector<uint16_t> e(static_cast<size_t>(n));
      for (auto& w : e) w = static_cast<uint16_t>(1000 + z.Unter(werte));
      eingaben.push_back(e);
      std::sort(e.begin(), e.end());
      eingaben.push_back(e);
      eingaben.emplace_back(e.rbegin(), e.rend());
    }
  }
  for (const auto& eingabe : eingaben) {
    SCOPED_TRACE(testing::PrintToString(eingabe.size()) + " values");
    WieImLehrbuch([](Geloggt* f, int32_t n) { kerne::HeapSort(f, n); }, LehrbuchHeap, eingabe);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
