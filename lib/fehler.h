// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors of the value stream, the class registry and the stack's files. what() is the German
// message (UTF-8) that the program shows in its message box.
#include <stdexcept>
#include <string>

class LibFehler : public std::runtime_error {
 public:
  explicit LibFehler(const std::string& text, int fehlernummer = 0)
      : std::runtime_error(text), fehlernummer_(fehlernummer) {}
  // The system's error number behind it (errno), 0 where the system named none.
  int Fehlernummer() const { return fehlernummer_; }

 private:
  int fehlernummer_;
};

// The data ended before the value was complete.
class LeseFehler : public LibFehler {
 public:
  LeseFehler() : LibFehler("Stream-Lesefehler") {}
};

// A value has a tag that its kind does not accept, or a text cannot be the value.
class WertFehler : public LibFehler {
 public:
  WertFehler() : LibFehler("Ungültiger Eigenschaftswert") {}
};

class SchreibFehler : public LibFehler {
 public:
  explicit SchreibFehler(int fehlernummer = 0) : LibFehler("Stream-Schreibfehler", fehlernummer) {}
};

class KlasseNichtGefunden : public LibFehler {
 public:
  explicit KlasseNichtGefunden(const std::string& nameUtf8)
      : LibFehler("Klasse " + nameUtf8 + " nicht gefunden") {}
};

class DateiOeffnenFehler : public LibFehler {
 public:
  DateiOeffnenFehler(const std::string& dateiname, const std::string& grund)
      : LibFehler("Datei " + dateiname + " kann nicht geöffnet werden. " + grund) {}
};

class DateiErstellenFehler : public LibFehler {
 public:
  DateiErstellenFehler(const std::string& dateiname, const std::string& grund, int fehlernummer = 0)
      : LibFehler("Datei " + dateiname + " kann nicht erstellt werden. " + grund, fehlernummer) {}
};
