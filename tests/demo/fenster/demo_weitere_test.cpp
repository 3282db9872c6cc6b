// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "&Weitere Verfahren" of the real demonstration window: a submenu
// for every further method of the table, reached with the keyboard as a user
// reaches it, each starting its method on the fill it names.
#include <QLineEdit>
#include <QTimer>

#include "demo/fenster/eigenewerte.h"
#include "demo/modell/verfahrenstabelle.h"
#include "tests/demo/fenster/fenster_hilfen.h"

namespace {

// The further methods and the captions of their submenus; a branch shows
// those of its rows that it has.
struct Weiteres {
  char buchstabe;
  const char* titel;
  Qt::Key taste;  // the access key of the caption
};
constexpr Weiteres kWeitere[] = {
    {'K', "&Shaker-Sort", Qt::Key_S},      {'O', "Einfügen &ohne Marke", Qt::Key_O},
    {'N', "&Binäres Einfügen", Qt::Key_B}, {'L', "S&hell-Sort", Qt::Key_H},
    {'P', "H&eap-Sort", Qt::Key_E},
};

std::vector<const DemoVerfahren*> WeitereZeilen() {
  std::vector<const DemoVerfahren*> zeilen;
  for (const DemoVerfahren* verfahren : DemoVerfahrenTabelle()) {
    if (verfahren->weitereMenue) zeilen.push_back(verfahren);
  }
  return zeilen;
}

const Weiteres* Erwartet(char buchstabe) {
  for (const Weiteres& w : kWeitere) {
    if (w.buchstabe == buchstabe) return &w;
  }
  return nullptr;
}

class WeitereTest : public FensterTest {
 protected:
  // Alt+W, the submenu's key, the entry's key: three popups deep and out.
  void Waehlen(Qt::Key untermenue, Qt::Key punkt) {
    QTest::keyClick(&form, Qt::Key_W, Qt::AltModifier);
    ASSERT_TRUE(
        Warten([&] { return QApplication::activePopupWidget() == teile.WeitereVerfahren; }));
    QTest::keyClick(teile.WeitereVerfahren, untermenue);
    ASSERT_TRUE(Warten([&] {
      QWidget* oben = QApplication::activePopupWidget();
      return oben != nullptr && oben != teile.WeitereVerfahren;
    }));
    QTest::keyClick(QApplication::activePopupWidget(), punkt);
    ASSERT_TRUE(Warten([&] { return QApplication::activePopupWidget() == nullptr; }));
    QCoreApplication::processEvents();
    form.activateWindow();
    ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &form; }));
  }
};

TEST_F(WeitereTest, MenuStandsBetweenQuickSortAndAblaufWithOneSubmenuPerFurtherMethod) {
  const QList<QAction*> leiste = form.menuBar()->actions();
  const qsizetype platz = leiste.indexOf(teile.WeitereVerfahren->menuAction());
  ASSERT_GT(platz, 0);
  EXPECT_EQ(leiste[platz - 1], teile.QuickSort->menuAction());
  ASSERT_LT(platz + 1, leiste.size());
  EXPECT_EQ(leiste[platz + 1], teile.Ablauf->menuAction());
  EXPECT_EQ(teile.WeitereVerfahren->title(), QStringLiteral("&Weitere Verfahren"));

  // The four methods with menus of their own are not repeated here.
  const std::vector<const DemoVerfahren*> zeilen = WeitereZeilen();
  const QList<QAction*> unter = teile.WeitereVerfahren->actions();
  ASSERT_EQ(unter.size(), static_cast<qsizetype>(zeilen.size()));
  const QStringList fuellungen = {QStringLiteral("&Zufällig"), QStringLiteral("&Aufsteigend"),
                                  QStringLiteral("A&bsteigend"), QStringLiteral("&Eigene Werte …")};
  for (size_t k = 0; k < zeilen.size(); ++k) {
    const Weiteres* erwartet = Erwartet(zeilen[k]->buchstabe);
    ASSERT_NE(erwartet, nullptr) << zeilen[k]->name;
    QMenu* menue = unter[static_cast<qsizetype>(k)]->menu();
    ASSERT_NE(menue, nullptr) << zeilen[k]->name;
    EXPECT_EQ(menue->title(), QString::fromUtf8(erwartet->titel));
    QStringList texte;
    for (QAction* a : menue->actions()) texte << a->text();
    EXPECT_EQ(texte, fuellungen) << zeilen[k]->name;
  }
}

