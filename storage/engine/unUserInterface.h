#pragma once
// The one way non-UI code shows a message box, the busy cursor or progress
// and reaches the clipboard. The application installs the Qt implementation
// at start-up; tests install a scripted one. The windows the core reaches
// (messages window, item windows, ...) are seams of
// storage/document/uRozhraniOken.h.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

enum TMsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

enum TMsgDlgBtn {
  mbYes = 0,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};

// A set of TMsgDlgBtn, one bit per member.
using TMsgDlgButtons = std::uint32_t;
constexpr TMsgDlgButtons MsgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
  TMsgDlgButtons set = 0;
  for (TMsgDlgBtn b : buttons)
    set |= TMsgDlgButtons(1) << b;
  return set;
}

// Results of a message box.
enum TModalResult {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrClose = 8,
  mrAll = 12,
  mrNoToAll = 13,
  mrYesToAll = 14
};

constexpr int ModalResultOf(TMsgDlgBtn button) {
  constexpr int results[] = {mrYes,    mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                             mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone,  mrClose};
  return results[button];
}

// The result of a box that nobody answers: its default button, else OK, Yes
// or Cancel, whichever it has.
int DefaultModalResult(TMsgDlgButtons buttons, int defaultButton);

// Standard cursors by their index in the screen's cursor list.
enum TCursor : std::int16_t { crDefault = 0, crHourGlass = -11 };

class IUserInterface {
public:
  virtual ~IUserInterface() = default;

  // Shows Text with the caption and type; DefaultButton is a TMsgDlgBtn, or -1
  // to let the box choose.
  // Returns the TModalResult of the button pressed.
  virtual int MessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                         int defaultButton = -1) = 0;
  virtual void ErrorSound() = 0;
  // Called from any thread; the implementation sets the cursor on the GUI thread.
  virtual void SetCursor(TCursor cursor) = 0;
  // Progress of a long operation; Max 0 hides it.
  virtual void Progress(int position, int max, const QString &text) = 0;
  // The screen's horizontal pixels per inch (96 without a screen).
  virtual int ScreenPixelsPerInch() = 0;
  // The clipboard's data under the MIME type; false when it holds none.
  virtual bool ReadClipboard(const QString &mimeType, QByteArray &data) = 0;
  // Adds Data under the MIME type to what the clipboard already holds.
  virtual void WriteClipboard(const QString &mimeType, const QByteArray &data) = 0;
};

// Shows nothing and answers every box with its default: the service until
// another is installed.
class TSilentUserInterface : public IUserInterface {
public:
  int MessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                 int defaultButton = -1) override;
  void ErrorSound() override {}
  void SetCursor(TCursor) override {}
  void Progress(int, int, const QString &) override {}
  int ScreenPixelsPerInch() override { return 96; }
  bool ReadClipboard(const QString &, QByteArray &) override { return false; }
  void WriteClipboard(const QString &, const QByteArray &) override {}
};

// The installed service; a silent one answering OK until something is installed.
IUserInterface &UI();
// Installs Service (not owned); nullptr puts the silent one back. Returns the previous one.
IUserInterface *SetUserInterface(IUserInterface *service);

// The program's default handler: shows the message of the exception being
// handled as an error box. Call it inside a catch block.
void ShowCurrentException();
// Runs an act the user started; what it raises is shown, never passed on.
void RunShowingException(const std::function<void()> &Action);

// The hourglass for the scope; the normal cursor afterwards, however it ends.
class TBusyCursor {
public:
  TBusyCursor() { UI().SetCursor(crHourGlass); }
  ~TBusyCursor() { UI().SetCursor(crDefault); }
  TBusyCursor(const TBusyCursor &) = delete;
  TBusyCursor &operator=(const TBusyCursor &) = delete;
};
