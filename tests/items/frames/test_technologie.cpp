// The technological-equipment dialog worked as a user would: its columns, the
// description kept in the hidden column, the store on "Uložit" only and the
// closing question after a change.

#include "items/frames/fmTechnologie.h"
#include "items/framework/uKomentarOkno.h"
#include "items/framework/uTabulka.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/frames/GridTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The ident under which the dialog keeps its grid in the item's table; the tests read the stored
// cells back through it.
constexpr int kPole = 4344;

// Fixture that runs the equipment dialog modally against a working file of its own. A test writes
// a bare table, works the dialog from inside Zobraz, and then reads the stored grid straight from
// the engine to see what was or was not saved.
class Technologie : public ::testing::Test {
protected:
  void SetUp() override {
    DocumentOpen = true;
    // Starts as saved, so that a later false can only come from the store made in the test.
    DocumentSaved = true;
    DecimalSeparatorChoice = 1;
    Okno.resize(300, 200);
    Okno.show();
  }
  void TearDown() override {
    // A test may leave its hook set, with references to locals that no longer exist, so it is
    // dropped here for all of them.
    KomentarOkno = nullptr;
    dm.IOEngine.DestroyFile();
  }

  // The actions are registered first because ZobrazTabulku does not return until the dialog is
  // closed, so Akce has to close it. Pozice is taken by reference and is the position to use for
  // reading afterwards.
  void Zobraz(TTechnologie &D, int &Pozice, const std::function<void()> &Akce) {
    BehemModalu(D, Akce);
    D.ZobrazTabulku(Pozice, kPole);
  }
  // The text stays in the cell's editor until the next click elsewhere, so the last cell typed
  // needs one more click before its value is relied on.
  void Bunka(TTechnologie &D, int Col, int Row, const QString &Text) {
    KlikBunka(D.Tabulka->sgTabulka, Col, Row);
    PisDoFokusu(Text);
  }
  // Opens the table as a side effect, and the reads that follow it depend on that. It returns
  // header cell 1, -1 of the grid, which is 5 for this grid of five columns, or the default -1
  // when no grid was stored.
  int UlozenychRadku(int Pozice) {
    TVAIOEngine &e = dm.IOEngine;
    int id = 0, dalsi = 0;
    e.OpenTable(Pozice, id, dalsi);
    return e.ReadInteger(kPole, -1, 1, -1);
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("Technologie.va")};
  // Declared after dm because it is constructed with a reference to the engine inside it.
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("Technologie.va")};
  QWidget Okno;
};

TEST_F(Technologie, HasTheEquipmentColumns) {
  TTechnologie d(&Okno);
  const TStringGridV *g = d.Tabulka->sgTabulka;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Technologické zařízení"));
  EXPECT_EQ(g->ColCount(), 5);
  EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Pol.\r\nčíslo"));
  EXPECT_EQ(g->Cells(1, 0), QStringLiteral("Technologické zařízení"));
  EXPECT_TRUE(g->Cells(2, 0).startsWith(QStringLiteral("Pořizovací\r\nnáklady [")));
  EXPECT_EQ(g->Cells(3, 0), QStringLiteral("Opotřebení\r\n[%]"));
  EXPECT_EQ(g->ColWidths(0), 40);
  EXPECT_EQ(g->ColWidths(1), 400);
  EXPECT_EQ(g->ColWidths(2), 85);
  // The width of -1 takes the description column out of view, and the protection keeps it from
  // being typed into; the text gets there through the button only.
  EXPECT_EQ(g->ColWidths(4), -1);
  EXPECT_TRUE(g->ProtectedCell(4, 2));
  EXPECT_EQ(d.Tabulka->Kontrolni, 2);
  // Ties the description button to column 1, so it belongs to the row whose equipment name is
  // current.
  EXPECT_EQ(d.Tabulka->Prvek(1).Control, d.btPopis);
  EXPECT_EQ(d.btUlozit->text(), QStringLiteral("Uložit"));
  EXPECT_EQ(d.btStorno->text(), QStringLiteral("Storno"));
}

