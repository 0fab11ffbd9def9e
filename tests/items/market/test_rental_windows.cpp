// The rental house, income-method and building-right windows: what each
// decree shows, the variant for a set of buildings and land, the unit of the
// land rent, the refused values and the starting values.

#include "items/market/uNajemni.h"
#include "items/market/uOknaTrhu.h"
#include "items/market/uPravoStavby.h"
#include "items/market/uVynosovaMetoda.h"

#include "decree/uIdPredpisu.h"
#include "persistence/ItemStore.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Windows is declared last and therefore destroyed first, while the data module and the document
// are still there. Tests set the decree before creating a window, because its starting state
// depends on it.
class RentalWindowsTest : public ::testing::Test {
public:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    Document.DocumentType(dpUredni);
    LoadedSectionId = ActiveSectionId;
    RegisterMarketIncomeWindows();
  }

  // AfterConstruction runs before the window is handed out, so a test receives it with its
  // starting values. The fixture owns the window; the reference stays valid when the vector grows,
  // since only the pointers move.
  template <class W> W &Create() {
    auto window = std::make_unique<W>();
    window->AfterConstruction();
    W &w = *window;
    Windows.push_back(std::move(window));
    return w;
  }

  TDocumentState Document;
  TScriptedUserInterface UI;
  TDataModuleCore dm{QStringLiteral("NAJEM.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("NAJEM.va")};
  std::vector<std::unique_ptr<QWidget>> Windows;
};

// The tests never show the windows, so isVisible would be false for every control. isHidden tells
// what the window itself hid; a control on a hidden panel still counts as shown.
bool Shown(const QWidget *W) { return !W->isHidden(); }

// One row for each decree, with a new window for each. Reference covers two controls, the
// reference combo and its check box, which appear and vanish together.
TEST_F(RentalWindowsTest, EachDecreeShowsItsDeductions) {
  const struct {
    int Decree;
    bool Reference, Set, TaxAndInsurance, Depreciation, Maintenance, Class, UnitEnabled;
  } cases[] = {
      {kDecree295of1995, true, false, true, true, false, false, false},
      {kDecree325of2002, false, false, false, false, false, false, false},
      {kDecree540of2002, true, false, true, false, true, false, true},
      {kDecree3of2008, true, true, false, false, false, true, true},
      {kDecree53of2016, true, false, false, false, false, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    TNajemni &w = Create<TNajemni>();
    EXPECT_EQ(Shown(w.cbReference), c.Reference);
    EXPECT_EQ(Shown(w.cbVypocetOddilu), c.Reference);
    EXPECT_EQ(Shown(w.cbSouborStaveb), c.Set);
    EXPECT_EQ(Shown(w.paDaneAPojistne), c.TaxAndInsurance);
    EXPECT_EQ(Shown(w.paOdpisy), c.Depreciation);
    EXPECT_EQ(Shown(w.paZOS), c.Maintenance);
    EXPECT_EQ(Shown(w.cbAnalyza), c.Class);
    // The land rent stays under all five decrees, and the reduction panel under none of them.
    EXPECT_TRUE(Shown(w.paDanPozemek));
    EXPECT_FALSE(Shown(w.paSnizeni));
    // Where this is false the unit of the land rent cannot be chosen by the user: under 295/1995
    // and 325/2002.
    EXPECT_EQ(w.cbDanPozemek->isEnabled(), c.UnitEnabled);
  }
}

// The class list opens wide enough for its longest line, which the closed
// combo cuts.
TEST_F(RentalWindowsTest, TheClassListOpensWideEnoughForItsLongestLine) {
  Document.Decree(kDecree53of2016);
  TNajemni &w = Create<TNajemni>();
  const QFontMetrics metrics(w.cbAnalyza->font());
  int longest = 0;
  for (int i = 0; i < w.cbAnalyza->count(); ++i)
    longest = std::max(longest, metrics.horizontalAdvance(w.cbAnalyza->itemText(i)));
  // Without this the test would prove nothing: a closed combo that already fits its longest line
  // needs no wider list.
  ASSERT_GT(longest, w.cbAnalyza->width());
  w.cbAnalyza->showPopup();
  EXPECT_GT(w.cbAnalyza->view()->minimumWidth(), longest);
  w.cbAnalyza->hidePopup();
}

TEST_F(RentalWindowsTest, TheSetOfBuildingsAndLandHasNoLandRent) {
  Document.Decree(kDecree3of2008);
  TNajemni &w = Create<TNajemni>();
  // The variant is set on a finished window, so the visibility has to be worked out again by hand.
  // The set check box, shown for the plain house under 3/2008, goes as well.
  w.ParagrafID = kRentalHouseAndLandKind;
  w.ViditelnostKomponent();
  EXPECT_FALSE(Shown(w.paDanPozemek));
  EXPECT_FALSE(Shown(w.cbSouborStaveb));
}

TEST_F(RentalWindowsTest, PerCentLandRentAsksForTheLandItem) {
  Document.Decree(kDecree53of2016);
  TNajemni &w = Create<TNajemni>();
  EXPECT_TRUE(Shown(w.edDanPozemek));
  EXPECT_FALSE(Shown(w.cbReferencePozemek));
  // The silent change does not run the handler, so the test calls it itself on the next line.
  SetComboIndexSilently(*w.cbDanPozemek, TNajemniRozvrzeni::kProcenta);
  w.cbDanPozemek->OnChanged(w.cbDanPozemek);
  // The per cent edit takes the place of the amount in crowns and starts at 5. A percentage needs
  // a base, so the land item and its check box appear with it.
  EXPECT_FALSE(Shown(w.edDanPozemek));
  EXPECT_TRUE(Shown(w.edProcentoPozemek));
  EXPECT_EQ(w.edProcentoPozemek->text(), QStringLiteral("5"));
  EXPECT_TRUE(Shown(w.cbReferencePozemek));
  EXPECT_TRUE(Shown(w.cbVypocetPozemku));
  // Under 325/2002 the unit is forced back to crowns.
  Document.Decree(kDecree325of2002);
  // The window was created under 53/2016 and learns of the new decree through this call. It must
  // undo the per cent chosen above, not just lock the combo, or the land item would stay on show.
  w.ZmenaVyhlasky();
  EXPECT_EQ(w.cbDanPozemek->currentIndex(), TNajemniRozvrzeni::kKc);
  EXPECT_FALSE(Shown(w.cbReferencePozemek));
}

// The limits themselves are accepted. The upper limit of repairs also has a small tolerance:
// 1.0000005 passes and 1.01 does not, while 0.4999 is already too far below 0.5.
TEST_F(RentalWindowsTest, TypedValuesOutsideTheirRangesAreRefused) {
  const struct {
    QString (*Check)(double);
    double Value;
    const char *Message; // empty: accepted
  } cases[] = {
      {KontrolaOprav, 1.0000005, ""},
      {KontrolaOprav, 1.01, "Maximální hodnota je stanovena na 1\u00a0%"},
      {KontrolaOprav, 0.4999, "Minimální hodnota je stanovena na 0,5\u00a0%"},
      {KontrolaOprav, 0.5, ""},
      {KontrolaZivotnosti, 30, ""},
      {KontrolaZivotnosti, 31, "Maximální hodnota je stanovena na 30 let"},
      {KontrolaZivotnosti, 0, "Minimální hodnota je stanovena na 1 rok"},
      {KontrolaSrazky, 45, ""},
      {KontrolaSrazky, 50, ""},
      {KontrolaSrazky, 100, ""},
      {KontrolaSrazky, 100.5, "Maximální hodnota je stanovena na 100\u00a0%"},
      {KontrolaSrazky, -1, "Minimální hodnota je stanovena na 0\u00a0%"},
  };
  // An accepted value returns an empty text, which compares equal to the empty message here. The
  // messages are read as UTF-8 for their accents and the no-break space before the per cent sign.
  for (const auto &c : cases)
    EXPECT_EQ(c.Check(c.Value), QString::fromUtf8(c.Message)) << c.Value;
  Document.Decree(kDecree53of2016);
  TNajemni &w = Create<TNajemni>();
  // The edits must carry the same checks as tested above. Both values, 150 and 2, are out of
  // range, so two messages are compared and not two empty texts.
  EXPECT_TRUE(w.edSrazky->Kontrola);
  EXPECT_EQ(w.edSrazky->Kontrola(150), KontrolaSrazky(150));
  EXPECT_EQ(w.edOpravy->Kontrola(2), KontrolaOprav(2));
}

TEST_F(RentalWindowsTest, NewWindowsStartWithTheirValues) {
  Document.Decree(kDecree53of2016);
  TNajemni &n = Create<TNajemni>();
  EXPECT_DOUBLE_EQ(n.edSrazky->Value, 25);
  EXPECT_DOUBLE_EQ(n.edZivotnost->Value, 25);
  EXPECT_DOUBLE_EQ(n.edOpravy->Value, 0.5);
  EXPECT_EQ(n.edPodil->text(), QStringLiteral("1/1"));
  EXPECT_EQ(n.cbAnalyza->count(), 6);
  EXPECT_EQ(n.cbAnalyza->currentIndex(), 0);
  TStavbaVynosova &s = Create<TStavbaVynosova>();
  EXPECT_DOUBLE_EQ(s.edNajemne->Value, 0);
  EXPECT_DOUBLE_EQ(s.edSrazky->Value, 25);
  EXPECT_DOUBLE_EQ(s.edMira->Value, 10);
  TBytVynosova &b = Create<TBytVynosova>();
  // This window has no edit for the deduction and leaves the pointer null, so code that serves it
  // together with the building window must test the pointer before using it.
  EXPECT_EQ(b.edSrazky, nullptr);
  EXPECT_DOUBLE_EQ(b.edOdpisy->Value, 0);
  EXPECT_DOUBLE_EQ(b.edMira->Value, 10);
}

TEST_F(RentalWindowsTest, BuildingRightShowsWhatItsCaseNeeds) {
  Document.Decree(kDecree53of2016);
  TPravoStavby &w = Create<TPravoStavby>();
  EXPECT_TRUE(w.rbBezStavby->isChecked());
  EXPECT_TRUE(Shown(w.edNajemPozemek));
  EXPECT_FALSE(Shown(w.cbReferencePozemek));
  EXPECT_FALSE(Shown(w.tsStavba));
  // The combo is changed silently and the visibility then recomputed explicitly, as after each
  // later change in this test.
  SetComboIndexSilently(*w.cbNajemPozemek, TPravoStavbyRozvrzeni::kProcenta);
  w.ViditelnostKomponent();
  EXPECT_FALSE(Shown(w.edNajemPozemek));
  EXPECT_TRUE(Shown(w.edProcentoPozemek));
  EXPECT_TRUE(Shown(w.cbReferencePozemek));
  w.rbSeStavbou->setChecked(true);
  w.ViditelnostKomponent();
  // The unit is still per cent, but the case with a structure takes precedence and hides the whole
  // choice of land rent.
  EXPECT_FALSE(Shown(w.cbNajemPozemek));
  EXPECT_FALSE(Shown(w.edProcentoPozemek));
  EXPECT_TRUE(Shown(w.cbNahrada));
  // The amount of the compensation waits for its check box, ticked below.
  EXPECT_FALSE(Shown(w.edNahrada));
  EXPECT_TRUE(Shown(w.tsStavba));
  w.cbNahrada->setChecked(true);
  w.ViditelnostKomponent();
  EXPECT_TRUE(Shown(w.edNahrada));
  EXPECT_TRUE(Shown(w.laNahradaKc));
}

TEST_F(RentalWindowsTest, TablesLoadWithTheirDefaultsOrStopWhereAValueIsRequired) {
  Document.Decree(kDecree53of2016);
  TTableBuilder t = doc.Table(kRentalHouseKind);
  t.Text(kItemNameIdent, QStringLiteral("1. Dům"));
  const int house = t.Write();
  TNajemni &w = Create<TNajemni>();
  ASSERT_TRUE(LoadItemWindow(&w, house, false));
  // Text and value are both checked: a default has to be shown and also be ready for calculation,
  // as the share "1/1" is with its value 1.
  EXPECT_EQ(w.edSrazky->text(), QStringLiteral("25"));
  EXPECT_DOUBLE_EQ(w.edSrazky->Value, 25);
  EXPECT_EQ(w.edPodil->text(), QStringLiteral("1/1"));
  EXPECT_DOUBLE_EQ(w.edPodil->Value, 1);
  EXPECT_TRUE(w.cbVypocetOddilu->isChecked());
  EXPECT_TRUE(w.cbVypocetPozemku->isChecked());
  EXPECT_EQ(w.cbDanPozemek->currentIndex(), TNajemniRozvrzeni::kKc);
  EXPECT_EQ(w.cbAnalyza->currentIndex(), 0);
  // Zero marks the plain house; the variant below carries its own kind here.
  EXPECT_EQ(w.ParagrafID, 0);

  // The variant for a set of buildings and land keeps kind 1015 and loads back as the variant.
  TNajemni &variant = Create<TNajemni>();
  variant.ParagrafID = kRentalHouseAndLandKind;
  ASSERT_TRUE(StoreItemWindow(variant, true));
  // The tag alone cannot tell the variant from a plain house, so the difference has to survive
  // inside the table, as the reload shows.
  EXPECT_EQ(OpenTableGetTag(variant.PoziceVSouboru()), kRentalHouseKind);
  TNajemni &again = Create<TNajemni>();
  ASSERT_TRUE(LoadItemWindow(&again, variant.PoziceVSouboru(), false));
  EXPECT_EQ(again.ParagrafID, kRentalHouseAndLandKind);
  // Loading applies the visibility of the variant by itself, with no separate call.
  EXPECT_FALSE(Shown(again.paDanPozemek));

  // A building right without the choice of a structure does not load.
  TTableBuilder r = doc.Table(kBuildingRightKind);
  r.Text(kItemNameIdent, QStringLiteral("2. Právo"));
  // The years and the compensation are given, so that the load gets past them and stops at the
  // choice of a structure.
  r.Number(kRightYearsLeftIdent, {QStringLiteral("5"), 5});
  r.Bool(kCompensationIdent, false).Number(kCompensationIdent, {QStringLiteral("0"), 0});
  const int right = r.Write();
  TPravoStavby &p = Create<TPravoStavby>();
  EXPECT_THROW(LoadItemWindow(&p, right, false), Exception);
  // The load is not undone when it stops: the years read before the exception remain in the
  // window. A caller that catches it holds a partly filled window.
  EXPECT_DOUBLE_EQ(p.edDalsiUzivani->Value, 5);
}

} // namespace
