// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/fenster/messreihefenster.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <chrono>

#include "messreihe/ausgabe/ausgabe.h"
#include "messreihe/ausgabe/diagramm.h"
#include "messreihe/modell/auftrag.h"
#include "messreihe/modell/csv.h"
#include "oberflaeche/meldung.h"

namespace {

// Converts the model's std::string texts; QString::fromStdString reads them as UTF-8.
QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// Sets the object name and the name read out by screen readers. It returns the same pointer, so a
// new control can be named where it is created.
template <class T>
T* Benannt(T* steuerelement, const char* name, const QString& fuerVorleser) {
  steuerelement->setObjectName(QLatin1String(name));
  steuerelement->setAccessibleName(fuerVorleser);
  return steuerelement;
}

// Loading and saving both go through this, so they read and write the same settings store under
// one organisation and application name.
QSettings Einstellungen() {
  return QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
}

// Also serves as a marker: SperreGeaendert clears the status line only while it still shows
// exactly this text.
const QString kVergleichLaeuft =
    QStringLiteral("Ein Vergleich läuft; die Messreihe kann erst nach seinem Ende beginnen.");

}  // namespace

// Reports of the worker thread, carried over to the window's thread.
class TFormMessreihe::Beobachter : public MessreiheBeobachter {
 public:
  explicit Beobachter(TFormMessreihe* fenster) : fenster_(fenster) {}
  // Called on the worker thread. stand is captured by value and the call is queued with the window
  // as context, so StandZeigen runs in the window's thread on a copy.
  void StandMelden(const MessreiheStand& stand) override {
    QMetaObject::invokeMethod(
        fenster_, [f = fenster_, stand] { f->StandZeigen(stand); }, Qt::QueuedConnection);
  }
  // Follows the same path as StandMelden, carrying each finished point to PunktZeigen.
  void PunktMelden(const Messpunkt& punkt) override {
    QMetaObject::invokeMethod(
        fenster_, [f = fenster_, punkt] { f->PunktZeigen(punkt); }, Qt::QueuedConnection);
  }

 private:
  // Not owned; the window owns this observer through beobachter_.
  TFormMessreihe* fenster_;
};

// Builds the controls before EinstellungenLaden fills them. It then sets the enabled states,
// applies the lock's current holder and draws the empty chart for the chosen methods.
TFormMessreihe::TFormMessreihe(Messsperre& sperre, QWidget* eltern)
    : QWidget(eltern, Qt::Window),
      sperre_(sperre),
      beobachter_(std::make_unique<Beobachter>(this)) {
  Aufbauen();
  EinstellungenLaden();
  // From here on, each change of the lock's holder updates the start button and the status line.
  connect(&sperre_, &Messsperre::Geaendert, this,
          Abgesichert(this, &TFormMessreihe::SperreGeaendert));
  Bedienbar(true);
  SperreGeaendert();
  DiagrammNeu();
}

// A series that is still running is cancelled and waited for. The join and the lock release, which
// Beendet would otherwise do, happen here instead.
TFormMessreihe::~TFormMessreihe() {
  if (arbeiter_.joinable()) {
    reihe_->Abbrechen();
    arbeiter_.join();
    sperre_.Freigeben(Messsperre::Halter::Messreihe);
  }
}

