// The comparison-table frame built from small band tables and worked as a
// user would: band choices, value inputs, comments, the note and scrolling.

#include "items/framework/frTabulkaPorovnavaci.h"

#include "items/framework/uKomentarOkno.h"
#include "items/framework/uPoleTabulkyPorovnavaci.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uInfoPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Short names keep a row's band list readable as a line of cells. In the tests below, U marks a
// band that cannot stay chosen, R one whose value is entered between limits, and V one whose value
// is picked from a list.
constexpr double U = BandValueUndefined;
constexpr double V = BandValueByChoice;
constexpr double R = BandValueInRange;

// Fills only the fields that the rows share. A row with a range or a list band gets its Meze and
// SeznamHodnot set by the caller afterwards, as row 3 of Definice does. The texts are read as
// UTF-8 because of the Czech letters.
TTabPorovnavaciRadek Radek(int Cislo, const char *Nazev, const char *Pasma, THodnotyPor Hodnoty, bool Platna = true) {
  TTabPorovnavaciRadek r;
  r.Platna = Platna;
  r.Cislo = Cislo;
  r.NazevZnaku = QString::fromUtf8(Nazev);
  r.PopisPasma = QString::fromUtf8(Pasma);
  r.Hodnoty = Hodnoty;
  return r;
}

// Row 0: bands I and IV undefined; row 1 not in force; row 2 without band
// choice; row 3 a range on band II and a list on band III; row 4 a two-line
// name.
TPolePorovnavaci Definice() {
  // Returned by value, so a test can change its own copy and pass it to Init or Reinit without
  // touching the definition the others start from.
  TPolePorovnavaci d;
  d.TableID = 7;
  // Bands are separated by CR LF and matched to the values by position, so U, 0.1, 0, U leaves
  // only combo indexes 1 and 2 as valid choices.
  d.TabPorovnavaci.push_back(
      Radek(1, "Poloha", "I. výborná\r\nII. dobrá\r\nIII. průměrná\r\nIV. špatná", MakeBandValues({U, 0.1, 0, U})));
  // Shares number 2 with the next row on purpose: captions follow the row's number, while Vstupy
  // and Popisek follow its position, so the two must not be mixed up.
  d.TabPorovnavaci.push_back(Radek(2, "-", "I.\r\nII.", MakeBandValues({0, 0}), false));
  d.TabPorovnavaci.push_back(Radek(2, "Bez volby", "#", MakeBandValues({0})));
  TTabPorovnavaciRadek r = Radek(3, "Vybavení", "I. bez\r\nII. s rozsahem\r\nIII. s volbou", MakeBandValues({0, R, V}));
  // Limits are matched to bands by position. The first pair only fills the place of band I, so
  // that 0.9 to 1.1 falls on band II.
  r.Meze = MakeBandLimits({{0, 0}, {0.9, 1.1}});
  // The first two texts belong to bands not marked V. They are there so a test can see that such
  // lists are dropped and only the third is kept.
  r.SeznamHodnot =
      MakeBandTexts({QStringLiteral("zahozeno"), QStringLiteral("také"), QStringLiteral("1 jedna;2 dvě;3 tři")});
  d.TabPorovnavaci.push_back(r);
  d.TabPorovnavaci.push_back(Radek(4, "Dlouhý\r\nnázev", "I.\r\nII.", MakeBandValues({0, 0})));
  return d;
}

// Googletest builds a new fixture for each test, so the frame starts fresh, but ItemWindowLoading
// and KomentarOkno live outside it and have to be put back by the test or by TearDown.
class TabulkaPorovnavaciTest : public ::testing::Test {
protected:
  // The fixed size matters to the scrolling test, which compares the content with the visible
  // height. Replacing OtevriStranku records the requested address instead of opening a page.
  void SetUp() override {
    Frame.resize(760, 400);
    Frame.show();
    Frame.OtevriStranku = [this](const QString &Url) { Otevreno << Url; };
  }
  // The comment test installs a lambda that holds references to its own locals. Clearing it here,
  // which also happens after a failed assertion, keeps a later test from calling into a finished
  // one.
  void TearDown() override { KomentarOkno = nullptr; }

