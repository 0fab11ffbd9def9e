// Other land (kind 1048) and water-area land (1049) of the decrees from
// 441/2013 on, by the paragraphs that do not value them as a building plot.

#include "engine/land/uJinyPozemek.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPozemekIndexem.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/report/uIndexPorovnani.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "engine/report/uZnakyIndexu.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSeznamy.h"

#include <vector>

using namespace ReportNotation;

namespace {

using L = TPozemekSIndexyRozvrzeni;
using L2 = TJinyPozemek2Rozvrzeni;

// Codes of the paragraph choice. The two kinds number their paragraphs separately: 4 means the
// agricultural average for other land, but a coefficient of the base price for a water area.
constexpr int kAveragePriceParagraph = 4;
constexpr int kSurfaceMiningParagraph = 22;
constexpr int kWaterAveragePriceParagraph = 6;
constexpr int kWaterPriceIndexParagraph = 2;
constexpr char kParIndexLine[] = "\\pard\\qj\\tx3000\\f0 ";
const QString kMinimumMark = QStringLiteral("{H *)}");

TVAIOEngine &Engine() { return DM->IOEngine; }

QString Caption() { return EscapeMarkupText(ReadFieldText(Engine(), L::Odstavec)); }

// Opens the item only to learn its code; the writers in this file chosen by it open the item again
// and write the heading themselves.
int OpenAndReadCode(int Position) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  return ReadFieldInteger(Engine(), L::Odstavec);
}

[[noreturn]] void NoParagraph(const QString &What) {
  throw Exception(QStringLiteral("U položky ") + What +
                  QStringLiteral(" není zvolen odstavec, podle kterého se oceňuje !"));
}

QString MinimumNote(double Minimum, const TDataOddilu &Section) {
  return QStringLiteral("{H*)} byla použita minimální stanovená cena ") + M(Minimum, 2) +
         U(kUnitPerSquareMetre, Section);
}

// Formula has to match the factors the caller multiplies by, because the legend is plain text and
// is not tied to the calculation.
void WriteFormulaLegend(const QString &Lead, const QString &Formula, bool WithIndex) {
  Line(Lead + (WithIndex ? QStringLiteral("Základní cena se násobí indexem polohy a koeficientem podle vzorce")
                         : QStringLiteral("Základní cena se násobí koeficientem podle vzorce")),
       kParStandard);
  Line(QString(), kParIndent);
  Line(Formula);
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("ZCU\tzákladní cena upravená stavebního pozemku,"));
  if (!WithIndex) {
    Line(QStringLiteral("ZC\tzákladní cena stavebního pozemku."));
  } else {
    Line(QStringLiteral("ZC\tzákladní cena stavebního pozemku,"));
    Line(QStringLiteral("I{DP}\tindex polohy se určí podle vzorce I{DP} = P{D1} x (1 + {E P{Di} ),"));
    Line(QStringLiteral("P{Di}\thodnota kvalitativního pásma i-tého znaku indexu polohy podle přílohy č. 3 tabulky "
                        "č. 4."));
  }
  Line(QString(), kParStandard);
}

// Share of the building-land base price for codes 5, 21 and 22. Any other code gives 0 and so a
// unit price of 0.
double OtherLandIndexCoefficient(int Code, const TDataOddilu &Section) {
  switch (Code) {
  case 5:
    return 0.04;
  case 21:
    return IsDecreeEarlierThan(Section, kDecree345of2015) ? 0.70 : 0.50;
  case 22:
    // The bounds are exclusive: 250000 inhabitants still give 0.50 and 5000 give 0.60.
    return Section.PocetObyvatel > 250000 ? 0.40 : Section.PocetObyvatel > 5000 ? 0.50 : 0.60;
  default:
    return 0;
  }
}

double WaterAreaCoefficient(int Code, const TDataOddilu &Section) {
  const bool before345 = IsDecreeEarlierThan(Section, kDecree345of2015);
  switch (Code) {
  case 4:
    return before345 ? 0.07 : 0.06;
  case 31:
    return before345 ? 0.06 : 0.08;
  case 32:
    return before345 ? 0.05 : 0.07;
  default:
    return 0;
  }
}

