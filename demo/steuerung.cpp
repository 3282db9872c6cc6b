// Starting a method, the two step buttons and the end of a demonstration.
// What differs between the methods comes from their rows in the table.
#include "demo/erzaehlung.h"
#include "demo/historie.h"
#include "demo/schritthilfen.h"
#include "demo/verfahrenstabelle.h"

// Empties the history before taking the new method's letter. Then it readies the window: the row's
// name, the tree only where the row asks for it, bars in black, and both step buttons enabled.
void tsortdemo::Starten(const DemoVerfahren& verfahren) {
  HistorieLeeren();
  Verfahren = verfahren.buchstabe;
  fenster_->SortierInfoSetzen(verfahren.name);
  fenster_->BaumZeigen(verfahren.baum);
  fenster_->FeldZeigen(Farbe::Schwarz);
  fenster_->WeiterFreigeben(true);
  fenster_->AbbruchFreigeben(true);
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
  const DemoVerfahren* verfahren = DemoVerfahrenZu(Verfahren);
  // The press after a final message does no step: it clears the window and history and, for
  // engines that keep Stapel, releases it.
  if (Fertig) {
    FensterLeeren();
    if (verfahren && verfahren->stapel) Stapel.reset();
    HistorieLeeren();
    return;
  }
  SchrittMerken();
  if (!verfahren) return;
  // The row's end test is asked before every step; when it reports a message, Beenden shows it in
  // place of the engine's step.
  if (verfahren->schluss) {
    if (const std::optional<DemoSchluss> schluss = verfahren->schluss(*this)) {
      Beenden(schluss->nr, schluss->stelle);
      return;
    }
  }
  (this->*verfahren->schritt)();
}

// History and window are cleared in every state; the row's own cleanup runs only when Verfahren
// names a known row.
void tsortdemo::Abbrechen() {
  HistorieLeeren();
  FensterLeeren();
  const DemoVerfahren* verfahren = DemoVerfahrenZu(Verfahren);
  if (!verfahren) return;
  if (verfahren->stapel) Stapel.reset();
  if (verfahren->indexLabels) {
    for (int32_t k = 1; k <= 8; ++k) fenster_->IndexFaerben(Byte(k), Farbe::Schwarz);
  }
}
