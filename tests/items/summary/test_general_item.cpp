// The general item window: what a new one offers and proposes, which
// controls show for its type and reference, its item table, the refill of
// the reference list when it becomes active, and the currency word.

#include "decree/uIdPredpisu.h"
#include "storage/document/uIOStroj.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unSystem.h"
#include "tests/items/summary/SummaryWindowsTest.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Most of the tests follow one reference through the window: the combo offers items as text with
// an id behind it, a choice puts the id into Value, storing writes it as a single reference line,
// and loading looks the item up again. The rest check which controls appear, the limit on a typed
// price and the currency word. The combo is filled when the window loads and again on
// FormActivate, so an item written in between is not offered yet. Choose stands in for a user's
// selection and has to be used where the window should react to one.
class GeneralItemTest : public SummaryWindowsTest {
protected:
  static QStringList Lines(const TComboBoxV *Combo) {
    QStringList lines;
    for (int i = 0; i < Combo->count(); ++i)
      lines << Combo->itemText(i);
    return lines;
  }
  // True only when all three parts are visible, so a single hidden label is enough to make it
  // false.
  static bool PriceShown(const TObecne &W) {
    return W.laCena->isVisibleTo(&W) && W.edCena->isVisibleTo(&W) && W.laCena2->isVisibleTo(&W);
  }
  static bool ReferenceShown(const TObecne &W) {
    return W.laReference->isVisibleTo(&W) && W.cbReference->isVisibleTo(&W) && W.cbVypocetPolozky->isVisibleTo(&W);
  }
  static void Choose(TComboBoxV *Combo, const QString &Text) {
    const int index = Combo->findText(Text);
    // This assertion leaves only the helper, not the test that called it; the caller's own checks
    // still run.
    ASSERT_GE(index, 0) << Text.toStdString();
    Combo->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so it is
    // emitted by hand.
    Q_EMIT Combo->activated(index);
  }
};

TEST_F(GeneralItemTest, ANewItemOffersTheValuationItemsOfEverySectionAndReferencesNothing) {
  const TItem garage = Item(kFamilyHouseKind, QStringLiteral("2. Garáž"));
  const TItem house = Item(kFamilyHouseKind, QStringLiteral("10. Dům"));
  const TItem group = Container(kGroupKind, QStringLiteral("1. Skupina"), {});
  Item(1100, QStringLiteral("Úvod"));
  const TItem land = Item(1016, QStringLiteral("1. Pozemek"), kOtherSection);

  const auto window = New<TObecne>();
  const QStringList lines = Lines(window->cbReference);
  // The empty choice, three items of the own section, the heading of the other section and its one
  // item make six. The item of kind 1100 and the window's own item are left out.
  ASSERT_EQ(lines.size(), 6) << lines.join(u'|').toStdString();
  EXPECT_EQ(lines.first(), QStringLiteral("..."));
  const QString otherSection = QStringLiteral("[Oddíl \"Pozemky\"]");
  // A section heading is a line too and carries a negative number instead of a table id: -4096 - 2
  // = -4098 for the second section. Lines below it repeat the heading as a prefix.
  const QList<std::pair<QString, int>> expected = {{QStringLiteral("2. Garáž"), garage.Id},
                                                   {QStringLiteral("10. Dům"), house.Id},
                                                   {QStringLiteral("1. Skupina"), group.Id},
                                                   {otherSection, -4096 - kOtherSection},
                                                   {otherSection + QStringLiteral(" 1. Pozemek"), land.Id}};
  for (const auto &[text, reference] : expected) {
    const int index = window->cbReference->findText(text);
    // Index 0 is the empty choice, so a real line has to be found at 1 or later.
    ASSERT_GE(index, 1) << text.toStdString();
    EXPECT_EQ(ComboObject(*window->cbReference, index), reference) << text.toStdString();
  }
  // Sorted after the empty choice; the item itself is not offered.
  for (int i = 2; i < lines.size(); ++i)
    EXPECT_LE(CzechCollator().compare(lines[i - 1], lines[i]), 0) << lines[i].toStdString();
  EXPECT_EQ(window->cbReference->currentIndex(), 0);
  // The empty choice stands for no reference and gives -1, a number no heading in this list has.
  EXPECT_EQ(window->cbReference->Value, -1);

  EXPECT_EQ(window->cbTyp->currentIndex(), 0);
  EXPECT_EQ(window->edCena->Value, 0);
  EXPECT_FALSE(window->edCena->text().isEmpty());
  EXPECT_TRUE(window->cbVypocetPolozky->isChecked());
  EXPECT_EQ(window->laCena2->text(), QStringLiteral("Kč"));
  EXPECT_EQ(window->PopisPolozky->idObjektu, kGeneralItemKind);
  EXPECT_TRUE(PriceShown(*window));
  EXPECT_FALSE(ReferenceShown(*window));
}

