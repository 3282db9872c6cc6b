// SPDX-License-Identifier: GPL-3.0-or-later
// The Heap-Sort engine: a whole run written out by hand, every press with its
// sentence and colours, and the tree that the window shows beside the bars.
#include <gtest/gtest.h>

#include <string>

#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// Builds the expected log entry for redrawing one bar. Position -1 is written V, 0 is written H,
// and any other position as its number, followed by the value and the colour.
std::string R(int32_t stelle, int wert, const char* farbe) {
  const std::string s = stelle == -1 ? "V" : stelle == 0 ? "H" : std::to_string(stelle);
  return "R" + s + "=" + std::to_string(wert) + " " + farbe;
}

// The position as plain text, for the message sentences.
std::string S(int32_t stelle) {
  return std::to_string(stelle);
}

// What one press shows, by the kind of step; the values are written out at
// each call, as the data stand at that press.
Zeilen Versickern(int k, int n) {
  // Each helper returns the log of one press. An entry starting with "M " is a message line; the
  // others are bar redraws from `R`.
  return {"M Das Element " + S(k) + " soll im Teilfeld von " + S(k) + " bis " + S(n) +
          " versickert werden"};
}
// Copying element k into V redraws V in black with the copied value x.
Zeilen Kopiere(int k, int x) {
  return {"M Kopiere das Element " + S(k) + " nach V", R(-1, x, "schwarz")};
}
// Comparing the children j and j+1 marks both red.
Zeilen Kinder(int j, int a, int b) {
  return {"M Vergleich der Elemente " + S(j) + " und " + S(j + 1), R(j, a, "rot"),
          R(j + 1, b, "rot")};
}
// When the right child is larger, the left child j goes back to black, and the sift goes on with
// j+1.
Zeilen RechtsGroesser(int j, int a) {
  return {"M Das Element " + S(j + 1) + " ist größer als das Element " + S(j), R(j, a, "schwarz")};
}
// When the left child is larger or equal, the right child goes back to black. A tie therefore
// follows the left child.
Zeilen LinksGroesserGleich(int j, int b) {
  return {"M Das Element " + S(j) + " ist größer oder gleich dem Element " + S(j + 1),
          R(j + 1, b, "schwarz")};
}
// V is compared with the larger child j, and both are shown red.
Zeilen MitV(int j, int x, int a) {
  return {"M Vergleich der Elemente V und " + S(j), R(-1, x, "rot"), R(j, a, "rot")};
}
// A child j larger than V moves up to its parent k. Position k is redrawn with the child's value
// a, and V and j return to black.
Zeilen Hoch(int j, int k, int x, int a) {
  return {"M Das Element " + S(j) + " ist größer als das Element V und wird daher nach " + S(k) +
              " kopiert",
          R(k, a, "schwarz"), R(-1, x, "schwarz"), R(j, a, "schwarz")};
}
// The sift stops when the child is not larger than V. V's value x is then written at k, and the
// child j and V return to black.
Zeilen Einfuegen(int k, int j, int x, int a) {
  return {"M Die Einfügestelle wurde gefunden - kopiere das Element V nach " + S(k),
          R(k, x, "schwarz"), R(j, a, "schwarz"), R(-1, x, "schwarz")};
}
// Position k has no child left within 1..n, because 2k > n. V is written at k.
Zeilen KeineNachfolger(int k, int n, int x) {
  return {"M Das Element " + S(k) + " hat im Teilfeld bis " + S(n) +
              " keine Nachfolger - kopiere das Element V nach " + S(k),
          R(k, x, "schwarz"), R(-1, x, "schwarz")};
}

// The exchange of the root with the heap's last element n, in three presses,
// and the split that follows.
std::vector<Zeilen> Tausch(int n, int wurzel, int letztes) {
  // Three presses exchange the root and position n through H. The first marks both and copies the
  // root to H. The second writes the last element to 1. The third writes the root to n, clears H
  // and turns 1 black. A fourth press splits off n in teal.
  return {{"M Tausch der Elemente 1 und " + S(n), R(1, wurzel, "rot"), R(n, letztes, "rot"),
           R(0, wurzel, "rot")},
          {R(1, letztes, "rot")},
          {R(n, wurzel, "rot"), R(0, 0, "flaeche"), R(1, letztes, "schwarz")},
          {"M Das Element " + S(n) + " ist am größten und kann abgespalten werden",
           R(n, wurzel, "petrol")}};
}

