/*
 * Adds up the stored annual rents of one grid's rows and writes each counted row into a report
 * table, with its comment text beneath. Both jobs share one loop, so the total is the same whether
 * or not text is wanted. The annual figure is taken as stored; the rent per square metre is only
 * printed, never multiplied by the area.
 */
#include "engine/report/uRocniNajemne.h"

#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uVymeryNajemRozvrzeni.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unSeznamy.h"

using namespace ReportNotation;

namespace {

using L = TVymeryNajemRozvrzeni;

} // namespace

double WriteAnnualRentTable(const TDataOddilu &Section, int IdentName, bool Suppress) {
  TValueGuard<bool> suppress(SuppressReportText, Suppress);
  TVAIOEngine &e = DM->IOEngine;

  Line(QStringLiteral("{BRoční nájemné}"), kParStandard);
  Line(QString());
  BeginReportTableKeepRow(Section, 2, {1200}, false);
  Line(QStringLiteral("Popis\tpodlaží\tvýměra\tnájemné\troční nájemné\t"),
       "\\pard\\tx2200\\tx3000\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{U\t\t") + UB(kUnitSquareMetre, Section) + QStringLiteral("\t") + UB(15, Section) +
       QStringLiteral("\t") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  double total = 0;
  const int rows = StoredListCount(e, IdentName, 0);
  // Row 0 is not read: a count of 4 covers rows 1 to 3, while 0 or 1 gives a total of 0.
  for (int r = 1; r < rows; ++r) {
    // The area is tested as text, so "0" still counts, but a row with an empty area is neither
    // printed nor added, even if it holds a rent.
    const QString area = e.ReadText(IdentName, QString(), L::kSloupecVymera, r);
    if (area.isEmpty())
      continue;
    const double annual = e.ReadDouble(IdentName, 0, L::kSloupecNajem, r);
    if (TextWanted()) {
      const QString description =
          WrapTextOnce(EscapeMarkupText(e.ReadText(IdentName, QString(), L::kSloupecPopis, r)), 30, 0);
      const QString floor = EscapeMarkupText(e.ReadText(IdentName, QString(), L::kSloupecPodlazi, r));
      const QString areaText = WrapTextOnce(InsertNoBreakSpacesAroundOperators(EscapeMarkupText(area)), 20, 2);
      const double rent = e.ReadDouble(IdentName, 0, L::kSloupecNajemM2, r);
      Line(description + QStringLiteral("\t") + floor + QStringLiteral("\t") + areaText + QStringLiteral("\t") +
           M(rent, 2) + QStringLiteral("\t{B") + M(annual, 2) + QStringLiteral("}\t"));
      // The comment is stored compressed; an empty one is skipped before unpacking.
      const QByteArray comment = e.ReadString(IdentName, QByteArray(), L::kSloupecText, r);
      if (!comment.isEmpty()) {
        QByteArray text;
        DecompressText(comment, text);
        WriteUserRichText(text, true);
      }
    }
    // Kept outside the text branch, because callers need the total from a suppressed run too.
    total += annual;
  }
  EndReportTable();
  Line(QString(), kParStandard);
  return total;
}
