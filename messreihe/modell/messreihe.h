// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A measurement series: how the time and the counts of each method grow with
// the number of elements. Plain C++; the window and the command line reach it
// through MessreiheBeobachter and run it on a thread of their choice.
#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "vergleich/modell/verfahren.h"
// The number texts the series shows (ZahlMitPunkten, SekundenText, DauerText).
#include "vergleich/modell/zahltext.h"
#include "vergleich/modell/zufall.h"

enum class Fuellung { Aufsteigend, Absteigend, Zufaellig };

// The largest series size: the workbench's own array size.
inline constexpr int32_t kMessreiheHoechstAnzahl = 20'000'000;

// The fills' names.
const char* FuellungsName(Fuellung fuellung);  // "aufsteigend", "absteigend", "zufällig"

// Fills f[1..n] with values from 1000 to 9999: ascending and descending
// spread evenly over the range, so that a small n is not one run of equal
// values; random uniform in the range from z. f[0] and f[n+1] stay untouched.
void Fuellen(Fuellung fuellung, uint16_t* f, int32_t n, Zufall& z);

// A first point above this size is estimated, for the time limit, from one
// run at this size before it is measured.
inline constexpr int32_t kMessreiheEichAnzahl = 10'000;

// What a series measures when the user asks for nothing else: the window's
// fields, the command line's options and their help start from these.
struct MessreiheVorgabe {
  static constexpr int32_t kVon = 10'000;
  static constexpr int32_t kBis = 320'000;
  static constexpr double kFaktor = 2;         // from one size to the next
  static constexpr int32_t kSchritt = 10'000;  // the window's step, where a step is chosen
  static constexpr int kWiederholungen = 3;
  static constexpr int kZeitlimit = 60;  // processor seconds a point may take
};

struct MessreiheAuftrag {
  std::vector<Methode> methoden;  // in this order at every size
  Fuellung fuellung = Fuellung::Zufaellig;
  std::vector<int32_t> anzahlen;  // ascending, 1 .. kMessreiheHoechstAnzahl
  // Timed runs per point; the median counts.
  int wiederholungen = MessreiheVorgabe::kWiederholungen;
  // Processor seconds a point may take; 0: no limit.
  double zeitlimit = MessreiheVorgabe::kZeitlimit;
  uint64_t saat = 0;  // seeds the random fill once per series
};

struct Messpunkt {
  Methode methode = Methode::Bubble;
  int32_t anzahl = 0;
  Fuellung fuellung = Fuellung::Zufaellig;
  // Left out by the time limit: no times and counts, only the estimate.
  bool ausgelassen = false;
  double schaetzung = 0;  // seconds the point would have taken (left-out points)
  double zeit = 0;        // median wall time of the core, seconds
  double cpuZeit = 0;     // median thread CPU time of the core, seconds
  // All runs of the point together, the counting one too: what the time limit weighs is the
  // processor's share, cpuSumme; a loaded machine stretches wandSumme far beyond it.
  double wandSumme = 0;
  double cpuSumme = 0;
  uint64_t vergleiche = 0;
  uint64_t zuweisungen = 0;
};

// What a point costs, for the progress display.
struct MessreiheStand {
  int erledigt = 0;  // points measured or left out
  int gesamt = 0;
  double verstrichen = 0;      // seconds since the start
  std::optional<double> rest;  // estimated seconds left, once every method has a point
  // Share done, 0 to 1: by time once the rest is known, else by points; it
  // never goes back, even when a first estimate turns out too high.
  double anteil = 0;
  Methode methode = Methode::Bubble;  // the point now being measured
  int32_t anzahl = 0;
};

// Runs one core on f[1..n]. The real one times the shared sorting cores;
// tests put in made-up times.
class Messwerk {
 public:
  struct Laufzeit {
    double wand = 0;  // seconds
    double cpu = 0;   // seconds of this thread's processor time
  };
  virtual ~Messwerk() = default;
  virtual Laufzeit Messen(Methode methode, uint16_t* f, int32_t n) = 0;
  // The counting run; its time only feeds the estimate of the next point.
  virtual Laufzeit Zaehlen(Methode methode, uint16_t* f, int32_t n, Zaehlung& zaehlung) = 0;
};

