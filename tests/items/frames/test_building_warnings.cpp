// The information messages of the foundations and radon switches.

#include "decree/uIdPredpisu.h"
#include "items/frames/uUpozorneniStaveb.h"
#include "persistence/ItemStore.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

// The message boxes bind one-letter words to the next with no-break spaces.
QString Plain(QString Text) { return Text.replace(QChar(0x00a0), QLatin1Char(' ')); }

class BuildingWarningsTest : public ::testing::Test {
protected:
  void TearDown() override { ItemWindowLoading = false; }
  TDocumentState Document;
  TScriptedUserInterface UI;
};

TEST_F(BuildingWarningsTest, FoundationsWarningFromDecree617of2006) {
  Document.Decree(kDecree540of2002);
  WarnMissingFoundationsSetting();
  EXPECT_TRUE(UI.Shown.isEmpty());

  Document.Decree(kDecree617of2006);
  WarnMissingFoundationsSetting();
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown[0].Type, mtInformation);
  EXPECT_EQ(UI.Shown[0].Buttons, MsgButtons({mbOK}));
  EXPECT_EQ(Plain(UI.Shown[0].Text), QStringLiteral("\rToto nastavení nelze použít v případě, že chybějící konstrukce "
                                                    "základů byla uplatněna při výpočtu koeficientu K4 !"));
}

TEST_F(BuildingWarningsTest, RadonWarningUnderEveryDecree) {
  Document.Decree(kDecree182of1988);
  WarnRadonReductionRule();
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown[0].Type, mtInformation);
  EXPECT_EQ(Plain(UI.Shown[0].Text),
            QStringLiteral("\rSnížení ceny z důvodu výskytu radonu lze použít pouze u staveb se "
                           "stavebním povolením vydaným do 28. února 1991 !"));
}

// A load sets the switches from the stored item; the user did not click them.
TEST_F(BuildingWarningsTest, NothingWhileAWindowIsLoaded) {
  Document.Decree(kDecree441of2013);
  ItemWindowLoading = true;
  WarnMissingFoundationsSetting();
  WarnRadonReductionRule();
  EXPECT_TRUE(UI.Shown.isEmpty());
}

} // namespace
