// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison workbench: the data on which the nine sorting methods are timed.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "vergleich/modell/verfahren.h"
#include "vergleich/modell/zufall.h"

// What the workbench uses of its window. The Qt window implements it; tests use a recording fake.
class VergleichFenster {
 public:
  virtual ~VergleichFenster() = default;
  virtual std::string AnzahlAlleText() const = 0;
  virtual std::string AnzahlHoehereText() const = 0;
  // Result field of one method; hinweis is the field's tooltip (empty to clear it).
  virtual void ErgebnisSetzen(Methode methode, const std::string& text,
                              const std::string& hinweis) = 0;
  virtual void StatusSetzen(const std::string& text) = 0;
  virtual void MemoLeeren() = 0;
  virtual void MemoZeileHinzufuegen(const std::string& zeile) = 0;
  virtual int MemoZeilen() const = 0;
  virtual void WeiterFreigeben(bool an) = 0;
  virtual void AbbruchFreigeben(bool an) = 0;
  virtual void MenueFreigeben(bool an) = 0;
  // Let the window process all pending events once.
  virtual void EreignisseVerarbeiten() = 0;
  // Process events until bedingung() holds, sleeping between events instead of spinning.
  virtual void WartenBis(const std::function<bool()>& bedingung) = 0;
  // Run one sorting core. The window may run it on a worker thread and keep
  // repainting meanwhile; it returns only when the core is done, with what
  // the core wrote visible to the caller.
  virtual void KernAusfuehren(const std::function<void()>& kern) = 0;
};

// The two counts the user sets with the window's arrows: the elements of a
// run of all methods, and those of a run of the higher ones only (and of the
// fills and the listing).
enum class Anzahlart { Alle, Hoehere };

// tsortVergleich: the comparison workbench: the array, its fills, the timed
// run of the methods and the listing, reaching its window through VergleichFenster.
class tsortVergleich {
 public:
  static constexpr int32_t kFeldGroesse = 20'000'001;  // indices 0 .. 20.000.000

  // What the window says when a run or the listing is asked for before a fill.
  static constexpr const char* kFuellungFehlt =
      "Es muss zunächst das Feld (neu) initialisiert werden";

  // A count's text before the workbench exists, the window's start value:
  // its range's lower end, "50.000".
  static std::string StartText(Anzahlart art);
  // A count's range as the window states it: "(50.000 - 300.000)".
  static std::string BereichText(Anzahlart art);

  // Reads the start counts from the window. Throws std::bad_alloc when the
  // two arrays cannot be obtained.
  explicit tsortVergleich(VergleichFenster& fenster);

  void FuelleAufsteigend();
  void FuelleAbsteigend();
  void FuelleZufaellig();
  void ZufallSaeen(uint64_t saat) { zufall_.Saeen(saat); }

  static void Tausche(uint16_t& a, uint16_t& b) {
    const uint16_t h = a;
    a = b;
    b = h;
  }

  // One arrow click on a count: a step up or down, 25.000 for all methods and
  // 1.000.000 for the higher ones, never past its range. A changed count asks
  // for a new fill. Returns whether the count changed.
  bool AnzahlSchritt(Anzahlart art, bool auf);
  int32_t AnzahlVon(Anzahlart art) const {
    return art == Anzahlart::Alle ? AnzahlAlle : AnzahlHoehere;
  }
  // The count as the window shows it: "75.000".
  std::string AnzahlText(Anzahlart art) const;
  // Whether the array holds a fill of the current count: a run and the
  // listing need one.
  bool Gefuellt() const { return Zustand != 3; }

  // Runs the methods on the fill, each on the same input; afterwards the
  // array holds the last method's sorted result.
  void Vergleichen(bool alle);
  void FeldAuflisten();
  // The user's answers while the listing waits on a page, or a run goes on.
  void WeiterAnfordern() { Weiter = true; }
  void AbbruchAnfordern() { Abbruch = true; }

  // The save and the restore of a run: all 20.000.001 elements, Feld[0] included.
  void Sichern();
  void Wiederherstellen();

  // Sorting cores: each sorts Feld[1..Anzahl] ascending.
  void BubbleSort();
  void ShakerSort();
  void DirektesAuswaehlen();
  void EinfuegenOhneMarke();
  void EinfuegenMitMarke();
  void EinfuegenBinaer();
  int32_t BinaerSuchen(int32_t i) const;
  int32_t StartSchrittweite() const;
  void ShellSortOhneMarke();
  void HeapSort();
  void HeapAufbauen();
  void Versickern(int32_t k, int32_t n);
  void QuickSort();
  void QuickSortBereich(int32_t l, int32_t r);

  struct FreiLoeschen {
    void operator()(uint16_t* p) const { std::free(p); }
  };
  using Speicher = std::unique_ptr<uint16_t[], FreiLoeschen>;

  Speicher Feld;
  Speicher Kopie;
  int32_t AnzahlAlle = 0;
  int32_t AnzahlHoehere = 0;
  int32_t Anzahl = 0;
  bool Weiter = false;   // "Weiter" clicked: the listing shows its next page
  bool Abbruch = false;  // "Abbrechen" clicked: the run or the listing stops
  // How Feld was filled: 0 ascending (and sorted after a run), 1 descending,
  // 2 random, 3 not yet or not since a count changed (nothing to list).
  uint8_t Zustand = 3;
  std::chrono::steady_clock::time_point Startzeit{};
  std::chrono::steady_clock::time_point Endzeit{};

 private:
  // One method inside its timing frame.
  void MethodeMessen(Methode methode);
  // Shell-Sort from a given first gap; ShellSortOhneMarke starts at StartSchrittweite().
  void ShellSortAb(int32_t erste);

  VergleichFenster& fenster_;
  Zufall zufall_;
};
