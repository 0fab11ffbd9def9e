/*
 * Finds the basic price of a house, flat, cottage, outbuilding or garage and, for houses and
 * flats, writes the matching report lines in the same pass. The choices come from the engine's
 * current item, so that item must be open before a writer is called; the section's decree selects
 * factors, fixed prices and the lines printed. GetItemBasePrice is the quiet way in: it opens the
 * item if needed and runs the same writers with report text suppressed. Results are per m3 or per
 * m2 depending on the path, and 0 stands for a combination without a price.
 */
#include "engine/report/uZakladniCena.h"
#include "decree/uIdPredpisu.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unIdentifikatory.h"

#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZnaceni.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"

#include <span>

namespace {

using namespace ReportNotation;

// Annexes cited for the basic prices.
constexpr int kFlatInBuildingAnnex = 3;
constexpr int kUnitInHallAnnex = 4;
constexpr int kFamilyHouseAnnex = 5;

// ---- basic prices of family houses per m3, by roof, construction and column

constexpr int kFamilyHousePrices[2][16] = {
    // pitched roof
    {2290, 1975, 2130, 1900, 2495, 2140, 2340, 2065, 2390, 2050, 2235, 1975, 2080, 1780, 1925, 1705},
    // flat roof
    {2495, 2150, 2320, 2070, 2720, 2330, 2550, 2250, 2605, 2235, 2435, 2150, 2280, 2000, 2125, 1905},
};
// Index of the construction group, so its prices fill columns 12 to 15 of either roof row.
constexpr int kWoodenConstruction = 3;

// Basic prices of cottages, outbuildings and garages by construction: for
// the types 0 and 1, and for the others.
struct TSmallBuildingPrice {
  int OneOrTwoTypes;
  int OtherTypes;
};
constexpr TSmallBuildingPrice kCottagePrices[] = {{1750, 1650}, {1360, 1260}, {1280, 1310}, {1400, 1440}, {850, 930}};
constexpr TSmallBuildingPrice kOutbuildingPrices[] = {{1250, 1140}, {1055, 1015}, {970, 950}, {970, 950}, {750, 780}};
constexpr TSmallBuildingPrice kGaragePrices[] = {{1375, 1235}, {1375, 1235}, {1045, 990}, {1045, 990}};

// Attic coefficients by attic choice 1 to 3: one above-ground floor, two.
constexpr double kFamilyHouseAttic[3][2] = {{1.05, 1.04}, {1.09, 1.075}, {1.12, 1.10}};
constexpr double kSmallBuildingAttic[3] = {1.05, 1.09, 1.12};

// ---- helpers

TVAIOEngine &Engine() { return DM->IOEngine; }

// The text of a choice of the current item, safe for markup.
QString ChoiceText(int Ident) { return EscapeMarkupText(FromCp1250(Engine().ReadString(Ident))); }
QString ChoiceText(const TLayoutEntry &Entry) { return EscapeMarkupText(ReadFieldText(Engine(), Entry)); }

// The leading TAB moves the citation to the next column, and the no-break space keeps the annex
// number beside its abbreviation.
QString AnnexText(const TDataOddilu &Section, int Annex) {
  return QStringLiteral("\tzákladní cena podle přílohy č.\u00a0") + GetAnnexNumber(Section, Annex);
}

// ZC per m2 from the annex price X per m3 and a factor. A line of its own
// ends in an empty paragraph; otherwise the line carries the paragraph end.
double WriteFactorLine(const TDataOddilu &Section, double X, double Factor, const QString &FactorText, int Annex,
                       bool OwnEmptyLine) {
  const int p = CalcPrecision;
  if (TextWanted()) {
    const QString line = QStringLiteral("ZC = ") + M(X, 2) + U(6, Section) + QStringLiteral(" x ") + FactorText +
                         QStringLiteral(" = {B") + M(Factor * X, p) + U(5, Section) + u'}' + AnnexText(Section, Annex);
    if (OwnEmptyLine) {
      Line(line);
      Line(QString());
    } else {
      Line(line + u'\r');
    }
  }
  // Computed whether or not text is wanted, so a quiet run returns the same price as a written
  // one. X 1950 with factor 3.56 gives 6942. FactorText is merely printed, so a caller has to pass
  // the same number in both arguments.
  return RoundToDecimals(p, Factor * X);
}

double WriteFixedPriceLine(const TDataOddilu &Section, double ZC, int Annex, bool OwnEmptyLine) {
  if (TextWanted()) {
    const QString line = QStringLiteral("ZC = {B") + M(ZC, 2) + U(5, Section) + u'}' + AnnexText(Section, Annex);
    if (OwnEmptyLine) {
      Line(line);
      Line(QString());
    } else {
      Line(line + u'\r');
    }
  }
  // A fixed price goes back exactly as given, without rounding to CalcPrecision.
  return ZC;
}

bool Is1950Or2150(double X) { return IsBuildingCode1950Or2150(X); }

void WriteClassificationLines(const TDataOddilu &Section, const QString &CzCc, const QString &Skp) {
  if (!TextWanted())
    return;
  if (IsDecreeAtLeast3of2008NoRegime(Section))
    Line(QStringLiteral("CZ-CC\t{B") + CzCc + u'}', kParValues);
  if (IsDecreeLaterThan295of1995(Section))
    Line(QStringLiteral("SKP\t{B") + CutAtSlash(Skp) + u'}', kParValues);
  // This line carries the paragraph end that closes the block, so it has to stay last.
  Line(QStringLiteral("Účel užití\t{B") + ChoiceText(kBuildingTypeIdent) + QStringLiteral("}\r"));
}

double WriteNonResidentialBasePrice2006(const TDataOddilu &Section, double X) {
  // The parking flag matters just for X 1950 and 2150. With it, 2150 gives the fixed 5050; without
  // it, 2150 x 3.4 = 7310.
  if (Engine().ReadBoolean(kGarageParkingIdent, false)) {
    if (X == 1950)
      return WriteFixedPriceLine(Section, 4210, kFlatInBuildingAnnex, true);
    if (X == 2150)
      return WriteFixedPriceLine(Section, 5050, kFlatInBuildingAnnex, true);
  }
  return WriteFactorLine(Section, X, 3.4, N(3.4, 1, 2), kFlatInBuildingAnnex, true);
}

double WriteNonResidentialBasePrice2013(const TDataOddilu &Section, double X) {
  TVAIOEngine &e = Engine();
  if (Is1950Or2150(X)) {
    // Parking is tested before the cellar, so an item with both flags gets 4210. Unlike the 2006
    // variant, 1950 and 2150 share one parking price here. With neither flag 1950 gives 1950 x 3.3
    // = 6435.
    if (e.ReadBoolean(kGarageParkingIdent, false))
      return WriteFixedPriceLine(Section, 4210, kFlatInBuildingAnnex, true);
    if (e.ReadBoolean(kCellarIdent, false))
      return WriteFixedPriceLine(Section, 3800, kFlatInBuildingAnnex, true);
  }
  return WriteFactorLine(Section, X, 3.3, N(3.3, 1, 2), kFlatInBuildingAnnex, true);
}

double WriteHallUnitBasePrice(const TDataOddilu &Section, double X) {
  return WriteFactorLine(Section, X, 3.8, N(3.8, 1, 2), kUnitInHallAnnex, true);
}

double WriteHallUnitBasePrice2013(const TDataOddilu &Section, double X) {
  if (Engine().ReadInteger(kTypeChoiceIdent) == 1)
    return WriteFactorLine(Section, X, 3.55, N(3.55, 2, 2), kUnitInHallAnnex, true);
  return WriteFactorLine(Section, X, 3.8, N(3.8, 1, 2), kUnitInHallAnnex, true);
}

double FlatInBuildingBasePrice(const TDataOddilu &Section, double X) {
  // Before this decree one factor covers the whole building, and the kind of unit is not even
  // read.
  if (IsDecreeEarlierThan(Section, kDecree127of1999))
    return WriteFactorLine(Section, X, 3.56, N(3.56, 2, 2), kFlatInBuildingAnnex, false);
  const int unitKind = Engine().ReadInteger(kTypeChoiceIdent);
  if (unitKind == 0) {
    if (X == 1950)
      return WriteFixedPriceLine(Section, 8020, kFlatInBuildingAnnex, false);
    if (X == 2150)
      return WriteFixedPriceLine(Section, 9630, kFlatInBuildingAnnex, false);
    return WriteFactorLine(Section, X, 3.56, N(3.56, 2, 2), kFlatInBuildingAnnex, false);
  }
  // Kinds other than 0 and 1 have no price, and no price line is written for them.
  if (unitKind != 1)
    return 0;
  // The tests below run from the oldest decree to the newest and each relies on the previous ones
  // having failed, so their order decides the rule applied. Here kind 1 still shares the fixed
  // prices of kind 0; another X, say 2000, falls through to 2000 x 3.4 = 6800.
  if (IsDecreeEarlierThan(Section, kDecree540of2002) && Is1950Or2150(X))
    return WriteFixedPriceLine(Section, X == 1950 ? 8020 : 9630, kFlatInBuildingAnnex, false);
  if (IsDecreeEarlierThan(Section, kDecree617of2006))
    return WriteFactorLine(Section, X, 3.4, N(3.4, 1, 2), kFlatInBuildingAnnex, true);
  if (IsDecreeEarlierThan(Section, kDecree441of2013))
    return WriteNonResidentialBasePrice2006(Section, X);
  return WriteNonResidentialBasePrice2013(Section, X);
}

} // namespace