  // A pick from the open list, as the mouse makes it.
  static void Vyber(TComboBoxV *Combo, int Index) {
    // The index changes while the list is open and the list is then closed, so the frame sees a
    // user's pick. Tests that call setCurrentIndex alone run cbP1Change themselves afterwards.
    Combo->showPopup();
    Combo->setCurrentIndex(Index);
    Combo->hidePopup();
    QCoreApplication::processEvents();
  }

  // Declared before the frame, so the document state and the scripted interface exist when the
  // frame is constructed and are still there when it is destroyed.
  TDocumentState Document;
  TScriptedUserInterface UI;
  TTabulkaPorovnavaci Frame;
  QStringList Otevreno;
};

TEST_F(TabulkaPorovnavaciTest, BuildsOneLinePerRowAndHidesTheRowsNotInForce) {
  Frame.Init(Definice());
  // Asserted rather than expected because the lines below index up to 4. The row not in force
  // keeps its place in Vstupy, so positions match those of the definition.
  ASSERT_EQ(Frame.Vstupy.size(), 5u);
  EXPECT_EQ(Frame.TableID, 7);
  EXPECT_EQ(Frame.Popisek(0)->text(), QStringLiteral("1. Poloha"));
  EXPECT_EQ(Frame.Vstupy[0].ComboBox->count(), 4);
  EXPECT_EQ(Frame.Vstupy[0].ComboBox->currentText(), QStringLiteral("II. dobrá"))
      << "the undefined first band moves to the next defined one, without a message while building";
  EXPECT_TRUE(Frame.Popisek(1)->isHidden());
  EXPECT_TRUE(Frame.Vstupy[1].ComboBox->isHidden());
  EXPECT_TRUE(Frame.TlacitkoKomentare(1)->isHidden());
  EXPECT_FALSE(Frame.Popisek(2)->isHidden());
  EXPECT_TRUE(Frame.Vstupy[2].ComboBox->isHidden()) << "a band list \"#\" has no band choice";
  EXPECT_TRUE(Frame.Vstupy[2].Edit->isHidden());
  EXPECT_EQ(Frame.Vstupy[3].Edit->currentText(), QStringLiteral("0.00"));
  // The list of names leaves out the row not in force but keeps the one without a choice, and a
  // line break inside a name becomes a space.
  EXPECT_EQ(Frame.Znaky, QStringLiteral("1. Poloha\r\n2. Bez volby\r\n3. Vybavení\r\n4. Dlouhý název\r\n"));
  EXPECT_GT(Frame.Popisek(4)->height(), Frame.Popisek(3)->height()) << "a two-line name makes its row taller";
  // The Tag ties an input to its row: the band combo carries the row index and the value input the
  // index plus 100, hence 4 and 104 for the last row.
  EXPECT_EQ(Frame.Vstupy[4].ComboBox->property("Tag").toInt(), 4);
  EXPECT_EQ(Frame.Vstupy[4].Edit->property("Tag").toInt(), 104);

  Frame.ViditelnostRadku(3, false);
  EXPECT_TRUE(Frame.Popisek(2)->isHidden()) << "rows are counted from 1";
  Frame.ViditelnostRadku(3, true);
  EXPECT_FALSE(Frame.Popisek(2)->isHidden());
}

TEST_F(TabulkaPorovnavaciTest, AnUndefinedBandIsRefusedAndTheChoiceMovesToADefinedOne) {
  Frame.Init(Definice());
  TComboBoxV *volba = Frame.Vstupy[0].ComboBox;
  const QString zprava =
      QStringLiteral("Pro tento druh hlavní stavby a tento znak není hodnota pásma \"IV.\" definována");
  // Two errors are announced, one for each undefined band picked below. Their wording is left open
  // here and checked on UI.Shown.
  UI.ExpectMessage(mtError, {}, 2);
  Vyber(volba, 3);
  EXPECT_EQ(volba->currentIndex(), 2) << "the last band: the nearest defined one before it";
  Vyber(volba, 0);
  EXPECT_EQ(volba->currentIndex(), 1) << "a band in front: the next defined one after it";
  ASSERT_EQ(UI.Shown.size(), 2);
  // Non-breaking spaces in the message become plain ones first, so the comparison is about the
  // wording and not the kind of space.
  EXPECT_EQ(UI.Shown[0].Text.replace(QChar(0xA0), u' '), zprava + QStringLiteral(" !"));
  EXPECT_TRUE(UI.Shown[1].Text.contains(QStringLiteral("\"I.\"")));
  // The tooltip follows the band the choice was moved to, not the refused one.
  EXPECT_EQ(volba->toolTip(), QStringLiteral("II. dobrá"));

  // The item reader sets stored bands without a word to the user.
  ItemWindowLoading = true;
  volba->setCurrentIndex(3);
  Frame.cbP1Change(volba);
  // The flag is global. Left set, it would silence the refusals that later tests wait for.
  ItemWindowLoading = false;
  EXPECT_EQ(volba->currentIndex(), 2);
  // Still the two messages from the picks above: during loading the band was corrected from index
  // 3 to 2 in silence.
  EXPECT_EQ(UI.Shown.size(), 2);
}

