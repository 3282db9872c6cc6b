#include "main2.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "main2_namen.h"

namespace {

// The layout counts in pixels of the old "System" font: 13 pixels high, 16 a
// line, heavy strokes. That font does not exist here; a bold sans serif of
// 13 pixels fills the same places under the bars and in the method label.
QFont Systemschrift() {
  QFont schrift(QStringLiteral("Sans Serif"));
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(13);
  schrift.setBold(true);
  return schrift;
}

// Buttons, memo and menu were set in an 8-point sans serif (11 pixels on a
// 96-dpi screen); a regular sans serif of 11 pixels keeps their texts within
// the 75 × 25 buttons.
QFont Steuerschrift() {
  QFont schrift(QStringLiteral("Sans Serif"));
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(11);
  // Set explicitly, or the weight would be inherited from the bold window font.
  schrift.setBold(false);
  return schrift;
}

// Qt knows no colour for the frame of the active window; this is the light
// grey that desktops commonly use for it, and black text stays readable on it.
const QColor kAktiverRahmen(180, 180, 180);

// Outer size 572 × 413 on the original desktop: its sizeable frame, title bar
// and menu bar leave a client area of 564 × 366 pixels.
constexpr int kInnenBreite = 564;
constexpr int kInnenHoehe = 366;

constexpr int kBoxBreite = 41;
constexpr int kBoxHoehe = 105;

QPushButton* Schrittknopf(QWidget* eltern, const QString& text, QStyle::StandardPixmap symbol,
                          int links, int oben) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setIcon(eltern->style()->standardIcon(symbol));
  knopf->setFont(Steuerschrift());
  knopf->setGeometry(links, oben, 75, 25);
  // No tab stop; a click may still focus it.
  knopf->setFocusPolicy(Qt::ClickFocus);
  knopf->setEnabled(false);
  return knopf;
}

}  // namespace

// ---- TRechteck --------------------------------------------------------------

TRechteck::TRechteck(QWidget* eltern) : QWidget(eltern), farbe_(Qt::white) {}

void TRechteck::FarbeSetzen(const QColor& farbe) {
  farbe_ = farbe;
  update();
}

void TRechteck::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter maler(this);
  maler.setPen(QPen(Qt::black, 1));
  maler.setBrush(farbe_);
  // The outline lies on the shape's outermost pixels.
  maler.drawRect(0, 0, width() - 1, height() - 1);
}

// ---- TForm2 -----------------------------------------------------------------