// Starting draws the field in black, shows the two-line heap rule and turns on the tree beside the
// bars.
TEST_F(DemoTest, HeapSortTranscriptOfAWholeRunOnAscendingData) {
  demo.FeldAufsteigend();
  demo.HeapSortStarten();
  EXPECT_EQ(fenster.sortierInfo, "Heap-Sort");
  EXPECT_TRUE(fenster.baum);
  EXPECT_EQ(
      fenster.Protokoll(),
      (Zeilen{"Feld schwarz", "M Aus dem Feld von 1 bis 8 wird ein Heap aufgebaut: Jedes Element k",
              "M soll größer oder gleich seinen Nachfolgern an den Stellen 2k und 2k+1 sein"}));

  std::vector<Zeilen> druecke;
  // Appends a group of expected presses in order.
  const auto dazu = [&druecke](std::initializer_list<Zeilen> schritte) {
    druecke.insert(druecke.end(), schritte);
  };
  // Building: 10 20 30 40 50 60 70 80.
  dazu({Versickern(4, 8), Kopiere(4, 40), MitV(8, 40, 80), Hoch(8, 4, 40, 80),
        KeineNachfolger(8, 8, 40)});
  // 10 20 30 80 50 60 70 40
  dazu({Versickern(3, 8), Kopiere(3, 30), Kinder(6, 60, 70), RechtsGroesser(6, 60), MitV(7, 30, 70),
        Hoch(7, 3, 30, 70), KeineNachfolger(7, 8, 30)});
  // 10 20 70 80 50 60 30 40
  dazu({Versickern(2, 8), Kopiere(2, 20), Kinder(4, 80, 50), LinksGroesserGleich(4, 50),
        MitV(4, 20, 80), Hoch(4, 2, 20, 80), MitV(8, 20, 40), Hoch(8, 4, 20, 40),
        KeineNachfolger(8, 8, 20)});
  // 10 80 70 40 50 60 30 20
  dazu({Versickern(1, 8), Kopiere(1, 10), Kinder(2, 80, 70), LinksGroesserGleich(2, 70),
        MitV(2, 10, 80), Hoch(2, 1, 10, 80), Kinder(4, 40, 50), RechtsGroesser(4, 40),
        MitV(5, 10, 50), Hoch(5, 2, 10, 50), KeineNachfolger(5, 8, 10)});
  // 80 50 70 40 10 60 30 20: the heap.
  dazu({{"M Das Feld von 1 bis 8 ist ein Heap - das größte Element steht an der Stelle 1"}});
  // Marks where heap building ends. Each `Kinder` and each `MitV` counts one comparison, which
  // gives 1+2+3+4 = 10 over the four sifts. Each `Kopiere`, `Hoch` and final write counts one
  // assignment, which gives 3+3+4+4 = 14.
  const size_t aufgebaut = druecke.size();
  // Appends the four presses of one exchange and split.
  const auto tauschen = [&druecke](int n, int wurzel, int letztes) {
    for (const Zeilen& z : Tausch(n, wurzel, letztes)) druecke.push_back(z);
  };
  // The first exchange swaps the heap's 80 at 1 with the 20 at 8.
  tauschen(8, 80, 20);
  // 20 50 70 40 10 60 30 | 80
  dazu({Versickern(1, 7), Kopiere(1, 20), Kinder(2, 50, 70), RechtsGroesser(2, 50), MitV(3, 20, 70),
        Hoch(3, 1, 20, 70), Kinder(6, 60, 30), LinksGroesserGleich(6, 30), MitV(6, 20, 60),
        Hoch(6, 3, 20, 60), KeineNachfolger(6, 7, 20)});
  // 70 50 60 40 10 20 30 | 80
  tauschen(7, 70, 30);
  // 30 50 60 40 10 20 | 70 80: the 20 at 6 is not above the 30 in V, which stays at 3.
  dazu({Versickern(1, 6), Kopiere(1, 30), Kinder(2, 50, 60), RechtsGroesser(2, 50), MitV(3, 30, 60),
        Hoch(3, 1, 30, 60), MitV(6, 30, 20), Einfuegen(3, 6, 30, 20)});
  // 60 50 30 40 10 20 | 70 80
  tauschen(6, 60, 20);
  // 20 50 30 40 10 | 60 70 80
  dazu({Versickern(1, 5), Kopiere(1, 20), Kinder(2, 50, 30), LinksGroesserGleich(2, 30),
        MitV(2, 20, 50), Hoch(2, 1, 20, 50), Kinder(4, 40, 10), LinksGroesserGleich(4, 10),
        MitV(4, 20, 40), Hoch(4, 2, 20, 40), KeineNachfolger(4, 5, 20)});
  // 50 40 30 20 10 | 60 70 80
  tauschen(5, 50, 10);
  // 10 40 30 20 | 50 ...
  dazu({Versickern(1, 4), Kopiere(1, 10), Kinder(2, 40, 30), LinksGroesserGleich(2, 30),
        MitV(2, 10, 40), Hoch(2, 1, 10, 40), MitV(4, 10, 20), Hoch(4, 2, 10, 20),
        KeineNachfolger(4, 4, 10)});
  // 40 20 30 10 | 50 ...
  tauschen(4, 40, 10);
  // 10 20 30 | 40 ...
  dazu({Versickern(1, 3), Kopiere(1, 10), Kinder(2, 20, 30), RechtsGroesser(2, 20), MitV(3, 10, 30),
        Hoch(3, 1, 10, 30), KeineNachfolger(3, 3, 10)});
  // 30 20 10 | 40 ...
  tauschen(3, 30, 10);
  // 10 20 | 30 ...: one child only.
  dazu({Versickern(1, 2), Kopiere(1, 10), MitV(2, 10, 20), Hoch(2, 1, 10, 20),
        KeineNachfolger(2, 2, 10)});
  // 20 10 | 30 ...
  tauschen(2, 20, 10);
  // 10 | 20 ...: as in the core, the element of the last heap sifts down in a heap of one.
  dazu({Versickern(1, 1), Kopiere(1, 10), KeineNachfolger(1, 1, 10)});

  // Each press must produce exactly its expected log. ASSERT stops at the first press that
  // differs, so later presses cannot pile up unrelated failures.
  for (size_t k = 0; k < druecke.size(); ++k) {
    demo.Weiter();
    ASSERT_EQ(fenster.Protokoll(), druecke[k]) << "press " << k + 1;
    if (k + 1 == aufgebaut) {
      EXPECT_EQ(demo.Vergleiche, 10);
      EXPECT_EQ(demo.Zuweisungen, 14);
    }
  }
  // After the last listed press the run is not yet finished. One more press shows the closing
  // message.
  EXPECT_FALSE(demo.Fertig);
  demo.Weiter();
  // The closing press turns the field teal and shows 27 comparisons and 58 assignments. These are
  // the same numbers as the Heap-Sort row for ascending data in the whole-run table.
  EXPECT_EQ(fenster.Protokoll(),
            (Zeilen{"Feld petrol", "M " + kSchlussHeap, "M " + Anzahlen(27, 58)}));
  // Every listed press plus the closing press makes the 116 presses of that table row.
  EXPECT_EQ(druecke.size() + 1, 116u);
  EXPECT_TRUE(fenster.baum);
  // The press after the end clears the field and hides the tree.
  demo.Weiter();
  EXPECT_EQ(fenster.Protokoll(), (Zeilen{"Feld flaeche"}));
  EXPECT_FALSE(fenster.baum);
}

// Starting another method from the menu hides the tree. Aborting also hides it and empties the
// whole window.
TEST_F(DemoTest, TheTreeShowsOnlyWhileHeapSortIsRunning) {
  demo.FeldAbsteigend();
  demo.HeapSortStarten();
  EXPECT_TRUE(fenster.baum);
  Druecke(5);
  // Another method from the menu in the middle: the tree goes.
  demo.FeldAbsteigend();
  demo.BubbleSortStarten();
  EXPECT_FALSE(fenster.baum);
  demo.FeldAbsteigend();
  demo.HeapSortStarten();
  EXPECT_TRUE(fenster.baum);
  demo.Abbrechen();
  EXPECT_FALSE(fenster.baum);
  ErwarteLeer();
}

}  // namespace
