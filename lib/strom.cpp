// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/strom.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "lib/fehler.h"
#include "lib/zeichensatz.h"

#if defined(__unix__) || defined(__APPLE__)
#define VELMORA_POSIX 1
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#define VELMORA_POSIX 0
#endif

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
#if VELMORA_POSIX
  // Without blocking, so that a pipe with no writer is refused rather than waited for.
  const int fd = ::open(dateiname.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw DateiOeffnenFehler(dateiname, Systemgrund(errno));
  struct stat info {};
  int grund = 0;
  if (::fstat(fd, &info) != 0) {
    grund = errno;
  } else if (!S_ISREG(info.st_mode)) {
    grund = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  } else if (!(datei_ = ::fdopen(fd, "rb"))) {
    grund = errno;
  }
  if (!datei_) {
    ::close(fd);
    throw DateiOeffnenFehler(dateiname, Systemgrund(grund));
  }
#else
  datei_ = std::fopen(dateiname.c_str(), "rb");
  if (!datei_) throw DateiOeffnenFehler(dateiname, Systemgrund(errno));
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(dateiname, fehler)) {
    std::fclose(datei_);
    datei_ = nullptr;
    throw DateiOeffnenFehler(
        dateiname, Systemgrund(std::filesystem::is_directory(dateiname, fehler) ? EISDIR : EINVAL));
  }
#endif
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

namespace {

namespace fs = std::filesystem;

// Where a chain of symbolic links ends; writing a file through a link writes that file.
fs::path VerweiseAufloesen(fs::path pfad) {
  // As many links as the system follows itself; a longer chain (a loop) is left to the open,
  // which reports it.
  for (int i = 0; i < 40; ++i) {
    std::error_code fehler;
    if (!fs::is_symlink(fs::symlink_status(pfad, fehler))) break;
    const fs::path verweis = fs::read_symlink(pfad, fehler);
    if (fehler) break;
    pfad = verweis.is_absolute() ? verweis : pfad.parent_path() / verweis;
  }
  return pfad;
}

// A file that did not exist before, or nullptr with errno. A file in place of an existing one
// starts readable for its owner only, until it has the old file's mode.
std::FILE* NeuAnlegen(const std::string& pfad, bool eng) {
#if VELMORA_POSIX
  const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, eng ? 0600 : 0666);
  if (fd < 0) return nullptr;
  std::FILE* datei = ::fdopen(fd, "wb");
  if (!datei) {
    const int grund = errno;
    ::close(fd);
    ::unlink(pfad.c_str());
    errno = grund;
  }
  return datei;
#else
  (void)eng;
  return std::fopen(pfad.c_str(), "wbx");
#endif
}

// Gives the new file the old one's owner and mode; false when they did not both carry over.
bool EigenschaftenUebertragen(std::FILE* neu, const std::string& neuPfad, const std::string& alt) {
#if VELMORA_POSIX
  (void)neuPfad;
  struct stat vorher {};
  if (::stat(alt.c_str(), &vorher) != 0) return false;
  const int fd = ::fileno(neu);
  // The owner first: a change of owner clears the set-id bits of the mode.
  if (::fchown(fd, vorher.st_uid, vorher.st_gid) != 0) {
    // Not allowed for someone else's file; the check below sees it.
  }
  ::fchmod(fd, vorher.st_mode & 07777);
  struct stat nachher {};
  return ::fstat(fd, &nachher) == 0 && nachher.st_uid == vorher.st_uid &&
         nachher.st_gid == vorher.st_gid && (nachher.st_mode & 07777) == (vorher.st_mode & 07777);
#else
  // No owners to carry here; the mode as far as the system knows one.
  (void)neu;
  std::error_code fehler;
  const fs::perms rechte = fs::status(alt, fehler).permissions();
  if (!fehler) fs::permissions(neuPfad, rechte, fehler);
  return !fehler;
#endif
}

