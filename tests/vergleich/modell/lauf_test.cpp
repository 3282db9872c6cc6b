// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison run against the recording window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "tests/vergleich/modell/fake_fenster.h"
#include "vergleich/modell/vergleich.h"

namespace {

const char* const kStatus[kAnzahlMethoden] = {
    "Führe Bubble-Sort durch",
    "Führe Shaker-Sort durch",
    "Führe Direktes Auswählen durch",
    "Führe Direktes Einfügen ohne Marke durch",
    "Führe Direktes Einfügen mit Marke durch",
    "Führe Direktes Einfügen mit binärer Suche durch",
    "Führe Shell-Sort ohne Marke durch",
    "Führe Heap-Sort durch",
    "Führe Quick-Sort durch",
};

// Seconds with three decimals and a decimal comma, as "0,004 s".
bool SekundenText(const std::string& h) {
  const size_t komma = h.find(',');
  if (komma == std::string::npos || komma == 0 || h.size() != komma + 6) return false;
  if (h.compare(komma + 4, 2, " s") != 0) return false;
  for (size_t i = 0; i < komma + 4; ++i) {
    if (i != komma && (h[i] < '0' || h[i] > '9')) return false;
  }
  return true;
}

constexpr size_t kFeldBytes = sizeof(uint16_t) * tsortVergleich::kFeldGroesse;

class Lauf : public ::testing::Test {
 protected:
  void SetUp() override {
    wb.AnzahlHoehere = 20000;
    wb.AnzahlAlle = 1000;
    wb.FuelleZufaellig();
    // Outside every count: only the save and the restores carry these.
    wb.Feld[0] = 123;
    wb.Feld[tsortVergleich::kFeldGroesse - 1] = 4321;
    vorher.assign(wb.Feld.get(), wb.Feld.get() + tsortVergleich::kFeldGroesse);
    // Every method must start from the data as they were when the run began.
    fenster.beiKern = [this](int) {
      if (std::memcmp(wb.Feld.get(), vorher.data(), kFeldBytes) != 0) ++falscheEingaben;
    };
  }

  // The protocol of one method that took less than a second.
  static void MethodeErwarten(std::vector<std::string>& p, Methode m) {
    p.push_back(std::string("Status ") + kStatus[static_cast<int>(m)]);
    p.push_back("Kern");
    p.push_back(std::string("Ergebnis ") + MethodenName(m) + " 00:00:00");
    p.push_back("Ereignisse");
  }

  static std::vector<std::string> Leeren() {
    std::vector<std::string> p;
    for (int m = 0; m < kAnzahlMethoden; ++m) {
      p.push_back(std::string("Ergebnis ") + MethodenName(static_cast<Methode>(m)) + " ");
    }
    p.push_back("Ereignisse");
    return p;
  }

  void SortiertErwarten(int32_t n) {
    std::vector<uint16_t> erwartet(vorher.begin() + 1, vorher.begin() + n + 1);
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), wb.Feld.get() + 1));
    // Above the count the data stay as they were; Feld[0] comes back with the
    // restores even after the sentinel variant wrote it.
    EXPECT_TRUE(std::equal(vorher.begin() + n + 1, vorher.end(), wb.Feld.get() + n + 1));
    EXPECT_EQ(wb.Feld[0], 123);
    EXPECT_EQ(std::memcmp(wb.Kopie.get(), vorher.data(), kFeldBytes), 0);
  }

  FakeFenster fenster;
  tsortVergleich wb{fenster};
  std::vector<uint16_t> vorher;
  int falscheEingaben = 0;
};

TEST_F(Lauf, AlleVerfahrenNacheinanderAufDerselbenEingabe) {
  wb.Vergleichen(true);

  std::vector<std::string> erwartet = Leeren();
  for (int m = 0; m < kAnzahlMethoden; ++m) MethodeErwarten(erwartet, static_cast<Methode>(m));
  erwartet.push_back("Status ");
  EXPECT_EQ(fenster.protokoll, erwartet);
  EXPECT_EQ(falscheEingaben, 0);
  EXPECT_EQ(wb.Anzahl, 1000);
  SortiertErwarten(1000);
  EXPECT_FALSE(wb.Abbruch);
  // The random fill is now sorted: the listing shows it ascending.
  EXPECT_EQ(wb.Zustand, 0);
  EXPECT_TRUE(wb.Gefuellt());
  EXPECT_LE(wb.Startzeit, wb.Endzeit);
  for (const std::string& h : fenster.hinweise) EXPECT_TRUE(SekundenText(h)) << h;
}

TEST_F(Lauf, HoehereVerfahrenLeerenAlleUndFuellenZwei) {
  fenster.ergebnisse.fill("alt");
  wb.Vergleichen(false);

  std::vector<std::string> erwartet = Leeren();
  MethodeErwarten(erwartet, Methode::Heap);
  MethodeErwarten(erwartet, Methode::Quick);
  erwartet.push_back("Status ");
  EXPECT_EQ(fenster.protokoll, erwartet);
  EXPECT_EQ(falscheEingaben, 0);
  EXPECT_EQ(wb.Anzahl, 20000);
  SortiertErwarten(20000);
  for (int m = 0; m < 7; ++m) EXPECT_EQ(fenster.ergebnisse[m], "") << m;
  for (int m = 0; m < 7; ++m) EXPECT_EQ(fenster.hinweise[m], "") << m;
}

