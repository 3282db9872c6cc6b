// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/anwendung.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "oberflaeche/meldung.h"
#include "oberflaeche/schrift.h"
#include "oberflaeche/uebersetzung.h"

// This base is listed before QApplication in VelmoraAnwendung, so it is constructed first: Qt's
// one reading of the environment happens while it says German.
DeutscheSprache::DeutscheSprache() {
  DeutschFestlegen();
}

VelmoraAnwendung::VelmoraAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
  QtUebersetzungLaden(*this);
  AnwendungsschriftPruefen();
}

bool VelmoraAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  QString text;
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (...) {
    text = FehlerText(std::current_exception());
  }
  // The box is shown after the catch has ended. Then fflush writes out buffered output, because
  // _Exit ends the process with status 3 without running destructors or atexit handlers.
  ZeigeMeldung(MeldungsArt::Fehler, QStringLiteral("Fehler"),
               text + QStringLiteral("\n\nDas Programm wird beendet."));
  std::fflush(nullptr);
  std::_Exit(3);
}
