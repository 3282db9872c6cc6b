// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/fenster/main1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <chrono>
#include <cstdlib>

#include "oberflaeche/insbild.h"
#include "oberflaeche/meldung.h"
#include "oberflaeche/schrift.h"
#include "vergleich/fenster/main1_namen.h"

namespace {

QLineEdit* Zeitfeld(QWidget* eltern, int links, int oben, int breite) {
  auto* feld = new QLineEdit(eltern);
  feld->setGeometry(links, oben, breite, 21);
  feld->setReadOnly(true);
  feld->setFocusPolicy(Qt::NoFocus);
  return feld;
}

// A method's name over its result field. The long names of direct insertion
// stand on two labels: "Direktes Einfügen" above, the variant below.
QString Name(Methode methode, int zeile = 0) {
  const QString name = QString::fromUtf8(VerfahrensName(methode));
  if (zeile == 0) return name;
  return zeile == 1 ? name.section(u' ', 0, 1) : name.section(u' ', 2);
}

const QString kMessreiheLaeuft =
    QStringLiteral("Eine Messreihe läuft; Vergleiche sind erst nach ihrem Ende möglich.");

}  // namespace

TForm1::TForm1() {
  Aufbauen();
  Form1Benennen(*this);
  FormCreate();
  // One worker for the program's life: a method's time holds no thread start.
  // It wakes this thread's event loop when a core is done.
  arbeiter_ = std::make_unique<TArbeiter>([] {
    QMetaObject::invokeMethod(
        qApp, [] {}, Qt::QueuedConnection);
  });
}

TForm1::~TForm1() = default;

