/*
 * Prices the forest parcels of one item, writes them into the report as a table and returns the
 * total after the ownership share. Each pricing function opens the item's table, writes the
 * heading and the legal reference, then reads the grid row by row and rounds before it multiplies,
 * so the printed figures are the ones priced. Row prices and areas collect in a totals object,
 * which must be filled before the total is written. The two procedures with deductions share one
 * row loop; the guideline value and the pricing by site class have their own loops without
 * deductions. The registration function at the end connects the functions to the item dispatch.
 */
#include "engine/land/uLesniPozemek.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uNeplodnaPuda.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/report/uDuvodyUprav.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uLesniPozemekRozvrzeni.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <array>
#include <cmath>

using namespace ReportNotation;

namespace {

using LP = TLesniPozemekRozvrzeni;
using LB = TLesniPozemekBRozvrzeni;

// Text and Number read through this one ident, also for the site class pricing, which takes its
// column numbers from LB instead of LP.
constexpr int kGrid = LP::Pozemky.Ident;
constexpr int kForestLandDeductionsAnnex = 23;
constexpr int kNameWrap = 18;

constexpr char kExplanationClose[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
constexpr char kRowPrefix[] = "\\pard\\tx600\\tx2600\\tqr\\tx4400\\tqr\\tx4600\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\"
                              "tqr\\tx8600\\tqr\\tx8800\\f0 ";

// Per m2 by site class 1 to 9.
constexpr std::array<double, 9> kConiferousPrices{6.4, 5.4, 4.4, 3.4, 2.5, 1.7, 1.0, 0.6, 0.3};
// Both price tables are indexed by site class minus 1, so the first entry belongs to class 1.
constexpr std::array<double, 9> kDeciduousPrices{9.6, 8.6, 7.4, 6.4, 5.3, 4.1, 3.0, 1.9, 0.7};

TVAIOEngine &Engine() { return DM->IOEngine; }

// Text and Number read from whatever table the shared engine has current, so the item's table must
// be opened first.
QString Text(int Column, int Row) { return Engine().ReadText(kGrid, QString(), Column, Row); }
double Number(int Column, int Row) { return Engine().ReadDouble(kGrid, 0, Column, Row); }

// The returned text leaves its "{G" group open; each caller has to begin the text that follows
// with "}".
QString Reference(int Kind, const TDataOddilu &Section) {
  return QStringLiteral("{G") + GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, Kind);
}

// Columns 0 and 1 serve both parcel layouts. The result ends with a tab, so the caller goes
// straight on with its third column.
QString ParcelColumns(int Row) {
  return EscapeMarkupText(Text(0, Row)) + QStringLiteral("\t") +
         WrapTextOnce(EscapeMarkupText(Text(1, Row)), kNameWrap, 1) + QStringLiteral("\t");
}

// Starts the table and then writes its two heading lines. Only the first line carries the tab
// stops in Prefix.
void WriteSiteTypeHeader(const QString &Line1, const QByteArray &Prefix, const QString &Line2) {
  BeginReportTableKeepRow(CurrentSection(), 2, {1000}, false);
  KeepParcelNumbersWhole(kGrid);
  Line(Line1, Prefix);
  Line(Line2);
}

// The parcels of kind 1018 with their deductions, the same in the official
// valuation and under the state-property procedures but for the layout of
// the rows and the minimum price.
struct TDeductedParcels {
  // Filled row by row in Write, so it holds the final area, price and raised flag only after Write
  // has returned.
  TParcelTotals Totals;
  // Collected while the rows are written; the callers print the reasons below the total, so the
  // object has to outlive the loop.
  TSeznamUpravy Reasons;

