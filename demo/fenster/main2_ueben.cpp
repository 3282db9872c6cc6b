// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration window's practice: two entries of "&Ablauf", the line
// with the question above the bars, the score, the answer buttons and the
// hint below the memo. The window only translates clicks and keys; what is
// asked and what is right comes from Ueben.
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "demo/modell/erzaehlung.h"
#include "demo/fenster/main2.h"
#include "demo/fenster/rechteck.h"
#include "demo/modell/ueben.h"
#include "demo/modell/verfahrenstabelle.h"
#include "oberflaeche/meldung.h"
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

void TForm2::UebenAnlegen() {
  Ablauf->addSeparator();
  auto* gruppe = new QActionGroup(this);
  // At most one of the two, and none at all.
  gruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto modus = [this, gruppe](const char* name, const QString& text) {
    QAction* aktion = Ablauf->addAction(text);
    aktion->setObjectName(QString::fromLatin1(name));
    aktion->setCheckable(true);
    gruppe->addAction(aktion);
    connect(aktion, &QAction::toggled, this,
            [this] { AbgesichertAusfuehren([this] { UebenUmschalten(); }, this); });
    return aktion;
  };
  Vorhersagen = modus("Vorhersagen", QStringLiteral("&Vorhersagen"));
  SelbstSortieren = modus("SelbstSortieren", QStringLiteral("&Selbst sortieren"));

  QWidget* innen = centralWidget();
  // Above the bars, over the window's width: room for two lines, as the
  // refusals of Quick-Sort need them.
  FrageZeile = new QLabel(innen);
  FrageZeile->setGeometry(8, 4, 548, 34);
  FrageZeile->setFont(Programmschrift(12, true));
  FrageZeile->setWordWrap(true);
  FrageZeile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  UebenStand = new QLabel(innen);
  UebenStand->setFont(Programmschrift(11, false));

  auto knopf = [this, innen](const char* name, const QString& text, int links, int oben,
                             int breite) {
    auto* k = new QPushButton(text, innen);
    k->setObjectName(QString::fromLatin1(name));
    k->setFont(Programmschrift(11, false));
    k->setGeometry(links, oben, breite, 25);
    k->setFocusPolicy(Qt::ClickFocus);
    k->hide();
    return k;
  };
  AntwortJ = knopf("AntwortJ", QString(), 8, kUnterMemo, 481);
  AntwortN = knopf("AntwortN", QString(), 8, kUnterMemo + kZeile, 481);
  TippKnopf = knopf("TippKnopf", QStringLiteral("&Tipp"), 8, kUnterMemo, 120);
  TippKnopf->setToolTip(QStringLiteral("F1: welche zwei Elemente als Nächstes verglichen werden"));
  connect(AntwortJ, &QPushButton::clicked, this,
          [this] { AbgesichertAusfuehren([this] { AntwortClick(0); }, this); });
  connect(AntwortN, &QPushButton::clicked, this,
          [this] { AbgesichertAusfuehren([this] { AntwortClick(1); }, this); });
  connect(TippKnopf, &QPushButton::clicked, this, Abgesichert(this, &TForm2::TippClick));

  Benennen(FrageZeile, "FrageZeile", QStringLiteral("Frage"));
  Benennen(UebenStand, "UebenStand", QStringLiteral("Punktestand"));
  // Their sentences follow each question; until the first they say which key.
  Benennen(AntwortJ, "AntwortJ", QStringLiteral("Antwort J"));
  Benennen(AntwortN, "AntwortN", QStringLiteral("Antwort N"));
  Benennen(TippKnopf, "TippKnopf", QStringLiteral("Tipp"),
           QStringLiteral("Zeigt, welche zwei Elemente als Nächstes verglichen werden"));
  for (size_t k = 0; k < 10; ++k) {
    GroupBoxen[k]->installEventFilter(this);
    Rechtecke[k]->installEventFilter(this);
  }
  FrageZeile->hide();
  UebenStand->hide();
}