void TForm1::Aufbauen() {
  setWindowTitle(QStringLiteral("Sortiervergleich"));
  setFont(Programmschrift());

  auto* menue = menuBar();
  Initialisieren = menue->addAction(QStringLiteral("&Initialisieren"));
  VergleichMenu = menue->addMenu(QStringLiteral("&Vergleich"));
  Vergleich = VergleichMenu->menuAction();
  Alle = VergleichMenu->addAction(QStringLiteral("&Alle Verfahren"));
  Hhere = VergleichMenu->addAction(QStringLiteral("&Höhere Verfahren"));
  VergleichMenu->addSeparator();
  MessreiheOeffnen = VergleichMenu->addAction(QStringLiteral("&Messreihe …"));
  Zeigen = menue->addAction(QStringLiteral("&Zeigen"));
  Info = menue->addAction(QStringLiteral("In&fo"));
  Demonstration = menue->addAction(QStringLiteral("&Demonstration"));
  Beenden = menue->addAction(QStringLiteral("&Beenden"));
  connect(Initialisieren, &QAction::triggered, this,
          Abgesichert(this, &TForm1::InitialisierenClick));
  connect(Alle, &QAction::triggered, this, Abgesichert(this, &TForm1::AlleClick));
  connect(Hhere, &QAction::triggered, this, Abgesichert(this, &TForm1::HhereClick));
  connect(MessreiheOeffnen, &QAction::triggered, this, Abgesichert(this, &TForm1::MessreiheClick));
  connect(&sperre_, &Messsperre::Geaendert, this, &TForm1::SperreGeaendert);
  connect(Zeigen, &QAction::triggered, this, Abgesichert(this, &TForm1::ZeigenClick));
  connect(Info, &QAction::triggered, this, Abgesichert(this, &TForm1::InfoClick));
  connect(Demonstration, &QAction::triggered, this, Abgesichert(this, &TForm1::DemonstrationClick));
  connect(Beenden, &QAction::triggered, this, Abgesichert(this, &TForm1::BeendenClick));

  auto* flaeche = new QWidget(this);
  setCentralWidget(flaeche);

  LabelEinfach = Beschriftung(flaeche, QStringLiteral("Einfache Verfahren"), 8, 16);
  LabelBubble = Beschriftung(flaeche, Name(Methode::Bubble), 8, 32);
  EditBubble = Zeitfeld(flaeche, 8, 48, 121);
  LabelShaker = Beschriftung(flaeche, Name(Methode::Shaker), 8, 72);
  EditShaker = Zeitfeld(flaeche, 8, 88, 121);
  LabelAuswahl = Beschriftung(flaeche, Name(Methode::Auswahl), 8, 112);
  EditAuswahl = Zeitfeld(flaeche, 8, 128, 121);
  LabelEinOhne1 = Beschriftung(flaeche, Name(Methode::EinOhneM, 1), 8, 152);
  LabelEinOhne2 = Beschriftung(flaeche, Name(Methode::EinOhneM, 2), 8, 168);
  EditEinOhneM = Zeitfeld(flaeche, 8, 184, 121);
  LabelEinMit1 = Beschriftung(flaeche, Name(Methode::EinMitM, 1), 8, 208);
  LabelEinMit2 = Beschriftung(flaeche, Name(Methode::EinMitM, 2), 8, 224);
  EditEinMitM = Zeitfeld(flaeche, 8, 240, 121);
  LabelEinMitBS1 = Beschriftung(flaeche, Name(Methode::EinMitBS, 1), 8, 264);
  LabelEinMitBS2 = Beschriftung(flaeche, Name(Methode::EinMitBS, 2), 8, 280);
  EditEinMitBS = Zeitfeld(flaeche, 8, 296, 121);
  LabelShell = Beschriftung(flaeche, Name(Methode::Shell), 8, 320);
  EditShell = Zeitfeld(flaeche, 8, 336, 121);
  LabelHoeher = Beschriftung(flaeche, QStringLiteral("Höhere Verfahren"), 136, 16);
  LabelHeap = Beschriftung(flaeche, Name(Methode::Heap), 136, 32);
  EditHeap = Zeitfeld(flaeche, 136, 48, 129);
  LabelQuick = Beschriftung(flaeche, Name(Methode::Quick), 136, 72);
  EditQuick = Zeitfeld(flaeche, 136, 88, 129);
  Ergebnisse = {EditBubble,   EditShaker, EditAuswahl, EditEinOhneM, EditEinMitM,
                EditEinMitBS, EditShell,  EditHeap,    EditQuick};

  LabelAnzAlle1 = Umbruchlabel(flaeche, QStringLiteral("Anzahl der Elemente für alle Verfahren"),
                               QRect(136, 136, 115, 26));
  LabelAnzAlle2 = Beschriftung(flaeche, QStringLiteral("000"), 136, 168);
  EditAnzAlle = Zeitfeld(flaeche, 136, 184, 129);
  UpDownAlle = new TUpDown(flaeche);
  UpDownAlle->setGeometry(249, 200, 16, 25);
  UpDownAlle->Min = 5000;
  UpDownAlle->Max = 32000;
  UpDownAlle->Increment = 1000;
  UpDownAlle->Position = 5000;
  LabelAnzHoeher1 =
      Umbruchlabel(flaeche, QStringLiteral("Anzahl der Elemente nur für höhere Verfahren"),
                   QRect(136, 224, 118, 26));
  LabelAnzHoeher2 = Beschriftung(flaeche, QStringLiteral("000"), 136, 248);
  EditAnzHoeher = Zeitfeld(flaeche, 136, 264, 129);
  UpDownHoeher = new TUpDown(flaeche);
  UpDownHoeher->setGeometry(248, 264, 16, 24);
  UpDownHoeher->Min = 0;
  UpDownHoeher->Max = 100;
  UpDownHoeher->Increment = 2000;
  UpDownHoeher->Position = 0;
  connect(UpDownAlle, &TUpDown::Geklickt, this, Abgesichert(this, &TForm1::UpDownAlleClick));
  connect(UpDownHoeher, &TUpDown::Geklickt, this, Abgesichert(this, &TForm1::UpDownHoeherClick));

  BitBtnWeiter = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                 QStringLiteral("&Weiter"), flaeche);
  BitBtnWeiter->setGeometry(320, 48, 75, 25);
  BitBtnWeiter->setFocusPolicy(Qt::NoFocus);
  BitBtnWeiter->setDefault(true);
  BitBtnWeiter->setEnabled(false);
  BitBtnAbbruch = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                  QStringLiteral("Abbrechen"), flaeche);
  BitBtnAbbruch->setGeometry(408, 48, 81, 25);
  BitBtnAbbruch->setFocusPolicy(Qt::NoFocus);
  BitBtnAbbruch->setEnabled(false);
  connect(BitBtnWeiter, &QPushButton::clicked, this, Abgesichert(this, &TForm1::BitBtnWeiterClick));
  connect(BitBtnAbbruch, &QPushButton::clicked, this,
          Abgesichert(this, &TForm1::BitBtnAbbruchClick));
  LabelAbbruch = Beschriftung(
      flaeche, QStringLiteral("Abbruch erst nach Abschluss eines Sortierverfahrens"), 504, 56);
  LabelAbbruch->hide();

  Memo = new TMemo(flaeche);
  Memo->setGeometry(320, 88, 393, 401);

  StatusText = new QLabel;
  Beschaeftigt = new TBeschaeftigt;
  Beschaeftigt->hide();
  statusBar()->addWidget(StatusText);
  statusBar()->addWidget(Beschaeftigt);
  statusBar()->addWidget(new QWidget, 1);  // keeps the indicator next to the text
  statusBar()->setSizeGripEnabled(true);
  statusBar()->setFixedHeight(19);

  PanelInit = new QFrame(flaeche);
  PanelInit->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanelInit->setLineWidth(1);
  PanelInit->setAutoFillBackground(true);
  PanelInit->setGeometry(56, 376, 249, 161);
  RadioGroup = new QGroupBox(QStringLiteral("Initialisieren (20.000.000 Elemente)"), PanelInit);
  RadioGroup->setGeometry(8, 16, 185, 105);
  RadioButtonAufsteigend = new QRadioButton(QStringLiteral("Aufsteigend"), PanelInit);
  RadioButtonAufsteigend->setGeometry(24, 40, 89, 17);
  RadioButtonAbsteigend = new QRadioButton(QStringLiteral("Absteigend"), PanelInit);
  RadioButtonAbsteigend->setGeometry(24, 64, 89, 17);
  RadioButtonZufaellig = new QRadioButton(QStringLiteral("Zufällig"), PanelInit);
  RadioButtonZufaellig->setGeometry(24, 88, 89, 17);
  RadioButtonZufaellig->setChecked(true);
  BitBtnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"),
                             PanelInit);
  BitBtnOk->setGeometry(16, 128, 75, 25);
  BitBtnOk->setDefault(true);
  connect(BitBtnOk, &QPushButton::clicked, this, Abgesichert(this, &TForm1::BitBtnOkClick));
  PanelInit->hide();

  // Client area 778 x 601 below the menu bar; placed where the program has
  // always opened.
  move(334, 112);
  resize(kInnenBreite, kInnenHoehe + menuBar()->sizeHint().height());
}

