#pragma once
// Every message box of the program goes through here, so tests can answer
// them without a human and check what was asked.
#include <QString>
#include <functional>

class QWidget;

enum class MeldungsArt { Information, Fehler };

// Shows a modal box with one "OK" button and returns when it is closed.
void ZeigeMeldung(MeldungsArt art, const QString& titel, const QString& text,
                  QWidget* eltern = nullptr);

// Replaces the box by a call (tests); an empty function restores the box.
using MeldungsAbfang = std::function<void(MeldungsArt, const QString& titel, const QString& text)>;
void MeldungsAbfangSetzen(MeldungsAbfang abfang);
