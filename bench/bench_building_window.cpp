// A price-relevant edit in a building window whose construction table has
// its 30 element rows: the location coefficient changed and left, which
// stores the window, re-applies the shares and K4 and reloads the K4 and
// analytic-wear tables. The same for a hall, and its opening with a 30-row
// construction table; for the windows without construction tables (the
// engineering structure, the other structure, the monument, the building for
// removal) a price-relevant edit and the store that the price starts with,
// and their opening. (The engine's price of one building is measured by the
// building benchmark.)

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uKoefK4.h"
#include "items/buildings/uBudova.h"
#include "items/buildings/uHala.h"
#include "items/buildings/uInzenyr.h"
#include "items/buildings/uJina.h"
#include "items/buildings/uKulturni.h"
#include "items/buildings/uOdstraneni.h"
#include "items/buildings/uOknaBudov.h"
#include "items/frames/frK4.h"
#include "items/frames/frKiBox.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentBuilder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <exception>

namespace {

void Pridej(QByteArray &Data, const QString &Text) {
  const QByteArray bytes = ToCp1250(Text);
  Data += char(bytes.size());
  Data += bytes;
}

// The Ki file of the decree in force for the first uses.
void UlozKi() {
  QByteArray data;
  Pridej(data, QStringLiteral("Ki"));
  const qint32 pocet = 8;
  data.append(reinterpret_cast<const char *>(&pocet), 4);
  for (int i = 0; i < pocet; ++i) {
    Pridej(data, GetSkpCodeForDecree(i).section(QLatin1Char('/'), 0, 0));
    const double ki = 1.1 + i / 10.0;
    data.append(reinterpret_cast<const char *>(&ki), 8);
  }
  QFile file(ProgramFolder() + KiDataFileName());
  if (file.open(QIODevice::WriteOnly))
    file.write(data);
}

void BM_BuildingWindowPriceRelevantEdit(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  UlozKi();
  TDataModuleCore data(QStringLiteral("BUDOVA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("BUDOVA.va"));
  TBudova okno;
  okno.AfterConstruction();
  okno.SetVCastiPosudku(1);
  okno.resize(660, 720);
  // The use whose construction shares the decree tables hold (type J).
  for (int i = 0; i < okno.cbUziti->count(); ++i) {
    okno.cbUziti->setCurrentIndex(i);
    if (int(ComboSelectedCodeValue(*okno.cbUziti)) == 1950)
      break;
  }
  try {
    StoreItemWindow(okno, true);
    TStringGridV *podlazi = okno.ZastavenaPlocha->sgTabulka;
    for (int r = 1; r <= 3; ++r) {
      podlazi->SetCells(1, r, QStringLiteral("150.00"));
      podlazi->SetValues(1, r, 150);
      podlazi->SetCells(2, r, QStringLiteral("3.00"));
      podlazi->SetValues(2, r, 3);
    }
    okno.sbDopocetClick();
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  double k5 = 1.0;
  for (auto _ : state) {
    k5 = k5 >= 1.2 ? 1.0 : k5 + 0.01;
    okno.edPoloha->Value = k5;
    okno.edPoloha->setText(QString::number(k5, 'f', 3));
    try {
      okno.edKiExit();
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      break;
    }
    benchmark::DoNotOptimize(okno.edVybaveni->Value);
  }
  state.counters["rows"] = okno.FormularK4->Tabulka->sgTabulka->RowCount() - 1;
}
BENCHMARK(BM_BuildingWindowPriceRelevantEdit)->Unit(benchmark::kMillisecond);

// The catalogue of engineering structures of the decree in force: 140
// kinds of two variants each.
void UlozKatalog() {
  QByteArray data;
  Pridej(data, QStringLiteral("IS"));
  const qint32 pocet = 140;
  data.append(reinterpret_cast<const char *>(&pocet), 4);
  for (int i = 0; i < pocet; ++i) {
    for (const QString &text : {QStringLiteral("22%1").arg(i), QStringLiteral("46.21.%1").arg(i),
                                QStringLiteral("%1.%2 stavba").arg(1 + i / 10).arg(i), QStringLiteral("m")})
      Pridej(data, text);
    const qint32 varianty = 2;
    data.append(reinterpret_cast<const char *>(&varianty), 4);
    for (const double cena : {500.0, 800.0}) {
      Pridej(data, QStringLiteral("varianta"));
      data.append(reinterpret_cast<const char *>(&cena), 8);
    }
  }
  QFile file(ProgramFolder() + EngineeringStructureFileName());
  if (file.open(QIODevice::WriteOnly))
    file.write(data);
}

// A hall with its own shares (the program carries no hall share table):
// K5 changed and left stores, recomputes K4 and reloads the tables.
void BM_HallWindowPriceRelevantEdit(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  TDataModuleCore data(QStringLiteral("HALA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("HALA.va"));
  THala okno;
  okno.AfterConstruction();
  okno.SetVCastiPosudku(1);
  okno.FormularK4->cbK4Rucne->setChecked(true);
  okno.FormularK4->Tabulka->sgTabulka->SetRowCount(31);
  try {
    StoreItemWindow(okno, true);
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  double k5 = 1.0;
  for (auto _ : state) {
    k5 = k5 >= 1.2 ? 1.0 : k5 + 0.01;
    okno.edPoloha->Value = k5;
    okno.edPoloha->setText(QString::number(k5, 'f', 3));
    try {
      okno.edKiExit();
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      break;
    }
    benchmark::DoNotOptimize(okno.edVybaveni->Value);
  }
  state.counters["rows"] = okno.FormularK4->Tabulka->sgTabulka->RowCount() - 1;
}
BENCHMARK(BM_HallWindowPriceRelevantEdit)->Unit(benchmark::kMillisecond);

// Opening a stored hall whose construction table has 30 rows: the window
// made, then loaded.
void BM_HallWindowOpen30Rows(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  TDataModuleCore data(QStringLiteral("HALA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("HALA.va"));
  int pozice = -1;
  {
    THala okno;
    okno.AfterConstruction();
    okno.SetVCastiPosudku(1);
    okno.FormularK4->cbK4Rucne->setChecked(true);
    okno.FormularK4->Tabulka->sgTabulka->SetRowCount(31);
    StoreItemWindow(okno, true);
    pozice = okno.PoziceVSouboru();
  }
  int radky = 0;
  for (auto _ : state) {
    THala okno;
    okno.AfterConstruction();
    LoadItemWindow(&okno, pozice, false);
    radky = okno.FormularK4->Tabulka->sgTabulka->RowCount() - 1;
  }
  state.counters["rows"] = radky;
}
BENCHMARK(BM_HallWindowOpen30Rows)->Unit(benchmark::kMillisecond);

// Another kind chosen and the window stored, as a price or the preview
// stores it.
void BM_EngineeringWindowKindChangeAndStore(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  UlozKatalog();
  TDataModuleCore data(QStringLiteral("INZENYR.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("INZENYR.va"));
  TInzenyr okno;
  okno.AfterConstruction();
  okno.SetVCastiPosudku(1);
  int druh = 0;
  for (auto _ : state) {
    druh = (druh + 7) % okno.cbDruh->count();
    okno.cbDruh->setCurrentIndex(druh);
    okno.cbDruhChange();
    StoreItemWindow(okno, false);
    benchmark::DoNotOptimize(okno.edCena->Value);
  }
  state.counters["kinds"] = okno.cbDruh->count();
}
BENCHMARK(BM_EngineeringWindowKindChangeAndStore)->Unit(benchmark::kMillisecond);

// A window of kind W made and loaded from its stored item.
template <class W> void OtevriOkno(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  UlozKatalog();
  TDataModuleCore data(QStringLiteral("OKNO.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("OKNO.va"));
  int pozice = -1;
  {
    W okno;
    okno.AfterConstruction();
    okno.SetVCastiPosudku(1);
    StoreItemWindow(okno, true);
    pozice = okno.PoziceVSouboru();
  }
  for (auto _ : state) {
    W okno;
    okno.AfterConstruction();
    LoadItemWindow(&okno, pozice, false);
  }
}
BENCHMARK(OtevriOkno<TInzenyr>)->Name("BM_EngineeringWindowOpen")->Unit(benchmark::kMillisecond);
BENCHMARK(OtevriOkno<TJina>)->Name("BM_OtherStructureWindowOpen")->Unit(benchmark::kMillisecond);
BENCHMARK(OtevriOkno<TKulturni>)->Name("BM_MonumentWindowOpen")->Unit(benchmark::kMillisecond);
BENCHMARK(OtevriOkno<TOdstraneni>)->Name("BM_RemovalWindowOpen")->Unit(benchmark::kMillisecond);

// The price of the other structure typed in and the window stored.
void BM_OtherStructureWindowEditAndStore(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  TDataModuleCore data(QStringLiteral("JINA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("JINA.va"));
  TJina okno;
  okno.AfterConstruction();
  okno.SetVCastiPosudku(1);
  double cena = 100000;
  for (auto _ : state) {
    cena += 1;
    okno.edNaklady->Value = cena;
    okno.edNaklady->setText(QString::number(cena, 'f', 0));
    StoreItemWindow(okno, false);
  }
}
BENCHMARK(BM_OtherStructureWindowEditAndStore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps a reference to its argc; the benchmark library rewrites the real one.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }
  qputenv("VALMIRA_HOME", QFile::encodeName(dir.path()));
  SetProgramFolder(dir.path());
  InstallBuildingComputations();
  RegisterBuildingItemWriters();
  RegisterBuildingWindows();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
