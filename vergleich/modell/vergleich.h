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

// tsortVergleich: the comparison workbench: the array, its fills, the timed
// run of the methods and the listing, reaching its window through VergleichFenster.
class tsortVergleich {
 public:
  static constexpr int32_t kFeldGroesse = 20'000'001;  // indices 0 .. 20.000.000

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

  void Vergleichen(bool alle);
  void FeldAuflisten();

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