void TFormMessreihe::Aufbauen() {
  setObjectName(QStringLiteral("FormMessreihe"));
  setWindowTitle(QStringLiteral("Messreihe"));
  const QLocale deutsch(QLocale::German, QLocale::Germany);

  GroupBoxVerfahren = Benannt(new QGroupBox(QStringLiteral("Verfahren")), "GroupBoxVerfahren",
                              QStringLiteral("Verfahren"));
  auto* verfahren = new QVBoxLayout(GroupBoxVerfahren);
  verfahren->setSpacing(2);
  for (const Verfahren& v : AlleVerfahren()) {
    const QString name = QString::fromUtf8(v.name);
    auto* box = new QCheckBox(name);
    // The object name joins "CheckBox" and the method's short name; the screen reader hears the
    // method's name plus "messen".
    Benannt(box, (std::string("CheckBox") + v.kurz).c_str(), name + QStringLiteral(" messen"));
    box->setChecked(true);
    verfahren->addWidget(box);
    // Indexed by method number. GewaehlteVerfahren and EinstellungenLaden read every slot from 0
    // to kAnzahlMethoden − 1, so each method needs its box here.
    CheckBoxVerfahren[static_cast<size_t>(v.methode)] = box;
  }

  GroupBoxFuellung = Benannt(new QGroupBox(QStringLiteral("Füllung")), "GroupBoxFuellung",
                             QStringLiteral("Füllung"));
  auto* fuellung = new QVBoxLayout(GroupBoxFuellung);
  fuellung->setSpacing(2);
  RadioButtonAufsteigend = Benannt(new QRadioButton(QStringLiteral("Aufsteigend")),
                                   "RadioButtonAufsteigend", QStringLiteral("Aufsteigend gefüllt"));
  RadioButtonAbsteigend = Benannt(new QRadioButton(QStringLiteral("Absteigend")),
                                  "RadioButtonAbsteigend", QStringLiteral("Absteigend gefüllt"));
  RadioButtonZufaellig = Benannt(new QRadioButton(QStringLiteral("Zufällig")),
                                 "RadioButtonZufaellig", QStringLiteral("Zufällig gefüllt"));
  // Random filling is the default, matching EinstellungenLaden's fallback "zufaellig".
  RadioButtonZufaellig->setChecked(true);
  for (auto* knopf : {RadioButtonAufsteigend, RadioButtonAbsteigend, RadioButtonZufaellig}) {
    fuellung->addWidget(knopf);
  }

  // Shared by von, bis and Schritt. The range is 1 to kMessreiheHoechstAnzahl, shown with German
  // group separators such as 1.000.000.
  auto anzahlFeld = [&](const char* name, const QString& vorleser, int wert) {
    auto* feld = Benannt(new QSpinBox, name, vorleser);
    feld->setLocale(deutsch);
    feld->setGroupSeparatorShown(true);
    feld->setRange(1, kMessreiheHoechstAnzahl);
    feld->setValue(wert);
    return feld;
  };
  GroupBoxAnzahl = Benannt(new QGroupBox(QStringLiteral("Anzahl der Elemente")), "GroupBoxAnzahl",
                           QStringLiteral("Anzahl der Elemente"));
  SpinBoxVon = anzahlFeld("SpinBoxVon", QStringLiteral("Kleinste Anzahl der Elemente"),
                          MessreiheVorgabe::kVon);
  SpinBoxBis = anzahlFeld("SpinBoxBis", QStringLiteral("Größte Anzahl der Elemente"),
                          MessreiheVorgabe::kBis);
  RadioButtonFaktor = Benannt(new QRadioButton(QStringLiteral("mal &Faktor")), "RadioButtonFaktor",
                              QStringLiteral("Anzahl jeweils mit einem Faktor vervielfachen"));
  SpinBoxFaktor = Benannt(new QDoubleSpinBox, "SpinBoxFaktor", QStringLiteral("Faktor"));
  SpinBoxFaktor->setLocale(deutsch);
  SpinBoxFaktor->setRange(1.1, 100);
  SpinBoxFaktor->setDecimals(1);
  SpinBoxFaktor->setSingleStep(0.5);
  SpinBoxFaktor->setValue(MessreiheVorgabe::kFaktor);
  RadioButtonSchritt =
      Benannt(new QRadioButton(QStringLiteral("plus S&chritt")), "RadioButtonSchritt",
              QStringLiteral("Anzahl jeweils um einen Schritt erhöhen"));
  SpinBoxSchritt =
      anzahlFeld("SpinBoxSchritt", QStringLiteral("Schritt"), MessreiheVorgabe::kSchritt);
  // Factor mode is the default, which is also what EinstellungenLaden assumes when MitSchritt is
  // missing.
  RadioButtonFaktor->setChecked(true);
  auto* anzahl = new QFormLayout(GroupBoxAnzahl);
  auto* labelVon = new QLabel(QStringLiteral("&von"));
  labelVon->setBuddy(SpinBoxVon);
  auto* labelBis = new QLabel(QStringLiteral("&bis"));
  labelBis->setBuddy(SpinBoxBis);
  anzahl->addRow(labelVon, SpinBoxVon);
  anzahl->addRow(labelBis, SpinBoxBis);
  anzahl->addRow(RadioButtonFaktor, SpinBoxFaktor);
  anzahl->addRow(RadioButtonSchritt, SpinBoxSchritt);
  // Both radio buttons have GroupBoxAnzahl as parent and exclude each other, so this one signal
  // fires for either choice. While a series runs, both fields stay disabled.
  connect(RadioButtonFaktor, &QRadioButton::toggled, this, [this](bool an) {
    SpinBoxFaktor->setEnabled(an && !Laeuft());
    SpinBoxSchritt->setEnabled(!an && !Laeuft());
  });

  SpinBoxWiederholungen = Benannt(new QSpinBox, "SpinBoxWiederholungen",
                                  QStringLiteral("Wiederholungen je Punkt, der Median zählt"));
  SpinBoxWiederholungen->setRange(1, 99);
  SpinBoxWiederholungen->setValue(MessreiheVorgabe::kWiederholungen);
  SpinBoxZeitlimit =
      Benannt(new QSpinBox, "SpinBoxZeitlimit",
              QStringLiteral("Zeitlimit je Punkt in Sekunden Rechenzeit, 0 für keines"));
  // The limit counts the processor's time, so that a busy machine leaves out no more points than
  // an idle one; by the clock a point can then take far longer, and the user must know why.
  SpinBoxZeitlimit->setToolTip(QStringLiteral(
      "So viele Sekunden Rechenzeit darf ein Punkt mit allen Wiederholungen höchstens brauchen; "
      "ein Verfahren, das länger bräuchte, wird für die größeren Anzahlen ausgelassen. Gezählt "
      "wird die Rechenzeit des Prozessors, nicht die Uhrzeit: auf einem ausgelasteten Rechner "
      "dauert ein Punkt ein Vielfaches davon."));
  // Allows up to one day; the minimum 0 shows as "keines" through the special value text.
  SpinBoxZeitlimit->setRange(0, 24 * 3600);
  SpinBoxZeitlimit->setValue(MessreiheVorgabe::kZeitlimit);
  SpinBoxZeitlimit->setSuffix(QStringLiteral(" s"));
  SpinBoxZeitlimit->setSpecialValueText(QStringLiteral("keines"));
  auto* weitere = new QFormLayout;
  auto* labelWdh = new QLabel(QStringLiteral("&Wiederholungen"));
  labelWdh->setBuddy(SpinBoxWiederholungen);
  auto* labelLimit = new QLabel(QStringLiteral("&Zeitlimit je Punkt (Rechenzeit)"));
  labelLimit->setObjectName(QStringLiteral("LabelZeitlimit"));
  labelLimit->setToolTip(SpinBoxZeitlimit->toolTip());
  labelLimit->setBuddy(SpinBoxZeitlimit);
  weitere->addRow(labelWdh, SpinBoxWiederholungen);
  weitere->addRow(labelLimit, SpinBoxZeitlimit);

  BitBtnStarten = Benannt(new QPushButton(QStringLiteral("&Starten")), "BitBtnStarten",
                          QStringLiteral("Messreihe starten"));
  BitBtnAbbrechen = Benannt(new QPushButton(QStringLiteral("&Abbrechen")), "BitBtnAbbrechen",
                            QStringLiteral("Messreihe abbrechen"));
  connect(BitBtnStarten, &QPushButton::clicked, this,
          Abgesichert(this, &TFormMessreihe::StartenClick));
  connect(BitBtnAbbrechen, &QPushButton::clicked, this,
          Abgesichert(this, &TFormMessreihe::AbbrechenClick));
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(BitBtnStarten);
  knoepfe->addWidget(BitBtnAbbrechen);

  ProgressBarFortschritt = Benannt(new QProgressBar, "ProgressBarFortschritt",
                                   QStringLiteral("Fortschritt der Messreihe"));
  // A range of 1000 gives StandZeigen steps of a tenth of a percent, so a share of 0.4567 becomes
  // 456. The empty format hides the percentage until a series starts.
  ProgressBarFortschritt->setRange(0, 1000);
  ProgressBarFortschritt->setValue(0);
  ProgressBarFortschritt->setFormat(QString());
  // Heard as its text, announced at each change; the role as description.
  LabelStatus = Benannt(new QLabel, "LabelStatus", QString());
  LabelStatus->setAccessibleDescription(QStringLiteral("Zustand der Messreihe"));
  LabelStatus->setWordWrap(true);
  // Leaves room for three lines, since a status text can carry the over-limit note on a second
  // line and word wrap may add more.
  LabelStatus->setMinimumHeight(3 * LabelStatus->fontMetrics().height());
  LabelStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  BitBtnCsv = Benannt(new QPushButton(QStringLiteral("Als CSV s&peichern …")), "BitBtnCsv",
                      QStringLiteral("Messpunkte als CSV-Datei speichern"));
  BitBtnDiagramm = Benannt(new QPushButton(QStringLiteral("&Diagramm speichern …")),
                           "BitBtnDiagramm", QStringLiteral("Diagramm als Bild speichern"));
  connect(BitBtnCsv, &QPushButton::clicked, this,
          Abgesichert(this, &TFormMessreihe::CsvSpeichernClick));
  connect(BitBtnDiagramm, &QPushButton::clicked, this,
          Abgesichert(this, &TFormMessreihe::DiagrammSpeichernClick));

  auto* links = new QVBoxLayout;
  links->addWidget(GroupBoxVerfahren);
  links->addWidget(GroupBoxFuellung);
  links->addWidget(GroupBoxAnzahl);
  links->addLayout(weitere);
  links->addLayout(knoepfe);
  links->addWidget(ProgressBarFortschritt);
  links->addWidget(LabelStatus);
  links->addStretch(1);
  links->addWidget(BitBtnCsv);
  links->addWidget(BitBtnDiagramm);

  ComboBoxDarstellung = Benannt(new QComboBox, "ComboBoxDarstellung",
                                QStringLiteral("Was das Diagramm über der Anzahl zeigt"));
  // Darstellung casts the index straight to Messgroesse, so these items must keep that enum's
  // order.
  ComboBoxDarstellung->addItems(
      {QStringLiteral("Zeit"), QStringLiteral("Vergleiche"), QStringLiteral("Zuweisungen")});
  connect(ComboBoxDarstellung, &QComboBox::currentIndexChanged, this,
          Abgesichert(this, &TFormMessreihe::DiagrammNeu));
  auto* labelDarstellung = new QLabel(QStringLiteral("Dia&gramm zeigt"));
  labelDarstellung->setBuddy(ComboBoxDarstellung);
  auto* darstellung = new QHBoxLayout;
  darstellung->addWidget(labelDarstellung);
  darstellung->addWidget(ComboBoxDarstellung);
  darstellung->addStretch(1);

  Diagramm = new QChart;
  Diagramm->setMargins(QMargins(4, 4, 4, 4));
  DiagrammAnsicht = Benannt(new QChartView(Diagramm), "DiagrammAnsicht",
                            QStringLiteral("Diagramm der Messreihe"));
  DiagrammAnsicht->setRenderHint(QPainter::Antialiasing);
  DiagrammAnsicht->setMinimumSize(360, 220);

  // Has six columns, filled by PunktZeigen's cells 0 to 5; a left-out point spans columns 2 to 5.
  TabellePunkte =
      Benannt(new QTableWidget(0, 6), "TabellePunkte", QStringLiteral("Tabelle der Messpunkte"));
  TabellePunkte->setHorizontalHeaderLabels(
      {QStringLiteral("Verfahren"), QStringLiteral("Anzahl"), QStringLiteral("Zeit in s"),
       QStringLiteral("CPU-Zeit in s"), QStringLiteral("Vergleiche"),
       QStringLiteral("Zuweisungen")});
  TabellePunkte->verticalHeader()->hide();
  TabellePunkte->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TabellePunkte->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The method column takes the spare width.
  TabellePunkte->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

  auto* oben = new QWidget;
  auto* obenLayout = new QVBoxLayout(oben);
  obenLayout->setContentsMargins(0, 0, 0, 0);
  obenLayout->addLayout(darstellung);
  obenLayout->addWidget(DiagrammAnsicht, 1);
  auto* teiler = new QSplitter(Qt::Vertical);
  teiler->setObjectName(QStringLiteral("SplitterRechts"));
  teiler->addWidget(oben);
  teiler->addWidget(TabellePunkte);
  // Chart and table share the height in a ratio of 3 to 2.
  teiler->setStretchFactor(0, 3);
  teiler->setStretchFactor(1, 2);

  // The choices scroll where a projector zoom leaves the window little height.
  auto* linksFlaeche = new QWidget;
  linksFlaeche->setLayout(links);
  auto* linksRollen = new QScrollArea;
  linksRollen->setObjectName(QStringLiteral("ScrollBereichWahl"));
  linksRollen->setWidget(linksFlaeche);
  linksRollen->setWidgetResizable(true);
  linksRollen->setFrameShape(QFrame::NoFrame);
  linksRollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Horizontal scrolling is off, so the area is made as wide as its content plus a vertical scroll
  // bar; otherwise the bar would cover part of the choices.
  linksRollen->setMinimumWidth(linksFlaeche->sizeHint().width() +
                               linksRollen->verticalScrollBar()->sizeHint().width());

  auto* ganz = new QHBoxLayout(this);
  ganz->addWidget(linksRollen);
  ganz->addWidget(teiler, 1);
  // The window's minimum is its layout's minimum, capped at kMindestBreite by kMindestHoehe.
  setMinimumSize(minimumSizeHint().boundedTo(QSize(kMindestBreite, kMindestHoehe)));
  // Roomy where the screen allows, but never larger than the screen with the
  // window's frame (a projector zoom leaves less room).
  QSize groesse(1240, 780);
  if (const QScreen* bildschirm = screen()) {
    // Subtracts 16 by 48 pixels for the frame, and the minimum size wins where the two conflict.
    // For example, an available 1024 × 600 gives 1008 × 552, which is then raised to the minimum
    // if that is larger.
    groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(16, 48))
                  .expandedTo(minimumSize());
  }
  resize(groesse);
}

