#include "strom.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "fehler.h"
#include "zeichensatz.h"

namespace {

std::string Systemgrund(int fehlernummer) {
  return std::generic_category().message(fehlernummer);
}

template <typename T>
void KleinEndianSchreiben(uint8_t* ziel, T wert) {
  auto u = static_cast<std::make_unsigned_t<T>>(wert);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    ziel[i] = static_cast<uint8_t>(u >> (8 * i));
  }
}

template <typename T>
T KleinEndianLesen(const uint8_t* quelle) {
  std::make_unsigned_t<T> u = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    u |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(quelle[i])
                                              << (8 * i));
  }
  return static_cast<T>(u);
}

bool NurAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// --- TMemoryStream

std::size_t TMemoryStream::Read(void* ziel, std::size_t anzahl) {
  const std::size_t n = std::min(anzahl, daten_.size() - position_);
  if (n > 0) std::memcpy(ziel, daten_.data() + position_, n);
  position_ += n;
  return n;
}

std::size_t TMemoryStream::Write(const void* quelle, std::size_t anzahl) {
  if (daten_.size() < position_ + anzahl) daten_.resize(position_ + anzahl);
  if (anzahl > 0) std::memcpy(daten_.data() + position_, quelle, anzahl);
  position_ += anzahl;
  return anzahl;
}

// --- TFileStream

TFileStream::TFileStream(const std::string& dateiname) {
  datei_ = std::fopen(dateiname.c_str(), "rb");
  if (!datei_) throw DateiOeffnenFehler(dateiname, Systemgrund(errno));
}

TFileStream::~TFileStream() {
  std::fclose(datei_);
}

std::size_t TFileStream::Read(void* ziel, std::size_t anzahl) {
  return std::fread(ziel, 1, anzahl, datei_);
}

std::size_t TFileStream::Write(const void*, std::size_t) {
  return 0;
}

// --- TErsatzDatei

TErsatzDatei::TErsatzDatei(const std::string& dateiname) : ziel_(dateiname) {
  std::random_device zufall;
  int grund = EEXIST;
  // "x" refuses a name that exists already, so a file of someone else is never overwritten.
  for (int versuch = 0; versuch < 16 && !datei_ && grund == EEXIST; ++versuch) {
    char endung[32];
    std::snprintf(endung, sizeof endung, ".%08x.tmp", static_cast<unsigned>(zufall()));
    ersatz_ = ziel_ + endung;
    datei_ = std::fopen(ersatz_.c_str(), "wbx");
    if (!datei_) grund = errno;
  }
  if (!datei_) throw DateiErstellenFehler(ziel_, Systemgrund(grund));
}

TErsatzDatei::~TErsatzDatei() {
  if (datei_) {
    std::fclose(datei_);
    std::remove(ersatz_.c_str());
  }
}

std::size_t TErsatzDatei::Read(void*, std::size_t) {
  return 0;
}

std::size_t TErsatzDatei::Write(const void* quelle, std::size_t anzahl) {
  return std::fwrite(quelle, 1, anzahl, datei_);
}

void TErsatzDatei::Uebernehmen() {
  const bool geschrieben = std::fflush(datei_) == 0 && !std::ferror(datei_);
  const bool geschlossen = std::fclose(datei_) == 0;
  datei_ = nullptr;
  if (!geschrieben || !geschlossen) {
    std::remove(ersatz_.c_str());
    throw SchreibFehler();
  }
  std::error_code fehler;
  std::filesystem::rename(ersatz_, ziel_, fehler);
  if (fehler) {
    std::remove(ersatz_.c_str());
    throw DateiErstellenFehler(ziel_, fehler.message());
  }
}

// --- TWriter

TWriter::TWriter(TStream& strom, std::size_t puffergroesse)
    : strom_(strom), puffer_(std::max<std::size_t>(puffergroesse, 16)) {}

void TWriter::FlushBuffer() {
  if (fuellung_ == 0) return;
  const std::size_t anzahl = fuellung_;
  fuellung_ = 0;
  if (strom_.Write(puffer_.data(), anzahl) != anzahl) throw SchreibFehler();
}

void TWriter::Write(const void* quelle, std::size_t anzahl) {
  const auto* bytes = static_cast<const uint8_t*>(quelle);
  while (anzahl > 0) {
    if (fuellung_ == puffer_.size()) FlushBuffer();
    const std::size_t n = std::min(anzahl, puffer_.size() - fuellung_);
    std::memcpy(puffer_.data() + fuellung_, bytes, n);
    fuellung_ += n;
    bytes += n;
    anzahl -= n;
  }
}

void TWriter::Tag(Kennung k) {
  const auto b = static_cast<uint8_t>(k);
  Write(&b, 1);
}

void TWriter::WriteInteger(int32_t wert) {
  uint8_t bytes[4];
  if (wert >= -128 && wert <= 127) {
    Tag(Kennung::Int8);
    KleinEndianSchreiben(bytes, static_cast<int8_t>(wert));
    Write(bytes, 1);
  } else if (wert >= -32768 && wert <= 32767) {
    Tag(Kennung::Int16);
    KleinEndianSchreiben(bytes, static_cast<int16_t>(wert));
    Write(bytes, 2);
  } else {
    Tag(Kennung::Int32);
    KleinEndianSchreiben(bytes, wert);
    Write(bytes, 4);
  }
}

void TWriter::WriteInt64(int64_t wert) {
  if (wert >= INT32_MIN && wert <= INT32_MAX) {
    WriteInteger(static_cast<int32_t>(wert));
    return;
  }
  Tag(Kennung::Int64);
  uint8_t bytes[8];
  KleinEndianSchreiben(bytes, wert);
  Write(bytes, 8);
}