TForm2::TForm2(tsortdemo& demo, QWidget* hauptfenster)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      demo_(demo),
      hauptfenster_(hauptfenster) {
  setWindowTitle(QStringLiteral("Sortierdemonstration"));
  setFont(Systemschrift());

  // Background in the button face, the colour that also hides the bars.
  QPalette flaeche = palette();
  flaeche.setColor(QPalette::Window, flaeche.color(QPalette::Button));
  setPalette(flaeche);

  auto* innen = new QWidget(this);
  innen->setAutoFillBackground(true);
  setCentralWidget(innen);

  SortierInfo = new QLabel(innen);
  SortierInfo->setAlignment(Qt::AlignCenter);
  SortierInfo->setAutoFillBackground(true);
  {
    QPalette p = SortierInfo->palette();
    p.setColor(QPalette::Window, kAktiverRahmen);
    p.setColor(QPalette::WindowText, Qt::black);
    SortierInfo->setPalette(p);
  }
  SortierInfo->move(8, 48);
  SortierInfoSetzen("");

  ButtonZurueck = new QPushButton(QStringLiteral("&Zurück"), innen);
  ButtonZurueck->setFont(Steuerschrift());
  ButtonZurueck->setGeometry(408, 40, 75, 25);
  connect(ButtonZurueck, &QPushButton::clicked, this, &TForm2::ButtonZurueckClick);

  auto* panel = new QFrame(innen);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setGeometry(8, 72, 481, 201);
  PanelDemo = panel;

  struct Platz {
    int boxLinks;
    int labelLinks;
    const char* text;
  };
  constexpr Platz kPlaetze[10] = {
      {16, 32, "V"},   {56, 72, "H"},   {128, 144, "1"}, {168, 184, "2"}, {208, 224, "3"},
      {248, 264, "4"}, {288, 304, "5"}, {328, 344, "6"}, {368, 384, "7"}, {408, 424, "8"}};
  for (size_t k = 0; k < 10; ++k) {
    auto* box = new QGroupBox(PanelDemo);
    box->setGeometry(kPlaetze[k].boxLinks, 8, kBoxBreite, kBoxHoehe);
    GroupBoxen[k] = box;
    // Height 0 on the base line: no bar shows before the first drawing.
    auto* form = new TRechteck(box);
    form->setGeometry(8, 95, 25, 0);
    Rechtecke[k] = form;
    auto* label = new QLabel(QString::fromLatin1(kPlaetze[k].text), PanelDemo);
    label->move(kPlaetze[k].labelLinks, 112);
    label->adjustSize();
    Labels[k] = label;
  }

  BitBtnWeiter = Schrittknopf(PanelDemo, QStringLiteral("OK"), QStyle::SP_DialogOkButton, 16, 144);
  // Drawn as the default button; Enter reaches it through keyPressEvent.
  BitBtnWeiter->setDefault(true);
  connect(BitBtnWeiter, &QPushButton::clicked, this, &TForm2::BitBtnWeiterClick);
  BitBtnAbbruch =
      Schrittknopf(PanelDemo, QStringLiteral("Abbrechen"), QStyle::SP_DialogCancelButton, 112, 144);
  connect(BitBtnAbbruch, &QPushButton::clicked, this, &TForm2::BitBtnAbbruchClick);

  Meldung = new QPlainTextEdit(innen);
  Meldung->setGeometry(8, 272, 481, 65);
  Meldung->setFont(Steuerschrift());
  Meldung->setReadOnly(true);
  Meldung->setFocusPolicy(Qt::NoFocus);
  Meldung->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Meldung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  {
    QPalette p = Meldung->palette();
    p.setColor(QPalette::Text, Qt::black);
    Meldung->setPalette(p);
  }

  MenueAnlegen();
  Form2Benennen(*this);

  resize(kInnenBreite, kInnenHoehe + menuBar()->sizeHint().height());
  move(171, 97);
  demo_.FensterSetzen(this);
}

void TForm2::MenueAnlegen() {
  QMenuBar* leiste = menuBar();
  leiste->setFont(Steuerschrift());
  auto eintrag = [this](QMenu* menue, const char* name, const QString& text,
                        void (TForm2::*handler)()) {
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QString::fromLatin1(name));
    connect(aktion, &QAction::triggered, this, handler);
    return aktion;
  };

  BubbleSort = leiste->addMenu(QStringLiteral("B&ubble-Sort"));
  BubbleSort->setObjectName(QStringLiteral("BubbleSort"));
  ZuflligBubble = eintrag(BubbleSort, "ZuflligBubble", QStringLiteral("&Zufällig"),
                          &TForm2::ZuflligBubbleClick);
  AufsteigendBubble = eintrag(BubbleSort, "AufsteigendBubble", QStringLiteral("&Aufsteigend"),
                              &TForm2::AufsteigendBubbleClick);
  absteigendBubble = eintrag(BubbleSort, "absteigendBubble", QStringLiteral("A&bsteigend"),
                             &TForm2::absteigendBubbleClick);

  SelectionSort = leiste->addMenu(QStringLiteral("&Selection-Sort"));
  SelectionSort->setObjectName(QStringLiteral("SelectionSort"));
  ZuflligSelection = eintrag(SelectionSort, "ZuflligSelection", QStringLiteral("&Zufällig"),
                             &TForm2::ZuflligSelectionClick);
  AufsteigendSelection =
      eintrag(SelectionSort, "AufsteigendSelection", QStringLiteral("&Aufsteigend"),
              &TForm2::AufsteigendSelectionClick);
  AbsteigendSelection = eintrag(SelectionSort, "AbsteigendSelection", QStringLiteral("A&bsteigend"),
                                &TForm2::AbsteigendSelectionClick);

  InsertionSort = leiste->addMenu(QStringLiteral("&Insertion-Sort"));
  InsertionSort->setObjectName(QStringLiteral("InsertionSort"));
  ZuflligInsertion = eintrag(InsertionSort, "ZuflligInsertion", QStringLiteral("&Zufällig"),
                             &TForm2::Zufllig3Click);
  AufsteigendInsertion =
      eintrag(InsertionSort, "AufsteigendInsertion", QStringLiteral("&Aufsteigend"),
              &TForm2::AufsteigendInsertionClick);
  AbsteigendInsertion = eintrag(InsertionSort, "AbsteigendInsertion", QStringLiteral("A&bsteigend"),
                                &TForm2::AbsteigendInsertionClick);

  QuickSort = leiste->addMenu(QStringLiteral("&Quick-Sort"));
  QuickSort->setObjectName(QStringLiteral("QuickSort"));
  ZuflligQuick =
      eintrag(QuickSort, "ZuflligQuick", QStringLiteral("&Zufällig"), &TForm2::ZuflligQuickClick);
  AufsteigendQuick = eintrag(QuickSort, "AufsteigendQuick", QStringLiteral("&Aufsteigend"),
                             &TForm2::AufsteigendQuickClick);
  AbsteigendQuick = eintrag(QuickSort, "AbsteigendQuick", QStringLiteral("A&bsteigend"),
                            &TForm2::AbsteigendQuickClick);
  SchlechtesterFallQuick =
      eintrag(QuickSort, "SchlechtesterFallQuick", QStringLiteral("&Schlechtester Fall"),
              &TForm2::SchlechtesterFallQuickClick);
}

