// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The method's program beside the demonstration: each method brings a short
// German pseudocode and a table that says which of its lines a press
// performed, keyed by the step the press began at and the message it wrote.
// The window only draws what the model derives from them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "demo/modell/demofenster.h"

class tsortdemo;
class TLifo;

// A set of lines: bit k stands for line k, counted from 1.
template <typename... Zeile>
constexpr uint32_t ProgrammZeilen(Zeile... zeile) {
  return ((uint32_t{1} << zeile) | ... | 0u);
}

// A press that began at step `schritt` (kJederSchritt: whichever) and wrote
// message `meldung` (0: none) performed the statements of `zeilen`; where the
// same beginning and message may end a loop or not, `nach` tells them apart
// by the step the press ended at.
inline constexpr int32_t kJederSchritt = 0;
struct ProgrammSchritt {
  int32_t schritt;
  int32_t meldung;
  uint32_t zeilen;
  int32_t nach = kJederSchritt;
};

struct DemoProgramm {
  std::span<const char* const> text;  // one entry a line, indented by blanks
  std::span<const ProgrammSchritt> schritte;
  // The step machine's variables with their values, one entry a line of the panel.
  std::vector<std::string> (*variablen)(const tsortdemo& demo) = nullptr;
};

// The lines of the first row that fits the press; none where no row does.
uint32_t ProgrammZeilenZu(const DemoProgramm& programm, int32_t schritt, int32_t meldung,
                          int32_t nach);

// The deferred parts on Quick-Sort's stack, bottom first: "Stapel: 5–8 7–8 (oben)",
// "Stapel: leer".
std::string StapelText(const TLifo* stapel);

// What a screen reader says of the lit lines: "Zeile 5: wenn Feld[j] > Feld[j+1] dann".
std::string ZeilenAnsage(const ProgrammStand& stand);
