// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: TLifo::load on arbitrary bytes. Whatever it loads must survive save, load and
// copy unchanged, byte for byte; nothing may crash, leak or hang.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/baseclss.h"
#include "lib/lifoclss.h"

namespace {

// The stop of a base operation (a file naming TBase) would end the process; here it unwinds.
struct Abbruch {};

std::string Pfad(const char* endung) {
  // Memory-backed where there is such a place: replacing a file by rename makes ext4 write it
  // out to disk, which would slow the fuzzer down a hundredfold.
  static const std::string basis =
      ((std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                  : std::filesystem::temp_directory_path()) /
       ("velmora_lifo_fuzz_" + std::to_string(::getpid())))
          .string();
  return basis + endung;
}

void Aufraeumen() {
  for (const char* e : {".ein", ".a", ".b", ".c"}) std::remove(Pfad(e).c_str());
}

std::vector<char> Inhalt(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  KlassenRegistrieren();
  StopHandlerSetzen([](const std::string&) { throw Abbruch{}; });
  UeberlaufHandlerSetzen([](const std::string&) {});
  Pfad("");  // its name must outlive the clean-up at exit
  std::atexit(Aufraeumen);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  {
    std::FILE* f = std::fopen(Pfad(".ein").c_str(), "wb");
    if (!f) std::abort();
    if (groesse > 0 && std::fwrite(daten, 1, groesse, f) != groesse) std::abort();
    std::fclose(f);
  }
  TLifo stapel;
  try {
    stapel.load(Pfad(".ein"));
  } catch (const LibFehler&) {
  } catch (const Abbruch&) {
  }

  stapel.save(Pfad(".a"));
  TLifo wieder;
  wieder.load(Pfad(".a"));
  if (wieder.count() != stapel.count()) std::abort();
  wieder.save(Pfad(".b"));
  stapel.copy()->save(Pfad(".c"));
  const auto a = Inhalt(Pfad(".a"));
  if (Inhalt(Pfad(".b")) != a || Inhalt(Pfad(".c")) != a) std::abort();
  return 0;
}
