// A price-relevant edit in a building window whose construction table has
// its 30 element rows: the location coefficient changed and left, which
// stores the window, re-applies the shares and K4 and reloads the K4 and
// analytic-wear tables. The same for a hall, and its opening with a 30-row
// construction table; for the windows without construction tables (the
// engineering structure, the other structure, the monument, the building for
// removal) a price-relevant edit and the store that the price starts with,
// and their opening. (The engine's price of one building is measured by the
// building benchmark.)

#include "bench/BenchUser.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uRozcestnik.h"
#include "items/buildings/uBudova.h"
#include "items/buildings/uByt.h"
#include "items/buildings/uGaraz.h"
#include "items/buildings/uHala.h"
#include "items/buildings/uHrbitovni.h"
#include "items/buildings/uInzenyr.h"
#include "items/buildings/uJina.h"
#include "items/buildings/uKulturni.h"
#include "items/buildings/uOdstraneni.h"
#include "items/buildings/uOknaBudov.h"
#include "items/buildings/uRekreacni.h"
#include "items/buildings/uRodinny.h"
#include "items/buildings/uStudna.h"
#include "items/buildings/uVedlejsi.h"
#include "items/buildings/uVenkovni.h"
#include "items/frames/frK4.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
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
#include <functional>
#include <memory>
#include <type_traits>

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
    Pridej(data, GetSkpCodeForDecree(CurrentSection(), i).section(QLatin1Char('/'), 0, 0));
    const double ki = 1.1 + i / 10.0;
    data.append(reinterpret_cast<const char *>(&ki), 8);
  }
  QFile file(ProgramFolder() + KiDataFileName(CurrentSection()));
  if (file.open(QIODevice::WriteOnly))
    file.write(data);
}

// The location coefficient of Okno changed and left by Opusteni, once per
// iteration.
template <class W> void ZmenyPolohy(benchmark::State &state, W &Okno, const std::function<void()> &Opusteni) {
  double k5 = 1.0;
  for (auto _ : state) {
    k5 = k5 >= 1.2 ? 1.0 : k5 + 0.01;
    Okno.edPoloha->Value = k5;
    Okno.edPoloha->setText(QString::number(k5, 'f', 3));
    try {
      Opusteni();
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      break;
    }
    benchmark::DoNotOptimize(Okno.edVybaveni->Value);
  }
  state.counters["rows"] = Okno.FormularK4->Tabulka->sgTabulka->RowCount() - 1;
}

void BM_BuildingWindowPriceRelevantEdit(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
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
  ZmenyPolohy(state, okno, [&] { okno.edKiExit(); });
}
BENCHMARK(BM_BuildingWindowPriceRelevantEdit)->Unit(benchmark::kMillisecond);

// A flat in a residential building: its use chosen, the window stored.
void NovyByt(TByt &Okno) {
  Okno.AfterConstruction();
  Okno.SetVCastiPosudku(1);
  Okno.resize(740, 820);
  for (int i = 0; i < Okno.cbUziti->count(); ++i) {
    Okno.cbUziti->setCurrentIndex(i);
    if (int(ComboSelectedCodeValue(*Okno.cbUziti)) == 1950)
      break;
  }
  Okno.cbUzitiChanged();
  StoreItemWindow(Okno, true);
}