void TForm1::FormCreate() {
  // The workbench reads its start counts from these fields.
  EditAnzAlle->setText(QString::fromStdString(tsortVergleich::StartText(Anzahlart::Alle)));
  EditAnzHoeher->setText(QString::fromStdString(tsortVergleich::StartText(Anzahlart::Hoehere)));
  UpDownAlle->Max = 3000;
  UpDownAlle->Min = 500;
  UpDownAlle->Increment = 250;
  LabelAnzAlle2->setText(QString::fromStdString(tsortVergleich::BereichText(Anzahlart::Alle)));
  LabelAnzAlle2->adjustSize();
  UpDownAlle->Position = 500;
  UpDownHoeher->Max = 20000;
  UpDownHoeher->Min = 1000;
  UpDownHoeher->Increment = 1000;
  UpDownHoeher->Position = 1000;
  LabelAnzHoeher2->setText(QString::fromStdString(tsortVergleich::BereichText(Anzahlart::Hoehere)));
  LabelAnzHoeher2->adjustSize();

  sortDemo_ = std::make_unique<tsortdemo>();
  sortDemo_->Zuruecksetzen();
  sortVergleich_ = std::make_unique<tsortVergleich>(*this);

  const auto saat =
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  sortVergleich_->ZufallSaeen(saat);
  demoZufall_.Saeen(saat ^ 0xD1B54A32D192ED03ULL);
  sortDemo_->ZufallSetzen([this](uint32_t grenze) { return demoZufall_.Unter(grenze); });
}

