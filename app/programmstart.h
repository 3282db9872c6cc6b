// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

class TForm1;

// What the program sets up before its first window: the class library's
// registry and the boxes through which the library reports.
void ProgrammVorbereiten();

// Creates the main window. When the program cannot start (no memory for the
// arrays, no worker thread for the cores), a German box says why and the
// result is null; the program then ends with kStartFehlgeschlagen.
std::unique_ptr<TForm1> HauptfensterErzeugen();
inline constexpr int kStartFehlgeschlagen = 2;
