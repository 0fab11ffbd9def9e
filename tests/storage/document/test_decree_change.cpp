// Conversion of the items of a section after its decree or date changed:
// all items or none, the notes in the messages window under one heading.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPrevodPredpisu.h"
#include "storage/document/uPrevodPredpisuOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr int kSection = 1;

class DecreeChangeTest : public ::testing::Test {
protected:
  void SetUp() override {
    Document.DocumentType(dpUredni).Decree(kDecree364of2010);
    Document.ValuationDate(DateToDayNumber(QDate(2011, 3, 1)));
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.0; });
    FSaved = PreviousDecreeId;
    PreviousDecreeId = kDecree460of2009;
  }
  void TearDown() override {
    PreviousDecreeId = FSaved;
    dm.IOEngine.DestroyFile();
  }

  int Garage(const char *Name) {
    auto t = doc.Table(1040);
    t.Text(kItemNameIdent, QString::fromUtf8(Name)).Int(kItemSectionIdent, kSection);
    t.Int(kRegionIdent, 0).Int(kRegionLocationIdent, 22).Text(kRegionLocationIdent, QStringLiteral("PRAHA 23"));
    return t.Write();
  }
  int Row(int Position) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    return dm.IOEngine.ReadInteger(kRegionLocationIdent, -1);
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("change.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("change.va")};
  int FSaved = 0;
};

TEST_F(DecreeChangeTest, EveryItemIsConvertedAndNotedUnderOneHeading) {
  const int a = Garage("1. Garáž");
  const int b = Garage("2. Garáž");
  ConvertItemsToNewDecree(kSection, false);
  EXPECT_EQ(Row(a), 20);
  EXPECT_EQ(Row(b), 20);
  ASSERT_EQ(ui.Messages.size(), 3);
  EXPECT_EQ(ui.Messages[0].Typ, tzTitulek);
  EXPECT_TRUE(ui.Messages[0].Text.startsWith(QStringLiteral("Změna cenového předpisu (")))
      << ui.Messages[0].Text.toStdString();
  EXPECT_EQ(ui.Messages[1].Typ, tzVarovani);
  EXPECT_TRUE(ui.Messages[1].Text.contains(QStringLiteral("1.\u00A0Garáž")));
}

TEST_F(DecreeChangeTest, OnlyADateChangeTouchesTheLifetimesAlone) {
  const int a = Garage("1. Garáž");
  ConvertItemsToNewDecree(kSection, true);
  EXPECT_EQ(Row(a), 22);
  ASSERT_EQ(ui.Messages.size(), 1) << "the heading stays alone";
  EXPECT_EQ(ui.Messages[0].Typ, tzTitulek);
}

TEST_F(DecreeChangeTest, AFailingItemLeavesTheWholeSectionAsItWas) {
  const int a = Garage("1. Garáž");
  // An engineering structure takes its row from a catalogue that the
  // program folder does not hold.
  auto t = doc.Table(1002);
  t.Text(kItemNameIdent, QStringLiteral("2. Stoka")).Int(kItemSectionIdent, kSection).Int(kKindChoiceIdent, 3);
  const int b = t.Write();
  (void)b;
  try {
    ConvertItemsToNewDecree(kSection, false);
    FAIL() << "the missing catalogue stops the conversion";
  } catch (const Exception &e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Položka\u00A0\"2.\u00A0Stoka\":"))) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains(QStringLiteral("Chyba při čtení souboru"))) << e.Message().toStdString();
  }
  EXPECT_EQ(Row(a), 22) << "the garage converted before the well is not written";
  EXPECT_TRUE(ui.Messages.isEmpty());
}

// Without the Ki file in the program folder the well converts all the same,
// its Ki is left blank for the user to type, and the note names the file.
TEST_F(DecreeChangeTest, WithoutTheKiFileKiIsLeftBlankAndTheFileNamed) {
  auto t = doc.Table(1007);
  t.Text(kItemNameIdent, QStringLiteral("2. Studna")).Int(kItemSectionIdent, kSection);
  t.Double(kKiIdent, 1.3).Text(kKiIdent, QStringLiteral("1,30"));
  const int studna = t.Write();
  ConvertItemsToNewDecree(kSection, false);
  int id = 0, next = 0;
  dm.IOEngine.OpenTable(studna, id, next);
  EXPECT_EQ(dm.IOEngine.ReadText(kKiIdent, QStringLiteral("-")), QString());
  EXPECT_EQ(dm.IOEngine.ReadDouble(kKiIdent, -1), 0);
  ASSERT_EQ(ui.Messages.size(), 2);
  EXPECT_EQ(ui.Messages[1].Typ, tzVarovani);
  EXPECT_TRUE(ui.Messages[1].Text.contains(QStringLiteral("Chybí soubor data.0B8 (koeficienty změny cen Ki)")))
      << ui.Messages[1].Text.toStdString();
}

// Without the section's Kp file a decree change still goes through: the
// Kp of a well is left blank for the user to type.
TEST_F(DecreeChangeTest, WithoutTheKpFileKpIsLeftBlank) {
  QFile::remove(TestPath(QStringLiteral("data.0C7")));
  LoadSaleabilityCoefficientsOfSection(0);
  ASSERT_FALSE(SaleabilityFailure().isEmpty());
  auto t = doc.Table(kWellKind);
  t.Text(kItemNameIdent, QStringLiteral("1. Studna")).Int(kItemSectionIdent, kSection);
  t.Double(kKpIdent, 0.9).Text(kKpIdent, QStringLiteral("0,90")).Int(kKpChoiceIdent, 3);
  const int studna = t.Write();
  ASSERT_NO_THROW(ConvertItemsToNewDecree(kSection, false));
  int id = 0, next = 0;
  dm.IOEngine.OpenTable(studna, id, next);
  EXPECT_EQ(dm.IOEngine.ReadText(kKpIdent, QStringLiteral("-")), QString());
  EXPECT_EQ(dm.IOEngine.ReadDouble(kKpIdent, -1), 0);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kKpChoiceIdent, 0), -1);
}

} // namespace