TEST_F(TabulkaPorovnavaciTest, ABandWithLimitsOffersItsValuesAndMovesAStoredValueIntoThem) {
  Frame.Init(Definice());
  TComboBoxV *hodnota = Frame.Vstupy[3].Edit;
  // Above the upper limit of band II, so choosing that band has to pull it down to 1.1.
  hodnota->Value = 1.25;
  Frame.Vstupy[3].ComboBox->setCurrentIndex(1);
  Frame.cbP1Change(Frame.Vstupy[3].ComboBox);
  EXPECT_FALSE(hodnota->isHidden());
  EXPECT_TRUE(hodnota->isEditable());
  // From 0.90 to 1.10 in steps of 0.01, both ends included: 0.20 / 0.01 + 1 = 21 items.
  ASSERT_EQ(hodnota->count(), 21);
  EXPECT_EQ(hodnota->itemText(0), QStringLiteral("0.90"));
  EXPECT_EQ(hodnota->itemText(20), QStringLiteral("1.10"));
  EXPECT_DOUBLE_EQ(hodnota->Value, 1.1);
  EXPECT_EQ(hodnota->currentText(), QStringLiteral("1.10"));
  EXPECT_EQ(hodnota->maxVisibleItems(), 99);

  Frame.Vstupy[3].ComboBox->setCurrentIndex(0);
  Frame.cbP1Change(Frame.Vstupy[3].ComboBox);
  EXPECT_TRUE(hodnota->isHidden()) << "a band without limits or list needs no value";
}

TEST_F(TabulkaPorovnavaciTest, ABandWithAListSelectsTheItemOfThePreviousFirstWord) {
  Frame.Init(Definice());
  TComboBoxV *hodnota = Frame.Vstupy[3].Edit;
  // Set before the band changes, because the handler takes the first word of the old text, here
  // "2", and looks for the item beginning with it. That is "2 dvě" at index 1; the rest of the
  // text does not matter.
  hodnota->setEditText(QStringLiteral("2 cokoli"));
  Frame.Vstupy[3].ComboBox->setCurrentIndex(2);
  Frame.cbP1Change(Frame.Vstupy[3].ComboBox);
  EXPECT_FALSE(hodnota->isEditable());
  ASSERT_EQ(hodnota->count(), 3);
  EXPECT_EQ(hodnota->currentIndex(), 1);
  EXPECT_EQ(Frame.PoleSeznamHodnot[3][1], QString()) << "a list is kept only for a band chosen from it";
  EXPECT_EQ(Frame.PoleSeznamHodnot[3][2], QStringLiteral("1 jedna;2 dvě;3 tři"));

  TPolePorovnavaci d = Definice();
  // Splitting at the semicolons gives an empty text, "a" and "b", so three items are expected.
  d.TabPorovnavaci[3].SeznamHodnot[2] = QStringLiteral(";a;b");
  Frame.Init(d);
  Frame.Vstupy[3].ComboBox->setCurrentIndex(2);
  Frame.cbP1Change(Frame.Vstupy[3].ComboBox);
  EXPECT_EQ(Frame.Vstupy[3].Edit->count(), 3);
  EXPECT_EQ(Frame.Vstupy[3].Edit->itemText(0), QString()) << "a leading \";\" offers an empty first choice";
}

