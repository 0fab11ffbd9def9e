// The municipality check list: the sections of the current document type and
// decree, the pairs of section and municipality code that come in and go out,
// the current section that cannot be left out, and closing without saving.

#include "items/frames/uSeznamKU.h"

#include "decree/uIdPredpisu.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// GoogleTest finds these printers by the type of their argument, so they stand in the global
// namespace with the types and not in the unnamed one below.
inline void PrintTo(const QString &Text, std::ostream *Os) { *Os << '"' << Text.toStdString() << '"'; }
inline void PrintTo(const TOddilZUJ &Par, std::ostream *Os) { *Os << '(' << Par.IDOddilu << ", " << Par.ZUJ << ')'; }

namespace {

const QString kDotaz = QStringLiteral("Opravdu chcete zavřít formulář bez uložení údajů");

class SeznamObci : public ::testing::Test {
protected:
  TDocumentState Document;

  // Sections 1, 2 and 5 are official valuations under one decree; 3 is a
  // market valuation and 4 is under another decree. Section 1 is current.
  void SetUp() override {
    Document.DocumentType(dpUredni).Decree(kDecree441of2013);
    DocumentOpen = true;
    // The project table has to exist before the first `Oddil`, which opens it to write the
    // section's settings.
    CreateProjectTable();
    Oddil(1, "A. Pozemky Most", dpUredni, kDecree441of2013, "Most", 567027);
    Oddil(2, "B. Pozemky Bílina", dpUredni, kDecree441of2013, "Bílina", 567124);
    Oddil(3, "C. Tržní ocenění", dpTrzni, kDecree441of2013, "Litvínov", 567256);
    Oddil(4, "D. Starší předpis", dpUredni, kDecree3of2008, "Havraň", 567281);
    Oddil(5, "E. Pozemky Lom", dpUredni, kDecree441of2013, "Lom", 567299);
    // Both IDs name section 1, so it is the section whose row must stay checked.
    ActiveSectionId = LoadedSectionId = 1;
  }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // A section lives in two places: its name in `Sections`, its type, decree and municipality in
  // the project table. The settings go into the opened table, and `WriteTable` then puts it back
  // at the position it was opened from.
  void Oddil(int Id, const char *Nazev, int Druh, int Predpis, const char *Obec, int ZUJ) {
    TOddilPosudku s;
    s.IDOddilu = Id;
    s.NazevOddilu = QString::fromUtf8(Nazev);
    Sections.append(s);
    TDataOddilu data;
    data.Metodika = Druh;
    data.Vyhlaska = Predpis;
    data.NazevObce = QString::fromUtf8(Obec);
    data.ZUJ = ZUJ;
    int pozice = OpenProjectTable();
    WriteSectionSettings(data, Id);
    dm.IOEngine.WriteTable(pozice);
  }
  void ZmenZUJ(int Id, int ZUJ) {
    int pozice = OpenProjectTable();
    TDataOddilu data;
    // The settings are read first and only the code is replaced, so the type, decree and
    // municipality name are written back as they were.
    ReadSectionSettings(Id, data);
    data.ZUJ = ZUJ;
    WriteSectionSettings(data, Id);
    dm.IOEngine.WriteTable(pozice);
  }
  // Rows as "name|section text|checked".
  QStringList Radky() const {
    QStringList out;
    for (int i = 0; i < Dialog.lvSeznamKU->topLevelItemCount(); ++i) {
      const QTreeWidgetItem *r = Dialog.lvSeznamKU->topLevelItem(i);
      // The section ID comes first, then the two columns and an "x" for a checked row. The three
      // texts go in with one `arg` call, so a percent sign in a name is not taken for a
      // placeholder.
      out << QStringLiteral("%1|%2|%3|%4")
                 .arg(TSeznamKU::IDOddilu(*r))
                 .arg(r->text(0), r->text(1), r->checkState(0) == Qt::Checked ? QStringLiteral("x") : QString());
    }
    return out;
  }
  void Zaskrtni(int Radek, bool Ano) {
    Dialog.lvSeznamKU->topLevelItem(Radek)->setCheckState(0, Ano ? Qt::Checked : Qt::Unchecked);
  }
  // A click on the check box of a row, as the mouse gives it.
  void KlikNaZaskrtnuti(int Radek) {
    QTreeWidget *lv = Dialog.lvSeznamKU;
    const QRect r = lv->visualItemRect(lv->topLevelItem(Radek));
    // The point lies 10 pixels in from the row's left edge, where the check box is drawn. A click
    // further right would land on the text.
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
  }
  // Runs ZobrazSeznam while Akce works the dialog, which Akce closes.
  bool Zobraz(TOddilyZUJ &Pary, const std::function<void()> &Akce) {
    // Queued before the dialog opens, because `ZobrazSeznam` returns only after it closes. The
    // mouse steps need a dialog that is really on screen, hence the wait.
    QTimer::singleShot(0, &Dialog, [this, Akce] {
      if (!QTest::qWaitForWindowExposed(&Dialog))
        ADD_FAILURE() << "the dialog is not shown";
      Akce();
      // A dialog left open by the action would block the test run, so it is reported and closed by
      // the plain `QDialog` method, which asks nothing.
      if (Dialog.isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        Dialog.QDialog::done(QDialog::Rejected);
      }
    });
    return Dialog.ZobrazSeznam(Pary);
  }

  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("KU.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("KU.va")};
  TSeznamKU Dialog;
};

TEST_F(SeznamObci, ListsTheSectionsOfTheCurrentTypeAndDecreeWithTheCurrentOneChecked) {
  EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Obce ve vymezeném prostoru pro povrchovou těžbu"));
  EXPECT_EQ(Dialog.lvSeznamKU->headerItem()->text(0), QStringLiteral("Název obce"));
  EXPECT_EQ(Dialog.lvSeznamKU->headerItem()->text(1), QStringLiteral("Definována v oddílu"));
  EXPECT_EQ(Dialog.lvSeznamKU->columnWidth(1), 300);
  EXPECT_TRUE(Dialog.btUlozit->isDefault());
  // Even with no pairs the current section comes up checked, and that check does not count as a
  // change.
  Dialog.NactiData({});
  EXPECT_EQ(Radky(), (QStringList{"1|Most|[Oddíl \"A. Pozemky Most\"]|x", "2|Bílina|[Oddíl \"B. Pozemky Bílina\"]|",
                                  "5|Lom|[Oddíl \"E. Pozemky Lom\"]|"}));
  EXPECT_FALSE(Dialog.Zmeneno());
}

// One set of incoming pairs, the rows they should check, and the pairs that saving at once should
// return.
struct TParyCase {
  const char *Nazev;
  TOddilyZUJ Vstup;
  QStringList Zaskrtnute; // the names of the checked rows
  TOddilyZUJ Vystup;      // what an unchanged list gives back
};

class ParyKU : public SeznamObci, public ::testing::WithParamInterface<TParyCase> {};

TEST_P(ParyKU, APairChecksItsRowOnlyWhileTheSectionStillHasThatCode) {
  Dialog.NactiData(GetParam().Vstup);
  QStringList zaskrtnute;
  for (int i = 0; i < Dialog.lvSeznamKU->topLevelItemCount(); ++i)
    if (Dialog.lvSeznamKU->topLevelItem(i)->checkState(0) == Qt::Checked)
      zaskrtnute << Dialog.lvSeznamKU->topLevelItem(i)->text(0);
  EXPECT_EQ(zaskrtnute, GetParam().Zaskrtnute);
  // Starts with a pair that belongs to no section, so the comparison fails if `UlozData` adds to
  // the list and does not replace it.
  TOddilyZUJ vystup{{77, 77}};
  Dialog.UlozData(vystup);
  EXPECT_EQ(vystup, GetParam().Vystup);
}

// A pair needs both its parts to match: {2, 999999} leaves Bílina unchecked because section 2 now
// has 567124. The first member also names the test, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Pripady, ParyKU,
    ::testing::Values(TParyCase{"NoPairs", {}, {"Most"}, {{1, 567027}}},
                      TParyCase{"AMatchingPair", {{5, 567299}}, {"Most", "Lom"}, {{1, 567027}, {5, 567299}}},
                      TParyCase{"ACodeThatChangedSince", {{2, 999999}}, {"Most"}, {{1, 567027}}},
                      // Sections of another document type or decree, and sections that are gone, are dropped.
                      TParyCase{"PairsOfOtherSectionsAreDropped",
                                {{3, 567256}, {4, 567281}, {9, 1}, {2, 567124}},
                                {"Most", "Bílina"},
                                {{1, 567027}, {2, 567124}}}),
    [](const auto &info) { return std::string(info.param.Nazev); });

TEST_F(SeznamObci, SavingGivesTheCheckedRowsInListOrderWithTheCodesTheyHaveNow) {
  Dialog.NactiData({});
  // Row 2 is section 5 and row 1 is section 2. They are checked in reverse, so a result in order
  // of checking would show.
  Zaskrtni(2, true);
  Zaskrtni(1, true);
  // While the list was open, one section changed its municipality and another one was removed.
  ZmenZUJ(5, 567300);
  // Index 1 is section 2. Its row is still in the list and checked, but saving must leave it out.
  // Section 5 goes out with its new code, 567300.
  Sections.removeAt(1);
  TOddilyZUJ pary;
  Dialog.UlozData(pary);
  EXPECT_EQ(pary, (TOddilyZUJ{{1, 567027}, {5, 567300}}));
}

TEST_F(SeznamObci, TheCurrentSectionCannotBeUnchecked) {
  Dialog.NactiData({});
  Dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
  KlikNaZaskrtnuti(0);
  EXPECT_EQ(Dialog.lvSeznamKU->topLevelItem(0)->checkState(0), Qt::Checked);
  // The same click on row 1 does change its box, which proves that the click on row 0 hit a box
  // and was refused.
  KlikNaZaskrtnuti(1);
  EXPECT_EQ(Dialog.lvSeznamKU->topLevelItem(1)->checkState(0), Qt::Checked);
  KlikNaZaskrtnuti(1);
  EXPECT_EQ(Dialog.lvSeznamKU->topLevelItem(1)->checkState(0), Qt::Unchecked);
  // Row 1 is unchecked again, as it was loaded, yet the list still counts as changed.
  EXPECT_TRUE(Dialog.Zmeneno());
  // Hidden and not closed, so the change brings no question at the end of the test.
  Dialog.hide();
}

TEST_F(SeznamObci, ClosingWithoutSavingAfterAChangeAsksAndNoKeepsTheChecks) {
  TOddilyZUJ pary{{5, 567299}};
  // Untouched, the list closes without a question and the pairs stay.
  EXPECT_FALSE(Zobraz(pary, [this] { QTest::mouseClick(Dialog.btStorno, Qt::LeftButton); }));
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_EQ(pary, (TOddilyZUJ{{5, 567299}}));

  EXPECT_FALSE(Zobraz(pary, [this] {
    KlikNaZaskrtnuti(1);
    // The answer must be waiting before the key is sent, because the question is asked and
    // answered within that one call.
    ui.Answer({mrNo});
    QTest::keyClick(Dialog.lvSeznamKU, Qt::Key_Escape);
    ASSERT_EQ(ui.Shown.size(), 1);
    EXPECT_TRUE(ui.Shown[0].Text.contains(kDotaz));
    EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
    EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(Radky().at(1), QStringLiteral("2|Bílina|[Oddíl \"B. Pozemky Bílina\"]|x"));
    ui.Answer({mrYes});
    QTest::mouseClick(Dialog.btStorno, Qt::LeftButton);
  }));
  // The caller's pairs stay as they were, although row 1 was checked when the dialog closed.
  EXPECT_EQ(pary, (TOddilyZUJ{{5, 567299}}));

  // Saved, with no question.
  EXPECT_TRUE(Zobraz(pary, [this] {
    // Each showing starts from the pairs, so the check from the cancelled one is gone and this
    // click sets it anew. Had it survived, the click would clear it and section 2 would be missing
    // below.
    KlikNaZaskrtnuti(1);
    QTest::mouseClick(Dialog.btUlozit, Qt::LeftButton);
  }));
  // Still the two questions from the cancelled showing: saving adds none.
  EXPECT_EQ(ui.Shown.size(), 2);
  EXPECT_EQ(pary, (TOddilyZUJ{{1, 567027}, {2, 567124}, {5, 567299}}));
}

TEST_F(SeznamObci, WithoutAProjectTableTheListIsEmpty) {
  // The sections remain in `Sections` and section 1 is still current, but without their settings
  // no row can be made, not even the current one. Saving then empties the caller's pairs.
  dm.IOEngine.DeleteTable(dm.IOEngine.FindTableByTag(kProjectTableTag));
  Dialog.NactiData({{1, 567027}});
  EXPECT_EQ(Dialog.lvSeznamKU->topLevelItemCount(), 0);
  TOddilyZUJ pary{{1, 567027}};
  Dialog.UlozData(pary);
  EXPECT_TRUE(pary.isEmpty());
}

TEST(SeznamObciProgramu, IsMadeOnceAndKept) {
  TSeznamKU &prvni = SeznamKU();
  // The addresses are compared, so a second call that built a new list would fail even if both
  // looked alike.
  EXPECT_EQ(&SeznamKU(), &prvni);
  EXPECT_EQ(prvni.objectName(), QStringLiteral("SeznamKU"));
}

} // namespace
