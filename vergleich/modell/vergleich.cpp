// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/modell/vergleich.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "vergleich/modell/zahltext.h"

namespace {

// calloc hands out fresh zero pages from the kernel, so the 80 MB are not
// touched before the first fill.
tsortVergleich::Speicher NullFeld() {
  auto* p = static_cast<uint16_t*>(std::calloc(tsortVergleich::kFeldGroesse, sizeof(uint16_t)));
  if (!p) throw std::bad_alloc();
  return tsortVergleich::Speicher(p);
}

}  // namespace

tsortVergleich::tsortVergleich(VergleichFenster& fenster)
    : Feld(NullFeld()), Kopie(NullFeld()), fenster_(fenster) {
  AnzahlAlle = ZahlLesen(fenster_.AnzahlAlleText());
  AnzahlHoehere = ZahlLesen(fenster_.AnzahlHoehereText());
  Zustand = 3;
  Weiter = false;
  Abbruch = false;
}

namespace {

struct Bereich {
  int32_t unten;
  int32_t oben;
  int32_t schritt;
};

constexpr Bereich BereichVon(Anzahlart art) {
  return art == Anzahlart::Alle ? Bereich{50'000, 300'000, 25'000}
                                : Bereich{1'000'000, 20'000'000, 1'000'000};
}

}  // namespace

std::string tsortVergleich::StartText(Anzahlart art) {
  return ZahlFormatieren(BereichVon(art).unten);
}

std::string tsortVergleich::BereichText(Anzahlart art) {
  // Built by appending, which keeps GCC's -Wrestrict quiet.
  const Bereich b = BereichVon(art);
  std::string text = "(";
  text += ZahlFormatieren(b.unten);
  text += " - ";
  text += ZahlFormatieren(b.oben);
  text += ')';
  return text;
}

bool tsortVergleich::AnzahlSchritt(Anzahlart art, bool auf) {
  const Bereich b = BereichVon(art);
  int32_t& anzahl = art == Anzahlart::Alle ? AnzahlAlle : AnzahlHoehere;
  const int32_t vorher = anzahl;
  if (auf) {
    if (anzahl < b.oben) anzahl += b.schritt;
  } else if (anzahl > b.unten) {
    anzahl -= b.schritt;
  }
  if (anzahl == vorher) return false;
  Zustand = 3;
  return true;
}

std::string tsortVergleich::AnzahlText(Anzahlart art) const {
  return ZahlFormatieren(AnzahlVon(art));
}

namespace {

// Feld[1..n] in runs of n / 9000 equal values, from erster one step per run
// towards letzter; letzter fills the rest. Fewer than 9000 elements give a
// run length of 0, which the run counter never reaches: all stay erster.
void LaeufeFuellen(uint16_t* f, int32_t n, int erster, int letzter) {
  const int32_t s = n / 9000;
  if (s == 0) {
    std::fill(f + 1, f + n + 1, static_cast<uint16_t>(erster));
    return;
  }
  const int schritt = letzter > erster ? 1 : -1;
  int32_t i = 1;
  for (int v = erster; v != letzter && i + s - 1 <= n; v += schritt) {
    std::fill(f + i, f + i + s, static_cast<uint16_t>(v));
    i += s;
  }
  std::fill(f + i, f + n + 1, static_cast<uint16_t>(letzter));
}

}  // namespace

void tsortVergleich::FuelleAufsteigend() {
  LaeufeFuellen(Feld.get(), AnzahlHoehere, 1000, 9999);
  Zustand = 0;
}

void tsortVergleich::FuelleAbsteigend() {
  LaeufeFuellen(Feld.get(), AnzahlHoehere, 9999, 1000);
  Zustand = 1;
}

namespace {

// Three values in 1000..9999 from the 21-bit chunks of one 64-bit draw.
inline void DreiWerte(uint16_t* const ziel, Zufall& z) {
  const uint64_t r = z.Naechste();
  ziel[0] = static_cast<uint16_t>(1000 + z.UnterAus21Oben<0>(r, 9000));
  ziel[1] = static_cast<uint16_t>(1000 + z.UnterAus21Oben<21>(r, 9000));
  ziel[2] = static_cast<uint16_t>(1000 + z.UnterAus21Oben<42>(r, 9000));
}

#if defined(__SSE2__)
// The same values, a block of draws at a time: the draws first, then their
// values two draws at a time in SSE2, which takes a quarter off the fill (the
// generator's chain stays as it was). A block where a chunk is rejected, and
// takes a fresh draw in the middle of the sequence, is done again one draw
// after the other from the state before it: about one block in 140.
// Returns the first cell not written.
int32_t ZufallBloecke(uint16_t* const f, const int32_t n, Zufall& z) {
  constexpr int32_t kZuege = 32;
  alignas(16) uint64_t roh[kZuege];
  const __m128i maske = _mm_set1_epi64x(0x1FFFFF);
  const __m128i grenze = _mm_set1_epi64x(9000);
  const __m128i schwelle = _mm_set_epi32(0, 152, 0, 152);  // 2^21 mod 9000
  const __m128i tausend2 = _mm_set_epi32(0, 1000 | (1000 << 16), 0, 1000 | (1000 << 16));
  const __m128i tausend = _mm_set_epi32(0, 1000, 0, 1000);
  int32_t i = 1;
  while (i + 3 * kZuege - 1 <= n) {
    const Zufall vorher = z;
    for (int32_t k = 0; k < kZuege; ++k) roh[k] = z.Naechste();
    __m128i verworfen = _mm_setzero_si128();
    uint16_t* ziel = f + i;
    for (int32_t k = 0; k < kZuege; k += 2, ziel += 6) {
      const __m128i r = _mm_load_si128(reinterpret_cast<const __m128i*>(roh + k));
      // Chunk times 9000 in each 64-bit lane: the value above bit 21, the
      // part that decides a rejection below it.
      const __m128i p0 = _mm_mul_epu32(_mm_and_si128(r, maske), grenze);
      const __m128i p1 = _mm_mul_epu32(_mm_and_si128(_mm_srli_epi64(r, 21), maske), grenze);
      const __m128i p2 = _mm_mul_epu32(_mm_and_si128(_mm_srli_epi64(r, 42), maske), grenze);
      verworfen = _mm_or_si128(verworfen, _mm_cmplt_epi32(_mm_and_si128(p0, maske), schwelle));
      verworfen = _mm_or_si128(verworfen, _mm_cmplt_epi32(_mm_and_si128(p1, maske), schwelle));
      verworfen = _mm_or_si128(verworfen, _mm_cmplt_epi32(_mm_and_si128(p2, maske), schwelle));
      // The first two values of a draw as one 32-bit word, the third apart.
      const __m128i w01 = _mm_add_epi32(
          _mm_or_si128(_mm_srli_epi64(p0, 21), _mm_slli_epi64(_mm_srli_epi64(p1, 21), 16)),
          tausend2);
      const __m128i w2 = _mm_add_epi32(_mm_srli_epi64(p2, 21), tausend);
      const auto a = static_cast<uint32_t>(_mm_cvtsi128_si32(w01));
      const auto b = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(w01, 2)));
      std::memcpy(ziel, &a, sizeof a);
      ziel[2] = static_cast<uint16_t>(_mm_extract_epi16(w2, 0));
      std::memcpy(ziel + 3, &b, sizeof b);
      ziel[5] = static_cast<uint16_t>(_mm_extract_epi16(w2, 4));
    }
    if (_mm_movemask_epi8(verworfen) != 0) [[unlikely]] {
      z = vorher;
      for (int32_t k = 0; k < kZuege; ++k) DreiWerte(f + i + 3 * k, z);
    }
    i += 3 * kZuege;
  }
  return i;
}
#endif

}  // namespace

void tsortVergleich::FuelleZufaellig() {
  uint16_t* const f = Feld.get();
  const int32_t n = AnzahlHoehere;
  // A local copy keeps the generator's state in registers.
  Zufall z = zufall_;
  int32_t i = 1;
#if defined(__SSE2__)
  i = ZufallBloecke(f, n, z);
#endif
  for (; i + 2 <= n; i += 3) DreiWerte(f + i, z);
  for (; i <= n; ++i) f[i] = static_cast<uint16_t>(1000 + z.Unter(9000));
  zufall_ = z;
  Zustand = 2;
}
