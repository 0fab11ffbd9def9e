// The guideline value's plot windows: the coefficients built for the kind
// of main building the item was stored with, a table without that kind,
// the letter of an other plot, and tables the window cannot show.

#include "items/land/uOknaPozemku.h"
#include "items/land/uUrbanizovany.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaKomunikaci.h"
#include "items/frames/frChybejiciData.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using L = TUrbanizovanyRozvrzeni;

class UrbanizovanyTest : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    Document.DocumentType(dpSmernaHodnota);
    Document.Decree(kDecree441of2013);
    RegisterLandItemWindows();
  }
  void TearDown() override { Windows.clear(); }

  template <class W = TUrbanizovany> W &Create() {
    auto window = std::make_unique<W>();
    window->AfterConstruction();
    W &w = *window;
    Windows.push_back(std::move(window));
    return w;
  }
  // A plot's table as a window stores it, less the fields of Without.
  // An other plot's letter is that of Code ("odst. c)" for 7, which no line carries).
  int Table(int Kind, int MainKind, std::initializer_list<int> Without = {}, int Code = 7) {
    const auto has = [&](int Ident) { return std::find(Without.begin(), Without.end(), Ident) == Without.end(); };
    TTableBuilder t = doc.Table(Kind);
    t.Text(kItemNameIdent, QStringLiteral("1. Zahrada"));
    t.Grid(L::Pozemky.Ident, {{{QStringLiteral("Pol.")}, {QStringLiteral("Popis")}, {QStringLiteral("Výměra")}},
                              {{QStringLiteral("1")}, {QStringLiteral("zahrada")}, {QStringLiteral("500"), 500}}});
    if (has(-1))
      t.Int(L::Koeficienty.Ident, MainKind, -1, -1);
    t.Int(L::Koeficienty.Ident, 9, 0, -1).Int(L::Koeficienty.Ident, 2, 1, -1);
    t.Int(L::Koeficienty.Ident, MainKind, 0, 0).Text(L::Koeficienty.Ident, QStringLiteral("druh"), 0, 0);
    t.Int(L::Koeficienty.Ident, 1, 0, 2).Text(L::Koeficienty.Ident, QStringLiteral("II"), 0, 2);
    if (has(L::Nezastaveny.Ident))
      t.Bool(L::Nezastaveny.Ident, true);
    if (has(L::Podil.Ident))
      t.Number(L::Podil.Ident, {QStringLiteral("1/2"), 0.5});
    if (has(L::VymeraCelku.Ident))
      t.Number(L::VymeraCelku.Ident, {QStringLiteral("1200"), 1200});
    if (Kind == kGuidelineOtherPlotKind)
      t.Text(kParagraphIdent, QString::fromUtf8(Code == 0   ? "odst. a)"
                                                : Code == 1 ? "odst. b)"
                                                            : "odst. c)"))
          .Int(kParagraphIdent, Code);
    return t.Write();
  }
  QByteArray TableBytes(int Position) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    const TTable &table = std::as_const(dm.IOEngine).Table();
    return QByteArray(reinterpret_cast<const char *>(table.data()), dm.IOEngine.TableSize());
  }
  int StoredMainKind(int Position) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    return dm.IOEngine.ReadInteger(L::Koeficienty.Ident, -99, -1, -1);
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("URBAN.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("URBAN.va")};
  std::vector<std::unique_ptr<TUrbanizovany>> Windows;
};

// The valuation builds the coefficients' values from the kind stored with
// them: a stored item must keep it, or its price changes with a mere reopening.
TEST_F(UrbanizovanyTest, TheKindOfMainBuildingSurvivesALoadAndAStore) {
  const int position = Table(kGuidelineUrbanisedPlotKind, 3);
  TUrbanizovany &w = Create();
  ASSERT_TRUE(LoadItemWindow(&w, position, false));
  ASSERT_FALSE(w.Koeficienty->Vstupy.empty());
  EXPECT_EQ(w.Koeficienty->Vstupy.front().ComboBox->currentIndex(), 3);
  EXPECT_EQ(w.Koeficienty->Vstupy[2].ComboBox->currentIndex(), 1);
  EXPECT_TRUE(w.cbNezastaveny->isChecked());
  EXPECT_EQ(w.edJFC->Value, 1200);
  EXPECT_EQ(w.TabStav->sgTabulka->Cells(1, 1), QStringLiteral("zahrada"));
  ASSERT_TRUE(StoreItemWindow(w, true));
  EXPECT_EQ(StoredMainKind(w.PoziceVSouboru()), 3);
}

// Without the kind the table is built for the first kind, which is stored.
TEST_F(UrbanizovanyTest, ATableWithoutTheKindIsBuiltForTheFirstKind) {
  const int position = Table(kGuidelineUrbanisedPlotKind, 0, {-1});
  TUrbanizovany &w = Create();
  ASSERT_TRUE(LoadItemWindow(&w, position, false));
  TPolePorovnavaci first;
  try {
    BuildGuidelineLocationIndexBands(0, true, first);
  } catch (const std::exception &) {
  }
  ASSERT_EQ(w.Koeficienty->Vstupy.size(), first.TabPorovnavaci.size());
  EXPECT_EQ(w.Koeficienty->TableID, 0);
  ASSERT_TRUE(StoreItemWindow(w, true));
  EXPECT_EQ(StoredMainKind(w.PoziceVSouboru()), 0);
}

