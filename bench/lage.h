// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two copies of one core (direct insertion without sentinel, the loop that ran
// up to twice as slow when it crossed a 64-byte line), compiled with the
// cores' placement options; the second has 24 bytes of code before it. With
// the placement in force both run alike.
#include <cstdint>

void LageVorne(uint16_t* f, int32_t n);
void LageVerschoben(uint16_t* f, int32_t n);
