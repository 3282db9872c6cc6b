// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/fenster/main2.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>
#include <span>
#include <vector>

#include "demo/fenster/baumanzeige.h"
#include "demo/fenster/eigenewerte.h"
#include "demo/fenster/main2_namen.h"
#include "demo/fenster/programmtafel.h"
#include "demo/fenster/rechteck.h"
#include "demo/modell/ueben.h"
#include "demo/modell/verfahrenstabelle.h"
#include "oberflaeche/insbild.h"
#include "oberflaeche/meldung.h"
#include "oberflaeche/schrift.h"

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
// 96-dpi screen): the program's narrow font of 11 pixels, regular weight set
// explicitly, or it would be inherited from the bold window font.
QFont Steuerschrift() {
  return Programmschrift(11, false);
}

// Qt knows no colour for the frame of the active window; this is the light
// grey that desktops commonly use for it, and black text stays readable on it.
const QColor kAktiverRahmen(180, 180, 180);

constexpr int kBoxBreite = 41;
constexpr int kBoxHoehe = 105;
// Where a bar stands before its first drawing: height 0, top 95, white.
constexpr int kStartOben = 95;

// The tempi of automatic play, in milliseconds per press.
constexpr int kLangsam = 1500;
constexpr int kMittel = 700;
constexpr int kSchnell = 250;

