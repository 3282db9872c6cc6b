// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads from a control, through Qt's accessibility
// interface, for the GUI tests of every window.
#include <QAccessible>
#include <QString>
#include <ostream>

inline QString Hoerbar(QObject* objekt, QAccessible::Text art = QAccessible::Name) {
  QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(objekt);
  return schnittstelle ? schnittstelle->text(art) : QStringLiteral("<keine Schnittstelle>");
}
