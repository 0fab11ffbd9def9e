/*
 * Prices a farmland item parcel by parcel and writes its part of the report. The three public
 * entry points share one routine and differ only in the regime they pass, which picks the
 * explanation, the checks, the source of the adjustment and the minimum price. Grid rows are read
 * in turn, each base price is adjusted and multiplied by the area, and the sums go below the
 * table. The item's table is opened first, and the footnotes come last because they depend on what
 * the rows collected. The result is the summed price after the ownership share is applied.
 */
#include "engine/land/uZemedelskyPozemek.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uKontrolyZemedelskych.h"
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
#include "persistence/layout/uZemedelskyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

namespace {

using namespace ReportNotation;

enum class TRegime { Official, StateProperty, Guideline };

// Used only for decrees before 393/1991: paragraph code 3 prices the parcel at 75 % of the arable
// land rate.
constexpr int kMeadowParagraphCode = 3;
constexpr double kMeadowFactor = 0.75;

using L = TZemedelskyRozvrzeni;

// The parcels' grid and its columns.
constexpr int kParcels = L::Pozemky.Ident;
constexpr int kParcelColumn = L::kSloupecCislo;
constexpr int kDescriptionColumn = L::kSloupecPopis;
constexpr int kBpejColumn = L::kSloupecBPEJ;
constexpr int kBasePriceColumn = L::kSloupecCena;
constexpr int kAdjustmentColumn = L::kSloupecUprava;
constexpr int kAreaColumn = L::kSloupecVymera;

// The tab stops must match the tabs that the header and parcel lines write. Stops 5600 and 8800
// carry the footnote marks after the adjustment and after the price, so dropping a tab shifts
// every later column.
constexpr char kParHeader[] = "\\pard\\tx600\\tx2600\\tqr\\tx4400\\tqr\\tx4600\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200"
                              "\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
// The same last three stops as in the parcel lines, so the total area and price stand under their
// columns.
constexpr char kParTotal[] = "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParTotalRule[] = "\\pard\\qj\\tqr\\tx8800\\f0 ";
constexpr char kParStatePropertyEnd[] = "\\pard\\tx1200\\tx4000\\f0 ";
// Marks two different notes: a price raised to the minimum, and the area surcharge of the
// guideline regime. They cannot clash, because the guideline regime has no minimum.
constexpr char kMinimumMark[] = "{H *)}";

TVAIOEngine &Engine() { return DM->IOEngine; }

QString ParagraphReference(int Kind, const TDataOddilu &Section) {
  return QStringLiteral("{G") + GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, Kind) +
         QStringLiteral("}. ");
}

// The text depends on the decree period. Before 393/1991 only meadows get a sentence, and from
// there up to 178/1994 both strings stay empty, so the line ends with the paragraph reference.
void WriteExplanation(int Kind, int ParagraphCode, const TDataOddilu &Section) {
  QString s1;
  QString s2;
  if (IsDecreeEarlierThan(Section, kDecree393of1991)) {
    if (ParagraphCode == kMeadowParagraphCode)
      s1 = QStringLiteral("Cena pozemku zapsaného v evidenci nemovitostí jako louka a pastvina činí 75\u00a0% ceny "
                          "orné půdy určené podle sazeb uvedených v příloze č.\u00a09.");
  } else if (IsDecreeEarlierThan(Section, kDecree178of1994)) {
  } else if (IsDecreeEarlierThan(Section, kDecree441of2013)) {
    s1 = QStringLiteral("Základní cena ZC pozemku se upraví přirážkami a srážkami o další vlivy podle přílohy "
                        "č.\u00a0");
    // The tests run from the oldest decree to the newest and each relies on the earlier ones
    // having failed. Decree 540/2002 itself, for example, is not earlier than 540/2002 and so gets
    // annex 20.
    if (!IsDecreeLaterThan295of1995(Section))
      s2 = QStringLiteral("17.");
    else if (IsDecreeEarlierThan(Section, kDecree540of2002))
      s2 = QStringLiteral("17 a koeficientem K{Dp}.");
    else if (IsDecreeEarlierThan(Section, kDecree3of2008))
      s2 = QStringLiteral("20 a koeficientem K{Dp}.");
    else
      s2 = QStringLiteral("23 a koeficientem K{Dp}.");
  } else {
    s1 = QStringLiteral("Základní cena ZC pozemku se upraví se zdůvodněním přirážkami a srážkami podle přílohy "
                        "č.\u00a05.");
  }
  if (IsDecreeAtLeast(Section, kDecree178of1994))
    Line(QStringLiteral("Výpočet ceny zemědělského pozemku podle ") + ParagraphReference(Kind, Section) + s1 + s2,
         kParStandard);
  else
    Line(QStringLiteral("Výpočet ceny pozemku podle {G§\u00a0") + GetParagraphNumber(Section, Kind) +
             QStringLiteral("}. ") + s1,
         kParStandard);
  Line(QString());
}

