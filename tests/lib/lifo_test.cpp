// SPDX-License-Identifier: GPL-3.0-or-later
// The stack: its operations, its capacity, its file, and the copy.
#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "tests/lib/hilfen.h"
#include "lib/lifoclss.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

namespace {

// The TInteger values from the top down, read through a copy so that stapel stays as it is.
std::vector<int32_t> Ganzzahlen(TLifo& stapel) {
  // Each pass reads the top of the copy and pops it, so values come out top first; the
  // dynamic_cast to a reference throws std::bad_cast if an element is not a TInteger.
  std::vector<int32_t> werte;
  for (auto kopie = stapel.copy(); !kopie->empty(); kopie->pop()) {
    werte.push_back(dynamic_cast<const TInteger&>(*kopie->top()).getValue());
  }
  return werte;
}

// On an empty stack top() gives nullptr and pop() is a no-op; push returns nullptr when it accepts
// the element.
TEST(Lifo, PushTopPopInUmgekehrterReihenfolge) {
  TLifo stapel;
  EXPECT_TRUE(stapel.empty());
  EXPECT_EQ(stapel.top(), nullptr);
  stapel.pop();  // nothing to do
  EXPECT_EQ(stapel.count(), 0);

  for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(stapel.push(TInteger::Create(i)), nullptr);
  EXPECT_EQ(stapel.count(), 3);
  EXPECT_FALSE(stapel.empty());
  std::vector<int32_t> gelesen;
  while (!stapel.empty()) {
    gelesen.push_back(dynamic_cast<TInteger*>(stapel.top())->getValue());
    stapel.pop();
  }
  EXPECT_EQ(gelesen, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(stapel.count(), 0);
}

// The stack holds at most 65535 elements, the range of the uint16_t that count() returns. One push
// more calls the overflow handler with "Überlauf", hands the element back and leaves the stack
// unchanged.
TEST(Lifo, KapazitaetUndUeberlauf) {
  std::vector<std::string> meldungen;
  UeberlaufHandlerSetzen([&](const std::string& text) { meldungen.push_back(text); });
  {
    TLifo stapel;
    // ASSERT inside the loop stops at the first refused push instead of reporting up to 65535
    // failures.
    for (int32_t i = 0; i < 65535; ++i) ASSERT_EQ(stapel.push(TInteger::Create(i)), nullptr);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(stapel.count(), 65535);

    auto zurueck = stapel.push(TInteger::Create(-7));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(dynamic_cast<TInteger&>(*zurueck).getValue(), -7);
    EXPECT_EQ(meldungen, std::vector<std::string>{"Überlauf"});
    EXPECT_EQ(stapel.count(), 65535);
    EXPECT_EQ(dynamic_cast<TInteger*>(stapel.top())->getValue(), 65534);

    // Room again after a pop.
    stapel.pop();
    // The element the overflow handed back is pushed again by moving it in; after one pop there is
    // room for exactly one.
    EXPECT_EQ(stapel.push(std::move(zurueck)), nullptr);
    EXPECT_EQ(dynamic_cast<TInteger*>(stapel.top())->getValue(), -7);
    // Destroying the full stack frees every element without deep recursion.
  }
  // A plain TEST has no DateiTest TearDown, so the handler that captures meldungen is reset here
  // before meldungen goes out of scope.
  UeberlaufHandlerSetzen(nullptr);
}

// An empty stack writes nothing, but one element reaches the base writeValue, whose stop message
// ends the process with EXIT_FAILURE; EXPECT_EXIT runs it in a child process.
TEST(LifoDeathTest, WriteBeendetDasProgrammBeiEinemElement) {
  TLifo leer;
  leer.write();  // nothing happens
  TLifo stapel;
  stapel.push(TInteger::Create(1));
  EXPECT_EXIT(stapel.write(), ::testing::ExitedWithCode(EXIT_FAILURE),
              "TBase.writeValue wurde nicht überschrieben - das Programm wird daher abgebrochen");
}

// Gives these tests the own temporary directory of DateiTest, which is removed in TearDown.
class LifoDatei : public DateiTest {};

// One element of each of the twelve classes, with values at their edges.
std::unique_ptr<TLifo> AlleKlassen() {
  std::string alleZeichen;
  // Every byte value from 255 down to 0, NUL included, so a string must survive byte for byte.
  for (int c = 255; c >= 0; --c) alleZeichen += static_cast<char>(c);
  auto s = TLifo::Create();
  s->push(TChar::Create('\0'));
  s->push(TChar::Create('\xE4'));
  s->push(TString::Create(""));
  // Far too long for the one-byte length that "ab" gets in DateiBytes, so the longer length form
  // is exercised.
  s->push(TString::Create(std::string(70000, 'L')));
  s->push(
      TString::Create("Gr\xFC\xDF"
                      "e \x80"));
  s->push(TString::Create(alleZeichen));
  s->push(TInteger::Create(INT32_MIN));
  s->push(TInt64::Create(INT64_MIN));
  s->push(TInt64::Create(INT64_MAX));
  s->push(TByte::Create(255));
  s->push(TWord::Create(65535));
  s->push(TLongint::Create(INT32_MAX));
  s->push(TReal::Create(0.1));
  // Negative and denormal; GleicheElemente compares its bits, so a lost sign would show.
  s->push(TReal::Create(-std::numeric_limits<double>::denorm_min()));
  s->push(TExtended::Create(Extended80{0xC000000000000001, 0x7FFE}));  // beyond double
  // Exponent 1 with an odd mantissa, far below the range of a double, so it survives only if
  // stored as all 80 bits.
  s->push(TExtended::Create(Extended80{0x8000000000000001, 0x0001}));
  s->push(TBoolean::Create(true));
  s->push(TTColor::Create(-16777201));
  // A numerator of INT32_MIN, which cannot be negated in 32 bits.
  s->push(TTBruch::Create({INT32_MIN, -1}));
  return s;
}

// Walks copies of both stacks so neither changes. compare() alone can hide differences in floating
// values, so TReal is also compared by its bit pattern and TExtended by its value as a whole. The
// first ASSERT returns early on a count mismatch.
void GleicheElemente(TLifo& a, TLifo& b) {
  ASSERT_EQ(a.count(), b.count());
  auto ka = a.copy();
  auto kb = b.copy();
  while (!ka->empty()) {
    // count() of the copy falls as elements are popped, so the trace gives the position from the
    // bottom.
    SCOPED_TRACE(std::string(ka->top()->ClassName()) + " at " + std::to_string(ka->count()));
    EXPECT_STREQ(ka->top()->ClassName(), kb->top()->ClassName());
    EXPECT_EQ(ka->top()->compare(*kb->top()), 0);
    if (auto* r = dynamic_cast<TReal*>(ka->top())) {
      EXPECT_EQ(std::bit_cast<uint64_t>(r->getValue()),
                std::bit_cast<uint64_t>(dynamic_cast<TReal&>(*kb->top()).getValue()));
    }
    if (auto* e = dynamic_cast<TExtended*>(ka->top())) {
      EXPECT_EQ(e->getValue(), dynamic_cast<TExtended&>(*kb->top()).getValue());
    }
    ka->pop();
    kb->pop();
  }
}

TEST_F(LifoDatei, SpeichernUndLadenAllerKlassen) {
  auto original = AlleKlassen();
  original->save(Pfad("alle.lifo"));
  TLifo geladen;
  geladen.load(Pfad("alle.lifo"));
  GleicheElemente(*original, geladen);
  // Only the saved file remains: a save leaves nothing else in the folder.
  EXPECT_EQ(Dateien(), std::vector<std::string>{"alle.lifo"});
}

// Each case gives the expected leading bytes and the total length. The count takes the smallest
// signed form that holds it: 2 fits after 0x02, 200 is above 127 and gets 0x03 with two
// little-endian bytes (C8 00), 40000 is above 32767 and gets 0x04 with four (40 9C 00 00). Each
// TInteger 1 costs 12 bytes: 0x06, 8, the 8-byte name, then 0x02 0x01. The first case is 4+8+4+7+4
// = 27.
TEST_F(LifoDatei, DateiBytes) {
  struct Fall {
    const char* name;
    std::function<std::unique_ptr<TLifo>()> stapel;
    Bytes anfang;
    std::size_t laenge;
  };
  auto ganzzahlen = [](int n) {
    auto s = TLifo::Create();
    for (int i = 0; i < n; ++i) s->push(TInteger::Create(1));
    return s;
  };
  const std::vector<Fall> faelle = {
      {"TInteger 7 on TString ab",
       [] {
         auto s = TLifo::Create();
         s->push(TString::Create("ab"));
         s->push(TInteger::Create(7));
         return s;
       },
       Bytes{0x02, 0x02, 0x06, 0x08} + Text("TInteger") + Bytes{0x02, 0x07, 0x06, 0x07} +
           Text("TString") + Bytes{0x06, 0x02, 0x61, 0x62},
       27},
      {"empty", [] { return TLifo::Create(); }, {0x02, 0x00}, 2},
      {"200 elements", [&] { return ganzzahlen(200); }, {0x03, 0xC8, 0x00}, 3 + 200 * 12},
      {"40000 elements",
       [&] { return ganzzahlen(40000); },
       {0x04, 0x40, 0x9C, 0x00, 0x00},
       5 + 40000 * 12},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    auto stapel = f.stapel();
    // Every case saves to the same name, so each save also replaces the file of the case before.
    stapel->save(Pfad("s.lifo"));
    const Bytes bytes = Lesen(Pfad("s.lifo"));
    ASSERT_EQ(bytes.size(), f.laenge);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + f.anfang.size()), f.anfang);

    TLifo geladen;
    geladen.load(Pfad("s.lifo"));
    GleicheElemente(*stapel, geladen);
  }
}

