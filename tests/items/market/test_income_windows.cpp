// The income windows of a market valuation: each kind entered through its
// window, stored, priced through the dispatch and reopened identical; the
// refresh that shows the rounded result; the interest rate dialog, which
// writes its rate only when it derived one and was confirmed; the rows of
// the reference field that the owner costs frame and the dialog share; the
// defaults of a table holding only the name; and the recommended ranges and
// units of the owner costs.

#include "items/market/uEkonomickeNajemne.h"
#include "items/market/uOknaTrhu.h"
#include "items/market/uTrzniVynosova.h"
#include "items/market/uVynosovkaZasobitel.h"

#include "engine/market/uTrzniVynosy.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using C = TUdrzovaciNakladyRozvrzeni;
using R = TUrokovaMiraRozvrzeni;

class IncomeWindowsTest : public ::testing::Test {
public:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    CalcPrecision = 3;
    Document.DocumentType(dpTrzni);
    LoadedSectionId = ActiveSectionId;
    RegisterMarketIncomeWindows();
    ClearItemWriters();
    RegisterMarketIncomeWriters();
    // The rent and principal items of the tests are priced at their 4142.
    for (const TItemWriter w : {TItemWriter::UsualRentRealEstate, TItemWriter::MarketValueRealEstate})
      RegisterItemWriter(w, [](int Position) {
        int id = 0, next = 0;
        DM->IOEngine.OpenTable(Position, id, next);
        return DM->IOEngine.ReadDouble(kPriceIdent, 0);
      });
  }
  void TearDown() override { ClearItemWriters(); }

  template <class W> W &Create() {
    auto window = std::make_unique<W>();
    window->AfterConstruction();
    W &w = *window;
    Windows.push_back(std::move(window));
    return w;
  }

  // An item the dialog may refer to: its price and usable area; its table id.
  int Source(int Kind, double Price, double Area) {
    TTableBuilder t = doc.Table(Kind);
    t.Text(kItemNameIdent, QStringLiteral("Zdroj %1").arg(Kind)).String(kItemDescriptionIdent, QByteArray());
    t.Int(kItemSectionIdent, ActiveSectionId).Double(kPriceIdent, Price).Double(kUsableAreaTableIdent, Area, -1, 0);
    t.Write();
    return t.Id();
  }

  static void Set(TEditV *Edit, double Value) { SetEditNumber(Edit, 3, false, Value); }
  // No risk, no induced costs, no amortisation: the costs the test sets alone.
  static void NoCosts(TOknoVynosove &w) {
    Set(w.UdrzovaciNaklady->edRiziko, 0);
    Set(w.UdrzovaciNaklady->edSpory, 0);
    Set(w.UdrzovaciNaklady->edPausal, 0);
  }

  TDocumentState Document;
  TScriptedUserInterface UI;
  TDataModuleCore dm{QStringLiteral("VYNOSY.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("VYNOSY.va")};
  std::vector<std::unique_ptr<QWidget>> Windows;
};

// Entered through the window, stored, priced and reopened: the worked cases.
TEST_F(IncomeWindowsTest, EachKindIsStoredPricedAndReopenedIdentical) {
  const struct {
    int Kind;
    std::function<TOknoVynosove &(IncomeWindowsTest &)> Make;
    std::function<void(TOknoVynosove &)> Fill;
    double Price;
  } cases[] = {
      // N = 197 325,60 at 5 %: V = 3 946 512, by tens of thousands 3 950 000.
      {kMarketPerpetualYieldKind, [](IncomeWindowsTest &t) -> TOknoVynosove & { return t.Create<TTrzniVynosova>(); },
       [](TOknoVynosove &w) {
         Set(w.edNajemne, 197325.60);
         Set(w.edMiraKapitalizace, 5);
       },
       3950000},
      // A lease of 10 years at 5 %, not rounded: 772 173,49 to whole crowns.
      {kMarketLeaseYieldKind, [](IncomeWindowsTest &t) -> TOknoVynosove & { return t.Create<TVynosovkaZasobitel>(); },
       [](TOknoVynosove &w) {
         Set(w.edNajemne, 100000);
         Set(w.edDelkaPronajmu, 10);
         Set(w.edMiraKapitalizace, 5);
         w.TrzniHodnota->VyberOperaci(0);
       },
       772173},
      // E = (150 000 + 50 000) / 0,95 = 210 526,316, by thousands 211 000.
      {kEconomicRentKind, [](IncomeWindowsTest &t) -> TOknoVynosove & { return t.Create<TEkonomickeNajemne>(); },
       [](TOknoVynosove &w) {
         Set(w.edCena, 3000000);
         Set(w.edMiraKapitalizace, 5);
         Set(w.UdrzovaciNaklady->edDane, 50000);
         Set(w.UdrzovaciNaklady->edRiziko, 4);
         Set(w.UdrzovaciNaklady->edSpory, 1);
       },
       211000},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    TOknoVynosove &w = c.Make(*this);
    NoCosts(w);
    c.Fill(w);
    ASSERT_TRUE(StoreItemWindow(w, true));
    const int position = w.PoziceVSouboru();
    EXPECT_DOUBLE_EQ(CenaPolozkyTrzni(position, c.Kind, CurrentSection()), c.Price);
    // The refresh shows the same rounded result in the frame.
    w.RefreshValue();
    EXPECT_DOUBLE_EQ(w.TrzniHodnota->edHodnota->Value, c.Price);

    TOknoVynosove &again = c.Make(*this);
    ASSERT_TRUE(LoadItemWindow(&again, position, false));
    ASSERT_TRUE(StoreItemWindow(again, true));
    EXPECT_EQ(StoredTableBytes(dm.IOEngine, again.PoziceVSouboru()), StoredTableBytes(dm.IOEngine, w.PoziceVSouboru()));
  }
}

TEST_F(IncomeWindowsTest, ATypedValueStaysWhileTheResultIsRefreshed) {
  auto &w = Create<TTrzniVynosova>();
  NoCosts(w);
  Set(w.edNajemne, 240000);
  Set(w.edMiraKapitalizace, 5);
  w.TrzniHodnota->VyberOperaci(-1);
  EXPECT_TRUE(w.TrzniHodnota->edHodnota->isEnabled());
  Set(w.TrzniHodnota->edHodnota, 4100000);
  ASSERT_TRUE(StoreItemWindow(w, true));
  w.RefreshValue();
  EXPECT_EQ(w.TrzniHodnota->edHodnota->Value, 4100000);
  EXPECT_DOUBLE_EQ(CenaPolozkyTrzni(w.PoziceVSouboru(), kMarketPerpetualYieldKind, CurrentSection()), 4100000);
  w.TrzniHodnota->VyberOperaci(100000);
  EXPECT_FALSE(w.TrzniHodnota->edHodnota->isEnabled());
  w.RefreshValue();
  EXPECT_EQ(w.TrzniHodnota->edHodnota->Value, 4800000);
}

// Leaving a changed edit of the window or of its costs recomputes at once.
TEST_F(IncomeWindowsTest, AChangedEditRefreshesTheResult) {
  auto &w = Create<TTrzniVynosova>();
  NoCosts(w);
  Set(w.edMiraKapitalizace, 5);
  ASSERT_TRUE(StoreItemWindow(w, true));
  Set(w.edNajemne, 240000);
  w.edNajemne->OnChanged(w.edNajemne);
  EXPECT_EQ(w.TrzniHodnota->edHodnota->Value, 4800000);
  // A tax of 40 000 leaves N = 200 000.
  Set(w.UdrzovaciNaklady->edDane, 40000);
  w.UdrzovaciNaklady->edDane->OnChanged(w.UdrzovaciNaklady->edDane);
  EXPECT_EQ(w.TrzniHodnota->edHodnota->Value, 4000000);
  // The unit switched to per cent takes 0.5 % of a reproduction price of 0: no change.
  SetComboIndexSilently(*w.UdrzovaciNaklady->cbOpravy, C::kProcenta);
  w.UdrzovaciNaklady->cbOpravy->OnChanged(w.UdrzovaciNaklady->cbOpravy);
  EXPECT_DOUBLE_EQ(w.UdrzovaciNaklady->edOpravy->Value, 0.5);
  EXPECT_EQ(w.TrzniHodnota->edHodnota->Value, 4000000);
}

TEST_F(IncomeWindowsTest, NewWindowsStartWithTheirRoundingAndPages) {
  auto &perpetual = Create<TTrzniVynosova>();
  EXPECT_EQ(perpetual.TrzniHodnota->cbOperace->currentText(), QStringLiteral("zaokrouhlit na desetitisíce Kč"));
  EXPECT_EQ(perpetual.edPodil->text(), QStringLiteral("1/1"));
  EXPECT_EQ(perpetual.UrokovaMira->cbNavyseni->currentText(), QStringLiteral("+0.00"));
  EXPECT_EQ(perpetual.UrokovaMira->edNakladyVlastnika->Value, 60);
  EXPECT_TRUE(perpetual.UdrzovaciNaklady->pcUdrzovaciNaklady->isTabVisible(1));
  auto &rent = Create<TEkonomickeNajemne>();
  EXPECT_EQ(rent.TrzniHodnota->cbOperace->currentText(), QStringLiteral("zaokrouhlit na tisíce Kč"));
  EXPECT_FALSE(rent.UdrzovaciNaklady->pcUdrzovaciNaklady->isTabVisible(1));
  auto &lease = Create<TVynosovkaZasobitel>();
  lease.show();
  EXPECT_FALSE(lease.UdrzovaciNaklady->rbPausal->isVisible());
  EXPECT_FALSE(lease.UdrzovaciNaklady->rbEkonomickaZivotnost->isVisible());
  EXPECT_FALSE(lease.UdrzovaciNaklady->edPausal->isVisible());
}

// The dialog closed by Act while it is shown.
void WhileShown(TUrokovaMira &Dialog, std::function<void()> Act) {
  QTimer::singleShot(0, &Dialog, [&Dialog, Act] {
    if (Dialog.isVisible())
      Act();
  });
}

TEST_F(IncomeWindowsTest, TheRateFieldTakesOnlyADerivedAndConfirmedRate) {
  const int rent = Source(kUsualRentRealEstateKind, 1500000, 10000);
  const int principal = Source(kMarketRealEstateKind, 54000000, 1000);
  auto &w = Create<TTrzniVynosova>();
  ASSERT_TRUE(StoreItemWindow(w, true));
  Set(w.edMiraKapitalizace, 4.5);
  TUrokovaMira &dialog = *w.UrokovaMira;

  // No items chosen and "+0.00": nothing derived, the typed rate stays.
  WhileShown(dialog, [&] { dialog.btZavrit->click(); });
  w.btUrokovaMiraClick();
  EXPECT_EQ(w.edMiraKapitalizace->Value, 4.5);

  // Items chosen but the dialog left with Esc: nothing confirmed.
  w.AktualizujReference(w.PoziceVSouboru());
  SetComboIndexSilently(*dialog.cbReferenceON, ComboIndexOfObject(*dialog.cbReferenceON, rent));
  dialog.cbReferenceChange(dialog.cbReferenceON);
  SetComboIndexSilently(*dialog.cbReferenceTH, ComboIndexOfObject(*dialog.cbReferenceTH, principal));
  dialog.cbReferenceChange(dialog.cbReferenceTH);
  ASSERT_EQ(dialog.cbReferenceTH->Value, principal);
  dialog.cbNavyseni->setCurrentText(QStringLiteral("+0.10"));
  WhileShown(dialog, [&] { dialog.reject(); });
  w.btUrokovaMiraClick();
  EXPECT_EQ(w.edMiraKapitalizace->Value, 4.5);

  // Confirmed: (150 - 60) x 12 / 54 000 x 100 = 2, with the increase 2.1.
  WhileShown(dialog, [&] { dialog.btZavrit->click(); });
  w.btUrokovaMiraClick();
  EXPECT_DOUBLE_EQ(w.edMiraKapitalizace->Value, 2.1);
  EXPECT_DOUBLE_EQ(w.VypoctenaUrokovaMira, 2.1);
}

// The rate comes from the prices per m2 as divided, not as the report rounds
// them: (61 - 60) x 12 / (1 / 3) x 100 = 3 600, where a principal of
// 0.33333 Kč/m2 would give 3 600.036.
TEST_F(IncomeWindowsTest, TheRateDividesThePricesPerM2Unrounded) {
  const int rent = Source(kUsualRentRealEstateKind, 6100, 100);
  const int principal = Source(kMarketRealEstateKind, 1, 3);
  auto &w = Create<TTrzniVynosova>();
  ASSERT_TRUE(StoreItemWindow(w, true));
  TUrokovaMira &dialog = *w.UrokovaMira;
  w.AktualizujReference(w.PoziceVSouboru());
  SetComboIndexSilently(*dialog.cbReferenceON, ComboIndexOfObject(*dialog.cbReferenceON, rent));
  dialog.cbReferenceChange(dialog.cbReferenceON);
  SetComboIndexSilently(*dialog.cbReferenceTH, ComboIndexOfObject(*dialog.cbReferenceTH, principal));
  dialog.cbReferenceChange(dialog.cbReferenceTH);
  WhileShown(dialog, [&] { dialog.btZavrit->click(); });
  w.btUrokovaMiraClick();
  EXPECT_DOUBLE_EQ(w.edMiraKapitalizace->Value, 3600);
}

TEST_F(IncomeWindowsTest, ANegativeOrWrongIncreaseIsRefused) {
  auto &w = Create<TTrzniVynosova>();
  TUrokovaMira &dialog = *w.UrokovaMira;
  const struct {
    const char *Text;
    const char *Message;
  } cases[] = {{"-0.1", "Výraz má zápornou hodnotu !"}, {"0.1+", "Chyba v matematickém výrazu !"}};
  for (const auto &c : cases) {
    dialog.cbNavyseni->setCurrentText(QString::fromLatin1(c.Text));
    try {
      dialog.cbNavyseniExit();
      ADD_FAILURE() << c.Text;
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
    }
  }
  dialog.cbNavyseni->setCurrentText(QStringLiteral("0.2+0.05"));
  dialog.cbNavyseniExit();
  EXPECT_DOUBLE_EQ(dialog.cbNavyseni->Value, 0.25);
}

// Rows 0 and 1 of the reference field are the owner costs frame's, rows 2
// and 3 the dialog's: storing either keeps the other's.
TEST_F(IncomeWindowsTest, TheFrameAndTheDialogKeepEachOthersReferences) {
  const int rent = Source(kUsualRentRealEstateKind, 1500000, 10000);
  const int principal = Source(kMarketRealEstateKind, 54000000, 1000);
  auto &w = Create<TTrzniVynosova>();
  ASSERT_TRUE(StoreItemWindow(w, true));
  w.AktualizujReference(w.PoziceVSouboru());
  TUrokovaMira &dialog = *w.UrokovaMira;
  SetComboIndexSilently(*dialog.cbReferenceON, ComboIndexOfObject(*dialog.cbReferenceON, rent));
  dialog.cbReferenceChange(dialog.cbReferenceON);
  SetComboIndexSilently(*dialog.cbReferenceTH, ComboIndexOfObject(*dialog.cbReferenceTH, principal));
  dialog.cbReferenceChange(dialog.cbReferenceTH);
  int position = w.PoziceVSouboru();
  StoreFields(TUrokovaMira::MakeDescriptor(), dialog, position);
  const auto row = [&](int Row) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(position, id, next);
    return dm.IOEngine.ReadInteger(kItemReferencesIdent, -99, 0, Row);
  };
  EXPECT_EQ(row(-1), 4);
  EXPECT_EQ(row(2), rent);
  EXPECT_EQ(row(3), principal);

  // The frame stores its rows alone: the dialog's stay.
  StoreFields(TUdrzovaciNaklady::MakeDescriptor(true), *w.UdrzovaciNaklady, position);
  EXPECT_EQ(row(-1), 4);
  EXPECT_EQ(row(0), -1);
  EXPECT_EQ(row(2), rent);
  EXPECT_EQ(row(3), principal);

  // A reload of the window reads back both.
  auto &again = Create<TTrzniVynosova>();
  ASSERT_TRUE(LoadItemWindow(&again, position, false));
  EXPECT_EQ(again.UrokovaMira->cbReferenceON->Value, rent);
  EXPECT_EQ(again.UrokovaMira->cbReferenceTH->Value, principal);
}

