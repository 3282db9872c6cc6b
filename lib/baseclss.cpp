// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/baseclss.h"

#include <algorithm>

#include "lib/zeichensatz.h"

namespace {

// Names the base operation in the stop message, e.g. Meldung("copy") gives "TBase.copy wurde nicht
// überschrieben - ...".
std::string Meldung(const char* operation) {
  return std::string("TBase.") + operation +
         " wurde nicht überschrieben - das Programm wird daher abgebrochen";
}

// Uses only < and ==, so a pair for which neither holds yields 1.
template <typename T>
int32_t Dreiweg(T a, T b) {
  if (a < b) return -1;
  if (a == b) return 0;
  return 1;
}

// Folds only 'a' to 'z'; every other byte stays as it is.
char Gross(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Class names are plain ASCII, so only ASCII letters are folded.
bool GleichOhneGrossKlein(const std::string& a, const std::string& b) {
  // Sizes are compared first, so std::equal never reads past the end of b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Gross(x) == Gross(y); });
}

}  // namespace

// --- TBase

void TBase::writeValue() const {
  ProgrammAbbrechen(Meldung("writeValue"));
}
void TBase::saveValue(TWriter&) const {
  ProgrammAbbrechen(Meldung("saveValue"));
}
void TBase::loadValue(TReader&) {
  ProgrammAbbrechen(Meldung("loadValue"));
}
int32_t TBase::compare(const TBase&) const {
  // ProgrammAbbrechen never returns, so these bodies need no return value.
  ProgrammAbbrechen(Meldung("compare"));
}
int32_t TBase::compare(const TBase&, int32_t) const {
  ProgrammAbbrechen(Meldung("compare"));
}
std::unique_ptr<TBase> TBase::copy() const {
  ProgrammAbbrechen(Meldung("copy"));
}
void TBase::paintValue(Zeichenflaeche&, int32_t, int32_t) const {
  ProgrammAbbrechen(Meldung("paintValue"));
}

bool TBase::GleicheKlasse(const TBase& other) const {
  // Class identity is by name with ASCII case ignored, so a type named "tchar" would count as the
  // same class as "TChar".
  return GleichOhneGrossKlein(other.ClassName(), ClassName());
}

// --- TChar

void TChar::saveValue(TWriter& writer) const {
  // Stored as a one-character string; loadValue accepts exactly that length and leaves value
  // unchanged when it throws.
  writer.WriteString(std::string(1, value));
}

void TChar::loadValue(TReader& reader) {
  const std::string text = reader.ReadString();
  // An empty text holds no character to store.
  if (text.size() != 1) throw WertFehler();
  value = text[0];
}

void TChar::paintValue(Zeichenflaeche& flaeche, int32_t x, int32_t y) const {
  // Fixed font and black pen; the 8-bit character is converted to UTF-8 before it is drawn.
  flaeche.SchriftSetzen("MS SANS SERIF", 8, 0x000000, true);
  flaeche.StiftfarbeSetzen(0x000000);
  flaeche.TextAusgeben(x, y, AnsiNachUtf8(std::string(1, value)));
}

int32_t TChar::Ordnen(char a, char b) {
  // Compared as unsigned bytes, so characters above 127 order after ASCII whatever the signedness
  // of char, e.g. 0xE9 after 'z'.
  return Dreiweg(static_cast<unsigned char>(a), static_cast<unsigned char>(b));
}

// --- TString

void TString::saveValue(TWriter& writer) const {
  writer.WriteString(value);
}
void TString::loadValue(TReader& reader) {
  value = reader.ReadString();
}

int32_t TString::Ordnen(const std::string& a, const std::string& b) {
  // Byte by byte as unsigned values; a prefix sorts first, so "ab" gives -1 against "abc".
  const auto ordnung = std::lexicographical_compare_three_way(
      a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) <=> static_cast<unsigned char>(y);
      });
  // Maps the strong_ordering result to -1, 0 or 1.
  if (ordnung < 0) return -1;
  return ordnung == 0 ? 0 : 1;
}

// --- Integers

void TInteger::saveValue(TWriter& writer) const {
  writer.WriteInteger(value);
}
void TInteger::loadValue(TReader& reader) {
  value = reader.ReadInteger();
}
int32_t TInteger::Ordnen(int32_t a, int32_t b) {
  return Dreiweg(a, b);
}

void TInt64::saveValue(TWriter& writer) const {
  writer.WriteInt64(value);
}
void TInt64::loadValue(TReader& reader) {
  value = reader.ReadInt64();
}
int32_t TInt64::Ordnen(int64_t a, int64_t b) {
  return Dreiweg(a, b);
}

void TByte::saveValue(TWriter& writer) const {
  // Written as a full integer; loading cuts it back, so a stored 300 reads as 44.
  writer.WriteInteger(value);
}
// Values that do not fit are cut, not refused.
void TByte::loadValue(TReader& reader) {
  value = static_cast<uint8_t>(reader.ReadInteger());
}
int32_t TByte::Ordnen(uint8_t a, uint8_t b) {
  return Dreiweg(a, b);
}

void TWord::saveValue(TWriter& writer) const {
  writer.WriteInteger(value);
}
void TWord::loadValue(TReader& reader) {
  // Cut to 16 bits: 70000 reads back as 4464.
  value = static_cast<uint16_t>(reader.ReadInteger());
}
int32_t TWord::Ordnen(uint16_t a, uint16_t b) {
  return Dreiweg(a, b);
}

void TLongint::saveValue(TWriter& writer) const {
  writer.WriteInteger(value);
}
void TLongint::loadValue(TReader& reader) {
  value = reader.ReadInteger();
}
int32_t TLongint::Ordnen(int32_t a, int32_t b) {
  return Dreiweg(a, b);
}

