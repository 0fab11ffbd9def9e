// Throughput of the working-file engine: entry writes and reads in one table,
// and saving / loading documents of 500 and 5000 items, of realistic items
// and of copies of one item, against plain zlib on the same bytes. Each save
// and each load (into a working file of a new name, as the program opens a
// document) is followed by zlib on the same bytes, so that the counters
// vs_zlib and vs_inflate compare times taken under the same load.

#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

QTemporaryDir *gTempDir = nullptr;

QString TempPath(const QString &name) { return gTempDir->filePath(name); }

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Per-iteration wall time of the compared benchmarks, for the closing summary.
// The fastest run stands for the cost without other programs in the way, and
// the median for a typical one: on a loaded machine the mean says more about
// the load than about the code.
struct TAverage {
  double Seconds = 0;
  double Fastest = 0;
  std::int64_t Count = 0;
  std::vector<double> Runs;
  void Add(double s) {
    Seconds += s;
    Fastest = Count ? std::min(Fastest, s) : s;
    ++Count;
    Runs.push_back(s);
  }
  double Mean() const { return Count ? Seconds / double(Count) : 0; }
  double Median() const {
    if (Runs.empty())
      return 0;
    std::vector<double> sorted = Runs;
    std::sort(sorted.begin(), sorted.end());
    const size_t half = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
  }
};

// ---------------------------------------------------------------- one grid table

constexpr int kGridCols = 8;

enum class TKind { Integer, Double, String };

TKind KindOf(int i) { return TKind(i % 3); }
std::int32_t IntegerOf(int i) { return i * 7 - 3; }
// Quarter steps are exact in binary, so the read-back comparison can be ==.
double DoubleOf(int i) { return i * 0.25 + 0.125; }
QByteArray StringOf(int i) { return "r" + QByteArray::number(i); }

void BM_WriteReadEntries(benchmark::State &state) {
  const int count = int(state.range(0));
  double writeSeconds = 0;
  double readSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QString path = TempPath(QStringLiteral("entries.va"));
    QFile::remove(path);
    TVAIOEngine engine;
    engine.SetTempFileName(path);
    state.ResumeTiming();
    try {
      const auto t0 = Clock::now();
      engine.CreateFile();
      int position = 0;
      int id = 0;
      engine.CreateTable(position, id, 1);
      for (int i = 0; i < count; ++i) {
        const int col = i % kGridCols;
        const int row = i / kGridCols;
        switch (KindOf(i)) {
        case TKind::Integer:
          engine.WriteInteger(kElementTableIdent, IntegerOf(i), col, row);
          break;
        case TKind::Double:
          engine.WriteDouble(kElementTableIdent, DoubleOf(i), col, row);
          break;
        case TKind::String:
          engine.WriteString(kElementTableIdent, StringOf(i), col, row);
          break;
        }
      }
      engine.WriteTable(position);
      const auto t1 = Clock::now();

      int next = 0;
      engine.OpenTable(position, id, next);
      for (int i = 0; i < count; ++i) {
        const int col = i % kGridCols;
        const int row = i / kGridCols;
        bool ok = false;
        switch (KindOf(i)) {
        case TKind::Integer:
          ok = engine.ReadInteger(kElementTableIdent, -1, col, row) == IntegerOf(i);
          break;
        case TKind::Double:
          ok = engine.ReadDouble(kElementTableIdent, -1.0, col, row) == DoubleOf(i);
          break;
        case TKind::String:
          ok = engine.ReadString(kElementTableIdent, QByteArray(), col, row) == StringOf(i);
          break;
        }
        if (!ok) {
          state.SkipWithError(("entry " + std::to_string(i) + " read back wrong").c_str());
          break;
        }
      }
      const auto t2 = Clock::now();
      writeSeconds += Seconds(t1 - t0);
      readSeconds += Seconds(t2 - t1);
    } catch (const Exception &e) {
      state.SkipWithError(e.what());
    }
    state.PauseTiming();
    engine.DestroyFile();
    state.ResumeTiming();
  }
  const double n = double(state.iterations());
  state.counters["write_ms"] = n > 0 ? writeSeconds / n * 1e3 : 0;
  state.counters["read_ms"] = n > 0 ? readSeconds / n * 1e3 : 0;
  state.SetItemsProcessed(state.iterations() * count);
}
// Writes are quadratic in the entry count, so few iterations.
BENCHMARK(BM_WriteReadEntries)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------- a large document