void TForm1::FensterSetzen(QWidget* demonstration, QWidget* info) {
  demonstration_ = demonstration;
  info_ = info;
}

void TForm1::MenueFreigeben(bool an) {
  for (QAction* eintrag : {Initialisieren, Vergleich, Zeigen, Info, Demonstration, Beenden}) {
    eintrag->setEnabled(an);
  }
  UpDownAlle->setEnabled(an);
  UpDownHoeher->setEnabled(an);
}

void TForm1::UpDownSchritt(TUpDown::Pfeil pfeil, QLineEdit* feld, Anzahlart art) {
  // The model has the new count before events are processed: a queued second
  // click runs inside them and must find, and leave, field and count in agreement.
  if (sortVergleich_->AnzahlSchritt(art, pfeil == TUpDown::Pfeil::Auf)) {
    feld->setText(QString::fromStdString(sortVergleich_->AnzahlText(art)));
    EreignisseVerarbeiten();
  }
}

void TForm1::UpDownAlleClick(TUpDown::Pfeil pfeil) {
  UpDownSchritt(pfeil, EditAnzAlle, Anzahlart::Alle);
}

void TForm1::UpDownHoeherClick(TUpDown::Pfeil pfeil) {
  UpDownSchritt(pfeil, EditAnzHoeher, Anzahlart::Hoehere);
}

void TForm1::InitialisierenClick() {
  MenueFreigeben(false);
  PanelInit->show();
  PanelInit->raise();
  // The arrows choose at once, Enter confirms.
  for (QRadioButton* wahl : {RadioButtonAufsteigend, RadioButtonAbsteigend, RadioButtonZufaellig}) {
    if (wahl->isChecked()) wahl->setFocus(Qt::OtherFocusReason);
  }
}

void TForm1::PanelVerbergen() {
  // Focus leaves with the panel: a key meant for the listing must not reach
  // a hidden OK or radio button, and nothing else here takes focus.
  QWidget* fokus = focusWidget();
  if (fokus && PanelInit->isAncestorOf(fokus)) fokus->clearFocus();
  PanelInit->hide();
}

void TForm1::BitBtnOkClick() {
  // Only the open panel fills: OK may still be clicked by a key or a queued
  // event after it hid, during a listing or a run.
  if (!PanelInit->isVisible()) return;
  PanelVerbergen();
  if (RadioButtonAufsteigend->isChecked()) {
    sortVergleich_->FuelleAufsteigend();
  } else if (RadioButtonAbsteigend->isChecked()) {
    sortVergleich_->FuelleAbsteigend();
  } else {
    sortVergleich_->FuelleZufaellig();
  }
  MenueFreigeben(true);
  MemoLeeren();
}

void TForm1::VergleichDurchfuehren(bool alle) {
  if (!sortVergleich_->Gefuellt()) {
    ZeigeMeldung(MeldungsArt::Information, QStringLiteral("Informationen"),
                 QString::fromUtf8(tsortVergleich::kFuellungFehlt), this);
    return;
  }
  // The entries are disabled while a series runs; a direct call is refused too.
  if (!sperre_.Belegen(Messsperre::Halter::Vergleich)) return;
  MenueFreigeben(false);
  BitBtnAbbruch->setEnabled(true);
  LabelAbbruch->show();
  Beschaeftigt->show();
  beschaeftigt_ = true;
  // After an error in the run (shown at the handler's edge) the window comes
  // back as after a finished run; the data, put back by the run, keep the
  // state of their fill.
  const auto freigeben = [this] {
    beschaeftigt_ = false;
    sperre_.Freigeben(Messsperre::Halter::Vergleich);
    MenueFreigeben(true);
    BitBtnAbbruch->setEnabled(false);
    LabelAbbruch->hide();
    Beschaeftigt->hide();
  };
  try {
    sortVergleich_->Vergleichen(alle);
  } catch (...) {
    freigeben();
    throw;
  }
  freigeben();
}

