/*
 * Prices a large reservoir as the sum of up to three amounts, the structure, the land and the
 * unbuilt part of the plot, and writes each derivation and the sum into the report. The section's
 * decree decides where an amount comes from: another item named by a reference slot, a fixed or
 * entered unit price, or this item's parcel table. The routines based on building land derive each
 * parcel's ZCU, multiply it by the reservoir's coefficient and return the parcel's price. Pricing
 * a referenced item opens that item, so this one is reopened before its fields are read again.
 */
#include "engine/land/uVelkaNadrz.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uJinyPozemek.h"
#include "engine/land/uPozemkyPravidla.h"
#include "engine/land/uPoznamkyPozemku.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/land/uZCUPozemku.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uDuvodyUprav.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uRybnikRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>
#include <functional>
#include <optional>

using namespace ReportNotation;

namespace {

using L = TRybnik3Rozvrzeni;

constexpr int kParcels = L::Pozemky.Ident;
constexpr char kParIntro[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
constexpr char kParExplained[] = "\\pard\\tx1200\\tx4000\\f0 ";
const QString kMinimumMark = QStringLiteral("{H *)}");

TVAIOEngine &E() { return DM->IOEngine; }
int P() { return CalcPrecision; }
double R(int Decimals, double Value) { return RoundToDecimals(Decimals, Value); }
QString Crowns(double Value, const TDataOddilu &Section) { return M(Value, 2) + U(kUnitCrowns, Section); }

void Reopen(int Position) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
}

// Leaves the {G group open: the caller adds the rest of the citation, if any, and the closing
// brace.
QString Lead(const QString &What, const TDataOddilu &Section) {
  return What + QStringLiteral(" podle {G") + GetLegalReferencePrefix(Section) +
         GetParagraphNumber(Section, kLargeReservoirKind);
}

// The price of the item a reference slot names, Title written before it
// and the item's own heading only when Heading; none with a warning naming
// this item when the slot names no item, which leaves the amount at 0.
std::optional<double> PriceReferenced(int Position, const TLayoutEntry &Slot, const QString &What, bool Heading,
                                      const QString &Title = QString()) {
  TVAIOEngine &e = E();
  const int reference = ReadFieldInteger(e, Slot);
  // Two failures end alike: a negative reference means nothing was chosen and is not looked up,
  // while a chosen item may not be found. The words of the warning differ, and the caller gets no
  // value instead of a price of 0.
  const int target = reference < 0 ? -1 : e.FindTableByID(reference);
  if (target < 0) {
    WarnAboutItem(
        (reference < 0 ? QStringLiteral("není zvolena ") : QStringLiteral("odkazovaná položka neexistuje: ")) + What +
            QStringLiteral(", její cena je 0 !"),
        tzVarovani, Position);
    return std::nullopt;
  }
  if (!Title.isEmpty())
    Line(Title);
  // This flag is shared state, not an argument. It is set for the referenced item and put back to
  // true afterwards, otherwise an item written later could lose its heading.
  WriteNextItemHeading = Heading;
  const double price = ComputeItemPrice(target, -1, true);
  WriteNextItemHeading = true;
  // The referenced item's writer opens its own table, so without this the next field read would
  // come from that item.
  Reopen(Position);
  return price;
}

// A parcel's row start: its number, description and checked ZC, with the
// note of the derived base price entered in Notes (no mark in the row).
QString StartParcel(int Position, int Row, double &Zc, TSeznamUpravy &Reasons, TSeznamPoznamky &Notes,
                    const TDataOddilu &Section) {
  // The lists are handed to the caller because the row is not finished: marks for the adjustments
  // may still add reasons, and both lists are written under the table. Zc is the figure to compute
  // with, the returned line the markup up to the first adjustment column.
  TOwnParcelStart s = StartOwnParcel(Position, Row, L::kSloupecCena, L::kSloupecVypoctu, Section);
  Zc = s.Zc;
  Reasons = std::move(s.Reasons);
  Notes = std::move(s.Notes);
  return s.Line + QStringLiteral("{M") + N(Zc, 2, 2) + QStringLiteral("}\t\t");
}

double Area(int Row) { return R(2, E().ReadDouble(kParcels, 0.0, L::kSloupecVymera, Row)); }

// 540/2002 to 3/2008: the building-land price of each parcel times 3 % (4 % from 617/2006).
double PriceReservoirLandByBuildingTable(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  return PriceOwnParcels(
      [&](int Row) {
        BeginReportTableKeepRow(Section, 2, {1000}, false);
        KeepParcelNumbersWhole(kParcels, Row);
        WriteOwnParcelHeader(QString(), QString(), QString(), QString(), false, Section);
        TSeznamUpravy reasons;
        TSeznamPoznamky notes;
        double zc = 0;
        QString line = StartParcel(Position, Row, zc, reasons, notes, Section);
        const double area = Area(Row);
        // Four bare tabs step over the value and the mark of both adjustments, which this route
        // does not have; k1 and k2 therefore go into the formula as 1.
        Line(line + QStringLiteral("\t\t\t\t{M") + N(area, 2, 0) + QStringLiteral("}\t"));
        EndReportTable();
        Line(QString(), kParStandard);
        WriteOwnParcelNotes(reasons, notes);
        // The last flag is the one the plot writer turns off under a water work: no minimum is set
        // for the building-land price, which is reduced only below.
        const double zcu =
            ZapisZCUPozemku(16, QString(), -1, 0, zc, 1, 1, ReadFieldNumber(e, L::Ki), ReadFieldNumber(e, L::Kp),
                            ReadFieldText(e, L::Kp), ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava),
                            ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni), false, Section);
        // A ZCU of 500 becomes 15 under a decree before 617/2006 and 20 from it on. The product is
        // rounded before it is printed and multiplied by the area.
        const double k = IsDecreeEarlierThan(Section, kDecree617of2006) ? 0.03 : 0.04;
        const double reduced = R(P(), zcu * k);
        Line(QStringLiteral("dále se cena ZCU násobí koeficientem ") + N(k, 2, 2) + QStringLiteral("\rZCU = ") +
             M(zcu, P()) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") + N(k, 2, 2) +
             QStringLiteral(" = {B") + M(reduced, P()) + U(kUnitPerSquareMetre, Section) + QLatin1Char('}'));
        Line(QString());
        return WriteOwnParcelPrice(reduced, area, Section);
      },
      Section);
}

