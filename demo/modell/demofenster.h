// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the demonstration model draws and how it reaches its window: the
// colours, the picture of bars, labels, memo and buttons, and the small
// interface the Qt window implements and tests replace by a recording fake.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The colours of the display. Flaeche is the button-face colour, which hides bars.
enum class Farbe : uint8_t { Schwarz, Rot, Petrol, Gelb, Hellgruen, Oliv, Flaeche };

// One bar as the model last drew it.
struct BalkenBild {
  int32_t wert = 0;   // the height last drawn, which fixes the bar's top
  int32_t hoehe = 0;  // the visible height: wert, or 0 while hidden
  Farbe farbe = Farbe::Schwarz;
  bool gezeichnet = false;  // never drawn: the bar still stands as laid out
  bool operator==(const BalkenBild&) const = default;
};

// Everything the model has shown in the window: with it the window returns to
// an earlier picture without running the engines again.
struct DemoAnzeige {
  std::array<BalkenBild, 10> balken{};           // V, H, 1..8
  std::array<std::optional<Farbe>, 8> labels{};  // none: the starting text colour
  std::vector<std::string> meldung;
  std::string sortierInfo;
  bool weiter = false;
  bool abbruch = false;
  bool baum = false;  // the tree of the eight positions is shown
  bool operator==(const DemoAnzeige&) const = default;
};

// The code panel and the counts under the bars: the running method's program,
// the lines the last press performed, its step machine's variables and the
// counts while a demonstration runs.
struct ProgrammStand {
  std::span<const char* const> text;  // empty: the method has no program text
  uint32_t zeilen = 0;                // bit k: line k (from 1) is lit
  std::vector<std::string> variablen;
  std::string anzahlen;  // "Vergleiche: 5   Zuweisungen: 9"; empty when none runs
};

// The labels that IndizesFaerben colours, in order: erster-1 and zweiter+1
// black (byte arithmetic), then erster yellow and zweiter lime, or olive when
// both are the same place. Indices without a label are passed on too.
template <typename IndexFaerbenT>
void IndizesFaerbenMit(uint8_t erster, uint8_t zweiter, IndexFaerbenT&& indexFaerben) {
  indexFaerben(static_cast<uint8_t>(erster - 1), Farbe::Schwarz);
  indexFaerben(static_cast<uint8_t>(zweiter + 1), Farbe::Schwarz);
  if (erster == zweiter) {
    indexFaerben(zweiter, Farbe::Oliv);
  } else {
    indexFaerben(erster, Farbe::Gelb);
    indexFaerben(zweiter, Farbe::Hellgruen);
  }
}

// What the model uses of the demonstration window: the bar display, the memo
// Meldung, the label SortierInfo and the two step buttons.
class DemoFenster {
 public:
  virtual ~DemoFenster() = default;
  // One bar: index -1 (V), 0 (H) or 1..8; wert is its height in pixels.
  virtual void RechteckZeichnen(int32_t index, int32_t wert, Farbe farbe) = 0;
  // Hides V and H and draws the eight element bars of the model in one colour;
  // Flaeche hides them all.
  virtual void FeldZeigen(Farbe farbe) = 0;
  // Colours the label of position 1..8; every other index changes nothing.
  virtual void IndexFaerben(uint8_t index, Farbe farbe) = 0;
  // Labels erster-1 and zweiter+1 black, then erster yellow and zweiter lime
  // (olive when both are the same place).
  virtual void IndizesFaerben(uint8_t erster, uint8_t zweiter) = 0;
  virtual void MeldungLeeren() = 0;
  virtual void MeldungZeileHinzufuegen(const std::string& zeile) = 0;
  virtual void SortierInfoSetzen(const std::string& text) = 0;
  virtual void WeiterFreigeben(bool an) = 0;
  virtual void AbbruchFreigeben(bool an) = 0;
  // Whether there is a step to go back to.
  virtual void ZurueckFreigeben(bool an) = 0;
  // Shows an earlier picture as a whole.
  virtual void AnzeigeSetzen(const DemoAnzeige& anzeige) = 0;
  // After every start, press, step back and abort: what the code panel and
  // the counts show. A window without them ignores it.
  virtual void ProgrammStandZeigen(const ProgrammStand& stand) { (void)stand; }
  // Shows or hides the eight positions as a binary tree (children of k at 2k
  // and 2k + 1) drawn like the bars. A window without the tree ignores it.
  virtual void BaumZeigen(bool /*an*/) {}
};