// danach also covers a failed load, listing the elements that were read before the error and stay
// on the stack.
struct LadeFall {
  const char* name;
  Bytes bytes;
  const char* fehler;           // what(), or nullptr when the load succeeds
  std::vector<int32_t> danach;  // TInteger values on the stack afterwards, top first
};

// A class name after tag 0x06 with a one-byte length, then the value bytes; the cast keeps only
// the low byte of the size, so names must stay under 256 bytes.
Bytes Element(const std::string& klasse, const Bytes& wert) {
  return Bytes{0x06, static_cast<uint8_t>(klasse.size())} + Text(klasse) + wert;
}

// zwei holds count 2, TInteger 7 as 0x02 0x07 and TInteger 256 as 0x03 0x00 0x01. The cases show
// that elements read before an error stay loaded, that class names match regardless of case, and
// that bytes after the last counted element are ignored. The count acts as its low 16 bits: 65536
// loads nothing, 65537 loads one element.
TEST_F(LifoDatei, LadenMitFehlernUndGrenzfaellen) {
  const Bytes zwei = Bytes{0x02, 0x02} + Element("TInteger", {0x02, 0x07}) +
                     Element("TInteger", {0x03, 0x00, 0x01});
  const std::vector<LadeFall> faelle = {
      {"complete", zwei, nullptr, {7, 256}},
      {"cut in the last value", Bytes(zwei.begin(), zwei.end() - 1), "Stream-Lesefehler", {7}},
      {"cut in the second name", Bytes(zwei.begin(), zwei.begin() + 16), "Stream-Lesefehler", {7}},
      {"count only", {0x02, 0x05}, "Stream-Lesefehler", {}},
      {"nothing", {}, "Stream-Lesefehler", {}},
      {"count not an integer", {0x06, 0x00}, "Ungültiger Eigenschaftswert", {}},
      {"unknown class",
       Bytes{0x02, 0x01} + Element("TFoo", {0x02, 0x01}),
       "Klasse TFoo nicht gefunden",
       {}},
      {"a stack named",
       Bytes{0x02, 0x02} + Element("TInteger", {0x02, 0x01}) + Element("TLifo", {0x02, 0x00}),
       "Klasse TLifo nicht gefunden",
       {1}},
      {"name in capitals", Bytes{0x02, 0x01} + Element("TINTEGER", {0x02, 0x09}), nullptr, {9}},
      {"count 0, then anything", Bytes{0x02, 0x00, 0xFF, 0x13}, nullptr, {}},
      {"count 65536",
       Bytes{0x04, 0x00, 0x00, 0x01, 0x00} + Element("TInteger", {0x02, 0x01}),
       nullptr,
       {}},
      {"count 65537",
       Bytes{0x04, 0x01, 0x00, 0x01, 0x00} + Element("TInteger", {0x02, 0x04}),
       nullptr,
       {4}},
      {"bytes after the last element", zwei + Bytes{0x42, 0x42}, nullptr, {7, 256}},
      {"wrong tag for the value",
       Bytes{0x02, 0x01} + Element("TInteger", {0x06, 0x00}),
       "Ungültiger Eigenschaftswert",
       {}},
      {"name of length 2^31",
       {0x02, 0x01, 0x0C, 0x00, 0x00, 0x00, 0x80, 0x54},
       "Stream-Lesefehler",
       {}},
      {"text of length 2^31",
       Bytes{0x02, 0x02} + Element("TInteger", {0x02, 0x03}) +
           Element("TString", {0x14, 0x00, 0x00, 0x00, 0x80, 0x41}),
       "Stream-Lesefehler",
       {3}},
      {"TChar with an empty text",
       Bytes{0x02, 0x01} + Element("TChar", {0x06, 0x00}),
       "Ungültiger Eigenschaftswert",
       {}},
      {"TTBruch without denominator",
       Bytes{0x02, 0x01} + Element("TTBruch", {0x02, 0x01}),
       "Stream-Lesefehler",
       {}},
  };
  // A fresh stack per case; after a failure its count and values show exactly what the load left
  // behind.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Schreiben(Pfad("l.lifo"), f.bytes);
    TLifo stapel;
    if (f.fehler) {
      try {
        stapel.load(Pfad("l.lifo"));
        ADD_FAILURE() << "no error";
      } catch (const LibFehler& e) {
        EXPECT_EQ(std::string(e.what()), f.fehler);
      }
    } else {
      stapel.load(Pfad("l.lifo"));
    }
    EXPECT_EQ(stapel.count(), f.danach.size());
    EXPECT_EQ(Ganzzahlen(stapel), f.danach);
    if (!stapel.empty()) {
      EXPECT_STREQ(stapel.top()->ClassName(), "TInteger");
    }
  }
}

