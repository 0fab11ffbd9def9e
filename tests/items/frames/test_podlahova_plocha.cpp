// The floor-area frame and the annual-rent dialog typed into as a user
// would: the room kinds and their coefficients under each decree, the counted
// areas, the rent kept consistent with area and rent per m2, and the dialog's
// store into the item table.

#include "decree/uIdPredpisu.h"
#include "items/frames/fmVymeryNajem.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uTabulka.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/frames/GridTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Columns of the floor-area grid: the area typed by the user, and the area counted from it by the
// coefficient in column 1. Row 0 holds the headings, so data starts at row 1.
constexpr int kPlochy = 2;
constexpr int kZapoctene = 3;

class PodlahovaPlocha : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    // The decree is set before `Init`, because the kinds offered in the combo depend on it.
    Document.Decree(kDecree441of2013);
    Okno.resize(760, 420);
    // The frame is a child of `Okno`, which deletes it, so the fixture has no cleanup of its own
    // for it.
    Ramec = new TPodlahovaPlocha2(&Okno);
    Ramec->setGeometry(0, 0, 740, 400);
    Ramec->Init();
    Okno.show();
    Okno.activateWindow();
    // The tests type into whichever widget has the focus, so they can't start until the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Okno));
  }
  TStringGridV *Grid() { return Ramec->Tabulka->sgTabulka; }
  // Row R takes kind ID and area Plocha as the editors would leave them.
  void Radek(int R, int ID, double Plocha) {
    // The cell's value holds the ID of the kind and its text is only for show. The "x" stands
    // there to be replaced: after `AktualizujTabulku` the tests expect the coefficient and name
    // that belong to the ID.
    Grid()->SetValues(1, R, ID);
    Grid()->SetCells(1, R, QStringLiteral("x"));
    Grid()->SetCells(kPlochy, R, QString::number(Plocha));
    Grid()->SetValues(kPlochy, R, Plocha);
    Ramec->AktualizujTabulku();
  }
  QStringList Polozky() {
    QStringList out;
    for (int i = 0; i < Ramec->cbKoeficient->count(); ++i)
      out << Ramec->cbKoeficient->itemText(i);
    return out;
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  QWidget Okno;
  TPodlahovaPlocha2 *Ramec = nullptr;
};

TEST_F(PodlahovaPlocha, HasTheColumnsTheTotalAndTheKindsOfTheDecree) {
  const TStringGridV *g = Grid();
  EXPECT_EQ(g->ColCount(), 4);
  EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Místnost,\r\nprostor"));
  EXPECT_EQ(g->Cells(1, 0), QStringLiteral("Koeficient pro zápočet\r\npodlahové plochy"));
  EXPECT_EQ(g->Cells(2, 0), QStringLiteral("Podlahová plocha\r\n[m2]"));
  EXPECT_EQ(g->Cells(3, 0), QStringLiteral("Podl. plocha\r\nzapočtená [m2]"));
  // The counted area is a result and can't be edited, while the area beside it can.
  EXPECT_TRUE(g->ProtectedCell(3, 5));
  EXPECT_FALSE(g->ProtectedCell(2, 5));
  EXPECT_EQ(Ramec->Tabulka->Kontrolni, 1);
  EXPECT_EQ(Ramec->Tabulka->SloupecCelkem(), 3);
  EXPECT_TRUE(Ramec->Tabulka->CelkemDesetiny);
  EXPECT_EQ(Ramec->Tabulka->laCelkovaVymera->text(), QStringLiteral("Podlahová plocha celkem"));
  EXPECT_EQ(Ramec->Tabulka->laCelkovaVymeraM2->text(), QStringLiteral("m2"));
  EXPECT_EQ(Ramec->Tabulka->Prvek(1).Control, Ramec->cbKoeficient);
  // The grid keeps the ID attached to the combo item, not its position in the list. The two
  // differ: the balcony has ID 31 in a list of 17 items.
  EXPECT_TRUE(Ramec->Tabulka->Prvek(1).IndexOfObject);
  // The area cell accepts an expression such as 4*5, and "0" is its default.
  EXPECT_TRUE(Ramec->Tabulka->Prvek(2).Vyraz);
  EXPECT_EQ(Ramec->Tabulka->Prvek(2).ImplVyraz, QStringLiteral("0"));
  // Only the kinds that may be chosen under 441/2013; a new row starts as kind 0.
  EXPECT_EQ(Polozky(),
            (QStringList{"1,00 (bez bližšího rozlišení)", "1,00 (místnost)", "1,00 (arkýř)", "1,00 (lodžie zasklená)",
                         "1,00 (vnitřní schodišťový prostor)", "0,80 (bez bližšího rozlišení)",
                         "0,80 (místnost se zkoseným stropem)", "0,80 (sklep pokud je místnost)",
                         "0,20 (bez bližšího rozlišení)", "0,20 (lodžie nezasklená)", "0,17 (bez bližšího rozlišení)",
                         "0,17 (balkón)", "0,17 (terasa)", "0,17 (pavlač)", "0,10 (bez bližšího rozlišení)",
                         "0,10 (sklepní kóje)", "0,10 (vymezený půdní prostor)"}));
  EXPECT_EQ(g->Cells(1, 1), QStringLiteral("1,00 (bez bližšího rozlišení)"));
  EXPECT_EQ(g->Values(1, 1), 0);
}

