/*
 * Holds the installed user-interface service and shows an action's exceptions through it. A silent
 * service stands in whenever none is installed, so UI always has one to return.
 */
#include "storage/engine/unUserInterface.h"

#include "storage/engine/unErrors.h"

#include <atomic>
#include <exception>
#include <new>

int TSilentUserInterface::MessageBox(const QString &, const QString &, TMsgDlgType, TMsgDlgButtons buttons,
                                     int defaultButton) {
  return DefaultModalResult(buttons, defaultButton);
}

namespace {

TSilentUserInterface gSilent;
// The busy-cursor thread reads it, so the pointer itself is atomic.
std::atomic<IUserInterface *> gService{&gSilent};

} // namespace

int DefaultModalResult(TMsgDlgButtons buttons, int defaultButton) {
  if (defaultButton >= 0)
    return ModalResultOf(TMsgDlgBtn(defaultButton));
  // Yes and No without OK give mrYes; a set with neither OK nor Yes gives mrCancel, even without a
  // Cancel button.
  if (buttons & MsgButtons({mbOK}))
    return mrOk;
  if (buttons & MsgButtons({mbYes}))
    return mrYes;
  return mrCancel;
}

IUserInterface &UI() { return *gService.load(std::memory_order_acquire); }

IUserInterface *SetUserInterface(IUserInterface *service) {
  IUserInterface *previous = gService.exchange(service ? service : &gSilent, std::memory_order_acq_rel);
  // Null stands for the silent service, so the result can be passed back in to restore the earlier
  // state.
  return previous == &gSilent ? nullptr : previous;
}

void RunShowingException(const std::function<void()> &Action) {
  try {
    Action();
  } catch (...) {
    ShowCurrentException();
  }
}

void ShowCurrentException() {
  QString message;
  try {
    // Rethrown to sort it by type; with no exception in hand this ends the program. Exception and
    // bad_alloc must come before std::exception, their base.
    throw;
  } catch (const Exception &e) {
    message = e.Message();
  } catch (const std::bad_alloc &) {
    message = QStringLiteral("Nedostatek paměti !");
  } catch (const std::exception &e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
    message = QStringLiteral("Neznámá chyba !");
  }
  UI().MessageBox(message, QStringLiteral("Valmira"), mtError, MsgButtons({mbOK}));
}
