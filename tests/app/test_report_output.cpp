// The report commands of the main window: generate, print, print to PDF,
// save as RTF, open again, external edit and the users' default texts.

#include "app/uHlavni.h"
#include "app/uHlavniNabidky.h"
#include "engine/report/uGenerovani.h"
#include "items/summary/uREText.h"
#include "items/summary/uUvod.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uRichEditEx.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace {

// Counts the pages begun after the first of each job.
class TCountingPrinter final : public QPrinter {
public:
  TCountingPrinter() : QPrinter(QPrinter::HighResolution) {}
  // Beginning a print job opens its first page without this call, so a job of n pages adds n - 1
  // to the count.
  bool newPage() override {
    ++NewPages;
    return QPrinter::newPage();
  }
  int NewPages = 0;
};

class ReportOutput : public TReportDocumentTest {
protected:
  // Needs an open report window, since the pointer is dereferenced unchecked. Tests assert
  // OknoPosudku() first, and must not call this or Text() between closing the window and opening
  // it again.
  TRichEditEx *Editor() const { return window->OknoPosudku()->Editor2->edPopis; }
  QString Text() const { return Editor()->document()->toPlainText(); }
};

// Records the warnings Qt writes while it lives.
class TQtWarnings {
public:
  // The list is shared by all recorders, so it is emptied here. Otherwise messages from an earlier
  // test would count in this one.
  TQtWarnings() : FPrevious(qInstallMessageHandler(&Record)) { Recorded().clear(); }
  ~TQtWarnings() { qInstallMessageHandler(FPrevious); }
  // A copy would reinstall the previous handler a second time when destroyed, perhaps while
  // another recorder is still at work.
  TQtWarnings(const TQtWarnings &) = delete;
  TQtWarnings &operator=(const TQtWarnings &) = delete;
  // Static because Qt takes a plain function pointer as its handler: Record has no object to write
  // into.
  static QStringList &Recorded() {
    static QStringList recorded;
    return recorded;
  }

private:
  // Keeps warnings, critical and fatal messages and drops debug and info. Nothing is passed on to
  // the previous handler, so recorded messages do not reach the usual output.
  static void Record(QtMsgType Type, const QMessageLogContext &, const QString &Message) {
    if (Type != QtDebugMsg && Type != QtInfoMsg)
      Recorded().append(Message);
  }
  QtMessageHandler FPrevious;
};

