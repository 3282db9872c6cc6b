// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/fenster/main2_namen.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "demo/fenster/baumanzeige.h"
#include "demo/fenster/main2.h"
#include "demo/fenster/programmtafel.h"
#include "demo/fenster/rechteck.h"
#include "demo/modell/bildschirmleser.h"
#include "oberflaeche/zugang.h"

namespace {

// Slot k of the window's tables holds position k - 1: V, H, then 1 to 8.
QByteArray Endung(size_t k) {
  if (k == 0) return "V";
  if (k == 1) return "H";
  return QByteArray::number(static_cast<int>(k) - 1);
}

}  // namespace

// Gives every control of the demonstration window (Form2 in the layout) its
// name from the layout as object name, and a German accessible name for
// screen readers.
void TForm2::NamenGeben() {
  TForm2& f = *this;
  Benennen(&f, "Form2");
  Benennen(f.menuBar(), "MainMenu2", QStringLiteral("Menüleiste Sortierdemonstration"));
  // Heard as its text, announced at each change; the role as description.
  Benennen(f.SortierInfo, "SortierInfo", QString(), QStringLiteral("Laufendes Verfahren"));
  Benennen(f.ButtonZurueck, "ButtonZurueck", QStringLiteral("Zurück"),
           QStringLiteral("Schließt die Demonstration und kehrt zum Sortiervergleich zurück"));
  Benennen(f.PanelDemo, "PanelDemo", QStringLiteral("Anzeige der Balken"));
  Benennen(f.BitBtnWeiter, "BitBtnWeiter", QStringLiteral("OK, nächster Schritt"));
  Benennen(f.BitBtnAbbruch, "BitBtnAbbruch", QStringLiteral("Demonstration abbrechen"));
  Benennen(f.Meldung, "Meldung", QStringLiteral("Erklärung des Schritts"));
  // The labels of counts and variables are heard by their text.
  Benennen(f.Anzahlen, "Anzahlen");
  Benennen(f.Programmtafel, "Programmtafel", QStringLiteral("Programmtext und Variablen"));
  Benennen(f.Baum, "Baum");
  Benennen(f.Automatik, "Automatik");
  for (size_t k = 0; k < 10; ++k) {
    const int32_t stelle = static_cast<int32_t>(k) - 1;
    const QByteArray endung = Endung(k);
    const QString platz = stelle <= 0 ? QStringLiteral("Hilfszelle ") + QString::fromLatin1(endung)
                                      : QStringLiteral("Element ") + QString::fromLatin1(endung);
    Benennen(f.GroupBoxen[k], ("GroupBox" + endung).constData(), platz);
    Benennen(f.Labels[k], ("Label" + QByteArray::number(static_cast<int>(k) + 1)).constData(),
             stelle <= 0 ? platz : QString::fromStdString(IndexText(stelle, Farbe::Schwarz)));
    Benennen(f.Rechtecke[k], ("Shape" + endung).constData(),
             QString::fromStdString(BalkenText(stelle, 0, Farbe::Flaeche)));
  }
}

void BalkenBeschreiben(TRechteck* balken, int32_t stelle, int32_t wert, Farbe farbe) {
  balken->setAccessibleName(QString::fromStdString(BalkenText(stelle, wert, farbe)));
}

void IndexBeschreiben(QLabel* label, int32_t stelle, Farbe farbe) {
  label->setAccessibleName(QString::fromStdString(IndexText(stelle, farbe)));
}

void SatzAnsagen(QPlainTextEdit* meldung, const std::string& satz) {
  meldung->setAccessibleDescription(QString::fromStdString(satz));
}
