// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every number text the program shows or writes, in one place: whole numbers
// with "." between groups of three, decimals with the decimal comma (or the
// CSV's English point), the texts of an elapsed time.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// "51.199.840.000"
std::string ZahlMitPunkten(uint64_t wert);
// The count fields' text ("20.000.000", four digits without a separator:
// "5000") and its reverse.
std::string ZahlFormatieren(int32_t wert);
int32_t ZahlLesen(std::string_view text);

// stellen decimals, rounded, with komma as the decimal mark: "0,123".
std::string Dezimal(double wert, int stellen, char komma = ',');
// Seconds with three decimals, rounded: "0,123".
std::string SekundenText(double sekunden);
// A duration for people, rounded to whole seconds: "45 s", "2 min 10 s", "1 h 5 min".
std::string DauerText(double sekunden);

// "HH:MM:SS", fractions of a second dropped; the hours have two digits at
// least and go on counting past 24.
std::string DauerFormatieren(std::chrono::nanoseconds dauer);
// Seconds with three decimals and a decimal comma: "83,412 s".
std::string SekundenFormatieren(std::chrono::nanoseconds dauer);