TEST_F(IncomeWindowsTest, ATableWithOnlyTheNameLoadsTheDefaults) {
  TTableBuilder t = doc.Table(kMarketPerpetualYieldKind);
  t.Text(kItemNameIdent, QStringLiteral("1. Výnos"));
  const int position = t.Write();
  auto &w = Create<TTrzniVynosova>();
  ASSERT_TRUE(LoadItemWindow(&w, position, false));
  EXPECT_EQ(w.TrzniHodnota->cbOperace->currentText(), QStringLiteral("je stanoven na"));
  EXPECT_TRUE(w.TrzniHodnota->edHodnota->isEnabled());
  EXPECT_EQ(w.TrzniHodnota->edHodnota->text(), QStringLiteral("0"));
  EXPECT_EQ(w.edNajemne->text(), QString());
  EXPECT_EQ(w.edPodil->text(), QStringLiteral("1/1"));
  EXPECT_EQ(w.UrokovaMira->cbNavyseni->currentText(), QStringLiteral("+0.00"));
  EXPECT_EQ(w.UrokovaMira->edNakladyVlastnika->text(), QStringLiteral("60"));
  EXPECT_TRUE(w.UrokovaMira->cbVypocetUrokoveMiry->isChecked());

  // The lease term cannot load without its rent.
  TTableBuilder lease = doc.Table(kMarketLeaseYieldKind);
  lease.Text(kItemNameIdent, QStringLiteral("2. Výnos"));
  const int leasePosition = lease.Write();
  auto &l = Create<TVynosovkaZasobitel>();
  EXPECT_THROW(LoadItemWindow(&l, leasePosition, false), Exception);
}