// Keys missing from the store keep the defaults set in Aufbauen or given below.
void TFormMessreihe::EinstellungenLaden() {
  QSettings einstellungen = Einstellungen();
  einstellungen.beginGroup(QStringLiteral("Messreihe"));
  // Only a stored list replaces the boxes' state, so a first start keeps every method checked,
  // while a stored empty list unchecks them all.
  if (einstellungen.contains(QStringLiteral("Verfahren"))) {
    const QStringList gewaehlt = einstellungen.value(QStringLiteral("Verfahren")).toStringList();
    for (int m = 0; m < kAnzahlMethoden; ++m) {
      CheckBoxVerfahren[static_cast<size_t>(m)]->setChecked(
          gewaehlt.contains(QLatin1String(VerfahrensSchluessel(static_cast<Methode>(m)))));
    }
  }
  // Any unknown value counts as random.
  const QString fuellung =
      einstellungen.value(QStringLiteral("Fuellung"), QStringLiteral("zufaellig")).toString();
  (fuellung == QLatin1String("aufsteigend")  ? RadioButtonAufsteigend
   : fuellung == QLatin1String("absteigend") ? RadioButtonAbsteigend
                                             : RadioButtonZufaellig)
      ->setChecked(true);
  // A value that is no number or lies outside the field's range (an edited or damaged file)
  // gives the default, not the nearest end of the range.
  auto ganz = [&](const char* schluessel, QSpinBox* feld, int vorgabe) {
    bool zahl = false;
    const int wert = einstellungen.value(QLatin1String(schluessel), vorgabe).toInt(&zahl);
    // For example, a stored "abc" or a Von of 0 (below the minimum 1) both give kVon.
    feld->setValue(zahl && wert >= feld->minimum() && wert <= feld->maximum() ? wert : vorgabe);
  };
  ganz("Von", SpinBoxVon, MessreiheVorgabe::kVon);
  ganz("Bis", SpinBoxBis, MessreiheVorgabe::kBis);
  ganz("Schritt", SpinBoxSchritt, MessreiheVorgabe::kSchritt);
  ganz("Wiederholungen", SpinBoxWiederholungen, MessreiheVorgabe::kWiederholungen);
  ganz("Zeitlimit", SpinBoxZeitlimit, MessreiheVorgabe::kZeitlimit);
  bool zahl = false;
  const double faktor =
      einstellungen.value(QStringLiteral("Faktor"), MessreiheVorgabe::kFaktor).toDouble(&zahl);
  // The same rule applies to the factor: 0,5 or text gives kFaktor.
  SpinBoxFaktor->setValue(zahl && faktor >= SpinBoxFaktor->minimum() &&
                                  faktor <= SpinBoxFaktor->maximum()
                              ? faktor
                              : MessreiheVorgabe::kFaktor);
  const bool mitSchritt = einstellungen.value(QStringLiteral("MitSchritt"), false).toBool();
  (mitSchritt ? RadioButtonSchritt : RadioButtonFaktor)->setChecked(true);
  const int darstellung = einstellungen.value(QStringLiteral("Darstellung"), 0).toInt(&zahl);
  // Only indexes 0 to 2, the three items of ComboBoxDarstellung, are taken; anything else means
  // time. A change of index here already redraws the chart through DiagrammNeu.
  ComboBoxDarstellung->setCurrentIndex(zahl && darstellung >= 0 && darstellung <= 2 ? darstellung
                                                                                    : 0);
}

