// The start of the program as the user meets it: from starting the process to
// its main window shown. The built "valmira" runs off screen in a program
// folder of its own and ends as soon as its window shows
// (VALMIRA_QUIT_WHEN_SHOWN), so the wall time of the child process is the
// start-up plus the shut-down of an empty program. The folder holds the decree
// data files the build ships and empty stand-ins for the others; the shipped
// files are read whole by the installation check at every start, which is
// timed on its own and side by side with the start: its goal is at most 5 %
// of the start. The location lists
// (built from the state's code lists where they are at hand) are read when
// the project properties first need them, not at the start: the start with
// them is timed against a start with empty stand-ins (goal at most 1.2 x),
// and their first read on its own, against a bare read of the same files and
// against a plain C++ read of the state's code lists they are made from.
//
// Each start also gives the child's peak memory (its largest resident set,
// peak_MiB; goal at most 45 MiB with the browser not loaded) and the
// processor time it took (cpu_ms, which a loaded machine disturbs less than
// the wall time). Where
// LibreOffice is installed, its headless start to the end of its
// initialisation is timed in the same run as the measure the start is held
// to (goal at most 0.55 x); without it that benchmark is not run.
//
// BM_StartQtWidgets starts a bare Qt Widgets program the same way: the floor
// under the program's start that no work of its own can go below.
//
// VALMIRA_BENCH_PROGRAM names another build of the program to start in
// place of this build's (an older one, for a before-and-after in one run);
// its shipped data files are taken from beside it.

#include "decree/uKatastry.h"
#include "decree/uKontrolaInstalace.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString gProgram;
QString gFolder;     // the shipped decree data files and empty stand-ins for the others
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

// What a run of a child cost, its own and that of the processes it waited
// for: the largest resident set and the processor time.
struct TBeh {
  double PeakMiB = 0;
  double CpuMs = 0;
};

