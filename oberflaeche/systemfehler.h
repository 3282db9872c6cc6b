// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's error numbers in German: the one table for every message that
// names why the system refused (a message box, a file that cannot be saved,
// the command line), so that one fault always reads the same.
#include <QString>

// The end of a sentence ("…: kein Platz mehr auf dem Datenträger"); a number
// the table does not know as "Systemfehler Nr. 38".
QString SystemfehlerText(int fehlernummer);
// Whether the table has words for the number.
bool SystemfehlerBekannt(int fehlernummer);
