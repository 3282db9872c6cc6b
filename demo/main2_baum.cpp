// SPDX-License-Identifier: GPL-3.0-or-later
// The tree beside the bars: shown while a method that asks for it runs, with
// the window widened for it, and gone with the window's own width for every
// other method.
#include "demo/baumanzeige.h"
#include "demo/main2.h"
#include "demo/programmtafel.h"

namespace {

// Right of the panel, from the height of "&Zurück" down to the memo's bottom.
constexpr int kBaumLinks = 497;
constexpr int kBaumOben = 56;
constexpr int kRand = 8;

}  // namespace

void TForm2::BaumAnlegen(QWidget* innen) {
  std::array<TRechteck*, 8> balken{};
  for (size_t k = 0; k < 8; ++k) balken[k] = Rechtecke[k + 2];
  Baum = new TBaum(balken, innen);
  Baum->move(kBaumLinks, kBaumOben);
  Baum->hide();
}

void TForm2::BaumZeigen(bool an) {
  if (an == !Baum->isHidden()) return;
  Baum->setVisible(an);
  RechtsAnordnen();
}

void TForm2::RechtsAnordnen() {
  // Right of the bars stands the tree while its method runs, the code panel
  // right of it; with neither, the window has exactly its laid-out width.
  const bool baum = !Baum->isHidden();
  int breite = baum ? kBaumLinks + TBaum::kBreite + kRand : kForm2InnenBreite;
  if (!Programmtafel->isHidden()) {
    const int links = baum ? breite : kProgrammtafelLinks;
    Programmtafel->move(links, Programmtafel->y());
    breite = links + kProgrammtafelBreite + kRand;
  }
  resize(breite, height());
}
