#include "oberflaeche/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtUebersetzungLaden(QCoreApplication& anwendung) {
  // The program speaks German whatever the desktop's language is, so its
  // boxes and menus must not switch to another one halfway.
  auto* uebersetzer = new QTranslator(&anwendung);
  if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzer;
    return false;
  }
  QCoreApplication::installTranslator(uebersetzer);
  return true;
}
