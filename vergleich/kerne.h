#pragma once
// The nine sorting cores on a raw 1-based array f[1..n]. They are templates so
// that the tests can sort elements that carry an identity beside their key and
// so see how equal values move; the workbench uses them on its 16-bit elements.
// Each core works on its own pointer and count, which the compiler can keep in
// registers, and does nothing per element beyond its comparisons and moves.
//
// Every core also takes a counter. The timed runs use OhneZaehlen, whose calls
// are empty and inline, so their machine code is the same as without it; a
// counting run passes a counter that adds up what the lesson counts: each
// comparison of two element values, and each assignment of an element value
// to an array cell, the sentinel cell or a temporary (an exchange is three).
#include <cstdint>

namespace kerne {

// The timed instance: counts nothing and leaves no trace in the code.
struct OhneZaehlen {
  static constexpr bool Vergleich(bool ergebnis) { return ergebnis; }
  static constexpr void Zuweisungen(int) {}
};

// A counting run: adds to counts of the calling thread, so that the counted
// cores keep the signature, and with it the code, of the timed ones.
struct Zaehlen {
  static inline thread_local uint64_t vergleiche = 0;
  static inline thread_local uint64_t zuweisungen = 0;
  static bool Vergleich(bool ergebnis) {
    ++vergleiche;
    return ergebnis;
  }
  static void Zuweisungen(int anzahl) { zuweisungen += static_cast<uint64_t>(anzahl); }
};

template <class T, class Z = OhneZaehlen>
inline void Tausche(T& a, T& b) {
  const T h = a;
  a = b;
  b = h;
  Z::Zuweisungen(3);
}

// Whether a, travelling in direction R, passes its neighbour b: the
// comparison of Bubble- and Shaker-Sort, f[j] > f[j+1] upwards and
// f[j] < f[j-1] downwards.
template <int R, class T>
bool Vorbei(const T& a, const T& b) {
  static_assert(R == 1 || R == -1);
  return R > 0 ? a > b : a < b;
}

// One pass of Bubble- or Shaker-Sort: for j from von to bis (upwards when R
// is 1, downwards when R is -1) it compares f[j] with its neighbour f[j+R] in
// this order and exchanges the two when f[j] is greater (upwards) or smaller
// (downwards), as ever; only the stores differ from the textbook's. The
// element a that travels is written only where it stops, and each exchange
// stores just the neighbour into f[j]: one store a step on reversed input
// instead of two. Writing both halves of every exchange had also let gcc
// merge them into one 32-bit store that the next load half overlapped: store
// forwarding failed on every exchange, and the method ran four to five times
// slower. Both kinds of stretch take several steps a turn (four without an
// exchange, two with): a loop that moves on by one element a turn cannot pass
// one element a clock, and clang's build of the plain loop, two a turn, was a
// third faster on ascending input. Returns the number of runs of exchanges.
template <int R, class T, class Z>
int32_t Durchlauf(T* const f, const int32_t von, const int32_t bis) {
  // A pointer walks the pass: index arithmetic cost gcc two extra
  // instructions a step on the way down.
  T* p = f + von;            // f[j]
  T* const letzt = f + bis;  // the last j of the pass
  // How many steps of the pass follow the one at p (negative: none is left).
  const auto danach = [&p, letzt] { return R * (letzt - p); };
  // Four steps a turn fit while p has not passed vierer; the pointer is
  // formed only inside the array, and one step before the start stops them
  // at once on a pass too short for them.
  T* const vierer = danach() >= 3 ? letzt - 3 * R : p - R;
  const auto vierPassen = [&p, vierer] { return R > 0 ? p <= vierer : p >= vierer; };
  int32_t laeufe = 0;
  T a = *p;  // the value at f[j]
  T b;       // the value at f[j+R]
  while (true) {
    // No exchange: a is at f[j] in memory already.
    while (vierPassen()) {
      b = p[R];
      const T c = p[2 * R], d = p[3 * R], e = p[4 * R];
      if (Z::Vergleich(Vorbei<R>(a, b))) goto tauschen;
      if (Z::Vergleich(Vorbei<R>(b, c))) {
        a = b, b = c, p += R;
        goto tauschen;
      }
      if (Z::Vergleich(Vorbei<R>(c, d))) {
        a = c, b = d, p += 2 * R;
        goto tauschen;
      }
      if (Z::Vergleich(Vorbei<R>(d, e))) {
        a = d, b = e, p += 3 * R;
        goto tauschen;
      }
      a = e, p += 4 * R;
    }
    while (true) {  // the last steps of the pass one at a time
      if (danach() < 0) return laeufe;
      b = p[R];
      if (Z::Vergleich(Vorbei<R>(a, b))) break;
      a = b, p += R;
    }
  tauschen:
    // Exchanges: b goes into f[j], a travels on until it stops.
    while (true) {
      *p = b;
      Z::Zuweisungen(3);
      if (danach() >= 2) {  // two steps a turn while both fit
        const T c = p[2 * R];
        if (!Z::Vergleich(Vorbei<R>(a, c))) {
          p += R, b = c;
          break;
        }
        p[R] = c;
        Z::Zuweisungen(3);
        const T d = p[3 * R];
        if (!Z::Vergleich(Vorbei<R>(a, d))) {
          p += 2 * R, b = d;
          break;
        }
        p += 2 * R, b = d;
        continue;
      }
      p += R;
      if (danach() < 0) {
        *p = a;
        return laeufe + 1;
      }
      b = p[R];
      if (!Z::Vergleich(Vorbei<R>(a, b))) [[unlikely]]
        break;
    }
    *p = a;  // a stops here; b, from f[j+R], is the next to travel
    a = b, p += R;
    ++laeufe;
  }
}

// The same pass without a branch on the comparison: every step stores the
// smaller (upwards) or larger (downwards) of a and b into f[j] and carries
// the other on, whether they are exchanged or not.
template <int R, class T, class Z>
bool DurchlaufOhneSpruenge(T* const f, const int32_t von, const int32_t bis) {
  if (R * (bis - von) < 0) return false;  // an empty pass
  T* p = f + von;
  T* const ende = f + bis + R;  // where a stands after the last step
  T a = *p;
  bool getauscht = false;
  for (; p != ende; p += R) {
    const T b = p[R];
    const bool t = Z::Vergleich(Vorbei<R>(a, b));
    if (t) Z::Zuweisungen(3);
    *p = t ? b : a;
    a = t ? a : b;
    getauscht |= t;
  }
  *p = a;
  return getauscht;
}

// Picks the way each pass runs. Where the exchanges come in short runs, as on
// random input, the branch on the comparison goes wrong at almost every run's
// start and end: at 200,000 random values that cost 2.2 ns a step, more than
// twice the pass without branches (0.94 ns). Where they come in long runs or
// not at all (sorted or reversed input), the branches cost nothing and the
// pass with them is the faster. A pass with branches counts the runs; when
// they are many, the next passes go without branches, with a pass with
// branches now and then to count again.
class Passwahl {
 public:
  template <int R, class T, class Z>
  bool Durchlaufen(T* const f, const int32_t von, const int32_t bis) {
    if (ohneSpruenge_ > 0) {
      --ohneSpruenge_;
      return DurchlaufOhneSpruenge<R, T, Z>(f, von, bis);
    }
    const int32_t laeufe = Durchlauf<R, T, Z>(f, von, bis);
    const int64_t schritte = static_cast<int64_t>(R) * (bis - von) + 1;
    if (int64_t{laeufe} * kLaeufeJeSchritt > schritte) ohneSpruenge_ = kPassesOhneSpruenge;
    return laeufe > 0;
  }

