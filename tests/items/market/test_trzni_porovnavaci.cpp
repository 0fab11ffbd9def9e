// The market comparison windows: samples added, sorted, refused and
// switched, a comparison of fifteen samples priced against a case worked by
// hand and reloaded identical, the description frames' plots, and samples
// from offers behind the readers' seam.

#include "items/market/fmVymery.h"
#include "items/market/frTrzniHodnota.h"
#include "items/market/frTrzniPorovnavaci.h"
#include "items/market/uNabidkyVzorku.h"
#include "items/market/uOknaTrhu.h"
#include "items/market/uTrzniPorovnavaci.h"

#include "decree/uCenotvorneFaktory.h"
#include "decree/uIdPredpisu.h"
#include "engine/market/uPorovnaniVzorku.h"
#include "engine/market/uTrzniPorovnani.h"
#include "engine/report/uRozcestnik.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/frames/GridTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedOknoUprav.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TableEntries.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Fixture for the market comparison window tests. A test gets its own document state, scripted
// user interface, data module and storage engine. The windows it creates are real ones that read
// and write tables in that engine. Tests either call the windows' handlers directly or send real
// key presses and clicks.
class TrzniPorovnavaciTest : public ::testing::Test {
protected:
  // The decree, the decimal separator and the window registration are global settings, so they are
  // made here, before a test creates its first window.
  void SetUp() override {
    Document.Decree(kDecree441of2013);
    DecimalSeparatorChoice = 1;
    ItemWindowLoading = false;
    RegisterMarketItemWindows();
  }
  void TearDown() override {
    // The windows go while the data module and the scripted interface still stand, since the
    // members are destroyed only after TearDown has run.
    Windows.clear();
    // CtecNabidek is global and the readers some tests install hold references to their local
    // counters. Left in place, one would outlive its test and could be called with those
    // references dangling.
    CtecNabidek = nullptr;
  }

  // Builds a window in two steps: the constructor, then AfterConstruction on the finished object.
  // The list owns the window through a pointer, so the returned reference stays good when further
  // windows are created and the vector grows. A test can thus keep the window that stored an item
  // beside the one that reloads it.
  template <class T = TStavbaTrzniPorovnavaci> T &Create() {
    auto window = std::make_unique<T>();
    window->AfterConstruction();
    T &w = *window;
    Windows.push_back(std::move(window));
    return w;
  }

  // Walks the engine's tables from the first until the search gives a negative position and counts
  // those with the given tag and an id that is not negative. The tests use it to show that a
  // refused or discarded sample left no table behind, which the window's own list could not tell.
  int TablesOfKind(int Kind) {
    TVAIOEngine &engine = Data.IOEngine;
    int count = 0;
    for (int p = engine.FindFirstTable(); p >= 0; p = engine.FindNextTable(p))
      if (engine.ReadTableID(p) >= 0 && engine.ReadTableTag(p) == Kind)
        ++count;
    return count;
  }

  // Names in the order of the window's list, which is the sorted order and not the order in which
  // the samples were added.
  static QStringList Names(const TOknoTrzniPorovnavaci &W) {
    QStringList names;
    for (int i = 0; i < W.PocetVzorku(); ++i)
      names << W.NazevVzorku(i);
    return names;
  }

  // Members are built in the order they are declared, so Data has to stand before Doc, which is
  // given Data's engine. Windows comes last and would therefore be destroyed first even without
  // TearDown.
  TDocumentState Document;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("TRH.va")};
  TDocumentBuilder Doc{Data.IOEngine, QStringLiteral("TRH.va")};
  std::vector<std::unique_ptr<TOknoTrzniPorovnavaci>> Windows;
};

// ---------------------------------------------------------------- the sample list

TEST_F(TrzniPorovnavaciTest, SampleNamesSortNaturallyAndTheNewOneIsActive) {
  TStavbaTrzniPorovnavaci &w = Create();
  for (const char *name : {"10", "2", "9"})
    w.PridejVzorek(QString::fromLatin1(name));
  // Sorted as plain text, "10" would come before "2"; the list compares the numbers.
  EXPECT_EQ(Names(w), (QStringList{QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("10")}));
  EXPECT_EQ(w.cbNazevVzorku->currentText(), QStringLiteral("9"));
  // "9" was added last but stands second, so the active sample is at index 1 and not at the end.
  EXPECT_EQ(w.AktivniVzorek(), w.IdVzorku(1));
  // Each sample has its column pair, in list order, headed by its name.
  for (int i = 0; i < 3; ++i) {
    // Columns 0 and 1 belong to the factors themselves, the group and the name, and a sample takes
    // two columns after them. The samples at indexes 0, 1 and 2 thus start at columns 2, 4 and 6.
    EXPECT_EQ(w.SloupecVzorku(w.IdVzorku(i)), 2 + 2 * i);
    EXPECT_EQ(w.TabulkaFaktory->sgTabulka->Cells(2 + 2 * i, 0), w.NazevVzorku(i));
  }
  // The price grid shares the column numbers of the factor table: a sample's estimate is read from
  // sgCeny at the column that SloupecVzorku gives.
  EXPECT_EQ(w.sgCeny->ColCount(), w.TabulkaFaktory->sgTabulka->ColCount());
  EXPECT_EQ(TablesOfKind(kMarketRealEstateSampleKind), 3);
}

