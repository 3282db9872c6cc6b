// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV file, byte for byte, in both formats.
#include "messreihe/modell/csv.h"

#include <gtest/gtest.h>

namespace {

std::vector<Messpunkt> Punkte() {
  Messpunkt bubble;
  bubble.methode = Methode::Bubble;
  bubble.anzahl = 10000;
  bubble.fuellung = Fuellung::Zufaellig;
  bubble.zeit = 0.1234;
  bubble.cpuZeit = 0.12;
  bubble.vergleiche = 49994999;
  bubble.zuweisungen = 75012345;
  Messpunkt binaer = bubble;
  binaer.methode = Methode::EinMitBS;
  binaer.anzahl = 1234567;
  binaer.zeit = 83.4126;
  binaer.cpuZeit = 0.0004;
  binaer.vergleiche = 0;
  binaer.zuweisungen = 51199840000ULL;
  Messpunkt aus;
  aus.methode = Methode::Bubble;
  aus.anzahl = 320000;
  aus.fuellung = Fuellung::Zufaellig;
  aus.ausgelassen = true;
  aus.schaetzung = 4000;
  return {bubble, binaer, aus};
}

TEST(CsvTest, GermanSpreadsheetsGetSemicolonsDecimalCommasAndAByteOrderMark) {
  EXPECT_EQ(CsvText(Punkte(), CsvFormat::De),
            "\xEF\xBB\xBF"
            "Verfahren;Anzahl;Füllung;Zeit in s;CPU-Zeit in s;Vergleiche;Zuweisungen\r\n"
            "Bubble-Sort;10000;zufällig;0,123;0,120;49994999;75012345\r\n"
            "Direktes Einfügen mit binärem Suchen;1234567;zufällig;83,413;0,000;0;51199840000\r\n"
            "Bubble-Sort;320000;zufällig;;;;\r\n");
}

TEST(CsvTest, EnglishFormatHasCommasAndDecimalPointsWithoutMark) {
  EXPECT_EQ(CsvText(Punkte(), CsvFormat::En),
            "Verfahren,Anzahl,Füllung,Zeit in s,CPU-Zeit in s,Vergleiche,Zuweisungen\r\n"
            "Bubble-Sort,10000,zufällig,0.123,0.120,49994999,75012345\r\n"
            "Direktes Einfügen mit binärem Suchen,1234567,zufällig,83.413,0.000,0,51199840000\r\n"
            "Bubble-Sort,320000,zufällig,,,,\r\n");
}

TEST(CsvTest, NamesOfEveryMethodAndFillAsTheWindowsWriteThem) {
  std::vector<Messpunkt> punkte;
  const Fuellung fuellungen[] = {Fuellung::Aufsteigend, Fuellung::Absteigend, Fuellung::Zufaellig};
  for (int m = 0; m < kAnzahlMethoden; ++m) {
    Messpunkt p;
    p.methode = static_cast<Methode>(m);
    p.anzahl = 5;
    p.fuellung = fuellungen[m % 3];
    punkte.push_back(p);
  }
  EXPECT_EQ(CsvText(punkte, CsvFormat::En),
            "Verfahren,Anzahl,Füllung,Zeit in s,CPU-Zeit in s,Vergleiche,Zuweisungen\r\n"
            "Bubble-Sort,5,aufsteigend,0.000,0.000,0,0\r\n"
            "Shaker-Sort,5,absteigend,0.000,0.000,0,0\r\n"
            "Direktes Auswählen,5,zufällig,0.000,0.000,0,0\r\n"
            "Direktes Einfügen ohne Marke,5,aufsteigend,0.000,0.000,0,0\r\n"
            "Direktes Einfügen mit Marke,5,absteigend,0.000,0.000,0,0\r\n"
            "Direktes Einfügen mit binärem Suchen,5,zufällig,0.000,0.000,0,0\r\n"
            "Shell-Sort ohne Marke,5,aufsteigend,0.000,0.000,0,0\r\n"
            "Heap-Sort,5,absteigend,0.000,0.000,0,0\r\n"
            "Quick-Sort,5,zufällig,0.000,0.000,0,0\r\n");
}

TEST(CsvTest, AnEmptySeriesIsTheHeaderAlone) {
  EXPECT_EQ(CsvText({}, CsvFormat::De),
            "\xEF\xBB\xBFVerfahren;Anzahl;Füllung;Zeit in s;CPU-Zeit in s;Vergleiche;"
            "Zuweisungen\r\n");
}

}  // namespace
