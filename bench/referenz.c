// SPDX-License-Identifier: GPL-3.0-or-later
/* Plain C references of the nine sorting algorithms on a raw 1-based array
 * a[1..n], written from the algorithms' steps the way a textbook writes them.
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