// From 3/2008, the paragraph priced from the average price of agricultural land.
double PriceWaterAreaLandByAgriculturalAverage(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  // The route carries the coefficient, the minimum and, from 460/2009, Kp to the parcel writer, so
  // all of them must be set before the call at the end. Under earlier decrees Kp keeps its default
  // value.
  TAgriculturalAverageRoute route;
  route.K = 0.25;
  route.Minimum = 1;
  const QString ref = Lead(QStringLiteral("Výpočet ceny pozemku vodní plochy"), Section) + QLatin1Char(' ') +
                      EscapeMarkupText(ReadFieldText(e, L::Odstavec)) +
                      QStringLiteral("}. Průměrná základní cena zemědělských pozemků v daném katastrálním území se po "
                                     "úpravách násobí koeficientem ") +
                      N(route.K, 2, 2);
  const QString reduction = QString::fromUtf8("Tuto cenu lze na základě věcného zdůvodnění snížit až o 50\u00a0%.");
  if (IsDecreeEarlierThan(Section, kDecree460of2009)) {
    Line(ref + QStringLiteral(". ") + reduction + QLatin1Char('\r'), kParIntro);
  } else {
    Line(ref + QStringLiteral(" a koeficientem Kp. ") + reduction + QLatin1Char('\r'), kParIntro);
    route.Kp =
        WriteSaleabilityCoefficientKp(Section, ReadFieldText(e, L::Kp), ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni),
                                      ReadFieldNumber(e, L::Kp), ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava));
    Line(QString());
  }
  return WriteAgriculturalAverageParcels(Position, route, Section);
}

