#include "items/framework/unZasobnik.h"

#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"

#include <QCollator>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

constexpr int kUsedOffset = 0;
constexpr int kNameOffset = 1;
constexpr int kNameCapacity = 64;
constexpr int kAutomaticOffset = 66;
constexpr int kCodesOffset = 75;
constexpr int kCodeCount = 64;
constexpr int kTextOffset = 331;
// What the readers take of the text field.
constexpr int kTextSize = 4096;

using TRecord = std::array<unsigned char, kSnippetRecordSize>;

bool ReadRecord(QFile &File, TRecord &Record) {
  return File.read(reinterpret_cast<char *>(Record.data()), kSnippetRecordSize) == kSnippetRecordSize;
}

bool ListsKind(const TRecord &Record, int Kind) {
  for (int i = 0; i < kCodeCount; ++i)
    if (qFromLittleEndian<qint32>(Record.data() + kCodesOffset + 4 * i) == Kind)
      return true;
  return false;
}

QString RecordName(const TRecord &Record) {
  const int length = std::min<int>(Record[kNameOffset], kNameCapacity);
  return FromCp1250(reinterpret_cast<const char *>(Record.data() + kNameOffset + 1), length);
}

} // namespace

QString SnippetStorePath() { return ProgramFolder() + QStringLiteral("zasobnik.usr"); }

bool SnippetsOfKind(const QString &Path, int Kind, bool AutomaticOnly, QVector<TSnippet> &Snippets) {
  Snippets.clear();
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const QCollator &collator = CzechCollator();
  TRecord record;
  for (int number = 0; ReadRecord(file, record); ++number) {
    if (record[kUsedOffset] == 0 || (AutomaticOnly && record[kAutomaticOffset] == 0) || !ListsKind(record, Kind))
      continue;
    const QString name = RecordName(record);
    const auto place =
        std::lower_bound(Snippets.begin(), Snippets.end(), name,
                         [&](const TSnippet &s, const QString &n) { return collator.compare(s.Name, n) < 0; });
    if (place != Snippets.end() && collator.compare(place->Name, name) == 0)
      continue;
    Snippets.insert(place, TSnippet{number, name});
  }
  return true;
}

bool SnippetText(const QString &Path, int Record, QString &Text) {
  QFile file(Path);
  if (Record < 0 || !file.open(QIODevice::ReadOnly) || !file.seek(qint64(Record) * kSnippetRecordSize))
    return false;
  TRecord record;
  if (!ReadRecord(file, record))
    return false;
  QByteArray bytes;
  DecompressTextBuffer(record.data() + kTextOffset, kTextSize, bytes);
  Text = FromCp1250(bytes);
  Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return true;
}
