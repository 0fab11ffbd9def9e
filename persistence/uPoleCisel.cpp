/*
 * Keeps a numeric edit as a text and a double under one id and puts both back through one helper.
 * The readers fetch both values first, so a failed read never reaches the edit.
 */
#include "persistence/uPoleCisel.h"

#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "ui/controls/uEditV.h"

#include <QSignalBlocker>

#include <cmath>

namespace {

void SetEdit(TEditV &edit, const QString &text, double value) {
  if (!std::isfinite(value))
    throw EVAIOEngineError(DamagedFileMessage());
  // Blocks the signals of setText, whose handlers would otherwise run while Value still holds the
  // old number.
  const QSignalBlocker blocker(edit);
  edit.setText(text);
  edit.Value = value;
}

} // namespace

void WriteNumberEdit(TVAIOEngine &Engine, int Ident, const TEditV &Edit) {
  Engine.WriteText(Ident, Edit.text());
  Engine.WriteDouble(Ident, Edit.Value);
}

void ReadNumberEdit(TVAIOEngine &Engine, int Ident, TEditV &Edit) {
  const QString text = FromCp1250(Engine.ReadString(Ident));
  SetEdit(Edit, text, Engine.ReadDouble(Ident));
}

void ReadNumberEditDefault(TVAIOEngine &Engine, int Ident, TEditV &Edit, const QString &DefText, double DefValue) {
  const QString text = Engine.ReadText(Ident, DefText);
  SetEdit(Edit, text, Engine.ReadDouble(Ident, DefValue));
}
