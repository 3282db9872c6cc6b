// SPDX-License-Identifier: GPL-3.0-or-later
// The tree beside the bars: shown while a method that asks for it runs, with
// the window widened for it, and gone with the window's own width for every
// other method. With the code panel, panel and tree share one column.
#include <QMenuBar>
#include <algorithm>

#include "demo/fenster/baumanzeige.h"
#include "demo/fenster/main2.h"
#include "demo/fenster/programmtafel.h"
#include "oberflaeche/insbild.h"

namespace {

// Right of the bars, from the height of "&Zurück" down to the memo's bottom.
constexpr int kBaumLinks = 497;
constexpr int kBaumOben = 56;
constexpr int kRand = 8;
// Under the shorter panel, in the middle of its column.
constexpr int kBaumUnterTafelLinks =
    kProgrammtafelLinks + (kProgrammtafelBreite - TBaum::kBreite) / 2;
constexpr int kBaumUnterTafelOben = kProgrammtafelOben + kProgrammtafelHoeheMitBaum + kRand;
static_assert(kBaumUnterTafelOben + TBaum::kHoehe + kRand == kForm2InnenHoeheMitBaum);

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
  // Right of the bars stands the code panel, or the tree while its method
  // runs, or the panel with the tree under it; with neither, the window has
  // exactly its laid-out size. Practice adds its rows under the memo.
  const bool baum = !Baum->isHidden();
  const bool tafel = !Programmtafel->isHidden();
  int breite = kForm2InnenBreite;
  int hoehe = kInnenHoehe + uebenZusatz_;
  if (tafel) {
    breite = kForm2BreiteMitProgrammtext;
    Programmtafel->HoeheSetzen(baum ? kProgrammtafelHoeheMitBaum : kInnenHoehe - 2 * kRand);
    if (baum) {
      Baum->move(kBaumUnterTafelLinks, kBaumUnterTafelOben);
      hoehe = std::max(hoehe, kForm2InnenHoeheMitBaum);
    }
  } else if (baum) {
    Baum->move(kBaumLinks, kBaumOben);
    breite = kBaumLinks + TBaum::kBreite + kRand;
  }
  resize(breite, hoehe + menuBar()->sizeHint().height());
  // Grown past the screen's edge, as on a projector's zoom, it comes back.
  if (isVisible()) InsBildRuecken(this);
}
