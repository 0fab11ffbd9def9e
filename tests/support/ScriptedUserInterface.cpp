/*
 * Construction puts this object in place as the user-interface service and its inner window as the
 * messages window; destruction puts the previous two back, so nested instances must go in reverse
 * order. A message box is recorded, reported to the test checks and then answered from the queue
 * of preset results.
 */
#include "tests/support/ScriptedUserInterface.h"

#include "tests/support/TestChecks.h"

#include <utility>

TScriptedUserInterface::TScriptedUserInterface()
    : FPreviousMessagesWindow(std::exchange(OknoZpravy, &FMessagesWindow)), FPrevious(SetUserInterface(this)) {}

TScriptedUserInterface::~TScriptedUserInterface() {
  SetUserInterface(FPrevious);
  OknoZpravy = FPreviousMessagesWindow;
}

void TScriptedUserInterface::Answer(std::initializer_list<int> results) { FAnswers.append(results); }

int TScriptedUserInterface::MessageBox(const QString &text, const QString &caption, TMsgDlgType type,
                                       TMsgDlgButtons buttons, int defaultButton) {
  Shown.append({text, caption, type, buttons, defaultButton});
  // Noted before an answer is picked, so a scripted answer does not excuse an unannounced error or
  // warning.
  TestChecks().Note(type, text);
  if (!FAnswers.isEmpty())
    return FAnswers.takeFirst();
  return DefaultModalResult(buttons, defaultButton);
}

void TScriptedUserInterface::ExpectMessage(TMsgDlgType type, const QString &text, int times) {
  TestChecks().Expect(type, text, times);
}

void TScriptedUserInterface::ErrorSound() { ++ErrorSounds; }

void TScriptedUserInterface::SetCursor(TCursor cursor) {
  QMutexLocker lock(&FCursorMutex);
  FCursors.append(cursor);
}

QList<TCursor> TScriptedUserInterface::Cursors() const {
  QMutexLocker lock(&FCursorMutex);
  return FCursors;
}

void TScriptedUserInterface::Progress(int, int, const QString &) {}

int TScriptedUserInterface::TMessagesWindow::PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) {
  FRecord.append({idPolozky, zprava, typ});
  // Kept twice: OdstranZpravy empties only FZpravy, while FRecord holds the test's full history.
  // The returned index therefore starts again at 0 after a clearing.
  FZpravy.append({idPolozky, zprava, typ});
  return int(FZpravy.size() - 1);
}

bool TScriptedUserInterface::ReadClipboard(const QString &mimeType, QByteArray &data) {
  const auto it = Clipboard.constFind(mimeType);
  // A missing type leaves data untouched.
  if (it == Clipboard.constEnd())
    return false;
  data = *it;
  return true;
}

void TScriptedUserInterface::WriteClipboard(const QString &mimeType, const QByteArray &data) {
  Clipboard.insert(mimeType, data);
}
