// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/modell/messreihe.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "messreihe/modell/wachstum.h"

const char* FuellungsName(Fuellung fuellung) {
  switch (fuellung) {
    case Fuellung::Aufsteigend:
      return "aufsteigend";
    case Fuellung::Absteigend:
      return "absteigend";
    case Fuellung::Zufaellig:
      break;
  }
  return "zufällig";
}

// Only cells 1 to n are written, and cell 0 and cell n+1 are left as they are. For n = 3 ascending
// gives 1000, 4000, 7000 and descending gives 9999, 6999, 3999. stufe stays below 9000, so both
// orders stay within 1000 to 9999.
void Fuellen(Fuellung fuellung, uint16_t* f, int32_t n, Zufall& z) {
  for (int32_t i = 1; i <= n; ++i) {
    // 9000 values over n cells: cell i gets the value of its share.
    const auto stufe = static_cast<uint16_t>(static_cast<int64_t>(i - 1) * 9000 / n);
    switch (fuellung) {
      case Fuellung::Aufsteigend:
        f[i] = static_cast<uint16_t>(1000 + stufe);
        break;
      case Fuellung::Absteigend:
        f[i] = static_cast<uint16_t>(9999 - stufe);
        break;
      case Fuellung::Zufaellig:
        f[i] = static_cast<uint16_t>(1000 + z.Unter(9000));
        break;
    }
  }
}

namespace {

// The parameter is a copy, so sorting leaves the caller's values as they are. An even count
// averages the middle two: {3, 1, 4, 2} gives 2.5.
double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  const size_t m = werte.size() / 2;
  return werte.size() % 2 == 1 ? werte[m] : (werte[m - 1] + werte[m]) / 2;
}

// Least-squares slope of log y over log x; empty without two distinct x.
std::optional<double> Steigung(const std::vector<std::pair<double, double>>& xy) {
  // The slope of log y over log x is the growth exponent. Points (1000, 1) and (2000, 4) give log
  // 4 / log 2 = 2; x and y must be above 0 for the logarithms.
  if (xy.size() < 2) return std::nullopt;
  double sx = 0, sy = 0;
  for (const auto& [x, y] : xy) {
    sx += std::log(x);
    sy += std::log(y);
  }
  const double mx = sx / static_cast<double>(xy.size());
  const double my = sy / static_cast<double>(xy.size());
  double sxx = 0, sxy = 0;
  for (const auto& [x, y] : xy) {
    sxx += (std::log(x) - mx) * (std::log(x) - mx);
    sxy += (std::log(x) - mx) * (std::log(y) - my);
  }
  // When every x is the same size, sxx is 0 and no slope exists.
  if (sxx <= 0) return std::nullopt;
  return sxy / sxx;
}

}  // namespace

double Messwert(const Messpunkt& punkt, Messgroesse groesse) {
  switch (groesse) {
    case Messgroesse::Zeit:
      return punkt.zeit;
    case Messgroesse::Vergleiche:
      return static_cast<double>(punkt.vergleiche);
    case Messgroesse::Zuweisungen:
      break;
  }
  return static_cast<double>(punkt.zuweisungen);
}

std::optional<double> Wachstumsexponent(const std::vector<Messpunkt>& punkte, Methode methode,
                                        Messgroesse groesse) {
  std::vector<std::pair<double, double>> xy;
  for (const Messpunkt& p : punkte) {
    if (p.methode != methode || p.ausgelassen) continue;
    const double y = Messwert(p, groesse);
    // Zero values are left out because their logarithm is undefined.
    if (y > 0) xy.emplace_back(p.anzahl, y);
  }
  return Steigung(xy);
}

std::string ExponentText(double exponent) {
  std::string s = Dezimal(exponent, 1);
  // A slightly negative exponent that rounds to "-0,0" is shown as "0,0".
  if (s == "-0,0") s = "0,0";
  return s.insert(0, "≈ n^");
}

std::string AbbruchGrund(const std::exception& fehler) {
  // Running out of memory, for example for the arrays sized by the largest count, gets its own
  // message.
  if (dynamic_cast<const std::bad_alloc*>(&fehler)) {
    return "Für die Felder der Messreihe ist nicht genug Speicher frei.";
  }
  return std::string("Die Messreihe ist an einem Fehler gescheitert: ") + fehler.what();
}

std::string StandText(const MessreiheStand& stand) {
  return std::string("Messe ") + VerfahrensName(stand.methode) + " mit " +
         ZahlMitPunkten(static_cast<uint64_t>(stand.anzahl)) + " Elementen …";
}

std::string RestText(const MessreiheStand& stand) {
  if (!stand.rest) return {};
  return " – noch etwa " + DauerText(*stand.rest);
}

std::string EndeText(bool abgebrochen, size_t punkte) {
  if (!abgebrochen) return "Die Messreihe ist fertig.";
  return "Abgebrochen nach " + std::to_string(punkte) + " Messpunkten.";
}