QColor TForm2::Farbwert(Farbe farbe) const {
  switch (farbe) {
    case Farbe::Schwarz:
      return QColor(0, 0, 0);
    case Farbe::Rot:
      return QColor(255, 0, 0);
    case Farbe::Petrol:
      return QColor(0, 128, 128);
    case Farbe::Gelb:
      return QColor(255, 255, 0);
    case Farbe::Hellgruen:
      return QColor(0, 255, 0);
    case Farbe::Oliv:
      return QColor(128, 128, 0);
    case Farbe::Flaeche:
      break;
  }
  return palette().color(QPalette::Button);
}

// ---- Bar display ------------------------------------------------------------

void TForm2::RechteckZeichnen(int32_t index, int32_t wert, Farbe farbe) {
  // Every bar stands on one base line, 5 pixels above the bottom of its box.
  const int basis = GroupBoxen[2]->height() - 5;
  TRechteck* form = Rechtecke[static_cast<size_t>(index + 1)];
  form->setGeometry(form->x(), basis - wert, form->width(), wert);
  form->FarbeSetzen(Farbwert(farbe));
  BalkenBeschreiben(*this, index, wert, farbe);
}

void TForm2::FeldZeigen(Farbe farbe) {
  for (int k : {0, 1}) {
    Rechtecke[k]->resize(Rechtecke[k]->width(), 0);
    BalkenBeschreiben(*this, k - 1, 0, Farbe::Flaeche);
  }
  if (farbe == Farbe::Flaeche) {
    // Tops and colours stay; with height 0 nothing shows.
    for (size_t k = 2; k < 10; ++k) {
      Rechtecke[k]->resize(Rechtecke[k]->width(), 0);
      BalkenBeschreiben(*this, static_cast<int32_t>(k) - 1, 0, Farbe::Flaeche);
    }
    return;
  }
  for (int32_t i = 1; i <= 8; ++i) RechteckZeichnen(i, demo_.Feld[i], farbe);
}

void TForm2::IndexFaerben(uint8_t index, Farbe farbe) {
  if (index < 1 || index > 8) return;
  QLabel* label = Labels[static_cast<size_t>(index) + 1];
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Farbwert(farbe));
  label->setPalette(p);
  IndexBeschreiben(*this, index, farbe);
}

void TForm2::IndizesFaerben(uint8_t erster, uint8_t zweiter) {
  // Byte arithmetic, as the positions come: 0 and 9 have no label.
  IndexFaerben(static_cast<uint8_t>(erster - 1), Farbe::Schwarz);
  IndexFaerben(static_cast<uint8_t>(zweiter + 1), Farbe::Schwarz);
  if (erster == zweiter) {
    IndexFaerben(zweiter, Farbe::Oliv);
  } else {
    IndexFaerben(erster, Farbe::Gelb);
    IndexFaerben(zweiter, Farbe::Hellgruen);
  }
}

