#include "engine/vegetation/uStaryPorost.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uLesniPozemek.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/report/uDuvodyUprav.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"

#include <array>
#include <cmath>
#include <span>

using namespace ReportNotation;

namespace {

using L = TLesniPorostBRozvrzeni;

constexpr int kSiteClasses = 9;

// 393/1991 and 110/1992, stands other than coniferous: ages by tens to 130
// and over, site classes 1 to 9 within an age group.
constexpr std::array<double, 126> kTableA{
    7.3,  7.2,  7.1,  6.9,  6.8,  6.7,  6.6,  6.4,  6.3,  8.1,  8,    7.9,  7.7,  7.6,  7.5,  7.4,  7.3,  7.2,
    8.2,  8.1,  8,    7.8,  7.7,  7.6,  7.5,  7.4,  7.3,  8.3,  8.2,  8.1,  7.9,  7.8,  7.7,  7.6,  7.5,  7.4,
    9,    8.5,  8.4,  8.3,  8,    7.8,  7.7,  7.6,  7.5,  10.1, 8.7,  8.6,  8.5,  8.3,  8,    7.8,  7.7,  7.6,
    19.2, 16.3, 13.5, 11.2, 9,    8.5,  8,    7.8,  7.7,  27.5, 23.7, 19.8, 16.9, 14,   10.8, 9.4,  7.9,  7.8,
    40.6, 34.6, 28.7, 23.3, 18.1, 14.4, 10.9, 8,    7.9,  46.9, 41.1, 35.3, 29.2, 23.1, 18.6, 14.1, 10.4, 8,
    51.5, 45.6, 39.7, 33.8, 27.9, 22.1, 16.3, 12.7, 9,    54.7, 49.5, 44.2, 38.1, 31.9, 25.5, 19.2, 14.9, 10.6,
    58.6, 53.4, 48.1, 41.9, 35.6, 29.1, 22.7, 17.5, 12.3, 62.3, 56.8, 51.3, 45,   38.9, 30.7, 22.7, 17.5, 12.3,
};
// Coniferous stands of 393/1991 and 110/1992 and every stand of the later
// decrees: ages by tens to 110 and over.
constexpr std::array<double, 108> kTableB{
    6.9,  6.8,  6.6,  6.5,  6.4,  6.3,  6.1,  6,    5.9, 7.6,  7.5,  7.4,  7.3,  7.2,  7.1,  7,    6.7,  6.7,
    7.7,  7.6,  7.5,  7.4,  7.3,  7.2,  7.1,  6.8,  6.7, 9.7,  8.6,  7.6,  7.5,  7.4,  7.3,  7.2,  6.9,  6.7,
    10.5, 9,    8.2,  8,    7.7,  7.4,  7.3,  7,    6.8, 17.7, 14.9, 12.1, 10.1, 8.1,  8,    7.6,  7.1,  6.9,
    27,   22.4, 17.8, 14.8, 11.7, 9.4,  8.4,  7.7,  7,   34.8, 30.1, 25.4, 20.3, 15.1, 13.5, 9.2,  8.8,  8.4,
    43.2, 36.7, 30.4, 24.6, 18.9, 15.1, 11.2, 9.1,  8.5, 48.8, 41.8, 34.8, 28.7, 22.9, 17.7, 12.5, 9.5,  9.3,
    52.4, 45.2, 38.1, 31.5, 25,   19.4, 13.7, 10.1, 9.8, 54.7, 48,   41.2, 34.1, 26.9, 21.3, 15.7, 11.1, 10,
};
// The decrees before 393/1991: ages by twenties to 100 and over.
constexpr std::array<double, 54> kTableC{
    1.7, 1.5, 1.3, 1.2, 1.1, 1,   0.8, 0.7, 0.6, 2.5, 2.3, 2,   1.8, 1.6, 1.4, 1.2, 1,   0.8,
    3,   2.7, 2.4, 2.1, 1.8, 1.6, 1.3, 1.1, 0.8, 3.4, 3,   2.7, 2.4, 2.1, 1.8, 1.5, 1.2, 0.9,
    3.6, 3.3, 2.9, 2.6, 2.2, 1.9, 1.6, 1.2, 0.9, 3.8, 3.4, 3,   2.6, 2.3, 2,   1.6, 1.3, 0.9,
};

// The value of Table for the age group of Age (already bounded) in groups
// of Years; a site class outside the table's nine has none.
double TableValue(std::span<const double> Table, int Age, int Years, int SiteClass) {
  if (SiteClass < 1 || SiteClass > kSiteClasses)
    return 0;
  const std::size_t index = std::size_t((Age - 1) / Years * kSiteClasses + SiteClass - 1);
  return index < Table.size() ? Table[index] : 0;
}

constexpr char kParDerivation[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
constexpr char kParHeader[] =
    "\\pard\\tx600\\tx2200\\tx3000\\tx3800\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

TVAIOEngine &Engine() { return DM->IOEngine; }
QString Cell(int Col, int Row) { return Engine().ReadText(L::Porost.Ident, QString(), Col, Row); }
double Number(int Col, int Row, double Default) { return Engine().ReadDouble(L::Porost.Ident, Default, Col, Row); }

} // namespace

double ForestStandBasePriceFrom393of1991(int KindCode, int Age, int SiteClass, const TDataOddilu &Section) {
  const int a = std::max(Age, 1);
  if (KindCode != 0 && !IsDecreeLaterThan(Section, kDecree110of1992))
    return TableValue(kTableA, std::min(a, 131), 10, SiteClass);
  return TableValue(kTableB, std::min(a, 111), 10, SiteClass);
}

double ForestStandBasePriceBefore393of1991(int KindCode, int Age, int SiteClass) {
  const double value = TableValue(kTableC, std::clamp(Age, 1, 101), 20, SiteClass);
  return KindCode == 1 ? value * 0.9 : value;
}

double PriceForestStandByOldDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  const bool before393 = IsDecreeEarlierThan(Section, kDecree393of1991);
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), kParDerivation))
    Line(QStringLiteral("Výpočet ceny lesního porostu podle {G") + GetLegalReferencePrefix(Section) +
             GetParagraphNumber(Section, kind) +
             QStringLiteral("}. Základní ceny lesních porostů jsou uvedeny v příloze č.\u00a0") +
             (before393 ? QStringLiteral("8") : QStringLiteral("10")) + QStringLiteral(".\r"),
         kParDerivation);

  BeginReportTableKeepRow(Section, 2, {1000}, false);
  Line(QStringLiteral("Pol.\tporost\tstáří\tbonita\tzakme-\túprava\t\tvýměra\tcena\t"), kParHeader);
  Line(QStringLiteral("{Učíslo\t\t[roky]\t\tnění\t") + UB(kUnitPercent, Section) + QStringLiteral("\t\tporostu ") +
       UB(kUnitSquareMetre, Section) + QStringLiteral("\tporostu ") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  TSeznamUpravy reasons;
  ClearAdjustmentReasons(reasons);
  double total = 0, totalArea = 0;
  const int p = CalcPrecision;
  const int rows = StoredListCount(Engine(), L::Porost.Ident, 0);
  for (int r = 1; r < rows; ++r) {
    const QString druh = Cell(L::kSloupecDruh, r);
    if (druh.isEmpty())
      continue;
    const int kindCode = int(std::trunc(Number(L::kSloupecDruh, r, -1)));
    const int age = int(std::trunc(std::clamp(Number(L::kSloupecStari, r, -1), -1.0, 1e6)));
    const double siteClass = Number(L::kSloupecBonita, r, -1);
    const double s = RoundToDecimals(2, Number(L::kSloupecZakmeneni, r, 0));
    const double u = RoundToDecimals(2, Number(L::kSloupecUprava, r, 0));
    const double v = RoundToDecimals(2, Number(L::kSloupecVymera, r, 0));
    const double k = RoundToDecimals(p + 2, (100 + u) / 100);

    double z = 0;
    if (SiteClassInTable(siteClass, QStringLiteral("porostu pol. č. ") + Cell(L::kSloupecCislo, r),
                         QStringLiteral("porost"), Position)) {
      const int bonita = int(std::trunc(siteClass));
      z = before393 ? ForestStandBasePriceBefore393of1991(kindCode, age, bonita)
                    : ForestStandBasePriceFrom393of1991(kindCode, age, bonita, Section);
    }
    const double c = RoundToDecimals(2, z * k * s * v);

    Line(EscapeMarkupText(Cell(L::kSloupecCislo, r)) + QStringLiteral("\t{M") + EscapeMarkupText(druh) +
         QStringLiteral("}\t{M") + N(std::trunc(Number(L::kSloupecStari, r, 0)), 0, 0) + QStringLiteral("}\t{M") +
         N(std::trunc(Number(L::kSloupecBonita, r, 0)), 0, 0) + QStringLiteral("}\t{M") + FormatNumber(2, false, 2, s) +
         QStringLiteral("}\t{M") + PlusSignIfPositive(u) + N(u, p, 0) + QStringLiteral("}\t") +
         GetAdjustmentFootnoteMark(L::Porost.Ident, reasons, r, u, L::Upravy.Ident) + QStringLiteral("\t{M") +
         N(v, 2, 0) + QStringLiteral("}\t{B") + M(c, 2) + QStringLiteral("}\t"));
    total += c;
    totalArea += v;
  }
  WriteParcelTableTotal(totalArea, total);
  WriteAdjustmentReasons(Section, reasons, false, kAdjustmentPercent, false);
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}
