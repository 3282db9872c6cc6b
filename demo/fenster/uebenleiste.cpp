// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/fenster/uebenleiste.h"

#include <QLabel>
#include <QPushButton>

#include "oberflaeche/schrift.h"
#include "oberflaeche/zugang.h"

namespace {

// Below the memo: the answer J in the strip the window has anyway, the
// answer N in one more row that Vorhersagen adds.
constexpr int kUnterMemo = 339;
constexpr int kZeile = 28;

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TUebenLeiste::TUebenLeiste(QWidget* flaeche) : QObject(flaeche) {
  // Above the bars, over the window's width: room for two lines, as the
  // refusals of Quick-Sort need them.
  frageZeile_ = new QLabel(flaeche);
  frageZeile_->setGeometry(8, 4, 548, 34);
  frageZeile_->setFont(Programmschrift(12, true));
  frageZeile_->setWordWrap(true);
  frageZeile_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  stand_ = new QLabel(flaeche);
  stand_->setFont(Programmschrift(11, false));

  auto knopf = [flaeche](const char* name, const QString& text, int links, int oben, int breite) {
    auto* k = new QPushButton(text, flaeche);
    k->setObjectName(QString::fromLatin1(name));
    k->setFont(Programmschrift(11, false));
    k->setGeometry(links, oben, breite, 25);
    k->setFocusPolicy(Qt::ClickFocus);
    k->hide();
    return k;
  };
  antwortJ_ = knopf("AntwortJ", QString(), 8, kUnterMemo, 481);
  antwortN_ = knopf("AntwortN", QString(), 8, kUnterMemo + kZeile, 481);
  tipp_ = knopf("TippKnopf", QStringLiteral("&Tipp"), 8, kUnterMemo, 120);
  tipp_->setToolTip(QStringLiteral("F1: welche zwei Elemente als Nächstes verglichen werden"));
  connect(antwortJ_, &QPushButton::clicked, this, [this] { emit Antwort(0); });
  connect(antwortN_, &QPushButton::clicked, this, [this] { emit Antwort(1); });
  connect(tipp_, &QPushButton::clicked, this, &TUebenLeiste::TippGewuenscht);

  Benennen(frageZeile_, "FrageZeile", QStringLiteral("Frage"));
  Benennen(stand_, "UebenStand", QStringLiteral("Punktestand"));
  // Their sentences follow each question; until the first they say which key.
  Benennen(antwortJ_, "AntwortJ", QStringLiteral("Antwort J"));
  Benennen(antwortN_, "AntwortN", QStringLiteral("Antwort N"));
  Benennen(tipp_, "TippKnopf", QStringLiteral("Tipp"),
           QStringLiteral("Zeigt, welche zwei Elemente als Nächstes verglichen werden"));
  frageZeile_->hide();
  stand_->hide();
}

int TUebenLeiste::Zusatzhoehe(UebenModus modus) {
  return modus == UebenModus::Vorhersagen ? kZeile : 0;
}

void TUebenLeiste::Anordnen(UebenModus modus) {
  // The score: beside the method's name, or beside the hint below the memo.
  if (modus == UebenModus::SelbstSortieren) {
    stand_->setGeometry(136, kUnterMemo + 4, 353, 18);
  } else {
    stand_->setGeometry(200, 50, 200, 18);
  }
  if (modus == UebenModus::Aus) {
    frageZeile_->hide();
    stand_->hide();
    antwortJ_->hide();
    antwortN_->hide();
    tipp_->hide();
  }
}

void TUebenLeiste::Zeigen(const UebenAnsicht& ansicht) {
  frageZeile_->setText(Text(ansicht.frage));
  frageZeile_->setAccessibleDescription(Text(ansicht.frage));
  frageZeile_->setVisible(!ansicht.frage.empty());
  stand_->setText(Text(ansicht.stand));
  stand_->setVisible(!ansicht.stand.empty());

  const bool antworten = ansicht.antworten.size() == 2 && ansicht.antwortNamen.size() == 2;
  antwortJ_->setVisible(antworten);
  antwortN_->setVisible(antworten);
  if (antworten) {
    antwortJ_->setText(Text(ansicht.antworten[0]));
    antwortN_->setText(Text(ansicht.antworten[1]));
    antwortJ_->setAccessibleName(Text(ansicht.antwortNamen[0]));
    antwortN_->setAccessibleName(Text(ansicht.antwortNamen[1]));
  }
  tipp_->setVisible(ansicht.tipp);
  tipp_->setEnabled(ansicht.tippMoeglich);
}
