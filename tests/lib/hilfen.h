// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the library tests: bytes, files in a directory of the test's own, handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "lib/baseclss.h"
#include "lib/bibliotheksmeldungen.h"
#include "lib/strom.h"

using Bytes = std::vector<uint8_t>;

inline Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The bytes one object writes through its saveValue.
inline Bytes Gespeichert(const TBase& objekt) {
  TMemoryStream strom;
  TWriter writer(strom, 4000);
  objekt.saveValue(writer);
  writer.FlushBuffer();
  return strom.Daten();
}

// A stop message thrown instead of ending the process, for tests that look at what happens
// around it.
struct Abbruch {
  std::string text;
};

// A name for this run of the test program, random so that runs side by side stay apart. The
// children that death tests start inherit it through the environment, so a child works in its
// parent's directory, and what the child leaves there goes when the parent removes it.
inline const std::string& Laufkennung() {
  static const std::string kennung = [] {
    constexpr const char* kVariable = "VELMORA_LIB_TESTLAUF";
    if (const char* geerbt = std::getenv(kVariable)) return std::string(geerbt);
    const std::string neu = std::to_string(std::random_device{}());
#ifdef _WIN32
    _putenv_s(kVariable, neu.c_str());
#else
    setenv(kVariable, neu.c_str(), 1);
#endif
    return neu;
  }();
  return kennung;
}

// A directory of the test's own for stack files, removed afterwards.
class DateiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("velmora_lib_") + Laufkennung() + "_" + info->test_suite_name() +
                       "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    verzeichnis = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(verzeichnis);
    std::filesystem::create_directories(verzeichnis);
  }
  void TearDown() override {
    std::filesystem::remove_all(verzeichnis);
    StopHandlerSetzen(nullptr);
    UeberlaufHandlerSetzen(nullptr);
  }

  std::string Pfad(const std::string& name) const { return (verzeichnis / name).string(); }

  void Schreiben(const std::string& pfad, const Bytes& bytes) const {
    std::ofstream aus(pfad, std::ios::binary);
    aus.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  Bytes Lesen(const std::string& pfad) const {
    std::ifstream ein(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }

  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis)) {
      namen.push_back(e.path().filename().string());
    }
    return namen;
  }

  std::filesystem::path verzeichnis;
};
