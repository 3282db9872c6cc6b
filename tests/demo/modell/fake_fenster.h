// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the demonstration window: it keeps what a real window would
// show (bars, index labels, memo, label, buttons) and logs every drawing call
// since the last Protokoll() in a readable form.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "demo/modell/demo.h"

// Gives the lowercase names used in log lines such as "R1=20 petrol", and "?" for any value
// outside the listed colours.
inline const char* FarbName(Farbe farbe) {
  switch (farbe) {
    case Farbe::Schwarz:
      return "schwarz";
    case Farbe::Rot:
      return "rot";
    case Farbe::Petrol:
      return "petrol";
    case Farbe::Gelb:
      return "gelb";
    case Farbe::Hellgruen:
      return "hellgruen";
    case Farbe::Oliv:
      return "oliv";
    case Farbe::Flaeche:
      return "flaeche";
  }
  return "?";
}

// The window reference to the demonstration must outlive this object, because FeldZeigen reads its
// Feld directly.
class FakeFenster : public DemoFenster {
 public:
  struct Balken {
    int32_t hoehe = 0;
    std::optional<Farbe> farbe;  // none: never drawn
    // Kept apart from hoehe because FeldZeigen with Flaeche sets the height to zero but leaves the
    // last drawn value.
    int32_t wert = 0;            // the value last drawn, which fixes the top
    bool operator==(const Balken&) const = default;
  };

  // Everything the window shows, to compare two moments.
  struct Sicht {
    std::array<Balken, 10> balken;
    std::array<std::optional<Farbe>, 8> labels;
    std::vector<std::string> meldung;
    std::string sortierInfo;
    bool weiter;
    bool abbruch;
    bool baum;
    bool operator==(const Sicht&) const = default;
  };

  explicit FakeFenster(const tsortdemo& demo) : demo_(demo) {}

  // Places are shifted by one to fit the array: V (-1) goes to balken[0], H (0) to balken[1] and
  // place k to balken[k+1], so RechteckZeichnen(-1, 10, Schwarz) logs "RV=10 schwarz" and fills
  // balken[0].
  void RechteckZeichnen(int32_t index, int32_t wert, Farbe farbe) override {
    Log({"R", Stelle(index), "=", std::to_string(wert), " ", FarbName(farbe)});
    balken[static_cast<size_t>(index + 1)] = {wert, farbe, wert};
  }
  // Logs one line for the whole field. It zeroes V and H, then either zeroes places 1 to 8
  // (Flaeche) or redraws them from the demonstration's Feld in the given colour.
  void FeldZeigen(Farbe farbe) override {
    Log({"Feld ", FarbName(farbe)});
    balken[0].hoehe = 0;
    balken[1].hoehe = 0;
    for (int32_t i = 1; i <= 8; ++i) {
      if (farbe == Farbe::Flaeche) {
        balken[static_cast<size_t>(i + 1)].hoehe = 0;
      } else {
        balken[static_cast<size_t>(i + 1)] = {demo_.Feld[i], farbe, demo_.Feld[i]};
      }
    }
  }
  // Every call is logged, but only places 1 to 8 are stored, so an index outside that range leaves
  // the labels unchanged.
  void IndexFaerben(uint8_t index, Farbe farbe) override {
    Log({"L", std::to_string(index), " ", FarbName(farbe)});
    if (index >= 1 && index <= 8) labels[index - 1] = farbe;
  }
  // First blackens the neighbours just outside the range, then marks its ends. For (1,3), place 0
  // is ignored, label 4 turns black, 1 turns yellow and 3 light green, while 2 is left as it was.
  // For erster 0, the subtraction wraps to 255, which Faerben ignores.
  void IndizesFaerben(uint8_t erster, uint8_t zweiter) override {
    Log({"Paar ", std::to_string(erster), ",", std::to_string(zweiter)});
    Faerben(static_cast<uint8_t>(erster - 1), Farbe::Schwarz);
    Faerben(static_cast<uint8_t>(zweiter + 1), Farbe::Schwarz);
    if (erster == zweiter) {
      Faerben(zweiter, Farbe::Oliv);
    } else {
      Faerben(erster, Farbe::Gelb);
      Faerben(zweiter, Farbe::Hellgruen);
    }
  }
  // Not logged; only the lines added afterwards show up in the log.
  void MeldungLeeren() override { meldung.clear(); }
  void MeldungZeileHinzufuegen(const std::string& zeile) override {
    meldung.push_back(zeile);
    Log({"M ", zeile});
  }
  void SortierInfoSetzen(const std::string& text) override { sortierInfo = text; }
  void WeiterFreigeben(bool an) override { weiter = an; }
  void AbbruchFreigeben(bool an) override { abbruch = an; }
  void ZurueckFreigeben(bool an) override { zurueck = an; }
  // Replaces the whole view at once and logs a single "Anzeige". A bar that is not drawn returns
  // to the default: height 0 and no colour.
  void AnzeigeSetzen(const DemoAnzeige& anzeige) override {
    Log({"Anzeige"});
    for (size_t k = 0; k < 10; ++k) {
      const BalkenBild& bild = anzeige.balken[k];
      balken[k] = bild.gezeichnet ? Balken{bild.hoehe, bild.farbe, bild.wert} : Balken{};
    }
    labels = anzeige.labels;
    meldung = anzeige.meldung;
    sortierInfo = anzeige.sortierInfo;
    weiter = anzeige.weiter;
    abbruch = anzeige.abbruch;
    baum = anzeige.baum;
  }
  // Not logged: every start says whether the tree shows.
  void BaumZeigen(bool an) override { baum = an; }

  // The snapshot leaves out zurueck, so two moments compare equal whatever that button shows.
  Sicht Jetzt() const { return {balken, labels, meldung, sortierInfo, weiter, abbruch, baum}; }

  // The calls since the last call of Protokoll().
  std::vector<std::string> Protokoll() {
    std::vector<std::string> ergebnis;
    ergebnis.swap(log_);
    return ergebnis;
  }

  // stelle runs from -1 (V) through 0 (H) to 8, following the shift in RechteckZeichnen; LabelAn
  // takes 1 to 8.
  const Balken& BalkenAn(int32_t stelle) const { return balken[static_cast<size_t>(stelle + 1)]; }
  std::optional<Farbe> LabelAn(int32_t stelle) const {
    return labels[static_cast<size_t>(stelle - 1)];
  }

  std::array<Balken, 10> balken{};
  std::array<std::optional<Farbe>, 8> labels{};  // none: the starting text colour
  std::vector<std::string> meldung;
  std::string sortierInfo;
  bool weiter = false;
  bool abbruch = false;
  bool zurueck = false;
  bool baum = false;

 private:
  void Log(std::initializer_list<std::string> teile) {
    std::string zeile;
    for (const std::string& teil : teile) zeile += teil;
    log_.push_back(std::move(zeile));
  }
  static std::string Stelle(int32_t stelle) {
    return stelle == -1 ? "V" : stelle == 0 ? "H" : std::to_string(stelle);
  }
  void Faerben(uint8_t index, Farbe farbe) {
    if (index >= 1 && index <= 8) labels[index - 1] = farbe;
  }

  const tsortdemo& demo_;
  std::vector<std::string> log_;
};
