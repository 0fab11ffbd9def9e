// The index frame in an item window: what the take-over check box and the
// cost-value mode leave on screen, the location index following the kind of
// main building (rebuilt across kind 5, re-initialised on the same side, a
// question before leaving the recommended kind), and the frame's field in
// the item table.

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaKomunikaci.h"
#include "decree/uSloupcePasem.h"
#include "items/frames/frIndexy.h"
#include "items/framework/MyForm.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uPoleTabulkyPorovnavaci.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Exercises the index frame inside a small item window over a document with two buildings and a
// plot of land. A test opens a window on the first item, picks lines in its combos as a user
// would, runs the event loop and looks at the rows, the recommended kind and the questions shown.
// The loop matters because a change of kind across the limit of 5 rebuilds the table later, not
// within the change event. The last tests store the window's field in an item table and load it
// into another window.
constexpr int kSekce = 1;

// The smallest window the frame can live in. It adds a second location table outside the frame and
// lets a test choose the answer to whether the land is undeveloped.
class TOknoIndexy : public TMyForm {
public:
  TOknoIndexy() {
    auto *layout = new QVBoxLayout(this);
    FormularIndexy = new TFormularIndexy(this);
    Jina = new TTabulkaPorovnavaci(this);
    Jina->hide();
    layout->addWidget(FormularIndexy);
    resize(640, 480);
  }
  TFormularIndexy *FormularIndexy;
  // A location table of the window's own, outside the frame.
  TTabulkaPorovnavaci *Jina;
  bool Nezastaveny = false;

protected:
  bool NezastavenyPozemek() const override { return Nezastaveny; }
};

TFieldDescriptor PoleOkna() {
  TDescriptorBuilder<TOknoIndexy> d;
  d.Frame(&TOknoIndexy::FormularIndexy, TFormularIndexy::MakeDescriptor());
  return d.Fields();
}

void Pockej() {
  // A rebuild is put off to the event loop and may bring further events of its own, so the loop is
  // run several times.
  for (int i = 0; i < 4; ++i)
    QCoreApplication::processEvents();
}

// A pick from the open list, as the mouse makes it.
void Vyber(TComboBoxV *Combo, int Index) {
  Combo->showPopup();
  Combo->setCurrentIndex(Index);
  // Qt emits activated for a choice by the user and not for setCurrentIndex, so it is sent by
  // hand.
  Q_EMIT Combo->activated(Index);
  Combo->hidePopup();
  // The choice may rebuild the table and destroy Combo, so it is not touched after this point and
  // callers must fetch the first row again.
  Pockej();
}

