/*
 * Picks and creates the output folder, then saves pictures there as PNG; NastavSlozkuGalerie must
 * come before the first ZapisObrazek, and a failed save is only counted, so the program goes on
 * and reports it in its exit code.
 */
#include "ui/controls/gallery/uGalerie.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

QString gFolder;
int gFailures = 0;

} // namespace

bool NastavSlozkuGalerie(int argc, char **argv) {
  // Without an argument the application object must already exist, as applicationDirPath needs it.
  gFolder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                     : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gallery"));
  if (QDir().mkpath(gFolder))
    return true;
  std::fprintf(stderr, "cannot create %s\n", qPrintable(gFolder));
  return false;
}

void ZapisObrazek(const QImage &Image, const QString &Name) {
  const QString path = QDir(gFolder).filePath(Name + QStringLiteral(".png"));
  if (!Image.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++gFailures;
  } else {
    std::printf("%s\n", qPrintable(path));
  }
}

int VysledekGalerie() { return gFailures == 0 ? 0 : 1; }