bool AnyOf(int V, std::initializer_list<int> Codes) { return std::find(Codes.begin(), Codes.end(), V) != Codes.end(); }

// From 3/2008, every other paragraph: the building-land price of each parcel
// by the building-land paragraph chosen, times the water-area coefficient.
double PriceWaterAreaLandByParagraph(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  const int p = P();
  // The code v picks the coefficient, the minimum, the wording and the formula. It is tested below
  // together with three periods: before 460/2009, from there to 450/2012, and from 450/2012 on.
  // The heading, the arithmetic and the printed formula each make these tests on their own, so a
  // change to one has to be carried into the others.
  const int v = ReadFieldInteger(e, L::Odstavec);
  const double k = WaterAreaLandCoefficient(v, Section);
  const bool before460 = IsDecreeEarlierThan(Section, kDecree460of2009);
  const bool from450 = IsDecreeAtLeast(Section, kDecree450of2012);
  const QString kText = N(k, 2, 2);
  const QString plain = FloatsDiffer(k, 1) ? QStringLiteral(" a násobí se koeficientem ") + kText + QLatin1Char('.')
                                           : QStringLiteral(".");
  QString tail = plain;
  if (from450) {
    if (AnyOf(v, {0, 1}))
      tail = QStringLiteral(" a násobí se koeficienty Ki, Kp.");
    else if (AnyOf(v, {2, 3, 4, 7, 8}))
      tail = QStringLiteral(" a násobí se koeficienty Ki, Kp a koeficientem ") + kText + QLatin1Char('.');
    else
      tail = QStringLiteral(" a násobí se koeficientem ") + kText + QStringLiteral(" a koeficientem Kp.");
  } else if (!before460) {
    if (AnyOf(v, {3, 4}))
      tail = QStringLiteral(" a násobí se koeficienty Ki, Kp a koeficientem ") + kText + QLatin1Char('.');
    else if (v == 5)
      tail = QStringLiteral(" a násobí se koeficientem ") + kText + QStringLiteral(" a koeficientem Kp.");
  }
  const int buildingCode = ReadFieldInteger(e, L::OdstavecStavebni);
  Line(Lead(QStringLiteral("Výpočet ceny pozemku vodní plochy"), Section) + QLatin1Char(' ') +
           EscapeMarkupText(ReadFieldText(e, L::Odstavec)) + QStringLiteral("}. Vlastní cena se zjistí podle {G") +
           EscapeMarkupText(ReadFieldText(e, L::OdstavecStavebni)) + QLatin1Char('}') + tail + QLatin1Char('\r'),
       kParIntro);

  bool adjust1 = false, adjust2 = false, adjust3 = false, usesKi = false, usesKp = false, kpAdjustable = false;
  // A negative code is looked up as 0 to get a set of columns; the formula call further down still
  // receives the code as stored.
  GetBuildingPlotVariantFields(std::max(buildingCode, 0), Section, adjust1, adjust2, adjust3, usesKi, usesKp,
                               kpAdjustable);
  // From 450/2012 these codes take both adjustments whatever the building-land paragraph allows,
  // so the two columns are forced on. The same flag later brings the adjustment lines into the
  // derivation.
  const bool ownAdjustments = from450 && AnyOf(v, {0, 1, 2, 7, 8});
  if (ownAdjustments)
    adjust1 = adjust2 = true;
  // Both forms of the second adjustment at once is a fault of the paragraph
  // rules, not of the user: reported once, the first form prices.
  if (adjust2 && adjust3) {
    WarnBothSecondAdjustmentForms(Position);
    adjust3 = false;
  }
  const QString h1 = adjust1 ? QStringLiteral("úprava") : QString();
  const QString u1 = adjust1 ? UB(kUnitPercent, Section) : QString();
  const bool second = adjust2 || adjust3;
  const QString h2 = second ? QStringLiteral("úprava") : QString();
  const QString u2 = second ? UB(kUnitPercent, Section) : QString();
  const double kp = v < 2 ? ReadFieldNumber(e, L::Kp) : 1;
  const QString kpText = v < 2 ? ReadFieldText(e, L::Kp) : QStringLiteral("1.00");
  const double minimum = WaterAreaMinimumUnitPrice(v, Section);

  return PriceOwnParcels(
      [&](int Row) {
        BeginReportTable(Section, 2, {1000});
        KeepParcelNumbersWhole(kParcels, Row);
        WriteOwnParcelHeader(h1, u1, h2, u2, false, Section);
        TSeznamUpravy reasons;
        TSeznamPoznamky notes;
        double zc = 0;
        QString line = StartParcel(Position, Row, zc, reasons, notes, Section);
        double k1 = 1;
        if (adjust1) {
          const double p1 = R(p, e.ReadDouble(kParcels, 0.0, L::kSloupecUprava1, Row));
          k1 = AdjustmentFactor(p1);
          line += QStringLiteral("{M") + SignedPercent(p1, p) + QStringLiteral("}\t") +
                  GetAdjustmentFootnoteMark(kParcels, reasons, Row, p1, L::Upravy1.Ident) + QLatin1Char('\t');
        } else {
          line += QStringLiteral("\t\t");
        }
        double k2 = 1;
        if (second) {
          const int column = adjust2 ? L::kSloupecUprava2 : L::kSloupecUprava3;
          const int base = adjust2 ? L::Upravy2.Ident : L::Upravy3.Ident;
          const double p2 = R(p, e.ReadDouble(kParcels, 0.0, column, Row));
          k2 = AdjustmentFactor(p2);
          line += QStringLiteral("{M") + SignedPercent(p2, p) + QStringLiteral("}\t") +
                  GetAdjustmentFootnoteMark(kParcels, reasons, Row, p2, base) + QLatin1Char('\t');
        } else {
          line += QStringLiteral("\t\t");
        }
        const double area = Area(Row);
        Line(line + QStringLiteral("{M") + N(area, 2, 0) + QStringLiteral("}\t"));
        EndReportTable();
        Line(QString());
        WriteOwnParcelNotes(reasons, notes);

        // The building-land price with the parcel's adjustments, Ki and the Kp
        // entered (codes 0 and 1); the water-area paragraph then multiplies it.
        const double zcu = ZapisZCUPozemku(buildingCode, ReadFieldText(e, L::OdstavecStavebni), -1, 0, zc, k1, k2,
                                           ReadFieldNumber(e, L::Ki), kp, kpText, 0,
                                           ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni), false, Section);
        // Kept to two decimals more than the printed price, so the later factors work on a finer
        // figure: with p as 2 and k as 0.05, 123.45 gives 6.1725, not 6.17.
        double zcu1 = R(p + 2, zcu * k);
        double ki = 1;
        double kp1 = kp;
        // Sets ki and kp1 by reference while their derivations are written, so a call has to come
        // before the product that uses them. Code 5 passes false and ki stays 1, which keeps Ki
        // out of its price.
        const auto kiKp = [&](bool WithKi) {
          if (WithKi)
            ki = WritePriceChangeCoefficientKi(Section, ReadFieldNumber(e, L::Ki));
          kp1 = WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1, 0);
          Line(QString());
        };
        if (!before460) {
          if (ownAdjustments) {
            // The percentage is worked back from the factor: 0.85 gives (0.85 - 1) x 100 = -15.
            const auto coefficientLine = [&](const char *Name, double K) {
              Line(QStringLiteral("K{D") + QLatin1String(Name) + QStringLiteral("} = {B") + N(K, p + 2, 2) +
                   QStringLiteral("}\tkoeficient úprav (úprava ") + SignedPercent((K - 1) * 100, p + 2) +
                   U(kUnitPercent, Section) + QLatin1Char(')'));
            };
            coefficientLine("U1", k1);
            coefficientLine("U2", k2);
            Line(QString());
            kiKp(true);
            zcu1 = R(p + 2, zcu1 * k1 * k2 * ki * kp1);
          } else if (AnyOf(v, {3, 4})) {
            kiKp(true);
            zcu1 = R(p + 2, zcu1 * ki * kp1);
          } else if (v == 5) {
            kiKp(false);
            zcu1 = R(p + 2, zcu1 * kp1);
          }
        }
        // Compared only after all the factors. Code 4 from 460/2009 with a ZCU of 100 and both Ki
        // and Kp at 1 gives 100 x 0.05 = 5, which the minimum of 10 replaces; the star then links
        // the result to the note. A minimum of 0 works as no limit.
        const bool raised = zcu1 < minimum;
        if (raised)
          zcu1 = minimum;
        const QString result = QStringLiteral(" = {B") + M(zcu1, p) + (raised ? kMinimumMark : QString()) +
                               U(kUnitPerSquareMetre, Section) + QStringLiteral("}\r");
        const QString start = QStringLiteral("ZCU = ") + M(zcu, p) + U(kUnitPerSquareMetre, Section);
        const QString x = QStringLiteral(" x ");
        // The one-factor layout also serves the codes other than 3, 4 and 5 between 460/2009 and
        // 450/2012, because no further Ki or Kp was multiplied in for them above.
        const bool older = before460 || (!from450 && !AnyOf(v, {3, 4, 5}));
        if (older) {
          // With k at 1 there is no product to show, so a line is written only when the minimum
          // has replaced the price.
          if (FloatsDiffer(k, 1)) {
            Line(QStringLiteral("dále se cena ZCU násobí koeficientem ") + kText);
            Line(start + x + kText + result);
          } else if (raised) {
            Line(QStringLiteral("ZCU = {B") + M(zcu1, p) + kMinimumMark + U(kUnitPerSquareMetre, Section) +
                 QStringLiteral("}\r"));
          }
        } else if (AnyOf(v, {3, 4})) {
          Line(start + x + N(ki, p + 2, 2) + x + N(kp1, p + 2, 2) + x + kText + result);
        } else if (v == 5) {
          Line(start + x + kText + x + N(kp1, p + 2, 2) + result);
        } else if (from450 && AnyOf(v, {0, 1, 2, 7, 8})) {
          // Codes 0 and 1 leave out the last factor: their coefficient is 1, so the product is the
          // same without it.
          Line(start + x + N(k1, p + 2, 2) + x + N(k2, p + 2, 2) + x + N(ki, p + 2, 2) + x + N(kp1, p + 2, 2) +
               (AnyOf(v, {0, 1}) ? QString() : x + kText) + result);
        }
        if (raised) {
          Line(QStringLiteral("{H*)} byla použita minimální stanovená cena ") + M(minimum, 2) +
               U(kUnitPerSquareMetre, Section));
          Line(QString());
        }
        return WriteOwnParcelPrice(zcu1, area, Section);
      },
      Section);
}