class IndexyTest : public ::testing::Test {
protected:
  // The windows open on the first building; the house is the one item they may take indices from,
  // and the land is there to be left out of that offer.
  void SetUp() override {
    Document.Decree(kDecree345of2015).NamedSections({{kSekce, QStringLiteral("A")}});
    Self = Polozka(1000, QStringLiteral("Budova"));
    Dum = Polozka(1003, QStringLiteral("Dům"));
    Polozka(1016, QStringLiteral("Pozemek"));
  }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  struct TPolozka {
    int Position = -1;
    int Id = -1;
  };
  TPolozka Polozka(int Kind, const QString &Name) {
    TTableBuilder t = doc.Table(Kind).Text(kItemNameIdent, Name).Int(kItemSectionIdent, kSekce);
    const int position = t.Write();
    return {position, t.Id()};
  }
  // A window on the first item, its frame initialised for Kind.
  std::unique_ptr<TOknoIndexy> Okno(int Kind, const QString &Titulek3 = {}) {
    auto okno = std::make_unique<TOknoIndexy>();
    // The position comes before Init, which builds the list of source items and leaves the
    // window's own item out of it. An empty title means no third index.
    okno->SetPoziceVSouboru(Self.Position);
    okno->FormularIndexy->Init(Kind, Titulek3);
    okno->show();
    return okno;
  }
  // The first row holds the kind of main building. The pointer is good until the next rebuild,
  // which is why tests that cross the limit keep it in a QPointer.
  static TComboBoxV *PrvniRadek(const TTabulkaPorovnavaci &Tabulka) { return Tabulka.Vstupy.front().ComboBox; }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("INDEXY.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("INDEXY.va")};
  TPolozka Self;
  TPolozka Dum;
};

TEST_F(IndexyTest, InitBuildsBothTablesForTheKindAndOffersTheItemsWithTheirOwnIndices) {
  const auto okno = Okno(6, QStringLiteral("Index konstrukce a vybavení"));
  TFormularIndexy &f = *okno->FormularIndexy;
  EXPECT_FALSE(f.IndexTrhu->Vstupy.empty());
  ASSERT_EQ(f.IndexPolohy->Vstupy.size(), 7u) << "kind 6 takes the rows of the second table";
  EXPECT_EQ(f.IndexPolohy->InitTableID, 6);
  EXPECT_EQ(f.IndexPolohy->TableID, 6);
  // The line chosen in the first row is the kind itself, so index and TableID agree.
  EXPECT_EQ(PrvniRadek(*f.IndexPolohy)->currentIndex(), 6);
  EXPECT_EQ(okno->IndexPolohy(), f.IndexPolohy) << "the window follows the frame's location index";
  EXPECT_EQ(f.pcIndexy->tabText(2), QStringLiteral("Index konstrukce a vybavení"));
  EXPECT_TRUE(f.PouzitIndex3());

  // The window's own item and the land are no sources; nothing referred: the first line, unchecked.
  ASSERT_EQ(f.cbFunkcniCelek->count(), 2);
  EXPECT_EQ(f.cbFunkcniCelek->itemText(1), QStringLiteral("Dům"));
  EXPECT_EQ(f.cbFunkcniCelek->currentIndex(), 0);
  EXPECT_DOUBLE_EQ(f.cbFunkcniCelek->Value, -1);
  EXPECT_FALSE(f.cbPouzitOdkazy->isChecked());
  EXPECT_TRUE(ui.Shown.isEmpty());

  // A window that refers to the house: that line, checked, and the combo's number is the house's id.
  auto druhe = std::make_unique<TOknoIndexy>();
  druhe->SetPoziceVSouboru(Self.Position);
  // The reference is set before Init, so that Init finds the house's line and ticks the box by
  // itself.
  druhe->FormularIndexy->cbFunkcniCelek->Value = Dum.Id;
  druhe->FormularIndexy->Init(1);
  EXPECT_EQ(druhe->FormularIndexy->IndexPolohy->Vstupy.size(), 11u);
  EXPECT_EQ(druhe->FormularIndexy->cbFunkcniCelek->currentText(), QStringLiteral("Dům"));
  EXPECT_TRUE(druhe->FormularIndexy->cbPouzitOdkazy->isChecked());
  EXPECT_DOUBLE_EQ(druhe->FormularIndexy->cbFunkcniCelek->Value, Dum.Id);
  EXPECT_FALSE(druhe->FormularIndexy->PouzitIndex3());
}

TEST_F(IndexyTest, TheTakeOverBoxAndTheCostValueModeLeaveOnlyWhatApplies) {
  // The first three columns are the input, the rest what may be seen. In the cost-value mode the
  // warning alone remains, whatever the box says. Taking over from another item hides the market
  // and location indices and shows the combo, but a third index keeps its page.
  const struct {
    bool Vecna;
    bool Odkaz;
    bool Index3;
    bool Varovani, Zaskrtavatko, Kombo, Indexy, Strana3;
  } kPripady[] = {
      {false, false, false, false, true, false, true, false}, {false, true, false, false, true, true, false, false},
      {false, false, true, false, true, false, true, true},   {false, true, true, false, true, true, false, true},
      {true, false, true, true, false, false, false, false},  {true, true, true, true, false, false, false, false},
  };
  for (const auto &p : kPripady) {
    SCOPED_TRACE(testing::Message() << "cost value " << p.Vecna << " take over " << p.Odkaz << " third " << p.Index3);
    const auto okno = Okno(1, p.Index3 ? QStringLiteral("Index konstrukce a vybavení") : QString());
    TFormularIndexy &f = *okno->FormularIndexy;
    f.SetVecnaHodnota(p.Vecna);
    // In the cost-value mode the box is hidden and cannot be clicked, so it is ticked by code.
    // Elsewhere it is clicked near its left edge, where the tick mark is, as a click in the middle
    // of a wide box may miss.
    if (p.Odkaz) {
      if (p.Vecna)
        f.cbPouzitOdkazy->setChecked(true);
      else
        QTest::mouseClick(f.cbPouzitOdkazy, Qt::LeftButton, {}, QPoint(6, f.cbPouzitOdkazy->height() / 2));
    }
    ASSERT_EQ(f.cbPouzitOdkazy->isChecked(), p.Odkaz);
    EXPECT_EQ(f.ipNakladova->isVisible(), p.Varovani);
    EXPECT_EQ(f.cbPouzitOdkazy->isVisible(), p.Zaskrtavatko);
    EXPECT_EQ(f.cbFunkcniCelek->isVisible(), p.Kombo);
    // Only the current page is visible: the frames are asked whether they are hidden.
    EXPECT_EQ(!f.IndexTrhu->isHidden(), p.Indexy);
    EXPECT_EQ(!f.IndexPolohy->isHidden(), p.Indexy);
    EXPECT_EQ(f.pcIndexy->isTabVisible(0), p.Indexy);
    EXPECT_EQ(f.pcIndexy->isTabVisible(1), p.Indexy);
    EXPECT_EQ(f.pcIndexy->isTabVisible(2), p.Strana3);
    EXPECT_EQ(f.pcIndexy->isVisible(), p.Indexy || p.Strana3);
  }
  // Unchecking by the user brings the indices back.
  const auto okno = Okno(1);
  TFormularIndexy &f = *okno->FormularIndexy;
  const QPoint box(6, f.cbPouzitOdkazy->height() / 2);
  QTest::mouseClick(f.cbPouzitOdkazy, Qt::LeftButton, {}, box);
  QTest::mouseClick(f.cbPouzitOdkazy, Qt::LeftButton, {}, box);
  EXPECT_FALSE(f.IndexPolohy->isHidden());
  EXPECT_FALSE(f.cbFunkcniCelek->isVisible());
}

// The user changes the kind of main building in the first row of the location index.
TEST_F(IndexyTest, LeavingTheRecommendedKindAsksAndNoKeepsTheTable) {
  const auto okno = Okno(1);
  TTabulkaPorovnavaci &t = *okno->FormularIndexy->IndexPolohy;
  TComboBoxV *volba = PrvniRadek(t);
  // A choice in another row, to show below that the refused change left the entries alone.
  Vyber(t.Vstupy[2].ComboBox, 2);
  ui.Answer({mrNo});
  Vyber(volba, 6);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
  EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);
  EXPECT_TRUE(ui.Shown[0].Text.contains(QStringLiteral("Opravdu chcete změnit hodnotu doporučenou systémem")));
  EXPECT_EQ(volba->currentIndex(), 1);
  EXPECT_EQ(t.Vstupy.size(), 11u);
  // The same combo object as before proves that the table was not rebuilt and then refilled.
  EXPECT_EQ(PrvniRadek(t), volba);
  EXPECT_EQ(t.Vstupy[2].ComboBox->currentIndex(), 2);
  EXPECT_EQ(t.TableID, 1);
}

