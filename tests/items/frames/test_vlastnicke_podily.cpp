// The ownership-shares dialog typed into as a user would: the grid stored in
// the title-deed record's table, the document's owner list it keeps, the
// check of the shares, and closing with and without saving.

#include "items/frames/fmVlastnickePodily.h"
#include "items/framework/uTabulka.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/frames/GridTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/FakeItemWindow.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPanelV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// GoogleTest finds these printers by the namespace of the argument type. QString lives in the
// global one, so they must stay outside the unnamed namespace below.
inline void PrintTo(const QString &Text, std::ostream *Os) { *Os << '"' << Text.toStdString() << '"'; }
inline void PrintTo(const QStringList &List, std::ostream *Os) {
  *Os << "{\"" << List.join(QStringLiteral("\", \"")).toStdString() << "\"}";
}

namespace {

constexpr int kMrizka = kOwnershipShareIdent;
// Only the beginning of the question, to be looked for with contains and not compared as a whole.
const QString kDotaz = QStringLiteral("Opravdu chcete zavřít formulář bez uložení údajů");
const QString kBezIdentifikatoru = QStringLiteral("Není vyplněn identifikátor vlastníka !");

// The title-deed record window as the dialog's owner sees it: an item
// window with a position in the working file.
class TOknoLV final : public QWidget, public TFakeItemWindow {
public:
  // No record is attached until a test sets a position, so only the test that does so can see it
  // move.
  TOknoLV() { Position = -1; }
};

TVlastnik Vlastnik(const QString &ID, const QString &Jmeno, const QString &Adresa, int Reference = 0) {
  TVlastnik v;
  v.ID = ID;
  v.PocetReferenci = Reference;
  v.Jmeno = Jmeno;
  v.Adresa = Adresa;
  return v;
}

// Owners compared by what the list stores.
std::vector<std::tuple<QString, int, QString, QString>> Ulozeni(const QList<TVlastnik> &Vlastnici) {
  // Tuples bring their own comparison, so whole lists can be checked with one EXPECT_EQ.
  std::vector<std::tuple<QString, int, QString, QString>> out;
  for (const TVlastnik &v : Vlastnici)
    out.emplace_back(v.ID, v.PocetReferenci, v.Jmeno, v.Adresa);
  return out;
}

void Klik(TVlastnickePodily &D, int Col, int Row) {
  TStringGridV *g = D.Tabulka->sgTabulka;
  // The rectangle is in viewport coordinates, hence the click on the viewport. The model takes the
  // row first, the opposite of the order of this helper's parameters.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->Model().index(Row, Col)).center());
  Pockej();
}

// A row typed cell by cell; the identifier goes into the owner editor.
void Radek(TVlastnickePodily &D, int R, const QString &Podil, const QString &ID, const QString &Jmeno,
           const QString &Adresa) {
  Klik(D, 0, R);
  PisDoFokusu(Podil);
  Klik(D, 1, R);
  // Column 1 is typed into the owner editor laid over the cell; if the focus were elsewhere, the
  // identifier would end up in the wrong place.
  ASSERT_EQ(QApplication::focusWidget(), D.edVlastnik);
  PisDoFokusu(ID);
  Klik(D, 2, R);
  // A null string means "do not type here" and leaves whatever the dialog has filled in.
  if (!Jmeno.isNull())
    PisDoFokusu(Jmeno);
  Klik(D, 3, R);
  if (!Adresa.isNull())
    PisDoFokusu(Adresa);
}

void Zvol(TVlastnickePodily &D, int Index) {
  // The list is opened and closed around the choice so that it passes for one made by the user,
  // not for an index set from code.
  D.cbVlastnici->showPopup();
  D.cbVlastnici->setCurrentIndex(Index);
  D.cbVlastnici->hidePopup();
  // The offscreen platform does not give the activation back when the list closes.
  QTest::qWait(20);
  D.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&D));
  Pockej();
}

// Joins the four visible columns of the first Pocet rows below the heading, so that a row can be
// compared at a glance: "1/2|NOV|Novák Jan|Brno". The hidden fifth column is left out.
QStringList Radky(const TVlastnickePodily &D, int Pocet) {
  QStringList out;
  const TStringGridV *g = D.Tabulka->sgTabulka;
  for (int r = 1; r <= Pocet; ++r)
    out << QStringList{g->Cells(0, r), g->Cells(1, r), g->Cells(2, r), g->Cells(3, r)}.join(QLatin1Char('|'));
  return out;
}