TEST_F(PodlahovaPlocha, TypedAreaCountsWithTheChosenKind) {
  KlikBunka(Grid(), kPlochy, 1);
  PisDoFokusu(QStringLiteral("4*5"));
  // Clicking another cell ends the edit. Only then is 4*5 worked out to 20 and multiplied by the
  // 1,00 of kind 0.
  KlikBunka(Grid(), 0, 1);
  EXPECT_EQ(Grid()->Cells(kZapoctene, 1), QStringLiteral("20,00"));
  // The kind chosen in the combo: a balcony counts 0.17.
  Ramec->cbKoeficient->setCurrentIndex(ComboIndexOfObject(*Ramec->cbKoeficient, 31));
  // The handler is called directly, so the check does not rest on which signal a change of index
  // from code sends. The area of 20 is kept and now counts 20 x 0.17 = 3.40.
  Ramec->cbKoeficientChange(Ramec->cbKoeficient);
  EXPECT_EQ(Grid()->Cells(1, 1), QStringLiteral("0,17 (balkón)"));
  EXPECT_EQ(Grid()->Values(1, 1), 31);
  EXPECT_EQ(Grid()->Cells(kZapoctene, 1), QStringLiteral("3,40"));
  EXPECT_EQ(Ramec->Tabulka->edCelkovaVymera->text(), QStringLiteral("3,40"));
}

// One kind under one decree: the area entered, then the text expected in the coefficient cell and
// the area expected to count.
struct TPripad {
  int Predpis;
  int ID;
  double Plocha;
  QString Koeficient;
  double Zapoctena;
};

