// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers and automation find in the three windows, read through
// Qt's accessibility interface, and Qt's own texts in German.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/unitabout.h"
#include "demo/fenster/main2.h"
#include "tests/gemeinsam/kinder.h"
#include "tests/gemeinsam/zugang_hoeren.h"
#include "vergleich/fenster/main1.h"

// Readable failure messages for the texts the tests compare.
void PrintTo(const QString& text, std::ostream* aus) {
  *aus << '"' << text.toStdString() << '"';
}

namespace {

// Each test gets fresh windows: the demonstration window is built on the comparison window's
// demonstration model and given that window. The members are destroyed in reverse order, so the
// info box and then the demonstration window go before the comparison window.
class ZugangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form1 = std::make_unique<TForm1>();
    form2 = std::make_unique<TForm2>(form1->SortDemo(), form1.get());
    about = std::make_unique<TAboutBox>();
  }
  std::unique_ptr<TForm1> form1;
  std::unique_ptr<TForm2> form2;
  std::unique_ptr<TAboutBox> about;
};

// The context menu of a read-only edit, opened as a right click opens it.
TEST_F(ZugangTest, ContextMenuOfAReadOnlyEditIsGerman) {
  form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
  QLineEdit* feld = Kind<QLineEdit>(*form1, "EditAnzAlle");
  ASSERT_TRUE(feld->isReadOnly());
  // The event is marked as a mouse event at local point (5,5) with the matching global point. It
  // goes straight to the edit, so no real pointer is needed, and the edit builds its standard
  // context menu.
  QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                feld->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(feld, &rechtsklick);
  // The menu may appear only after the event returns, so the test waits until Qt reports an active
  // popup.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menue, nullptr);
  QStringList eintraege;
  for (QAction* a : menue->actions()) {
    // Only the text before the first tab is kept, so a shortcut column after the tab does not take
    // part in the comparison.
    if (!a->isSeparator()) eintraege << a->text().section(QLatin1Char('\t'), 0, 0);
  }
  // The menu is closed before the checks, so a failing expectation leaves no open popup for the
  // next test.
  menue->close();
  EXPECT_TRUE(eintraege.contains(QStringLiteral("&Kopieren"))) << eintraege.join('|').toStdString();
  EXPECT_TRUE(eintraege.contains(QStringLiteral("Alles auswählen")))
      << eintraege.join('|').toStdString();
  // The English text must be absent as well, so a menu that held both languages would still fail.
  EXPECT_FALSE(eintraege.contains(QStringLiteral("&Copy")));
}

