// The item-kind chooser: its lists per document type and decree, the
// paragraph before each name, and the chosen kind as the modal result.

#include "app/shell/fmVyberDruhu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uSeznamPredpisu.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uParagrafy.h"
#include "persistence/layout/ItemWindowKinds.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

// The replacement keeps the no-break spaces visible in the literals, while the comparisons with
// the list texts stay exact: an ordinary space after a paragraph sign would fail.
QString T(const char *Utf8) { return QString::fromUtf8(Utf8).replace(QLatin1Char('~'), QChar(0x00A0)); }

// Order and duplicates are kept, since the tests below check both the position of a kind and how
// often it occurs.
std::vector<int> Kinds(const QVector<TNabizenyDruh> &List) {
  std::vector<int> kinds;
  for (const TNabizenyDruh &d : List)
    kinds.push_back(d.Druh);
  return kinds;
}

QString TextOf(const QVector<TNabizenyDruh> &List, int Kind) {
  for (const TNabizenyDruh &d : List)
    if (d.Druh == Kind)
      return d.Text;
  return QStringLiteral("<none>");
}

bool Offers(const QVector<TNabizenyDruh> &List, int Kind) { return TextOf(List, Kind) != QStringLiteral("<none>"); }

class ChooserTest : public ::testing::Test {
protected:
  // CostValue is written on each call, also when false, so a section set up earlier in the same
  // loop does not leave its cost value behind.
  void Section(int DocumentType, int Decree, int Regime = 0, bool CostValue = false) {
    Document.DocumentType(DocumentType).Decree(Decree).Regime(Regime);
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = CostValue; });
  }
  // Every section the chooser has lists for: each document type with its
  // regimes, under every decree where the type takes one, with and without
  // the cost value; Visit runs with the section set.
  void ForEverySection(const std::function<void(int Type, int Regime, const QString &Where)> &Visit) {
    // Per decree of the register this gives 8 pairs of type and regime (1 + 4 + 1 + 1 + 1), each
    // with and without the cost value, so 16 visits. A new document type or regime must be added
    // here, or the two tests that use ForEverySection will not see it.
    const struct {
      int Type;
      std::vector<int> Regimes;
      bool AnyDecree;
    } types[] = {
        {dpUredni, {0}, true},
        {dpMajetekStatu, {0, kPrinciples14Feb2008, kPrinciples30Jan2009, kProcedures1Apr2010}, true},
        {dpTrzni, {0}, false},
        {dpMakler, {0}, false},
        {dpSmernaHodnota, {0}, false},
    };
    for (const auto &t : types)
      for (int regime : t.Regimes)
        for (const TRegisterEntry &decree : kDecreeRegister)
          for (bool costValue : {false, true}) {
            // Types that take no decree are visited once per register entry with the same 441/2013
            // section. Where still names the entry of the loop, so for these types the decree in a
            // failure message is not the one in force.
            Section(t.Type, t.AnyDecree ? decree.Id : kDecree441of2013, regime, costValue);
            Visit(t.Type, regime,
                  QStringLiteral("type %1 regime %2 decree %3 cost value %4")
                      .arg(t.Type)
                      .arg(regime)
                      .arg(QString::fromLatin1(decree.Name))
                      .arg(costValue));
          }
  }
  TDocumentState Document;
};