// Closed without storing, the window leaves its samples as it found them:
// a sample added meanwhile goes with its table, a sample removed comes back
// with its values.
TEST_F(TrzniPorovnavaciTest, ClosingWithoutStoringPutsTheSamplesBack) {
  TStavbaTrzniPorovnavaci &w = Create();
  w.SetVCastiPosudku(2);
  w.PridejVzorek(QStringLiteral("A"));
  SetEditNumber(w.edNabidkovaCena, 0, false, 1500000);
  w.PridejVzorek(QStringLiteral("B"));
  ASSERT_TRUE(::StoreItemWindow(w, true));
  ASSERT_TRUE(::LoadItemWindow(&w, w.PoziceVSouboru(), false));
  // Lets events posted during the load run first, so that the question whether anything has
  // changed is put to a window that has settled.
  QCoreApplication::processEvents();
  const int position = w.PoziceVSouboru();
  // The id is kept because the sample is about to be removed. The reloaded window must show A
  // under this same id, not as a new sample with equal values.
  const int a = w.IdVzorku(0);
  EXPECT_FALSE(w.ZmenenoOdNacteni());

  w.PridejVzorek(QStringLiteral("C"));
  w.OdeberVzorek(a);
  ASSERT_EQ(Names(w), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
  UI.ExpectMessage(mtConfirmation, QStringLiteral("Chcete uložit provedené změny položky"));
  // The answer is queued before the call that asks, because ZavritOkno puts its question and reads
  // the answer before it returns.
  UI.Answer({mrNo});
  w.ZavritOkno();
  // The count alone does not tell A and B from B and C, which would also be two tables. The names
  // and A's id, checked below in a second window, settle which samples were kept.
  EXPECT_EQ(TablesOfKind(kMarketRealEstateSampleKind), 2);

  TStavbaTrzniPorovnavaci &znovu = Create();
  ASSERT_TRUE(::LoadItemWindow(&znovu, position, false));
  ASSERT_EQ(Names(znovu), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  znovu.cbNazevVzorku->setCurrentIndex(0);
  // The tests set the combo's index and then call the handler themselves, so the switch does not
  // depend on which of the combo's signals the window listens to.
  znovu.cbNazevVzorkuChanged();
  EXPECT_EQ(znovu.AktivniVzorek(), a);
  EXPECT_DOUBLE_EQ(znovu.edNabidkovaCena->Value, 1500000);
}

// Fifteen samples are the most a window takes. The refusal must come with nothing half done: no
// table, no list entry and no column.
TEST_F(TrzniPorovnavaciTest, ASixteenthSampleIsRefusedAndMakesNoTable) {
  TBytTrzniPorovnavaci &w = Create<TBytTrzniPorovnavaci>();
  for (int i = 1; i <= 15; ++i)
    w.PridejVzorek(QString::number(i));
  ASSERT_EQ(TablesOfKind(kMarketFlatSampleKind), 15);
  // Two columns for the factors and two for a sample make 2 + 2 × 15 = 32 here. The same number
  // after the refusal shows that the grid was not widened.
  const int columns = w.TabulkaFaktory->sgTabulka->ColCount();
  try {
    w.PridejVzorek(QStringLiteral("16"));
    // FAIL returns from the test and throws nothing, so it is reached only if the sample was
    // accepted. This form is used instead of EXPECT_THROW where the message matters too.
    FAIL() << "a 16th sample was taken";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Je vloženo maximum vzorků !"));
  }
  EXPECT_EQ(TablesOfKind(kMarketFlatSampleKind), 15);
  EXPECT_EQ(w.PocetVzorku(), 15);
  EXPECT_EQ(w.TabulkaFaktory->sgTabulka->ColCount(), columns);
}

// Two spaces count as no name. The tables are counted as well as the samples, because a table made
// before the name was checked would stay in the document unseen by the window.
TEST_F(TrzniPorovnavaciTest, ABlankNameIsRefusedBeforeATableIsMade) {
  TStavbaTrzniPorovnavaci &w = Create();
  EXPECT_THROW(w.PridejVzorek(QStringLiteral("  ")), Exception);
  EXPECT_EQ(TablesOfKind(kMarketRealEstateSampleKind), 0);
  EXPECT_EQ(w.PocetVzorku(), 0);
}

// The window has one set of edits for its samples, so a switch must write the edits into the table
// of the sample being left and then fill them from the table of the one chosen.
TEST_F(TrzniPorovnavaciTest, SwitchingSamplesKeepsEachSamplesValuesInItsTable) {
  TStavbaTrzniPorovnavaci &w = Create();
  w.PridejVzorek(QStringLiteral("A"));
  SetEditNumber(w.edNabidkovaCena, 0, false, 1500000);
  w.cbVaha->setCurrentIndex(3);
  w.PridejVzorek(QStringLiteral("B"));
  EXPECT_EQ(w.edNabidkovaCena->Value, 0) << "a new sample starts empty";
  SetEditNumber(w.edNabidkovaCena, 0, false, 2100000);
  w.cbNazevVzorku->setCurrentIndex(0);
  w.cbNazevVzorkuChanged();
  EXPECT_EQ(w.edNazevVzorku->text(), QStringLiteral("A"));
  EXPECT_EQ(w.edNabidkovaCena->Value, 1500000);
  EXPECT_EQ(w.cbVaha->currentIndex(), 3);
  // Steps forward from A to B, the other way to switch besides the combo.
  w.sbVpredClick();
  EXPECT_EQ(w.edNazevVzorku->text(), QStringLiteral("B"));
  EXPECT_EQ(w.edNabidkovaCena->Value, 2100000);
  // B was never given a weight. Index 0 shows that A's index 3 was not carried over when the edits
  // were filled again.
  EXPECT_EQ(w.cbVaha->currentIndex(), 0);
}

TEST_F(TrzniPorovnavaciTest, RemovingTheLastSampleSelectsTheNewLastAndTheOnlyOneLeavesNone) {
  TStavbaTrzniPorovnavaci &w = Create();
  for (const char *name : {"1", "2", "3"})
    w.PridejVzorek(QString::fromLatin1(name));
  // The id is taken before the removal, because afterwards index 2 no longer exists and the id is
  // needed to ask about the sample that is gone.
  const int removed = w.IdVzorku(2);
  w.OdeberVzorek(removed);
  EXPECT_EQ(Names(w), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(w.AktivniVzorek(), w.IdVzorku(1));
  // An id without a column gives -1, which callers must not use as a column number.
  EXPECT_EQ(w.SloupecVzorku(removed), -1);
  // Both columns of the removed sample went: 2 + 2 × 2 = 6.
  EXPECT_EQ(w.TabulkaFaktory->sgTabulka->ColCount(), 6);
  EXPECT_EQ(Data.IOEngine.FindTableByID(removed), -1);
  // Removed from the end, so index 0 still names a sample in the next call.
  w.OdeberVzorek(w.IdVzorku(1));
  w.OdeberVzorek(w.IdVzorku(0));
  // With no sample left there is no active id, and the panel with the sample's data is disabled so
  // that nothing can be typed for a sample that does not exist.
  EXPECT_EQ(w.AktivniVzorek(), -1);
  EXPECT_FALSE(w.paVzorekData->isEnabled());
  EXPECT_EQ(w.TabulkaFaktory->sgTabulka->ColCount(), 2);
}

// The adjustment is a percentage of the offered price, as -10 gives price × 0.9. At -100 the price
// is zero, which is still allowed; below that it would be negative. The limit itself is thus
// accepted and -100.5 is the first side refused.
TEST_F(TrzniPorovnavaciTest, AnAdjustmentBelowMinus100IsRefused) {
  TStavbaTrzniPorovnavaci &w = Create();
  w.PridejVzorek(QStringLiteral("1"));
  SetEditNumber(w.edUprava, 0, true, -100);
  EXPECT_NO_THROW(w.edUpravaExit());
  SetEditNumber(w.edUprava, 1, false, -100.5);
  try {
    w.edUpravaExit();
    FAIL() << "-100.5 % was taken";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Neplatná hodnota koeficientu !"));
  }
}

TEST_F(TrzniPorovnavaciTest, TheSourceSetsThePriceType) {
  TStavbaTrzniPorovnavaci &w = Create();
  w.PridejVzorek(QStringLiteral("1"));
  EXPECT_EQ(w.edTypCeny->text(), QStringLiteral("Nabídková cena"));
  // An identification from an earlier source is put in so that its clearing can be seen: it would
  // not belong to the newly chosen source.
  w.IdentifikaceVzorku = QStringLiteral("LV 123");
  w.cbIdentifikace->setCurrentIndex(w.cbIdentifikace->findData(kZdrojRegistr));
  w.cbIdentifikaceChange(true);
  EXPECT_EQ(w.edTypCeny->text(), QStringLiteral("Realizovaná cena"));
  EXPECT_TRUE(w.IdentifikaceVzorku.isEmpty());
  // For a listed source the price type follows from the source and cannot be edited. With a typed
  // source, below, the field opens again and the user's own text is kept.
  EXPECT_TRUE(w.edTypCeny->isReadOnly());
  // A typed source keeps a price type that is not empty.
  w.cbIdentifikace->setCurrentIndex(-1);
  w.cbIdentifikace->setEditText(QStringLiteral("inzerát v novinách"));
  w.edTypCeny->setText(QStringLiteral("Kupní cena"));
  w.cbIdentifikaceChange(false);
  EXPECT_EQ(w.edTypCeny->text(), QStringLiteral("Kupní cena"));
  EXPECT_FALSE(w.edTypCeny->isReadOnly());
}

// The land's type decides the default factors, when the user agrees.
TEST_F(TrzniPorovnavaciTest, TheLandTypeOffersItsFactorSet) {
  TPozemekTrzniPorovnavaci &w = Create<TPozemekTrzniPorovnavaci>();
  TCenotvorneFaktory stavebni, zemedelske;
  BuildBuildingLandPriceFactors(stavebni);
  BuildFarmLandPriceFactors(zemedelske);
  TStringGridV *g = w.TabulkaFaktory->sgTabulka;
  // A new land window starts with the building land factors. The extra row is the heading.
  ASSERT_EQ(g->RowCount(), int(stavebni.size()) + 1);
  const QString otazka = QStringLiteral("Chcete změnit cenotvorné faktory tak, aby odpovídaly danému typu pozemku ?");
  const struct {
    int Typ;
    int Odpoved; // 0: no question
    // The steps run in order on one window. Type 2 is asked about twice, because after the refusal
    // the set still does not fit. Type 3 uses the set already loaded, so nothing is asked. Type 1
    // leads back to the first set after a yes, and type 0 fits that set again.
    int Sada;
  } kroky[] = {{2, mrNo, 0}, {2, mrYes, 1}, {3, 0, 1}, {1, mrYes, 0}, {0, 0, 0}};
  for (const auto &k : kroky) {
    // An answer is queued only for a step that should ask, and the number of messages is checked
    // right after the handler, so a missing question and a needless one both fail.
    if (k.Odpoved)
      UI.Answer({k.Odpoved});
    UI.Shown.clear();
    w.Pozemek->cbTypPozemku->setCurrentIndex(k.Typ);
    w.cbTypPozemkuChange();
    ASSERT_EQ(UI.Shown.size(), k.Odpoved ? 1 : 0) << "type " << k.Typ;
    if (k.Odpoved) {
      // Shown with the program's no-break spaces.
      EXPECT_TRUE(QString(UI.Shown[0].Text).replace(QChar(0xA0), u' ').contains(otazka))
          << UI.Shown[0].Text.toStdString();
    }
    EXPECT_EQ(w.FIDFaktoru, k.Sada) << "type " << k.Typ;
    const TCenotvorneFaktory &sada = k.Sada == 0 ? stavebni : zemedelske;
    EXPECT_EQ(g->RowCount(), int(sada.size()) + 1);
    // The first factor's name is compared too, since a matching number of rows alone would not
    // prove which set is in the table.
    EXPECT_EQ(g->Cells(1, 1), sada[0].Faktor);
  }
}

// ---------------------------------------------------------------- fifteen samples

// Sample i (1 to 15): price 1 000 000 + 50 000 i Kč, 10 % off to the real
// price, usable area 100 m2 (sample 3: 125 m2) like the valued house, weight
// i mod 5 + 1, +10 % in the first factor for the even samples. Sample 15's
// factors of one group add up to -150 %: it cannot be priced.
struct TVzorekPripadu {
  double Cena;
  double Plocha;
  // An index into the weight combo and not the weight: index 0 stands for weight 1.
  int Vaha;
  double Faktor;
};

// For I = 3 this gives a price of 1 150 000, an area of 125, weight index 3 and no factor, so the
// estimate is 1 150 000 × 0.9 × 100 / 125 = 828 000. For I = 4 it is 1 200 000 × 0.9 / 1.1 = 981
// 818.
TVzorekPripadu Pripad(int I) {
  return {1000000.0 + 50000.0 * I, I == 3 ? 125.0 : 100.0, I % 5, I % 2 == 0 ? 10.0 : 0.0};
}

// Worked by hand: price × 0.9 × 100 / area / K, K 1.1 for the even samples.
const double kOdhady[] = {945000,  900000,  828000,  981818,  1125000, 1063636, 1215000,
                          1145455, 1305000, 1227273, 1395000, 1309091, 1485000, 1390909};
// Plain mean 16 316 188 / 14; weighted mean 51 654 284 / 44.
constexpr double kPrumer = 1165442;
// The weights run 2, 3, 4, 5, 1 and repeat, so samples 1 to 14 add up to 44. Sample 15 has no
// price and enters neither the sum nor the weights.
constexpr double kVazenyPrumer = 1173961;
// More than 10 % (116 544) from the mean: (-); more than 15 % (174 816): (!).
const char *const kZnacky[] = {" (-) (!)", " (-) (!)", " (-) (!)", " (-) (!)", "",     "",         "",
                               "",         " (-)",     "",         " (-) (!)", " (-)", " (-) (!)", " (-) (!)"};

// Enters the whole case into an empty window. A sample just added is the active one, so the edits
// filled in the loop belong to it, and sample 15 is active at the end.
// FifteenSamplesReloadIdentical relies on that.
void ZadejPripad(TStavbaTrzniPorovnavaci &W) {
  // Stavba holds the valued house and VzorekDum the active sample's house. This area is the 100 in
  // the formula for the estimates.
  SetEditNumber(W.Stavba->edUP, 2, false, 100);
  W.PopisPolozky->edPopis->setPlainText(QStringLiteral("Rodinný dům v obci Lhota."));
  for (int I = 1; I <= 15; ++I) {
    W.PridejVzorek(QString::number(I));
    const TVzorekPripadu v = Pripad(I);
    SetEditNumber(W.edNabidkovaCena, 0, false, v.Cena);
    SetEditNumber(W.edUprava, 0, true, -10);
    W.cbVaha->setCurrentIndex(v.Vaha);
    SetEditNumber(W.VzorekDum->edUP, 2, false, v.Plocha);
    W.PopisVzorku->edPopis->setPlainText(QStringLiteral("Rodinný dům, vzorek %1.").arg(I));
    TStringGridV *g = W.TabulkaFaktory->sgTabulka;
    const int col = W.SloupecVzorku(W.AktivniVzorek());
    g->SetCells(col, 1, QString::number(v.Faktor));
    // The grid keeps a cell's text and its number apart, so a cell filled from code needs both:
    // the text is what shows and the number is what the pricing reads.
    g->SetValues(col, 1, v.Faktor);
    if (I == 15) {
      // Two factors of the first factor's group.
      int r2 = 2;
      // Column 0 holds a factor's group. The search needs a second factor in the first one's
      // group, which the default set for buildings has to provide.
      while (g->Values(0, r2) != g->Values(0, 1))
        ++r2;
      g->SetCells(col, 1, QStringLiteral("-100"));
      g->SetValues(col, 1, -100);
      g->SetCells(col, r2, QStringLiteral("-50"));
      // Percentages within one group add up: -100 and -50 make -150 %, so the divisor would be 1 -
      // 1.5 = -0.5 and no price can come out. The -100 replaces the 0 written above for this odd
      // sample.
      g->SetValues(col, r2, -50);
    }
  }
  // Cells set from code are not typed by a user, so the estimates are worked out here once the
  // whole case is in.
  W.CenyVzorku(true);
}

TEST_F(TrzniPorovnavaciTest, FifteenSamplesArePricedAsWorkedByHand) {
  TStavbaTrzniPorovnavaci &w = Create();
  ZadejPripad(w);
  ASSERT_EQ(w.PocetVzorku(), 15);
  EXPECT_EQ(w.Prumer(), kPrumer);
  EXPECT_EQ(w.VazenyPrumer(), kVazenyPrumer);
  for (int i = 1; i <= 14; ++i) {
    // Numeric names sort as numbers, so sample i stands at index i - 1 of the list.
    const int col = w.SloupecVzorku(w.IdVzorku(i - 1));
    EXPECT_EQ(w.sgCeny->Values(col, 0), kOdhady[i - 1]) << "sample " << i;
    // The marks come from the distance to the plain mean. Sample 9 is 139 558 away, more than 10 %
    // but not 15 %, and has one mark; sample 11 is 229 558 away and has both.
    EXPECT_TRUE(w.sgCeny->Cells(col, 0).endsWith(QStringLiteral(" Kč") + QString::fromLatin1(kZnacky[i - 1])))
        << "sample " << i << ": " << w.sgCeny->Cells(col, 0).toStdString();
  }
  const int col15 = w.SloupecVzorku(w.IdVzorku(14));
  // A sample that cannot be priced has the value 0 and a note in place of a mark. The means above
  // leave it out; counted as zero it would pull them down.
  EXPECT_EQ(w.sgCeny->Values(col15, 0), 0);
  EXPECT_TRUE(w.sgCeny->Cells(col15, 0).endsWith(QStringLiteral("(nelze ocenit)")));
  // Rounded to tens of thousands, the window's default.
  EXPECT_EQ(w.TrzniHodnota->edHodnota->Value, 1170000);
  // The thousands are parted by no-break spaces, so a literal with ordinary spaces would not
  // match.
  EXPECT_EQ(w.TrzniHodnota->edHodnota->text(), QStringLiteral("1\u00A0170\u00A0000"));
}

// The report prices the item by the estimate the window shows, sample by sample.
TEST_F(TrzniPorovnavaciTest, TheWriterPricesWhatTheWindowShows) {
  // The document type and the writers have to be in place before the stored item is estimated.
  Document.DocumentType(dpTrzni);
  RegisterMarketComparisonWriters();
  TStavbaTrzniPorovnavaci &w = Create();
  ZadejPripad(w);
  ::StoreItemWindow(w, true);
  // The estimate is read from the stored tables and not from the window, which is why the item is
  // stored first. Equal results below mean that the two ways to the price agree.
  const TMarketEstimate e = EstimateStoredMarketItem(w.PoziceVSouboru(), kMarketRealEstateKind, CurrentSection());
  // The sample that cannot be priced is in the results as well, with the value 0, so the indexes
  // match the window's list.
  ASSERT_EQ(e.Evaluation.Samples.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    const TMarketSampleResult &s = e.Evaluation.Samples[size_t(i)];
    EXPECT_EQ(s.Column, w.SloupecVzorku(w.IdVzorku(i)));
    EXPECT_EQ(s.Value, w.sgCeny->Values(s.Column, 0)) << "sample " << i + 1;
  }
  EXPECT_EQ(e.Evaluation.Mean, w.Prumer());
  EXPECT_EQ(e.Evaluation.WeightedMean, w.VazenyPrumer());
  EXPECT_EQ(e.Estimate, w.TrzniHodnota->edHodnota->Value);
  // The price that goes to the report is the rounded estimate, not the mean of 1 165 442.
  EXPECT_EQ(CenaPolozkyTrzni(w.PoziceVSouboru(), kMarketRealEstateKind, CurrentSection()), 1170000);
  EXPECT_TRUE(UI.Shown.isEmpty());
}

TEST_F(TrzniPorovnavaciTest, FifteenSamplesReloadIdentical) {
  TStavbaTrzniPorovnavaci &w = Create();
  ZadejPripad(w);
  ::StoreItemWindow(w, true);
  // The bytes of the item's table and of the fifteen sample tables, kept by position before the
  // second window touches them.
  std::map<int, QByteArray> stored;
  stored[w.PoziceVSouboru()] = TableBytes(Data.IOEngine, w.PoziceVSouboru());
  for (int i = 0; i < 15; ++i) {
    const int position = Data.IOEngine.FindTableByID(w.IdVzorku(i));
    stored[position] = TableBytes(Data.IOEngine, position);
  }

  TStavbaTrzniPorovnavaci &again = Create();
  ASSERT_TRUE(::LoadItemWindow(&again, w.PoziceVSouboru(), false));
  EXPECT_EQ(Names(again), Names(w));
  // Which sample was active is stored with the item, not just the samples themselves.
  EXPECT_EQ(again.AktivniVzorek(), w.AktivniVzorek());
  // Every sample shows what was entered for it.
  for (int i = 0; i < 15; ++i) {
    again.cbNazevVzorku->setCurrentIndex(i);
    // Walking through the samples also writes them, as a switch puts the edits back into the table
    // being left. A value that changed on its way through the edits would therefore show in the
    // byte comparison below.
    again.cbNazevVzorkuChanged();
    const TVzorekPripadu v = Pripad(i + 1);
    EXPECT_EQ(again.edNazevVzorku->text(), QString::number(i + 1));
    EXPECT_EQ(again.edNabidkovaCena->Value, v.Cena);
    EXPECT_EQ(again.edUprava->Value, -10);
    EXPECT_EQ(again.cbVaha->currentIndex(), v.Vaha);
    EXPECT_EQ(again.VzorekDum->edUP->Value, v.Plocha);
  }
  again.CenyVzorku(false);
  EXPECT_EQ(again.Prumer(), kPrumer);
  EXPECT_EQ(again.VazenyPrumer(), kVazenyPrumer);
  // Back on the sample that was active, the tables are as they were written.
  again.cbNazevVzorku->setCurrentIndex(14);
  // The active sample is part of the item's table. Stored with another one chosen, the table would
  // differ from the first store although no value had changed.
  again.cbNazevVzorkuChanged();
  ::StoreItemWindow(again, true);
  for (const auto &[position, bytes] : stored) {
    const QByteArray now = TableBytes(Data.IOEngine, Data.IOEngine.FindTableByID(Data.IOEngine.ReadTableID(position)));
    // A bare comparison of bytes says little when it fails, so the message gets the entries that
    // changed.
    EXPECT_TRUE(now == bytes) << ChangedEntries(bytes, now);
  }
}

TEST_F(TrzniPorovnavaciTest, StoringWithTheActiveSamplesTableGoneKeepsTheList) {
  TStavbaTrzniPorovnavaci &w = Create();
  w.PridejVzorek(QStringLiteral("1"));
  w.PridejVzorek(QStringLiteral("2"));
  // Deleted through the engine, so the window still holds the sample and its id and learns of the
  // loss only when it stores.
  Data.IOEngine.DeleteTable(Data.IOEngine.FindTableByID(w.AktivniVzorek()));
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("\"2\""));
  // The loss is a warning and not an error: the store goes through, and neither sample may drop
  // out of the list.
  ASSERT_TRUE(::StoreItemWindow(w, true));
  TStavbaTrzniPorovnavaci &again = Create();
  ASSERT_TRUE(::LoadItemWindow(&again, w.PoziceVSouboru(), false));
  EXPECT_EQ(Names(again), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// The active sample's table removed behind the window's back: the store puts
// what the window holds into a new table tied to the sample in the list and
// in its factor column, says so, and the reloaded item prices the sample.
TEST_F(TrzniPorovnavaciTest, StoringWithTheActiveSamplesTableGoneKeepsTheSampleInANewTable) {
  Document.DocumentType(dpTrzni);
  TStavbaTrzniPorovnavaci &w = Create();
  SetEditNumber(w.Stavba->edUP, 2, false, 100);
  w.PridejVzorek(QStringLiteral("Lhota"));
  SetEditNumber(w.edNabidkovaCena, 0, false, 1000000);
  SetEditNumber(w.VzorekDum->edUP, 2, false, 100);
  w.PridejVzorek(QStringLiteral("Zbraslav"));
  SetEditNumber(w.edNabidkovaCena, 0, false, 2400000);
  SetEditNumber(w.VzorekDum->edUP, 2, false, 80);
  TStringGridV *g = w.TabulkaFaktory->sgTabulka;
  const int stare = w.AktivniVzorek();
  ASSERT_EQ(w.SloupecVzorku(stare), 4);
  g->SetCells(4, 1, QStringLiteral("20"));
  // The percentage is there to be followed: after the store it must stand in the column of the
  // sample's new id.
  g->SetValues(4, 1, 20);
  Data.IOEngine.DeleteTable(Data.IOEngine.FindTableByID(stare));
  // Earlier messages are dropped so that the count below is that of the store alone.
  UI.Shown.clear();
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("\"Zbraslav\""));

  ASSERT_TRUE(::StoreItemWindow(w, true));
  const int nove = w.AktivniVzorek();
  // The new table has an id of its own, so the places that hold the old one, the list, the active
  // sample and the factor column, have to change together. The old id must no longer find a
  // column.
  EXPECT_NE(nove, stare);
  ASSERT_GE(Data.IOEngine.FindTableByID(nove), 0);
  EXPECT_EQ(Data.IOEngine.ReadTableTag(Data.IOEngine.FindTableByID(nove)), kMarketRealEstateSampleKind);
  EXPECT_EQ(w.IdVzorku(1), nove);
  EXPECT_EQ(w.SloupecVzorku(nove), 4);
  EXPECT_EQ(w.SloupecVzorku(stare), -1);
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown[0].Type, mtWarning);
  EXPECT_TRUE(UI.Shown[0].Text.contains(QStringLiteral("\"Zbraslav\""))) << UI.Shown[0].Text.toStdString();
  // Once is enough: the next store finds the table.
  ASSERT_TRUE(::StoreItemWindow(w, true));
  EXPECT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(w.AktivniVzorek(), nove);

  TStavbaTrzniPorovnavaci &again = Create();
  ASSERT_TRUE(::LoadItemWindow(&again, w.PoziceVSouboru(), false));
  EXPECT_EQ(Names(again), (QStringList{QStringLiteral("Lhota"), QStringLiteral("Zbraslav")}));
  EXPECT_EQ(again.AktivniVzorek(), nove);
  EXPECT_EQ(again.edNabidkovaCena->Value, 2400000);
  EXPECT_EQ(again.VzorekDum->edUP->Value, 80);
  EXPECT_EQ(again.TabulkaFaktory->sgTabulka->Values(again.SloupecVzorku(nove), 1), 20);
  // 2 400 000 × 100 / 80 / 1.2 and 1 000 000 alike.
  const TMarketEstimate e = EstimateStoredMarketItem(w.PoziceVSouboru(), kMarketRealEstateKind, CurrentSection());
  ASSERT_EQ(e.Evaluation.Samples.size(), 2u);
  EXPECT_EQ(e.Evaluation.Samples[0].Value, 1000000);
  EXPECT_EQ(e.Evaluation.Samples[1].Value, 2500000);
}

// ---------------------------------------------------------------- the frames

TEST_F(TrzniPorovnavaciTest, ASamplesListsEndWithNeuvedenoOnce) {
  TFormularDumTrzniPorovnavaci frame;
  frame.Init(true);
  // Filled twice on purpose: a second Init must not add the entry again.
  frame.Init(true);
  for (QComboBox *combo :
       std::initializer_list<QComboBox *>{frame.cbVlastnictvi, frame.cbTypDomu, frame.cbKonstrukce, frame.cbStav}) {
    EXPECT_EQ(combo->itemText(combo->count() - 1), QStringLiteral("neuvedeno"));
    // findText gives the first match, so finding it at the last index proves that there is only
    // one.
    EXPECT_EQ(combo->findText(QStringLiteral("neuvedeno")), combo->count() - 1);
  }
  TFormularDumTrzniPorovnavaci valued;
  // With false the frame serves the valued property, whose state has to be stated, so the entry is
  // not offered there.
  valued.Init(false);
  EXPECT_EQ(valued.cbStav->findText(QStringLiteral("neuvedeno")), -1);
}

TEST_F(TrzniPorovnavaciTest, PlotsGoIntoTheFirstFreeRowsAsTheirExpressionsValue) {
  TFormularDumTrzniPorovnavaci frame;
  frame.Init(true);
  frame.SmazPozemky();
  // The area may be an expression: 12,5 × 2 is stored as the number 25, and the cell shows the
  // result in place of what was given.
  frame.PridejPozemek(QStringLiteral("p. č. 12"), QStringLiteral("12,5*2"), QStringLiteral("1500"));
  frame.PridejPozemek(QStringLiteral("p. č. 13"), QStringLiteral("100.456"), QStringLiteral("0"));
  TStringGridV *g = frame.TabulkaPozemky->sgTabulka;
  EXPECT_EQ(g->Cells(1, 1), QStringLiteral("p. č. 12"));
  EXPECT_EQ(g->Values(4, 1), 25);
  EXPECT_EQ(g->Cells(4, 1), QStringLiteral("25"));
  EXPECT_EQ(g->Values(3, 1), 1500);
  EXPECT_EQ(g->Cells(0, 2), QStringLiteral("2"));
  // A decimal point is accepted as well as a comma. The area 100.456 is shown with two places and
  // the comma chosen in SetUp.
  EXPECT_EQ(g->Cells(4, 2), QStringLiteral("100,46"));
}

// An area that is no number is refused, and a full table keeps its last plot.
TEST_F(TrzniPorovnavaciTest, APlotThatCannotBeTakenChangesNoRow) {
  TFormularDumTrzniPorovnavaci frame;
  frame.Init(true);
  frame.SmazPozemky();
  try {
    frame.PridejPozemek(QStringLiteral("p. č. 7"), QStringLiteral("12a"), QStringLiteral("100"));
    FAIL() << "an invalid area was stored";
  } catch (const Exception &e) {
    // The message names the plot, which tells the user which one to mend when several come in one
    // after another.
    EXPECT_EQ(e.Message(), QStringLiteral("Neplatná výměra pozemku \"p. č. 7\" !"));
  }
  TStringGridV *g = frame.TabulkaPozemky->sgTabulka;
  EXPECT_TRUE(g->Cells(1, 1).isEmpty());
  const int rows = g->RowCount() - 1;
  // The grid has a fixed number of rows, 199 below the heading. One plot more throws, and it must
  // not overwrite the last row.
  ASSERT_EQ(rows, 199);
  for (int r = 1; r <= rows; ++r)
    frame.PridejPozemek(QStringLiteral("p. %1").arg(r), QStringLiteral("1"), QStringLiteral("1"));
  EXPECT_THROW(frame.PridejPozemek(QStringLiteral("navíc"), QStringLiteral("5"), QStringLiteral("1")), Exception);
  EXPECT_EQ(g->Cells(1, rows), QStringLiteral("p. 199"));
}

TEST_F(TrzniPorovnavaciTest, ThePriceColumnFollowsTheSeparateLandValueBox) {
  TFormularDumTrzniPorovnavaci frame;
  frame.Init(false);
  TStringGridV *g = frame.TabulkaPozemky->sgTabulka;
  EXPECT_EQ(g->ColWidths(3), -1);
  // The hidden column is protected too, so a price cannot be typed into it while the land is not
  // valued separately.
  EXPECT_TRUE(g->Model().ProtectedCell(3, 1));
  frame.cbOdcitatPozemek->setChecked(true);
  // The handler sets the column's width and its protection together; both are checked again after
  // it.
  frame.cbOdcitatPozemekClick();
  EXPECT_EQ(g->ColWidths(3), 60);
  EXPECT_FALSE(g->Model().ProtectedCell(3, 1));
}

// ---------------------------------------------------------------- typed values

// A share above the whole is refused where it is typed: the value the item
// is priced with stays 1/1.
TEST_F(TrzniPorovnavaciTest, AShareAboveTheWholeIsRefused) {
  TStavbaTrzniPorovnavaci &w = Create();
  w.edNazev->setText(QStringLiteral("1. Rodinný dům"));
  w.PageControl1->setCurrentIndex(0);
  w.show();
  // The check runs when the field loses the focus, and focus moves only in an active window, so
  // the window has to be shown and waited for.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const QString zprava = QStringLiteral("Vlastnický podíl nemůže být větší než 1/1 !");
  UI.ExpectMessage(mtError, zprava);
  w.edPodil->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // Selects what the field holds, so the typed 3/2 replaces it and is not added to it.
  QTest::keyClick(w.edPodil, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w.edPodil, QStringLiteral("3/2"));
  w.edNazev->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown[0].Text, zprava);
  EXPECT_TRUE(w.edPodil->Chyba());
  // The refused text, worth 1.5, marks the field as wrong but does not become its value. The item
  // would go on being priced with the whole.
  EXPECT_EQ(w.edPodil->Value, 1);
  w.hide();
}

// A share above the whole would multiply the item's price: every market
// window that lets the user type the ownership share refuses one above 1/1.
TEST_F(TrzniPorovnavaciTest, EveryMarketWindowRefusesAShareAboveTheWhole) {
  RegisterMarketIncomeWindows();
  const QString zprava = QStringLiteral("Vlastnický podíl nemůže být větší než 1/1 !");
  // Counts the fields checked. The loop skips windows without such an entry, so without the final
  // count the test would pass even if it matched none.
  int podily = 0;
  for (const TRegisteredItemWindow &registered : RegisteredItemWindows()) {
    SCOPED_TRACE(registered.ClassName.toStdString());
    const std::unique_ptr<IItemWindow> window = registered.Create();
    for (const TFieldEntry &e : registered.Descriptor->Entries()) {
      // Of the stored entries only an ownership share that is typed as a number into a control
      // matters here; a share without controls cannot be typed.
      if (e.Ident != kOwnershipShareIdent || e.Form != TStoredForm::TextNumber || !e.Controls)
        continue;
      // The controls are asked for from the object the descriptor names as the owner of its
      // entries in this window.
      for (QObject *control : e.Controls(registered.Descriptor->Owner(*window))) {
        const auto *edit = qobject_cast<const TEditV *>(control);
        ASSERT_NE(edit, nullptr);
        ++podily;
        // Asserted before the call, since calling an empty check would throw and hide which window
        // lacks it.
        ASSERT_TRUE(edit->Kontrola);
        EXPECT_EQ(edit->Kontrola(1.5), zprava);
        // An empty string means accepted. The limit is inclusive: exactly 1 passes.
        EXPECT_EQ(edit->Kontrola(1), QString());
      }
    }
  }
  // The five comparison windows, the usual price, the building right and the income windows.
  EXPECT_GE(podily, 10);
}

// A percentage typed into the factor table shows in the sample's estimate
// as soon as its cell is left, by moving in the table or out of it.
TEST_F(TrzniPorovnavaciTest, AFactorTypedRepricesTheSampleWhenItsCellIsLeft) {
  TStavbaTrzniPorovnavaci &w = Create();
  SetEditNumber(w.Stavba->edUP, 2, false, 100);
  w.PridejVzorek(QStringLiteral("A"));
  SetEditNumber(w.edNabidkovaCena, 0, false, 2200000);
  SetEditNumber(w.VzorekDum->edUP, 2, false, 100);
  w.CenyVzorku(true);
  const int col = w.SloupecVzorku(w.AktivniVzorek());
  ASSERT_EQ(w.sgCeny->Values(col, 0), 2200000);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  TStringGridV *g = w.TabulkaFaktory->sgTabulka;
  // Types a text into a factor cell as a user would: focus, cell, then the cell's own editor with
  // its old text selected. Events are processed in between so that the editor is open. The text is
  // still only in the editor when this returns; the caller has to leave the cell.
  const auto napis = [&](int Row, const QString &Text) {
    g->setFocus();
    g->SetCol(col);
    g->SetRow(Row);
    QApplication::processEvents();
    ASSERT_NE(g->InplaceEditor(), nullptr);
    QTest::keyClick(g->InplaceEditor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(g->InplaceEditor(), Text);
  };

  napis(1, QStringLiteral("10"));
  // First way of leaving a cell: moving down inside the table.
  QTest::keyClick(g->InplaceEditor(), Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(g->Row(), 2);
  // 2 200 000 / 1.10
  EXPECT_EQ(w.sgCeny->Values(col, 0), 2000000);

  napis(2, QStringLiteral("-20"));
  // Second way: the focus goes to another field, so the table itself is left.
  w.edNazevVzorku->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // In one group the two make -10 %, in two 1.10 x 0.80.
  const bool skupina = g->Values(0, 1) == g->Values(0, 2);
  EXPECT_EQ(w.sgCeny->Values(col, 0), skupina ? 2444444 : 2500000);
  // Leaving the table stored the item with the new estimate.
  const TMarketEstimate ulozeny = EstimateStoredMarketItem(w.PoziceVSouboru(), kMarketRealEstateKind, CurrentSection());
  ASSERT_EQ(ulozeny.Evaluation.Samples.size(), 1u);
  EXPECT_EQ(ulozeny.Evaluation.Samples[0].Value, skupina ? 2444444 : 2500000);
  w.hide();
}

// ---------------------------------------------------------------- offers

std::unique_ptr<TRealityWww> Nabidka(double Cena) {
  // An offer as a reader would return it, with only the price open to the caller. The other values
  // are fixed and are looked for in the window after the offer is taken.
  auto n = std::make_unique<TRealityWww>();
  n->FURL = QStringLiteral("https://portal/nabidka");
  n->FNabidkovaCena = Cena;
  n->FUzitnaPlocha = 95;
  n->FTypDomu = QStringLiteral("vila");
  n->FPozemky = {{QStringLiteral("zahrada"), 450, 1200}};
  return n;
}

TEST_F(TrzniPorovnavaciTest, AnOfferBecomesTheNextNumberedSample) {
  TStavbaTrzniPorovnavaci &w = Create();
  for (const char *name : {"01", "02", "03"})
    w.PridejVzorek(QString::fromLatin1(name));
  // Stands in for reading a portal: whatever is asked for, the same offer comes back and no
  // network is used.
  CtecNabidek = [](TWWWServer, const QString &, TDruhNemovitosti, TDruhAkce) { return Nabidka(3200000); };
  EXPECT_TRUE(w.UlozRealitniNabidku(kZdrojPortalA, QStringLiteral("https://portal/nabidka")));
  // The number goes on from the samples already there and keeps their leading zero.
  EXPECT_EQ(w.NazevVzorku(3), QStringLiteral("04"));
  EXPECT_EQ(w.AktivniVzorek(), w.IdVzorku(3));
  EXPECT_EQ(w.cbIdentifikace->currentData().toInt(), kZdrojPortalA);
  EXPECT_EQ(w.edTypCeny->text(), QStringLiteral("Nabídková cena"));
  EXPECT_EQ(w.edNabidkovaCena->Value, 3200000);
  EXPECT_EQ(w.VzorekDum->edUP->Value, 95);
  EXPECT_EQ(w.VzorekDum->cbTypDomu->currentText(), QStringLiteral("vila"));
  // Column 4 of the plots table is the area, so the offer's garden of 450 is in the first row.
  EXPECT_EQ(w.VzorekDum->TabulkaPozemky->sgTabulka->Values(4, 1), 450);
  EXPECT_EQ(w.WWWDBIDVzorek, QStringLiteral("https://portal/nabidka"));
}

// An offer taken is dated by the user's day, also where that is not UTC's.
TEST_F(TrzniPorovnavaciTest, AnOfferIsDatedByTheLocalDay) {
  const QByteArray zona = qgetenv("TZ");
  // Whether TZ was set is kept apart from its value, because an unset variable and an empty one
  // both read as empty but must be restored differently.
  const bool mela = qEnvironmentVariableIsSet("TZ");
  // 14 hours ahead in UTC's afternoon, 11 behind in its morning: the local
  // day is not UTC's.
  qputenv("TZ", QDateTime::currentDateTimeUtc().time().hour() >= 11 ? "XXX-14" : "XXX+11");
  // Makes the C library read TZ again. In this notation the sign is reversed, so XXX-14 is 14
  // hours ahead. At 11:00 UTC the local time is 01:00 the next day; at 10:59 UTC the zone 11 hours
  // behind gives 23:59 the day before.
  tzset();
  // Taken while the changed zone is in force; after the restore it would be another zone's day.
  const QDate dnes = QDate::currentDate();
  const QDate utc = QDateTime::currentDateTimeUtc().date();
  TStavbaTrzniPorovnavaci &w = Create();
  CtecNabidek = [](TWWWServer, const QString &, TDruhNemovitosti, TDruhAkce) { return Nabidka(3200000); };
  const bool vzato = w.UlozRealitniNabidku(kZdrojPortalA, QStringLiteral("https://portal/nabidka"));
  // The zone is put back before the assertions, since a failing ASSERT leaves the test at once and
  // the changed zone would stay for the tests that follow.
  if (mela)
    qputenv("TZ", zona);
  else
    qunsetenv("TZ");
  tzset();
  ASSERT_NE(dnes, utc);
  ASSERT_TRUE(vzato);
  // The window keeps the date as a day number, so it is turned back into a date to be compared.
  EXPECT_EQ(DayNumberToDate(w.DatumVzorku), dnes);
}

// The sister site of portal B, the register and unknown sources are not the
// offers manager's: nothing is made, and it hears so.
TEST_F(TrzniPorovnavaciTest, AnOfferFromASourceTheManagerDoesNotServeMakesNoSampleAndFails) {
  TStavbaTrzniPorovnavaci &w = Create();
  int reads = 0;
  CtecNabidek = [&](TWWWServer, const QString &, TDruhNemovitosti, TDruhAkce) {
    ++reads;
    return Nabidka(1);
  };
  for (const TWWWServer source : std::initializer_list<TWWWServer>{kZdrojPortalBSesterska, kZdrojRegistr, -1, 7}) {
    EXPECT_FALSE(w.UlozRealitniNabidku(source, QStringLiteral("https://sesterska/1"))) << source;
    EXPECT_EQ(w.PocetVzorku(), 0) << source;
  }
  // The source is checked before the reader is called, so a refusal costs no read and leaves
  // neither a table nor a sample.
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(TablesOfKind(kMarketRealEstateSampleKind), 0);
}

TEST_F(TrzniPorovnavaciTest, AReaderThatFailsLeavesNoEarlierOfferInUse) {
  TStavbaTrzniPorovnavaci &w = Create();
  w.PridejVzorek(QStringLiteral("1"));
  int reads = 0;
  CtecNabidek = [&](TWWWServer, const QString &, TDruhNemovitosti, TDruhAkce) {
    ++reads;
    return Nabidka(1000);
  };
  // Taking the photographs reads the offer and keeps it in the window. A repeated call for the
  // same portal and address is served from it.
  ASSERT_TRUE(w.UlozFotografiiNabidky(kZdrojPortalB, QStringLiteral("https://b/1")));
  // The same portal again: the kept offer serves.
  ASSERT_TRUE(w.UlozFotografiiNabidky(kZdrojPortalB, QStringLiteral("https://b/1")));
  EXPECT_EQ(reads, 1);
  // The return type has to be written out: a body that only throws would be taken as returning
  // nothing and would not fit the reader's type.
  CtecNabidek = [&](TWWWServer, const QString &, TDruhNemovitosti, TDruhAkce) -> std::unique_ptr<TRealityWww> {
    ++reads;
    throw Exception(QStringLiteral("Stránku nelze načíst !"));
  };
  EXPECT_THROW(w.UlozFotografiiNabidky(kZdrojPortalC, QStringLiteral("https://c/2")), Exception);
  // The kept offer is dropped once another one is asked for. Otherwise a failed read would leave
  // portal B's offer in use for portal C.
  EXPECT_EQ(w.FRealityWWW, nullptr);
  // Portal B once more: the offer read before the failure is not taken for it.
  EXPECT_THROW(w.UlozFotografiiNabidky(kZdrojPortalB, QStringLiteral("https://b/1")), Exception);
  // One read for the first offer, one failing for portal C and one failing for portal B again. The
  // last shows that the address was read anew and not served from memory.
  EXPECT_EQ(reads, 3);
}

TEST_F(TrzniPorovnavaciTest, NoReaderInstalledTakesNothing) {
  TStavbaTrzniPorovnavaci &w = Create();
  // With no reader set the call must return false and not throw.
  EXPECT_FALSE(w.UlozRealitniNabidku(kZdrojPortalA, QStringLiteral("https://a/1")));
  EXPECT_EQ(w.PocetVzorku(), 0);
}

} // namespace

namespace {

// What the member table gives each window, as shown with three samples; with
// VALMIRA_PICTURES set, each page is written there.
TEST_F(TrzniPorovnavaciTest, EveryMemberShowsItsOwnTexts) {
  // Okno creates the window only when its turn in the loop comes. The lambdas name their return
  // type so that they give a reference to the common base class.
  const struct {
    std::function<TOknoTrzniPorovnavaci &()> Okno;
    const char *Titulek;
    const char *Stranka;
    const char *TypCeny;
    const char *Ceny;
    bool Podrobne;
  } cleny[] = {
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaTrzniPorovnavaci>(); },
       "Pozemek zhodnocený stavbou - porovnávací metoda", "Stavba - porovnávací metoda", "Nabídková cena",
       "Dílčí odhad tržní hodnoty dle vzorku", true},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TPozemekTrzniPorovnavaci>(); },
       "Pozemek nezastavěný - porovnávací metoda", "Pozemek - porovnávací metoda", "Nabídková cena",
       "Dílčí odhad tržní hodnoty dle vzorku", true},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TBytTrzniPorovnavaci>(); }, "Byt - porovnávací metoda",
       "Byt - porovnávací metoda", "Nabídková cena", "Dílčí odhad tržní hodnoty dle vzorku", true},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TBytObvykleNajemne>(); }, "Byt - obvyklé nájemné",
       "Byt - obvyklé nájemné", "Nabídkové nájemné", "Dílčí odhad obv. nájemného dle vzorku", false},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaObvykleNajemne>(); },
       "Pozemek zhodnocený stavbou - obvyklé nájemné", "Stavba - obvyké nájemné", "Nabídková cena",
       "Dílčí odhad obv. nájemného dle vzorku", false},
  };
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  for (const auto &c : cleny) {
    TOknoTrzniPorovnavaci &w = c.Okno();
    SCOPED_TRACE(c.Titulek);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.Titulek));
    EXPECT_EQ(w.PageControl1->tabText(0), QString::fromUtf8(c.Stranka));
    EXPECT_EQ(w.TabulkaFaktory->btVlozit->text(), QStringLiteral("Vložit faktor"));
    EXPECT_EQ(w.TabulkaFaktory->btObebrat->text(), QStringLiteral("Odebrat faktor"));
    // Asks whether the panel would show if the window did, so it works before the window is shown.
    EXPECT_EQ(w.ipTrzniHodnota->isVisibleTo(&w), c.Podrobne);
    for (const char *nazev : {"Vzorek A", "Vzorek B", "Vzorek C"}) {
      w.PridejVzorek(QString::fromUtf8(nazev));
      SetEditNumber(w.edNabidkovaCena, 0, false, 1000000);
    }
    EXPECT_EQ(w.edTypCeny->text(), QString::fromUtf8(c.TypCeny));
    EXPECT_EQ(w.sgCeny->Cells(1, 0), QString::fromUtf8(c.Ceny));
    // The third page carries the active sample's name. "Vzorek C" was added last, so it is the one
    // in the title.
    EXPECT_EQ(w.PageControl1->tabText(2), QStringLiteral("Vzorek pro porovnání \"Vzorek C\""));
    if (slozka.isEmpty())
      continue;
    w.show();
    for (int i = 0; i < w.PageControl1->count(); ++i) {
      w.PageControl1->setCurrentIndex(i);
      QApplication::processEvents();
      w.grab().save(QDir(slozka).filePath(QStringLiteral("%1_%2.png").arg(w.objectName()).arg(i)));
    }
    w.hide();
  }
}