TEST_F(IncomeWindowsTest, UnitsSetTheRecommendedValues) {
  auto &w = Create<TTrzniVynosova>();
  TUdrzovaciNaklady &f = *w.UdrzovaciNaklady;
  const struct {
    TComboBoxV *Unit;
    TEditV *Edit;
    double Percent;
  } cases[] = {{f.cbOpravy, f.edOpravy, 0.5},
               {f.cbPojistne, f.edPojistne, 0.15},
               {f.cbSprava, f.edSprava, 5},
               {f.cbNajemPozemek, f.edNajemPozemek, 5}};
  for (const auto &c : cases) {
    SetComboIndexSilently(*c.Unit, C::kProcenta);
    f.cbJednotkaChanged(c.Unit);
    EXPECT_DOUBLE_EQ(c.Edit->Value, c.Percent) << c.Edit->objectName().toStdString();
    SetComboIndexSilently(*c.Unit, C::kKc);
    f.cbJednotkaChanged(c.Unit);
    EXPECT_EQ(c.Edit->Value, 0);
  }
  EXPECT_TRUE(UI.Shown.isEmpty());
  SetComboIndexSilently(*f.cbNajemPozemek, C::kProcenta);
  f.cbJednotkaChanged(f.cbNajemPozemek);
  EXPECT_FALSE(f.cbReferencePozemek->isHidden());
  SetComboIndexSilently(*f.cbNajemPozemek, C::kKc);
  f.cbJednotkaChanged(f.cbNajemPozemek);
  EXPECT_TRUE(f.cbReferencePozemek->isHidden());
}

