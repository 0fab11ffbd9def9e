// Writes the fixture files of the location tests as the seeds of the
// location fuzz targets: one folder per reader under the folder given.

#include "tests/support/LocationFiles.h"

#include <QDir>

#include <cstdio>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_location_seeds <folder>\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  const auto write = [&](const char *Reader, const char *Name, const TDataFile &File) {
    root.mkpath(QString::fromLatin1(Reader));
    QFile f(root.filePath(QStringLiteral("%1/%2").arg(QString::fromLatin1(Reader), QString::fromLatin1(Name))));
    return f.open(QIODevice::WriteOnly) && f.write(File.Data()) == File.Data().size();
  };
  bool ok = write("territories", "country", FixtureKatastry(FixtureKatastryCR()));
  ok = write("lexicon", "lexicon", FixtureLexikon(FixtureObce())) && ok;
  ok = write("map", "outlines", FixtureMapa(FixtureObrysy())) && ok;
  ok = write("outlines", "outlines", FixtureMapa(FixtureObrysy(), 2)) && ok;
  ok = write("prices", "prices", FixtureZemedelskeCeny({{kFixtureJihlavaKU, 12.5}, {kFixtureSousedKU, 8.4}})) && ok;
  ok = write("named", "named", FixtureVyjmenovanaKU({{"Brno 3", {kFixtureBrnoKU}}, {"Praha 1", {1, 2, 3}}})) && ok;
  return ok ? 0 : 1;
}