// Every label of every page shows whole, at the window's default size and
// down to the smallest the window can be made (as in a work area lower than
// the window): a two-line caption such as "Konstrukce domu" is not cut to
// its first line.
TEST_F(TrzniPorovnavaciTest, EveryLabelShowsWholeAtEverySizeTheWindowTakes) {
  const std::function<TOknoTrzniPorovnavaci &()> okna[] = {
      [this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaTrzniPorovnavaci>(); },
      [this]() -> TOknoTrzniPorovnavaci & { return Create<TPozemekTrzniPorovnavaci>(); },
      [this]() -> TOknoTrzniPorovnavaci & { return Create<TBytTrzniPorovnavaci>(); },
      [this]() -> TOknoTrzniPorovnavaci & { return Create<TBytObvykleNajemne>(); },
      [this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaObvykleNajemne>(); },
  };
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  for (const auto &okno : okna) {
    TOknoTrzniPorovnavaci &w = okno();
    w.PridejVzorek(QStringLiteral("Vzorek A"));
    w.show();
    const QSize vychozi = w.size();
    // The default size, a height of 700, and a size of zero, which Qt raises to the smallest the
    // window allows.
    for (const QSize velikost : {vychozi, QSize(vychozi.width(), 700), QSize(0, 0)}) {
      SCOPED_TRACE(w.objectName().toStdString() + " " + std::to_string(velikost.height()));
      w.resize(velikost);
      int popisku = 0;
      for (int i = 0; i < w.PageControl1->count(); ++i) {
        w.PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        for (const QLabel *l : w.findChildren<QLabel *>()) {
          // Labels on the other pages are not visible now and are measured when their page's turn
          // comes. A wrapping label is left out, because its height depends on its width and the
          // size hint is no fair measure.
          if (!l->isVisible() || l->text().isEmpty() || l->wordWrap())
            continue;
          ++popisku;
          // What the window shows of the label: the label within each of its
          // parents, up to a page that scrolls to the rest.
          QRect videt = l->rect();
          for (const QWidget *rodic = l->parentWidget(); rodic && rodic != &w; rodic = rodic->parentWidget()) {
            // Inside a scroll area the content's parent is the viewport and the viewport's parent
            // is the area, hence the two steps up. The walk stops at the content, since what is
            // cut off beyond it can be scrolled to.
            if (qobject_cast<const QScrollArea *>(rodic->parentWidget() ? rodic->parentWidget()->parentWidget()
                                                                        : nullptr))
              break;
            // The parent's rectangle is moved into the label's own coordinates and cut with what
            // was left so far. What remains at the end is the part no parent clips.
            videt = videt.intersected(QRect(l->mapFrom(rodic, QPoint(0, 0)), rodic->size()));
          }
          EXPECT_GE(videt.width(), l->sizeHint().width()) << l->text().toStdString();
          EXPECT_GE(videt.height(), l->sizeHint().height()) << l->text().toStdString();
        }
        if (!slozka.isEmpty())
          w.grab().save(QDir(slozka).filePath(
              QStringLiteral("popisky_%1_%2_%3.png").arg(w.objectName()).arg(velikost.height()).arg(i)));
      }
      // Guards against a page walk that finds no labels and so checks nothing.
      EXPECT_GT(popisku, 5);
    }
    w.hide();
  }
}

} // namespace

