#pragma once
// The fixture of the field tests: a working file of its own, tables stored
// and compared byte for byte, damage expected with the engine's message.

#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>

class FieldTest : public ::testing::Test {
protected:
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // First, so that it puts the document state back after everything else is gone.
  TDocumentState Document;

  TVAIOEngine &Engine() { return dm.IOEngine; }

  // Runs Write on a new empty current table and gives the table's bytes; the
  // table stays current, so that it can be read back.
  QByteArray Store(const std::function<void(TVAIOEngine &)> &Write) {
    int position = -1;
    int id = 0;
    Engine().CreateTable(position, id, 1000);
    Write(Engine());
    return Bytes();
  }
  QByteArray Bytes() const {
    const TTable &table = dm.IOEngine.Table();
    return QByteArray(reinterpret_cast<const char *>(table.data()), dm.IOEngine.TableSize());
  }
  // Makes the table at Position (written by the builder) the current table.
  void Open(int Position) {
    int id = 0;
    int next = 0;
    Engine().OpenTable(Position, id, next);
  }
  // A table of the builder's, made current.
  void OpenBuilt(TTableBuilder &Table) { Open(Table.Write()); }

  TDataModuleCore dm{QStringLiteral("FIELDS.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("FIELDS.va")};
};

// Runs Read and expects it to refuse damaged data with the engine's message.
inline void ExpectDamaged(const std::function<void()> &Read) {
  try {
    Read();
    ADD_FAILURE() << "damage was not noticed";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), DamagedFileMessage());
  }
}
