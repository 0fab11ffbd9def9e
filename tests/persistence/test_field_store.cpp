// The fields that dialogs keep in an item's table (StoreFields, LoadFields)
// and the reload of chosen fields of an open item window (ReloadFields).

#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/persistence/TestItemWindow.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/FakeItemWindow.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace {

// A dialog that keeps one text of its own in the item's table.
class TTextDialog : public QWidget {
public:
  using QWidget::QWidget;
  QString Text;
  // Set to make the second write handler throw, so that StoreFields is interrupted in the middle
  // of its work.
  bool Fail = false;

  // Pairs a plain string field with a custom one. The custom field exists for its first handler,
  // which throws on demand during StoreFields; the second is left empty, so loading has nothing to
  // restore there.
  static TFieldDescriptor MakeDescriptor() {
    TDescriptorBuilder<TTextDialog> d;
    d.StringField(kK4DescriptionIdent, &TTextDialog::Text);
    d.Custom(kK4DescriptionAttachmentsIdent,
             [](TTextDialog &w) {
               if (w.Fail)
                 throw Exception(QStringLiteral("Zápis selhal !"));
             },
             {});
    return d.Fields();
  }
};

// The item window the dialog belongs to.
class TOwnerWindow : public QWidget, public TFakeItemWindow {};

// Stands in for the application's list of open windows, reached through the global OknaPolozek. It
// holds plain pointers to windows that live on the test's stack and owns none of them.
struct TOpenWindows : IOknaPolozek {
  QVector<IItemWindow *> Windows;
  QVector<IItemWindow *> ItemWindows() const override { return Windows; }
};

class FieldStoreTest : public ::testing::Test {
protected:
  TDocumentState Document;
  // DocumentSaved starts as true so that a test can tell whether StoreFields marked the document
  // as changed.
  void SetUp() override {
    DocumentSaved = true;
    ItemWindowLoading = false;
    OknaPolozek = &Open;
  }
  // Open dies with the fixture, so the global pointer to it is cleared here; otherwise it would
  // dangle into the next test.
  void TearDown() override {
    OknaPolozek = nullptr;
    ItemWindowLoading = false;
  }

  QByteArray TableBytes(int Position) { return StoredTableBytes(dm.IOEngine, Position); }
  // Writes a table that holds just a name and returns its position, which leaves little room for a
  // dialog's text to grow into.
  int NamedTable(const QString &Name) { return doc.Table(kTestItemKind).Text(kItemNameIdent, Name).Write(); }

