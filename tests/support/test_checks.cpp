// The checks run around every test: what they find in a test so far is
// caught here instead of failing these tests.

#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestChecks.h"

#include <QComboBox>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What the checks find in the test so far; they start over afterwards.
std::vector<std::string> Findings() {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    // Finish reports what it finds as gtest failures, and the fake reporter diverts those of this
    // thread into results. The inner block ends the reporter's life, so expectations checked
    // afterwards fail the test in earnest again.
    TestChecks().Finish(__FILE__, __LINE__);
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i)
    messages.push_back(results.GetTestPartResult(i).message());
  return messages;
}

// UI() is asked anew on every call, so a test can show one box before it creates a
// TScriptedUserInterface and another one after.
int Show(TMsgDlgType type, const QString &text) {
  return UI().MessageBox(text, QStringLiteral("Valmira"), type, MsgButtons({mbOK}));
}

TEST(TestChecks, AnErrorOrWarningBoxNobodyAnnouncedIsFoundWhicheverServiceShowsIt) {
  for (TMsgDlgType type : {mtError, mtWarning}) {
    // The first box comes before the scripted interface exists and the second while it lives. Both
    // findings must outlast that inner scope and keep the order of showing.
    Show(type, QStringLiteral("\rSoubor nelze otevřít !"));
    {
      TScriptedUserInterface ui;
      Show(type, QStringLiteral("\rDatový soubor je poškozen !"));
    }
    const char *name = type == mtError ? "Unannounced error box: " : "Unannounced warning box: ";
    // The report writes the carriage return of the text as a backslash and an "r", hence the
    // doubled backslash. As Findings() starts the checks over, the warning round does not see the
    // two error boxes again.
    EXPECT_THAT(Findings(), ElementsAre(HasSubstr(std::string(name) + "\"\\rSoubor nelze otevřít !\""),
                                        HasSubstr(std::string(name) + "\"\\rDatový soubor je poškozen !\"")));
  }
}

TEST(TestChecks, QuestionsAndNotesNeedNoAnnouncement) {
  TScriptedUserInterface ui;
  Show(mtConfirmation, QStringLiteral("\rUložit změny v souboru ?"));
  Show(mtInformation, QStringLiteral("\rHotovo."));
  EXPECT_THAT(Findings(), IsEmpty());
}