// One run of a program with the environment given on top of ours: false
// with a message when it did not end well.
bool SpustProces(const QString &Program, const QStringList &Argumenty, const QProcessEnvironment &Navic, TBeh &Beh,
                 QString &Chyba) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(Navic);
  std::vector<std::string> texty;
  texty.push_back(Program.toStdString());
  for (const QString &a : Argumenty)
    texty.push_back(a.toStdString());
  const std::size_t argumentu = texty.size();
  for (const QString &p : env.toStringList())
    texty.push_back(p.toStdString());
  std::vector<char *> argv, envp;
  for (std::size_t i = 0; i < texty.size(); ++i)
    (i < argumentu ? argv : envp).push_back(texty[i].data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  // Its error output is kept for the message.
  QTemporaryFile chyby;
  if (!chyby.open()) {
    Chyba = QStringLiteral("cannot make a file for the error output");
    return false;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    Chyba = QStringLiteral("cannot start a process");
    return false;
  }
  if (pid == 0) {
    const int nic = open("/dev/null", O_RDWR);
    dup2(nic, STDIN_FILENO);
    dup2(nic, STDOUT_FILENO);
    dup2(chyby.handle(), STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // A message box left open (a leftover working file, a warning) would wait
  // for a user who is not there.
  const QDeadlineTimer limit(20000);
  int status = 0;
  rusage ru{};
  pid_t hotovo = 0;
  while ((hotovo = wait4(pid, &status, WNOHANG, &ru)) == 0 && !limit.hasExpired()) {
    const timespec chvile{0, 200'000};
    nanosleep(&chvile, nullptr);
  }
  if (hotovo == 0) {
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &ru);
    Chyba = QStringLiteral("the program did not end by itself");
    return false;
  }
  if (hotovo < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // The child wrote through the same open file: read it from its start.
    chyby.seek(0);
    Chyba = QStringLiteral("exit status %1: %2").arg(status).arg(QString::fromLocal8Bit(chyby.readAll()));
    return false;
  }
  Beh.PeakMiB = double(ru.ru_maxrss) / 1024.0; // kB
  const double us =
      double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e6 + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec);
  Beh.CpuMs = us / 1e3;
  return true;
}

// One run of the program in the folder, off screen, ended once its window shows.
bool Spust(const QString &Slozka, TBeh &Beh, QString &Chyba) {
  QProcessEnvironment env;
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("VALMIRA_HOME"), Slozka);
  env.insert(QStringLiteral("VALMIRA_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
  return SpustProces(gProgram, {}, env, Beh, Chyba);
}

double Median(std::vector<double> Hodnoty) {
  std::nth_element(Hodnoty.begin(), Hodnoty.begin() + Hodnoty.size() / 2, Hodnoty.end());
  return Hodnoty[Hodnoty.size() / 2];
}

// The medians of the runs go into the counters peak_MiB and cpu_ms.
void Start(benchmark::State &state, const std::function<bool(TBeh &, QString &)> &Spustit) {
  QString chyba;
  std::vector<double> peaky, casy;
  for (auto _ : state) {
    TBeh beh;
    if (!Spustit(beh, chyba)) {
      state.SkipWithError(qPrintable(chyba));
      return;
    }
    peaky.push_back(beh.PeakMiB);
    casy.push_back(beh.CpuMs);
  }
  if (peaky.empty())
    return;
  state.counters["peak_MiB"] = Median(peaky);
  state.counters["cpu_ms"] = Median(casy);
}

void Start(benchmark::State &state, const QString &Slozka) {
  Start(state, [&](TBeh &Beh, QString &Chyba) { return Spust(Slozka, Beh, Chyba); });
}

// Goals: at most 0.55 x BM_StartLibreOffice (wall and cpu_ms), peak_MiB at most 45.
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

// The floor under the first load: the same files opened and read whole, not
// parsed: no parser comes near it.
void BM_CteniSouboruSeznamuLokalit(benchmark::State &state) {
  const QDir slozka(gFolder);
  const QStringList soubory = {kSouborVybaveni, kSouborKatastru, kSouborMapy, SouborLexikonu(20151215)};
  for (auto _ : state) {
    qint64 bajtu = 0;
    for (const QString &soubor : soubory) {
      QFile f(slozka.filePath(soubor));
      if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the location lists are not in the program folder");
        return;
      }
      bajtu += f.readAll().size();
    }
    benchmark::DoNotOptimize(bajtu);
  }
}
BENCHMARK(BM_CteniSouboruSeznamuLokalit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// What a plain C++ program does with the state's code lists the location
// files are made from: each CSV read line by line, its quoted fields split
// and the codes, names and municipality codes kept, no checks, no indexes.
// The first load above does the same work and more over its own files.
// Goal: BM_PrvniNacteniSeznamuLokalit at most 1.5 x this.
void BM_CteniZdrojovychCsvLokalit(benchmark::State &state) {
  struct TRadek {
    long Kod = 0;
    std::string Nazev;
    long Obec = 0;
  };
  const std::string slozka = VALMIRA_LOCATION_DIR;
  for (auto _ : state) {
    std::vector<TRadek> radky;
    for (const char *soubor : {"okresy.csv", "obce.csv", "katastralni_uzemi.csv"}) {
      std::ifstream f(slozka + '/' + soubor);
      if (!f) {
        state.SkipWithError("the state's code lists are not at hand");
        return;
      }
      std::string radek;
      std::getline(f, radek); // the header
      std::vector<std::string> pole;
      while (std::getline(f, radek)) {
        pole.clear();
        std::string hodnota;
        bool uvozovky = false;
        for (const char c : radek)
          if (c == '"')
            uvozovky = !uvozovky;
          else if (c == ',' && !uvozovky)
            pole.push_back(std::exchange(hodnota, {}));
          else
            hodnota += c;
        pole.push_back(hodnota);
        if (pole.size() >= 3)
          radky.push_back(
              {std::strtol(pole[0].c_str(), nullptr, 10), pole[1], std::strtol(pole[2].c_str(), nullptr, 10)});
      }
    }
    benchmark::DoNotOptimize(radky.data());
  }
}
BENCHMARK(BM_CteniZdrojovychCsvLokalit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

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

// The start with every shipped file against the same start without what the
// check of those files costs, side by side: each turn starts the program
// and then runs the check over the same folder here. A start without the
// files would stop at the check's box, so the check's time is taken off the
// start instead. Goal: with_to_without at most 1.05.
void BM_StartSDodanymiDatyProtiBez(benchmark::State &state) {
  const QString slozka = gFolder + QLatin1Char('/');
  std::vector<double> starty, kontroly;
  QString chyba, zprava;
  for (auto _ : state) {
    TBeh beh;
    QElapsedTimer hodiny;
    hodiny.start();
    if (!Spust(gFolder, beh, chyba)) {
      state.SkipWithError(qPrintable(chyba));
      return;
    }
    starty.push_back(double(hodiny.nsecsElapsed()) / 1e6);
    hodiny.restart();
    KontrolaInstalace(slozka, zprava);
    kontroly.push_back(double(hodiny.nsecsElapsed()) / 1e6);
    if (!zprava.isEmpty()) {
      state.SkipWithError(qPrintable(zprava));
      return;
    }
  }
  if (starty.empty())
    return;
  const double start = Median(starty);
  const double kontrola = Median(kontroly);
  state.counters["start_ms"] = start;
  state.counters["check_ms"] = kontrola;
  state.counters["with_to_without"] = start > kontrola ? start / (start - kontrola) : 0;
}
BENCHMARK(BM_StartSDodanymiDatyProtiBez)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A shipped file padded with zero bytes to 512 MiB keeps its checksum; the
// check refuses it by its size without reading it. Goal: at most 1.05 x
// BM_KontrolaInstalaceDodanychDat.
void BM_KontrolaInstalaceZvetsenehoSouboru(benchmark::State &state) {
  QTemporaryDir dir;
  const QString soubor = QStringLiteral("data.065");
  QFile zvetseny(QDir(dir.path()).filePath(soubor));
  if (!dir.isValid() || !PripravSlozku(dir.path()) || !PridejDodanaData(dir.path()) ||
      !zvetseny.resize(qint64(512) << 20)) {
    state.SkipWithError("cannot prepare a program folder");
    return;
  }
  const QString slozka = dir.path() + QLatin1Char('/');
  QString zprava;
  for (auto _ : state) {
    KontrolaInstalace(slozka, zprava);
    if (!zprava.contains(soubor)) {
      state.SkipWithError("the padded file passed the check");
      break;
    }
  }
}
BENCHMARK(BM_KontrolaInstalaceZvetsenehoSouboru)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The measure of the start: LibreOffice started headless until its
// initialisation ends, with a profile of its own made by a first start.
QString gLibreOffice;
QString gProfilLibreOffice;

bool SpustLibreOffice(TBeh &Beh, QString &Chyba) {
  return SpustProces(gLibreOffice,
                     {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(gProfilLibreOffice).toString(),
                      QStringLiteral("--headless"), QStringLiteral("--terminate_after_init")},
                     {}, Beh, Chyba);
}

void BM_StartLibreOffice(benchmark::State &state) { Start(state, SpustLibreOffice); }

// The floor: a bare Qt Widgets program, off screen, ended once its window shows.
void BM_StartQtWidgets(benchmark::State &state) {
  Start(state, [](TBeh &Beh, QString &Chyba) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return SpustProces(QStringLiteral(VALMIRA_QT_FLOOR), {}, env, Beh, Chyba);
  });
}
BENCHMARK(BM_StartQtWidgets)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv) {
  // The first load of the location lists runs in this process, under the
  // allocator the program sets up.
  TuneMemoryAllocator();
  QCoreApplication app(argc, argv);
  gProgram = qEnvironmentVariable("VALMIRA_BENCH_PROGRAM", QStringLiteral(VALMIRA_PROGRAM));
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
  TBeh beh;
  if (!Spust(gFolder, beh, chyba)) {
    std::fprintf(stderr, "valmira: %s\n", qPrintable(chyba));
    return 1;
  }
  QTemporaryDir profil;
  gLibreOffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  gProfilLibreOffice = profil.path();
  if (gLibreOffice.isEmpty() || !profil.isValid())
    std::fprintf(stderr, "soffice is not installed: BM_StartLibreOffice is not run\n");
  else if (!SpustLibreOffice(beh, chyba))
    std::fprintf(stderr, "soffice: %s\n", qPrintable(chyba));
  else
    benchmark::RegisterBenchmark("BM_StartLibreOffice", BM_StartLibreOffice)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2.0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
