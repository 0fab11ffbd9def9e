// The rich-text services of the document upgrade and the steps that use them.

#include "storage/document/uKontrolaVerze.h"
#include "storage/document/uPrevodBudov.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/helpers/uPrevodBudovWidgets.h"
#include "ui/rtf/uRtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// Makes test input with the program's own writer. PlainOf goes the opposite way through the
// reader, so tests can compare plain text and need not depend on the exact RTF bytes.
QByteArray RtfOf(const QString &text) {
  QTextDocument document;
  document.setPlainText(text);
  return WriteRtf(document);
}

// A failed read is recorded as a test failure but does not stop the test; the text read so far is
// still returned.
QString PlainOf(const QByteArray &rtf) {
  QTextDocument document;
  EXPECT_TRUE(ReadRtf(rtf, document));
  return document.toPlainText();
}

class UpgradeServicesTest : public ::testing::Test {
protected:
  // The conversion reaches the rich-text functions and the data module through globals, so both
  // are set before a document is touched. The static counter gives each test in a run its own
  // file, services1.va, services2.va and so on.
  void SetUp() override {
    InstallUpgradeServices();
    DM = &dm;
    static int counter = 0;
    dm.IOEngine.SetTempFileName(TestPath(QStringLiteral("services%1.va").arg(++counter)));
    dm.IOEngine.CreateFile();
  }
  void TearDown() override {
    // The services are global, so they are put back to their empty state and do not carry over
    // into other tests.
    UpgradeServices = TUpgradeServices();
    dm.IOEngine.DestroyFile();
  }
  TDocumentState Document;
  TDataModuleCore dm{QStringLiteral("services.va")};
};

TEST_F(UpgradeServicesTest, JoinedTextsKeepTheirOrderWithTwoEmptyParagraphsBetween) {
  // The same two texts are joined once as RTF and once as plain Windows-1250 bytes, and both forms
  // must give the same result. Two empty paragraphs between the texts show as three line breaks.
  struct Case {
    QByteArray a, b;
  } cases[] = {
      {RtfOf(QStringLiteral("Byt 3+1")), RtfOf(QStringLiteral("Dům č. p. 12"))},
      {ToCp1250(QStringLiteral("Byt 3+1")), ToCp1250(QStringLiteral("Dům č. p. 12"))},
  };
  for (const Case &c : cases)
    EXPECT_EQ(PlainOf(JoinRtfTexts(c.a, c.b)), QStringLiteral("Byt 3+1\n\n\nDům č. p. 12"));
}

TEST_F(UpgradeServicesTest, PageTextsBecomeRichTextInArial8WithTheirAlignment) {
  struct Case {
    int code;
    Qt::Alignment alignment;
  } cases[] = {{1, Qt::AlignLeft}, {2, Qt::AlignHCenter}, {3, Qt::AlignRight}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    // The second argument is the alignment code kept in old documents: 1 is left, 2 centred and 3
    // right.
    const QByteArray rtf = UpgradeServices.PageTextToRtf(ToCp1250(QStringLiteral("Posudek č. 5")), c.code);
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(rtf, document));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Posudek č. 5"));
    const QTextBlock block = document.firstBlock();
    // The mask drops the vertical flags, so only the horizontal part is compared.
    EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
    QTextCursor cursor(block);
    // A cursor reports the format of the character before it. At the very start of the block there
    // is none, so it moves one character on to read the font of the text itself.
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 8.0);
  }
}

TEST_F(UpgradeServicesTest, JustificationsAreMergedIntoTheSectionIntroduction) {
  // The low version number makes the document old enough to be converted. Record 1105 is the
  // introduction of the section and 1104 the justification that has to be merged into it.
  TTableBuilder(dm.IOEngine, 1)
      .Int(kProjectPreparationDateIdent, 44000)
      .Int(kProjectVersionIdent, 775)
      .Int(kProjectSectionsIdent, 1, 0, -1)
      .Int(kProjectSectionsIdent, 0, 0, 0)
      .Write();
  TTableBuilder(dm.IOEngine, 1105).String(kTextPartRtfIdent, RtfOf(QStringLiteral("Úvod oddílu"))).Write();
  TTableBuilder(dm.IOEngine, 1104).String(kTextPartRtfIdent, RtfOf(QStringLiteral("Nájem se nesjednává."))).Write();
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  // A negative position means that the record was not found, so the justification is gone as a
  // text of its own.
  EXPECT_LT(FindSectionTextPart(1104, 0), 0);
  const int intro = FindSectionTextPart(1105, 0);
  ASSERT_GE(intro, 0);
  // The reads from here on name no record and so use the one the last search left open. Another
  // search in between would change what they read.
  const QString text = PlainOf(dm.IOEngine.ReadString(kTextPartRtfIdent, QByteArray()));
  // The introduction comes first, then a heading for the justification, an empty line and the
  // justification text, closed by a line break.
  EXPECT_EQ(text, QStringLiteral("Úvod oddílu\nZdůvodnění nepoužití ocenění výnosovou metodou\n\nNájem se "
                                 "nesjednává.\n"));
  // The defaults passed here, 0 and true, differ from the expected values, so a field that was
  // never written would fail the test.
  EXPECT_EQ(dm.IOEngine.ReadInteger(4339, 0), 5);
  EXPECT_FALSE(dm.IOEngine.ReadBoolean(4340, true));
}

TEST_F(UpgradeServicesTest, PageHeaderAndFooterOfAnOldDocumentBecomeRichText) {
  // The alignment fields are crossed against the texts: field 6 holds the code for text 3 and
  // field 5 the code for text 4. Code 3 thus puts the first text on the right and code 2 centres
  // the second.
  TTableBuilder(dm.IOEngine, 1)
      .Int(kProjectPreparationDateIdent, 44000)
      .Int(kProjectVersionIdent, 750)
      .Int(kProjectSectionsIdent, 1, 0, -1)
      .Int(kProjectSectionsIdent, 0, 0, 0)
      .Text(3, QStringLiteral("Znalecký posudek"))
      .Int(6, 3)
      .Text(4, QStringLiteral("Strana"))
      .Int(5, 2)
      .Write();
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  // The conversion may leave another table current, so the project table is opened again before
  // its fields are read.
  OpenProjectTable();
  for (const auto &[ident, text, alignment] :
       {std::tuple{3, "Znalecký posudek", Qt::AlignRight}, std::tuple{4, "Strana", Qt::AlignHCenter}}) {
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(dm.IOEngine.ReadString(ident, QByteArray()), document)) << ident;
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8(text));
    EXPECT_EQ(document.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, alignment);
  }
}

} // namespace