namespace {

// In a broker's expert opinion the market value windows take its captions,
// offer the detailed comparison, and show the factors only with it; the
// usual rent keeps its caption and never shows the box. Pictured under an
// older decree with VALMIRA_PICTURES set.
TEST_F(TrzniPorovnavaciTest, ABrokersOpinionComparesInDetailOnlyWhenAsked) {
  // Set before any window is created, as the captions and the detailed comparison box depend on
  // the document type. It also replaces the decree chosen in SetUp.
  Document.DocumentType(dpMakler).Decree(kDecree3of2008);
  const struct {
    std::function<TOknoTrzniPorovnavaci &()> Okno;
    const char *Titulek;
    bool Podrobne;
  } cleny[] = {
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaTrzniPorovnavaci>(); }, "Ocenění stavby", true},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TPozemekTrzniPorovnavaci>(); }, "Ocenění pozemku", true},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TBytTrzniPorovnavaci>(); }, "Ocenění bytu", true},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TBytObvykleNajemne>(); }, "Byt - obvyklé nájemné", false},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaObvykleNajemne>(); },
       "Pozemek zhodnocený stavbou - obvyklé nájemné", false},
  };
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  for (const auto &c : cleny) {
    TOknoTrzniPorovnavaci &w = c.Okno();
    SCOPED_TRACE(c.Titulek);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.Titulek));
    EXPECT_EQ(w.cbPodrobne->isVisibleTo(&w), c.Podrobne);
    w.PridejVzorek(QStringLiteral("1"));
    w.PageControl1->setCurrentIndex(0);
    // Called directly so that the page's panels are set up for the current state of the box,
    // without the window being shown.
    w.NastavPanelyStranky();
    if (c.Podrobne) {
      EXPECT_FALSE(w.paFaktory->isVisibleTo(&w));
      w.cbPodrobne->setChecked(true);
      w.NastavPanelyStranky();
    }
    // Reached in two ways: the market value windows show the factors now that the box is ticked,
    // the usual rent windows show them without being asked.
    EXPECT_TRUE(w.paFaktory->isVisibleTo(&w));
    if (slozka.isEmpty())
      continue;
    w.show();
    QApplication::processEvents();
    w.grab().save(QDir(slozka).filePath(QStringLiteral("%1_makler.png").arg(w.objectName())));
    w.hide();
  }
}