  TScriptedUserInterface ui;
  // Must stay declared before doc: members are initialised in declaration order, and doc is
  // constructed on this module's engine.
  TDataModuleCore dm{QStringLiteral("FIELDS.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("FIELDS.va")};
  TOpenWindows Open;
  const TFieldDescriptor Fields = TTextDialog::MakeDescriptor();
};

TEST_F(FieldStoreTest, AGrownTableMovesOnceAndItsWindowsFollowIt) {
  const int position = NamedTable(QStringLiteral("1. LV"));
  const int id = dm.IOEngine.ReadTableID(position);
  // A second table directly after the first blocks it from growing in place.
  const int behind = NamedTable(QStringLiteral("2. LV"));
  TOwnerWindow owner;
  owner.Position = position;
  TFakeItemWindow second, other;
  second.Position = position;
  other.Position = behind;
  // The dialog's own window is among the open windows too: it follows once.
  Open.Windows = {&other, &owner, &second};
  TTextDialog dialog(&owner);
  // Far longer than the table that holds just a name, so the rewritten table cannot fit at its old
  // position.
  dialog.Text = QString(20000, QLatin1Char('x'));

  // StoreFields takes the position by reference: it goes in as the old place and comes out as the
  // new one.
  int moved = position;
  StoreFields(Fields, dialog, moved);
  EXPECT_NE(moved, position);
  EXPECT_GT(moved, behind) << "the grown table went to the end of the file";
  // The id is the stable key of a table: after the move it leads to the new position.
  EXPECT_EQ(dm.IOEngine.FindTableByID(id), moved);
  // Position and number of notifications are compared together. The owner is reachable both as the
  // dialog's parent and through the open windows, so a count of 2 would mean it was told twice.
  EXPECT_EQ(std::pair(owner.Position, owner.PositionChanges), std::pair(moved, 1));
  EXPECT_EQ(std::pair(second.Position, second.PositionChanges), std::pair(moved, 1));
  // This window shows the neighbouring table, which did not move, so it must get no notification
  // at all.
  EXPECT_EQ(std::pair(other.Position, other.PositionChanges), std::pair(behind, 0));
  EXPECT_FALSE(DocumentSaved);

  TTextDialog loaded;
  LoadFields(Fields, loaded, moved);
  EXPECT_EQ(loaded.Text, dialog.Text);
  EXPECT_EQ(dm.IOEngine.ReadText(kItemNameIdent, QString()), QStringLiteral("1. LV")) << "the item's own fields stay";
}

TEST_F(FieldStoreTest, ATableThatFitsStaysAndNobodyMoves) {
  const int position = NamedTable(QStringLiteral("1. LV"));
  TOwnerWindow owner;
  owner.Position = position;
  Open.Windows = {&owner};
  TTextDialog dialog(&owner);
  // Short enough for the table to be stored at its old position, in contrast to the 20000
  // characters of the previous test.
  dialog.Text = QStringLiteral("krátký");
  int stored = position;
  StoreFields(Fields, dialog, stored);
  EXPECT_EQ(stored, position);
  EXPECT_EQ(owner.PositionChanges, 0);

  // Stored again unchanged: the same bytes.
  const QByteArray first = TableBytes(position);
  TTextDialog again;
  LoadFields(Fields, again, position);
  // Goes through a second dialog filled by LoadFields, so the comparison below covers the whole
  // round trip and not just two writes from the same object.
  StoreFields(Fields, again, stored);
  EXPECT_EQ(TableBytes(stored), first);
}

TEST_F(FieldStoreTest, AFailedWriteLeavesTheTableAsItWas) {
  const int position = NamedTable(QStringLiteral("1. LV"));
  const QByteArray before = TableBytes(position);
  TTextDialog dialog;
  // Long enough that a completed store would have to move the table, so an unchanged position also
  // shows that the move was not carried out.
  dialog.Text = QString(20000, QLatin1Char('y'));
  dialog.Fail = true;
  int stored = position;
  EXPECT_EQ(RaisedMessage([&] { StoreFields(Fields, dialog, stored); }), QStringLiteral("Zápis selhal !"));
  EXPECT_EQ(stored, position);
  // A store that failed must not mark the document as changed.
  EXPECT_TRUE(DocumentSaved);
  // The current table holds the stored state again, not the half-written one.
  EXPECT_EQ(dm.IOEngine.ReadText(kK4DescriptionIdent, QStringLiteral("-")), QStringLiteral("-"));
  EXPECT_EQ(TableBytes(position), before);
}

TEST_F(FieldStoreTest, AnItemWithoutATableIsRefused) {
  TTextDialog dialog;
  // Both values stand for an item that has no table yet. The position appears in the message and
  // the caller's variable keeps its value.
  for (int position : {0, -1}) {
    int stored = position;
    EXPECT_EQ(RaisedMessage([&] { StoreFields(Fields, dialog, stored); }),
              QStringLiteral("Na pozici %1 pracovního souboru není uložena žádná položka !").arg(position));
    EXPECT_EQ(stored, position);
  }
  EXPECT_TRUE(DocumentSaved);
}

// ---------------------------------------------------------------- reload of chosen fields

class ReloadFieldsTest : public FieldStoreTest {
protected:
  // A sample window stored; Window is a fresh one at its table, current in the engine.
  void SetUp() override {
    // The base part runs first because storing the sample already relies on the globals it sets.
    FieldStoreTest::SetUp();
    // No table has this position, so StoreItemWindow has to write a new one; the next lines take
    // the resulting position from Stored.Pozice.
    Stored.Pozice = -1;
    Descriptor.FillSample(&Stored);
    ::StoreItemWindow(Stored, false);
    Window.Pozice = Stored.Pozice;
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Stored.Pozice, id, next);
  }
  // Declared before both windows, since they keep its address and must be destroyed before it.
  const TItemDescriptor Descriptor = TTestItemWindow::MakeDescriptor();
  TTestItemWindow Stored{&Descriptor};
  TTestItemWindow Window{&Descriptor};
};

TEST_F(ReloadFieldsTest, OnlyTheNamedFieldsAndTheHandlersOfTheirFrameRun) {
  struct TCase {
    const char *Name;
    std::vector<int> Idents;
    bool Price;     // the window's own field edCena
    bool FrameKp;   // the frame's edKp
    bool FrameText; // the frame's string field
    // Stays at 1 even when two fields of the frame are reloaded: the handler runs once per frame,
    // after a reload that touched it, and not once per field.
    int Recomputed; // runs of the frame's handler
  };
  const TCase cases[] = {
      {"a field of the window", {kPriceIdent}, true, false, false, 0},
      {"a field of the frame", {kKpIdent}, false, true, false, 1},
      {"both fields of the frame", {kKpIdent, kK4DescriptionIdent}, false, true, true, 1},
      {"the window's and the frame's", {kK4DescriptionIdent, kPriceIdent}, true, false, true, 1},
      {"an id the window does not keep", {kAnalyticTableIdent}, false, false, false, 0},
      {"none", {}, false, false, false, 0},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh window for each case, so that texts and counters left by an earlier reload cannot
    // leak into the next one.
    TTestItemWindow window(&Descriptor);
    window.Pozice = Stored.Pozice;
    window.ReloadFields(c.Idents);
    // Compared with the expected flag in both directions: a field that was not named must still
    // differ from the stored sample, which works because the sample fills it with something a new
    // window does not show.
    EXPECT_EQ(window.edCena->text() == Stored.edCena->text(), c.Price);
    EXPECT_EQ(window.Frame->edKp->text() == Stored.Frame->edKp->text(), c.FrameKp);
    EXPECT_EQ(window.Frame->Zduvodneni == Stored.Frame->Zduvodneni, c.FrameText);
    EXPECT_EQ(window.Frame->Recomputed, c.Recomputed);
    // The window's own handlers and its other fields are left alone.
    EXPECT_TRUE(window.Calls.isEmpty()) << window.Calls.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(window.edNazev->text().isEmpty());
    EXPECT_EQ(window.RefreshRequests, 0);
    EXPECT_FALSE(ItemWindowLoading);
  }
}

TEST_F(ReloadFieldsTest, AWindowWithoutADescriptorKeepsNoField) {
  TTestItemWindow window;
  window.Pozice = Stored.Pozice;
  // The same ids do load in the test above; here the window was built without a descriptor, so
  // there is nothing to match them against.
  const int ids[] = {kPriceIdent, kKpIdent};
  window.ReloadFields(ids);
  EXPECT_TRUE(window.edCena->text().isEmpty());
  EXPECT_EQ(window.Frame->Recomputed, 0);
}

} // namespace
