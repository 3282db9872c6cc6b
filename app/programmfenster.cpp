// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programmfenster.h"

#include "app/programmstart.h"
#include "app/unitabout.h"
#include "demo/fenster/main2.h"
#include "messreihe/fenster/messreihefenster.h"
#include "vergleich/fenster/main1.h"

// Defaulted here, where all four window classes are complete types, as destroying or
// move-assigning their unique_ptrs requires.
Programmfenster::Programmfenster() = default;
Programmfenster::Programmfenster(Programmfenster&&) noexcept = default;
Programmfenster& Programmfenster::operator=(Programmfenster&&) noexcept = default;
Programmfenster::~Programmfenster() = default;

Programmfenster ProgrammfensterErzeugen() {
  Programmfenster fenster;
  fenster.vergleich = HauptfensterErzeugen();
  // Without a main window the other windows are never made, so every pointer stays null.
  if (!fenster.vergleich) return fenster;
  TForm1& form1 = *fenster.vergleich;
  fenster.demonstration = std::make_unique<TForm2>(form1.SortDemo(), &form1);
  fenster.info = std::make_unique<TAboutBox>();
  // Handed over only once both exist, so form1's menu can reach them.
  form1.FensterSetzen(fenster.demonstration.get(), fenster.info.get());
  fenster.messreihe = std::make_unique<TFormMessreihe>(form1.Sperre());
  form1.MessreiheFensterSetzen(fenster.messreihe.get());
  return fenster;
}
