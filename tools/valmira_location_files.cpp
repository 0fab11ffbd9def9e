// Build tool: writes the location data files of the program folder from the
// state's territorial code lists and, where the folder has them, the
// municipalities' population.
//   valmira_location_files <folder of the CSV code lists> <program folder>

#include "decree/uLokalityCR.h"
#include "storage/engine/unErrors.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <code lists folder> <program folder>\n", argv[0]);
    return 2;
  }
  try {
    const TCiselnikyCR ciselniky = NactiCiselnikyCR(QString::fromLocal8Bit(argv[1]));
    for (const auto &[nazev, data] : SouboryLokalitCR(ciselniky)) {
      QSaveFile f(QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + nazev);
      if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(f.fileName()), qPrintable(f.errorString()));
        return 1;
      }
    }
  } catch (const Exception &e) {
    std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
    return 1;
  }
  return 0;
}
