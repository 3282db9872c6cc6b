// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typed value stream: each value is one tag byte and its payload, numbers little-endian.
// TWriter and TReader buffer their stream; TFileStream and TMemoryStream carry the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/bibliotheksmeldungen.h"
#include "lib/extended.h"

// Tags of the value kinds.
enum class Kennung : uint8_t {
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,
  False = 8,
  True = 9,
  LString = 12,
  WString = 18,
  Int64 = 19,
  Utf8String = 20,
};

class TStream {
 public:
  virtual ~TStream() = default;
  // Reads up to anzahl bytes; fewer only at the end of the data.
  virtual std::size_t Read(void* ziel, std::size_t anzahl) = 0;
  // Writes the bytes; returns how many were written.
  virtual std::size_t Write(const void* quelle, std::size_t anzahl) = 0;
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> daten) : daten_(std::move(daten)) {}
  std::size_t Read(void* ziel, std::size_t anzahl) override;
  std::size_t Write(const void* quelle, std::size_t anzahl) override;
  const std::vector<uint8_t>& Daten() const { return daten_; }

 private:
  std::vector<uint8_t> daten_;
  std::size_t position_ = 0;
};

// An existing regular file opened for reading; a folder or a device is not one.
class TFileStream : public TStream {
 public:
  // Throws DateiOeffnenFehler.
  explicit TFileStream(const std::string& dateiname);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;
  std::size_t Read(void* ziel, std::size_t anzahl) override;
  std::size_t Write(const void* quelle, std::size_t anzahl) override;

 private:
  std::FILE* datei_ = nullptr;
};

// The file a save writes. The target keeps its old contents until every byte was written, and
// keeps what writing it directly would keep: a symbolic link and the file it points to, hard
// links, mode and owner, write protection.
// - Normally the bytes go to a new file beside the target, which replaces it in Uebernehmen.
// - Where a new file would split hard links or lose the owner or mode, or none can be made
//   beside the target (a folder that is not writable), the bytes are gathered in memory and
//   written over the target in Uebernehmen.
// - A target that exists but is no regular file (a device) is written directly.
// What is not taken over is removed again, also when a stop message ends the program.
class TErsatzDatei : public TStream {
 public:
  // Throws DateiErstellenFehler when the target cannot be written.
  explicit TErsatzDatei(const std::string& dateiname);
  ~TErsatzDatei() override;
  TErsatzDatei(const TErsatzDatei&) = delete;
  TErsatzDatei& operator=(const TErsatzDatei&) = delete;
  std::size_t Read(void* ziel, std::size_t anzahl) override;
  std::size_t Write(const void* quelle, std::size_t anzahl) override;
  // Puts the bytes in place of the target. Throws SchreibFehler when they cannot be written,
  // DateiErstellenFehler when the target cannot be replaced.
  void Uebernehmen();

 private:
  enum class Art { Ersetzen, Ueberschreiben, Direkt };
  // Makes the new file beside ziel_; false when that is not possible there.
  bool ErsatzAnlegen(bool zielVorhanden);
  // Closes what is open and removes what must not stay; nothing once taken over.
  void Verwerfen();

  std::string name_;    // as given, for the messages
  std::string ziel_;    // the file written: where a chain of symbolic links ends
  std::string ersatz_;  // Ersetzen: the new file
  Art art_ = Art::Direkt;
  std::FILE* datei_ = nullptr;   // Ersetzen: the new file; otherwise the target
  bool angelegt_ = false;        // Direkt: the target was created here
  std::vector<uint8_t> inhalt_;  // Ueberschreiben: the bytes gathered
  std::unique_ptr<AbbruchAufraeumen> aufraeumen_;
};

// All of daten in place of the file, through TErsatzDatei, or nothing: 0 when written, else
// the system's error number of what failed (EIO where it named none).
int DateiErsetzen(const std::string& dateiname, std::string_view daten);

class TWriter {
 public:
  TWriter(TStream& strom, std::size_t puffergroesse);
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;

  void WriteInteger(int32_t wert);
  void WriteInt64(int64_t wert);
  void WriteFloat(Extended80 wert);
  // An 8-bit text (Windows-1252).
  void WriteString(std::string_view text);
  void WriteBoolean(bool wert);
  // Writes out what the buffer holds. The destructor does not: a write error must reach the
  // caller. Throws SchreibFehler.
  void FlushBuffer();

 private:
  void Write(const void* quelle, std::size_t anzahl);
  void Tag(Kennung k);

  TStream& strom_;
  std::vector<uint8_t> puffer_;
  std::size_t fuellung_ = 0;
};

class TReader {
 public:
  TReader(TStream& strom, std::size_t puffergroesse);
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;

  // Tags 2, 3 and 4, sign-extended.
  int32_t ReadInteger();
  // Tag 19 or an integer tag.
  int64_t ReadInt64();
  // Tag 5, or an integer tag (2, 3 or 4) converted exactly.
  Extended80 ReadFloat();
  // Tags 6 and 12 as they are, 20 (UTF-8) and 18 (UTF-16) converted to the 8-bit set.
  std::string ReadString();
  // Tag 9 is true, any other tag false.
  bool ReadBoolean();
  // The errors: LeseFehler at the end of the data, WertFehler for a tag the kind does not take.

 private:
  uint8_t ReadValue();
  void Read(void* ziel, std::size_t anzahl);
  // Payload of an integer tag; false when the tag is none.
  bool GanzzahlLesen(uint8_t tag, int64_t& wert);
  // Reads anzahl bytes without trusting the count: memory grows only with the data that
  // actually arrives, so a damaged length runs into the end of the data instead.
  std::string BytesLesen(uint64_t anzahl);

  TStream& strom_;
  std::vector<uint8_t> puffer_;
  std::size_t position_ = 0;
  std::size_t fuellung_ = 0;
};
