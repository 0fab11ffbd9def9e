// A converted document opens as the program opens it: its tables pass the
// program's own upgrade and every item opens in the window of its kind.

#include "app/unInstalace.h"
#include "convert/uPrevodDoTabulek.h"
#include "decree/uIdPredpisu.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/ItemWindowKinds.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "persistence/layout/uZemedelskyRozvrzeni.h"
#include "storage/document/uKontrolaVerze.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LegacyDocuments.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

constexpr int kKinds[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                          1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023,
                          1024, 1025, 1026, 1027, 1028, 1031, 1032, 1033, 1034, 1100, 1101, 1102};

QString Name(int Kind) { return QStringLiteral("Položka č. %1").arg(Kind); }

class PrevedenyPosudek : public ::testing::Test {
protected:
  void SetUp() override {
    DocumentSaved = true;
    ItemWindowLoading = false;
    // The upgrade of engineering structures reads the decree's catalogue.
    TDataFile()
        .String(QStringLiteral("Inženýrské stavby"))
        .Int32(1)
        .String(QStringLiteral("CZ1"))
        .String(QStringLiteral("SKP1"))
        .String(QStringLiteral("Potrubí"))
        .String(QStringLiteral("m"))
        .Int32(1)
        .String(QStringLiteral("ocelové"))
        .Double(850)
        .Save(QStringLiteral("data.003"));
    InstallValmira();
  }
  void TearDown() override { Data.IOEngine.CloseFile(); }

  // Converts Document and opens it as the program's open document.
  void Open(const TLegacyDocument &Document) {
    const QString path = TestPath(QStringLiteral("PREVOD.va"));
    Document.Save(path);
    PrevedDoTabulek(path);
    Data.IOEngine.SetTempFileName(path);
    Data.IOEngine.OpenFile();
    CheckAndConvertDocument(QStringLiteral("posudek.zdp"));
  }

  TDocumentState Document;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("PREVOD.va")};
};

// A document holding a record of every kind.
TLegacyDocument EveryKind() {
  TLegacyDocument document(314, 7);
  int house = 0;
  for (const int kind : kKinds) {
    TLegacyRecord r(kind, Name(kind));
    // The first structure of the catalogue, at its price.
    if (kind == 1002)
      r.Short(151, QStringLiteral("Potrubí")).Short(292, QStringLiteral("ocelové")).Double(361, 850);
    if (kind == 1102)
      r.Int(151, 1).Int(155, house);
    if (kind == 1010 || kind == 1015)
      r.Double(280, house);
    if (kind == 1100 || kind == 1101)
      r.Block(167, "{\\rtf1 text}");
    const int position = document.Append(r);
    if (kind == 1003)
      house = position;
  }
  return document;
}

// The item tables of the open document in file order: tag and bytes.
std::vector<std::pair<int, QByteArray>> ItemTables(TVAIOEngine &Engine) {
  std::vector<std::pair<int, QByteArray>> tables;
  for (int p = Engine.FindFirstTable(); p > 0; p = Engine.FindNextTable(p)) {
    const int tag = Engine.ReadTableTag(p);
    if (std::find(std::begin(kKinds), std::end(kKinds), tag) == std::end(kKinds))
      continue;
    int id = 0, next = 0;
    Engine.OpenTable(p, id, next);
    tables.emplace_back(tag, QByteArray(reinterpret_cast<const char *>(Engine.Table().data()), Engine.TableSize()));
  }
  return tables;
}

