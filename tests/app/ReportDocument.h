#pragma once
// A document of one section with general items, opened in a main window, for
// the tests of the report commands, the menus and the tool bar.

#include "app/uHlavni.h"
#include "storage/engine/unDataModule.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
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
// decree 53/2016, report number "7/2024" in the page header).
bool NewOneSectionDocument(int SectionId);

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
