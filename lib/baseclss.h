// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Value objects: the base class TBase with its seven overridable operations, the twelve value
// classes, and the class registry that creates them by name.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lib/extended.h"
#include "lib/fehler.h"
#include "lib/bibliotheksmeldungen.h"
#include "lib/strom.h"
#include "lib/zeichnen.h"

// The base version of every operation shows its stop message and ends the program: a class that
// does not supply an operation must not be asked for it.
class TBase {
 public:
  TBase() = default;
  virtual ~TBase() = default;

  virtual const char* ClassName() const { return "TBase"; }

  virtual void writeValue() const;
  virtual void saveValue(TWriter& writer) const;
  virtual void loadValue(TReader& reader);
  // -1, 0 or 1 by the order of the class; 2 when other is of another class.
  virtual int32_t compare(const TBase& other) const;
  // A compare with a mode, kept for a future use; no class supplies it.
  virtual int32_t compare(const TBase& other, int32_t modus) const;
  // A new object of the same class holding the same value; the caller owns it.
  virtual std::unique_ptr<TBase> copy() const;
  // Draws the value as text with its top-left corner at (x, y).
  virtual void paintValue(Zeichenflaeche& flaeche, int32_t x, int32_t y) const;

 protected:
  // First step of every compare: the class names, letter case ignored.
  bool GleicheKlasse(const TBase& other) const;
};

// What the twelve value classes share: the value, Create, getValue, copy and the frame of compare.
// Klasse supplies ClassName, saveValue, loadValue and its order Ordnen(a, b).
template <typename Klasse, typename Wert>
class TWertObjekt : public TBase {
 public:
  using Rueckgabe = std::conditional_t<std::is_scalar_v<Wert>, Wert, const Wert&>;
  using TBase::compare;

  // The zero value that an object created by the class registry starts with.
  TWertObjekt() = default;
  explicit TWertObjekt(Wert value) : value(std::move(value)) {}

  static std::unique_ptr<Klasse> Create(Wert value) {
    return std::make_unique<Klasse>(std::move(value));
  }

  Rueckgabe getValue() const { return value; }

  int32_t compare(const TBase& other) const override {
    if (!GleicheKlasse(other)) return 2;
    const auto* andere = dynamic_cast<const Klasse*>(&other);
    if (!andere) return 2;
    return Klasse::Ordnen(value, andere->getValue());
  }

  std::unique_ptr<TBase> copy() const override { return Create(value); }

 protected:
  Wert value{};
};

// One 8-bit character (Windows-1252).
class TChar : public TWertObjekt<TChar, char> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TChar"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  void paintValue(Zeichenflaeche& flaeche, int32_t x, int32_t y) const override;
  static int32_t Ordnen(char a, char b);
};

// A text of 8-bit characters (Windows-1252); empty allowed.
class TString : public TWertObjekt<TString, std::string> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TString"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  static int32_t Ordnen(const std::string& a, const std::string& b);
};

class TInteger : public TWertObjekt<TInteger, int32_t> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TInteger"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  static int32_t Ordnen(int32_t a, int32_t b);
};

class TInt64 : public TWertObjekt<TInt64, int64_t> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TInt64"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  static int32_t Ordnen(int64_t a, int64_t b);
};

class TByte : public TWertObjekt<TByte, uint8_t> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TByte"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  static int32_t Ordnen(uint8_t a, uint8_t b);
};

class TWord : public TWertObjekt<TWord, uint16_t> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TWord"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  static int32_t Ordnen(uint16_t a, uint16_t b);
};

// Same behaviour as TInteger, but a class of its own: the two never compare as equal.
class TLongint : public TWertObjekt<TLongint, int32_t> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TLongint"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  static int32_t Ordnen(int32_t a, int32_t b);
};

class TReal : public TWertObjekt<TReal, double> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TReal"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  static int32_t Ordnen(double a, double b);
};

class TExtended : public TWertObjekt<TExtended, Extended80> {
 public:
  using TWertObjekt::Create;
  using TWertObjekt::TWertObjekt;
  explicit TExtended(double wert) : TWertObjekt(DoubleNachExtended(wert)) {}
  static std::unique_ptr<TExtended> Create(double wert) {
    return std::make_unique<TExtended>(wert);
  }
  const char* ClassName() const override { return "TExtended"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  static int32_t Ordnen(Extended80 a, Extended80 b);
};

class TBoolean : public TWertObjekt<TBoolean, bool> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TBoolean"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  // Equality only: 0 or 1, never -1.
  static int32_t Ordnen(bool a, bool b);
};

// A colour in the encoding of the controls' colour properties (0x00BBGGRR, or a system colour).
class TTColor : public TWertObjekt<TTColor, int32_t> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TTColor"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  static int32_t Ordnen(int32_t a, int32_t b);
};

struct TBruch {
  int32_t numerator = 0;
  int32_t denominator = 0;
  bool operator==(const TBruch&) const = default;
};

// A fraction, never reduced: 1/2 and 2/4 compare as equal.
class TTBruch : public TWertObjekt<TTBruch, TBruch> {
 public:
  using TWertObjekt::TWertObjekt;
  const char* ClassName() const override { return "TTBruch"; }
  void saveValue(TWriter& writer) const override;
  void loadValue(TReader& reader) override;
  // By the cross products in 32-bit arithmetic that wraps; the order of the fractions when both
  // denominators are positive.
  static int32_t Ordnen(TBruch a, TBruch b);
};

// --- Class registry

using KlassenErzeuger = std::unique_ptr<TBase> (*)();

// Adds a class under its name; a name registered already keeps its first class.
void KlasseRegistrieren(const std::string& name, KlassenErzeuger erzeuger);
// Registers TBase and the twelve value classes, in this order; calling it again changes nothing.
void KlassenRegistrieren();
// The registered names in the order of registration.
std::vector<std::string> RegistrierteKlassen();
// A new object of the class of that name (letter case ignored, name in the 8-bit set) with a zero
// value. Throws KlasseNichtGefunden.
std::unique_ptr<TBase> KlasseErzeugen(const std::string& name);
