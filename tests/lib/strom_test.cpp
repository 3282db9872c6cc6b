// SPDX-License-Identifier: GPL-3.0-or-later
// The reading rules of the value stream, the 80-bit floats and the 8-bit character set.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "lib/extended.h"
#include "lib/fehler.h"
#include "tests/lib/hilfen.h"
#include "lib/strom.h"
#include "lib/zeichensatz.h"

namespace {

// Tests the value-stream reader against hand-built byte sequences, then the conversions between
// 80-bit extended floats and doubles, and the mapping between the 8-bit character set and UTF-8.
// Each read test is a table of cases, each giving bytes and an expected outcome, and passes it to
// Pruefen with a lambda that performs one read. Pruefen gives every case a fresh stream and
// reader, so no case sees another's position or leftovers. An outcome is either a value checked
// for equality, LeseFehler when the bytes run out, or WertFehler when the tag does not suit the
// requested type. The extended-float tests build values from raw mantissa and sign/exponent fields
// through Ext and compare bit patterns, so signed zeros and NaN payloads count.
enum class Ergebnis { Wert, Lesefehler, Wertfehler };

template <typename T>
struct LeseFall {
  const char* name;
  Bytes bytes;
  Ergebnis ergebnis;
  // Value-initialised so error cases can omit it; only Wert cases read it.
  T wert{};
};

template <typename T>
void Pruefen(const std::vector<LeseFall<T>>& faelle, const std::function<T(TReader&)>& lesen) {
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TMemoryStream strom(f.bytes);
    // Fresh stream and reader per case: a failed read can leave the position mid-value, and that
    // must not affect the next case.
    TReader reader(strom, 4000);
    switch (f.ergebnis) {
      case Ergebnis::Wert:
        EXPECT_EQ(lesen(reader), f.wert);
        break;
      case Ergebnis::Lesefehler:
        EXPECT_THROW(lesen(reader), LeseFehler);
        break;
      case Ergebnis::Wertfehler:
        EXPECT_THROW(lesen(reader), WertFehler);
        break;
    }
  }
}

// One-letter aliases keep each table row on one line.
constexpr auto W = Ergebnis::Wert;
constexpr auto L = Ergebnis::Lesefehler;
constexpr auto U = Ergebnis::Wertfehler;

// A tag byte is followed by a little-endian payload. Tag 2 has one byte, tag 3 two and tag 4 four,
// each sign-extended: {0x03, 0x00, 0x80} is 0x8000, which gives -32768. Tag 19 is refused even
// when its value (1) would fit in 32 bits, as is the float tag 5.
TEST(Lesen, Ganzzahl) {
  Pruefen<int32_t>(
      {
          {"tag 2 sign-extended", {0x02, 0x80}, W, -128},
          {"tag 3 sign-extended", {0x03, 0x00, 0x80}, W, -32768},
          {"tag 4", {0x04, 0x00, 0x00, 0x00, 0x80}, W, INT32_MIN},
          {"tag 3 positive", {0x03, 0xFF, 0x7F}, W, 32767},
          {"tag 19", {0x13, 1, 0, 0, 0, 0, 0, 0, 0}, U},
          {"tag 5", {0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}, U},
          {"text", {0x06, 0x01, 0x31}, U},
          {"boolean", {0x09}, U},
          {"payload missing", {0x04, 0x01, 0x02}, L},
          {"no data", {}, L},
      },
      [](TReader& r) { return r.ReadInteger(); });
}

