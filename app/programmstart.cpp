// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programmstart.h"

#include <new>
#include <system_error>

#include "lib/baseclss.h"
#include "lib/bibliotheksmeldungen.h"
#include "oberflaeche/meldung.h"
#include "vergleich/fenster/main1.h"

// Registers the library's classes first, then routes its stop and overflow reports to German
// boxes.
void ProgrammVorbereiten() {
  KlassenRegistrieren();
  // The library ends the program itself once the stop box is closed.
  StopHandlerSetzen([](const std::string& text) {
    ZeigeMeldung(MeldungsArt::Information, QStringLiteral("Informationen"),
                 QString::fromStdString(text));
  });
  UeberlaufHandlerSetzen([](const std::string& text) {
    ZeigeMeldung(MeldungsArt::Fehler, QStringLiteral("Fehler"), QString::fromStdString(text));
  });
}

// Only bad_alloc and system_error are turned into a box; any other exception from TForm1's
// constructor reaches the caller.
std::unique_ptr<TForm1> HauptfensterErzeugen() {
  QString grund;
  try {
    return std::make_unique<TForm1>();
  } catch (const std::bad_alloc&) {
    grund = QStringLiteral(
        "Für die Sortierfelder (zweimal 20.000.001 Zahlen, zusammen etwa 80 MB) ist nicht genug "
        "Speicher frei.");
  } catch (const std::system_error&) {
    // The German reason is followed by FehlerText's text for the exception being handled.
    grund = QStringLiteral(
                "Der Hilfsthread, auf dem die Sortierverfahren laufen, kann nicht "
                "gestartet werden. ") +
            FehlerText(std::current_exception());
  }
  // Reached only after a catch, since a window that was made returns from inside the try; the box
  // appears before null goes back.
  ZeigeMeldung(MeldungsArt::Fehler, QStringLiteral("Fehler"),
               grund + QStringLiteral(" Das Programm wird beendet."));
  return nullptr;
}
