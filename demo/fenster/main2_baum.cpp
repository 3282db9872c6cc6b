// SPDX-License-Identifier: GPL-3.0-or-later
// Right of the bars: the code panel while "Programmtext zeigen" is on, and
// the tree while a method that asks for it runs, each widening the window
// for it; without them the window has its own width. With both, panel and
// tree share one column. Everything that places them is here.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <algorithm>

#include "demo/fenster/baumanzeige.h"
#include "demo/fenster/main2.h"
#include "demo/fenster/programmtafel.h"
#include "oberflaeche/insbild.h"
#include "oberflaeche/meldung.h"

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

// Where the choice of the code panel is remembered, beside the zoom.
const QString kProgrammtextSchluessel = QStringLiteral("Anzeige/Programmtext");

}  // namespace

void TForm2::BaumAnlegen(QWidget* innen) {
  std::array<TRechteck*, 8> balken{};
  for (size_t k = 0; k < 8; ++k) balken[k] = Rechtecke[k + 2];
  Baum = new TBaum(balken, innen);
  Baum->move(kBaumLinks, kBaumOben);
  Baum->hide();
}

void TForm2::ProgrammtafelAnlegen(QWidget* innen) {
  // Beside the step buttons, under the bars: room the layout leaves empty.
  Anzahlen = new QLabel(PanelDemo);
  Anzahlen->move(208, 148);
  // Made at its full height, for which it chooses its font.
  Programmtafel = new TProgrammtafel(innen, QRect(kProgrammtafelLinks, kProgrammtafelOben,
                                                  kProgrammtafelBreite, kInnenHoehe - 2 * kRand));
  Programmtafel->hide();

  Ablauf->addSeparator();
  ProgrammtextZeigen = Ablauf->addAction(QStringLiteral("&Programmtext zeigen"));
  ProgrammtextZeigen->setObjectName(QStringLiteral("ProgrammtextZeigen"));
  ProgrammtextZeigen->setCheckable(true);
  ProgrammtextZeigen->setShortcut(QKeySequence(Qt::Key_F4));
  ProgrammtextZeigen->setChecked(QSettings().value(kProgrammtextSchluessel, false).toBool());
  connect(ProgrammtextZeigen, &QAction::toggled, this,
          Abgesichert(this, &TForm2::ProgrammtextClick));
  ProgrammStandZeigen(demo_.Programmstand());
}

void TForm2::ProgrammtextClick(bool an) {
  QSettings().setValue(kProgrammtextSchluessel, an);
  ProgrammtafelAnwenden(an);
}

void TForm2::ProgrammtafelAnwenden(bool an) {
  Programmtafel->setVisible(an);
  RechtsAnordnen();
}

void TForm2::ProgrammStandZeigen(const ProgrammStand& stand) {
  Programmtafel->StandZeigen(stand);
  Anzahlen->setText(QString::fromStdString(stand.anzahlen));
  Anzahlen->adjustSize();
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