void TForm1::ZeigenClick() {
  if (!sortVergleich_->Gefuellt()) {
    ZeigeMeldung(MeldungsArt::Information, QStringLiteral("Informationen"),
                 QString::fromUtf8(tsortVergleich::kFuellungFehlt), this);
    return;
  }
  beschaeftigt_ = true;
  sortVergleich_->FeldAuflisten();
  beschaeftigt_ = false;
}

void TForm1::InfoClick() {
  if (!info_) return;
  InsBildHolen(info_);
}

void TForm1::DemonstrationClick() {
  if (!demonstration_) return;
  InsBildHolen(demonstration_);
}

void TForm1::MessreiheClick() {
  if (!messreihe_) return;
  InsBildHolen(messreihe_);
}

void TForm1::SperreGeaendert(Messsperre::Halter halter) {
  const bool reihe = halter == Messsperre::Halter::Messreihe;
  Alle->setEnabled(!reihe);
  Hhere->setEnabled(!reihe);
  if (reihe) {
    StatusSetzen(kMessreiheLaeuft.toStdString());
  } else if (StatusText->text() == kMessreiheLaeuft) {
    StatusSetzen("");
  }
}

void TForm1::BeendenClick() {
  QApplication::quit();
}

void TForm1::BitBtnWeiterClick() {
  sortVergleich_->WeiterAnfordern();
}

void TForm1::BitBtnAbbruchClick() {
  sortVergleich_->AbbruchAnfordern();
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
  if (beschaeftigt_) {
    // A sorting core may be running on its worker and cannot be interrupted;
    // nothing is stored, so the program ends at once instead of sorting on
    // in a hidden window.
    std::_Exit(0);
  }
  ereignis->accept();
  QApplication::quit();
}

void TForm1::keyPressEvent(QKeyEvent* ereignis) {
  // Enter presses the default button: OK while the fill panel is open,
  // otherwise "Weiter" when the listing waits for it.
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    if (PanelInit->isVisible()) {
      BitBtnOk->click();
      return;
    }
    if (BitBtnWeiter->isEnabled()) {
      BitBtnWeiter->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(ereignis);
}

std::string TForm1::AnzahlAlleText() const {
  return EditAnzAlle->text().toStdString();
}

std::string TForm1::AnzahlHoehereText() const {
  return EditAnzHoeher->text().toStdString();
}

void TForm1::ErgebnisSetzen(Methode methode, const std::string& text, const std::string& hinweis) {
  QLineEdit* feld = Ergebnisse[static_cast<size_t>(methode)];
  feld->setText(QString::fromStdString(text));
  feld->setToolTip(QString::fromStdString(hinweis));
  feld->setAccessibleDescription(SekundenHoerbar(hinweis));
}

void TForm1::StatusSetzen(const std::string& text) {
  StatusText->setText(QString::fromStdString(text));
}

void TForm1::MemoLeeren() {
  Memo->Leeren();
}

void TForm1::MemoZeileHinzufuegen(const std::string& zeile) {
  Memo->ZeileHinzufuegen(QString::fromStdString(zeile));
}

int TForm1::MemoZeilen() const {
  return Memo->Zeilen();
}

void TForm1::WeiterFreigeben(bool an) {
  BitBtnWeiter->setEnabled(an);
}

void TForm1::AbbruchFreigeben(bool an) {
  BitBtnAbbruch->setEnabled(an);
}

void TForm1::EreignisseVerarbeiten() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TForm1::WartenBis(const std::function<bool()>& bedingung) {
  while (!bedingung()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TForm1::KernAusfuehren(const std::function<void()>& kern) {
  // The core runs on the worker while this thread keeps the window painted
  // and movable; menus and arrows are disabled, so nothing else touches the
  // data. The worker posts an event when it is done, so the wait sleeps.
  arbeiter_->Beginnen(kern);
  while (!arbeiter_->Fertig()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}
