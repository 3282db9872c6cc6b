// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich/modell/zahltext.h"

#include <charconv>

std::string ZahlFormatieren(int32_t wert) {
  const std::string ziffern = std::to_string(wert);
  // At most two separators: the program formats only 1 .. 20.000.000. Built
  // by appending pieces, which is also what keeps GCC's -Wrestrict quiet.
  const size_t n = ziffern.size();
  if (n <= 4) return ziffern;
  if (n <= 6) return ziffern.substr(0, n - 3) + "." + ziffern.substr(n - 3);
  return ziffern.substr(0, n - 6) + "." + ziffern.substr(n - 6, 3) + "." + ziffern.substr(n - 3);
}

int32_t ZahlLesen(std::string_view text) {
  std::string rest(text);
  if (rest.size() > 4) rest.erase(rest.size() - 4, 1);
  if (rest.size() > 7) rest.erase(rest.size() - 7, 1);
  int32_t wert = 0;
  std::from_chars(rest.data(), rest.data() + rest.size(), wert);
  return wert;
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
  if (bruch < 100) text += '0';
  if (bruch < 10) text += '0';
  text += std::to_string(bruch);
  text += " s";
  return text;
}
