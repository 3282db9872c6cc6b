// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series as a CSV file: one row per point after a header row.
#include <string>
#include <vector>

#include "messreihe/modell/messreihe.h"

// De: what German spreadsheets open directly: semicolon, decimal comma,
// UTF-8 with byte-order mark. En: comma and decimal point, no mark.
enum class CsvFormat { De, En };

// Times in seconds with three decimals; a left-out point has empty time and
// count cells. Rows end in CR LF.
std::string CsvText(const std::vector<Messpunkt>& punkte, CsvFormat format);
