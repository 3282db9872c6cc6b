#include "zahltext.h"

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
