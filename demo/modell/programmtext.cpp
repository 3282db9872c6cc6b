// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/modell/programmtext.h"

#include <memory>

#include "lib/baseclss.h"
#include "lib/lifoclss.h"

uint32_t ProgrammZeilenZu(const DemoProgramm& programm, int32_t schritt, int32_t meldung,
                          int32_t nach) {
  for (const ProgrammSchritt& zeile : programm.schritte) {
    if ((zeile.schritt == kJederSchritt || zeile.schritt == schritt) && zeile.meldung == meldung &&
        (zeile.nach == kJederSchritt || zeile.nach == nach)) {
      return zeile.zeilen;
    }
  }
  return 0;
}

std::string StapelText(const TLifo* stapel) {
  if (!stapel || stapel->empty()) return "Stapel: leer";
  // The stack shows only its top: a copy is taken apart, right bound on top
  // of the left one.
  const std::unique_ptr<TBase> basis = stapel->copy();
  auto* kopie = static_cast<TLifo*>(basis.get());
  std::vector<std::string> teile;
  // Pairs come off top first, right bound then left, and each is put at the front, so pushes 5, 8,
  // 7, 8 read "5–8 7–8".
  while (!kopie->empty()) {
    const auto* rechts = dynamic_cast<const TInteger*>(kopie->top());
    const int32_t r = rechts ? rechts->getValue() : 0;
    kopie->pop();
    // A lone leftover element is dropped.
    if (kopie->empty()) break;
    const auto* links = dynamic_cast<const TInteger*>(kopie->top());
    const int32_t l = links ? links->getValue() : 0;
    kopie->pop();
    teile.insert(teile.begin(), std::to_string(l) + "–" + std::to_string(r));
  }
  std::string text = "Stapel:";
  for (const std::string& teil : teile) text += " " + teil;
  return text + " (oben)";
}

std::string ZeilenAnsage(const ProgrammStand& stand) {
  std::string ansage;
  for (size_t k = 0; k < stand.text.size(); ++k) {
    // Bit k + 1 stands for text[k], because ProgrammZeilen counts lines from 1.
    if (!(stand.zeilen & (uint32_t{1} << (k + 1)))) continue;
    if (!ansage.empty()) ansage += "; ";
    std::string zeile = stand.text[k];
    zeile.erase(0, zeile.find_first_not_of(' '));
    ansage += "Zeile " + std::to_string(k + 1) + ": " + zeile;
  }
  return ansage;
}