// Writes the keys that EinstellungenLaden reads. Methods are stored by their VerfahrensSchluessel
// key rather than by number, the filling as a word, and the count mode as MitSchritt.
void TFormMessreihe::EinstellungenSichern() const {
  QSettings einstellungen = Einstellungen();
  einstellungen.beginGroup(QStringLiteral("Messreihe"));
  QStringList gewaehlt;
  for (Methode m : GewaehlteVerfahren()) gewaehlt << QLatin1String(VerfahrensSchluessel(m));
  einstellungen.setValue(QStringLiteral("Verfahren"), gewaehlt);
  einstellungen.setValue(QStringLiteral("Fuellung"),
                         RadioButtonAufsteigend->isChecked()  ? QStringLiteral("aufsteigend")
                         : RadioButtonAbsteigend->isChecked() ? QStringLiteral("absteigend")
                                                              : QStringLiteral("zufaellig"));
  einstellungen.setValue(QStringLiteral("Von"), SpinBoxVon->value());
  einstellungen.setValue(QStringLiteral("Bis"), SpinBoxBis->value());
  einstellungen.setValue(QStringLiteral("Faktor"), SpinBoxFaktor->value());
  einstellungen.setValue(QStringLiteral("Schritt"), SpinBoxSchritt->value());
  einstellungen.setValue(QStringLiteral("MitSchritt"), RadioButtonSchritt->isChecked());
  einstellungen.setValue(QStringLiteral("Wiederholungen"), SpinBoxWiederholungen->value());
  einstellungen.setValue(QStringLiteral("Zeitlimit"), SpinBoxZeitlimit->value());
  einstellungen.setValue(QStringLiteral("Darstellung"), ComboBoxDarstellung->currentIndex());
}