// The state-property procedures: the building-land price of each parcel
// times 7 %, at least 10 Kč/m2 from the principles of 30 January 2009.
double PriceReservoirLandStateProperty(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  return PriceOwnParcels(
      [&](int Row) {
        WriteOwnParcelHeader(QString(), QString(), QString(), QString(), true, Section);
        TSeznamUpravy reasons;
        TSeznamPoznamky notes;
        double zc = 0;
        const QString line = StartParcel(Position, Row, zc, reasons, notes, Section);
        const double area = Area(Row);
        Line(line + QStringLiteral("\t\t\t\t{M") + N(area, 2, 0) + QStringLiteral("}\t"));
        Line(QString());
        WriteOwnParcelNotes(reasons, notes);
        const double zcu = WriteLandUnitPriceStateProperty(
            16, QString(), -1, zc, 1, 1, ReadFieldNumber(e, L::Ki), ReadFieldNumber(e, L::Kp), ReadFieldText(e, L::Kp),
            ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava), ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni), false,
            Section);
        constexpr double k = 0.07;
        // Rounded first, then compared: a ZCU of 120 gives 8.4, which the principles from 30
        // January 2009 raise to 10 and earlier ones leave; 200 gives 14 and stays under both.
        double reduced = R(P(), zcu * k);
        const bool raised = IsDecreeAtLeast(Section, kPrinciples30Jan2009) && reduced < 10;
        if (raised)
          reduced = 10;
        Line(QStringLiteral("dále se cena ZCU násobí koeficientem ") + N(k, 2, 2) + QStringLiteral("\rZCU = ") +
             M(zcu, P()) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") + N(k, 2, 2) +
             QStringLiteral(" = {B") + M(reduced, P()) + (raised ? kMinimumMark : QString()) +
             U(kUnitPerSquareMetre, Section) + QStringLiteral("}\r"));
        if (raised)
          Line(QStringLiteral("{H*)} byla použita minimální stanovená cena\r"));
        return WriteOwnParcelPrice(reduced, area, Section);
      },
      Section);
}

