// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 8-bit character set of TChar and TString is Windows-1252. These convert it to and from the
// Unicode forms of the value stream and of the program's texts; a character the 8-bit set cannot
// hold becomes "?".
#include <string>
#include <string_view>

std::string AnsiNachUtf8(std::string_view ansi);
std::string Utf8NachAnsi(std::string_view utf8);
// UTF-16 units, little-endian, two bytes each.
std::string Utf16LeNachAnsi(std::string_view bytes);
