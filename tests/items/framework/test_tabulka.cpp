// The grid frame: what it does to the cells without a screen, then a test
// window with the frame typed into as a user would.

#include "items/framework/uTabulka.h"

#include "items/framework/uBalloonInfo.h"
#include "items/framework/uTabulkaModel.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

// GoogleTest looks for PrintTo through the namespace of the argument's type, and QString lives in
// the global one. That is why this stands before the unnamed namespace: inside it the lookup would
// miss it, and a failed comparison would not show the text in quotes.
inline void PrintTo(const QString &Text, std::ostream *Os) { *Os << '"' << Text.toStdString() << '"'; }

namespace {

const QChar kNbsp(0xA0);

// Takes its argument by value, so the replacement works on a copy and the cell's or message's text
// stays as it was. Tests use it where the expected text is typed with ordinary spaces, as in "1
// 500,00 (75 %)". Such a comparison does not tell which of the spaces are non-breaking.
QString BezNbsp(QString text) { return text.replace(kNbsp, QLatin1Char(' ')); }

// The evaluator's messages as its box shows them: no break after a one-letter word or before "!".
const QString kNeniZadana = QStringLiteral("\rNení zadána hodnota\u00A0!");
// These texts are compared character for character, with the leading carriage return and the
// non-breaking spaces, both in the evaluator's cases and in the window tests.
const QString kChybaVyrazu = QStringLiteral("\rChyba v\u00A0matematickém výrazu\u00A0!");
const QString kZaporna = QStringLiteral("\rVýraz má zápornou hodnotu\u00A0!");
const QString kPrilisVelke =
    QStringLiteral("\rČíslo je příliš velké\u00A0! Největší přípustná hodnota je 999 999 999 999.");

// ---------------------------------------------------------------------------
// Rows without a screen

// Rows 1 to 4 used, named by their ids: text "r<id>" in column 1, value id in column 2.
void PojmenujRadky(TStringGridVModel &Model, int Radku, int Pouzitych) {
  Model.SetColCount(4);
  Model.SetRowCount(Radku);
  // Row 0 gets an id as well, so the header's 100 appears in the expected lists and shows that the
  // row operations leave it in place.
  for (int r = 0; r < Radku; ++r)
    Model.SetRowID(r, 100 + r);
  // Texts and values are written but not cleared, so a second call with a smaller count would
  // leave the earlier rows used. The test that calls this repeatedly therefore only raises the
  // count: 0, 3, then 6.
  for (int r = 1; r <= Pouzitych; ++r) {
    Model.SetCells(1, r, QStringLiteral("r%1").arg(100 + r));
    // The number repeats the row's id. Text and number can then both be checked against the id
    // after a move, and a row whose parts were moved apart gives itself away.
    Model.SetValues(2, r, 100 + r);
  }
}

// The ids per row, and a check that every row still carries its own text and value.
std::vector<int> IdRadku(const TStringGridVModel &Model) {
  std::vector<int> ids;
  for (int r = 0; r < Model.RowCount(); ++r) {
    const int id = Model.GetRowID(r);
    ids.push_back(id);
    // The text in column 1 tells a used row from a free one. The checks are EXPECT and not ASSERT
    // because ASSERT returns without a value, which does not compile in a function that returns a
    // vector.
    if (!Model.Cells(1, r).isEmpty()) {
      EXPECT_EQ(Model.Cells(1, r), QStringLiteral("r%1").arg(id)) << "row " << r;
      EXPECT_EQ(Model.Values(2, r), id) << "row " << r;
    } else {
      // A free row must also have lost its number. This catches an insert or removal that empties
      // the text of a row but leaves the old value behind, which a total could still pick up.
      EXPECT_EQ(Model.Values(2, r), 0) << "free row " << r;
    }
  }
  return ids;
}

struct TRadkovaOperace {
  // Becomes the last part of the test's name, so it has to be unique within the table and made of
  // letters, digits or underscores.
  const char *Nazev;
  std::function<void(TRadkyTabulky &)> Operace;
  std::vector<int> Id; // per row, rows 0 to 6
  // Per row like the ids. Entry 0 just fills the header's place, since the test starts reading at
  // row 1.
  std::vector<bool> Pouzite;
};

class RadkyTabulky : public ::testing::TestWithParam<TRadkovaOperace> {};

TEST_P(RadkyTabulky, RowIdsMoveWithTheirRowsAndStayUnique) {
  TStringGridVModel model;
  PojmenujRadky(model, 7, 4);
  // The second argument is the column that decides whether a row is used; here it is column 1, the
  // one PojmenujRadky fills with texts.
  TRadkyTabulky radky(model, 1);
  GetParam().Operace(radky);
  EXPECT_EQ(IdRadku(model), GetParam().Id);
  for (int r = 1; r < 7; ++r)
    EXPECT_EQ(radky.Pouzity(r), GetParam().Pouzite[static_cast<std::size_t>(r)]) << "row " << r;
  // The result was already found equal to the expected list, so sorting that list is enough to
  // prove uniqueness: the seven ids 100 to 106 must each occur once. It also catches a mistyped
  // list in the table.
  std::vector<int> serazene = GetParam().Id;
  std::sort(serazene.begin(), serazene.end());
  EXPECT_EQ(serazene, (std::vector<int>{100, 101, 102, 103, 104, 105, 106}));
}

// Vlozit(2) opens the new row after row 2: rows 3 to 5 with ids 103, 104 and 105 move down by one,
// and the new row 3 takes 106 from the old last row. Odebrat(2) goes the other way: the rows below
// move up and the freed 102 ends in row 6. The set of ids stays the same, so no new id has to be
// made.
INSTANTIATE_TEST_SUITE_P(Operace, RadkyTabulky,
                         ::testing::Values(TRadkovaOperace{"InsertInTheMiddle",
                                                           [](TRadkyTabulky &r) { r.Vlozit(2); },
                                                           {100, 101, 102, 106, 103, 104, 105},
                                                           {false, true, true, false, true, true, false}},
                                           TRadkovaOperace{"InsertAfterTheLastUsedRow",
                                                           [](TRadkyTabulky &r) { r.Vlozit(4); },
                                                           {100, 101, 102, 103, 104, 106, 105},
                                                           {false, true, true, true, true, false, false}},
                                           // The last row's content is dropped, its id goes to the new row.
                                           TRadkovaOperace{"InsertBeforeTheLastRow",
                                                           [](TRadkyTabulky &r) { r.Vlozit(5); },
                                                           {100, 101, 102, 103, 104, 105, 106},
                                                           {false, true, true, true, true, false, false}},
                                           TRadkovaOperace{"RemoveInTheMiddle",
                                                           [](TRadkyTabulky &r) { r.Odebrat(2); },
                                                           {100, 101, 103, 104, 105, 106, 102},
                                                           {false, true, true, true, false, false, false}},
                                           TRadkovaOperace{"RemoveTheFirst",
                                                           [](TRadkyTabulky &r) { r.Odebrat(1); },
                                                           {100, 102, 103, 104, 105, 106, 101},
                                                           {false, true, true, true, false, false, false}},
                                           TRadkovaOperace{"SwapUp",
                                                           [](TRadkyTabulky &r) { r.Prohodit(3, 2); },
                                                           {100, 101, 103, 102, 104, 105, 106},
                                                           {false, true, true, true, true, false, false}}),
                         [](const auto &info) { return std::string(info.param.Nazev); });

// This plain test can share the name of the parameterised class because the instantiated suite is
// registered as "Operace/RadkyTabulky", so the two are separate suites with separate fixtures.
TEST(RadkyTabulky, TheLastUsedAndTheFirstFreeRow) {
  TStringGridVModel model;
  PojmenujRadky(model, 7, 0);
  TRadkyTabulky radky(model, 1);
  // With no used row the last used one is reported as 0, the header's index, so that the first
  // free row is still 1.
  EXPECT_EQ(radky.PosledniPouzity(), 0);
  EXPECT_EQ(radky.PrvniVolny(), 1);
  PojmenujRadky(model, 7, 3);
  EXPECT_EQ(radky.PosledniPouzity(), 3);
  EXPECT_EQ(radky.PrvniVolny(), 4);
  // An inserted empty row in the middle is the first free row.
  radky.Vlozit(1);
  // The inserted gap pulls the two answers apart: rows 1, 3 and 4 are used, so the last used row
  // is 4 while the first free one is 2. Code must not take the first free row for the last used
  // one plus one.
  EXPECT_EQ(radky.PosledniPouzity(), 4);
  EXPECT_EQ(radky.PrvniVolny(), 2);
  PojmenujRadky(model, 7, 6);
  // Rows 1 to 6 are used and the table has seven rows, so no free row is left. The answer 7 equals
  // the row count and lies one past the last valid index; a caller has to compare it with the row
  // count before using it as a row.
  EXPECT_EQ(radky.PrvniVolny(), 7);
  // Row 0 (the header) is never a data row, whatever it holds.
  EXPECT_EQ(TRadkyTabulky(model, 3).PosledniPouzity(), 0);
}

// Values of column 2, the percentage text expected per used row.
struct TPodilyCase {
  const char *Nazev;
  std::vector<double> Hodnoty;
  // Rounding setting of the values, not of the percentages, which are whole numbers. It is not
  // simply the number of decimals shown: 0 gives "1" and 2 gives "10,00", but the case with 3
  // still expects "1,00".
  int Desetiny;
  std::vector<QString> Texty;
};

// The grid's numbers are written and read with a decimal comma.
class PodilyTabulky : public ::testing::TestWithParam<TPodilyCase> {
protected:
  TDocumentState Document;
  // The member above is constructed before this body runs, so the separator is set with the
  // document state already in place and before the test body formats a number.
  PodilyTabulky() { DecimalSeparatorChoice = 1; }
};

TEST_P(PodilyTabulky, SharesAddUpToAHundredByTheLargestRemainder) {
  TStringGridVModel model;
  model.SetRowCount(10);
  const auto &hodnoty = GetParam().Hodnoty;
  double celkem = 0;
  for (std::size_t i = 0; i < hodnoty.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    model.SetCells(1, r, QStringLiteral("x"));
    model.SetValues(2, r, hodnoty[i]);
    celkem += hodnoty[i];
  }
  // A free row keeps its cell.
  model.SetCells(2, 9, QStringLiteral("free"));
  // Row 9 has text in column 2 but none in column 1, and the longest case fills rows 1 to 6. It is
  // therefore free in each case, and the sum and the share texts must pass it by.
  TRadkyTabulky radky(model, 1);
  EXPECT_DOUBLE_EQ(radky.Soucet(2), celkem);
  // Rewrites the texts of column 2 from its values. The total is handed in rather than computed
  // inside, so the test passes the sum it built itself from the same numbers.
  radky.ZapisPodily(2, celkem, GetParam().Desetiny);
  for (std::size_t i = 0; i < GetParam().Texty.size(); ++i)
    EXPECT_EQ(BezNbsp(model.Cells(2, static_cast<int>(i) + 1)), GetParam().Texty[i]) << "row " << i + 1;
  EXPECT_EQ(model.Cells(2, 9), QStringLiteral("free"));
}

// In the first case 10 of 30 is 33.33 %, rounded to 33 three times, which makes 99. The missing
// point goes to the row with the largest remainder; the remainders are equal, so the first row
// wins and shows 34. With a total of 0 no share can be computed, and the value stands without a
// percentage.
INSTANTIATE_TEST_SUITE_P(
    Pripady, PodilyTabulky,
    ::testing::Values(
        // Equal remainders: the first row takes the missing point.
        TPodilyCase{"ThreeEqualRows", {10, 10, 10}, 2, {"10,00 (34 %)", "10,00 (33 %)", "10,00 (33 %)"}},
        // 17 * 6 = 102: the first two rows give a point back.
        TPodilyCase{"SixEqualRowsGiveBack",
                    {1, 1, 1, 1, 1, 1},
                    0,
                    {"1 (16 %)", "1 (16 %)", "1 (17 %)", "1 (17 %)", "1 (17 %)", "1 (17 %)"}},
        // 12.5, 12.5, 75 round to 13, 13, 75 = 101; the rows with remainders give back, not the exact one.
        TPodilyCase{
            "AnExactShareIsNeverCorrected", {12.5, 12.5, 75}, 2, {"12,50 (12 %)", "12,50 (13 %)", "75,00 (75 %)"}},
        // 33.0, 33.0, 34.0 round to 100: nothing to correct.
        TPodilyCase{"NoCorrectionNeeded", {1, 1, 1.03}, 3, {"1,00 (33 %)", "1,00 (33 %)", "1,03 (34 %)"}},
        TPodilyCase{"ATotalOfZeroShowsTheValuesAlone", {0, 0}, 2, {"0,00", "0,00"}},
        TPodilyCase{"ThousandsAreGrouped", {1500, 500}, 2, {"1 500,00 (75 %)", "500,00 (25 %)"}}),
    [](const auto &info) { return std::string(info.param.Nazev); });

struct TVyrazCase {
  const char *Nazev;
  QString Text;
  double Min;
  // A maximum of 0 means that there is no upper limit: with 0 and 0 the value 6.91 is accepted. A
  // minimum of 0 does count, since -5 is then refused as negative.
  double Max;
  int Zaokr;
  TVysledekVyrazu Vysledek;
  // Has two meanings. For an accepted value or one outside the limits it is the rounded number;
  // for Chybny it is the caret position of the error, so "12+*" gives 3, the index of the "*".
  double Hodnota;
  QString Zprava; // what was shown: the evaluator's message or the limit's
};

class VyrazTabulky : public ::testing::TestWithParam<TVyrazCase> {
protected:
  TDocumentState Document;
  VyrazTabulky() { DecimalSeparatorChoice = 1; }
};

TEST_P(VyrazTabulky, ExpressionsAreRoundedBeforeTheLimitCheck) {
  TScriptedUserInterface ui;
  // The case decides which way the text is reported. For Chybny the evaluator shows a box itself,
  // which has to be announced to the scripted interface beforehand; in the other cases nothing is
  // announced.
  const TVyrazCase &c = GetParam();
  // The evaluator shows its own message; a limit is left to the caller.
  if (c.Vysledek == TVysledekVyrazu::Chybny)
    ui.ExpectMessage(mtError, c.Zprava);
  // No case expects -1, so an output argument that was left unwritten makes the comparison fail
  // instead of passing by chance.
  double hodnota = -1;
  const TVysledekVyrazu vysledek = ZkontrolujVyraz(c.Text, c.Min, c.Max, c.Zaokr, hodnota);
  EXPECT_EQ(vysledek, c.Vysledek);
  EXPECT_DOUBLE_EQ(hodnota, c.Hodnota);
  QString zprava;
  // Brings the two ways of reporting to one text. A shown box comes first; otherwise the limit's
  // message is built from the limit that was broken. For an accepted value the text stays null,
  // which QString compares as equal to the empty text of the case.
  if (!ui.Shown.isEmpty())
    zprava = ui.Shown.first().Text;
  else if (vysledek == TVysledekVyrazu::PodMinimem || vysledek == TVysledekVyrazu::NadMaximem)
    zprava = ZpravaOmezeni(vysledek, vysledek == TVysledekVyrazu::PodMinimem ? c.Min : c.Max);
  EXPECT_EQ(zprava, c.Zprava);
}

// The order of rounding and checking shows in the cases with no decimals and the maximum 4: "4,6"
// becomes 5 and is refused, while "4,4" becomes 4 and passes, although 4.4 itself lies above the
// limit. "2*3,456" gives 6.912 and is kept as 6.91. The limit in a message has its own format, so
// 1.23456 is shown as 1,2346.
INSTANTIATE_TEST_SUITE_P(
    Pripady, VyrazTabulky,
    ::testing::Values(
        TVyrazCase{"Valid", "2*3,456", 0, 0, 2, TVysledekVyrazu::Platny, 6.91, ""},
        TVyrazCase{"Empty", "", 0, 0, 2, TVysledekVyrazu::Chybny, 0, kNeniZadana},
        // The caret goes to the error.
        TVyrazCase{"Syntax", "12+*", 0, 0, 2, TVysledekVyrazu::Chybny, 3, kChybaVyrazu},
        TVyrazCase{"NegativeWithMinimumZero", "-5", 0, 0, 2, TVysledekVyrazu::Chybny, 0, kZaporna},
        // A price the sums and the words cannot hold: the caret goes to the end.
        TVyrazCase{"TooLarge", "99999999999999999999999", 0, 0, 2, TVysledekVyrazu::Chybny, 23, kPrilisVelke},
        TVyrazCase{"NegativeAllowedByANegativeMinimum", "-50", -100, 0, 2, TVysledekVyrazu::Platny, -50, ""},
        TVyrazCase{"BelowANegativeMinimum", "-150", -100, 0, 2, TVysledekVyrazu::PodMinimem, -150,
                   "Minimální hodnota je stanovena na -100 !"},
        TVyrazCase{"RoundedUpOverTheMaximum", "4,6", 0, 4, 0, TVysledekVyrazu::NadMaximem, 5,
                   "Maximální hodnota je stanovena na 4 !"},
        TVyrazCase{"RoundedDownUnderTheMaximum", "4,4", 0, 4, 0, TVysledekVyrazu::Platny, 4, ""},
        TVyrazCase{"BelowAMinimum", "0,4", 0.5, 0, 2, TVysledekVyrazu::PodMinimem, 0.4,
                   "Minimální hodnota je stanovena na 0,5 !"},
        TVyrazCase{"TheLimitShowsFourDecimals", "2", 0, 1.23456, 2, TVysledekVyrazu::NadMaximem, 2,
                   "Maximální hodnota je stanovena na 1,2346 !"}),
    [](const auto &info) { return std::string(info.param.Nazev); });

// ---------------------------------------------------------------------------
// A test window with the frame

class TZaznamBalonu final : public IBalloonInfo {
public:
  // SetBalloonInfo hands back the receiver it replaces, which the destructor puts back. Recorders
  // that overlap in time must therefore be destroyed in the reverse order of their creation, or a
  // dead one would be installed again.
  TZaznamBalonu() { FPredchozi = SetBalloonInfo(this); }
  ~TZaznamBalonu() override { SetBalloonInfo(FPredchozi); }
  // Texts are collected one after another, so a test can count the balloons; title, times and
  // position hold just those of the last call.
  void Zobraz(const QString &Title, const QString &Text, int DelayMs, int HideMs, const QPoint &At) override {
    Texty.append(Text);
    Titulek = Title;
    Zpozdeni = DelayMs;
    Skryti = HideMs;
    Bod = At;
  }
  void Skryj() override { ++Skryto; }

