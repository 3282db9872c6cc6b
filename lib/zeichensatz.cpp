// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/zeichensatz.h"

#include <array>
#include <cstdint>

namespace {

// Windows-1252 codes 0x80 to 0x9F. The five codes the set leaves free map to the control
// characters of the same number, as Windows does, so every byte survives a round trip.
constexpr std::array<char32_t, 32> kObereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes 0x80 to 0x9F come from the table, so 0x80 gives U+20AC; every other byte is the code point
// of the same number, so 0xE4 stays U+00E4.
char32_t ZeichenNachUnicode(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) return kObereSteuerzeichen[c - 0x80];
  return c;
}

// Works as the inverse of ZeichenNachUnicode. Code points that map to themselves go straight back;
// the rest are found by a linear search of the 32 table entries, so U+2122 at index 25 gives byte
// 0x99. Anything else, U+0080 included, becomes '?'.
char UnicodeNachZeichen(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (std::size_t i = 0; i < kObereSteuerzeichen.size(); ++i) {
    if (kObereSteuerzeichen[i] == u) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Its only caller passes what ZeichenNachUnicode returns, all below U+10000, so three bytes are
// the most needed: U+20AC gives E2 82 AC, and U+00E4 gives C3 A4.
void Utf8Anhaengen(std::string& ziel, char32_t u) {
  if (u < 0x80) {
    ziel += static_cast<char>(u);
  } else if (u < 0x800) {
    ziel += static_cast<char>(0xC0 | (u >> 6));
    ziel += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    // Windows-1252 reaches no further than the Basic Multilingual Plane.
    ziel += static_cast<char>(0xE0 | (u >> 12));
    ziel += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    ziel += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

std::string AnsiNachUtf8(std::string_view ansi) {
  std::string ergebnis;
  ergebnis.reserve(ansi.size());
  // The cast to unsigned char keeps bytes above 0x7F from turning negative where char is signed.
  // The reserve is only a lower bound, since bytes from 0x80 up take two or three UTF-8 bytes.
  for (char c : ansi) Utf8Anhaengen(ergebnis, ZeichenNachUnicode(static_cast<unsigned char>(c)));
  return ergebnis;
}

// Each pass decodes one sequence and converts its code point with UnicodeNachZeichen; E2 82 AC
// decodes to u = 0x20AC and so gives byte 0x80.
std::string Utf8NachAnsi(std::string_view utf8) {
  std::string ergebnis;
  ergebnis.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    std::size_t laenge = 0;
    char32_t u = 0;
    char32_t kleinster = 0;
    if (b0 < 0x80) {
      laenge = 1;
      u = b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      laenge = 2;
      u = b0 & 0x1F;
      kleinster = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      laenge = 3;
      u = b0 & 0x0F;
      kleinster = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      laenge = 4;
      u = b0 & 0x07;
      kleinster = 0x10000;
    }
    // A sequence that runs past the end of the input counts as broken.
    bool gueltig = laenge != 0 && i + laenge <= utf8.size();
    for (std::size_t k = 1; gueltig && k < laenge; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + k]);
      gueltig = (b & 0xC0) == 0x80;
      u = (u << 6) | (b & 0x3F);
    }
    // This rejects overlong forms (E0 80 80 decodes to 0, which is below kleinster 0x800), values
    // past U+10FFFF and surrogates.
    if (gueltig && laenge > 1) {
      gueltig = u >= kleinster && u <= 0x10FFFF && !(u >= 0xD800 && u <= 0xDFFF);
    }
    if (!gueltig) {
      // A broken sequence is no character: one "?" for its first byte, then resynchronise.
      ergebnis += '?';
      ++i;
      continue;
    }
    ergebnis += UnicodeNachZeichen(u);
    i += laenge;
  }
  return ergebnis;
}

std::string Utf16LeNachAnsi(std::string_view bytes) {
  std::string ergebnis;
  // An odd last byte is no whole unit and is dropped.
  const std::size_t einheiten = bytes.size() / 2;
  ergebnis.reserve(einheiten);
  auto einheit = [&](std::size_t k) -> char32_t {
    return static_cast<unsigned char>(bytes[2 * k]) |
           (static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * k + 1])) << 8);
  };
  for (std::size_t k = 0; k < einheiten; ++k) {
    const char32_t u = einheit(k);
    // A high surrogate followed by a low one is one character. A high surrogate in the last unit
    // falls through to the lone-surrogate case below.
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < einheiten) {
      const char32_t tief = einheit(k + 1);
      if (tief >= 0xDC00 && tief <= 0xDFFF) {
        ++k;
        ergebnis += '?';  // outside the Basic Multilingual Plane, so never in the 8-bit set
        continue;
      }
    }
    // Lone surrogates of either kind become '?'. Other units are BMP code points, so bytes AC 20
    // give U+20AC and then byte 0x80.
    ergebnis += (u >= 0xD800 && u <= 0xDFFF) ? '?' : UnicodeNachZeichen(u);
  }
  return ergebnis;
}