// Returns the methods in method order, whatever order the boxes were ticked in.
std::vector<Methode> TFormMessreihe::GewaehlteVerfahren() const {
  std::vector<Methode> methoden;
  for (int m = 0; m < kAnzahlMethoden; ++m) {
    if (CheckBoxVerfahren[static_cast<size_t>(m)]->isChecked()) {
      methoden.push_back(static_cast<Methode>(m));
    }
  }
  return methoden;
}

Messgroesse TFormMessreihe::Darstellung() const {
  return static_cast<Messgroesse>(ComboBoxDarstellung->currentIndex());
}

// frei is true when no series runs. Start also needs the lock not to be held by a comparison, and
// the save buttons need points. Abbrechen does the opposite, and the factor and step fields follow
// their radio buttons.
void TFormMessreihe::Bedienbar(bool frei) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{GroupBoxVerfahren, GroupBoxFuellung, GroupBoxAnzahl,
                                       SpinBoxWiederholungen, SpinBoxZeitlimit}) {
    w->setEnabled(frei);
  }
  SpinBoxFaktor->setEnabled(frei && RadioButtonFaktor->isChecked());
  SpinBoxSchritt->setEnabled(frei && RadioButtonSchritt->isChecked());
  BitBtnStarten->setEnabled(frei && sperre_.Belegt() != Messsperre::Halter::Vergleich);
  BitBtnAbbrechen->setEnabled(!frei);
  BitBtnCsv->setEnabled(frei && !punkte_.empty());
  BitBtnDiagramm->setEnabled(frei && !punkte_.empty());
}

