// The progress window, the section choice and the index take-over dialog.

#include "app/shell/fmPrevzeniIndexu.h"
#include "app/shell/fmVyberOddilu.h"
#include "app/shell/uInf.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "ui/controls/uComboBoxV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Zobraz both shows the window and updates it while it is open, so the test calls it twice without
// hiding the window in between.
TEST(ProgressWindow, ShowsTheTextAndThePercentageAndIgnoresKeys) {
  TInformace window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Průběh akce"));
  EXPECT_EQ(window.laText->text(), QStringLiteral("Probíhá generování textu ocenění, moment prosím..."));
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  window.Zobraz(QStringLiteral("Probíhá generování odborného vyjádření, moment prosím..."), 40);
  // The Escape key below proves something only if the window is really on the screen, so the test
  // stops here if it never appears.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.Lista->value(), 40);
  EXPECT_EQ(window.laText->text(), QStringLiteral("Probíhá generování odborného vyjádření, moment prosím..."));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible()) << "a run cannot be closed by a key";
  // An empty text brings back the caption the window was constructed with, and 250 is held at the
  // end of the bar, 100.
  window.Zobraz(QString(), 250);
  EXPECT_EQ(window.Lista->value(), 100);
  EXPECT_EQ(window.laText->text(), QStringLiteral("Probíhá generování textu ocenění, moment prosím..."));
  window.Skryj();
  EXPECT_FALSE(window.isVisible());
}

// Shared by both fixtures below. The name is decoded as UTF-8 because the literals hold Czech
// letters.
TOddilPosudku Section(const char *Name, int Id) {
  TOddilPosudku s;
  s.NazevOddilu = QString::fromUtf8(Name);
  s.IDOddilu = Id;
  return s;
}

// The dialog takes its list and its selection from the globals set here, not from arguments. Id 9
// stands at position 1, so a result of 9 can only be a section's id and not a row number.
class SectionChoiceTest : public ::testing::Test {
protected:
  void SetUp() override {
    Sections = {Section("Pozemky", 4), Section("Stavby", 9), Section("Trvalé porosty", 2)};
    ActiveSectionId = 9;
  }
  // Runs Execute while Act works the dialog.
  int Run(const std::function<void()> &Act) {
    // The call is queued before Execute blocks and runs once the dialog processes events. Act must
    // close the dialog, otherwise Execute does not return and the test hangs.
    QTimer::singleShot(0, &Dialog, Act);
    return Dialog.Execute();
  }
  // Members are built in this order and destroyed in reverse, so Document exists for the whole
  // life of Dialog.
  TDocumentState Document;
  TVyberOddilu Dialog;
};

// The rows follow the order of Sections, while the selection is found by id: ActiveSectionId 9
// gives row 1.
TEST_F(SectionChoiceTest, ListsTheSectionsWithTheCurrentOneSelected) {
  Dialog.NactiOddily();
  ASSERT_EQ(Dialog.cbOddily->count(), 3);
  EXPECT_EQ(Dialog.cbOddily->itemText(2), QStringLiteral("Trvalé porosty"));
  EXPECT_EQ(Dialog.cbOddily->currentText(), QStringLiteral("Stavby"));
  EXPECT_EQ(Dialog.VybranyOddil(), 9);
}

// All runs use the same dialog. The first leaves row 2 selected, yet the second returns 9, so each
// Execute starts from ActiveSectionId again and not from the last choice.
TEST_F(SectionChoiceTest, ReturnsTheChosenSectionOrMinusOne) {
  EXPECT_EQ(Run([this] {
              Dialog.cbOddily->setCurrentIndex(2);
              Dialog.btOK->click();
            }),
            2);
  EXPECT_EQ(Run([this] { Dialog.btOK->click(); }), 9);
  // Row 0 would give id 4; Cancel discards it and returns -1.
  EXPECT_EQ(Run([this] {
              Dialog.cbOddily->setCurrentIndex(0);
              Dialog.btCancel->click();
            }),
            -1);
  // No current section: nothing is selected and OK chooses nothing.
  ActiveSectionId = 77;
  EXPECT_EQ(Run([this] { Dialog.btOK->click(); }), -1);
}

// ---------------------------------------------------------------- index take-over