// The unbuilt part of the plot at a unit price: its three lines.
double WriteUnbuiltPart(double Zc, bool Units, const TDataOddilu &Section) {
  // Area and price are both rounded to two decimals: 1200 m2 at 0.70 gives 840.00. Units changes
  // only how the factors are printed, not the amount.
  const double a = R(2, ReadFieldNumber(E(), L::Plocha));
  Line(QStringLiteral("Základní cena nezastavěného pozemku rybníku (C{Dnp}) je ") + M(Zc, 2) +
       U(kUnitPerSquareMetre, Section) + QLatin1Char('\r'));
  Line(QStringLiteral("Pozemek rybníku {B") + N(a, 2, 2) + U(kUnitSquareMetre, Section) + QLatin1Char('}'));
  const double price = R(2, a * Zc);
  const QString factors = Units ? N(a, 2, 2) + U(kUnitSquareMetre, Section) + QStringLiteral(" x ") + M(Zc, 2) +
                                      U(kUnitPerSquareMetre, Section)
                                : N(a, 2, 2) + QStringLiteral(" x ") + N(Zc, 2, 2);
  Line(QStringLiteral("C{Dnp} = ") + factors + QStringLiteral(" = {B") + Crowns(price, Section) +
       QStringLiteral("}\r"));
  return price;
}

