/*
 * Holds the plumbing that report tests share: golden files, expected RTF built from markup lines,
 * saved globals, capture buffers and small helpers that store items and sections. The fixtures
 * point the global CurrentReportStream at a buffer of their own, the code under test writes there,
 * and Taken hands over what arrived since the last call. Expected text passes through
 * WriteMarkupLine as well, into a separate buffer, so a test compares bytes made by one writer. A
 * document fixture needs its SetUp before an item can be built, because the table builder is
 * created there.
 */
#include "tests/engine/report/ReportTestSupport.h"

#include "engine/report/uCenaPolozky.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uVypocet.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uProjekt.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/TestChecks.h"

#include <QFile>

void PrintTo(const QByteArray &Bytes, std::ostream *Os) { *Os << '"' << Bytes.toStdString() << '"'; }

QByteArray ReadGolden(const char *Name, const QByteArray &Actual) {
  QFile file(QStringLiteral(VALMIRA_GOLDEN_DIR "/") + QLatin1String(Name));
  // The updating run returns Actual itself, so its comparison passes; if the file cannot be opened
  // for writing, the normal read below still runs. Neither mode asks for text translation, which
  // keeps CR LF bytes as they are.
  if (qEnvironmentVariableIntValue("VALMIRA_UPDATE_GOLDEN") == 1 && file.open(QIODevice::WriteOnly)) {
    file.write(Actual);
    return Actual;
  }
  if (!file.open(QIODevice::ReadOnly))
    return "<missing golden file " + QByteArray(Name) + ">";
  return file.readAll();
}

QString TildeToNbsp(const char *Utf8) { return QString::fromUtf8(Utf8).replace(QLatin1Char('~'), QChar(0x00A0)); }

namespace {

template <typename TLines> QByteArray Render(const TLines &Lines) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  const bool pageBreak = PageBreakWritten;
  for (const TMarkupLine &line : Lines)
    WriteMarkupLine(line.Text, line.Prefix, -1, &buffer);
  PageBreakWritten = pageBreak;
  return buffer.data();
}

} // namespace

QByteArray RenderMarkup(const std::vector<TMarkupLine> &Lines) { return Render(Lines); }
QByteArray RenderMarkup(const QList<TMarkupLine> &Lines) { return Render(Lines); }
QByteArray RenderMarkup(std::initializer_list<TMarkupLine> Lines) { return Render(Lines); }