// Agricultural land is priced without Kp; the line says so.
void WriteNeutralKp(const TDataOddilu &Section) {
  WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
}

// The lowest adjusted base price of the regime and decree; 0 for none.
double MinimumUnitPrice(TRegime Regime, const TDataOddilu &Section) {
  if (Regime == TRegime::StateProperty)
    return 1.0;
  // Official minimums start only after decree 173/2000: 0.70 per m2 until decree 3/2008, and 1.0
  // from it on. Older decrees fall through to 0, which the caller reads as no limit.
  if (Regime == TRegime::Official && IsDecreeLaterThan(Section, kDecree173of2000))
    return IsDecreeEarlierThan(Section, kDecree3of2008) ? 0.70 : 1.0;
  return 0;
}

// User text is escaped before it is joined with the markup, so that braces typed into a cell do
// not act as report formatting.
QString ParcelLine(TVAIOEngine &E, int Row, const QString &Bpej) {
  return EscapeMarkupText(E.ReadText(kParcels, QString(), kParcelColumn, Row)) + QLatin1Char('\t') +
         WrapTextOnce(EscapeMarkupText(E.ReadText(kParcels, QString(), kDescriptionColumn, Row)), 18, 1) +
         QStringLiteral("\t{M") + EscapeMarkupText(Bpej) + QLatin1Char('}');
}

// The official valuation checks ZC against the soil-unit price list; the
// other regimes only a ZC of the area's average price. The stored number of
// the BPEJ cell is a position in the item window's list: only its sign
// counts, it indexes nothing.
void CheckBasePrice(TRegime Regime, int Position, int Row, const QString &Bpej, double ZC, const TStringList &Prices,
                    const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  // The official regime recognises an average price by the text "*", the others by a negative
  // stored number.
  const bool average =
      Regime == TRegime::Official ? Bpej == QLatin1String("*") : e.ReadDouble(kParcels, 0.0, kBpejColumn, Row) < 0;
  // Before decree 178/1994 an average price gets no check of its own; in the official regime "*"
  // is then looked up in the price list like any other code.
  if (IsDecreeAtLeast(Section, kDecree178of1994) && average) {
    CheckAverageAgriculturalBasePrice(Position, ZC, Section);
    return;
  }
  if (Regime != TRegime::Official)
    return;
  // Only the official regime gets this far, and only it has loaded the list.
  const int index = Prices.IndexOf(Bpej);
  if (index < 0)
    WarnAboutItem(QStringLiteral("neplatné BPEJ ") + Bpej + QStringLiteral(" !"), tzChyba, Position);
  else if (FloatsDiffer(Prices.Objects(index) / 100.0, ZC))
    WarnAboutItem(M(ZC, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" je chybná základní cena pro BPEJ ") +
                      Prices.Strings(index) + QStringLiteral(" !"),
                  tzChyba, Position);
}

void WriteHeader(TRegime Regime, bool WithAdjustment, const TDataOddilu &Section) {
  // Without an adjustment the heading and unit are empty strings, but their tabs remain, so the
  // area and price headings keep their places.
  const QString adjustment = WithAdjustment ? QStringLiteral("úprava") : QString();
  const QString adjustmentUnit = WithAdjustment ? UB(kUnitPercent, Section) : QString();
  if (Regime == TRegime::StateProperty) {
    Line(QStringLiteral("pol.\tpopis\tBPEJ\tZC\t\túprava\t\tvýměra pozemku\tcena pozemku\t"), kParHeader);
    Line(QStringLiteral("{Učíslo\t\t\t") + UB(kUnitPerSquareMetre, Section) + QStringLiteral("\t\t") +
         UB(kUnitPercent, Section) + QStringLiteral("\t\t") + UB(kUnitSquareMetre, Section) + QLatin1Char('\t') +
         UB(kUnitCrowns, Section) + QStringLiteral("\t}"));
    return;
  }
  BeginReportTableKeepRow(Section, 2, {1000}, false);
  KeepParcelNumbersWhole(kParcels);
  Line(QStringLiteral("Pol.\tpopis\tBPEJ\tZC\t\t") + adjustment + QStringLiteral("\t\tvýměra\tcena\t"), kParHeader);
  Line(QStringLiteral("{Učíslo\t\t\t") + UB(kUnitPerSquareMetre, Section) + QStringLiteral("\t\t") + adjustmentUnit +
       QStringLiteral("\t\tpozemku ") + UB(kUnitSquareMetre, Section) + QStringLiteral("\tpozemku ") +
       UB(kUnitCrowns, Section) + QStringLiteral("\t}"));
}

