// A family house priced by its writer under decree 441/2013 as amended goes
// through the dispatch and the report generator into the report editor and is
// printed to a PDF page.

#include "app/unInstalace.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uRichEditEx.h"

#include <QFile>
#include <QPrinter>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Stores one priced house in a document, generates its report into an editor and prints that to
// PDF, checking the text after both steps. The section must exist before AddFamilyHouse writes the
// house into it, and the header is read and the writers installed before the report is generated.
// The same section number is used to create the section, to file the house and to read the header,
// so the three must agree.
constexpr int kSection = 1;

// A brick house with a pitched roof, 620.5 m3, 25 years old of 100.
void AddFamilyHouse(TDocumentBuilder &Doc) {
  TTableBuilder t = Doc.Table(1003);
  t.Text(kItemNameIdent, QStringLiteral("Rodinný dům č. p. 128")).String(kItemDescriptionIdent, "");
  t.Int(kItemSectionIdent, kSection);
  // Each choice is stored twice under one identifier, as an index and as the caption in words.
  t.Int(kConstructionIdent, 0).Text(kConstructionIdent, QStringLiteral("zděná"));
  t.Int(kBuildingTypeIdent, 0).Text(kBuildingTypeIdent, QStringLiteral("podsklepený nebo částečně podsklepený"));
  t.Int(kRoofIdent, 0).Text(kRoofIdent, QStringLiteral("šikmá nebo strmá"));
  t.Int(kAtticIdent, 0).Text(kAtticIdent, QStringLiteral("bez podkroví"));
  t.Int(kRowHouseIdent, 0);
  t.Int(kEnclosedSpaceTableIdent, 3, 0, -1);
  // In the table cells the last index is the storey and the one before it picks name, formula or
  // result. The volumes follow from the formulas: 10.5 x 11 x 2.6 = 300.3 and 10.5 x 11 x 2.8 =
  // 323.4, together 623.7 m3.
  t.Text(kEnclosedSpaceTableIdent, QStringLiteral("Suterén"), 0, 1);
  t.Text(kEnclosedSpaceTableIdent, QStringLiteral("10,5*11*2,6"), 1, 1);
  // The result is kept as text with a decimal comma and as a number, so a change to one has to be
  // made to the other.
  t.Text(kEnclosedSpaceTableIdent, QStringLiteral("300,3"), 2, 1).Double(kEnclosedSpaceTableIdent, 300.3, 2, 1);
  t.Text(kEnclosedSpaceTableIdent, QStringLiteral("Přízemí"), 0, 2);
  t.Text(kEnclosedSpaceTableIdent, QStringLiteral("10,5*11*2,8"), 1, 2);
  t.Text(kEnclosedSpaceTableIdent, QStringLiteral("323,4"), 2, 2).Double(kEnclosedSpaceTableIdent, 323.4, 2, 2);
  t.Double(kK5Ident, 1).Double(kKiIdent, 2.17);
  t.Double(kKpIdent, 1).Text(kKpIdent, QStringLiteral("1"));
  t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1"));
  t.Bool(kRadonIdent, false).Bool(kWithoutFoundationsIdent, false).Bool(kAnalyticMethodIdent, false);
  // The wear follows from these two: 25 / (25 + 75) = 25 %.
  t.Double(kAgeIdent, 25).Double(kFurtherLifeIdent, 75).Text(kFurtherLifeIdent, QStringLiteral("75"));
  t.Bool(kUnfinishedIdent, false).String(kK4DescriptionIdent, "");
  t.Bool(kUnitInHouseIdent, false);
  t.Write();
}

TEST(FamilyHousePdf, PricedHouseIsPrintedToAPdfPage) {
  TScriptedUserInterface ui;
  TDataModuleCore dm(QStringLiteral("RD.va"));
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("RD.va"));
  TDocumentState document;
  ASSERT_TRUE(NewOneSectionDocument(kSection, true));
  AddFamilyHouse(doc);
  ReadProjectHeader(kSection);

  // The list of writers is emptied first, so that the house is handled by what InstallValmira sets
  // up.
  ClearItemWriters();
  InstallValmira();

  TRichEditEx editor;
  GenerateReportInto(editor);

  // ZCU = 2290 x 1 x 1 x 2.17 = 4969.3 Kč/m3; x 623.7 m3 less 25 %. The plain
  // text has plain spaces for the no-break ones.
  const QString text = editor.document()->toPlainText();
  // The price is expected with a space between thousands and a decimal point. The literals are
  // UTF-8, hence the conversion before the search.
  for (const char *expected : {"Rodinný dům č. p. 128", "Charakteristika stavby", "Obestavěný prostor celkem",
                               "= 4 969.30", "Výchozí cena stavby"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

  // Setting this variable sends the PDF to a chosen path, for looking at it by eye; otherwise it
  // goes to the test folder.
  QString pdfPath = qEnvironmentVariable("VALMIRA_FAMILY_HOUSE_PDF");
  if (pdfPath.isEmpty())
    pdfPath = TestPath(QStringLiteral("rodinny_dum.pdf"));
  {
    // The block ends the printer's life before the PDF is read back below.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    editor.PrintEx(printer, QStringLiteral("Posudek"), 0, 9999);
  }
  const QString printed = PdfText(pdfPath);
  ASSERT_FALSE(printed.isEmpty());
  EXPECT_TRUE(printed.contains(QStringLiteral("Charakteristika stavby"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Rodinný dům č. p. 128"))) << printed.toStdString();
  // An error message raised along the way fails the test even when the expected texts were
  // printed.
  for (const auto &message : ui.Messages)
    EXPECT_NE(message.Typ, tzChyba) << message.Text.toStdString();
  dm.IOEngine.DestroyFile();
}

} // namespace