  // Minimum 0 for none.
  void Write(double Minimum, bool StateProperty) {
    // One precision serves the deduction, the factor and the row price; ZC and the area are held
    // to 2 decimals.
    const int p = CalcPrecision;
    ClearAdjustmentReasons(Reasons);
    for (int r : ParcelRows(kGrid)) {
      QString line =
          ParcelColumns(r) + QStringLiteral("{M") + EscapeMarkupText(Text(LP::kSloupecSLT, r)) + QStringLiteral("}");
      const double zc = RoundToDecimals(2, Number(LP::kSloupecCena, r));
      // The official heading has an empty column between ZC and the adjustment, which the extra
      // tab skips. The state-property heading has none, so a change to either heading must be
      // matched here.
      line += QStringLiteral("\t{M") + M(zc, 2) + (StateProperty ? QStringLiteral("}") : QStringLiteral("}\t"));

      // The adjustment is a signed percentage: -10 gives the factor 0.90, so a ZC of 4.40 becomes
      // 3.96 per m2, and 250 m2 cost 990.00.
      const double u = RoundToDecimals(p, Number(LP::kSloupecUprava, r));
      // Rounded to p, where the agricultural land rounds to p + 2.
      const double k = RoundToDecimals(p, (100 + u) / 100);
      // This product stays unrounded; rounding comes once, after the multiplication by the area.
      double zcu = zc * k;
      line += QStringLiteral("\t{M") + PlusSignIfPositive(u) + N(u, p, 0) + QStringLiteral("}\t") +
              GetAdjustmentFootnoteMark(kGrid, Reasons, r, u, LP::Upravy.Ident);
      // The minimum applies per m2 and before the area. With a minimum of 0.70, a ZC of 1.20 and
      // an adjustment of -50 give 0.60, which is raised to 0.70. A price equal to the minimum is
      // not marked, while a ZC of 0 is raised too.
      const bool raised = Minimum > 0 && zcu < Minimum;
      if (raised)
        zcu = Minimum;

      const double area = RoundToDecimals(2, Number(LP::kSloupecVymera, r));
      line += QStringLiteral("\t{M") + N(area, 2, 0) + QStringLiteral("}");
      // The raised flag goes along with the row, and the state-property procedure looks at it in
      // the totals to decide on its note.
      Totals.WriteRow(line + QStringLiteral("\t"), area, RoundToDecimals(p, zcu * area), raised,
                      StateProperty ? QStringLiteral("{H*)}") : QStringLiteral("{H *)}"));
    }
  }
};

} // namespace

// The fraction is cut off before the test, so 9.7 passes as class 9 and 0.9 fails as class 0. The
// message shows the value before the cut. Callers must truncate in the same way before they look
// up the price.
bool SiteClassInTable(double SiteClass, const QString &Where, const QString &What, int Position) {
  // Any other class would read a neighbouring age group or before the table.
  const double siteClass = std::trunc(SiteClass);
  if (siteClass >= 1 && siteClass <= 9)
    return true;
  WarnAboutItem(QStringLiteral("Bonitní stupeň ") + N(SiteClass, 2, 0) + u' ' + Where +
                    QStringLiteral(" není v rozsahu 1 až 9, ") + What + QStringLiteral(" nemá základní cenu !"),
                tzChyba, Position);
  return false;
}

// Class 3 gives 4.4 for coniferous and 7.4 for deciduous stands. The range test comes before the
// index is formed, so this is also usable without SiteClassInTable, but then nobody is warned.
double ForestLandSiteClassPrice(bool Coniferous, int SiteClass) {
  if (SiteClass < 1 || SiteClass > int(kConiferousPrices.size()))
    return 0;
  return (Coniferous ? kConiferousPrices : kDeciduousPrices)[size_t(SiteClass - 1)];
}

double PriceForestLandByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  // Decides both whether the explanation mentions Kp and whether the coefficient is written, so
  // that the two agree.
  const bool withKp = IsDecreeBetween295of1995And441of2013(Section);
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("pozemku"), kExplanationClose)) {
    QString annex = GetAnnexNumber(Section, kForestLandDeductionsAnnex);
    if (withKp)
      annex += QStringLiteral(" a koeficientem K{Dp}");
    Line(
        QStringLiteral("Výpočet ceny lesního pozemku podle ") + Reference(kind, Section) +
            QStringLiteral("}. Základní cena ZC pozemku se upraví srážkami o další vlivy podle přílohy\u00a0č.\u00a0") +
            annex + QStringLiteral("."),
        kParStandard);
    Line(QString());
  }
  // Stands outside the explanation's condition, because Kp belongs to each item even when the
  // derivation is only referred to. It is written as 1.00 and does not enter the price below.
  if (withKp) {
    WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
    Line(QString());
  }

  WriteSiteTypeHeader(QStringLiteral("Pol.\tpopis\tSLT\tZC\t\túprava\t\tvýměra\tcena\t"), kRowPrefix,
                      QStringLiteral("{Učíslo\t\t\t") + UB(5, Section) + QStringLiteral("\t\t") + UB(7, Section) +
                          QStringLiteral("\t\tpozemku ") + UB(2, Section) + QStringLiteral("\tpozemku ") +
                          UB(0, Section) + QStringLiteral("\t}"));

  // Zero switches the minimum off and stays for decrees not later than 173 of 2000. Later ones get
  // 0.70 until decree 3 of 2008, from which 1.0 applies. The rows and the total must receive the
  // same value.
  double minimum = 0;
  if (IsDecreeLaterThan(Section, kDecree173of2000))
    minimum = IsDecreeEarlierThan(Section, kDecree3of2008) ? 0.70 : 1.0;
  TDeductedParcels parcels;
  parcels.Write(minimum, false);

  parcels.Totals.WriteTotal(minimum, Section);
  WriteAdjustmentReasons(Section, parcels.Reasons, false, kAdjustmentPercent, false);
  return ApplyItemOwnershipShare(Section, Position, parcels.Totals.Price);
}

double PriceForestLandStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("pozemku"), kExplanationClose))
    Line(QStringLiteral("Výpočet ceny lesního pozemku podle ") + Reference(kind, Section) +
             QStringLiteral("}. Základní cena ZC pozemku se upraví srážkami podle přílohy č.\u00a020 a koeficientem "
                            "K{Dp}.\r"),
         kExplanationClose);
  // Written also where the explanation is only referred to.
  WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
  Line(QString());

  // Two lines are written here directly instead of through WriteSiteTypeHeader, because this
  // layout does not open a report table.
  Line(QStringLiteral("pol.\tpopis\tSLT\tZC\túprava\t\tvýměra pozemku\tcena pozemku\t"), kRowPrefix);
  Line(QStringLiteral("{Učíslo\t\t\t") + UB(5, Section) + QStringLiteral("\t") + UB(7, Section) +
       QStringLiteral("\t\t") + UB(2, Section) + QStringLiteral("\t") + UB(0, Section) + QStringLiteral("\t}"));

  // Fixed for this procedure, whatever the decree of the section.
  constexpr double kMinimum = 1.0;
  TDeductedParcels parcels;
  parcels.Write(kMinimum, true);

  // The total is composed by hand with its own tab stops, so the note on the minimum price has to
  // be written separately below.
  Line(QStringLiteral("\rCelkem\t{M") + N(parcels.Totals.Area, 2, 0) + QStringLiteral("}\t{B") +
           M(parcels.Totals.Price, 2) + QStringLiteral("}\t"),
       "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QString(), kParValues);
  // The note appears only if at least one row was raised.
  if (parcels.Totals.Raised)
    WriteMinimumPriceNote(kMinimum, Section);
  WriteAdjustmentReasons(Section, parcels.Reasons, false, kAdjustmentPercent, false);
  return ApplyItemOwnershipShare(Section, Position, parcels.Totals.Price);
}

double GuidelineValueForestLand(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  Line(QStringLiteral("Určení směrné hodnoty vybraného lesního pozemku podle ") + Reference(kind, Section) +
           QStringLiteral("}. \r"),
       kParStandard);

  WriteSiteTypeHeader(QStringLiteral("Pol.\tpopis\tSLT\tZC\t\tvýměra\tcena\t"),
                      "\\pard\\tx600\\tx3600\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ",
                      QStringLiteral("{Učíslo\t\t\t") + UB(5, Section) + QStringLiteral("\t\tpozemku ") +
                          UB(2, Section) + QStringLiteral("\tpozemku ") + UB(0, Section) + QStringLiteral("\t}"));
  TParcelTotals totals;
  for (int r : ParcelRows(kGrid)) {
    // By the heading above, column 2 holds the site type, column 3 the ZC and column 5 the area.
    // No adjustment or minimum is applied.
    const double zc = RoundToDecimals(2, Number(3, r));
    const double area = RoundToDecimals(2, Number(5, r));
    totals.WriteRow(ParcelColumns(r) + QStringLiteral("{M") + EscapeMarkupText(Text(2, r)) + QStringLiteral("}\t{M") +
                        M(zc, 2) + QStringLiteral("}\t\t{M") + N(area, 2, 0) + QStringLiteral("}\t"),
                    area, RoundToDecimals(CalcPrecision, zc * area), false);
  }
  totals.WriteTotal(0, Section);
  return ApplyItemOwnershipShare(Section, Position, totals.Price);
}

