// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one random generator: xoshiro256** seeded through splitmix64,
// with Lemire's multiply-and-reject for unbiased values below a bound.
#include <cstdint>

class Zufall {
 public:
  explicit Zufall(uint64_t saat = 0x9E3779B97F4A7C15ULL) { Saeen(saat); }

  void Saeen(uint64_t saat) {
    for (auto& s : zustand_) {
      saat += 0x9E3779B97F4A7C15ULL;
      uint64_t z = saat;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      s = z ^ (z >> 31);
    }
  }

  uint64_t Naechste() {
    const uint64_t ergebnis = Rotl(zustand_[1] * 5, 7) * 9;
    const uint64_t t = zustand_[1] << 17;
    zustand_[2] ^= zustand_[0];
    zustand_[3] ^= zustand_[1];
    zustand_[1] ^= zustand_[2];
    zustand_[0] ^= zustand_[3];
    zustand_[2] ^= t;
    zustand_[3] = Rotl(zustand_[3], 45);
    return ergebnis;
  }

  // Uniform in 0 .. grenze-1; grenze must be at least 1.
  uint32_t Unter(uint32_t grenze) {
    return UnterAus(static_cast<uint32_t>(Naechste() >> 32), grenze);
  }

  // The same from a 32-bit draw the caller already has, so that one 64-bit
  // draw serves two values; a rejected draw is replaced by a fresh one.
  uint32_t UnterAus(uint32_t roh, uint32_t grenze) { return UnterAusBits<32>(roh, grenze); }

  // Uniform in 0 .. grenze-1 from the low kBits bits of roh, grenze at most
  // 2^kBits: so one 64-bit draw can serve three values below 9000 from 21
  // bits each. Lemire's multiply-and-reject keeps every value equally likely:
  // the product's low bits fall below 2^kBits mod grenze only for the draws
  // that would overrepresent some values, and those are drawn again (for
  // 9000 and 21 bits 152 in 2.097.152, so the branch is almost never taken).
  template <int kBits>
  uint32_t UnterAusBits(uint64_t roh, uint32_t grenze) {
    static_assert(kBits >= 1 && kBits <= 32);
    constexpr uint64_t kMaske = (uint64_t{1} << kBits) - 1;
    uint64_t m = (roh & kMaske) * grenze;
    uint64_t niedrig = m & kMaske;
    if (niedrig < grenze) {
      const uint64_t schwelle = (kMaske + 1) % grenze;
      while (niedrig < schwelle) {
        m = (Naechste() >> (64 - kBits)) * grenze;
        niedrig = m & kMaske;
      }
    }
    return static_cast<uint32_t>(m >> kBits);
  }

  // UnterAusBits<21>(roh >> kAb, grenze), the same value from the same draws,
  // with the chunk moved to the top of a 64-bit word: the 128-bit product's
  // high half is then the value and its low half decides a rejection, so the
  // product needs no mask and no shift (a third fewer instructions per value
  // where the random fill goes draw by draw). A chunk that is rejected takes
  // the long way.
  template <int kAb>
  uint32_t UnterAus21Oben(uint64_t roh, uint32_t grenze) {
    static_assert(kAb >= 0 && kAb + 21 <= 64);
#if !defined(__SIZEOF_INT128__)
    return UnterAusBits<21>(roh >> kAb, grenze);  // no 128-bit product here
#else
    constexpr uint64_t kUnten = (uint64_t{1} << 43) - 1;
    const uint64_t oben = (roh << (43 - kAb)) & ~kUnten;
    const unsigned __int128 m = static_cast<unsigned __int128>(oben) * grenze;
    const uint64_t schwelle = (uint64_t{1} << 21) % grenze;  // a constant where grenze is
    if (static_cast<uint64_t>(m) < (schwelle << 43)) [[unlikely]] {
      return UnterAusBits<21>(roh >> kAb, grenze);
    }
    return static_cast<uint32_t>(m >> 64);
#endif
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
  }
  uint64_t zustand_[4];
};
