// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed files of the stack-file fuzzer: stacks saved by TLifo, and damaged ones.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/baseclss.h"
#include "lib/lifoclss.h"

namespace {

std::vector<char> Lesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

void Schreiben(const std::string& pfad, const std::vector<char>& bytes) {
  std::ofstream aus(pfad, std::ios::binary);
  aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: lifo_korpus VERZEICHNIS\n");
    return 2;
  }
  const std::string ziel = std::string(argv[1]) + "/";
  KlassenRegistrieren();

  TLifo leer;
  leer.save(ziel + "leer.lifo");

  TLifo beispiel;
  beispiel.push(TString::Create("ab"));
  beispiel.push(TInteger::Create(7));
  beispiel.save(ziel + "beispiel.lifo");

  TLifo alle;
  alle.push(TChar::Create('\xE4'));
  alle.push(
      TString::Create("Gr\xFC\xDF"
                      "e \x80"));
  alle.push(TString::Create(std::string(300, 'L')));
  alle.push(TInteger::Create(-100000));
  alle.push(TInt64::Create(INT64_MIN));
  alle.push(TByte::Create(200));
  alle.push(TWord::Create(40000));
  alle.push(TLongint::Create(-1));
  alle.push(TReal::Create(0.1));
  alle.push(TExtended::Create(Extended80{0xC000000000000001, 0x7FFE}));
  alle.push(TBoolean::Create(true));
  alle.push(TTColor::Create(0x00FF8000));
  alle.push(TTBruch::Create({1, -2}));
  alle.save(ziel + "alle.lifo");

  // NaNs whose quiet bit and payload must survive, signalling ones among them.
  TLifo nan;
  nan.push(TReal::Create(std::bit_cast<double>(uint64_t{0x7FF0000000000001})));
  nan.push(TReal::Create(std::bit_cast<double>(uint64_t{0xFFF8000000000123})));
  nan.push(TExtended::Create(Extended80{0x8000000000000001, 0x7FFF}));
  nan.save(ziel + "nan.lifo");

  // Damaged: cut in the middle, a count beyond the elements, a name in capitals, lengths that
  // the data cannot hold, a UTF-16 text, names that are no value class, a float of the wrong tag.
  auto bytes = Lesen(ziel + "alle.lifo");
  Schreiben(ziel + "abgeschnitten.lifo",
            std::vector<char>(bytes.begin(), bytes.begin() + bytes.size() / 2));
  auto mehr = bytes;
  mehr[1] = 20;
  Schreiben(ziel + "zu_viele.lifo", mehr);
  using B = std::vector<char>;
  Schreiben(ziel + "gross.lifo", B{2, 1, 6, 8, 'T', 'I', 'N', 'T', 'E', 'G', 'E', 'R', 2, 9});
  Schreiben(ziel + "lang.lifo",
            B{2, 1, 6, 7, 'T', 'S', 't', 'r', 'i', 'n', 'g', 12, 0, 0, 0, '\x80', 'a'});
  Schreiben(ziel + "utf16.lifo", B{2,   1,  6, 7, 'T', 'S', 't',    'r', 'i',    'n',
                                   'g', 18, 2, 0, 0,   0,   '\xDC', 0,   '\x3D', '\xD8'});
  Schreiben(ziel + "tbase.lifo", B{2, 1, 6, 5, 'T', 'B', 'a', 's', 'e', 2, 0});
  Schreiben(ziel + "tlifo.lifo", B{2, 1, 6, 5, 'T', 'L', 'i', 'f', 'o', 2, 0});
  Schreiben(ziel + "tchar_leer.lifo", B{2, 1, 6, 5, 'T', 'C', 'h', 'a', 'r', 6, 0});
  Schreiben(ziel + "anzahl_65537.lifo", B{4, 1, 0, 1, 0, 6, 5, 'T', 'B', 'y', 't', 'e', 3, 1, 1});
  // A float from tag 19, which belongs to the 64-bit integer alone.
  Schreiben(ziel + "treal_tag19.lifo",
            B{2, 1, 6, 5, 'T', 'R', 'e', 'a', 'l', 19, 1, 0, 0, 0, 0, 0, 1, 0});
  return 0;
}