// Icon and text must fit inside the button's frame with air on both sides:
// where the font is too wide, the icon gets smaller first, then the letters
// move closer together.
void Einpassen(QPushButton* knopf) {
  QStyleOptionButton option;
  option.initFrom(knopf);
  option.text = knopf->text();
  option.icon = knopf->icon();
  if (knopf->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  if (knopf->autoDefault() || knopf->isDefault()) {
    option.features |= QStyleOptionButton::AutoDefaultButton;
  }
  const QRect inhalt =
      knopf->style()->subElementRect(QStyle::SE_PushButtonContents, &option, knopf);
  // The styles put 4 pixels between icon and text; 3 more on each side keep
  // the outermost pixels off the frame's edge and its shading.
  constexpr int kAbstand = 4;
  constexpr int kLuft = 3;
  const int platz = inhalt.width() - 2 * kLuft;
  QFont schrift = knopf->font();
  int symbol = knopf->iconSize().width();
  const auto breite = [&] {
    return symbol + kAbstand + QFontMetrics(schrift).horizontalAdvance(knopf->text());
  };
  while (breite() > platz && symbol > 12) --symbol;
  for (int prozent = 99; breite() > platz && prozent >= 85; --prozent) {
    schrift.setLetterSpacing(QFont::PercentageSpacing, prozent);
  }
  knopf->setIconSize(QSize(symbol, symbol));
  knopf->setFont(schrift);
}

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

// ---- TForm2 -----------------------------------------------------------------

TForm2::TForm2(tsortdemo& demo, QWidget* hauptfenster)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      demo_(demo),
      hauptfenster_(hauptfenster),
      eigeneWerteVerfahren_(DemoVerfahrenTabelle().front()),
      ueben_(std::make_unique<Ueben>(demo)) {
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
  connect(ButtonZurueck, &QPushButton::clicked, this,
          Abgesichert(this, &TForm2::ButtonZurueckClick));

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

  labelStartFarbe_ = Labels[2]->palette().color(QPalette::WindowText);
  BaumAnlegen(innen);

  BitBtnWeiter = Schrittknopf(PanelDemo, QStringLiteral("OK"), QStyle::SP_DialogOkButton, 16, 144);
  // Drawn as the default button; Enter reaches it through keyPressEvent.
  BitBtnWeiter->setDefault(true);
  Einpassen(BitBtnWeiter);
  connect(BitBtnWeiter, &QPushButton::clicked, this, Abgesichert(this, &TForm2::BitBtnWeiterClick));
  BitBtnAbbruch =
      Schrittknopf(PanelDemo, QStringLiteral("Abbrechen"), QStyle::SP_DialogCancelButton, 112, 144);
  Einpassen(BitBtnAbbruch);
  connect(BitBtnAbbruch, &QPushButton::clicked, this,
          Abgesichert(this, &TForm2::BitBtnAbbruchClick));

  Meldung = new QPlainTextEdit(innen);
  Meldung->setGeometry(8, 272, 481, 65);
  Meldung->setFont(Steuerschrift());
  Meldung->setReadOnly(true);
  // Tab passes it by; a click focuses it, so that its text can be selected
  // and copied with the keyboard.
  Meldung->setFocusPolicy(Qt::ClickFocus);
  Meldung->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Meldung->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Meldung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  {
    QPalette p = Meldung->palette();
    p.setColor(QPalette::Text, Qt::black);
    Meldung->setPalette(p);
  }

  Automatik = new QTimer(this);
  Automatik->setInterval(kMittel);
  connect(Automatik, &QTimer::timeout, this, Abgesichert(this, &TForm2::AutomatikTakt));

  EigeneWerteDialog = new TEigeneWerte(this);
  connect(EigeneWerteDialog, &QDialog::accepted, this,
          Abgesichert(this, &TForm2::EigeneWerteStarten));

  MenueAnlegen();
  WeitereVerfahrenAnlegen();
  AblaufAnlegen();
  // Practice first, then the code panel: the menu reads player, practice, panel.
  UebenAnlegen();
  ProgrammtafelAnlegen(innen);
  NamenGeben();

  resize(kInnenBreite, kInnenHoehe + menuBar()->sizeHint().height());
  ProgrammtafelAnwenden(ProgrammtextZeigen->isChecked());
  move(171, 97);
  demo_.FensterSetzen(this);

  // However activation gets to another window of the program, directly from
  // here or by way of another program, this window steps aside.
  connect(qApp, &QGuiApplication::focusWindowChanged, this,
          Abgesichert(this, &TForm2::FensterAktiviert));
}

TForm2::~TForm2() = default;

void TForm2::MenueAnlegen() {
  QMenuBar* leiste = menuBar();
  leiste->setFont(Steuerschrift());
  struct Eintrag {
    const char* name;
    const char* text;
    void (tsortdemo::*fuellen)();
  };
  // The four methods' menus; the odd name of Insertion-Sort's "&Zufällig"
  // is the one the layout gives it.
  struct Menue {
    const char* name;
    const char* titel;
    void (tsortdemo::*starten)();
    std::vector<Eintrag> eintraege;
  };
  const Menue menues[] = {
      {"BubbleSort",
       "B&ubble-Sort",
       &tsortdemo::BubbleSortStarten,
       {{"ZuflligBubble", "&Zufällig", &tsortdemo::FeldZufaellig},
        {"AufsteigendBubble", "&Aufsteigend", &tsortdemo::FeldAufsteigend},
        {"absteigendBubble", "A&bsteigend", &tsortdemo::FeldAbsteigend}}},
      {"SelectionSort",
       "&Selection-Sort",
       &tsortdemo::SelectionSortStarten,
       {{"ZuflligSelection", "&Zufällig", &tsortdemo::FeldZufaellig},
        {"AufsteigendSelection", "&Aufsteigend", &tsortdemo::FeldAufsteigend},
        {"AbsteigendSelection", "A&bsteigend", &tsortdemo::FeldAbsteigend}}},
      {"InsertionSort",
       "&Insertion-Sort",
       &tsortdemo::InsertionSortStarten,
       {{"ZuflligInsertion", "&Zufällig", &tsortdemo::FeldZufaellig},
        {"AufsteigendInsertion", "&Aufsteigend", &tsortdemo::FeldAufsteigend},
        {"AbsteigendInsertion", "A&bsteigend", &tsortdemo::FeldAbsteigend}}},
      {"QuickSort",
       "&Quick-Sort",
       &tsortdemo::QuickSortStarten,
       {{"ZuflligQuick", "&Zufällig", &tsortdemo::FeldZufaellig},
        {"AufsteigendQuick", "&Aufsteigend", &tsortdemo::FeldAufsteigend},
        {"AbsteigendQuick", "A&bsteigend", &tsortdemo::FeldAbsteigend},
        {"SchlechtesterFallQuick", "&Schlechtester Fall", &tsortdemo::FeldSchlechtesterFall}}},
  };
  // Each menu ends with "&Eigene Werte …", for the method of the table's row
  // in the menu's place.
  const std::span<const DemoVerfahren* const> tabelle = DemoVerfahrenTabelle();
  for (size_t k = 0; k < std::size(menues); ++k) {
    const Menue& m = menues[k];
    QMenu* menue = leiste->addMenu(QString::fromUtf8(m.titel));
    menue->setObjectName(QString::fromLatin1(m.name));
    for (const Eintrag& e : m.eintraege) {
      QAction* aktion = menue->addAction(QString::fromUtf8(e.text));
      aktion->setObjectName(QString::fromLatin1(e.name));
      connect(aktion, &QAction::triggered, this, [this, f = e.fuellen, s = m.starten] {
        AbgesichertAusfuehren([&] { MenueStart(f, s); }, this);
      });
    }
    const DemoVerfahren* verfahren = tabelle[k];
    QAction* aktion = menue->addAction(QStringLiteral("&Eigene Werte …"));
    aktion->setObjectName(QStringLiteral("EigeneWerte") + QString::fromLatin1(verfahren->kurz));
    connect(aktion, &QAction::triggered, this, [this, verfahren] {
      AbgesichertAusfuehren([&] { EigeneWerteClick(verfahren->buchstabe); }, this);
    });
  }
}

void TForm2::AblaufAnlegen() {
  Ablauf = menuBar()->addMenu(QStringLiteral("&Ablauf"));
  Ablauf->setObjectName(QStringLiteral("Ablauf"));

  SchrittZurueck = Ablauf->addAction(QStringLiteral("Schritt &zurück"));
  SchrittZurueck->setObjectName(QStringLiteral("SchrittZurueck"));
  SchrittZurueck->setShortcut(QKeySequence(Qt::Key_Backspace));
  SchrittZurueck->setEnabled(false);
  connect(SchrittZurueck, &QAction::triggered, this,
          Abgesichert(this, &TForm2::SchrittZurueckClick));

  Automatisch = Ablauf->addAction(QStringLiteral("&Automatisch"));
  Automatisch->setObjectName(QStringLiteral("Automatisch"));
  Automatisch->setCheckable(true);
  Automatisch->setShortcut(QKeySequence(Qt::Key_Space));
  Automatisch->setEnabled(false);
  connect(Automatisch, &QAction::toggled, this, Abgesichert(this, &TForm2::AutomatischClick));

  QMenu* menue = Ablauf->addMenu(QStringLiteral("&Tempo"));
  menue->setObjectName(QStringLiteral("Tempo"));
  auto* gruppe = new QActionGroup(this);
  auto tempo = [this, menue, gruppe](const char* name, const QString& text, int ms) {
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QString::fromLatin1(name));
    aktion->setCheckable(true);
    gruppe->addAction(aktion);
    connect(aktion, &QAction::triggered, this, [this, ms] { Automatik->setInterval(ms); });
    return aktion;
  };
  tempo("TempoLangsam", QStringLiteral("langsam"), kLangsam);
  tempo("TempoMittel", QStringLiteral("mittel"), kMittel)->setChecked(true);
  tempo("TempoSchnell", QStringLiteral("schnell"), kSchnell);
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

void TForm2::BalkenSetzen(int32_t index, int32_t wert, int32_t hoehe, Farbe farbe) {
  // Every bar stands on one base line, 5 pixels above the bottom of its box.
  const int basis = GroupBoxen[2]->height() - 5;
  TRechteck* form = Rechtecke[static_cast<size_t>(index + 1)];
  form->setGeometry(form->x(), basis - wert, form->width(), hoehe);
  form->FarbeSetzen(Farbwert(farbe));
  // With the class's own numbers, a bar tells which number it stands for.
  const std::optional<uint16_t> zahl = demo_.EigenerWert(wert);
  form->setToolTip(zahl ? QString::number(*zahl) : QString());
  // A hidden bar is heard as one; a bar of the class's own numbers is heard
  // as its number, as its tooltip shows it.
  BalkenBeschreiben(form, index, zahl ? *zahl : hoehe, hoehe > 0 ? farbe : Farbe::Flaeche);
  Baum->update();
}

void TForm2::RechteckZeichnen(int32_t index, int32_t wert, Farbe farbe) {
  BalkenSetzen(index, wert, wert, farbe);
}

void TForm2::FeldZeigen(Farbe farbe) {
  for (int k : {0, 1}) {
    Rechtecke[k]->resize(Rechtecke[k]->width(), 0);
    BalkenBeschreiben(Rechtecke[k], k - 1, 0, Farbe::Flaeche);
  }
  if (farbe == Farbe::Flaeche) {
    // Tops and colours stay; with height 0 nothing shows.
    for (size_t k = 2; k < 10; ++k) {
      Rechtecke[k]->resize(Rechtecke[k]->width(), 0);
      BalkenBeschreiben(Rechtecke[k], static_cast<int32_t>(k) - 1, 0, Farbe::Flaeche);
    }
    Baum->update();
    return;
  }
  for (int32_t i = 1; i <= 8; ++i) RechteckZeichnen(i, demo_.Wert(i), farbe);
}

void TForm2::IndexFaerben(uint8_t index, Farbe farbe) {
  if (index < 1 || index > 8) return;
  QLabel* label = Labels[static_cast<size_t>(index) + 1];
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Farbwert(farbe));
  label->setPalette(p);
  IndexBeschreiben(label, index, farbe);
}

