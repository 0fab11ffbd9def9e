// The main window's report output: generate the report into the report
// window, print it, print it to PDF, save it as RTF, open a saved one, hand it
// to an external editor, and the user's default texts of the report parts.

#include "app/uHlavniZprava.h"

#include "app/uDialogSouboru.h"
#include "app/uHlavni.h"
#include "app/uHlavniNabidky.h"
#include "engine/report/uGenerovani.h"
#include "items/summary/uDolozka.h"
#include "items/summary/uREText.h"
#include "items/summary/uTextovyEditor.h"
#include "items/summary/uUvod.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The document's file name without its extension; Default for a document
// without a name.
QString NazevPosudku(const THlavniOkno &Hlavni, const QString &Default) {
  const QString jmeno = Hlavni.JmenoSouboru;
  // An empty name and the placeholder of a new document both count as unnamed, the same two cases
  // UlozJako treats alike.
  if (jmeno.isEmpty() || jmeno == QStringLiteral("Nepojmenováno"))
    return Default;
  return RemoveFileExtension(jmeno);
}

// The report window's Printing flag for the scope, also when printing raises.
class TTiskne {
public:
  // The flag goes up here and comes down in the destructor, so it covers exactly the scope of one
  // printing run.
  explicit TTiskne(TREText &Okno) : FOkno(&Okno) { FOkno->Printing = true; }
  ~TTiskne() {
    if (FOkno)
      FOkno->Printing = false;
  }
  TTiskne(const TTiskne &) = delete;
  // A copy would lower the flag when the first of the two objects ends, while the other still
  // stands for a running print.
  TTiskne &operator=(const TTiskne &) = delete;

private:
  // A QPointer turns null when the window is destroyed, so a window that goes away during printing
  // is not written to by the destructor.
  QPointer<TREText> FOkno;
};

// A report whose run stopped before its end goes to paper or PDF only when
// the user confirms it; Co names what is to be done with it.
bool PotvrdNeuplnyPosudek(const QString &Co) {
  // An empty text means there is nothing to ask about. CreateReportWindow and
  // meOtevritPosudekClick empty it, so a fresh window or a text loaded from a file passes straight
  // through.
  if (ReportStoppedAt().isEmpty())
    return true;
  // "No" is the default button, and any answer other than mrYes counts as a refusal.
  return ShowMessageDlgDefBtn(QStringLiteral("\r") + ReportStoppedAt() + QStringLiteral("\r\n\r\nChcete jej přesto ") +
                                  Co + QStringLiteral(" ?"),
                              mtWarning, MsgButtons({mbYes, mbNo}), 0, mbNo) == mrYes;
}

} // namespace

// ---------------------------------------------------------------- report window

TOknoPosudku::TOknoPosudku(THlavniOkno &Hlavni) : FHlavni(Hlavni) {
  // These two registrations last as long as this object. ReportWindow and ReportPageFrame are set
  // later by CreateReportWindow, because they make sense only while a report window exists.
  ReportEditorWindow = this;
  EditorDefaultsHost = this;
}

TOknoPosudku::~TOknoPosudku() {
  Odinstaluj();
  // Each global is cleared only while it still points here, so an object that registered itself
  // later keeps its place.
  if (ReportEditorWindow == this)
    ReportEditorWindow = nullptr;
  if (EditorDefaultsHost == this)
    EditorDefaultsHost = nullptr;
}

// Runs both from the destructor and when the text window is destroyed; the comparisons make a
// second run harmless.
void TOknoPosudku::Odinstaluj() {
  if (ReportWindow == this)
    ReportWindow = nullptr;
  if (ReportPageFrame == this)
    ReportPageFrame = nullptr;
}

TREText *TOknoPosudku::Okno() const { return FOkno; }

// The text window sits directly in its MDI frame, so the frame is its parent. The result is null
// without a window and also when the parent is not an MDI frame; callers must check it.
QMdiSubWindow *TOknoPosudku::Podokno() const {
  return FOkno ? qobject_cast<QMdiSubWindow *>(FOkno->parentWidget()) : nullptr;
}

// Both zooms are kept in the main window, so they outlast a closed report window.
int TOknoPosudku::ZoomEditoru() const { return FHlavni.ZoomEditoru; }