TEST_F(TabulkaPorovnavaciTest, AValueInputRefusesABadExpressionAndAValueOutsideItsRange) {
  Frame.Init(Definice());
  Frame.Vstupy[3].ComboBox->setCurrentIndex(1);
  Frame.cbP1Change(Frame.Vstupy[3].ComboBox);
  TComboBoxV *hodnota = Frame.Vstupy[3].Edit;
  struct Pripad {
    const char *Text;
    const char *Zprava;
  };
  // The limits themselves are allowed, as 1.1 shows, and an expression may use a decimal comma.
  // The order counts: the sum 0,9+0,05 comes last because the check after the loop reads the 0.95
  // it leaves in Value.
  for (const Pripad &p : {Pripad{"1+", "Chyba v matematickém výrazu !"}, Pripad{"0.5", "Hodnota je menší než 0.90 !"},
                          Pripad{"1.2", "Hodnota je větší než 1.10 !"}, Pripad{"1.1", "(nothing raised)"},
                          Pripad{"0,9+0,05", "(nothing raised)"}}) {
    hodnota->setEditText(QString::fromUtf8(p.Text));
    // The exit handler is called directly, so its refusal arrives as a raised error whose text
    // RaisedMessage returns. The next test goes through a real change of focus.
    EXPECT_EQ(RaisedMessage([&] { Frame.edP1Exit(hodnota); }), QString::fromUtf8(p.Zprava)) << p.Text;
  }
  EXPECT_DOUBLE_EQ(hodnota->Value, 0.95);

  // A list of texts is not checked.
  TPolePorovnavaci d = Definice();
  // Neither word is a number or an expression, so checking them like a typed value would raise an
  // error.
  d.TabPorovnavaci[3].SeznamHodnot[2] = QStringLiteral("nízký;vysoký");
  Frame.Init(d);
  Frame.Vstupy[3].ComboBox->setCurrentIndex(2);
  Frame.cbP1Change(Frame.Vstupy[3].ComboBox);
  EXPECT_EQ(RaisedMessage([&] { Frame.edP1Exit(Frame.Vstupy[3].Edit); }), QStringLiteral("(nothing raised)"));
}

TEST_F(TabulkaPorovnavaciTest, LeavingAValueInputShowsTheRefusalAndKeepsTheFocus) {
  Frame.Init(Definice());
  Frame.Vstupy[3].ComboBox->setCurrentIndex(1);
  Frame.cbP1Change(Frame.Vstupy[3].ComboBox);
  TComboBoxV *hodnota = Frame.Vstupy[3].Edit;
  Frame.activateWindow();
  // Focus only moves within an active window, so without this the test could not tell a returned
  // focus from one that never left.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame));
  hodnota->setFocus();
  hodnota->setEditText(QStringLiteral("5"));
  UI.ExpectMessage(mtError, QStringLiteral("Hodnota je větší než"));
  Frame.Vstupy[4].ComboBox->setFocus();
  // Gives the event loop time to finish the work started by the focus change before the focus is
  // read.
  QTest::qWait(20);
  EXPECT_EQ(QApplication::focusWidget(), hodnota);
}

TEST_F(TabulkaPorovnavaciTest, ReinitTakesTheNewValuesAndKeepsTheChoices) {
  Frame.Init(Definice());
  Frame.Vstupy[4].ComboBox->setCurrentIndex(1);
  Frame.Vstupy[4].Komentar = QStringLiteral("zdůvodnění");
  TPolePorovnavaci d = Definice();
  d.TableID = 9;
  d.TabPorovnavaci[0].Hodnoty = MakeBandValues({0, U, 0, 0});
  d.TabPorovnavaci[0].NazevZnaku = QStringLiteral("Jiný název");
  Frame.Reinit(d);
  EXPECT_EQ(Frame.TableID, 9);
  EXPECT_EQ(Frame.Vstupy[0].ComboBox->currentIndex(), 2) << "band II is no longer defined: moved on";
  EXPECT_EQ(UI.Shown.size(), 0) << "no message while re-initialising";
  EXPECT_EQ(Frame.Popisek(0)->text(), QStringLiteral("1. Poloha")) << "captions stay";
  EXPECT_EQ(Frame.Vstupy[4].ComboBox->currentIndex(), 1);
  EXPECT_EQ(Frame.Vstupy[4].Komentar, QStringLiteral("zdůvodnění"));

  // Reinit needs as many rows as the frame was built with; four against five is refused with an
  // error.
  d.TabPorovnavaci.pop_back();
  EXPECT_EQ(RaisedMessage([&] { Frame.Reinit(d); }), QStringLiteral("SYSTEM ERROR 99"));
  EXPECT_EQ(Frame.TableID, 9);
}

