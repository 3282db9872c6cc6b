// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Count texts with "." as thousands separator, as the count fields show them,
// and the two texts of an elapsed time.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

std::string ZahlFormatieren(int32_t wert);
int32_t ZahlLesen(std::string_view text);

// "HH:MM:SS", fractions of a second dropped; the hours have two digits at
// least and go on counting past 24.
std::string DauerFormatieren(std::chrono::nanoseconds dauer);
// Seconds with three decimals and a decimal comma: "83,412 s".
std::string SekundenFormatieren(std::chrono::nanoseconds dauer);
