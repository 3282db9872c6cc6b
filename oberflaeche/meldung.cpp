// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/meldung.h"

#include <QMessageBox>
#include <cerrno>
#include <new>
#include <system_error>

#include "oberflaeche/systemfehler.h"

namespace {
MeldungsAbfang& Abfang() {
  static MeldungsAbfang abfang;
  return abfang;
}

// Errors of other categories (a library's own) have no words in the table.
QString Systemgrund(const std::error_code& code) {
  if (code.category() == std::generic_category() || code.category() == std::system_category()) {
    return SystemfehlerText(code.value());
  }
  return QStringLiteral("Systemfehler Nr. %1").arg(code.value());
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

QString FehlerText(const std::exception_ptr& fehler) {
  try {
    std::rethrow_exception(fehler);
  } catch (const std::bad_alloc&) {
    return QStringLiteral("Nicht genügend Arbeitsspeicher frei. Der Befehl wurde abgebrochen.");
  } catch (const std::system_error& f) {
    return QStringLiteral("Das Betriebssystem hat den Befehl abgelehnt: %1.")
        .arg(Systemgrund(f.code()));
  } catch (const std::exception& f) {
    return QString::fromUtf8(f.what());
  } catch (...) {
    return QStringLiteral("Unbekannter Fehler");
  }
}

void AbgesichertAusfuehren(const std::function<void()>& handler, QWidget* eltern) {
  QString text;
  try {
    handler();
    return;
  } catch (...) {
    text = FehlerText(std::current_exception());
  }
  // The box runs its own event loop, outside the catch: an error inside it
  // meets its own handler's edge, not this half-finished one.
  ZeigeMeldung(MeldungsArt::Fehler, QStringLiteral("Fehler"), text, eltern);
}
