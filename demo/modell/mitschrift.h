// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recording decorator between the model and its window.
#include "demo/modell/demo.h"

// Keeps the picture the model has drawn and passes every call on, so that the
// step back can show an earlier picture without running the engines again.
class tsortdemo::Mitschrift : public DemoFenster {
 public:
  explicit Mitschrift(const tsortdemo& demo);

  // A new window shows its starting picture.
  void ZielSetzen(DemoFenster* ziel);
  const DemoAnzeige& Bild() const { return bild_; }
  // For a trial run: another target for a while, and the picture put back.
  DemoFenster* ZielTauschen(DemoFenster* ziel) {
    DemoFenster* alt = ziel_;
    ziel_ = ziel;
    return alt;
  }
  void BildSetzen(const DemoAnzeige& bild) { bild_ = bild; }

  void RechteckZeichnen(int32_t index, int32_t wert, Farbe farbe) override;
  void FeldZeigen(Farbe farbe) override;
  void IndexFaerben(uint8_t index, Farbe farbe) override;
  void IndizesFaerben(uint8_t erster, uint8_t zweiter) override;
  void MeldungLeeren() override;
  void MeldungZeileHinzufuegen(const std::string& zeile) override;
  void SortierInfoSetzen(const std::string& text) override;
  void WeiterFreigeben(bool an) override;
  void AbbruchFreigeben(bool an) override;
  void ZurueckFreigeben(bool an) override;
  void AnzeigeSetzen(const DemoAnzeige& anzeige) override;
  void ProgrammStandZeigen(const ProgrammStand& stand) override;
  void BaumZeigen(bool an) override;

 private:
  const tsortdemo& demo_;
  DemoFenster* ziel_;
  DemoAnzeige bild_;
};
