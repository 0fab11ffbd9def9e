// Matching a municipality while the user types it: among all municipalities
// of the country (6 300 generated names with diacritics, city districts
// "Praha 5", parts of municipalities and population bands), the Kp area of a
// municipality from the list and from a Kp file of that size, and the region
// and location line of a comparison window.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uLokality.h"
#include "decree/uNazvyObci.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <bit>
#include <set>
#include <stdexcept>

namespace {

constexpr int kMunicipalities = 6300;

constexpr const char *kFirst[] = {"Horní", "Dolní", "Velké",    "Malé",   "Nové",
                                  "Staré", "Český", "Moravská", "Vysoké", ""};
constexpr const char *kRoot[] = {"Lhota",  "Újezd",  "Třebíč",  "Žďár",    "Ořechov",  "Kněževes",
                                 "Říčany", "Chýnov", "Dobřany", "Ústí",    "Bělá",     "Kostelec",
                                 "Týnec",  "Hrádek", "Lázně",   "Mšené",   "Střítež",  "Čachrov",
                                 "Šonov",  "Kyšice", "Hořice",  "Ždánice", "Bystřice", "Libčany"};
constexpr const char *kSecond[] = {"",           " nad Labem", " u Brna",    " pod Radhoštěm", " nad Sázavou",
                                   " v Čechách", " na Moravě", " u Jihlavy", "-Háje"};

// Names with diacritics, districts of the cities, parts of municipalities and
// the band forms of the Kp areas, unique and in a fixed order.
const QStringList &AllMunicipalities() {
  static const QStringList names = [] {
    QStringList out;
    std::set<QString> seen;
    const auto add = [&](const QString &Name) {
      if (seen.insert(Name).second)
        out << Name;
    };
    for (int i = 1; i <= 22; ++i)
      add(QStringLiteral("Praha %1").arg(i));
    for (int i = 1; i <= 29; ++i)
      add(QStringLiteral("Brno %1").arg(i));
    for (int n = 0; out.size() < kMunicipalities; ++n) {
      const int f = n % std::size(kFirst);
      const int r = (n / std::size(kFirst)) % std::size(kRoot);
      const int s = (n / (std::size(kFirst) * std::size(kRoot))) % std::size(kSecond);
      const int part = n / (std::size(kFirst) * std::size(kRoot) * std::size(kSecond));
      QString name = QString::fromUtf8(kFirst[f]) + (kFirst[f][0] ? QStringLiteral(" ") : QString()) +
                     QString::fromUtf8(kRoot[r]) + QString::fromUtf8(kSecond[s]);
      if (part > 0)
        name += QStringLiteral(" %1").arg(part); // a part of the municipality
      switch (n % 7) {
      case 1:
        name += QStringLiteral(" do 2 000 obyvatel");
        break;
      case 3:
        name += QStringLiteral(" 2 001 - 10 000 obyvatel");
        break;
      case 5:
        name += QStringLiteral(" 2-10 tisíc");
        break;
      default:
        break;
      }
      add(name);
    }
    return out;
  }();
  return names;
}

// A Kp file of all of them under 617/2006 in a program folder of its own.
class TKpFolder {
public:
  TKpFolder() {
    SetProgramFolder(FFolder.path());
    ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree617of2006; });
    QByteArray data;
    const auto string = [&data](const QString &Text) {
      const QByteArray bytes = ToCp1250(Text);
      data += char(bytes.size());
      data += bytes;
    };
    const auto bytes = [&data](quint64 Value, int Count) {
      for (int i = 0; i < Count; ++i)
        data += char((Value >> (8 * i)) & 0xFF);
    };
    string(QStringLiteral("Kp"));
    bytes(quint32(AllMunicipalities().size()), 4);
    for (const QString &name : AllMunicipalities()) {
      string(name);
      for (int k = 0; k < kKpValueCount; ++k)
        bytes(std::bit_cast<quint64>(1.0 + k / 100.0), 8);
    }
    QFile file(ProgramFolder() + KpDataFileName(CurrentSection()));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
      throw std::runtime_error("the Kp file cannot be written");
  }

private:
  QTemporaryDir FFolder;
};

// What the user has typed: the last municipality of the list, the one in the
// middle, a district written otherwise, and a name no area has (the whole
// list is walked).
QString Typed(const benchmark::State &State) {
  const QStringList &names = AllMunicipalities();
  switch (State.range(0)) {
  case 0:
    return names.back();
  case 1:
    return names[names.size() / 2];
  case 2:
    return QStringLiteral("PRAHA 5");
  default:
    return QStringLiteral("Horní Lhota u Kolína");
  }
}

void KpAreaAmongAll(benchmark::State &State) {
  const QStringList &areas = AllMunicipalities();
  const QString typed = Typed(State);
  int index = 0;
  for (auto _ : State)
    benchmark::DoNotOptimize(index = SaleabilityAreaIndex(areas, typed));
  State.SetLabel(QStringLiteral("area %1 of %2").arg(index).arg(areas.size()).toStdString());
}
BENCHMARK(KpAreaAmongAll)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void KpAreaFromTheFile(benchmark::State &State) {
  const TKpFolder folder;
  const QString typed = Typed(State);
  for (auto _ : State) {
    const QStringList areas = SaleabilityAreaNames();
    benchmark::DoNotOptimize(SaleabilityAreaIndex(areas, typed));
  }
}
BENCHMARK(KpAreaFromTheFile)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void MunicipalityByNameAmongAll(benchmark::State &State) {
  const QStringList &names = AllMunicipalities();
  const QString typed = Typed(State);
  for (auto _ : State) {
    int found = -1;
    for (qsizetype i = 0; i < names.size() && found < 0; ++i)
      if (SameNameIgnoringBlanks(names[i], typed))
        found = int(i);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(MunicipalityByNameAmongAll)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// The region and location line of a comparison window for a municipality,
// and the check of an item's location in the report.
void LocationLineOfAMunicipality(benchmark::State &State) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree3of2008; });
  QStringList locations;
  const TStringList list = ComparisonLocationList(CurrentSection(), 13);
  for (int i = 0; i < list.Count(); ++i)
    locations << list.Strings(i);
  const QString entry = QStringLiteral("Opava do 1000000");
  for (auto _ : State) {
    TMunicipalityPlace place;
    benchmark::DoNotOptimize(PlaceMunicipality(entry, place));
    benchmark::DoNotOptimize(LocationIndexForMunicipality(locations, place.Entry, 57000));
    benchmark::DoNotOptimize(LocationMatchesMunicipality(place.Region, locations.back(), entry, 57000));
  }
}
BENCHMARK(LocationLineOfAMunicipality)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