// Every item of a document holding every record kind opens in its window,
// and what the window stores keeps the item's name.
TEST_F(PrevedenyPosudek, EveryConvertedItemOpensInItsWindow) {
  Open(EveryKind());

  QSet<int> opened, withoutWindow;
  TVAIOEngine &engine = Data.IOEngine;
  std::vector<std::pair<int, int>> tables;
  for (int p = engine.FindFirstTable(); p > 0; p = engine.FindNextTable(p))
    tables.emplace_back(p, engine.ReadTableTag(p));
  for (const auto &[position, tag] : tables) {
    // The program's upgrade adds text parts of its own.
    if (std::find(std::begin(kKinds), std::end(kKinds), tag) == std::end(kKinds))
      continue;
    SCOPED_TRACE(tag);
    const TItemWindowClass *c = ItemWindowClassOfKind(tag);
    const TRegisteredItemWindow *registered =
        c ? FindItemWindow(QString::fromLatin1(c->ClassName.data(), qsizetype(c->ClassName.size()))) : nullptr;
    if (!registered) {
      withoutWindow.insert(tag);
      continue;
    }
    const std::unique_ptr<IItemWindow> window = registered->CreateForKind(tag);
    try {
      ASSERT_TRUE(LoadItemWindow(window.get(), position, false));
      ASSERT_TRUE(StoreItemWindow(*window, true));
    } catch (const Exception &e) {
      ADD_FAILURE() << e.Message().toStdString();
      continue;
    }
    int id = 0, next = 0;
    engine.OpenTable(window->PoziceVSouboru(), id, next);
    // The report's introduction and clause take the program's titles.
    if (tag != 1100 && tag != 1101) {
      EXPECT_EQ(engine.ReadText(kItemNameIdent, QString()), Name(tag));
    }
    opened.insert(tag);
  }
  // The program's upgrade folds the shares record into its building.
  EXPECT_LE(engine.FindTableByTag(1012), 0);
  EXPECT_EQ(opened.size() + withoutWindow.size(), std::size(kKinds) - 1);
  EXPECT_TRUE(withoutWindow.isEmpty()) << "every converted kind has its window";
}

// The values arrive where the writers read them, after the program's own
// upgrade of the tables.
TEST_F(PrevedenyPosudek, ConvertedValuesReadThroughTheLayouts) {
  TLegacyDocument document(314, 7);
  TLegacyRecord garage(1006, QStringLiteral("Garáž"));
  garage.Short(228, QStringLiteral("kovová")).Int(293, 2).Cell(12011, 16, QStringLiteral("1.05"), 1.05);
  garage.Cell(12061, 16, QStringLiteral("2.1"), 2.1);
  document.Add(garage);
  TLegacyRecord land(1017, QStringLiteral("Orná půda"));
  land.Cell(151 + 344 + 25, 64, QStringLiteral("parc. 123/4"), 0)
      .Cell(151 + 344 + 198, 64, QStringLiteral("1250"), 1250);
  document.Add(land);
  Open(document);
  TVAIOEngine &engine = Data.IOEngine;
  int id = 0, next = 0;
  engine.OpenTable(engine.FindTableByTag(1006), id, next);
  EXPECT_EQ(ReadFieldInteger(engine, TVedlejsiRozvrzeni::Konstrukce), 2);
  EXPECT_EQ(ReadFieldNumber(engine, TVedlejsiRozvrzeni::Vybaveni), 1.05);
  EXPECT_EQ(ReadFieldNumber(engine, TVedlejsiRozvrzeni::Ki), 2.1);
  engine.OpenTable(engine.FindTableByTag(1017), id, next);
  const int parcels = TZemedelskyRozvrzeni::Pozemky.Ident;
  EXPECT_EQ(engine.ReadText(parcels, QString(), TZemedelskyRozvrzeni::kSloupecPopis, 1), QStringLiteral("parc. 123/4"));
  EXPECT_EQ(engine.ReadDouble(parcels, 0, TZemedelskyRozvrzeni::kSloupecVymera, 1), 1250);
}

} // namespace

// The conversion and the upgrade go by the converted document's own
// settings: opened while a section of another decree and document type is
// loaded (as in a merge), it comes out the same, and the loaded section stays.
TEST_F(PrevedenyPosudek, TheConversionGoesByTheDocumentNotByTheLoadedSection) {
  Open(EveryKind());
  const std::vector<std::pair<int, QByteArray>> own = ItemTables(Data.IOEngine);
  ASSERT_GT(own.size(), 30u);
  Data.IOEngine.CloseFile();

  TDataOddilu loaded = CurrentSection();
  loaded.Metodika = dpTrzni;
  loaded.Vyhlaska = kDecree53of2016;
  loaded.PostupUZSVM = kProcedures1Apr2010;
  loaded.K5 = 0.77;
  loaded.PocetObyvatel = 123;
  loaded.ZCStavebnich = 4321;
  loaded.PriznakyKU = 1 << 21;
  loaded.VecnaHodnota = true;
  SetCurrentSection(loaded);
  Open(EveryKind());
  EXPECT_EQ(ItemTables(Data.IOEngine), own);
  EXPECT_EQ(CurrentSection(), loaded);
}
