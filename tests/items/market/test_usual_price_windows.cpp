// The usual-price windows of state property: each kind entered through its
// window, stored, priced through the dispatch and reopened identical; the
// base price the window shows and its warnings; the limits of the
// coefficient and of the adjustment with and without a state-property
// regime; a typed unit in every caption; the justification flags; and the
// tables that do or do not load.

#include "items/market/uObvyklaCena.h"
#include "items/market/uOknaTrhu.h"

#include "decree/uIdPredpisu.h"
#include "engine/market/uTrzniPorovnani.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZapisovac.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using L = TObvyklaCenaRozvrzeni;

// One row of the comparison grid. A row that gives only price and units has coefficient 1 and the
// lowest weight.
struct TObjekt {
  double Cena;
  double Pocet;
  double Koef = 1;
  // Zero-based index of the weight, not the weight itself: 0 stands for weight 1 and 1 for weight
  // 2. Zadej shows it one higher in the cell.
  int Vaha = 0;
};

class UsualPriceWindowsTest : public ::testing::Test {
public:
  // The document starts with the regime on. A test that needs another regime must set it before it
  // creates a window, because captions and limits are checked straight after creation. The writer
  // registry is emptied before the market writers go in, so pricing here does not depend on what
  // an earlier test registered.
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    CalcPrecision = 3;
    Document.DocumentType(dpMajetekStatu).Decree(kDecree53of2016).Regime(kProcedures1Apr2010);
    LoadedSectionId = ActiveSectionId;
    RegisterMarketItemWindows();
    ClearItemWriters();
    RegisterMarketComparisonWriters();
  }
  // The registry is shared by the whole process, so the writers must not stay behind for the next
  // test.
  void TearDown() override { ClearItemWriters(); }

  // Runs AfterConstruction as a separate step once the object is complete, then hands the window
  // to the fixture. The reference returned stays valid until the test ends, even when Windows
  // grows, since only the owning pointers move.
  template <class W> W &Create() {
    auto window = std::make_unique<W>();
    window->AfterConstruction();
    W &w = *window;
    Windows.push_back(std::move(window));
    return w;
  }

  // The objects typed into rows 1 on, as the grid's editors leave them.
  static void Zadej(TOknoObvykleCeny &W, const std::vector<TObjekt> &Objekty) {
    // Row 0 holds the headings, so the first object goes to row 1.
    TStringGridV &g = *W.Tabulka->sgTabulka;
    int r = 0;
    for (const TObjekt &o : Objekty) {
      ++r;
      // Keeps one blank row below the row being filled. For r = 3 and a grid of 4 rows, 4 <= 4
      // holds and the grid grows to 5: the heading, three objects and the blank.
      if (g.RowCount() <= r + 1)
        g.SetRowCount(r + 2);
      // Each cell carries a text and a number side by side, and both have to be set for the row to
      // look as if it had been typed.
      const auto cell = [&](int Col, const QString &Text, double Value) {
        g.SetCells(Col, r, Text);
        g.SetValues(Col, r, Value);
      };
      cell(L::kCislo, QString::number(r), 0);
      cell(L::kObjekt, QStringLiteral("objekt %1").arg(r), 0);
      cell(L::kCena, QString::number(o.Cena, 'f', 0), o.Cena);
      cell(L::kPocetMJ, QString::number(o.Pocet, 'f', 2), o.Pocet);
      cell(L::kKoeficient, QString::number(o.Koef, 'f', 2), o.Koef);
      // Text and number differ here on purpose: the cell shows weight 2 while its value is the
      // index 1.
      cell(L::kVaha, QString::number(o.Vaha + 1), o.Vaha);
    }
  }

  TDocumentState Document;
  TScriptedUserInterface UI;
  TDataModuleCore dm{QStringLiteral("OBVYKLA.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("OBVYKLA.va")};
  // Declared last, so the windows are destroyed first, while the document state, the scripted
  // interface and the data module still exist.
  std::vector<std::unique_ptr<QWidget>> Windows;
};

// Rows 1 000 000 / 100, 1 200 000 / 120, 900 000 / 100 with weights 1, 2, 1:
// ZC = (10 000 + 2 x 10 000 + 9 000) / 4 = 9 750 per unit, 40 units less 10 %.
TEST_F(UsualPriceWindowsTest, EachKindIsEnteredPricedAndReopenedIdentical) {
  // The window is made through a function because each kind needs two: one to enter the data and a
  // fresh one to reopen it.
  const struct {
    int Kind;
    std::function<TOknoObvykleCeny &(UsualPriceWindowsTest &)> Make;
  } cases[] = {
      {kFamilyHouseUsualPriceKind,
       [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TRodinnyObvykla>(); }},
      {kCottageUsualPriceKind,
       [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TRekreacniObvykla>(); }},
      {kGarageUsualPriceKind, [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TGarazObvykla>(); }},
      {kFlatUsualPriceKind, [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TBytObvykla>(); }},
      {kLandUsualPriceKind, [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TPozemekObvykla>(); }},
      {kBuildingUsualPriceKind,
       [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TStavbaObvykla>(); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    TOknoObvykleCeny &w = c.Make(*this);
    // The unit box is null in the kinds whose unit cannot be chosen, so the pointer must be tested
    // before use.
    if (w.cbJednotka)
      w.cbJednotka->setEditText(QStringLiteral("m2 ZP"));
    Zadej(w, {{1'000'000, 100}, {1'200'000, 120, 1, 1}, {900'000, 100}});
    SetEditNumber(w.edPocetMJ, 2, false, 40);
    SetEditNumber(w.edUprava, 0, true, -10);
    w.ZduvodneniVah->edPopis->setPlainText(QStringLiteral("Váhy dle polohy"));
    w.PopisZduvodneni->edPopis->setPlainText(QStringLiteral("Horší stav"));
    w.SpocitejCenu(false);
    EXPECT_EQ(w.ZakladniCena, 9'750);
    ASSERT_TRUE(StoreItemWindow(w, true));
    // Read only after the store has succeeded; pricing and reopening below both find the table by
    // this position.
    const int position = w.PoziceVSouboru();
    {
      // Priced as the report prices it, into a report of its own.
      QBuffer report;
      // The buffer is declared before the two guards and so outlives them. The inner block ends
      // the guards' life before the second window is opened.
      report.open(QIODevice::ReadWrite);
      const TValueGuard<QIODevice *> stream(CurrentReportStream, &report);
      const TValueGuard<bool> running(ReportRunning, true);
      // The dispatch gets only the position, the kind and the section, so the result comes from
      // the stored table and not from the controls of the window.
      EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatuNova(position, c.Kind, CurrentSection()), 351'000);
      // ZCU = 9 750 x 0.9 = 8 775 per unit, x 40.
      EXPECT_TRUE(report.data().contains("8\\'a0775,00")) << report.data().toStdString();
      // The report is RTF, where \'a0 is the escape for a non-breaking space, here the thousands
      // separator.
      EXPECT_TRUE(report.data().contains("351\\'a0000,00")) << report.data().toStdString();
    }
    // The streamed part is evaluated only when the check fails, so first() is not called on an
    // empty list.
    EXPECT_TRUE(UI.Shown.isEmpty()) << UI.Shown.first().Text.toStdString();

    TOknoObvykleCeny &again = c.Make(*this);
    ASSERT_TRUE(LoadItemWindow(&again, position, false));
    // The load shows the base price again.
    EXPECT_EQ(again.ZakladniCena, 9'750);
    // The unit is asked of the window because it differs by kind: a typed one where there is a
    // unit box, a fixed one elsewhere.
    EXPECT_EQ(again.laZC->text(), QStringLiteral("Základní cena = 9\u00a0750,00 Kč/") + again.Jednotka());
    // The arrows step on from the adjustment loaded.
    EXPECT_EQ(again.udUprava->value(), -10);
    ASSERT_TRUE(StoreItemWindow(again, true));
    // Compares the whole stored tables, so a field that has no check of its own above is covered
    // too.
    EXPECT_EQ(StoredTableBytes(dm.IOEngine, again.PoziceVSouboru()), StoredTableBytes(dm.IOEngine, position));
  }
}

// The warnings belong to leaving the table. The same figures recomputed by SpocitejCenu(false)
// must stay silent.
TEST_F(UsualPriceWindowsTest, LeavingTheTableWarnsAboutTooFewOrTooSpreadPrices) {
  const QString malo = QStringLiteral("\nPro určení základní ceny jsou třeba minimálně 3 cenové údaje...");
  // The message box joins a one-letter word and the mark to what follows and precedes them.
  const QString relace = QStringLiteral("\nRelace mezi minimální a\u00a0maximální ZC je větší než 1.5\u00a0!");
  // The spread limit is exclusive. Unit prices 8 000 to 12 000.10 give a ratio of 1.5000125 and a
  // warning; 8 000 to 12 000 give exactly 1.5 and none. Two objects are too few whatever their
  // spread.
  const struct {
    std::vector<TObjekt> Objekty;
    QString Varovani;
  } cases[] = {
      {{{1'000'000, 100}, {1'200'000, 120, 1, 1}, {900'000, 100}}, QString()},
      {{{1'000'000, 100}, {1'200'000, 120}}, malo},
      {{{800'000, 100}, {1'000'000, 100}, {1'200'010, 100}}, relace},
      {{{800'000, 100}, {1'000'000, 100}, {1'200'000, 100}}, QString()},
      // A row with a price and no units does not count.
      {{{800'000, 100}, {1'000'000, 100}, {1'200'000, 0}}, malo},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Objekty.size());
    auto &w = Create<TRodinnyObvykla>();
    Zadej(w, c.Objekty);
    // Drops anything shown while the window was made and filled, so the count below covers only
    // the exit from the table.
    UI.Shown.clear();
    // The message has to be announced before the exit that raises it.
    if (!c.Varovani.isEmpty())
      UI.ExpectMessage(mtWarning, c.Varovani);
    w.paTabulkaExit();
    if (c.Varovani.isEmpty()) {
      EXPECT_TRUE(UI.Shown.isEmpty()) << UI.Shown.first().Text.toStdString();
    } else {
      // Stops the test on a wrong count, since the next line reads the first message.
      ASSERT_EQ(UI.Shown.size(), 1);
      EXPECT_EQ(UI.Shown.first().Text.toStdString(), c.Varovani.toStdString());
    }
    // Moving in the table recomputes without a word.
    UI.Shown.clear();
    w.SpocitejCenu(false);
    EXPECT_TRUE(UI.Shown.isEmpty());
  }
}

// The coefficient's least value and the adjustment's range by kind and regime.
TEST_F(UsualPriceWindowsTest, TheLimitsFollowTheRegime) {
  // The two limits vary independently. A plot under the regime has the lower coefficient limit of
  // 0.7 but keeps the narrower adjustment, while the other building has 0.7 and the wider
  // adjustment even without the regime.
  const struct {
    const char *Name;
    bool Rezim;
    std::function<TOknoObvykleCeny &(UsualPriceWindowsTest &)> Make;
    double MinimumKoeficientu;
    bool PrijmeMinus25;
  } cases[] = {
      {"family house", false,
       [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TRodinnyObvykla>(); }, 0.8, false},
      {"family house, regime", true,
       [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TRodinnyObvykla>(); }, 0.7, true},
      {"flat", false, [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TBytObvykla>(); }, 0.8,
       false},
      {"plot, regime", true, [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TPozemekObvykla>(); },
       0.7, false},
      {"other building", false,
       [](UsualPriceWindowsTest &t) -> TOknoObvykleCeny & { return t.Create<TStavbaObvykla>(); }, 0.7, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // Set before the window is made, as the limits are read right after its creation.
    Document.Regime(c.Rezim ? kProcedures1Apr2010 : 0);
    TOknoObvykleCeny &w = c.Make(*this);
    EXPECT_DOUBLE_EQ(w.Tabulka->Prvek(L::kKoeficient).OmezeniMin, c.MinimumKoeficientu);
    EXPECT_DOUBLE_EQ(w.Tabulka->Prvek(L::kKoeficient).OmezeniMax, 1.0);
    EXPECT_EQ(w.udUprava->minimum(), c.PrijmeMinus25 ? -30 : -20);
    EXPECT_EQ(w.udUprava->maximum(), 20);
    const QString odmitnuto = QStringLiteral("Hodnota mimo povolené limity !");
    // Kontrola returns an empty string for an accepted value and the message for a refused one.
    // The value -25 lies between the two possible minimums, -20 and -30, so it tells them apart.
    EXPECT_EQ(w.edUprava->Kontrola(-25), c.PrijmeMinus25 ? QString() : odmitnuto);
    EXPECT_EQ(w.edUprava->Kontrola(20), QString());
    // The upper bound is inclusive: 20 passes above, and 20.01 is just past it.
    EXPECT_EQ(w.edUprava->Kontrola(20.01), odmitnuto);

    // A coefficient of 0.75 typed into the grid.
    TStringGridV &g = *w.Tabulka->sgTabulka;
    g.SetRow(1);
    w.Tabulka->PresunPrvky(1);
    g.SetCells(L::kCena, 1, QStringLiteral("1000000"));
    g.SetCells(L::kKoeficient, 1, QStringLiteral("0.75"));
    // The coefficient must be the current column, because the handler called below judges the cell
    // being left. Its target of -1, -1 is no real cell.
    g.SetCol(L::kKoeficient);
    // The handler can refuse by throwing or by clearing its flag. The second way is turned into an
    // exception, so both count as a refusal.
    const QString raised = RaisedMessage([&] {
      bool can = true;
      w.Tabulka->sgTabulkaSelectCell(&g, -1, -1, can);
      if (!can)
        throw Exception(QStringLiteral("refused"));
    });
    // With a minimum of 0.8 the typed 0.75 must be refused; with 0.7 nothing may be raised.
    EXPECT_EQ(raised == QStringLiteral("(nothing raised)"), c.MinimumKoeficientu < 0.75) << raised.toStdString();
  }
}

TEST_F(UsualPriceWindowsTest, ATypedUnitShowsInEveryCaption) {
  auto &w = Create<TGarazObvykla>();
  EXPECT_EQ(w.cbJednotka->currentText(), QStringLiteral("m3 OP"));
  w.cbJednotka->setEditText(QStringLiteral("m2 UP"));
  SetEditNumber(w.edPocetMJ, 2, false, 25.5);
  // Called directly, since no focus change happens in the test; the captions are checked after it.
  w.edPocetMJExit();
  EXPECT_EQ(w.laV->text(), QStringLiteral("= 25,50 m2 UP"));
  EXPECT_EQ(w.laPocetMJ->text(), QStringLiteral("Počet m2 UP\noceňované stavby"));
  // The grid heading breaks its line with CR LF, whereas the label above uses LF alone.
  EXPECT_EQ(w.Tabulka->sgTabulka->Cells(L::kPocetMJ, 0), QStringLiteral("Počet m2 UP\r\nobdobného objektu"));
  EXPECT_TRUE(w.laZC->text().endsWith(QStringLiteral(" Kč/m2 UP"))) << w.laZC->text().toStdString();

  // The flat is the contrast: its unit stays m2 and its measure has a caption that does not
  // contain the unit.
  auto &byt = Create<TBytObvykla>();
  SetEditNumber(byt.edPocetMJ, 2, false, 64);
  byt.edPocetMJExit();
  EXPECT_EQ(byt.laV->text(), QStringLiteral("= 64,00 m2"));
  EXPECT_EQ(byt.laPocetMJ->text(), QStringLiteral("Podlahová plocha"));
  EXPECT_TRUE(byt.laZC->text().endsWith(QStringLiteral(" Kč/m2"))) << byt.laZC->text().toStdString();
}

TEST_F(UsualPriceWindowsTest, CaptionsByKindAndRegime) {
  // Titles are read from windows created after each change of regime. The flat and the plot change
  // theirs with it.
  Document.Regime(0);
  EXPECT_EQ(Create<TBytObvykla>().windowTitle(), QStringLiteral("Byt v bytovém domě"));
  EXPECT_EQ(Create<TPozemekObvykla>().windowTitle(),
            QStringLiteral("Pozemek (kromě pozemků v dobývacích prostorech a pod komunikacemi)"));
  Document.Regime(kProcedures1Apr2010);
  EXPECT_EQ(Create<TBytObvykla>().windowTitle(), QStringLiteral("Byt a nebytové prostory"));
  EXPECT_EQ(Create<TPozemekObvykla>().windowTitle(), QStringLiteral("Pozemky"));
  EXPECT_EQ(Create<TRodinnyObvykla>().windowTitle(), QStringLiteral("Rodinný dům"));
}

TEST_F(UsualPriceWindowsTest, TheJustificationFlagsSayWhetherThereIsText) {
  // Text made only of spaces, tabs and line breaks counts as none, but one visible character after
  // a line break is enough. Both justifications get the same text, so both flags must agree.
  const struct {
    const char *Text;
    bool Flag;
  } cases[] = {{"Váhy dle polohy", true}, {"", false}, {"   \n\t \n", false}, {"\n x", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    auto &w = Create<TStavbaObvykla>();
    w.ZduvodneniVah->edPopis->setPlainText(QString::fromUtf8(c.Text));
    w.PopisZduvodneni->edPopis->setPlainText(QString::fromUtf8(c.Text));
    ASSERT_TRUE(StoreItemWindow(w, true));
    int id = 0, next = 0;
    // Makes the stored table the one ReadInteger reads from. The call needs the two output
    // arguments, though their values are not used here.
    dm.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
    EXPECT_EQ(dm.IOEngine.ReadInteger(kObjectivisationJustificationIdent), c.Flag ? 1 : 0);
    EXPECT_EQ(dm.IOEngine.ReadInteger(kBasePriceJustificationIdent), c.Flag ? 1 : 0);
  }
}

// A table lacking the unit, the measure or the adjustment does not load; one
// without the share loads it empty with the number 0.
TEST_F(UsualPriceWindowsTest, TablesThatDoAndDoNotLoad) {
  // Writes a table with one field left out and returns its position. Missing names the field to
  // omit; all the others are written.
  const auto table = [&](int Kind, int Missing) {
    TTableBuilder t = doc.Table(Kind);
    t.Text(kItemNameIdent, QStringLiteral("1. Objekt"));
    if (Missing != kUnitIdent)
      t.Choice(kUnitIdent, {QStringLiteral("m2 ZP"), 1});
    if (Missing != kUnitCountIdent)
      t.Number(kUnitCountIdent, {QStringLiteral("10"), 10});
    if (Missing != kAdjustmentIdent)
      t.Number(kAdjustmentIdent, {QStringLiteral("0"), 0});
    if (Missing != kOwnershipShareIdent)
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
    return t.Write();
  };
  const auto load = [&](int Kind, int Position) -> TOknoObvykleCeny & {
    TOknoObvykleCeny *w = nullptr;
    switch (Kind) {
    case kFamilyHouseUsualPriceKind:
      w = &Create<TRodinnyObvykla>();
      break;
    case kCottageUsualPriceKind:
      w = &Create<TRekreacniObvykla>();
      break;
    case kGarageUsualPriceKind:
      w = &Create<TGarazObvykla>();
      break;
    case kFlatUsualPriceKind:
      w = &Create<TBytObvykla>();
      break;
    case kLandUsualPriceKind:
      w = &Create<TPozemekObvykla>();
      break;
    default:
      w = &Create<TStavbaObvykla>();
      break;
    }
    // The result is not checked here, because a table that cannot be loaded shows itself by an
    // exception, which the callers expect or rule out.
    LoadItemWindow(w, Position, false);
    return *w;
  };
  for (const int kind : {kFamilyHouseUsualPriceKind, kCottageUsualPriceKind, kGarageUsualPriceKind, kFlatUsualPriceKind,
                         kLandUsualPriceKind, kBuildingUsualPriceKind}) {
    SCOPED_TRACE(kind);
    // The flat and the plot have no unit to choose, so for them a table without one is complete
    // and must load.
    const bool sJednotkou = kind != kFlatUsualPriceKind && kind != kLandUsualPriceKind;
    for (const int missing : {kUnitIdent, kUnitCountIdent, kAdjustmentIdent}) {
      SCOPED_TRACE(missing);
      const int position = table(kind, missing);
      if (missing == kUnitIdent && !sJednotkou)
        EXPECT_NO_THROW(load(kind, position));
      else
        EXPECT_THROW(load(kind, position), Exception);
    }
    // Everything but the share is present, so this load must succeed for every kind.
    TOknoObvykleCeny &w = load(kind, table(kind, kOwnershipShareIdent));
    EXPECT_EQ(w.edPodil->text(), QString());
    EXPECT_EQ(w.edPodil->Value, 0);
    // Shows that the rest of the table was still read: 10 is the measure written by the builder.
    EXPECT_EQ(w.edPocetMJ->Value, 10);
  }
}

} // namespace
