// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a method, the two step buttons and the end of a demonstration.
// What differs between the methods comes from their rows in the table.
#include "demo/modell/erzaehlung.h"
#include "demo/modell/historie.h"
#include "demo/modell/schritthilfen.h"
#include "demo/modell/verfahrenstabelle.h"

void tsortdemo::VerfahrenStarten(const DemoVerfahren& verfahren) {
  HistorieLeeren();
  const DemoVerfahren* vorher = DemoVerfahrenZu(Verfahren);
  Verfahren = verfahren.buchstabe;
  fenster_->SortierInfoSetzen(verfahren.name);
  fenster_->BaumZeigen(verfahren.baum);
  fenster_->FeldZeigen(Farbe::Schwarz);
  fenster_->WeiterFreigeben(true);
  fenster_->AbbruchFreigeben(true);
  DruckBeginnen();
  // Labels that an interrupted demonstration left coloured would mean something
  // old: a further method's marks must read alone, and a further method's marks
  // must not linger into one of the four (whose labels stay as they always did).
  if (verfahren.weitereMenue || (vorher && vorher->weitereMenue)) LabelsNeutral();
  (this->*verfahren.schritt)();
  ProgrammStandZeigen();
}

void tsortdemo::FensterLeeren() {
  fenster_->WeiterFreigeben(false);
  fenster_->AbbruchFreigeben(false);
  fenster_->MeldungLeeren();
  fenster_->SortierInfoSetzen("");
  fenster_->FeldZeigen(Farbe::Flaeche);
  fenster_->BaumZeigen(false);
}

void tsortdemo::Beenden(int32_t nr, int32_t stelle) {
  fenster_->FeldZeigen(Farbe::Petrol);
  MeldungAusgeben(nr, stelle);
  Fertig = true;
}

void tsortdemo::Weiter() {
  WeiterOhneAnzeige();
  ProgrammStandZeigen();
}

void tsortdemo::WeiterOhneAnzeige() {
  const DemoVerfahren* verfahren = DemoVerfahrenZu(Verfahren);
  if (Fertig) {
    FensterLeeren();
    if (verfahren && verfahren->stapel) Stapel.reset();
    HistorieLeeren();
    return;
  }
  SchrittMerken();
  DruckBeginnen();
  if (!verfahren) return;
  if (verfahren->schluss) {
    if (const std::optional<DemoSchluss> schluss = verfahren->schluss(*this)) {
      Beenden(schluss->nr, schluss->stelle);
      return;
    }
  }
  (this->*verfahren->schritt)();
}

void tsortdemo::Abbrechen() {
  HistorieLeeren();
  FensterLeeren();
  if (const DemoVerfahren* verfahren = DemoVerfahrenZu(Verfahren)) {
    if (verfahren->stapel) Stapel.reset();
    if (verfahren->indexLabels) {
      for (int32_t k = 1; k <= 8; ++k) fenster_->IndexFaerben(Byte(k), Farbe::Schwarz);
    }
  }
  ProgrammStandZeigen();
}

// ---- Code panel and counts ----------------------------------------------------

void tsortdemo::DruckBeginnen() {
  druckSchritt_ = Schritt;
  druckMeldung_ = 0;
  druckStellen_ = {};
}

ProgrammStand tsortdemo::Programmstand() const {
  ProgrammStand stand;
  const DemoVerfahren* verfahren = DemoVerfahrenZu(Verfahren);
  const DemoProgramm* programm = verfahren ? verfahren->programm : nullptr;
  if (programm) stand.text = programm->text;
  // A demonstration runs from its start until the clearing press or abort,
  // exactly while OK is enabled.
  if (!Anzeige().weiter) return stand;
  stand.anzahlen = AnzahlenZeile(Vergleiche, Zuweisungen);
  if (programm) {
    stand.zeilen = ProgrammZeilenZu(*programm, druckSchritt_, druckMeldung_, Schritt);
    if (programm->variablen) stand.variablen = programm->variablen(*this);
  }
  return stand;
}

void tsortdemo::ProgrammStandZeigen() {
  fenster_->ProgrammStandZeigen(Programmstand());
}
