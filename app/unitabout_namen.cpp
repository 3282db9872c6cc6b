// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/unitabout_namen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/unitabout.h"
#include "oberflaeche/zugang.h"

// Friend of TAboutBox, so it reaches the private controls; every one must already be built, since
// the two button names read the buttons' texts here.
void AboutBoxBenennen(TAboutBox& b) {
  Benennen(&b, "AboutBox");
  Benennen(b.Panel1, "Panel1");
  Benennen(b.ProgramIcon, "ProgramIcon", QStringLiteral("Bild: Mathematik und Informatik"));
  Benennen(b.ProductName, "ProductName");
  Benennen(b.Version, "Version");
  Benennen(b.Autor, "Autor");
  // The accessible name is a fixed word joined with the button's text at call time, so that text
  // must be set before this runs.
  Benennen(b.ButtonWebseite, "ButtonWebseite",
           QStringLiteral("Webseite ") + b.ButtonWebseite->text(),
           QStringLiteral("Öffnet die Webseite im Browser"));
  Benennen(b.ButtonMail, "ButtonMail", QStringLiteral("E-Mail an ") + b.ButtonMail->text(),
           QStringLiteral("Öffnet das E-Mail-Programm"));
  Benennen(b.Label1, "Label1");
  Benennen(b.BitBtnSchliessen, "BitBtnSchliessen", QStringLiteral("Schließen"));
}