// Fixture for the shares dialog opened over a record window. Zaznam writes the record, Zobraz
// works the dialog and returns the position after it closes, and Tabulka and Vlastnici show what
// reached the file: the record's table and the document's owner list, which are stored apart and
// checked apart.
class VlastnickePodily : public ::testing::Test {
protected:
  TDocumentState Document;

  void SetUp() override {
    DocumentOpen = true;
    DocumentSaved = true;
    DecimalSeparatorChoice = 1;
    CreateProjectTable();
    Okno.resize(700, 520);
    Okno.show();
    Okno.activateWindow();
    // The dialog is driven through focus and clicks, so its parent window has to be active before
    // any test starts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Okno));
  }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // Writes a record with a name and no grid, which the dialog then opens with its default first
  // row.
  int Zaznam(const QString &Nazev = QStringLiteral("1. LV č. 1234")) {
    return doc.Table(kTitleDeedKind).Text(kItemNameIdent, Nazev).Write();
  }
  // Runs ZobrazTabulku while Akce works the dialog, which Akce closes.
  int Zobraz(TVlastnickePodily &D, int Pozice, const std::function<void()> &Akce) {
    // Has to come before the call below, which blocks until the dialog is closed.
    BehemModalu(D, Akce);
    return D.ZobrazTabulku(Pozice, kMrizka);
  }

  QList<TVlastnik> Vlastnici() {
    QList<TVlastnik> v;
    ReadOwnerList(v);
    return v;
  }
  // The whole table at Pozice, as the working file holds it.
  QByteArray Tabulka(int Pozice) {
    int id = 0, dalsi = 0;
    // Also makes this the open table, and several tests call the helper just for that before they
    // read single cells.
    dm.IOEngine.OpenTable(Pozice, id, dalsi);
    const TTable &t = dm.IOEngine.Table();
    // This constructor copies the bytes, so a snapshot taken earlier stays unchanged when another
    // table is opened.
    return QByteArray(reinterpret_cast<const char *>(t.data()), dm.IOEngine.TableSize());
  }

  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("LV.va")};
  // Built on the engine inside dm and so declared after it.
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("LV.va")};
  TOknoLV Okno;
};

TEST_F(VlastnickePodily, HasTheColumnsAndTheTotalOfShares) {
  TVlastnickePodily d(&Okno);
  const TStringGridV *g = d.Tabulka->sgTabulka;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Vlastnické podíly"));
  EXPECT_EQ(g->ColCount(), 5);
  EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Vlastnický\r\npodíl"));
  EXPECT_EQ(g->Cells(1, 0), QStringLiteral("Identifikátor\r\nvlastníka"));
  EXPECT_EQ(g->Cells(2, 0), QStringLiteral("Vlastník (příjmení jméno titul)"));
  EXPECT_EQ(g->Cells(3, 0), QStringLiteral("Adresa"));
  EXPECT_EQ((std::vector<int>{g->ColWidths(0), g->ColWidths(1), g->ColWidths(2), g->ColWidths(4)}),
            (std::vector<int>{100, 100, 200, -1}));
  EXPECT_EQ(g->RowHeights(0), 34);
  EXPECT_TRUE(g->ProtectedCell(4, 7));
  EXPECT_EQ(d.Tabulka->Prvek(1).Control, d.paVlastnici);
  EXPECT_TRUE(d.Tabulka->Prvek(0).Vyraz);
  // The share a row gets when none is typed, which is why later tests find "1/1" in rows where
  // they typed only an identifier.
  EXPECT_EQ(d.Tabulka->Prvek(0).ImplVyraz, QStringLiteral("1/1"));
  EXPECT_EQ(d.Tabulka->Prvek(0).Zaokr, 15);
  EXPECT_EQ(d.Tabulka->laCelkovaVymera->text(), QStringLiteral("Kontrolní součet vlastnických podílů"));
  EXPECT_TRUE(d.Tabulka->laCelkovaVymeraM2->text().isEmpty());
  EXPECT_EQ(d.Tabulka->SloupecCelkem(), 0);
  EXPECT_EQ(d.btUlozit->text(), QStringLiteral("Uložit"));
  EXPECT_FALSE(d.btUlozit->icon().isNull());
  EXPECT_EQ(d.btStorno->text(), QStringLiteral("Storno"));
  // ENTER belongs to the grid and the owner editor.
  EXPECT_FALSE(d.btUlozit->autoDefault() || d.btUlozit->isDefault() || d.btStorno->autoDefault());
  EXPECT_EQ(d.cbVlastnici->focusPolicy(), Qt::ClickFocus);
}

