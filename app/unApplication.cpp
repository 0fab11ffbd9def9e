#include "app/unApplication.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

TValmiraApplication::TValmiraApplication(int &argc, char **argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Valmira"));
  setApplicationVersion(QStringLiteral("7.13.7"));
  // Whatever the desktop's language, the program and its dialogs are Czech.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  NactiPrekladQt(FQtPreklad);
  setWindowIcon(IkonaProgramu());
}

bool TValmiraApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException();
  }
  return false;
}

bool NactiPrekladQt(QTranslator &Translator) {
  // The widgets, dialogs and print support of the program are all in qtbase.
  if (!Translator.load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(&Translator);
}

QIcon IkonaProgramu() {
  QIcon icon;
  for (int size : {16, 32, 48, 256})
    icon.addFile(QStringLiteral(":/valmira/valmira_%1.png").arg(size), QSize(size, size));
  return icon;
}