// The real clocks around Sortieren and SortierenGezaehlt.
class KernMesswerk : public Messwerk {
 public:
  Laufzeit Messen(Methode methode, uint16_t* f, int32_t n) override;
  Laufzeit Zaehlen(Methode methode, uint16_t* f, int32_t n, Zaehlung& zaehlung) override;
};

// Called on the thread that runs the series.
class MessreiheBeobachter {
 public:
  virtual ~MessreiheBeobachter() = default;
  // Before each point that is measured.
  virtual void StandMelden(const MessreiheStand& stand) = 0;
  // Each point, measured or left out, in the order of the series.
  virtual void PunktMelden(const Messpunkt& punkt) = 0;
};

class Messreihe {
 public:
  Messreihe(MessreiheAuftrag auftrag, Messwerk& werk, MessreiheBeobachter& beobachter);

  // Runs the series: for each size in ascending order, each chosen method on
  // a fresh copy of the same input. Returns at the end or after an abort.
  // Throws std::bad_alloc when the arrays for the largest size cannot be had.
  void Ausfuehren();
  // From any thread, also from a signal handler: the series stops before its
  // next run; a run already started is finished first, its point dropped.
  void Abbrechen() { abbruch_.store(true, std::memory_order_relaxed); }
  bool Abgebrochen() const { return abbruch_.load(std::memory_order_relaxed); }

  // The points so far; read it once Ausfuehren has returned.
  const std::vector<Messpunkt>& Punkte() const { return punkte_; }

  // Seconds a point of the method at n would take, from its points so far:
  // the last point's cost carried on along the growth fitted to their CPU
  // times, at least linear; from a single point along the method's known
  // growth. Empty while the method has no point.
  static std::optional<double> Schaetzen(Methode methode, const std::vector<Messpunkt>& punkte,
                                         const std::vector<double>& kosten, int32_t n);

 private:
  struct Verlauf {
    std::vector<Messpunkt> punkte;  // measured points of one method
    // Processor seconds each of them took, all runs together: what a point costs whatever
    // else the machine is busy with, so that a loaded machine does not leave points out.
    std::vector<double> kosten;
    // Processor seconds all runs of a point at kMessreiheEichAnzahl take, from one
    // calibration run.
    std::optional<double> eichKosten;
    bool ausgelassen = false;
  };

  MessreiheAuftrag auftrag_;
  Messwerk& werk_;
  MessreiheBeobachter& beobachter_;
  std::atomic<bool> abbruch_{false};
  std::vector<Messpunkt> punkte_;
};

// What the chart and the exponent show of a point.
enum class Messgroesse { Zeit, Vergleiche, Zuweisungen };
double Messwert(const Messpunkt& punkt, Messgroesse groesse);

// Why a series stopped early, in German, for an error it threw.
std::string AbbruchGrund(const std::exception& fehler);

// Slope of the least-squares line through log y over log n: the k of n^k.
// Points without a positive value are passed over; needs two distinct sizes.
std::optional<double> Wachstumsexponent(const std::vector<Messpunkt>& punkte, Methode methode,
                                        Messgroesse groesse);
// "≈ n^2,0"
std::string ExponentText(double exponent);

// What the window says of a series, for people. The point being measured:
// "Messe Bubble-Sort mit 10.000 Elementen …".
std::string StandText(const MessreiheStand& stand);
// What follows the percentage while the rest is known: " – noch etwa 2 min 10 s"; else empty.
std::string RestText(const MessreiheStand& stand);
// The end: "Die Messreihe ist fertig." or "Abgebrochen nach 3 Messpunkten.".
std::string EndeText(bool abgebrochen, size_t punkte);
// A left-out point's place for its times: "ausgelassen: geschätzt 2 min, mehr als das Zeitlimit".
std::string AusgelassenText(const Messpunkt& punkt);
// The time limit counts processor time. A point that took more than kMessreiheWeitUeberzogen
// times the limit by the clock says so, since the user waits by the clock:
// "Shaker-Sort mit 40.000 Elementen brauchte 40 s statt höchstens 2 s: …". Empty for every
// other point, and without a limit.
inline constexpr double kMessreiheWeitUeberzogen = 2;
std::string UeberzogenText(const Messpunkt& punkt, double zeitlimit);
// What a save of the series' CSV or chart did: "Gespeichert: reihe.csv" or
// "Nicht gespeichert: reihe.csv".
std::string SpeicherText(bool gespeichert, const std::string& dateiname);
