// The writers that run when an item is priced or previewed refuse a damaged
// row count at once, instead of reading or writing rows for an hour.

#include "decree/uPrepocetPodilu.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/land/uSkodaLesa.h"
#include "engine/report/uIndexyBudov.h"
#include "engine/report/uRocniNajemne.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "tests/engine/land/LandTestSupport.h"

#include <functional>
#include <limits>
#include <string>

namespace {

class DamagedCountTest : public LandReportTest {
protected:
  DamagedCountTest() : LandReportTest(QStringLiteral("COUNT")) {}
};

// One writer to be run against an item with a damaged count. The entries of kWriters fill the
// members by position, so their order matters and the defaulted ones can be left off only from the
// end.
struct TWriterSite {
  const char *Name;
  int Ident;
  // Gets the position that Item returned; the entries whose writer has no position parameter
  // ignore it.
  std::function<void(int Position)> Run;
  int Kind = 1010;
  // The count's column: rows at 0, columns at 1.
  int Col = 0;
  // Whether the writer gets through an item holding nothing but the count.
  bool RunsOnEmptyItem = true;
};

const TWriterSite kWriters[] = {
    {"ParcelRows", kBuildingLandParcelTableIdent, [](int) { ParcelRows(kBuildingLandParcelTableIdent); }},
    {"WriteParcelsAtUnitPrice", kBuildingLandParcelTableIdent,
     [](int) {
       double area = 0;
       WriteParcelsAtUnitPrice(100, area, CurrentSection());
     }},
    {"ComputeStoreyRatio", kBuiltUpAreaTableIdent,
     [](int p) {
       QString text, classText;
       ComputeStoreyRatio(CurrentSection(), p, text, classText);
     }},
    {"ForestDamagePermanent", TSkodaRozvrzeni::Tabulka.Ident, [](int p) { ForestDamagePermanent(p, CurrentSection()); },
     kForestDamagePermanentKind, 0, false},
    {"ForestDamageTemporary", TSkodaRozvrzeni::Tabulka.Ident, [](int p) { ForestDamageTemporary(p, CurrentSection()); },
     kForestDamageTemporaryKind, 0, false},
    {"WriteAnnualRentTable", kAnnualRentIdent,
     [](int) { WriteAnnualRentTable(CurrentSection(), kAnnualRentIdent, false); }},
    {"LoadAnalysisTable rows", kAnalyticTableIdent,
     [](int) {
       TAnalysisTable table;
       LoadAnalysisTable(DM->IOEngine, table);
     }},
    {"LoadAnalysisTable columns", kAnalyticTableIdent,
     [](int) {
       TAnalysisTable table;
       LoadAnalysisTable(DM->IOEngine, table);
     },
     1010, 1},
};

TEST_F(DamagedCountTest, AWriterRefusesADamagedCount) {
  // The counts are positive, so none can pass for an empty table: 1048576, 1073741829 and
  // 2147483647 rows or columns, of which the item holds none.
  for (const TWriterSite &site : kWriters)
    for (std::int32_t count : {1 << 20, 0x40000005, std::numeric_limits<std::int32_t>::max()}) {
      SCOPED_TRACE(std::string(site.Name) + " " + std::to_string(count));
      // Only the description and the count are stored, the count at row -1 in the column the site
      // names; no cell backs the number it claims.
      const int position = Item(site.Kind, QStringLiteral("Pozemek"), [&](TTableBuilder &t) {
        t.String(kItemDescriptionIdent, QByteArray()).Int(site.Ident, count, site.Col, -1);
      });
      try {
        site.Run(position);
        // Reached only when the writer returned normally. ADD_FAILURE records that without
        // throwing, so the remaining counts and writers are still tried.
        ADD_FAILURE() << "accepted";
      } catch (const Exception &e) {
        // The text is compared as well as the type, so an Exception raised for another reason,
        // such as a value the item lacks, does not pass for the refusal.
        EXPECT_EQ(e.Message(), QStringLiteral("Datový soubor je poškozen !"));
      }
    }
}

TEST_F(DamagedCountTest, ANegativeCountIsAnEmptyTable) {
  for (const TWriterSite &site : kWriters) {
    // The two forest damage writers need more than a count and would stop on the values this item
    // lacks, which would say nothing about the count.
    if (!site.RunsOnEmptyItem)
      continue;
    SCOPED_TRACE(site.Name);
    const int position = Item(site.Kind, QStringLiteral("Pozemek"), [&](TTableBuilder &t) {
      t.Int(site.Ident, std::numeric_limits<std::int32_t>::min(), site.Col, -1);
    });
    EXPECT_NO_THROW(site.Run(position));
  }
}

TEST_F(DamagedCountTest, ASoundCountIsReadWhole) {
  // Being constexpr, t can be read in the lambda below without a capture.
  constexpr int t = kBuildingLandParcelTableIdent;
  Item(1010, QStringLiteral("Pozemek"), [](TTableBuilder &b) {
    b.Grid(t, {{{QStringLiteral("Parcela")}, {}, {QStringLiteral("Výměra")}},
               {{QStringLiteral("1/1")}, {}, {QStringLiteral("100"), 100}},
               {{QStringLiteral("1/2")}, {}, {}},
               {{QStringLiteral("1/3")}, {}, {QStringLiteral("50"), 50}}});
  });
  // Grid row 0 is the header and row 2 has no area, so neither is listed. Finding 3 after that gap
  // shows that reading goes on to the last row the count covers.
  EXPECT_EQ(ParcelRows(t), (QVector<int>{1, 3}));
}

} // namespace
