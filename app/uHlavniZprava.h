#pragma once
// The report window of the main window: the one window (a TREText) that shows
// the generated report. It is made on demand and installed into the seams
// through which the report generators and the editor's save question reach
// it (ReportWindow, ReportPageFrame, ReportEditorWindow, EditorDefaultsHost)
// for as long as it exists.

#include "storage/document/uRozhraniOken.h"
#include "ui/controls/uRtfHlavickaWidgets.h"

#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class THlavniOkno;
class TREText;
class TRichEditEx;

class TOknoPosudku final : public QObject,
                           public IReportWindow,
                           public IReportPageFrame,
                           public IReportEditorWindow,
                           public IEditorDefaultsHost {
  Q_OBJECT
public:
  explicit TOknoPosudku(THlavniOkno &Hlavni);
  ~TOknoPosudku() override;

  // Null while there is no report window.
  TREText *Okno() const;
  QMdiSubWindow *Podokno() const;
  TRichEditEx *Editor() const;
  // Creates the window when there is none.
  TREText *Zajisti();

  // IReportWindow, IReportPageFrame.
  QTextDocument &Document() override;
  int PageTextWidthTwips() const override;
  void SetHeader(const QByteArray &Rtf) override;
  void SetFooter(const QByteArray &Rtf) override;
  // IReportEditorWindow.
  void CreateReportWindow() override;
  bool ConfirmSaveChangedText() override;
  void ShowMaximized() override;
  void Show() override;
  void SetCaption(const QString &Caption) override;
  void SetReadOnly(bool ReadOnly) override;
  // IEditorDefaultsHost: the main window's zooms, which the description frames keep.
  int ZoomEditoru() const override;
  int ZoomPolozky() const override;
  void SetZoomEditoru(int Value) override;
  void SetZoomPolozky(int Value) override;
  bool InTextPartWindow(const QWidget &Editor) const override;
  TRxRichEdit *ReportTextEditor() const override;
  bool UlozitTextPosudku() override;

private:
  void Odinstaluj();

  THlavniOkno &FHlavni;
  QPointer<TREText> FOkno;
};
