// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench at start-up and its three fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "tests/vergleich/modell/fake_fenster.h"
#include "vergleich/modell/vergleich.h"

namespace {

class Werkbank : public ::testing::Test {
 protected:
  FakeFenster fenster;
  tsortVergleich wb{fenster};
};

TEST_F(Werkbank, StartwerteAusDemFenster) {
  EXPECT_EQ(wb.AnzahlAlle, 50000);
  EXPECT_EQ(wb.AnzahlHoehere, 1000000);
  EXPECT_EQ(wb.Anzahl, 0);
  EXPECT_EQ(wb.Zustand, 3);
  EXPECT_FALSE(wb.Weiter);
  EXPECT_FALSE(wb.Abbruch);
  const int32_t letzter = tsortVergleich::kFeldGroesse - 1;
  for (int32_t i : {0, 1, 1000000, letzter}) {
    EXPECT_EQ(wb.Feld[i], 0) << i;
    EXPECT_EQ(wb.Kopie[i], 0) << i;
  }
  // The workbench does not touch the window when it is created.
  EXPECT_TRUE(fenster.protokoll.empty());
}

// The texts the window shows before and beside the counts.
TEST_F(Werkbank, StartUndBereichsTexte) {
  EXPECT_EQ(tsortVergleich::StartText(Anzahlart::Alle), "50.000");
  EXPECT_EQ(tsortVergleich::StartText(Anzahlart::Hoehere), "1.000.000");
  EXPECT_EQ(tsortVergleich::BereichText(Anzahlart::Alle), "(50.000 - 300.000)");
  EXPECT_EQ(tsortVergleich::BereichText(Anzahlart::Hoehere), "(1.000.000 - 20.000.000)");
  EXPECT_EQ(wb.AnzahlText(Anzahlart::Alle), "50.000");
  EXPECT_EQ(wb.AnzahlText(Anzahlart::Hoehere), "1.000.000");
  EXPECT_FALSE(wb.Gefuellt());
}

// Arrow clicks on a count from the start values: the count after them, and
// whether the fill is still that of the current count.
TEST_F(Werkbank, PfeilschritteBleibenImBereichUndVerlangenEineNeueFuellung) {
  struct Fall {
    const char* name;
    Anzahlart art;
    std::vector<bool> klicks;  // true: up
    int32_t anzahl;
    const char* text;
    bool gefuellt;
  };
  const Fall faelle[] = {
      {"all up", Anzahlart::Alle, {true}, 75000, "75.000", false},
      {"all down at the bottom", Anzahlart::Alle, {false}, 50000, "50.000", true},
      {"all up and down again", Anzahlart::Alle, {true, false}, 50000, "50.000", false},
      {"all past the top", Anzahlart::Alle, std::vector<bool>(12, true), 300000, "300.000", false},
      {"higher up", Anzahlart::Hoehere, {true}, 2000000, "2.000.000", false},
      {"higher down at the bottom", Anzahlart::Hoehere, {false}, 1000000, "1.000.000", true},
      {"higher past the top", Anzahlart::Hoehere, std::vector<bool>(21, true), 20000000,
       "20.000.000", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    tsortVergleich neu(fenster);
    neu.FuelleAufsteigend();
    const Anzahlart andere = f.art == Anzahlart::Alle ? Anzahlart::Hoehere : Anzahlart::Alle;
    const int32_t andereVorher = neu.AnzahlVon(andere);
    int32_t vorher = neu.AnzahlVon(f.art);
    for (bool auf : f.klicks) {
      const bool geaendert = neu.AnzahlSchritt(f.art, auf);
      EXPECT_EQ(geaendert, neu.AnzahlVon(f.art) != vorher);
      vorher = neu.AnzahlVon(f.art);
    }
    EXPECT_EQ(neu.AnzahlVon(f.art), f.anzahl);
    EXPECT_EQ(neu.AnzahlText(f.art), f.text);
    EXPECT_EQ(neu.Gefuellt(), f.gefuellt);
    EXPECT_EQ(neu.AnzahlVon(andere), andereVorher);
  }
  // A step at the top's edge changes nothing, and a full array stays full.
  wb.AnzahlHoehere = 20000000;
  wb.FuelleAbsteigend();
  EXPECT_FALSE(wb.AnzahlSchritt(Anzahlart::Hoehere, true));
  EXPECT_EQ(wb.Zustand, 1);
}

enum class Art { Aufsteigend, Absteigend };

struct FuellFall {
  Art art;
  int32_t anzahl;
  int32_t lauf;  // expected run length
};

// Value at index i, built from the run length rather than by stepping.
uint16_t Erwartet(Art art, int32_t i, int32_t lauf) {
  int32_t stufe = 0;  // how far the value has moved from its start
  if (lauf > 0) stufe = std::min((i - 1) / lauf, 8999);
  return static_cast<uint16_t>(art == Art::Aufsteigend ? 1000 + stufe : 9999 - stufe);
}

TEST_F(Werkbank, AufUndAbsteigendInLaeufen) {
  const FuellFall faelle[] = {
      {Art::Aufsteigend, 1000000, 111},   {Art::Absteigend, 1000000, 111},
      {Art::Aufsteigend, 20000000, 2222}, {Art::Absteigend, 20000000, 2222},
      {Art::Aufsteigend, 9000, 1},        {Art::Absteigend, 9000, 1},
      {Art::Aufsteigend, 8999, 0},        {Art::Absteigend, 8999, 0},
      {Art::Aufsteigend, 1, 0},
  };
  for (const FuellFall& f : faelle) {
    SCOPED_TRACE(testing::Message() << (f.art == Art::Aufsteigend ? "auf " : "ab ") << f.anzahl);
    wb.AnzahlHoehere = f.anzahl;
    // Stale data from the previous case must be overwritten everywhere.
    std::fill(wb.Feld.get() + 1, wb.Feld.get() + f.anzahl + 1, uint16_t{1});
    if (f.art == Art::Aufsteigend) {
      wb.FuelleAufsteigend();
      EXPECT_EQ(wb.Zustand, 0);
    } else {
      wb.FuelleAbsteigend();
      EXPECT_EQ(wb.Zustand, 1);
    }
    int32_t falsch = 0;
    for (int32_t i = 1; i <= f.anzahl; ++i) {
      if (wb.Feld[i] != Erwartet(f.art, i, f.lauf) && ++falsch <= 3) {
        ADD_FAILURE() << "Feld[" << i << "] = " << wb.Feld[i];
      }
    }
    EXPECT_EQ(falsch, 0);
  }
}

TEST_F(Werkbank, GrenzenDerLaeufeBeiEinerMillion) {
  wb.FuelleAufsteigend();
  EXPECT_EQ(wb.Feld[111], 1000);
  EXPECT_EQ(wb.Feld[112], 1001);
  EXPECT_EQ(wb.Feld[222], 1001);
  EXPECT_EQ(wb.Feld[8999 * 111], 9998);
  EXPECT_EQ(wb.Feld[8999 * 111 + 1], 9999);
  EXPECT_EQ(wb.Feld[1000000], 9999);
  wb.FuelleAbsteigend();
  EXPECT_EQ(wb.Feld[1], 9999);
  EXPECT_EQ(wb.Feld[112], 9998);
  EXPECT_EQ(wb.Feld[8999 * 111], 1001);
  EXPECT_EQ(wb.Feld[8999 * 111 + 1], 1000);
  EXPECT_EQ(wb.Feld[1000000], 1000);
}

TEST_F(Werkbank, FuellungenLassenDenRestInRuhe) {
  for (int32_t anzahl : {7, 1000000}) {
    for (int art = 0; art < 3; ++art) {
      SCOPED_TRACE(testing::Message() << "Anzahl " << anzahl << ", Art " << art);
      wb.AnzahlHoehere = anzahl;
      wb.Feld[0] = 11;
      wb.Feld[anzahl + 1] = 12;
      wb.Feld[tsortVergleich::kFeldGroesse - 1] = 13;
      wb.Kopie[0] = 14;
      wb.Kopie[1] = 15;
      wb.Kopie[anzahl] = 16;
      if (art == 0) wb.FuelleAufsteigend();
      if (art == 1) wb.FuelleAbsteigend();
      if (art == 2) wb.FuelleZufaellig();
      EXPECT_EQ(wb.Feld[0], 11);
      EXPECT_EQ(wb.Feld[anzahl + 1], 12);
      EXPECT_EQ(wb.Feld[tsortVergleich::kFeldGroesse - 1], 13);
      EXPECT_EQ(wb.Kopie[0], 14);
      EXPECT_EQ(wb.Kopie[1], 15);
      EXPECT_EQ(wb.Kopie[anzahl], 16);
      for (int32_t i = 1; i <= anzahl; ++i) {
        ASSERT_GE(wb.Feld[i], 1000) << i;
        ASSERT_LE(wb.Feld[i], 9999) << i;
      }
      // A fill never writes to the window.
      EXPECT_TRUE(fenster.protokoll.empty());
    }
  }
}

// Chi-square of the counts of the values 1000..9999 against a flat spread.
double ChiQuadrat(const std::vector<int>& haeufigkeit, double erwartet) {
  double chi2 = 0;
  for (int v = 1000; v <= 9999; ++v) {
    chi2 += (haeufigkeit[v] - erwartet) * (haeufigkeit[v] - erwartet) / erwartet;
  }
  return chi2;
}

// Deterministic for its seed: the bounds lie six standard deviations out, so
// a sound generator passes with any seed and a biased one fails at once.
TEST_F(Werkbank, ZufallGleichverteiltUndUnabhaengig) {
  wb.ZufallSaeen(12345);
  wb.FuelleZufaellig();
  EXPECT_EQ(wb.Zustand, 2);
  const int32_t n = wb.AnzahlHoehere;
  std::vector<int> haeufigkeit(10000, 0);
  // One 64-bit draw gives three neighbours: each of the three places of a
  // draw must be uniform on its own.
  std::vector<std::vector<int>> jeStelle(3, std::vector<int>(10000, 0));
  int32_t gleicheNachbarn = 0;
  for (int32_t i = 1; i <= n; ++i) {
    ASSERT_GE(wb.Feld[i], 1000);
    ASSERT_LE(wb.Feld[i], 9999);
    ++haeufigkeit[wb.Feld[i]];
    ++jeStelle[(i - 1) % 3][wb.Feld[i]];
    if (i < n && wb.Feld[i] == wb.Feld[i + 1]) ++gleicheNachbarn;
  }
  EXPECT_GT(haeufigkeit[1000], 0);
  EXPECT_GT(haeufigkeit[9999], 0);
  // Chi-square over the 9000 values: 8999 degrees of freedom, standard
  // deviation about 134.
  EXPECT_LT(ChiQuadrat(haeufigkeit, n / 9000.0), 8999 + 6 * 134);
  for (int stelle = 0; stelle < 3; ++stelle) {
    EXPECT_LT(ChiQuadrat(jeStelle[stelle], n / 3 / 9000.0), 8999 + 6 * 134) << stelle;
  }
  // 999.999 neighbour pairs with 1/9000 chance each: about 111 equal ones,
  // standard deviation about 10.5.
  EXPECT_LT(gleicheNachbarn, 111 + 6 * 11);
  EXPECT_GT(gleicheNachbarn, 111 - 6 * 11);

  // The fill goes on with the sequence rather than starting it again, and
  // the same seed gives the same data.
  std::vector<uint16_t> erste(wb.Feld.get() + 1, wb.Feld.get() + 1001);
  wb.FuelleZufaellig();
  EXPECT_FALSE(std::equal(erste.begin(), erste.end(), wb.Feld.get() + 1));
  wb.ZufallSaeen(12345);
  wb.FuelleZufaellig();
  EXPECT_TRUE(std::equal(erste.begin(), erste.end(), wb.Feld.get() + 1));
}

// The fill in blocks writes exactly what one draw after the other gives: at
// the sizes around a block's end, and over three million values, where about
// two hundred chunks are rejected and their blocks are done again. Twice in a
// row, since a fill goes on with the sequence.
TEST_F(Werkbank, ZufallWieZugUmZug) {
  const auto zugUmZug = [](Zufall& z, int32_t n) {
    std::vector<uint16_t> werte(static_cast<size_t>(n) + 1, 0);
    int32_t i = 1;
    for (; i + 2 <= n; i += 3) {
      const uint64_t r = z.Naechste();
      for (int k = 0; k < 3; ++k) {
        werte[static_cast<size_t>(i + k)] =
            static_cast<uint16_t>(1000 + z.UnterAusBits<21>(r >> (21 * k), 9000));
      }
    }
    for (; i <= n; ++i) werte[static_cast<size_t>(i)] = static_cast<uint16_t>(1000 + z.Unter(9000));
    return werte;
  };
  for (const int32_t n : {1, 2, 3, 95, 96, 97, 98, 191, 193, 3'000'000}) {
    SCOPED_TRACE(n);
    wb.AnzahlHoehere = n;
    wb.ZufallSaeen(77);
    Zufall z(77);
    for (int mal = 0; mal < 2; ++mal) {
      wb.FuelleZufaellig();
      const std::vector<uint16_t> soll = zugUmZug(z, n);
      ASSERT_TRUE(std::equal(soll.begin() + 1, soll.end(), wb.Feld.get() + 1)) << "fill " << mal;
      EXPECT_EQ(wb.Feld[n + 1], 0);
    }
  }
}

// A bound that does not divide 2^bits: without the rejection the raw values
// 0..7 map onto 0, 1, 2 as 3 : 3 : 2, which the chi-square sees at once.
TEST(Zufall, WenigeBitsBleibenGleichverteilt) {
  Zufall z(99);
  int haeufigkeit[3] = {0, 0, 0};
  const int n = 90000;
  for (int i = 0; i < n; ++i) {
    const uint32_t w = z.UnterAusBits<3>(z.Naechste(), 3);
    ASSERT_LT(w, 3u);
    ++haeufigkeit[w];
  }
  double chi2 = 0;
  for (int h : haeufigkeit) chi2 += (h - n / 3.0) * (h - n / 3.0) / (n / 3.0);
  // Two degrees of freedom: 30 is far out of chance (p below 1e-6).
  EXPECT_LT(chi2, 30);

  // A bound of exactly 2^bits takes every raw value as it is.
  for (uint64_t roh = 0; roh < 8; ++roh) EXPECT_EQ(z.UnterAusBits<3>(roh, 8), roh);
}

// The fill's shortcut takes the same values from the same draws as the
// plain chunk: also where a chunk is rejected and fresh draws follow (a chunk
// of 0 always is), at each of the three places of a draw.
TEST(Zufall, ObenGerechnetWieDerAbschnitt) {
  Zufall quelle(7);
  std::vector<uint64_t> roh = {0, ~uint64_t{0}, uint64_t{1} << 21, uint64_t{1} << 42};
  for (int i = 0; i < 3000; ++i) roh.push_back(quelle.Naechste());
  const auto vergleichen = [&](auto ab, uint32_t grenze) {
    constexpr int kAb = decltype(ab)::value;
    Zufall oben(11);
    Zufall abschnitt(11);
    for (const uint64_t r : roh) {
      ASSERT_EQ(oben.UnterAus21Oben<kAb>(r, grenze), abschnitt.UnterAusBits<21>(r >> kAb, grenze))
          << "ab " << kAb << ", grenze " << grenze << ", roh " << r;
      ASSERT_EQ(oben.Naechste(), abschnitt.Naechste());
    }
  };
  for (const uint32_t grenze : {9000u, 3u, (1u << 20) + 1}) {
    vergleichen(std::integral_constant<int, 0>{}, grenze);
    vergleichen(std::integral_constant<int, 21>{}, grenze);
    vergleichen(std::integral_constant<int, 42>{}, grenze);
  }
}

}  // namespace
