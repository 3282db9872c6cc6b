// SPDX-License-Identifier: GPL-3.0-or-later
/* Plain C references of the nine sorting algorithms on a raw 1-based array
 * a[1..n], written from the algorithms' steps the way a textbook writes them,
 * and of the workbench's random fill.
 * This file is compiled apart from the program, once with clang -O2 and once
 * with gcc -O2 -fno-tree-slp-vectorize, each build under its own name prefix
 * (REF_PRAEFIX); a core is judged against the faster of them, so that a
 * fault of our compiler or flags shows instead of being copied. */
#include <stdint.h>

#define REF_VERBINDEN(p, n) p##n
#define REF_NAME2(p, n) REF_VERBINDEN(p, n)
#define REF(n) REF_NAME2(REF_PRAEFIX, n)

void REF(Bubble)(uint16_t* a, int32_t n) {
  int i = 1;
  int tausch = 1;
  while (i <= n - 1 && tausch) {
    tausch = 0;
    for (int j = 1; j <= n - i; j++) {
      if (a[j] > a[j + 1]) {
        uint16_t t = a[j];
        a[j] = a[j + 1];
        a[j + 1] = t;
        tausch = 1;
      }
    }
    i++;
  }
}

void REF(Shaker)(uint16_t* a, int32_t n) {
  int i = 0;
  int tausch = 1;
  while (n > i && tausch) {
    i++;
    tausch = 0;
    for (int j = i; j <= n - i; j++) {
      if (a[j] > a[j + 1]) {
        uint16_t t = a[j];
        a[j] = a[j + 1];
        a[j + 1] = t;
        tausch = 1;
      }
    }
    if (tausch) {
      tausch = 0;
      for (int j = n - i; j >= i + 1; j--) {
        if (a[j] < a[j - 1]) {
          uint16_t t = a[j];
          a[j] = a[j - 1];
          a[j - 1] = t;
          tausch = 1;
        }
      }
    }
  }
}

void REF(Auswahl)(uint16_t* a, int32_t n) {
  for (int i = 1; i <= n - 1; i++) {
    int k = i;
    uint16_t m = a[i];
    for (int j = i + 1; j <= n; j++) {
      if (a[j] < m) {
        k = j;
        m = a[j];
      }
    }
    a[k] = a[i];
    a[i] = m;
  }
}

void REF(EinfuegenOhneMarke)(uint16_t* a, int32_t n) {
  for (int i = 2; i <= n; i++) {
    uint16_t x = a[i];
    int j = i - 1;
    while (j > 0 && x < a[j]) {
      a[j + 1] = a[j];
      j--;
    }
    a[j + 1] = x;
  }
}

void REF(EinfuegenMitMarke)(uint16_t* a, int32_t n) {
  for (int i = 2; i <= n; i++) {
    uint16_t x = a[i];
    a[0] = x;
    int j = i - 1;
    while (x < a[j]) {
      a[j + 1] = a[j];
      j--;
    }
    a[j + 1] = x;
  }
}

void REF(EinfuegenBinaer)(uint16_t* a, int32_t n) {
  for (int i = 2; i <= n; i++) {
    uint16_t x = a[i];
    int lo = 1;
    int hi = i;
    while (hi > lo) {
      int m = (lo + hi) / 2;
      if (x > a[m])
        lo = m + 1;
      else
        hi = m;
    }
    for (int j = i; j >= hi + 1; j--) a[j] = a[j - 1];
    a[hi] = x;
  }
}

void REF(Shell)(uint16_t* a, int32_t n) {
  int h = 1;
  do {
    h = 2 * h;
  } while (h < n);
  int g = h / 2 - 1;
  if (g < 1) g = 1;
  while (g >= 1) {
    for (int i = g + 1; i <= n; i += g) {
      uint16_t x = a[i];
      int j = i - g;
      while (j > 0 && x < a[j]) {
        a[j + g] = a[j];
        j -= g;
      }
      a[j + g] = x;
    }
    g /= 2;
  }
}

static void RefVersickern(uint16_t* a, int k, int n) {
  uint16_t x = a[k];
  int j = 2 * k;
  int fertig = 0;
  while (j <= n && !fertig) {
    if (j < n && a[j] < a[j + 1]) j++;
    if (a[j] > x) {
      a[k] = a[j];
      k = j;
      j = 2 * k;
    } else {
      fertig = 1;
    }
  }
  a[k] = x;
}

void REF(Heap)(uint16_t* a, int32_t n) {
  for (int k = n / 2; k >= 1; k--) RefVersickern(a, k, n);
  while (n > 1) {
    uint16_t t = a[1];
    a[1] = a[n];
    a[n] = t;
    n--;
    RefVersickern(a, 1, n);
  }
}

static void RefQuickBereich(uint16_t* a, int l, int r) {
  uint16_t p = a[(l + r) / 2];
  int i = l;
  int j = r;
  do {
    while (a[i] < p) i++;
    while (p < a[j]) j--;
    if (i <= j) {
      uint16_t t = a[i];
      a[i] = a[j];
      a[j] = t;
      i++;
      j--;
    }
  } while (i <= j);
  if (l < j) RefQuickBereich(a, l, j);
  if (i < r) RefQuickBereich(a, i, r);
}

void REF(Quick)(uint16_t* a, int32_t n) {
  RefQuickBereich(a, 1, n);
}

/* The random fill: xoshiro256** seeded through splitmix64, three values in
 * 1000..9999 from the 21-bit chunks of each 64-bit draw by Lemire's
 * multiply-and-reject (a rejected chunk is replaced by the top 21 bits of a
 * fresh draw), the last one or two values from the top 32 bits of a draw
 * each. Writes a[1..n] from the seed, as the workbench's fill does after
 * being seeded with it. */
static uint64_t RefRotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

static uint64_t RefNaechste(uint64_t s[4]) {
  uint64_t ergebnis = RefRotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RefRotl(s[3], 45);
  return ergebnis;
}

static uint32_t RefUnter(uint64_t roh, int bits, uint32_t grenze, uint64_t s[4]) {
  uint64_t maske = (((uint64_t)1) << bits) - 1;
  uint64_t m = (roh & maske) * grenze;
  if ((m & maske) < grenze) {
    uint64_t schwelle = (maske + 1) % grenze;
    while ((m & maske) < schwelle) m = (RefNaechste(s) >> (64 - bits)) * grenze;
  }
  return (uint32_t)(m >> bits);
}

void REF(FuelleZufaellig)(uint16_t* a, int32_t n, uint64_t saat) {
  uint64_t s[4];
  for (int k = 0; k < 4; k++) {
    saat += 0x9E3779B97F4A7C15ULL;
    uint64_t z = saat;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    s[k] = z ^ (z >> 31);
  }
  int32_t i = 1;
  for (; i + 2 <= n; i += 3) {
    uint64_t r = RefNaechste(s);
    a[i] = (uint16_t)(1000 + RefUnter(r, 21, 9000, s));
    a[i + 1] = (uint16_t)(1000 + RefUnter(r >> 21, 21, 9000, s));
    a[i + 2] = (uint16_t)(1000 + RefUnter(r >> 42, 21, 9000, s));
  }
  for (; i <= n; i++) a[i] = (uint16_t)(1000 + RefUnter(RefNaechste(s) >> 32, 32, 9000, s));
}
