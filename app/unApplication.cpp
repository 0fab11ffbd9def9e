#include "app/unApplication.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"

#include <exception>
#include <new>

TValmiraApplication::TValmiraApplication(int &argc, char **argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Valmira"));
  setApplicationVersion(QStringLiteral("7.13.7"));
}

bool TValmiraApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException();
  }
  return false;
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