TEST_F(ChooserTest, ListsPerDocumentTypeAndDecree) {
  // "~" stands for a no-break space.
  const struct {
    const char *Name;
    int Type, Decree, Regime;
    bool CostValue;
    // The exact length of the list: an entry added to or dropped from a list changes it even when
    // the first, last and checked entries stay the same.
    int Count;
    const char *First, *Last;
    int Kind; // one more entry to check
    const char *Text;
  } cases[] = {
      {"official 182/1988", dpUredni, kDecree182of1988, 0, false, 15, "§~2 - Rodinný domek", "§~17 - Okrasné dřeviny",
       1016, "§~14 - Pozemek"},
      {"official 316/1990", dpUredni, kDecree316of1990, 0, false, 18, "§~2 - Rodinný domek", "§~17 - Okrasné dřeviny",
       1058, "§~11 odst. 1 - Provozní a zemědělská stavba obytná část"},
      {"official 40/1991", dpUredni, kDecree40of1991, 0, false, 20, "§~2 - Rodinný domek", "§~17 - Okrasné dřeviny",
       1013, "§~13a - Stavba určená k demolici"},
      {"official 393/1991", dpUredni, kDecree393of1991, 0, false, 23, "§~2 - Rodinný domek", "§~18 - Okrasné rostliny",
       1061, "§~17 - Náhrada za dočasné užívání pozemku"},
      {"official 110/1992", dpUredni, kDecree110of1992, 0, false, 23, "§~2 - Rodinný domek", "§~18 - Okrasné rostliny",
       1059, "§~15 - Lesní pozemek"},
      {"official 611/1992", dpUredni, kDecree611of1992, 0, false, 23, "§~2 - Rodinný domek", "§~18 - Okrasné rostliny",
       1061, "§~17 - Sjednané nájemné za nájem pozemku"},
      {"official 178/1994", dpUredni, kDecree178of1994, 0, false, 29, "§~4 - Budova", "§~34 - Okrasné rostliny", 1015,
       "§~20 a §~21 - Domy s nájemnímy byty"},
      {"official 279/1997", dpUredni, kDecree279of1997, 0, false, 31, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1018, "§~25 - Lesní pozemek a nelesní pozemek s lesním porostem"},
      {"official 279/1997, cost value", dpUredni, kDecree279of1997, 0, true, 30, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1011, "§~13 - Byt a nebytový prostor v budově či hale"},
      {"official 540/2002", dpUredni, kDecree540of2002, 0, false, 33, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1015, "§~21 a §~22 (§~23 a §~24) - Výnosový způsob"},
      {"official 452/2003", dpUredni, kDecree452of2003, 0, false, 34, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1035,
       "§~26a - Rekreační chata a zahrádkářská chata (porovnávací způsob)"},
      {"official 640/2004", dpUredni, kDecree640of2004, 0, false, 34, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1011, "§~13 - Byt a nebytový prostor v budově či hale"},
      {"official 617/2006", dpUredni, kDecree617of2006, 0, false, 35, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1036, "§~37a - Ocenění lesního porostu zjednodušeným způsobem"},
      {"official 617/2006, cost value", dpUredni, kDecree617of2006, 0, true, 32, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1011, "§~13 - Byt a nebytový prostor"},
      {"official 3/2008", dpUredni, kDecree3of2008, 0, false, 37, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1031, "§~24 - Garáž (porovnávací způsob)"},
      {"official 3/2008, cost value", dpUredni, kDecree3of2008, 0, true, 33, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1020,
       "§~14 a) - Rybník s intenzivním chovem ryb a vodní drůbeže (chovný rybník)"},
      {"official 456/2008", dpUredni, kDecree456of2008, 0, false, 39, "§~3 - Budova",
       "§~18 zákona č. 151/1997 Sb. - Věcné břemeno", 1044, "§~29 odst. 4 - Neobhospodařovaný zemědělský pozemek"},
      {"official 460/2009", dpUredni, kDecree460of2009, 0, false, 39, "§~3 - Budova", "§~45 - Věcné břemeno", 1039,
       "§~39 - Nelesní porost"},
      {"official 364/2010", dpUredni, kDecree364of2010, 0, false, 40, "§~3 - Budova", "§~45 - Věcné břemeno", 1046,
       "§~33 a §~34 - Kombinace nákladového a výnosového způsobu pro soubor staveb a pozemků"},
      {"official 387/2011", dpUredni, kDecree387of2011, 0, false, 39, "§~3 - Budova", "§~45 - Věcné břemeno", 1028,
       "§~41 - Okrasné rostliny včetně trvalých nelesních porostů na nelesních pozemcích do 1000 m2 nebo 50 ks "
       "včetně"},
      {"official 450/2012", dpUredni, kDecree450of2012, 0, false, 38, "§~3 - Budova", "§~45 - Věcné břemeno", 1045,
       "<none>"},
      {"official 441/2013", dpUredni, kDecree441of2013, 0, false, 39, "§~2 - Cenová mapa stavebních pozemků",
       "§~49 - Věcné břemeno", 1000, "§~12 - Budova"},
      {"official 441/2013, cost value", dpUredni, kDecree441of2013, 0, true, 33, "§~2 - Cenová mapa stavebních pozemků",
       "§~49 - Věcné břemeno", 1047, "§~4 - Stavební pozemek"},
      {"official 53/2016", dpUredni, kDecree53of2016, 0, false, 39, "§~2 - Cenová mapa stavebních pozemků",
       "§~49 - Věcné břemeno", 1069, "§~39 - Právo stavby"},
      {"state property, principles of 1.5.2008", dpMajetekStatu, kPrinciples1May2008, 0, false, 35,
       "Čl.~7 - Rodinný dům, rekreační domek, rekreační chalupa (cena obvyklá)", "Čl.~42 - Okrasné rostliny", 1015,
       "Čl.~12 - Výnosová metoda"},
      {"state property, procedures", dpMajetekStatu, kDecree441of2013, kProcedures1Apr2010, false, 44,
       "Čl.~9 - Stavby, případně včetně pozemků (porovnávací metoda)", "Čl.~20 - Věcné břemeno", 1040,
       "Čl.~12 (§~37) - Garáž (porovnávací způsob)"},
      // A market valuation and a broker's opinion cite no paragraph: the name alone.
      {"market", dpTrzni, kDecree441of2013, 0, false, 9, "Porovnávací metoda - pozemek zhodnocený stavbou",
       "Nákladová metoda - věcná hodnota", 1091, "Ekonomické nájemné"},
      {"broker", dpMakler, kDecree441of2013, 0, false, 3, "Ocenění stavby", "Ocenění bytu", 1082, "Ocenění pozemku"},
      {"guideline value", dpSmernaHodnota, kDecree419of2013, 0, false, 7,
       "§~3,~4~a~5 - Urbanizovaný pozemek oceněný v cenové mapě stavebních pozemků obce", "§~15~a~16 - Jednotka", 1018,
       "§~9~a~10 - Vybraný lesní pozemek"},
      {"forest damage", dpSkodaNaLese, kDecree441of2013, 0, false, 0, "", "", 1000, "<none>"},
      {"undefined", dpNedefinovany, kDecree441of2013, 0, false, 0, "", "", 1000, "<none>"},
  };
  for (const auto &c : cases) {
    Section(c.Type, c.Decree, c.Regime, c.CostValue);
    const QVector<TNabizenyDruh> list = NabizeneDruhy();
    // A wrong count ends the whole test here, so later cases are not reported until it is put
    // right; the text checks below only record their failure and go on.
    ASSERT_EQ(list.size(), c.Count) << c.Name;
    if (c.Count > 0) {
      EXPECT_EQ(list.first().Text, T(c.First)) << c.Name;
      EXPECT_EQ(list.last().Text, T(c.Last)) << c.Name;
    }
    EXPECT_EQ(TextOf(list, c.Kind), T(c.Text)) << c.Name;
  }
}

