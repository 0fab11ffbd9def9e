// The program that kill_recovery.py kills: "grow" keeps adding rows to the
// item tables of a new document and reports each row once its table is
// written; "check" recovers the working file it left as the program does at
// start, saves it, opens the document again and looks for every row reported.
//
//   valmira_kill_grower grow <folder> <report> <seed>
//   valmira_kill_grower check <folder> <report>
//
// check prints one line of what it reached and exits 0 only when the document
// opened again with every reported row.

#include "storage/document/uIOStroj.h"
#include "storage/document/uKontrolaVerze.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <random>
#include <set>
#include <unistd.h>
#include <vector>

namespace {

const QString kWorkingFile = QStringLiteral("KILL.VA");
constexpr int kGridIdent = kElementTableIdent;
constexpr int kDescriptionIdent = 4120;
// A table holds this many rows at most; then a new item is added.
constexpr int kMostRows = 300;

// A row's text and number follow from its table and its place.
QString RowText(int id, int row) {
  return QStringLiteral("Řádek %1 položky %2 %3").arg(row).arg(id).arg(QString((row * 7 + id) % 29, QChar(0x17E)));
}
double RowValue(int id, int row) { return row * 0.5 + id; }

// Tells of every box, which no run of the grower expects.
class TLoudUserInterface final : public TSilentUserInterface {
public:
  int MessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                 int defaultButton) override {
    std::fprintf(stderr, "box: %s\n", qPrintable(text.simplified()));
    return TSilentUserInterface::MessageBox(text, caption, type, buttons, defaultButton);
  }
};

void UseFolder(const QString &folder) {
  const QString path = QDir(folder).absolutePath() + QLatin1Char('/');
  SetProgramFolder(path);
  SetUserDataFolder(path);
}

// A line of the report reaches the file before the next write of the engine:
// a process killed later loses nothing of it.
class TReport {
public:
  explicit TReport(const QString &name)
      : FFile(::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644)) {
    if (FFile < 0)
      throw Exception(QStringLiteral("Soubor %1 nelze otevřít !").arg(name));
  }
  ~TReport() { ::close(FFile); }
  TReport(const TReport &) = delete;
  TReport &operator=(const TReport &) = delete;
  void Line(const QByteArray &line) {
    const QByteArray bytes = line + '\n';
    if (::write(FFile, bytes.constData(), size_t(bytes.size())) != bytes.size())
      throw Exception(QStringLiteral("Zápis hlášení selhal !"));
  }

private:
  int FFile;
};

struct TItem {
  int Position = -1;
  int Id = 0;
  int Rows = 0;
};

int Grow(const QString &report, unsigned seed) {
  TReport out(report);
  NewDocument();
  TVAIOEngine &e = DM->IOEngine;
  std::mt19937 rng(seed);
  std::vector<TItem> items;
  for (int step = 0;; ++step) {
    // Items come while the old ones fill up, and now and then one goes.
    if (items.size() < 4 || items.front().Rows >= kMostRows) {
      if (items.size() >= 4)
        items.erase(items.begin());
      TItem item;
      e.CreateTable(item.Position, item.Id, 1000 + int(rng() % 4));
      e.WriteText(kItemNameIdent, QStringLiteral("Nová položka"));
      e.WriteInteger(kItemSectionIdent, ActiveSectionId);
      e.WriteTable(item.Position);
      items.push_back(item);
    }
    if (step % 97 == 96) {
      const size_t gone = rng() % items.size();
      // Reported first: a kill inside the delete may leave the table or not.
      out.Line("D " + QByteArray::number(items[gone].Id));
      e.DeleteTable(items[gone].Position);
      items.erase(items.begin() + qsizetype(gone));
      continue;
    }
    TItem &item = items[rng() % items.size()];
    int id = 0;
    int next = 0;
    e.OpenTable(item.Position, id, next);
    // The whole window is stored, as an item window stores it: the name,
    // whose length changes, in front of the rows, a description that grows
    // and shrinks, and the new row of the grid.
    e.WriteText(
        kItemNameIdent,
        QStringLiteral("Položka %1, krok %2%3").arg(id).arg(step).arg(QString(int(rng() % 40), QLatin1Char('.'))));
    e.WriteInteger(kItemSectionIdent, ActiveSectionId);
    QByteArray description = QByteArray::number(step);
    if (step % 50 == 0)
      CompressText(QByteArray(int(rng() % 6000), 'x') + description, description);
    e.WriteString(kDescriptionIdent, description);
    const int row = item.Rows;
    e.WriteText(kGridIdent, RowText(id, row), 0, row);
    e.WriteDouble(kGridIdent, RowValue(id, row), 0, row);
    e.WriteText(kGridIdent, QString::number(row), 1, row);
    e.WriteInteger(kGridIdent, row, -1, row);
    e.WriteInteger(kGridIdent, row + 1, 0, -1);
    e.WriteInteger(kGridIdent, 2, 1, -1);
    e.WriteTable(item.Position);
    item.Rows = row + 1;
    out.Line("R " + QByteArray::number(id) + ' ' + QByteArray::number(item.Rows));
    // The project header is written again now and then, as a change of
    // section writes it.
    if (step % 10 == 0)
      WriteProjectHeader(ActiveSectionId);
  }
}

