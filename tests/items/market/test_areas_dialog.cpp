// The areas dialog: partial areas typed as expressions, summed, kept in the
// item's table and shown again; cancelling an edited list asks first.

#include "items/market/fmVymery.h"

#include "items/framework/uTabulka.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/frames/GridTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The field the dialog saves its table under. The tests read it back from the engine after the
// dialog closes, so the dialog and the checks must name the same field.
constexpr int kPole = kRoomTableIdent;

// Members are built in the order declared: the document builder takes the engine of the data
// module, so it must follow it. The dialogs are locals of the tests with Okno as parent, and so
// are gone before the fixture's window is.
class AreasDialog : public ::testing::Test {
protected:
  void SetUp() override {
    DocumentOpen = true;
    // The tests type and expect a decimal comma, as in "12,5*4" and "50,00".
    DecimalSeparatorChoice = 1;
    Okno.resize(300, 200);
    Okno.show();
  }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // Opens the dialog and returns its result: the total after saving, -1 after cancelling. Akce is
  // handed over before the modal call, which returns only once the dialog closes, so Akce has to
  // end with a click that closes it. Pozice goes in by reference, and a second opening uses
  // whatever position the first one left.
  double Zobraz(TVymery &D, int &Pozice, const std::function<void()> &Akce) {
    BehemModalu(D, Akce);
    return D.ZobrazTabulku(Pozice, kPole, QStringLiteral("Výměry podlaží"), QStringLiteral(" m2 "),
                           QStringLiteral("Podlaží"));
  }
  // Types into whatever has the focus, so the click on the cell must come first. The text is still
  // being edited afterwards: a test clicks another cell before it reads results or closes the
  // dialog.
  void Bunka(TVymery &D, int Col, int Row, const QString &Text) {
    KlikBunka(D.Tabulka->sgTabulka, Col, Row);
    PisDoFokusu(Text);
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("Vymery.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("Vymery.va")};
  QWidget Okno;
};

TEST_F(AreasDialog, TheFirstOpeningShowsOneRowAndAnUnchangedListSavesZero) {
  int pozice = doc.Table(kMarketRealEstateKind).Write();
  TVymery d(&Okno);
  const double celkem = Zobraz(d, pozice, [&] {
    const TStringGridV *g = d.Tabulka->sgTabulka;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Výměry podlaží [m2]"));
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Podlaží"));
    EXPECT_EQ(g->Cells(1, 0), QStringLiteral("Výměry"));
    EXPECT_EQ(g->Cells(2, 0), QStringLiteral("Celkem"));
    EXPECT_TRUE(g->ProtectedCell(2, 1));
    EXPECT_EQ(d.Tabulka->laCelkovaVymeraM2->text(), QStringLiteral(" m2 "));
    EXPECT_FALSE(d.Zmeneno());
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
  });
  // A saved empty list totals 0, which keeps it apart from the -1 of a cancelled one.
  EXPECT_EQ(celkem, 0);
  // Saved even unchanged.
  EXPECT_GE(dm.IOEngine.ReadInteger(kPole, -1, 1, -1), 3);
  EXPECT_TRUE(ui.Shown.isEmpty());
}

TEST_F(AreasDialog, ExpressionsAreEvaluatedSummedStoredAndShownAgain) {
  int pozice = doc.Table(kMarketRealEstateKind).Write();
  TVymery d(&Okno);
  const double celkem = Zobraz(d, pozice, [&] {
    const TStringGridV *g = d.Tabulka->sgTabulka;
    Bunka(d, 0, 1, QStringLiteral("1. NP"));
    Bunka(d, 1, 1, QStringLiteral("12,5*4"));
    // Leaving the edited cell completes the entry; only then are the row total, 12,5 x 4 = 50, and
    // the sum below the grid checked.
    KlikBunka(d.Tabulka->sgTabulka, 0, 1);
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("50,00"));
    EXPECT_DOUBLE_EQ(d.Tabulka->edCelkovaVymera->Value, 50);
    EXPECT_TRUE(d.Zmeneno());
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
  });
  EXPECT_DOUBLE_EQ(celkem, 50);

  // A new dialog has no cells of its own, so what it shows must come from the stored table.
  TVymery znovu(&Okno);
  const double zrusen = Zobraz(znovu, pozice, [&] {
    const TStringGridV *g = znovu.Tabulka->sgTabulka;
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("1. NP"));
    // The expression is kept as typed, not replaced by its value 50, so it can be edited again.
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("12,5*4"));
    EXPECT_DOUBLE_EQ(znovu.Tabulka->edCelkovaVymera->Value, 50);
    QTest::mouseClick(znovu.btStorno, Qt::LeftButton);
  });
  EXPECT_EQ(zrusen, -1);
  // Nothing was edited in the second dialog, so cancelling it closes without a question.
  EXPECT_TRUE(ui.Shown.isEmpty());
}

// A floor a row: the list holds as many as a building has.
TEST_F(AreasDialog, EveryFloorTakesARowOfItsOwn) {
  int pozice = doc.Table(kMarketRealEstateKind).Write();
  const QStringList podlazi = {QStringLiteral("1. PP"), QStringLiteral("1. NP"), QStringLiteral("2. NP"),
                               QStringLiteral("3. NP"), QStringLiteral("podkroví")};
  TVymery d(&Okno);
  const double celkem = Zobraz(d, pozice, [&] {
    for (int i = 0; i < podlazi.size(); ++i) {
      Bunka(d, 0, i + 1, podlazi[i]);
      // Row i + 1 holds (i + 1) x 10, so the five rows give 10 + 20 + 30 + 40 + 50 = 150.
      Bunka(d, 1, i + 1, QStringLiteral("%1*10").arg(i + 1));
    }
    KlikBunka(d.Tabulka->sgTabulka, 0, 1);
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
  });
  EXPECT_DOUBLE_EQ(celkem, 150);

  TVymery znovu(&Okno);
  Zobraz(znovu, pozice, [&] {
    for (int i = 0; i < podlazi.size(); ++i)
      EXPECT_EQ(znovu.Tabulka->sgTabulka->Cells(0, i + 1), podlazi[i]);
    EXPECT_DOUBLE_EQ(znovu.Tabulka->edCelkovaVymera->Value, 150);
    QTest::mouseClick(znovu.btStorno, Qt::LeftButton);
  });
}

TEST_F(AreasDialog, CancellingAnEditedListAsksFirst) {
  int pozice = doc.Table(kMarketRealEstateKind).Write();
  TVymery d(&Okno);
  // One answer for each click on cancel below: the first is refused, the second confirmed.
  ui.Answer({mrNo, mrYes});
  const double zrusen = Zobraz(d, pozice, [&] {
    Bunka(d, 1, 1, QStringLiteral("30"));
    KlikBunka(d.Tabulka->sgTabulka, 0, 1);
    QTest::mouseClick(d.btStorno, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible()) << "No keeps the dialog open";
    QTest::mouseClick(d.btStorno, Qt::LeftButton);
  });
  EXPECT_EQ(zrusen, -1);
  ASSERT_EQ(ui.Shown.size(), 2);
  EXPECT_TRUE(ui.Shown[0].Text.contains(QStringLiteral("Opravdu chcete zavřít formulář bez uložení údajů")))
      << ui.Shown[0].Text.toStdString();
  // Nothing was stored.
  EXPECT_EQ(dm.IOEngine.ReadInteger(kPole, -1, 1, -1), -1);
}

} // namespace