// The 64-bit read also takes the narrower integer tags. A tag 19 whose eight-byte payload is cut
// short is a read error, whereas the float tag is a value error.
TEST(Lesen, Ganzzahl64) {
  Pruefen<int64_t>(
      {
          {"tag 2", {0x02, 0xFF}, W, -1},
          {"tag 4", {0x04, 0x00, 0x00, 0x00, 0x80}, W, INT32_MIN},
          {"tag 19", {0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, W, INT64_MAX},
          {"tag 19 small", {0x13, 0x05, 0, 0, 0, 0, 0, 0, 0}, W, 5},
          {"tag 5", {0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}, U},
          {"tag 19 cut", {0x13, 0x00, 0x00}, L},
      },
      [](TReader& r) { return r.ReadInt64(); });
}

// A tag 5 payload is ten bytes: an 8-byte little-endian mantissa, then a 2-byte sign/exponent
// field. Mantissa 0x8000000000000000 with exponent 0x3FFE gives 2^-1 = 0.5. Integer tags are
// accepted and converted.
TEST(Lesen, Gleitkomma) {
  Pruefen<double>(
      {
          {"tag 5", {0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}, W, 0.5},
          {"tag 2", {0x02, 0xFE}, W, -2.0},
          {"tag 4", {0x04, 0x00, 0x00, 0x00, 0x80}, W, -2147483648.0},
          {"tag 3", {0x03, 0x00, 0x80}, W, -32768.0},
          // Tag 19 belongs to the 64-bit integer alone; it is refused before its payload.
          {"tag 19", {0x13, 0, 0, 0, 0, 0, 1, 0, 0}, U},
          {"tag 19 without payload", {0x13}, U},
          {"boolean", {0x08}, U},
          {"text", {0x06, 0x00}, U},
          {"tag 5 cut", {0x05, 0, 0, 0, 0}, L},
      },
      [](TReader& r) { return ExtendedNachDouble(r.ReadFloat()); });
}

// Tag 6 has a one-byte length and keeps raw 8-bit bytes. Tag 12 has a four-byte little-endian
// length. Tag 20 counts UTF-8 bytes and tag 18 counts UTF-16 units. Both are mapped into the 8-bit
// set, and a character missing from the set becomes one '?'. A broken UTF-8 byte also becomes '?'
// while the following 'A' survives. The surrogate pair D83D DE00 yields a single '?'.
TEST(Lesen, Text) {
  Pruefen<std::string>(
      {
          {"tag 6", Bytes{0x06, 0x02} + Text("ab"), W, "ab"},
          {"tag 6 empty", {0x06, 0x00}, W, ""},
          {"tag 6 raw 8-bit", {0x06, 0x01, 0xE4}, W, "\xE4"},
          {"tag 12", Bytes{0x0C, 0x03, 0, 0, 0} + Text("xyz"), W, "xyz"},
          {"tag 20", {0x14, 0x02, 0, 0, 0, 0xC3, 0xA4}, W, "\xE4"},
          {"tag 20 euro", {0x14, 0x03, 0, 0, 0, 0xE2, 0x82, 0xAC}, W, "\x80"},
          {"tag 20 not in the set", {0x14, 0x03, 0, 0, 0, 0xE4, 0xB8, 0xAD}, W, "?"},
          {"tag 20 beyond the plane", {0x14, 0x04, 0, 0, 0, 0xF0, 0x9F, 0x98, 0x80}, W, "?"},
          {"tag 20 broken", {0x14, 0x02, 0, 0, 0, 0xC3, 0x41}, W, "?A"},
          {"tag 18",
           {0x12, 0x02, 0, 0, 0, 0xDC, 0x00, 0x41, 0x00},
           W,
           "\xDC"
           "A"},
          {"tag 18 euro", {0x12, 0x01, 0, 0, 0, 0xAC, 0x20}, W, "\x80"},
          {"tag 18 pair", {0x12, 0x02, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}, W, "?"},
          {"tag 18 lone surrogate", {0x12, 0x02, 0, 0, 0, 0x3D, 0xD8, 0x41, 0x00}, W, "?A"},
          {"integer", {0x02, 0x05}, U},
          {"tag 7", {0x07, 0x00}, U},
          {"tag 6 cut", Bytes{0x06, 0x05} + Text("ab"), L},
          // Lengths that the data cannot hold end in a read error, not in a huge allocation.
          {"tag 12 length 2^31", Bytes{0x0C, 0, 0, 0, 0x80} + Text("abc"), L},
          {"tag 20 length 2^32-1", {0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x41}, L},
          {"tag 18 count 2^32-1", {0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x00}, L},
      },
      [](TReader& r) { return r.ReadString(); });
}

// Any tag other than 9 or 8 reads as false instead of failing; only an empty stream is an error.
TEST(Lesen, Wahrheitswert) {
  Pruefen<bool>(
      {
          {"tag 9", {0x09}, W, true},
          {"tag 8", {0x08}, W, false},
          {"other tag", {0x02}, W, false},
          {"no data", {}, L},
      },
      [](TReader& r) { return r.ReadBoolean(); });
}

TEST(Lesen, AndereKennungBeimWahrheitswertLiestKeineNutzdaten) {
  TMemoryStream strom(Bytes{0x04, 0x09});
  // The reader consumes only the tag 0x04 as a (false) boolean, so 0x09 is the next value.
  TReader reader(strom, 4000);
  EXPECT_FALSE(reader.ReadBoolean());
  EXPECT_TRUE(reader.ReadBoolean());
}

// Values spread over several buffer fills are read as if in one piece.
TEST(Lesen, UeberPuffergrenzenHinweg) {
  const std::string lang(10000, 'q');
  TMemoryStream ziel;
  // A buffer size of 16 on both sides makes the 10000-character text, the eight-byte integer and
  // the ten-byte float cross fill boundaries.
  TWriter writer(ziel, 16);
  writer.WriteString(lang);
  writer.WriteInt64(INT64_MIN);
  writer.WriteFloat(DoubleNachExtended(0.1));
  writer.FlushBuffer();
  // The data is taken only after the flush, so the writer's last buffered bytes are included.
  TMemoryStream quelle(ziel.Daten());
  TReader reader(quelle, 16);
  EXPECT_EQ(reader.ReadString(), lang);
  EXPECT_EQ(reader.ReadInt64(), INT64_MIN);
  // Exact equality holds because double to extended and back is lossless.
  EXPECT_EQ(ExtendedNachDouble(reader.ReadFloat()), 0.1);
}

// The mantissa carries its explicit leading bit at bit 63. The 16-bit field has the sign on top
// and the exponent biased by 16383 (0x3FFF) below it.
Extended80 Ext(uint64_t mantisse, uint16_t exponent) {
  return {mantisse, exponent};
}

TEST(Extended, DoubleHinUndZurueckIstExakt) {
  const double werte[] = {0.0,
                          -0.0,
                          1.0,
                          0.5,
                          -1.0 / 3.0,
                          1e300,
                          -1e-300,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::max(),
                          -std::numeric_limits<double>::infinity()};
  for (double w : werte) {
    SCOPED_TRACE(w);
    // Compared as bit patterns so that -0.0 must stay distinct from 0.0.
    EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedNachDouble(DoubleNachExtended(w))),
              std::bit_cast<uint64_t>(w));
  }
  // The smallest subnormal double, 2^-1074, is normal in the wider exponent range: leading bit
  // set, exponent 16383 - 1074.
  EXPECT_EQ(DoubleNachExtended(std::numeric_limits<double>::denorm_min()),
            Ext(0x8000000000000000, 16383 - 1074));
  EXPECT_TRUE(std::isnan(ExtendedNachDouble(DoubleNachExtended(std::nan("")))));
}