// The first line used to be chosen for a letter that no line carries, so
// that the plot was valued by another letter unseen; the stored letter now
// stays unchosen, the user is told which, and it is stored back unchanged.
TEST_F(UrbanizovanyTest, AnOtherPlotsLetterThatNoLineCarriesIsKeptAndNamed) {
  using J = TUrbanizovanyJinyRozvrzeni;
  const int position = Table(kGuidelineOtherPlotKind, 0);
  auto &w = Create<TUrbanizovanyJiny>();
  ASSERT_EQ(w.cbOdstavec->count(), 2);
  EXPECT_EQ(w.cbOdstavec->itemText(1), QStringLiteral("odst. b)"));
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("odst. c)"));
  ASSERT_TRUE(LoadItemWindow(&w, position, false));
  EXPECT_EQ(w.cbOdstavec->currentIndex(), -1);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text,
            QStringLiteral(
                "Odstavec „odst. c)“ uložený u\u00a0položky předpis v\u00a0platnosti nezná. Zvolte odstavec znovu."));
  ASSERT_TRUE(StoreItemWindow(w, true));
  int id = 0, next = 0;
  dm.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
  EXPECT_EQ(ReadFieldInteger(dm.IOEngine, J::Odstavec), 7);
  EXPECT_EQ(ReadFieldText(dm.IOEngine, J::Odstavec), QStringLiteral("odst. c)"));

  // A line the user picks is what is stored then.
  w.cbOdstavec->setCurrentIndex(1);
  ASSERT_TRUE(StoreItemWindow(w, true));
  dm.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
  EXPECT_EQ(ReadFieldInteger(dm.IOEngine, J::Odstavec), 1);
  EXPECT_EQ(ReadFieldText(dm.IOEngine, J::Odstavec), QStringLiteral("odst. b)"));
}

// A letter the lines carry is chosen again without a word.
TEST_F(UrbanizovanyTest, AnOtherPlotsLetterIsChosenAgain) {
  for (const int code : {0, 1}) {
    SCOPED_TRACE(code);
    const int position = Table(kGuidelineOtherPlotKind, 0, {}, code);
    auto &w = Create<TUrbanizovanyJiny>();
    ASSERT_TRUE(LoadItemWindow(&w, position, false));
    EXPECT_EQ(w.cbOdstavec->currentIndex(), code);
  }
  EXPECT_TRUE(ui.Shown.isEmpty());
}

// A table without a value the window cannot do without stops the load with
// the engine's message; the factory then closes the window unstored.
TEST_F(UrbanizovanyTest, ATableWithoutARequiredValueCannotBeLoaded) {
  for (const int missing : {L::Nezastaveny.Ident, L::Podil.Ident, L::VymeraCelku.Ident}) {
    SCOPED_TRACE(missing);
    const int position = Table(kGuidelineUrbanisedPlotKind, 0, {missing});
    TUrbanizovany &w = Create();
    try {
      LoadItemWindow(&w, position, false);
      ADD_FAILURE() << "the load went through";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Not found"));
    }
  }
}

// The box's state goes into the coefficients' values at once, as the
// valuation takes them, and the choices stay.
TEST_F(UrbanizovanyTest, TheUnbuiltBoxRescalesTheFirstCharacteristic) {
  TUrbanizovany &w = Create();
  ASSERT_FALSE(w.Koeficienty->PoleHodnoty.empty());
  const double before = w.Koeficienty->PoleHodnoty.front()[0];
  w.cbNezastaveny->setChecked(true);
  w.cbNezastavenyClick();
  EXPECT_NEAR(w.Koeficienty->PoleHodnoty.front()[0], before * 0.9, 1e-9);
  EXPECT_EQ(w.Koeficienty->Vstupy.front().ComboBox->currentIndex(), 0);
}

// The window opens for every kind of main building; the strip names the
// characteristics whose values the program lacks, as the valuation would.
TEST_F(UrbanizovanyTest, TheStripNamesTheValuesTheKindLacks) {
  for (int kind = 0; kind < 7; ++kind) {
    SCOPED_TRACE(kind);
    TPolePorovnavaci pole;
    QString missing;
    try {
      BuildGuidelineLocationIndexBands(kind, false, pole);
    } catch (const Exception &e) {
      missing = e.Message();
    }
    const int position = Table(kGuidelineUrbanisedPlotKind, kind);
    TUrbanizovany &w = Create();
    ASSERT_TRUE(LoadItemWindow(&w, position, false));
    // The stored box is ticked: the strip follows the kind, not the box.
    EXPECT_EQ(w.ChybejiciHodnoty->Oznameni(), missing.isEmpty() ? QStringList() : QStringList{missing});
  }
}

} // namespace
