// SPDX-License-Identifier: GPL-3.0-or-later
// What a save keeps of the file it replaces: symbolic and hard links, mode and owner, write
// protection; folders it cannot write to, names near the longest allowed, and a stop half-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/fehler.h"
#include "lib/lifoclss.h"
#include "lib/strom.h"
#include "tests/lib/hilfen.h"

#if defined(__unix__) || defined(__APPLE__)
#define VELMORA_TEST_POSIX 1
#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#else
#define VELMORA_TEST_POSIX 0
#endif

namespace {

namespace fs = std::filesystem;

// What the file held before the save.
const Bytes kAlt = {0x02, 0x01, 0x06, 0x05, 'T', 'B', 'y', 't', 'e', 0x02, 0x2A};

// TInteger 7 on TString "ab", and its file.
std::unique_ptr<TLifo> Stapel() {
  auto s = TLifo::Create();
  s->push(TString::Create("ab"));
  s->push(TInteger::Create(7));
  return s;
}
const Bytes kNeu = Bytes{0x02, 0x02, 0x06, 0x08} + Text("TInteger") +
                   Bytes{0x02, 0x07, 0x06, 0x07} + Text("TString") + Bytes{0x06, 0x02, 0x61, 0x62};

// Every file below the directory, as paths relative to it, sorted.
std::vector<std::string> AlleDateien(const fs::path& wurzel) {
  std::vector<std::string> namen;
  for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
    namen.push_back(e.path().lexically_relative(wurzel).generic_string());
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

class Speichern : public DateiTest {};

#if VELMORA_TEST_POSIX

fs::perms Rechte(const std::string& pfad) {
  return fs::status(pfad).permissions();
}

// Saving through a symbolic link writes the file at the end of the links; the links stay.
TEST_F(Speichern, DurchSymbolischeVerweise) {
  struct Fall {
    const char* name;
    std::vector<std::pair<std::string, std::string>> verweise;  // name, what it points to
    std::string ueber;                                          // the name saved under
    std::string ziel;                                           // the file that gets the bytes
    bool zielVorhanden;
  };
  const std::vector<Fall> faelle = {
      {"beside it", {{"verweis", "ziel.lifo"}}, "verweis", "ziel.lifo", true},
      {"a chain", {{"v1", "ziel.lifo"}, {"v2", "v1"}}, "v2", "ziel.lifo", true},
      {"into another folder", {{"verweis", "unter/ziel.lifo"}}, "verweis", "unter/ziel.lifo", true},
      {"from another folder",
       {{"unter/verweis", "../ziel.lifo"}},
       "unter/verweis",
       "ziel.lifo",
       true},
      {"to a file not yet there", {{"verweis", "neu.lifo"}}, "verweis", "neu.lifo", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::remove_all(verzeichnis);
    fs::create_directories(verzeichnis / "unter");
    if (f.zielVorhanden) Schreiben(Pfad(f.ziel), kAlt);
    for (const auto& [name, ziel] : f.verweise) fs::create_symlink(ziel, Pfad(name));
    const auto vorher = AlleDateien(verzeichnis);

    Stapel()->save(Pfad(f.ueber));

    EXPECT_EQ(Lesen(Pfad(f.ziel)), kNeu);
    for (const auto& [name, ziel] : f.verweise) {
      EXPECT_TRUE(fs::is_symlink(Pfad(name))) << name;
      EXPECT_EQ(fs::read_symlink(Pfad(name)), fs::path(ziel));
    }
    auto erwartet = vorher;
    if (!f.zielVorhanden) erwartet.push_back(f.ziel);
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(AlleDateien(verzeichnis), erwartet);
  }
  // An absolute link as well.
  fs::remove_all(verzeichnis);
  fs::create_directories(verzeichnis);
  Schreiben(Pfad("ziel.lifo"), kAlt);
  fs::create_symlink(Pfad("ziel.lifo"), Pfad("verweis"));
  Stapel()->save(Pfad("verweis"));
  EXPECT_EQ(Lesen(Pfad("ziel.lifo")), kNeu);
  EXPECT_TRUE(fs::is_symlink(Pfad("verweis")));
}

// The file keeps its mode; a new file gets the mode a plain write gives it.
TEST_F(Speichern, DieDateiBehaeltIhreRechte) {
  using P = fs::perms;
  const P rechte[] = {
      P::owner_read | P::owner_write,
      P::owner_read | P::owner_write | P::group_read,
      P::owner_read | P::owner_write | P::others_read,
      P::owner_all | P::group_read | P::group_exec,
      P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read |
          P::others_write,
  };
  for (const P r : rechte) {
    SCOPED_TRACE(static_cast<int>(r));
    Schreiben(Pfad("s.lifo"), kAlt);
    fs::permissions(Pfad("s.lifo"), r);
    Stapel()->save(Pfad("s.lifo"));
    EXPECT_EQ(Lesen(Pfad("s.lifo")), kNeu);
    EXPECT_EQ(Rechte(Pfad("s.lifo")), r);
    EXPECT_EQ(AlleDateien(verzeichnis), std::vector<std::string>{"s.lifo"});
    fs::remove(Pfad("s.lifo"));
  }
  std::fclose(std::fopen(Pfad("vergleich").c_str(), "wb"));
  Stapel()->save(Pfad("neu.lifo"));
  EXPECT_EQ(Rechte(Pfad("neu.lifo")), Rechte(Pfad("vergleich")));
}

// All names of a file with hard links see the new contents, longer or shorter than before.
TEST_F(Speichern, HarteVerweiseBleibenVerbunden) {
  Schreiben(Pfad("a.lifo"), kAlt);
  fs::create_hard_link(Pfad("a.lifo"), Pfad("b.lifo"));

  Stapel()->save(Pfad("a.lifo"));
  EXPECT_EQ(Lesen(Pfad("b.lifo")), kNeu);
  EXPECT_TRUE(fs::equivalent(Pfad("a.lifo"), Pfad("b.lifo")));
  EXPECT_EQ(fs::hard_link_count(Pfad("a.lifo")), 2u);

  TLifo leer;
  leer.save(Pfad("b.lifo"));
  EXPECT_EQ(Lesen(Pfad("a.lifo")), (Bytes{0x02, 0x00}));
  EXPECT_TRUE(fs::equivalent(Pfad("a.lifo"), Pfad("b.lifo")));
  EXPECT_EQ(AlleDateien(verzeichnis), (std::vector<std::string>{"a.lifo", "b.lifo"}));
}

// Names up to the longest a folder takes (255 bytes here) leave no room for a suffix.
TEST_F(Speichern, NamenBisZurHoechstlaenge) {
  for (const std::size_t laenge : {240u, 243u, 250u, 255u}) {
    SCOPED_TRACE(laenge);
    const std::string name = std::string(laenge - 5, 'n') + ".lifo";
    TLifo leer;
    leer.save(Pfad(name));  // new
    EXPECT_EQ(Lesen(Pfad(name)), (Bytes{0x02, 0x00}));
    Stapel()->save(Pfad(name));  // replaced
    EXPECT_EQ(Lesen(Pfad(name)), kNeu);
    EXPECT_EQ(AlleDateien(verzeichnis), std::vector<std::string>{name});
    fs::remove(Pfad(name));
  }
}

// What the check found wrong, or why it could not run.
struct Befund {
  std::string fehler;
  std::string uebersprungen;
  void Erwarten(bool gilt, const std::string& was) {
    if (!gilt) fehler += was + "\n";
  }
};

// Runs the check where permissions count: as root in a child process that has become nobody
// (65534), which must be able to write into the directory; otherwise in a child as it is. A
// system on which a write-protected file still opens for writing cannot show what is tested.
Befund OhneVorrechte(const fs::path& verzeichnis, const std::function<void(Befund&)>& pruefung) {
  Befund befund;
  const bool root = ::geteuid() == 0;
  if (root && ::chown(verzeichnis.c_str(), 65534, 65534) != 0) {
    befund.uebersprungen = "the test directory cannot be given to nobody";
    return befund;
  }
  int rohr[2];
  if (::pipe(rohr) != 0) {
    befund.fehler = "no pipe";
    return befund;
  }
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    Befund b;
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      b.uebersprungen = "cannot become the user nobody";
    }
    const std::string probe = (verzeichnis / "probe").string();
    if (b.uebersprungen.empty()) {
      std::FILE* f = std::fopen(probe.c_str(), "wb");
      if (!f) {
        b.uebersprungen = "nobody cannot write into the test directory";
      } else {
        std::fclose(f);
        ::chmod(probe.c_str(), 0444);
        if ((f = std::fopen(probe.c_str(), "r+b"))) {
          std::fclose(f);
          b.uebersprungen = "permissions do not count here";
        }
        std::remove(probe.c_str());
      }
    }
    if (b.uebersprungen.empty()) {
      try {
        pruefung(b);
      } catch (const std::exception& e) {
        b.fehler += std::string("unexpected error: ") + e.what() + "\n";
      }
    }
    const std::string nachricht = (b.uebersprungen.empty() ? "F" : "S") +
                                  (b.uebersprungen.empty() ? b.fehler : b.uebersprungen);
    for (std::size_t weg = 0; weg < nachricht.size();) {
      const auto n = ::write(rohr[1], nachricht.data() + weg, nachricht.size() - weg);
      if (n <= 0) break;
      weg += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(rohr[1]);
  if (kind < 0) {
    ::close(rohr[0]);
    befund.fehler = "no child process";
    return befund;
  }
  std::string nachricht;
  char puffer[512];
  for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) nachricht.append(puffer, n);
  ::close(rohr[0]);
  int status = 0;
  ::waitpid(kind, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || nachricht.empty()) {
    befund.fehler = "the child ended early: " + nachricht;
  } else if (nachricht[0] == 'S') {
    befund.uebersprungen = nachricht.substr(1);
  } else {
    befund.fehler = nachricht.substr(1);
  }
  return befund;
}

std::string Meldung(const std::function<void()>& aufruf) {
  try {
    aufruf();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// A write-protected file in a folder that can be written stays as it is: the save fails as a
// plain write would.
TEST_F(Speichern, SchreibgeschuetzteDateiBleibtWieSieIst) {
  const std::string pfad = Pfad("s.lifo");
  const auto befund = OhneVorrechte(verzeichnis, [&](Befund& b) {
    Schreiben(pfad, kAlt);
    fs::permissions(pfad, fs::perms::owner_read | fs::perms::group_read);
    const std::string meldung = Meldung([&] { Stapel()->save(pfad); });
    b.Erwarten(meldung.rfind("Datei " + pfad + " kann nicht erstellt werden. ", 0) == 0,
               "create error expected, got: " + meldung);
    b.Erwarten(Lesen(pfad) == kAlt, "the contents changed");
    b.Erwarten(Rechte(pfad) == (fs::perms::owner_read | fs::perms::group_read), "the mode changed");
    b.Erwarten(AlleDateien(verzeichnis) == std::vector<std::string>{"s.lifo"},
               "other files in the folder");
  });
  if (!befund.uebersprungen.empty()) GTEST_SKIP() << befund.uebersprungen;
  EXPECT_EQ(befund.fehler, "");
}

// In a folder that cannot be written a writable file is still saved, written in place; a new
// file cannot be made there, as with a plain write.
TEST_F(Speichern, OrdnerOhneSchreibrecht) {
  const std::string ordner = Pfad("fest");
  const auto befund = OhneVorrechte(verzeichnis, [&](Befund& b) {
    fs::create_directory(ordner);
    Schreiben(ordner + "/s.lifo", kAlt);
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);

    const std::string gespeichert = Meldung([&] { Stapel()->save(ordner + "/s.lifo"); });
    b.Erwarten(gespeichert.empty(), "save of the existing file failed: " + gespeichert);
    b.Erwarten(Lesen(ordner + "/s.lifo") == kNeu, "the file does not hold the new stack");
    TLifo leer;
    leer.save(ordner + "/s.lifo");
    b.Erwarten(Lesen(ordner + "/s.lifo") == Bytes{0x02, 0x00}, "a shorter stack was not cut");

    const std::string neu = Meldung([&] { Stapel()->save(ordner + "/neu.lifo"); });
    b.Erwarten(neu.rfind("Datei " + ordner + "/neu.lifo kann nicht erstellt werden. ", 0) == 0,
               "create error expected for a new file, got: " + neu);
    fs::permissions(ordner, fs::perms::owner_all);
    b.Erwarten(AlleDateien(ordner) == std::vector<std::string>{"s.lifo"},
               "other files in the folder");
  });
  if (!befund.uebersprungen.empty()) GTEST_SKIP() << befund.uebersprungen;
  EXPECT_EQ(befund.fehler, "");
}

// Someone who may write another user's file but cannot give a new file that owner writes it in
// place: owner and mode stay.
TEST_F(Speichern, FremdeDateiBehaeltIhrenBesitzer) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user to write to";
  const std::string pfad = Pfad("fremd.lifo");
  Schreiben(pfad, kAlt);
  ASSERT_EQ(::chown(pfad.c_str(), 0, 0), 0);
  fs::permissions(pfad, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read |
                            fs::perms::others_write);
  const auto befund = OhneVorrechte(verzeichnis, [&](Befund& b) {
    const std::string meldung = Meldung([&] { Stapel()->save(pfad); });
    b.Erwarten(meldung.empty(), "save failed: " + meldung);
    b.Erwarten(Lesen(pfad) == kNeu, "the file does not hold the new stack");
    b.Erwarten(AlleDateien(verzeichnis) == std::vector<std::string>{"fremd.lifo"},
               "other files in the folder");
  });
  if (!befund.uebersprungen.empty()) GTEST_SKIP() << befund.uebersprungen;
  EXPECT_EQ(befund.fehler, "");
  struct stat info {};
  ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(info.st_gid, 0u);
  EXPECT_EQ(info.st_mode & 07777, 0666u);
}

// Whoever may give the new file the old one's owner does so.
TEST_F(Speichern, BesitzerWirdUebertragen) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  const std::string pfad = Pfad("s.lifo");
  Schreiben(pfad, kAlt);
  ASSERT_EQ(::chown(pfad.c_str(), 65534, 65534), 0);
  fs::permissions(pfad, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  Stapel()->save(pfad);
  EXPECT_EQ(Lesen(pfad), kNeu);
  struct stat info {};
  ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

#endif  // VELMORA_TEST_POSIX

// A stop message in the middle of a save (an element that cannot save itself) ends the program;
// the old file stays whole and no temporary file is left beside it.
class SpeichernDeathTest : public DateiTest {};

TEST_F(SpeichernDeathTest, StopLaesstNurDieAlteDateiZurueck) {
  auto stapel = TLifo::Create();
  stapel->push(TInteger::Create(1));
  stapel->push(TLifo::Create());                          // has no saveValue
  stapel->push(TString::Create(std::string(9000, 'x')));  // more than a buffer written before
  struct Fall {
    const char* name;
    std::vector<std::string> vorher;  // files with the old bytes; the first is saved to
    bool hartVerbunden;
  };
  const std::vector<Fall> faelle = {
      {"replacing a file", {"s.lifo"}, false},
      {"a file with a hard link", {"s.lifo", "t.lifo"}, true},
      {"a new file", {}, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::remove_all(verzeichnis);
    fs::create_directories(verzeichnis);
    if (!f.vorher.empty()) Schreiben(Pfad(f.vorher[0]), kAlt);
    if (f.hartVerbunden) fs::create_hard_link(Pfad(f.vorher[0]), Pfad(f.vorher[1]));
    EXPECT_EXIT(stapel->save(Pfad("s.lifo")), ::testing::ExitedWithCode(EXIT_FAILURE),
                "TBase.saveValue wurde nicht überschrieben");
    EXPECT_EQ(AlleDateien(verzeichnis), f.vorher);
    for (const auto& name : f.vorher) EXPECT_EQ(Lesen(Pfad(name)), kAlt) << name;
  }
}

// A save written in place (no free inode for a new file beside it) on a disk without room for
// the new stack fails before the first old byte is overwritten: the old file stays whole, at its
// old length, and the room it had is free again. A stack that fits is still saved there. Needs a
// small file system of its own: tests/gemeinsam/kleiner_datentraeger.sh runs this on a 64 KiB
// tmpfs with room for one file, and on an 80 KiB ext2, which makes room by writing.
class VollerDatentraeger : public DateiTest {};

#if VELMORA_TEST_POSIX
// The free bytes of the file system the folder lies on.
unsigned long long FreierPlatz(const std::string& ort) {
  struct statvfs werte {};
  if (::statvfs(ort.c_str(), &werte) != 0) return 0;
  return static_cast<unsigned long long>(werte.f_bfree) * werte.f_frsize;
}
#else
unsigned long long FreierPlatz(const std::string& ort) {
  return fs::space(ort).free;
}
#endif

TEST_F(VollerDatentraeger, DieAlteDateiBleibtGanz) {
  const char* ort = std::getenv("VELMORA_KLEINER_DATENTRAEGER");
  if (!ort)
    GTEST_SKIP()
        << "needs a small file system of its own (tests/gemeinsam/kleiner_datentraeger.sh)";
  const std::string pfad = (fs::path(ort) / "s.lifo").string();
  Bytes alt(20 * 1024);
  for (std::size_t i = 0; i < alt.size(); ++i) alt[i] = static_cast<uint8_t>(i * 7);
  Schreiben(pfad, alt);
  ASSERT_EQ(Lesen(pfad), alt);

  const auto frei = FreierPlatz(ort);

  auto gross = TLifo::Create();
  gross->push(TString::Create(std::string(200 * 1024, 'x')));
  EXPECT_THROW(gross->save(pfad), SchreibFehler);
  EXPECT_EQ(fs::file_size(pfad), alt.size());
  EXPECT_TRUE(Lesen(pfad) == alt) << "the old file was overwritten";
  EXPECT_EQ(FreierPlatz(ort), frei) << "the failed save kept room taken";
  EXPECT_EQ(AlleDateien(ort), std::vector<std::string>{"s.lifo"});

  // 40 KiB fit: saved in place, the same bytes as a save elsewhere.
  auto passend = TLifo::Create();
  passend->push(TString::Create(std::string(40 * 1024, 'y')));
  passend->save(pfad);
  passend->save(Pfad("vergleich.lifo"));
  EXPECT_TRUE(Lesen(pfad) == Lesen(Pfad("vergleich.lifo")));
  fs::remove(pfad);

  // The same room through the one-call save that other files use: the system's reason comes
  // back as its number, and the old file stays whole.
  Schreiben(pfad, alt);
  EXPECT_EQ(DateiErsetzen(pfad, std::string(200 * 1024, 'x')), ENOSPC);
  EXPECT_EQ(fs::file_size(pfad), alt.size());
  EXPECT_TRUE(Lesen(pfad) == alt) << "the old file was overwritten";
  EXPECT_EQ(FreierPlatz(ort), frei) << "the failed save kept room taken";
  EXPECT_EQ(AlleDateien(ort), std::vector<std::string>{"s.lifo"});
  fs::remove(pfad);
}

// The one-call save writes the bytes in place of the file, or names the system's reason by its
// number so that a caller can say it in the user's words.
TEST_F(Speichern, DateiErsetzenNenntDenGrund) {
  Schreiben(Pfad("alt.csv"), kAlt);
  fs::create_directory(Pfad("ordner"));
  struct Fall {
    const char* name;
    std::string pfad;
    int erwartet;
  };
  const Fall faelle[] = {
      {"a new file", Pfad("neu.csv"), 0},
      {"an existing file", Pfad("alt.csv"), 0},
      {"a folder that does not exist", Pfad("fehlt/neu.csv"), ENOENT},
      {"a folder", Pfad("ordner"), EISDIR},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(DateiErsetzen(f.pfad, "a;b\r\n"), f.erwartet);
    if (f.erwartet == 0) {
      EXPECT_TRUE(Lesen(f.pfad) == Text("a;b\r\n"));
    }
  }
  EXPECT_EQ(AlleDateien(verzeichnis.string()),
            (std::vector<std::string>{"alt.csv", "neu.csv", "ordner"}));
}

}  // namespace