const char *const kRooms[] = {
    "Obývací pokoj", "Kuchyň s jídelnou", "Ložnice", "Dětský pokoj", "Koupelna s WC", "Předsíň", "Spíž",
    "Šatna",         "Půda – podkroví",   "Garáž",   "Sklep",        "Kotelna",       "Zádveří", "Pracovna",
    "Terasa krytá"};
const char *const kPlaces[] = {"Kutná Hora",       "Příbram",        "České Budějovice",  "Ústí nad Labem", "Třebíč",
                               "Žďár nad Sázavou", "Hradec Králové", "Plzeň – Doubravka", "Brno-Žabovřesky"};
const char *const kPhrases[] = {"Stavba je založena na betonových základových pasech s izolací proti zemní vlhkosti.",
                                "Obvodové zdivo je cihelné, tloušťky 45 cm, vnitřní omítky vápenné štukové.",
                                "Střecha sedlová, krytina pálená taška, klempířské prvky z pozinkovaného plechu.",
                                "Okna plastová s izolačním dvojsklem, dveře dřevěné hladké do ocelových zárubní.",
                                "Vytápění ústřední teplovodní s plynovým kotlem, ohřev vody zásobníkem.",
                                "Podlahy keramická dlažba, v obytných místnostech plovoucí laminátové podlahy.",
                                "Objekt je udržovaný, stáří 42 let, opotřebení stanoveno lineární metodou.",
                                "Pozemek je rovinatý, oplocený, přístup z veřejné komunikace s asfaltovým povrchem."};

QString DocumentNote(std::mt19937 &random, int phrases) {
  QStringList sentences;
  for (int i = 0; i < phrases; ++i)
    sentences << QString::fromUtf8(kPhrases[random() % std::size(kPhrases)]);
  return sentences.join(QLatin1Char(' '));
}

// Prices and areas to the cent, as valuations hold them.
double Money(std::mt19937 &random, double low, double high) {
  const double v = low + (high - low) * std::uniform_real_distribution<double>(0, 1)(random);
  return std::round(v * 100) / 100;
}

