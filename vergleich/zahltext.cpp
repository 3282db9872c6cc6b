#include "zahltext.h"

#include <charconv>

std::string ZahlFormatieren(int32_t wert) {
  std::string text = std::to_string(wert);
  // At most two separators: the program formats only 1 .. 20.000.000.
  if (text.size() > 4) text.insert(text.size() - 3, ".");
  if (text.size() > 7) text.insert(text.size() - 7, ".");
  return text;
}

int32_t ZahlLesen(std::string_view text) {
  std::string rest(text);
  if (rest.size() > 4) rest.erase(rest.size() - 4, 1);
  if (rest.size() > 7) rest.erase(rest.size() - 7, 1);
  int32_t wert = 0;
  std::from_chars(rest.data(), rest.data() + rest.size(), wert);
  return wert;
}
