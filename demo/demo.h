#pragma once
// The demonstration model: eight values, the cells V and H, and the step
// machines of Bubble-, Selection-, Insertion- and Quick-Sort. Plain C++; it
// reaches its window only through DemoFenster, so whole demonstrations run in
// tests against a recording fake.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

class TLifo;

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
  bool operator==(const DemoAnzeige&) const = default;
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

// The class's own numbers: whole numbers 0..9999, surrounding blanks and a
// sign in front allowed ("+5", "-0").
// grund, if given, receives why a text is none (German, without the field).
std::optional<uint16_t> EigenenWertLesen(const std::string& text, std::string* grund = nullptr);

// All eight numbers of the dialog, or the German message for the first text
// that is not one.
struct EigeneWerteErgebnis {
  std::array<uint16_t, 8> zahlen{};
  std::string fehler;  // empty when all eight are numbers
  int feld = 0;        // 1..8: the first text that is not; 0 when all are
};
EigeneWerteErgebnis EigeneWerteLesen(const std::array<std::string, 8>& texte);

// Heights by rank: the smallest number 10, the next larger 20, and so on;
// equal numbers get equal heights; a missing number gets 0.
std::array<uint8_t, 8> HoehenNachRang(const std::array<std::optional<uint16_t>, 8>& zahlen);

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
};

// The cells with the positions the engines use: -1 is V, 0 is H, 1..8 the elements.
struct DemoFeld {
  std::array<uint8_t, 10> zellen{};
  uint8_t& operator[](int32_t stelle) { return zellen[static_cast<size_t>(stelle + 1)]; }
  uint8_t operator[](int32_t stelle) const { return zellen[static_cast<size_t>(stelle + 1)]; }
};

class tsortdemo {
 public:
  tsortdemo();
  ~tsortdemo();
  tsortdemo(const tsortdemo&) = delete;
  tsortdemo& operator=(const tsortdemo&) = delete;

  // The window the model draws into; nullptr draws nowhere. The window must
  // outlive every call that draws, which only its own menu and buttons make.
  void FensterSetzen(DemoFenster* fenster);
  // The program's generator: a uniform value in 0..grenze-1. The fills draw
  // from it and never reseed it; until one is handed over, the model uses a
  // generator of its own seeded once from the clock.
  void ZufallSetzen(std::function<uint32_t(uint32_t)> zufall);

  // V, H, both counters and Fertig to 0, Schritt to 1; the elements stay.
  void Zuruecksetzen();
  void FeldZufaellig();
  void FeldAufsteigend();
  void FeldAbsteigend();
  // 20, 40, 60, 80, 10, 50, 30, 70: every partition's middle element is the
  // largest of its range, so each one splits off a single element.
  void FeldSchlechtesterFall();
  // The class's own numbers as heights by rank; until the next fill each
  // height stands for its number (EigenerWert).
  void FeldEigeneWerte(const std::array<uint16_t, 8>& zahlen);
  // The number a bar of this height stands for, while own numbers are shown.
  std::optional<uint16_t> EigenerWert(int32_t hoehe) const;

  void BubbleSortStarten();
  void SelectionSortStarten();
  void InsertionSortStarten();
  void QuickSortStarten();

  void BubbleSortSchritt();
  void SelectionSortSchritt();
  void InsertionSortSchritt();
  void QuickSortSchritt();

  // The two step buttons: one step forward (or, after the final message,
  // clearing the window), and abandoning the demonstration.
  void Weiter();
  void Abbrechen();

  // Returns model and window to where they stood before the last press of
  // Weiter. Every start, Abbrechen and the clearing press forget the presses.
  void SchrittZurueck();
  bool ZurueckMoeglich() const { return !historie_.empty(); }
  // What the window shows now, as the model drew it.
  const DemoAnzeige& Anzeige() const;

  // Replaces the memo's content by message nr; a, b, c are positions.
  void MeldungAusgeben(int32_t nr, int32_t a = 0, int32_t b = 0, int32_t c = 0);

  // Step helpers shared by all four methods.
  void ElementKopieren(int32_t von, int32_t nach, Farbe farbe);
  void ElementeFaerben(int32_t a, int32_t b, Farbe farbe);
  // One third of the exchange of Feld[a] and Feld[b] through H.
  void TauschSchritt(int32_t phase, uint8_t a, uint8_t b);

  DemoFeld Feld;
  int32_t Zuweisungen = 0;
  int32_t Vergleiche = 0;
  int32_t Lauf = 0;
  int32_t Grenze = 0;
  int32_t Schritt = 0;
  int32_t MinStelle = 0;
  int32_t Links = 0;
  int32_t Rechts = 0;
  int32_t LaufRechts = 0;
  bool Fertig = false;
  bool Vertauscht = false;
  char Verfahren = 0;             // 'B', 'S', 'I', 'Q'; 0 before the first start
  std::unique_ptr<TLifo> Stapel;  // Quick-Sort: bounds of the deferred right parts

 private:
  class Mitschrift;
  // The fields a press may change besides the stack: cells, counters and the
  // step machine.
  using Zustand = std::tuple<DemoFeld, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                             int32_t, int32_t, int32_t, bool, bool, char>;
  std::tuple<DemoFeld&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
             int32_t&, int32_t&, bool&, bool&, char&>
  ZustandFelder();
  // The model as it stood before one press, and the picture in the window.
  struct Stand {
    Zustand zustand;
    std::unique_ptr<TLifo> stapel;
    DemoAnzeige anzeige;
  };

  void HistorieLeeren();
  void Beenden(int32_t nr, int32_t stelle);
  void FensterLeeren();
  void Starten(char verfahren, const char* name);
  void QuickWeiterNachTausch();
  int32_t ObenNehmen();

  // Every drawing goes through the transcript, which keeps the picture and
  // passes the call on to the window.
  std::unique_ptr<Mitschrift> mitschrift_;
  DemoFenster* fenster_;
  std::vector<Stand> historie_;
  std::optional<std::array<uint16_t, 8>> eigeneZahlen_;
  std::function<uint32_t(uint32_t)> zufall_;
  std::minstd_rand eigenerZufall_;
};