  QStringList Texty;
  QString Titulek;
  int Zpozdeni = 0;
  int Skryti = 0;
  int Skryto = 0;
  QPoint Bod;

private:
  // Kept to be put back later, not owned.
  IBalloonInfo *FPredchozi;
};

// Columns: 0 kind (combo, codes 10, 20, 30), 1 name (decides a used row),
// 2 area (expression "0" into result column 3, protected, totalled),
// 4 shared (check box).
class TabulkaOkno : public ::testing::Test {
protected:
  TDocumentState Document;

  void SetUp() override {
    DecimalSeparatorChoice = 1;
    Window = std::make_unique<QWidget>();
    // The layout gets the frame and the edit below it. The combo and the check box stay out of it,
    // because the frame places them over the cells itself and a layout would move them away again.
    // The widgets have the window as parent and die with it.
    auto *layout = new QVBoxLayout(Window.get());
    Tabulka = new TTabulka(Window.get());
    Po = new QLineEdit(Window.get());
    layout->addWidget(Tabulka);
    layout->addWidget(Po);
    cbDruh = new TComboBoxV(Window.get());
    cbDruh->AddObject(QStringLiteral("obytná"), 10);
    cbDruh->AddObject(QStringLiteral("garáž"), 20);
    cbDruh->AddObject(QStringLiteral("sklep"), 30);
    // The height of 26 is expected again in the placement test: the frame fits the combo's width
    // to the column but leaves its height alone.
    cbDruh->resize(120, 26);
    cbSdilena = new QCheckBox(Window.get());
    cbSdilena->resize(cbSdilena->sizeHint());

    // The order matters from here on: the grid's shape, the deciding column, the total and the
    // column editors are set before the window is shown and before the first placement, which
    // already relies on them.
    TStringGridV *grid = Tabulka->sgTabulka;
    grid->SetRowCount(Radku);
    grid->SetColWidths(0, 120);
    grid->SetColWidths(1, 150);
    grid->SetColWidths(2, 90);
    grid->SetColWidths(3, 90);
    const char *hlavicka[] = {"Druh", "Název", "Výměra", "m2", "Sdílená"};
    for (int c = 0; c < 5; ++c)
      grid->SetCells(c, 0, QString::fromUtf8(hlavicka[c]));
    grid->SetProtect({QStringLiteral("3,")});
    Tabulka->Kontrolni = 1;
    Tabulka->SetSloupecCelkem(3);
    // Column 2 holds the expression as typed and column 3 its result. A new row starts from "0",
    // values from 0 to 1000 are accepted, and results are rounded to two decimals.
    Tabulka->PridejVyraz2(2, 3, QStringLiteral("0"), 0, 1000, 2);
    // The true turns on the code mode: the cell's value is the code carried by the chosen item
    // (10, 20 or 30) instead of its index. The last argument is called when the combo is left.
    Tabulka->PridejPrvek(0, cbDruh, true, [this](QObject *) { ++OdchodyKomba; });
    Tabulka->PridejPrvek(4, cbSdilena, false, nullptr);
    Tabulka->OnInicializaceRadku = [this](QObject *, int ARow) { Inicializovane.push_back(ARow); };
    Tabulka->OnZmenaTabulky = [this](QObject *) { ++ZmenyTabulky; };
    Tabulka->OnPresunPrvky = [this](QObject *, int ARow) { Presuny.push_back(ARow); };
    Window->resize(640, 360);
    Window->show();
    Window->activateWindow();
    // Focus tests mean nothing in a window that is not active. A failed ASSERT in SetUp makes
    // GoogleTest skip the test body, though TearDown still runs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    // Puts the editors over row 1. In the empty table that row is a free one, so it is opened as
    // new and gets the default "0" in column 2. Tests that count the opened rows clear the list
    // first.
    Tabulka->PresunPrvky(1);
    QCoreApplication::processEvents();
  }
  // The window has to go here and not with the members. The frame's handlers write into
  // Inicializovane and Presuny, which are declared after Window and would be destroyed before it,
  // so a handler called during the window's destruction would reach dead vectors.
  void TearDown() override { Window.reset(); }

