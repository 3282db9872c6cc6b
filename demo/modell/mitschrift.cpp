// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/modell/mitschrift.h"

namespace {

// Stands in for the window until one is set, so the model never tests for it.
class KeinFenster : public DemoFenster {
 public:
  void RechteckZeichnen(int32_t, int32_t, Farbe) override {}
  void FeldZeigen(Farbe) override {}
  void IndexFaerben(uint8_t, Farbe) override {}
  void IndizesFaerben(uint8_t, uint8_t) override {}
  void MeldungLeeren() override {}
  void MeldungZeileHinzufuegen(const std::string&) override {}
  void SortierInfoSetzen(const std::string&) override {}
  void WeiterFreigeben(bool) override {}
  void AbbruchFreigeben(bool) override {}
  void ZurueckFreigeben(bool) override {}
  void AnzeigeSetzen(const DemoAnzeige&) override {}
};

// One static instance is shared by every Mitschrift without a target, so ziel_ is never null.
KeinFenster& OhneFenster() {
  static KeinFenster fenster;
  return fenster;
}

// Only positions 1..8 have a label slot, at index − 1; colours for V and H are forwarded but not
// recorded.
bool HatLabel(uint8_t index) {
  return index >= 1 && index <= 8;
}

}  // namespace

tsortdemo::Mitschrift::Mitschrift(const tsortdemo& demo) : demo_(demo), ziel_(&OhneFenster()) {}

// A null target falls back to the empty window, and the picture starts over empty.
void tsortdemo::Mitschrift::ZielSetzen(DemoFenster* ziel) {
  ziel_ = ziel ? ziel : &OhneFenster();
  bild_ = DemoAnzeige{};
}

// Bar slots are shifted by one: V (−1) goes to slot 0, H (0) to slot 1, and position 3 to slot 4.
void tsortdemo::Mitschrift::RechteckZeichnen(int32_t index, int32_t wert, Farbe farbe) {
  bild_.balken[static_cast<size_t>(index + 1)] = {wert, wert, farbe, true};
  ziel_->RechteckZeichnen(index, wert, farbe);
}

// V and H are always zeroed here; Flaeche clears only the heights of positions 1..8 and leaves
// their other fields as they were.
void tsortdemo::Mitschrift::FeldZeigen(Farbe farbe) {
  bild_.balken[0].hoehe = 0;
  bild_.balken[1].hoehe = 0;
  for (int32_t i = 1; i <= 8; ++i) {
    BalkenBild& balken = bild_.balken[static_cast<size_t>(i + 1)];
    if (farbe == Farbe::Flaeche) {
      balken.hoehe = 0;
    } else {
      balken = {demo_.Feld[i], demo_.Feld[i], farbe, true};
    }
  }
  ziel_->FeldZeigen(farbe);
}

void tsortdemo::Mitschrift::IndexFaerben(uint8_t index, Farbe farbe) {
  if (HatLabel(index)) bild_.labels[index - 1u] = farbe;
  ziel_->IndexFaerben(index, farbe);
}

// The same IndizesFaerbenMit helper decides the colours, and the callback records each labelled
// one, so the picture matches what the target is told.
void tsortdemo::Mitschrift::IndizesFaerben(uint8_t erster, uint8_t zweiter) {
  IndizesFaerbenMit(erster, zweiter, [this](uint8_t index, Farbe farbe) {
    if (HatLabel(index)) bild_.labels[index - 1u] = farbe;
  });
  ziel_->IndizesFaerben(erster, zweiter);
}

void tsortdemo::Mitschrift::MeldungLeeren() {
  bild_.meldung.clear();
  ziel_->MeldungLeeren();
}

void tsortdemo::Mitschrift::MeldungZeileHinzufuegen(const std::string& zeile) {
  bild_.meldung.push_back(zeile);
  ziel_->MeldungZeileHinzufuegen(zeile);
}

void tsortdemo::Mitschrift::SortierInfoSetzen(const std::string& text) {
  bild_.sortierInfo = text;
  ziel_->SortierInfoSetzen(text);
}

void tsortdemo::Mitschrift::WeiterFreigeben(bool an) {
  bild_.weiter = an;
  ziel_->WeiterFreigeben(an);
}

void tsortdemo::Mitschrift::AbbruchFreigeben(bool an) {
  bild_.abbruch = an;
  ziel_->AbbruchFreigeben(an);
}

// Not recorded, because SchrittZurueck sets the picture through AnzeigeSetzen and the back button
// separately afterwards.
void tsortdemo::Mitschrift::ZurueckFreigeben(bool an) {
  ziel_->ZurueckFreigeben(an);
}

// Replaces the whole picture, as the step back needs when it restores a saved display.
void tsortdemo::Mitschrift::AnzeigeSetzen(const DemoAnzeige& anzeige) {
  bild_ = anzeige;
  ziel_->AnzeigeSetzen(anzeige);
}

// The program state is passed on without being kept in the picture.
void tsortdemo::Mitschrift::ProgrammStandZeigen(const ProgrammStand& stand) {
  ziel_->ProgrammStandZeigen(stand);
}

void tsortdemo::Mitschrift::BaumZeigen(bool an) {
  bild_.baum = an;
  ziel_->BaumZeigen(an);
}
