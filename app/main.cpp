// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora: start-up. Makes the program's windows (app/programmfenster) and
// runs the event loop.
#include <QIcon>
#include <cstdlib>

#include "app/programmfenster.h"
#include "app/programmstart.h"
#include "app/startoptionen.h"
#include "messreihe/fenster/messreihefenster.h"
#include "oberflaeche/anwendung.h"
#include "oberflaeche/programmbild.h"
#include "vergleich/fenster/main1.h"

int main(int argc, char** argv) {
  QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
  QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
  ProgrammversionSetzen();
  Programmstart start = AnwendungStarten(argc, argv);
  if (!start.anwendung) return start.status;
  VelmoraAnwendung& anwendung = *start.anwendung;
  ProgrammVorbereiten();
  anwendung.setWindowIcon(QIcon(QPixmap::fromImage(Programmsymbol(64))));

  Programmfenster fenster = ProgrammfensterErzeugen();
  if (!fenster.vergleich) return kStartFehlgeschlagen;

  fenster.vergleich->show();
  FensterEinpassen(start, fenster.vergleich.get());
  ZoomHinweisZeigen(start, fenster.vergleich.get());
  const int ergebnis = anwendung.exec();
  // A sorting core of a running series cannot be interrupted, and the series
  // keeps nothing that would be lost: end at once instead of waiting for it.
  if (fenster.messreihe->Laeuft()) std::_Exit(ergebnis);
  return ergebnis;
}
