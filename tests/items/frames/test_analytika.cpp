// The analytic-wear table: lives derived from each other and from the age,
// estimates of wear, the fill of one column from the age frame, the bulk
// fill dialog, the modes, split rows and the checks when the grid is left.

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "items/frames/fmAutomat.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/uKonstrukceTabulka.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace KonstrukceTabulky;

namespace {

// Runs the analytic-wear frame in a real window and checks the cells, labels, locks and messages
// it leaves behind. The fixture fills a table of 30 elements, 26 of them listed; the tests write
// cells directly and then call the frame's handlers by hand in place of the grid's events. A bulk
// fill opens a modal dialog, so the steps for it are queued before the fill starts. Answers to
// questions are scripted beforehand, and refusals are read back as message texts, among them this
// one for an estimate above 100 %.
const QString kNeplatnyOdhad = QStringLiteral("Tento odborný odhad opotřebení je neplatný\u00A0!");

QStringList Nazvy30() {
  QStringList nazvy;
  for (const char *n : kBuildingElementNames)
    nazvy << QString::fromUtf8(n);
  return nazvy;
}

class AnalytikaTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The date fixes the ages: a construction year of 1990 gives 2014 - 1990 = 24 years, so a
    // total life of 80 leaves 56, the number several tests expect.
    stav.Decree(kDecree441of2013).ValuationDate(DateToDayNumber(QDate(2014, 6, 30)));
    okno.resize(900, 600);
    auto *layout = new QVBoxLayout(&okno);
    jiny = new QLineEdit;
    layout->addWidget(jiny);
    fa = new TFormularAnalytika;
    layout->addWidget(fa);
    // 20 shares of 0.04 and 6 of 0.03: 0.98 in all.
    TDoubleArray objemy(30, 0.0);
    // The last four shares stay 0 and belong to the rows beyond the listed elements. A sum short
    // of 1 is what the warning, the exit check and the recalculation are tested with.
    for (int i = 0; i < 26; ++i)
      objemy[i] = i < 20 ? 0.04 : 0.03;
    // The first argument is the number of listed elements. Rows up to it carry their own number;
    // the rows after it carry a negative one, row 27 for instance -27.
    fa->Init(26, Nazvy30(), objemy);
    okno.show();
    // A widget holds the keyboard focus only in the active window, and the tests of leaving the
    // grid depend on the focus.
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    fa->Tabulka->sgTabulka->setFocus();
  }
  TStringGridVModel &Model() { return fa->Tabulka->sgTabulka->Model(); }
  // Moves the model's focus cell, then calls the frame's two row updates itself and lets pending
  // events run, so that a check right after it sees the finished state.
  void Jdi(int Col, int Row) {
    Model().FocusCell(Col, Row);
    fa->Tabulka->PresunPrvky(Row);
    fa->AktualizujRadek(Row);
    QApplication::processEvents();
  }
  // Writes both halves of a cell, the shown text and the number behind it, which must agree. An
  // estimate is a fraction: "30 %" goes with 0.3, thirty years with 30. Deriving the dependent
  // lives is a separate step, NastavDalsiACelkovou.
  void Bunka(int Col, int Row, const QString &Text, double Value) {
    Model().SetCells(Col, Row, Text);
    Model().SetValues(Col, Row, Value);
  }
  // Runs Act inside the modal automatic-fill dialog once it is up.
  void VDialogu(std::function<void(TAutomat &)> Act) {
    // Has to be queued before AutomatickeDoplneni, which blocks in the dialog's own event loop,
    // where this timer fires. Act is copied into the lambda because the parameter is gone by then;
    // whatever Act captures by reference must outlive the dialog.
    QTimer::singleShot(0, &okno, [Act] {
      TAutomat &a = TAutomat::Instance();
      a.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
      Act(a);
      // A dialog that refused its input is still open here. Closing it ends the modal loop;
      // otherwise AutomatickeDoplneni would not return.
      if (a.isVisible())
        a.reject();
    });
  }

  // Members are destroyed in reverse order, so the window and the frame it owns go before the
  // scripted interface and the document state.
  TDocumentState stav;
  TScriptedUserInterface ui;
  QWidget okno;
  QLineEdit *jiny = nullptr;
  TFormularAnalytika *fa = nullptr;
};

