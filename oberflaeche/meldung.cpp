#include "meldung.h"

#include <QMessageBox>

namespace {
MeldungsAbfang& Abfang() {
  static MeldungsAbfang abfang;
  return abfang;
}
}  // namespace

void MeldungsAbfangSetzen(MeldungsAbfang abfang) {
  Abfang() = std::move(abfang);
}

void ZeigeMeldung(MeldungsArt art, const QString& titel, const QString& text, QWidget* eltern) {
  if (Abfang()) {
    Abfang()(art, titel, text);
    return;
  }
  QMessageBox box(art == MeldungsArt::Fehler ? QMessageBox::Critical : QMessageBox::Information,
                  titel, text, QMessageBox::Ok, eltern);
  box.exec();
}