// A plain table lookup that reads no item and writes no text. An unknown kind, an unset choice or
// a construction beyond the table gives 0.
double SmallBuildingBasePrice(int Kind, int Construction, int Type) {
  // The span carries the length of the chosen table into the bounds check. Garages have four
  // constructions, so construction 4 yields 0 there, while a cottage yields 850 or 930.
  std::span<const TSmallBuildingPrice> prices;
  switch (Kind) {
  case kCottageKind:
    prices = kCottagePrices;
    break;
  case kOutbuildingKind:
    prices = kOutbuildingPrices;
    break;
  case kGarageKind:
    prices = kGaragePrices;
    break;
  default:
    return 0;
  }
  // An unset choice (-1) has no column either.
  if (Type < 0 || Construction < 0 || size_t(Construction) >= prices.size())
    return 0;
  const TSmallBuildingPrice &row = prices[size_t(Construction)];
  // Types 0 and 1 share the first column and higher types the second: a garage of construction 2
  // costs 1045 for type 1 and 990 for type 2.
  return Type < 2 ? row.OneOrTwoTypes : row.OtherTypes;
}

double SmallBuildingAtticCoefficient(int Attic) {
  // Values outside 1 to 3 mean no attic surcharge, and 1.0 leaves the product unchanged.
  return Attic >= 1 && Attic <= 3 ? kSmallBuildingAttic[Attic - 1] : 1.0;
}

