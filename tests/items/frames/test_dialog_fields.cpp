// The dialogs that keep a grid of their own in an item's table (ownership
// shares, adjustments of a row, technological equipment, annual rent): their
// fields stored, loaded into a fresh dialog and stored again give the same
// table, byte for byte.

#include "items/frames/fmTechnologie.h"
#include "items/frames/fmVlastnickePodily.h"
#include "items/frames/fmVymeryNajem.h"
#include "items/frames/frTabukaUpravy.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks that a dialog's grid survives storing and loading unchanged. RoundTrip writes an item
// table, fills a first dialog with sample values and stores it there, loads a second dialog from
// the same position, stores that one back and compares the bytes. One template serves the four
// dialog types, and the test at the end runs it for each through a table of member pointers. SetUp
// sets the global document state, and each test's file is destroyed after it.
class DialogFields : public ::testing::Test {
public:
  template <class D> void RoundTrip(int Ident) {
    int position = doc.Table(1021).Text(kItemNameIdent, QStringLiteral("Stavba")).Write();
    const TFieldDescriptor fields = D::MakeDescriptor(Ident);
    D first(&Okno);
    fields.FillSample(&first);
    StoreFields(fields, first, position);
    const QByteArray stored = TableBytes(position);
    // Shows that the sample really reached the table. Without this, two dialogs that both stored
    // nothing would give equal bytes and pass.
    ASSERT_EQ(dm.IOEngine.ReadText(Ident, QString(), 1, 1), QStringLiteral("Údaj 1 – žluťoučký kůň"));
    EXPECT_DOUBLE_EQ(dm.IOEngine.ReadDouble(Ident, 0, 1, 1), 1.25);

    D second(&Okno);
    LoadFields(fields, second, position);
    int again = position;
    StoreFields(fields, second, again);
    // The second store must replace the table in place, and the name written before the dialog's
    // fields must still be there.
    EXPECT_EQ(again, position);
    EXPECT_EQ(TableBytes(again), stored);
    EXPECT_EQ(dm.IOEngine.ReadText(kItemNameIdent, QString()), QStringLiteral("Stavba"));
  }

protected:
  TDocumentState Document;
  void SetUp() override {
    DocumentOpen = true;
    DocumentSaved = true;
    DecimalSeparatorChoice = 1;
  }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  QByteArray TableBytes(int Position) { return StoredTableBytes(dm.IOEngine, Position); }

  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("Dialogy.va")};
  // The builder works on dm's engine, so dm has to be declared before it.
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("Dialogy.va")};
  QWidget Okno;
};

TEST_F(DialogFields, EveryDialogsGridRoundTripsByteForByte) {
  const struct {
    const char *Name;
    void (DialogFields::*Run)(int);
    int Ident;
  } cases[] = {
      {"TVlastnickePodily", &DialogFields::RoundTrip<TVlastnickePodily>, kOwnershipShareIdent},
      {"TTabulkaUpravy", &DialogFields::RoundTrip<TTabulkaUpravy>, 1048576 + 7},
      {"TTechnologie", &DialogFields::RoundTrip<TTechnologie>, kEquipmentTableIdent},
      {"TVymeryNajem", &DialogFields::RoundTrip<TVymeryNajem>, kAnnualRentIdent},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    (this->*c.Run)(c.Ident);
  }
}

} // namespace
