// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors of the value stream, the class registry and the stack's files. what() is the German
// message (UTF-8) that the program shows in its message box.
#include <stdexcept>
#include <string>

class LibFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
  SchreibFehler() : LibFehler("Stream-Schreibfehler") {}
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
  DateiErstellenFehler(const std::string& dateiname, const std::string& grund)
      : LibFehler("Datei " + dateiname + " kann nicht erstellt werden. " + grund) {}
};
