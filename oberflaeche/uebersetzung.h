// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QCoreApplication;

// Qt's own texts (context menus of edit fields, buttons of standard boxes,
// file dialogs, the command-line help) in German, from the system's Qt
// translation folder. Where the catalogue is missing, Qt's English stays:
// returns whether German was found.
bool QtUebersetzungLaden(QCoreApplication& anwendung);

// Numbers and dates in German whatever the desktop's language: Qt's default
// locale and the system locale, with which Qt's own dialogs write file sizes
// and dates; and Qt's own dialogs in place of the platform's, which follow
// the desktop's language. Qt reads the system locale once, at its first use:
// call this before any QLocale is made (VelmoraAnwendung does).
void DeutschFestlegen();
