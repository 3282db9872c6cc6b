// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/fenster/main1_namen.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <string>

#include "oberflaeche/zugang.h"
#include "vergleich/fenster/main1.h"

namespace {

// The object name is "Edit" followed by the method's short form, so kurz "Heap" gives "EditHeap";
// the accessible name is the method's name followed by ", Zeit".
void ZeitfeldBenennen(QLineEdit* feld, const char* kurz, const QString& verfahren) {
  // The exact seconds come as the description with each result.
  Benennen(feld, (std::string("Edit") + kurz).c_str(), verfahren + QStringLiteral(", Zeit"));
}

// The pair as a whole is named "<anzahl> ändern", and each arrow button gets its own accessible
// name, so the up and down buttons are told apart as "erhöhen" and "verringern".
void PfeileBenennen(TUpDown* pfeile, const char* name, const QString& anzahl) {
  Benennen(pfeile, name, anzahl + QStringLiteral(" ändern"));
  pfeile->PfeilAuf()->setAccessibleName(anzahl + QStringLiteral(" erhöhen"));
  pfeile->PfeilAb()->setAccessibleName(anzahl + QStringLiteral(" verringern"));
}

}  // namespace

// Every control must already exist when this runs: PfeileBenennen dereferences the arrow pairs,
// and the time fields are reached through Ergebnisse, which must be filled for every method.
void Form1Benennen(TForm1& f) {
  Benennen(&f, "Form1");
  Benennen(f.menuBar(), "MainMenu1", QStringLiteral("Menüleiste Sortiervergleich"));
  Benennen(f.Initialisieren, "Initialisieren");
  Benennen(f.VergleichMenu, "Vergleich", QStringLiteral("Vergleich"));
  // The menu's entry in the menu bar, beside the menu of the same name.
  Benennen(f.Vergleich, "Vergleich");
  Benennen(f.Alle, "Alle");
  Benennen(f.Hhere, "Hhere");
  Benennen(f.MessreiheOeffnen, "MessreiheOeffnen");
  Benennen(f.Zeigen, "Zeigen");
  Benennen(f.Info, "Info");
  Benennen(f.Demonstration, "Demonstration");
  Benennen(f.Beenden, "Beenden");

  // Labels get only an object name; the table pairs each pointer with its name so that one loop
  // can name them all.
  const struct {
    QLabel* label;
    const char* name;
  } kLabels[] = {
      {f.LabelEinfach, "LabelEinfach"},
      {f.LabelBubble, "LabelBubble"},
      {f.LabelShaker, "LabelShaker"},
      {f.LabelAuswahl, "LabelAuswahl"},
      {f.LabelEinOhne1, "LabelEinOhne1"},
      {f.LabelEinOhne2, "LabelEinOhne2"},
      {f.LabelEinMit1, "LabelEinMit1"},
      {f.LabelEinMit2, "LabelEinMit2"},
      {f.LabelEinMitBS1, "LabelEinMitBS1"},
      {f.LabelEinMitBS2, "LabelEinMitBS2"},
      {f.LabelShell, "LabelShell"},
      {f.LabelHoeher, "LabelHoeher"},
      {f.LabelHeap, "LabelHeap"},
      {f.LabelQuick, "LabelQuick"},
      {f.LabelAnzAlle1, "LabelAnzAlle1"},
      {f.LabelAnzAlle2, "LabelAnzAlle2"},
      {f.LabelAnzHoeher1, "LabelAnzHoeher1"},
      {f.LabelAnzHoeher2, "LabelAnzHoeher2"},
      {f.LabelAbbruch, "LabelAbbruch"},
  };
  for (const auto& l : kLabels) Benennen(l.label, l.name);

  // Each method's time field is found by using its methode value as the index into Ergebnisse, so
  // every methode in AlleVerfahren must be below kAnzahlMethoden.
  for (const Verfahren& v : AlleVerfahren()) {
    ZeitfeldBenennen(f.Ergebnisse[static_cast<size_t>(v.methode)], v.kurz,
                     QString::fromUtf8(v.name));
  }

  // The description spells out the range and the arrow step of the count, which the field's bare
  // number does not convey.
  Benennen(f.EditAnzAlle, "EditAnzAlle", QStringLiteral("Anzahl der Elemente für alle Verfahren"),
           QStringLiteral("50.000 bis 300.000, mit den Pfeilen in Schritten von 25.000 "
                          "einstellbar"));
  PfeileBenennen(f.UpDownAlle, "UpDownAlle", QStringLiteral("Anzahl für alle Verfahren"));
  Benennen(f.EditAnzHoeher, "EditAnzHoeher",
           QStringLiteral("Anzahl der Elemente nur für höhere Verfahren"),
           QStringLiteral("1.000.000 bis 20.000.000, mit den Pfeilen in Schritten von "
                          "1.000.000 einstellbar"));
  PfeileBenennen(f.UpDownHoeher, "UpDownHoeher", QStringLiteral("Anzahl für höhere Verfahren"));

  // Both buttons get a description of their effect in addition to their name, because the name
  // alone does not say what is continued or aborted.
  Benennen(f.BitBtnWeiter, "BitBtnWeiter", QStringLiteral("Weiter"),
           QStringLiteral("Zeigt die nächste Seite der Auflistung"));
  Benennen(f.BitBtnAbbruch, "BitBtnAbbruch", QStringLiteral("Abbrechen"),
           QStringLiteral("Bricht den Vergleich oder die Auflistung ab"));
  Benennen(f.Memo, "Memo", QStringLiteral("Auflistung des Feldes"));
  Benennen(f.statusBar(), "StatusBar", QStringLiteral("Statuszeile"));
  // A label whose text is its message is heard as that text (and each new
  // text is announced); its role comes as the description.
  Benennen(f.StatusText, "StatusText", QString(), QStringLiteral("Status"));
  Benennen(f.Beschaeftigt, "Beschaeftigt", QStringLiteral("Sortierverfahren läuft"));

  Benennen(f.PanelInit, "PanelInit", QStringLiteral("Initialisieren"));
  // The group's accessible name includes the number of elements that the fill affects.
  Benennen(f.RadioGroup, "RadioGroup", QStringLiteral("Initialisieren (20.000.000 Elemente)"));
  Benennen(f.RadioButtonAufsteigend, "RadioButtonAufsteigend",
           QStringLiteral("Aufsteigend füllen"));
  Benennen(f.RadioButtonAbsteigend, "RadioButtonAbsteigend", QStringLiteral("Absteigend füllen"));
  Benennen(f.RadioButtonZufaellig, "RadioButtonZufaellig", QStringLiteral("Zufällig füllen"));
  Benennen(f.BitBtnOk, "BitBtnOk", QStringLiteral("OK, Feld füllen"));
}

QString SekundenHoerbar(const std::string& sekunden) {
  QString text = QString::fromStdString(sekunden);
  // Only a trailing " s" is rewritten: chopped(1) drops the "s" but keeps the space, so "1,234 s"
  // becomes "1,234 Sekunden". Any other text, including an empty one, is returned unchanged.
  if (text.endsWith(QStringLiteral(" s"))) text = text.chopped(1) + QStringLiteral("Sekunden");
  return text;
}