// Total is printed as given, so the caller has to pass the sum of just these amounts. A null
// Unbuilt drops the third term, while a pointer to 0 prints it as zero.
QString SumLine(double Structure, double Land, const double *Unbuilt, double Total, const TDataOddilu &Section) {
  QString s = Crowns(Structure, Section) + QStringLiteral(" + ") + Crowns(Land, Section);
  if (Unbuilt)
    s += QStringLiteral(" + ") + Crowns(*Unbuilt, Section);
  return s + QStringLiteral(" = {B") + Crowns(Total, Section) + QStringLiteral("}\r");
}

// These names complete the warning of PriceReferenced when a slot names no usable item.
const QString kStructure = QStringLiteral("stavba na pozemku nádrže");
const QString kBuiltUp = QStringLiteral("zastavěná část pozemku nádrže");
const QString kUnbuilt = QStringLiteral("stavební pozemek nezastavěné části pozemku nádrže");

// Three periods run through this function. Before 540/2002 the price consists of the structure,
// the built-up part and the unbuilt part; from there to 3/2008 of the structure and the parcel
// table; from 3/2008 of the parcel table alone, as structure stays 0.
double PriceLargeReservoir(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  const bool before2008 = IsDecreeEarlierThan(Section, kDecree3of2008);
  const bool before540 = IsDecreeEarlierThan(Section, kDecree540of2002);
  if (FirstUseOrReferPriceDerivation(kLargeReservoirKind, QStringLiteral("rybniku"), kParExplained) && before2008) {
    Line(Lead(QStringLiteral("Výpočet ceny velké vodní nádrže"), Section) + QStringLiteral("}.") +
             (before540 ? QStringLiteral(" Cena velké vodní nádrže se zjistí jako součet ceny stavby postavené na "
                                         "pozemku rybníku, ceny zastavěného pozemku a ceny nezastavěného pozemku.")
                        : QStringLiteral(" Cena velké vodní nádrže se zjistí jako součet ceny pozemku a ceny stavby "
                                         "na něm postavené.")),
         kParIntro);
    Line(QString(), kParExplained);
  }
  double structure = 0, land = 0, unbuilt = 0;
  if (before2008) {
    if (const auto price =
            PriceReferenced(Position, L::OdkazStavba, kStructure, false, QStringLiteral("\r{BVýpočet ceny stavby}"))) {
      structure = *price;
      Line(QString());
    }
  }
  // The entered unit price counts only from 338/2001. Older decrees overwrite it, with 0.50 before
  // 127/1999 and 0.70 after, so for them an empty field does not matter.
  double zcNp = R(2, ReadFieldNumber(e, L::Nadrz));
  if (IsDecreeEarlierThan(Section, kDecree127of1999))
    zcNp = 0.50;
  else if (IsDecreeEarlierThan(Section, kDecree338of2001))
    zcNp = 0.70;
  const bool priced = FloatsDiffer(zcNp, 0);
  // From 540/2002 the land table takes the built-up part's place, so the
  // referenced part would be priced for nothing: only before is it priced.
  if (before540) {
    if (const auto price = PriceReferenced(Position, L::OdkazZastavena, kBuiltUp, false,
                                           QStringLiteral("{BVýpočet ceny zastavěné části pozemku}"))) {
      land = *price;
      Line(QString());
    }
  }
  if (before2008)
    Line(QStringLiteral("{BVýpočet ceny pozemku}\r"));
  // From 540/2002 the parcel table of this item gives the land. Up to 3/2008 one coefficient route
  // covers it; after that the chosen paragraph decides between the agricultural average and the
  // building-land price.
  if (!before540) {
    if (before2008)
      land = PriceReservoirLandByBuildingTable(Position, Section);
    else if (RequiredParagraphCode(L::Odstavec, QStringLiteral("pozemku vodní plochy")) == L::kOdstavecZemedelsky)
      land = PriceWaterAreaLandByAgriculturalAverage(Position, Section);
    else
      land = PriceWaterAreaLandByParagraph(Position, Section);
  }
  // Before 338/2001 the fixed price is used; from then to 540/2002 the entered one if it is not 0,
  // otherwise the referenced plot. From 540/2002 neither branch runs and unbuilt stays 0.
  if (IsDecreeEarlierThan(Section, kDecree338of2001) || (priced && before540)) {
    unbuilt = WriteUnbuiltPart(zcNp, true, Section);
  } else if (before540) {
    // The plot's writer reduces its ZCU while this is on; off again however the pricing ends.
    const TValueGuard<TWaterWorkLandCoefficient> water(
        WaterWorkLandCoefficient, TWaterWorkLandCoefficient{true, 0.02, ReadFieldChecked(e, L::Mocal)});
    // The guard must still be alive during this call, as the plot writer reads the coefficient for
    // each parcel. A ZCU of 400 becomes 400 x 0.02 = 8, or 7 with the cap ticked. A reference that
    // fails adds 0 to the sum.
    unbuilt = PriceReferenced(Position, L::OdkazNezastavena, kUnbuilt, true).value_or(0);
  }
  const double total = structure + land + unbuilt;
  if (before2008)
    Line(QStringLiteral("\r{BVýpočet ceny velké vodní nádrže}\r"));
  if (before540 || priced)
    Line(SumLine(structure, land, &unbuilt, total, Section));
  else if (before2008)
    Line(SumLine(structure, land, nullptr, total, Section));
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}

} // namespace