 private:
  static constexpr int64_t kLaeufeJeSchritt = 32;  // one run in 32 steps or more
  static constexpr int32_t kPassesOhneSpruenge = 31;
  int32_t ohneSpruenge_ = 0;
};

template <class T, class Z = OhneZaehlen>
void BubbleSort(T* const f, const int32_t n) {
  Passwahl wahl;
  bool getauscht = true;
  for (int32_t i = 1; i <= n - 1 && getauscht; ++i) {
    getauscht = wahl.Durchlaufen<1, T, Z>(f, 1, n - i);
  }
}

template <class T, class Z = OhneZaehlen>
void ShakerSort(T* const f, const int32_t n) {
  Passwahl aufwaerts, abwaerts;
  int32_t i = 0;
  bool getauscht = true;
  while (n > i && getauscht) {
    ++i;
    getauscht = aufwaerts.Durchlaufen<1, T, Z>(f, i, n - i);
    // Down again only when the way up moved something.
    if (getauscht) getauscht = abwaerts.Durchlaufen<-1, T, Z>(f, n - i, i + 1);
  }
}

template <class T, class Z = OhneZaehlen>
void DirektesAuswaehlen(T* const f, const int32_t n) {
  for (int32_t i = 1; i <= n - 1; ++i) {
    int32_t k = i;
    T m = f[i];
    Z::Zuweisungen(1);
    // Only a strictly smaller value replaces m: the first minimum wins.
    for (int32_t j = i + 1; j <= n; ++j) {
      if (Z::Vergleich(f[j] < m)) {
        k = j;
        m = f[j];
        Z::Zuweisungen(1);
      }
    }
    f[k] = f[i];
    f[i] = m;
    Z::Zuweisungen(2);
  }
}

template <class T, class Z = OhneZaehlen>
void EinfuegenOhneMarke(T* const f, const int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const T x = f[i];
    Z::Zuweisungen(1);
    int32_t j = i - 1;
    // The index test comes first, so f[0] is never read.
    while (j > 0 && Z::Vergleich(x < f[j])) {
      f[j + 1] = f[j];
      Z::Zuweisungen(1);
      --j;
    }
    f[j + 1] = x;
    Z::Zuweisungen(1);
  }
}

