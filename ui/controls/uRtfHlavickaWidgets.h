#pragma once
// Defaults of new description editors and the question whether the edited
// report text is to be saved; the prologue of the report text is in
// storage/helpers/unRtfHlavicka.h.

class QWidget;
class TRichEditEx;
class TRxRichEdit;

// What these operations need of the main window. The main window installs
// itself as EditorDefaultsHost; without it the zoom is 100 and there is no
// report text window.
class IEditorDefaultsHost {
public:
  virtual ~IEditorDefaultsHost() = default;
  // The main window's zooms of the text-part windows and of the item windows.
  virtual int ZoomEditoru() const = 0;
  virtual int ZoomPolozky() const = 0;
  // A description frame's zoom slider stores its position for the next frames.
  virtual void SetZoomEditoru(int Value) { (void)Value; }
  virtual void SetZoomPolozky(int Value) { (void)Value; }
  // The window holding Editor is a text-part window (TREText or a descendant).
  virtual bool InTextPartWindow(const QWidget &Editor) const = 0;
  // The editor of the window showing the generated report; null when that
  // window does not exist.
  virtual TRxRichEdit *ReportTextEditor() const = 0;
  // Saves the report text; true when it was saved.
  virtual bool UlozitTextPosudku() = 0;
};
extern IEditorDefaultsHost *EditorDefaultsHost;

// An empty editor gets the document font and size, also for the text typed
// at the caret, and a justified paragraph; a non-empty one stays as it is.
void InitDescriptionEditorText(TRxRichEdit &Editor);
// The zoom of a description editor: ZoomEditoru in a text-part window, else ZoomPolozky.
int DescriptionEditorZoom(const QWidget &Editor);

// The defaults of a description editor of an item window or a text-part window.
void InitDescriptionEditor(TRichEditEx &Editor);

// False when the caller must not go on (the user cancelled). Asks only when
// the report text window exists and its text is modified.
bool ConfirmSaveReportText();
