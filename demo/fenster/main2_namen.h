// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "demo/modell/demofenster.h"

class TForm2;

// Gives every control of the demonstration window (Form2 in the layout) its
// name from the layout as object name, and a German accessible name for screen readers.
void Form2Benennen(TForm2& form);

// Keep what a screen reader hears in step with the display: a bar after it
// was drawn, an index label after it was coloured, the narration after each
// new sentence (its accessible description follows the sentence, and Qt tells
// a listening screen reader of every change).
void BalkenBeschreiben(TForm2& form, int32_t stelle, int32_t wert, Farbe farbe);
void IndexBeschreiben(TForm2& form, int32_t stelle, Farbe farbe);
void SatzAnsagen(TForm2& form, const std::string& satz);