TEST_F(AnalytikaTest, InitBuildsTheRowsInBothModes) {
  EXPECT_EQ(Model().RowCount(), 31);
  EXPECT_EQ(CisloPrvku(Model(), 26), 26);
  EXPECT_EQ(CisloPrvku(Model(), 27), -27);
  EXPECT_EQ(Model().Cells(0, 3), QStringLiteral("3. Stropy"));
  EXPECT_EQ(Model().Cells(1, 1), QStringLiteral("0.04"));
  EXPECT_EQ(Model().Values(7, 5), 5);
  EXPECT_EQ(Model().GetRowID(7), 7);
  // Columns 2 to 6 are the part in percent, the age, the further life, the total life and the
  // degree of completion; Init must leave a text in each of them.
  for (int c : {2, 3, 4, 5, 6})
    EXPECT_FALSE(Model().Cells(c, 9).isEmpty()) << c;
  EXPECT_EQ(Model().Cells(2, 9), QStringLiteral("100"));
  EXPECT_EQ(Model().Cells(6, 9), QStringLiteral("100"));
  EXPECT_TRUE(fa->Analytika());
  EXPECT_TRUE(fa->Rozestavena());
  // Shares locked until unlocked; the other columns open.
  EXPECT_TRUE(Model().ProtectedCell(1, 3));
  EXPECT_FALSE(Model().ProtectedCell(3, 3));
  EXPECT_FALSE(Model().ProtectedCell(6, 3));
  // The sum of 0.98 carries the warning.
  EXPECT_EQ(fa->laSoucetObjemuSoucet->text(), QStringLiteral("0.98"));
  EXPECT_TRUE(fa->imSoucetObjemu->isVisibleTo(fa));
}

// One change of a life: the column that changed, the three cells before it as text and number, and
// the cells expected after it. The number behind the age has no expected value.
struct TZivot {
  const char *Pripad;
  int Sloupec;
  QString Stari, Dalsi, Celkova;
  double VStari, VDalsi, VCelkova;
  QString OcStari, OcDalsi, OcCelkova;
  double OcVDalsi, OcVCelkova;
};

TEST_F(AnalytikaTest, LivesFollowTheChangedColumn) {
  // Columns 3, 4 and 5 are age, further life and total life. 1990 is taken as a year, so an age of
  // 24 and a total of 80 leave 56. A total of 10 under an age of 20 is raised to 20 and leaves
  // nothing. A further life of 15 makes the total 20 + 15 = 35. An age of 12.6 becomes 13, and 50
  // - 13 leaves 37. A percentage entered in one life column is copied to the other, and a change
  // of age leaves both estimates alone.
  const TZivot pripady[] = {
      {"year of construction", 3, "1990", "0", "80", 1990, 0, 80, "1990", "56", "80", 56, 80},
      {"total below the age", 5, "20", "0", "10", 20, 0, 10, "20", "0", "20", 0, 20},
      {"further life adds to the age", 4, "20", "15", "0", 20, 15, 0, "20", "15", "35", 15, 35},
      {"age rounded", 3, "12.6", "0", "50", 12.6, 0, 50, "13", "37", "50", 37, 50},
      {"estimate of further life", 4, "20", "30 %", "80", 20, 0.3, 80, "20", "30 %", "30 %", 0.3, 0.3},
      {"estimate of total life", 5, "20", "60", "25 %", 20, 60, 0.25, "20", "25 %", "25 %", 0.25, 0.25},
      {"age under an estimate", 3, "40", "25 %", "25 %", 40, 0.25, 0.25, "40", "25 %", "25 %", 0.25, 0.25},
  };
  for (const TZivot &p : pripady) {
    Bunka(3, 4, p.Stari, p.VStari);
    Bunka(4, 4, p.Dalsi, p.VDalsi);
    Bunka(5, 4, p.Celkova, p.VCelkova);
    // The column decides the direction: a changed further life gives a new total, while a changed
    // age or total gives a new further life.
    fa->NastavDalsiACelkovou(p.Sloupec, 4);
    EXPECT_EQ(Model().Cells(3, 4), p.OcStari) << p.Pripad;
    EXPECT_EQ(Model().Cells(4, 4), p.OcDalsi) << p.Pripad;
    EXPECT_EQ(Model().Cells(5, 4), p.OcCelkova) << p.Pripad;
    EXPECT_DOUBLE_EQ(Model().Values(4, 4), p.OcVDalsi) << p.Pripad;
    EXPECT_DOUBLE_EQ(Model().Values(5, 4), p.OcVCelkova) << p.Pripad;
  }
}

