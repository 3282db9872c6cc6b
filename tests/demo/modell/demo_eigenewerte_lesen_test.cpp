// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the class's own numbers from the dialog's eight texts.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "demo/modell/eigenewerte_lesen.h"
#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// One case of the table: the dialog's eight texts, the numbers expected when all of them are
// valid, and otherwise the expected message and the 1-based position of the first bad text.
struct Lesefall {
  std::array<std::string, 8> texte;
  // Checked only when fehler is empty; the failing cases leave it as {}, and it is not compared.
  std::array<uint16_t, 8> zahlen;
  // Empty means every text was accepted; otherwise it is the whole message, ending in kErlaubt.
  std::string fehler;
  // 0 when nothing failed; otherwise the 1-based position of the first bad text, which also opens
  // the message as "Wert n:".
  int feld;
};

class EigeneWerteLesenTest : public ::testing::TestWithParam<Lesefall> {};

// Message and field are checked in every case, but the numbers only on success, so whatever
// numbers a failing read returns are left unchecked.
TEST_P(EigeneWerteLesenTest, AcceptsWholeNumbersUpTo9999AndNamesTheFirstBadField) {
  const Lesefall& fall = GetParam();
  const EigeneWerteErgebnis ergebnis = EigeneWerteLesen(fall.texte);
  EXPECT_EQ(ergebnis.fehler, fall.fehler);
  EXPECT_EQ(ergebnis.feld, fall.feld);
  if (fall.fehler.empty()) {
    EXPECT_EQ(ergebnis.zahlen, fall.zahlen);
  }
}

// Appended to every error message; it starts with a space so it follows the sentence's full stop
// directly.
const std::string kErlaubt = " Erlaubt sind ganze Zahlen von 0 bis 9999.";

// The cases cover surrounding blanks and tabs, leading zeros, an empty text and values past 9999,
// even ones too long for any integer. They also cover signs, which are accepted when the value
// lands in 0..9999, so "-0" and "-000" give 0, a sign alone or doubled, a decimal comma and a
// grouping space. In the second case texts 3 and 4 are both bad, yet field 3 is named: the first
// bad text wins.
INSTANTIATE_TEST_SUITE_P(
    Texte, EigeneWerteLesenTest,
    ::testing::Values(Lesefall{{"0", "9999", " 17 ", "0042", "5", "5", "\t300", "00000000000"},
                               {0, 9999, 17, 42, 5, 5, 300, 0},
                               "",
                               0},
                      Lesefall{{"1", "2", "", "x", "5", "6", "7", "8"},
                               {},
                               "Wert 3: Es ist keine Zahl eingetragen." + kErlaubt,
                               3},
                      Lesefall{{"1", "2", "3", "4", "5", "6", "7", "10000"},
                               {},
                               "Wert 8: 10000 ist größer als 9999." + kErlaubt,
                               8},
                      // Too many digits to read at all is still only too large.
                      Lesefall{{"99999999999999999999999", "2", "3", "4", "5", "6", "7", "8"},
                               {},
                               "Wert 1: 99999999999999999999999 ist größer als 9999." + kErlaubt,
                               1},
                      // A sign in front is read as a calculator reads it.
                      Lesefall{{"-0", "+5", "+0042", "-000", " +9999 ", "-00000000000", "7", "8"},
                               {0, 5, 42, 0, 9999, 0, 7, 8},
                               "",
                               0},
                      Lesefall{{"1", "2", "+10000", "4", "5", "6", "7", "8"},
                               {},
                               "Wert 3: +10000 ist größer als 9999." + kErlaubt,
                               3},
                      Lesefall{{"1", "2", "3", "-0001", "5", "6", "7", "8"},
                               {},
                               "Wert 4: -0001 ist kleiner als 0." + kErlaubt,
                               4},
                      Lesefall{{"1", "2", "3", "4", "+", "6", "7", "8"},
                               {},
                               "Wert 5: „+“ ist keine ganze Zahl." + kErlaubt,
                               5},
                      Lesefall{{"1", "2", "3", "4", "5", "+-5", "7", "8"},
                               {},
                               "Wert 6: „+-5“ ist keine ganze Zahl." + kErlaubt,
                               6},
                      Lesefall{{"1", "-5", "3", "4", "5", "6", "7", "8"},
                               {},
                               "Wert 2: -5 ist kleiner als 0." + kErlaubt,
                               2},
                      Lesefall{{"1", "2", "3", "4", "3,5", "6", "7", "8"},
                               {},
                               "Wert 5: „3,5“ ist keine ganze Zahl." + kErlaubt,
                               5},
                      Lesefall{{"1", "2", "3", "4", "5", "1 000", "7", "8"},
                               {},
                               "Wert 6: „1 000“ ist keine ganze Zahl." + kErlaubt,
                               6},
                      Lesefall{{"1", "2", "3", "4", "5", "6", "zwölf", "8"},
                               {},
                               "Wert 7: „zwölf“ ist keine ganze Zahl." + kErlaubt,
                               7}));

}  // namespace