TEST_F(IndexyTest, AChangeAcrossKindFiveRebuildsTheTableAndOnTheSameSideKeepsTheEntries) {
  const auto okno = Okno(1);
  TTabulkaPorovnavaci &t = *okno->FormularIndexy->IndexPolohy;
  ui.Answer({mrYes});
  // A QPointer turns null when its combo is deleted, which is how the test recognises a rebuild.
  QPointer<TComboBoxV> volba = PrvniRadek(t);
  // The change event itself leaves the rows alone (its combo must outlive
  // it); the rebuild follows once the event loop runs.
  volba->Puvodni = 1;
  SetComboIndexSilently(*volba, 6);
  volba->OnChanged(volba);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(t.Vstupy.size(), 11u);
  EXPECT_FALSE(volba.isNull());
  Pockej();
  ASSERT_EQ(t.Vstupy.size(), 7u);
  EXPECT_TRUE(volba.isNull()) << "rebuilt";
  EXPECT_EQ(t.TableID, 6);
  EXPECT_EQ(PrvniRadek(t)->currentIndex(), 6);
  EXPECT_EQ(t.InitTableID, 1) << "the recommended kind stays";

  // The new first row is followed again: 6 to 8 asks nothing and keeps the rows and their choices.
  volba = PrvniRadek(t);
  TComboBoxV *radek3 = t.Vstupy[3].ComboBox;
  Vyber(radek3, 1);
  Vyber(volba, 8);
  // Still the one question from before: the recommended kind is 1, so leaving 6 is not leaving the
  // recommendation.
  EXPECT_EQ(ui.Shown.size(), 1);
  ASSERT_EQ(t.Vstupy.size(), 7u);
  EXPECT_EQ(PrvniRadek(t), volba.data());
  EXPECT_EQ(t.Vstupy[3].ComboBox, radek3);
  EXPECT_EQ(radek3->currentIndex(), 1);
  EXPECT_EQ(t.TableID, 8);

  // And back below 5: rebuilt again.
  Vyber(volba, 4);
  EXPECT_EQ(t.Vstupy.size(), 11u);
  EXPECT_EQ(t.TableID, 4);
  EXPECT_EQ(PrvniRadek(t)->currentIndex(), 4);
}

