// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/fenster/eigenewerte.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "demo/fenster/rechteck.h"
#include "demo/modell/demo.h"
#include "demo/modell/eigenewerte_lesen.h"
#include "oberflaeche/schrift.h"

namespace {

// The bars stand in boxes as in the demonstration: 80 pixels for the
// largest, on a base line 5 pixels above the bottom.
constexpr int kBoxBreite = 41;
constexpr int kBoxHoehe = 90;
// A bar of height h is placed with its top at kBasis - h, so the tallest, 80, spans y 5 to 85
// inside the 90-pixel box.
constexpr int kBasis = kBoxHoehe - 5;

}  // namespace

TEigeneWerte::TEigeneWerte(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("EigeneWerteDialog"));
  setWindowTitle(QStringLiteral("Eigene Werte"));
  // The demonstration waits for the numbers; nothing else goes on meanwhile.
  setWindowModality(Qt::ApplicationModal);
  setFont(Programmschrift(11));

  auto* spalten = new QVBoxLayout(this);
  auto* hinweis = new QLabel(
      QStringLiteral("Acht ganze Zahlen von 0 bis 9999, etwa von der Tafel. Die Balken zeigen "
                     "ihre Rangfolge: die kleinste Zahl ist am niedrigsten, gleiche Zahlen sind "
                     "gleich hoch."),
      this);
  hinweis->setWordWrap(true);
  spalten->addWidget(hinweis);

  auto* raster = new QGridLayout;
  raster->setHorizontalSpacing(4);
  // Column k stacks position k + 1's box with its bar, its number and its field in grid rows 0, 1
  // and 2.
  for (int k = 0; k < 8; ++k) {
    const QString nummer = QString::number(k + 1);
    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::Box | QFrame::Sunken);
    box->setFixedSize(kBoxBreite, kBoxHoehe);
    auto* balken = new TRechteck(box);
    balken->FarbeSetzen(Qt::black);
    // The bar starts at height 0 on the base line, so nothing shows until its field holds a
    // number.
    balken->setGeometry(8, kBasis, 25, 0);
    balken->setAccessibleName(QStringLiteral("Balken ") + nummer);
    balken->setObjectName(QStringLiteral("Vorschau") + nummer);
    vorschau_[static_cast<size_t>(k)] = balken;

    auto* label = new QLabel(nummer, this);
    label->setAlignment(Qt::AlignCenter);

    auto* feld = new QLineEdit(this);
    feld->setObjectName(QStringLiteral("EigenerWert") + nummer);
    feld->setAccessibleName(QStringLiteral("Wert ") + nummer);
    feld->setFixedWidth(kBoxBreite + 4);
    feld->setMaxLength(12);
    feld->setAlignment(Qt::AlignRight);
    label->setBuddy(feld);
    // Every edit clears the old message and redraws all eight bars, because the heights are ranks
    // over all eight numbers: one changed field can move the other bars too.
    connect(feld, &QLineEdit::textChanged, this, [this] {
      fehlermeldung_->clear();
      VorschauZeichnen();
    });
    felder_[static_cast<size_t>(k)] = feld;

    raster->addWidget(box, 0, k, Qt::AlignHCenter);
    raster->addWidget(label, 1, k);
    raster->addWidget(feld, 2, k);
  }
  spalten->addLayout(raster);

  fehlermeldung_ = new QLabel(this);
  fehlermeldung_->setObjectName(QStringLiteral("Fehlermeldung"));
  // Heard as its text, announced at each change; the role as description.
  fehlermeldung_->setAccessibleDescription(QStringLiteral("Fehlermeldung"));
  fehlermeldung_->setWordWrap(true);
  {
    QPalette p = fehlermeldung_->palette();
    p.setColor(QPalette::WindowText, QColor(176, 0, 0));
    fehlermeldung_->setPalette(p);
  }
  // Room for two lines, so that the dialog does not jump when a message comes.
  fehlermeldung_->setMinimumHeight(2 * fontMetrics().lineSpacing());
  fehlermeldung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  spalten->addWidget(fehlermeldung_);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  starten_ = new QPushButton(QStringLiteral("&Starten"), this);
  starten_->setObjectName(QStringLiteral("ButtonStarten"));
  starten_->setAccessibleName(QStringLiteral("Starten"));
  starten_->setDefault(true);
  connect(starten_, &QPushButton::clicked, this, &TEigeneWerte::accept);
  abbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), this);
  abbrechen_->setObjectName(QStringLiteral("ButtonAbbrechen"));
  abbrechen_->setAccessibleName(QStringLiteral("Abbrechen"));
  connect(abbrechen_, &QPushButton::clicked, this, &TEigeneWerte::reject);
  knoepfe->addWidget(starten_);
  knoepfe->addWidget(abbrechen_);
  spalten->addLayout(knoepfe);

  // The width is frozen at what the layout first asks for, and the word-wrapped hint is then held
  // close to it, so the hint does not wrap narrower than the dialog.
  setFixedWidth(sizeHint().width());
  hinweis->setMinimumWidth(width() - 24);
}

void TEigeneWerte::Vorbereiten(const QString& verfahren) {
  setWindowTitle(QStringLiteral("Eigene Werte für ") + verfahren);
  fehlermeldung_->clear();
  // Focusing and selecting the first field lets the user type over the old number at once.
  felder_[0]->setFocus();
  felder_[0]->selectAll();
}

void TEigeneWerte::VorschauZeichnen() {
  std::array<std::optional<uint16_t>, 8> zahlen;
  // Each field is read on its own, so the preview still draws the valid fields while others are
  // empty or bad.
  for (size_t k = 0; k < 8; ++k) zahlen[k] = EigenenWertLesen(felder_[k]->text().toStdString());
  const std::array<uint8_t, 8> hoehen = HoehenNachRang(zahlen);
  for (size_t k = 0; k < 8; ++k) {
    // Setting the top to kBasis minus the height keeps every foot on the base line; for example,
    // height 40 gives a bar from y 45 to 85.
    vorschau_[k]->setGeometry(8, kBasis - hoehen[k], 25, hoehen[k]);
    // The tooltip shows the number a bar stands for, and is empty for a field without one.
    vorschau_[k]->setToolTip(zahlen[k] ? QString::number(*zahlen[k]) : QString());
  }
}

void TEigeneWerte::accept() {
  std::array<std::string, 8> texte;
  for (size_t k = 0; k < 8; ++k) texte[k] = felder_[k]->text().toStdString();
  const EigeneWerteErgebnis ergebnis = EigeneWerteLesen(texte);
  if (!ergebnis.fehler.empty()) {
    fehlermeldung_->setText(QString::fromStdString(ergebnis.fehler));
    // The failing field number counts from 1, so it is shifted by one to index the array.
    QLineEdit* feld = felder_[static_cast<size_t>(ergebnis.feld - 1)];
    feld->setFocus();
    feld->selectAll();
    // Returning without QDialog::accept keeps the dialog open and leaves the stored numbers as
    // they were.
    return;
  }
  // The numbers are stored before the base accept, because the accepted signal's handler reads
  // Zahlen() at once to start the demonstration.
  zahlen_ = ergebnis.zahlen;
  QDialog::accept();
}
