// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What velmora and velmora-messreihe say about their command lines, in one
// wording: a user who knows one program's messages knows the other's.
#include <QString>
#include <QStringList>

class QCommandLineParser;

// "programm: text" and where help is found, each line ending in a newline.
QString BefehlszeilenFehler(const QString& programm, const QString& text);

// Why the parser refused the arguments (the program's name first): an
// unknown option quoted as the user wrote it ("-geometri", "--farbe"),
// otherwise Qt's own German text (a value missing after an option).
QString ParserFehler(const QCommandLineParser& parser, const QStringList& argumente);

// A word or file on a command line that takes only options.
QString UnerwartetesArgument(const QString& programm, const QString& argument);

// The parser's help with the program's name instead of the path it was started by.
QString HilfeText(const QCommandLineParser& parser, const QStringList& argumente,
                  const QString& programm);
