// SPDX-License-Identifier: GPL-3.0-or-later
// The code panel's model side: which lines of the method's program each press
// lights, the variables and counts beside them, and the step back.
#include <algorithm>
#include <set>
#include <sstream>

#include "demo/modell/programmtext.h"
#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// The fake window that also keeps the last program state the model showed.
class ProgrammFenster : public FakeFenster {
 public:
  using FakeFenster::FakeFenster;
  void ProgrammStandZeigen(const ProgrammStand& stand) override {
    letzter = stand;
    ++gezeigt;
  }
  ProgrammStand letzter;
  int gezeigt = 0;
};

// Lit lines as the test tables write them: "5+6".
std::string Text(uint32_t zeilen) {
  std::string text;
  for (int k = 1; k < 32; ++k) {
    if (!(zeilen & (uint32_t{1} << k))) continue;
    if (!text.empty()) text += "+";
    text += std::to_string(k);
  }
  return text;
}

// The same entries n times over, for the passes of a run that repeat.
std::vector<std::string> Mal(int n, std::vector<std::string> eintraege) {
  std::vector<std::string> alle;
  for (int k = 0; k < n; ++k) alle.insert(alle.end(), eintraege.begin(), eintraege.end());
  return alle;
}

std::vector<std::string> Folge(std::initializer_list<std::vector<std::string>> teile) {
  std::vector<std::string> alle;
  for (const auto& teil : teile) alle.insert(alle.end(), teil.begin(), teil.end());
  return alle;
}

class ProgrammTest : public ::testing::Test {
 protected:
  ProgrammTest() : fenster(demo) { demo.FensterSetzen(&fenster); }

  std::string Hell() const { return Text(fenster.letzter.zeilen); }

  // The lines lit after the start and after every press up to the final message.
  std::vector<std::string> Lauf(char verfahren) {
    ::Starten(demo, verfahren);
    std::vector<std::string> hell = {Hell()};
    for (int k = 0; k < 1000 && !demo.Fertig; ++k) {
      demo.Weiter();
      hell.push_back(Hell());
    }
    return hell;
  }

  tsortdemo demo;
  ProgrammFenster fenster;
};

// Two elements out of order at the front: one exchange, then passes without.
const std::array<uint16_t, 8> kVorneVertauscht = {20, 10, 30, 40, 50, 60, 70, 80};

// ---- One full short run per method, the lines written down from the code ----

TEST_F(ProgrammTest, BubbleSortLightsTheLineOfEachPress) {
  demo.FeldEigeneWerte(kVorneVertauscht);
  // Start: the loop takes the pair 1, 2. The exchange goes through H over three
  // presses; the pass ends with n ← n − 1; a pass without exchange ends it all.
  const std::vector<std::string> erwartet =
      Folge({{"4", "5+6", "7", "8+9"}, Mal(6, {"4", "5"}), {"12"}, Mal(6, {"4", "5"}), {"11"}});
  EXPECT_EQ(Lauf('B'), erwartet);
}

TEST_F(ProgrammTest, SelectionSortLightsTheLineOfEachPress) {
  demo.FeldEigeneWerte(kVorneVertauscht);
  const std::vector<std::string> erwartet = Folge({
      // i = 1: position 2 holds a new minimum, and the two are exchanged through V.
      {"1", "2", "3", "4+5"},
      Mal(6, {"3", "4"}),
      {"6+7", "8", "1"},
      // i = 2 to 7: the minimum is already in place.
      {"1", "2"},
      Mal(6, {"3", "4"}),
      {"6", "1"},
      {"1", "2"},
      Mal(5, {"3", "4"}),
      {"6", "1"},
      {"1", "2"},
      Mal(4, {"3", "4"}),
      {"6", "1"},
      {"1", "2"},
      Mal(3, {"3", "4"}),
      {"6", "1"},
      {"1", "2"},
      Mal(2, {"3", "4"}),
      {"6", "1"},
      {"1", "2"},
      Mal(1, {"3", "4"}),
      {"6", "1"},
      // i reaches 8: the loop ends.
      {"1"},
  });
  EXPECT_EQ(Lauf('S'), erwartet);
}