TEST_F(TrzniPorovnavaciTest, RemovingASampleAsksFirst) {
  TStavbaTrzniPorovnavaci &w = Create();
  w.PridejVzorek(QStringLiteral("Dům Lhota"));
  UI.Answer({mrNo});
  w.btOdebratVzorekClick();
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_TRUE(QString(UI.Shown[0].Text)
                  .replace(QChar(0xA0), u' ')
                  .contains(QStringLiteral("Opravdu chcete odebrat vzorek \"Dům Lhota\" ?")))
      << UI.Shown[0].Text.toStdString();
  // A no leaves the sample in place; the same click answered with yes removes the sample and its
  // table.
  EXPECT_EQ(w.PocetVzorku(), 1);
  UI.Answer({mrYes});
  w.btOdebratVzorekClick();
  EXPECT_EQ(w.PocetVzorku(), 0);
  EXPECT_EQ(TablesOfKind(kMarketRealEstateSampleKind), 0);
  // With the last sample gone the window shows the panel for an empty list.
  EXPECT_TRUE(w.paZadneVzorky->isVisibleTo(&w));
}

} // namespace

namespace {

// A renamed sample takes its place in the list, and its column, with its
// percentages, moves along.
TEST_F(TrzniPorovnavaciTest, ARenamedSampleMovesWithItsColumn) {
  TStavbaTrzniPorovnavaci &w = Create();
  for (const char *name : {"2", "9", "10"})
    w.PridejVzorek(QString::fromLatin1(name));
  w.cbNazevVzorku->setCurrentIndex(1);
  w.cbNazevVzorkuChanged();
  // The id stays the same through the renaming, so it can be used to find the sample in its new
  // place.
  const int id = w.AktivniVzorek();
  TStringGridV *g = w.TabulkaFaktory->sgTabulka;
  g->SetCells(w.SloupecVzorku(id), 1, QStringLiteral("7"));
  g->SetValues(w.SloupecVzorku(id), 1, 7);
  w.edNazevVzorku->setText(QStringLiteral("11"));
  w.edNazevVzorkuExit();
  EXPECT_EQ(Names(w), (QStringList{QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("11")}));
  EXPECT_EQ(w.AktivniVzorek(), id);
  // The sample moves from index 1 to index 2, so its column goes from 4 to 2 + 2 × 2 = 6. Sample
  // "10" takes over column 4, and the 0 found there shows that the 7 did not stay behind.
  EXPECT_EQ(w.SloupecVzorku(id), 6);
  EXPECT_EQ(g->Cells(6, 0), QStringLiteral("11"));
  EXPECT_EQ(g->Values(6, 1), 7);
  EXPECT_EQ(g->Cells(4, 0), QStringLiteral("10"));
  EXPECT_EQ(g->Values(4, 1), 0);
  w.edNazevVzorku->setText(QStringLiteral("  "));
  try {
    w.edNazevVzorkuExit();
    FAIL() << "a blank name was taken";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Neplatný název vzorku."));
  }
  // A refused name leaves the list as it was, with the sample still called "11".
  EXPECT_EQ(Names(w), (QStringList{QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("11")}));
}

} // namespace