TEST_F(ChooserTest, ComparisonKindsAndSimplifiedForestUnder3of2008) {
  Section(dpUredni, kDecree3of2008);
  const QVector<TNabizenyDruh> list = NabizeneDruhy();
  for (int kind : {1031, 1032, 1035, 1038, 1024, 1039})
    EXPECT_TRUE(Offers(list, kind)) << kind;
  // 1036 is in the list for 617/2006 in the table above, so this also shows that a kind can leave
  // the lists again under a later decree.
  for (int kind : {1040, 1041, 1042, 1043, 1036})
    EXPECT_FALSE(Offers(list, kind)) << kind;
}

TEST_F(ChooserTest, CostValueSectionOffersNoIncomeOrComparisonKind) {
  const std::vector<int> incomeOrComparison = {1015, 1031, 1032, 1035, 1040, 1041, 1042, 1043, 1046, 1069};
  // From 540/2002 to 3/2008 the income method stays: only the comparison kinds go.
  for (int decree : {kDecree279of1997, kDecree3of2008, kDecree364of2010, kDecree441of2013}) {
    Section(dpUredni, decree, 0, true);
    // Going through what is offered, not through the forbidden kinds, lets the message name the
    // offending kind. The forbidden kinds are distinct, so the count is 0 or 1.
    for (int kind : Kinds(NabizeneDruhy()))
      EXPECT_EQ(std::count(incomeOrComparison.begin(), incomeOrComparison.end(), kind), 0)
          << decree << " offers " << kind;
  }
}