template <class T, class Z = OhneZaehlen>
void EinfuegenMitMarke(T* const f, const int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const T x = f[i];
    f[0] = x;  // stops the scan at j = 0 without an index test
    Z::Zuweisungen(2);
    int32_t j = i - 1;
    while (Z::Vergleich(x < f[j])) {
      f[j + 1] = f[j];
      Z::Zuweisungen(1);
      --j;
    }
    f[j + 1] = x;
    Z::Zuweisungen(1);
  }
}

// Lowest p in 1..i-1 with f[p] >= f[i], or i when all before i are smaller.
// Counts only its comparisons: the core that calls it already holds f[i].
template <class T, class Z = OhneZaehlen>
inline int32_t BinaerSuchen(const T* const f, const int32_t i) {
  int32_t lo = 1;
  int32_t hi = i;
  const T x = f[i];
  while (hi > lo) {
    const int32_t mitte = (lo + hi) / 2;
    if (Z::Vergleich(x > f[mitte])) {
      lo = mitte + 1;
    } else {
      hi = mitte;
    }
  }
  return hi;
}

template <class T, class Z = OhneZaehlen>
void EinfuegenBinaer(T* const f, const int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const T x = f[i];
    Z::Zuweisungen(1);
    const int32_t p = BinaerSuchen<T, Z>(f, i);
    for (int32_t j = i; j >= p + 1; --j) {
      f[j] = f[j - 1];
      Z::Zuweisungen(1);
    }
    f[p] = x;
    Z::Zuweisungen(1);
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
template <class T, class Z = OhneZaehlen>
inline void ShellSortSchritt(T* const f, const int32_t n, const int32_t g) {
  for (int32_t i = g + 1; i <= n; i += g) {
    const T x = f[i];
    Z::Zuweisungen(1);
    int32_t j = i - g;
    while (j > 0 && Z::Vergleich(x < f[j])) {
      f[j + g] = f[j];
      Z::Zuweisungen(1);
      j -= g;
    }
    f[j + g] = x;
    Z::Zuweisungen(1);
  }
}

template <class T, class Z = OhneZaehlen>
void ShellSortOhneMarke(T* const f, const int32_t n, const int32_t start) {
  for (int32_t g = start; g >= 1; g /= 2) ShellSortSchritt<T, Z>(f, n, g);
}

template <class T, class Z = OhneZaehlen>
inline void Versickern(T* const f, int32_t k, const int32_t n) {
  const T x = f[k];
  Z::Zuweisungen(1);
  int32_t j = 2 * k;
  bool fertig = false;
  while (j <= n && !fertig) {
    // Of two equal children the left one is taken.
    if (j < n && Z::Vergleich(f[j] < f[j + 1])) ++j;
    // A child equal to x stays where it is.
    if (Z::Vergleich(f[j] > x)) {
      f[k] = f[j];
      Z::Zuweisungen(1);
      k = j;
      j = 2 * k;
    } else {
      fertig = true;
    }
  }
  f[k] = x;
  Z::Zuweisungen(1);
}

template <class T, class Z = OhneZaehlen>
void HeapAufbauen(T* const f, const int32_t n) {
  for (int32_t k = n / 2; k >= 1; --k) Versickern<T, Z>(f, k, n);
}

template <class T, class Z = OhneZaehlen>
void HeapSort(T* const f, const int32_t anzahl) {
  HeapAufbauen<T, Z>(f, anzahl);
  int32_t n = anzahl;
  while (n > 1) {
    Tausche<T, Z>(f[1], f[n]);
    --n;
    Versickern<T, Z>(f, 1, n);
  }
}

// Sorts f[l..r], 1 <= l <= r. The scans need no index tests: they stop at the
// pivot's value at the latest, and after an exchange at the elements exchanged.
template <class T, class Z = OhneZaehlen>
void QuickSortBereich(T* const f, const int32_t l, const int32_t r) {
  const T p = f[(l + r) / 2];
  Z::Zuweisungen(1);
  int32_t i = l;
  int32_t j = r;
  do {
    while (Z::Vergleich(f[i] < p)) ++i;
    while (Z::Vergleich(p < f[j])) --j;
    if (i <= j) {
      Tausche<T, Z>(f[i], f[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) QuickSortBereich<T, Z>(f, l, j);
  if (i < r) QuickSortBereich<T, Z>(f, i, r);
}

}  // namespace kerne