int TOknoPosudku::ZoomPolozky() const { return FHlavni.ZoomPolozky; }

void TOknoPosudku::SetZoomEditoru(int Value) { FHlavni.ZoomEditoru = Value; }

void TOknoPosudku::SetZoomPolozky(int Value) { FHlavni.ZoomPolozky = Value; }

// Null while there is no report window. Document, PageTextWidthTwips, SetHeader and SetFooter use
// the result unchecked, so they may be called only after CreateReportWindow.
TRichEditEx *TOknoPosudku::Editor() const { return FOkno ? FOkno->Editor2->edPopis : nullptr; }

TREText *TOknoPosudku::Zajisti() {
  CreateReportWindow();
  return FOkno;
}

// Creates the window only when there is none; otherwise the existing one stays with its text and
// its stop message untouched.
void TOknoPosudku::CreateReportWindow() {
  if (FOkno)
    return;
  auto *okno = new TREText;
  okno->AfterConstruction();
  // From here on Okno and Editor answer with the new window, even while the rest of the setup is
  // still running.
  FOkno = okno;
  SetReportStoppedAt(QString());
  // The window of the generated report keeps its page-count fields up to date.
  okno->Editor2->DynamickaMakra = true;
  ReportWindow = this;
  ReportPageFrame = this;
  // With this object as the context, Qt drops the connection when it is destroyed, so the lambda
  // never runs on a dead object.
  connect(okno, &QObject::destroyed, this, [this] { Odinstaluj(); });
  okno->ZobrazV(FHlavni.MDIArea());
  // What setting the window up put into the editor is not the user's text.
  okno->Editor2->edPopis->document()->setModified(false);
}

QTextDocument &TOknoPosudku::Document() { return *Editor()->document(); }

// The text width is the distance between the edges of the page rectangle: Left 1000 and Right
// 10000 give 9000.
int TOknoPosudku::PageTextWidthTwips() const { return Editor()->PageRect().Right - Editor()->PageRect().Left; }

void TOknoPosudku::SetHeader(const QByteArray &Rtf) { Editor()->SetHeader(Rtf); }

void TOknoPosudku::SetFooter(const QByteArray &Rtf) { Editor()->SetFooter(Rtf); }

bool TOknoPosudku::ConfirmSaveChangedText() { return ConfirmSaveReportText(); }

void TOknoPosudku::ShowMaximized() {
  if (QMdiSubWindow *podokno = Podokno()) {
    podokno->showMaximized();
    FHlavni.MDIArea()->setActiveSubWindow(podokno);
  }
}

void TOknoPosudku::Show() {
  if (QMdiSubWindow *podokno = Podokno()) {
    podokno->show();
    FHlavni.MDIArea()->setActiveSubWindow(podokno);
  }
}

void TOknoPosudku::SetCaption(const QString &Caption) {
  if (FOkno)
    FOkno->setWindowTitle(Caption);
}

void TOknoPosudku::SetReadOnly(bool ReadOnly) {
  if (TRichEditEx *editor = Editor())
    editor->setReadOnly(ReadOnly);
}

// Climbs from the editor itself through its parents. Any TREText on the way counts, not only the
// window held in FOkno.
bool TOknoPosudku::InTextPartWindow(const QWidget &Editor) const {
  for (const QWidget *w = &Editor; w; w = w->parentWidget())
    if (qobject_cast<const TREText *>(w))
      return true;
  return false;
}

TRxRichEdit *TOknoPosudku::ReportTextEditor() const { return Editor(); }

bool TOknoPosudku::UlozitTextPosudku() { return FHlavni.UlozitTextPosudku(); }

// ---------------------------------------------------------------- main window

