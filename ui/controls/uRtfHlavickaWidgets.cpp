/*
 * Gives a description editor its starting font, alignment and zoom, and asks whether modified
 * report text should be saved. What it needs from the main window comes through
 * EditorDefaultsHost; while that is null, the zoom is 100 and a caller asking about saving may go
 * on.
 */
#include "ui/controls/uRtfHlavickaWidgets.h"

#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRxRichEdit.h"

#include <QPointer>
#include <QTextCharFormat>
#include <QTextDocument>

IEditorDefaultsHost *EditorDefaultsHost = nullptr;

void InitDescriptionEditorText(TRxRichEdit &Editor) {
  if (!Editor.document()->isEmpty())
    return;
  QFont font = Editor.document()->defaultFont();
  font.setFamilies({DocumentFontName});
  font.setPointSize(DocumentFontSize);
  Editor.document()->setDefaultFont(font);
  QTextCharFormat format;
  format.setFontFamilies({DocumentFontName});
  format.setFontPointSize(DocumentFontSize);
  Editor.mergeCurrentCharFormat(format);
  Editor.setAlignment(Qt::AlignJustify);
}

int DescriptionEditorZoom(const QWidget &Editor) {
  if (EditorDefaultsHost == nullptr)
    return 100;
  return EditorDefaultsHost->InTextPartWindow(Editor) ? EditorDefaultsHost->ZoomEditoru()
                                                      : EditorDefaultsHost->ZoomPolozky();
}

void InitDescriptionEditor(TRichEditEx &Editor) {
  InitDescriptionEditorText(Editor);
  Editor.SetZoom(DescriptionEditorZoom(Editor));
}

bool ConfirmSaveReportText() {
  if (EditorDefaultsHost == nullptr)
    return true;
  // Held in a QPointer because the editor may be destroyed while the dialog is open or the text is
  // being saved; it turns null then, and the check before setModified relies on that.
  QPointer<TRxRichEdit> editor = EditorDefaultsHost->ReportTextEditor();
  if (editor == nullptr || !editor->document()->isModified())
    return true;
  const int answer = ShowMessageDlg(QStringLiteral("\rChcete uložit text ocenění ?"), mtConfirmation,
                                    MsgButtons({mbYes, mbNo, mbCancel}));
  if (answer != mrYes && answer != mrNo)
    return false;
  const bool result = answer == mrYes ? EditorDefaultsHost->UlozitTextPosudku() : true;
  // Also cleared after No, so that discarded changes are not asked about again.
  if (editor != nullptr)
    editor->document()->setModified(false);
  return result;
}
