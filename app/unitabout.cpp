// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/unitabout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimerEvent>
#include <QUrl>

#include "app/hersteller.h"
#include "oberflaeche/meldung.h"
#include "oberflaeche/programmbild.h"
#include "oberflaeche/schrift.h"
#include "app/unitabout_namen.h"

#ifdef Q_OS_WIN
#include <shellapi.h>
#include <windows.h>
#endif

TAboutBox::TAboutBox(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setWindowTitle(QStringLiteral("Info"));
  setModal(false);
  setFont(Programmschrift());
  setFixedSize(kBreite, kHoehe);

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);  // the lowered outer bevel
  Panel1->setGeometry(8, 8, 401, 273);
  auto* innen = new QFrame(Panel1);  // the raised inner bevel
  innen->setFrameStyle(QFrame::Panel | QFrame::Raised);
  innen->setGeometry(2, 2, 397, 269);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setGeometry(8, 8, 121, 73);
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(Programmbild());
  ProductName = Beschriftung(Panel1, QStringLiteral("Velmora"), 136, 16);
  Version = Beschriftung(Panel1, QStringLiteral("Version 2.2"), 136, 40);
  Autor = Umbruchlabel(Panel1, QString::fromUtf8(kHerstellerName), QRect(8, 88, 263, 39));
  ButtonWebseite = new QPushButton(QString::fromUtf8(kHerstellerWebseite), Panel1);
  ButtonWebseite->setGeometry(40, 136, 97, 25);
  ButtonWebseite->setFocusPolicy(Qt::NoFocus);
  ButtonWebseite->setAutoDefault(false);
  ButtonMail = new QPushButton(QString::fromUtf8(kHerstellerMail), Panel1);
  ButtonMail->setGeometry(184, 136, 153, 25);
  ButtonMail->setAutoDefault(false);
  Label1 = Umbruchlabel(
      Panel1, QStringLiteral("Keine Garantie auf Fehlerfreiheit Benutzung auf eigenes Risiko"),
      QRect(8, 224, 151, 26));
  BitBtnSchliessen = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                     QStringLiteral("&Schließen"), this);
  BitBtnSchliessen->setGeometry(16, 304, 89, 25);
  BitBtnSchliessen->setDefault(true);

  connect(ButtonWebseite, &QPushButton::clicked, this,
          Abgesichert(this, &TAboutBox::ButtonWebseiteClick));
  connect(ButtonMail, &QPushButton::clicked, this, Abgesichert(this, &TAboutBox::ButtonMailClick));
  connect(BitBtnSchliessen, &QPushButton::clicked, this,
          Abgesichert(this, &TAboutBox::BitBtnSchliessenClick));
  AboutBoxBenennen(*this);
}

namespace {
// The window manager's frame around a top-level widget; empty while unknown.
QMargins Rahmen(const QWidget* fenster) {
  const QRect aussen = fenster->frameGeometry();
  const QRect innen = fenster->geometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}
}  // namespace

void TAboutBox::Zentrieren() {
  QScreen* bildschirm = screen();
  if (!bildschirm) return;
  // The window manager tells a window's frame only once the window is
  // mapped; until then the frame last seen, or that of another window of the
  // program, is the best guess. Nachpruefen() corrects a wrong guess.
  QMargins rahmen = Rahmen(this);
  if (rahmen.isNull()) rahmen = bekannterRahmen_;
  if (rahmen.isNull()) {
    for (const QWidget* anderes : QApplication::topLevelWidgets()) {
      if (anderes != this && anderes->isVisible() && !Rahmen(anderes).isNull()) {
        rahmen = Rahmen(anderes);
        break;
      }
    }
  }
  QRect aussen = QRect(QPoint(0, 0), size()).marginsAdded(rahmen);
  aussen.moveCenter(bildschirm->availableGeometry().center());
  // Moved before its window exists, a window keeps its frame's corner at the
  // position given, on this and every later showing.
  move(aussen.topLeft());
}

void TAboutBox::setVisible(bool sichtbar) {
  if (sichtbar && !isVisible()) {
    Zentrieren();
    nachpruefungen_ = 0;
    nachpruefen_.start(20, this);
  }
  QDialog::setVisible(sichtbar);
}

void TAboutBox::timerEvent(QTimerEvent* ereignis) {
  if (ereignis->timerId() != nachpruefen_.timerId()) {
    QDialog::timerEvent(ereignis);
    return;
  }
  // Once the frame is known: remember it, and centre again if it differed
  // from the guess. Without a frame (no window manager) give up after 2 s.
  const QMargins rahmen = Rahmen(this);
  if (!isVisible() || ++nachpruefungen_ > 100) {
    nachpruefen_.stop();
  } else if (!rahmen.isNull()) {
    nachpruefen_.stop();
    const bool neu = rahmen != bekannterRahmen_;
    bekannterRahmen_ = rahmen;
    if (neu) Zentrieren();
  }
}

void TAboutBox::AmDesktopOeffnen(const QString& adresse, bool maximiert) {
  // The result is ignored: without a browser or mail program nothing happens.
#ifdef Q_OS_WIN
  ShellExecuteA(nullptr, nullptr, adresse.toLocal8Bit().constData(), nullptr, nullptr,
                maximiert ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
#else
  (void)maximiert;  // the desktop's handlers choose their own window size
  QDesktopServices::openUrl(QUrl(adresse));
#endif
}

void TAboutBox::ButtonWebseiteClick() {
  oeffner_(QStringLiteral("http://") + ButtonWebseite->text(), true);
}

void TAboutBox::ButtonMailClick() {
  oeffner_(QStringLiteral("Mailto:") + ButtonMail->text(), true);
}

void TAboutBox::BitBtnSchliessenClick() {
  close();
}