std::string AusgelassenText(const Messpunkt& punkt) {
  return "ausgelassen: geschätzt " + DauerText(punkt.schaetzung) + ", mehr als das Zeitlimit";
}

std::string UeberzogenText(const Messpunkt& punkt, double zeitlimit) {
  // A text appears only for a point that was actually measured under a limit and whose total wall
  // time exceeded kMessreiheWeitUeberzogen times that limit.
  if (zeitlimit <= 0 || punkt.ausgelassen ||
      punkt.wandSumme <= kMessreiheWeitUeberzogen * zeitlimit) {
    return {};
  }
  return std::string(VerfahrensName(punkt.methode)) + " mit " +
         ZahlMitPunkten(static_cast<uint64_t>(punkt.anzahl)) + " Elementen brauchte " +
         DauerText(punkt.wandSumme) + " statt höchstens " + DauerText(zeitlimit) +
         ": das Zeitlimit zählt nur die Rechenzeit (hier " + SekundenText(punkt.cpuSumme) +
         " s), ein ausgelasteter Rechner braucht länger.";
}

std::string SpeicherText(bool gespeichert, const std::string& dateiname) {
  return (gespeichert ? "Gespeichert: " : "Nicht gespeichert: ") + dateiname;
}

std::optional<double> Messreihe::Schaetzen(Methode methode, const std::vector<Messpunkt>& punkte,
                                           const std::vector<double>& kosten, int32_t n) {
  if (punkte.empty() || kosten.empty()) return std::nullopt;
  const double zuletzt = punkte.back().anzahl;
  std::vector<std::pair<double, double>> xy;
  for (const Messpunkt& p : punkte) {
    // Processor time: a busy machine stretches the wall time of one point more than another's
    // and would bend the fitted growth.
    if (p.cpuZeit > 0) xy.emplace_back(p.anzahl, p.cpuZeit);
  }
  // Example: the last point at 1000 cost 2 s and the fitted slope is 2; then n = 4000 is estimated
  // at 2 × 4² = 32 s. With fewer than two distinct sizes, the method's known growth is used
  // instead.
  const auto k = Steigung(xy);
  if (!k) {
    return kosten.back() * Wachstumsverhaeltnis(VerfahrenVon(methode).wachstum, zuletzt, n);
  }
  // Below linear is measuring noise at tiny times; no sort grows that slowly.
  return kosten.back() * std::pow(static_cast<double>(n) / zuletzt, std::max(1.0, *k));
}

Messreihe::Messreihe(MessreiheAuftrag auftrag, Messwerk& werk, MessreiheBeobachter& beobachter)
    : auftrag_(std::move(auftrag)), werk_(werk), beobachter_(beobachter) {}