TEST_F(IndexyTest, TheFrameSetsTheKindDirectlyWithoutAQuestion) {
  // Z is the kind at the start and Na the kind set. Kinds 0 to 4 have 11 rows and kinds 5 to 9
  // have 7, so 4 to 5 rebuilds the table while 5 to 9 and 0 to 3 keep it.
  const struct {
    int Z, Na;
    bool Prestavet;
    size_t Radku;
  } kPripady[] = {{1, 6, true, 7}, {6, 4, true, 11}, {0, 3, false, 11}, {5, 9, false, 7}, {4, 5, true, 7}};
  for (const auto &p : kPripady) {
    SCOPED_TRACE(testing::Message() << p.Z << " to " << p.Na);
    const auto okno = Okno(p.Z);
    TFormularIndexy &f = *okno->FormularIndexy;
    const QPointer<TComboBoxV> volba = PrvniRadek(*f.IndexPolohy);
    // Marks a row with a choice: a kept table still has index 1 there afterwards, a rebuilt one is
    // back at 0.
    Vyber(f.IndexPolohy->Vstupy[2].ComboBox, 1);
    f.NastavHlavniStavbu(p.Na);
    EXPECT_TRUE(ui.Shown.isEmpty());
    ASSERT_EQ(f.IndexPolohy->Vstupy.size(), p.Radku);
    EXPECT_EQ(f.IndexPolohy->TableID, p.Na);
    EXPECT_EQ(PrvniRadek(*f.IndexPolohy)->currentIndex(), p.Na);
    EXPECT_EQ(volba.isNull(), p.Prestavet);
    EXPECT_EQ(f.IndexPolohy->Vstupy[2].ComboBox->currentIndex(), p.Prestavet ? 0 : 1);
    if (!p.Prestavet) {
      EXPECT_EQ(volba->Puvodni, p.Z);
    }
    // The kind the building gives is the one the system recommends: the
    // table counts it as chosen, and the user leaving it is asked.
    EXPECT_EQ(f.IndexPolohy->InitTableID, p.Na);
    EXPECT_TRUE(f.IndexPolohy->Zvoleny(0));
    ui.Answer({mrYes});
    // Takes the next kind up, or 8 when 9 is set. The first row is fetched anew because
    // NastavHlavniStavbu may have replaced it, and from 4 this step to 5 crosses the limit again.
    Vyber(PrvniRadek(*f.IndexPolohy), p.Na == 9 ? 8 : p.Na + 1);
    ASSERT_EQ(ui.Shown.size(), 1);
    EXPECT_TRUE(ui.Shown[0].Text.contains(QStringLiteral("Opravdu chcete změnit hodnotu doporučenou systémem")));
    // Each case begins by expecting no question, so the list is emptied for the next one.
    ui.Shown.clear();
    EXPECT_EQ(f.IndexPolohy->TableID, p.Na == 9 ? 8 : p.Na + 1);
    EXPECT_TRUE(f.IndexPolohy->Zvoleny(0)) << "the user's choice";
  }
  // A kind the section's unknown population decides is offered, not recommended.
  const auto okno = Okno(3);
  TFormularIndexy &f = *okno->FormularIndexy;
  // With false the kind is set but not recommended: InitTableID becomes -1 and the user may leave
  // the kind without being asked.
  f.NastavHlavniStavbu(1, false);
  EXPECT_EQ(f.IndexPolohy->InitTableID, -1);
  EXPECT_FALSE(f.IndexPolohy->Zvoleny(0));
  Vyber(PrvniRadek(*f.IndexPolohy), 0);
  EXPECT_TRUE(ui.Shown.isEmpty());
}

TEST_F(IndexyTest, WhileLoadingAChangeOfKindRunsOnlyTheTablesOwnHandler) {
  const auto okno = Okno(1);
  TTabulkaPorovnavaci &t = *okno->FormularIndexy->IndexPolohy;
  TComboBoxV *volba = PrvniRadek(t);
  volba->Puvodni = 1;
  SetComboIndexSilently(*volba, 7);
  ItemWindowLoading = true;
  volba->OnChanged(volba);
  // The events run while the flag is still up, so a rebuild queued by the change would show in the
  // row count. The combo stands at 7, yet TableID stays 1, because during a load the kind comes
  // from the stored table.
  Pockej();
  ItemWindowLoading = false;
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_EQ(t.Vstupy.size(), 11u);
  EXPECT_EQ(t.TableID, 1);
  EXPECT_EQ(volba->toolTip(), volba->itemText(7)) << "the table's own handler ran";
}