// Each fill of each submenu fills as the four methods' menus do and starts
// that method; a start from the menu interrupts whatever was running.
TEST_F(WeitereTest, EachFillStartsItsMethodOnThatFill) {
  Zeigen();
  struct Fall {
    Qt::Key taste;
    std::array<uint8_t, 8> feld;  // empty: random
  };
  const Fall faelle[] = {
      {Qt::Key_A, {10, 20, 30, 40, 50, 60, 70, 80}},
      {Qt::Key_B, {80, 70, 60, 50, 40, 30, 20, 10}},
      {Qt::Key_Z, {}},
  };
  for (const DemoVerfahren* verfahren : WeitereZeilen()) {
    const Weiteres* erwartet = Erwartet(verfahren->buchstabe);
    ASSERT_NE(erwartet, nullptr);
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::string(verfahren->name) + " " + std::to_string(fall.taste));
      // Another method first, a step in: the menu start replaces it.
      teile.AufsteigendBubble->trigger();
      teile.BitBtnWeiter->click();
      Waehlen(erwartet->taste, fall.taste);
      EXPECT_EQ(demo.Verfahren, verfahren->buchstabe);
      EXPECT_EQ(teile.SortierInfo->text(), QString::fromUtf8(verfahren->name));
      EXPECT_TRUE(teile.BitBtnWeiter->isEnabled());
      EXPECT_TRUE(teile.BitBtnAbbruch->isEnabled());
      EXPECT_FALSE(Memo().isEmpty());
      if (fall.feld[0] != 0) {
        // The start shows the fill before any element moves.
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(Balken(k)->height(), fall.feld[k - 1]) << k;
      }
      // It runs to its end and clears the window as every method does.
      for (int druck = 0; druck < 500 && !demo.Fertig; ++druck) teile.BitBtnWeiter->click();
      ASSERT_TRUE(demo.Fertig);
      for (int k = 1; k < 8; ++k) EXPECT_LE(demo.Feld[k], demo.Feld[k + 1]) << k;
      teile.BitBtnWeiter->click();
      EXPECT_EQ(teile.SortierInfo->text(), QString());
      EXPECT_FALSE(teile.BitBtnWeiter->isEnabled());
    }
  }
}

TEST_F(WeitereTest, OwnValuesOpenTheDialogForThatMethodAndStartItOnThem) {
  Zeigen();
  for (const DemoVerfahren* verfahren : WeitereZeilen()) {
    SCOPED_TRACE(verfahren->name);
    const Weiteres* erwartet = Erwartet(verfahren->buchstabe);
    ASSERT_NE(erwartet, nullptr);
    Waehlen(erwartet->taste, Qt::Key_E);
    TEigeneWerte& dialog = *teile.EigeneWerteDialog;
    ASSERT_TRUE(Warten([&] { return dialog.isVisible(); }));
    EXPECT_EQ(dialog.windowTitle(),
              QStringLiteral("Eigene Werte für ") + QString::fromUtf8(verfahren->name));
    const char* zahlen[8] = {"500", "7", "42", "7", "1000", "3", "99", "8"};
    for (size_t k = 0; k < 8; ++k) {
      Kind<QLineEdit>(dialog, ("EigenerWert" + std::to_string(k + 1)).c_str())
          ->setText(QString::fromLatin1(zahlen[k]));
    }
    dialog.accept();
    ASSERT_TRUE(Warten([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(demo.Verfahren, verfahren->buchstabe);
    EXPECT_EQ(teile.SortierInfo->text(), QString::fromUtf8(verfahren->name));
    // Heights by rank: 3 is the smallest, 1000 the largest.
    EXPECT_EQ(Balken(6)->toolTip(), QStringLiteral("3"));
    EXPECT_EQ(Balken(5)->toolTip(), QStringLiteral("1000"));
    teile.BitBtnAbbruch->click();
    form.activateWindow();
    ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &form; }));
  }
}

}  // namespace

namespace {

// Automatic play and the step back in the window, as for the four: Space
// plays to the final message and stops there, Backspace goes back a press.
TEST_F(WeitereTest, AutomaticPlayAndStepBackRunOverEachFurtherMethod) {
  Zeigen();
  for (const DemoVerfahren* verfahren : WeitereZeilen()) {
    SCOPED_TRACE(verfahren->name);
    const Weiteres* erwartet = Erwartet(verfahren->buchstabe);
    ASSERT_NE(erwartet, nullptr);
    Waehlen(erwartet->taste, Qt::Key_B);
    const QString erste = Memo();
    QTest::mouseClick(teile.BitBtnWeiter, Qt::LeftButton);
    ASSERT_TRUE(teile.SchrittZurueck->isEnabled());
    QTest::keyClick(&form, Qt::Key_Backspace);
    EXPECT_EQ(Memo(), erste);
    EXPECT_FALSE(teile.SchrittZurueck->isEnabled());

    teile.Automatik->setInterval(1);
    QTest::keyClick(&form, Qt::Key_Space);
    EXPECT_TRUE(teile.Automatisch->isChecked());
    ASSERT_TRUE(Warten([&] { return demo.Fertig; }));
    EXPECT_FALSE(teile.Automatik->isActive());
    const QString schluss = Memo();
    EXPECT_TRUE(schluss.contains(QStringLiteral("das Feld ist sortiert\nAnzahl der Vergleiche")))
        << schluss.toStdString();
    for (int k = 1; k < 8; ++k) EXPECT_LE(demo.Feld[k], demo.Feld[k + 1]) << k;
    // Back two presses and play again: the same end.
    QTest::keyClick(&form, Qt::Key_Backspace);
    QTest::keyClick(&form, Qt::Key_Backspace);
    ASSERT_FALSE(demo.Fertig);
    QTest::keyClick(&form, Qt::Key_Space);
    ASSERT_TRUE(Warten([&] { return demo.Fertig; }));
    EXPECT_EQ(Memo(), schluss);
    teile.Automatik->setInterval(700);
  }
}

}  // namespace
