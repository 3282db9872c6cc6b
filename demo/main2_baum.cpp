// The tree beside the bars: shown while a method that asks for it runs, with
// the window widened for it, and gone with the window's own width for every
// other method.
#include "demo/baumanzeige.h"
#include "demo/main2.h"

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
  if (an) {
    groesseOhneBaum_ = size();
    Baum->show();
    const int breite = kBaumLinks + TBaum::kBreite + kRand;
    if (width() < breite) resize(breite, height());
  } else {
    Baum->hide();
    resize(groesseOhneBaum_);
  }
}
