// The main of the browser tests: the web engine needs shared contexts before
// the application object, and runs offscreen without its sandbox (the tests
// may run as root in a chroot, where the sandbox cannot start).

#include "online/browser/unProhlizecDM.h"
#include "tests/support/TestChecks.h"
#include "tests/support/TestMain.h"

#include <QApplication>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  PripravProhlizec();
  QApplication app(argc, argv);
  // The engine's note that it draws without a graphics card, as offscreen it must.
  TestChecks().IgnoreQtWarnings(QStringLiteral("No suitable graphics backend found"));
  const int result = RunTestsInProgramFolder(argc, argv);
  // Windows closed by the last test go before the engine does.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}