// While this window's own series runs, the lock is its own and nothing changes. Otherwise the
// status shows kVergleichLaeuft while a comparison holds the lock, and afterwards is cleared only
// if nothing else has been written over it.
void TFormMessreihe::SperreGeaendert() {
  if (Laeuft()) return;
  const bool vergleich = sperre_.Belegt() == Messsperre::Halter::Vergleich;
  BitBtnStarten->setEnabled(!vergleich);
  if (vergleich) {
    LabelStatus->setText(kVergleichLaeuft);
  } else if (LabelStatus->text() == kVergleichLaeuft) {
    LabelStatus->clear();
  }
}

// Checks the choice, builds the counts and takes the lock, in that order, so an invalid choice
// never holds the lock. It then starts the worker, which reports back through Beendet.
void TFormMessreihe::StartenClick() {
  if (Laeuft()) return;
  const std::vector<Methode> methoden = GewaehlteVerfahren();
  if (methoden.empty()) {
    ZeigeMeldung(MeldungsArt::Information, QStringLiteral("Informationen"),
                 QStringLiteral("Bitte mindestens ein Verfahren wählen."), this);
    return;
  }
  std::string fehler;
  std::vector<int32_t> anzahlen =
      AnzahlenBilden(SpinBoxVon->value(), SpinBoxBis->value(), SpinBoxFaktor->value(),
                     RadioButtonSchritt->isChecked() ? SpinBoxSchritt->value() : 0, fehler);
  if (!fehler.empty()) {
    ZeigeMeldung(MeldungsArt::Information, QStringLiteral("Informationen"), Text(fehler), this);
    return;
  }
  // Belegen fails while another holder has the lock, and the message names that holder as a
  // comparison.
  if (!sperre_.Belegen(Messsperre::Halter::Messreihe)) {
    ZeigeMeldung(MeldungsArt::Information, QStringLiteral("Informationen"), kVergleichLaeuft, this);
    return;
  }
  // Until the worker runs, any error gives the lock back and leaves the window as it was;
  // the handler's edge then reports it.
  struct Rueckgabe {
    TFormMessreihe* fenster;
    bool laeuft = false;
    // Runs on every way out of StartenClick. Once the thread has started, laeuft is set and
    // Beendet does this work instead.
    ~Rueckgabe() {
      if (laeuft) return;
      // reihe_ may still be empty here. Resetting it before the release means no Messreihe is left
      // once the lock is free.
      fenster->reihe_.reset();
      fenster->sperre_.Freigeben(Messsperre::Halter::Messreihe);
      fenster->ProgressBarFortschritt->setFormat(QString());
      fenster->LabelStatus->clear();
      fenster->Bedienbar(true);
    }
  } rueckgabe{this};
  // Settings are saved only once a series is about to run.
  EinstellungenSichern();

  MessreiheAuftrag auftrag;
  auftrag.methoden = methoden;
  auftrag.anzahlen = std::move(anzahlen);
  auftrag.fuellung = RadioButtonAufsteigend->isChecked()  ? Fuellung::Aufsteigend
                     : RadioButtonAbsteigend->isChecked() ? Fuellung::Absteigend
                                                          : Fuellung::Zufaellig;
  auftrag.wiederholungen = SpinBoxWiederholungen->value();
  auftrag.zeitlimit = SpinBoxZeitlimit->value();
  // Kept for PunktZeigen, which passes it to UeberzogenText with each point; clearing ueberzogen_
  // keeps the previous series' note out of this one's status.
  zeitlimit_ = auftrag.zeitlimit;
  ueberzogen_.clear();
  auftrag.saat =
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());

  // methoden_ fixes the series' methods for the chart and the saved picture, even if the boxes
  // change after the series ends.
  methoden_ = methoden;
  punkte_.clear();
  TabellePunkte->setRowCount(0);
  DiagrammNeu();
  ProgressBarFortschritt->setValue(0);
  ProgressBarFortschritt->setFormat(QStringLiteral("%p %"));
  LabelStatus->setText(QStringLiteral("Die Messreihe beginnt …"));

  // An injected Messwerk takes precedence; otherwise a KernMesswerk is made on first use and kept
  // for later series.
  Messwerk* werk = werkVonAussen_;
  if (!werk) {
    if (!kernWerk_) kernWerk_ = std::make_unique<KernMesswerk>();
    werk = kernWerk_.get();
  }
  reihe_ = std::make_unique<Messreihe>(std::move(auftrag), *werk, *beobachter_);
  std::function<void()> arbeit = [this] {
    // An error must not end the program from this thread: the window reports it.
    QString fehler;
    try {
      reihe_->Ausfuehren();
    } catch (const std::exception& e) {
      fehler = Text(AbbruchGrund(e));
    }
    // A failure counts as a cancel, so Beendet fills the bar only for a complete series.
    const bool abgebrochen = reihe_->Abgebrochen() || !fehler.isEmpty();
    // Queued to the window's thread. Beendet joins this thread there, and the join can only finish
    // once this lambda returns.
    QMetaObject::invokeMethod(
        this, [this, abgebrochen, fehler] { Beendet(abgebrochen, fehler); }, Qt::QueuedConnection);
  };
  // When threadStarter_ is set, it starts the work in its own way; either way the result is a
  // std::thread that the window joins.
  arbeiter_ = threadStarter_ ? threadStarter_(std::move(arbeit)) : std::thread(std::move(arbeit));
  // Only now does the guard stop undoing: the worker holds reihe_ and the lock until Beendet.
  rueckgabe.laeuft = true;
  Bedienbar(false);
}

