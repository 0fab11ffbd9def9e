#pragma once
// The user-interface service on Qt Widgets.

#include "storage/engine/unUserInterface.h"

class TInformace;

class TQtUserInterface final : public IUserInterface {
public:
  int MessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                 int defaultButton = -1) override;
  void ErrorSound() override;
  void SetCursor(TCursor cursor) override;
  // In the progress window once the main window has made it.
  void Progress(int position, int max, const QString &text) override;
  int ScreenPixelsPerInch() override;
  bool ReadClipboard(const QString &mimeType, QByteArray &data) override;
  void WriteClipboard(const QString &mimeType, const QByteArray &data) override;

  // Null while there is none.
  void SetProgressWindow(TInformace *window) { FInformace = window; }

private:
  TInformace *FInformace = nullptr;
  bool FBusy = false;
};

// The warning beep of ErrorSound: on until the program settings switch it
// off ("EFEKTY"). Only this program's beep; the desktop's own stays as it is.
void SetWarningBeep(bool On);
bool WarningBeep();
// What ErrorSound sounds; the tests count it instead.
extern void (*SystemBeep)();

// The caption of a message box of that type when the caller gives none.
QString DefaultCaption(TMsgDlgType type);
// The text as the box shows it: the leading line break of the program's
// messages is dropped.
QString MessageBoxText(const QString &text);
