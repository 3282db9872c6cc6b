// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/modell/auftrag.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kHoechstGroessen = 1000;
constexpr int kHoechstWiederholungen = 1000;

std::string Zahl(int64_t wert) {
  // Negative values are shown as 0, because ZahlMitPunkten takes an unsigned number.
  return ZahlMitPunkten(static_cast<uint64_t>(std::max<int64_t>(0, wert)));
}

std::string Getrimmt(const std::string& text) {
  size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  return text.substr(a, b - a);
}

// Splits at every comma and trims each part. An empty text, or one ending in a comma, yields an
// empty part, which the callers reject as an unknown method or as no number.
std::vector<std::string> Liste(const std::string& text) {
  std::vector<std::string> teile;
  size_t anfang = 0;
  while (true) {
    const size_t komma = text.find(',', anfang);
    // For the last part komma is npos, so the length npos minus anfang reaches past the end and
    // substr takes the rest of the text.
    teile.push_back(Getrimmt(text.substr(anfang, komma - anfang)));
    if (komma == std::string::npos) break;
    anfang = komma + 1;
  }
  return teile;
}

// A whole number, with or without dots between groups of three digits.
std::optional<int64_t> Ganzzahl(const std::string& roh) {
  const std::string text = Getrimmt(roh);
  std::string ziffern;
  size_t seitPunkt = 0;
  bool gruppiert = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      // The first group before a dot may have 1 to 3 digits, and every later group exactly 3. So
      // "4.000" passes, while "1234.000" fails here and "40.00" fails at the end check; a leading
      // dot fails because no digit came yet.
      if (ziffern.empty() || (gruppiert && seitPunkt != 3) || (!gruppiert && seitPunkt > 3)) {
        return std::nullopt;
      }
      gruppiert = true;
      seitPunkt = 0;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      ziffern += c;
      ++seitPunkt;
    } else {
      return std::nullopt;
    }
  }
  // At most 18 digits keeps the value below the int64_t maximum, so strtoll cannot overflow.
  if (ziffern.empty() || (gruppiert && seitPunkt != 3) || ziffern.size() > 18) return std::nullopt;
  return std::strtoll(ziffern.c_str(), nullptr, 10);
}

// A decimal number with a comma or a point.
std::optional<double> Dezimal(const std::string& roh) {
  std::string text = Getrimmt(roh);
  // The comma becomes a point before parsing, so "1,5" and "1.5" both give 1.5.
  std::replace(text.begin(), text.end(), ',', '.');
  // Only digits and at most one point pass this check. A sign, an exponent, "inf" or "nan" never
  // reaches strtod, so negative values are rejected; "5." and ".5" are accepted.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
      std::count(text.begin(), text.end(), '.') > 1 || text == ".") {
    return std::nullopt;
  }
  errno = 0;
  const double wert = std::strtod(text.c_str(), nullptr);
  // errno catches a value too large for a double.
  if (errno != 0 || !std::isfinite(wert)) return std::nullopt;
  return wert;
}

std::string Anfuehrung(const std::string& text) {
  return "„" + text + "“";
}

}  // namespace

std::vector<int32_t> AnzahlenBilden(int64_t von, int64_t bis, double faktor, int64_t schritt,
                                    std::string& fehler) {
  fehler.clear();
  if (von < 1 || von > kMessreiheHoechstAnzahl || bis < 1 || bis > kMessreiheHoechstAnzahl) {
    fehler = "Die Anzahlen müssen zwischen 1 und " + Zahl(kMessreiheHoechstAnzahl) + " liegen.";
    return {};
  }
  if (von > bis) {
    fehler = "Die kleinste Anzahl (" + Zahl(von) + ") liegt über der größten (" + Zahl(bis) + ").";
    return {};
  }
  // The factor only counts without a step. Written as !(faktor > 1), the check also rejects NaN.
  if (schritt <= 0 && !(faktor > 1)) {
    fehler = "Der Faktor muss größer als 1 sein.";
    return {};
  }
  std::vector<int32_t> anzahlen;
  double genau = static_cast<double>(von);
  // Example with von 1000, bis 5000 and factor 2: the sizes are 1000, 2000 and 4000. Then genau is
  // 8000, which is at least 5001, so n becomes 5001 and the loop ends; bis itself appears only if
  // it is hit exactly. With step 4 from 1 to 10 the sizes are 1, 5, 9.
  for (int64_t n = von; n <= bis;) {
    // The cap is checked before each push. A range with more than 1000 sizes is therefore rejected
    // as a whole rather than cut short.
    if (static_cast<int>(anzahlen.size()) == kHoechstGroessen) {
      fehler = "Das sind mehr als " + Zahl(kHoechstGroessen) + " Anzahlen; bitte weniger wählen.";
      return {};
    }
    anzahlen.push_back(static_cast<int32_t>(n));
    if (schritt > 0) {
      n += schritt;
    } else {
      // genau keeps the unrounded product, so rounding does not pile up from one size to the next.
      genau *= faktor;
      // Compared as a double first: rounding a value beyond 64 bits is undefined.
      n = genau >= static_cast<double>(bis + 1) ? bis + 1
                                                : std::max(n + 1, int64_t{std::llround(genau)});
    }
  }
  return anzahlen;
}