TEST_F(LifoDatei, LadenInEinenVollenStapelLeertIhnZuerst) {
  TLifo datei;
  datei.push(TInteger::Create(2));
  datei.push(TInteger::Create(1));
  datei.save(Pfad("d.lifo"));

  TLifo stapel;
  for (int32_t i = 10; i < 13; ++i) stapel.push(TInteger::Create(i));
  // The three elements already there are gone, and the file's two replace them.
  stapel.load(Pfad("d.lifo"));
  EXPECT_EQ(stapel.count(), 2);
  EXPECT_EQ(Ganzzahlen(stapel), (std::vector<int32_t>{1, 2}));

  // A file that cannot be opened leaves the stack alone.
  EXPECT_THROW(stapel.load(Pfad("fehlt.lifo")), DateiOeffnenFehler);
  EXPECT_EQ(Ganzzahlen(stapel), (std::vector<int32_t>{1, 2}));
}

// Only a regular file is opened: a folder or a pipe is refused with the open error before the
// stack is touched, and a pipe without a writer does not make the load wait.
TEST_F(LifoDatei, LadenOeffnetNurRegulaereDateien) {
  TLifo datei;
  datei.push(TInteger::Create(2));
  datei.push(TInteger::Create(1));
  datei.save(Pfad("d.lifo"));
  std::filesystem::create_directory(Pfad("ordner"));
  struct Fall {
    std::string name;
    std::string grund;  // the system's reason at the end of the message
  };
  std::vector<Fall> faelle = {
      {"fehlt.lifo", std::generic_category().message(ENOENT)},
      {"ordner", std::generic_category().message(EISDIR)},
  };
#if defined(__unix__) || defined(__APPLE__)
  ASSERT_EQ(mkfifo(Pfad("rohr").c_str(), 0600), 0);
  faelle.push_back({"rohr", std::generic_category().message(EINVAL)});
  // A relative link target is resolved from the link's folder, so "d.lifo" names the file beside
  // it.
  std::filesystem::create_symlink("d.lifo", Pfad("verweis"));
#endif
  // Each case starts with 10 on the stack to prove that a refused file does not touch it.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TLifo stapel;
    stapel.push(TInteger::Create(10));
    try {
      stapel.load(Pfad(f.name));
      ADD_FAILURE() << "no error";
    } catch (const LibFehler& e) {
      EXPECT_EQ(std::string(e.what()),
                "Datei " + Pfad(f.name) + " kann nicht geöffnet werden. " + f.grund);
    }
    EXPECT_EQ(Ganzzahlen(stapel), std::vector<int32_t>{10});
  }