void WarnBasePriceNotFound(int Item) {
  WarnAboutItem(QStringLiteral("pro zvolený typ stavby a konstrukci není základní cena stanovena, cena je 0 !"),
                tzChyba, Item);
}

// The price passes through up to four steps: table price per m3, conversion to m2 unless
// PerCubicMetre is set, attic coefficient, row house coefficient. Each multiplication is rounded
// to CalcPrecision before the next one, so the figure printed on one line is the figure the
// following line starts from.
double WriteFamilyHouseBasePrice(const TDataOddilu &Section, bool PerCubicMetre) {
  TVAIOEngine &e = Engine();
  const int p = CalcPrecision;
  // Every choice first: a missing one stops before any line is written.
  using L = TRodinnyRozvrzeni;
  const int construction = ReadFieldInteger(e, L::Konstrukce);
  const int type = ReadFieldInteger(e, L::Uziti);
  const int roof = ReadFieldInteger(e, L::Strecha);
  const int attic = ReadFieldInteger(e, L::Podkrovi);
  const bool text = TextWanted();

  if (text) {
    if (IsDecreeAtLeast3of2008NoRegime(Section)) {
      const QString typed = FromCp1250(e.ReadString(kCzCcIdent, QByteArray()));
      QString code = QStringLiteral("111");
      // A code typed by the user replaces the default 111 from this decree on. The prefix is
      // removed because the line prints it itself: "CZ-CC 112" becomes "112".
      if (!IsDecreeEarlierThan(Section, kDecree460of2009) && !typed.isEmpty()) {
        QString cleaned = typed;
        cleaned.remove(QStringLiteral("CZ-CC"));
        code = EscapeMarkupText(TrimText(cleaned));
      }
      Line(QStringLiteral("CZ-CC\t{B") + code + u'}', kParValues);
    }
    if (IsDecreeLaterThan295of1995(Section))
      Line(QStringLiteral("SKP\t{B46.21.11}"), kParValues);
    Line(QStringLiteral("Stavba\t{B") + ChoiceText(L::Uziti) + u'}');
    Line(QStringLiteral("Konstrukce\t{B") + ChoiceText(L::Konstrukce) + u'}');
    Line(QStringLiteral("Střecha\t{B") + ChoiceText(L::Strecha) + QStringLiteral("}\r"));
  }

  // Types 2 and 3 (a cellar under half the area) are priced as 0 and 1.
  const int column = type <= 1 ? type : type - 2;
  // Roof choice 0 alone is pitched; other values take the flat roof row.
  const bool flatRoof = roof != 0;
  // Each construction takes four neighbouring columns. Type 4 maps to column 2, so with
  // construction 1 and a pitched roof the index is 4 x 1 + 2 = 6 and the price 2340. The price
  // stays 0 when a choice is out of range, or for a flat roof on wooden construction before decree
  // 127 of 1999; the lines are still written, with that 0.
  double zc = 0;
  if (column >= 0 && column <= 3 && construction >= 0 && construction <= 3 &&
      !(flatRoof && construction == kWoodenConstruction && IsDecreeEarlierThan(Section, kDecree127of1999)))
    zc = kFamilyHousePrices[flatRoof ? 1 : 0][4 * construction + column];

  if (PerCubicMetre) {
    if (text)
      Line(QStringLiteral("ZC = {B") + M(zc, p) + U(6, Section) + u'}' + AnnexText(Section, kFamilyHouseAnnex) + u'\r');
  } else {
    // Converts the price per m3 to one per m2: 2290 x 4.6 = 10534. From decree 441 of 2013 type
    // choice 1 lowers the factor to 4.5, or to 4.4 with garage parking.
    double factor = 4.6;
    if (IsDecreeAtLeast(Section, kDecree441of2013) && e.ReadInteger(kTypeChoiceIdent) == 1)
      factor = e.ReadBoolean(kGarageParkingIdent, false) ? 4.4 : 4.5;
    if (text) {
      Line(QStringLiteral("ZC = ") + M(zc, 2) + U(6, Section) + QStringLiteral(" x ") + N(factor, 1, 2) +
           QStringLiteral(" = {B") + M(zc * factor, p) + U(5, Section) + u'}' + AnnexText(Section, kFamilyHouseAnnex));
      Line(QString());
    }
    zc = RoundToDecimals(p, zc * factor);
  }
  // The attic and row house lines below serve both modes, so they take the unit from here.
  const QString unit = PerCubicMetre ? U(6, Section) : U(5, Section);

  if (attic >= 1 && attic <= 3) {
    // Even types use the coefficient for one above-ground floor and odd types the one for two:
    // attic choice 2 with type 3 gives 1.075.
    const double a = kFamilyHouseAttic[attic - 1][type % 2 == 0 ? 0 : 1];
    if (text) {
      Line(QStringLiteral("Podkroví\t{B") + ChoiceText(L::Podkrovi) + QStringLiteral("}\r"));
      Line(QStringLiteral("ZC = ") + N(zc, p, 2) + unit + QStringLiteral(" x ") + N(a, 3, 2) +
           QStringLiteral("{H *)} = {B") + N(zc * a, p, 2) + u'\u00a0' + unit + QStringLiteral("}\r"));
    }
    // Has to follow the printed line, which still needs the price before the coefficient.
    zc = RoundToDecimals(p, zc * a);
    if (text)
      Line(QStringLiteral("{H*)} koeficient vyjadřující náklady na účelové využití podkroví\r"));
  }

  // Outside these decrees the row house choice is neither read nor applied.
  if (IsDecreeEarlierThan(Section, kDecree3of2008) || IsPrinciplesRegimeInForce(Section)) {
    const int rowHouse = ReadFieldInteger(e, L::Radovy);
    if (rowHouse == 1 || rowHouse == 2) {
      // Choice 1 takes 0.9 and choice 2 takes 0.95, so 2290 per m3 becomes 2061 for choice 1.
      // Other choices leave the price as it is.
      const double r = rowHouse == 1 ? 0.9 : 0.95;
      if (text) {
        Line(QStringLiteral("Řadový dům\t{B") + ChoiceText(L::Radovy) +
             QStringLiteral("}\tzákladní cena ZC se násobí koeficientem ") + N(r, 3, 2));
        Line(QStringLiteral("ZC = ") + N(zc, p, 2) + unit + QStringLiteral(" x ") + N(r, 3, 2) +
             QStringLiteral(" = {B") + N(zc * r, p, 2) + u'\u00a0' + unit + QStringLiteral("}\r"));
      }
      zc = RoundToDecimals(p, zc * r);
    }
  }
  return zc;
}