namespace {

// Works the areas dialog once a button of the window has opened it.
void VDialoguVymer(const std::function<void(TVymery &)> &Akce) {
  // Has to be called before the click that opens the dialog, because the click does not return
  // until the dialog is closed. The timer fires in the dialog's own event loop. Akce is copied,
  // since this function has long returned by then.
  QTimer::singleShot(0, [Akce] {
    auto *d = qobject_cast<TVymery *>(QApplication::activeModalWidget());
    if (!d) {
      // Reported and left: there is no dialog to work, and a null pointer must not be passed on.
      ADD_FAILURE() << "the areas dialog is not open";
      return;
    }
    BehemModalu(*d, [d, Akce] { Akce(*d); });
  });
}

// With VALMIRA_PICTURES set: the window with the areas dialog over it, as
// the user sees them.
void ObrazSVymerami(QWidget &W, TVymery &D, const QString &Nazev) {
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  if (slozka.isEmpty())
    return;
  QPixmap obraz = W.grab();
  QPainter painter(&obraz);
  painter.drawPixmap((obraz.width() - D.width()) / 2, 120, D.grab());
  // The painter has to be finished before the picture it draws on is saved.
  painter.end();
  obraz.save(QDir(slozka).filePath(Nazev + QStringLiteral(".png")));
}

// Clicks the cell and types into the editor that gets the focus. The text is taken over when the
// cell is left, so after the last one the caller clicks another cell.
void BunkaVymer(TVymery &D, int Col, int Row, const QString &Text) {
  KlikBunka(D.Tabulka->sgTabulka, Col, Row);
  PisDoFokusu(Text);
}

// Each measure button of the valued property opens the areas dialog for its
// own list in the item's table; a saved total becomes the measure, a
// cancelled dialog leaves it.
TEST_F(TrzniPorovnavaciTest, TheValuedPropertysAreaButtonsOpenTheAreasDialog) {
  // One row for a measure button to try. The functions for the button and its edit capture nothing
  // and can be plain pointers; Okno needs the fixture and so is a std::function. Ident is the
  // entry under which the item's table holds the list. Radky is the heading of the rows, floors
  // for a house and rooms for a flat.
  const struct {
    std::function<TOknoTrzniPorovnavaci &()> Okno;
    QPushButton *(*Tlacitko)(TOknoTrzniPorovnavaci &);
    TEditV *(*Vymera)(TOknoTrzniPorovnavaci &);
    int Ident;
    const char *Titulek;
    const char *Radky;
  } pripady[] = {
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaTrzniPorovnavaci>(); },
       [](TOknoTrzniPorovnavaci &w) { return w.Stavba->btUP; }, [](TOknoTrzniPorovnavaci &w) { return w.Stavba->edUP; },
       kUsableAreaTableIdent, "Užitná plocha [m2]", "Podlaží"},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaObvykleNajemne>(); },
       [](TOknoTrzniPorovnavaci &w) { return w.Stavba->btZP; }, [](TOknoTrzniPorovnavaci &w) { return w.Stavba->edZP; },
       kBuiltUpAreaTableIdent, "Zastavěná plocha [m2]", "Podlaží"},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaTrzniPorovnavaci>(); },
       [](TOknoTrzniPorovnavaci &w) { return w.Stavba->btPP; }, [](TOknoTrzniPorovnavaci &w) { return w.Stavba->edPP; },
       kFloorAreaTableIdent, "Podlahová plocha [m2]", "Podlaží"},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TStavbaTrzniPorovnavaci>(); },
       [](TOknoTrzniPorovnavaci &w) { return w.Stavba->btOP; }, [](TOknoTrzniPorovnavaci &w) { return w.Stavba->edOP; },
       kEnclosedVolumeTableIdent, "Obestavěný prostor [m3]", "Podlaží"},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TBytTrzniPorovnavaci>(); },
       [](TOknoTrzniPorovnavaci &w) { return w.Byt->btPP; }, [](TOknoTrzniPorovnavaci &w) { return w.Byt->edPP; },
       kFloorAreaTableIdent, "Podlahová plocha [m2]", "Místnost"},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TBytObvykleNajemne>(); },
       [](TOknoTrzniPorovnavaci &w) { return w.Byt->btUP; }, [](TOknoTrzniPorovnavaci &w) { return w.Byt->edUP; },
       kUsableAreaTableIdent, "Užitná plocha [m2]", "Místnost"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.Titulek);
    TOknoTrzniPorovnavaci &w = p.Okno();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    TEditV *vymera = p.Vymera(w);
    // Prepared before the click further down, which blocks until the dialog is closed.
    VDialoguVymer([&](TVymery &d) {
      EXPECT_EQ(d.windowTitle(), QString::fromUtf8(p.Titulek));
      EXPECT_EQ(d.Tabulka->sgTabulka->Cells(0, 0), QString::fromUtf8(p.Radky));
      BunkaVymer(d, 0, 1, QStringLiteral("1. NP"));
      BunkaVymer(d, 1, 1, QStringLiteral("12,5*4"));
      // Leaves the cell with the expression, so that its value is in the total before the dialog
      // is saved.
      KlikBunka(d.Tabulka->sgTabulka, 0, 1);
      ObrazSVymerami(w, d, w.objectName() + QStringLiteral("_vymery_%1").arg(p.Ident));
      QTest::mouseClick(d.btUlozit, Qt::LeftButton);
    });
    QTest::mouseClick(p.Tlacitko(w), Qt::LeftButton);
    // The expression 12,5 × 4 gives 50, shown with two places.
    EXPECT_EQ(vymera->Value, 50);
    EXPECT_EQ(vymera->text(), QStringLiteral("50,00"));
    // A new item got its table for the list, and the measure is stored beside it.
    ASSERT_GT(w.PoziceVSouboru(), 0);
    int id = 0, dalsi = 0;
    // The entry is read from the table that was opened last, so the item's table is opened first.
    Data.IOEngine.OpenTable(w.PoziceVSouboru(), id, dalsi);
    EXPECT_EQ(Data.IOEngine.ReadDouble(p.Ident, 0, -1, 0), 50);

    // The window's own stores keep the list: it shows again; cancelled, the measure stays.
    ::StoreItemWindow(w, true);
    // A value unlike the list's total of 50, so that a cancelled dialog that still wrote its total
    // would be noticed.
    SetEditNumber(vymera, 2, false, 7);
    VDialoguVymer([&](TVymery &d) {
      EXPECT_EQ(d.Tabulka->sgTabulka->Cells(0, 1), QStringLiteral("1. NP"));
      EXPECT_EQ(d.Tabulka->sgTabulka->Cells(1, 1), QStringLiteral("12,5*4"));
      QTest::mouseClick(d.btStorno, Qt::LeftButton);
    });
    QTest::mouseClick(p.Tlacitko(w), Qt::LeftButton);
    EXPECT_EQ(vymera->Value, 7);
    w.hide();
  }
  EXPECT_TRUE(UI.Shown.isEmpty());
}