void WriteTotals(TRegime Regime, double Area, double Price) {
  const QString totals =
      QStringLiteral("Celkem\t{M") + N(Area, 2, 0) + QStringLiteral("}\t{B") + M(Price, 2) + QStringLiteral("}\t");
  // This regime's header opened no report table, so its totals are plain lines and must return
  // before the table calls below.
  if (Regime == TRegime::StateProperty) {
    Line(QLatin1Char('\r') + totals, kParTotal);
    Line(QString(), kParStatePropertyEnd);
    return;
  }
  BeginReportTable(CurrentSection(), 2, {1600});
  Line(QStringLiteral("{U\t}"), kParTotalRule);
  Line(totals, kParTotal);
  EndReportTable();
  Line(QString(), kParStandard);
}

double PriceAgriculturalLand(int Position, TRegime Regime, const TDataOddilu &Section) {
  int kind = 0;
  int id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  TVAIOEngine &e = Engine();
  const int p = CalcPrecision;
  // Matters only for decrees before 393/1991, for the meadow sentence and the meadow factor.
  const int paragraphCode = ReadFieldInteger(e, L::Odstavec);

  double meadow = 1;
  TStringList prices;
  switch (Regime) {
  case TRegime::Official:
    if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("pozemku"), kParStandard))
      WriteExplanation(kind, paragraphCode, Section);
    // Kp is only printed here; it never enters the computation below.
    if (IsDecreeBetween295of1995And441of2013(Section)) {
      WriteNeutralKp(Section);
      Line(QString());
    }
    if (IsDecreeEarlierThan(Section, kDecree393of1991) && paragraphCode == kMeadowParagraphCode)
      meadow = kMeadowFactor;
    // Must be loaded before the rows are read, since each row's ZC is checked against it.
    ReadDataFileForPrice(
        [&] { LoadCodeValueListFile(prices, ReadableSoilUnitPriceFile(Section, ReadFieldChecked(e, L::Tab2))); });
    break;
  case TRegime::StateProperty:
    Line(QStringLiteral("Výpočet ceny zemědělského pozemku podle ") + ParagraphReference(kind, Section) +
             QStringLiteral("Základní cena ZC pozemku se upraví přirážkami a srážkami o další vlivy podle přílohy "
                            "č.\u00a018 a koeficientem K{Dp}.\r"),
         kParColumns);
    if (IsDecreeLaterThan295of1995(Section)) {
      WriteNeutralKp(Section);
      Line(QString());
    }
    break;
  case TRegime::Guideline:
    Line(QStringLiteral("Určení směrné hodnoty vybraného zemědělského pozemku podle ") +
             ParagraphReference(kind, Section) + QLatin1Char('\r'),
         kParStandard);
    break;
  }

  // The guideline value takes the area's location surcharge for every row.
  double areaSurcharge = 0;
  QString areaNote;
  if (Regime == TRegime::Guideline)
    AgriculturalLandSupplementText(Section, Section.PriznakyKU, areaSurcharge, areaNote);

  // False only for the official regime before decree 178/1994. ZC is then used as entered, with no
  // adjustment and no minimum.
  const bool adjusted = Regime != TRegime::Official || IsDecreeAtLeast(Section, kDecree178of1994);
  WriteHeader(Regime, adjusted, Section);
  TSeznamUpravy reasons;
  ClearAdjustmentReasons(reasons);
  const double minimum = MinimumUnitPrice(Regime, Section);

  // Rows count from 1, so a stored count of 0 or 1 prices nothing and the totals are zero.
  const int rows = StoredListCount(e, kParcels, 0);
  double totalArea = 0;
  double totalPrice = 0;
  bool minimumUsed = false;
  for (int r = 1; r < rows; ++r) {
    const QString bpej = e.ReadText(kParcels, QString(), kBpejColumn, r);
    // A row without a BPEJ is neither printed nor counted, even if it has an area.
    if (bpej.isEmpty())
      continue;
    QString line = ParcelLine(e, r, bpej);
    const double zc = RoundToDecimals(2, e.ReadDouble(kParcels, 0.0, kBasePriceColumn, r));
    CheckBasePrice(Regime, Position, r, bpej, zc, prices, Section);
    line += QStringLiteral("\t{M") + M(zc, 2) + QStringLiteral("}\t");

    bool rowMinimum = false;
    double zcu = zc;
    if (!adjusted) {
      // Two tabs stand for the missing adjustment and its mark, keeping the area at its stop.
      line += QStringLiteral("\t\t");
    } else {
      const double u = Regime == TRegime::Guideline
                           ? areaSurcharge
                           : RoundToDecimals(p, e.ReadDouble(kParcels, 0.0, kAdjustmentColumn, r));
      // The factor keeps two more decimals than the percentage because dividing by 100 shifts it
      // by two places. With ZC 8.40 and u = -15 the factor is 0.85 and zcu is 7.14. The product is
      // not rounded here, only the final price is.
      zcu = zc * RoundToDecimals(p + 2, (100 + u) / 100);
      line += QStringLiteral("\t{M") + PlusSignIfPositive(u) + N(u, p, 0) + QStringLiteral("}\t");
      if (Regime == TRegime::Guideline) {
        if (!areaNote.isEmpty())
          line += QLatin1String(kMinimumMark);
      } else {
        // Gathers the row's reason in the shared list and returns its mark; the list is printed
        // after the totals.
        line += GetAdjustmentFootnoteMark(kParcels, reasons, r, u, L::Upravy.Ident);
      }
      if (Regime == TRegime::Official)
        CheckBpejRowLocationSurcharge(Position, r, Section);
      // Under decree 540/2002, ZC 1.00 with -40 % gives 0.60, which is raised to 0.70, so 1000 m2
      // cost 700.00. A price equal to the minimum gets no mark.
      if (minimum > 0 && zcu < minimum) {
        zcu = minimum;
        rowMinimum = true;
      }
    }

    const double area = RoundToDecimals(2, e.ReadDouble(kParcels, 0.0, kAreaColumn, r));
    line += QStringLiteral("\t{M") + N(area, 2, 0) + QLatin1Char('}');
    // The meadow factor acts on the price, not on the printed ZC: 10.00 times 200 m2 times 0.75
    // gives 1500.00. Each row is rounded before summing, so the total agrees with the printed
    // prices.
    const double price = RoundToDecimals(2, zcu * area * meadow);
    line += QStringLiteral("\t{B") + M(price, 2) + QStringLiteral("}\t");
    if (rowMinimum)
      line += QLatin1String(kMinimumMark);
    Line(line);

    totalArea += area;
    totalPrice += price;
    minimumUsed = minimumUsed || rowMinimum;
  }

  WriteTotals(Regime, totalArea, totalPrice);
  // Written once, however many rows were raised to the minimum.
  if (minimumUsed)
    Line(QStringLiteral("{H*)} byla použita minimální stanovená cena ") + M(minimum, 2) +
         U(kUnitPerSquareMetre, Section) + QLatin1Char('\r'));
  if (Regime == TRegime::Guideline) {
    if (!areaNote.isEmpty())
      Line(QLatin1String(kMinimumMark) + QLatin1Char(' ') + areaNote + QLatin1Char('\r'));
  } else {
    WriteAdjustmentReasons(Section, reasons, false, kAdjustmentPercent, false);
  }
  // The share is applied once to the whole sum, after the totals line has shown the price without
  // it.
  return ApplyItemOwnershipShare(Section, Position, totalPrice);
}

} // namespace

double PriceAgriculturalLandByDecree(int Position, const TDataOddilu &Section) {
  return PriceAgriculturalLand(Position, TRegime::Official, Section);
}

double PriceAgriculturalLandStateProperty(int Position, const TDataOddilu &Section) {
  return PriceAgriculturalLand(Position, TRegime::StateProperty, Section);
}

double GuidelineValueAgriculturalLand(int Position, const TDataOddilu &Section) {
  return PriceAgriculturalLand(Position, TRegime::Guideline, Section);
}

// Ties the writer identifiers to the functions above; it has to run before these items can be
// written through the registry.
void RegisterAgriculturalLandWriters() {
  RegisterItemWriter(TItemWriter::PriceAgriculturalLandByDecree, PriceAgriculturalLandByDecree);
  RegisterItemWriter(TItemWriter::PriceAgriculturalLandStateProperty, PriceAgriculturalLandStateProperty);
  RegisterItemWriter(TItemWriter::GuidelineValueAgriculturalLand, GuidelineValueAgriculturalLand);
}
