// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demonstration model: eight values, the cells V and H, and the step
// machines of the demonstrated methods. Plain C++; it reaches its window only
// through DemoFenster, so whole demonstrations run in tests against a
// recording fake.
//
// The class is one object whose fields all engines share; its operations live
// in one file per seam: demo.cpp (window and generator), fuellungen.cpp,
// erzaehlung.cpp, schritthilfen.cpp, mitschrift.cpp, one file per engine
// (bubblesort.cpp, selectionsort.cpp, insertionsort.cpp, quicksort.cpp and the
// further methods shakersort.cpp, einfuegen_ohne_marke.cpp,
// binaeres_einfuegen.cpp, shellsort.cpp, heapsort.cpp), steuerung.cpp (start,
// step dispatch, abort), historie.cpp (step back) and probieren.cpp (the
// practice's trial presses). The engines are listed in verfahrenstabelle.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "demo/modell/demofenster.h"

class TLifo;
struct DemoVerfahren;

// Heights by rank: the smallest number 10, the next larger 20, and so on;
// equal numbers get equal heights; a missing number gets 0.
std::array<uint8_t, 8> HoehenNachRang(const std::array<std::optional<uint16_t>, 8>& zahlen);

// The cells with the positions the engines use: -1 is V, 0 is H, 1..8 the elements.
struct DemoFeld {
  std::array<uint8_t, 10> zellen{};
  uint8_t& operator[](int32_t stelle) { return zellen[static_cast<size_t>(stelle + 1)]; }
  uint8_t operator[](int32_t stelle) const { return zellen[static_cast<size_t>(stelle + 1)]; }
};

// tsortdemo: the sort demonstration, the one model object behind the
// demonstration window (cells, counters, step machines, Quick-Sort's stack).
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

  // The engines: a start draws the field and shows the first step; a step
  // performs the next one. Weiter chooses the step of the running method.
  void BubbleSortStarten();
  void SelectionSortStarten();
  void InsertionSortStarten();
  void QuickSortStarten();

  void BubbleSortSchritt();
  void SelectionSortSchritt();
  void InsertionSortSchritt();
  void QuickSortSchritt();

  // The further methods, step by step as the timed cores of the same name run.
  void ShakerSortStarten();
  void ShakerSortSchritt();
  void EinfuegenOhneMarkeStarten();
  void EinfuegenOhneMarkeSchritt();
  void BinaeresEinfuegenStarten();
  void BinaeresEinfuegenSchritt();
  // Shell-Sort and Heap-Sort, as the comparison times them (shellsort.cpp, heapsort.cpp).
  void ShellSortStarten();
  void ShellSortSchritt();
  void HeapSortStarten();
  void HeapSortSchritt();
  // Labels that an interrupted demonstration left coloured turn black, so
  // that they mean nothing old in the further methods.
  void LabelsNeutral();

  // The two step buttons: one step forward (or, after the final message,
  // clearing the window), and abandoning the demonstration.
  void Weiter();
  void Abbrechen();

  // Returns model and window to where they stood before the last press of
  // Weiter. Every start, Abbrechen and the clearing press forget the presses.
  void SchrittZurueck();
  bool ZurueckMoeglich() const;
  // What the window shows now, as the model drew it.
  const DemoAnzeige& Anzeige() const;
  // What the window reads of the model besides what it is told: whether the
  // final message shows (the next press clears), and the value at a position
  // (-1 V, 0 H, 1..8).
  bool AmEnde() const { return Fertig; }
  uint8_t Wert(int32_t stelle) const { return Feld[stelle]; }
  // The running method's program with the lines the last press performed,
  // the variables of its step machine and the counts, while a demonstration
  // runs; the program text alone after it was cleared or aborted.
  ProgrammStand Programmstand() const;

  // Practice asks the engines themselves what comes next: versuch presses
  // on the model while beobachter alone sees what they draw; afterwards
  // model, stack, picture and step history are as before. versuch must not
  // press once the final message shows (that press forgets the history).
  void Probieren(DemoFenster& beobachter, const std::function<void()>& versuch);
  // The message the last press wrote and its positions a, b, c (0: none):
  // practice takes a pupil's move from the narration's own words.
  int32_t DruckMeldung() const { return druckMeldung_; }
  const std::array<int32_t, 3>& DruckStellen() const { return druckStellen_; }
  // One more line under the current message, kept by the step back's picture.
  void ZeileAnfuegen(const std::string& zeile);

  // Replaces the memo's content by message nr (see erzaehlung.h); a, b, c are positions.
  void MeldungAusgeben(int32_t nr, int32_t a = 0, int32_t b = 0, int32_t c = 0);

  // Step helpers shared by all engines.
  void ElementKopieren(int32_t von, int32_t nach, Farbe farbe);
  void ElementeFaerben(int32_t a, int32_t b, Farbe farbe);
  // One third of the exchange of Feld[a] and Feld[b] through H.
  void TauschSchritt(int32_t phase, uint8_t a, uint8_t b);

  // The fields every engine shares; what each one means to which engine is
  // said at its engine. A field added here joins the step back in historie.h.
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
  char Verfahren = 0;             // the running method's letter; 0 before the first start
  std::unique_ptr<TLifo> Stapel;  // Quick-Sort: bounds of the deferred right parts

 private:
  class Mitschrift;
  // The model as it stood before one press, and the picture in the window.
  struct Stand;
  // The fields a press may change besides the stack, as references.
  auto ZustandFelder();

  // Keeps the model and the picture as they stand before a press.
  void SchrittMerken();
  void HistorieLeeren();
  void Beenden(int32_t nr, int32_t stelle);
  void FensterLeeren();
  // Draws the field, performs the method's first step and shows it: the
  // start of every engine ends here.
  void VerfahrenStarten(const DemoVerfahren& verfahren);
  void WeiterOhneAnzeige();
  // A press begins at the step in Schritt; the message it writes tells its branch.
  void DruckBeginnen();
  void ProgrammStandZeigen();
  void QuickWeiterNachTausch();
  int32_t ObenNehmen();
  void ShellEingefuegt();
  void HeapVersickernWeiter();
  void HeapVersickert();

  // Every drawing goes through the transcript, which keeps the picture and
  // passes the call on to the window.
  std::unique_ptr<Mitschrift> mitschrift_;
  DemoFenster* fenster_;
  std::vector<Stand> historie_;
  std::optional<std::array<uint16_t, 8>> eigeneZahlen_;
  // The step the last press began at and the message it wrote (0: none);
  // with the method's table they give the lines the press performed.
  int32_t druckSchritt_ = 0;
  int32_t druckMeldung_ = 0;
  std::array<int32_t, 3> druckStellen_{};
  std::function<uint32_t(uint32_t)> zufall_;
  std::minstd_rand eigenerZufall_;
};