// ---- Memo, label, buttons ---------------------------------------------------

void TForm2::MeldungLeeren() {
  Meldung->clear();
  SatzAnsagen(*this, "");
}

void TForm2::MeldungZeileHinzufuegen(const std::string& zeile) {
  Meldung->appendPlainText(QString::fromStdString(zeile));
  SatzAnsagen(*this, zeile);
}

void TForm2::SortierInfoSetzen(const std::string& text) {
  SortierInfo->setText(QString::fromStdString(text));
  // The width follows the text; empty, the label takes no room at all.
  const QSize passend = SortierInfo->sizeHint();
  SortierInfo->resize(text.empty() ? 0 : passend.width(), passend.height());
}

void TForm2::WeiterFreigeben(bool an) {
  BitBtnWeiter->setEnabled(an);
}

void TForm2::AbbruchFreigeben(bool an) {
  BitBtnAbbruch->setEnabled(an);
}

// ---- Window events ----------------------------------------------------------

void TForm2::ButtonZurueckClick() {
  hide();
  if (hauptfenster_) {
    hauptfenster_->show();
    hauptfenster_->raise();
    hauptfenster_->activateWindow();
  }
}

void TForm2::changeEvent(QEvent* ereignis) {
  QMainWindow::changeEvent(ereignis);
  if (ereignis->type() != QEvent::ActivationChange || isActiveWindow()) return;
  // Another window of the program became active: step aside. Switching to
  // another program leaves no active window here and keeps this one open.
  // A menu that takes activation (some platforms let popups have it) is no
  // reason to go either.
  QWidget* aktiv = QApplication::activeWindow();
  if (aktiv && aktiv != this && aktiv->windowType() != Qt::Popup) hide();
}

void TForm2::keyPressEvent(QKeyEvent* ereignis) {
  // Enter steps the demonstration from anywhere in the window, so a teacher
  // can go through it at the keyboard.
  if ((ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) &&
      BitBtnWeiter->isEnabled()) {
    BitBtnWeiter->click();
    return;
  }
  QMainWindow::keyPressEvent(ereignis);
}

// ---- Menu -------------------------------------------------------------------

void TForm2::ZuflligBubbleClick() {
  demo_.FeldZufaellig();
  demo_.BubbleSortStarten();
}

void TForm2::AufsteigendBubbleClick() {
  demo_.FeldAufsteigend();
  demo_.BubbleSortStarten();
}

void TForm2::absteigendBubbleClick() {
  demo_.FeldAbsteigend();
  demo_.BubbleSortStarten();
}

void TForm2::ZuflligSelectionClick() {
  demo_.FeldZufaellig();
  demo_.SelectionSortStarten();
}

void TForm2::AufsteigendSelectionClick() {
  demo_.FeldAufsteigend();
  demo_.SelectionSortStarten();
}

void TForm2::AbsteigendSelectionClick() {
  demo_.FeldAbsteigend();
  demo_.SelectionSortStarten();
}

void TForm2::Zufllig3Click() {
  demo_.FeldZufaellig();
  demo_.InsertionSortStarten();
}

void TForm2::AufsteigendInsertionClick() {
  demo_.FeldAufsteigend();
  demo_.InsertionSortStarten();
}

void TForm2::AbsteigendInsertionClick() {
  demo_.FeldAbsteigend();
  demo_.InsertionSortStarten();
}

void TForm2::ZuflligQuickClick() {
  demo_.FeldZufaellig();
  demo_.QuickSortStarten();
}

void TForm2::AufsteigendQuickClick() {
  demo_.FeldAufsteigend();
  demo_.QuickSortStarten();
}

void TForm2::AbsteigendQuickClick() {
  demo_.FeldAbsteigend();
  demo_.QuickSortStarten();
}

void TForm2::SchlechtesterFallQuickClick() {
  demo_.FeldSchlechtesterFall();
  demo_.QuickSortStarten();
}