// The button box builds its standard buttons with Qt's own texts, so this checks that they come
// out in German.
TEST_F(ZugangTest, StandardButtonsAreGerman) {
  QDialogButtonBox knoepfe(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
  EXPECT_EQ(knoepfe.button(QDialogButtonBox::Save)->text(), "Speichern");
}

// One row of the name table: a widget's object name and the text a screen reader should hear for
// it.
struct Erwartet {
  const char* objektname;
  const char* hoerbar;  // nullptr: only the object name is checked
};

TEST_F(ZugangTest, ComparisonWindowControlsCarryLayoutNamesAndGermanAccessibleNames) {
  // Every name must be found below the comparison window. Rows with a null second field check only
  // that the widget exists, which keeps layout names such as PanelInit from disappearing
  // unnoticed.
  const Erwartet kTabelle[] = {
      {"EditBubble", "Bubble-Sort, Zeit"},
      {"EditShaker", "Shaker-Sort, Zeit"},
      {"EditAuswahl", "Direktes Auswählen, Zeit"},
      {"EditEinOhneM", "Direktes Einfügen ohne Marke, Zeit"},
      {"EditEinMitM", "Direktes Einfügen mit Marke, Zeit"},
      {"EditEinMitBS", "Direktes Einfügen mit binärem Suchen, Zeit"},
      {"EditShell", "Shell-Sort ohne Marke, Zeit"},
      {"EditHeap", "Heap-Sort, Zeit"},
      {"EditQuick", "Quick-Sort, Zeit"},
      {"EditAnzAlle", "Anzahl der Elemente für alle Verfahren"},
      {"EditAnzHoeher", "Anzahl der Elemente nur für höhere Verfahren"},
      {"UpDownAlle", "Anzahl für alle Verfahren ändern"},
      {"UpDownHoeher", "Anzahl für höhere Verfahren ändern"},
      {"BitBtnWeiter", "Weiter"},
      {"BitBtnAbbruch", "Abbrechen"},
      {"Memo", "Auflistung des Feldes"},
      {"StatusBar", "Statuszeile"},
      {"PanelInit", nullptr},
      {"RadioGroup", "Initialisieren (20.000.000 Elemente)"},
      {"RadioButtonAufsteigend", "Aufsteigend füllen"},
      {"RadioButtonAbsteigend", "Absteigend füllen"},
      {"RadioButtonZufaellig", "Zufällig füllen"},
      {"BitBtnOk", "OK, Feld füllen"},
      {"LabelEinfach", "Einfache Verfahren"},
      {"LabelBubble", "Bubble-Sort"},
      {"LabelShaker", nullptr},
      {"LabelAuswahl", nullptr},
      {"LabelEinOhne1", nullptr},
      {"LabelEinOhne2", "ohne Marke"},
      {"LabelEinMit1", nullptr},
      {"LabelEinMit2", nullptr},
      {"LabelEinMitBS1", nullptr},
      {"LabelEinMitBS2", "mit binärem Suchen"},
      {"LabelShell", nullptr},
      {"LabelHoeher", nullptr},
      {"LabelHeap", nullptr},
      {"LabelQuick", nullptr},
      {"LabelAnzAlle1", nullptr},
      {"LabelAnzAlle2", "(50.000 - 300.000)"},
      {"LabelAnzHoeher1", nullptr},
      {"LabelAnzHoeher2", nullptr},
      {"LabelAbbruch", nullptr},
      {"MainMenu1", nullptr},
      {"Vergleich", nullptr},
  };
  EXPECT_EQ(form1->objectName(), "Form1");
  for (const Erwartet& e : kTabelle) {
    SCOPED_TRACE(e.objektname);
    // findChild searches all descendants, so widgets nested in panels or group boxes are found by
    // name alone.
    auto* w = form1->findChild<QWidget*>(QString::fromLatin1(e.objektname));
    // SCOPED_TRACE puts the row's object name into any failure message, and the assertion ends the
    // test before a missing widget is used.
    ASSERT_NE(w, nullptr);
    if (e.hoerbar) {
      EXPECT_EQ(Hoerbar(w), QString::fromUtf8(e.hoerbar));
    }
  }
  // Menu entries are actions, not widgets, so they are looked up as QAction by object name;
  // "Hhere" is the name as it stands.
  for (const char* eintrag :
       {"Initialisieren", "Alle", "Hhere", "Zeigen", "Info", "Demonstration", "Beenden"}) {
    EXPECT_NE(form1->findChild<QAction*>(QString::fromLatin1(eintrag)), nullptr) << eintrag;
  }
  // The two arrows of a pair say which way they move which count.
  EXPECT_EQ(Hoerbar(Kind<TUpDown>(*form1, "UpDownAlle")->PfeilAuf()),
            "Anzahl für alle Verfahren erhöhen");
  EXPECT_EQ(Hoerbar(Kind<TUpDown>(*form1, "UpDownHoeher")->PfeilAb()),
            "Anzahl für höhere Verfahren verringern");
}

TEST_F(ZugangTest, DemonstrationWindowAndInfoBoxCarryLayoutNames) {
  EXPECT_EQ(form2->objectName(), "Form2");
  for (const char* name :
       {"SortierInfo",   "ButtonZurueck", "PanelDemo", "BitBtnWeiter", "BitBtnAbbruch",
        "Meldung",       "MainMenu2",     "GroupBoxV", "GroupBoxH",    "GroupBox1",
        "GroupBox8",     "ShapeV",        "ShapeH",    "Shape1",       "Shape8",
        "Label1",        "Label2",        "Label3",    "Label10",      "BubbleSort",
        "SelectionSort", "InsertionSort", "QuickSort"}) {
    EXPECT_NE(form2->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  }
  // Labels 1 and 2 stand under V and H, Label3 under element 1.
  EXPECT_EQ(Hoerbar(form2->findChild<QWidget*>("Label1")), "Hilfszelle V");
  EXPECT_EQ(Hoerbar(form2->findChild<QWidget*>("Label3")), "Index 1");
  EXPECT_EQ(Hoerbar(form2->findChild<QWidget*>("GroupBox3")), "Element 3");
  EXPECT_EQ(Hoerbar(form2->findChild<QWidget*>("Meldung")), "Erklärung des Schritts");

  EXPECT_EQ(about->objectName(), "AboutBox");
  for (const char* name : {"Panel1", "ProgramIcon", "ProductName", "Version", "ButtonWebseite",
                           "ButtonMail", "Label1", "BitBtnSchliessen"}) {
    EXPECT_NE(about->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  }
  // The website button's accessible name is "Webseite " followed by its visible text, whatever
  // that text is, so the check holds when the shown text changes.
  EXPECT_EQ(Hoerbar(Kind<QPushButton>(*about, "ButtonWebseite")),
            "Webseite " + Kind<QPushButton>(*about, "ButtonWebseite")->text());
}

// Whatever is added later: no edit field or button of the program's windows
// stays silent for a screen reader. Qt's own inner parts are left out.
TEST_F(ZugangTest, EveryEditAndButtonHasAnAccessibleName) {
  // The casts give the braced list one common type, QWidget*, for the loop variable.
  for (QWidget* fenster : {static_cast<QWidget*>(form1.get()), static_cast<QWidget*>(form2.get()),
                           static_cast<QWidget*>(about.get())}) {
    QList<QWidget*> steuerelemente;
    for (QLineEdit* e : fenster->findChildren<QLineEdit*>()) steuerelemente << e;
    for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>()) steuerelemente << k;
    for (QWidget* w : steuerelemente) {
      // Object names beginning with "qt_" are skipped; the test reads them as Qt's own inner
      // parts.
      if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
      // Trimming counts a name that holds only whitespace as silent too.
      EXPECT_FALSE(Hoerbar(w).trimmed().isEmpty())
          << fenster->objectName().toStdString() << ": " << w->metaObject()->className() << " "
          << w->objectName().toStdString();
    }
  }
}

TEST_F(ZugangTest, TimeFieldDescribesTheExactSeconds) {
  // The model hands over the rounded time for display and the exact seconds. The exact seconds
  // become the accessible description, "1,234 s" read as "1,234 Sekunden", and the displayed text
  // "00:00:01" is the value.
  form1->ErgebnisSetzen(Methode::Heap, "00:00:01", "1,234 s");
  EXPECT_EQ(Hoerbar(Kind<QLineEdit>(*form1, "EditHeap"), QAccessible::Description),
            "1,234 Sekunden");
  EXPECT_EQ(Hoerbar(Kind<QLineEdit>(*form1, "EditHeap"), QAccessible::Value), "00:00:01");
  // A new run empties the fields, and with them what a listener hears.
  form1->ErgebnisSetzen(Methode::Heap, "", "");
  // Emptying both fields also empties the description, so a listener hears no figure left over
  // from the run before.
  EXPECT_EQ(Hoerbar(Kind<QLineEdit>(*form1, "EditHeap"), QAccessible::Description), "");
}

}  // namespace
