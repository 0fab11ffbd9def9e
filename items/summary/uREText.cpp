/*
 * Provides the rich text window used both for the report text and, after NastavTextovouCast, for a
 * text part of the document. That call sets the flag that makes closing follow the ordinary form
 * rules instead of asking to save the report. User templates are files in the user data folder,
 * described by a record that the derived window supplies. The functions at the end store and load
 * a text part's table, with the line count and the blank flag worked out from the editor's
 * document.
 */
#include "items/summary/uREText.h"

#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int kPhotoPage = 1;

bool Confirmed(const QString &Question) {
  // No is the default button, so a stray ENTER neither overwrites nor deletes a template.
  return ShowMessageDlgDefBtn(Question, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) == mrYes;
}

void Inform(const QString &Text) { ShowMessageDlg(Text, mtInformation, MsgButtons({mbOK})); }

} // namespace

// ---------------------------------------------------------------- window

TREText::TREText(QWidget *AOwner) : TMyForm(AOwner), Editor2(new TPopis(this)) {
  Tag = 1;
  setWindowTitle(QStringLiteral("Text ocenění"));
  setMaximumSize(4096, 2048);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Editor2);
  Editor2->setObjectName(QStringLiteral("Editor2"));
}

void TREText::FormCreate() {
  TMyForm::FormCreate();
  Editor2->edPopis->SetHidePopup(false);
  // The photo page starts hidden; NastavTextovouCast shows it for the text parts that ask for it.
  SetZalozkaFoto(false);
  Editor2->Clear();
  InitDescriptionEditor(*Editor2->edPopis);
}

void TREText::NastavTextovouCast(TTextMacroOptions Makra, bool Fotografie) {
  // From here on closeEvent treats the window as an item window and no longer as the report text.
  FTextovaCast = true;
  QString macros;
  BuildTextMacroList(Makra, macros);
  // The macros arrive as one string with CR LF between them: "A\r\nB" becomes two entries.
  Editor2->edPopis->SetMacros(macros.split(QStringLiteral("\r\n")));
  SetZalozkaFoto(Fotografie);
  // The frame pops up the snippets of this kind through its window.
  Editor2->idObjektu = ItemKind();
}

void TREText::SetTitulekEditoru(const QString &Value) {
  FTitulekEditoru = Value;
  // An empty title is kept as empty, and only the caption falls back to "Editor".
  setWindowTitle(Value.isEmpty() ? QStringLiteral("Editor") : Value);
}

bool TREText::ZalozkaFoto() const { return Editor2->tcPopis->isTabVisible(kPhotoPage); }

void TREText::SetZalozkaFoto(bool Value) { Editor2->tcPopis->setTabVisible(kPhotoPage, Value); }

void TREText::closeEvent(QCloseEvent *event) {
  if (FTextovaCast) {
    TMyForm::closeEvent(event);
    return;
  }
  // Refused in advance, so each path that does not reach accept() leaves the window open.
  event->ignore();
  if (Printing) {
    try {
      // Thrown and caught on the spot, because ShowCurrentException works on the exception being
      // handled; nothing leaves the event handler.
      throw Exception(QStringLiteral("Dosud probíhá tisk dokumentu ..."));
    } catch (...) {
      ShowCurrentException();
    }
    return;
  }
  if (ConfirmSaveReportText())
    event->accept();
}

void TREText::showEvent(QShowEvent *event) {
  TMyForm::showEvent(event);
  // The text gets the focus at each showing, while the maximizing below happens only at the first.
  Editor2->edPopis->setFocus(Qt::OtherFocusReason);
  if (FShown)
    return;
  FShown = true;
  // Once the MDI area has placed the child at its own size.
  if (auto *child = qobject_cast<QMdiSubWindow *>(parentWidget()))
    QMetaObject::invokeMethod(child, &QMdiSubWindow::showMaximized, Qt::QueuedConnection);
}