#if defined(__unix__) || defined(__APPLE__)
  // A link to a regular file is that file.
  TLifo stapel;
  stapel.load(Pfad("verweis"));
  EXPECT_EQ(Ganzzahlen(stapel), (std::vector<int32_t>{1, 2}));
#endif
}

TEST_F(LifoDatei, DateiFehlerNennenDieDatei) {
  TLifo stapel;
  try {
    stapel.load(Pfad("fehlt.lifo"));
    ADD_FAILURE();
  } catch (const DateiOeffnenFehler& e) {
    // rfind at position 0 returns 0 only when the message starts with the text, so the system's
    // reason after it may vary.
    EXPECT_EQ(std::string(e.what()).rfind(
                  "Datei " + Pfad("fehlt.lifo") + " kann nicht geöffnet werden. ", 0),
              0u)
        << e.what();
  }
  const std::string ziel = Pfad("gibt/es/nicht.lifo");
  try {
    stapel.save(ziel);
    ADD_FAILURE();
  } catch (const DateiErstellenFehler& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Datei " + ziel + " kann nicht erstellt werden. ", 0), 0u)
        << e.what();
  }
  // A failed save creates no file, not even a temporary one.
  EXPECT_TRUE(Dateien().empty());
}

// A save that fails half-way leaves the old file as it was and no temporary file behind.
TEST_F(LifoDatei, MisslungenesSpeichernLaesstDieAlteDateiStehen) {
  const Bytes alt = {0x02, 0x00};
  Schreiben(Pfad("s.lifo"), alt);

  // A stack inside a stack has no saveValue: its stop message is thrown here, not fatal.
  StopHandlerSetzen([](const std::string& text) { throw Abbruch{text}; });
  TLifo stapel;
  stapel.push(TString::Create(std::string(9000, 'x')));  // more than one buffer written already
  stapel.push(TLifo::Create());
  stapel.push(TInteger::Create(1));
  EXPECT_THROW(stapel.save(Pfad("s.lifo")), Abbruch);
  // The old bytes are unchanged and no temporary file is left beside them.
  EXPECT_EQ(Lesen(Pfad("s.lifo")), alt);
  EXPECT_EQ(Dateien(), std::vector<std::string>{"s.lifo"});

  // The target cannot be replaced: a directory stands in its place.
  std::filesystem::create_directory(Pfad("ordner"));
  TLifo leer;
  EXPECT_THROW(leer.save(Pfad("ordner")), DateiErstellenFehler);
  // Still just s.lifo and the folder.
  EXPECT_EQ(Dateien().size(), 2u);
  EXPECT_TRUE(std::filesystem::is_directory(Pfad("ordner")));
}