  TStringGridV *Grid() const { return Tabulka->sgTabulka; }
  const TStringGridVModel &Model() const { return Tabulka->sgTabulka->Model(); }

  // A used row as the item reader leaves it: texts and values.
  void Napln(int Radek, const QString &Nazev, double Vymera, int Druh = 10) {
    // Writes straight into the grid without evaluating anything. Editors and total know nothing of
    // it until the test calls PresunPrvky or ZjistiCelkem.
    TStringGridV *grid = Grid();
    grid->SetCells(0, Radek, cbDruh->itemText(ComboIndexOfObject(*cbDruh, Druh)));
    grid->SetValues(0, Radek, Druh);
    grid->SetCells(1, Radek, Nazev);
    grid->SetCells(2, Radek, QString::number(Vymera).replace('.', ','));
    grid->SetValues(2, Radek, Vymera);
    // The text has just the decimals it needs, such as "18", whereas an evaluated result is
    // written with two, such as "7,91". A test can thus see whether the result column was left
    // alone or computed again.
    grid->SetCells(3, Radek, QString::number(Vymera).replace('.', ','));
    grid->SetValues(3, Radek, Vymera);
  }
  void NaplnTri() {
    Napln(1, QStringLiteral("kuchyně"), 12.5, 10);
    Napln(2, QStringLiteral("garáž"), 18, 20);
    Napln(3, QStringLiteral("sklep"), 9.5, 30);
    // The areas are 12.5, 18 and 9.5, together 40; the totals expected in the tests below follow
    // from these. Placing the editors brings the combo and the check box in line with the new
    // contents of row 1.
    Tabulka->PresunPrvky(1);
    Inicializovane.clear();
  }

  TStringEditV *Vstup() {
    // A grid that has not had the focus yet has no editor, so the focus comes first and its events
    // are handled before the editor is asked for. If the current column has an editor of its own,
    // the focus moves on to that one.
    Grid()->setFocus();
    QCoreApplication::processEvents();
    return Grid()->InplaceEditor();
  }
  // The cell (col, row) in the window's coordinates, as wide and high as the column and row.
  QRect BunkaVOkne(int Col, int Row) const {
    // Takes the position from the view but the size from the column width and the row height, as
    // these are what the frame is expected to use. The grid's viewport must lie inside Window for
    // the mapping to work.
    const QRect r = Grid()->visualRect(Model().index(Row, Col));
    return QRect(Grid()->viewport()->mapTo(Window.get(), r.topLeft()),
                 QSize(Grid()->ColWidths(Col), Grid()->RowHeights(Row)));
  }
  void Klik(int Col, int Row) {
    // The click goes to the middle of the cell within the viewport, so the cell has to be scrolled
    // into view first.
    const QRect r = Grid()->visualRect(Model().index(Row, Col));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, r.center());
    QCoreApplication::processEvents();
  }
  void Pockej() {
    // Focus changes and placements may queue further work while they are being handled. Several
    // rounds let such follow-up events finish before the test looks at the result.
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }
  std::vector<int> Id() const {
    std::vector<int> ids;
    for (int r = 0; r < Model().RowCount(); ++r)
      ids.push_back(Model().GetRowID(r));
    return ids;
  }
  QStringList Sloupec(int Col, int Rows) const {
    QStringList texty;
    for (int r = 1; r <= Rows; ++r)
      texty.append(Model().Cells(Col, r));
    return texty;
  }
  QString Zobrazeno(int i) const { return UI.Shown.at(i).Text; }

  // The header and eleven data rows, so the last valid row is Radku - 1 = 11.
  static constexpr int Radku = 12;
  TScriptedUserInterface UI;
  TZaznamBalonu Balon;
  std::unique_ptr<QWidget> Window;
  TTabulka *Tabulka = nullptr;
  QLineEdit *Po = nullptr;
  TComboBoxV *cbDruh = nullptr;
  QCheckBox *cbSdilena = nullptr;
  int OdchodyKomba = 0;
  int ZmenyTabulky = 0;
  std::vector<int> Inicializovane;
  std::vector<int> Presuny;
};

TEST_F(TabulkaOkno, StartsWithTheFrameLayout) {
  // A fresh frame without a parent, apart from the one in the window, so that the settings made in
  // SetUp do not hide the defaults.
  TTabulka tabulka;
  EXPECT_EQ(tabulka.sgTabulka->RowCount(), 200);
  EXPECT_EQ(tabulka.sgTabulka->ColCount(), 5);
  EXPECT_EQ(tabulka.sgTabulka->FixedCols(), 0);
  EXPECT_EQ(tabulka.sgTabulka->Col(), 0);
  EXPECT_EQ(tabulka.sgTabulka->Row(), 1);
  EXPECT_EQ(tabulka.SloupecCelkem(), -1);
  // Asks isHidden rather than isVisible because this frame is never shown: isVisible would be
  // false for the box in any case, while isHidden tells whether it was itself switched off.
  EXPECT_TRUE(tabulka.edCelkovaVymera->isHidden());
  EXPECT_TRUE(tabulka.laCelkovaVymera->isHidden());
  EXPECT_EQ(tabulka.btVlozit->text(), QStringLiteral("Vložit řádek"));
  EXPECT_EQ(tabulka.btObebrat->toolTip(), QStringLiteral("Odebrání aktuálního řádku tabulky"));
  EXPECT_EQ(tabulka.laCelkovaVymera->text(), QStringLiteral("Celková výměra"));
  EXPECT_EQ(tabulka.edCelkovaVymera->text(), QStringLiteral("0"));
  // The total box shows exactly while a total column is set.
  tabulka.SetSloupecCelkem(2);
  EXPECT_FALSE(tabulka.edCelkovaVymera->isHidden());
  EXPECT_FALSE(tabulka.laCelkovaVymeraM2->isHidden());
  tabulka.SetSloupecCelkem(-1);
  EXPECT_TRUE(tabulka.edCelkovaVymera->isHidden());
}