TEST_F(ChooserTest, From441of2013TheLandComesFirstUnderItsNewKinds) {
  Section(dpUredni, kDecree441of2013);
  const std::vector<int> kinds = Kinds(NabizeneDruhy());
  // The first seven kinds must match in order as well as in content. Taking begin() + 7 needs a
  // list at least that long; the table above expects 39 entries for this section.
  EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.begin() + 7),
            (std::vector<int>{1033, 1047, 1017, 1064, 1018, 1049, 1048}));
  // The land kinds of the older lists must be gone, not merely moved further down: 1016, for one,
  // is still offered under 3/2008.
  for (int kind : {1016, 1019, 1022, 1044})
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kind), 0) << kind;
}

TEST_F(ChooserTest, FlatsInAFamilyHouseFollowTheFlatEntryUntil640of2004) {
  // The second paragraph sign is followed directly by 13, with no space of either sort. The
  // comparison is exact, so the literal has to stay that way.
  const QString flatInHouse = T("§~5 + §13 - Byt a nebytový prostor v rodinném domě");
  Section(dpUredni, kDecree640of2004);
  QVector<TNabizenyDruh> list = NabizeneDruhy();
  const qsizetype flat = list.indexOf(TNabizenyDruh{1011, T("§~13 - Byt a nebytový prostor v budově či hale")});
  // Without this stop a missing entry would give -1, and the next check would compare entry 0 and
  // fail with a misleading message.
  ASSERT_GE(flat, 0);
  // The position and the text both matter: 1003 is also the kind of the house itself, so finding
  // the kind somewhere in the list would prove nothing about the flat.
  EXPECT_EQ(list[flat + 1], (TNabizenyDruh{1003, flatInHouse}));

  Section(dpUredni, kDecree3of2008);
  list = NabizeneDruhy();
  EXPECT_EQ(TextOf(list, 1011), T("§~13 - Byt a nebytový prostor"));
  const std::vector<int> kinds = Kinds(list);
  // Counting is what shows the change here: the house keeps 1003 in the list, and a second 1003
  // would be the flat entry that should have ended.
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 1003), 1) << "only the house itself";
}

// A kind the chooser offers is one the price core values there and hands to
// a writer, and its entry cites a paragraph that exists: otherwise the new
// item would price 0 without a word.
TEST_F(ChooserTest, EveryOfferedKindIsValuedByAWriterAndCitesItsParagraph) {
  ForEverySection([&](int Type, int Regime, const QString &Where) {
    for (const TNabizenyDruh &offered : NabizeneDruhy()) {
      // The section and the entry go into each message, as one run of this test covers many
      // sections and a bare kind would not say where it failed.
      const QString where = Where + QStringLiteral(": kind %1 \"%2\"").arg(offered.Druh).arg(offered.Text);
      const TItemWindowClass *window = ItemWindowClassOfKind(offered.Druh);
      // Not items of their own: the cost-value section the market list
      // starts; the unfinished building has neither a window nor a
      // writer yet, and state property without a regime has no writer
      // for the cultural monument its list offers (both in README).
      if (offered.Druh == kCostValueSectionKind || offered.Druh == kUnfinishedBuildingKind ||
          (offered.Druh == kCulturalMonumentKind && Type == dpMajetekStatu && Regime == 0))
        continue;
      // Inside the lambda this leaves only the current visit: the rest of this section's entries
      // go unchecked, but ForEverySection carries on with the next section. The checks below read
      // the window's class and need it to be non-null.
      ASSERT_NE(window, nullptr) << where.toStdString();
      // The window tags a new table with its class's first kind.
      EXPECT_TRUE(IsItemKindAllowed(window->Kind, CurrentSection())) << where.toStdString();
      EXPECT_NE(ItemKindWriter(window->Kind), kNoWriter) << where.toStdString();
      if (offered.SOdkazem) {
        // The paragraph is looked up for the offered kind itself, unlike the two checks above,
        // which use the first kind of the window class. Entries without a reference, such as those
        // of the market list, are passed over.
        EXPECT_FALSE(GetParagraphNumber(CurrentSection(), offered.Druh).isEmpty()) << where.toStdString();
      }
    }
  });
}

