#pragma once
// A document with two sections for the group, title-deed record and general
// item windows, items written into it by attribute id, and the windows made
// as the project tree makes them.

#include "decree/uIdPredpisu.h"
#include "items/summary/uKontejner.h"
#include "items/summary/uLV.h"
#include "items/summary/uObecne.h"
#include "items/summary/uOknaPosudku.h"
#include "items/summary/uSkupina.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/FrameworkTestSupport.h"

#include <QTreeWidget>

#include <memory>
#include <vector>

class SummaryWindowsTest : public FrameworkTest {
protected:
  static constexpr int kSection = 1;
  static constexpr int kOtherSection = 2;

  struct TItem {
    int Position = -1;
    int Id = -1;
  };

  void SetUp() override {
    FrameworkTest::SetUp();
    // The windows register as the program does it at start.
    RegisterSummaryItemWindows();
    Document.DocumentType(dpUredni)
        .Decree(kDecree441of2013)
        .NamedSections({{kSection, QStringLiteral("Stavby")}, {kOtherSection, QStringLiteral("Pozemky")}});
  }

  TItem Write(TTableBuilder Table) {
    const int position = Table.Write();
    return {position, Table.Id()};
  }
  TTableBuilder Table(int Kind, const QString &Name, int Section = kSection) {
    return doc.Table(Kind).Text(kItemNameIdent, Name).Int(kItemSectionIdent, Section);
  }
  TItem Item(int Kind, const QString &Name, int Section = kSection) { return Write(Table(Kind, Name, Section)); }
  // A group or title-deed record holding the items with these ids.
  TItem Container(int Kind, const QString &Name, const std::vector<std::int32_t> &Members) {
    return Write(Table(Kind, Name).IntList(kItemReferencesIdent, Members));
  }
  // An item whose first reference slot holds the item with table id Ref.
  TItem Referring(const QString &Name, int Ref) {
    return Write(Table(kFamilyHouseKind, Name).Int(kItemReferencesIdent, Ref, 0, 0));
  }

  // A window made by the factory and loaded from the table at Position.
  template <class W> std::unique_ptr<W> Loaded(int Position, bool AsCopy = false) {
    auto window = Made<W>();
    EXPECT_TRUE(LoadItemWindow(window.get(), Position, AsCopy));
    return window;
  }
  // A new item as the project tree makes one: stored for its table, then loaded.
  template <class W> std::unique_ptr<W> New() {
    auto window = Made<W>();
    window->SetVCastiPosudku(kSection);
    EXPECT_TRUE(StoreItemWindow(*window, true));
    EXPECT_TRUE(LoadItemWindow(window.get(), window->PoziceVSouboru(), false));
    return window;
  }
  template <class W> std::unique_ptr<W> Made() {
    const TRegisteredItemWindow *registered = FindItemWindow(QString::fromLatin1(W::staticMetaObject.className()));
    EXPECT_NE(registered, nullptr);
    std::unique_ptr<IItemWindow> window = registered->Create();
    return std::unique_ptr<W>(dynamic_cast<W *>(window.release()));
  }

  static QStringList Texts(const QTreeWidget *Tree) {
    QStringList texts;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
      texts << Tree->topLevelItem(i)->text(0);
    return texts;
  }
  static void Select(QTreeWidget *Tree, const QString &Text) {
    const QList<QTreeWidgetItem *> found = Tree->findItems(Text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << Text.toStdString();
    Tree->setCurrentItem(found.first());
  }

  // The current table is the one at Position.
  void OpenTable(int Position) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
  }
  // The member lines of a stored container (or the reference lines of a
  // general item): count, column count and extra, then text and number per line.
  struct TStoredList {
    int Count;
    int Columns;
    int Extra;
    QStringList Texts;
    QList<int> Numbers;
  };
  TStoredList StoredList(int Position) {
    OpenTable(Position);
    TVAIOEngine &e = dm.IOEngine;
    TStoredList list{e.ReadInteger(kItemReferencesIdent, -99, 0, -1),
                     e.ReadInteger(kItemReferencesIdent, -99, 1, -1),
                     e.ReadInteger(kItemReferencesIdent, -99, 2, -1),
                     {},
                     {}};
    for (int i = 0; i < list.Count; ++i) {
      list.Texts << e.ReadText(kItemReferencesIdent, QStringLiteral("(none)"), 0, i);
      list.Numbers << e.ReadInteger(kItemReferencesIdent, -99, 0, i);
    }
    return list;
  }
};