void THlavniOkno::VytvorZpravu() {
  // Must run before any command of the report, because OknoPosudku and the commands use
  // FOknoPosudku without a check.
  FOknoPosudku = std::make_unique<TOknoPosudku>(*this);
  const QString rtf = QStringLiteral("textový formát RTF (*.rtf)");
  SaveDialog2 = [this, rtf](const QString &Proposed) {
    // FSlozka is read when the dialog opens, not when the lambda is made, so the dialog follows
    // the folder that ZapamatujSoubor last set.
    return ::VyberSoubor(this, true, rtf, FSlozka, Proposed, QStringLiteral("rtf"));
  };
  OpenDialog2 = [this, rtf] { return ::VyberSoubor(this, false, rtf, FSlozka, QString(), QStringLiteral("rtf")); };
  SavePdfDialog = [this](const QString &Proposed) {
    return ::VyberSoubor(this, true, QStringLiteral("dokument PDF (*.pdf)"), FSlozka, Proposed, QStringLiteral("pdf"));
  };
}

TREText *THlavniOkno::OknoPosudku() const { return FOknoPosudku->Okno(); }

void THlavniOkno::meZobrazitPosudekClick() {
  // The input being typed is committed first, then all item windows are stored, so the report is
  // built from current values. Either step refusing stops the command; without an active item
  // window neither runs.
  if (AktivniOknoPolozky() && (!CommitActiveItemInput() || !StoreAllItemWindows()))
    return;
  FOknoPosudku->Zajisti();
  // A preview of one item may have renamed the window.
  FOknoPosudku->SetCaption(QStringLiteral("Text ocenění"));
  ShowReport();
  // The window is looked up again after the run, so one that is gone by then is simply passed
  // over.
  if (TREText *okno = OknoPosudku()) {
    // A text just generated holds nothing of the user's to save.
    okno->Editor2->edPopis->document()->setModified(false);
    FOknoPosudku->Show();
    okno->Editor2->edPopis->setFocus(Qt::OtherFocusReason);
  }
}

// Generates one report in another style. The style lives in ReportStyle and is also written by
// WriteReportStyle, so both are switched together and both are put back, whether the run ends
// normally or raises.
void THlavniOkno::GenerujSeStylem(const TStylOceneni &Styl) {
  const TStylOceneni vlastni = ReportStyle;
  const auto nastav = [](const TStylOceneni &s) {
    ReportStyle = s;
    WriteReportStyle(s);
  };
  nastav(Styl);
  try {
    meZobrazitPosudekClick();
  } catch (...) {
    nastav(vlastni);
    throw;
  }
  nastav(vlastni);
}

// False means nothing was written, either because there is no report window or because the dialog
// was cancelled.
bool THlavniOkno::UlozitTextPosudku() {
  TRichEditEx *editor = FOknoPosudku->Editor();
  if (!editor)
    return false;
  const QString soubor = SaveDialog2(NazevPosudku(*this, NazevNovehoPosudku()));
  if (soubor.isEmpty())
    return false;
  editor->SaveToPureRTF(soubor);
  return true;
}

void THlavniOkno::TiskniPosudek(QPrinter &Printer, int Copies, int FromPage, int ToPage) {
  TREText *okno = OknoPosudku();
  if (!okno || Copies <= 0)
    return;
  const QString titulek = NazevPosudku(*this, QStringLiteral("POSUDEK"));
  for (int kopie = 0; kopie < Copies; ++kopie) {
    const TBusyCursor busy;
    const TTiskne tiskne(*okno);
    // FromPage 0 stands for the whole report. With 2 and 5 PrintEx gets that range; with 0 and 0
    // Print runs and ToPage is not used.
    if (FromPage > 0)
      okno->Editor2->edPopis->PrintEx(Printer, titulek, FromPage, ToPage);
    else
      okno->Editor2->edPopis->Print(Printer, titulek);
  }
}

void THlavniOkno::meTiskposudkuClick() {
  if (QPrinterInfo::availablePrinterNames().isEmpty())
    throw Exception(QStringLiteral("Není nastavena výchozí tiskárna"));
  if (OknoPosudku() && !PotvrdNeuplnyPosudek(QStringLiteral("vytisknout")))
    return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setFromTo(1, 9999);
  printer.setCopyCount(1);
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, 9999);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  // The dialog runs its own event loop, so the report window is checked again after it closes.
  if (dialog.exec() != QDialog::Accepted || !OknoPosudku())
    return;
  // The page numbers count only when the user chose a range; any other choice passes 0 and 0,
  // which prints the whole report.
  const bool rozsah = printer.printRange() == QPrinter::PageRange;
  TiskniPosudek(printer, printer.copyCount(), rozsah ? printer.fromPage() : 0, rozsah ? printer.toPage() : 0);
}