// Codes 3 and 4 drop to half from 460/2009, the decree from which the caller also multiplies their
// price by Ki and Kp. The 0 returned before 450/2012 for codes 7, 8 and those not listed makes the
// product 0, so only the minimum price is left.
double WaterAreaLandCoefficient(int Code, const TDataOddilu &Section) {
  const bool from450 = IsDecreeAtLeast(Section, kDecree450of2012);
  const bool before460 = IsDecreeEarlierThan(Section, kDecree460of2009);
  switch (Code) {
  case 0:
  case 1:
    return 1;
  case 2:
    return 0.2;
  case 3:
    return before460 ? 0.12 : 0.06;
  case 4:
    return before460 ? 0.1 : 0.05;
  case 5:
    return 0.07;
  case 7:
    return from450 ? 0.2 : 0;
  case 8:
    return from450 ? 0.6 : 0;
  default:
    return from450 ? 1 : 0;
  }
}

// 0 means no lower limit, since the caller replaces a price only when it is below this value. Code
// 5 has none before 456/2008 and 10 from it on; code 0 gets one, 20, only from 450/2012.
double WaterAreaMinimumUnitPrice(int Code, const TDataOddilu &Section) {
  if (IsDecreeAtLeast(Section, kDecree450of2012))
    return Code == 0 ? 20 : 10;
  if (IsDecreeAtLeast(Section, kDecree456of2008))
    return Code == 0 ? 0 : 10;
  return Code == 0 || Code == 5 ? 0 : 10;
}

