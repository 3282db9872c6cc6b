// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demonstrated methods, one row each: everything the dispatch, the
// window and the tests need to know of a method comes from its row. Each
// engine defines its row in its own file, beside its steps; the table lists
// the rows in the order of the window's menus.
#include <cstdint>
#include <optional>
#include <span>

#include "demo/modell/demo.h"
#include "demo/modell/programmtext.h"

// The final message with which a demonstration ends instead of a step.
struct DemoSchluss {
  int32_t nr;
  int32_t stelle;
};

// Why practice refuses a pupil's move: the first rule in a method's list
// that fits the move gives its sentence. "The next move" is the method's.
enum class Fehlzug : uint8_t {
  NichtBenachbart,    // the two places are not neighbours
  Geordnet,           // the left element is not greater than the right one
  NichtGroesserAlsV,  // two elements, the left one not greater than the element held in V
  MitV,               // names V, though the next move is not V's
  OhneV,              // leaves out V, though V goes to its place next
  FalscheStelle,      // V and a place that is not the one it goes to next
  AndererAbstand,     // two elements not as far apart as the method moves one
  KeinKind,           // no element k and its child 2k or 2k + 1
  KleineresKind,      // a child whose sibling in the heap is larger
  Sonst,              // any move other than the method's next one
};
struct Ablehnung {
  Fehlzug regel;
  const char* satz;
};

// Practice: a pupil's move that is one press of the narration, the press
// that writes message meldung; von and nach say which of its positions
// (0 a, 1 b, 2 c) the pupil names. An exchange's move also takes the silent
// presses after it that complete the exchange.
struct Einzelzug {
  int32_t meldung;
  uint8_t von;
  uint8_t nach;
  bool tausch = false;
};

// One row; the engines fill it with designated initializers, so that a column
// added later (the method's code text, its practice sentences) keeps its
// default in every row that does not name it.
struct DemoVerfahren {
  char buchstabe = 0;     // tsortdemo::Verfahren while the method runs
  const char* name = "";  // shown in SortierInfo and in the title of the dialog for own numbers
  const char* kurz = "";  // ends the object names of its menu entries ("EigeneWerteBubble")
  void (tsortdemo::*starten)() = nullptr;
  void (tsortdemo::*schritt)() = nullptr;
  // Asked before each step whether the demonstration ends instead, and with
  // which message; none where the engine shows its final message itself.
  std::optional<DemoSchluss> (*schluss)(const tsortdemo& demo) = nullptr;
  // The engine keeps tsortdemo::Stapel: the clearing press and abort release it.
  bool stapel = false;
  // The engine colours the index labels: abort turns all eight black.
  bool indexLabels = false;
  // The method's program for the code panel, defined beside its engine; none
  // leaves the panel empty.
  const DemoProgramm* programm = nullptr;
  // The window shows the eight positions as a binary tree beside the bars.
  bool baum = false;
  // A method beyond the first four: the caption of its submenu under
  // "&Weitere Verfahren". The four with menus of their own leave it empty.
  const char* weitereMenue = nullptr;
  // Practice: why a move is not the method's next one; a move no rule fits
  // gets the general sentence.
  std::span<const Ablehnung> ablehnungen = {};
  // Practice, Selbst sortieren: the pupil's moves as steps of the narration.
  // None: a move is an exchange, from the first press that changes an
  // element until the elements are the same values again.
  std::span<const Einzelzug> zuege = {};
  // Whether the pupil moves the element held in V too (the insertions).
  bool zugMitV = false;
  // Selbst sortieren's question, in the method's own verb; none asks which
  // two elements the method exchanges next.
  const char* zugFrage = nullptr;
};

extern const DemoVerfahren kBubbleSortVerfahren;
extern const DemoVerfahren kSelectionSortVerfahren;
extern const DemoVerfahren kInsertionSortVerfahren;
extern const DemoVerfahren kQuickSortVerfahren;
extern const DemoVerfahren kShakerSortVerfahren;
extern const DemoVerfahren kEinfuegenOhneMarkeVerfahren;
extern const DemoVerfahren kBinaeresEinfuegenVerfahren;

// The end test of the methods that insert the elements 2 to 8 in turn
// (Grenze): it ends them after the pass that inserted position 8.
std::optional<DemoSchluss> EinfuegenSchluss(const tsortdemo& demo);
extern const DemoVerfahren kShellSortVerfahren;
extern const DemoVerfahren kHeapSortVerfahren;

// Every method, in the order of the window's menus.
std::span<const DemoVerfahren* const> DemoVerfahrenTabelle();
// The row of a letter; none for 0 (no start yet) or a letter of no method.
const DemoVerfahren* DemoVerfahrenZu(char buchstabe);
