// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers and automation tools find: each control carries its
// name from the window's layout as object name, and a German accessible name
// (and where it helps a description) that a listener understands.
#include <QString>

class QObject;
class QWidget;

void Benennen(QObject* objekt, const char* name);
void Benennen(QWidget* steuerelement, const char* name, const QString& hoerbar,
              const QString& beschreibung = QString());
