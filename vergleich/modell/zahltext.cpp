// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/modell/zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

// A dot goes before each digit after the first whose remaining digits, itself included, number a
// multiple of three. For example, 1234567 has 7 digits, so dots come at i = 1 (6 left) and i = 4
// (3 left), giving "1.234.567".
std::string ZahlMitPunkten(uint64_t wert) {
  const std::string ziffern = std::to_string(wert);
  std::string s;
  for (size_t i = 0; i < ziffern.size(); ++i) {
    if (i > 0 && (ziffern.size() - i) % 3 == 0) s += '.';
    s += ziffern[i];
  }
  return s;
}

std::string ZahlFormatieren(int32_t wert) {
  // Four digits stand without a separator in the count fields ("5000"); counts are never
  // negative.
  if (wert < 10000) return std::to_string(wert);
  return ZahlMitPunkten(static_cast<uint64_t>(wert));
}

// Deletes the characters at the two places where ZahlFormatieren puts its dots, counted from the
// end. For example, "1.000.000" loses index 5, then index 1, and reads as 1000000, while four
// characters or fewer lose nothing. Text that from_chars cannot read leaves 0.
int32_t ZahlLesen(std::string_view text) {
  std::string rest(text);
  if (rest.size() > 4) rest.erase(rest.size() - 4, 1);
  if (rest.size() > 7) rest.erase(rest.size() - 7, 1);
  int32_t wert = 0;
  std::from_chars(rest.data(), rest.data() + rest.size(), wert);
  return wert;
}

std::string Dezimal(double wert, int stellen, char komma) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", stellen, wert);
  std::string s = text;
  std::replace(s.begin(), s.end(), '.', komma);
  return s;
}

std::string SekundenText(double sekunden) {
  return Dezimal(sekunden, 3);
}

std::string DauerText(double sekunden) {
  const auto s = static_cast<long long>(std::llround(std::max(0.0, sekunden)));
  char text[64];
  if (s < 60) {
    std::snprintf(text, sizeof text, "%lld s", s);
  } else if (s < 3600) {
    std::snprintf(text, sizeof text, s % 60 ? "%lld min %lld s" : "%lld min", s / 60, s % 60);
  } else {
    // From an hour on, the time is rounded to whole minutes: 3629 s gives m = 60, "1 h", and 3630
    // s gives 61, "1 h 1 min".
    const long long m = (s + 30) / 60;
    std::snprintf(text, sizeof text, m % 60 ? "%lld h %lld min" : "%lld h", m / 60, m % 60);
  }
  return text;
}

namespace {

std::string ZweiStellen(int64_t wert) {
  std::string text;
  if (wert < 10) text += '0';
  text += std::to_string(wert);
  return text;
}

}  // namespace

std::string DauerFormatieren(std::chrono::nanoseconds dauer) {
  const int64_t sekunden = std::chrono::duration_cast<std::chrono::seconds>(dauer).count();
  // Hours are not taken modulo 24, so 90061 s gives "25:01:01".
  return ZweiStellen(sekunden / 3600) + ":" + ZweiStellen(sekunden / 60 % 60) + ":" +
         ZweiStellen(sekunden % 60);
}

std::string SekundenFormatieren(std::chrono::nanoseconds dauer) {
  // Cut to whole milliseconds like the hours text cuts to whole seconds, so
  // the two never disagree (0,999 s beside 00:00:00, not 1,000 s).
  const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(dauer).count();
  const int64_t bruch = ms % 1000;
  std::string text = std::to_string(ms / 1000);
  text += ',';
  // Pads the milliseconds to three digits, so 5 ms gives "0,005 s".
  if (bruch < 100) text += '0';
  if (bruch < 10) text += '0';
  text += std::to_string(bruch);
  text += " s";
  return text;
}
