// SPDX-License-Identifier: GPL-3.0-or-later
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
//
// What was measured to choose each core's form: MESSUNGEN.md beside this file.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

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
// stores just the neighbour into f[j]. Stretches take four steps a turn
// without an exchange, two with. Why, as measured: MESSUNGEN.md, Durchlauf.
// Returns the number of runs of exchanges.
template <int R, class T, class Z>
int32_t Durchlauf(T* const f, const int32_t von, const int32_t bis) {
  // A pointer walks the pass: gcc's index arithmetic cost more.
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

// The same pass one step a turn, with the element a that travels in a
// register and one store a step into f[j]. MitSprung false: without a branch
// on the comparison, every step stores the smaller (upwards) or larger
// (downwards) of a and b and carries the other on, whether they are
// exchanged or not. MitSprung true, the plain pass: a branch on every step,
// storing b when they are exchanged and a when not (where a already stood
// there, the store rewrites it); on an array that fits the first-level
// cache, as on random input up to some tens of thousands, it beats the pass
// without branches by a fifth (MESSUNGEN.md, Passwahl).
template <int R, class T, class Z, bool MitSprung>
bool DurchlaufEinzeln(T* const f, const int32_t von, const int32_t bis) {
  if (R * (bis - von) < 0) return false;  // an empty pass
  T* p = f + von;
  T* const ende = f + bis + R;  // where a stands after the last step
  T a = *p;
  bool getauscht = false;
  for (; p != ende; p += R) {
    const T b = p[R];
    const bool t = Z::Vergleich(Vorbei<R>(a, b));
    if constexpr (MitSprung) {
      if (t) {
        *p = b;
        Z::Zuweisungen(3);
        getauscht = true;
      } else {
        *p = a;
        a = b;
      }
    } else {
      if (t) Z::Zuweisungen(3);
      *p = t ? b : a;
      a = t ? a : b;
      getauscht |= t;
    }
  }
  *p = a;
  return getauscht;
}

template <int R, class T, class Z>
bool DurchlaufOhneSpruenge(T* const f, const int32_t von, const int32_t bis) {
  return DurchlaufEinzeln<R, T, Z, false>(f, von, bis);
}

template <int R, class T, class Z>
bool DurchlaufSchlicht(T* const f, const int32_t von, const int32_t bis) {
  return DurchlaufEinzeln<R, T, Z, true>(f, von, bis);
}

// Picks the way each pass runs. Where the exchanges come in short runs, as on
// random input, the branch on the comparison goes wrong at almost every run's
// start and end, and the pass without branches is the faster; where they come
// in long runs or not at all (sorted or reversed input), the pass with them
// (figures: MESSUNGEN.md, Passwahl). A pass with branches counts the runs;
// when they are many, the next passes go without branches, with a pass with
// branches now and then to count again. On an array of fewer than
// kSchlichtBis elements the plain pass takes the place of the one without
// branches.
class Passwahl {
 public:
  explicit Passwahl(const int32_t n) : schlicht_(n < kSchlichtBis) {}

  template <int R, class T, class Z>
  bool Durchlaufen(T* const f, const int32_t von, const int32_t bis) {
    if (kurzeLaeufe_ > 0) {
      --kurzeLaeufe_;
      if (schlicht_) return DurchlaufSchlicht<R, T, Z>(f, von, bis);
      return DurchlaufOhneSpruenge<R, T, Z>(f, von, bis);
    }
    const int32_t laeufe = Durchlauf<R, T, Z>(f, von, bis);
    const int64_t schritte = static_cast<int64_t>(R) * (bis - von) + 1;
    if (int64_t{laeufe} * kLaeufeJeSchritt > schritte) kurzeLaeufe_ = kPassesOhneSpruenge;
    return laeufe > 0;
  }

 private:
  static constexpr int64_t kLaeufeJeSchritt = 32;  // one run in 32 steps or more
  static constexpr int32_t kPassesOhneSpruenge = 31;
  static constexpr int32_t kSchlichtBis = 40'000;
  const bool schlicht_;
  int32_t kurzeLaeufe_ = 0;
};

template <class T, class Z = OhneZaehlen>
void BubbleSort(T* const f, const int32_t n) {
  Passwahl wahl(n);
  bool getauscht = true;
  for (int32_t i = 1; i <= n - 1 && getauscht; ++i) {
    getauscht = wahl.Durchlaufen<1, T, Z>(f, 1, n - i);
  }
}

template <class T, class Z = OhneZaehlen>
void ShakerSort(T* const f, const int32_t n) {
  Passwahl aufwaerts(n), abwaerts(n);
  int32_t i = 0;
  bool getauscht = true;
  while (n > i && getauscht) {
    ++i;
    getauscht = aufwaerts.Durchlaufen<1, T, Z>(f, i, n - i);
    // Down again only when the way up moved something.
    if (getauscht) getauscht = abwaerts.Durchlaufen<-1, T, Z>(f, n - i, i + 1);
  }
}

// An empty statement that the compiler may not move: placed in the rarely
// taken arm of a branch, it keeps the branch, where the compiler would make
// a conditional move of it that chains every step to the one before.
template <class P>
[[gnu::always_inline]] inline void Verzweigen(P& p) {
#if defined(__GNUC__)
  __asm__("" : "+r"(p));
#else
  (void)p;
#endif
}

// The scan for the minimum takes two steps a turn and keeps its branch: a new
// minimum is rare on every input (MESSUNGEN.md).
template <class T, class Z = OhneZaehlen>
void DirektesAuswaehlen(T* const f, const int32_t n) {
  for (int32_t i = 1; i <= n - 1; ++i) {
    const T* k = f + i;
    T m = f[i];
    Z::Zuweisungen(1);
    // Only a strictly smaller value replaces m: the first minimum wins.
    const T* const ende = f + n;
    const T* p = f + i + 1;
    for (; p < ende; p += 2) {
      if (Z::Vergleich(p[0] < m)) [[unlikely]] {
        Verzweigen(k);
        k = p;
        m = p[0];
        Z::Zuweisungen(1);
      }
      if (Z::Vergleich(p[1] < m)) [[unlikely]] {
        Verzweigen(k);
        k = p + 1;
        m = p[1];
        Z::Zuweisungen(1);
      }
    }
    if (p == ende && Z::Vergleich(*p < m)) {
      k = p;
      m = *p;
      Z::Zuweisungen(1);
    }
    f[k - f] = f[i];
    f[i] = m;
    Z::Zuweisungen(2);
  }
}

// Insertion along the chain 1, 1 + g, 1 + 2g, ...: one gap of Shell-Sort, and
// with g = 1 direct insertion without a sentinel. An element that is not
// below its predecessor in the chain stays where it is: the textbook writes
// it back onto itself, which is counted here but not done (MESSUNGEN.md).
// The scan takes two steps a turn. The comparisons and every other move are
// the textbook's.
template <class T, class Z = OhneZaehlen>
inline void ShellSortSchritt(T* const f, const int32_t n, const int32_t g) {
  // The scan below moves a gap luecke = f + j + g down the chain. Two more
  // steps fit while j - g > 0, that is while luecke is above f + 2g; one
  // fits while j > 0. With 2g beyond n no two fit: luecke is at most
  // f + n - g, so f + n stands in for f + 2g and the pointer stays in the
  // array.
  T* const zweiPassen = f + std::min<int64_t>(int64_t{2} * g, n);
  T* const einerPasst = f + g;
  for (int32_t i = g + 1; i <= n; i += g) {
    const T x = f[i];
    Z::Zuweisungen(1);
    if (!Z::Vergleich(x < f[i - g])) {
      Z::Zuweisungen(1);
      continue;
    }
    f[i] = f[i - g];
    Z::Zuweisungen(1);
    // The scan: j runs down from i - 2g while j > 0 (tested first, so f[0]
    // is never read) and x < f[j], moving f[j] up into the gap at j + g.
    // Two steps a turn while both fit: one index test for two, and a loop
    // of few enough instructions to take a step a clock (MESSUNGEN.md).
    T* luecke = f + (i - g);  // f[j + g]
    while (luecke > zweiPassen) {
      const T y = luecke[-g];
      if (!Z::Vergleich(x < y)) goto einsetzen;
      *luecke = y;
      Z::Zuweisungen(1);
      const T z = luecke[-2 * g];
      if (!Z::Vergleich(x < z)) {
        luecke -= g;
        goto einsetzen;
      }
      luecke[-g] = z;
      Z::Zuweisungen(1);
      luecke -= 2 * g;
    }
    if (luecke > einerPasst && Z::Vergleich(x < luecke[-g])) {
      *luecke = luecke[-g];
      Z::Zuweisungen(1);
      luecke -= g;
    }
  einsetzen:
    *luecke = x;
    Z::Zuweisungen(1);
  }
}

template <class T, class Z = OhneZaehlen>
void EinfuegenOhneMarke(T* const f, const int32_t n) {
  ShellSortSchritt<T, Z>(f, n, 1);
}

// The sentinel variant leaves an element in place as the others do. The
// sentinel f[0] is needed only by a scan that moves something; the last
// one the textbook leaves there, the original f[n], is written at the end.
// The scan takes two steps a turn (MESSUNGEN.md).
template <class T, class Z = OhneZaehlen>
void EinfuegenMitMarke(T* const f, const int32_t n) {
  if (n < 2) return;
  const T letzte = f[n];  // untouched until its own turn
  for (int32_t i = 2; i <= n; ++i) {
    const T x = f[i];
    Z::Zuweisungen(2);  // x and the sentinel
    if (!Z::Vergleich(x < f[i - 1])) {
      Z::Zuweisungen(1);
      continue;
    }
    f[0] = x;  // stops the scan at j = 0 without an index test
    f[i] = f[i - 1];
    Z::Zuweisungen(1);
    // The scan: j runs down from i - 2 while x < f[j], moving f[j] up into
    // the gap at j + 1; two steps a turn, as in ShellSortSchritt. The second
    // is read only after the first moved, so never below f[0].
    T* luecke = f + (i - 1);  // f[j + 1]
    while (true) {
      const T y = luecke[-1];
      if (!Z::Vergleich(x < y)) break;
      *luecke = y;
      Z::Zuweisungen(1);
      const T z = luecke[-2];
      if (!Z::Vergleich(x < z)) {
        --luecke;
        break;
      }
      luecke[-1] = z;
      Z::Zuweisungen(1);
      luecke -= 2;
    }
    *luecke = x;
    Z::Zuweisungen(1);
  }
  f[0] = letzte;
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

// The elements from p on move up by one, by a memmove call as gcc makes of
// the textbook's loop: moving short runs in place instead cost up to a
// fifteenth on sorted input (MESSUNGEN.md).
template <class T, class Z = OhneZaehlen>
void EinfuegenBinaer(T* const f, const int32_t n) {
  for (int32_t i = 2; i <= n; ++i) {
    const T x = f[i];
    Z::Zuweisungen(1);
    const int32_t p = BinaerSuchen<T, Z>(f, i);
    if (i > p) {
      if constexpr (std::is_trivially_copyable_v<T>) {
        std::memmove(f + p + 1, f + p, sizeof(T) * static_cast<size_t>(i - p));
      } else {
        std::move_backward(f + p, f + i, f + i + 1);
      }
    }
    Z::Zuweisungen(i - p);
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

template <class T, class Z = OhneZaehlen>
void ShellSortOhneMarke(T* const f, const int32_t n, const int32_t start) {
  for (int32_t g = start; g >= 1; g /= 2) ShellSortSchritt<T, Z>(f, n, g);
}

// Asks the cache for the 128 elements seven levels below f[k]: they lie side
// by side, and whichever path a sift-down takes from k passes one of them.
// Inlined by force: gcc takes a function of nothing but prefetches for one
// without effect and drops the call.
template <class T>
[[gnu::always_inline]] inline void Vorausholen(const T* const f, const int32_t k, const int32_t n) {
#if defined(__GNUC__)
  constexpr int64_t kBreite = 128;
  constexpr size_t kBytes = sizeof(T) * kBreite;
  const int64_t erstes = int64_t{k} * kBreite;
  if (erstes + kBreite - 1 > n) return;  // nothing down there, or not all of it
  const char* const anfang = reinterpret_cast<const char*>(f + erstes);
#pragma GCC unroll 16
  for (size_t b = 0; b < kBytes; b += 64) __builtin_prefetch(anfang + b);
  __builtin_prefetch(anfang + kBytes - 1);  // the line after, when f is not on a line
#else
  (void)f;
  (void)k;
  (void)n;
#endif
}

// Sifts f[k] down the heap f[1..n]; returns the place where it came to rest.
// OhneSprung takes the larger child by adding the comparison's result to the
// index instead of by a branch: on a heap whose paths the branch predictor
// cannot learn, that branch fails at every other level. The next load then
// waits for the comparison, so the levels below are asked for ahead.
// Both forms compare and move the same elements in the same order.
template <class T, class Z = OhneZaehlen, bool OhneSprung = false>
inline int32_t Versickern(T* const f, int32_t k, const int32_t n) {
  const T x = f[k];
  Z::Zuweisungen(1);
  int32_t j = 2 * k;
  bool fertig = false;
  while (j <= n && !fertig) {
    // Of two equal children the left one is taken.
    if constexpr (OhneSprung) {
      Vorausholen(f, k, n);
      if (j < n) j += Z::Vergleich(f[j] < f[j + 1]);
    } else {
      if (j < n && Z::Vergleich(f[j] < f[j + 1])) ++j;
    }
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
  return k;
}

template <class T, class Z = OhneZaehlen>
void HeapAufbauen(T* const f, const int32_t n) {
  for (int32_t k = n / 2; k >= 1; --k) Versickern<T, Z>(f, k, n);
}

// How many levels of the path from the root to `ende` the path to `vorher`
// does not share. A place's path is its number in binary below the leading 1.
inline int32_t NeueStufen(uint32_t ende, uint32_t vorher) {
  const int tiefe = std::bit_width(ende) - 1;
  const int tiefeVorher = std::bit_width(vorher) - 1;
  if (tiefe > tiefeVorher) {
    ende >>= tiefe - tiefeVorher;
  } else {
    vorher >>= tiefeVorher - tiefe;
  }
  const int gemeinsam = std::min(tiefe, tiefeVorher) - std::bit_width(ende ^ vorher);
  return tiefe - gemeinsam;
}

// One step of the sort: the root goes behind the heap, whose last element
// sifts down from the root; returns where that element came to rest.
template <class T, class Z, bool OhneSprung>
inline int32_t Entnehmen(T* const f, int32_t& n) {
  Tausche<T, Z>(f[1], f[n]);
  --n;
  return Versickern<T, Z, OhneSprung>(f, 1, n);
}

// Which form the sift-downs from the root take: the branch while the paths
// of successive ones mostly agree, as on sorted and reversed input, where the
// predictor learns them; without it where a path leaves the last one's after
// a few levels, as on random input. The two sift-downs that leave a heap of a
// multiple of 32 elements are compared, and every eight such samples decide
// for the next 256. A heap of fewer than 1.500 elements keeps the branch
// throughout: its paths are few enough for the predictor (MESSUNGEN.md).
struct HeapWahl {
  static constexpr int32_t kBlock = 32;  // a power of two
  static constexpr int32_t kProben = 8;
  static constexpr int32_t kNeueStufenOhneSprung = 6;  // per sample, on average
  static constexpr int32_t kKleinerHeap = 1500;
  bool klein;
  bool ohneSprung = false;
  int32_t neu = 0;
  int32_t proben = 0;

  // After the sift-down that came to rest at `ende`, the one before at
  // `vorher`, left a heap of a multiple of kBlock elements.
  void Probe(const int32_t ende, const int32_t vorher) {
    neu += NeueStufen(static_cast<uint32_t>(ende), static_cast<uint32_t>(vorher));
    if (++proben == kProben) {
      ohneSprung = !klein && neu >= kProben * kNeueStufenOhneSprung;
      neu = 0;
      proben = 0;
    }
  }
};

// Sift-downs of one form from the root until the samples choose the other
// form or the heap is sorted. One loop with the sample inside it: a loop over
// blocks of 32 around the sift-downs cost sorted input several per cent
// against the plain loop, though the choice never left the branch there.
template <class T, class Z, bool OhneSprung>
inline void EntnehmenSolange(T* const f, int32_t& n, HeapWahl& wahl, int32_t& ende) {
  while (n > 1) {
    const int32_t vorher = ende;
    ende = Entnehmen<T, Z, OhneSprung>(f, n);
    if (n % HeapWahl::kBlock == 0) [[unlikely]] {
      wahl.Probe(ende, vorher);
      if (wahl.ohneSprung != OhneSprung) return;
    }
  }
}

template <class T, class Z = OhneZaehlen>
void HeapSort(T* const f, const int32_t anzahl) {
  HeapAufbauen<T, Z>(f, anzahl);
  HeapWahl wahl{anzahl < HeapWahl::kKleinerHeap};
  int32_t n = anzahl;
  int32_t ende = 1;
  while (n > 1) {
    if (wahl.ohneSprung) {
      EntnehmenSolange<T, Z, true>(f, n, wahl, ende);
    } else {
      EntnehmenSolange<T, Z, false>(f, n, wahl, ende);
    }
  }
}

// Sorts f[l..r], 1 <= l <= r. The scans need no index tests: they stop at the
// pivot's value at the latest, and after an exchange at the elements exchanged.
// They walk with pointers, the part on the right is taken by going round
// again instead of by a call, and the function stays out of line, where gcc
// would inline it into itself (each faster as measured: MESSUNGEN.md).
// Comparisons and exchanges are the textbook's, in its order.
template <class T, class Z = OhneZaehlen>
[[gnu::noinline]] void QuickSortBereich(T* const f, int32_t l, const int32_t r) {
  for (;;) {
    const T p = f[(l + r) / 2];
    Z::Zuweisungen(1);
    T* a = f + l;
    T* b = f + r;
    do {
      while (Z::Vergleich(*a < p)) ++a;
      while (Z::Vergleich(p < *b)) --b;
      if (a <= b) {
        Tausche<T, Z>(*a, *b);
        ++a;
        --b;
      }
    } while (a <= b);
    const auto i = static_cast<int32_t>(a - f);
    const auto j = static_cast<int32_t>(b - f);
    if (l < j) QuickSortBereich<T, Z>(f, l, j);
    if (i >= r) return;
    l = i;
  }
}

}  // namespace kerne
