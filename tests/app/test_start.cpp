// The tips window, its tips file and the start chooser.

#include "app/fmViteZe.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Opening with WriteOnly truncates, so each write replaces what an earlier case left under the
// same name. A failed assertion returns only from this helper; the calling test runs on.
void Zapis(const QString &Cesta, const QByteArray &Data) {
  QFile f(Cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Data);
}

TEST(Tipy, ATipIsARunOfLinesEndedByABlankLineOrTheEnd) {
  const QString soubor = ProgramFolder() + QStringLiteral("tipy-test.txt");
  // The second case shows that a line of spaces also ends a tip and keeps its spaces, and that LF
  // or a missing final line end comes back as CRLF. In the last case the byte E8 is "č" in code
  // page 1250; the "a" is written as an escape because a plain one would be read as a further hex
  // digit of E8.
  const struct {
    QByteArray Obsah;
    QStringList Tipy;
  } pripady[] = {
      {"jedna\r\n\r\ndva\r\nradek\r\n\r\ntri\r\n", {"jedna\r\n\r\n", "dva\r\nradek\r\n\r\n", "tri\r\n"}},
      {"a\n  \nb", {"a\r\n  \r\n", "b\r\n"}},
      // Empty lines in a row make tips of line ends only.
      {"a\n\n\n\nb\n", {"a\r\n\r\n", "\r\n", "\r\n", "b\r\n"}},
      {"", {}},
      {"\xe8\x61j\r\n", {QStringLiteral("čaj\r\n")}},
  };
  for (const auto &c : pripady) {
    SCOPED_TRACE(c.Obsah.toStdString());
    Zapis(soubor, c.Obsah);
    EXPECT_EQ(NactiTipy(soubor), c.Tipy);
  }
  QFile::remove(soubor);
  EXPECT_TRUE(NactiTipy(soubor).isEmpty()) << "a missing file has no tips";
}

TEST(Tipy, NextWrapsToTheFirstAndTheStartSwitchIsKept) {
  TScriptedUserInterface ui;
  const QString soubor = ProgramFolder() + QStringLiteral("tipy.txt");
  // The file and the setting must be in place before the window is constructed, as both are
  // checked straight afterwards.
  Zapis(soubor, "prvni\n\ndruhy\n\ntreti\n");
  WriteSettingsString(QStringLiteral("TIPY"), QStringLiteral("A"));
  {
    TOknoViteze okno;
    EXPECT_EQ(okno.Tipy().size(), 3);
    EXPECT_TRUE(okno.cbStart->isChecked());
    QStringList videne;
    // Four clicks over three tips: the first already has to show "prvni", so a new window stands
    // before the first tip, and the fourth wraps.
    for (int i = 0; i < 4; ++i) {
      okno.btNext->click();
      videne << okno.meMemo->toPlainText().trimmed();
    }
    EXPECT_EQ(videne, (QStringList{"prvni", "druhy", "treti", "prvni"}));
    okno.SelectRandom();
    EXPECT_GE(okno.Index(), 0);
    EXPECT_LT(okno.Index(), 3);
    okno.cbStart->setChecked(false);
    okno.btClose->click();
    EXPECT_EQ(okno.result(), QDialog::Accepted);
  }
  EXPECT_EQ(ReadSettingsString(QStringLiteral("TIPY"), QString()), QStringLiteral("N"));
  EXPECT_FALSE(TipyPriStartu());
  // With the file gone the second window has no tips, and a random choice from none must leave the
  // memo empty.
  QFile::remove(soubor);
  TOknoViteze prazdne;
  prazdne.SelectRandom();
  EXPECT_TRUE(prazdne.meMemo->toPlainText().isEmpty());
}

} // namespace