TEST_F(TabulkaPorovnavaciTest, TheCommentButtonEditsTheRowsCommentUnderItsCaption) {
  Frame.Init(Definice());
  QString titulek;
  // Stands in for the comment window. It gets the row's comment by reference, so what it appends
  // ends up in Vstupy; the comment was empty, hence exactly "upraveno" afterwards.
  KomentarOkno = [&](QWidget *, QString &Text, const QString &Titulek) {
    titulek = Titulek;
    Text += QStringLiteral("upraveno");
  };
  QTest::mouseClick(Frame.TlacitkoKomentare(4), Qt::LeftButton);
  EXPECT_EQ(titulek, QStringLiteral("4. Dlouhý název"));
  EXPECT_EQ(Frame.Vstupy[4].Komentar, QStringLiteral("upraveno"));
}

TEST_F(TabulkaPorovnavaciTest, TheNoteAndTheUnemploymentStatisticsStandUnderTheRows) {
  TPolePorovnavaci d = Definice();
  Frame.Init(d);
  EXPECT_EQ(Frame.ipPoznamka(), nullptr);
  EXPECT_EQ(Frame.btStatistiky(), nullptr);
  d.Poznamka = QStringLiteral("první řádek\r\ndruhý řádek");
  // The word stands in capitals and in the middle of the name, and the row still brings up the
  // statistics button.
  d.TabPorovnavaci[4].NazevZnaku = QStringLiteral("Míra NEZAMĚSTNANOSTI v obci");
  Frame.Init(d);
  ASSERT_NE(Frame.ipPoznamka(), nullptr);
  // Fifteen pixels for each of the two lines of the note plus 35 around them, 65 in all.
  EXPECT_EQ(Frame.ipPoznamka()->height(), 2 * 15 + 35);
  EXPECT_GT(Frame.ipPoznamka()->y(), Frame.Popisek(4)->y());
  ASSERT_NE(Frame.btStatistiky(), nullptr);
  EXPECT_EQ(Frame.btStatistiky()->text(), QStringLiteral("Statistiky nezaměstnanosti"));
  EXPECT_GT(Frame.btStatistiky()->y(), Frame.ipPoznamka()->y());
  QTest::mouseClick(Frame.btStatistiky(), Qt::LeftButton);
  // The click went through the OtevriStranku set in SetUp, exactly once and with the statistics
  // address.
  EXPECT_EQ(Otevreno, QStringList{QString::fromLatin1(kStatistikyNezamestnanosti)});
}

// Bands the program knows by their numerals only: the frame says above the
// rows that their wording is not in the program; a worded table says nothing.
TEST_F(TabulkaPorovnavaciTest, BandsOfNumeralsAloneSayTheirWordingIsNotInTheProgram) {
  Frame.Init(Definice());
  ASSERT_NE(Frame.laBezZneni(), nullptr) << "row 4 offers \"I.\" and \"II.\" only";
  EXPECT_EQ(Frame.laBezZneni()->text(), QStringLiteral("Slovní popis pásem označených jen číslem není v programu k "
                                                       "dispozici, pásmo zvolte podle znění vyhlášky."));
  EXPECT_FALSE(Frame.laBezZneni()->isHidden());
  EXPECT_LT(Frame.laBezZneni()->geometry().bottom(), Frame.Popisek(0)->y());
  TPolePorovnavaci slovy = Definice();
  // A star after the numeral does not make a band unworded as long as text follows it. "II.*"
  // further down has none and brings the notice back.
  slovy.TabPorovnavaci[4].PopisPasma = QStringLiteral("I.* malý\r\nII. velký");
  Frame.Init(slovy);
  EXPECT_EQ(Frame.laBezZneni(), nullptr) << "a row not in force and a row without choice do not count";
  // One band of a row worded in part is enough.
  slovy.TabPorovnavaci[4].PopisPasma = QStringLiteral("I. malý\r\nII.*");
  Frame.Init(slovy);
  EXPECT_NE(Frame.laBezZneni(), nullptr);
}