TEST_F(LifoDatei, SpeichernErsetztEineVorhandeneDatei) {
  Schreiben(Pfad("s.lifo"), Bytes(100, 0x55));
  TLifo leer;
  leer.save(Pfad("s.lifo"));
  // The 100 old bytes are not left behind the two new ones.
  EXPECT_EQ(Lesen(Pfad("s.lifo")), (Bytes{0x02, 0x00}));
}

// No stop handler is set here, so the default one ends the process when the TBase element is
// loaded.
TEST_F(LifoDatei, DateiMitTBaseBeendetDasProgramm) {
  Schreiben(Pfad("b.lifo"), Bytes{0x02, 0x01} + Element("TBase", {0x02, 0x00}));
  TLifo stapel;
  EXPECT_EXIT(stapel.load(Pfad("b.lifo")), ::testing::ExitedWithCode(EXIT_FAILURE),
              "TBase.loadValue wurde nicht überschrieben - das Programm wird daher abgebrochen");
}

TEST(LifoKopie, LeererStapel) {
  TLifo stapel;
  auto kopie = stapel.copy();
  EXPECT_TRUE(kopie->empty());
  EXPECT_TRUE(stapel.empty());
}

// A stack nested on top must come out as a new stack holding a new element.
TEST(LifoKopie, TiefeKopieInGleicherReihenfolge) {
  auto original = AlleKlassen();
  auto innen = TLifo::Create();
  innen->push(TInteger::Create(5));
  original->push(std::move(innen));
  const uint16_t anzahl = original->count();

  auto kopie = original->copy();
  ASSERT_EQ(kopie->count(), anzahl);
  EXPECT_EQ(original->count(), anzahl);

  // The nested stack is copied deeply as well.
  auto* innenKopie = dynamic_cast<TLifo*>(kopie->top());
  ASSERT_NE(innenKopie, nullptr);
  EXPECT_NE(innenKopie, original->top());
  ASSERT_EQ(innenKopie->count(), 1);
  EXPECT_NE(innenKopie->top(), dynamic_cast<TLifo*>(original->top())->top());
  // The nested stack is popped from both, leaving exactly the AlleKlassen elements for
  // GleicheElemente.
  kopie->pop();
  original->pop();

  // Same classes and values, no element shared.
  GleicheElemente(*original, *kopie);
  while (!original->empty()) {
    // Equal values in different objects: no element is shared.
    EXPECT_NE(original->top(), kopie->top());
    original->pop();
    kopie->pop();
  }
}

TEST(LifoKopie, VollerStapelOhneTiefeRekursion) {
  TLifo stapel;
  for (int32_t i = 0; i < 65535; ++i) stapel.push(TInteger::Create(i));
  auto kopie = stapel.copy();
  EXPECT_EQ(kopie->count(), 65535);
  EXPECT_EQ(stapel.count(), 65535);
  EXPECT_EQ(dynamic_cast<TInteger*>(kopie->top())->getValue(), 65534);
  EXPECT_EQ(dynamic_cast<TInteger*>(stapel.top())->getValue(), 65534);
  // Destroys a full copy of 65535 elements.
  kopie.reset();
  // copy() called through a TBase reference still yields a TLifo with all elements.
  auto ueberBasis = static_cast<const TBase&>(stapel).copy();
  EXPECT_STREQ(ueberBasis->ClassName(), "TLifo");
  EXPECT_EQ(static_cast<TLifo&>(*ueberBasis).count(), 65535);
}

}  // namespace
