// A generated report printed from the report editor to a PDF file.

#include "decree/uIdPredpisu.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uRichEditEx.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

constexpr int kSection = 1;
// The test stores each item's price under this identifier and TestWriter reads it back, so both
// sides must use the same number.
constexpr int kOwnPriceIdent = 9001;

// Stands in for a real item writer: it writes the heading and one line of text, and returns the
// stored price as the item's result.
double TestWriter(int Position) {
  OpenTableGetTag(Position);
  WriteItemHeading(CurrentSection(), QString(), false);
  // Opened again because writing the heading may leave another table open, while the price below
  // is read from whichever table is current.
  OpenTableGetTag(Position);
  WriteMarkupLine(QStringLiteral("Výpočet ceny položky podle zvoleného postupu."), "\\pard\\qj\\f0 ");
  return DM->IOEngine.ReadDouble(kOwnPriceIdent, 0);
}

// Page objects of a PDF file ("/Type /Pages" is the page tree, not a page).
int PdfPageCount(const QByteArray &Pdf) {
  // The lookahead refuses a letter after the word, so "/Type /Page" counts and "/Type /Pages" does
  // not.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  int count = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(Pdf)); it.hasNext(); it.next())
    ++count;
  return count;
}

TEST(ReportGenerationPdf, PrintedReportHasThePagesOfTheEditor) {
  TScriptedUserInterface ui;
  TDataModuleCore dm(QStringLiteral("PDF.va"));
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("PDF.va"));
  TDocumentState document;
  ASSERT_TRUE(NewOneSectionDocument(kSection));
  // Twelve items priced from 1 001 000 to 1 012 000; the name of the last one later proves that
  // the run reached the end.
  for (int i = 1; i <= 12; ++i)
    doc.Table(1003)
        .Text(kItemNameIdent, QStringLiteral("Rodinný dům č. %1").arg(i))
        .String(kItemDescriptionIdent, "")
        .Int(kItemSectionIdent, kSection)
        .Double(kOwnPriceIdent, 1000000 + 1000 * i)
        .Write();
  ReadProjectHeader(kSection);

  // The registry is shared, so it is emptied first; clearing it after the registrations would
  // leave the report without writers.
  ClearItemWriters();
  RegisterSummaryItemWriters();
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree, TestWriter);

  TRichEditEx editor;
  GenerateReportInto(editor);

  const QString text = editor.document()->toPlainText();
  ASSERT_TRUE(text.contains(QStringLiteral("Rodinný dům č. 12"))) << text.toStdString();
  EXPECT_TRUE(editor.Header().contains("7/2024"));
  // The editor keeps each page break as this mark character in its plain text, so counting the
  // marks counts the breaks.
  const int pageBreaks = int(text.count(QChar(0x00A4)));
  ASSERT_GE(pageBreaks, 3);

  const QString pdfPath = TestPath(QStringLiteral("posudek.pdf"));
  {
    // The printer lives in its own block so that it is gone, and the file finished, before the PDF
    // is read.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    // The range is far wider than the report, so it leaves out no page.
    editor.PrintEx(printer, QStringLiteral("Posudek"), 0, 9999);
  }
  QFile pdf(pdfPath);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  ASSERT_TRUE(bytes.startsWith("%PDF-"));
  const int pages = PdfPageCount(bytes);
  // Every page of the editor is printed, and each page break starts a page.
  EXPECT_EQ(pages, editor.Pages());
  // Three breaks separate at least four pages; there may be more, as long text also flows onto a
  // new page by itself.
  EXPECT_GE(pages, pageBreaks + 1);
  dm.IOEngine.DestroyFile();
}

} // namespace
