#pragma once
// The demonstration model: eight values, the cells V and H, and the step
// machines of Bubble-, Selection-, Insertion- and Quick-Sort. Plain C++; it
// reaches its window only through DemoFenster, so whole demonstrations run in
// tests against a recording fake.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

class TLifo;

// The colours of the display. Flaeche is the button-face colour, which hides bars.
enum class Farbe : uint8_t { Schwarz, Rot, Petrol, Gelb, Hellgruen, Oliv, Flaeche };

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
  void Beenden(int32_t nr, int32_t stelle);
  void FensterLeeren();
  void Starten(char verfahren, const char* name);
  void QuickWeiterNachTausch();
  int32_t ObenNehmen();

  DemoFenster* fenster_;
  std::function<uint32_t(uint32_t)> zufall_;
  std::minstd_rand eigenerZufall_;
};