// The valued building's area from the dialog prices the samples at once.
TEST_F(TrzniPorovnavaciTest, AnAreaFromTheDialogRepricesTheSamples) {
  TStavbaTrzniPorovnavaci &w = Create();
  SetEditNumber(w.Stavba->edUP, 2, false, 100);
  w.PridejVzorek(QStringLiteral("A"));
  SetEditNumber(w.edNabidkovaCena, 0, false, 2000000);
  SetEditNumber(w.VzorekDum->edUP, 2, false, 100);
  w.CenyVzorku(true);
  // The starting point: both areas are 100 and there are no percentages, so the estimate equals
  // the price.
  ASSERT_EQ(w.Prumer(), 2000000);
  w.PageControl1->setCurrentIndex(0);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  VDialoguVymer([&](TVymery &d) {
    BunkaVymer(d, 0, 1, QStringLiteral("1. NP"));
    BunkaVymer(d, 1, 1, QStringLiteral("8*7,5"));
    BunkaVymer(d, 0, 2, QStringLiteral("2. NP"));
    BunkaVymer(d, 1, 2, QStringLiteral("60"));
    BunkaVymer(d, 0, 3, QStringLiteral("podkroví"));
    BunkaVymer(d, 1, 3, QStringLiteral("4,5*8/2"));
    KlikBunka(d.Tabulka->sgTabulka, 0, 3);
    // The rows are 8 × 7,5 = 60, then 60, then 4,5 × 8 / 2 = 18, together 138.
    EXPECT_DOUBLE_EQ(d.Tabulka->edCelkovaVymera->Value, 138);
    ObrazSVymerami(w, d, QStringLiteral("StavbaTrzniPorovnavaci_vymery_podlazi"));
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
  });
  QTest::mouseClick(w.Stavba->btUP, Qt::LeftButton);
  EXPECT_EQ(w.Stavba->edUP->Value, 138);
  // 2 000 000 / 100 m2 × 138 m2; rounded to tens of thousands.
  EXPECT_EQ(w.Prumer(), 2760000);
  // The mean is already a multiple of ten thousand, so rounding leaves it unchanged.
  EXPECT_EQ(w.TrzniHodnota->edHodnota->Value, 2760000);
  // As the window's closing stores it.
  ::StoreItemWindow(w, true);
  TStavbaTrzniPorovnavaci &again = Create();
  ASSERT_TRUE(::LoadItemWindow(&again, w.PoziceVSouboru(), false));
  EXPECT_EQ(again.Stavba->edUP->Value, 138);
  EXPECT_EQ(again.TrzniHodnota->edHodnota->Value, 2760000);
  w.hide();
}

