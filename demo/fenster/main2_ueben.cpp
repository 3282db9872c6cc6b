// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration window's practice: two entries of "&Ablauf", the
// practice's controls (TUebenLeiste) and clicks and keys on the bars. The
// window only translates clicks and keys; what is asked, what is right and
// every sentence come from Ueben.
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "demo/fenster/main2.h"
#include "demo/fenster/rechteck.h"
#include "demo/fenster/uebenleiste.h"
#include "demo/modell/ueben.h"
#include "oberflaeche/meldung.h"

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

  UebenLeiste = new TUebenLeiste(centralWidget());
  connect(UebenLeiste, &TUebenLeiste::Antwort, this, [this](size_t antwort) {
    AbgesichertAusfuehren([this, antwort] { AntwortClick(antwort); }, this);
  });
  connect(UebenLeiste, &TUebenLeiste::TippGewuenscht, this, Abgesichert(this, &TForm2::TippClick));
  for (size_t k = 0; k < 10; ++k) {
    GroupBoxen[k]->installEventFilter(this);
    Rechtecke[k]->installEventFilter(this);
  }
}

void TForm2::UebenUmschalten() {
  AutomatikAnhalten();
  const UebenModus modus = Vorhersagen->isChecked()       ? UebenModus::Vorhersagen
                           : SelbstSortieren->isChecked() ? UebenModus::SelbstSortieren
                                                          : UebenModus::Aus;
  // The two toggles of one switch-over come one after the other; act once.
  if (modus == ueben_->Modus()) return;
  ueben_->ModusSetzen(modus);
  const bool an = modus != UebenModus::Aus;
  // Bars are reached with Tab while practising only.
  for (QGroupBox* box : GroupBoxen) box->setFocusPolicy(an ? Qt::StrongFocus : Qt::NoFocus);
  uebenZusatz_ = TUebenLeiste::Zusatzhoehe(modus);
  RechtsAnordnen();
  UebenLeiste->Anordnen(modus);
  if (!an) {
    for (QGroupBox* box : GroupBoxen) box->setAccessibleDescription(QString());
    BitBtnWeiter->setEnabled(weiterGewuenscht_);
    Automatisch->setEnabled(weiterGewuenscht_);
    return;
  }
  UebenZeigen();
}

void TForm2::UebenZeigen() {
  if (ueben_->Modus() == UebenModus::Aus) return;
  const UebenAnsicht ansicht = ueben_->Ansicht();
  UebenLeiste->Zeigen(ansicht);
  // What a screen reader hears on a bar: the question it may answer.
  const QString hinweis = QString::fromStdString(ansicht.balkenHinweis);
  for (QGroupBox* box : GroupBoxen) box->setAccessibleDescription(hinweis);

  BitBtnWeiter->setEnabled(weiterGewuenscht_ && ueben_->WeiterErlaubt());
  // Automatic play would answer for the pupil.
  Automatisch->setEnabled(false);
}

void TForm2::BalkenGewaehlt(int32_t stelle) {
  if (ueben_->Waehlen(stelle)) UebenZeigen();
}

void TForm2::AntwortClick(size_t antwort) {
  if (ueben_->Antworten(antwort)) UebenZeigen();
}

void TForm2::TippClick() {
  if (ueben_->TippVerlangen()) UebenZeigen();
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
        // Enter picks the bar only where a bar is asked for; anywhere else
        // it is the window's Enter, which steps on or says what is awaited.
        const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
        if (taste == Qt::Key_Space || (enter && ueben_->WahlErwartet())) {
          AbgesichertAusfuehren([&] { BalkenGewaehlt(stelle); }, this);
          return true;
        }
        if (enter) {
          AbgesichertAusfuehren([&] { EnterDruecken(); }, this);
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