// One item table: names and notes in code page 1250, codes, and a grid of rooms.
void WriteItemTable(TVAIOEngine &engine, std::mt19937 &random, int index) {
  engine.WriteText(1, QStringLiteral("Rodinný dům č. p. %1, %2")
                          .arg(100 + index)
                          .arg(QString::fromUtf8(kPlaces[random() % std::size(kPlaces)])));
  engine.WriteText(2, DocumentNote(random, 3 + int(random() % 4)));
  if (index % 10 == 0) {
    QByteArray packed;
    CompressText(ToCp1250(DocumentNote(random, 25)), packed);
    engine.WriteString(3, packed);
  }
  for (int code = 10; code < 30; ++code)
    engine.WriteInteger(code, std::int32_t(random() % 1000));
  engine.WriteDouble(40, Money(random, 0.5, 1.5));
  engine.WriteDouble(41, Money(random, 500'000, 9'000'000));
  const int rows = 45 + int(random() % 18);
  for (int row = 0; row < rows; ++row) {
    engine.WriteText(kElementTableIdent, QString::fromUtf8(kRooms[random() % std::size(kRooms)]), 0, row);
    engine.WriteInteger(kElementTableIdent, std::int32_t(random() % 12), 1, row);
    for (int col = 2; col < kGridCols; ++col)
      engine.WriteDouble(kElementTableIdent, Money(random, 1, 60'000), col, row);
  }
}

// The same item many times over, as a document of copied items or a
// template holds it: only the name differs.
void WriteCopiedItemTable(TVAIOEngine &engine, int index) {
  std::mt19937 same(77);
  WriteItemTable(engine, same, 0);
  engine.WriteText(1, QStringLiteral("Rodinný dům č. p. %1").arg(100 + index));
}

// The bytes SaveFile hands to zlib: the file header, then each live slot's
// header and used bytes.
QByteArray LiveBytes(const QByteArray &file) {
  QByteArray live = file.left(kFileHeaderSize);
  for (qsizetype pos = kFileHeaderSize; pos + kTableHeaderSize <= file.size();) {
    const auto *p = reinterpret_cast<const uchar *>(file.constData() + pos);
    const std::int32_t recordSize = qFromLittleEndian<std::int32_t>(p);
    const std::int32_t tableId = qFromLittleEndian<std::int32_t>(p + 4);
    const std::int32_t tableSize = qFromLittleEndian<std::int32_t>(p + 8);
    if (tableId >= 0)
      live.append(file.constData() + pos, kTableHeaderSize + tableSize);
    pos += kTableHeaderSize + recordSize;
  }
  return live;
}

struct TDocumentFixture {
  QString WorkingFile;
  QString Document;
  qint64 WorkingSize = 0;
  QByteArray Live;
  // The zlib stream of the document, behind its 46-byte head.
  QByteArray Compressed;
  QString Error;
  TAverage Save, Load, Compress2, Uncompress;
  // zlib timed right after each save and load, so that both see the same
  // load of the machine.
  TAverage PairedCompress2, PairedUncompress;
};

enum TContent { ctRealistic = 0, ctCompressible = 1 };
const char *const kContentNames[] = {"realistic", "compressible"};

// Built once for each size and content; the document benchmarks share them.
std::map<std::pair<int, int>, TDocumentFixture> gFixtures;
TAverage gOpen;

TDocumentFixture &DocumentFixture(int tables, int content) {
  const auto key = std::pair(tables, content);
  if (const auto it = gFixtures.find(key); it != gFixtures.end())
    return it->second;
  TDocumentFixture &f = gFixtures[key];
  const QString name = QStringLiteral("document-%1-%2").arg(tables).arg(content);
  f.WorkingFile = TempPath(name + QStringLiteral(".va"));
  f.Document = TempPath(name + QStringLiteral(".vad"));
  try {
    TVAIOEngine engine;
    engine.SetTempFileName(f.WorkingFile);
    engine.CreateFile();
    std::mt19937 random(4118);
    for (int t = 0; t < tables; ++t) {
      int position = 0;
      int id = 0;
      engine.CreateTable(position, id, 1 + t % 40);
      if (content == ctCompressible)
        WriteCopiedItemTable(engine, t);
      else
        WriteItemTable(engine, random, t);
      engine.WriteTable(position);
    }
    engine.SaveFile(f.Document);
    engine.CloseFile();
    QFile file(f.WorkingFile);
    if (!file.open(QIODevice::ReadOnly))
      throw Exception(QStringLiteral("cannot read the working file back"));
    const QByteArray bytes = file.readAll();
    f.WorkingSize = bytes.size();
    f.Live = LiveBytes(bytes);
    QFile document(f.Document);
    if (!document.open(QIODevice::ReadOnly))
      throw Exception(QStringLiteral("cannot read the document back"));
    f.Compressed = document.readAll().mid(46);
  } catch (const Exception &e) {
    f.Error = e.Message();
  }
  std::fprintf(stderr, "document: %d tables, %s, working file %.1f MB, live bytes %.1f MB, document %.2f MB\n", tables,
               kContentNames[content], f.WorkingSize / 1e6, f.Live.size() / 1e6, QFileInfo(f.Document).size() / 1e6);
  return f;
}

TDocumentFixture *ReadyFixture(benchmark::State &state) {
  TDocumentFixture &f = DocumentFixture(int(state.range(0)), int(state.range(1)));
  if (f.Error.isEmpty())
    return &f;
  state.SkipWithError(f.Error.toStdString().c_str());
  return nullptr;
}

// compress2 at SaveFile's level of the bytes SaveFile compresses; false when it fails.
bool TimedCompress2(const TDocumentFixture &f, std::vector<Bytef> &dest, uLongf &destSize, TAverage &time) {
  const auto *source = reinterpret_cast<const Bytef *>(f.Live.constData());
  const uLong sourceSize = uLong(f.Live.size());
  dest.resize(compressBound(sourceSize));
  destSize = uLongf(dest.size());
  const auto t0 = Clock::now();
  const int result = compress2(dest.data(), &destSize, source, sourceSize, 1);
  time.Add(Seconds(Clock::now() - t0));
  return result == Z_OK;
}

// uncompress of the stream LoadFile inflates into one buffer of the live
// bytes; false when it fails or gives other bytes than the live ones.
bool TimedUncompress(const TDocumentFixture &f, std::vector<Bytef> &dest, TAverage &time) {
  const auto *source = reinterpret_cast<const Bytef *>(f.Compressed.constData());
  const uLong sourceSize = uLong(f.Compressed.size());
  dest.resize(size_t(f.Live.size()));
  uLongf destSize = uLongf(dest.size());
  const auto t0 = Clock::now();
  const int result = uncompress(dest.data(), &destSize, source, sourceSize);
  time.Add(Seconds(Clock::now() - t0));
  return result == Z_OK && destSize == dest.size();
}

// The engine's median time against zlib's, timed in turn: 1.0 is the speed of zlib.
double PairedRatio(const TAverage &engine, const TAverage &zlib) {
  return engine.Count && zlib.Count ? zlib.Median() / engine.Median() : 0;
}

void BM_SaveDocument(benchmark::State &state) {
  TDocumentFixture *fixture = ReadyFixture(state);
  if (!fixture)
    return;
  TDocumentFixture &f = *fixture;
  const QString target = TempPath(QStringLiteral("saved.vad"));
  std::vector<Bytef> zlib;
  TVAIOEngine engine;
  engine.SetTempFileName(f.WorkingFile);
  try {
    engine.OpenFile();
    for (auto _ : state) {
      // A fresh name each time keeps the backup copy of an old document out of the timing.
      state.PauseTiming();
      QFile::remove(target);
      state.ResumeTiming();
      const auto t0 = Clock::now();
      engine.SaveFile(target);
      f.Save.Add(Seconds(Clock::now() - t0));
      state.PauseTiming();
      uLongf size = 0;
      const bool zlibDone = TimedCompress2(f, zlib, size, f.PairedCompress2);
      state.ResumeTiming();
      if (!zlibDone) {
        state.SkipWithError("compress2 failed");
        break;
      }
    }
    engine.CloseFile();
  } catch (const Exception &e) {
    state.SkipWithError(e.what());
  }
  state.counters["vs_zlib"] = PairedRatio(f.Save, f.PairedCompress2);
  state.SetBytesProcessed(state.iterations() * f.WorkingSize);
}

void BM_LoadDocument(benchmark::State &state) {
  TDocumentFixture *fixture = ReadyFixture(state);
  if (!fixture)
    return;
  TDocumentFixture &f = *fixture;
  std::vector<Bytef> zlib;
  TVAIOEngine engine;
  engine.SetTempFileName(TempPath(QStringLiteral("loaded.va")));
  try {
    for (auto _ : state) {
      // The program opens a document into a working file of a new name.
      state.PauseTiming();
      engine.DestroyFile();
      state.ResumeTiming();
      const auto t0 = Clock::now();
      engine.LoadFile(f.Document);
      f.Load.Add(Seconds(Clock::now() - t0));
      state.PauseTiming();
      const bool zlibDone = TimedUncompress(f, zlib, f.PairedUncompress);
      state.ResumeTiming();
      if (!zlibDone) {
        state.SkipWithError("uncompress failed");
        break;
      }
    }
    engine.CloseFile();
    if (QFileInfo(engine.TempFileName()).size() != f.WorkingSize)
      state.SkipWithError("the loaded working file differs in size from the saved one");
  } catch (const Exception &e) {
    state.SkipWithError(e.what());
  }
  engine.DestroyFile();
  state.counters["vs_inflate"] = PairedRatio(f.Load, f.PairedUncompress);
  state.SetBytesProcessed(state.iterations() * f.WorkingSize);
}

// SaveFile ends by reopening the working file, which walks every slot
// header; this shows that share on its own.
void BM_OpenWorkingFile(benchmark::State &state) {
  TDocumentFixture *fixture = ReadyFixture(state);
  if (!fixture)
    return;
  const TDocumentFixture &f = *fixture;
  TVAIOEngine engine;
  engine.SetTempFileName(f.WorkingFile);
  try {
    for (auto _ : state) {
      const auto t0 = Clock::now();
      engine.OpenFile();
      gOpen.Add(Seconds(Clock::now() - t0));
      engine.CloseFile();
    }
  } catch (const Exception &e) {
    state.SkipWithError(e.what());
  }
  state.SetBytesProcessed(state.iterations() * f.WorkingSize);
}
BENCHMARK(BM_OpenWorkingFile)
    ->Args({5000, ctRealistic})
    ->ArgNames({"items", "compressible"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Tables that grow while they are written again and again, as a long
// description or a large grid is typed: each step writes the tables whose
// turn it is. The working file's size against the bytes its tables hold is
// the counter "size_ratio"; "file_MB" is the working file, "live_MB" the data.
void BM_GrowingTables(benchmark::State &state) {
  const int tables = int(state.range(0));
  const int targetBytes = int(state.range(1)) << 20;
  constexpr int kStep = 1024;
  double ratio = 0, fileMB = 0, liveMB = 0;
  try {
    for (auto _ : state) {
      TVAIOEngine engine;
      engine.SetTempFileName(TempPath(QStringLiteral("growing.va")));
      engine.CreateFile();
      std::vector<int> positions(size_t(tables), 0);
      std::vector<int> sizes(size_t(tables), 0);
      for (int t = 0; t < tables; ++t) {
        int id = 0;
        engine.CreateTable(positions[size_t(t)], id, 1000 + t);
        engine.WriteTable(positions[size_t(t)]);
      }
      const QByteArray piece(kStep - 32, 'x');
      int row = 0;
      for (int written = 0; written < targetBytes; written += kStep, ++row)
        for (int t = 0; t < tables; ++t) {
          int id = 0, next = 0;
          engine.OpenTable(positions[size_t(t)], id, next);
          engine.WriteString(1, piece, 0, row);
          engine.WriteTable(positions[size_t(t)]);
          sizes[size_t(t)] = engine.TableSize();
        }
      const qint64 live = std::accumulate(sizes.begin(), sizes.end(), qint64(0));
      const qint64 file = QFileInfo(engine.TempFileName()).size();
      ratio = double(file) / double(live);
      fileMB = file / 1e6;
      liveMB = live / 1e6;
      engine.DestroyFile();
    }
  } catch (const Exception &e) {
    state.SkipWithError(e.what());
  }
  state.counters["size_ratio"] = ratio;
  state.counters["file_MB"] = fileMB;
  state.counters["live_MB"] = liveMB;
}
BENCHMARK(BM_GrowingTables)
    ->Args({1, 4})
    ->Args({3, 2})
    ->ArgNames({"tables", "MB_each"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// An item table stored again and again among 200 others, as an item window
// stores it: its name first, its rows behind. With "moved" 1 the name changes
// its length at every store, so that every entry behind it moves and the
// table keeps a whole copy at the end of the file while its slot is
// rewritten; with 0 the name changes in its letters only.
void BM_RewriteTable(benchmark::State &state) {
  const int rows = int(state.range(0));
  const bool moved = state.range(1) != 0;
  TVAIOEngine engine;
  try {
    engine.SetTempFileName(TempPath(QStringLiteral("rewrite.va")));
    engine.CreateFile();
    int position = 0;
    int id = 0;
    for (int t = 0; t < 200; ++t) {
      engine.CreateTable(position, id, 1000);
      engine.WriteString(kItemNameIdent, "Položka " + QByteArray::number(t));
      engine.WriteTable(position);
    }
    engine.CreateTable(position, id, 1000);
    engine.WriteString(kItemNameIdent, "Položka");
    for (int row = 0; row < rows; ++row) {
      engine.WriteString(kElementTableIdent, StringOf(row), 0, row);
      engine.WriteDouble(kElementTableIdent, DoubleOf(row), 1, row);
    }
    engine.WriteTable(position);
    int store = 0;
    for (auto _ : state) {
      int next = 0;
      engine.OpenTable(position, id, next);
      ++store;
      engine.WriteString(kItemNameIdent,
                         moved ? QByteArray(8 + store % 2 * 8, 'a') : QByteArray(8, char('a' + store % 2)));
      engine.WriteTable(position);
    }
    engine.DestroyFile();
  } catch (const Exception &e) {
    state.SkipWithError(e.what());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RewriteTable)
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->ArgNames({"rows", "moved"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The same bytes SaveFile compresses, through zlib alone at SaveFile's level;
// counted against the working file size like the two above.
void BM_PlainCompress2(benchmark::State &state) {
  TDocumentFixture *fixture = ReadyFixture(state);
  if (!fixture)
    return;
  TDocumentFixture &f = *fixture;
  std::vector<Bytef> dest;
  uLongf destSize = 0;
  for (auto _ : state)
    if (!TimedCompress2(f, dest, destSize, f.Compress2)) {
      state.SkipWithError("compress2 failed");
      break;
    }
  state.counters["compressed_MB"] = destSize / 1e6;
  state.SetBytesProcessed(state.iterations() * f.WorkingSize);
}

// The stream LoadFile inflates, through zlib alone into one buffer of the
// live bytes; counted against the working file size like LoadFile.
void BM_PlainUncompress(benchmark::State &state) {
  TDocumentFixture *fixture = ReadyFixture(state);
  if (!fixture)
    return;
  TDocumentFixture &f = *fixture;
  std::vector<Bytef> dest;
  for (auto _ : state)
    if (!TimedUncompress(f, dest, f.Uncompress)) {
      state.SkipWithError("uncompress failed");
      break;
    }
  if (std::memcmp(dest.data(), f.Live.constData(), dest.size()) != 0)
    state.SkipWithError("the document does not hold the live bytes");
  state.SetBytesProcessed(state.iterations() * f.WorkingSize);
}

// Each document's engine and zlib benchmarks one after the other, so that
// their ratio sees the same load of the machine.
void RegisterDocumentBenchmarks() {
  const std::pair<const char *, void (*)(benchmark::State &)> benchmarks[] = {
      {"BM_SaveDocument", BM_SaveDocument},
      {"BM_PlainCompress2", BM_PlainCompress2},
      {"BM_LoadDocument", BM_LoadDocument},
      {"BM_PlainUncompress", BM_PlainUncompress}};
  for (int content : {ctRealistic, ctCompressible})
    for (int tables : {500, 5000})
      for (const auto &[name, function] : benchmarks)
        benchmark::RegisterBenchmark(name, function)
            ->Args({tables, content})
            ->ArgNames({"items", "compressible"})
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}

// Save and load against zlib alone on the same bytes, as time ratios: 1.0
// is the speed of zlib, more is slower.
void PrintSummary() {
  bool title = false;
  for (const auto &[key, f] : gFixtures) {
    if (!f.Save.Count && !f.Load.Count)
      continue;
    if (!title)
      std::printf("\nagainst zlib level 1, median, mean and fastest (zlib time / engine time; 1.00 is the speed of "
                  "zlib):\n");
    title = true;
    std::printf("  %5d items %-12s  working file %6.1f MB", key.first, kContentNames[key.second], f.WorkingSize / 1e6);
    const auto ratio = [](const char *name, const TAverage &engine, const TAverage &zlib) {
      if (engine.Count && zlib.Count)
        std::printf("  %s %.2f, mean %.2f, fastest %.2f (%.1f ms / %.1f ms)", name, zlib.Median() / engine.Median(),
                    zlib.Mean() / engine.Mean(), zlib.Fastest / engine.Fastest, engine.Median() * 1e3,
                    zlib.Median() * 1e3);
    };
    ratio("save", f.Save, f.Compress2);
    ratio("load", f.Load, f.Uncompress);
    std::printf("\n");
    if (f.PairedCompress2.Count || f.PairedUncompress.Count)
      std::printf("  %5d items %-12s  timed in turn, medians: save %.2f, load %.2f\n", key.first,
                  kContentNames[key.second], PairedRatio(f.Save, f.PairedCompress2),
                  PairedRatio(f.Load, f.PairedUncompress));
  }
  if (gOpen.Count)
    std::printf("  OpenFile of the 5000-item working file: %.1f ms\n", gOpen.Mean() * 1e3);
}

} // namespace

int main(int argc, char **argv) {
  // Measured with the allocator set up as the program has it.
  TuneMemoryAllocator();
  // Qt keeps a reference to its argc; the benchmark library rewrites the real one.
  int qtArgc = 1;
  QCoreApplication app(qtArgc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }
  gTempDir = &dir;
  qputenv("VALMIRA_HOME", QFile::encodeName(dir.path()));

  RegisterDocumentBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  return 0;
}