TEST_F(GeneralItemTest, OnlyAValuationItemWithoutReferenceHasATypedPrice) {
  const auto window = New<TObecne>();
  // The price appears in one of the six combinations, type 0 without a reference. The reference
  // controls follow the check box alone, whatever the type.
  const struct {
    int Type;
    bool ByReference;
    bool Price;
  } cases[] = {{0, false, true}, {0, true, false},  {1, false, false},
               {1, true, false}, {2, false, false}, {2, true, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Type << ' ' << c.ByReference);
    window->cbTyp->setCurrentIndex(c.Type);
    window->cbPolozkaOdkazem->setChecked(c.ByReference);
    EXPECT_TRUE(window->cbPolozkaOdkazem->isVisibleTo(window.get()));
    EXPECT_EQ(ReferenceShown(*window), c.ByReference);
    EXPECT_EQ(PriceShown(*window), c.Price);
  }
}

// A price beyond what the sums and the price in words hold exactly is refused
// where it is typed, and the price stays as it was.
TEST_F(GeneralItemTest, APriceTooLargeToAddAndWriteInWordsIsRefused) {
  const auto window = New<TObecne>();
  // Keys and focus need a window that is really shown and active; otherwise the edit would not
  // receive the focus and hasFocus() would fail.
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const auto zadej = [&](const QString &Text) {
    window->edCena->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Selecting the whole text first makes the typed digits replace the old price instead of being
    // added to it.
    QTest::keyClick(window->edCena, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->edCena, Text);
    // Tab leaves the field, and the typed price is judged at that point. The rounds of event
    // handling after it let queued work finish, including work queued by earlier events.
    QTest::keyClick(window->edCena, Qt::Key_Tab);
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  };
  zadej(QStringLiteral("845000"));
  EXPECT_EQ(window->edCena->Value, 845000);
  // Announced before the typing, since the message comes up while the Tab is handled.
  ui.ExpectMessage(mtError);
  zadej(QStringLiteral("99999999999999999999999"));
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text, QStringLiteral("Číslo je příliš velké ! Největší přípustná hodnota je 999 999 999 999."));
  // The valid price from the first entry is back, and the focus has stayed in the field despite
  // the Tab.
  EXPECT_EQ(window->edCena->Value, 845000);
  EXPECT_TRUE(window->edCena->hasFocus());
}

TEST_F(GeneralItemTest, TheChosenReferenceIsStoredAndSelectedAgainWhileItsItemExists) {
  const TItem garage = Item(kFamilyHouseKind, QStringLiteral("2. Garáž"));
  Item(kFamilyHouseKind, QStringLiteral("3. Dům"));
  const auto window = New<TObecne>();
  window->cbPolozkaOdkazem->setChecked(true);
  Choose(window->cbReference, QStringLiteral("2. Garáž"));
  EXPECT_EQ(window->cbReference->Value, garage.Id);
  ASSERT_TRUE(StoreItemWindow(*window, true));

  const TStoredList reference = StoredList(window->PoziceVSouboru());
  // The reference is stored as a list of one line with both the name and the table id of the item.
  EXPECT_EQ(reference.Count, 1);
  EXPECT_EQ(reference.Texts, QStringList{QStringLiteral("2. Garáž")});
  EXPECT_EQ(reference.Numbers, QList<int>{garage.Id});

  const auto again = Loaded<TObecne>(window->PoziceVSouboru());
  EXPECT_EQ(again->cbReference->currentText(), QStringLiteral("2. Garáž"));
  EXPECT_EQ(again->cbReference->Value, garage.Id);

  ASSERT_TRUE(DeleteItemTables(garage.Position, kSection));
  const auto orphan = Loaded<TObecne>(window->PoziceVSouboru());
  // Index -1 means that nothing is selected, unlike index 0, the deliberate empty choice. Value
  // still holds the id of the deleted item, so the reference is not silently dropped by loading.
  EXPECT_EQ(orphan->cbReference->currentIndex(), -1);
  EXPECT_EQ(orphan->cbReference->Value, garage.Id);
}