void TForm2::IndizesFaerben(uint8_t erster, uint8_t zweiter) {
  IndizesFaerbenMit(erster, zweiter,
                    [this](uint8_t index, Farbe farbe) { IndexFaerben(index, farbe); });
}

// ---- Memo, label, buttons ---------------------------------------------------

void TForm2::MeldungLeeren() {
  Meldung->clear();
  SatzAnsagen(Meldung, "");
}

void TForm2::MeldungZeileHinzufuegen(const std::string& zeile) {
  Meldung->appendPlainText(QString::fromStdString(zeile));
  SatzAnsagen(Meldung, zeile);
}

void TForm2::SortierInfoSetzen(const std::string& text) {
  SortierInfo->setText(QString::fromStdString(text));
  // The width follows the text; empty, the label takes no room at all.
  const QSize passend = SortierInfo->sizeHint();
  SortierInfo->resize(text.empty() ? 0 : passend.width(), passend.height());
}

void TForm2::WeiterFreigeben(bool an) {
  weiterGewuenscht_ = an;
  // Practice may hold OK back; it sets it after each of its actions.
  if (ueben_->Modus() != UebenModus::Aus) return;
  BitBtnWeiter->setEnabled(an);
  // Automatic play presses OK, so it goes only where OK goes.
  if (!an) AutomatikAnhalten();
  Automatisch->setEnabled(an);
}