TEST_F(IncomeWindowsTest, ValuesOutsideTheRecommendedRangeAreQuestioned) {
  auto &w = Create<TTrzniVynosova>();
  TUdrzovaciNaklady &f = *w.UdrzovaciNaklady;
  SetComboIndexSilently(*f.cbOpravy, C::kProcenta);
  const struct {
    TEditV *Edit;
    double Typed;
    std::vector<int> Answers;
    int Questions;
    double Kept;
  } cases[] = {
      {f.edOpravy, 1.2, {mrNo}, 1, 1.2},
      {f.edOpravy, 0.3, {mrYes}, 1, 0.5},
      {f.edOpravy, 0.7, {}, 0, 0.7},
      {f.edRiziko, 12, {mrYes}, 1, 5},
      {f.edRiziko, 4, {}, 0, 4},
      {f.edSpory, 5.0000001, {}, 0, 5.0000001},
      {f.edSpory, 5.01, {mrNo}, 1, 5.01},
      {f.edEkonomickaZivotnost, 31, {mrNo}, 1, 31},
      // In crowns a value is never questioned.
      {f.edPojistne, 99999, {}, 0, 99999},
  };
  for (const auto &c : cases) {
    UI.Shown.clear();
    for (int a : c.Answers)
      UI.Answer({a});
    Set(c.Edit, c.Typed);
    f.edHodnotaChanged(c.Edit);
    EXPECT_EQ(UI.Shown.size(), c.Questions) << c.Edit->objectName().toStdString() << " " << c.Typed;
    EXPECT_DOUBLE_EQ(c.Edit->Value, c.Kept) << c.Edit->objectName().toStdString();
  }
  // An economic life below a year is refused.
  ASSERT_TRUE(f.edEkonomickaZivotnost->Kontrola);
  EXPECT_EQ(f.edEkonomickaZivotnost->Kontrola(0.5), QStringLiteral("Neplatná ekonomická životnost !"));
  EXPECT_EQ(f.edEkonomickaZivotnost->Kontrola(1), QString());
}

} // namespace