// The converse: a kind with a writer is offered in some section, or an item
// of it could never be added. A kind left out of every list fails here. The
// summary kinds, valued everywhere, are added by the project tree's own
// commands; the forest damage has no list yet (README).
TEST_F(ChooserTest, EveryKindWithAWriterIsOffered) {
  std::set<int> offered;
  // The union over the sections is enough: a kind needs to appear in one list only, whichever
  // type, regime or decree that list belongs to.
  ForEverySection([&](int, int, const QString &) {
    for (const TNabizenyDruh &d : NabizeneDruhy())
      offered.insert(d.Druh);
  });
  QStringList missing;
  // ForEverySection does not visit dpSkodaNaLese, whose list is expected to be empty in the table
  // above, so both forest damage kinds have to be excluded by name.
  for (const TItemKindRecord &r : kItemKindRecords)
    if (r.HasWriter() && !r.Everywhere && !offered.contains(r.Kind) && r.Kind != kForestDamagePermanentKind &&
        r.Kind != kForestDamageTemporaryKind)
      missing << QString::number(r.Kind);
  // The missing kinds are joined into one string, so a single failure names them together instead
  // of stopping at the first.
  EXPECT_EQ(missing.join(QLatin1Char(' ')).toStdString(), "");
}

// The first and last rows lie outside the range and expect the opposite order, which pins both
// ends of the change.
TEST_F(ChooserTest, PriceMapComesBeforeBuildingLandFrom279of1997Until173of2000) {
  const struct {
    int Decree;
    std::vector<int> Order;
  } cases[] = {
      {kDecree295of1995, {1016, 1033}},
      {kDecree279of1997, {1033, 1016}},
      {kDecree127of1999, {1033, 1016}},
      {kDecree173of2000, {1016, 1033}},
  };
  for (const auto &c : cases) {
    Section(dpUredni, c.Decree);
    // Only the two kinds are kept, in list order. A missing or doubled one fails as well, since
    // {1016} or {1016, 1016, 1033} differs from {1016, 1033}.
    std::vector<int> land;
    for (int kind : Kinds(NabizeneDruhy()))
      if (kind == 1016 || kind == 1033)
        land.push_back(kind);
    EXPECT_EQ(land, c.Order) << c.Decree;
  }
}

// ---------------------------------------------------------------- the dialog

class ChooserDialogTest : public ChooserTest {
protected:
  // The dialog keeps each row's kind in the item's user data, so rows are found without relying on
  // their text or position. For a kind not listed the result is -1, which setCurrentRow takes as
  // no current row.
  int RowOf(int Kind) const {
    for (int r = 0; r < Dialog.lbParagrafy->count(); ++r)
      if (Dialog.lbParagrafy->item(r)->data(Qt::UserRole).toInt() == Kind)
        return r;
    return -1;
  }
  // As a member of the derived fixture the dialog is built after Document and destroyed before it,
  // so the document state is there for the dialog's whole life.
  TParagrafy Dialog;
};

