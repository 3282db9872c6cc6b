// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/ausgabe/ausgabe.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

namespace {

// The cause in words a user can act on, from the system's error number where there is one.
QString Grund(QFileDevice::FileError art, int fehlernummer, const QString& qtText) {
  switch (fehlernummer) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return QStringLiteral("kein Platz mehr auf dem Datenträger");
    case EACCES:
    case EPERM:
      return QStringLiteral("Zugriff verweigert");
    case EROFS:
      return QStringLiteral("der Datenträger ist schreibgeschützt");
    case ENOENT:
      return QStringLiteral("den Ordner gibt es nicht");
    case EISDIR:
      return QStringLiteral("das ist ein Ordner");
    default:
      break;
  }
  if (art == QFileDevice::ResourceError)
    return QStringLiteral("kein Platz mehr auf dem Datenträger");
  if (art == QFileDevice::PermissionsError) return QStringLiteral("Zugriff verweigert");
  return qtText.isEmpty() ? QStringLiteral("Schreibfehler") : qtText;
}

QString Meldung(const QString& datei, const QString& grund) {
  return QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben: %2.").arg(datei, grund);
}

QString KeineDatei(const QString& datei) {
  return QStringLiteral("„%1“ ist keine gewöhnliche Datei; bitte einen anderen Namen wählen.")
      .arg(datei);
}

// The target's old bytes overwritten and cut to the new length. Room for a longer file is made
// first by writing zeros past its end, so a full disk fails with the old file whole.
bool AmOrtSchreiben(const QByteArray& daten, const QString& datei, QString& grund) {
  QFile ziel(datei);
  if (!ziel.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
    grund = Grund(ziel.error(), errno, ziel.errorString());
    return false;
  }
  const qint64 vorher = ziel.size();
  auto scheitern = [&](int fehlernummer) {
    grund = Grund(ziel.error(), fehlernummer, ziel.errorString());
    return false;
  };
  if (daten.size() > vorher) {
    const QByteArray nullen(64 * 1024, '\0');
    errno = 0;
    bool gut = ziel.seek(vorher);
    for (qint64 rest = daten.size() - vorher; gut && rest > 0;) {
      const qint64 n = std::min<qint64>(rest, nullen.size());
      gut = ziel.write(nullen.constData(), n) == n;
      rest -= n;
    }
    if (!gut) {
      const int fehlernummer = errno;
      ziel.resize(vorher);  // the zeros that fitted go again
      return scheitern(fehlernummer);
    }
  }
  errno = 0;
  if (!ziel.seek(0) || ziel.write(daten) != daten.size() || !ziel.resize(daten.size())) {
    return scheitern(errno);
  }
  ziel.close();
  if (ziel.error() != QFileDevice::NoError) return scheitern(errno);
  return true;
}

}  // namespace

QString SpeichernVerhindert(const QString& datei) {
  const QFileInfo info(datei);
  if (info.exists()) {
    if (!info.isFile()) return KeineDatei(datei);
    if (!info.isWritable()) return Meldung(datei, QStringLiteral("Zugriff verweigert"));
    return {};
  }
  const QFileInfo ordner(info.absolutePath());
  if (!ordner.isDir()) return Meldung(datei, QStringLiteral("den Ordner gibt es nicht"));
  if (!ordner.isWritable()) return Meldung(datei, QStringLiteral("Zugriff verweigert"));
  return {};
}

bool DateiSpeichern(const QByteArray& daten, const QString& datei, QString& fehler) {
  const QFileInfo info(datei);
  // A device or a pipe would be replaced by a regular file, or written to without end.
  if (info.exists() && !info.isFile()) {
    fehler = KeineDatei(datei);
    return false;
  }
  // Unbuffered: a write that does not fit fails at once with the system's reason. A buffered
  // one fails only when the buffer is written out while the file is committed, and that error
  // is lost: the new, empty file took the old one's place.
  QSaveFile ziel(datei);
  errno = 0;
  if (ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    errno = 0;
    if (ziel.write(daten) != daten.size()) {
      const int fehlernummer = errno;
      fehler = Meldung(datei, Grund(ziel.error(), fehlernummer, ziel.errorString()));
      ziel.cancelWriting();
      ziel.commit();  // removes the new file
      return false;
    }
    if (ziel.commit()) return true;
    fehler = Meldung(datei, Grund(ziel.error(), errno, ziel.errorString()));
    return false;
  }
  const int fehlernummer = errno;
  QString grund = Grund(ziel.error(), fehlernummer, ziel.errorString());
  // No new file beside it: an existing one is written in place, as a plain write would.
  if (info.exists() && AmOrtSchreiben(daten, datei, grund)) return true;
  fehler = Meldung(datei, grund);
  return false;
}

bool TextSpeichern(const std::string& text, const QString& datei, QString& fehler) {
  return DateiSpeichern(QByteArray::fromStdString(text), datei, fehler);
}
