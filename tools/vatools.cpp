/*
 * Hands the command line, without the program's name, to SpustNastroje.
 */
#include "tools/uNastroje.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QStringList parametry = QCoreApplication::arguments();
  parametry.removeFirst();
  return SpustNastroje(parametry);
}