TEST_F(ChooserDialogTest, TheChosenKindIsTheModalResult) {
  Section(dpTrzni, kDecree441of2013);
  Dialog.LoadData();
  ASSERT_EQ(Dialog.lbParagrafy->count(), 9);
  EXPECT_EQ(Dialog.lbParagrafy->currentRow(), 0) << "the first entry is selected";
  // ShowModal blocks in its own event loop, so the choice must be queued before the call; the zero
  // timer fires once that loop runs. With the order reversed nobody would press OK and the test
  // would hang.
  QTimer::singleShot(0, &Dialog, [this] {
    Dialog.lbParagrafy->setCurrentRow(RowOf(1092));
    Dialog.btOK->click();
  });
  EXPECT_EQ(Dialog.ShowModal(), 1092);

  // ENTER and a double click choose as OK does; ESC and Storno cancel.
  const struct {
    const char *Name;
    std::function<void(TParagrafy &)> Act;
    int Result;
  } cases[] = {
      {"enter", [](TParagrafy &d) { QTest::keyClick(d.lbParagrafy, Qt::Key_Return); }, 1084},
      {"double click", [](TParagrafy &d) { d.lbParagrafyDblClick(); }, 1084},
      {"escape", [](TParagrafy &d) { QTest::keyClick(d.lbParagrafy, Qt::Key_Escape); }, mrCancel},
      {"storno", [](TParagrafy &d) { d.btCancel->click(); }, mrCancel},
  };
  for (const auto &c : cases) {
    // Capturing by reference works because ShowModal returns only after the action has closed the
    // dialog, while c is still in scope. Each case selects 1084 first, so the two cancelling cases
    // show that mrCancel is returned even with a valid selection.
    QTimer::singleShot(0, &Dialog, [&] {
      Dialog.lbParagrafy->setCurrentRow(RowOf(1084));
      c.Act(Dialog);
    });
    EXPECT_EQ(Dialog.ShowModal(), c.Result) << c.Name;
  }
}

TEST_F(ChooserDialogTest, WithoutASelectionOnlyCancelCloses) {
  Section(dpSkodaNaLese, kDecree441of2013);
  Dialog.LoadData();
  EXPECT_EQ(Dialog.lbParagrafy->count(), 0);
  // Shown without a modal loop, so the key and the OK handler can be called directly and the
  // dialog examined between the steps.
  Dialog.show();
  QTest::keyClick(Dialog.lbParagrafy, Qt::Key_Return);
  Dialog.btOKClick();
  EXPECT_TRUE(Dialog.isVisible()) << "nothing to choose";
  // 0 means that no kind is chosen, distinct from both a kind and mrCancel.
  EXPECT_EQ(Dialog.ReadModalResult(), 0);

  Section(dpUredni, kDecree441of2013);
  Dialog.LoadData();
  // Clearing the selection leaves Qt's current row in place. The dialog must therefore go by the
  // selection: if it went by the current row, ENTER would choose an entry that is not highlighted.
  Dialog.lbParagrafy->clearSelection();
  QTest::keyClick(Dialog.lbParagrafy, Qt::Key_Return);
  EXPECT_TRUE(Dialog.isVisible()) << "no entry selected";
  QTest::keyClick(Dialog.lbParagrafy, Qt::Key_Escape);
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(Dialog.result(), mrCancel);
}

TEST_F(ChooserDialogTest, TheSelectionStaysWhileItsKindIsOffered) {
  Section(dpUredni, kDecree441of2013);
  Dialog.LoadData();
  Dialog.lbParagrafy->setCurrentRow(RowOf(1034));
  Section(dpUredni, kDecree3of2008);
  Dialog.LoadData();
  // The kind is compared and not the row, because the same kind may stand in a different row of
  // the 3/2008 list.
  EXPECT_EQ(Dialog.ReadModalResult(), 1034);

  // 1016 is picked because it is in the list for 3/2008 but not in the one for 441/2013, which
  // forces the fallback on the next load.
  Dialog.lbParagrafy->setCurrentRow(RowOf(1016));
  Section(dpUredni, kDecree441of2013);
  Dialog.LoadData();
  EXPECT_EQ(Dialog.lbParagrafy->currentRow(), 0) << "1016 is not offered: the first entry";
  // 1033, the price map, heads the 441/2013 list, so the modal result follows the fallback to row
  // 0 and does not keep the lost 1016.
  EXPECT_EQ(Dialog.ReadModalResult(), 1033);
}

