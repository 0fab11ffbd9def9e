#include "storage/engine/unUserInterface.h"

#include "storage/engine/unErrors.h"

#include <atomic>
#include <exception>
#include <new>

namespace {

class TSilentUserInterface final : public IUserInterface {
public:
  int MessageBox(const QString &, const QString &, TMsgDlgType, TMsgDlgButtons buttons, int defaultButton) override {
    if (defaultButton >= 0)
      return ModalResultOf(TMsgDlgBtn(defaultButton));
    if (buttons & MsgButtons({mbOK}))
      return mrOk;
    if (buttons & MsgButtons({mbYes}))
      return mrYes;
    return mrCancel;
  }
  void ErrorSound() override {}
  void SetCursor(TCursor) override {}
  void Progress(int, int, const QString &) override {}
  int ScreenPixelsPerInch() override { return 96; }
  bool ReadClipboard(const QString &, QByteArray &) override { return false; }
  void WriteClipboard(const QString &, const QByteArray &) override {}
};

TSilentUserInterface gSilent;
// The busy-cursor thread reads it, so the pointer itself is atomic.
std::atomic<IUserInterface *> gService{&gSilent};

} // namespace

IUserInterface &UI() { return *gService.load(std::memory_order_acquire); }

IUserInterface *SetUserInterface(IUserInterface *service) {
  IUserInterface *previous = gService.exchange(service ? service : &gSilent, std::memory_order_acq_rel);
  return previous == &gSilent ? nullptr : previous;
}

void ShowCurrentException() {
  QString message;
  try {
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