TEST_F(AnalytikaTest, EstimatesAboveAHundredPercentAreRefused) {
  // Leaving a cell holding 130 %.
  for (int c : {4, 5}) {
    // The check concerns the cell being left, so the cursor is put there first; the handler itself
    // is told only the target, row 4 of the same column.
    Jdi(c, 3);
    Bunka(c, 3, QStringLiteral("130 %"), 1.3);
    bool can = true;
    EXPECT_EQ(RaisedMessage([&] { fa->TabulkasgTabulkaSelectCell(nullptr, c, 4, can); }), kNeplatnyOdhad) << c;
    Bunka(c, 3, QStringLiteral("0"), 0);
  }
  // Offered from the age frame.
  EXPECT_EQ(RaisedMessage([&] { fa->DoplnAnalytiku(1.3, true, 4, false); }), kNeplatnyOdhad);
  EXPECT_EQ(Model().Cells(4, 1), QStringLiteral("0"));
}

TEST_F(AnalytikaTest, OneValueForEveryRowAsksFirst) {
  ui.Answer({mrNo});
  // The arguments are the value, whether it is an estimate, the target column and whether to ask.
  // A No gives false and leaves the table as it was.
  EXPECT_FALSE(fa->DoplnAnalytiku(0.3, true, 4, true));
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Caption, QStringLiteral("Dotaz"));
  EXPECT_EQ(ui.Shown[0].Text,
            QStringLiteral("Chcete dosadit tento odhad do tabulky analytické metody opotřebení\u00A0?"));
  EXPECT_EQ(Model().Cells(4, 2), QStringLiteral("0"));

  ui.Answer({mrYes});
  EXPECT_TRUE(fa->DoplnAnalytiku(0.3, true, 4, true));
  for (int r : {1, 26, 30}) {
    EXPECT_EQ(Model().Cells(4, r), QStringLiteral("30 %")) << r;
    EXPECT_EQ(Model().Cells(5, r), QStringLiteral("30 %")) << r;
    EXPECT_DOUBLE_EQ(Model().Values(5, r), 0.3) << r;
  }
  // A plain value is cut to whole years in the text; no question without asking.
  EXPECT_TRUE(fa->DoplnAnalytiku(80.7, false, 5, false));
  // Shown collects the questions of the whole test: one answered No, one answered Yes and none for
  // this fill.
  EXPECT_EQ(ui.Shown.size(), 2);
  // 80.7 appears as 81, the nearest whole year. With the age still 0 the further life equals the
  // total, and years replace the 30 % in both columns.
  EXPECT_EQ(Model().Cells(5, 7), QStringLiteral("81"));
  EXPECT_EQ(Model().Cells(4, 7), QStringLiteral("81"));
}

TEST_F(AnalytikaTest, TheAgeFrameFillsTheTableThroughItsLink) {
  TFormularStari stari;
  QCheckBox analytika(&okno);
  analytika.setChecked(true);
  analytika.show();
  stari.Init(
      0, 80,
      [this](double AHodnota, bool AOdhad, int ASloupec, bool ADotaz) {
        return fa->DoplnAnalytiku(AHodnota, AOdhad, ASloupec, ADotaz);
      },
      &analytika);
  ui.Answer({mrYes, mrYes});
  // Text and Value are set together because the handler is called directly and nothing is typed.
  // The total goes in first, so that the year 1990 then gives a further life of 80 - 24 = 56. Each
  // change asks, hence the two answers.
  stari.edCelkova->setText(QStringLiteral("80"));
  stari.edCelkova->Value = 80;
  stari.edSDCChange(stari.edCelkova);
  stari.edStari->setText(QStringLiteral("1990"));
  stari.edStari->Value = 1990;
  stari.edSDCChange(stari.edStari);
  EXPECT_EQ(ui.Shown.size(), 2);
  EXPECT_EQ(Model().Cells(3, 12), QStringLiteral("1990"));
  EXPECT_EQ(Model().Cells(4, 12), QStringLiteral("56"));
  EXPECT_EQ(Model().Cells(5, 12), QStringLiteral("80"));
}

