// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/extended.h"

#include <bit>
#include <utility>

namespace {

constexpr uint64_t kGanzzahlBit = uint64_t{1} << 63;
constexpr int kExtendedBias = 16383;
constexpr uint16_t kExponentMaske = 0x7FFF;
constexpr uint16_t kVorzeichen = 0x8000;

// x >> s rounded to nearest, ties to even.
uint64_t GerundetSchieben(uint64_t x, int s) {
  if (s <= 0) return x << -s;
  if (s > 64) return 0;
  const uint64_t q = s == 64 ? 0 : x >> s;
  const uint64_t rest = s == 64 ? x : x & ((uint64_t{1} << s) - 1);
  const uint64_t halb = uint64_t{1} << (s - 1);
  return (rest > halb || (rest == halb && (q & 1))) ? q + 1 : q;
}

bool IstNaN(Extended80 w) {
  const int e = w.vorzeichenExponent & kExponentMaske;
  if (e == kExponentMaske) return w.mantisse != kGanzzahlBit;
  return e != 0 && !(w.mantisse & kGanzzahlBit);  // unnormal
}

}  // namespace

Extended80 DoubleNachExtended(double wert) {
  const auto bits = std::bit_cast<uint64_t>(wert);
  const uint16_t vorzeichen = (bits >> 63) ? kVorzeichen : 0;
  const int e = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t bruch = bits & ((uint64_t{1} << 52) - 1);
  if (e == 0x7FF) {
    // Infinity keeps a bare integer bit; a NaN keeps its payload and quiet bit.
    return {kGanzzahlBit | (bruch << 11), static_cast<uint16_t>(vorzeichen | kExponentMaske)};
  }
  if (e == 0) {
    if (bruch == 0) return {0, vorzeichen};
    // Subnormal double: normal as an extended.
    const int oben = 63 - std::countl_zero(bruch);
    const int exponent = oben - 1074 + kExtendedBias;
    return {bruch << (63 - oben), static_cast<uint16_t>(vorzeichen | exponent)};
  }
  return {kGanzzahlBit | (bruch << 11),
          static_cast<uint16_t>(vorzeichen | (e - 1023 + kExtendedBias))};
}

Extended80 Int64NachExtended(int64_t wert) {
  if (wert == 0) return {};
  const uint16_t vorzeichen = wert < 0 ? kVorzeichen : 0;
  const uint64_t betrag =
      wert < 0 ? uint64_t{0} - static_cast<uint64_t>(wert) : static_cast<uint64_t>(wert);
  const int null = std::countl_zero(betrag);
  return {betrag << null, static_cast<uint16_t>(vorzeichen | (kExtendedBias + 63 - null))};
}

double ExtendedNachDouble(Extended80 wert) {
  const uint64_t vorzeichen = (wert.vorzeichenExponent & kVorzeichen) ? uint64_t{1} << 63 : 0;
  const int e = wert.vorzeichenExponent & kExponentMaske;
  const uint64_t unendlich = uint64_t{0x7FF} << 52;
  if (IstNaN(wert)) {
    // The quiet bit and the payload's top bits carry over as they are, so a signalling NaN
    // widened from a double comes back bit for bit. A payload that would vanish (the bits would
    // read as an infinity) and the encodings the x87 unit refuses (integer bit clear) become
    // quiet.
    const uint64_t nutzlast = (wert.mantisse << 1) >> 12;
    const bool echt = e == kExponentMaske && (wert.mantisse & kGanzzahlBit);
    const uint64_t ruhig = (echt && nutzlast != 0) ? 0 : uint64_t{1} << 51;
    return std::bit_cast<double>(vorzeichen | unendlich | ruhig | nutzlast);
  }
  if (e == kExponentMaske) return std::bit_cast<double>(vorzeichen | unendlich);
  if (wert.mantisse == 0) return std::bit_cast<double>(vorzeichen);
  // value = mantisse * 2^k; a zero exponent field (denormal, pseudo-denormal) means 2^(1-bias).
  const int k = (e == 0 ? 1 : e) - kExtendedBias - 63;
  const int oben = 63 - std::countl_zero(wert.mantisse);
  const int exponent = k + oben;  // unbiased exponent of the leading bit
  if (exponent > 1023) return std::bit_cast<double>(vorzeichen | unendlich);
  uint64_t bits;
  if (exponent >= -1022) {
    // 53 significant bits; a carry out of rounding moves into the exponent field by itself,
    // up to infinity.
    const uint64_t m = GerundetSchieben(wert.mantisse, oben - 52);
    bits = (static_cast<uint64_t>(exponent + 1022) << 52) + m;
  } else {
    // Subnormal: the significand counts units of 2^-1074; rounding up to 2^52 gives the
    // smallest normal, which has the same bits.
    bits = GerundetSchieben(wert.mantisse, -(k + 1074));
  }
  return std::bit_cast<double>(vorzeichen | bits);
}

std::partial_ordering ExtendedVergleichen(Extended80 a, Extended80 b) {
  if (IstNaN(a) || IstNaN(b)) return std::partial_ordering::unordered;
  // (exponent, significand) orders the magnitudes once a pseudo-denormal is given the exponent
  // it stands for.
  auto betrag = [](Extended80 w) {
    int e = w.vorzeichenExponent & kExponentMaske;
    if (e == 0 && (w.mantisse & kGanzzahlBit)) e = 1;
    return std::pair<int, uint64_t>(e, w.mantisse);
  };
  const auto ba = betrag(a);
  const auto bb = betrag(b);
  const bool nullA = ba.second == 0;
  const bool nullB = bb.second == 0;
  if (nullA && nullB) return std::partial_ordering::equivalent;
  const bool negA = !nullA && (a.vorzeichenExponent & kVorzeichen);
  const bool negB = !nullB && (b.vorzeichenExponent & kVorzeichen);
  if (negA != negB) return negA ? std::partial_ordering::less : std::partial_ordering::greater;
  const auto ordnung = ba <=> bb;
  if (ordnung == 0) return std::partial_ordering::equivalent;
  return (ordnung < 0) != negA ? std::partial_ordering::less : std::partial_ordering::greater;
}