// The photo frames of the report's items are made in item windows whose font
// is set in pixels; their labels shrink it without a negative point size.
TEST_F(ReportOutput, GeneratingTheReportGivesNoFontSizeWarning) {
  Open(5);
  QStringList warnings;
  {
    // The recorder must have a name: an unnamed temporary would be destroyed at once and record
    // nothing. The block limits recording to the generation alone.
    const TQtWarnings recorder;
    window->meZobrazitPosudekClick();
    warnings = TQtWarnings::Recorded();
  }
  ASSERT_NE(window->OknoPosudku(), nullptr);
  EXPECT_TRUE(Text().contains(QStringLiteral("Položka č. 5")));
  // Only messages that mention QFont fail the test; the full list is printed to help find the
  // cause.
  EXPECT_TRUE(warnings.filter(QStringLiteral("QFont")).isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReportOutput, GeneratesIntoTheReportWindowAndPrintsItToThePdfTheUserChose) {
  Open(60);
  EXPECT_EQ(window->OknoPosudku(), nullptr);
  window->meZobrazitPosudekClick();
  ASSERT_NE(window->OknoPosudku(), nullptr);
  EXPECT_EQ(ReportWindow != nullptr, true);
  EXPECT_EQ(window->MDIArea()->currentSubWindow()->widget(), window->OknoPosudku());
  ASSERT_TRUE(Text().contains(QStringLiteral("Položka č. 60"))) << Text().toStdString();

  const QString pdf = TestPath(QStringLiteral("vystup.pdf"));
  QString proposed;
  window->SavePdfDialog = [&](const QString &Proposed) {
    proposed = Proposed;
    return pdf;
  };
  window->meTiskdoPDFClick();
  EXPECT_EQ(proposed, QStringLiteral("POSUDEK.pdf")) << "an unnamed document";
  EXPECT_FALSE(window->OknoPosudku()->Printing);
  const QString text = PdfText(pdf);
  ASSERT_FALSE(text.isEmpty());
  // With a single page the comparison of page counts below would prove little.
  EXPECT_GE(Editor()->Pages(), 2);
  EXPECT_EQ(PdfPages(text), Editor()->Pages());
  for (const char *expected : {"Položka č. 1", "Položka č. 60", "posudek č. 7/2024"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

  // A second run replaces the text rather than appending to it.
  const qsizetype length = Text().size();
  window->meZobrazitPosudekClick();
  EXPECT_EQ(Text().size(), length);
}

// The report text opens maximised in the work area, and restoring it leaves
// it as large as the work area at its top-left corner, not a small window.
TEST_F(ReportOutput, TheReportWindowOpensAsLargeAsTheWorkArea) {
  Open(5);
  window->meZobrazitPosudekClick();
  // Showing and maximising a subwindow may finish through posted events, which can post more in
  // turn, hence several rounds before the state is checked.
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
  ASSERT_NE(window->OknoPosudku(), nullptr);
  auto *podokno = qobject_cast<QMdiSubWindow *>(window->OknoPosudku()->parentWidget());
  ASSERT_NE(podokno, nullptr);
  EXPECT_TRUE(podokno->isMaximized());
  podokno->showNormal();
  QCoreApplication::processEvents();
  // Measured after the restore, so that the window is compared with the work area as it is now.
  const QSize plocha = window->MDIArea()->viewport()->size();
  EXPECT_EQ(podokno->pos(), QPoint(0, 0));
  EXPECT_GE(podokno->width(), plocha.width() - 1);
  EXPECT_GE(podokno->height(), plocha.height() - 1);
}

// A report whose run stopped before its end goes to PDF only when the user
// confirms it; a whole run asks nothing again.
TEST_F(ReportOutput, AReportThatStoppedGoesToPdfOnlyWhenConfirmed) {
  Open(5);
  window->meZobrazitPosudekClick();
  EXPECT_TRUE(ReportStoppedAt().isEmpty());
  const QString note = QStringLiteral("Text ocenění není úplný: generování bylo přerušeno u položky \"Položka č. 3\": "
                                      "Chyba !");
  // The note is set by hand in place of a run that really fails; the PDF command looks only at
  // whether a run has left one.
  SetReportStoppedAt(note);
  const QString pdf = TestPath(QStringLiteral("neuplny.pdf"));
  int dialogs = 0;
  window->SavePdfDialog = [&](const QString &) {
    ++dialogs;
    return pdf;
  };
  ui.ExpectMessage(mtWarning, ApplyCzechNoBreakSpaces(note), 2);
  ui.Answer({mrNo});
  window->meTiskdoPDFClick();
  // The question comes before the file dialog: after No the dialog is not reached and no file
  // appears.
  EXPECT_EQ(dialogs, 0);
  EXPECT_FALSE(QFile::exists(pdf));
  ASSERT_FALSE(ui.Shown.isEmpty());
  EXPECT_TRUE(ui.Shown.last().Text.contains(QStringLiteral("přesto uložit do PDF")))
      << ui.Shown.last().Text.toStdString();
  // No is the default, so a hasty Enter does not export an incomplete report.
  EXPECT_EQ(ui.Shown.last().DefaultButton, int(mbNo));

  ui.Answer({mrYes});
  window->meTiskdoPDFClick();
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(QFile::exists(pdf));

  // Generated again as a whole: no question.
  window->meZobrazitPosudekClick();
  EXPECT_TRUE(ReportStoppedAt().isEmpty());
  // The number of boxes so far; if it is unchanged after the next export, no question was asked.
  const qsizetype shown = ui.Shown.size();
  window->meTiskdoPDFClick();
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(ui.Shown.size(), shown);
}

TEST_F(ReportOutput, PrintsThePageRangeAsManyTimesAsCopiesAreAsked) {
  Open(60);
  window->meZobrazitPosudekClick();
  const QString whole = TestPath(QStringLiteral("cely.pdf"));
  window->SavePdfDialog = [&](const QString &) { return whole; };
  window->meTiskdoPDFClick();
  // The ranges below reach page 3, so a shorter report would make them meaningless.
  ASSERT_GE(Editor()->Pages(), 3);

  // A From or To of 0 leaves that end open: {1, 0, 0} prints the whole report once, {2, 2, 3}
  // prints pages 2 and 3 twice, and {0, 1, 2} prints nothing.
  struct Case {
    int Copies, From, To;
  } cases[] = {{1, 0, 0}, {2, 2, 3}, {3, 3, 3}, {0, 1, 2}};
  for (const Case &c : cases) {
    const QString path = TestPath(QStringLiteral("rozsah-%1-%2-%3.pdf").arg(c.Copies).arg(c.From).arg(c.To));
    // A new printer for each case starts the count of pages at 0 again.
    TCountingPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    window->TiskniPosudek(printer, c.Copies, c.From, c.To);
    if (c.Copies <= 0) {
      EXPECT_FALSE(QFile::exists(path)) << "nothing is printed without copies";
      continue;
    }
    const int from = c.From > 0 ? c.From : 1;
    const int to = c.To > 0 ? c.To : Editor()->Pages();
    const int pages = to - from + 1;
    // Each copy is a job of its own, so the step between copies is not counted. Two copies of
    // pages 2 to 3 give 2 x (2 - 1) = 2 calls, three copies of page 3 alone give 0.
    EXPECT_EQ(printer.NewPages, c.Copies * (pages - 1)) << c.Copies << " " << c.From;
    const QString printed = PdfText(path);
    // The file holds the pages of one copy only, as every job writes to the same file name and
    // replaces the one before.
    EXPECT_EQ(PdfPages(printed), pages);
    EXPECT_EQ(printed, PdfText(whole, from, to)) << "pages " << from << "-" << to;
  }
  EXPECT_FALSE(window->OknoPosudku()->Printing);
}

TEST_F(ReportOutput, PrintingWithoutAnyPrinterIsRefused) {
  // The refusal can be seen only where the system knows no printer at all.
  if (!QPrinterInfo::availablePrinterNames().isEmpty())
    GTEST_SKIP() << "this machine has a printer";
  Open(1);
  window->meZobrazitPosudekClick();
  try {
    window->meTiskposudkuClick();
    // Reached only when the command returns normally; FAIL leaves the test by a return, so the
    // handler below does not catch it.
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Není nastavena výchozí tiskárna"));
  }
}

TEST_F(ReportOutput, SavesTheTextAsRtfAndOpensItAgain) {
  Open(5);
  window->meZobrazitPosudekClick();
  // Marked as modified by hand, so that the checks below can tell a cancelled save, which keeps
  // the mark, from a completed one, which clears it.
  Editor()->document()->setModified(true);

  // Cancelled: nothing saved.
  window->SaveDialog2 = [](const QString &) { return QString(); };
  EXPECT_FALSE(window->UlozitTextPosudku());
  EXPECT_TRUE(Editor()->document()->isModified());

  const QString rtf = TestPath(QStringLiteral("posudek.rtf"));
  // The dash tells a dialog that was never called from one that was offered an empty name.
  QString proposed = QStringLiteral("-");
  window->SaveDialog2 = [&](const QString &Proposed) {
    proposed = Proposed;
    return rtf;
  };
  // The proposal is the document's own path and name without the .vad extension.
  window->JmenoSouboru = QStringLiteral("/data/posudky/Dům v Lhotě.vad");
  EXPECT_TRUE(window->UlozitTextPosudku());
  EXPECT_EQ(proposed, QStringLiteral("/data/posudky/Dům v Lhotě"));
  EXPECT_FALSE(Editor()->document()->isModified());
  QFile file(rtf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
  const QString saved = Text();
  // The editor's page-break lines go out as real page breaks, never as the mark character.
  ASSERT_TRUE(saved.contains(TRichEditEx::PageBreakMark));
  // The mark is the character A4 in hexadecimal, 164 in decimal, so these are the two ways RTF
  // could spell it if it leaked out.
  EXPECT_FALSE(bytes.contains("\\'a4") || bytes.contains("\\u164")) << bytes.constData();
  // A break may be written as a command of its own or as a property of the paragraph that follows.
  // The space after the first keeps it from matching longer control words.
  EXPECT_TRUE(bytes.contains("\\page ") || bytes.contains("\\pagebb")) << bytes.constData();

  window->meZavritPosudekClick();
  // The closed window is deleted later by a posted event. No event loop runs here to deliver it,
  // so it is sent explicitly before the pointers are checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->OknoPosudku(), nullptr);
  EXPECT_EQ(ReportWindow, nullptr);

  window->OpenDialog2 = [&] { return rtf; };
  window->meOtevritPosudekClick();
  ASSERT_NE(window->OknoPosudku(), nullptr);
  // The saved text holds page-break marks, so equality also shows that reading turns RTF page
  // breaks back into marks.
  EXPECT_EQ(Text(), saved);
  EXPECT_FALSE(Editor()->document()->isModified());
}

TEST_F(ReportOutput, ExternalEditSavesClosesAndHandsTheFileOn) {
  Open(3);
  TUrlRecorder shell;
  window->meExterneClick();
  EXPECT_TRUE(shell.Opened.isEmpty()) << "no report window";

  window->meZobrazitPosudekClick();
  const QString rtf = TestPath(QStringLiteral("externe.rtf"));
  window->SaveDialog2 = [&](const QString &) { return rtf; };
  window->meExterneClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(QFile::exists(rtf));
  EXPECT_EQ(window->OknoPosudku(), nullptr);
  ASSERT_EQ(shell.Opened.size(), 1);
  EXPECT_EQ(shell.Opened[0], QUrl::fromLocalFile(rtf));
}

TEST_F(ReportOutput, AStyleColoursOneRunAndTheDocumentKeepsItsOwn) {
  Open(3);
  const TStylOceneni own = ReportStyle;
  TStylOceneni red = own;
  // The red part sits in the lowest byte, so 0x0000FF is the pure red that hasRed looks for as
  // QColor(255, 0, 0).
  red.BarvaNazvu = 0x0000FF;
  red.BarvaZjisteneCeny = 0x0000FF;
  window->GenerujSeStylem(red);
  EXPECT_EQ(ReportStyle, own);
  // Reads the style back from the document, which would bring up the red if the run had stored it
  // and not merely restored the variable.
  ReadProjectHeader(kSection);
  EXPECT_EQ(ReportStyle, own) << "stored";

  const auto hasRed = [this] {
    for (QTextBlock b = Editor()->document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().foreground().color() == QColor(255, 0, 0))
          return true;
    return false;
  };
  EXPECT_TRUE(hasRed());
  window->meZobrazitPosudekClick();
  EXPECT_FALSE(hasRed()) << "the next run has the document's colours";
}

TEST_F(ReportOutput, TheSaveButtonOfATextPartSavesItsDefaultTextNotTheReport) {
  Open(1);
  window->meZobrazitPosudekClick();
  bool reportSaved = false;
  // Returning an empty name cancels the save, so the flag records the attempt and no report file
  // is written.
  window->SaveDialog2 = [&](const QString &) {
    reportSaved = true;
    return QString();
  };
  auto *uvod = new TUvod;
  uvod->AfterConstruction();
  uvod->ZobrazV(window->MDIArea());
  // The active subwindow decides what the save button acts on, so the text part has to be in front
  // before the click.
  window->MDIArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(uvod->parentWidget()));
  uvod->Editor2->edPopis->setPlainText(QStringLiteral("Můj úvod"));
  const QString file = ProgramFolder() + TextPartTemplateFileName(1100);
  // A template left in the program folder by an earlier run would enable the menu item too soon.
  QFile::remove(file);

  QMenu *popup = window->Nabidky().pmUlozitText;
  // The menu is never opened here, so its signal is sent by hand; the item's enabled state is
  // brought up to date on it.
  Q_EMIT popup->aboutToShow();
  EXPECT_FALSE(window->Nabidky().meOdstranitSablonu->isEnabled()) << "no template yet";

  // Answers are laid down before the click, in the order in which the boxes will ask for them.
  ui.Answer({mrYes, mrOk});
  window->tbUlozitTextClick();
  EXPECT_FALSE(reportSaved);
  EXPECT_TRUE(QFile::exists(file));
  Q_EMIT popup->aboutToShow();
  EXPECT_TRUE(window->Nabidky().meOdstranitSablonu->isEnabled());

  ui.Answer({mrYes, mrOk});
  window->meOdstranitSablonuClick();
  EXPECT_FALSE(QFile::exists(file));
  Q_EMIT popup->aboutToShow();
  EXPECT_FALSE(window->Nabidky().meOdstranitSablonu->isEnabled());

  // In the report window the button saves the report.
  window->MDIArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->OknoPosudku()->parentWidget()));
  window->tbUlozitTextClick();
  EXPECT_TRUE(reportSaved);
}

} // namespace