void THlavniOkno::meTiskdoPDFClick() {
  if (!OknoPosudku() || !PotvrdNeuplnyPosudek(QStringLiteral("uložit do PDF")))
    return;
  // An unnamed document is offered as "POSUDEK.pdf".
  const QString soubor = SavePdfDialog(NazevPosudku(*this, QStringLiteral("POSUDEK")) + QStringLiteral(".pdf"));
  if (soubor.isEmpty())
    return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(soubor);
  TiskniPosudek(printer, 1, 0, 0);
}

void THlavniOkno::meOtevritPosudekClick() {
  // Loading replaces the text in the window, so the user is asked about unsaved changes first and
  // can still stop here.
  if (OknoPosudku() && !ConfirmSaveReportText())
    return;
  if (QMdiSubWindow *aktivni = FMDIArea->currentSubWindow())
    if (qobject_cast<TUvod *>(aktivni->widget()) || qobject_cast<TDolozka *>(aktivni->widget()))
      // Closing stores the part; an input it refuses keeps it open.
      if (!aktivni->close())
        return;
  // Must be read before Zajisti, after which a window exists in any case. Only an older window
  // needs bringing forward; a new one is displayed by CreateReportWindow.
  const bool existovalo = OknoPosudku() != nullptr;
  TRichEditEx *editor = FOknoPosudku->Zajisti()->Editor2->edPopis;
  if (existovalo)
    FOknoPosudku->ShowMaximized();
  const QString soubor = OpenDialog2();
  // Cancelling leaves the window open with the text it had, along with its stop message.
  if (soubor.isEmpty())
    return;
  editor->LoadFromPureRTF(soubor);
  editor->document()->setModified(false);
  // The stop message belonged to the generated text just replaced; left in place, it would make
  // printing ask about the loaded one.
  SetReportStoppedAt(QString());
}

void THlavniOkno::meZavritPosudekClick() {
  if (QMdiSubWindow *podokno = FOknoPosudku->Podokno())
    podokno->close();
}

// The order matters: the text is written while the editor still exists, then the window is closed,
// and only then is the finished file handed to the system.
void THlavniOkno::meExterneClick() {
  TRichEditEx *editor = FOknoPosudku->Editor();
  if (!editor)
    return;
  const QString soubor = SaveDialog2(NazevPosudku(*this, NazevNovehoPosudku()));
  if (soubor.isEmpty())
    return;
  editor->SaveToPureRTF(soubor);
  meZavritPosudekClick();
  OtevriVSystemu(soubor);
}

void THlavniOkno::tbUlozitTextClick() {
  QMdiSubWindow *aktivni = FMDIArea->currentSubWindow();
  QWidget *okno = aktivni ? aktivni->widget() : nullptr;
  // Without this return a null widget would equal a missing report window in the comparison below
  // and take the report's branch.
  if (!okno)
    return;
  // A text part saves its own text as the user's default text of that part;
  // only the report window saves the report.
  if (okno == OknoPosudku())
    UlozitTextPosudku();
  else if (auto *uvod = qobject_cast<TUvod *>(okno))
    uvod->UlozUvod();
  else if (auto *dolozka = qobject_cast<TDolozka *>(okno))
    dolozka->UlozDolozku();
  else if (auto *editor = qobject_cast<TTextovyEditor *>(okno))
    editor->UlozSablonu();
}

void THlavniOkno::meOdstranitSablonuClick() {
  QMdiSubWindow *aktivni = FMDIArea->currentSubWindow();
  QWidget *okno = aktivni ? aktivni->widget() : nullptr;
  // No null check is needed here, since qobject_cast of a null pointer gives null and every branch
  // is skipped. The report window has no default text, so it has no branch of its own.
  if (auto *uvod = qobject_cast<TUvod *>(okno))
    uvod->OdstranUvod();
  else if (auto *dolozka = qobject_cast<TDolozka *>(okno))
    dolozka->OdstranDolozku();
  else if (auto *editor = qobject_cast<TTextovyEditor *>(okno))
    editor->OdstranSablonu();
}