TEST_F(TabulkaOkno, RegisteringAnExpressionKeepsTheEditorButDropsItsCodeModeAndExitHandler) {
  TTabulka tabulka;
  int odchody = 0;
  QCheckBox check;
  // Column 7 makes room for 7 + 8 = 15 records, indexes 0 to 14. That is why record 14 can be read
  // below and already has the default rounding of 2.
  tabulka.PridejPrvek(7, &check, true, [&odchody](QObject *) { ++odchody; });
  EXPECT_EQ(tabulka.Prvek(7).Control, &check);
  EXPECT_TRUE(tabulka.Prvek(7).IndexOfObject);
  EXPECT_TRUE(static_cast<bool>(tabulka.Prvek(7).PuvodniOnExit));
  // The records grew to the column + 8.
  EXPECT_EQ(tabulka.Prvek(14).Zaokr, 2);
  // Takes no result column, which leaves Vysledek at -1. The default is given with a decimal point
  // and stored both as the text "1,5" in the chosen notation and as the number 1.5.
  tabulka.PridejVyraz(7, QStringLiteral("1.5"), -1, 10, 3);
  EXPECT_EQ(tabulka.Prvek(7).Control, &check);
  EXPECT_FALSE(tabulka.Prvek(7).IndexOfObject);
  EXPECT_FALSE(static_cast<bool>(tabulka.Prvek(7).PuvodniOnExit));
  EXPECT_TRUE(tabulka.Prvek(7).Vyraz);
  EXPECT_EQ(tabulka.Prvek(7).ImplVyraz, QStringLiteral("1,5"));
  EXPECT_DOUBLE_EQ(tabulka.Prvek(7).ImplHodnota, 1.5);
  EXPECT_EQ(tabulka.Prvek(7).Vysledek, -1);
  // A later editor keeps the expression settings.
  QCheckBox jiny;
  // Registering works in both directions: an expression replaces the code mode and the exit
  // handler but keeps the control, and a control registered afterwards keeps limits, rounding and
  // default. A column can therefore have both, whichever comes first.
  tabulka.PridejPrvek(7, &jiny, false, nullptr);
  EXPECT_TRUE(tabulka.Prvek(7).Vyraz);
  EXPECT_DOUBLE_EQ(tabulka.Prvek(7).OmezeniMax, 10);
  EXPECT_EQ(tabulka.Prvek(7).Zaokr, 3);
}

TEST_F(TabulkaOkno, AComboThatOutlivesTheFrameNoLongerCallsIt) {
  // Both combos are children of the window and not of the frame, so deleting the frame leaves them
  // alive.
  auto *vlastni = new TComboBoxV(Window.get());
  auto *cizi = new TComboBoxV(Window.get());
  int volani = 0;
  // Set before the registration, so the frame finds the place taken and leaves it alone. The other
  // combo has no handler and gets the frame's own, which must be taken off again when the frame
  // goes, or a later choice would call a deleted object.
  cizi->OnChanged = [&volani](QObject *) { ++volani; };
  auto *tabulka = new TTabulka(Window.get());
  tabulka->PridejPrvek(0, vlastni, false, nullptr);
  tabulka->PridejPrvek(1, cizi, false, nullptr);
  EXPECT_EQ(vlastni->ParentTable(), tabulka);
  EXPECT_TRUE(static_cast<bool>(vlastni->OnChanged));
  delete tabulka;
  EXPECT_EQ(vlastni->ParentTable(), nullptr);
  EXPECT_FALSE(static_cast<bool>(vlastni->OnChanged));
  // The host's own handler stays.
  EXPECT_EQ(cizi->ParentTable(), nullptr);
  cizi->OnChanged(cizi);
  EXPECT_EQ(volani, 1);
}

// --- Row ids that move with their rows

TEST_F(TabulkaOkno, TheInsertButtonOpensAnEmptyRowAfterTheCurrentOneWithTheLastRowsId) {
  NaplnTri();
  // A snapshot of the ids by row before the change. The expectations below read it by the old
  // index: what stood in row 2 is pred[2], and the spare id comes from the last row, pred[11].
  const std::vector<int> pred = Id();
  int pred_ = 0, po = 0;
  Tabulka->OnVlozitRadekPred = [&](QObject *) { ++pred_; };
  Tabulka->OnVlozitRadekPo = [&](QObject *) { ++po; };
  Klik(1, 1);
  QTest::mouseClick(Tabulka->btVlozit, Qt::LeftButton);
  Pockej();
  EXPECT_EQ(pred_, 1);
  EXPECT_EQ(po, 1);
  EXPECT_EQ(Grid()->Row(), 2);
  EXPECT_EQ(Sloupec(1, 4), (QStringList{"kuchyně", "", "garáž", "sklep"}));
  EXPECT_EQ(Model().GetRowID(2), pred[Radku - 1]);
  EXPECT_EQ(Model().GetRowID(3), pred[2]);
  EXPECT_EQ(Model().GetRowID(4), pred[3]);
  // The new row received the default expression once the editors moved there.
  EXPECT_EQ(Inicializovane, std::vector<int>{2});
  // Opening the row goes through the evaluation too: the default text "0" stays in column 2 and
  // its result is written to column 3 with two decimals.
  EXPECT_EQ(Model().Cells(2, 2), QStringLiteral("0"));
  EXPECT_EQ(Model().Cells(3, 2), QStringLiteral("0,00"));
  EXPECT_TRUE(Grid()->InplaceEditor()->hasFocus());
  // Equal ids would stand side by side after sorting, so finding no such neighbours means that no
  // id occurs twice.
  std::vector<int> ids = Id();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(TabulkaOkno, InsertingAfterTheLastUsedRowKeepsEveryRowIdOnce) {
  NaplnTri();
  std::vector<int> pred = Id();
  Klik(1, 3);
  // Ctrl+Insert in the cell's editor does the same as the insert button.
  QTest::keyClick(Grid()->InplaceEditor(), Qt::Key_Insert, Qt::ControlModifier);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 4);
  std::vector<int> po = Id();
  EXPECT_EQ(po[4], pred[Radku - 1]);
  std::sort(pred.begin(), pred.end());
  std::sort(po.begin(), po.end());
  EXPECT_EQ(po, pred);
}

TEST_F(TabulkaOkno, InsertingIntoAFullTableFailsAndChangesNothing) {
  // Fills rows 1 to 11, which leaves no free row. An insert would push the content of the last row
  // out, so the frame has to refuse before it moves anything; the ids and the text of the last row
  // show that it did.
  for (int r = 1; r < Radku; ++r)
    Napln(r, QStringLiteral("místnost %1").arg(r), r);
  Tabulka->PresunPrvky(1);
  const std::vector<int> pred = Id();
  UI.ExpectMessage(mtError, QStringLiteral("Tabulka je již zaplněná..."));
  Klik(1, 2);
  QTest::mouseClick(Tabulka->btVlozit, Qt::LeftButton);
  Pockej();
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown[0].Text, QStringLiteral("Tabulka je již zaplněná..."));
  EXPECT_EQ(UI.Shown[0].Type, mtError);
  EXPECT_EQ(Id(), pred);
  EXPECT_EQ(Model().Cells(1, Radku - 1), QStringLiteral("místnost %1").arg(Radku - 1));
}

TEST_F(TabulkaOkno, RemovingAsksAndTheLastRowTakesTheRemovedRowsId) {
  NaplnTri();
  const std::vector<int> pred = Id();
  QString otazka;
  // The handler receives the question without the leading carriage return, which is there only in
  // the text the box shows. A host that replaces the question therefore need not supply it.
  Tabulka->OnDotazOdebrat = [&otazka](QObject *, QString &ADotaz) { otazka = ADotaz; };
  Klik(1, 2);
  // The answer has to be queued before the click, because the question is asked and answered while
  // the click is being handled.
  UI.Answer({mrNo});
  QTest::mouseClick(Tabulka->btObebrat, Qt::LeftButton);
  Pockej();
  EXPECT_EQ(otazka, QStringLiteral("Opravdu chcete odebrat aktuální řádek tabulky\u00A0?"));
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown[0].Text, QStringLiteral("\rOpravdu chcete odebrat aktuální řádek tabulky\u00A0?"));
  EXPECT_EQ(UI.Shown[0].Type, mtConfirmation);
  EXPECT_EQ(UI.Shown[0].Buttons, MsgButtons({mbYes, mbNo}));
  EXPECT_EQ(UI.Shown[0].DefaultButton, mbNo);
  EXPECT_EQ(Id(), pred);

  // The host may replace the question.
  Tabulka->OnDotazOdebrat = [](QObject *, QString &ADotaz) { ADotaz = QStringLiteral("Odebrat podlaží ?"); };
  UI.Answer({mrYes});
  QTest::mouseClick(Tabulka->btObebrat, Qt::LeftButton);
  Pockej();
  ASSERT_EQ(UI.Shown.size(), 2);
  // The box's text is compared without regard to non-breaking spaces, since the host's question
  // contains a plain space before the question mark.
  EXPECT_EQ(BezNbsp(UI.Shown[1].Text), QStringLiteral("\rOdebrat podlaží ?"));
  EXPECT_EQ(Sloupec(1, 3), (QStringList{"kuchyně", "sklep", ""}));
  EXPECT_EQ(Model().GetRowID(2), pred[3]);
  // Row 3 moved up to row 2 with its own id, and the id of the removed row now waits in the last
  // row for a later insert. The total below is 12.5 + 9.5 = 22.
  EXPECT_EQ(Model().GetRowID(Radku - 1), pred[2]);
  EXPECT_EQ(Grid()->Row(), 2);
  EXPECT_EQ(Tabulka->edCelkovaVymera->text(), QStringLiteral("22"));
  EXPECT_TRUE(Grid()->InplaceEditor()->hasFocus());
}