double PriceLargeReservoirByDecree(int Position, const TDataOddilu &Section) {
  return PriceLargeReservoir(Position, Section);
}

// Unlike the official routine this one has no decree periods for the parts: the structure comes by
// reference, the land from the parcel table, and the unbuilt part only at an entered unit price,
// not from a referenced plot.
double PriceLargeReservoirStateProperty(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  if (FirstUseOrReferPriceDerivation(kLargeReservoirKind, QStringLiteral("rybniku"), kParExplained)) {
    Line(Lead(QStringLiteral("Výpočet ceny velké vodní nádrže"), Section) +
             QStringLiteral("}. Cena velké vodní nádrže se zjistí jako součet ceny pozemku a ceny stavby na něm "
                            "postavené."),
         kParIntro);
    Line(QString());
  }
  double structure = 0;
  if (const auto price =
          PriceReferenced(Position, L::OdkazStavba, kStructure, false, QStringLiteral("{BVýpočet ceny stavby}\r"))) {
    structure = *price;
    Line(QString());
  }
  const double zcNp = R(2, ReadFieldNumber(e, L::Nadrz));
  const bool priced = FloatsDiffer(zcNp, 0);
  // The built-up part's price never enters the sum here (the land table
  // takes its place), so it is not priced at all.
  Line(QStringLiteral("{BVýpočet ceny pozemku}\r"));
  const double land = PriceReservoirLandStateProperty(Position, Section);
  // Without an entered price unbuilt is 0, and the same flag hides its term in the sum line, so
  // the printed terms and the total agree.
  const double unbuilt = priced ? WriteUnbuiltPart(zcNp, false, Section) : 0;
  const double total = structure + land + unbuilt;
  Line(QStringLiteral("\r{BVýpočet ceny velké vodní nádrže}\r"));
  Line(SumLine(structure, land, priced ? &unbuilt : nullptr, total, Section));
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}

void RegisterLargeReservoirWriters() {
  RegisterItemWriter(TItemWriter::PriceLargeReservoirByDecree, PriceLargeReservoirByDecree);
  RegisterItemWriter(TItemWriter::PriceLargeReservoirStateProperty, PriceLargeReservoirStateProperty);
}