// A band counts as chosen once the valuer picks it, also the one shown; a
// row with nothing to choose counts from the start, and the first row of a
// main-building table while it holds the kind recommended.
TEST_F(TabulkaPorovnavaciTest, ABandCountsAsChosenOncePicked) {
  Frame.Init(Definice());
  // Asks the frame about each row in turn, so one comparison shows the state of the whole table.
  const auto zvolene = [this] {
    std::vector<bool> v;
    for (int k = 0; k < int(Frame.Vstupy.size()); ++k)
      v.push_back(Frame.Zvoleny(k));
    return v;
  };
  // Row 1 is not in force and row 2 has no band choice, so both count at once. The other three
  // wait for a pick, although a band is already shown in them.
  EXPECT_EQ(zvolene(), (std::vector<bool>{false, true, true, false, false}));
  // Qt sends activated only for a user's action, not for setCurrentIndex, so the test emits it.
  // Index 0 is already shown in this row: confirming it is enough to count as a choice.
  Q_EMIT Frame.Vstupy[4].ComboBox->activated(0);
  Vyber(Frame.Vstupy[3].ComboBox, 2);
  Q_EMIT Frame.Vstupy[3].ComboBox->activated(2);
  EXPECT_EQ(zvolene(), (std::vector<bool>{false, true, true, true, true}));

  Frame.PrvniRadekHlavniStavba = true;
  // The recommended kind is compared with the row's combo index: 1 equals the index of band II,
  // where Init left row 0. With -1 nothing matches and the row is unchosen again.
  Frame.InitTableID = 1;
  EXPECT_TRUE(Frame.Zvoleny(0)) << "row 0 stands at band II, the one recommended";
  Frame.InitTableID = -1;
  EXPECT_FALSE(Frame.Zvoleny(0));
  Frame.Vstupy[0].ComboBox->setEnabled(false);
  EXPECT_TRUE(Frame.Zvoleny(0)) << "a band the window locks";
}

TEST_F(TabulkaPorovnavaciTest, ALongTableScrollsItsInnerPanel) {
  TPolePorovnavaci d;
  for (int i = 1; i <= 30; ++i)
    d.TabPorovnavaci.push_back(Radek(i, "Znak", "I.\r\nII.", MakeBandValues({0, 0})));
  Frame.Init(d);
  EXPECT_FALSE(Frame.sbTP->isHidden());
  const int klient = Frame.paTabulkaPorovnavaci->contentsRect().height();
  // The bar's range is what does not fit: the height of the inner panel plus 20 pixels of margin,
  // less the visible height.
  EXPECT_EQ(Frame.sbTP->maximum(), Frame.paVnitrni->height() + 20 - klient);
  Frame.sbTP->setValue(100);
  // The inner panel rests 8 pixels from the top and moves up by the bar's value, so 100 puts it at
  // -92.
  EXPECT_EQ(Frame.paVnitrni->y(), 8 - 100);
  Frame.resize(760, 2000);
  EXPECT_TRUE(Frame.sbTP->isHidden()) << "everything fits";
  // Building the frame anew also returns the scroll position to the top.
  Frame.Init(Definice());
  EXPECT_EQ(Frame.sbTP->value(), 0);
}

} // namespace