// The double keeps 53 of the 64 mantissa bits, so the low 11 are rounded away and bit 10 is
// exactly half a unit. With 3 << 10, bits 11 and 10 are set, giving the tie 1 + 2^-52 + 2^-53,
// which goes to the even 1 + 2^-51. Bit 3 alone is below half and is dropped. In the subnormal
// range, 2^-1075 is half of denorm_min and ties to zero.
TEST(Extended, RundungAufDouble) {
  const uint64_t eins = 0x8000000000000000;
  struct Fall {
    const char* name;
    Extended80 wert;
    double erwartet;
  };
  const Fall faelle[] = {
      {"1 + 2^-53, tie to even", Ext(eins | (1ull << 10), 0x3FFF), 1.0},
      {"just above the tie", Ext(eins | (1ull << 10) | 1, 0x3FFF), 1.0 + 0x1p-52},
      {"1 + 3 * 2^-53, tie to even", Ext(eins | (3ull << 10), 0x3FFF), 1.0 + 0x1p-51},
      {"-(1 + 2^-52 + 2^-60)", Ext(eins | (1ull << 11) | (1ull << 3), 0xBFFF), -(1.0 + 0x1p-52)},
      {"rounds up past the largest double", Ext(~0ull, 0x3FFF + 1023),
       std::numeric_limits<double>::infinity()},
      {"2^1024", Ext(eins, 0x3FFF + 1024), std::numeric_limits<double>::infinity()},
      {"2^-1075, tie to zero", Ext(eins, 0x3FFF - 1075), 0.0},
      {"above 2^-1075", Ext(eins | 1, 0x3FFF - 1075), std::numeric_limits<double>::denorm_min()},
      {"3 * 2^-1076 rounds to 2^-1074", Ext(eins | (eins >> 1), 0x3FFF - 1075),
       std::numeric_limits<double>::denorm_min()},
      {"2^-1100", Ext(eins, 0x3FFF - 1100), 0.0},
      {"pseudo-denormal", Ext(eins, 0), 0.0},
      {"rounds up to the smallest normal", Ext(~0ull, 0x3FFF - 1023),
       std::numeric_limits<double>::min()},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedNachDouble(f.wert)),
              std::bit_cast<uint64_t>(f.erwartet));
  }
  // Exponent all ones with the leading and quiet bits set is a quiet NaN.
  EXPECT_TRUE(std::isnan(ExtendedNachDouble(Ext(0xC000000000000000, 0x7FFF))));
  // A nonzero exponent with the leading bit clear is no valid number and gives NaN.
  EXPECT_TRUE(std::isnan(ExtendedNachDouble(Ext(0x4000000000000000, 0x3FFF))));  // unnormal
}

