// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/modell/zahltext.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct ZahlFall {
  int32_t wert;
  const char* text;
};

// Grouping with dots starts at five digits: 5000 stays plain, 10000 becomes 10.000. Each text must
// also read back to its value.
TEST(ZahlText, FormatiertUndLiestZurueck) {
  const ZahlFall faelle[] = {
      {1, "1"},
      {999, "999"},
      {5000, "5000"},
      {10000, "10.000"},
      {50000, "50.000"},
      {300000, "300.000"},
      {999999, "999.999"},
      {1000000, "1.000.000"},
      {9999999, "9.999.999"},
      {10000000, "10.000.000"},
      {20000000, "20.000.000"},
  };
  for (const ZahlFall& f : faelle) {
    SCOPED_TRACE(f.wert);
    EXPECT_EQ(ZahlFormatieren(f.wert), f.text);
    EXPECT_EQ(ZahlLesen(f.text), f.wert);
    EXPECT_EQ(ZahlLesen(ZahlFormatieren(f.wert)), f.wert);
  }
}

// One duration with its expected clock text and its seconds text.
struct DauerFall {
  std::chrono::nanoseconds dauer;
  const char* stunden;
  const char* sekunden;
};

// Fractions are cut, not rounded: 999999999 ns gives 00:00:00 and 0,999 s, and hours run past 24,
// as 25:02:03 and 100:00:00 show.
TEST(ZahlText, DauerAlsUhrzeitUndInSekunden) {
  using namespace std::chrono;
  const DauerFall faelle[] = {
      {nanoseconds(0), "00:00:00", "0,000 s"},
      {nanoseconds(999'999'999), "00:00:00", "0,999 s"},
      {milliseconds(1000), "00:00:01", "1,000 s"},
      {milliseconds(83'412), "00:01:23", "83,412 s"},
      {milliseconds(3'599'999), "00:59:59", "3599,999 s"},
      {hours(25) + minutes(2) + seconds(3) + milliseconds(5), "25:02:03", "90123,005 s"},
      {hours(100), "100:00:00", "360000,000 s"},
  };
  for (const DauerFall& f : faelle) {
    SCOPED_TRACE(f.stunden);
    EXPECT_EQ(DauerFormatieren(f.dauer), f.stunden);
    // Seconds take a decimal comma and three places, so 83412 ms becomes 83,412 s.
    EXPECT_EQ(SekundenFormatieren(f.dauer), f.sekunden);
  }
}

}  // namespace
