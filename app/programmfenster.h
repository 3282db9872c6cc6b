// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows and how they know each other: made once here, for
// the program and for the tests that start it as a whole.
#include <memory>

class TAboutBox;
class TForm1;
class TForm2;
class TFormMessreihe;

// Destroyed in the reverse order of the members: the series window, the Info
// box and the demonstration window go before the comparison window, which
// owns both models.
struct Programmfenster {
  std::unique_ptr<TForm1> vergleich;
  std::unique_ptr<TForm2> demonstration;
  std::unique_ptr<TAboutBox> info;
  std::unique_ptr<TFormMessreihe> messreihe;

  Programmfenster();
  Programmfenster(Programmfenster&&) noexcept;
  Programmfenster& operator=(Programmfenster&&) noexcept;
  ~Programmfenster();
};

// The comparison window (HauptfensterErzeugen), the demonstration window on
// its model, the Info box and the series window sharing its measurement lock,
// each handed to the comparison window's menu. Empty (vergleich null) when the
// main window could not be made; a German box has then said why.
Programmfenster ProgrammfensterErzeugen();