void TWriter::WriteFloat(Extended80 wert) {
  Tag(Kennung::Extended);
  uint8_t bytes[10];
  KleinEndianSchreiben(bytes, wert.mantisse);
  KleinEndianSchreiben(bytes + 8, wert.vorzeichenExponent);
  Write(bytes, 10);
}

void TWriter::WriteString(std::string_view text) {
  uint8_t laenge[4];
  if (!NurAscii(text)) {
    const std::string utf8 = AnsiNachUtf8(text);
    Tag(Kennung::Utf8String);
    KleinEndianSchreiben(laenge, static_cast<uint32_t>(utf8.size()));
    Write(laenge, 4);
    Write(utf8.data(), utf8.size());
  } else if (text.size() <= 255) {
    Tag(Kennung::String);
    laenge[0] = static_cast<uint8_t>(text.size());
    Write(laenge, 1);
    Write(text.data(), text.size());
  } else {
    Tag(Kennung::LString);
    KleinEndianSchreiben(laenge, static_cast<uint32_t>(text.size()));
    Write(laenge, 4);
    Write(text.data(), text.size());
  }
}

void TWriter::WriteBoolean(bool wert) {
  Tag(wert ? Kennung::True : Kennung::False);
}

// --- TReader

TReader::TReader(TStream& strom, std::size_t puffergroesse)
    : strom_(strom), puffer_(std::max<std::size_t>(puffergroesse, 16)) {}

void TReader::Read(void* ziel, std::size_t anzahl) {
  auto* bytes = static_cast<uint8_t*>(ziel);
  while (anzahl > 0) {
    if (position_ == fuellung_) {
      fuellung_ = strom_.Read(puffer_.data(), puffer_.size());
      position_ = 0;
      if (fuellung_ == 0) throw LeseFehler();
    }
    const std::size_t n = std::min(anzahl, fuellung_ - position_);
    std::memcpy(bytes, puffer_.data() + position_, n);
    position_ += n;
    bytes += n;
    anzahl -= n;
  }
}

uint8_t TReader::ReadValue() {
  uint8_t tag;
  Read(&tag, 1);
  return tag;
}

bool TReader::GanzzahlLesen(uint8_t tag, int64_t& wert) {
  uint8_t bytes[8];
  switch (static_cast<Kennung>(tag)) {
    case Kennung::Int8:
      Read(bytes, 1);
      wert = KleinEndianLesen<int8_t>(bytes);
      return true;
    case Kennung::Int16:
      Read(bytes, 2);
      wert = KleinEndianLesen<int16_t>(bytes);
      return true;
    case Kennung::Int32:
      Read(bytes, 4);
      wert = KleinEndianLesen<int32_t>(bytes);
      return true;
    case Kennung::Int64:
      Read(bytes, 8);
      wert = KleinEndianLesen<int64_t>(bytes);
      return true;
    default:
      return false;
  }
}

int32_t TReader::ReadInteger() {
  const uint8_t tag = ReadValue();
  int64_t wert = 0;
  if (tag == static_cast<uint8_t>(Kennung::Int64) || !GanzzahlLesen(tag, wert)) {
    throw WertFehler();
  }
  return static_cast<int32_t>(wert);
}

int64_t TReader::ReadInt64() {
  int64_t wert = 0;
  if (!GanzzahlLesen(ReadValue(), wert)) throw WertFehler();
  return wert;
}

Extended80 TReader::ReadFloat() {
  const uint8_t tag = ReadValue();
  if (tag == static_cast<uint8_t>(Kennung::Extended)) {
    uint8_t bytes[10];
    Read(bytes, 10);
    return {KleinEndianLesen<uint64_t>(bytes), KleinEndianLesen<uint16_t>(bytes + 8)};
  }
  // Tag 19 is the 64-bit integer's own; a float takes the integer tags 2, 3 and 4 only.
  int64_t wert = 0;
  if (tag == static_cast<uint8_t>(Kennung::Int64) || !GanzzahlLesen(tag, wert)) {
    throw WertFehler();
  }
  return Int64NachExtended(wert);
}

std::string TReader::BytesLesen(uint64_t anzahl) {
  constexpr uint64_t kStueck = 65536;
  std::string ergebnis;
  while (anzahl > 0) {
    const auto n = static_cast<std::size_t>(std::min(anzahl, kStueck));
    const std::size_t alt = ergebnis.size();
    ergebnis.resize(alt + n);
    Read(ergebnis.data() + alt, n);
    anzahl -= n;
  }
  return ergebnis;
}

std::string TReader::ReadString() {
  const uint8_t tag = ReadValue();
  uint8_t bytes[4];
  switch (static_cast<Kennung>(tag)) {
    case Kennung::String:
      Read(bytes, 1);
      return BytesLesen(bytes[0]);
    case Kennung::LString:
      Read(bytes, 4);
      return BytesLesen(KleinEndianLesen<uint32_t>(bytes));
    case Kennung::Utf8String:
      Read(bytes, 4);
      return Utf8NachAnsi(BytesLesen(KleinEndianLesen<uint32_t>(bytes)));
    case Kennung::WString:
      Read(bytes, 4);
      return Utf16LeNachAnsi(BytesLesen(uint64_t{2} * KleinEndianLesen<uint32_t>(bytes)));
    default:
      throw WertFehler();
  }
}

bool TReader::ReadBoolean() {
  return ReadValue() == static_cast<uint8_t>(Kennung::True);
}