// The location of the flat picks the rules: 0 a building, 1 a hall, 2 a family house. The first
// two write the classification lines ahead of the price line; the family house function writes its
// own. Another location gives 0.
double WriteFlatBasePrice(const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  // The same field is read in two ways: as a number it is the price X per m3, as an integer
  // further down it is the choice that looks up the classification codes.
  const double x = e.ReadDouble(kBuildingTypeIdent);
  const int location = e.ReadInteger(kFlatLocationIdent);
  switch (location) {
  case 0: {
    const int purpose = e.ReadInteger(kBuildingTypeIdent);
    WriteClassificationLines(Section, GetCzCcCodeForDecree(Section, purpose), GetSkpCodeForDecree(Section, purpose));
    return FlatInBuildingBasePrice(Section, x);
  }
  case 1: {
    const int purpose = e.ReadInteger(kBuildingTypeIdent);
    WriteClassificationLines(Section, GetCzCcCodeForDecreeHall(Section, purpose),
                             GetSkpCodeForDecreeHall(Section, purpose));
    if (IsDecreeEarlierThan(Section, kDecree441of2013))
      return WriteHallUnitBasePrice(Section, x);
    return WriteHallUnitBasePrice2013(Section, x);
  }
  case 2:
    // False asks for the price per m2, the unit the other two locations return as well.
    return WriteFamilyHouseBasePrice(Section, false);
  default:
    return 0;
  }
}

