// SPDX-License-Identifier: GPL-3.0-or-later
// Value objects: their bytes in the value stream, their order, copy, drawing, the stop of the
// base operations and the class registry.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "lib/baseclss.h"
#include "tests/lib/hilfen.h"

namespace {

// Checks value objects derived from TBase: the exact bytes each writes, reading them back through
// a class created by name, compare results, copy, drawing onto a recording surface, the program
// stop when a base operation is not overridden, and the class registry. Cases are tables of
// factory lambdas, so every case builds fresh objects. Across the table, compare gives -1, 0 or 1
// within one class and 2 when the classes differ. The stop tests run each call through EXPECT_EXIT
// in a child process, matching the message on stderr and requiring exit code EXIT_FAILURE.
struct BytesFall {
  const char* name;
  // A factory rather than an object, so the vector can be copied and each case gets a fresh
  // instance.
  std::function<std::unique_ptr<TBase>()> objekt;
  Bytes bytes;
};

// Every object writes exactly these bytes, and a zero object of its class reads them back to a
// value equal to the original.
TEST(WertBytes, SchreibenUndZuruecklesen) {
  // 300 characters exceed tag 6's one-byte length, so the text goes out as tag 12 with length
  // 0x012C.
  const std::string lang(300, 'x');
  // In these cases the writer picks the smallest integer tag that holds the value: -129 needs two
  // bytes (0xFF7F), TByte 200 does not fit a signed byte and takes tag 3, and TInt64 uses tag 19
  // only beyond 32 bits. Text containing an 8-bit character goes out as tag 20 UTF-8, so
  // "Überlauf" is 9 bytes. TTBruch writes the numerator and then the denominator as two integers.
  const std::vector<BytesFall> faelle = {
      {"TInteger -1", [] { return TInteger::Create(-1); }, {0x02, 0xFF}},
      {"TInteger 127", [] { return TInteger::Create(127); }, {0x02, 0x7F}},
      {"TInteger -129", [] { return TInteger::Create(-129); }, {0x03, 0x7F, 0xFF}},
      {"TInteger 32768", [] { return TInteger::Create(32768); }, {0x04, 0x00, 0x80, 0x00, 0x00}},
      {"TByte 200", [] { return TByte::Create(200); }, {0x03, 0xC8, 0x00}},
      {"TWord 40000", [] { return TWord::Create(40000); }, {0x04, 0x40, 0x9C, 0x00, 0x00}},
      {"TInt64 5", [] { return TInt64::Create(5); }, {0x02, 0x05}},
      {"TInt64 2^32",
       [] { return TInt64::Create(4294967296); },
       {0x13, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}},
      {"TInt64 -2^31", [] { return TInt64::Create(INT32_MIN); }, {0x04, 0x00, 0x00, 0x00, 0x80}},
      {"TBoolean true", [] { return TBoolean::Create(true); }, {0x09}},
      {"TBoolean false", [] { return TBoolean::Create(false); }, {0x08}},
      {"TReal 0.5",
       [] { return TReal::Create(0.5); },
       {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFE, 0x3F}},
      {"TExtended -1",
       [] { return TExtended::Create(-1.0); },
       {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xBF}},
      {"TString Überlauf",
       [] {
         // The literal is split because 'b' and 'e' are hex digits and would otherwise extend the
         // \xDC escape.
         return TString::Create(
             "\xDC"
             "berlauf");
       },
       Bytes{0x14, 0x09, 0x00, 0x00, 0x00} + Text("Überlauf")},
      {"TString 300", [&] { return TString::Create(lang); },
       Bytes{0x0C, 0x2C, 0x01, 0x00, 0x00} + Text(lang)},
      {"TString leer", [] { return TString::Create(""); }, {0x06, 0x00}},
      {"TChar a", [] { return TChar::Create('a'); }, {0x06, 0x01, 0x61}},
      {"TChar ä", [] { return TChar::Create('\xE4'); }, {0x14, 0x02, 0x00, 0x00, 0x00, 0xC3, 0xA4}},
      {"TTColor", [] { return TTColor::Create(0x00FF8000); }, {0x04, 0x00, 0x80, 0xFF, 0x00}},
      {"TTBruch 1/-2",
       [] {
         return TTBruch::Create({1, -2});
       },
       {0x02, 0x01, 0x02, 0xFE}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each original is built through a factory, so each row gets a new object.
    const auto original = f.objekt();
    EXPECT_EQ(Gespeichert(*original), f.bytes);

    TMemoryStream strom(f.bytes);
    TReader reader(strom, 4000);
    // The class is created by name with its zero value, so equality after loadValue shows that the
    // bytes alone carried the value.
    auto gelesen = KlasseErzeugen(original->ClassName());
    gelesen->loadValue(reader);
    EXPECT_EQ(gelesen->compare(*original), 0);
    // The stream must be exhausted; a boolean read on an empty stream throws LeseFehler.
    EXPECT_THROW(reader.ReadBoolean(), LeseFehler) << "bytes left over";
  }
}

// TReal goes through the ten-byte extended encoding, so these checks depend on the extended
// conversions being exact and keeping NaN payloads.
TEST(WertBytes, TRealBleibtBitgenau) {
  const uint64_t werte[] = {
      std::bit_cast<uint64_t>(0.1),
      std::bit_cast<uint64_t>(-0.0),
      std::bit_cast<uint64_t>(std::numeric_limits<double>::denorm_min()),
      std::bit_cast<uint64_t>(std::numeric_limits<double>::max()),
      std::bit_cast<uint64_t>(-1.0 / 3.0),
      std::bit_cast<uint64_t>(std::numeric_limits<double>::infinity()),
      // NaNs, signalling ones too, keep their quiet bit and payload.
      0x7FF0000000000001,
      0xFFF4000000000000,
      0x7FF7FFFFFFFFFFFF,
      0x7FF8000000000001,
      0xFFF8000000000000,
  };
  for (uint64_t w : werte) {
    SCOPED_TRACE(::testing::Message() << std::hex << w);
    TMemoryStream strom(Gespeichert(TReal(std::bit_cast<double>(w))));
    TReader reader(strom, 4000);
    TReal gelesen;
    gelesen.loadValue(reader);
    EXPECT_EQ(std::bit_cast<uint64_t>(gelesen.getValue()), w);
  }
}

TEST(WertBytes, ZuGrosseWerteWerdenAbgeschnitten) {
  // Both values are 0x0001012C as tag 4 and are read one after the other from the same reader.
  TMemoryStream strom(Bytes{0x04, 0x2C, 0x01, 0x01, 0x00, 0x04, 0x2C, 0x01, 0x01, 0x00});
  TReader reader(strom, 4000);
  TByte b;
  b.loadValue(reader);
  // No error: TByte keeps the low 8 bits and TWord the low 16 bits.
  EXPECT_EQ(b.getValue(), 0x2C);
  TWord w;
  w.loadValue(reader);
  EXPECT_EQ(w.getValue(), 0x012C);
}

// A text of other than one character throws WertFehler and leaves the old character in place. The
// third case decodes to two characters even though it is UTF-8.
TEST(WertBytes, TCharBrauchtGenauEinZeichen) {
  const Bytes faelle[] = {
      {0x06, 0x00},                                            // empty text
      {0x06, 0x02, 0x61, 0x62},                                // two characters
      {0x14, 0x04, 0x00, 0x00, 0x00, 0xC3, 0xA4, 0xC3, 0xB6},  // two, as UTF-8
  };
  for (const auto& bytes : faelle) {
    TMemoryStream strom(bytes);
    TReader reader(strom, 4000);
    TChar c('z');
    EXPECT_THROW(c.loadValue(reader), WertFehler);
    EXPECT_EQ(c.getValue(), 'z');
  }
}

TEST(WertBytes, TTBruchBehaeltNeuenZaehlerWennNennerFehlt) {
  // The numerator 5 is a valid integer, but the denominator is a text tag.
  TMemoryStream strom(Bytes{0x02, 0x05, 0x06, 0x00});
  TReader reader(strom, 4000);
  TTBruch bruch(TBruch{1, 3});
  EXPECT_THROW(bruch.loadValue(reader), WertFehler);
  // The numerator was already stored when the denominator failed, so the result is 5/3, not the
  // earlier 1/3.
  EXPECT_EQ(bruch.getValue(), (TBruch{5, 3}));
}

struct VergleichsFall {
  const char* name;
  std::function<std::unique_ptr<TBase>()> links;
  std::function<std::unique_ptr<TBase>()> rechts;
  int32_t erwartet;
};

// Chars and strings compare as unsigned bytes without case folding: 'B' < 'a' and 0xE4 > 'z'.
// Booleans give 1 for any unequal pair, in either order. The fraction rows match comparing each
// numerator times the other denominator in 32 bits, without normalising signs. For 1/-2 against
// 1/3 that is 3 > -2, giving 1.
TEST(Vergleich, Tabelle) {
  // Builds a TExtended from raw bits, for values no double can hold.
  auto ext = [](uint64_t mantisse, uint16_t exponent) {
    return TExtended::Create(Extended80{mantisse, exponent});
  };
  const std::vector<VergleichsFall> faelle = {
      {"TInteger 5 < 7", [] { return TInteger::Create(5); }, [] { return TInteger::Create(7); },
       -1},
      {"TInteger 7 > 5", [] { return TInteger::Create(7); }, [] { return TInteger::Create(5); }, 1},
      {"TInteger 5 = 5", [] { return TInteger::Create(5); }, [] { return TInteger::Create(5); }, 0},
      {"TInteger/TLongint", [] { return TInteger::Create(5); }, [] { return TLongint::Create(5); },
       2},
      {"TLongint -1 < 0", [] { return TLongint::Create(-1); }, [] { return TLongint::Create(0); },
       -1},
      {"TTColor -1 < 0", [] { return TTColor::Create(-1); }, [] { return TTColor::Create(0); }, -1},
      {"TByte 200 > 100", [] { return TByte::Create(200); }, [] { return TByte::Create(100); }, 1},
      {"TWord 40000 > 100", [] { return TWord::Create(40000); }, [] { return TWord::Create(100); },
       1},
      {"TChar a > B", [] { return TChar::Create('a'); }, [] { return TChar::Create('B'); }, 1},
      {"TChar ä > z", [] { return TChar::Create('\xE4'); }, [] { return TChar::Create('z'); }, 1},
      {"TChar/TString", [] { return TChar::Create('a'); }, [] { return TString::Create("a"); }, 2},
      {"TString abc < abd", [] { return TString::Create("abc"); },
       [] { return TString::Create("abd"); }, -1},
      {"TString ab < abc", [] { return TString::Create("ab"); },
       [] { return TString::Create("abc"); }, -1},
      {"TString abc > ab", [] { return TString::Create("abc"); },
       [] { return TString::Create("ab"); }, 1},
      {"TString B < a", [] { return TString::Create("B"); }, [] { return TString::Create("a"); },
       -1},
      {"TString leer", [] { return TString::Create(""); }, [] { return TString::Create(""); }, 0},
      {"TString ä > z", [] { return TString::Create("\xE4"); }, [] { return TString::Create("z"); },
       1},
      {"TBoolean false/true", [] { return TBoolean::Create(false); },
       [] { return TBoolean::Create(true); }, 1},
      {"TBoolean true/false", [] { return TBoolean::Create(true); },
       [] { return TBoolean::Create(false); }, 1},
      {"TBoolean true/true", [] { return TBoolean::Create(true); },
       [] { return TBoolean::Create(true); }, 0},
      {"TTBruch 1/2 = 2/4",
       [] {
         return TTBruch::Create({1, 2});
       },
       [] {
         return TTBruch::Create({2, 4});
       },
       0},
      {"TTBruch 1/3 < 1/2",
       [] {
         return TTBruch::Create({1, 3});
       },
       [] {
         return TTBruch::Create({1, 2});
       },
       -1},
      {"TTBruch 1/-2 / 1/3",
       [] {
         return TTBruch::Create({1, -2});
       },
       [] {
         return TTBruch::Create({1, 3});
       },
       1},
      // 65536 * 65536 wraps to 0 in 32 bits: 0 < 1.
      {"TTBruch wraps",
       [] {
         return TTBruch::Create({65536, 1});
       },
       [] {
         return TTBruch::Create({1, 65536});
       },
       -1},
      {"TInt64 2^32 > 0", [] { return TInt64::Create(4294967296); },
       [] { return TInt64::Create(0); }, 1},
      {"TInt64 0 < 2^32", [] { return TInt64::Create(0); },
       [] { return TInt64::Create(4294967296); }, -1},
      {"TReal 0.1 < 0.2", [] { return TReal::Create(0.1); }, [] { return TReal::Create(0.2); }, -1},
      // Equal as doubles, not as extendeds.
      {"TExtended 1 < 1+2^-63", [=] { return ext(0x8000000000000000, 0x3FFF); },
       [=] { return ext(0x8000000000000001, 0x3FFF); }, -1},
      {"TExtended -2 < -1", [] { return TExtended::Create(-2.0); },
       [] { return TExtended::Create(-1.0); }, -1},
      {"TExtended -0 = 0", [] { return TExtended::Create(-0.0); },
       [] { return TExtended::Create(0.0); }, 0},
      {"TExtended/TReal", [] { return TExtended::Create(1.0); }, [] { return TReal::Create(1.0); },
       2},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Both sides are created anew for each case and freed after the comparison.
    EXPECT_EQ(f.links()->compare(*f.rechts()), f.erwartet);
  }
}

TEST(Kopie, NeuesObjektGleicherKlasseUndGleichenWerts) {
  // The list includes an extended value not representable as a double and the byte 0xFF, so the
  // copy must keep all 80 bits and the top character code.
  const std::vector<std::unique_ptr<TBase>> originale = [] {
    std::vector<std::unique_ptr<TBase>> v;
    v.push_back(TString::Create("Sortieren"));
    v.push_back(TTBruch::Create({3, 7}));
    v.push_back(TExtended::Create(Extended80{0x8000000000000001, 0x3FFF}));
    v.push_back(TChar::Create('\xFF'));
    return v;
  }();
  for (const auto& original : originale) {
    SCOPED_TRACE(original->ClassName());
    const auto kopie = original->copy();
    EXPECT_NE(kopie.get(), original.get());
    EXPECT_STREQ(kopie->ClassName(), original->ClassName());
    EXPECT_EQ(kopie->compare(*original), 0);
  }
}

// Records each drawing call as one text line, so a test can compare the whole call sequence with a
// list.
class Aufzeichnung : public Zeichenflaeche {
 public:
  void SchriftSetzen(const std::string& name, int punkte, uint32_t rgb, bool fett) override {
    protokoll.push_back("Schrift " + name + " " + std::to_string(punkte) + " " +
                        std::to_string(rgb) + (fett ? " fett" : " normal"));
  }
  void StiftfarbeSetzen(uint32_t rgb) override {
    protokoll.push_back("Stift " + std::to_string(rgb));
  }
  void TextAusgeben(int32_t x, int32_t y, const std::string& text) override {
    protokoll.push_back("Text " + std::to_string(x) + "," + std::to_string(y) + " " + text);
  }
  std::vector<std::string> protokoll;
};

TEST(PaintValue, TCharZeichnetSeinZeichenFettInSchwarz) {
  Aufzeichnung flaeche;
  // The log expects the 8-bit character to reach TextAusgeben in its UTF-8 form, after a bold font
  // in colour 0 and pen colour 0.
  TChar('\xE4').paintValue(flaeche, 12, -3);
  EXPECT_EQ(flaeche.protokoll, (std::vector<std::string>{"Schrift MS SANS SERIF 8 0 fett",
                                                         "Stift 0", "Text 12,-3 ä"}));
}

// Each base operation a class does not supply shows its message and ends the program.
TEST(StopDeathTest, BasisOperationenBeendenDasProgramm) {
  Aufzeichnung flaeche;
  // Writer and reader share one empty stream; they exist only as arguments to saveValue and
  // loadValue.
  TMemoryStream strom;
  TWriter writer(strom, 4000);
  TReader reader(strom, 4000);
  struct Fall {
    const char* meldung;
    std::function<void()> aufruf;
  };
  // TInteger has its own one-argument compare (see the comparison table), yet the two-argument
  // compare still reaches the base version and stops.
  const std::vector<Fall> faelle = {
      {"TBase.writeValue wurde nicht überschrieben - das Programm wird daher abgebrochen",
       [] { TInteger(1).writeValue(); }},
      {"TBase.paintValue wurde nicht überschrieben - das Programm wird daher abgebrochen",
       [&] { TInteger(1).paintValue(flaeche, 0, 0); }},
      {"TBase.saveValue wurde nicht überschrieben - das Programm wird daher abgebrochen",
       [&] { TBase().saveValue(writer); }},
      {"TBase.loadValue wurde nicht überschrieben - das Programm wird daher abgebrochen",
       [&] { TBase().loadValue(reader); }},
      {"TBase.compare wurde nicht überschrieben - das Programm wird daher abgebrochen",
       [] { TBase().compare(TBase()); }},
      {"TBase.compare wurde nicht überschrieben - das Programm wird daher abgebrochen",
       [] { TInteger(1).compare(TInteger(1), 0); }},
      {"TBase.copy wurde nicht überschrieben - das Programm wird daher abgebrochen",
       [] { TBase().copy(); }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.meldung);
    // The message is matched against the child's stderr, and the exit code must be EXIT_FAILURE.
    EXPECT_EXIT(f.aufruf(), ::testing::ExitedWithCode(EXIT_FAILURE), f.meldung);
  }
}

TEST(StopDeathTest, EigenerHandlerSiehtDieMeldungUndDasProgrammEndetTrotzdem) {
  // The handler receives the message, but the program still ends with EXIT_FAILURE after it
  // returns, so the line after writeValue and exit(0) are never reached. The handler is set only
  // in the child process, so other tests keep the default.
  EXPECT_EXIT(
      {
        StopHandlerSetzen(
            [](const std::string& text) { std::fprintf(stderr, "Box: %s\n", text.c_str()); });
        TChar('a').writeValue();
        std::fprintf(stderr, "weiter nach dem Stopp\n");
        std::exit(0);
      },
      ::testing::ExitedWithCode(EXIT_FAILURE), "Box: TBase.writeValue wurde nicht");
}

TEST(Register, ReihenfolgeUndWiederholung) {
  // main has already registered the classes; a second call must neither add duplicates nor change
  // the order.
  KlassenRegistrieren();
  EXPECT_EQ(RegistrierteKlassen(),
            (std::vector<std::string>{"TBase", "TChar", "TString", "TInteger", "TInt64", "TByte",
                                      "TWord", "TLongint", "TReal", "TExtended", "TBoolean",
                                      "TTColor", "TTBruch"}));
}

// Lookup ignores case (tchar, TSTRING, TLongInt), and the new object holds its class's zero value,
// with 0/0 for TTBruch.
TEST(Register, ErzeugtMitNullwertOhneRuecksichtAufGrossKlein) {
  struct Fall {
    const char* name;
    std::function<std::unique_ptr<TBase>()> nullwert;
  };
  const std::vector<Fall> faelle = {
      {"tchar", [] { return TChar::Create('\0'); }},
      {"TSTRING", [] { return TString::Create(""); }},
      {"TInteger", [] { return TInteger::Create(0); }},
      {"tint64", [] { return TInt64::Create(0); }},
      {"TByte", [] { return TByte::Create(0); }},
      {"TWord", [] { return TWord::Create(0); }},
      {"TLongInt", [] { return TLongint::Create(0); }},
      {"TReal", [] { return TReal::Create(0.0); }},
      {"TExtended", [] { return TExtended::Create(0.0); }},
      {"TBoolean", [] { return TBoolean::Create(false); }},
      {"ttcolor", [] { return TTColor::Create(0); }},
      {"TTBruch",
       [] {
         return TTBruch::Create({0, 0});
       }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto erwartet = f.nullwert();
    const auto objekt = KlasseErzeugen(f.name);
    EXPECT_STREQ(objekt->ClassName(), erwartet->ClassName());
    EXPECT_EQ(objekt->compare(*erwartet), 0);
  }
  // TBase is only checked by name, since its compare would stop the program.
  EXPECT_STREQ(KlasseErzeugen("tbase")->ClassName(), "TBase");
}

TEST(Register, UnbekannterNameIstEinFehler) {
  // The message embeds the name as given: an empty name leaves two spaces, and an 8-bit name
  // appears converted to UTF-8.
  const std::pair<std::string, std::string> faelle[] = {
      {"TLifo", "Klasse TLifo nicht gefunden"},
      {"TLifoNode", "Klasse TLifoNode nicht gefunden"},
      {"", "Klasse  nicht gefunden"},
      {"T\xE4", "Klasse Tä nicht gefunden"},  // the 8-bit name shown as UTF-8
  };
  for (const auto& [name, meldung] : faelle) {
    try {
      KlasseErzeugen(name);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << name;
    } catch (const KlasseNichtGefunden& e) {
      EXPECT_EQ(std::string(e.what()), meldung);
    }
  }
}

}  // namespace
