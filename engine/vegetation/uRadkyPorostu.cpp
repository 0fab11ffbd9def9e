#include "engine/vegetation/uRadkyPorostu.h"

#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unSeznamy.h"

#include <cmath>

namespace {
TVAIOEngine &Engine() { return DM->IOEngine; }
} // namespace

TStandRows::TStandRows(const TLayoutEntry &Grid, int GroupColumn, int Position, int FirstGroup, int GroupCount)
    : FGrid(Grid.Ident), FGroupColumn(GroupColumn), FFirstGroup(FirstGroup) {
  const int count = StoredListCount(Engine(), FGrid, 0);
  for (int r = 1; r < count; ++r) {
    const QString group = Text(GroupColumn, r);
    if (group.isEmpty())
      continue;
    const double index = Engine().ReadDouble(FGrid, -1, GroupColumn, r);
    if (index < 0 || index >= GroupCount || index != std::trunc(index)) {
      WarnAboutItem(QStringLiteral("Skupina dřevin \"") + group + QStringLiteral("\" řádku ") + Text(0, r) +
                        QStringLiteral(" není v seznamu skupin dřevin, řádek se neoceňuje !"),
                    tzChyba, Position);
      continue;
    }
    FRows.append(r);
  }
}

int TStandRows::Group(int Row) const { return int(Engine().ReadDouble(FGrid, -1, FGroupColumn, Row)) + FFirstGroup; }

QString TStandRows::Text(int Column, int Row) const { return Engine().ReadText(FGrid, QString(), Column, Row); }

double TStandRows::Number(int Column, int Row) const { return Engine().ReadDouble(FGrid, 0, Column, Row); }

QString TStandRows::GroupAndSpecies(int Row) const {
  return EscapeMarkupText(Text(FGroupColumn, Row) + QStringLiteral(" - ") + Text(FGroupColumn + 1, Row));
}