MessreiheBefehl AngabenAuswerten(const MessreiheAngaben& a, uint64_t zufallsSaat,
                                 std::string& fehler) {
  fehler.clear();
  MessreiheBefehl befehl;
  MessreiheAuftrag& auftrag = befehl.auftrag;
  // Only the first error is kept, so the message names the first bad option in the order the
  // checks run below.
  auto falsch = [&](const std::string& option, const std::string& wert, const std::string& hilfe) {
    if (fehler.empty()) {
      fehler = "Ungültiger Wert " + Anfuehrung(wert) + " für --" + option + ": " + hilfe;
    }
  };

  // Methods: always in the order of a run, each once.
  bool gewaehlt[kAnzahlMethoden] = {};
  for (const std::string& teil : Liste(a.verfahren.value_or("alle"))) {
    if (teil == "alle") {
      std::fill(std::begin(gewaehlt), std::end(gewaehlt), true);
      continue;
    }
    if (teil == "hoehere" || teil == "höhere") {
      // The |= adds the higher methods to whatever other parts already chose, without clearing
      // any.
      for (const Verfahren& v : AlleVerfahren()) gewaehlt[static_cast<int>(v.methode)] |= v.hoeher;
      continue;
    }
    bool bekannt = false;
    for (int m = 0; m < kAnzahlMethoden; ++m) {
      // The chained assignment marks the method and records that the part was known.
      if (teil == VerfahrensSchluessel(static_cast<Methode>(m))) gewaehlt[m] = bekannt = true;
    }
    if (!bekannt) {
      std::string moeglich;
      for (int m = 0; m < kAnzahlMethoden; ++m) {
        moeglich += std::string(VerfahrensSchluessel(static_cast<Methode>(m))) + ", ";
      }
      falsch("verfahren", teil, "möglich sind " + moeglich + "alle und hoehere.");
    }
  }
  // Collecting by index yields the run order whatever order the user wrote, and a method named
  // twice appears once.
  for (int m = 0; m < kAnzahlMethoden; ++m) {
    if (gewaehlt[m]) auftrag.methoden.push_back(static_cast<Methode>(m));
  }

  // Sizes: a list, or a range with a factor or a step.
  const bool bereich = a.von || a.bis || a.faktor || a.schritt;
  // These exclusion checks come before any parsing, so conflicting options are reported as a
  // conflict unless verfahren already set an error.
  if (a.anzahl && bereich) {
    if (fehler.empty())
      fehler = "--anzahl und --von/--bis/--faktor/--schritt schließen einander aus.";
  } else if (a.faktor && a.schritt) {
    if (fehler.empty()) fehler = "--faktor und --schritt schließen einander aus.";
  } else if (a.anzahl) {
    for (const std::string& teil : Liste(*a.anzahl)) {
      const auto n = Ganzzahl(teil);
      if (!n || *n < 1 || *n > kMessreiheHoechstAnzahl) {
        falsch("anzahl", teil,
               "jede Anzahl muss eine ganze Zahl von 1 bis " + Zahl(kMessreiheHoechstAnzahl) +
                   " sein.");
        // Parsing stops at the first bad size, so later parts are not checked.
        break;
      }
      auftrag.anzahlen.push_back(static_cast<int32_t>(*n));
    }
    // Sorting and then removing neighbours that repeat turns "4000,1000,1.000" into 1000, 4000.
    std::sort(auftrag.anzahlen.begin(), auftrag.anzahlen.end());
    auftrag.anzahlen.erase(std::unique(auftrag.anzahlen.begin(), auftrag.anzahlen.end()),
                           auftrag.anzahlen.end());
  } else {
    // A schritt of 0 selects the factor mode in AnzahlenBilden.
    int64_t von = MessreiheVorgabe::kVon, bis = MessreiheVorgabe::kBis, schritt = 0;
    double faktor = MessreiheVorgabe::kFaktor;
    auto ganz = [&](const std::optional<std::string>& text, const char* option, int64_t& ziel) {
      if (!text) return;
      const auto wert = Ganzzahl(*text);
      if (wert) {
        ziel = *wert;
      } else {
        falsch(option, *text, "erwartet wird eine ganze Zahl.");
      }
    };
    ganz(a.von, "von", von);
    ganz(a.bis, "bis", bis);
    ganz(a.schritt, "schritt", schritt);
    // Reached when the step parsed but is 0. When parsing already failed, falsch keeps the earlier
    // message.
    if (a.schritt && schritt < 1)
      falsch("schritt", *a.schritt, "der Schritt muss mindestens 1 sein.");
    if (a.faktor) {
      const auto wert = Dezimal(*a.faktor);
      if (wert && *wert > 1) {
        faktor = *wert;
      } else {
        falsch("faktor", *a.faktor, "der Faktor muss eine Zahl größer als 1 sein.");
      }
    }
    // The range is built only when every option parsed, so its range messages never hide an option
    // error; a von or bis of 0 is reported there.
    if (fehler.empty()) {
      std::string bereichsfehler;
      auftrag.anzahlen = AnzahlenBilden(von, bis, faktor, schritt, bereichsfehler);
      if (!bereichsfehler.empty()) fehler = bereichsfehler;
    }
  }

  const std::string fuellung = a.fuellung.value_or("zufaellig");
  if (fuellung == "aufsteigend") {
    auftrag.fuellung = Fuellung::Aufsteigend;
  } else if (fuellung == "absteigend") {
    auftrag.fuellung = Fuellung::Absteigend;
  } else if (fuellung == "zufaellig" || fuellung == "zufällig") {
    auftrag.fuellung = Fuellung::Zufaellig;
  } else {
    falsch("fuellung", fuellung, "möglich sind aufsteigend, absteigend und zufaellig.");
  }

  if (a.wiederholungen) {
    const auto w = Ganzzahl(*a.wiederholungen);
    if (w && *w >= 1 && *w <= kHoechstWiederholungen) {
      auftrag.wiederholungen = static_cast<int>(*w);
    } else {
      falsch("wiederholungen", *a.wiederholungen,
             "erwartet wird eine ganze Zahl von 1 bis " + Zahl(kHoechstWiederholungen) + ".");
    }
  }

  auftrag.saat = zufallsSaat;
  if (a.saat) {
    const std::string text = Getrimmt(*a.saat);
    char* ende = nullptr;
    errno = 0;
    // strtoull would accept a leading minus and wrap it, so the first character must be a digit.
    // ende must reach the end of the text, and errno flags values above the 64-bit maximum.
    const unsigned long long wert = std::strtoull(text.c_str(), &ende, 10);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || *ende != '\0' ||
        errno != 0) {
      falsch("saat", *a.saat, "erwartet wird eine ganze Zahl ab 0.");
    } else {
      auftrag.saat = wert;
    }
  }

  if (a.zeitlimit) {
    // Dezimal already rejects a sign, so any non-negative number passes.
    const auto z = Dezimal(*a.zeitlimit);
    if (z) {
      auftrag.zeitlimit = *z;
    } else {
      falsch("zeitlimit", *a.zeitlimit, "erwartet werden Sekunden ab 0 (0: ohne Grenze).");
    }
  }

  const std::string format = a.format.value_or("de");
  if (format == "de") {
    befehl.format = CsvFormat::De;
  } else if (format == "en") {
    befehl.format = CsvFormat::En;
  } else {
    falsch("format", format, "möglich sind de und en.");
  }

  const std::string darstellung = a.darstellung.value_or("zeit");
  if (darstellung == "zeit") {
    befehl.darstellung = Messgroesse::Zeit;
  } else if (darstellung == "vergleiche") {
    befehl.darstellung = Messgroesse::Vergleiche;
  } else if (darstellung == "zuweisungen") {
    befehl.darstellung = Messgroesse::Zuweisungen;
  } else {
    falsch("darstellung", darstellung, "möglich sind zeit, vergleiche und zuweisungen.");
  }
  return befehl;
}