TEST_F(VlastnickePodily, TheStoredGridHoldsEveryCellValueAndRowIdAndReadsBackToTheSameBytes) {
  const int pozice = Zaznam();
  int ulozeno = 0;
  {
    TVlastnickePodily d(&Okno);
    // The first row is stored as row 1, the inserted one as row 2, and Svobodová, typed into row
    // 2, moves down to row 3.
    ulozeno = Zobraz(d, pozice, [&] {
      Radek(d, 1, QStringLiteral("1/2"), QStringLiteral("NOV"), QStringLiteral("Novák Jan"),
            QStringLiteral("Lipová 12, Brno"));
      Radek(d, 2, QStringLiteral("1/4"), QStringLiteral("SVO"), QStringLiteral("Svobodová Eva"),
            QStringLiteral("Praha"));
      // A row inserted between them takes the last row's id.
      Klik(d, 0, 1);
      QTest::mouseClick(d.Tabulka->btVlozit, Qt::LeftButton);
      Pockej();
      Radek(d, 2, QStringLiteral("1/4"), QStringLiteral("DVO"), QStringLiteral("Dvořák"), QString());
      QTest::mouseClick(d.btUlozit, Qt::LeftButton);
    });
  }
  TVAIOEngine &e = dm.IOEngine;
  // Besides keeping the bytes for the comparison at the end, this opens the table at its returned
  // position for all the reads below.
  const QByteArray prvni = Tabulka(ulozeno);
  EXPECT_EQ(e.ReadText(kItemNameIdent, QString()), QStringLiteral("1. LV č. 1234"));
  // Cells with row -1 describe the grid itself: column 0 holds its 200 rows, heading included, and
  // column 1 its 5 columns.
  EXPECT_EQ(e.ReadInteger(kMrizka, -1, 0, -1), 200);
  EXPECT_EQ(e.ReadInteger(kMrizka, -1, 1, -1), 5);
  EXPECT_EQ(e.ReadText(kMrizka, QString(), 0, 0), QStringLiteral("Vlastnický\r\npodíl"));
  EXPECT_EQ(e.ReadText(kMrizka, QString(), 0, 1), QStringLiteral("1/2"));
  // A share is kept twice, as the typed text "1/2" and as its value 0.5.
  EXPECT_DOUBLE_EQ(e.ReadDouble(kMrizka, -1, 0, 1), 0.5);
  EXPECT_DOUBLE_EQ(e.ReadDouble(kMrizka, -1, 0, 3), 0.25);
  EXPECT_EQ(e.ReadText(kMrizka, QString(), 1, 2), QStringLiteral("DVO"));
  EXPECT_EQ(e.ReadText(kMrizka, QString(), 2, 3), QStringLiteral("Svobodová Eva"));
  EXPECT_EQ(e.ReadText(kMrizka, QString(), 3, 1), QStringLiteral("Lipová 12, Brno"));
  // Column -1 holds the row ids. The 199 rows below the heading start as 1 to 199; the insertion
  // pushes out the last one, and its id 199 goes to the new row 2. Old row 2 is now row 3, and the
  // last row carries 198.
  EXPECT_EQ((std::vector<int>{e.ReadInteger(kMrizka, -1, -1, 1), e.ReadInteger(kMrizka, -1, -1, 2),
                              e.ReadInteger(kMrizka, -1, -1, 3), e.ReadInteger(kMrizka, -1, -1, 199)}),
            (std::vector<int>{1, 199, 2, 198}));

  // Loaded into a fresh dialog and stored again: the same table, byte for byte.
  TVlastnickePodily znovu(&Okno);
  znovu.NactiData(ulozeno, kMrizka);
  EXPECT_EQ(Radky(znovu, 4), (QStringList{"1/2|NOV|Novák Jan|Lipová 12, Brno", "1/4|DVO|Dvořák|",
                                          "1/4|SVO|Svobodová Eva|Praha", "|||"}));
  EXPECT_DOUBLE_EQ(znovu.Tabulka->sgTabulka->Values(0, 2), 0.25);
  EXPECT_EQ(znovu.Tabulka->sgTabulka->GetRowID(2), 199);
  // Loading fills the cells but must not count as an edit, or closing would ask for no reason.
  EXPECT_FALSE(znovu.Zmeneno());
  // The same content fits where it was, so the position does not change either.
  EXPECT_EQ(znovu.UlozData(ulozeno, kMrizka), ulozeno);
  EXPECT_EQ(Tabulka(ulozeno), prvni);
}

