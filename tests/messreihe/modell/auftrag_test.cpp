// SPDX-License-Identifier: GPL-3.0-or-later
// The choices of a series as the command line gives them.
#include "messreihe/modell/auftrag.h"

#include <gtest/gtest.h>

namespace {

TEST(AnzahlenBildenTest, FactorsAndStepsFromVonToBis) {
  struct Fall {
    int64_t von, bis;
    double faktor;
    int64_t schritt;
    std::vector<int32_t> erwartet;
  };
  const Fall faelle[] = {
      {10000, 320000, 2, 0, {10000, 20000, 40000, 80000, 160000, 320000}},
      {10000, 300000, 2, 0, {10000, 20000, 40000, 80000, 160000}},
      {10, 100, 1.5, 0, {10, 15, 23, 34, 51, 76}},
      {1, 5, 1.1, 0, {1, 2, 3, 4, 5}},  // rounding never repeats a size
      {1000, 5000, 2, 1000, {1000, 2000, 3000, 4000, 5000}},
      {7, 7, 2, 0, {7}},
      {19000000, 20000000, 3, 0, {19000000}},
      // Steps beyond the 64-bit range end the series; they never fall back to steps of one.
      {1000, 20000000, 1e18, 0, {1000}},
      {3, 20000000, 1e10, 0, {3}},
      {1, 20000000, 1e300, 0, {1}},
      {2, 20000000, 4611686018427387904.0, 0, {2}},
  };
  for (const Fall& f : faelle) {
    std::string fehler = "alt";
    EXPECT_EQ(AnzahlenBilden(f.von, f.bis, f.faktor, f.schritt, fehler), f.erwartet)
        << f.von << ".." << f.bis;
    EXPECT_EQ(fehler, "");
  }
}

TEST(AnzahlenBildenTest, UnusableRangesAreRefusedInGerman) {
  struct Fall {
    int64_t von, bis;
    double faktor;
    int64_t schritt;
    const char* meldung;
  };
  const Fall faelle[] = {
      {0, 100, 2, 0, "zwischen 1 und 20.000.000"},
      {1, 20000001, 2, 0, "zwischen 1 und 20.000.000"},
      {500, 100, 2, 0, "Die kleinste Anzahl (500) liegt über der größten (100)."},
      {1, 100, 1, 0, "Faktor muss größer als 1"},
      {1, 20000000, 2, 1, "mehr als 1.000 Anzahlen"},
  };
  for (const Fall& f : faelle) {
    std::string fehler;
    EXPECT_TRUE(AnzahlenBilden(f.von, f.bis, f.faktor, f.schritt, fehler).empty());
    EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
  }
}

TEST(AngabenAuswertenTest, NothingGivenIsTheDefaultSeries) {
  std::string fehler;
  const MessreiheBefehl b = AngabenAuswerten({}, 99, fehler);
  EXPECT_EQ(fehler, "");
  EXPECT_EQ(b.auftrag.methoden.size(), 9u);
  EXPECT_EQ(b.auftrag.anzahlen, (std::vector<int32_t>{10000, 20000, 40000, 80000, 160000, 320000}));
  EXPECT_EQ(b.auftrag.fuellung, Fuellung::Zufaellig);
  EXPECT_EQ(b.auftrag.wiederholungen, 3);
  EXPECT_EQ(b.auftrag.zeitlimit, 60);
  EXPECT_EQ(b.auftrag.saat, 99u);
  EXPECT_EQ(b.format, CsvFormat::De);
  EXPECT_EQ(b.darstellung, Messgroesse::Zeit);
}

TEST(AngabenAuswertenTest, GivenValuesAreTaken) {
  MessreiheAngaben a;
  a.verfahren = "quick, bubble,einfuegen-binaer,quick";
  a.anzahl = "4.000,1000,2000,1000";
  a.fuellung = "absteigend";
  a.wiederholungen = "5";
  a.saat = "18446744073709551615";
  a.zeitlimit = "2,5";
  a.format = "en";
  a.darstellung = "zuweisungen";
  std::string fehler;
  const MessreiheBefehl b = AngabenAuswerten(a, 1, fehler);
  EXPECT_EQ(fehler, "");
  // Methods in the order of a run, each once; sizes ascending, each once.
  EXPECT_EQ(b.auftrag.methoden,
            (std::vector<Methode>{Methode::Bubble, Methode::EinMitBS, Methode::Quick}));
  EXPECT_EQ(b.auftrag.anzahlen, (std::vector<int32_t>{1000, 2000, 4000}));
  EXPECT_EQ(b.auftrag.fuellung, Fuellung::Absteigend);
  EXPECT_EQ(b.auftrag.wiederholungen, 5);
  EXPECT_EQ(b.auftrag.saat, 18446744073709551615ULL);
  EXPECT_EQ(b.auftrag.zeitlimit, 2.5);
  EXPECT_EQ(b.format, CsvFormat::En);
  EXPECT_EQ(b.darstellung, Messgroesse::Zuweisungen);

  MessreiheAngaben h;
  h.verfahren = "hoehere";
  h.von = "1000";
  h.bis = "5000";
  h.schritt = "2000";
  h.zeitlimit = "0";
  const MessreiheBefehl hb = AngabenAuswerten(h, 1, fehler);
  EXPECT_EQ(fehler, "");
  EXPECT_EQ(hb.auftrag.methoden, (std::vector<Methode>{Methode::Heap, Methode::Quick}));
  EXPECT_EQ(hb.auftrag.anzahlen, (std::vector<int32_t>{1000, 3000, 5000}));
  EXPECT_EQ(hb.auftrag.zeitlimit, 0);
}

TEST(AngabenAuswertenTest, BadValuesNameTheirOption) {
  struct Fall {
    const char* name;
    MessreiheAngaben angaben;
    const char* meldung;
  };
  auto mit = [](auto feld, const char* wert) {
    MessreiheAngaben a;
    a.*feld = std::string(wert);
    return a;
  };
  MessreiheAngaben beides = mit(&MessreiheAngaben::anzahl, "1000");
  beides.von = "10";
  MessreiheAngaben faktorUndSchritt = mit(&MessreiheAngaben::faktor, "2");
  faktorUndSchritt.schritt = "10";
  const Fall faelle[] = {
      {"unknown method", mit(&MessreiheAngaben::verfahren, "bubble,blubb"),
       "Ungültiger Wert „blubb“ für --verfahren"},
      {"empty method", mit(&MessreiheAngaben::verfahren, ""), "für --verfahren"},
      {"count zero", mit(&MessreiheAngaben::anzahl, "0"), "für --anzahl"},
      {"count too large", mit(&MessreiheAngaben::anzahl, "20000001"), "für --anzahl"},
      {"count with bad grouping", mit(&MessreiheAngaben::anzahl, "10.00"), "für --anzahl"},
      {"count not a number", mit(&MessreiheAngaben::anzahl, "1e3"), "für --anzahl"},
      {"list and range", beides, "--anzahl und --von/--bis/--faktor/--schritt"},
      {"factor and step", faktorUndSchritt, "--faktor und --schritt"},
      {"factor one", mit(&MessreiheAngaben::faktor, "1"), "für --faktor"},
      {"step zero", mit(&MessreiheAngaben::schritt, "0"), "für --schritt"},
      {"von above bis", mit(&MessreiheAngaben::von, "400000"), "liegt über der größten"},
      {"bad fill", mit(&MessreiheAngaben::fuellung, "quer"), "für --fuellung"},
      {"no repetitions", mit(&MessreiheAngaben::wiederholungen, "0"), "für --wiederholungen"},
      {"negative seed", mit(&MessreiheAngaben::saat, "-1"), "für --saat"},
      {"seed too large", mit(&MessreiheAngaben::saat, "18446744073709551616"), "für --saat"},
      {"negative limit", mit(&MessreiheAngaben::zeitlimit, "-5"), "für --zeitlimit"},
      {"bad format", mit(&MessreiheAngaben::format, "fr"), "für --format"},
      {"bad chart value", mit(&MessreiheAngaben::darstellung, "tempo"), "für --darstellung"},
  };
  for (const Fall& f : faelle) {
    std::string fehler;
    AngabenAuswerten(f.angaben, 1, fehler);
    EXPECT_NE(fehler.find(f.meldung), std::string::npos) << f.name << ": " << fehler;
  }
}

}  // namespace