TEST_F(IndexyTest, TheGuidelineCoefficientsAlwaysKeepTheirRowsAndFollowTheUndevelopedBox) {
  for (const bool nezastaveny : {false, true}) {
    SCOPED_TRACE(nezastaveny);
    TOknoIndexy okno;
    okno.Nezastaveny = nezastaveny;
    okno.show();
    // Building the bands may end in EMissingBandValues; the test goes on with what d holds by
    // then. The expected table further down is built in the same way.
    TPolePorovnavaci d;
    try {
      BuildGuidelineLocationIndexBands(0, false, d);
    } catch (const EMissingBandValues &) {
    }
    okno.Jina->show();
    okno.Jina->Init(d);
    // No recommended kind, so the pick below must not ask.
    okno.Jina->InitTableID = -1;
    okno.NastavOnChangeHlavniStavbyUrb(okno.Jina);
    TComboBoxV *volba = PrvniRadek(*okno.Jina);
    Vyber(volba, 3);
    EXPECT_TRUE(ui.Shown.isEmpty());
    EXPECT_EQ(PrvniRadek(*okno.Jina), volba);
    EXPECT_EQ(okno.Jina->TableID, 3);
    TPolePorovnavaci ocekavano;
    try {
      // The expected values use the answer that the window gives through NezastavenyPozemek. Kind
      // 3 set against the 0 from the start shows that the bands were worked out anew.
      BuildGuidelineLocationIndexBands(3, nezastaveny, ocekavano);
    } catch (const EMissingBandValues &) {
    }
    EXPECT_EQ(okno.Jina->PoleHodnoty[0], ocekavano.TabPorovnavaci[0].Hodnoty);
  }
}

// ------------------------------------------------------------------ the item table

class IndexyPoleTest : public IndexyTest {
protected:
  // Stores the window into a new table of the document and returns its bytes.
  QByteArray Uloz(TOknoIndexy &Okno, int &Position) {
    // Name and section go in first, the same for each window, so a difference in the bytes can
    // come only from the frame's field. The bytes are copied from the engine's memory, and
    // WriteTable then puts the table into the file, where Nacti can open it by position.
    int id = 0;
    Position = -1;
    dm.IOEngine.CreateTable(Position, id, 1000);
    dm.IOEngine.WriteText(kItemNameIdent, QStringLiteral("Budova"));
    dm.IOEngine.WriteInteger(kItemSectionIdent, kSekce);
    Pole.Store(&Okno, dm.IOEngine);
    const QByteArray bytes(reinterpret_cast<const char *>(dm.IOEngine.Table().data()), dm.IOEngine.TableSize());
    dm.IOEngine.WriteTable(Position);
    return bytes;
  }
  void Nacti(TOknoIndexy &Okno, int Position) {
    int id = 0;
    int next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    // Raised around the load alone, so that the changes it makes are not taken for the user's.
    ItemWindowLoading = true;
    Pole.Load(&Okno, dm.IOEngine, TLoadContext{Position, false});
    ItemWindowLoading = false;
  }
  TFieldDescriptor Pole = PoleOkna();
};