struct TPlneni {
  const char *Pripad;
  QString Text;
  bool Rozsah;
  QString OcCelkova;
};

TEST_F(AnalytikaTest, BulkFillOfTotalLife) {
  // The range is 80 to 105: its middle is 185 / 2, cut to 92, and its maximum 105. Without a range
  // the word has nothing to pick from and the 50 already in the cell stays, while a typed 70 needs
  // no range.
  const TPlneni pripady[] = {
      {"middle of the range, integer division", QStringLiteral("střední"), true, QStringLiteral("92")},
      {"maximum", QStringLiteral("maximální"), true, QStringLiteral("105")},
      {"no range from the window", QStringLiteral("maximální"), false, QStringLiteral("50")},
      {"a typed number", QStringLiteral("70"), false, QStringLiteral("70")},
  };
  for (const TPlneni &p : pripady) {
    // Puts 50 back before each case, so that an untouched cell can be told from one filled by the
    // case before.
    fa->DoplnAnalytiku(50, false, 5, false);
    fa->OnZivotnostKonstrukce = nullptr;
    if (p.Rozsah)
      fa->OnZivotnostKonstrukce = [](QObject *, int AKonstrukce, int &AMin, int &AMax) {
        // Rows beyond the list have a negative element number and get 0 to 0, which counts as no
        // range.
        AMin = AKonstrukce > 0 ? 80 : 0;
        AMax = AKonstrukce > 0 ? 105 : 0;
      };
    ui.Answer({mrYes});
    VDialogu([&](TAutomat &a) {
      a.cbCelkova->click();
      a.edCelkova->setFocus();
      a.edCelkova->lineEdit()->selectAll();
      // The test keyboard types plain letters only; a word is chosen.
      if (a.edCelkova->findText(p.Text) >= 0)
        a.edCelkova->setCurrentText(p.Text);
      else
        QTest::keyClicks(a.edCelkova->lineEdit(), p.Text);
      a.btOK->click();
    });
    fa->AutomatickeDoplneni();
    EXPECT_EQ(Model().Cells(5, 2), p.OcCelkova) << p.Pripad;
    // Beyond the listed elements the window's range is 0: the value stays.
    if (p.Rozsah) {
      EXPECT_EQ(Model().Cells(5, 28), QStringLiteral("50")) << p.Pripad;
    }
  }
}

TEST_F(AnalytikaTest, BulkFillOfAgeAndCompletionAfterConfirmation) {
  // No at the confirmation changes nothing.
  ui.Answer({mrNo});
  VDialogu([](TAutomat &a) {
    a.cbStari->click();
    a.edStari->setText(QStringLiteral("1990"));
    a.edStari->Value = 1990;
    a.btOK->click();
  });
  fa->AutomatickeDoplneni();
  EXPECT_EQ(Model().Cells(3, 2), QStringLiteral("0"));

  fa->DoplnAnalytiku(80, false, 5, false);
  ui.Answer({mrYes});
  VDialogu([](TAutomat &a) {
    EXPECT_TRUE(a.cbStupen->isVisibleTo(&a));
    a.cbStari->click();
    a.edStari->setText(QStringLiteral("1990"));
    a.edStari->Value = 1990;
    a.cbStupen->click();
    a.edStupen->setText(QStringLiteral("60"));
    a.edStupen->Value = 60;
    a.btOK->click();
  });
  fa->AutomatickeDoplneni();
  ASSERT_FALSE(ui.Shown.empty());
  EXPECT_EQ(ui.Shown.back().Text,
            QStringLiteral("Opravdu chcete dosadit zvolené hodnoty do tabulky analytické metody opotřebení\u00A0?"));
  for (int r : {1, 30}) {
    EXPECT_EQ(Model().Cells(3, r), QStringLiteral("1990")) << r;
    EXPECT_EQ(Model().Cells(4, r), QStringLiteral("56")) << r;
    EXPECT_EQ(Model().Cells(6, r), QStringLiteral("60")) << r;
  }
}

