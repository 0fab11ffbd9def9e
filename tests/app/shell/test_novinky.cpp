// What's new: the version order and the notes shown at start-up and from
// the menu, with the last version seen kept in the settings file.

#include "app/shell/uNovinky.h"
#include "storage/document/uProjekt.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/ScriptedOknoUprav.h"
#include "tests/support/TestProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The settings entry with the last version seen; ShowWhatsNew compares the history with it and
// then stores the current version there.
const QString kKey = QStringLiteral("NOVINKY");

// Window records each showing in Shown, so the tests examine the rows without a real window. The
// result of ShowWhatsNew depends on the settings file, which is therefore removed on both sides of
// each test; a version left behind would decide what the next one shows.
class WhatsNewTest : public ::testing::Test {
protected:
  void SetUp() override { RemoveSettings(); }
  void TearDown() override { RemoveSettings(); }
  static void RemoveSettings() { QFile::remove(QDir(TestProgramFolder()).filePath(QStringLiteral("VALMIRA.INI"))); }

  // The versions of the headings of the one showing, in order.
  std::vector<QString> ShownVersions() const {
    std::vector<QString> versions;
    // ASSERT macros can be used only in functions returning void, so the failure is added by hand
    // and an empty list returned.
    if (Window.Shown.size() != 1) {
      ADD_FAILURE() << "shown " << Window.Shown.size() << " times";
      return versions;
    }
    // Only heading rows count. The fixed words are cut off, so "Novinky verze 7.13.7" gives
    // "7.13.7".
    for (const TUprava &row : Window.Shown[0].Rows)
      if (row.Typ == utTitulek)
        versions.push_back(row.Text.mid(QStringLiteral("Novinky verze ").size()));
    return versions;
  }
  static std::vector<QString> Versions(std::initializer_list<const char *> List) {
    std::vector<QString> result;
    for (const char *v : List)
      result.push_back(QString::fromLatin1(v));
    return result;
  }

  TScriptedOknoUprav Window;
};

// Fields are compared as numbers, so 10 is above 9. A missing field equals 0: 7.1.0 and 7.1 are
// the same, and neither is newer. Spaces do not matter, and an empty version is older than 7.13.7.
TEST(IsVersionNewer, ComparesFieldByField) {
  const struct {
    const char *A, *B;
    bool Newer;
  } cases[] = {
      {"7.10.0", "7.9.9", true},
      {"7.9.9", "7.10.0", false},
      {"7.13.7", "7.13.7", false},
      {"7.1.1", "7.1", true},
      {"7.1", "7.1.1", false},
      {"7.1.0", "7.1", false},
      {"7.1", "7.1.0", false},
      {"8", "7.13.7", true},
      {"7.0.11", "7.0.9", true},
      {" 7 . 2 ", "7.1", true},
      {"7.13.7", "", true},
      {"", "7.0.0", false},
      // text fields compare as text after the padding
      {"7.b", "7.a", true},
      {"7.a", "7.10", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IsVersionNewer(QString::fromLatin1(c.A), QString::fromLatin1(c.B)), c.Newer) << c.A << " " << c.B;
}

TEST(WhatsNewHistory, NewestFirstAndCurrentIsTheProgramVersion) {
  // The entries are read up to index 84 below, so the count must hold first. A new entry changes
  // this number and also the versions and counts expected by the tests below.
  ASSERT_EQ(kPocetNovinek, 85);
  EXPECT_EQ(ProgramVersionText(), QStringLiteral("Valmira ") + QString::fromLatin1(kNovinky[0].Verze));
  EXPECT_STREQ(kNovinky[84].Verze, "7.0.0");
  for (int i = 0; i < kPocetNovinek; ++i) {
    if (i > 0) {
      // Each entry must be strictly newer than the next, which also rules out the same version
      // twice.
      EXPECT_TRUE(IsVersionNewer(QString::fromLatin1(kNovinky[i - 1].Verze), QString::fromLatin1(kNovinky[i].Verze)))
          << kNovinky[i].Verze;
    }
    // An empty line fails as well, so notes must not end with a line break.
    for (const QString &line : QString::fromUtf8(kNovinky[i].Poznamky).split(QLatin1Char('\n')))
      EXPECT_TRUE(line.startsWith(QStringLiteral("- "))) << kNovinky[i].Verze;
  }
}

// The stored version itself is left out: from 7.13.4 the list starts at 7.13.5. Afterwards the
// current version is stored, so the same notes are not shown at the next start.
TEST_F(WhatsNewTest, StartUpShowsTheVersionsSinceTheStoredOne) {
  WriteSettingsString(kKey, QStringLiteral("7.13.4"));
  ShowWhatsNew(false, false);
  EXPECT_EQ(ShownVersions(), Versions({"7.13.7", "7.13.6", "7.13.5"}));
  EXPECT_EQ(Window.Shown[0].Title, QStringLiteral("Novinky a úpravy Valmira 7.13.7"));
  EXPECT_EQ(Window.Shown[0].Mode, zuZadne);
  EXPECT_EQ(ReadSettingsString(kKey, QString()), QStringLiteral("7.13.7"));
}

TEST_F(WhatsNewTest, RowsOfAVersionShareTheGroupOfItsHeading) {
  WriteSettingsString(kKey, QStringLiteral("7.12.8"));
  ShowWhatsNew(false, false);
  ASSERT_EQ(Window.Shown.size(), 1);
  const TPoleUpravy &rows = Window.Shown[0].Rows;
  // No heading has the group -1, so a note standing before the first heading would not match.
  int group = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FALSE(rows[i].ExkluzivniVyber);
    EXPECT_TRUE(rows[i].Cislo.isEmpty());
    EXPECT_EQ(rows[i].Hodnota, 0);
    // For example, a heading in row 0 with three notes gives rows 0 to 3 the group 0, and the next
    // heading, in row 4, starts group 4.
    if (rows[i].Typ == utTitulek) {
      // the group is the number of rows before the heading
      EXPECT_EQ(rows[i].Skupina, int(i));
      group = rows[i].Skupina;
    } else {
      EXPECT_EQ(rows[i].Typ, utText);
      EXPECT_EQ(rows[i].Skupina, group);
      EXPECT_TRUE(rows[i].Text.startsWith(QStringLiteral("- ")));
    }
  }
  EXPECT_EQ(ShownVersions().size(), 8u);
}