TEST_F(VlastnickePodily, AnOwnerTypedInOneRecordCanBeChosenInAnother) {
  const int prvni = Zaznam();
  const int druhy = Zaznam(QStringLiteral("2. LV č. 77"));
  // Three references that no row in this test accounts for: they must survive the save untouched.
  WriteOwnerList({Vlastnik(QStringLiteral("ZED"), QStringLiteral("Zedník Karel"), QStringLiteral("Most"), 3)});
  TVlastnickePodily a(&Okno);
  Zobraz(a, prvni, [&] {
    // The spaces around the name are deliberate; they must not reach the owner list.
    Radek(a, 1, QStringLiteral("1/1"), QStringLiteral("NOV"), QStringLiteral(" Novák Jan "),
          QStringLiteral("Lipová 12, Brno"));
    QTest::mouseClick(a.btUlozit, Qt::LeftButton);
  });
  // Trimmed, with no references; the owner who was there stays.
  EXPECT_EQ(Ulozeni(Vlastnici()), (std::vector<std::tuple<QString, int, QString, QString>>{
                                      {"NOV", 0, "Novák Jan", "Lipová 12, Brno"}, {"ZED", 3, "Zedník Karel", "Most"}}));

  TVlastnickePodily b(&Okno);
  const int ulozeno = Zobraz(b, druhy, [&] {
    ASSERT_EQ(b.cbVlastnici->count(), 2);
    EXPECT_EQ(b.cbVlastnici->itemText(0), QStringLiteral("NOV: Novák Jan, Lipová 12, Brno"));
    // Still open for typing, as the row has no owner yet. It closes after the choice below.
    EXPECT_TRUE(b.edVlastnik->isEnabled());
    // Index 0 is NOV, as the owners are listed by identifier, with ZED second.
    Zvol(b, 0);
    EXPECT_EQ(Radky(b, 1), QStringList{"1/1|NOV|Novák Jan|Lipová 12, Brno"});
    EXPECT_EQ(b.edVlastnik->text(), QStringLiteral("NOV"));
    // A known owner is changed only by choosing another one.
    EXPECT_FALSE(b.edVlastnik->isEnabled());
    // Another choice replaces the owner of the row.
    Zvol(b, 1);
    EXPECT_EQ(Radky(b, 1), QStringList{"1/1|ZED|Zedník Karel|Most"});
    QTest::mouseClick(b.btUlozit, Qt::LeftButton);
  });
  // Choosing an owner already listed adds nobody.
  EXPECT_EQ(Vlastnici().size(), 2);
  // Called only to open the table, so that the next read looks at the stored record.
  Tabulka(ulozeno);
  EXPECT_EQ(dm.IOEngine.ReadText(kMrizka, QString(), 1, 1), QStringLiteral("ZED"));
}

