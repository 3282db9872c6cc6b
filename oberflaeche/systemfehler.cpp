// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/systemfehler.h"

#include <cerrno>

namespace {

// The errors a user of this program can meet, in words a user can act on.
const char* Text(int fehlernummer) {
  switch (fehlernummer) {
    case EAGAIN:
      return "Betriebsmittel vorübergehend nicht verfügbar";
    case ENOMEM:
      return "nicht genügend Hauptspeicher verfügbar";
    case EACCES:
    // EACCES and EPERM read the same to the user.
    case EPERM:
      return "Zugriff verweigert";
    case ENOENT:
      return "Datei oder Verzeichnis nicht gefunden";
    case ENOSPC:
#ifdef EDQUOT
    // EDQUOT is used only where the platform defines it and shares ENOSPC's text.
    case EDQUOT:
#endif
      return "kein Platz mehr auf dem Datenträger";
    case EMFILE:
    case ENFILE:
      return "zu viele offene Dateien";
    case EROFS:
      return "der Datenträger ist schreibgeschützt";
    case EIO:
      return "Ein-/Ausgabefehler";
    case EISDIR:
      return "das ist ein Ordner";
    default:
      // nullptr marks a number the table does not know; SystemfehlerText and SystemfehlerBekannt
      // both rely on it.
      return nullptr;
  }
}

}  // namespace

QString SystemfehlerText(int fehlernummer) {
  const char* text = Text(fehlernummer);
  // An unknown number still yields a sentence end, with the number itself in place of words.
  return text ? QString::fromUtf8(text) : QStringLiteral("Systemfehler Nr. %1").arg(fehlernummer);
}

bool SystemfehlerBekannt(int fehlernummer) {
  return Text(fehlernummer) != nullptr;
}