// Forms one unit price for the whole item first (ZC, the index where it applies, the coefficient,
// the minimum) and then multiplies it out over the parcels, where code 5 can still change it by a
// percentage per row. The ownership share applies to the sum.
double PriceOtherLandFromBasePrice(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  const int c = ReadFieldInteger(e, L::Odstavec);
  const int p = CalcPrecision;
  const double k = OtherLandIndexCoefficient(c, Section);
  const bool adjusted = c == 5;
  // Decides three things at once: the formula text, the index computation and the factor in the
  // printed price line. They must stay on this one flag so that the report agrees with the result;
  // without it index stays 1.
  const bool withIndex = IsDecreeAtLeast(Section, kDecree199of2014) && (c == 21 || c == kSurfaceMiningParagraph);

  // The formula text is tied to the first use of its key; the offsets 200 here and 300 for water
  // areas keep equal codes of the two kinds apart.
  if (FirstUseOrReferComputation(200 + c, QStringLiteral("ceny jiného pozemku"), kParStandard)) {
    const QString lead = QStringLiteral("Výpočet ceny jiného pozemku podle {G") + Caption() + QStringLiteral("}. ");
    WriteFormulaLegend(lead,
                       QStringLiteral("ZCU = ZC x ") + (withIndex ? QStringLiteral("I{DP} x ") : QString()) +
                           N(k, 2, 2) + QLatin1Char(','),
                       withIndex);
  }

  // ZC is obtained before the index because both write into the report as they are computed, and
  // the report follows the order of these calls. Before decree 199/2014 code 22 uses the ordinary
  // base price like the other codes.
  const double zc = IsDecreeAtLeast(Section, kDecree199of2014) && c == kSurfaceMiningParagraph
                        ? SurfaceMiningAreaBasePrice(Position, Section)
                        : WriteBuildingPlotBasePrice(Section, true);
  const double minimum = OtherLandIndexMinimumPrice(c, Section);

  double index = 1;
  if (withIndex) {
    Line(QStringLiteral("{BVýpočet indexu polohy}"));
    Line(QString());
    const int source = IndexSourcePosition(Position);
    // The rounded index is the one printed, so the reader can redo the product: 1000.00 x 1.050 x
    // 0.50 = 525.00.
    index = RoundToDecimals(
        3, ComputePriceComparisonIndex(Section, source, Position, kLocationIndexIdent, false, true, c == 21 ? 8 : 6));
    Line(QStringLiteral("I{DP} = {B") + N(index, 3, 2) + QStringLiteral("}\tindex polohy"), kParIndexLine);
    Line(QString(), kParStandard);
  }

  // First of two checks against the minimum: this one covers the unit price before the parcels'
  // own percentages.
  double zcu = RoundToDecimals(p, zc * index * k);
  const bool raised = zcu < minimum;
  if (raised)
    zcu = minimum;
  Line(QStringLiteral("ZCU = ") + M(zc, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") +
       (withIndex ? N(index, 3, 2) + QStringLiteral(" x ") : QString()) + N(k, 2, 2) + QStringLiteral(" = {B") +
       M(zcu, p) + (raised ? kMinimumMark : QString()) + U(kUnitPerSquareMetre, Section) + QLatin1Char('}'));
  Line(QString());
  if (raised)
    Line(MinimumNote(minimum, Section) + QLatin1Char('\r'));

  BeginReportTableKeepRow(Section, 2, {adjusted ? 800 : 0}, false);
  KeepParcelNumbersWhole(L::Pozemky.Ident);
  const QString label = adjusted ? QStringLiteral("úprava") : QString();
  const QString unit = adjusted ? UB(kUnitPercent, Section) : QString();
  Line(QStringLiteral("Pol.\tpopis\t") + label + QStringLiteral("\t\tvýměra\tcena\t"),
       "\\pard\\tx600\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\t\t") + unit + QStringLiteral("\t\tpozemku ") + UB(kUnitSquareMetre, Section) +
       QStringLiteral("\tpozemku ") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  const int grid = L::Pozemky.Ident;
  double totalArea = 0;
  double totalPrice = 0;
  bool anyRaised = false;
  for (int r : ParcelRows(grid)) {
    QString line = EscapeMarkupText(e.ReadText(grid, QString(), L2::kSloupecCislo, r)) + QLatin1Char('\t') +
                   WrapTextOnce(EscapeMarkupText(e.ReadText(grid, QString(), L2::kSloupecPopis, r)), 40, 1);
    double factor = 1;
    if (adjusted) {
      // The percentage is added to 100, so a reduction is entered as a negative number: -30 gives
      // a factor of 0.70.
      const double a = RoundToDecimals(2, e.ReadDouble(grid, 0.0, L2::kSloupecSnizeni, r));
      line += QLatin1Char('\t') + N(a, 2, 0) + QLatin1Char('\t');
      factor = RoundToDecimals(p + 2, (100 + a) / 100);
    } else {
      line += QStringLiteral("\t\t");
    }
    const double area = RoundToDecimals(2, e.ReadDouble(grid, 0.0, L2::kSloupecVymera, r));
    line += QStringLiteral("\t{M") + N(area, 2, 0) + QLatin1Char('}');
    // A reduction can push the price under the minimum again: 12.00 x 0.70 = 8.40 is raised to
    // 10.00. If the unit price was already raised and the factor is 1, it equals the minimum and
    // the row is not marked a second time.
    double unitPrice = zcu * factor;
    const bool parcelRaised = unitPrice < minimum;
    if (parcelRaised)
      unitPrice = minimum;
    anyRaised = anyRaised || parcelRaised;
    const double price = RoundToDecimals(2, unitPrice * area);
    Line(line + QStringLiteral("\t{B") + M(price, 2) + QStringLiteral("}\t") +
         (parcelRaised ? kMinimumMark : QString()));
    totalArea += area;
    totalPrice += price;
  }
  WriteParcelTableTotal(totalArea, totalPrice);
  if (anyRaised)
    Line(MinimumNote(minimum, Section) + QLatin1Char('\r'));
  return ApplyItemOwnershipShare(Position, totalPrice, L::Podil, Section);
}

// The average agricultural price of kinds 1048 and 1049.
double PriceFromAgriculturalAverage(int Position, const QString &Title, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  // K 0.25, Kp 1 and the minimum of 1 per m2 come from the struct's defaults; K is printed from
  // the same route, so text and calculation share one value.
  TAgriculturalAverageRoute route;
  route.CheckBasePrice = IsDecreeLaterThan(Section, kDecree325of2002);
  route.Adjustments = IsDecreeAtLeast(Section, kDecree540of2002);
  Line(Title + Caption() +
           QStringLiteral("}. Průměrná základní cena zemědělských pozemků v daném katastrálním území se po úpravách "
                          "násobí koeficientem ") +
           N(route.K, 2, 2) + QStringLiteral(". Tuto cenu lze na základě věcného zdůvodnění snížit až o 50 %.\r"),
       kParStandard);
  const double total = WriteAgriculturalAverageParcels(Position, route, Section);
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}

double PriceWaterAreaLandFromBasePrice(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  const int c = ReadFieldInteger(Engine(), L::Odstavec);
  const double k = WaterAreaCoefficient(c, Section);
  if (FirstUseOrReferComputation(300 + c, QStringLiteral("ceny vodní plochy"), kParStandard))
    WriteFormulaLegend(QStringLiteral("Výpočet ceny vodní plochy podle {G") + Caption() + QStringLiteral("}. "),
                       QStringLiteral("ZCU = ZC x ") + N(k, 2, 2), false);
  const double zc = WriteBuildingPlotBasePrice(Section, true);
  // The minimum holds for exactly the three codes with a coefficient; another code gets K 0 and no
  // minimum, hence a price of 0.
  const double minimum = c == 4 || c == 31 || c == 32 ? 10.00 : 0;
  // Not rounded: the parcels are priced by the exact product.
  double zcu = zc * k;
  const bool raised = zcu < minimum;
  if (raised)
    zcu = minimum;
  Line(QStringLiteral("ZCU = ") + M(zc, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") + N(k, 2, 2) +
       QStringLiteral(" = {B") + M(zcu, CalcPrecision) + (raised ? kMinimumMark : QString()) +
       U(kUnitPerSquareMetre, Section) + QLatin1Char('}'));
  Line(QString());
  if (raised)
    Line(MinimumNote(minimum, Section) + QLatin1Char('\r'));
  double area = 0;
  const double total = WriteParcelsAtUnitPrice(zcu, area, Section);
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}

// Section's settings with the base-price settings of Other, a section of
// the same decree.
TDataOddilu WithBasePriceSettingsOf(const TDataOddilu &Section, const TDataOddilu &Other) {
  // Works on a copy: the decree, the methodology and the other settings stay those of the item's
  // section, and only the four base-price fields change.
  TDataOddilu d = Section;
  d.PouzitUpravy = Other.PouzitUpravy;
  d.NazevVyjmenovane = Other.NazevVyjmenovane;
  d.ZCVyjmenovane = Other.ZCVyjmenovane;
  d.UpravyZCStavebnich = Other.UpravyZCStavebnich;
  return d;
}

} // namespace

double OtherLandIndexMinimumPrice(int Code, const TDataOddilu &Section) {
  if (Code == 5)
    return 10.00;
  // Code 21 loses its minimum at decree 199/2014, the same decree from which its price is
  // multiplied by the location index.
  if (Code == 22 || (Code == 21 && IsDecreeEarlierThan(Section, kDecree199of2014)))
    return 30.00;
  return 0;
}

double SurfaceMiningAreaBasePrice(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const int ident = L2::ObceTezby.Ident;
  const int count = StoredListCount(e, ident, 0);
  // With no list or a single entry there is nothing to compare, so the ordinary base price is used
  // and no list is written.
  if (count <= 1)
    return WriteBuildingPlotBasePrice(Section, true);
  struct TEntry {
    int Section;
    int Municipality;
  };
  // The whole list and the own section's id are read before the loop, because the loop opens the
  // project table and the engine then no longer stands on the item.
  std::vector<TEntry> entries;
  for (int k = 0; k < count; ++k)
    entries.push_back({e.ReadInteger(ident, -1, 0, k), e.ReadInteger(ident, -1, 1, k)});
  // The item's own section, whose entry stores no municipality.
  const int ownSection = e.ReadInteger(kItemSectionIdent, 0);

  double zc = 0;
  bool invalid = false;
  bool gone = false;
  {
    // The first pass computes prices only to compare them, so report text is off. The guard holds
    // until the end of the block; the saved value is needed to turn text back on earlier, for the
    // list and the chosen derivation.
    const bool suppressed = SuppressReportText;
    const TValueGuard<bool> suppress(SuppressReportText);
    SuppressReportText = true;
    // The item's own price opens the comparison, so it counts even if the own section is not in
    // the list or is skipped below.
    double highest = WriteBuildingPlotBasePrice(Section, true);
    double lowest = highest;
    TDataOddilu highestSettings = Section;
    TDataOddilu lowestSettings = Section;
    QStringList listed;
    for (const TEntry &entry : entries) {
      // Checked first, so that settings are read only for a section the project still has.
      if (SectionIndexById(entry.Section) < 0) {
        gone = true;
        continue;
      }
      OpenProjectTable(e);
      TDataOddilu d;
      ReadSectionSettings(e, entry.Section, d);
      // Prices are compared only under the same methodology and decree, and a listed municipality
      // must still be the one set in its section. A mismatch is left out of the comparison and
      // reported at the end. The own section is exempt from the municipality test.
      if (d.Metodika != Section.Metodika || d.Vyhlaska != Section.Vyhlaska ||
          (entry.Section != ownSection && entry.Municipality != d.ZUJ)) {
        invalid = true;
        continue;
      }
      // The item's own section counts with the settings it is priced with.
      const TDataOddilu settings = entry.Section == ownSection ? Section : WithBasePriceSettingsOf(Section, d);
      const double price = WriteBuildingPlotBasePrice(settings, true);
      listed.append(EscapeMarkupText(d.NazevObce) + QLatin1Char('\t') + N(price, 2, 2));
      // Strict comparisons keep the earlier settings on a tie, so the own section stays chosen
      // when prices are equal.
      if (highest < price) {
        highest = price;
        highestSettings = settings;
      }
      if (price < lowest) {
        lowest = price;
        lowestSettings = settings;
      }
    }

    SuppressReportText = suppressed;
    Line(QString(), kParStandard);
    Line(QStringLiteral("{BObce ve vymezeném prostoru pro povrchovou těžbu}"));
    Line(QString());
    BeginReportTableKeepRow(Section, 2, {1600}, false);
    Line(QStringLiteral("Název obce\tzákladní cena ZC\t"), kParPriceLine);
    Line(QStringLiteral("{U\t") + UB(kUnitPerSquareMetre, Section) + QStringLiteral("\t}"));
    for (const QString &line : listed)
      Line(line);
    if (!ReportStyle.Tabulky)
      Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
    EndReportTable();
    Line(QString(), kParStandard);

    // For example, 1000 and 400 give 500, as the half exceeds the lowest; 1000 and 600 give 600.
    // At equality, 1000 and 500, both ways lead to 500.
    const bool half = highest / 2 > lowest;
    const TDataOddilu &chosen = half ? highestSettings : lowestSettings;
    if (half) {
      Line(QStringLiteral("Pro výpočet ceny pozemku se použije polovina nejvyšší základní ceny obce, na jejíž území "
                          "vymezený prostor pro povrchovou těžbu zasahuje."));
      Line(QString());
      Line(QString());
      // Computed again with the text setting restored, so that the report shows the derivation of
      // the chosen section and not of those merely compared.
      const double z = WriteBuildingPlotBasePrice(chosen, false);
      Line(QStringLiteral("ZC = ") + N(z, 2, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" / 2 = {B") +
           N(z / 2, 2, 2) + U(kUnitPerSquareMetre, Section) + QLatin1Char('}'));
      Line(QString());
      zc = RoundToDecimals(2, z / 2);
    } else {
      Line(QStringLiteral("Pro výpočet ceny pozemku se použije nejnižší základní cena obce, na jejíž území vymezený "
                          "prostor pro povrchovou těžbu zasahuje."));
      Line(QString());
      Line(QString());
      zc = WriteBuildingPlotBasePrice(chosen, false);
    }
  }
  // Back to the item's table, which the caller goes on reading for the parcels; the loop has
  // opened others in between.
  OpenTableGetTag(Position);
  // Each kind of error is reported once, however many entries have it, and does not stop the
  // valuation.
  if (invalid)
    WarnAboutItem(QStringLiteral("seznam obcí ve vymezeném prostoru pro povrchovou těžbu obsahuje neplatnou položku, "
                                 "proveďte jeho kontrolu !"),
                  tzChyba, Position);
  if (gone)
    WarnAboutItem(QStringLiteral("seznam obcí ve vymezeném prostoru pro povrchovou těžbu obsahuje oddíl, který již "
                                 "v posudku není, proveďte jeho kontrolu !"),
                  tzChyba, Position);
  return zc;
}

double PriceOtherLandByLocationIndex(int Position, const TDataOddilu &Section) {
  const int code = OpenAndReadCode(Position);
  if (code < 0)
    NoParagraph(QStringLiteral("jiného pozemku"));
  if (code == kAveragePriceParagraph)
    return PriceFromAgriculturalAverage(Position, QStringLiteral("Výpočet ceny jiného pozemku podle {G"), Section);
  // These codes value the land as a building plot. The test comes before the base-price route,
  // whose coefficient for them would be 0.
  if (code == 3 || code == 31 || code == 32)
    return PriceLandByPriceIndex(Position, Section);
  return PriceOtherLandFromBasePrice(Position, Section);
}

double PriceWaterAreaLand(int Position, const TDataOddilu &Section) {
  const int code = OpenAndReadCode(Position);
  if (code < 0)
    NoParagraph(QStringLiteral("pozemku vodní plochy"));
  if (code == kWaterAveragePriceParagraph)
    return PriceFromAgriculturalAverage(Position, QStringLiteral("Výpočet ceny pozemku vodní plochy podle {G"),
                                        Section);
  // Codes 31 and 32 are not sent here, unlike for other land; with code 4 they take a coefficient
  // of the base price.
  if (code == kWaterPriceIndexParagraph)
    return PriceLandByPriceIndex(Position, Section);
  return PriceWaterAreaLandFromBasePrice(Position, Section);
}