// A run that fails midway (out of memory while the window shows a result,
// say) hands the error on, and leaves the input as the fill made it, no
// status of a method and no abort pending; what was measured stays shown.
TEST_F(Lauf, ARunThatFailsMidwayRestoresTheInputAndClearsTheStatus) {
  fenster.beiEreignissen = [this](int n) {
    if (n == 3) {  // after the clearing and Bubble-Sort, Shaker-Sort's result
      wb.Abbruch = true;
      throw std::bad_alloc();
    }
  };
  EXPECT_THROW(wb.Vergleichen(true), std::bad_alloc);

  EXPECT_EQ(std::memcmp(wb.Feld.get(), vorher.data(), kFeldBytes), 0);
  EXPECT_EQ(wb.Zustand, 2);  // still the random fill
  EXPECT_EQ(fenster.status, "");
  EXPECT_FALSE(wb.Abbruch);
  EXPECT_EQ(fenster.ergebnisse[0], "00:00:00");
  EXPECT_EQ(fenster.ergebnisse[1], "00:00:00");
  for (int m = 2; m < kAnzahlMethoden; ++m) EXPECT_EQ(fenster.ergebnisse[m], "") << m;

  // The next run starts from that input and runs to the end.
  fenster.beiEreignissen = nullptr;
  wb.Vergleichen(true);
  SortiertErwarten(1000);
}

// A window may hand the core to a worker and take it back; neither lies in
// the method's time, which holds the core alone.
TEST_F(Lauf, TimedIntervalLiesWithinTheCoresCall) {
  wb.Vergleichen(false);
  ASSERT_EQ(fenster.kernAufrufe.size(), 2u);
  const auto& [vorher, nachher] = fenster.kernAufrufe.back();
  EXPECT_LE(vorher, wb.Startzeit);
  EXPECT_LE(wb.Startzeit, wb.Endzeit);
  EXPECT_LE(wb.Endzeit, nachher);
}

struct AbbruchFall {
  const char* name;
  bool alle;
  int beiEreignis;  // the event processing at which the click lands, 0 for none
  int beiKern;      // the core during which the click lands, 0 for none
  int kerne;        // cores that run
};

TEST_F(Lauf, AbbruchWirktErstNachDemLaufendenVerfahren) {
  const AbbruchFall faelle[] = {
      {"vor dem ersten Verfahren, alle", true, 1, 0, 1},
      {"vor dem ersten Verfahren, hoehere", false, 1, 0, 0},
      {"waehrend Bubble-Sort", true, 0, 1, 1},
      {"nach Bubble-Sort", true, 2, 0, 1},
      {"waehrend Shell-Sort", true, 0, 7, 7},
      {"waehrend Heap-Sort, hoehere", false, 0, 1, 1},
  };
  const auto pruefen = fenster.beiKern;
  for (const AbbruchFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::memcpy(wb.Feld.get(), vorher.data(), kFeldBytes);
    fenster = FakeFenster();
    fenster.beiEreignissen = [&](int n) {
      if (n == fall.beiEreignis) wb.Abbruch = true;
    };
    fenster.beiKern = [&](int n) {
      pruefen(n);
      if (n == fall.beiKern) wb.Abbruch = true;
    };
    wb.Vergleichen(fall.alle);

    EXPECT_EQ(fenster.kerne, fall.kerne);
    EXPECT_EQ(falscheEingaben, 0);
    EXPECT_FALSE(wb.Abbruch);
    EXPECT_EQ(fenster.protokoll.back(), "Status ");
    EXPECT_EQ(fenster.status, "");
    // The methods that ran show their time, the others stay empty.
    const int erste = fall.alle ? 0 : static_cast<int>(Methode::Heap);
    for (int m = 0; m < kAnzahlMethoden; ++m) {
      const bool lief = m >= erste && m < erste + fall.kerne;
      EXPECT_EQ(fenster.ergebnisse[m], lief ? "00:00:00" : "") << MethodenName(Methode(m));
    }
    // The last method that ran left its result in place.
    if (fall.kerne > 0) {
      const int32_t n = fall.alle ? wb.AnzahlAlle : wb.AnzahlHoehere;
      EXPECT_TRUE(std::is_sorted(wb.Feld.get() + 1, wb.Feld.get() + n + 1));
    } else {
      EXPECT_EQ(std::memcmp(wb.Feld.get(), vorher.data(), kFeldBytes), 0);
    }
  }
}

TEST_F(Lauf, ZweiterLaufSortiertDasErgebnisDesErsten) {
  wb.Vergleichen(false);
  const std::vector<uint16_t> nachErstem(wb.Feld.get(),
                                         wb.Feld.get() + tsortVergleich::kFeldGroesse);
  fenster.beiKern = nullptr;
  wb.Vergleichen(true);
  // The second run's master copy is the sorted result of the first.
  EXPECT_EQ(std::memcmp(wb.Kopie.get(), nachErstem.data(), kFeldBytes), 0);
  EXPECT_TRUE(std::is_sorted(wb.Kopie.get() + 1, wb.Kopie.get() + 20001));
  EXPECT_EQ(std::memcmp(wb.Feld.get(), nachErstem.data(), kFeldBytes), 0);
  EXPECT_FALSE(wb.Abbruch);
}

}  // namespace
