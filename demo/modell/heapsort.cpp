// SPDX-License-Identifier: GPL-3.0-or-later
// Heap-Sort step by step, as the comparison times it: the heap is built by
// sifting down the positions 4, 3, 2, 1 of the whole field; then the root is
// exchanged with the heap's last element, which is split off, and the new
// root sifts down in the smaller heap, down to a heap of one element. The
// children of position k are 2k and 2k + 1; the window draws them as a tree.
//
// Links is the position the building sifts down next (0 once the heap
// stands), Rechts the heap's last position, Lauf the place the sifting
// element would take (it waits in V) and LaufRechts the child it is held
// against. V holds the core's element held aside and H its exchange cell, so
// the counts are the core's, also the two assignments of the last sift-down
// in a heap of one element.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/schritthilfen.h"
#include "demo/modell/verfahrenstabelle.h"

namespace {

// The step after the sift-down in the heap of one element: the end.
constexpr int32_t kHeapSortEnde = 14;

std::optional<DemoSchluss> HeapSortSchluss(const tsortdemo& demo) {
  if (demo.Schritt != kHeapSortEnde) return std::nullopt;
  return DemoSchluss{meldung::kSortiertBisElement, 1};
}

// The program in the code panel: n is Rechts, k is Lauf, j is LaufRechts;
// Links is the position the building sifts down, 0 once the heap stands.
// Both loops call the same sift-down, whose head its first press lights.
constexpr const char* kHeapSortText[] = {
    "n ← 8",
    "für Links ← 4 abwärts bis 1",
    "  versickere(Links)",
    "solange n ≥ 2",
    "  tausche Feld[1], Feld[n]",
    "  n ← n − 1",
    "  versickere(1)",
    "versickere(k):",
    "  V ← Feld[k]; j ← 2k",
    "  solange j ≤ n",
    "    wenn j < n dann",
    "      wenn Feld[j] < Feld[j+1] dann",
    "        j ← j + 1",
    "    wenn Feld[j] > V dann",
    "      Feld[k] ← Feld[j]; k ← j; j ← 2k",
    "    sonst Schleife verlassen",
    "  Feld[k] ← V",
};

constexpr ProgrammSchritt kHeapSortSchritte[] = {
    {1, meldung::kHeapAufbauen, ProgrammZeilen(2)},
    {2, meldung::kVersickern, ProgrammZeilen(8)},
    {3, meldung::kKopiere, ProgrammZeilen(9)},
    {4, meldung::kVergleich, ProgrammZeilen(12)},
    {5, meldung::kRechtsGroesser, ProgrammZeilen(12, 13)},
    {5, meldung::kLinksGroesserGleich, ProgrammZeilen(12)},
    {6, meldung::kVergleich, ProgrammZeilen(14)},
    {7, meldung::kVerschieben, ProgrammZeilen(14, 15)},
    {7, meldung::kEinfuegestelle, ProgrammZeilen(14, 16, 17)},
    {8, meldung::kKeineNachfolger, ProgrammZeilen(10, 17)},
    {9, meldung::kHeapFertig, ProgrammZeilen(4)},
    {10, meldung::kTausch, ProgrammZeilen(5)},
    {11, 0, ProgrammZeilen(5)},
    {12, 0, ProgrammZeilen(5)},
    {13, meldung::kGroesstesAbgespalten, ProgrammZeilen(6)},
    {kJederSchritt, meldung::kSortiertBisElement, ProgrammZeilen(4)},
};

// j is the sift-down's own: it has a value from "j ← 2k" (the press that
// leaves step 3) until the sift-down ends. Before and after, LaufRechts still
// holds an earlier sift-down's j, which the panel must not show.
std::vector<std::string> HeapSortVariablen(const tsortdemo& demo) {
  const bool imVersickern = demo.Schritt >= 4 && demo.Schritt <= 8;
  return {"n = " + std::to_string(demo.Rechts) + "  Links = " + std::to_string(demo.Links) +
          "  k = " + std::to_string(demo.Lauf) +
          "  j = " + (imVersickern ? std::to_string(demo.LaufRechts) : std::string("–"))};
}

const DemoProgramm kHeapSortProgramm = {kHeapSortText, kHeapSortSchritte, &HeapSortVariablen};

constexpr Ablehnung kHeapSortAblehnungen[] = {
    {Fehlzug::KleineresKind, "Heap-Sort lässt von zwei Kindern das größere aufrücken"},
    {Fehlzug::KeinKind,
     "Heap-Sort lässt nur ein Kind an der Stelle 2k oder 2k+1 in die Lücke an der Stelle k "
     "aufrücken, und die Wurzel kommt erst ans Ende, wenn das Feld ein Heap ist"},
    {Fehlzug::Sonst,
     "Heap-Sort lässt ein Kind nur in die Lücke aufrücken, wenn es größer ist als das "
     "versickernde Element in V"},
};

// The larger child moves up into the gap; the root goes to the end.
constexpr Einzelzug kHeapSortZuege[] = {
    {meldung::kVerschieben, 0, 2},
    {meldung::kTausch, 0, 1, true},
};

}  // namespace

