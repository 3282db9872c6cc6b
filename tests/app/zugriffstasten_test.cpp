// SPDX-License-Identifier: GPL-3.0-or-later
// Access keys (Alt plus the underlined letter) are unique in every window
// and in every menu of the program: a key used twice only moves the focus
// between its owners instead of pressing the button or opening the menu.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <memory>

#include "app/unitabout.h"
#include "demo/fenster/main2.h"
#include "messreihe/fenster/messreihefenster.h"
#include "vergleich/fenster/main1.h"

namespace {

// Key → the texts that carry it.
using Tasten = QMap<QString, QStringList>;

void Eintragen(Tasten& tasten, const QString& text) {
  const QKeySequence taste = QKeySequence::mnemonic(text);
  if (!taste.isEmpty()) tasten[taste.toString()].append(text);
}

QString Doppelte(const Tasten& tasten) {
  QStringList doppelt;
  for (auto it = tasten.begin(); it != tasten.end(); ++it) {
    if (it->size() > 1) doppelt << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(", "));
  }
  return doppelt.join(QStringLiteral("; "));
}

// Every menu below the bar or a menu, each checked on its own.
void MenueDurchgehen(QMenu* menue, QStringList& fehler) {
  Tasten tasten;
  for (QAction* aktion : menue->actions()) {
    if (aktion->isSeparator() || !aktion->isVisible()) continue;
    Eintragen(tasten, aktion->text());
    if (aktion->menu()) MenueDurchgehen(aktion->menu(), fehler);
  }
  const QString doppelt = Doppelte(tasten);
  if (!doppelt.isEmpty()) fehler << QStringLiteral("menu \"%1\": %2").arg(menue->title(), doppelt);
}

// One window: its buttons, labels, group boxes, tabs and menu bar share the
// keys; a dialog of its own is a window of its own.
void Sammeln(QWidget* widget, QWidget* fenster, Tasten& tasten, QList<QWidget*>& weitere,
             QStringList& fehler) {
  if (widget != fenster && widget->isWindow()) {
    if (!qobject_cast<QMenu*>(widget)) weitere << widget;
    return;
  }
  if (auto* knopf = qobject_cast<QAbstractButton*>(widget)) Eintragen(tasten, knopf->text());
  if (auto* label = qobject_cast<QLabel*>(widget)) Eintragen(tasten, label->text());
  if (auto* gruppe = qobject_cast<QGroupBox*>(widget)) Eintragen(tasten, gruppe->title());
  if (auto* reiter = qobject_cast<QTabBar*>(widget)) {
    for (int i = 0; i < reiter->count(); ++i) Eintragen(tasten, reiter->tabText(i));
  }
  if (auto* leiste = qobject_cast<QMenuBar*>(widget)) {
    for (QAction* aktion : leiste->actions()) {
      if (!aktion->isVisible()) continue;
      Eintragen(tasten, aktion->text());
      if (aktion->menu()) MenueDurchgehen(aktion->menu(), fehler);
    }
  }
  for (QObject* kind : widget->children()) {
    if (auto* w = qobject_cast<QWidget*>(kind)) Sammeln(w, fenster, tasten, weitere, fehler);
  }
}

QStringList FensterPruefen(QWidget* fenster) {
  QStringList fehler;
  QList<QWidget*> offen{fenster};
  int gesehen = 0;
  while (!offen.isEmpty()) {
    QWidget* w = offen.takeFirst();
    Tasten tasten;
    Sammeln(w, w, tasten, offen, fehler);
    ++gesehen;
    const QString doppelt = Doppelte(tasten);
    if (!doppelt.isEmpty()) {
      fehler << QStringLiteral("window \"%1\" (%2): %3")
                    .arg(w->windowTitle(), w->metaObject()->className(), doppelt);
    }
  }
  return fehler;
}

TEST(ZugriffstastenTest, UniqueInEveryWindowAndMenu) {
  QTemporaryDir ordner;  // the series window reads its last settings
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
  // The windows as the program makes them.
  auto form1 = std::make_unique<TForm1>();
  auto form2 = std::make_unique<TForm2>(form1->SortDemo(), form1.get());
  auto about = std::make_unique<TAboutBox>();
  form1->FensterSetzen(form2.get(), about.get());
  auto messreihe = std::make_unique<TFormMessreihe>(form1->Sperre());
  form1->MessreiheFensterSetzen(messreihe.get());

  int dialoge = 0;
  for (QWidget* fenster :
       {static_cast<QWidget*>(form1.get()), static_cast<QWidget*>(form2.get()),
        static_cast<QWidget*>(about.get()), static_cast<QWidget*>(messreihe.get())}) {
    SCOPED_TRACE(fenster->windowTitle().toStdString());
    const QStringList fehler = FensterPruefen(fenster);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    dialoge += fenster->findChildren<QDialog*>().size();
  }
  // The walk reached the demonstration's dialog for the class's own numbers.
  EXPECT_GE(dialoge, 1);
}

}  // namespace