void Messreihe::Ausfuehren() {
  punkte_.clear();
  const auto& methoden = auftrag_.methoden;
  const auto& anzahlen = auftrag_.anzahlen;
  if (methoden.empty() || anzahlen.empty()) return;
  // Both arrays are sized for the largest count once, and every smaller size reuses them.
  const int32_t groesste = *std::max_element(anzahlen.begin(), anzahlen.end());
  // Cell 0 is the sentinel cell of insertion with sentinel, cell n+1 a spare.
  std::vector<uint16_t> eingabe(static_cast<size_t>(groesste) + 2);
  std::vector<uint16_t> feld(eingabe.size());
  // One generator is seeded once for the whole series, so the same seed reproduces every input.
  Zufall zufall(auftrag_.saat);
  // Each Verlauf belongs to the method at the same index in methoden.
  std::vector<Verlauf> verlauf(methoden.size());
  const int wiederholungen = std::max(1, auftrag_.wiederholungen);
  const auto beginn = std::chrono::steady_clock::now();

  MessreiheStand stand;
  // The total counts every method at every size, skipped points included.
  stand.gesamt = static_cast<int>(methoden.size() * anzahlen.size());

  auto frischeKopie = [&](int32_t n) {
    // The copy covers n + 2 cells, sentinel and spare included. Sorting changes feld, so each run
    // starts again from the unsorted input.
    std::memcpy(feld.data(), eingabe.data(), sizeof(uint16_t) * (static_cast<size_t>(n) + 2));
  };
  auto auslassen = [&](Methode m, int32_t n, double schaetzung) {
    Messpunkt p;
    p.methode = m;
    p.anzahl = n;
    p.fuellung = auftrag_.fuellung;
    p.ausgelassen = true;
    p.schaetzung = schaetzung;
    punkte_.push_back(p);
    beobachter_.PunktMelden(p);
    ++stand.erledigt;
  };
  // Seconds a point of the method at n would take: from its own points, or before it has
  // any from its calibration run carried along its known growth.
  auto schaetzen = [&](Methode m, const Verlauf& v, int32_t n) -> std::optional<double> {
    if (const auto s = Schaetzen(m, v.punkte, v.kosten, n)) return s;
    if (!v.eichKosten) return std::nullopt;
    return *v.eichKosten * Wachstumsverhaeltnis(VerfahrenVon(m).wachstum, kMessreiheEichAnzahl, n);
  };
  // Seconds the rest of the series will take, once every method has a point.
  auto restSchaetzen = [&](size_t ab_groesse, size_t ab_methode) -> std::optional<double> {
    double rest = 0;
    for (size_t g = ab_groesse; g < anzahlen.size(); ++g) {
      // For the current size the count resumes at the current method; later sizes count every
      // method.
      for (size_t i = g == ab_groesse ? ab_methode : 0; i < methoden.size(); ++i) {
        const Verlauf& v = verlauf[i];
        if (v.ausgelassen) continue;
        const auto s = schaetzen(methoden[i], v, anzahlen[g]);
        // A single method without any basis for an estimate leaves the whole rest unknown.
        if (!s) return std::nullopt;
        // Points the time limit will skip add nothing to the rest.
        if (auftrag_.zeitlimit > 0 && *s > auftrag_.zeitlimit) continue;
        rest += *s;
      }
    }
    return rest;
  };

  for (size_t g = 0; g < anzahlen.size(); ++g) {
    const int32_t n = anzahlen[g];
    // The input is filled once per size, so every method at that size sorts the same values.
    Fuellen(auftrag_.fuellung, eingabe.data(), n, zufall);
    for (size_t i = 0; i < methoden.size(); ++i) {
      // Each stop check returns with the points measured so far kept in punkte_.
      if (Abgebrochen()) return;
      const Methode m = methoden[i];
      Verlauf& v = verlauf[i];
      if (v.punkte.empty() && !v.eichKosten && !v.ausgelassen && auftrag_.zeitlimit > 0 &&
          n > kMessreiheEichAnzahl) {
        // A first point far out would run unchecked (a quadratic method at 20 million runs for
        // days): one run at a small size tells what the method costs on this machine.
        if (Abgebrochen()) return;
        frischeKopie(kMessreiheEichAnzahl);
        const double t = werk_.Messen(m, feld.data(), kMessreiheEichAnzahl).cpu;
        // The factor wiederholungen + 1 is used because a point costs that many timed runs plus
        // one counting run. kosten below sums the CPU time over the same runs.
        v.eichKosten = t * (wiederholungen + 1);
      }
      const auto schaetzung = schaetzen(m, v, n);
      if (!v.ausgelassen && schaetzung && auftrag_.zeitlimit > 0 &&
          *schaetzung > auftrag_.zeitlimit) {
        // Once set, ausgelassen stays set, so every larger size of this method is skipped as well.
        v.ausgelassen = true;
      }
      if (v.ausgelassen) {
        auslassen(m, n, schaetzung.value_or(0));
        continue;
      }

      stand.verstrichen =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
      stand.rest = restSchaetzen(g, i);
      // Without a rest estimate, progress is the share of finished points; with one, it is the
      // share of elapsed time.
      double anteil = static_cast<double>(stand.erledigt) / stand.gesamt;
      if (stand.rest && stand.verstrichen + *stand.rest > 0) {
        anteil = stand.verstrichen / (stand.verstrichen + *stand.rest);
      }
      // Taking the maximum keeps the reported progress from ever going backwards.
      stand.anteil = std::max(stand.anteil, anteil);
      stand.methode = m;
      stand.anzahl = n;
      beobachter_.StandMelden(stand);

      std::vector<double> wand, cpu;
      double kosten = 0, wandSumme = 0;
      for (int r = 0; r < wiederholungen; ++r) {
        if (Abgebrochen()) return;
        frischeKopie(n);
        const Messwerk::Laufzeit t = werk_.Messen(m, feld.data(), n);
        wand.push_back(t.wand);
        cpu.push_back(t.cpu);
        kosten += t.cpu;
        wandSumme += t.wand;
      }
      if (Abgebrochen()) return;
      frischeKopie(n);
      Zaehlung zaehlung;
      // The counts come from one extra run. Its times enter the sums but not the medians.
      const Messwerk::Laufzeit gezaehlt = werk_.Zaehlen(m, feld.data(), n, zaehlung);
      kosten += gezaehlt.cpu;
      wandSumme += gezaehlt.wand;

      Messpunkt p;
      p.methode = m;
      p.anzahl = n;
      p.fuellung = auftrag_.fuellung;
      p.zeit = Median(wand);
      p.cpuZeit = Median(cpu);
      p.wandSumme = wandSumme;
      p.cpuSumme = kosten;
      p.vergleiche = zaehlung.Vergleiche;
      p.zuweisungen = zaehlung.Zuweisungen;
      v.punkte.push_back(p);
      // These CPU sums per size are what Schaetzen scales to estimate later sizes.
      v.kosten.push_back(kosten);
      punkte_.push_back(p);
      beobachter_.PunktMelden(p);
      ++stand.erledigt;
    }
  }
}