TEST_F(VlastnickePodily, LeavingTheEditorWithAKnownIdentifierFillsNameAndAddress) {
  WriteOwnerList({Vlastnik(QStringLiteral("NOV"), QStringLiteral("Novák Jan"), QStringLiteral("Brno"))});
  const int pozice = Zaznam();
  TVlastnickePodily d(&Okno);
  Zobraz(d, pozice, [&] {
    Klik(d, 1, 1);
    PisDoFokusu(QStringLiteral("NOV"));
    // Leaving the identifier cell is what starts the search in the owner list.
    Klik(d, 2, 1);
    EXPECT_EQ(Radky(d, 1), QStringList{"1/1|NOV|Novák Jan|Brno"});
    // Case counts: "nov" is somebody new.
    Klik(d, 0, 2);
    Klik(d, 1, 2);
    // A resize or a scroll places the editor again while it is typed into: the typing stays.
    PisDoFokusu(QStringLiteral("NOV"));
    // Places the controls again, as a resize would. The text typed so far is not yet in the cell,
    // so reloading the editor from the cell would lose it.
    d.Tabulka->PresunPrvky(2);
    EXPECT_EQ(d.edVlastnik->text(), QStringLiteral("NOV"));
    EXPECT_EQ(QApplication::focusWidget(), d.edVlastnik);
    // The new text replaces the old one in the editor, so the row ends up with "nov" alone.
    PisDoFokusu(QStringLiteral("nov"));
    Klik(d, 2, 2);
    // No share was typed here: passing through column 0 gave the row its implicit 1/1. Name and
    // address stay empty as nobody of that identifier is known.
    EXPECT_EQ(Radky(d, 2).last(), QStringLiteral("1/1|nov||"));
    // Back on the first row the known owner's identifier cannot be typed over.
    Klik(d, 1, 1);
    EXPECT_FALSE(d.edVlastnik->isEnabled());
    EXPECT_EQ(d.edVlastnik->text(), QStringLiteral("NOV"));
    // From there straight to the new owner's identifier: the caret is in the edit again.
    Klik(d, 1, 2);
    // The edit was disabled on the row before, and a disabled widget loses the focus, so this
    // checks that it is enabled and focused again.
    EXPECT_EQ(QApplication::focusWidget(), d.edVlastnik);
    EXPECT_EQ(d.edVlastnik->text(), QStringLiteral("nov"));
    ui.Answer({mrYes});
    QTest::mouseClick(d.btStorno, Qt::LeftButton);
  });
}

TEST_F(VlastnickePodily, AnIdentifierInTwoRowsKeepsTheNameOfTheLowerRow) {
  WriteOwnerList({Vlastnik(QStringLiteral("NOV"), QStringLiteral("Novák"), QStringLiteral("Brno"), 2)});
  const int pozice = Zaznam();
  TVlastnickePodily d(&Okno);
  Zobraz(d, pozice, [&] {
    // Not in the list yet: both rows type the same new owner.
    Radek(d, 1, QStringLiteral("1/2"), QStringLiteral("DVO"), QStringLiteral("Dvořák Petr"), QStringLiteral("Most"));
    Radek(d, 2, QStringLiteral("1/2"), QStringLiteral("DVO"), QStringLiteral("Dvořáková Jana"),
          QStringLiteral("Louny"));
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
  });
  // The rows are taken from top to bottom and the later one wins. NOV appears in no row of this
  // record and is still kept, with its two references.
  EXPECT_EQ(Ulozeni(Vlastnici()), (std::vector<std::tuple<QString, int, QString, QString>>{
                                      {"DVO", 0, "Dvořáková Jana", "Louny"}, {"NOV", 2, "Novák", "Brno"}}));
}

TEST_F(VlastnickePodily, NamesAndAddressesFollowTheOwnerListUnlessTheOwnerIsGone) {
  WriteOwnerList({Vlastnik(QStringLiteral("NOV"), QStringLiteral("Novák Jan"), QStringLiteral("Brno, Lipová 3"))});
  TTableBuilder t = doc.Table(kTitleDeedKind);
  // The first owner is in the list with a fuller name and address, the second is not. Loading
  // refreshes the former and leaves the latter as it was stored.
  const char *radky[][4] = {{"1/2", "NOV", "Novák", "Brno"}, {"1/2", "ZMIZ", "Zmizelý Petr", "Kladno"}};
  // Header of the grid: 4 rows with the heading, 5 columns. Only two of the rows are filled below.
  t.Int(kMrizka, 4, 0, -1).Int(kMrizka, 5, 1, -1);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c)
      t.Text(kMrizka, QString::fromUtf8(radky[r][c]), c, r + 1);
  // The text alone is not enough: the control sum works with the values, and 0.5 + 0.5 gives 1.
  t.Double(kMrizka, 0.5, 0, 1).Double(kMrizka, 0.5, 0, 2);
  const int pozice = t.Write();

  TVlastnickePodily d(&Okno);
  d.NactiData(pozice, kMrizka);
  EXPECT_EQ(Radky(d, 3), (QStringList{"1/2|NOV|Novák Jan|Brno, Lipová 3", "1/2|ZMIZ|Zmizelý Petr|Kladno", "|||"}));
  // The grid keeps its 200 rows when fewer were stored.
  EXPECT_EQ(d.Tabulka->sgTabulka->RowCount(), 200);
  // The names taken from the owner list differ from the stored ones, yet the refresh does not make
  // the dialog changed.
  EXPECT_FALSE(d.Zmeneno());
  EXPECT_FALSE(d.Tabulka->edCelkovaVymera->ChybnaHodnota());
}

