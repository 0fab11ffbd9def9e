#pragma once
// A document of one section with general items, opened in a main window, for
// the tests of the report commands, the menus and the tool bar.

#include "app/uHlavni.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uRichEditEx.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

class TReportDocumentTest : public ::testing::Test {
protected:
  static constexpr int kSection = 1;

  void SetUp() override;
  void TearDown() override;

  // Creates the document with Items general items named "Položka č. 1" ...
  // and shows the main window with its project window.
  void Open(int Items);

  TScriptedUserInterface ui;
  TDocumentState document;
  TDataModuleCore dm{QStringLiteral("ZPRAVA.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("ZPRAVA.va")};
  std::unique_ptr<THlavniOkno> window;
};

// Makes a new document of one section "Stavby" (official valuation under the
// decree 53/2016, report number "7/2024" in the page header); with CostValue
// the section computes the cost value.
bool NewOneSectionDocument(int SectionId, bool CostValue = false);

// Records the files the program hands to other programs, in place of the
// programs the system would start.
class TUrlRecorder : public QObject {
  Q_OBJECT
public:
  TUrlRecorder();
  ~TUrlRecorder() override;
  QList<QUrl> Opened;
public Q_SLOTS:
  void open(const QUrl &Url) { Opened << Url; }
};

// The text of a PDF file (pdftotext), a form feed after each page; pages
// First to Last (1-based) when Last > 0.
QString PdfText(const QString &Path, int First = 0, int Last = 0);
// The pages of the text of PdfText.
int PdfPages(const QString &Text);

// The report editor control as the generators see it.
class TEditorReportWindow final : public IReportWindow, public IReportPageFrame {
public:
  explicit TEditorReportWindow(TRichEditEx &Editor) : FEditor(Editor) {}
  QTextDocument &Document() override { return *FEditor.document(); }
  int PageTextWidthTwips() const override { return FEditor.PageRect().Right - FEditor.PageRect().Left; }
  void SetHeader(const QByteArray &Rtf) override { FEditor.SetHeader(Rtf); }
  void SetFooter(const QByteArray &Rtf) override { FEditor.SetFooter(Rtf); }

private:
  TRichEditEx &FEditor;
};

// Generates the report of the open document into Editor with the writers
// registered, which are cleared afterwards.
void GenerateReportInto(TRichEditEx &Editor);