double PriceForestLandBySiteClass(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  Line(QStringLiteral("Výpočet ceny lesního pozemku podle ") + Reference(kind, Section) + QStringLiteral("}. \r"));

  WriteSiteTypeHeader(QStringLiteral("Pol.\tpopis\tlesní\tbonita\tZC\tvýměra\tcena\t"),
                      "\\pard\\tx600\\tx2600\\tx3800\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ",
                      QStringLiteral("{Učíslo\t\tporosty\t\t") + UB(5, Section) + QStringLiteral("\tpozemku ") +
                          UB(2, Section) + QStringLiteral("\tpozemku ") + UB(0, Section) + QStringLiteral("\t}"));
  TParcelTotals totals;
  for (int r : ParcelRows(kGrid)) {
    // Only a stand value that truncates to 0 is coniferous; any other number takes the deciduous
    // prices.
    const bool coniferous = std::trunc(Number(LB::kSloupecPorost, r)) == 0;
    const double siteClass = Number(LB::kSloupecBonita, r);
    // A class outside the table warns and gives a ZC of 0, yet the row is still written and its
    // area passed to the totals. A deciduous stand of class 3.8 is priced as class 3: 7.4 times
    // 200 m2 is 1480.
    const double zc = SiteClassInTable(siteClass, QStringLiteral("pozemku parc. č. ") + Text(LB::kSloupecCislo, r),
                                       QStringLiteral("pozemek"), Position)
                          ? ForestLandSiteClassPrice(coniferous, int(std::trunc(siteClass)))
                          : 0;
    const double area = RoundToDecimals(2, Number(LB::kSloupecVymera, r));
    // Stand and class are printed as stored, so a class with a fraction appears uncut beside the
    // price of its whole class.
    totals.WriteRow(ParcelColumns(r) + QStringLiteral("{M") + EscapeMarkupText(Text(LB::kSloupecPorost, r)) +
                        QStringLiteral("}\t{M") + EscapeMarkupText(Text(LB::kSloupecBonita, r)) +
                        QStringLiteral("}\t{M") + M(zc, 2) + QStringLiteral("}\t{M") + N(area, 2, 0) +
                        QStringLiteral("}\t"),
                    area, RoundToDecimals(CalcPrecision, zc * area), false);
  }
  totals.WriteTotal(0, Section);
  // The share is read by LB's own field here, unlike in the other three procedures, which name
  // none.
  return ApplyItemOwnershipShare(Position, totals.Price, LB::Podil, Section);
}

// A new pricing function needs its own entry here, with the same parameters of position and
// section and the price as its result.
void RegisterForestAndUncultivatedLandWriters() {
  RegisterItemWriter(TItemWriter::PriceForestLandByDecree, PriceForestLandByDecree);
  RegisterItemWriter(TItemWriter::PriceForestLandStateProperty, PriceForestLandStateProperty);
  RegisterItemWriter(TItemWriter::GuidelineValueForestLand, GuidelineValueForestLand);
  RegisterItemWriter(TItemWriter::PriceForestLandBySiteClass, PriceForestLandBySiteClass);
  RegisterItemWriter(TItemWriter::PriceUncultivatedLandByDecree, PriceUncultivatedLandByDecree);
  RegisterItemWriter(TItemWriter::PriceUncultivatedLandByAveragePrice, PriceUncultivatedLandByAveragePrice);
}