// One set of typed shares, with the text of the control sum and whether it is marked as wrong.
struct TPodilyCase {
  const char *Nazev;
  QStringList Podily;
  QString Celkem;
  bool Chybne;
};

class PodilyVlastniku : public VlastnickePodily, public ::testing::WithParamInterface<TPodilyCase> {};

TEST_P(PodilyVlastniku, TheTotalIsMarkedWhileTheSharesDoNotAddUpToOneAndSavingStillWorks) {
  const int pozice = Zaznam();
  TVlastnickePodily d(&Okno);
  const QStringList &podily = GetParam().Podily;
  int ulozeno = 0;
  ulozeno = Zobraz(d, pozice, [&] {
    // Each share gets an owner of its own, V0, V1 and so on, which is why the owner list must
    // afterwards be as long as the list of shares.
    for (int i = 0; i < podily.size(); ++i)
      Radek(d, i + 1, podily[i], QStringLiteral("V%1").arg(i), QStringLiteral("Vlastník %1").arg(i), QString());
    EXPECT_EQ(d.Tabulka->edCelkovaVymera->text(), GetParam().Celkem);
    // The mark is only a warning. The save that follows goes through even for 1/2 + 1/3, shown as
    // 0,83.
    EXPECT_EQ(d.Tabulka->edCelkovaVymera->ChybnaHodnota(), GetParam().Chybne);
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
  });
  EXPECT_EQ(Vlastnici().size(), podily.size());
  // Opens the stored table for the read on the next line as well.
  EXPECT_EQ(Tabulka(ulozeno).isEmpty(), false);
  EXPECT_EQ(dm.IOEngine.ReadText(kMrizka, QString(), 0, podily.size()), podily.last());
}

INSTANTIATE_TEST_SUITE_P(Pripady, PodilyVlastniku,
                         ::testing::Values(TPodilyCase{"HalvesMakeOne", {"1/2", "1/2"}, "1", false},
                                           TPodilyCase{"AHalfAndAThirdDoNot", {"1/2", "1/3"}, "0,83", true},
                                           // 15 decimals of a third: short of 1 by far less than the tolerance.
                                           TPodilyCase{"ThreeThirdsMakeOne", {"1/3", "1/3", "1/3"}, "1,00", false},
                                           TPodilyCase{"MoreThanOne", {"1/1", "1/4"}, "1,25", true}),
                         [](const auto &info) { return std::string(info.param.Nazev); });

TEST_F(VlastnickePodily, AUsedRowWithoutIdentifierIsRefusedAndNothingIsStored) {
  const int pozice = Zaznam();
  // Taken before the dialog opens, to show later that two refused saves and a cancel have left the
  // record as it was.
  const QByteArray pred = Tabulka(pozice);
  TVlastnickePodily d(&Okno);
  Zobraz(d, pozice, [&] {
    // A record without a grid starts with the default share.
    EXPECT_EQ(Radky(d, 2), (QStringList{"1/1|||", "|||"}));
    // The default share 1/1 alone makes the row a used one, so the missing identifier is refused
    // without anything having been typed.
    ui.ExpectMessage(mtError, kBezIdentifikatoru);
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
    Pockej();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.edVlastnik);

    // Typed without a click: the refusal has already put the focus into the owner editor of the
    // faulty row.
    PisDoFokusu(QStringLiteral("NOV"));
    // Three spaces count as no identifier, although the cell is not empty.
    Radek(d, 2, QStringLiteral("1/3"), QStringLiteral("   "), QStringLiteral("Bez identifikátoru"), QString());
    Radek(d, 3, QStringLiteral("1/3"), QString(), QString(), QString());
    // Goes back to the correct first row, so that finding row 2 current afterwards can only be the
    // work of the refusal. Row 3 is faulty too but comes later.
    Klik(d, 0, 1);
    ui.ExpectMessage(mtError, kBezIdentifikatoru);
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
    Pockej();
    // The first row that fails becomes the current one.
    EXPECT_EQ(d.Tabulka->sgTabulka->Row(), 2);
    EXPECT_EQ(QApplication::focusWidget(), d.edVlastnik);
    EXPECT_TRUE(d.isVisible());
    ui.Answer({mrYes});
    QTest::mouseClick(d.btStorno, Qt::LeftButton);
  });
  EXPECT_EQ(Tabulka(pozice), pred);
  EXPECT_TRUE(Vlastnici().isEmpty());
  EXPECT_TRUE(DocumentSaved);
}