void TForm2::UebenUmschalten() {
  AutomatikAnhalten();
  const UebenModus modus = Vorhersagen->isChecked()       ? UebenModus::Vorhersagen
                           : SelbstSortieren->isChecked() ? UebenModus::SelbstSortieren
                                                          : UebenModus::Aus;
  // The two toggles of one switch-over come one after the other; act once.
  if (modus == ueben_->Modus()) return;
  ersteWahl_.reset();
  rueckmeldung_.clear();
  ueben_->ModusSetzen(modus);
  const bool an = modus != UebenModus::Aus;
  // Bars are reached with Tab while practising only.
  for (QGroupBox* box : GroupBoxen) box->setFocusPolicy(an ? Qt::StrongFocus : Qt::NoFocus);
  const int zusatz = modus == UebenModus::Vorhersagen ? kZeile : 0;
  uebenZusatz_ = zusatz;
  RechtsAnordnen();
  // The score: beside the method's name, or beside the hint below the memo.
  if (modus == UebenModus::SelbstSortieren) {
    UebenStand->setGeometry(136, kUnterMemo + 4, 353, 18);
  } else {
    UebenStand->setGeometry(200, 50, 200, 18);
  }
  if (!an) {
    FrageZeile->hide();
    UebenStand->hide();
    AntwortJ->hide();
    AntwortN->hide();
    TippKnopf->hide();
    for (QGroupBox* box : GroupBoxen) box->setAccessibleDescription(QString());
    BitBtnWeiter->setEnabled(weiterGewuenscht_);
    Automatisch->setEnabled(weiterGewuenscht_);
    return;
  }
  UebenZeigen();
}

void TForm2::UebenZeigen() {
  const UebenModus modus = ueben_->Modus();
  if (modus == UebenModus::Aus) return;
  const bool laeuft = ueben_->Aktiv() && !demo_.Fertig;
  const DemoVerfahren* verfahren = DemoVerfahrenZu(demo_.Verfahren);
  const std::string name = verfahren ? verfahren->name : "";

  std::string frage;
  std::string stand;
  if (modus == UebenModus::Vorhersagen) {
    frage = ueben_->FrageText();
    if (ueben_->Aktiv()) stand = ueben_->Punktestand();
  } else {
    if (laeuft) frage = "Welche zwei Elemente tauscht " + name + " als Nächstes?";
    if (!rueckmeldung_.empty()) frage = rueckmeldung_;
    if (ueben_->Aktiv()) {
      stand = "Eigene Züge: " + std::to_string(ueben_->EigeneZuege()) +
              "   Fehlversuche: " + std::to_string(ueben_->Fehlversuche()) +
              "   Tipps: " + std::to_string(ueben_->Tipps());
    }
  }
  if (ersteWahl_ && !frage.empty()) frage += "  Gewählt: " + StellenText(*ersteWahl_);
  FrageZeile->setText(Text(frage));
  FrageZeile->setAccessibleDescription(Text(frage));
  FrageZeile->setVisible(!frage.empty());
  UebenStand->setText(Text(stand));
  UebenStand->setVisible(!stand.empty());

  const UebenFrage& offen = ueben_->Frage();
  const bool ergebnis = offen.art == UebenFrage::Art::Ergebnis && offen.antworten.size() == 2;
  AntwortJ->setVisible(ergebnis);
  AntwortN->setVisible(ergebnis);
  if (ergebnis) {
    AntwortJ->setText(QStringLiteral("J: ") + Text(offen.antworten[0]));
    AntwortN->setText(QStringLiteral("N: ") + Text(offen.antworten[1]));
    AntwortJ->setAccessibleName(Text("Antwort J: " + offen.antworten[0]));
    AntwortN->setAccessibleName(Text("Antwort N: " + offen.antworten[1]));
  }
  TippKnopf->setVisible(modus == UebenModus::SelbstSortieren);
  TippKnopf->setEnabled(laeuft);

  // What a screen reader hears on a bar: the question it may answer.
  const bool waehlen =
      laeuft && (offen.art == UebenFrage::Art::Paar || modus == UebenModus::SelbstSortieren);
  const QString hinweis =
      waehlen ? Text(frage) + QStringLiteral(" Leertaste wählt dieses Element.") : QString();
  for (QGroupBox* box : GroupBoxen) box->setAccessibleDescription(hinweis);

  BitBtnWeiter->setEnabled(weiterGewuenscht_ && ueben_->WeiterErlaubt());
  // Automatic play would answer for the pupil.
  Automatisch->setEnabled(false);
}