void TForm2::AbbruchFreigeben(bool an) {
  BitBtnAbbruch->setEnabled(an);
}

void TForm2::ZurueckFreigeben(bool an) {
  SchrittZurueck->setEnabled(an);
}

void TForm2::AnzeigeSetzen(const DemoAnzeige& anzeige) {
  for (size_t k = 0; k < 10; ++k) {
    const int32_t stelle = static_cast<int32_t>(k) - 1;
    const BalkenBild& bild = anzeige.balken[k];
    if (bild.gezeichnet) {
      BalkenSetzen(stelle, bild.wert, bild.hoehe, bild.farbe);
    } else {
      Rechtecke[k]->setGeometry(Rechtecke[k]->x(), kStartOben, Rechtecke[k]->width(), 0);
      Rechtecke[k]->FarbeSetzen(Qt::white);
      Rechtecke[k]->setToolTip(QString());
      BalkenBeschreiben(Rechtecke[k], stelle, 0, Farbe::Flaeche);
    }
  }
  for (uint8_t index = 1; index <= 8; ++index) {
    const std::optional<Farbe>& farbe = anzeige.labels[index - 1u];
    if (farbe) {
      IndexFaerben(index, *farbe);
    } else {
      // Never coloured: the text colour the label started with.
      QLabel* label = Labels[static_cast<size_t>(index) + 1];
      QPalette p = label->palette();
      p.setColor(QPalette::WindowText, labelStartFarbe_);
      label->setPalette(p);
      IndexBeschreiben(label, index, Farbe::Schwarz);
    }
  }
  MeldungLeeren();
  for (const std::string& zeile : anzeige.meldung) MeldungZeileHinzufuegen(zeile);
  SortierInfoSetzen(anzeige.sortierInfo);
  WeiterFreigeben(anzeige.weiter);
  AbbruchFreigeben(anzeige.abbruch);
  BaumZeigen(anzeige.baum);
  Baum->update();
}

// ---- Window events ----------------------------------------------------------

void TForm2::ButtonZurueckClick() {
  hide();
  if (hauptfenster_) {
    InsBildHolen(hauptfenster_);
  }
}

void TForm2::changeEvent(QEvent* ereignis) {
  QMainWindow::changeEvent(ereignis);
  if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) warAktiv_ = true;
}

void TForm2::showEvent(QShowEvent* ereignis) {
  warAktiv_ = false;
  QMainWindow::showEvent(ereignis);
  // Opened with the code panel remembered, on a projector's zoom it may
  // reach past the screen's edge from the start.
  if (!ereignis->spontaneous()) InsBildWachen(this);
}