TEST_F(ProgrammTest, InsertionSortLightsTheLineOfEachPress) {
  demo.FeldEigeneWerte(kVorneVertauscht);
  const std::vector<std::string> erwartet = Folge({
      // i = 2: 20 moves up, j reaches 0, and the next press inserts without a comparison message.
      {"1", "2", "3", "3+4", "3+5"},
      Mal(6, {"1", "2", "3", "3+5"}),
      {"1"},
  });
  EXPECT_EQ(Lauf('I'), erwartet);
}

TEST_F(ProgrammTest, QuickSortLightsTheLineOfEachPress) {
  demo.FeldAufsteigend();
  const std::vector<std::string> erwartet = Folge({
      // 1..8 around 40: both scans meet at 4, an equal pair; 5..8 goes on the stack.
      {"4"},
      Mal(3, {"6", "6+7"}),
      {"6", "6"},
      Mal(4, {"8", "8+9"}),
      {"8", "8"},
      {"11+13", "5", "14+15+16"},
      // 1..3 around 20: both parts have one element; 5..8 comes off the stack.
      {"4", "6", "6+7", "6", "6", "8", "8+9", "8", "8", "11+13", "5", "14", "17", "20+21"},
      // 5..8 around 60: the right part 7..8 follows directly.
      {"4", "6", "6+7", "6", "6"},
      Mal(2, {"8", "8+9"}),
      {"8", "8", "11+13", "5", "14", "17"},
      // 7..8 around 70, then the stack is empty.
      {"4", "6", "6", "8", "8+9", "8", "8", "11+13", "5", "14", "17", "19"},
  });
  EXPECT_EQ(Lauf('Q'), erwartet);
}

// ---- The same for the methods under "Weitere Verfahren" ---------------------

TEST_F(ProgrammTest, ShakerSortLightsTheLineOfEachPress) {
  // The smallest element last: the way up carries nothing but it, the way
  // down carries it to the front, the next way up finds nothing to exchange.
  demo.FeldEigeneWerte({20, 30, 40, 50, 60, 70, 80, 10});
  const std::vector<std::string> erwartet = Folge({
      // Up, j = 1 to 6: no exchange; j = 7: 80 and 10 exchanged through H.
      Mal(6, {"4", "5"}),
      {"4", "5+6", "6", "6+7"},
      // Rechts ← 7; Vertauscht ← falsch; down from j = 7 to 2, 10 moving each time.
      {"10+11"},
      Mal(6, {"12", "13+14", "14", "14+15"}),
      // Links ← 2; up from j = 2 to 6 without an exchange: the end.
      {"18"},
      Mal(5, {"4", "5"}),
      {"9"},
  });
  EXPECT_EQ(Lauf('K'), erwartet);
}

TEST_F(ProgrammTest, InsertionWithoutSentinelLightsTheLineOfEachPress) {
  demo.FeldEigeneWerte(kVorneVertauscht);
  const std::vector<std::string> erwartet = Folge({
      // i = 2: 20 moves up, j reaches 0: the test of j ends the loop, no comparison.
      {"1", "2", "3", "3+4", "3+5"},
      // i = 3 to 8: the left neighbour is smaller, V goes back where it stood.
      Mal(6, {"1", "2", "3", "3+5"}),
      {"1"},
  });
  EXPECT_EQ(Lauf('O'), erwartet);
}

TEST_F(ProgrammTest, BinaryInsertionLightsTheLineOfEachPress) {
  demo.FeldEigeneWerte(kVorneVertauscht);
  const std::vector<std::string> erwartet = Folge({
      // i = 2, Links 1, Rechts 2: m = 1, 10 is not above 20, Rechts ← 1; 20
      // moves up and 10 goes to 1.
      {"1", "2", "4", "5+7", "8+9", "10"},
      // i = 3: m = 2, 30 above 20, Links ← 3 = Rechts; nothing moves.
      {"1", "2", "4", "5+6", "10"},
      // i = 4 to 7: two halvings, each to the right (m = 2, 3; 3, 4; 3, 5; 4, 6).
      Mal(4, {"1", "2", "4", "5+6", "4", "5+6", "10"}),
      // i = 8: three (m = 4, 6, 7).
      {"1", "2", "4", "5+6", "4", "5+6", "4", "5+6", "10"},
      {"1"},
  });
  EXPECT_EQ(Lauf('N'), erwartet);
}