TEST(TestChecks, AnAnnouncedBoxIsTakenOnceByTypeAndText) {
  // Only a part of the text shown below, which has a carriage return in front and " !" at the end:
  // an announcement matches by contained text, not by equality.
  const QString missing = QStringLiteral("Chyba v matematickém výrazu");
  const struct {
    const char *Name;
    TMsgDlgType Type;
    // A null text stands for any text of the given type.
    QString Text;
    int Times;
    // Parts of the findings expected, in their order; empty when the announcement covers the box
    // exactly.
    std::vector<std::string> Found;
  } cases[] = {
      {"announced and shown", mtError, missing, 1, {}},
      {"any text of the type", mtError, QString(), 1, {}},
      {"shown once of two",
       mtError,
       missing,
       2,
       {"Announced error box \"Chyba v matematickém výrazu\" did not come (1 missing)"}},
      {"another text",
       mtError,
       QStringLiteral("Není zadána hodnota"),
       1,
       {"Unannounced error box: \"\\rChyba v matematickém výrazu !\"",
        "Announced error box \"Není zadána hodnota\" did not come (1 missing)"}},
      {"another type",
       mtWarning,
       missing,
       1,
       {"Unannounced error box: \"\\rChyba v matematickém výrazu !\"",
        "Announced warning box \"Chyba v matematickém výrazu\" did not come (1 missing)"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TScriptedUserInterface ui;
    ui.ExpectMessage(c.Type, c.Text, c.Times);
    // Each case shows this one box. Announced twice, it leaves 2 - 1 = 1 missing; announced with
    // another text or type, it gives two findings, the box nobody announced and the announcement
    // nobody used.
    Show(mtError, QStringLiteral("\rChyba v matematickém výrazu !"));
    std::vector<::testing::Matcher<std::string>> found;
    for (const std::string &f : c.Found)
      found.push_back(HasSubstr(f));
    EXPECT_THAT(Findings(), ElementsAreArray(found));
  }
  // An announced box comes once: the same box again was not announced.
  TScriptedUserInterface ui;
  // Without a count one box is announced: the first Show uses it up and the second is the only
  // finding.
  ui.ExpectMessage(mtError, missing);
  Show(mtError, missing);
  Show(mtError, missing);
  EXPECT_THAT(Findings(), ElementsAre(HasSubstr("Unannounced error box")));
}

TEST(TestChecks, AGlobalLeftChangedIsFoundAndPutBack) {
  // The decree is read first and changed by one, so the new value differs from whatever the
  // section started with.
  const int decree = CurrentSection().Vyhlaska;
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Vyhlaska = decree + 1;
    s.NazevObce = QStringLiteral("Tábor");
  });
  // Findings() does two things here: it reports each changed field with its old and new value, and
  // it puts the old values back, which the two lines after it rely on.
  EXPECT_THAT(
      Findings(),
      ElementsAre(
          HasSubstr(QStringLiteral("CurrentSection().Vyhlaska: %1 -> %2").arg(decree).arg(decree + 1).toStdString()),
          HasSubstr("CurrentSection().NazevObce: \"\" -> \"Tábor\"")));
  EXPECT_EQ(CurrentSection().Vyhlaska, decree);
  EXPECT_TRUE(CurrentSection().NazevObce.isEmpty());
}

TEST(TestChecks, TheDocumentStateStartsResetAndPutsBackWhatItFound) {
  // Set before the guard, so that the guard finds a value other than its own reset state, 0, and
  // has something to restore.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 1200; });
  {
    TDocumentState document;
    EXPECT_EQ(CurrentSection().PocetObyvatel, 0);
    document.DocumentType(2).Decree(7).Regime(8).ValuationDate(40000);
    EXPECT_EQ(CurrentSection().Metodika, 2);
    EXPECT_EQ(CurrentSection().Vyhlaska, 7);
    EXPECT_EQ(CurrentSection().PostupUZSVM, 8);
    EXPECT_EQ(CurrentSection().OceneniKDatu, 40000);
    // These two are not fields of the current section. They are changed inside the guard as well,
    // and the single finding expected at the end leaves no room for a trace of them.
    Sections = {TOddilPosudku()};
    KpValues.fill(0.9);
  }
  EXPECT_EQ(CurrentSection().PocetObyvatel, 1200);
  // The population set before the guard is all that is left changed.
  EXPECT_THAT(Findings(), ElementsAre(HasSubstr("CurrentSection().PocetObyvatel: 0 -> 1200")));
}

// Qt tells of a connection to a signal that does not exist, or of a misused
// call, only by a warning on the console, which no test would otherwise see.
TEST(TestChecks, AQtWarningNobodyAnnouncedFailsTheTest) {
  QComboBox combo;
  // showPopup is no signal: the connection is refused with a warning.
  QObject::connect(&combo, &QComboBox::showPopup, &combo, [] {});
  EXPECT_THAT(Findings(), ElementsAre(HasSubstr("Qt warning: \"QObject::connect: signal not found in QComboBox\"")));

  // Two warnings are announced and one comes, which leaves 2 - 1 = 1 missing. The warning from the
  // first connection does not count, as the Findings() call above has already used it up.
  TestChecks().ExpectQtWarning(QStringLiteral("signal not found"), 2);
  QObject::connect(&combo, &QComboBox::showPopup, &combo, [] {});
  EXPECT_THAT(Findings(), ElementsAre(HasSubstr("Announced Qt warning \"signal not found\" did not come (1 missing)")));
}

} // namespace
