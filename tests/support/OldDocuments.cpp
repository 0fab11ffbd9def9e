/*
 * Builds project and item tables in the shapes that older documents have. The functions returning
 * a TTableBuilder leave it unwritten, so a caller can add cells and then calls Write;
 * WriteOldFlatInHouse writes its two tables itself. Cells are addressed by identifier, column and
 * row, and row -1 of column 0 holds the row count.
 */
#include "tests/support/OldDocuments.h"

#include "storage/document/uProjekt.h"
#include "storage/helpers/unIdentifikatory.h"

TTableBuilder OldProjectHeader(TVAIOEngine &Engine, int Version, int Decree) {
  TTableBuilder b(Engine, kProjectTableTag);
  b.Int(kProjectPreparationDateIdent, 44000).Int(kProjectVersionIdent, Version).Int(1, Decree);
  // Headers below version 706 get no section table. The 1 at row -1 announces the single section,
  // "A.", in row 0.
  if (Version >= 706)
    b.Int(kProjectSectionsIdent, 1, 0, -1)
        .Text(kProjectSectionsIdent, QStringLiteral("A."), 0, 0)
        .Int(kProjectSectionsIdent, 0, 0, 0);
  return b;
}

// Area and floor height are stored as explicit zeros, so the cells exist but give nothing to
// calculate with.
TTableBuilder OldBuilding(TVAIOEngine &Engine) {
  TTableBuilder b(Engine, 1000);
  b.Text(kItemNameIdent, QStringLiteral("Dům")).Double(kAreaIdent, 0.0).Double(kAverageFloorHeightIdent, 0.0);
  return b;
}

TTableBuilder OldestLayoutBuilding(TVAIOEngine &Engine) {
  TTableBuilder b(Engine, 1000);
  constexpr int t = kElementTableIdent;
  constexpr int d = kAnalyticTableIdent;
  // The figures belong together: the floor 10 x 12 x 3 gives the area 120 and the height 3.
  b.Text(kItemNameIdent, QStringLiteral("Dům"))
      .Text(kKpIdent, QStringLiteral("1"))
      .Text(kKiIdent, QStringLiteral("1.05"))
      .Double(kKiIdent, 1.05)
      .Bool(kAnalyticMethodIdent, true)
      .Text(kAgeIdent, QStringLiteral("20.4"))
      .Double(kAgeIdent, 20.4)
      .Text(kFurtherLifeIdent, QStringLiteral("59.6"))
      .Double(kFurtherLifeIdent, 59.6)
      .Double(kAreaIdent, 120.0)
      .Double(kAverageFloorHeightIdent, 3.0)
      .Int(kFloorsTableIdent, 3, 0, -1)
      .Text(kFloorsTableIdent, QStringLiteral("10 x 12 x 3"), 1, 1)
      .Double(kFloorsTableIdent, 3.0, 2, 1)
      // Two elements, then the four extra rows of the old table.
      .Int(t, 7, 0, -1)
      .Text(t, QStringLiteral("Základy a zemní práce"), 0, 1)
      .Double(t, 1.0, 0, 1)
      .Text(t, QStringLiteral("10"), 1, 1)
      .Double(t, 10.0, 1, 1)
      .Text(t, QStringLiteral("100"), 2, 1)
      .Double(t, 100.0, 2, 1)
      .Text(t, QStringLiteral("Zdivo"), 0, 2)
      .Double(t, 1.0, 0, 2)
      .Text(t, QStringLiteral("40"), 1, 2)
      .Double(t, 40.0, 1, 2)
      .Text(t, QStringLiteral("60"), 2, 2)
      .Double(t, 60.0, 2, 2)
      .Text(t, QStringLiteral("40"), 4, 2)
      .Double(t, 40.0, 4, 2)
      .Text(t, QStringLiteral("Přípojka vody"), 0, 3)
      .Text(t, QStringLiteral("5"), 1, 3)
      .Double(t, 5.0, 1, 3);
  // Rows 4 to 6 get a name only and complete the 7 rows announced above, counting row 0, which
  // stays unset.
  for (int r = 4; r <= 6; ++r)
    b.Text(t, QStringLiteral("Jiné %1").arg(r), 0, r);
  // A colon divides an element into parts in each cell of its row: the 40 of Zdivo in the element
  // table splits 60:40 into 24 and 16. Changing one table means changing the other.
  b.Int(d, 4, 0, -1)
      .Int(d, 2, 2, -1)
      .Text(d, QStringLiteral("1. Základy a zemní práce"), 0, 1)
      .Text(d, QStringLiteral("10"), 1, 1)
      .Text(d, QStringLiteral("100"), 2, 1)
      .Text(d, QStringLiteral("20"), 3, 1)
      .Text(d, QStringLiteral("60"), 4, 1)
      .Text(d, QStringLiteral("2. Zdivo:2. Zdivo"), 0, 2)
      .Text(d, QStringLiteral("24:16"), 1, 2)
      .Text(d, QStringLiteral("60:40"), 2, 2)
      .Text(d, QStringLiteral("20:20"), 3, 2)
      .Text(d, QStringLiteral("60:30 %"), 4, 2);
  return b;
}

int WriteOldFlatInHouse(TVAIOEngine &Engine) {
  TTableBuilder house(Engine, 1003);
  house.Text(kItemNameIdent, QStringLiteral("Dům")).Int(4136, 1).Write();
  // The flat refers to the house by its Id, so the house is written first. The area keeps both the
  // typed sum 60+12 and its result 72, which have to agree.
  TTableBuilder(Engine, 1011)
      .Text(kItemNameIdent, QStringLiteral("Byt v domě"))
      .Int(kOldReference1Ident, house.Id())
      .Int(4136, 0)
      .Text(kAreaIdent, QStringLiteral("60+12"))
      .Double(kAreaIdent, 72.0)
      .Text(kOldBalconyAreaIdent, QStringLiteral("4"))
      .Double(kOldBalconyAreaIdent, 4.0)
      .Text(kOldTotalFloorAreaIdent, QStringLiteral("140"))
      .Double(kOldTotalFloorAreaIdent, 140.0)
      .Write();
  return house.Id();
}