struct TReported {
  std::map<int, int> Rows;
  std::set<int> Deleted;
};

TReported ReadReport(const QString &report) {
  QFile file(report);
  if (!file.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("Soubor %1 nelze otevřít !").arg(report));
  TReported reported;
  for (const QByteArray &line : file.readAll().split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() == 3 && words[0] == "R")
      reported.Rows[words[1].toInt()] = words[2].toInt();
    else if (words.size() == 2 && words[0] == "D")
      reported.Deleted.insert(words[1].toInt());
  }
  return reported;
}

// Every reported row of every table that was not being deleted; the number
// of rows checked.
int CheckRows(const TReported &reported) {
  TVAIOEngine &e = DM->IOEngine;
  int checked = 0;
  for (const auto &[id, rows] : reported.Rows) {
    if (reported.Deleted.contains(id))
      continue;
    const int position = e.FindTableByID(id);
    if (position < 0)
      throw Exception(QStringLiteral("Tabulka %1 chybí.").arg(id));
    int found = 0;
    int next = 0;
    e.OpenTable(position, found, next);
    const int count = e.ReadInteger(kGridIdent, 0, 0, -1);
    if (count < rows)
      throw Exception(QStringLiteral("Tabulka %1 má %2 řádků z %3.").arg(id).arg(count).arg(rows));
    for (int row = 0; row < rows; ++row, ++checked)
      if (e.ReadText(kGridIdent, QString(), 0, row) != RowText(id, row) ||
          e.ReadDouble(kGridIdent, -1, 0, row) != RowValue(id, row) ||
          e.ReadText(kGridIdent, QString(), 1, row) != QString::number(row))
        throw Exception(QStringLiteral("Řádek %1 tabulky %2 se liší.").arg(row).arg(id));
  }
  return checked;
}

int Check(const QString &report) {
  const TReported reported = ReadReport(report);
  TVAIOEngine &e = DM->IOEngine;
  const QString document = ProgramFolder() + QStringLiteral("posudek.vad");
  QByteArray reached;
  const char *stage = "recovered";
  try {
    // As the main window takes over a working file left by a run that ended badly.
    e.RecoverFile();
    LoadDocumentHeaderAfterOpen();
    reached += "recovered ";
    stage = "saved";
    // As the main window saves.
    WriteMessageList();
    e.SaveFile(document);
    reached += "saved ";
    stage = "reopened";
    // As the main window opens a document.
    e.CloseFile();
    e.LoadFile(document);
    CheckAndConvertDocument(document);
    LoadDocumentHeaderAfterOpen();
    reached += "reopened ";
    stage = "rows";
    const int rows = CheckRows(reported);
    std::printf("%srows %d\n", reached.constData(), rows);
    return 0;
  } catch (const Exception &error) {
    std::printf("%sfailed %s: %s\n", reached.constData(), stage, qPrintable(error.Message()));
  }
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  // As the program's memory is set up.
  TuneMemoryAllocator();
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 4 || (args[1] != QLatin1String("grow") && args[1] != QLatin1String("check"))) {
    std::fprintf(stderr, "valmira_kill_grower grow <folder> <report> <seed> | check <folder> <report>\n");
    return 2;
  }
  TLoudUserInterface ui;
  SetUserInterface(&ui);
  UseFolder(args[2]);
  TDataModuleCore dm(kWorkingFile);
  try {
    if (args[1] == QLatin1String("grow"))
      return Grow(args[3], args.size() > 4 ? args[4].toUInt() : 1);
    return Check(args[3]);
  } catch (const Exception &error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.Message()));
  }
  return 2;
}
