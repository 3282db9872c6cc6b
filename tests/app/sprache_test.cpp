// SPDX-License-Identifier: GPL-3.0-or-later
// German whatever the desktop's language: numbers, dates and Qt's own file
// dialog. ctest also runs these under an English environment
// (app_deutsch_unter_englisch), as on an English GNOME or Xfce desktop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

TEST(SpracheTest, NumbersAndDatesAreGerman) {
  // Qt's default locale (what widgets use) and the system locale (what Qt's
  // dialogs use) alike.
  for (const QLocale& l : {QLocale(), QLocale::system()}) {
    SCOPED_TRACE(l.name().toStdString());
    EXPECT_EQ(l.language(), QLocale::German);
    EXPECT_EQ(l.toString(1234567.25, 'f', 2).toStdString(), "1.234.567,25");
    EXPECT_EQ(l.formattedDataSize(1200).toStdString(), "1,17 KiB");
    const QDateTime zeit(QDate(2026, 12, 17), QTime(16, 5));
    EXPECT_EQ(l.toString(zeit, QLocale::ShortFormat).toStdString(), "17.12.26 16:05");
  }
  // The environment stays the user's, for the programs started from here.
  EXPECT_NE(qgetenv("LC_ALL"), QByteArray("de_DE.UTF-8"));
  EXPECT_NE(qgetenv("LANGUAGE"), QByteArray("de_DE:de"));
}

TEST(SpracheTest, FileDialogIsQtsOwnAndSpeaksGerman) {
  // The platform's dialog (GTK's, the portal's) would follow the desktop.
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));

  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString pfad = ordner.filePath(QStringLiteral("messreihe.csv"));
  {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(1200, 'x'));
  }
  QFileDialog dialog(nullptr, QStringLiteral("Als CSV speichern"), ordner.path(),
                     QStringLiteral("CSV-Dateien (*.csv)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

  auto* knoepfe = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(knoepfe, nullptr);
  QStringList texte;
  for (QAbstractButton* knopf : knoepfe->buttons()) texte << knopf->text();
  for (auto* label : dialog.findChildren<QLabel*>()) texte << label->text();
  for (const char* deutsch : {"S&peichern", "Abbrechen", "Datei&name:", "Suchen in:"}) {
    EXPECT_TRUE(texte.contains(QString::fromUtf8(deutsch))) << texte.join('|').toStdString();
  }

  // Size and date of a file as the dialog lists them.
  auto* modell = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(modell, nullptr);
  QModelIndex eintrag;
  for (int i = 0; i < 100 && !eintrag.isValid(); ++i) {
    QTest::qWait(50);
    const QModelIndex kandidat = modell->index(pfad);
    if (kandidat.isValid() && modell->size(kandidat) == 1200) eintrag = kandidat;
  }
  ASSERT_TRUE(eintrag.isValid());
  EXPECT_EQ(modell->index(eintrag.row(), 1, eintrag.parent()).data().toString().toStdString(),
            "1,17 KiB");
  const QString datum = modell->index(eintrag.row(), 3, eintrag.parent()).data().toString();
  EXPECT_EQ(
      datum.toStdString(),
      QFileInfo(pfad).lastModified().toString(QStringLiteral("dd.MM.yy HH:mm")).toStdString());
}

}  // namespace
