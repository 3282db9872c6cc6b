/*
 * Writes text through QSaveFile, so the target changes only when opening, writing every byte and
 * committing all succeed; otherwise fehler gets the reason in German.
 */
#include "messreihe/ausgabe.h"

#include <QSaveFile>

bool TextSpeichern(const std::string& text, const QString& datei, QString& fehler) {
  QSaveFile ziel(datei);
  const auto laenge = static_cast<qint64>(text.size());
  if (ziel.open(QIODevice::WriteOnly) && ziel.write(text.data(), laenge) == laenge &&
      ziel.commit()) {
    return true;
  }
  fehler = QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben: %2")
               .arg(datei, ziel.errorString());
  return false;
}
