#include "storage/helpers/unSeznamy.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"

int TStringList::AddObject(const QString &Text, int Object) {
  FItems.append({Text, Object});
  return int(FItems.size()) - 1;
}

void TStringList::Insert(int Index, const QString &Text, int Object) { FItems.insert(Index, {Text, Object}); }

int TStringList::IndexOfObject(int Object) const {
  for (int i = 0; i < FItems.size(); ++i)
    if (FItems[i].Object == Object)
      return i;
  return -1;
}

int TStringList::IndexOf(const QString &Text) const {
  for (int i = 0; i < FItems.size(); ++i)
    if (FItems[i].Text == Text)
      return i;
  return -1;
}

int StoredListCount(TVAIOEngine &Engine, int Ident, int Def, int Col, int Row) {
  const int count = Engine.ReadInteger(Ident, Def, Col, Row);
  if (count < 0)
    return 0;
  // Every row takes an entry of at least an integer's size; a count beyond
  // that is damage. An absent count is its default, whatever the table holds.
  constexpr int kSmallestEntry = kEntryHeaderSize + 4;
  if (count > Engine.TableSize() / kSmallestEntry && count != Def)
    throw EVAIOEngineError(DamagedFileMessage());
  return count;
}

void CheckStoredCells(TVAIOEngine &Engine, qint64 Rows, qint64 Cols) {
  // Cells may be left out, but not so many that each would take less than a byte.
  if (Rows * Cols > Engine.TableSize())
    throw EVAIOEngineError(DamagedFileMessage());
}

int ReadStringsFromTable(TVAIOEngine &Engine, int Ident, TStringList &List) {
  List.BeginUpdate();
  List.Clear();
  const int n = StoredListCount(Engine, Ident, 0);
  for (int i = 0; i < n; ++i)
    List.AddObject(Engine.ReadText(Ident, QString(), 0, i), Engine.ReadInteger(Ident, -1, 0, i));
  List.EndUpdate();
  return Engine.ReadInteger(Ident, -1, 2, -1);
}

void WriteStringsToTable(TVAIOEngine &Engine, int Ident, const TStringList &List, int Extra) {
  Engine.WriteInteger(Ident, List.Count(), 0, -1);
  Engine.WriteInteger(Ident, 1, 1, -1);
  Engine.WriteInteger(Ident, Extra, 2, -1);
  for (int i = 0; i < List.Count(); ++i) {
    Engine.WriteText(Ident, List.Strings(i), 0, i);
    Engine.WriteInteger(Ident, List.Objects(i), 0, i);
  }
}