// Only asks the series to stop. The worker finishes the sort in progress, and Beendet follows
// through the queue. The button is disabled so the request is made only once.
void TFormMessreihe::AbbrechenClick() {
  if (!Laeuft()) return;
  reihe_->Abbrechen();
  BitBtnAbbrechen->setEnabled(false);
  LabelStatus->setText(
      QStringLiteral("Abbruch: der laufende Sortiervorgang wird noch zu Ende geführt …"));
}

// Runs in the window's thread after the worker's last report; reports queued before it have
// already been shown. The join returns quickly, because the worker has nothing left to do but end.
void TFormMessreihe::Beendet(bool abgebrochen, const QString& fehler) {
  if (arbeiter_.joinable()) arbeiter_.join();
  // reihe_ is reset before the lock is freed, so a series started by the next click gets a fresh
  // Messreihe.
  reihe_.reset();
  sperre_.Freigeben(Messsperre::Halter::Messreihe);
  Bedienbar(true);
  if (!fehler.isEmpty()) ZeigeMeldung(MeldungsArt::Fehler, QStringLiteral("Fehler"), fehler, this);
  // The rest still to come has no meaning once the series has ended.
  ProgressBarFortschritt->setFormat(QStringLiteral("%p %"));
  // A cancelled series keeps the bar where its last report left it.
  if (!abgebrochen) ProgressBarFortschritt->setValue(ProgressBarFortschritt->maximum());
  // Passes the number of points received, left-out ones included.
  LabelStatus->setText(MitHinweis(Text(EndeText(abgebrochen, punkte_.size()))));
  emit ReiheBeendet();
}

// A share of 0.25 gives 250 of 1000. RestText is appended to the percentage and removed again by
// Beendet. After a cancel, or once Beendet has reset reihe_, the status line keeps its text, so
// the cancel notice stays visible.
void TFormMessreihe::StandZeigen(const MessreiheStand& stand) {
  ProgressBarFortschritt->setValue(
      static_cast<int>(stand.anteil * ProgressBarFortschritt->maximum()));
  ProgressBarFortschritt->setFormat(QStringLiteral("%p %") + Text(RestText(stand)));
  if (reihe_ && !reihe_->Abgebrochen()) LabelStatus->setText(MitHinweis(Text(StandText(stand))));
}

// The over-limit note goes on its own line below the text.
QString TFormMessreihe::MitHinweis(const QString& text) const {
  return ueberzogen_.isEmpty() ? text : text + QLatin1Char('\n') + ueberzogen_;
}

void TFormMessreihe::PunktZeigen(const Messpunkt& punkt) {
  // punkte_ keeps every point, left-out ones too, for the table, the chart and the saved files.
  punkte_.push_back(punkt);
  // The last point that ran far over the limit by the clock stays in the status line until the
  // series ends: the next one's "Messe …" must not hide why the wait was so long.
  if (const std::string hinweis = UeberzogenText(punkt, zeitlimit_); !hinweis.empty()) {
    ueberzogen_ = Text(hinweis);
    if (reihe_ && !reihe_->Abgebrochen()) {
      // The first line is the status without the old note, so only the newest note follows it.
      LabelStatus->setText(MitHinweis(LabelStatus->text().section(QLatin1Char('\n'), 0, 0)));
    }
  }
  const int zeile = TabellePunkte->rowCount();
  TabellePunkte->insertRow(zeile);
  auto zelle = [&](int spalte, const QString& text, bool rechts) {
    auto* eintrag = new QTableWidgetItem(text);
    if (rechts) eintrag->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TabellePunkte->setItem(zeile, spalte, eintrag);
  };
  zelle(0, QString::fromUtf8(VerfahrensName(punkt.methode)), false);
  zelle(1, Text(ZahlMitPunkten(static_cast<uint64_t>(punkt.anzahl))), true);
  if (punkt.ausgelassen) {
    zelle(2, Text(AusgelassenText(punkt)), false);
    // A left-out point has no measurements, so its text fills the four value columns as one cell.
    TabellePunkte->setSpan(zeile, 2, 1, 4);
  } else {
    zelle(2, Text(SekundenText(punkt.zeit)), true);
    zelle(3, Text(SekundenText(punkt.cpuZeit)), true);
    zelle(4, Text(ZahlMitPunkten(punkt.vergleiche)), true);
    zelle(5, Text(ZahlMitPunkten(punkt.zuweisungen)), true);
  }
  TabellePunkte->scrollToBottom();
  // The whole chart is rebuilt for each point.
  DiagrammNeu();
}