double GetItemBasePrice(const TDataOddilu &Section, int Item) {
  TVAIOEngine &e = Engine();
  // The reads below work on the engine's open table, so the item is opened unless it is already
  // current. It stays open afterwards.
  if (e.TableID() != e.ReadTableID(Item)) {
    int id = 0, next = 0;
    e.OpenTable(Item, id, next);
  }
  const int kind = e.ReadTableTag(Item);
  // Stands ahead of the switch so that the house and flat writers called there are run for their
  // value alone.
  TValueGuard<bool> quiet(SuppressReportText, true);
  switch (kind) {
  case kBuildingKind:
  case kHallKind:
    // For buildings and halls the stored value of the building type is itself the basic price.
    return e.ReadDouble(kBuildingTypeIdent);
  case kFamilyHouseKind:
    // True keeps the price per m3, whereas the same house holding a flat is priced per m2.
    return WriteFamilyHouseBasePrice(Section, true);
  case kFlatKind:
    return WriteFlatBasePrice(Section);
  case kCottageKind:
  case kOutbuildingKind:
  case kGarageKind:
    break;
  default:
    return 0;
  }
  const int construction = ReadFieldInteger(e, TMalaStavbaRozvrzeni::Konstrukce);
  const int type = ReadFieldInteger(e, TMalaStavbaRozvrzeni::Uziti);
  const int attic = ReadFieldInteger(e, TMalaStavbaRozvrzeni::Podkrovi);
  // Rounds once, after the coefficient: a cottage with construction 0, type 0 and attic choice 2
  // gives 1750 x 1.09 = 1907.5 before rounding. A combination without a price stays 0.
  return RoundToDecimals(CalcPrecision,
                         SmallBuildingBasePrice(kind, construction, type) * SmallBuildingAtticCoefficient(attic));
}
