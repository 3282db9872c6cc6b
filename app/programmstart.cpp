#include "programmstart.h"

#include "baseclss.h"
#include "meldung.h"
#include "meldungen.h"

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