// Makes room for laenge bytes in the open file of alt bytes before its old bytes are written
// over, its contents untouched: false when the disk has no room for them. The blocks are reserved
// where the file system can; elsewhere the file is extended with zeros first. Both can fail with
// the file grown (the C library emulates posix_fallocate on file systems without it, such as
// ext2 and many network ones, by writing): the caller cuts it back once the file is closed, when
// no buffered zero can follow any more.
bool LaengeReservieren(std::FILE* datei, std::uintmax_t alt, std::uintmax_t laenge) {
  if (laenge <= alt) return true;
  bool nullenSchreiben = true;
#if VELMORA_POSIX
  const int grund = ::posix_fallocate(::fileno(datei), 0, static_cast<off_t>(laenge));
  if (grund == 0) return true;
  nullenSchreiben = grund == EOPNOTSUPP || grund == EINVAL;
  errno = grund;  // posix_fallocate returns its reason instead of setting it
#endif
  bool gut = false;
  if (nullenSchreiben) {
    static const char kNullen[4096] = {};
    gut = std::fseek(datei, 0, SEEK_END) == 0;
    for (std::uintmax_t rest = laenge - alt; gut && rest > 0;) {
      const std::size_t n =
          static_cast<std::size_t>(std::min<std::uintmax_t>(rest, sizeof kNullen));
      gut = std::fwrite(kNullen, 1, n, datei) == n;
      rest -= n;
    }
    gut = std::fflush(datei) == 0 && gut;
  }
  return gut;
}

}  // namespace

TErsatzDatei::TErsatzDatei(const std::string& dateiname)
    : name_(dateiname),
      ziel_(VerweiseAufloesen(dateiname).string()),
      aufraeumen_(std::make_unique<AbbruchAufraeumen>([this] { Verwerfen(); })) {
  std::error_code fehler;
  const fs::file_status status = fs::status(ziel_, fehler);
  const bool vorhanden = status.type() != fs::file_type::not_found;
  if (vorhanden && status.type() == fs::file_type::regular) {
    // Opening it for writing without emptying it finds out whether a plain write would be
    // allowed: a write-protected file stays as it is.
    std::FILE* alt = std::fopen(ziel_.c_str(), "r+b");
    if (!alt) {
      const int nummer = errno;
      throw DateiErstellenFehler(name_, Systemgrund(nummer), nummer);
    }
    if (fs::hard_link_count(ziel_, fehler) == 1 && ErsatzAnlegen(true)) {
      std::fclose(alt);
      art_ = Art::Ersetzen;
    } else {
      datei_ = alt;
      art_ = Art::Ueberschreiben;
    }
  } else if (!vorhanden && ErsatzAnlegen(false)) {
    art_ = Art::Ersetzen;
  } else {
    // No new file beside it, or no regular file to replace (a device, or whatever the system
    // refuses to write to): written directly, as a plain write does.
    datei_ = std::fopen(ziel_.c_str(), "wb");
    if (!datei_) {
      const int nummer = errno;
      throw DateiErstellenFehler(name_, Systemgrund(nummer), nummer);
    }
    art_ = Art::Direkt;
    angelegt_ = !vorhanden;
  }
}

bool TErsatzDatei::ErsatzAnlegen(bool zielVorhanden) {
  std::random_device zufall;
  const fs::path verzeichnis = fs::path(ziel_).parent_path();
  bool kurz = false;
  for (int versuch = 0; versuch < 16; ++versuch) {
    char endung[32];
    const auto zahl = static_cast<unsigned>(zufall());
    // A name near the longest allowed leaves no room for the suffix; then a short name of its
    // own serves.
    if (kurz) {
      std::snprintf(endung, sizeof endung, "velmora-%08x.tmp", zahl);
      ersatz_ = (verzeichnis / endung).string();
    } else {
      std::snprintf(endung, sizeof endung, ".%08x.tmp", zahl);
      ersatz_ = ziel_ + endung;
    }
    // Refuses a name that exists already, so a file of someone else is never overwritten.
    std::FILE* neu = NeuAnlegen(ersatz_, zielVorhanden);
    if (neu) {
      if (zielVorhanden && !EigenschaftenUebertragen(neu, ersatz_, ziel_)) {
        std::fclose(neu);
        std::remove(ersatz_.c_str());
        return false;
      }
      datei_ = neu;
      return true;
    }
    if (errno == ENAMETOOLONG && !kurz) {
      kurz = true;
    } else if (errno != EEXIST) {
      return false;
    }
  }
  return false;
}

