// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/uebersetzung.h"

#include <QByteArray>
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

void DeutschFestlegen() {
  // For Qt's one reading of the environment it says German (LANGUAGE would
  // outvote LC_ALL); then it is as it was, so that the C library and the
  // programs started from here (the browser of the Info box) keep the user's.
  struct Variable {
    const char* name;
    const char* deutsch;
    bool gesetzt;
    QByteArray vorher;
  };
  Variable variablen[] = {{"LC_ALL", "de_DE.UTF-8", false, {}},
                          {"LANGUAGE", "de_DE:de", false, {}}};
  for (Variable& v : variablen) {
    v.gesetzt = qEnvironmentVariableIsSet(v.name);
    v.vorher = qgetenv(v.name);
    qputenv(v.name, v.deutsch);
  }
  (void)QLocale::system();
  for (const Variable& v : variablen) {
    if (v.gesetzt) {
      qputenv(v.name, v.vorher);
    } else {
      qunsetenv(v.name);
    }
  }
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}