TEST_F(AnalytikaTest, TheFillDialogRefusesWhatIsOutOfRangeAndStaysOpen) {
  bool otevreny = false;
  TScriptedUserInterface::ExpectMessage(mtError, QStringLiteral("Maximální hodnota stupně dokončení je 100"));
  VDialogu([&](TAutomat &a) {
    a.cbStupen->click();
    a.edStupen->setFocus();
    a.edStupen->selectAll();
    // Typed by keyboard and without setting Value, so the number has to come out of the dialog's
    // own handling of the text.
    QTest::keyClicks(a.edStupen, QStringLiteral("120"));
    a.btOK->click();
    // Lets the refusal finish before the dialog is looked at; VDialogu closes it afterwards.
    QApplication::processEvents();
    otevreny = a.isVisible();
  });
  fa->AutomatickeDoplneni();
  EXPECT_TRUE(otevreny);
  EXPECT_EQ(Model().Cells(6, 2), QStringLiteral("100"));

  TScriptedUserInterface::ExpectMessage(mtError, kNeplatnyOdhad);
  VDialogu([&](TAutomat &a) {
    a.cbDalsi->click();
    a.edDalsi->setFocus();
    a.edDalsi->selectAll();
    QTest::keyClicks(a.edDalsi, QStringLiteral("130 %"));
    a.btOK->click();
    QApplication::processEvents();
    otevreny = a.isVisible();
  });
  fa->AutomatickeDoplneni();
  EXPECT_TRUE(otevreny);
}

TEST(Automat, FurtherAndTotalLifeExcludeEachOther) {
  TScriptedUserInterface ui;
  // The dialog is one shared instance. FormShow brings it to its starting state, whatever an
  // earlier test left in it.
  TAutomat &a = TAutomat::Instance();
  a.FormShow();
  for (QWidget *e : std::initializer_list<QWidget *>{a.edStari, a.edDalsi, a.edCelkova, a.edStupen})
    EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
  // setChecked does not emit clicked, so the click handler is called by hand after it.
  a.cbDalsi->setChecked(true);
  a.cbDalsiClick();
  EXPECT_TRUE(a.edDalsi->isEnabled());
  a.edCelkova->setCurrentText(QStringLiteral("80"));
  a.cbCelkova->setChecked(true);
  a.cbCelkovaClick();
  EXPECT_FALSE(a.cbDalsi->isChecked());
  EXPECT_FALSE(a.edDalsi->isEnabled());
  EXPECT_TRUE(a.edCelkova->isEnabled());
  a.cbCelkova->setChecked(false);
  a.cbCelkovaClick();
  EXPECT_EQ(a.edCelkova->currentText(), QStringLiteral("střední"));
  // A typed number, also as an estimate.
  a.edCelkova->setCurrentText(QStringLiteral("45 %"));
  a.edCelkovaExit();
  EXPECT_DOUBLE_EQ(a.HodnotaCelkova, 0.45);
  a.edCelkova->setCurrentText(QStringLiteral("120 %"));
  EXPECT_EQ(RaisedMessage([&] { a.edCelkovaExit(); }), kNeplatnyOdhad);
}

// One combination of the two modes under a decree, and what the frame must show for it. A width of
// -1 goes with a column the mode does not use, which is locked as well.
struct TRezim {
  bool Analytika, Rozestavena;
  int Decree;
  QString Titulek, Zamek;
  int SirkaStari, SirkaStupne;
  bool ZamcenoStari, ZamcenoStupen;
};

