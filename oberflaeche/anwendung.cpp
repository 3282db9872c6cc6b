#include "anwendung.h"

#include <exception>

#include "meldung.h"
#include "uebersetzung.h"

VelmoraAnwendung::VelmoraAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
  QtUebersetzungLaden(*this);
}

bool VelmoraAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& fehler) {
    ZeigeMeldung(MeldungsArt::Fehler, QStringLiteral("Fehler"), QString::fromUtf8(fehler.what()));
  } catch (...) {
    ZeigeMeldung(MeldungsArt::Fehler, QStringLiteral("Fehler"),
                 QStringLiteral("Unbekannter Fehler"));
  }
  return false;
}