void TTColor::saveValue(TWriter& writer) const {
  writer.WriteInteger(value);
}
void TTColor::loadValue(TReader& reader) {
  value = reader.ReadInteger();
}
int32_t TTColor::Ordnen(int32_t a, int32_t b) {
  return Dreiweg(a, b);
}

// --- Floats

void TReal::saveValue(TWriter& writer) const {
  // Saved widened to the 80-bit format and narrowed with rounding on load.
  writer.WriteFloat(DoubleNachExtended(value));
}
void TReal::loadValue(TReader& reader) {
  value = ExtendedNachDouble(reader.ReadFloat());
}
// NaN is neither less nor equal, so it counts as greater.
int32_t TReal::Ordnen(double a, double b) {
  return Dreiweg(a, b);
}

void TExtended::saveValue(TWriter& writer) const {
  writer.WriteFloat(value);
}
void TExtended::loadValue(TReader& reader) {
  value = reader.ReadFloat();
}

int32_t TExtended::Ordnen(Extended80 a, Extended80 b) {
  // A NaN on either side makes ExtendedVergleichen unordered, which falls through to 1, as in
  // TReal.
  const auto ordnung = ExtendedVergleichen(a, b);
  if (ordnung == std::partial_ordering::less) return -1;
  if (ordnung == std::partial_ordering::equivalent) return 0;
  return 1;
}

// --- TBoolean

void TBoolean::saveValue(TWriter& writer) const {
  writer.WriteBoolean(value);
}
void TBoolean::loadValue(TReader& reader) {
  value = reader.ReadBoolean();
}
int32_t TBoolean::Ordnen(bool a, bool b) {
  // Both unequal orders give 1, so compare(true, false) and compare(false, true) agree.
  return a == b ? 0 : 1;
}

// --- TTBruch

void TTBruch::saveValue(TWriter& writer) const {
  // Numerator first; loadValue reads in the same order.
  writer.WriteInteger(value.numerator);
  writer.WriteInteger(value.denominator);
}

void TTBruch::loadValue(TReader& reader) {
  // One at a time: when the denominator fails, the new numerator stays.
  value.numerator = reader.ReadInteger();
  value.denominator = reader.ReadInteger();
}

int32_t TTBruch::Ordnen(TBruch a, TBruch b) {
  // Products in 32 bits that wrap; unsigned arithmetic wraps without undefined behaviour.
  auto mal = [](int32_t x, int32_t y) {
    // The multiplication is done on uint32_t, so it wraps modulo 2^32.
    return static_cast<int32_t>(static_cast<uint32_t>(x) * static_cast<uint32_t>(y));
  };
  const int32_t kreuzA = mal(a.denominator, b.numerator);
  const int32_t kreuzB = mal(a.numerator, b.denominator);
  // For a = 1/2 and b = 2/3: kreuzB = 1·3 = 3 and kreuzA = 2·2 = 4, giving -1; for b = 2/4 both
  // are 4, giving 0.
  return Dreiweg(kreuzB, kreuzA);
}

// --- Class registry

namespace {

// The name as it was registered, and the factory for a zero-valued object.
struct Eintrag {
  std::string name;
  KlassenErzeuger erzeuger;
};

// A function-local static, so the registry exists on first use whatever the order of static
// initialisation.
std::vector<Eintrag>& Register() {
  static std::vector<Eintrag> eintraege;
  return eintraege;
}

template <typename Klasse>
std::unique_ptr<TBase> Erzeugen() {
  return std::make_unique<Klasse>();
}

}  // namespace

void KlasseRegistrieren(const std::string& name, KlassenErzeuger erzeuger) {
  auto& eintraege = Register();
  // Linear scan with case ignored: a later "tchar" is dropped silently and "TChar" keeps its first
  // factory.
  for (const auto& e : eintraege) {
    if (GleichOhneGrossKlein(e.name, name)) return;
  }
  eintraege.push_back({name, erzeuger});
}

void KlassenRegistrieren() {
  // TBase is registered too, so KlasseErzeugen("TBase") yields an object whose every operation
  // stops the program.
  KlasseRegistrieren("TBase", Erzeugen<TBase>);
  KlasseRegistrieren("TChar", Erzeugen<TChar>);
  KlasseRegistrieren("TString", Erzeugen<TString>);
  KlasseRegistrieren("TInteger", Erzeugen<TInteger>);
  KlasseRegistrieren("TInt64", Erzeugen<TInt64>);
  KlasseRegistrieren("TByte", Erzeugen<TByte>);
  KlasseRegistrieren("TWord", Erzeugen<TWord>);
  KlasseRegistrieren("TLongint", Erzeugen<TLongint>);
  KlasseRegistrieren("TReal", Erzeugen<TReal>);
  KlasseRegistrieren("TExtended", Erzeugen<TExtended>);
  KlasseRegistrieren("TBoolean", Erzeugen<TBoolean>);
  KlasseRegistrieren("TTColor", Erzeugen<TTColor>);
  KlasseRegistrieren("TTBruch", Erzeugen<TTBruch>);
}

std::vector<std::string> RegistrierteKlassen() {
  std::vector<std::string> namen;
  // Returns a copy of the names in registration order, in the case they were registered with.
  for (const auto& e : Register()) namen.push_back(e.name);
  return namen;
}

std::unique_ptr<TBase> KlasseErzeugen(const std::string& name) {
  for (const auto& e : Register()) {
    // Each call returns a new object from the first entry whose name matches with case ignored.
    if (GleichOhneGrossKlein(e.name, name)) return e.erzeuger();
  }
  // The name goes into the exception converted from the 8-bit set to UTF-8.
  throw KlasseNichtGefunden(AnsiNachUtf8(name));
}
