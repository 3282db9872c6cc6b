// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The narration: every step explains itself in one or two German lines,
// chosen by a message number and filled with up to three positions.
#include <cstdint>
#include <string>
#include <vector>

// The message numbers. The engines name them; the numbers themselves are
// those the window's narration has always used.
namespace meldung {
inline constexpr int32_t kVergleich = 1;                // A and B are compared
inline constexpr int32_t kTausch = 2;                   // an exchange of A and B begins
inline constexpr int32_t kSortiertBisElement = 3;       // end: A is in place, counts follow
inline constexpr int32_t kBereitsAnStelle = 4;          // Selection: the minimum is in place
inline constexpr int32_t kKopiere = 5;                  // a copy from A to B
inline constexpr int32_t kGroesstesAbgespalten = 10;    // Bubble: end of a pass
inline constexpr int32_t kSortiertOhneTausch = 11;      // end of Bubble: a pass without exchange
inline constexpr int32_t kSortiertLetzteZwei = 12;      // end of Bubble: the pass over two elements
inline constexpr int32_t kKeinTausch = 13;              // Bubble: the pair is in order
inline constexpr int32_t kKleinstesAbgespalten = 20;    // Selection: end of a pass
inline constexpr int32_t kNichtKleiner = 21;            // Selection: no new minimum
inline constexpr int32_t kNeuesMinimum = 22;            // Selection: A is the new minimum in B
inline constexpr int32_t kMinimumSuchen = 23;           // Selection: start of a pass over A..B
inline constexpr int32_t kKopiereAnMinimumStelle = 24;  // Selection: first copy of the exchange
inline constexpr int32_t kEinordnen = 30;               // Insertion: start of a pass
inline constexpr int32_t kEinfuegestelle = 31;          // Insertion: the insertion
inline constexpr int32_t kVerschieben = 32;             // Insertion: A moves up to C
inline constexpr int32_t kSucheVonLinks = 40;           // Quick: left scan compares A with B
inline constexpr int32_t kSucheVonRechts = 41;          // Quick: right scan compares A with B
inline constexpr int32_t kZerlegt = 42;                 // Quick: A..B is partitioned around C
inline constexpr int32_t kTeilfeld = 43;                // Quick: the next subarray A..B
inline constexpr int32_t kEinElement = 44;              // Quick: the subarray A..A is sorted
inline constexpr int32_t kSortiert = 45;                // end of Quick, counts follow
inline constexpr int32_t kVergleichselement = 46;       // Quick: the middle C of A..B goes to V
inline constexpr int32_t kLinksKleiner = 47;            // Quick: the left scan moves on
inline constexpr int32_t kLinksGroesserGleich = 48;     // Quick: the left scan stops
inline constexpr int32_t kRechtsGroesser = 49;          // Quick: the right scan moves on
inline constexpr int32_t kRechtsKleinerGleich = 50;     // Quick: the right scan stops
inline constexpr int32_t kGleichKeinTausch = 51;        // Quick: an equal pair stays
// Insertion without sentinel and binary insertion.
inline constexpr int32_t kAnfangErreicht = 60;      // the scan has passed 1: A goes to B uncompared
inline constexpr int32_t kKopiereSuchbereich = 61;  // A goes to V, the place lies in B..C
inline constexpr int32_t kMitteVergleich = 62;      // V against A, the middle of B..C
inline constexpr int32_t kRechtsVonMitte = 63;      // V is greater than A: the place is right of it
inline constexpr int32_t kMitteOderLinks = 64;      // V is not greater than A: A or left of it
inline constexpr int32_t kAufruecken = 65;          // A moves up to B to free the place C

// Shell-Sort and Heap-Sort; every other step of theirs says what the same
// step says in the methods above.
inline constexpr int32_t kSchrittweite = 70;     // Shell: a pass with gap A over 1..B
inline constexpr int32_t kEinordnenKette = 71;   // Shell: A goes into the chain below it, gap B
inline constexpr int32_t kHeapAufbauen = 80;     // Heap: A..B becomes a heap
inline constexpr int32_t kVersickern = 81;       // Heap: A sifts down in A..B
inline constexpr int32_t kKeineNachfolger = 82;  // Heap: A has no successor up to B, V goes to A
inline constexpr int32_t kHeapFertig = 83;       // Heap: A..B is a heap, its largest is at A
}  // namespace meldung

// "V" for -1, "H" for 0, the number otherwise.
std::string StellenText(int32_t stelle);
// The counts line beside the step buttons while a demonstration runs:
// "Vergleiche: 5   Zuweisungen: 9".
std::string AnzahlenZeile(int32_t vergleiche, int32_t zuweisungen);

// The lines of message nr with the positions a, b, c; the final messages add
// the counts line with vergleiche and zuweisungen. An unknown number gives
// one empty line.
std::vector<std::string> MeldungsZeilen(int32_t nr, int32_t a, int32_t b, int32_t c,
                                        int32_t vergleiche, int32_t zuweisungen);
