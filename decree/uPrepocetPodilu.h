#pragma once
// Re-application of the standard construction-element shares to a building
// item: when its type or decree changes, the standard shares go into its
// construction-element table (kElementTableIdent), K4 is recomputed into kK4Ident and the
// analysis table of the analytic wear (kAnalyticTableIdent) is rebuilt from the element
// table, keeping what the user entered in the rows that still exist.
// Everything works on the current table of DM->IOEngine, which the caller
// opens before and writes back afterwards.

#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unTabulkyKonstrukci.h"

#include <QString>
#include <QVector>

struct TDataOddilu;

class TVAIOEngine;

// Kind is the item kind (the table's tag), TablePos the position of the item
// table, which must be the engine's current table. False for a kind that has
// no construction elements (nothing is changed then). A missing attribute
// raises the engine's "Not found"; a type without a share table raises the
// lookup's exception.
bool ReapplyElementSharesForItemKind(int Kind, int TablePos);
// For a price: an item whose locked element table lists elements without any share
// had its shares from a table the program lacks; the lookup's exception
// names that table. Nothing is written.
void CheckStandardSharesForItemKind(int Kind, const TDataOddilu &Section);
// The fields that ReapplyElementSharesForItemKind rewrites: the open window
// of the item reads them back.
inline constexpr int kReappliedShareIdents[] = {kElementTableIdent, kAnalyticTableIdent, kK4Ident};

// Write the standard shares of the item's type into the share column of kElementTableIdent.
void ReapplyBuildingShares(const TDataOddilu &Section);
void ReapplyHallShares(const TDataOddilu &Section);
void ReapplyFamilyHouseShares(const TDataOddilu &Section);
void ReapplyRecreationBuildingShares(int Type, const TDataOddilu &Section);
void ReapplyMinorBuildingShares(int Type, bool Variant, const TDataOddilu &Section);
void ReapplyGarageShares(int Type, const TDataOddilu &Section);

// ---------------------------------------------------------------- the analysis table

struct TAnalysisCell {
  QString Text;
  double Value = 0;
};

struct TAnalysisRow {
  int Id = -1;
  bool Used = false;
  QVector<TAnalysisCell> Cells;
};

// Row 0 is the header. Every row has Columns cells: the stored column count,
// widened to every column of the table, which the rebuild fills.
struct TAnalysisTable {
  QVector<TAnalysisRow> Rows;
  int Columns = 0;
  int StoredColumns = 0;
};

void RebuildAnalysisTable(int TablePos, double K4);

void LoadAnalysisTable(TVAIOEngine &Engine, TAnalysisTable &Table);
// Updates the row linked to LinkId, or inserts one at Position; Position then
// points behind the row and its continuation rows.
void AddOrUpdateAnalysisRow(TAnalysisTable &Table, int &Position, int LinkId, int Id, const QString &Caption,
                            double Value, const QString &Text);
void InsertAnalysisRow(TAnalysisTable &Table, int Index, int Id, const QString &Caption, int LinkId, double Value,
                       const QString &Text);
void UpdateAnalysisRow(TAnalysisTable &Table, int Index, int Id, const QString &Caption, int LinkId, double Value,
                       const QString &Text);
// Scales the shares to a sum of 1 while the element table is unlocked.
void NormalizeAnalysisShares(TVAIOEngine &Engine, TAnalysisTable &Table);
void WriteAnalysisTable(TVAIOEngine &Engine, const TAnalysisTable &Table);