TEST_F(AnalytikaTest, ModesSetColumnsLocksAndThePageCaption) {
  // The completion column is 116 wide alone and 60 beside the life columns, and the short lock
  // caption appears when both modes are on. The last two rows differ in the decree alone, which
  // changes the word used for the building.
  const TRezim rezimy[] = {
      {true, true, kDecree441of2013, QStringLiteral("Anal. metoda opotřebení a rozestavěná stavba"),
       QStringLiteral("odemknout..."), 60, 60, false, false},
      {true, false, kDecree441of2013, QStringLiteral("Anal. metoda opotřebení"), QStringLiteral("odemknout pro úpravy"),
       60, -1, false, true},
      {false, true, kDecree441of2013, QStringLiteral("Rozestavěná stavba"), QStringLiteral("odemknout pro úpravy"), -1,
       116, true, false},
      {false, true, kDecree178of1994, QStringLiteral("Nedokončená stavba"), QStringLiteral("odemknout pro úpravy"), -1,
       116, true, false},
  };
  for (const TRezim &r : rezimy) {
    TDocumentState vyhlaska;
    vyhlaska.Decree(r.Decree);
    fa->SetAnalytika(r.Analytika);
    fa->SetRozestavena(r.Rozestavena);
    EXPECT_EQ(fa->TitulekZalozky(), r.Titulek);
    EXPECT_EQ(fa->cbRucne->text(), r.Zamek) << r.Titulek.toStdString();
    EXPECT_EQ(fa->Tabulka->sgTabulka->ColWidths(3), r.SirkaStari) << r.Titulek.toStdString();
    EXPECT_EQ(fa->Tabulka->sgTabulka->ColWidths(6), r.SirkaStupne) << r.Titulek.toStdString();
    for (int c : {3, 4, 5})
      EXPECT_EQ(Model().ProtectedCell(c, 2), r.ZamcenoStari) << r.Titulek.toStdString();
    EXPECT_EQ(Model().ProtectedCell(6, 2), r.ZamcenoStupen) << r.Titulek.toStdString();
  }
}

TEST_F(AnalytikaTest, LifeLabelAsksTheWindowForListedElementsOnly) {
  Jdi(3, 2);
  EXPECT_EQ(fa->laCelkovaZivotnostZivotnost->text(), QStringLiteral("?"));
  int asked = 0;
  fa->OnZivotnostKonstrukce = [&](QObject *, int AKonstrukce, int &AMin, int &AMax) {
    asked = AKonstrukce;
    AMin = 80;
    AMax = 105;
  };
  Jdi(3, 2);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(fa->laCelkovaZivotnostZivotnost->text(), QStringLiteral("80-105 let"));
  EXPECT_EQ(fa->laKonstrukce->text(), QStringLiteral("2. Svislé konstrukce"));
  Jdi(3, 28);
  // The callback would still answer 80 to 105, but row 28 lies beyond the 26 listed elements.
  EXPECT_EQ(fa->laCelkovaZivotnostZivotnost->text(), QStringLiteral("?"));
}

TEST_F(AnalytikaTest, SplitPartTakesTheLivesOfTheRowAboveAndUnsplitAsks) {
  Bunka(3, 3, QStringLiteral("30"), 30);
  Bunka(5, 3, QStringLiteral("90"), 90);
  Bunka(6, 3, QStringLiteral("70"), 70);
  Jdi(3, 3);
  fa->TabulkabtVlozitClick(nullptr);
  ASSERT_EQ(Model().RowCount(), 32);
  EXPECT_EQ(fa->Tabulka->sgTabulka->Row(), 4);
  // Number 0 marks a part that belongs to the element above it. The row that was 4 has moved to 5.
  EXPECT_EQ(CisloPrvku(Model(), 4), 0);
  EXPECT_EQ(Model().Cells(2, 4), QStringLiteral("0"));
  EXPECT_EQ(Model().Cells(3, 4), QStringLiteral("30"));
  EXPECT_EQ(Model().Cells(5, 4), QStringLiteral("90"));
  EXPECT_EQ(Model().Cells(6, 4), QStringLiteral("70"));
  EXPECT_EQ(Model().Values(7, 4), 0);
  // The number in the corner cell is the id given to the newest row. Init gave row 7 the id 7, so
  // a new id has to lie above that whole range to stay unique.
  EXPECT_EQ(Model().Values(0, 0), Model().GetRowID(4));
  EXPECT_GT(Model().GetRowID(4), 31);
  // The part has no share of its own.
  EXPECT_TRUE(Model().ProtectedCell(1, 4));
  EXPECT_FALSE(Model().GetZobrazovat(1, 4));
  EXPECT_TRUE(fa->Tabulka->btObebrat->isVisibleTo(fa));

  ui.Answer({mrNo});
  // The cursor stands on the part in row 4, yet the question names the element it belongs to.
  fa->TabulkabtObebratClick(nullptr);
  ASSERT_FALSE(ui.Shown.empty());
  EXPECT_EQ(ui.Shown.back().Text, QStringLiteral("Opravdu chcete zrušit rozdělení konstrukce \"3. Stropy\"\u00A0?"));
  EXPECT_EQ(ui.Shown.back().DefaultButton, mbNo);
  EXPECT_EQ(Model().RowCount(), 32);
  ui.Answer({mrYes});
  fa->TabulkabtObebratClick(nullptr);
  EXPECT_EQ(Model().RowCount(), 31);
  EXPECT_EQ(CisloPrvku(Model(), 4), 4);

  // Entries beyond the listed elements are split as well.
  Jdi(3, 28);
  fa->TabulkabtVlozitClick(nullptr);
  EXPECT_EQ(CisloPrvku(Model(), 29), 0);
  EXPECT_EQ(PrvniRadekPrvku(Model(), 29), 28);
}

