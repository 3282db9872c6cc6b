// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/befehlszeile.h"

#include <QCommandLineParser>

namespace {

// The option as the user wrote it, not as the parser names it; its value
// after "=" is left out.
QString WieGeschrieben(const QStringList& argumente, const QString& name) {
  // Starts at 1 to skip the program's path and stops at "--", after which nothing is an option.
  // "--farbe=rot" is cut to "--farbe" and matches the name "farbe" with two dashes; "-geometri"
  // matches "geometri" with one.
  for (qsizetype i = 1; i < argumente.size(); ++i) {
    const QString& argument = argumente[i];
    if (argument == QLatin1String("--")) break;
    const QString option = argument.section(QLatin1Char('='), 0, 0);
    if (option == QLatin1Char('-') + name || option == QLatin1String("--") + name) return option;
  }
  // Not found as written: two dashes for a name of several letters, one dash for a single letter.
  return (name.size() > 1 ? QStringLiteral("--") : QStringLiteral("-")) + name;
}

}  // namespace

QString BefehlszeilenFehler(const QString& programm, const QString& text) {
  return QStringLiteral("%1: %2\n„%1 --help“ zeigt, was %1 versteht.\n").arg(programm, text);
}

QString ParserFehler(const QCommandLineParser& parser, const QStringList& argumente) {
  const QStringList unbekannt = parser.unknownOptionNames();
  // Only the first unknown option is named; without one, the parser's own text stands.
  if (unbekannt.isEmpty()) return parser.errorText();
  return QStringLiteral("Die Option „%1“ gibt es nicht.")
      .arg(WieGeschrieben(argumente, unbekannt.first()));
}

QString UnerwartetesArgument(const QString& programm, const QString& argument) {
  return QStringLiteral(
             "Mit „%1“ kann %2 nichts anfangen: es erwartet keine Dateien oder Wörter, nur "
             "Optionen.")
      .arg(argument, programm);
}

QString HilfeText(const QCommandLineParser& parser, const QStringList& argumente,
                  const QString& programm) {
  QString text = parser.helpText();
  // "Aufruf: velmora [Optionen]", not the path the program was started by.
  const QString aufgerufen = argumente.value(0);
  // The path is replaced only where it appears before the first newline, in the usage line. An
  // empty argv[0] would match at position 0, hence the isEmpty check.
  const qsizetype stelle = text.indexOf(aufgerufen);
  if (!aufgerufen.isEmpty() && stelle >= 0 && stelle < text.indexOf(QLatin1Char('\n'))) {
    text.replace(stelle, aufgerufen.size(), programm);
  }
  return text;
}