TEST_F(WhatsNewTest, NothingNewNothingShownAtStartUpThreeFromTheMenu) {
  WriteSettingsString(kKey, QStringLiteral("7.13.7"));
  ShowWhatsNew(false, false);
  EXPECT_TRUE(Window.Shown.isEmpty());
  // The menu command always has something to show: with nothing new it falls back to the three
  // latest versions.
  ShowWhatsNew(true, false);
  EXPECT_EQ(ShownVersions(), Versions({"7.13.7", "7.13.6", "7.13.5"}));
}

// Compared as text, 7.10.0 would come before 7.9.9 and the versions from 7.10 on would be missed.
TEST_F(WhatsNewTest, VersionsAcrossATwoDigitField) {
  WriteSettingsString(kKey, QStringLiteral("7.9.9"));
  ShowWhatsNew(false, false);
  const std::vector<QString> shown = ShownVersions();
  ASSERT_EQ(shown.size(), 33u);
  EXPECT_EQ(shown.front(), QStringLiteral("7.13.7"));
  EXPECT_EQ(shown.back(), QStringLiteral("7.10.0"));
}

// The second argument stands for the held keys. The stored version is the current one, so the 85
// versions come from the keys alone.
TEST_F(WhatsNewTest, MenuWithCtrlShiftShowsTheWholeHistory) {
  WriteSettingsString(kKey, QStringLiteral("7.13.7"));
  ShowWhatsNew(true, true);
  EXPECT_EQ(ShownVersions().size(), 85u);
  // The keys count only with the menu command.
  Window.Shown.clear();
  ShowWhatsNew(false, true);
  EXPECT_TRUE(Window.Shown.isEmpty());
}

TEST_F(WhatsNewTest, FirstStartShowsNothingAndStoresTheVersion) {
  // The default comes back, which proves that the entry does not exist yet; this is how a first
  // start is recognised.
  ASSERT_EQ(ReadSettingsString(kKey, QStringLiteral("absent")), QStringLiteral("absent"));
  ShowWhatsNew(false, false);
  EXPECT_TRUE(Window.Shown.isEmpty());
  EXPECT_EQ(ReadSettingsString(kKey, QString()), QStringLiteral("7.13.7"));
}

} // namespace