// A way of closing the dialog without saving; the test runs the same steps for each.
struct TZavreniCase {
  const char *Nazev;
  std::function<void(TVlastnickePodily &)> Zavri;
};

class ZavreniPodilu : public VlastnickePodily, public ::testing::WithParamInterface<TZavreniCase> {};

TEST_P(ZavreniPodilu, ClosingAfterAChangeAsksAndNoKeepsTheInput) {
  WriteOwnerList({Vlastnik(QStringLiteral("NOV"), QStringLiteral("Novák Jan"), QStringLiteral("Brno"))});
  const int pozice = Zaznam();
  const QByteArray tabulka = Tabulka(pozice);
  const auto vlastnici = Ulozeni(Vlastnici());
  TVlastnickePodily d(&Okno);
  Zobraz(d, pozice, [&] {
    // Nothing changed: no question.
    GetParam().Zavri(d);
    Pockej();
    ASSERT_FALSE(d.isVisible());
    ASSERT_TRUE(ui.Shown.isEmpty());
  });
  Zobraz(d, pozice, [&] {
    // A new owner on purpose: a known one would disable the editor of row 1, and the case that
    // presses Escape in that editor could not put the focus there.
    Radek(d, 1, QStringLiteral("1/2"), QStringLiteral("DVO"), QStringLiteral("Dvořák"), QStringLiteral("Most"));
    Klik(d, 0, 2);
    Klik(d, 1, 2);
    // Index 0 is NOV, the only owner listed: DVO, typed a moment ago, is not offered, as new
    // owners are added on saving.
    Zvol(d, 0);
    ui.Answer({mrNo});
    GetParam().Zavri(d);
    Pockej();
    // Stops here if no question came, since the lines below index into the list.
    ASSERT_EQ(ui.Shown.size(), 1);
    EXPECT_TRUE(ui.Shown[0].Text.contains(kDotaz)) << ui.Shown[0].Text.toStdString();
    EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
    EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbYes, mbNo}));
    EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);
    EXPECT_TRUE(d.isVisible());
    // After No both ways of entry are intact: the typed row and the one filled by the choice.
    EXPECT_EQ(Radky(d, 2), (QStringList{"1/2|DVO|Dvořák|Most", "1/1|NOV|Novák Jan|Brno"}));
    ui.Answer({mrYes});
    GetParam().Zavri(d);
    Pockej();
  });
  // One question for each closing after the change, and none from the first, unchanged showing.
  EXPECT_EQ(ui.Shown.size(), 2);
  EXPECT_EQ(Tabulka(pozice), tabulka);
  // The owner typed in row 1 was given up together with the grid.
  EXPECT_EQ(Ulozeni(Vlastnici()), vlastnici);
  EXPECT_TRUE(DocumentSaved);
}

INSTANTIATE_TEST_SUITE_P(
    Zpusoby, ZavreniPodilu,
    ::testing::Values(TZavreniCase{"Storno",
                                   [](TVlastnickePodily &d) { QTest::mouseClick(d.btStorno, Qt::LeftButton); }},
                      TZavreniCase{"EscapeInTheGrid",
                                   [](TVlastnickePodily &d) {
                                     d.Tabulka->sgTabulka->setFocus();
                                     // Sent to whatever has the focus after the grid was asked to
                                     // take it, as a real key press would be.
                                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                   }},
                      TZavreniCase{"EscapeInTheOwnerEditor",
                                   [](TVlastnickePodily &d) {
                                     // The editor covers the cell: the second click lands in the edit.
                                     Klik(d, 1, 1);
                                     QTest::mouseClick(d.edVlastnik, Qt::LeftButton);
                                     ASSERT_EQ(QApplication::focusWidget(), d.edVlastnik);
                                     QTest::keyClick(d.edVlastnik, Qt::Key_Escape);
                                   }},
                      TZavreniCase{"TheWindowsCloseButton", [](TVlastnickePodily &d) { d.close(); }}),
    [](const auto &info) { return std::string(info.param.Nazev); });

