/*
 * Copies an item table out of the engine, turns its entries into text lines and compares two such
 * copies line by line. A changed value shows as a "- " line with the old bytes and a "+ " line
 * with the new.
 */
#include "tests/support/TableEntries.h"

#include "storage/engine/unVAIOEngine.h"

#include <cstdint>
#include <cstring>
#include <utility>

QByteArray TableBytes(TVAIOEngine &Engine, int Position) {
  int id = 0, next = 0;
  Engine.OpenTable(Position, id, next);
  const TTable &table = std::as_const(Engine).Table();
  // A deep copy, so it stays valid when another table becomes current.
  return QByteArray(reinterpret_cast<const char *>(table.data()), Engine.TableSize());
}

QStringList TableEntries(const QByteArray &Table) {
  QStringList lines;
  const auto number = [&](qsizetype At) {
    std::int32_t v = 0;
    std::memcpy(&v, Table.constData() + At, sizeof v);
    return v;
  };
  for (qsizetype at = 0; at + kEntryHeaderSize <= Table.size();) {
    const std::int32_t size = number(at);
    // The size includes the header. A smaller one, such as 0, could stall the loop, and a larger
    // one would read past the end, so parsing stops with the lines so far.
    if (size < kEntryHeaderSize || at + size > Table.size())
      break;
    lines << QStringLiteral("%1 type %2 (%3, %4) = %5")
                 .arg(number(at + 4))
                 .arg(number(at + 16))
                 .arg(number(at + 8))
                 .arg(number(at + 12))
                 .arg(QString::fromLatin1(Table.mid(at + kEntryHeaderSize, size - kEntryHeaderSize).toHex()));
    at += size;
  }
  return lines;
}

std::string ChangedEntries(const QByteArray &Before, const QByteArray &After) {
  const QStringList before = TableEntries(Before);
  const QStringList after = TableEntries(After);
  QStringList changed;
  for (const QString &e : before)
    if (!after.contains(e))
      changed << QStringLiteral("- ") + e;
  for (const QString &e : after)
    if (!before.contains(e))
      changed << QStringLiteral("+ ") + e;
  return changed.join(QLatin1Char('\n')).toStdString();
}