TEST_F(ChooserDialogTest, StatePropertyRowsShowTheirValuationMethod) {
  Section(dpUredni, kDecree441of2013);
  Dialog.LoadData();
  EXPECT_TRUE(Dialog.paInfoZasady->isHidden());

  Section(dpMajetekStatu, kDecree441of2013, kProcedures1Apr2010);
  Dialog.LoadData();
  EXPECT_FALSE(Dialog.paInfoZasady->isHidden());
  // The height lets the rows checked below fit into the viewport; only what is visible ends up in
  // the grabbed picture.
  Dialog.resize(700, 900);
  Dialog.show();
  // A selected or current row could be painted with a highlight in place of its method colour, so
  // both are removed before the picture is taken.
  Dialog.lbParagrafy->setCurrentRow(-1);
  Dialog.lbParagrafy->clearSelection();
  // Lets the pending show, layout and paint events run, so that the row rectangles and the picture
  // belong to the new size.
  QCoreApplication::processEvents();
  const QImage picture = Dialog.lbParagrafy->viewport()->grab().toImage();
  const struct {
    // One kind for each background: two fixed tints, the tool-tip colour taken from the palette so
    // that it follows the desktop theme, and plain white.
    int Kind;
    QColor Background;
  } cases[] = {
      {1040, QColor(232, 255, 232)},
      {1000, QColor(255, 232, 232)},
      {1015, QApplication::palette().color(QPalette::ToolTipBase)},
      {1034, QColor(Qt::white)},
  };
  for (const auto &c : cases) {
    const QRect r = Dialog.lbParagrafy->visualItemRect(Dialog.lbParagrafy->item(RowOf(c.Kind)));
    // A row scrolled out of view would have no pixel to read, so this stops with the kind named.
    // The sample is taken at half height, 2 pixels in from the right edge, to stay clear of the
    // text that starts at the left.
    ASSERT_TRUE(picture.rect().contains(QPoint(r.right() - 2, r.center().y()))) << c.Kind;
    EXPECT_EQ(picture.pixelColor(r.right() - 2, r.center().y()).rgb(), c.Background.rgb()) << c.Kind;
  }
  Dialog.hide();
}

// The green of a paragraph reference appears only where the entry cites one.
TEST_F(ChooserDialogTest, OnlyAParagraphIsDrawnInGreen) {
  // Shows the dialog, takes a picture of the list and hides it again, so each call measures the
  // list loaded just before it.
  const auto greenPixels = [this] {
    Dialog.resize(700, 600);
    Dialog.show();
    Dialog.lbParagrafy->setCurrentRow(-1);
    Dialog.lbParagrafy->clearSelection();
    QCoreApplication::processEvents();
    const QImage picture = Dialog.lbParagrafy->viewport()->grab().toImage();
    int green = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        // A comparison adds 1 or 0. A dark green such as (0, 128, 0) counts, while black or grey
        // text, white, and the pale row tint (232, 255, 232) do not, because their red and blue
        // are too high or their green is too low.
        green += c.green() > 90 && c.red() < 60 && c.blue() < 60;
      }
    Dialog.hide();
    return green;
  };
  Section(dpUredni, kDecree441of2013);
  Dialog.LoadData();
  // This case has to find some green first: without it, the zeros expected below would also pass
  // if the dialog drew nothing or the threshold matched no pixel.
  EXPECT_GT(greenPixels(), 0);
  for (TDruhPosudku type : {dpTrzni, dpMakler}) {
    Section(type, kDecree441of2013);
    Dialog.LoadData();
    EXPECT_EQ(greenPixels(), 0) << type;
  }
}

} // namespace
