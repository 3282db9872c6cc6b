// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/ausgabe/ausgabe.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "lib/strom.h"
#include "oberflaeche/systemfehler.h"

namespace {

QString Meldung(const QString& datei, const QString& grund) {
  return QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben: %2.").arg(datei, grund);
}

QString KeineDatei(const QString& datei) {
  return QStringLiteral("„%1“ ist keine gewöhnliche Datei; bitte einen anderen Namen wählen.")
      .arg(datei);
}

}  // namespace

// Runs DateiSpeichern's checks without writing anything. An existing target is judged by the file
// alone, since it may be written in place; a new one needs a folder that exists and is writable.
QString SpeichernVerhindert(const QString& datei) {
  const QFileInfo info(datei);
  if (info.exists()) {
    if (!info.isFile()) return KeineDatei(datei);
    if (!info.isWritable()) return Meldung(datei, SystemfehlerText(EACCES));
    return {};
  }
  const QFileInfo ordner(info.absolutePath());
  if (!ordner.isDir()) return Meldung(datei, SystemfehlerText(ENOENT));
  if (!ordner.isWritable()) return Meldung(datei, SystemfehlerText(EACCES));
  return {};
}

bool DateiSpeichern(const QByteArray& daten, const QString& datei, QString& fehler) {
  const QFileInfo info(datei);
  // A device or a pipe would be written to without end; the library's replacement writes one
  // directly, as the stack's files may be.
  if (info.exists() && !info.isFile()) {
    fehler = KeineDatei(datei);
    return false;
  }
  // The name is passed in the file system's 8-bit encoding. DateiErsetzen returns 0 on success;
  // otherwise it returns a number that SystemfehlerText turns into the reason, as with the errno
  // values above.
  const int nummer = DateiErsetzen(QFile::encodeName(datei).toStdString(),
                                   std::string_view(daten.constData(), daten.size()));
  if (nummer == 0) return true;
  fehler = Meldung(datei, SystemfehlerText(nummer));
  return false;
}

bool TextSpeichern(const std::string& text, const QString& datei, QString& fehler) {
  // The string's bytes are passed on unchanged.
  return DateiSpeichern(QByteArray::fromStdString(text), datei, fehler);
}