TErsatzDatei::~TErsatzDatei() {
  Verwerfen();
}

void TErsatzDatei::Verwerfen() {
  if (!datei_) return;
  std::fclose(datei_);
  datei_ = nullptr;
  if (art_ == Art::Ersetzen) std::remove(ersatz_.c_str());
  if (art_ == Art::Direkt && angelegt_) std::remove(ziel_.c_str());
}

std::size_t TErsatzDatei::Read(void*, std::size_t) {
  return 0;
}

std::size_t TErsatzDatei::Write(const void* quelle, std::size_t anzahl) {
  if (art_ != Art::Ueberschreiben) return std::fwrite(quelle, 1, anzahl, datei_);
  const auto* bytes = static_cast<const uint8_t*>(quelle);
  inhalt_.insert(inhalt_.end(), bytes, bytes + anzahl);
  return anzahl;
}

void TErsatzDatei::Uebernehmen() {
  if (art_ == Art::Ueberschreiben) {
    // Written over the old bytes and cut to length afterwards, so the file is never empty in
    // between and a shorter stack needs no room beyond what the file has. A longer one gets its
    // room first: a full disk then fails with the old file whole, at its old length: no zeros and
    // no reserved room stay behind, whatever failed.
    std::error_code fehler;
    const std::uintmax_t alt = fs::file_size(ziel_, fehler);
    errno = fehler ? fehler.value() : 0;
    const bool geschrieben = !fehler && LaengeReservieren(datei_, alt, inhalt_.size()) &&
                             std::fseek(datei_, 0, SEEK_SET) == 0 &&
                             (inhalt_.empty() || std::fwrite(inhalt_.data(), 1, inhalt_.size(),
                                                             datei_) == inhalt_.size()) &&
                             std::fflush(datei_) == 0;
    int nummer = errno;
    const bool geschlossen = std::fclose(datei_) == 0;
    if (geschrieben && !geschlossen) nummer = errno;
    datei_ = nullptr;
    if (geschrieben && geschlossen) {
      fs::resize_file(ziel_, inhalt_.size(), fehler);
      if (!fehler) return;
      nummer = fehler.value();
    }
    if (!fehler) fs::resize_file(ziel_, alt, fehler);  // what was added goes, and its room
    throw SchreibFehler(nummer);
  }
  errno = 0;
  const bool geschrieben = std::fflush(datei_) == 0 && !std::ferror(datei_);
  int nummer = errno;
  const bool geschlossen = std::fclose(datei_) == 0;
  if (geschrieben && !geschlossen) nummer = errno;
  datei_ = nullptr;
  if (!geschrieben || !geschlossen) {
    if (art_ == Art::Ersetzen) std::remove(ersatz_.c_str());
    if (art_ == Art::Direkt && angelegt_) std::remove(ziel_.c_str());
    throw SchreibFehler(nummer);
  }
  if (art_ == Art::Direkt) return;
  std::error_code fehler;
  fs::rename(ersatz_, ziel_, fehler);
  if (fehler) {
    std::remove(ersatz_.c_str());
    throw DateiErstellenFehler(name_, fehler.message(), fehler.value());
  }
}

int DateiErsetzen(const std::string& dateiname, std::string_view daten) {
  try {
    TErsatzDatei ziel(dateiname);
    errno = 0;
    if (ziel.Write(daten.data(), daten.size()) != daten.size()) return errno != 0 ? errno : EIO;
    ziel.Uebernehmen();
    return 0;
  } catch (const LibFehler& fehler) {
    return fehler.Fehlernummer() != 0 ? fehler.Fehlernummer() : EIO;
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
