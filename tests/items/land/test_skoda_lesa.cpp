// The forest damage windows: the site type of a row with its rent, the typed
// search of the site types, the forest's area from the rows, the warning on
// the restricted fulfilment and a table without the usual fulfilment.

#include "items/land/uOknaPozemku.h"
#include "items/land/uSkodaLesa.h"

#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using L = TSkodaRozvrzeni;

// Builds a fresh temporary-withdrawal window for each test, held through its base type TSkodaLesa.
// SetUp creates it instead of a member initialiser, so that the separator choice and the window
// registration come first. Window is declared last and so destroyed first, while the data module
// and the scripted user interface it may use are still alive.
class SkodaLesaTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Has to precede the window, because the tests compare displayed text such as "0,02", which
    // depends on this choice.
    DecimalSeparatorChoice = 1;
    RegisterLandItemWindows();
    Window = std::make_unique<TSkodaDocasneOdneti>();
    Window->AfterConstruction();
  }
  TStringGridV &Grid() { return *Window->Tabulka->sgTabulka; }
  // A cell holds its text and its number separately, so the area is written as both. The site type
  // gets only its text, and the rent column is left alone.
  void Area(int Row, const char *Slt, double Value) {
    Grid().SetCells(L::kSloupecSLT, Row, QString::fromUtf8(Slt));
    Grid().SetCells(L::kSloupecVymera, Row, QString::number(Value));
    Grid().SetValues(L::kSloupecVymera, Row, Value);
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("SKODA.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("SKODA.va")};
  std::unique_ptr<TSkodaLesa> Window;
};

TEST_F(SkodaLesaTest, ANewWindowStartsWithTheFirstSiteTypeAndItsRent) {
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Škoda z dočasného odnětí produkční funkce"));
  EXPECT_EQ(Window->cbSLT->count(), 176);
  EXPECT_EQ(Grid().Cells(L::kSloupecSLT, 1), QStringLiteral("9Z"));
  EXPECT_EQ(Grid().Values(L::kSloupecSLT, 1), 0);
  EXPECT_EQ(Grid().Cells(L::kSloupecRenta, 1), QStringLiteral("0,02"));
  EXPECT_DOUBLE_EQ(Grid().Values(L::kSloupecRenta, 1), 0.02);
  EXPECT_EQ(Window->edPodil->text(), QStringLiteral("1/1"));
}

// The keys go straight to the handler. A lower-case s is enough to find "8S", and the grid row
// follows the list: its rent rises from 0.02 to 0.04.
TEST_F(SkodaLesaTest, TypingADigitAndALetterFindsTheSiteType) {
  Window->cbSLTKeyPress(u'8');
  Window->cbSLTKeyPress(u's');
  EXPECT_EQ(Window->cbSLT->currentText(), QStringLiteral("8S"));
  EXPECT_EQ(Grid().Cells(L::kSloupecSLT, 1), QStringLiteral("8S"));
  EXPECT_DOUBLE_EQ(Grid().Values(L::kSloupecRenta, 1), 0.04);
  // A third character starts a new search.
  Window->cbSLTKeyPress(u'q');
  EXPECT_EQ(Window->cbSLT->currentText(), QStringLiteral("8Q"));
  // A punctuation key is no search.
  Window->cbSLTKeyPress(u'-');
  EXPECT_EQ(Window->cbSLT->currentText(), QStringLiteral("8Q"));
}

TEST_F(SkodaLesaTest, TheForestAreaIsTheSumOfTheRowsWithASiteTypeWhenConfirmed) {
  Area(1, "8S", 1200);
  Area(2, "", 300);
  Area(3, "9Z", 800.5);
  // The answer is queued before the click, since the question is asked inside it. A No leaves the
  // area at 0.
  ui.Answer({mrNo});
  Window->BitBtn1Click();
  EXPECT_EQ(Window->edVymera->Value, 0);
  ui.Answer({mrYes});
  Window->BitBtn1Click();
  // 1200 + 800.5 = 2000.5; the 300 of row 2 is left out because its site type is empty.
  EXPECT_DOUBLE_EQ(Window->edVymera->Value, 2000.5);
  ASSERT_FALSE(ui.Shown.isEmpty());
  EXPECT_EQ(ui.Shown.last().Text, ApplyCzechNoBreakSpaces(QStringLiteral(
                                      "\rOpravdu chcete jako výměru lesa použít součet jednotlivých výměr SLT ?")));
}

TEST_F(SkodaLesaTest, ARestrictedFulfilmentAboveTheUsualOneIsWarnedAbout) {
  // Only 3 against 2 warns. Equal values do not, and neither does an excess of 0.0000001, so the
  // comparison has a tolerance.
  const struct {
    double Usual, Restricted;
    bool Warns;
  } cases[] = {{2, 3, true}, {2, 2, false}, {2, 2.0000001, false}, {3, 1, false}};
  TScriptedUserInterface::ExpectMessage(mtWarning, {}, 1);
  for (const auto &c : cases) {
    // Messages pile up across the cases, so the list is emptied for the count below to belong to
    // one case.
    ui.Shown.clear();
    SetEditNumber(Window->edObvyklePlneni, 0, true, c.Usual);
    SetEditNumber(Window->edOmezenePlneni, 0, true, c.Restricted);
    // The check belongs to leaving the field, so the handler is called by hand once both values
    // are set.
    Window->edOmezenePlneniExit();
    EXPECT_EQ(ui.Shown.size(), c.Warns ? 1 : 0) << c.Usual << " / " << c.Restricted;
    if (c.Warns && !ui.Shown.isEmpty()) {
      EXPECT_EQ(ui.Shown.front().Text, ApplyCzechNoBreakSpaces(QStringLiteral(
                                           "\rOmezené plnění produkční funkce je vyšší než plnění obvyklé !")));
    }
    EXPECT_EQ(Window->edOmezenePlneni->Value, c.Restricted) << "the value stays";
  }
}

// Loading stops at the missing value, after the forest's area is in.
TEST_F(SkodaLesaTest, ATableWithoutTheUsualFulfilmentStopsTheLoad) {
  // The table holds the area and the restricted fulfilment, which leaves the usual fulfilment as
  // the value the load fails on.
  TTableBuilder t = doc.Table(kForestDamageTemporaryKind);
  t.Text(kItemNameIdent, QStringLiteral("1. Odnětí")).Number(L::VymeraLesa.Ident, {QStringLiteral("1500"), 1500});
  t.Number(L::OmezenePlneni.Ident, {QStringLiteral("1"), 1});
  const int position = t.Write();
  try {
    LoadItemWindow(Window.get(), position, false);
    // Reached only if nothing was thrown; it records a failure and lets the test go on to the area
    // check.
    ADD_FAILURE() << "the load went through";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Not found"));
  }
  // What was read before the exception stays in the window; a failed load does not roll it back.
  EXPECT_EQ(Window->edVymera->Value, 1500);
}

} // namespace
