// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80-bit extended-precision float of the value stream, kept as its bits so that it stays
// exact on every compiler (long double is not 80 bits everywhere).
#include <compare>
#include <cstdint>

struct Extended80 {
  uint64_t mantisse = 0;            // 64-bit significand with its explicit integer bit
  uint16_t vorzeichenExponent = 0;  // sign in bit 15, biased exponent (16383) below it

  bool operator==(const Extended80&) const = default;  // bitwise
};

// Exact: every double has an extended of the same value.
Extended80 DoubleNachExtended(double wert);
// Exact: 64 significand bits hold any 64-bit integer.
Extended80 Int64NachExtended(int64_t wert);
// Rounded to the nearest double, ties to even; too large gives an infinity. A NaN keeps its
// quiet bit and the top 51 bits of its payload.
double ExtendedNachDouble(Extended80 wert);
// Order of the values as the x87 unit compares them: -0 equals +0; NaNs and the unsupported
// encodings (unnormals, pseudo-NaNs) are unordered.
std::partial_ordering ExtendedVergleichen(Extended80 a, Extended80 b);
