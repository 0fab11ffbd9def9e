// The start of the program as the user meets it: from starting the process to
// its main window shown. The built "valmira" runs off screen in a program
// folder of its own and ends as soon as its window shows
// (VALMIRA_QUIT_WHEN_SHOWN), so the wall time of the child process is the
// start-up plus the shut-down of an empty program. The folder holds the decree
// data files the build ships and empty stand-ins for the others; the shipped
// files are read whole by the installation check at every start, which is
// timed on its own: its goal is at most 5 % of the start. The location lists
// (built from the state's code lists where they are at hand) are read when
// the project properties first need them, not at the start: the start with
// them is timed against a start with empty stand-ins (goal at most 1.2 x),
// and their first read on its own.

#include "decree/uKatastry.h"
#include "decree/uKontrolaInstalace.h"
#include "storage/engine/unProgramFolder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString gProgram;
QString gFolder; // the shipped decree data files and empty stand-ins for the others
QString gBezLokalit; // the same with empty stand-ins for the location lists

// The settings file of a program whose version check is up to date and the
// files the installation check asks for, so that no warning waits for the user.
bool PripravSlozku(const QString &Folder) {
  for (const QString &soubor : KontrolovaneSoubory()) {
    QFile f(QDir(Folder).filePath(soubor));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return false;
  }
  QFile ini(QDir(Folder).filePath(QStringLiteral("VALMIRA.INI")));
  if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  const qint64 dnes = QDate(1899, 12, 30).daysTo(QDate::currentDate());
  ini.write(QStringLiteral("[VALMIRA]\r\nAKTKONTROLA=%1\r\n").arg(dnes).toLatin1());
  return true;
}

// The shipped data files, from the folder the build put them in beside the program.
bool PridejDodanaData(const QString &Folder) {
  const QDir programu = QFileInfo(gProgram).absoluteDir();
  for (const QString &soubor : programu.entryList({QStringLiteral("data.*")}, QDir::Files)) {
    QFile::remove(QDir(Folder).filePath(soubor));
    if (!QFile::copy(programu.filePath(soubor), QDir(Folder).filePath(soubor)))
      return false;
  }
  return true;
}

// One run of the program; false with a message when it did not end well.
bool Spust(const QString &Slozka, QString &Chyba) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("VALMIRA_HOME"), Slozka);
  env.insert(QStringLiteral("VALMIRA_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
  p.setProcessEnvironment(env);
  p.start(gProgram, {});
  // A message box left open (a leftover working file, a warning) would wait
  // for a user who is not there.
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    Chyba = QStringLiteral("the program did not end by itself");
    return false;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    Chyba = QStringLiteral("exit code %1: %2").arg(p.exitCode()).arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return false;
  }
  return true;
}

void Start(benchmark::State &state, const QString &Slozka) {
  QString chyba;
  for (auto _ : state)
    if (!Spust(Slozka, chyba)) {
      state.SkipWithError(qPrintable(chyba));
      break;
    }
}

void BM_StartDoZobrazeniOkna(benchmark::State &state) { Start(state, gFolder); }
BENCHMARK(BM_StartDoZobrazeniOkna)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Goal: BM_StartDoZobrazeniOkna at most 1.2 x this.
void BM_StartBezSeznamuLokalit(benchmark::State &state) { Start(state, gBezLokalit); }
BENCHMARK(BM_StartBezSeznamuLokalit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// What the first opening of the project properties adds: the territories
// and the lexicon of the country.
void BM_PrvniNacteniSeznamuLokalit(benchmark::State &state) {
  SetProgramFolder(gFolder);
  for (auto _ : state) {
    try {
      TKatastryCR katastry;
      NactiKatastryCR(katastry);
      TLexikon lexikon;
      NactiLexikon(20151215, lexikon);
      benchmark::DoNotOptimize(lexikon.Polozky.size() + katastry.Katastry.size());
    } catch (...) {
      state.SkipWithError("the location lists are not in the program folder");
      break;
    }
  }
}
BENCHMARK(BM_PrvniNacteniSeznamuLokalit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Goal: at most 0.05 x the start above.
void BM_KontrolaInstalaceDodanychDat(benchmark::State &state) {
  const QString slozka = gFolder + QLatin1Char('/');
  QString zprava;
  for (auto _ : state) {
    KontrolaInstalace(slozka, zprava);
    if (!zprava.isEmpty()) {
      state.SkipWithError(qPrintable(zprava));
      break;
    }
  }
}
BENCHMARK(BM_KontrolaInstalaceDodanychDat)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  gProgram = QStringLiteral(VALMIRA_PROGRAM);
  QTemporaryDir dir;
  if (!dir.isValid() || !PripravSlozku(dir.path()) || !PridejDodanaData(dir.path())) {
    std::fprintf(stderr, "cannot prepare a program folder\n");
    return 1;
  }
  gFolder = dir.path();
  QTemporaryDir bez;
  if (!bez.isValid() || !PripravSlozku(bez.path()) || !PridejDodanaData(bez.path())) {
    std::fprintf(stderr, "cannot prepare a program folder\n");
    return 1;
  }
  int edic = 0;
  const TEdiceDat *edice = EdiceLexikonu(edic);
  QStringList lokality = {kSouborKatastru, kSouborMapy, kSouborVybaveni};
  for (int i = 0; i < edic; ++i)
    lokality << QString::fromLatin1(edice[i].Soubor);
  for (const QString &soubor : std::as_const(lokality)) {
    QFile f(QDir(bez.path()).filePath(soubor));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::fprintf(stderr, "cannot prepare a program folder\n");
      return 1;
    }
  }
  gBezLokalit = bez.path();
  // The first start writes every key of the settings file; the runs timed
  // are those of a user who has started the program before.
  QString chyba;
  if (!Spust(gFolder, chyba)) {
    std::fprintf(stderr, "valmira: %s\n", qPrintable(chyba));
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
