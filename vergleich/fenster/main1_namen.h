// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <string>

class TForm1;

// Gives every control of the comparison window its name from the layout as
// object name, and a German accessible name for screen readers.
void Form1Benennen(TForm1& form);

// The exact seconds of a result as a listener hears them: "1,234 Sekunden"
// for the tooltip "1,234 s"; empty stays empty.
QString SekundenHoerbar(const std::string& sekunden);
