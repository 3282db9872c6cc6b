#pragma once
class QCoreApplication;

// Qt's own texts (context menus of edit fields, buttons of standard boxes,
// file dialogs, the command-line help) in German, from the system's Qt
// translation folder. Where the catalogue is missing, Qt's English stays:
// returns whether German was found.
bool QtUebersetzungLaden(QCoreApplication& anwendung);