TEST_F(TabulkaOkno, RemovingTheOnlyUsedRowInitialisesRowOneAgain) {
  Napln(1, QStringLiteral("kuchyně"), 12.5);
  Tabulka->PresunPrvky(1);
  // Filling and placing above may already have recorded an opened row, so the list is emptied to
  // leave the one caused by the removal.
  Inicializovane.clear();
  Vstup();
  UI.Answer({mrYes});
  QTest::keyClick(Grid()->InplaceEditor(), Qt::Key_Delete, Qt::ControlModifier);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_EQ(Model().Cells(1, 1), QString());
  EXPECT_EQ(Model().Cells(2, 1), QStringLiteral("0"));
  // With no used row left, the current row 1 is the first free one, so it is opened like a new row
  // and gets its default expression again.
  EXPECT_EQ(Inicializovane, std::vector<int>{1});
  EXPECT_EQ(Tabulka->edCelkovaVymera->text(), QStringLiteral("0"));
}

TEST_F(TabulkaOkno, RemovingTheLastUsedRowMovesToTheRowAboveIt) {
  NaplnTri();
  Klik(1, 3);
  UI.Answer({mrYes});
  QTest::keyClick(Grid()->InplaceEditor(), Qt::Key_Backspace, Qt::ControlModifier);
  Pockej();
  // Staying on row 3 would mean standing on the first free row and opening it. The selection goes
  // up to the last row still in use instead.
  EXPECT_EQ(Grid()->Row(), 2);
  EXPECT_EQ(Sloupec(1, 3), (QStringList{"kuchyně", "garáž", ""}));
  // No row was opened: the removed row's place stays free.
  EXPECT_TRUE(Inicializovane.empty());
}

TEST_F(TabulkaOkno, MovingRowsSwapsTheirIdsAndStopsAtTheEndsOfTheBlock) {
  NaplnTri();
  const std::vector<int> pred = Id();
  Klik(1, 1);
  // Above row 1 there is just the header, which must not be swapped with data, so the click
  // changes nothing.
  Tabulka->btNahoru->click();
  Pockej();
  EXPECT_EQ(Id(), pred);
  EXPECT_EQ(Grid()->Row(), 1);

  Tabulka->btDolu->click();
  Pockej();
  EXPECT_EQ(Sloupec(1, 3), (QStringList{"garáž", "kuchyně", "sklep"}));
  // The rows are exchanged as a whole: text, value and id go together, and the selection follows
  // the moved row to its new place.
  EXPECT_EQ(Model().GetRowID(1), pred[2]);
  EXPECT_EQ(Model().GetRowID(2), pred[1]);
  EXPECT_DOUBLE_EQ(Model().Values(0, 2), 10);
  EXPECT_EQ(Grid()->Row(), 2);
  // The combo went with the row.
  EXPECT_EQ(cbDruh->currentText(), QStringLiteral("obytná"));
  EXPECT_EQ(cbDruh->geometry().top(), BunkaVOkne(0, 2).top() - 1);

  Klik(1, 3);
  // Row 3 is the last used one and row 4 is free. Swapping with it would leave a gap in the block,
  // so the move stops here although the table goes on.
  Tabulka->btDolu->click();
  Pockej();
  EXPECT_EQ(Sloupec(1, 4), (QStringList{"garáž", "kuchyně", "sklep", ""}));
  EXPECT_EQ(Grid()->Row(), 3);

  Tabulka->btNahoru->click();
  Pockej();
  EXPECT_EQ(Sloupec(1, 3), (QStringList{"garáž", "sklep", "kuchyně"}));
  EXPECT_EQ(Model().GetRowID(2), pred[3]);
  EXPECT_EQ(Grid()->Row(), 2);
}

// --- Floating column editors

TEST_F(TabulkaOkno, EditorsFloatOverTheCellsOfTheCurrentRow) {
  NaplnTri();
  const QRect kombo = BunkaVOkne(0, 1);
  // The combo overlaps its cell by one pixel on the left, on the right and at the top, and keeps
  // its own height of 26.
  EXPECT_EQ(cbDruh->geometry(), QRect(kombo.left() - 1, kombo.top() - 1, kombo.width() + 2, 26));
  EXPECT_TRUE(cbDruh->isVisible());
  EXPECT_EQ(cbDruh->currentText(), QStringLiteral("obytná"));
  const QRect zaskrt = BunkaVOkne(4, 1);
  // The check box is centred in the column's width and set four pixels below the top of the cell.
  // Its width is also given to the grid as the column's GetOdsazeni.
  EXPECT_EQ(cbSdilena->pos(), QPoint(zaskrt.left() + (zaskrt.width() - cbSdilena->width()) / 2, zaskrt.top() + 4));
  EXPECT_EQ(Grid()->GetOdsazeni(4), cbSdilena->width());

  // The editors follow a move of the grid only once the grid has finished it.
  Klik(1, 3);
  EXPECT_EQ(cbDruh->currentText(), QStringLiteral("sklep"));
  EXPECT_EQ(cbDruh->geometry().top(), BunkaVOkne(0, 3).top() - 1);
  EXPECT_EQ(Presuny.back(), 3);

  // The host may hide an editor; a hidden column never shows one.
  Tabulka->ViditelnostPrvku(cbSdilena, false);
  EXPECT_FALSE(cbSdilena->isVisible());
  Tabulka->ViditelnostPrvku(cbSdilena, true);
  EXPECT_TRUE(cbSdilena->isVisible());
  // A null control must be accepted without any effect.
  Tabulka->ViditelnostPrvku(nullptr, false);
  // Both 0 and a negative width count as a hidden column. The record's LzeZviditelnit turns false
  // as well, and goes back only with a placement made after the width is restored.
  for (int sirka : {0, -1}) {
    Grid()->SetColWidths(0, sirka);
    Tabulka->PresunPrvky(3);
    EXPECT_FALSE(cbDruh->isVisible()) << sirka;
    EXPECT_FALSE(Tabulka->Prvek(0).LzeZviditelnit) << sirka;
  }
  Grid()->SetColWidths(0, 120);
  Tabulka->PresunPrvky(3);
  EXPECT_TRUE(cbDruh->isVisible());
}

TEST_F(TabulkaOkno, AButtonAndAPanelTakeTheirPlaceInTheCell) {
  NaplnTri();
  auto *tlacitko = new QPushButton(QStringLiteral("..."), Window.get());
  tlacitko->resize(20, 10);
  auto *panel = new QWidget(Window.get());
  panel->resize(40, 10);
  // The panel is moved to the right edge of its cell on account of this property, which the frame
  // reads as a number.
  panel->setProperty("alignment", int(Qt::AlignRight));
  auto *vstup = new QLineEdit(panel);
  Tabulka->PridejPrvek(1, tlacitko, false, nullptr);
  Tabulka->PridejPrvek(2, panel, false, nullptr);
  Tabulka->PresunPrvky(2);
  const QRect nazev = BunkaVOkne(1, 2);
  // QRect::right() is the last pixel inside, left + width - 1, so right() + 1 is the outer edge
  // from which the button's 20 pixels are measured. Unlike the combo, the button takes the height
  // of the row.
  EXPECT_EQ(tlacitko->geometry(), QRect(nazev.right() + 1 - 20, nazev.top(), 20, nazev.height()));
  EXPECT_EQ(Grid()->GetOdsazeni(1), 20);
  const QRect vymera = BunkaVOkne(2, 2);
  EXPECT_EQ(panel->geometry(), QRect(vymera.right() + 1 - 40, vymera.top(), 40, vymera.height()));
  EXPECT_TRUE(Tabulka->Prvek(2).Vyraz);
  // Selecting the panel's column hands the focus to the panel's first input.
  Klik(2, 3);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 3);
  EXPECT_TRUE(vstup->hasFocus());
  EXPECT_EQ(panel->geometry().top(), BunkaVOkne(2, 3).top());
  EXPECT_TRUE(Grid()->Aktivni());
}

TEST_F(TabulkaOkno, ScrolledOutOfViewTheEditorsHideAndOneReplacementFollowsABurst) {
  for (int r = 1; r < Radku; ++r)
    Napln(r, QStringLiteral("místnost %1").arg(r), r);
  Window->resize(640, 200);
  Pockej();
  Tabulka->PresunPrvky(1);
  Presuny.clear();
  QScrollBar *posuvnik = Grid()->verticalScrollBar();
  // Without enough room to scroll, the steps below would change nothing and the test would pass
  // without testing anything.
  ASSERT_GT(posuvnik->maximum(), 2);
  posuvnik->setValue(1);
  posuvnik->setValue(2);
  posuvnik->setValue(posuvnik->maximum());
  Pockej();
  // The scroll bar moves three times before events are handled, yet the editors are placed just
  // once, for the current row 1. Placements are thus put off and merged instead of being done for
  // each step.
  EXPECT_EQ(Presuny, std::vector<int>{1});
  EXPECT_FALSE(cbDruh->isVisible());
  EXPECT_FALSE(Tabulka->Prvek(0).LzeZviditelnit);
  posuvnik->setValue(0);
  Pockej();
  EXPECT_TRUE(cbDruh->isVisible());
}