TEST_F(VlastnickePodily, AnInvalidShareKeepsTheDialogOpenEvenOnStorno) {
  const int pozice = Zaznam();
  TVlastnickePodily d(&Okno);
  Zobraz(d, pozice, [&] {
    Klik(d, 0, 1);
    // A fraction without its denominator. The click on Storno first has to leave the cell, and the
    // check of the cell stops it there.
    PisDoFokusu(QStringLiteral("1/"));
    ui.ExpectMessage(mtError, QStringLiteral("Chyba v"));
    QTest::mouseClick(d.btStorno, Qt::LeftButton);
    Pockej();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ui.Shown.size(), 1) << "the refusal is shown once, and no question follows";
    // A valid share must replace the faulty one before Storno can get as far as its question.
    PisDoFokusu(QStringLiteral("1/4"));
    ui.Answer({mrYes});
    QTest::mouseClick(d.btStorno, Qt::LeftButton);
  });
}

TEST_F(VlastnickePodily, AShareAboveOneOrOverZeroIsRefusedWhereItIsTyped) {
  // 3/2 is 1.5 and breaks the limit of 1 just as a typed 1,5 does, while 1/0 has no value and is
  // reported as an error in the expression.
  const struct {
    const char *Typed;
    const char *Message;
  } cases[] = {{"3/2", "Maximální hodnota je stanovena na 1 !"},
               {"1,5", "Maximální hodnota je stanovena na 1 !"},
               {"1/0", "Chyba v"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Typed);
    const int pozice = Zaznam();
    const QByteArray tabulka = Tabulka(pozice);
    TVlastnickePodily d(&Okno);
    // The messages of the previous case are dropped, so that the count of one below speaks of this
    // case only.
    ui.Shown.clear();
    Zobraz(d, pozice, [&] {
      Klik(d, 0, 1);
      PisDoFokusu(QString::fromLatin1(c.Typed));
      ui.ExpectMessage(mtError, QString::fromUtf8(c.Message));
      QTest::mouseClick(d.btUlozit, Qt::LeftButton);
      Pockej();
      EXPECT_TRUE(d.isVisible());
      ASSERT_EQ(ui.Shown.size(), 1);
      EXPECT_TRUE(ui.Shown[0].Text.contains(QString::fromUtf8(c.Message))) << ui.Shown[0].Text.toStdString();
      // Needed to get out: with an invalid share in the cell even Storno would be held back.
      PisDoFokusu(QStringLiteral("1/2"));
      ui.Answer({mrYes});
      QTest::mouseClick(d.btStorno, Qt::LeftButton);
    });
    EXPECT_EQ(Tabulka(pozice), tabulka);
  }
}

TEST_F(VlastnickePodily, AStoreThatMovesTheTableTakesTheRecordWindowAlong) {
  const int pozice = Zaznam();
  // The id stays with the table when its position changes, so it can be used to find the table
  // again.
  const int id = dm.IOEngine.ReadTableID(pozice);
  // The record window is the dialog's parent and holds the position of the same record; the store
  // has to correct it there too.
  Okno.Position = pozice;
  TVlastnickePodily d(&Okno);
  const int nova = Zobraz(d, pozice, [&] {
    Radek(d, 1, QStringLiteral("1/1"), QStringLiteral("NOV"), QStringLiteral("Novák"), QString());
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
  });
  // Two hundred rows of five cells do not fit where the bare record stood.
  EXPECT_NE(nova, pozice);
  // The returned position is really that of the same table, not of a copy under another id.
  EXPECT_EQ(dm.IOEngine.FindTableByID(id), nova);
  EXPECT_EQ(Okno.Position, nova);
  EXPECT_FALSE(DocumentSaved);
  TVlastnickePodily znovu(&Okno);
  // Reads through the position held by the window, the way it would go on working after the
  // dialog.
  znovu.NactiData(Okno.Position, kMrizka);
  EXPECT_EQ(Radky(znovu, 1), QStringList{"1/1|NOV|Novák|"});
}

} // namespace