// The flat's location coefficient changed and left: store, re-apply the
// shares and K4, reload the K4 and analytic tables, recolour the rows.
void BM_FlatWindowPriceRelevantEdit(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
  UlozKi();
  TDataModuleCore data(QStringLiteral("BYT.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("BYT.va"));
  TByt okno;
  try {
    NovyByt(okno);
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  ZmenyPolohy(state, okno, [&] { okno.UlozAPrepocti(); });
}
BENCHMARK(BM_FlatWindowPriceRelevantEdit)->Unit(benchmark::kMillisecond);

// A stored flat with its 30-row construction table opened in a new window.
void BM_FlatWindowOpen(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
  UlozKi();
  TDataModuleCore data(QStringLiteral("BYT.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("BYT.va"));
  int pozice = -1;
  int radky = 0;
  try {
    TByt ulozeny;
    NovyByt(ulozeny);
    pozice = ulozeny.PoziceVSouboru();
    radky = ulozeny.FormularK4->Tabulka->sgTabulka->RowCount() - 1;
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  for (auto _ : state) {
    TByt okno;
    okno.AfterConstruction();
    if (!LoadItemWindow(&okno, pozice, false)) {
      state.SkipWithError("not loaded");
      break;
    }
    benchmark::DoNotOptimize(okno.edVybaveni->Value);
  }
  state.counters["rows"] = radky;
}
BENCHMARK(BM_FlatWindowOpen)->Unit(benchmark::kMillisecond);

// The small structures keep no construction table: a price-relevant edit
// is the edit stored and the item priced by its writer; opening is the
// window made and the stored item loaded into it.
template <class W> W &NoveOkno(std::unique_ptr<W> &Okno) {
  Okno = std::make_unique<W>();
  Okno->AfterConstruction();
  Okno->SetVCastiPosudku(1);
  Okno->resize(600, 720);
  return *Okno;
}

template <class W> void PripravOkno(W &Okno) {
  Okno.edPoloha->Value = 1;
  Okno.edPoloha->setText(QStringLiteral("1"));
  Okno.KpBox->edKp->Value = 0.9;
  Okno.KpBox->edKp->setText(QStringLiteral("0,9"));
  if constexpr (requires { Okno.edHloubka; }) {
    Okno.edKi->Value = 2.1;
    Okno.edKi->setText(QStringLiteral("2,1"));
  } else if constexpr (requires { Okno.edMontaz; }) {
    Okno.edKi->Value = 2.1;
    Okno.edKi->setText(QStringLiteral("2,1"));
  } else {
    Okno.KiBox->edKi->Value = 2.1;
    Okno.KiBox->edKi->setText(QStringLiteral("2,1"));
    Okno.edCena->Value = 250;
    Okno.edCena->setText(QStringLiteral("250"));
    Okno.edJednotka->setText(QStringLiteral("m"));
    Okno.cbTyp->setEditText(QStringLiteral("12 Oplocení z drátěného pletiva"));
  }
}

template <class W> TEditV *UpravovanaHodnota(W &Okno) {
  if constexpr (requires { Okno.edHloubka; })
    return Okno.edHloubka;
  else
    return Okno.edPocet;
}

template <class W> void BM_SmallStructurePriceRelevantEdit(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree3of2008; });
  TDataModuleCore data(QStringLiteral("MALE.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("MALE.va"));
  std::unique_ptr<W> drzak;
  W &okno = NoveOkno(drzak);
  PripravOkno(okno);
  double hodnota = 5;
  for (auto _ : state) {
    hodnota = hodnota >= 20 ? 5 : hodnota + 1;
    TEditV *edit = UpravovanaHodnota(okno);
    edit->Value = hodnota;
    edit->setText(QString::number(hodnota));
    try {
      StoreItemWindow(okno, true);
      benchmark::DoNotOptimize(ItemPriceByKind(okno.PoziceVSouboru(), okno.ItemKind(), CurrentSection()));
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      break;
    }
  }
}
BENCHMARK(BM_SmallStructurePriceRelevantEdit<TStudna>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallStructurePriceRelevantEdit<TVenkovni>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallStructurePriceRelevantEdit<THrbitovni>)->Unit(benchmark::kMillisecond);

template <class W> void BM_SmallStructureWindowOpen(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
  TDataModuleCore data(QStringLiteral("MALE.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("MALE.va"));
  std::unique_ptr<W> prvni;
  PripravOkno(NoveOkno(prvni));
  if (!StoreItemWindow(*prvni, true)) {
    state.SkipWithError("not stored");
    return;
  }
  const int pozice = prvni->PoziceVSouboru();
  for (auto _ : state) {
    std::unique_ptr<W> okno;
    NoveOkno(okno);
    LoadItemWindow(okno.get(), pozice, false);
    benchmark::DoNotOptimize(okno->edPoloha->Value);
  }
}
BENCHMARK(BM_SmallStructureWindowOpen<TStudna>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallStructureWindowOpen<TVenkovni>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallStructureWindowOpen<THrbitovni>)->Unit(benchmark::kMillisecond);

// The same edit in the windows of the buildings valued by type: K5 changed
// and left stores the window, re-applies the shares and K4 and reloads the
// tables (the cottage, whose share tables the program lacks, with its
// table unlocked).
template <class W> void BM_SmallBuildingPriceRelevantEdit(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
  TDataModuleCore data(QStringLiteral("MALA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("MALA.va"));
  W okno;
  okno.AfterConstruction();
  okno.SetVCastiPosudku(1);
  okno.resize(660, 720);
  if constexpr (std::is_same_v<W, TRekreacni>)
    okno.FormularK4->cbK4Rucne->setChecked(true);
  try {
    StoreItemWindow(okno, true);
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  ZmenyPolohy(state, okno, [&] { okno.edKiExit(); });
}
BENCHMARK(BM_SmallBuildingPriceRelevantEdit<TRodinny>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingPriceRelevantEdit<TRekreacni>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingPriceRelevantEdit<TVedlejsi>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingPriceRelevantEdit<TGaraz>)->Unit(benchmark::kMillisecond);

// Opening an item whose construction table has 30 rows: a new window made
// and loaded from the item's table.
template <class W> void BM_SmallBuildingOpen(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
  TDataModuleCore data(QStringLiteral("MALA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("MALA.va"));
  int pozice = -1;
  {
    W okno;
    okno.AfterConstruction();
    okno.SetVCastiPosudku(1);
    okno.FormularK4->Tabulka->sgTabulka->SetRowCount(31);
    okno.FormularAnalytika->Tabulka->sgTabulka->SetRowCount(31);
    if (!StoreItemWindow(okno, true)) {
      state.SkipWithError("not stored");
      return;
    }
    pozice = okno.PoziceVSouboru();
  }
  for (auto _ : state) {
    W okno;
    okno.AfterConstruction();
    okno.resize(660, 720);
    if (!LoadItemWindow(&okno, pozice, false)) {
      state.SkipWithError("not loaded");
      break;
    }
    benchmark::DoNotOptimize(okno.FormularK4->Tabulka->sgTabulka->RowCount());
  }
}
BENCHMARK(BM_SmallBuildingOpen<TRodinny>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingOpen<TRekreacni>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingOpen<TVedlejsi>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingOpen<TGaraz>)->Unit(benchmark::kMillisecond);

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
  QFile file(ProgramFolder() + EngineeringStructureFileName(CurrentSection()));
  if (file.open(QIODevice::WriteOnly))
    file.write(data);
}

// A hall with its own shares (the program carries no hall share table):
// K5 changed and left stores, recomputes K4 and reloads the tables.
void BM_HallWindowPriceRelevantEdit(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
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
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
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
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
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
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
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
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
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
  {
    TBenchUser user;
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
