// Lists with objects and their stored form in an item table.

#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredLists, WriteThenReadKeepsTextsObjectsAndExtra) {
  TDataModuleCore dm{QStringLiteral("LISTS.va")};
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("LISTS.va"));
  TVAIOEngine &e = dm.IOEngine;
  int position = 0, id = 0;
  e.CreateTable(position, id, 1000);
  TStringList list;
  list.AddObject(QStringLiteral("Rodinný dům čp. 12"), 7);
  // An empty text with a negative object value: both must survive and not be taken for an absent
  // entry.
  list.AddObject(QString(), -4099);
  WriteStringsToTable(e, kItemReferencesIdent, list, 5);
  e.WriteTable(position);
  int next = 0;
  // Reads back through a freshly opened table, so the lines come from what WriteTable stored.
  e.OpenTable(position, id, next);
  TStringList back;
  EXPECT_EQ(ReadStringsFromTable(e, kItemReferencesIdent, back), 5);
  EXPECT_EQ(back, list);
  EXPECT_EQ(e.ReadInteger(kItemReferencesIdent, 0, 1, -1), 1);
}

TEST(StoredLists, AbsentEntriesReadAsEmptyTextAndMinusOne) {
  TDataModuleCore dm{QStringLiteral("LISTS.va")};
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("LISTS.va"));
  TVAIOEngine &e = dm.IOEngine;
  doc.Table(1102).Int(kItemReferencesIdent, 2, 0, -1).Int(kItemReferencesIdent, 9, 0, 1).Write();
  TStringList back;
  EXPECT_EQ(ReadStringsFromTable(e, kItemReferencesIdent, back), -1);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.Objects(0), -1);
  EXPECT_EQ(back.Strings(0), QString());
  EXPECT_EQ(back.Objects(1), 9);
}

TEST(StoredLists, ACountTheTableCannotHoldIsDamage) {
  TDataModuleCore dm{QStringLiteral("LISTS.va")};
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("LISTS.va"));
  // A count of 2000000000 with no entries behind it has to raise, not lead to a list of that
  // length.
  doc.Table(1102).Int(kItemReferencesIdent, 2000000000, 0, -1).Write();
  TStringList back;
  EXPECT_THROW(ReadStringsFromTable(dm.IOEngine, kItemReferencesIdent, back), Exception);
}

TEST(StringLists, IndexOfObjectFindsTheFirstLine) {
  TStringList list;
  list.AddObject(QStringLiteral("a"), 3);
  list.AddObject(QStringLiteral("b"), 3);
  EXPECT_EQ(list.IndexOfObject(3), 0);
  EXPECT_EQ(list.IndexOfObject(4), -1);
  // Inserting at 0 shifts the other lines by one, so "b" moves from 1 to 2.
  list.Insert(0, QStringLiteral("c"), 4);
  EXPECT_EQ(list.IndexOfObject(4), 0);
  EXPECT_EQ(list.IndexOf(QStringLiteral("b")), 2);
}

} // namespace