// A NaN keeps sign, quiet bit and payload; only where the payload would not reach the double
// (it would read as an infinity) or the encoding is none the x87 unit accepts, a quiet NaN
// stands in.
TEST(Extended, NaNBehaeltSeineNutzlast) {
  // Mantissa bits 62..11 land on double fraction bits 51..0: bit 11 becomes 0x...0001 and bit 62
  // becomes the quiet bit. A payload only in bits 10..0 would leave a zero fraction, which is why
  // 0x7FF8000000000000 appears. For the pseudo-NaN 0x2000000000000000, bit 61 becomes bit 50 and
  // the quiet bit is added, giving 0x7FFC000000000000.
  struct Fall {
    const char* name;
    Extended80 wert;
    uint64_t erwartet;
  };
  const Fall faelle[] = {
      {"signalling, lowest payload bit", Ext(0x8000000000000800, 0x7FFF), 0x7FF0000000000001},
      {"signalling, negative", Ext(0xA000000000000000, 0xFFFF), 0xFFF4000000000000},
      {"quiet with payload", Ext(0xC000000000000800, 0x7FFF), 0x7FF8000000000001},
      {"payload below the double's reach", Ext(0x8000000000000001, 0x7FFF), 0x7FF8000000000000},
      {"pseudo-NaN", Ext(0x2000000000000000, 0x7FFF), 0x7FFC000000000000},
      {"unnormal", Ext(0x4000000000000000, 0x3FFF), 0x7FF8000000000000},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedNachDouble(f.wert)), f.erwartet);
  }
}

// 1 is the leading bit at exponent 0x3FFF. INT64_MIN is -2^63: sign plus 0x3FFF + 63 = 0xC03E.
// INT64_MAX has 63 significant bits, so it shifts left once into 0xFFFFFFFFFFFFFFFE at 0x3FFF + 62
// = 0x403D, with no rounding.
TEST(Extended, GanzzahlenExakt) {
  EXPECT_EQ(Int64NachExtended(0), Ext(0, 0));
  EXPECT_EQ(Int64NachExtended(1), Ext(0x8000000000000000, 0x3FFF));
  EXPECT_EQ(Int64NachExtended(INT64_MIN), Ext(0x8000000000000000, 0xC03E));
  EXPECT_EQ(Int64NachExtended(INT64_MAX), Ext(0xFFFFFFFFFFFFFFFE, 0x403D));
}

// Ordering uses all 80 bits: 1 and 1 + 2^-63 differ, and negatives reverse the mantissa order. -0
// equals +0. The pseudo-denormal Ext(eins, 0) and Ext(eins, 1) both stand for 2^-16382. The
// largest finite value is below infinity, and a NaN is unordered.
TEST(Extended, OrdnungIn80Bit) {
  const uint64_t eins = 0x8000000000000000;
  EXPECT_EQ(ExtendedVergleichen(Ext(eins, 0x3FFF), Ext(eins | 1, 0x3FFF)),
            std::partial_ordering::less);
  EXPECT_EQ(ExtendedVergleichen(Ext(eins | 1, 0xBFFF), Ext(eins, 0xBFFF)),
            std::partial_ordering::less);
  EXPECT_EQ(ExtendedVergleichen(Ext(0, 0x8000), Ext(0, 0)), std::partial_ordering::equivalent);
  EXPECT_EQ(ExtendedVergleichen(Ext(1, 0), Ext(0, 0)), std::partial_ordering::greater);
  EXPECT_EQ(ExtendedVergleichen(Ext(eins, 0), Ext(eins, 1)), std::partial_ordering::equivalent);
  EXPECT_EQ(ExtendedVergleichen(Ext(~0ull, 0x7FFE), Ext(eins, 0x7FFF)),
            std::partial_ordering::less);
  EXPECT_EQ(ExtendedVergleichen(Ext(eins | 1, 0x7FFF), Ext(eins, 0x3FFF)),
            std::partial_ordering::unordered);
}

TEST(Zeichensatz, JedesZeichenUeberlebtUtf8) {
  std::string alle;
  // All 256 byte values, including control codes and 0x80..0x9F, must map to UTF-8 and back
  // unchanged.
  for (int c = 0; c < 256; ++c) alle += static_cast<char>(c);
  const std::string utf8 = AnsiNachUtf8(alle);
  EXPECT_EQ(Utf8NachAnsi(utf8), alle);
  EXPECT_EQ(AnsiNachUtf8("\x80\x9F\xDF\xFF"), "€Ÿßÿ");
}

TEST(Zeichensatz, UngueltigesUtf8) {
  // Each byte of an invalid sequence becomes its own '?', unlike a valid but unmappable character,
  // which gives a single '?'.
  EXPECT_EQ(Utf8NachAnsi("\xC0\xAF"), "??");            // overlong
  EXPECT_EQ(Utf8NachAnsi("\xED\xA0\x80"), "???");       // surrogate
  EXPECT_EQ(Utf8NachAnsi("a\xE2\x82"), "a??");          // cut short
  EXPECT_EQ(Utf8NachAnsi("\xF4\x90\x80\x80"), "????");  // beyond U+10FFFF
}

}  // namespace
