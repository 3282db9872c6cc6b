// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who made the program: the one place for the values the Info box shows.
// The addresses are bare, the buttons prepend "http://" and "Mailto:".
inline constexpr const char* kHerstellerName =
    "Velmora-Projekt, Arbeitsgruppe Mathematik und Informatik (Beispielschule)";
inline constexpr const char* kHerstellerWebseite = "www.example.org";
inline constexpr const char* kHerstellerMail = "velmora@example.org";