TEST_F(TabulkaOkno, TheComboWritesItsChoiceIntoTheCellAsTheCodeItCarries) {
  NaplnTri();
  Klik(1, 2);
  cbDruh->setCurrentIndex(2);
  // The handler is called by hand after the index is set, standing in for the user's choice.
  cbDruh->OnChanged(cbDruh);
  EXPECT_EQ(Model().Cells(0, 2), QStringLiteral("sklep"));
  EXPECT_DOUBLE_EQ(Model().Values(0, 2), 30);
  // Without the code mode the value is the item's index; no choice gives -1.
  Tabulka->PridejPrvek(0, cbDruh, false, nullptr);
  cbDruh->setCurrentIndex(1);
  Tabulka->ComboChange(cbDruh);
  EXPECT_DOUBLE_EQ(Model().Values(0, 2), 1);
  cbDruh->setCurrentIndex(-1);
  Tabulka->ComboChange(cbDruh);
  EXPECT_EQ(Model().Cells(0, 2), QString());
  EXPECT_DOUBLE_EQ(Model().Values(0, 2), -1);
}

TEST_F(TabulkaOkno, TheCheckBoxWritesAMarkAndTheGridDrawsIt) {
  NaplnTri();
  Klik(1, 2);
  QTest::mouseClick(cbSdilena, Qt::LeftButton, {}, cbSdilena->rect().center());
  // The mark is this exact text together with the value 1, and clearing it empties both. One check
  // box serves the whole column, so its state has to be read back from the cell whenever the row
  // changes, as the clicks on rows 3 and 2 show.
  EXPECT_EQ(Model().Cells(4, 2), QStringLiteral(" a"));
  EXPECT_DOUBLE_EQ(Model().Values(4, 2), 1);
  Klik(1, 3);
  EXPECT_FALSE(cbSdilena->isChecked());
  Klik(1, 2);
  EXPECT_TRUE(cbSdilena->isChecked());
  QTest::mouseClick(cbSdilena, Qt::LeftButton, {}, cbSdilena->rect().center());
  EXPECT_EQ(Model().Cells(4, 2), QString());
  EXPECT_DOUBLE_EQ(Model().Values(4, 2), 0);

  // Drawn: the check in a row away from the editor, plain white without it.
  Grid()->SetValues(4, 1, 1);
  Grid()->SetCells(4, 1, QStringLiteral(" a"));
  // Just the grid's viewport is captured. The check box is a child of the window and lies above
  // it, so it does not get into the picture, and what is counted was drawn by the grid itself.
  const QImage obraz = Grid()->viewport()->grab().toImage();
  // Counts clearly dark pixels in a cell. Widget coordinates are used as image pixels directly,
  // which holds at a device pixel ratio of 1.
  auto tmave = [&obraz](const QRect &r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        n += qGray(obraz.pixel(x, y)) < 100;
    return n;
  };
  // The last column and row of pixels are cut off so that a grid line at the edge is not counted
  // as part of the mark.
  const QRect s = Grid()->visualRect(Model().index(1, 4)).adjusted(0, 0, -1, -1);
  const QRect bez = Grid()->visualRect(Model().index(3, 4)).adjusted(0, 0, -1, -1);
  EXPECT_GT(tmave(s), 5);
  EXPECT_EQ(tmave(bez), 0);
}

TEST_F(TabulkaOkno, ArrowsLeaveAnEditorForTheNeighbouringColumn) {
  NaplnTri();
  cbDruh->setFocus();
  Pockej();
  ASSERT_TRUE(cbDruh->hasFocus());
  QTest::keyClick(cbDruh, Qt::Key_Right);
  Pockej();
  EXPECT_EQ(Grid()->Col(), 1);
  EXPECT_TRUE(Grid()->InplaceEditor()->hasFocus());
  EXPECT_EQ(OdchodyKomba, 1);
  // Left at the start of the text reaches the combo column, whose combo takes the focus.
  QTest::keyClick(Grid()->InplaceEditor(), Qt::Key_Home);
  QTest::keyClick(Grid()->InplaceEditor(), Qt::Key_Left);
  Pockej();
  EXPECT_TRUE(cbDruh->hasFocus());
  // The first column has nothing to its left.
  QTest::keyClick(cbDruh, Qt::Key_Left);
  Pockej();
  EXPECT_TRUE(cbDruh->hasFocus());
}

TEST_F(TabulkaOkno, EnteringTheGridOnAComboColumnHandsTheFocusToTheCombo) {
  NaplnTri();
  Po->setFocus();
  Pockej();
  Grid()->setFocus();
  Pockej();
  EXPECT_TRUE(cbDruh->hasFocus());
  EXPECT_TRUE(Grid()->Aktivni());
  // The window's property is false while the focus is in the grid, even when a column's own editor
  // holds it, and turns true again on leaving.
  EXPECT_EQ(Window->property(TTabulka::KeyPreviewProperty), QVariant(false));
  OdchodyKomba = 0;
  Po->setFocus();
  Pockej();
  EXPECT_FALSE(Grid()->Aktivni());
  EXPECT_EQ(Window->property(TTabulka::KeyPreviewProperty), QVariant(true));
  EXPECT_EQ(OdchodyKomba, 1);
}

// --- Expression columns, limits, validation

TEST_F(TabulkaOkno, AnExpressionIsEvaluatedOnLeavingTheRowAndItsResultShown) {
  NaplnTri();
  Klik(2, 2);
  TStringEditV *editor = Grid()->InplaceEditor();
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("2*3,456+1"));
  QTest::keyClick(editor, Qt::Key_Up);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_EQ(Model().Cells(2, 2), QStringLiteral("2*3,456+1"));
  // 2 * 3.456 + 1 is 7.912, kept as 7.91. Column 2 keeps the expression as text beside its number,
  // so the user can go on editing it, and the total becomes 12.5 + 7.91 + 9.5 = 29.91.
  EXPECT_DOUBLE_EQ(Model().Values(2, 2), 7.91);
  EXPECT_EQ(Model().Cells(3, 2), QStringLiteral("7,91"));
  EXPECT_DOUBLE_EQ(Model().Values(3, 2), 7.91);
  EXPECT_EQ(Tabulka->edCelkovaVymera->text(), QStringLiteral("29,91"));
}

TEST_F(TabulkaOkno, AnInvalidExpressionKeepsTheCellWithTheCaretAtTheError) {
  NaplnTri();
  UI.ExpectMessage(mtError, kChybaVyrazu);
  Klik(2, 2);
  TStringEditV *editor = Grid()->InplaceEditor();
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("12+*3"));
  QTest::keyClick(editor, Qt::Key_Up);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 2);
  EXPECT_EQ(Grid()->Col(), 2);
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(Zobrazeno(0), kChybaVyrazu);
  EXPECT_EQ(UI.ErrorSounds, 1);
  EXPECT_TRUE(Grid()->ChybnaHodnota());
  EXPECT_TRUE(Tabulka->Prvek(2).ChybnaHodnota);
  // Position 3 in "12+*3" stands just before the "*". The value remains the former 18, since a
  // refused expression is not stored.
  EXPECT_EQ(editor->cursorPosition(), 3);
  EXPECT_DOUBLE_EQ(Model().Values(2, 2), 18);
  // Corrected, the row can be left and the marks go.
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClick(editor, Qt::Key_Up);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_FALSE(Grid()->ChybnaHodnota());
  EXPECT_FALSE(Tabulka->Prvek(2).ChybnaHodnota);
  EXPECT_DOUBLE_EQ(Model().Values(2, 2), 15);
}

TEST_F(TabulkaOkno, LeavingTheRowChecksEveryExpressionColumnAndGoesToTheRefusedOne) {
  NaplnTri();
  // Written behind the editor's back into a column that is not the current one. Checking just the
  // edited cell on leaving would miss it.
  Grid()->SetCells(2, 2, QStringLiteral("5-"));
  UI.ExpectMessage(mtError, kChybaVyrazu);
  Klik(1, 2);
  QTest::keyClick(Grid()->InplaceEditor(), Qt::Key_Up);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 2);
  EXPECT_EQ(Grid()->Col(), 2);
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(Zobrazeno(0), kChybaVyrazu);
  EXPECT_EQ(Grid()->InplaceEditor()->text(), QStringLiteral("5-"));
  EXPECT_EQ(Grid()->InplaceEditor()->cursorPosition(), 2);
}

struct TOmezeniCase {
  const char *Nazev;
  double Min;
  double Max;
  int Zaokr;
  QString Text;
  QString Zprava;
};

// TabulkaOkno already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class TabulkaOmezeni : public TabulkaOkno, public ::testing::WithParamInterface<TOmezeniCase> {};

