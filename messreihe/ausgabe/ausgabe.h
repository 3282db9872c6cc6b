// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the series' files (the CSV and the chart) for the window and the
// command line alike.
#include <QByteArray>
#include <QString>
#include <string>

// Writes all of daten or nothing, through the class library's replacement file
// (DateiErsetzen in lib/strom.h, the stack's files are saved the same way): an
// old file stays as it was when writing fails. Normally a new file beside the
// target replaces it; where none can be made there (a folder the user may not
// write, no free inode on the disk), an existing file is written in place,
// with room for its new length made first.
// A target that exists but is no regular file (a device, a pipe, a folder) is
// refused. On failure fehler says why in German.
bool DateiSpeichern(const QByteArray& daten, const QString& datei, QString& fehler);
bool TextSpeichern(const std::string& text, const QString& datei, QString& fehler);

// Whether DateiSpeichern may write the file, asked before a long series so
// that its end is not lost to a name that cannot be written. Empty when it
// may, else why not in German.
QString SpeichernVerhindert(const QString& datei);