TEST_F(Technologie, TheListIsStoredOnlyOnSaveWithItsDescription) {
  int pozice = doc.Table(1021).Write();
  TTechnologie d(&Okno);
  QString titulek;
  KomentarOkno = [&](QWidget *, QString &Text, const QString &Titulek) {
    titulek = Titulek;
    Text = QStringLiteral("kotel 40 kW");
  };
  Zobraz(d, pozice, [&] {
    const TStringGridV *g = d.Tabulka->sgTabulka;
    EXPECT_FALSE(d.Zmeneno());
    Bunka(d, 0, 1, QStringLiteral("12345"));
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("1234")) << "the item number takes four characters";
    Bunka(d, 1, 1, QStringLiteral("Kotelna"));
    Bunka(d, 2, 1, QStringLiteral("150000"));
    Bunka(d, 3, 1, QStringLiteral("40"));
    // Does two things: it leaves column 3 so that the 40 is taken over, and it makes column 1
    // current, the column the description button goes with.
    KlikBunka(d.Tabulka->sgTabulka, 1, 1);
    EXPECT_TRUE(d.Zmeneno());
    QTest::mouseClick(d.btPopis, Qt::LeftButton);
    EXPECT_EQ(g->Cells(4, 1), QStringLiteral("kotel 40 kW"));
    QTest::mouseClick(d.btUlozit, Qt::LeftButton);
  });
  EXPECT_EQ(titulek, QStringLiteral("Popis technologického zařízení"));
  EXPECT_FALSE(DocumentSaved);
  TVAIOEngine &e = dm.IOEngine;
  // Must come before the reads below, since it is the call that opens the stored table.
  ASSERT_EQ(UlozenychRadku(pozice), 5);
  EXPECT_EQ(e.ReadText(kPole, QString(), 1, 1), QStringLiteral("Kotelna"));
  EXPECT_DOUBLE_EQ(e.ReadDouble(kPole, -1, 2, 1), 150000);
  EXPECT_DOUBLE_EQ(e.ReadDouble(kPole, -1, 3, 1), 40);
  EXPECT_EQ(e.ReadText(kPole, QString(), 4, 1), QStringLiteral("kotel 40 kW"));

  // Shown again, the row comes back and an untouched dialog closes without asking.
  TTechnologie znovu(&Okno);
  Zobraz(znovu, pozice, [&] {
    EXPECT_EQ(znovu.Tabulka->sgTabulka->Cells(1, 1), QStringLiteral("Kotelna"));
    EXPECT_EQ(znovu.Tabulka->sgTabulka->Cells(4, 1), QStringLiteral("kotel 40 kW"));
    EXPECT_FALSE(znovu.Zmeneno());
    QTest::mouseClick(znovu.btStorno, Qt::LeftButton);
  });
  // Covers both dialogs: neither the save nor the closing of the unchanged one raised a message.
  EXPECT_TRUE(ui.Shown.isEmpty());
}

TEST_F(Technologie, EscAfterAnEditAsksAndYesClosesWithoutStoring) {
  int pozice = doc.Table(1021).Write();
  TTechnologie d(&Okno);
  // Answers are used up in order: the first Escape gets No, the second Yes.
  ui.Answer({mrNo, mrYes});
  Zobraz(d, pozice, [&] {
    TStringGridV *g = d.Tabulka->sgTabulka;
    Bunka(d, 1, 1, QStringLiteral("Výtah"));
    // Ends the typing in column 1, so the Escape that follows is a wish to close the dialog and
    // not a key for the cell editor.
    KlikBunka(g, 0, 1);
    QTest::keyClick(g, Qt::Key_Escape);
    Pockej();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("Výtah")) << "No keeps the edits";
    QTest::keyClick(g, Qt::Key_Escape);
  });
  ASSERT_EQ(ui.Shown.size(), 2);
  EXPECT_TRUE(ui.Shown[0].Text.contains(QStringLiteral("Opravdu chcete zavřít formulář bez uložení údajů")));
  EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);
  // The default comes back, so no grid was written to the table.
  EXPECT_EQ(UlozenychRadku(pozice), -1);
}

TEST_F(Technologie, TheVisibleColumnsFitWithoutScrolling) {
  TTechnologie d(&Okno);
  d.Tabulka->sgTabulka->SetCells(0, 1, QStringLiteral("1"));
  d.Tabulka->sgTabulka->SetCells(1, 1, QStringLiteral("Kotelna"));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  Pockej();
  EXPECT_FALSE(d.Tabulka->sgTabulka->horizontalScrollBar()->isVisible());
  const QString snimek = qEnvironmentVariable("VALMIRA_SNIMEK");
  // The picture is saved only when the environment variable names a file; otherwise this step is
  // skipped.
  if (!snimek.isEmpty()) {
    EXPECT_TRUE(d.grab().save(snimek));
  }
  // The qualified call goes to the base class and passes by any closing question the dialog adds
  // for its changed cells.
  d.QDialog::done(QDialog::Rejected);
}

} // namespace