TEST_P(TabulkaOmezeni, AValueOutsideTheLimitsIsRefusedWithTheLimit) {
  const TOmezeniCase &c = GetParam();
  // Registers column 2 again to replace the limits from SetUp by those of the case; result column
  // and default stay the same.
  Tabulka->PridejVyraz2(2, 3, QStringLiteral("0"), c.Min, c.Max, c.Zaokr);
  for (int r = 1; r <= 3; ++r)
    Napln(r, QStringLiteral("místnost %1").arg(r), r);
  Tabulka->PresunPrvky(1);
  UI.ExpectMessage(mtError, c.Zprava);
  Klik(2, 2);
  TStringEditV *editor = Grid()->InplaceEditor();
  editor->selectAll();
  QTest::keyClicks(editor, c.Text);
  QTest::keyClick(editor, Qt::Key_Up);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 2);
  EXPECT_EQ(Grid()->Col(), 2);
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(Zobrazeno(0), c.Zprava);
  EXPECT_EQ(UI.Shown[0].Type, mtError);
  EXPECT_TRUE(Grid()->ChybnaHodnota());
  EXPECT_TRUE(editor->hasFocus());
  // The result column keeps the last accepted value.
  EXPECT_EQ(Model().Cells(3, 2), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Pripady, TabulkaOmezeni,
                         ::testing::Values(TOmezeniCase{"NegativeWithMinimumZero", 0, 0, 2, "-5", kZaporna},
                                           TOmezeniCase{"BelowANegativeMinimum", -100, 0, 2, "-150",
                                                        "Minimální hodnota je stanovena na -100 !"},
                                           TOmezeniCase{"RoundedOverTheMaximum", 0, 4, 0, "4,6",
                                                        "Maximální hodnota je stanovena na 4 !"},
                                           TOmezeniCase{"OverTheMaximum", 0, 1000, 2, "1000,01",
                                                        "Maximální hodnota je stanovena na 1000 !"}),
                         [](const auto &info) { return std::string(info.param.Nazev); });

TEST_F(TabulkaOkno, LeavingTheGridValidatesTheCellAndRecomputesTheTotal) {
  NaplnTri();
  Klik(2, 2);
  EXPECT_EQ(Window->property(TTabulka::KeyPreviewProperty), QVariant(false));
  TStringEditV *editor = Grid()->InplaceEditor();
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("20,255"));
  // Counts from here, after clicking and typing, so that the single change expected below is the
  // one caused by leaving the grid.
  ZmenyTabulky = 0;
  Po->setFocus();
  Pockej();
  EXPECT_TRUE(Po->hasFocus());
  EXPECT_TRUE(UI.Shown.isEmpty());
  // 20.255 is rounded up to 20.26 before it is stored, and the total is built from the rounded
  // number: 12.5 + 20.26 + 9.5 = 42.26.
  EXPECT_DOUBLE_EQ(Model().Values(2, 2), 20.26);
  EXPECT_EQ(Model().Cells(3, 2), QStringLiteral("20,26"));
  EXPECT_EQ(Tabulka->edCelkovaVymera->text(), QStringLiteral("42,26"));
  EXPECT_EQ(ZmenyTabulky, 1);
  EXPECT_EQ(Window->property(TTabulka::KeyPreviewProperty), QVariant(true));
  EXPECT_FALSE(Grid()->Aktivni());
}

TEST_F(TabulkaOkno, LeavingTheGridWithARefusedValueBringsTheFocusBack) {
  NaplnTri();
  Klik(2, 2);
  TStringEditV *editor = Grid()->InplaceEditor();
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("2000"));
  const QString odmitnuti = QStringLiteral("Maximální hodnota je stanovena na 1000 !");
  // Once on leaving for the edit below, once more on leaving for the insert button.
  UI.ExpectMessage(mtError, odmitnuti, 2);
  // The focus does move to the edit at first; the check then fails and brings it back, which is
  // why the events must run before the focus is tested.
  Po->setFocus();
  Pockej();
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(Zobrazeno(0), odmitnuti);
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_TRUE(Grid()->ChybnaHodnota());
  // The insert button is not reached while the value is refused: the refusal comes again instead.
  QTest::mouseClick(Tabulka->btVlozit, Qt::LeftButton);
  Pockej();
  ASSERT_EQ(UI.Shown.size(), 2);
  EXPECT_EQ(Zobrazeno(1), odmitnuti);
  EXPECT_EQ(Sloupec(1, 4), (QStringList{"kuchyně", "garáž", "sklep", ""}));
  EXPECT_TRUE(editor->hasFocus());
}

TEST_F(TabulkaOkno, TotalsShowDecimalsOnlyWhenNeededOrAsked) {
  Napln(1, QStringLiteral("a"), 12);
  Napln(2, QStringLiteral("b"), 8);
  // A free row does not count.
  Grid()->SetValues(3, 5, 100);
  Tabulka->ZjistiCelkem();
  EXPECT_EQ(Tabulka->edCelkovaVymera->text(), QStringLiteral("20"));
  EXPECT_DOUBLE_EQ(Tabulka->edCelkovaVymera->Value, 20);
  Tabulka->CelkemDesetiny = true;
  Tabulka->ZjistiCelkem();
  EXPECT_EQ(Tabulka->edCelkovaVymera->text(), QStringLiteral("20,00"));
  Tabulka->CelkemDesetiny = false;
  // The sum is now 20.5 and shows as "20,50": once decimals are needed, two are written.
  // CelkemDesetiny forces them for whole sums too.
  Napln(2, QStringLiteral("b"), 8.5);
  Tabulka->ZjistiCelkem();
  EXPECT_EQ(Tabulka->edCelkovaVymera->text(), QStringLiteral("20,50"));
  Tabulka->SetChybaCelkem(true);
  EXPECT_TRUE(Tabulka->edCelkovaVymera->ChybnaHodnota());
}

TEST_F(TabulkaOkno, PercentageTotalsCorrectTheSharesOnEveryPlacement) {
  Tabulka->CelkemProcenta = true;
  // One decimal instead of two. The expression column that writes its results into the total
  // column sets the format of the shares as well.
  Tabulka->PridejVyraz2(2, 3, QStringLiteral("0"), 0, 1000, 1);
  for (int r = 1; r <= 3; ++r)
    Napln(r, QStringLiteral("podíl %1").arg(r), 10);
  // The shares are corrected during placement: 3 * 33 = 99, so the first of the equal rows takes
  // the missing point.
  Tabulka->PresunPrvky(1);
  // The values take the decimals of the expression column that fills the total column.
  EXPECT_EQ(BezNbsp(Model().Cells(3, 1)), QStringLiteral("10,0 (34 %)"));
  EXPECT_EQ(BezNbsp(Model().Cells(3, 2)), QStringLiteral("10,0 (33 %)"));
  EXPECT_EQ(BezNbsp(Model().Cells(3, 3)), QStringLiteral("10,0 (33 %)"));
  EXPECT_EQ(Tabulka->edCelkovaVymera->text(), QStringLiteral("30"));
}

// --- Opening new rows

TEST_F(TabulkaOkno, OnlyTheFirstFreeRowCanBeClickedAndItOpensAsANewRow) {
  NaplnTri();
  // Row 4 is the first free one. Opening row 5 would leave a gap, so the click is ignored without
  // a message or a balloon.
  Klik(1, 5);
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_TRUE(Balon.Texty.isEmpty());
  Klik(1, 4);
  EXPECT_EQ(Grid()->Row(), 4);
  EXPECT_EQ(Inicializovane, std::vector<int>{4});
  EXPECT_EQ(Model().Cells(2, 4), QStringLiteral("0"));
  EXPECT_EQ(Model().Cells(3, 4), QStringLiteral("0,00"));
  // Editors of a new row start from 0: no item carries code 0, the check box is empty.
  EXPECT_EQ(cbDruh->currentIndex(), -1);
  EXPECT_FALSE(cbSdilena->isChecked());
  // Typing nothing into the new row and leaving it clears its result column.
  Klik(1, 2);
  EXPECT_EQ(Model().Cells(3, 4), QString());
  EXPECT_EQ(Model().Cells(2, 4), QStringLiteral("0"));
}

TEST_F(TabulkaOkno, TheDownArrowCannotOpenANewRowButEnterCan) {
  NaplnTri();
  Klik(1, 3);
  TStringEditV *editor = Grid()->InplaceEditor();
  QTest::keyClick(editor, Qt::Key_Down);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 3);
  ASSERT_EQ(Balon.Texty.size(), 1);
  EXPECT_EQ(Balon.Texty[0], QStringLiteral("Pro přechod na nový řádek tabulky stiskněte klávesu ENTER..."));
  EXPECT_EQ(Balon.Titulek, QString());
  EXPECT_EQ(Balon.Zpozdeni, 100);
  EXPECT_EQ(Balon.Skryti, 2500);
  const QRect bunka = Grid()->visualRect(Model().index(3, 1));
  // The balloon points below the middle of the cell, three pixels under its last line, in screen
  // coordinates.
  EXPECT_EQ(Balon.Bod, Grid()->viewport()->mapToGlobal(QPoint(bunka.center().x(), bunka.bottom() + 3)));
  EXPECT_TRUE(UI.Shown.isEmpty());
  // The arrow's ban lasts for one selection only.
  EXPECT_FALSE(Tabulka->NovyRadekZakazan);
  QTest::keyClick(editor, Qt::Key_Return);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 4);
  EXPECT_EQ(Inicializovane, std::vector<int>{4});
  // ENTER on a row that is not the last used one stays.
  Klik(1, 2);
  QTest::keyClick(Grid()->InplaceEditor(), Qt::Key_Return);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 2);
}