bool TREText::eventFilter(QObject *watched, QEvent *event) {
  if (TMyForm::eventFilter(watched, event))
    return true;
  // The type is tested before the cast, which is valid for key events only.
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
    return false;
  auto *receiver = qobject_cast<QWidget *>(watched);
  // Escape closes the window only when it was sent to the focused widget inside this window and
  // the key preview is on. Keys meant for other windows pass through.
  if (!KeyPreview || !receiver || receiver != QApplication::focusWidget() || !isAncestorOf(receiver))
    return false;
  // Inside the MDI area the surrounding child window is closed, as closing only its content would
  // not address the frame.
  if (auto *child = qobject_cast<QMdiSubWindow *>(parentWidget()))
    child->close();
  else
    close();
  return true;
}

// ---------------------------------------------------------------- user templates

void TREText::UlozSablonu(const TUzivatelskaSablona &Sablona) {
  if (!Confirmed(Sablona.UlozitOtazka))
    return;
  Editor2->edPopis->SaveToFile(UserDataFolder() + Sablona.Soubor);
  Inform(Sablona.Ulozeno);
}

void TREText::OdstranSablonu(const TUzivatelskaSablona &Sablona) {
  if (!Confirmed(Sablona.OdstranitOtazka))
    return;
  const QString path = UserDataFolder() + Sablona.Soubor;
  QFile file(path);
  // A template that is not there is removed already; one that stays must
  // not be reported as removed, or every new document would still get it.
  if (file.exists() && !file.remove())
    throw EInOutError(
        QStringLiteral("Soubor %1 nelze odstranit (%2) !").arg(QDir::toNativeSeparators(path), file.errorString()));
  Inform(Sablona.Odstraneno);
}

bool TREText::ExistujeSablona(const TUzivatelskaSablona &Sablona) {
  // With an empty name the path would be the folder itself, which exists and would pass for a
  // template.
  return !Sablona.Soubor.isEmpty() && QFile::exists(UserDataFolder() + Sablona.Soubor);
}

// ---------------------------------------------------------------- item table

int TextPartLineCount(const QTextDocument &Document) {
  const int blocks = Document.blockCount();
  // A block's length includes its end mark, so an empty last block has length 1 and is not
  // counted. "A\nB" and "A\nB\n" both give 2, and an empty document, which still has one block,
  // gives 0.
  return Document.lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

bool TextPartIsBlank(const QTextDocument &Document) {
  // The raw text keeps no-break spaces; its paragraph and frame marks lie
  // above the blank and are no text.
  QString text = Document.toRawText();
  // The marks are turned into newlines so that trimming can remove them: a document of two empty
  // paragraphs becomes a single newline and counts as blank.
  for (QChar &c : text)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1))
      c = QLatin1Char('\n');
  return TrimText(text).isEmpty();
}

namespace text_part_detail {

void StoreTitle(TREText &Window) { DM->IOEngine.WriteText(kItemNameIdent, Window.TitulekEditoru()); }

void LoadTitle(TREText &Window, const TLoadContext &) {
  // Goes through the setter so that the window caption follows the loaded title; without a stored
  // title it reads "Editor".
  Window.SetTitulekEditoru(DM->IOEngine.ReadText(kItemNameIdent, QString()));
}

void SampleTitle(TREText &Window) { Window.SetTitulekEditoru(descriptor_detail::SampleText(kItemNameIdent)); }

void StoreText(TREText &Window) {
  DM->IOEngine.WriteString(kTextPartRtfIdent, GetRichEditRtf(*Window.Editor2->edPopis));
}

void LoadText(TREText &Window, const TLoadContext &) {
  LoadRtfIntoRichEdit(*Window.Editor2->edPopis, DM->IOEngine.ReadString(kTextPartRtfIdent, QByteArray()));
}

void SampleText(TREText &Window) {
  // Two paragraphs with accented letters and a dash, so the sample gives a line count of 2 and is
  // not blank.
  Window.Editor2->edPopis->setPlainText(QStringLiteral("Předmět ocenění – žluťoučký kůň\nDruhý odstavec."));
}

void StoreLineCount(TREText &Window) {
  // Worked out from the same document that StoreText writes, as is the blank flag below, so the
  // stored values agree as long as the text is not changed between the calls.
  DM->IOEngine.WriteInteger(kTextPartLineCountIdent, TextPartLineCount(*Window.Editor2->edPopis->document()));
}

void StoreBlank(TREText &Window) {
  DM->IOEngine.WriteBoolean(kTextPartBlankIdent, TextPartIsBlank(*Window.Editor2->edPopis->document()));
}

} // namespace text_part_detail
