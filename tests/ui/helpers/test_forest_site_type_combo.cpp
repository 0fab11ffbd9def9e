// The forest site-type combo of the forest windows: refilled from the file of
// the decree in force, the chosen type kept by its code.

#include "decree/uIdPredpisu.h"
#include "ui/helpers/uDataPredpisuWidgets.h"

#include "storage/engine/unErrors.h"
#include "storage/helpers/unDataOddilu.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentState.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Each record is one length byte, the code padded with zero bytes to two, then the number as a
// 32-bit integer, so "1A" with 1250 starts with the bytes 2, '1', 'A'. A code longer than two
// characters would not be cut and would shift every record after it.
TDataFile SiteTypeFile(const std::vector<std::pair<const char *, qint32>> &Records) {
  TDataFile f;
  for (const auto &[code, hundredths] : Records)
    f.Raw(QByteArray(1, char(qstrlen(code))) + QByteArray(code).leftJustified(2, '\0')).Int32(hundredths);
  return f;
}

std::vector<std::pair<QString, int>> Lines(const QComboBox &Combo) {
  std::vector<std::pair<QString, int>> lines;
  for (int i = 0; i < Combo.count(); ++i)
    lines.emplace_back(Combo.itemText(i), Combo.itemData(i).toInt());
  return lines;
}

class ForestSiteTypeComboTest : public ::testing::Test {
protected:
  void SetUp() override {
    Document.DocumentType(dpUredni);
    // The second file lists the shared codes in the opposite order and lacks "5B". A selection
    // kept by index instead of by code would therefore land on the wrong type.
    SiteTypeFile({{"1A", 1250}, {"3K", 875}, {"5B", 40}}).Save(QStringLiteral("data.046"));
    SiteTypeFile({{"3K", 900}, {"1A", 1300}}).Save(QStringLiteral("data.056"));
  }
  TDocumentState Document;
};

TEST_F(ForestSiteTypeComboTest, TheChosenTypeIsKeptByItsCodeAcrossADecreeChange) {
  QComboBox combo;
  QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
  Document.Decree(kDecree540of2002);
  FillForestSiteTypeCombo(combo);
  EXPECT_EQ(Lines(combo), (std::vector<std::pair<QString, int>>{{"1A", 1250}, {"3K", 875}, {"5B", 40}}));
  EXPECT_EQ(combo.currentIndex(), -1);
  combo.setCurrentIndex(1);
  // Drops the signal that the test's own selection has just caused, so the count below covers the
  // refill alone.
  changes.clear();
  Document.Decree(kDecree3of2008);
  FillForestSiteTypeCombo(combo);
  EXPECT_EQ(Lines(combo), (std::vector<std::pair<QString, int>>{{"3K", 900}, {"1A", 1300}}));
  EXPECT_EQ(combo.currentIndex(), 0);
  // The index moves from 1 to 0 because "3K" now stands first, yet the refill must not announce it
  // as a change.
  EXPECT_EQ(changes.count(), 0);
  // A type the new file lacks leaves nothing chosen.
  combo.setCurrentIndex(1);
  Document.Decree(kDecree540of2002);
  FillForestSiteTypeCombo(combo);
  EXPECT_EQ(combo.currentText(), QStringLiteral("1A"));
  // Index 2 is "5B", the one code that data.056 does not hold.
  combo.setCurrentIndex(2);
  Document.Decree(kDecree3of2008);
  FillForestSiteTypeCombo(combo);
  EXPECT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.currentIndex(), -1);
}

// A failed read leaves no line of the previous decree to be priced.
TEST_F(ForestSiteTypeComboTest, AFailedReadEmptiesTheComboAndNamesTheFile) {
  QComboBox combo;
  Document.Decree(kDecree540of2002);
  FillForestSiteTypeCombo(combo);
  combo.setCurrentIndex(0);
  // The fixture saves only data.046 and data.056, so the read of data.066 under this decree fails.
  Document.Decree(kDecree441of2013);
  try {
    FillForestSiteTypeCombo(combo);
    ADD_FAILURE() << "no exception";
  } catch (const EFileException &e) {
    EXPECT_EQ(e.Message(), QString::fromUtf8("Chyba při čtení souboru \"data.066\""));
  }
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
}

} // namespace
