// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/modell/csv.h"

#include "vergleich/modell/zahltext.h"

namespace {

// A cell is quoted only when it holds the separator, a quote or a line break.
std::string Zelle(const std::string& text, char trenner) {
  // The separator depends on the format, so a German cell holding a comma stays unquoted. Quotes
  // inside a cell are doubled: a"b becomes "a""b".
  if (text.find_first_of(std::string{trenner, '"', '\r', '\n'}) == std::string::npos) return text;
  std::string s = "\"";
  for (char c : text) {
    if (c == '"') s += '"';
    s += c;
  }
  return s + '"';
}

std::string Sekunden(double wert, CsvFormat format) {
  // The decimal mark is never the cell separator: De uses a comma for decimals and a semicolon
  // between cells. For example, 0.5 s becomes "0,500" in De and "0.500" in En.
  return Dezimal(wert, 3, format == CsvFormat::En ? '.' : ',');
}

}  // namespace

std::string CsvText(const std::vector<Messpunkt>& punkte, CsvFormat format) {
  const char trenner = format == CsvFormat::De ? ';' : ',';
  std::string text = format == CsvFormat::De ? "\xEF\xBB\xBF" : "";
  auto zeile = [&](const std::vector<std::string>& zellen) {
    for (size_t i = 0; i < zellen.size(); ++i) {
      if (i > 0) text += trenner;
      text += Zelle(zellen[i], trenner);
    }
    text += "\r\n";
  };
  zeile({"Verfahren", "Anzahl", "Füllung", "Zeit in s", "CPU-Zeit in s", "Vergleiche",
         "Zuweisungen"});
  for (const Messpunkt& p : punkte) {
    // A left-out point keeps its method, size and fill, so its row still shows which measurement
    // was skipped.
    if (p.ausgelassen) {
      zeile({VerfahrensName(p.methode), std::to_string(p.anzahl), FuellungsName(p.fuellung), "", "",
             "", ""});
    } else {
      zeile({VerfahrensName(p.methode), std::to_string(p.anzahl), FuellungsName(p.fuellung),
             Sekunden(p.zeit, format), Sekunden(p.cpuZeit, format), std::to_string(p.vergleiche),
             std::to_string(p.zuweisungen)});
    }
  }
  return text;
}