void TForm2::FensterAktiviert(QWindow* fenster) {
  // Switching to another program leaves no window of this one active and
  // keeps this window open. Until this window has been active once since it
  // was shown, an activation still on its way to the window that showed it
  // is no reason to go either.
  if (!fenster || !isVisible() || !warAktiv_ || fenster == windowHandle()) return;
  QWidget* aktiv = nullptr;
  for (QWidget* oben : QApplication::topLevelWidgets()) {
    if (oben->windowHandle() == fenster) aktiv = oben;
  }
  if (aktiv) {
    // A menu that takes activation (some platforms let popups have it) is no
    // reason to go, nor is a dialog of this window.
    if (aktiv->windowType() == Qt::Popup || aktiv->windowType() == Qt::ToolTip) return;
    for (QWidget* w = aktiv; w; w = w->parentWidget()) {
      if (w == this) return;
    }
  }
  hide();
}

void TForm2::hideEvent(QHideEvent* ereignis) {
  AutomatikAnhalten();
  QMainWindow::hideEvent(ereignis);
}

void TForm2::keyPressEvent(QKeyEvent* ereignis) {
  if (UebenTaste(ereignis)) return;
  if ((ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) && EnterDruecken()) {
    return;
  }
  QMainWindow::keyPressEvent(ereignis);
}

// Enter steps the demonstration from anywhere in the window, so a teacher
// can go through it at the keyboard; where practice holds OK back for an
// answer, the question line says what is awaited.
bool TForm2::EnterDruecken() {
  if (BitBtnWeiter->isEnabled()) {
    BitBtnWeiter->click();
    return true;
  }
  if (!weiterGewuenscht_ || !ueben_->WeiterVerweigern()) return false;
  UebenZeigen();
  return true;
}

// ---- Step buttons and automatic play -----------------------------------------

void TForm2::BitBtnWeiterClick() {
  AutomatikAnhalten();
  ueben_->Weiter();
  UebenZeigen();
}

void TForm2::BitBtnAbbruchClick() {
  AutomatikAnhalten();
  demo_.Abbrechen();
  ueben_->Beendet();
  UebenZeigen();
}

void TForm2::SchrittZurueckClick() {
  // Going back while the timer goes forward would fight it: back wins.
  AutomatikAnhalten();
  ueben_->Zurueck();
  UebenZeigen();
}

void TForm2::AutomatischClick(bool an) {
  if (!an) {
    Automatik->stop();
    return;
  }
  // Nothing to play, or only the clearing press left: play does not start;
  // nor while the pupil practises.
  if (!BitBtnWeiter->isEnabled() || demo_.AmEnde() || ueben_->Modus() != UebenModus::Aus) {
    Automatisch->setChecked(false);
    return;
  }
  Automatik->start();
}

void TForm2::AutomatikTakt() {
  if (!BitBtnWeiter->isEnabled() || demo_.AmEnde()) {
    AutomatikAnhalten();
    return;
  }
  demo_.Weiter();
  // It stops at the final message and leaves the clearing press to the user.
  if (demo_.AmEnde()) AutomatikAnhalten();
}

void TForm2::AutomatikAnhalten() {
  Automatik->stop();
  Automatisch->setChecked(false);
}

// ---- The class's own numbers --------------------------------------------------

void TForm2::EigeneWerteClick(char verfahren) {
  AutomatikAnhalten();
  // A letter of no method opens the dialog for the first one.
  const DemoVerfahren* gewaehlt = DemoVerfahrenZu(verfahren);
  eigeneWerteVerfahren_ = gewaehlt ? gewaehlt : DemoVerfahrenTabelle().front();
  EigeneWerteDialog->Vorbereiten(QString::fromUtf8(eigeneWerteVerfahren_->name));
  InsBildHolen(EigeneWerteDialog);
}

void TForm2::EigeneWerteStarten() {
  AutomatikAnhalten();
  demo_.FeldEigeneWerte(EigeneWerteDialog->Zahlen());
  (demo_.*eigeneWerteVerfahren_->starten)();
  ueben_->Begonnen();
  UebenZeigen();
}

// ---- Menu -------------------------------------------------------------------

void TForm2::MenueStart(void (tsortdemo::*fuellen)(), void (tsortdemo::*starten)()) {
  // A start from the menu ends automatic play.
  AutomatikAnhalten();
  (demo_.*fuellen)();
  (demo_.*starten)();
  ueben_->Begonnen();
  UebenZeigen();
}
