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
  uint32_t UnterAus(uint32_t roh, uint32_t grenze) {
    uint64_t m = static_cast<uint64_t>(roh) * grenze;
    uint32_t niedrig = static_cast<uint32_t>(m);
    if (niedrig < grenze) {
      const uint32_t schwelle = static_cast<uint32_t>(-grenze) % grenze;
      while (niedrig < schwelle) {
        m = static_cast<uint64_t>(static_cast<uint32_t>(Naechste() >> 32)) * grenze;
        niedrig = static_cast<uint32_t>(m);
      }
    }
    return static_cast<uint32_t>(m >> 32);
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t zustand_[4];
};
