#pragma once
// Writes the series' CSV file for the window and the command line alike.
#include <QString>
#include <string>

// Writes all of text or nothing: an old file stays as it was when writing
// fails. On failure fehler says why in German.
bool TextSpeichern(const std::string& text, const QString& datei, QString& fehler);
