#pragma once
// The data rows of a stand's grid that the writers price: rows whose group
// text is filled. A row whose stored group index lies outside the group
// list (an index never stored reads -1) has no tables: it is refused with a
// warning that names the item and the row, and left out.

#include "persistence/layout/uRozvrzeniPolozky.h"

#include <QString>
#include <QVector>

class TStandRows {
public:
  // Groups are numbered from the stored index plus FirstGroup; GroupCount
  // of them exist.
  TStandRows(const TLayoutEntry &Grid, int GroupColumn, int Position, int FirstGroup = 1, int GroupCount = 13);

  const QVector<int> &Rows() const { return FRows; }
  int Group(int Row) const;
  QString Text(int Column, int Row) const;
  double Number(int Column, int Row) const;
  // "group - species", escaped for the markup.
  QString GroupAndSpecies(int Row) const;

private:
  int FGrid;
  int FGroupColumn;
  int FFirstGroup;
  QVector<int> FRows;
};
