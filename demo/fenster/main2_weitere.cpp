// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "&Weitere Verfahren": every method of the table that has no menu of
// its own gets a submenu there, with the same fills as the four method menus.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "demo/fenster/main2.h"
#include "demo/modell/verfahrenstabelle.h"
#include "oberflaeche/meldung.h"

// Builds one submenu per table entry with a non-null weitereMenue, in table order, each holding
// the three fills and "Eigene Werte …"; entries without it are skipped and get nothing here.
void TForm2::WeitereVerfahrenAnlegen() {
  QMenu* weitere = menuBar()->addMenu(QStringLiteral("&Weitere Verfahren"));
  weitere->setObjectName(QStringLiteral("WeitereVerfahren"));
  for (const DemoVerfahren* verfahren : DemoVerfahrenTabelle()) {
    if (!verfahren->weitereMenue) continue;
    const QString kurz = QString::fromLatin1(verfahren->kurz);
    QMenu* menue = weitere->addMenu(QString::fromUtf8(verfahren->weitereMenue));
    menue->setObjectName(kurz);
    struct Fuellung {
      const char* name;
      const char* text;
      void (tsortdemo::*fuellen)();
    };
    // One static table serves every submenu; only the method's kurz, appended to each object name,
    // tells the actions apart, so a kurz "Q" gives ZufaelligQ, AufsteigendQ and AbsteigendQ.
    static constexpr Fuellung kFuellungen[] = {
        {"Zufaellig", "&Zufällig", &tsortdemo::FeldZufaellig},
        {"Aufsteigend", "&Aufsteigend", &tsortdemo::FeldAufsteigend},
        {"Absteigend", "A&bsteigend", &tsortdemo::FeldAbsteigend},
    };
    for (const Fuellung& fuellung : kFuellungen) {
      QAction* aktion = menue->addAction(QString::fromUtf8(fuellung.text));
      aktion->setObjectName(QString::fromLatin1(fuellung.name) + kurz);
      // The method pointer and the fill's member pointer are captured by value; the inner [&]
      // lambda only reads them while AbgesichertAusfuehren runs, and MenueStart then gets the fill
      // together with that method's starten.
      connect(aktion, &QAction::triggered, this, [this, verfahren, f = fuellung.fuellen] {
        AbgesichertAusfuehren([&] { MenueStart(f, verfahren->starten); }, this);
      });
    }
    QAction* eigene = menue->addAction(QStringLiteral("&Eigene Werte …"));
    eigene->setObjectName(QStringLiteral("EigeneWerte") + kurz);
    connect(eigene, &QAction::triggered, this, [this, verfahren] {
      // Passes the method's letter, so the dialog's numbers are sorted by the method of this
      // submenu.
      AbgesichertAusfuehren([&] { EigeneWerteClick(verfahren->buchstabe); }, this);
    });
  }
}