void TFormMessreihe::DiagrammNeu() {
  // Before the first series methoden_ is empty, so the chart follows the boxes; after that it
  // keeps the series' methods.
  DiagrammFuellen(*Diagramm, punkte_, methoden_.empty() ? GewaehlteVerfahren() : methoden_,
                  Darstellung());
  // The legend beside the chart wraps long names (the legend takes HTML)
  // instead of cutting them off where the window is narrow.
  for (QAbstractSeries* reihe : Diagramm->series()) {
    // Names of up to 22 characters stay on one line.
    if (reihe->name().size() <= 22) continue;
    QStringList zeilen;
    // Splitting on single spaces with empty parts skipped collapses the double space before the
    // exponent. Words are joined while a line stays within 22 characters: words of 10 and 8
    // letters make 19, and a following word of 7 would make 27, so it starts a new line. A word
    // longer than 22 stands alone.
    for (const QString& wort : reihe->name().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!zeilen.isEmpty() && zeilen.last().size() + 1 + wort.size() <= 22) {
        zeilen.last() += QLatin1Char(' ') + wort;
      } else {
        zeilen << wort;
      }
    }
    reihe->setName(zeilen.join(QStringLiteral("<br>")));
  }
}

// Returns the chosen path, or an empty string when the dialog is cancelled. gewaehlt gets the
// index of the chosen filter in arten.
QString TFormMessreihe::DateiWaehlen(const QString& titel, const QString& vorschlag,
                                     const QList<std::pair<QString, QString>>& arten,
                                     int& gewaehlt) {
  QStringList filter;
  for (const auto& [name, endung] : arten) filter << name;
  QFileDialog dialog(this, titel, QString(), filter.join(QStringLiteral(";;")));
  dialog.setObjectName(QStringLiteral("DateiDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog adds the ending itself, before it asks whether an existing file may be replaced:
  // added afterwards, "messreihe" would overwrite messreihe.csv unasked.
  dialog.setDefaultSuffix(arten.front().second);
  // Each filter brings its own ending, found by the filter's position in arten.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& name) {
    const qsizetype i = filter.indexOf(name);
    if (i >= 0) dialog.setDefaultSuffix(arten[i].second);
  });
  dialog.selectFile(vorschlag);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // An unknown filter counts as the first, because indexOf's −1 becomes 0.
  gewaehlt = std::max<int>(0, static_cast<int>(filter.indexOf(dialog.selectedNameFilter())));
  return dialog.selectedFiles().constFirst();
}

// Both filters match *.csv, so only their position tells the format; the second gives comma and
// decimal point.
void TFormMessreihe::CsvSpeichernClick() {
  int art = 0;
  const QString datei = DateiWaehlen(
      QStringLiteral("Als CSV speichern"), QStringLiteral("messreihe.csv"),
      {{QStringLiteral("CSV für deutsche Tabellenkalkulation (*.csv)"), QStringLiteral("csv")},
       {QStringLiteral("CSV mit Komma und Dezimalpunkt (*.csv)"), QStringLiteral("csv")}},
      art);
  if (datei.isEmpty()) return;
  CsvSpeichernAls(datei, art == 1 ? CsvFormat::En : CsvFormat::De);
}

void TFormMessreihe::CsvSpeichernAls(const QString& datei, CsvFormat format) {
  QString fehler;
  const bool gespeichert = TextSpeichern(CsvText(punkte_, format), datei, fehler);
  // The status line says what happened last, before the message box waits for its OK.
  LabelStatus->setText(Text(SpeicherText(gespeichert, QFileInfo(datei).fileName().toStdString())));
  if (!gespeichert) ZeigeMeldung(MeldungsArt::Fehler, QStringLiteral("Fehler"), fehler, this);
}

// The picture's format follows the file's ending; the chosen filter only supplies a default
// ending.
void TFormMessreihe::DiagrammSpeichernClick() {
  int art = 0;
  const QString datei =
      DateiWaehlen(QStringLiteral("Diagramm speichern"), QStringLiteral("messreihe.png"),
                   {{QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("png")},
                    {QStringLiteral("SVG-Grafik (*.svg)"), QStringLiteral("svg")}},
                   art);
  if (datei.isEmpty()) return;
  DiagrammSpeichernAls(datei);
}

void TFormMessreihe::DiagrammSpeichernAls(const QString& datei) {
  QString fehler;
  // Always 1000 by 700 pixels, whatever the window's size. DiagrammSpeichern builds its own chart
  // from the same points, methods and measure.
  const bool gespeichert =
      DiagrammSpeichern(punkte_, methoden_, Darstellung(), datei, QSize(1000, 700), fehler);
  LabelStatus->setText(Text(SpeicherText(gespeichert, QFileInfo(datei).fileName().toStdString())));
  if (!gespeichert) ZeigeMeldung(MeldungsArt::Fehler, QStringLiteral("Fehler"), fehler, this);
}

// Closing is never refused. A running series gets the same cancel request as from the button, and
// AbbrechenClick does nothing when no series is running.
void TFormMessreihe::closeEvent(QCloseEvent* ereignis) {
  // A series nobody watches would only keep the processor busy.
  AbbrechenClick();
  ereignis->accept();
}