TEST_F(ProgrammTest, ShellSortLightsTheLineOfEachPress) {
  demo.FeldEigeneWerte(kVorneVertauscht);
  const std::vector<std::string> erwartet = Folge({
      // g = 3: the chain 1, 4, 7; i = 4 and 7 stay. The press that inserts
      // the chain's last element also halves g.
      {"2"},
      {"3", "4", "5", "5+7"},
      {"3", "4", "5", "5+7+8"},
      // g = 1: i = 2 moves 20 up and inserts 10 at 1 without a comparison.
      {"2"},
      {"3", "4", "5", "5+6", "5+7"},
      // i = 3 to 8 stay; after 8, g ← 0 and the loop over g ends.
      Mal(5, {"3", "4", "5", "5+7"}),
      {"3", "4", "5", "5+7+8"},
      {"2"},
  });
  EXPECT_EQ(Lauf('L'), erwartet);
}

TEST_F(ProgrammTest, HeapSortLightsTheLineOfEachPress) {
  // One larger element in position 3 and equal ones elsewhere: the building
  // moves it to the root once; then no sift-down moves anything, and the
  // heaps of two and of one element show the sift-down with one child and
  // with none.
  demo.FeldEigeneWerte({1, 1, 2, 1, 1, 1, 1, 1});
  // One sift-down whose element stays: the larger child found, then not above V.
  const std::vector<std::string> bleibt = {"12", "12", "14", "14+16+17"};
  const std::vector<std::string> erwartet = Folge({
      {"2"},
      // Links = 4: one child, 8, not above V.
      {"8", "9", "14", "14+16+17"},
      // Links = 3 and 2.
      {"8", "9"},
      bleibt,
      {"8", "9"},
      bleibt,
      // Links = 1: the right child 3 is larger and above V: it moves up, and
      // V stays at 3 over the children 6 and 7.
      {"8", "9", "12", "12+13", "14", "14+15"},
      bleibt,
      // The heap stands; n = 8 down to 4: exchange through H, split off, sift.
      {"4"},
      Mal(5, Folge({{"5", "5", "5", "6", "8", "9"}, bleibt})),
      // n = 3: after the split one child is left.
      {"5", "5", "5", "6", "8", "9", "14", "14+16+17"},
      // n = 2: after the split no child is left.
      {"5", "5", "5", "6", "8", "9", "10+17"},
      {"4"},
  });
  EXPECT_EQ(Lauf('P'), erwartet);
}

// j belongs to the sift-down's loop: at its head, before "j ← 2k", and
// outside the sift-down the panel shows no value of an earlier one.
TEST_F(ProgrammTest, HeapSortShowsJOnlyInsideTheSiftDown) {
  for (const std::array<uint16_t, 8>& werte :
       {std::array<uint16_t, 8>{80, 70, 60, 50, 40, 30, 20, 10},
        std::array<uint16_t, 8>{10, 20, 30, 40, 50, 60, 70, 80}, kVorneVertauscht}) {
    demo.FeldEigeneWerte(werte);
    ::Starten(demo, 'P');
    int geprueft = 0;
    for (int k = 0; k < 1000 && !demo.Fertig; ++k) {
      demo.Weiter();
      const std::string hell = Hell();
      ASSERT_FALSE(fenster.letzter.variablen.empty());
      const std::string& variablen = fenster.letzter.variablen[0];
      const bool ausserhalb = hell == "2" || hell == "4" || hell == "5" || hell == "6";
      if (hell == "8" || ausserhalb) {
        EXPECT_NE(variablen.find("j = –"), std::string::npos) << hell << ": " << variablen;
        ++geprueft;
      } else if (hell == "9") {
        EXPECT_NE(variablen.find("j = " + std::to_string(2 * demo.Lauf)), std::string::npos)
            << variablen;
      }
    }
    EXPECT_GT(geprueft, 0);
  }
}

// ---- Every press of every run lights what it counted ----------------------

struct Linien {
  char verfahren;
  std::set<int> vergleiche;   // lines that compare two cells
  std::set<int> zuweisungen;  // lines that assign a cell
};

void PrintTo(const Linien& linien, std::ostream* aus) {
  *aus << linien.verfahren;
}

