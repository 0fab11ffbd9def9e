/*
 * Puts a one-section document into the engine's file, opens it in a main window, and turns
 * generated reports and PDF files into something a test can compare. NewOneSectionDocument fills
 * the global section list, the active section and its settings before NewDocument runs. Open then
 * writes the items and only after that shows the window. The report generators reach their target
 * through global pointers, so GenerateReportInto sets these just for the length of one ShowReport
 * call.
 */
#include "tests/app/ReportDocument.h"

#include "app/unInstalace.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QDesktopServices>
#include <QProcess>

void TReportDocumentTest::SetUp() {
  ClearItemWriters();
  InstallValmira();
}

void TReportDocumentTest::TearDown() {
  // The window goes first, while the engine's file it shows still exists; left to the fixture's
  // destructor, it would outlive DestroyFile.
  window.reset();
  ClearItemWriters();
  dm.IOEngine.DestroyFile();
}

void TReportDocumentTest::Open(int Items) {
  ASSERT_TRUE(NewOneSectionDocument(kSection));
  // The prices differ by item, so a test can tell the items apart: the third one costs 10003.
  for (int i = 1; i <= Items; ++i)
    doc.Table(kGeneralItemKind)
        .Text(kItemNameIdent, QStringLiteral("Položka č. %1").arg(i))
        .String(kItemDescriptionIdent, "")
        .Int(kItemSectionIdent, kSection)
        .Int(kTypeChoiceIdent, 0)
        .Double(kPriceIdent, 10000 + i)
        .Write();
  ReadProjectHeader(kSection);
  DocumentOpen = true;
  window = std::make_unique<THlavniOkno>();
  window->JmenoSouboru = QStringLiteral("Nepojmenováno");
  // A test that reaches a file dialog without setting it up fails instead of waiting.
  window->SaveDialog2 = [](const QString &) {
    ADD_FAILURE() << "save dialog";
    return QString();
  };
  window->OpenDialog2 = [] {
    ADD_FAILURE() << "open dialog";
    return QString();
  };
  window->SavePdfDialog = [](const QString &) {
    ADD_FAILURE() << "PDF dialog";
    return QString();
  };
  window->show();
  window->ZobrazProjekt();
  window->PovolFunkce(true);
}

bool NewOneSectionDocument(int SectionId, bool CostValue) {
  TOddilPosudku section;
  section.NazevOddilu = QStringLiteral("Stavby");
  section.IDOddilu = SectionId;
  Sections = {section};
  ActiveSectionId = SectionId;
  ReportNumber = QStringLiteral("7/2024");
  PageHeaderText =
      QStringLiteral("{\\rtf1\\ansi\\ansicpg1250 \\pard Znaleck\\'fd posudek \\'e8. <%cisloposudku%>\\par}");
  TDataOddilu settings;
  settings.Metodika = dpUredni;
  settings.Vyhlaska = kDecree53of2016;
  settings.CeleKC = false;
  settings.VecnaHodnota = CostValue;
  SetCurrentSection(settings);
  return NewDocument();
}

TUrlRecorder::TUrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }

TUrlRecorder::~TUrlRecorder() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

QString PdfText(const QString &Path, int First, int Last) {
  QStringList args{QStringLiteral("-layout")};
  // With Last at 0 the page options are left out, so the whole file is converted and First has no
  // effect.
  if (Last > 0)
    args << QStringLiteral("-f") << QString::number(First) << QStringLiteral("-l") << QString::number(Last);
  args << Path << QStringLiteral("-");
  QProcess p;
  p.start(QStringLiteral("pdftotext"), args);
  // A pdftotext that cannot start, runs over 30 seconds or exits with an error gives a null
  // string, which PdfPages counts as 0 pages.
  if (!p.waitForFinished(30000) || p.exitCode() != 0)
    return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString &Text) { return int(Text.count(QLatin1Char('\f'))); }

void GenerateReportInto(TRichEditEx &Editor) {
  Editor.resize(900, 700);
  TEditorReportWindow window(Editor);
  // One local object serves both interfaces, so both pointers must be cleared before it goes out
  // of scope.
  ReportWindow = &window;
  ReportPageFrame = &window;
  ShowReport();
  ReportWindow = nullptr;
  ReportPageFrame = nullptr;
  ClearItemWriters();
}
