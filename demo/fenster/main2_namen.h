// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "demo/modell/demofenster.h"

class QLabel;
class QPlainTextEdit;
class TRechteck;

// Keep what a screen reader hears in step with the display: a bar after it
// was drawn, an index label after it was coloured, the narration after each
// new sentence (its accessible description follows the sentence, and Qt tells
// a listening screen reader of every change).
void BalkenBeschreiben(TRechteck* balken, int32_t stelle, int32_t wert, Farbe farbe);
void IndexBeschreiben(QLabel* label, int32_t stelle, Farbe farbe);
void SatzAnsagen(QPlainTextEdit* meldung, const std::string& satz);
