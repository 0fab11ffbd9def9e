#include "app/unApplication.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"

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