TEST_F(PodlahovaPlocha, AKindCountsAsTheDecreeInForceSays) {
  // The ID stays while its meaning follows the decree. Kind 4 with 10 m2 counts 2 under 441/2013
  // but 10 under 3/2008, and kind 41 keeps its 0,10 but changes its name.
  const TPripad pripady[] = {
      {kDecree441of2013, 4, 10, "0,20 (lodžie nezasklená)", 2},
      {kDecree3of2008, 4, 10, "1,00 (lodžie nezasklená)", 10},
      {kDecree3of2008, 13, 25, "0,80 (garáž v rodinném domě)", 20},
      // Stored under 3/2008, the garage may no longer be chosen: its row stays and counts nothing.
      {kDecree456of2008, 13, 25, "0,00 (garáž v rodinném domě)", 0},
      {kDecree540of2002, 41, 8, "0,10 (sklep pokud není místnost)", 0.8},
      {kDecree456of2008, 41, 8, "0,10 (sklepní kóje)", 0.8},
  };
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(p.Predpis);
    // The decree has to change before the row is filled, because `Radek` ends by recomputing the
    // table under the decree then in force.
    Document.Decree(p.Predpis);
    Radek(1, p.ID, p.Plocha);
    EXPECT_EQ(Grid()->Cells(1, 1), p.Koeficient);
    EXPECT_DOUBLE_EQ(Grid()->Values(kZapoctene, 1), p.Zapoctena);
  }
  // The garage of 456/2008 is offered only for the row that holds it.
  Document.Decree(kDecree456of2008);
  // Given the ID a row holds, the combo is refilled with that kind added, even if it may no longer
  // be chosen, and selects it. Otherwise an old row could not show its own kind.
  Ramec->KoeficientyInit(13);
  EXPECT_TRUE(Polozky().contains(QStringLiteral("0,00 (garáž v rodinném domě)")));
  EXPECT_EQ(Ramec->cbKoeficient->currentText(), QStringLiteral("0,00 (garáž v rodinném domě)"));
  // With -1 no row's kind has to be kept, so the list holds only what may be chosen and begins at
  // its first item.
  Ramec->KoeficientyInit(-1);
  EXPECT_FALSE(Polozky().contains(QStringLiteral("0,00 (garáž v rodinném domě)")));
  EXPECT_EQ(Ramec->cbKoeficient->currentIndex(), 0);
}

TEST_F(PodlahovaPlocha, TheCountedTotalFollowsAChangeOfDecree) {
  // Kind 4 gives 10 x 0.20 = 2 and kind 1 counts its 50 in full, 52 together. Under 3/2008 kind 4
  // counts in full too, which makes 60 without either row being entered again.
  Radek(1, 4, 10);
  Radek(2, 1, 50);
  EXPECT_EQ(Ramec->Tabulka->edCelkovaVymera->text(), QStringLiteral("52,00"));
  Document.Decree(kDecree3of2008);
  Ramec->ZmenaVyhlasky();
  EXPECT_EQ(Ramec->Tabulka->edCelkovaVymera->text(), QStringLiteral("60,00"));
}

// ---------------------------------------------------------------- annual rent

constexpr int kVymera = 2;
constexpr int kNajemM2 = 3;
constexpr int kNajem = 4;
// The remainder is what area times rent per m2 differs by from the annual rent, once the rent per
// m2 has been rounded.
constexpr int kZbytek = 5;
// The number under which the dialog stores its table. The tests read the stored cells back with
// the same number.
constexpr int kPole = 4242;