TEST_F(IndexyPoleTest, StoredAndLoadedIntoAFreshWindowTheFieldIsTheSame) {
  const auto okno = Okno(1);
  TFormularIndexy &f = *okno->FormularIndexy;
  // Crosses the limit from 1 to 6 before the choices below are made, since a rebuild would drop
  // them.
  f.NastavHlavniStavbu(6);
  Vyber(f.IndexPolohy->Vstupy[3].ComboBox, 1);
  Vyber(f.IndexTrhu->Vstupy[1].ComboBox, 1);
  f.IndexTrhu->Vstupy[1].Komentar = QStringLiteral("zdůvodnění");
  Vyber(f.cbFunkcniCelek, 1);
  EXPECT_DOUBLE_EQ(f.cbFunkcniCelek->Value, Dum.Id);
  f.cbPouzitOdkazy->setChecked(true);
  int position = -1;
  const QByteArray prvni = Uloz(*okno, position);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kItemReferencesIdent, 0, 0, -1), 2) << "the item is entry 1";
  EXPECT_EQ(dm.IOEngine.ReadInteger(kItemReferencesIdent, 0, 0, 1), Dum.Id);

  // Starts as kind 1 with 11 rows, so the 7 rows and kind 6 found after the load must come from
  // the stored table.
  const auto druhe = Okno(1);
  TFormularIndexy &g = *druhe->FormularIndexy;
  Nacti(*druhe, position);
  EXPECT_TRUE(g.cbPouzitOdkazy->isChecked());
  EXPECT_EQ(g.cbFunkcniCelek->currentText(), QStringLiteral("Dům"));
  EXPECT_TRUE(g.IndexPolohy->isHidden()) << "the visibility ran after the load";
  ASSERT_EQ(g.IndexPolohy->Vstupy.size(), 7u) << "the stored kind chose the rows";
  EXPECT_EQ(g.IndexPolohy->TableID, 6);
  EXPECT_EQ(g.IndexPolohy->Vstupy[3].ComboBox->currentIndex(), 1);
  EXPECT_EQ(g.IndexTrhu->Vstupy[1].Komentar, QStringLiteral("zdůvodnění"));
  EXPECT_EQ(druhe->IndexPolohy(), g.IndexPolohy);
  int druhaPozice = -1;
  EXPECT_EQ(Uloz(*druhe, druhaPozice), prvni);

  // The loaded table is followed: the window's recommendation (1) is not the stored kind, so no question.
  g.cbPouzitOdkazy->setChecked(false);
  Vyber(PrvniRadek(*g.IndexPolohy), 3);
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_EQ(g.IndexPolohy->Vstupy.size(), 11u);
  EXPECT_EQ(g.IndexPolohy->TableID, 3);
}

TEST_F(IndexyPoleTest, ATableWithoutAnIndexKeepsTheWindowsTableAndHooksNothing) {
  for (const bool sPolohou : {false, true}) {
    SCOPED_TRACE(sPolohou);
    // The location index of another window, kind 2.
    const auto zdroj = Okno(0);
    zdroj->FormularIndexy->NastavHlavniStavbu(2);
    int position = -1;
    int id = 0;
    // A table with a section and, in the second round, a location index, but no market index and
    // no take-over box.
    dm.IOEngine.CreateTable(position, id, 1000);
    dm.IOEngine.WriteInteger(kItemSectionIdent, kSekce);
    if (sPolohou)
      WriteComparisonTable(kLocationIndexIdent, *zdroj->FormularIndexy->IndexPolohy);
    dm.IOEngine.WriteTable(position);

    const auto okno = Okno(6);
    TFormularIndexy &f = *okno->FormularIndexy;
    Vyber(f.IndexTrhu->Vstupy[1].ComboBox, 1);
    Vyber(f.IndexPolohy->Vstupy[2].ComboBox, 1);
    const QPointer<TComboBoxV> volba = PrvniRadek(*f.IndexPolohy);
    // Makes the window follow its own table before the load. A load without a location index has
    // to leave that so, while one with an index must turn the window to the frame's table.
    okno->NastavOnChangeHlavniStavby(okno->Jina);
    f.cbPouzitOdkazy->setChecked(true);
    Nacti(*okno, position);
    EXPECT_FALSE(f.cbPouzitOdkazy->isChecked()) << "unchecked by default";
    EXPECT_EQ(f.IndexTrhu->Vstupy[1].ComboBox->currentIndex(), 1) << "no market index stored";
    if (sPolohou) {
      EXPECT_EQ(okno->IndexPolohy(), f.IndexPolohy);
      // The stored kind 2 replaces kind 6, so the rows grow from 7 to 11.
      EXPECT_EQ(f.IndexPolohy->Vstupy.size(), 11u);
      EXPECT_EQ(f.IndexPolohy->TableID, 2);
    } else {
      EXPECT_EQ(okno->IndexPolohy(), okno->Jina);
      // The same combo, the same choice in row 2 and the same kind: without a stored index the
      // table is not rebuilt.
      EXPECT_EQ(PrvniRadek(*f.IndexPolohy), volba.data());
      EXPECT_EQ(f.IndexPolohy->Vstupy.size(), 7u);
      EXPECT_EQ(f.IndexPolohy->Vstupy[2].ComboBox->currentIndex(), 1);
      EXPECT_EQ(f.IndexPolohy->TableID, 6);
    }
  }
}

} // namespace