extern const DemoVerfahren kHeapSortVerfahren = {
    .buchstabe = 'P',
    .name = "Heap-Sort",
    .kurz = "Heap",
    .starten = &tsortdemo::HeapSortStarten,
    .schritt = &tsortdemo::HeapSortSchritt,
    .schluss = &HeapSortSchluss,
    .programm = &kHeapSortProgramm,
    .baum = true,
    .weitereMenue = "H&eap-Sort",
    .ablehnungen = kHeapSortAblehnungen,
    .zuege = kHeapSortZuege,
    .zugFrage =
        "Welches Element bewegt Heap-Sort als Nächstes wohin: ein Kind in die Lücke "
        "oder die Wurzel ans Ende?",
};

void tsortdemo::HeapSortStarten() {
  Links = 8 / 2;
  Rechts = 8;
  Lauf = Links;
  LaufRechts = 2 * Lauf;
  VerfahrenStarten(kHeapSortVerfahren);
}

// The sifting element has a place k and, at j = 2k, perhaps children: two,
// whose larger one is found first, one, or none.
void tsortdemo::HeapVersickernWeiter() {
  const int32_t j = LaufRechts;
  const int32_t n = Rechts;
  Schritt = j < n ? 4 : j == n ? 6 : 8;
}

// The element from V has its place: the building goes on with the next
// position, or the heap gives up its root.
void tsortdemo::HeapVersickert() {
  ElementeFaerben(-1, -1, Farbe::Schwarz);
  ++Zuweisungen;
  if (Links > 0) {
    --Links;
    Lauf = Links;
    Schritt = Links >= 1 ? 2 : 9;
  } else {
    Schritt = Rechts > 1 ? 10 : kHeapSortEnde;
  }
}

void tsortdemo::HeapSortSchritt() {
  int32_t& n = Rechts;
  int32_t& k = Lauf;
  int32_t& j = LaufRechts;
  switch (Schritt) {
    case 1:
      MeldungAusgeben(meldung::kHeapAufbauen, 1, n);
      Schritt = 2;
      break;
    case 2:
      MeldungAusgeben(meldung::kVersickern, k, n);
      Schritt = 3;
      break;
    case 3:
      MeldungAusgeben(meldung::kKopiere, k, -1);
      ElementKopieren(k, -1, Farbe::Schwarz);
      ++Zuweisungen;
      j = 2 * k;
      HeapVersickernWeiter();
      break;
    case 4:
      MeldungAusgeben(meldung::kVergleich, j, j + 1);
      ElementeFaerben(j, j + 1, Farbe::Rot);
      Schritt = 5;
      break;
    case 5:
      // The larger child goes on; of two equal ones the left, as in the core.
      // The sentences are those of Quick-Sort's scans.
      ++Vergleiche;
      if (Feld[j] < Feld[j + 1]) {
        MeldungAusgeben(meldung::kRechtsGroesser, j + 1, j);
        ElementeFaerben(j, j, Farbe::Schwarz);
        ++j;
      } else {
        MeldungAusgeben(meldung::kLinksGroesserGleich, j, j + 1);
        ElementeFaerben(j + 1, j + 1, Farbe::Schwarz);
      }
      Schritt = 6;
      break;
    case 6:
      MeldungAusgeben(meldung::kVergleich, -1, j);
      ElementeFaerben(-1, j, Farbe::Rot);
      Schritt = 7;
      break;
    case 7:
      ++Vergleiche;
      // A child equal to V stays where it is.
      if (Feld[j] > Feld[-1]) {
        MeldungAusgeben(meldung::kVerschieben, j, -1, k);
        ElementKopieren(j, k, Farbe::Schwarz);
        ElementeFaerben(-1, j, Farbe::Schwarz);
        ++Zuweisungen;
        k = j;
        j = 2 * k;
        HeapVersickernWeiter();
      } else {
        MeldungAusgeben(meldung::kEinfuegestelle, -1, k);
        ElementKopieren(-1, k, Farbe::Schwarz);
        ElementeFaerben(j, j, Farbe::Schwarz);
        HeapVersickert();
      }
      break;
    case 8:
      MeldungAusgeben(meldung::kKeineNachfolger, k, n);
      ElementKopieren(-1, k, Farbe::Schwarz);
      HeapVersickert();
      break;
    case 9:
      MeldungAusgeben(meldung::kHeapFertig, 1, n);
      Schritt = 10;
      break;
    case 10:
      MeldungAusgeben(meldung::kTausch, 1, n);
      ElementeFaerben(1, n, Farbe::Rot);
      TauschSchritt(1, 1, Byte(n));
      Schritt = 11;
      break;
    case 11:
      TauschSchritt(2, 1, Byte(n));
      Schritt = 12;
      break;
    case 12:
      TauschSchritt(3, 1, Byte(n));
      Zuweisungen += 3;
      ElementeFaerben(1, 1, Farbe::Schwarz);
      Schritt = 13;
      break;
    case 13:
      MeldungAusgeben(meldung::kGroesstesAbgespalten, n);
      ElementeFaerben(n, n, Farbe::Petrol);
      --n;
      k = 1;
      Schritt = 2;
      break;
    default:
      break;
  }
}