class IndexTakeOverTest : public ::testing::Test {
protected:
  static constexpr int kA = 1;
  static constexpr int kB = 2;
  void SetUp() override {
    CreateProjectTable();
    Sections = {Section("A", kA), Section("B", kB)};
    ActiveSectionId = kA;
    LoadedSectionId = kA;
  }
  // The items are written through dm.IOEngine, so its file is destroyed before the next test fills
  // its own.
  void TearDown() override { dm.IOEngine.DestroyFile(); }
  // An item of section A; TakesOver: it takes its indexes over from another.
  int Item(int Kind, const char *Name, bool TakesOver, int Section = kA) {
    TTableBuilder t = doc.Table(Kind)
                          .Text(kItemNameIdent, QString::fromUtf8(Name))
                          .Int(kItemSectionIdent, Section)
                          .Bool(kIndexesByReferenceIdent, TakesOver);
    // The record is written first; its id is then what the tests compare with VybranaPolozka.
    t.Write();
    return t.Id();
  }
  QStringList Lines() const {
    QStringList out;
    for (int i = 0; i < Dialog.cbFunkcniCelek->count(); ++i)
      out << Dialog.cbFunkcniCelek->itemText(i);
    return out;
  }

  // The order matters: doc keeps working on the engine inside dm, so dm must be built before it
  // and destroyed after it.
  TDocumentState Document;
  TDataModuleCore dm{QStringLiteral("INDEXY.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("INDEXY.va")};
  TPrevzetiIndexu Dialog;
};

// Row 0 is the "..." entry for no choice. Budova 2 stands before Budova 10 although it was written
// later and plain text order would put "10" first. Pozemek is left out for its kind, Jinde for its
// section.
TEST_F(IndexTakeOverTest, TheOnlyItemWithItsOwnIndexesIsChosen) {
  Item(1000, "Budova 10", true);
  const int own = Item(1003, "Budova 2", false);
  Item(1011, "Byt", true);
  Item(1016, "Pozemek", false); // carries no index table
  Item(1000, "Jinde", false, kB);
  Dialog.NactiData();
  EXPECT_EQ(Lines(), (QStringList{QStringLiteral("..."), QStringLiteral("Budova 2"), QStringLiteral("Budova 10"),
                                  QStringLiteral("Byt")}));
  EXPECT_EQ(Dialog.cbFunkcniCelek->currentText(), QStringLiteral("Budova 2"));
  EXPECT_EQ(Dialog.VybranaPolozka(), own);
  EXPECT_TRUE(Dialog.cbPouzitOdkazy->isChecked());
  EXPECT_FALSE(Dialog.cbPouzitOdkazy->isEnabled());
  // The dialog is not open here, so isVisible would be false in any case; isHidden tells whether
  // the combo itself was hidden.
  EXPECT_FALSE(Dialog.cbFunkcniCelek->isHidden());

  // The user's choice is the combo's value.
  Dialog.cbFunkcniCelek->setCurrentIndex(3);
  EXPECT_EQ(Dialog.VybranaPolozka(), ComboObject(*Dialog.cbFunkcniCelek, 3));
}

// A choice is made for the user only when it is unambiguous. With no candidate, and later with
// two, row 0 stays selected and the result is negative.
TEST_F(IndexTakeOverTest, NoneOrSeveralItemsWithOwnIndexesChooseNothing) {
  Item(1000, "Budova", true);
  Dialog.NactiData();
  EXPECT_EQ(Dialog.cbFunkcniCelek->currentIndex(), 0);
  EXPECT_LT(Dialog.VybranaPolozka(), 0);

  // These join the item already stored. Two of the three now have their own indexes, and NactiData
  // must drop its earlier list and decide again.
  Item(1001, "Hala", false);
  Item(1002, "Most", false);
  Dialog.NactiData();
  EXPECT_EQ(Dialog.cbFunkcniCelek->currentText(), QStringLiteral("..."));
  EXPECT_LT(Dialog.VybranaPolozka(), 0);
}

TEST_F(IndexTakeOverTest, OkTakesOverStornoDoesNot) {
  const int own = Item(1000, "Budova", false);
  // Nothing is loaded or selected here: PrevezmiIndexy fills the list itself, and the only item
  // with its own indexes is already chosen when OK is clicked.
  QTimer::singleShot(0, &Dialog, [this] { Dialog.btOK->click(); });
  EXPECT_TRUE(Dialog.PrevezmiIndexy());
  EXPECT_EQ(Dialog.VybranaPolozka(), own);
  QTimer::singleShot(0, &Dialog, [this] { Dialog.btCancel->click(); });
  EXPECT_FALSE(Dialog.PrevezmiIndexy());
}

} // namespace