TEST_F(AnalytikaTest, PartsSummingToOtherThanAHundredAreRefusedOnTheNextElement) {
  Jdi(2, 3);
  // Two parts go in below row 3: element 3 now takes rows 3 to 5, element 4 row 6 and element 5
  // row 7.
  fa->TabulkabtVlozitClick(nullptr);
  fa->TabulkabtVlozitClick(nullptr);
  Bunka(2, 3, QStringLiteral("30"), 30);
  Bunka(2, 4, QStringLiteral("60"), 60);
  Bunka(2, 5, QStringLiteral("9"), 9);
  Jdi(2, 5);
  bool can = true;
  // 30 + 60 + 9 = 99, and row 7 belongs to another element, so the sum is checked on this move.
  EXPECT_EQ(RaisedMessage([&] { fa->TabulkasgTabulkaSelectCell(nullptr, 2, 7, can); }),
            QStringLiteral("Nesprávné rozdělení, součet jednotlivých částí konstrukce není roven 100\u00A0%\u00A0!"));
  EXPECT_TRUE(fa->imSoucetCasti->isVisibleTo(fa));
  // Within the element the move is allowed.
  EXPECT_EQ(RaisedMessage([&] { fa->TabulkasgTabulkaSelectCell(nullptr, 2, 4, can); }),
            QStringLiteral("(nothing raised)"));
  // A part above 100 is refused when its cell is left.
  Bunka(2, 5, QStringLiteral("130"), 130);
  // The target is now in the same row. The limit of 100 for a single part applies even there,
  // unlike the check of the sum.
  Jdi(2, 5);
  EXPECT_EQ(RaisedMessage([&] { fa->TabulkasgTabulkaSelectCell(nullptr, 3, 5, can); }),
            QStringLiteral("Neplatná hodnota části podílu\u00A0!"));
}

TEST_F(AnalytikaTest, LeavingTheGridWithSharesNotSummingToOneIsRefusedForOtherControls) {
  Jdi(3, 2);
  // To a control of the frame: dropped.
  fa->cbRucne->setFocus();
  EXPECT_EQ(RaisedMessage([&] { fa->TabulkasgTabulkaExit(fa->Tabulka->sgTabulka); }),
            QStringLiteral("(nothing raised)"));
  // To another control of the window: refused, the grid gets the focus back.
  jiny->setFocus();
  EXPECT_EQ(RaisedMessage([&] { fa->TabulkasgTabulkaExit(fa->Tabulka->sgTabulka); }),
            QStringLiteral("Nesprávné stanovení objemových podílů, jejich součet není roven ") +
                FormatNumber(2, false, 2, 1) + QStringLiteral("\u00A0!"));
  // Shares summing to 1 pass.
  Bunka(1, 1, QStringLiteral("0.06"), 0.06);
  // Row 1 went from 0.04 to 0.06, which lifts the sum from 0.98 to 1.
  jiny->setFocus();
  EXPECT_EQ(RaisedMessage([&] { fa->TabulkasgTabulkaExit(fa->Tabulka->sgTabulka); }),
            QStringLiteral("(nothing raised)"));
}

