// The developers' look at a read listing page: only in debug mode and only
// with Ctrl and Shift held.

#include "online/unLadeniStranky.h"
#include "tests/support/SouborTestu.h"
#include "tests/support/UrlCatcher.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(LadeniStranky, ThePageTextOpensOnlyInDebugModeWithCtrlAndShift) {
  // The row with Alt shows that further keys do no harm as long as Ctrl and Shift are both held.
  const struct {
    bool Ladeni;
    Qt::KeyboardModifiers Klavesy;
    bool Otevre;
  } cases[] = {
      {true, Qt::ControlModifier | Qt::ShiftModifier, true},
      {true, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, true},
      {true, Qt::ControlModifier, false},
      {true, Qt::ShiftModifier, false},
      {true, Qt::NoModifier, false},
      {false, Qt::ControlModifier | Qt::ShiftModifier, false},
  };
  // The accented letters make the comparison below sensitive to the encoding: the file has to be
  // written as UTF-8.
  const QString text = QStringLiteral("<html>Rodinný dům, 4+1</html>");
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Ladeni << " " << int(c.Klavesy));
    TUrlCatcher shell({QStringLiteral("file")});
    LadiciRezimStranek = c.Ladeni;
    const QString soubor = UkazTextStrankyProLadeni(text, c.Klavesy);
    // The switch is global, so it is turned off right after the call, before a failing ASSERT
    // could leave the test with debug mode on.
    LadiciRezimStranek = false;
    // An empty returned path means that no page was opened; otherwise it names the written file.
    EXPECT_EQ(!soubor.isEmpty(), c.Otevre);
    if (!c.Otevre) {
      EXPECT_TRUE(shell.Opened.isEmpty());
      continue;
    }
    ASSERT_EQ(shell.Opened.size(), 1);
    EXPECT_EQ(shell.Opened[0].toLocalFile(), soubor);
    EXPECT_EQ(Obsah(soubor), text.toUtf8());
    QFile::remove(soubor);
  }
}

} // namespace