// "Vložit faktor" puts an empty factor under the current one, "Odebrat
// faktor" takes the current one away after asking; the last factor stays.
TEST_F(TrzniPorovnavaciTest, FactorsAreInsertedAndRemovedButOneAlwaysStays) {
  TStavbaTrzniPorovnavaci &w = Create();
  w.PridejVzorek(QStringLiteral("A"));
  w.PageControl1->setCurrentIndex(0);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  TStringGridV *g = w.TabulkaFaktory->sgTabulka;
  // The factor names as they are at the start; the later states are compared with this list.
  QStringList faktory;
  for (int r = 1; r < g->RowCount(); ++r)
    faktory << g->Cells(1, r);
  ASSERT_GE(faktory.size(), 3);
  const auto nazvy = [g] {
    QStringList n;
    for (int r = 1; r < g->RowCount(); ++r)
      n << g->Cells(1, r);
    return n;
  };

  KlikBunka(g, 1, 1);
  QTest::mouseClick(w.TabulkaFaktory->btVlozit, Qt::LeftButton);
  Pockej();
  QStringList vlozeno = faktory;
  // Row 1 is index 0 of the list, so an empty name at index 1 is the new row 2, right under the
  // factor that was clicked.
  vlozeno.insert(1, QString());
  EXPECT_EQ(nazvy(), vlozeno);
  EXPECT_EQ(g->Row(), 2);
  // Column 2 is the sample's own. The new row has to hold a zero there, so that the inserted
  // factor does not change the price.
  EXPECT_EQ(g->Cells(2, 2), QStringLiteral("0")) << "the sample's percentage of the new factor";
  EXPECT_TRUE(UI.Shown.isEmpty());

  UI.Answer({mrYes});
  KlikBunka(g, 1, 2);
  QTest::mouseClick(w.TabulkaFaktory->btObebrat, Qt::LeftButton);
  EXPECT_EQ(nazvy(), faktory);
  EXPECT_EQ(UI.Shown.size(), 1);
  // The store has the factors alone.
  TStavbaTrzniPorovnavaci &stored = Create();
  // Nothing in this test stores the window, so what is loaded here was written by the window
  // itself when the factor was removed.
  ASSERT_TRUE(::LoadItemWindow(&stored, w.PoziceVSouboru(), false));
  EXPECT_EQ(stored.TabulkaFaktory->sgTabulka->RowCount(), faktory.size() + 1);

  // Two rows are the heading and one factor. The first factor is removed each time, so the one
  // left over is the last of the original list.
  while (g->RowCount() > 2) {
    UI.Answer({mrYes});
    KlikBunka(g, 1, 1);
    QTest::mouseClick(w.TabulkaFaktory->btObebrat, Qt::LeftButton);
  }
  EXPECT_EQ(nazvy(), QStringList{faktory.last()});
  UI.Shown.clear();
  KlikBunka(g, 1, 1);
  // With one factor left the button does nothing, not even ask. No answer is queued, so a question
  // would show up in the messages.
  QTest::mouseClick(w.TabulkaFaktory->btObebrat, Qt::LeftButton);
  EXPECT_TRUE(UI.Shown.isEmpty()) << "nothing to ask";
  EXPECT_EQ(nazvy(), QStringList{faktory.last()});
  w.hide();
}

// The button over a factor's name shows the member's description of the
// factor and its recommended range, for reading; a factor the user inserted
// has none and shows nothing.
TEST_F(TrzniPorovnavaciTest, TheHelpButtonShowsTheFactorsDescriptionAndRange) {
  // Takes the place of the window that shows the description and records what it was asked to
  // show.
  TScriptedOknoUprav okno;
  struct TPripad {
    std::function<TOknoTrzniPorovnavaci &()> Vytvor;
    void (*Vychozi)(TCenotvorneFaktory &);
  };
  const TPripad pripady[] = {
      {[this]() -> TOknoTrzniPorovnavaci & { return Create(); },
       [](TCenotvorneFaktory &F) { BuildBuildingPriceFactors(false, F); }},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TBytTrzniPorovnavaci>(); },
       [](TCenotvorneFaktory &F) { BuildFlatPriceFactors(false, F); }},
      {[this]() -> TOknoTrzniPorovnavaci & { return Create<TPozemekTrzniPorovnavaci>(); },
       [](TCenotvorneFaktory &F) { BuildBuildingLandPriceFactors(F); }},
  };
  for (const TPripad &p : pripady) {
    TOknoTrzniPorovnavaci &w = p.Vytvor();
    TCenotvorneFaktory vychozi;
    p.Vychozi(vychozi);
    // The test clicks grid row 2, which is the second factor of the default set, index 1.
    ASSERT_GE(vychozi.size(), 2);
    w.PageControl1->setCurrentIndex(0);
    w.show();
    Pockej();
    TStringGridV *g = w.TabulkaFaktory->sgTabulka;
    KlikBunka(g, 1, 2);
    ASSERT_TRUE(w.btNapoveda->isVisible());
    // It stands at the right end of the factor's name.
    const QRect v = g->visualRect(g->Model().index(2, 1));
    const QRect bunka(g->viewport()->mapTo(&w, v.topLeft()), v.size());
    // The cell and the button are both brought into the window's coordinates, as they have
    // different parents.
    const QRect tlacitko(w.btNapoveda->mapTo(&w, QPoint(0, 0)), w.btNapoveda->size());
    EXPECT_TRUE(bunka.contains(tlacitko.center()));
    okno.Shown.clear();
    QTest::mouseClick(w.btNapoveda, Qt::LeftButton);
    ASSERT_EQ(okno.Shown.size(), 1);
    const TScriptedOknoUprav::TShowing &s = okno.Shown.front();
    EXPECT_EQ(s.Title, QStringLiteral("Popis cenotvorného faktoru a jeho doporučené rozpětí"));
    EXPECT_FALSE(s.WithOK);
    EXPECT_EQ(s.Mode, zuProcenta);
    ASSERT_EQ(s.Rows.size(), 1u);
    EXPECT_EQ(s.Rows[0].Typ, utInterval);
    EXPECT_EQ(s.Rows[0].Text, vychozi[1].Popis);
    EXPECT_FALSE(s.Rows[0].Text.isEmpty());
    // The limit is kept as a fraction and shown in percent to both sides: a limit of 0.1 would
    // read as -10 to 10.
    EXPECT_DOUBLE_EQ(s.Rows[0].Hodnota, -vychozi[1].Mez * 100);
    EXPECT_DOUBLE_EQ(s.Rows[0].Hodnota2, vychozi[1].Mez * 100);
    EXPECT_GT(s.Rows[0].Hodnota2, 0);

    // A factor of the user's own.
    g->SetValues(1, 2, 987654);
    okno.Shown.clear();
    QTest::mouseClick(w.btNapoveda, Qt::LeftButton);
    EXPECT_TRUE(okno.Shown.isEmpty());
    w.hide();
  }
}

} // namespace