TEST_F(AnalytikaTest, RecalculationTakesInTheEntriesBeyondTheList) {
  Bunka(1, 27, QStringLiteral("0.10"), 0.10);
  ui.Answer({mrYes});
  TScriptedUserInterface::ExpectMessage(mtInformation, QStringLiteral("Hodnoty objemových podílů byly přepočteny"));
  fa->PrepocitejObjemy();
  // 1.08 scaled to 1: 0.10 -> 0.093, the largest share, which gives back the
  // rounding remainder of 0.001.
  EXPECT_DOUBLE_EQ(Model().Values(1, 27), 0.092);
  // 0.04 / 1.08 rounds to 0.037 and 0.03 / 1.08 to 0.028. The rounded shares give 20 x 0.037 + 6 x
  // 0.028 + 0.093 = 1.001, hence the 0.001 taken off row 27.
  EXPECT_DOUBLE_EQ(Model().Values(1, 1), 0.037);
  EXPECT_NEAR(SoucetObjemu(Model(), 1), 1.0, 1e-9);
  EXPECT_EQ(fa->laSoucetObjemuSoucet->text(), QStringLiteral("1.00"));
  EXPECT_FALSE(fa->imSoucetObjemu->isVisibleTo(fa));
}

TEST_F(AnalytikaTest, UnlockingAsksAndOpensTheShares) {
  ui.Answer({mrNo});
  // Stands for a click by the user: the tick first, then the handler that asks. After a No the
  // tick must go again, or the box would claim an unlocking that did not happen.
  fa->cbRucne->setChecked(true);
  fa->cbRucneClick();
  EXPECT_FALSE(fa->cbRucne->isChecked());
  EXPECT_TRUE(Model().ProtectedCell(1, 3));
  ui.Answer({mrYes});
  fa->cbRucne->setChecked(true);
  fa->cbRucneClick();
  EXPECT_TRUE(fa->cbRucne->isChecked());
  EXPECT_FALSE(Model().ProtectedCell(1, 3));
}

// Store, load into a fresh frame, store again: the same bytes; the loaded
// table has the stored rows and its unlock box.
TEST_F(AnalytikaTest, StoredAndLoadedIntoAFreshFrameTheTableIsTheSame) {
  TDataModuleCore dm{QStringLiteral("ANALYTIKA.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("ANALYTIKA.va")};
  // Stores the frame in a new table and returns the bytes from the engine's memory. The table is
  // not written to the file here; it stays the engine's current one, and the load below reads it
  // from there, so no other table may be opened in between.
  const auto uloz = [&](TFormularAnalytika &Ramec) {
    int position = -1;
    int id = 0;
    dm.IOEngine.CreateTable(position, id, 1000);
    TFormularAnalytika::MakeDescriptor().Store(&Ramec, dm.IOEngine);
    return QByteArray(reinterpret_cast<const char *>(dm.IOEngine.Table().data()), dm.IOEngine.TableSize());
  };
  Jdi(3, 3);
  fa->TabulkabtVlozitClick(nullptr);
  Bunka(3, 2, QStringLiteral("1990"), 1990);
  {
    const QSignalBlocker blocker(fa->cbRucne);
    fa->cbRucne->setChecked(true);
  }
  const QByteArray prvni = uloz(*fa);

  TFormularAnalytika druhy;
  // The fresh frame starts with zero shares, so the shares in its stored bytes can match only if
  // the load brought them.
  druhy.Init(26, Nazvy30(), TDoubleArray(30, 0.0));
  // Marks the changes as coming from a load and not from the user. The flag is global, so it has
  // to be lowered right after.
  ItemWindowLoading = true;
  TFormularAnalytika::MakeDescriptor().Load(&druhy, dm.IOEngine, {});
  ItemWindowLoading = false;
  const TStringGridVModel &m = druhy.Tabulka->sgTabulka->Model();
  EXPECT_EQ(m.RowCount(), 32);
  EXPECT_EQ(CisloPrvku(m, 4), 0);
  EXPECT_EQ(m.Cells(3, 2), QStringLiteral("1990"));
  EXPECT_TRUE(druhy.cbRucne->isChecked());
  EXPECT_FALSE(m.ProtectedCell(1, 3)) << "refreshed after loading";
  EXPECT_EQ(uloz(druhy), prvni);
  dm.IOEngine.DestroyFile();
}

} // namespace