class JederDruck : public ProgrammTest, public ::testing::WithParamInterface<Linien> {};

bool Trifft(uint32_t zeilen, const std::set<int>& auswahl) {
  return std::any_of(auswahl.begin(), auswahl.end(),
                     [&](int k) { return zeilen & (uint32_t{1} << k); });
}

// Every press lights a line; a press that counted a comparison lights a line
// that compares, one that counted an assignment a line that assigns; the
// counts shown are the model's; the variables are those of the moment.
TEST_P(JederDruck, LightsWhatItCountedAndShowsTheModelsCounts) {
  const Linien linien = GetParam();
  for (Fuellung fuellung : {Fuellung::Aufsteigend, Fuellung::Absteigend, Fuellung::Gleich,
                            Fuellung::SchlechtesterFall, Fuellung::Eigene, Fuellung::Zufall}) {
    for (uint32_t saat = 1; saat <= (fuellung == Fuellung::Zufall ? 40u : 1u); ++saat) {
      ::Fuellen(demo, fuellung, saat);
      ::Starten(demo, linien.verfahren);
      int druck = 0;
      int vergleiche = 0;
      int zuweisungen = 0;
      while (true) {
        const ProgrammStand& stand = fenster.letzter;
        const std::string wo = std::string(1, linien.verfahren) + ", Füllung " +
                               std::to_string(static_cast<int>(fuellung)) + ", Saat " +
                               std::to_string(saat) + ", Druck " + std::to_string(druck);
        EXPECT_NE(stand.zeilen, 0u) << wo;
        if (demo.Vergleiche > vergleiche) {
          EXPECT_TRUE(Trifft(stand.zeilen, linien.vergleiche)) << wo;
        }
        if (demo.Zuweisungen > zuweisungen) {
          EXPECT_TRUE(Trifft(stand.zeilen, linien.zuweisungen)) << wo;
        }
        EXPECT_EQ(stand.anzahlen, "Vergleiche: " + std::to_string(demo.Vergleiche) +
                                      "   Zuweisungen: " + std::to_string(demo.Zuweisungen))
            << wo;
        const DemoVerfahren& zeile = *DemoVerfahrenZu(linien.verfahren);
        EXPECT_EQ(stand.variablen, zeile.programm->variablen(demo)) << wo;
        if (demo.Fertig || druck > 1000) break;
        vergleiche = demo.Vergleiche;
        zuweisungen = demo.Zuweisungen;
        const int vorher = fenster.gezeigt;
        demo.Weiter();
        // Shown once a press, after the press is complete.
        EXPECT_EQ(fenster.gezeigt, vorher + 1) << wo;
        ++druck;
      }
      ASSERT_TRUE(demo.Fertig);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Verfahren, JederDruck,
    ::testing::Values(Linien{'B', {5}, {6, 7, 8}}, Linien{'S', {4}, {2, 5, 7, 8}},
                      Linien{'I', {3}, {2, 4, 5}}, Linien{'Q', {6, 8}, {4, 12}},
                      // under "Weitere Verfahren"
                      Linien{'K', {5, 13}, {6, 14}}, Linien{'O', {3}, {2, 4, 5}},
                      Linien{'N', {5}, {2, 9, 10}}, Linien{'L', {5}, {4, 6, 7}},
                      Linien{'P', {12, 14}, {5, 9, 15, 17}}),
    [](const ::testing::TestParamInfo<Linien>& info) {
      return std::string(1, info.param.verfahren);
    });

// ---- Step back, abort and the clearing press --------------------------------

TEST_F(ProgrammTest, StepBackRestoresLinesVariablesAndCounts) {
  for (const DemoVerfahren* verfahren : DemoVerfahrenTabelle()) {
    ::Fuellen(demo, Fuellung::Zufall, 3);
    (demo.*verfahren->starten)();
    std::vector<std::tuple<uint32_t, std::vector<std::string>, std::string>> vorher;
    for (int k = 0; k < 40 && !demo.Fertig; ++k) {
      vorher.emplace_back(fenster.letzter.zeilen, fenster.letzter.variablen,
                          fenster.letzter.anzahlen);
      demo.Weiter();
    }
    while (!vorher.empty()) {
      demo.SchrittZurueck();
      EXPECT_EQ(std::make_tuple(fenster.letzter.zeilen, fenster.letzter.variablen,
                                fenster.letzter.anzahlen),
                vorher.back())
          << verfahren->name << " back to press " << vorher.size() - 1;
      EXPECT_EQ(demo.Programmstand().zeilen, fenster.letzter.zeilen);
      vorher.pop_back();
    }
  }
}

TEST_F(ProgrammTest, QuickSortShowsItsStackBottomFirst) {
  demo.FeldSchlechtesterFall();
  demo.QuickSortStarten();
  EXPECT_EQ(fenster.letzter.variablen,
            (std::vector<std::string>{"Links = 1  Rechts = 8  i = 1  j = 8", "Stapel: leer"}));
  // Until the first pop every partition defers its one-element right part.
  while (fenster.letzter.zeilen != ProgrammZeilen(20, 21)) demo.Weiter();
  // The first pop took 3..3 off the six parts of one element; 4..4 is on top.
  EXPECT_EQ(fenster.letzter.variablen[1], "Stapel: 8–8 7–7 6–6 5–5 4–4 (oben)");
}

TEST_F(ProgrammTest, NothingLitAndNoCountsOnceTheDemonstrationIsClearedOrAborted) {
  EXPECT_TRUE(demo.Programmstand().text.empty()) << "before the first start";
  demo.FeldAufsteigend();
  demo.InsertionSortStarten();
  demo.Weiter();
  demo.Abbrechen();
  EXPECT_EQ(fenster.letzter.zeilen, 0u);
  EXPECT_EQ(fenster.letzter.anzahlen, "");
  EXPECT_TRUE(fenster.letzter.variablen.empty());
  // The program stays for the eye, without a lit line.
  EXPECT_EQ(fenster.letzter.text.size(), 5u);

  demo.FeldAufsteigend();
  demo.BubbleSortStarten();
  while (!demo.Fertig) demo.Weiter();
  EXPECT_EQ(Hell(), "11");
  EXPECT_EQ(fenster.letzter.anzahlen, "Vergleiche: 7   Zuweisungen: 0");
  demo.Weiter();
  EXPECT_EQ(fenster.letzter.zeilen, 0u);
  EXPECT_EQ(fenster.letzter.anzahlen, "");
}

TEST(ProgrammText, ScreenReaderHearsTheLitLinesWithoutTheirIndentation) {
  const char* text[] = {"für i ← 2 bis 8", "  V ← Feld[i]; j ← i − 1",
                        "  solange j > 0 und Feld[j] > V", "    Feld[j+1] ← Feld[j]; j ← j − 1"};
  ProgrammStand stand;
  stand.text = text;
  stand.zeilen = ProgrammZeilen(3, 4);
  EXPECT_EQ(ZeilenAnsage(stand),
            "Zeile 3: solange j > 0 und Feld[j] > V; Zeile 4: Feld[j+1] ← Feld[j]; j ← j − 1");
  stand.zeilen = 0;
  EXPECT_EQ(ZeilenAnsage(stand), "");
}

// Every row of the table names a known press of its own engine: a row that no
// press ever matches is a line the panel would never light.
TEST_F(ProgrammTest, EveryRowOfEveryTableIsUsed) {
  for (const DemoVerfahren* verfahren : DemoVerfahrenTabelle()) {
    ASSERT_NE(verfahren->programm, nullptr) << verfahren->name;
    std::set<uint32_t> gesehen;
    for (Fuellung fuellung : {Fuellung::Aufsteigend, Fuellung::Absteigend, Fuellung::Gleich,
                              Fuellung::SchlechtesterFall, Fuellung::Zufall}) {
      for (uint32_t saat = 1; saat <= 20; ++saat) {
        ::Fuellen(demo, fuellung, saat);
        (demo.*verfahren->starten)();
        gesehen.insert(fenster.letzter.zeilen);
        while (!demo.Fertig) {
          demo.Weiter();
          gesehen.insert(fenster.letzter.zeilen);
        }
      }
    }
    for (const ProgrammSchritt& zeile : verfahren->programm->schritte) {
      EXPECT_TRUE(gesehen.count(zeile.zeilen))
          << verfahren->name << " lines " << Text(zeile.zeilen);
    }
  }
}

}  // namespace
