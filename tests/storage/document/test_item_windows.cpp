// Storing and reloading the open item windows, and the share re-application
// that a building window asks for when a value deciding the shares changes.

#include "decree/uIdPredpisu.h"
#include "decree/uSluzbyOceneni.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/FakeItemWindow.h"

#include <gtest/gtest.h>

namespace {

using TFakeWindow = TFakeItemWindow;

// Stands in for the main window's list of open windows. The pointers are not owned; they lead to
// windows local to each test.
struct TFakeWindows : IOknaPolozek {
  QVector<IItemWindow *> Windows;
  QVector<IItemWindow *> ItemWindows() const override { return Windows; }
};

class ItemWindows : public ::testing::Test {
protected:
  void SetUp() override { OknaPolozek = &FWindows; }
  // The global pointer leads into this fixture, so it must be reset before the fixture is
  // destroyed or the next user would follow a dangling pointer.
  void TearDown() override { OknaPolozek = nullptr; }
  TDocumentState Document;
  TFakeWindows FWindows;
};

// A window whose position was not set has no table to store into and must be passed over, while
// the window behind it in the list is still stored.
TEST_F(ItemWindows, StoreAllSkipsWindowsWithoutTableAndFlushes) {
  TFakeWindow withTable, fresh;
  withTable.Position = 40;
  FWindows.Windows = {&fresh, &withTable};
  EXPECT_TRUE(StoreAllItemWindows());
  EXPECT_TRUE(fresh.Stores.isEmpty());
  // The recorded argument is true here, whereas StoreAndRecalcConstructionTable below stores its
  // single window with false.
  EXPECT_EQ(withTable.Stores, QVector<bool>{true});
}

TEST_F(ItemWindows, ReloadAllLoadsEveryWindowFromItsPosition) {
  TFakeWindow a, b;
  a.Position = 40;
  // Position 0 is valid, so a check for a missing table must not treat zero as none.
  b.Position = 0;
  FWindows.Windows = {&a, &b};
  EXPECT_TRUE(ReloadAllItemWindows());
  EXPECT_EQ(a.Loads, QVector<int>{40});
  EXPECT_EQ(b.Loads, QVector<int>{0});
  EXPECT_EQ(a.LoadsAsCopy + b.LoadsAsCopy, (QVector<bool>{false, false}));
}

// Having no window list counts as success, so callers need not test the pointer first.
TEST_F(ItemWindows, WithoutMainWindowNothingHappens) {
  OknaPolozek = nullptr;
  EXPECT_TRUE(StoreAllItemWindows());
  EXPECT_TRUE(ReloadAllItemWindows());
}

TEST_F(ItemWindows, BeforeDecree178Of1994TheWindowIsOnlyStored) {
  TDataModuleCore dm{QStringLiteral("WINDOWS.va")};
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("WINDOWS.va"));
  TFakeWindow window;
  // No attribute the re-application needs: touching the table would raise.
  window.Position = doc.Table(1003).Text(kItemNameIdent, QStringLiteral("RD")).Write();
  Document.Regime(0);
  // Older than decree 178 of 1994, so the call has to return after storing. The table lacks what
  // the shares need, which makes going on too far visible.
  Document.Decree(19930393);
  StoreAndRecalcConstructionTable(window);
  EXPECT_EQ(window.Stores, QVector<bool>{false});
  EXPECT_TRUE(window.Reloads.isEmpty());
}

// The decree is a recent one this time, so kind 1002 alone is the reason why no shares are
// applied.
TEST_F(ItemWindows, KindWithoutSharesIsOnlyStored) {
  TDataModuleCore dm{QStringLiteral("WINDOWS.va")};
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("WINDOWS.va"));
  TFakeWindow window;
  window.Position = doc.Table(1002).Text(kItemNameIdent, QStringLiteral("Stavba")).Write();
  Document.Regime(0);
  Document.Decree(kDecree441of2013);
  StoreAndRecalcConstructionTable(window);
  EXPECT_EQ(window.Stores, QVector<bool>{false});
  EXPECT_TRUE(window.Reloads.isEmpty());
}

// Fixed answers keep the building's computation out of the test: K4 is 1.0, and the share from
// cost is 0 with the divisor set to 0 as well.
struct TFixedK4 : IBuildingComputations {
  double ComputeEquipmentCoefficientK4(const TDataOddilu &, int) override { return 1.0; }
  double ComputeConstructionShareFromCost(const TDataOddilu &, int, int, bool, QString &, double &Divisor,
                                          QString &) override {
    Divisor = 0;
    return 0;
  }
};

// A building of type J with one construction element row (foundations): its
// standard share is written, and a table that grows moves to the end of the
// file, which the window must follow.
TEST_F(ItemWindows, BuildingWindowGetsSharesAndFollowsItsMovedTable) {
  TDataModuleCore dm{QStringLiteral("WINDOWS.va")};
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("WINDOWS.va"));
  TFixedK4 computations;
  // Declared after the computations, so it is destroyed first and does not outlive the object it
  // was given.
  TBuildingComputationsGuard guard(&computations);
  Document.Decree(kDecree441of2013);
  TFakeWindow window;
  // The element table starts with 2 rows, caption and foundations, and 6 columns. The 16000 bytes
  // of text fill the table up, so the added shares no longer fit in its place.
  window.Position = doc.Table(1000)
                        .Text(kItemNameIdent, QStringLiteral("Bytový dům"))
                        .Int(kConstructionIdent, 0)
                        .Double(kBuildingTypeIdent, 1950)
                        .Int(kRoofIdent, 0)
                        .Bool(kElementTableUnlockedIdent, false)
                        .Bool(kAnalyticTableUnlockedIdent, true)
                        .Int(kElementTableIdent, 2, 0, -1)
                        .Int(kElementTableIdent, 6, 1, -1)
                        .Text(kElementTableIdent, QStringLiteral("1. Základy"), 0, 1)
                        .Double(kElementTableIdent, 1, 0, 1)
                        .String(kTextPartRtfIdent, QByteArray(16000, 'x'))
                        .Write();
  // Written right behind the building, so the building cannot simply grow where it is.
  const int follower = doc.Table(1005).Text(kItemNameIdent, QStringLiteral("Kůlna")).Write();
  const int before = window.Position;
  StoreAndRecalcConstructionTable(window);
  EXPECT_EQ(window.Stores, QVector<bool>{false});
  // The window reads back the fields the re-application rewrote.
  const QVector<int> rewritten{kElementTableIdent, kAnalyticTableIdent, kK4Ident};
  // One reload naming three attributes is expected, not three reloads.
  EXPECT_EQ(window.Reloads, QVector<QVector<int>>{rewritten});
  EXPECT_GT(window.Position, follower) << "the grown table moved behind the next one";
  EXPECT_NE(window.Position, before);
  TVAIOEngine &e = dm.IOEngine;
  int id = 0, next = 0;
  // Opens by the window's own position, so reading the building's values there proves that the
  // position was updated and not just changed.
  e.OpenTable(window.Position, id, next);
  EXPECT_DOUBLE_EQ(e.ReadDouble(kElementTableIdent, -1, 1, 1), 0.054);
  // The share is stored as a number and as text in the same cell, and both have to agree.
  EXPECT_EQ(e.ReadText(kElementTableIdent, QString(), 1, 1), QStringLiteral("0.054"));
  EXPECT_DOUBLE_EQ(e.ReadDouble(kK4Ident, -1), 1.0);
}

} // namespace