namespace {

// The table's field: store, load into a fresh frame built from the same
// definition, store again: the same bytes, and the choices back in place.
TEST_F(TabulkaPorovnavaciTest, StoredAndLoadedIntoAFreshFrameTheFieldIsTheSame) {
  TDataModuleCore dm{QStringLiteral("POROVNAVACI.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("POROVNAVACI.va")};
  // Each call starts a new table, so the bytes hold just this one field and two results can be
  // compared. The QByteArray copies them, which keeps the first result intact when the next store
  // fills the engine again. The table stays current, so a following load reads what was stored
  // last.
  const auto uloz = [&](const TTabulkaPorovnavaci &Ramec) {
    int position = -1;
    int id = 0;
    dm.IOEngine.CreateTable(position, id, 1000);
    StoreComparisonTable(dm.IOEngine, 4388, Ramec);
    return QByteArray(reinterpret_cast<const char *>(dm.IOEngine.Table().data()), dm.IOEngine.TableSize());
  };
  Frame.Init(Definice());
  // Differs from the 7 of the definition, so finding 12 in the second frame proves that it came
  // from the field.
  Frame.TableID = 12;
  Frame.Vstupy[3].ComboBox->setCurrentIndex(1);
  Frame.cbP1Change(Frame.Vstupy[3].ComboBox);
  Frame.Vstupy[3].Edit->setEditText(QStringLiteral("1.05"));
  Frame.edP1Exit(Frame.Vstupy[3].Edit);
  Frame.Vstupy[4].ComboBox->setCurrentIndex(1);
  Frame.Vstupy[4].Komentar = QStringLiteral("zdůvodnění");
  const QByteArray prvni = uloz(Frame);

  TTabulkaPorovnavaci druhy;
  druhy.Init(Definice());
  // Loading runs the bands' change handlers; with the flag set they correct a band without a
  // message.
  ItemWindowLoading = true;
  LoadComparisonTable(dm.IOEngine, 4388, druhy);
  ItemWindowLoading = false;
  EXPECT_EQ(druhy.TableID, 12);
  EXPECT_EQ(druhy.Vstupy[3].ComboBox->currentIndex(), 1);
  EXPECT_FALSE(druhy.Vstupy[3].Edit->isHidden()) << "the band's change handler ran";
  EXPECT_EQ(druhy.Vstupy[3].Edit->count(), 21);
  EXPECT_EQ(druhy.Vstupy[3].Edit->currentText(), QStringLiteral("1.05"));
  EXPECT_DOUBLE_EQ(druhy.Vstupy[3].Edit->Value, 1.05);
  EXPECT_EQ(druhy.Vstupy[4].ComboBox->currentIndex(), 1);
  EXPECT_EQ(druhy.Vstupy[4].Komentar, QStringLiteral("zdůvodnění"));
  EXPECT_EQ(uloz(druhy), prvni);

  // Whether each band was chosen goes with the field; a field stored
  // without it (an earlier version) counts every band as chosen.
  EXPECT_EQ(druhy.Vstupy[4].Zvoleno, Frame.Vstupy[4].Zvoleno);
  // Only row 4 gets a pick. After storing and loading, its flag must be set while those of rows 0
  // and 3 stay clear.
  Q_EMIT Frame.Vstupy[4].ComboBox->activated(1);
  uloz(Frame);
  TTabulkaPorovnavaci ctvrty;
  ctvrty.Init(Definice());
  LoadComparisonTable(dm.IOEngine, 4388, ctvrty);
  EXPECT_FALSE(ctvrty.Vstupy[0].Zvoleno);
  EXPECT_FALSE(ctvrty.Vstupy[3].Zvoleno);
  EXPECT_TRUE(ctvrty.Vstupy[4].Zvoleno);
  {
    int position = -1;
    int id = 0;
    dm.IOEngine.CreateTable(position, id, 1000);
    dm.IOEngine.WriteInteger(4388, 5, 0, -1);
    dm.IOEngine.WriteInteger(4388, 1, 0, 0);
  }
  // The same frame is loaded again on purpose: rows 0 and 3 have just been shown as not chosen, so
  // their flags can only turn true through this load.
  LoadComparisonTable(dm.IOEngine, 4388, ctvrty);
  for (const TVstupPorovnavaci &v : ctvrty.Vstupy)
    EXPECT_TRUE(v.Zvoleno);

  // A frame of fewer rows takes the rows it has.
  TPolePorovnavaci kratsi = Definice();
  kratsi.TabPorovnavaci.resize(2);
  TTabulkaPorovnavaci treti;
  treti.Init(kratsi);
  // Moved away from the expected band first, so index 1 below has to come from the load and not
  // from Init.
  treti.Vstupy[0].ComboBox->setCurrentIndex(2);
  LoadComparisonTable(dm.IOEngine, 4388, treti);
  EXPECT_EQ(treti.Vstupy[0].ComboBox->currentIndex(), 1);
  // Comes last because the loads above still read from this engine's table.
  dm.IOEngine.DestroyFile();
}

} // namespace
