#pragma once
// The nine sorting cores on a raw 1-based array f[1..n]. They are templates so
// that the tests can sort elements that carry an identity beside their key and
// so see how equal values move; the workbench uses them on its 16-bit elements.
// Each core works on its own pointer and count, which the compiler can keep in
// registers, and does nothing per element beyond its comparisons and moves.
#include <cstdint>

namespace kerne {

template <class T>
inline void Tausche(T& a, T& b) {
  const T h = a;
  a = b;
  b = h;
}

template <class T>
void BubbleSort(T* const f, const int32_t n) {
  bool getauscht = true;
  for (int32_t i = 1; i <= n - 1 && getauscht; ++i) {
    getauscht = false;
    for (int32_t j = 1; j <= n - i; ++j) {
      if (f[j] > f[j + 1]) {
        Tausche(f[j], f[j + 1]);
        getauscht = true;
      }
    }
  }
}

template <class T>
void ShakerSort(T* const f, const int32_t n) {
  int32_t i = 0;
  bool getauscht = true;
  while (n > i && getauscht) {
    ++i;
    getauscht = false;
    for (int32_t j = i; j <= n - i; ++j) {
      if (f[j] > f[j + 1]) {
        Tausche(f[j], f[j + 1]);
        getauscht = true;
      }
    }
    // Down again only when the way up moved something.
    if (getauscht) {
      getauscht = false;
      for (int32_t j = n - i; j >= i + 1; --j) {
        if (f[j] < f[j - 1]) {
          Tausche(f[j], f[j - 1]);
          getauscht = true;
        }
      }
    }
  }
}

template <class T>
void DirektesAuswaehlen(T* const f, const int32_t n) {
  for (int32_t i = 1; i <= n - 1; ++i) {
    int32_t k = i;
    T m = f[i];
    // Only a strictly smaller value replaces m: the first minimum wins.
    for (int32_t j = i + 1; j <= n; ++j) {
      if (f[j] < m) {
        k = j;
        m = f[j];
      }
    }
    f[k] = f[i];
    f[i] = m;
  }
}

template <class T>
void EinfuegenOhneMarke(T* const f, const int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const T x = f[i];
    int32_t j = i - 1;
    // The index test comes first, so f[0] is never read.
    while (j > 0 && x < f[j]) {
      f[j + 1] = f[j];
      --j;
    }
    f[j + 1] = x;
  }
}

template <class T>
void EinfuegenMitMarke(T* const f, const int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const T x = f[i];
    f[0] = x;  // stops the scan at j = 0 without an index test
    int32_t j = i - 1;
    while (x < f[j]) {
      f[j + 1] = f[j];
      --j;
    }
    f[j + 1] = x;
  }
}

// Lowest p in 1..i-1 with f[p] >= f[i], or i when all before i are smaller.
template <class T>
inline int32_t BinaerSuchen(const T* const f, const int32_t i) {
  int32_t lo = 1;
  int32_t hi = i;
  const T x = f[i];
  while (hi > lo) {
    const int32_t mitte = (lo + hi) / 2;
    if (x > f[mitte]) {
      lo = mitte + 1;
    } else {
      hi = mitte;
    }
  }
  return hi;
}

template <class T>
void EinfuegenBinaer(T* const f, const int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const T x = f[i];
    const int32_t p = BinaerSuchen(f, i);
    for (int32_t j = i; j >= p + 1; --j) f[j] = f[j - 1];
    f[p] = x;
  }
}

// 2^k - 1 for the largest power of two 2^k below n. Never below 1: with two
// elements the doubling stops at 2 and would give a first gap of 0, and
// Shell-Sort would then leave the pair unsorted.
inline int32_t StartSchrittweite(const int32_t n) {
  int32_t h = 1;
  do {
    h = 2 * h;
  } while (h < n);
  const int32_t g = h / 2 - 1;
  return g < 1 ? 1 : g;
}

// One gap: only the chain 1, 1 + g, 1 + 2g, ... is insertion-sorted.
template <class T>
inline void ShellSortSchritt(T* const f, const int32_t n, const int32_t g) {
  for (int32_t i = g + 1; i <= n; i += g) {
    const T x = f[i];
    int32_t j = i - g;
    while (j > 0 && x < f[j]) {
      f[j + g] = f[j];
      j -= g;
    }
    f[j + g] = x;
  }
}

template <class T>
void ShellSortOhneMarke(T* const f, const int32_t n, const int32_t start) {
  for (int32_t g = start; g >= 1; g /= 2) ShellSortSchritt(f, n, g);
}

template <class T>
inline void Versickern(T* const f, int32_t k, const int32_t n) {
  const T x = f[k];
  int32_t j = 2 * k;
  bool fertig = false;
  while (j <= n && !fertig) {
    // Of two equal children the left one is taken.
    if (j < n && f[j] < f[j + 1]) ++j;
    // A child equal to x stays where it is.
    if (f[j] > x) {
      f[k] = f[j];
      k = j;
      j = 2 * k;
    } else {
      fertig = true;
    }
  }
  f[k] = x;
}

template <class T>
void HeapAufbauen(T* const f, const int32_t n) {
  for (int32_t k = n / 2; k >= 1; --k) Versickern(f, k, n);
}

template <class T>
void HeapSort(T* const f, const int32_t anzahl) {
  HeapAufbauen(f, anzahl);
  int32_t n = anzahl;
  while (n > 1) {
    Tausche(f[1], f[n]);
    --n;
    Versickern(f, 1, n);
  }
}

// Sorts f[l..r], 1 <= l <= r. The scans need no index tests: they stop at the
// pivot's value at the latest, and after an exchange at the elements exchanged.
template <class T>
void QuickSortBereich(T* const f, const int32_t l, const int32_t r) {
  const T p = f[(l + r) / 2];
  int32_t i = l;
  int32_t j = r;
  do {
    while (f[i] < p) ++i;
    while (p < f[j]) --j;
    if (i <= j) {
      Tausche(f[i], f[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) QuickSortBereich(f, l, j);
  if (i < r) QuickSortBereich(f, i, r);
}

}  // namespace kerne
