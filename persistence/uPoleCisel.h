#pragma once
// A numeric edit in the engine's current table: its text and its Value
// under one id. The text is put back as stored, never parsed again.

#include <QString>

class TEditV;
class TVAIOEngine;

void WriteNumberEdit(TVAIOEngine &Engine, int Ident, const TEditV &Edit);
// Both values are required: a missing one raises "Not found", a stored Value
// that is no finite number "Datový soubor je poškozen !"; the edit is then
// left as it was.
void ReadNumberEdit(TVAIOEngine &Engine, int Ident, TEditV &Edit);
void ReadNumberEditDefault(TVAIOEngine &Engine, int Ident, TEditV &Edit, const QString &DefText, double DefValue);