::testing::AssertionResult HoldsRuns(const QByteArray &Text, const TMarkupRuns &Runs) {
  // Each search starts behind the previous match, so runs cannot overlap and a run listed twice
  // must occur twice.
  qsizetype from = 0;
  for (size_t i = 0; i < Runs.size(); ++i) {
    const QByteArray run = RenderMarkup(Runs[i]);
    const qsizetype at = Text.indexOf(run, from);
    if (at < 0)
      return ::testing::AssertionFailure() << "run " << i << " missing after byte " << from << ":\n"
                                           << run.toStdString();
    from = at + run.size();
  }
  return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- globals

namespace {

// The comma expression registers the watch while static objects are initialised, before any test
// runs; the bool only gives it something to initialise.
const bool gValuationWatched = (TestChecks().Watch(std::make_unique<TSnapshotWatch<TValuationGlobals>>()), true);

} // namespace

// StylTabulky is copied separately because the TValuationGlobals list does not contain it.
TReportGlobalsGuard::TReportGlobalsGuard() : FTable(StylTabulky) {}

TReportGlobalsGuard::~TReportGlobalsGuard() {
  FValuation.Restore();
  StylTabulky = FTable;
}

TStreamCapture::TStreamCapture() : FSaved(CurrentReportStream) {
  FBuffer.open(QIODevice::ReadWrite);
  CurrentReportStream = &FBuffer;
}

TStreamCapture::~TStreamCapture() { CurrentReportStream = FSaved; }

// ---------------------------------------------------------------- fixtures

void MarkupLineFixture::SetUp() {
  FBuffer.open(QIODevice::WriteOnly);
  CurrentReportStream = &FBuffer;
}

// The buffer keeps growing here and FTaken marks how far it was read, unlike
// ReportStreamFixture::Taken, which empties its stream.
QByteArray MarkupLineFixture::Taken() {
  const QByteArray r = FBuffer.data().mid(FTaken);
  FTaken = FBuffer.data().size();
  return r;
}

QByteArray MarkupLineFixture::Line(const QString &Text, const QByteArray &Prefix, int Colour) {
  WriteMarkupLine(Text, Prefix, Colour);
  return Taken();
}

// The guards are members and so have saved the old globals before SetUp overwrites them.
void ReportStreamFixture::SetUp() {
  SuppressReportText = false;
  StylTabulky = TStylTabulky();
  ReportColourIndexes = FColours;
  stream.open(QIODevice::ReadWrite);
  CurrentReportStream = &stream;
}

void ReportStreamFixture::ClearStream() {
  stream.buffer().clear();
  // Clearing the bytes leaves the write position where it was; without the seek the next write
  // would land behind a gap.
  stream.seek(0);
}

QByteArray ReportStreamFixture::Taken() {
  const QByteArray r = stream.data();
  ClearStream();
  return r;
}

ReportDocumentFixture::ReportDocumentFixture(const QString &FilePrefix, const TColourSlots &Colours)
    : ReportStreamFixture(Colours), dm(FilePrefix + QStringLiteral(".va")), FFilePrefix(FilePrefix) {}

void ReportDocumentFixture::SetUp() {
  ReportStreamFixture::SetUp();
  // A file of its own per test: a test's leftovers never reach the next.
  static int counter = 0;
  builder = std::make_unique<TDocumentBuilder>(dm.IOEngine, FFilePrefix + QStringLiteral("%1.va").arg(++counter));
}

void ReportDocumentFixture::TearDown() {
  // The stream is a member that dies before the guard restores the globals, so the pointer to it
  // is dropped first.
  CurrentReportStream = nullptr;
  dm.IOEngine.DestroyFile();
  ReportStreamFixture::TearDown();
}

int ReportDocumentFixture::WriteItem(TTableBuilder &Table) {
  const int position = Table.Write();
  lastId = Table.Id();
  OpenItem(position);
  return position;
}

void ReportDocumentFixture::OpenItem(int Position) {
  int id = 0, next = 0;
  dm.IOEngine.OpenTable(Position, id, next);
}

// ---------------------------------------------------------------- sections

TDataOddilu SectionData(int DocumentType, int Decree, bool WholeCrowns, int Regime) {
  TDataOddilu d;
  d.Metodika = DocumentType;
  d.Vyhlaska = Decree;
  d.PostupUZSVM = Regime;
  d.CeleKC = WholeCrowns;
  return d;
}

TOddilPosudku SectionEntry(const QString &Name, int Id, int DocumentType) {
  TOddilPosudku s;
  s.NazevOddilu = Name;
  s.IDOddilu = Id;
  s.Metodika = DocumentType;
  return s;
}

void StoreSectionData(TVAIOEngine &Engine, int SectionId, const TDataOddilu &Data) {
  // Open, change and write belong in this order: the settings go into the opened project table,
  // and its number is handed back to WriteTable.
  int project = OpenProjectTable(Engine);
  WriteSectionSettings(Engine, Data, SectionId);
  Engine.WriteTable(project);
}

void LoadSectionData(const TDataOddilu &Data, int SectionId) {
  SetCurrentSection(Data);
  WriteProjectHeader(SectionId);
  ReadProjectHeader(SectionId);
}

TItem AddItem(TDocumentBuilder &Doc, int Kind, const QString &Name, int Section,
              const std::function<void(TTableBuilder &)> &More) {
  TTableBuilder t =
      Doc.Table(Kind).Text(kItemNameIdent, Name).String(kItemDescriptionIdent, "Popis").Int(kItemSectionIdent, Section);
  // More runs after the common fields and before Write, so what it adds is stored with the item.
  if (More)
    More(t);
  const int position = t.Write();
  return {position, t.Id()};
}

void EndValuationTest(TVAIOEngine &Engine) {
  CurrentReportStream = nullptr;
  ClearItemWriters();
  Engine.DestroyFile();
  ReportRunning = false;
  EasementCap = 0;
  ResetValuationState();
  ResetDocumentGlobals();
}

double OwnPriceWithFirstReference(TVAIOEngine &Engine, int OwnPriceIdent) {
  double price = Engine.ReadDouble(OwnPriceIdent, 0);
  // A negative reference means none, and the own price stands alone. Both values are read before
  // ComputeItemPrice turns to another table.
  const int ref = Engine.ReadInteger(kItemReferencesIdent, -1, 0, 0);
  if (ref >= 0)
    price += ComputeItemPrice(Engine.FindTableByID(ref), -1, true);
  return price;
}