// ENTER commits the cell also on a row that is not the last used one: its
// expression is checked and evaluated, the result column and the total
// follow, and the cell stays the current one.
TEST_F(TabulkaOkno, EnterCommitsTheCellWhereItStands) {
  NaplnTri();
  Klik(2, 1);
  TStringEditV *editor = Grid()->InplaceEditor();
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("4*25"));
  // Compared with "greater than" below, as the number of notifications is not fixed, just that one
  // came.
  const int zmeny = ZmenyTabulky;
  QTest::keyClick(editor, Qt::Key_Return);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_EQ(Grid()->Col(), 2);
  EXPECT_DOUBLE_EQ(Model().Values(2, 1), 100);
  EXPECT_EQ(Model().Cells(3, 1), QStringLiteral("100,00"));
  // 4 * 25 = 100, so the total is 100 + 18 + 9.5 = 127.5.
  EXPECT_EQ(Tabulka->edCelkovaVymera->text(), QStringLiteral("127,50"));
  EXPECT_GT(ZmenyTabulky, zmeny);
  // A value beyond the limit is refused as on leaving the cell.
  UI.ExpectMessage(mtError, QStringLiteral("Maximální hodnota je stanovena na 1000 !"));
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("2000"));
  QTest::keyClick(editor, Qt::Key_Return);
  Pockej();
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_TRUE(Grid()->ChybnaHodnota());
}

// A double click into a default zero selects it whole, not the word of its
// digits under the mouse: typing replaces it.
TEST_F(TabulkaOkno, ADoubleClickIntoADefaultZeroSelectsItWhole) {
  // The default of the building windows' expression columns.
  Tabulka->PridejVyraz2(2, 3, QStringLiteral("0.00"), 0, 1000, 2);
  // Row 1 was opened in SetUp with the old default "0", and registering the column again does not
  // rewrite the cell, so the new default is put there by hand.
  Grid()->SetCells(2, 1, QStringLiteral("0,00"));
  Po->setFocus();
  Pockej();
  // The first click of the two opens the editor over the cell, the second
  // comes to the editor, behind the comma.
  Klik(2, 1);
  TStringEditV *editor = Grid()->InplaceEditor();
  ASSERT_TRUE(editor && editor->isVisible());
  // The end of "0,0" in the editor's own coordinates, between the two decimals. Selecting the word
  // there would take just the "00", and typing 5 would leave "0,5".
  const QPoint zaCarkou(editor->contentsRect().left() + editor->textMargins().left() + 2 +
                            editor->fontMetrics().horizontalAdvance(QStringLiteral("0,0")),
                        editor->height() / 2);
  QTest::mouseDClick(editor, Qt::LeftButton, {}, zaCarkou);
  Pockej();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
  EXPECT_EQ(Model().Cells(2, 1), QStringLiteral("5"));
  // A value of its own is the user's: the double click selects the word only.
  Napln(2, QStringLiteral("garáž"), 12.5);
  Klik(2, 2);
  Pockej();
  QTest::mouseDClick(Grid()->InplaceEditor(), Qt::LeftButton, {}, QPoint(4, Grid()->InplaceEditor()->height() / 2));
  EXPECT_NE(Grid()->InplaceEditor()->selectedText(), QStringLiteral("12,5"));
}

TEST_F(TabulkaOkno, TheWheelDoesNotScrollPastTheBlockOfUsedRows) {
  for (int r = 1; r < Radku; ++r)
    Napln(r, QStringLiteral("místnost %1").arg(r), r);
  // Clearing the deciding column frees row 11, so rows 1 to 10 are the used block.
  Grid()->SetCells(1, Radku - 1, QString());
  Window->resize(640, 200);
  Pockej();
  auto kolecko = [this](int Dolu) {
    const QPoint stred = Grid()->viewport()->rect().center();
    // A plain wheel event without a touchpad phase; an angle of -120 is one notch down, 120 one
    // notch up.
    QWheelEvent udalost(stred, Grid()->viewport()->mapToGlobal(stred), QPoint(), QPoint(0, Dolu ? -120 : 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid()->viewport(), &udalost);
    Pockej();
    return Grid()->verticalScrollBar()->value();
  };
  Klik(1, 1);
  EXPECT_GT(kolecko(true), 0);
  Grid()->verticalScrollBar()->setValue(Grid()->verticalScrollBar()->maximum());
  Pockej();
  Klik(1, Radku - 2);
  Grid()->verticalScrollBar()->setValue(0);
  // The scroll bar is back at the top, as in the first attempt, but the current row is now the
  // last used one. The same notch that scrolled from row 1 must not move the view here.
  EXPECT_EQ(kolecko(true), 0);
}

TEST_F(TabulkaOkno, TypingIntoAClickedDefaultReplacesIt) {
  // Row 1 of an empty table carries the default "0" of the expression
  // column; the user comes from another box of the window.
  Po->setFocus();
  Pockej();
  Klik(2, 1);
  Pockej();
  // The keys go to whichever widget has the focus, as with a real user, so the test also fails if
  // the click left the focus outside the editor. "06*3" or "6*30" would mean that the default was
  // not selected.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6*3"));
  EXPECT_EQ(Model().Cells(2, 1), QStringLiteral("6*3"));
}

// Window shown and active.
bool Aktivuj(QWidget &Window) {
  Window.show();
  Window.activateWindow();
  return QTest::qWaitForWindowActive(&Window);
}

// A left click on Widget alone, as the window system delivers it before it
// activates the window.
void KlikPredAktivaci(QWidget *Widget, const QPointF &At) {
  const QPointF global = Widget->mapToGlobal(At);
  // The events are sent straight to the widget and handled before sendEvent returns, so they may
  // live on the stack. The pressed buttons include the left one on the press and none on the
  // release.
  QMouseEvent press(QEvent::MouseButtonPress, At, global, Qt::LeftButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(Widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, At, global, Qt::LeftButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(Widget, &release);
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
}

// A click into a window that is not active yet: its activation, and with
// it the focus, arrives after the click has been handled.
TEST_F(TabulkaOkno, ClickedDefaultStaysSelectedWhenTheWindowIsActivatedLater) {
  Po->setFocus();
  Pockej();
  QWidget other;
  // Another window takes the activation, so the click below lands in an inactive window. Window is
  // activated afterwards, and the focus event that comes with it must not undo the selection the
  // click made.
  ASSERT_TRUE(Aktivuj(other));
  Klik(2, 1);
  Pockej();
  ASSERT_TRUE(Aktivuj(*Window));
  Pockej();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6*3"));
  EXPECT_EQ(Model().Cells(2, 1), QStringLiteral("6*3"));
}

// A click into the text of a cell while the window is not active: the caret
// stays where the click put it when the activation arrives.
TEST_F(TabulkaOkno, CaretOfAClickStaysWhenTheWindowIsActivatedLater) {
  Napln(1, QStringLiteral("Garáž"), 20);
  Po->setFocus();
  Pockej();
  QWidget other;
  ASSERT_TRUE(Aktivuj(other));
  const QRect cell = Grid()->visualRect(Model().index(1, 1));
  // Near the right edge, well behind the short text, so the caret lands at its end. If the
  // activation selected the whole text, typing " 2" would replace it instead of giving "Garáž 2".
  KlikPredAktivaci(Grid()->viewport(), QPointF(cell.right() - 4, cell.center().y()));
  ASSERT_TRUE(Aktivuj(*Window));
  Pockej();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" 2"));
  EXPECT_EQ(Model().Cells(1, 1), QStringLiteral("Garáž 2"));
}

// The same in a new window whose grid has never had the focus: the grid's
// editor is made only when the activation arrives.
TEST(TabulkaNoveOkno, ClickedDefaultIsSelectedWhenTheEditorComesWithTheActivation) {
  TDocumentState document;
  DecimalSeparatorChoice = 1;
  QWidget window;
  auto *layout = new QVBoxLayout(&window);
  auto *nazev = new QLineEdit(&window);
  auto *tabulka = new TTabulka(&window);
  layout->addWidget(nazev);
  layout->addWidget(tabulka);
  TStringGridV *grid = tabulka->sgTabulka;
  grid->SetRowCount(4);
  grid->SetColWidths(0, 150);
  grid->SetColWidths(1, 150);
  grid->SetColWidths(2, 90);
  grid->SetCells(0, 0, QStringLiteral("Popis"));
  grid->SetCells(1, 0, QStringLiteral("Obestavěný prostor"));
  grid->SetCells(2, 0, QStringLiteral("m3"));
  grid->SetProtect({QStringLiteral("2,")});
  tabulka->Kontrolni = 1;
  tabulka->SetSloupecCelkem(2);
  tabulka->PridejVyraz2(1, 2, QStringLiteral("0,00"), 0, 100000, 2);
  window.resize(480, 300);
  nazev->setFocus();

  window.show();
  // Waits until the window is exposed, not active. The other window then takes the activation, and
  // the focus stays assigned to the name edit.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget other;
  ASSERT_TRUE(Aktivuj(other));
  tabulka->PresunPrvky(1);
  QCoreApplication::processEvents();
  // The starting point of the test: the grid has no editor yet. If it were made earlier, this test
  // would only repeat the one with the shared window.
  ASSERT_EQ(grid->findChild<QLineEdit *>(), nullptr);

  KlikPredAktivaci(grid->viewport(), grid->visualRect(grid->Model().index(1, 1)).center());
  ASSERT_TRUE(Aktivuj(window));
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
  // The click came before the editor existed, so the selection of the default has to be made up
  // for when the activation creates it. Otherwise the typed text would be mixed with "0,00".
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6*3*2,5"));
  EXPECT_EQ(grid->Model().Cells(1, 1), QStringLiteral("6*3*2,5"));
}

} // namespace
