// The About box, the contacts window and their links.

#include "app/uOProgramu.h"
#include "app/uVyrobce.h"
#include "online/unSouboryServeru.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/UrlCatcher.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Checks which contact texts open a link and under what address, the rows of the valuation methods
// list, how the About box closes, the debug switch, and the server addresses built from settings.
// Opened links are collected by a TUrlCatcher, and a TScriptedUserInterface shows whether a dialog
// asked anything. The tests of the environment and of the settings change state that outlives
// them, so they read the old values first and put them back at the end.
TEST(Kontakty, LinksOpenAsMailOrWebAddressesOnly) {
  const struct {
    const char *Text;
    const char *Opened; // null: nothing opens
  } pripady[] = {
      {"info@example.cz", "mailto:info@example.cz"},
      {"www.example.cz", "http://www.example.cz"},
      {"https://www.example.cz/kontakt", "https://www.example.cz/kontakt"},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"", nullptr},
  };
  for (const auto &c : pripady) {
    SCOPED_TRACE(c.Text);
    // The refused schemes are caught too, so a file or javascript link that did open would turn up
    // in Opened and fail the row. Each row gets a new catcher and so counts its own links only.
    TUrlCatcher shell({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                       QStringLiteral("file"), QStringLiteral("javascript")});
    OtevriOdkazKontaktu(QString::fromLatin1(c.Text));
    if (c.Opened) {
      ASSERT_EQ(shell.Opened.size(), 1);
      EXPECT_EQ(shell.Opened[0].toString(), QString::fromLatin1(c.Opened));
    } else {
      EXPECT_TRUE(shell.Opened.isEmpty()) << shell.Opened.value(0).toString().toStdString();
    }
  }
}

TEST(AboutBox, TheMethodsListHasItsEightRowsWithTheDecreesNewestFirst) {
  // Rows come in pairs, a title and then its text: for g = 2, row 4 is the title "c)" of group 3
  // and row 5 its text.
  const TPoleUpravy r = MetodikyOceneni();
  ASSERT_EQ(r.size(), 8u);
  const QString titulky[] = {QStringLiteral("a)"), QStringLiteral("b)"), QStringLiteral("c)"), QStringLiteral("d)")};
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(r[std::size_t(2 * g)].Skupina, g + 1);
    EXPECT_EQ(r[std::size_t(2 * g)].Typ, utTitulek);
    EXPECT_TRUE(r[std::size_t(2 * g)].ExkluzivniVyber);
    EXPECT_EQ(r[std::size_t(2 * g)].Cislo, titulky[g]);
    EXPECT_EQ(r[std::size_t(2 * g + 1)].Typ, utText);
  }
  // Every title row is exclusive, but the text rows differ: the one under "a)" is not, the one
  // under "c)" is.
  EXPECT_FALSE(r[1].ExkluzivniVyber);
  EXPECT_TRUE(r[5].ExkluzivniVyber);
  // "_" stands for a no-break space.
  const auto nb = [](const char *Text) { return QString::fromUtf8(Text).replace(u'_', QChar(0x00A0)); };
  const QStringList radky = r[1].Text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(radky.size(), 3);
  // Only the two ends of the first line are compared. It closes with 127/1999 and the second line
  // goes on with 279/1997, so the falling order holds across the line break.
  EXPECT_TRUE(radky[0].startsWith(nb("č._199/2014_Sb., č._441/2013_Sb., "))) << radky[0].toStdString();
  EXPECT_TRUE(radky[0].endsWith(nb("č._127/1999_Sb.")));
  EXPECT_EQ(radky[1], nb("č._279/1997_Sb., č._295/1995_Sb., č._178/1994_Sb., č._611/1992_Sb., č._110/1992_Sb."));
  EXPECT_EQ(radky[2].count(QStringLiteral("Sb.")), 5);
  EXPECT_EQ(r[5].Text, QStringLiteral("č. 419/2013 Sb."));
}

// No word typed into the box unlocks anything: OK with Ctrl and Shift
// simply closes it.
TEST(AboutBox, OkWithCtrlAndShiftClosesWithoutAskingForAWord) {
  TScriptedUserInterface ui;
  TAboutBox box;
  // exec() blocks until the box closes, so the click is queued first and delivered by the box's
  // own event loop.
  QTimer::singleShot(0,
                     [&box] { QTest::mouseClick(box.btOK, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier); });
  // A safety net: if the click does not close the box, it is rejected after a second, and the test
  // fails on the result instead of hanging.
  QTimer::singleShot(1000, &box, [&box] {
    // Anything still modal above the box is a question it must not ask.
    if (QWidget *w = QApplication::activeModalWidget(); w && w != &box)
      w->close();
    box.reject();
  });
  EXPECT_EQ(box.exec(), QDialog::Accepted);
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_TRUE(box.laVerze->text().startsWith(QStringLiteral("verze ")));
}

TEST(AboutBox, TheDebugModeComesFromTheEnvironment) {
  // qgetenv gives a null array for an unset variable and an empty one for a variable set to
  // nothing; the restoring code at the end relies on that difference.
  const QByteArray pred = qgetenv("VALMIRA_LADENI");
  const struct {
    const char *Hodnota; // null: unset
    bool Zapnuto;
  } pripady[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"ano", true}};
  for (const auto &c : pripady) {
    SCOPED_TRACE(c.Hodnota ? c.Hodnota : "(unset)");
    if (c.Hodnota)
      qputenv("VALMIRA_LADENI", c.Hodnota);
    else
      qunsetenv("VALMIRA_LADENI");
    // The variable changes between rows within one process, so the function has to read it at each
    // call. Empty and "0" mean off, while a word such as "ano" means on.
    EXPECT_EQ(LadiciRezimZProstredi(), c.Zapnuto);
  }
  if (pred.isNull())
    qunsetenv("VALMIRA_LADENI");
  else
    qputenv("VALMIRA_LADENI", pred);
}

} // namespace

namespace {

// The hosts of the maker's server are settings; without them nothing is
// fetched.
TEST(Vyrobce, TheServerHostsComeFromTheSettings) {
  const QString server = ReadSettingsString(QStringLiteral("VYROBCE_SERVER"), QString());
  const QString produkt = ReadSettingsString(QStringLiteral("VYROBCE_SERVER_PRODUKTU"), QString());
  WriteSettingsString(QStringLiteral("VYROBCE_SERVER"), QString());
  EXPECT_THROW(OtevriPortaly(QStringLiteral("582786 - Brno")), Exception);
  WriteSettingsString(QStringLiteral("VYROBCE_SERVER"), QStringLiteral("https://server.test"));
  WriteSettingsString(QStringLiteral("VYROBCE_SERVER_PRODUKTU"), QStringLiteral("https://produkt.test"));
  const TSouboryServeru s = SouboryServeru();
  // The main host serves both the downloads and the portals under /valmira; the product host gives
  // the fallback address, which has no such folder.
  EXPECT_EQ(s.Zakladni, QStringLiteral("https://server.test/valmira/download/v7/"));
  EXPECT_EQ(s.Zalozni, QStringLiteral("https://produkt.test/download/v7/"));
  EXPECT_EQ(s.Portaly, QStringLiteral("https://server.test/valmira/portaly/"));
  WriteSettingsString(QStringLiteral("VYROBCE_SERVER"), server);
  WriteSettingsString(QStringLiteral("VYROBCE_SERVER_PRODUKTU"), produkt);
}

} // namespace