class VymeryNajem : public ::testing::Test {
protected:
  void SetUp() override {
    DocumentOpen = true;
    // Starts as saved, so that a test can see storing the table turn it to false.
    DocumentSaved = true;
    DecimalSeparatorChoice = 1;
    Okno.resize(300, 200);
    Okno.show();
  }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // Runs ZobrazTabulku while Akce works the dialog, which Akce closes.
  double Zobraz(TVymeryNajem &D, int &Pozice, const std::function<void()> &Akce) {
    // The action is set up first because `ZobrazTabulku` returns only when the dialog has closed.
    // It gives the total of the annual rents, or -1 when cancelled.
    BehemModalu(D, Akce);
    return D.ZobrazTabulku(Pozice, kPole);
  }
  void Bunka(TVymeryNajem &D, int Col, int Row, const QString &Text) {
    // The text stays in the cell's editor, so callers click another cell before they read what the
    // grid made of it.
    KlikBunka(D.Tabulka->sgTabulka, Col, Row);
    PisDoFokusu(Text);
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  // `doc` is built on the engine of `dm`, so `dm` must be declared before it.
  TDataModuleCore dm{QStringLiteral("Najem.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("Najem.va")};
  QWidget Okno;
};

TEST_F(VymeryNajem, HasTheColumnsOfTheRentTable) {
  TVymeryNajem d(&Okno);
  const TStringGridV *g = d.Tabulka->sgTabulka;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Výpočet ročního nájemného"));
  EXPECT_EQ(g->ColCount(), 6);
  EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Popis"));
  EXPECT_EQ(g->Cells(1, 0), QStringLiteral("Podlaží"));
  EXPECT_EQ(g->Cells(2, 0), QStringLiteral("Výměra\r\n[m2]"));
  EXPECT_TRUE(g->Cells(3, 0).startsWith(QStringLiteral("Nájemné\r\n[")));
  EXPECT_TRUE(g->Cells(3, 0).endsWith(QStringLiteral("/m2/rok]")));
  EXPECT_TRUE(g->Cells(4, 0).startsWith(QStringLiteral("Roční\r\nnájemné [")));
  // The remainder column gets a width of -1 and is protected, so it is kept for the calculation
  // and not for typing.
  EXPECT_EQ(g->ColWidths(5), -1);
  EXPECT_TRUE(g->ProtectedCell(5, 3));
  EXPECT_TRUE(g->Tabs());
  EXPECT_EQ(d.Tabulka->Kontrolni, 2);
  EXPECT_EQ(d.Tabulka->SloupecCelkem(), 4);
  EXPECT_EQ(d.Tabulka->laCelkovaVymera->text(), QStringLiteral("Roční nájemné celkem"));
  EXPECT_EQ(d.Tabulka->laCelkovaVymeraM2->text(), QStringLiteral("Kč"));
  EXPECT_EQ(d.Tabulka->Prvek(2).ImplVyraz, QStringLiteral("0,00"));
  EXPECT_EQ(d.Tabulka->Prvek(1).Control, d.cbPodlazi);
  EXPECT_EQ(d.Tabulka->Prvek(4).Control, d.btPopis);
  EXPECT_TRUE(d.cbPodlazi->isEditable());
  // The first item is empty, so a row may go without a floor, and "1. NP" stands at index 3.
  EXPECT_EQ(d.cbPodlazi->count(), 11);
  EXPECT_EQ(d.cbPodlazi->itemText(0), QString());
  EXPECT_EQ(d.cbPodlazi->itemText(3), QStringLiteral("1. NP"));
  EXPECT_EQ(d.btUlozit->text(), QStringLiteral("Uložit"));
  EXPECT_EQ(d.btStorno->text(), QStringLiteral("Storno"));
}

TEST_F(VymeryNajem, RentAndAnnualRentFollowEachOtherAndTheRowIsStored) {
  int pozice = doc.Table(1021).Write();
  TVymeryNajem d(&Okno);
  double celkem = 0;
  celkem = Zobraz(d, pozice, [&] {
    const TStringGridV *g = d.Tabulka->sgTabulka;
    Bunka(d, 0, 1, QStringLiteral("Byt"));
    Bunka(d, kVymera, 1, QStringLiteral("3"));
    Bunka(d, kNajemM2, 1, QStringLiteral("100"));
    // Leaving the cell brings the calculation: 3 x 100 gives 300 a year and no remainder.
    KlikBunka(d.Tabulka->sgTabulka, 0, 1);
    EXPECT_EQ(g->Cells(kNajem, 1), QStringLiteral("300,00"));
    EXPECT_DOUBLE_EQ(g->Values(kNajem, 1), 300);
    EXPECT_DOUBLE_EQ(g->Values(kZbytek, 1), 0);
    // The annual rent typed: the rent per m2 follows, the remainder keeps the difference.
    Bunka(d, kNajem, 1, QStringLiteral("1000"));
    // 1000 / 3 is rounded to 333,33, and 3 x 333.33 = 999.99 falls 0.01 short of the typed 1000.
    // The remainder is therefore -0.01, and the annual rent stays as typed.
    KlikBunka(d.Tabulka->sgTabulka, 0, 1);
    EXPECT_EQ(g->Cells(kNajemM2, 1), QStringLiteral("333,33"));
    EXPECT_NEAR(g->Values(kZbytek, 1), -0.01, 1e-9);
    // Leaving the description changes nothing.
    Bunka(d, 0, 1, QStringLiteral("Byt 1"));
    // If leaving the description recalculated the row, the annual rent would drop to 999,99.
    KlikBunka(d.Tabulka->sgTabulka, kVymera, 1);
    EXPECT_EQ(g->Cells(kNajemM2, 1), QStringLiteral("333,33"));
    EXPECT_DOUBLE_EQ(g->Values(kNajem, 1), 1000);
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
  });
  EXPECT_DOUBLE_EQ(celkem, 1000);
  TVAIOEngine &e = dm.IOEngine;
  // The cells are read by column and then row: 0, 1 is the description of the first row. The rent
  // per m2 is stored rounded, as 333.33.
  EXPECT_EQ(e.ReadInteger(kPole, -1, 1, -1), 6);
  EXPECT_EQ(e.ReadText(kPole, QString(), 0, 1), QStringLiteral("Byt 1"));
  EXPECT_DOUBLE_EQ(e.ReadDouble(kPole, -1, kNajemM2, 1), 333.33);
  EXPECT_FALSE(DocumentSaved);

  // Shown again, the stored row comes back and an untouched dialog closes without asking.
  TVymeryNajem znovu(&Okno);
  const double zrusen = Zobraz(znovu, pozice, [&] {
    EXPECT_EQ(znovu.Tabulka->sgTabulka->Cells(0, 1), QStringLiteral("Byt 1"));
    // Filling the grid from the store must not count as an edit, or cancelling an untouched dialog
    // would ask a question.
    EXPECT_FALSE(znovu.Zmeneno());
    QTest::mouseClick(znovu.btStorno, Qt::LeftButton);
  });
  EXPECT_EQ(zrusen, -1);
  EXPECT_TRUE(ui.Shown.isEmpty());
}

TEST_F(VymeryNajem, CancellingAfterAnEditAsksAndStoresNothing) {
  int pozice = doc.Table(1021).Write();
  TVymeryNajem d(&Okno);
  // No: the dialog stays; Yes: it closes.
  ui.Answer({mrNo, mrYes});
  const double vysledek = Zobraz(d, pozice, [&] {
    Bunka(d, kVymera, 1, QStringLiteral("12"));
    // The click into another cell ends the edit, so the dialog already has a change when it is
    // cancelled.
    KlikBunka(d.Tabulka->sgTabulka, 0, 1);
    QTest::mouseClick(d.btStorno, Qt::LeftButton);
    // Lets waiting events run first, so a close still on its way would show in the next check.
    Pockej();
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(d.btStorno, Qt::LeftButton);
  });
  EXPECT_EQ(vysledek, -1);
  // Asserted and not just expected, because the next lines index into the list.
  ASSERT_EQ(ui.Shown.size(), 2);
  EXPECT_TRUE(ui.Shown[0].Text.startsWith(QStringLiteral("\rOpravdu chcete zavřít formulář bez uložení údajů")));
  EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);
  TVAIOEngine &e = dm.IOEngine;
  int id = 0, dalsi = 0;
  // The table is opened again at its position, so the read looks at what is stored there. The -1
  // is what a read gives when nothing was written.
  e.OpenTable(pozice, id, dalsi);
  EXPECT_EQ(e.ReadInteger(kPole, -1, 1, -1), -1);
}

TEST_F(VymeryNajem, TheFloorComboWritesItsTextAndIndex) {
  TVymeryNajem d(&Okno);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  KlikBunka(d.Tabulka->sgTabulka, 1, 1);
  d.cbPodlazi->setCurrentIndex(3);
  // A chosen item writes its text to the cell and its list position, 3, as the cell's value. Free
  // text matches no item, so its value is -1.
  d.cbPodlaziChange();
  EXPECT_EQ(d.Tabulka->sgTabulka->Cells(1, 1), QStringLiteral("1. NP"));
  EXPECT_EQ(d.Tabulka->sgTabulka->Values(1, 1), 3);
  d.cbPodlazi->setEditText(QStringLiteral("podkroví"));
  EXPECT_EQ(d.Tabulka->sgTabulka->Cells(1, 1), QStringLiteral("podkroví"));
  EXPECT_EQ(d.Tabulka->sgTabulka->Values(1, 1), -1);
  EXPECT_TRUE(d.Zmeneno());
  // The qualified call runs the plain `QDialog` close, so the edited dialog ends without a
  // question about unsaved data.
  d.QDialog::done(QDialog::Rejected);
}

} // namespace
