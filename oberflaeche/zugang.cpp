// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/zugang.h"

#include <QWidget>

void Benennen(QObject* objekt, const char* name) {
  objekt->setObjectName(QString::fromLatin1(name));
}

void Benennen(QWidget* steuerelement, const char* name, const QString& hoerbar,
              const QString& beschreibung) {
  // The cast routes to the QObject overload, so widgets get their object name the same way as
  // plain objects.
  Benennen(static_cast<QObject*>(steuerelement), name);
  steuerelement->setAccessibleName(hoerbar);
  // An empty description leaves whatever description the widget already has in place.
  if (!beschreibung.isEmpty()) steuerelement->setAccessibleDescription(beschreibung);
}