TEST_F(GeneralItemTest, ATableInTheLayoutLoadsIntoTheControls) {
  const TItem garage = Item(kFamilyHouseKind, QStringLiteral("2. Garáž"));
  const TItem full = Write(Table(kGeneralItemKind, QStringLiteral("4. Příloha"))
                               .Text(kTypeChoiceIdent, QStringLiteral("příloha"))
                               .Int(kTypeChoiceIdent, 1)
                               .Bool(kPriceByReferenceIdent, true)
                               .Bool(kShowCalculationIdent, false)
                               .Int(kItemReferencesIdent, 1, 0, -1)
                               .Text(kItemReferencesIdent, QStringLiteral("2. Garáž"), 0, 0)
                               .Int(kItemReferencesIdent, garage.Id, 0, 0)
                               .Text(kPriceIdent, QStringLiteral("-1 500"))
                               .Double(kPriceIdent, -1500));
  const auto window = Loaded<TObecne>(full.Position);
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("4. Příloha"));
  EXPECT_EQ(window->cbTyp->currentIndex(), 1);
  EXPECT_TRUE(window->cbPolozkaOdkazem->isChecked());
  EXPECT_FALSE(window->cbVypocetPolozky->isChecked());
  EXPECT_EQ(window->cbReference->currentText(), QStringLiteral("2. Garáž"));
  EXPECT_EQ(window->cbReference->Value, garage.Id);
  // The price is loaded even though type 1 with a reference hides it, as the visibility checks
  // below show.
  EXPECT_EQ(window->edCena->text(), QStringLiteral("-1 500"));
  EXPECT_EQ(window->edCena->Value, -1500);
  EXPECT_TRUE(ReferenceShown(*window));
  EXPECT_FALSE(PriceShown(*window));
  EXPECT_EQ(Loaded<TObecne>(full.Position, true)->edNazev->text(), QStringLiteral("4. Příloha - kopie"));

  // Only the name: the defaults of the layout. Without a type it is an
  // item of the valuation with its price, as the report prices it.
  const auto bare = Loaded<TObecne>(Item(kGeneralItemKind, QStringLiteral("5. Položka")).Position);
  EXPECT_EQ(bare->cbTyp->currentIndex(), 0);
  EXPECT_EQ(bare->cbTyp->currentText(), QStringLiteral("položka ocenění"));
  EXPECT_FALSE(bare->cbPolozkaOdkazem->isChecked());
  EXPECT_TRUE(bare->cbVypocetPolozky->isChecked());
  // A missing price leaves the field blank with the value 0, whereas a new item shows a text for
  // its zero price.
  EXPECT_EQ(bare->edCena->text(), QString());
  EXPECT_EQ(bare->edCena->Value, 0);
  EXPECT_EQ(bare->cbReference->currentText(), QStringLiteral("..."));
  EXPECT_TRUE(PriceShown(*bare));
}

TEST_F(GeneralItemTest, ActivationOffersItemsMadeMeanwhileAndKeepsTheChoice) {
  const TItem garage = Item(kFamilyHouseKind, QStringLiteral("2. Garáž"));
  const auto window = New<TObecne>();
  Choose(window->cbReference, QStringLiteral("2. Garáž"));
  Item(kFamilyHouseKind, QStringLiteral("1. Kůlna"));
  // The list still dates from loading, so the shed written afterwards is missing from it.
  EXPECT_EQ(window->cbReference->findText(QStringLiteral("1. Kůlna")), -1);
  // Called directly because this window is not shown and gets no activation of its own.
  window->FormActivate();
  EXPECT_GE(window->cbReference->findText(QStringLiteral("1. Kůlna")), 1);
  EXPECT_EQ(window->cbReference->currentText(), QStringLiteral("2. Garáž"));
  EXPECT_EQ(window->cbReference->Value, garage.Id);
}

TEST_F(GeneralItemTest, ThePriceCarriesTheCurrencyOfTheDecree) {
  // The decree alone does not decide: the 1992 decree gives "Kčs" with dpUredni but "Kč" with
  // dpTrzni.
  const struct {
    int Type;
    int Decree;
    const char *Currency;
  } cases[] = {
      {dpUredni, kDecree611of1992, "Kčs"}, {dpUredni, kDecree441of2013, "Kč"}, {dpTrzni, kDecree611of1992, "Kč"}};
  const auto window = Made<TObecne>();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Currency);
    Document.DocumentType(c.Type).Decree(c.Decree);
    // The same window serves all the cases, so it has to be told that the document has changed
    // before its label is read.
    window->ZmenaVyhlasky();
    EXPECT_EQ(window->laCena2->text(), QString::fromUtf8(c.Currency));
  }
}

} // namespace