void TForm2::BalkenGewaehlt(int32_t stelle) {
  const UebenModus modus = ueben_->Modus();
  const bool paarFrage =
      modus == UebenModus::Vorhersagen && ueben_->Frage().art == UebenFrage::Art::Paar;
  if (!paarFrage && !(modus == UebenModus::SelbstSortieren && ueben_->Aktiv() && !demo_.Fertig)) {
    return;
  }
  if (!ersteWahl_ || *ersteWahl_ == stelle) {
    // A second click on the same bar takes the choice back.
    ersteWahl_ = ersteWahl_ ? std::nullopt : std::optional<int32_t>(stelle);
    UebenZeigen();
    return;
  }
  const int32_t erste = *ersteWahl_;
  ersteWahl_.reset();
  if (paarFrage) {
    ueben_->PaarAntworten(erste, stelle);
  } else {
    const Ueben::Zugantwort antwort = ueben_->Zug(erste, stelle);
    rueckmeldung_ = antwort.satz;
  }
  UebenZeigen();
}

void TForm2::AntwortClick(size_t antwort) {
  if (ueben_->Frage().art != UebenFrage::Art::Ergebnis) return;
  ueben_->ErgebnisAntworten(antwort);
  UebenZeigen();
}

void TForm2::TippClick() {
  if (ueben_->Modus() != UebenModus::SelbstSortieren || !ueben_->Aktiv() || demo_.Fertig) return;
  rueckmeldung_ = ueben_->Tipp();
  UebenZeigen();
}

bool TForm2::UebenTaste(QKeyEvent* ereignis) {
  if (ueben_->Modus() == UebenModus::Aus || ereignis->modifiers() & ~Qt::KeypadModifier) {
    return false;
  }
  const int taste = ereignis->key();
  if (taste >= Qt::Key_1 && taste <= Qt::Key_8) {
    BalkenGewaehlt(taste - Qt::Key_0);
  } else if (taste == Qt::Key_V) {
    BalkenGewaehlt(-1);
  } else if (taste == Qt::Key_H) {
    BalkenGewaehlt(0);
  } else if (taste == Qt::Key_J) {
    AntwortClick(0);
  } else if (taste == Qt::Key_N) {
    AntwortClick(1);
  } else if (taste == Qt::Key_F1) {
    TippClick();
  } else {
    return false;
  }
  return true;
}

bool TForm2::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ueben_ && ueben_->Modus() != UebenModus::Aus) {
    for (size_t k = 0; k < 10; ++k) {
      if (objekt != GroupBoxen[k] && objekt != Rechtecke[k]) continue;
      const int32_t stelle = static_cast<int32_t>(k) - 1;
      if (ereignis->type() == QEvent::MouseButtonPress &&
          static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        AbgesichertAusfuehren([&] { BalkenGewaehlt(stelle); }, this);
        return true;
      }
      if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter) {
          AbgesichertAusfuehren([&] { BalkenGewaehlt(stelle); }, this);
          return true;
        }
      }
      // The focused bar shows it on its position label.
      if (ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::FocusOut) {
        QFont schrift = Labels[k]->font();
        schrift.setUnderline(ereignis->type() == QEvent::FocusIn);
        Labels[k]->setFont(schrift);
      }
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}
