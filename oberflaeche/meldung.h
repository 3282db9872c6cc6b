// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box of the program goes through here, so tests can answer
// them without a human and check what was asked.
#include <QString>
#include <exception>
#include <functional>

class QWidget;

enum class MeldungsArt { Information, Fehler };

// Shows a modal box with one "OK" button and returns when it is closed.
void ZeigeMeldung(MeldungsArt art, const QString& titel, const QString& text,
                  QWidget* eltern = nullptr);

// Replaces the box by a call (tests); an empty function restores the box.
using MeldungsAbfang = std::function<void(MeldungsArt, const QString& titel, const QString& text)>;
void MeldungsAbfangSetzen(MeldungsAbfang abfang);

// The German words for an error: lack of memory and refusals of the operating
// system in the user's language, not the C++ library's English; the
// program's own errors carry their German text already.
QString FehlerText(const std::exception_ptr& fehler);

// Runs a handler and shows whatever it throws in the box "Fehler". Qt's event
// code must never be unwound by an exception, so every handler that Qt calls
// runs through here.
void AbgesichertAusfuehren(const std::function<void()>& handler, QWidget* eltern = nullptr);

// A slot for connect(): the window's handler, its errors caught at its edge.
template <class Fenster, class... Argumente>
auto Abgesichert(Fenster* fenster, void (Fenster::*handler)(Argumente...)) {
  return [fenster, handler](Argumente... argumente) {
    AbgesichertAusfuehren([&] { (fenster->*handler)(argumente...); }, fenster);
  };
}
