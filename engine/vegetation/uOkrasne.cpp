/*
 * Prices ornamental plants of one valuation item and writes the report section showing how the
 * price came about. Each of the two pricing functions opens the item, writes the heading and
 * coefficients, then walks the planting grid row by row: group and age select a base price, which
 * adjustments and coefficients turn into a unit price to be multiplied by the count. The base
 * price comes from the generated decree tables first and from the rows held here second; a listed
 * group found in neither raises EMissingVegetationPrice. Reasons and footnotes gathered during the
 * walk are written after the table, and the ownership share is applied last.
 */
#include "engine/vegetation/uOkrasne.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPoznamkyPozemku.h"
#include "engine/report/uDuvodyUprav.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "engine/vegetation/gen/uTabulkyVegetaceGen.h"
#include "engine/vegetation/uCenyVegetace.h"
#include "engine/vegetation/uRadkyVysadeb.h"
#include "persistence/layout/uOkrasneRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>
#include <cmath>

using namespace ReportNotation;

namespace {

using L = TOkrasneRozvrzeni;

constexpr int kOrnamentalAnnex = 22;
// RTF tab stops for the table rows: plain \tx stops align left, those preceded by \tqr align
// right. There are ten stops, so a row needs the matching tabs even where a column stays empty,
// otherwise the later cells slide to the left.
constexpr char kRowPrefix[] = "\\pard\\tx600\\tx2600\\tqr\\tx4400\\tqr\\tx5200\\tqr\\tx5400\\tqr\\tx6000\\tqr\\tx6200\\"
                              "tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// The rows of the annexes the program holds beside the published tables
// (VegetationGen::kOkrasne), for the years whose wording is not at hand, by
// group; every class of a row given.
struct TGroupRow {
  // Group is 0-based and Classes is indexed by the 0-based age class. The span must hold an entry
  // for each class that can be computed for the group, because the index is not checked on
  // reading.
  int Group;
  std::span<const double> Classes;
};

// Nine entries because this regime has a separate first class for age 0; age 12 falls in class 3
// and costs 138.
constexpr double kA0[] = {60, 90, 113, 138, 166, 199, 229, 252, 265};
constexpr double kB0[] = {144, 180, 220, 265, 338, 412, 500, 550};
// Plants over 15 years share one price, repeated because classes 3 to 5 each need an entry.
constexpr double kC0[] = {188, 1512, 5472, 11808, 11808, 11808};
constexpr double kD0[] = {240, 1550, 13000, 13000};
// Regime E of the principles regimes, which read no decree's wording, and of
// 3/2008's lawns before 460/2009, whose table is not at hand.
constexpr double kE0[] = {620, 3010, 10080, 19650, 32410, 43820, 51420, 51420, 51420, 51420};
constexpr double kE6[] = {190, 520, 1090, 1660, 1660};
// The zeros are real entries: a plant of this group older than 20 years gets price 0 instead of an
// exception.
constexpr double kE22[] = {330, 680, 800, 0, 0};
// One class per year of age, the sixth entry serving six years and more. The shorter row below
// stops at three years, and the clamp in ClassOf has to match whichever of the two is in use.
constexpr double kE26Before2009[] = {50, 130, 210, 280, 350, 350};
constexpr double kE26[] = {50, 130, 210};
constexpr double kE30[] = {540, 1120, 1980, 3640, 3640};
constexpr double kE36[] = {230, 305, 380};
constexpr double kSP0[] = {640, 3120, 11020, 20650, 34800, 45800, 56250};
// One price at any age, still written out seven times because the lookup indexes the row by age
// class.
constexpr double kSP16[] = {590, 590, 590, 590, 590, 590, 590};
// The perennials of groups 23 to 25 have one price at any age.
constexpr double kEPerennials[] = {60, 80, 110};

constexpr TGroupRow kRowsA[] = {{0, kA0}};
constexpr TGroupRow kRowsB[] = {{0, kB0}};
constexpr TGroupRow kRowsC[] = {{0, kC0}};
constexpr TGroupRow kRowsD[] = {{0, kD0}};
constexpr TGroupRow kRowsEBefore2009[] = {{0, kE0}, {6, kE6}, {22, kE22}, {26, kE26Before2009}, {30, kE30}};
constexpr TGroupRow kRowsE[] = {{0, kE0}, {6, kE6}, {22, kE22}, {26, kE26}, {30, kE30}, {36, kE36}};
constexpr TGroupRow kRowsSP[] = {{0, kSP0}, {16, kSP16}};

// Groups is the number of groups in the list, so valid ones run from 0 to Groups - 1. Rows may
// cover just a few of them.
struct TRegimeTable {
  int Groups;
  std::span<const TGroupRow> Rows;
};

TRegimeTable RegimeTable(TAnnexRegime Regime, const TDataOddilu &Section) {
  switch (Regime) {
  case TAnnexRegime::A:
    return {9, kRowsA};
  case TAnnexRegime::B:
    return {9, kRowsB};
  case TAnnexRegime::C:
    return {16, kRowsC};
  case TAnnexRegime::D:
    return {23, kRowsD};
  case TAnnexRegime::E:
    break;
  }
  // Regime E is split by decree: from 460/2009 the list grows from 36 to 39 groups and the row of
  // group 26 has three classes instead of six.
  if (IsDecreeEarlierThan(Section, kDecree460of2009))
    return {36, kRowsEBefore2009};
  return {39, kRowsE};
}

TAnnexRegime Regime(const TDataOddilu &Section) { return AnnexRegimeInForce(Section, kDecree173of2000); }

// The class of Age in the table of Group (0-based), -1 where the group has
// a fixed price or prices 0.
int ClassOf(TAnnexRegime Regime, int Group, int Age, const TDataOddilu &Section) {
  // Counts the limits lying below Age; limits are inclusive. With {5, 10, 20}, age 5 gives 0, age
  // 6 gives 1 and age 21 gives 3, so a row needs one entry more than there are limits.
  const auto bands = [Age](std::initializer_list<int> UpperAges) {
    int c = 0;
    for (const int upper : UpperAges) {
      if (Age <= upper)
        return c;
      ++c;
    }
    return c;
  };
  switch (Regime) {
  case TAnnexRegime::A:
    // Age 0 and below is class 0, ages 1 to 5 class 1, and from 36 years on the class stays at 8.
    return Age <= 0 ? 0 : std::min((Age - 1) / 5 + 1, 8);
  case TAnnexRegime::B:
    // Five-year classes without a separate one for age 0, which counts as 1: ages up to 5 give
    // class 0, and 36 or more gives 7.
    return std::min((std::max(Age, 1) - 1) / 5, 7);
  case TAnnexRegime::C:
    return bands({5, 10, 15, 20, 30});
  case TAnnexRegime::D:
    return bands({5, 10, 20});
  case TAnnexRegime::E:
    break;
  }
  // In regime E the age limits depend on the group as well, so these ranges must agree with the
  // lengths of the regime E rows.
  if (Group <= 5)
    return bands({5, 10, 20, 40, 60, 80, 100, 120, 140});
  if (Group <= 22 || (Group >= 30 && Group <= 35))
    return bands({5, 10, 20, 40});
  if (Group >= 26 && Group <= 29)
    return std::clamp(Age, 1, IsDecreeEarlierThan(Section, kDecree460of2009) ? 6 : 3) - 1;
  if (Group >= 36 && Group <= 38)
    return std::clamp(Age, 1, 3) - 1;
  // Not usable as an index; OrnamentalPlantBasePrice returns the prices of groups 23 to 25 before
  // it asks for a class.
  return -1;
}

// Group and Class arrive 0-based and are reported 1-based. It does not return, which is why
// RowValue can end with this call.
[[noreturn]] void MissingClass(const QString &Annex, int Group, int Class, const TDataOddilu &Section) {
  throw EMissingVegetationPrice(Section, Annex + QStringLiteral(", skupina %1").arg(Group + 1),
                                QStringLiteral("věková třída %1").arg(Class + 1));
}

double RowValue(std::span<const TGroupRow> Rows, const QString &Annex, int Group, int Class,
                const TDataOddilu &Section) {
  for (const TGroupRow &row : Rows)
    if (row.Group == Group)
      return row.Classes[size_t(Class)];
  MissingClass(Annex, Group, Class, Section);
}

} // namespace

// The list length depends on the regime in force, so a group number valid under one decree may be
// missing under another.
bool OrnamentalPlantGroupListed(int Group, const TDataOddilu &Section) {
  return Group >= 0 && Group < RegimeTable(Regime(Section), Section).Groups;
}

// Returns 0 for a group outside the list, but throws for a listed group whose price is not known.
// Callers can thus tell a bad input from a gap in the tables.
double OrnamentalPlantBasePrice(int Age, int Group, const TDataOddilu &Section) {
  const TAnnexRegime regime = Regime(Section);
  if (!OrnamentalPlantGroupListed(Group, Section))
    return 0;
  if (regime == TAnnexRegime::E) {
    // Must come before the class lookup, since these groups have no class. Group 24 gives 80 at
    // any age.
    if (Group >= 23 && Group <= 25)
      return kEPerennials[Group - 23];
    // From 441/2013 a hedge under three years has no price.
    if (Group >= 30 && Group <= 35 && Age < 3 && IsDecreeAtLeast(Section, kDecree441of2013))
      return 0;
  }
  const int c = ClassOf(regime, Group, Age, Section);
  const QString annex = QStringLiteral("příloha okrasných rostlin");
  // A table row with too few classes for this age is passed over, and the search goes on to later
  // rows and then to the fallback rows.
  for (const VegetationGen::TOkrasne &r : VegetationGen::kOkrasne)
    if (r.Skupina == Group && DecreeInPeriod(Section, r.Od, r.Do) && c < r.Trid) {
      // A class whose printed run reads two ways has no price.
      if (r.Ceny[c] < 0)
        MissingClass(annex, Group, c, Section);
      return r.Ceny[c];
    }
  return RowValue(RegimeTable(regime, Section).Rows, annex, Group, c, Section);
}

// Groups 0 to 16 are accepted and others give 0. The rows cover groups 0 and 16; a group between
// them raises the missing price exception.
double OrnamentalPlantBasePriceSP(int Age, int Group, const TDataOddilu &Section) {
  if (Group < 0 || Group >= 17)
    return 0;
  int c = 0;
  // Leaves c at the number of limits below Age: 25 years gives class 3, which is 20650 in group 0.
  for (const int upper : {5, 10, 20, 40, 60, 80}) {
    if (Age <= upper)
      break;
    ++c;
  }
  return RowValue(kRowsSP, QStringLiteral("příloha č. 33 okrasných rostlin"), Group, c, Section);
}

// Group numbers mean different things in each regime, hence separate exceptions. The groups
// excluded here keep two decimals in their count, the others are rounded to whole pieces.
bool IsOrnamentalPlantCountedInPieces(int Group, const TDataOddilu &Section) {
  switch (Regime(Section)) {
  case TAnnexRegime::A:
  case TAnnexRegime::B:
    return Group != 5 && Group != 6;
  case TAnnexRegime::C:
    return Group != 13 && Group != 14;
  case TAnnexRegime::D:
    return Group != 14 && (Group < 19 || Group > 22);
  case TAnnexRegime::E:
    break;
  }
  return Group != 13 && Group != 17 && (Group < 26 || Group > 38);
}

bool IsOrnamentalPlantCountedInPiecesSP(int Group) { return Group < 14; }

// Share of the base price below which a unit price may not fall. The tests run from the oldest
// decree on, so each return covers the span from the previous limit up to its own; before 178/1994
// there is no minimum.
double OrnamentalPlantMinimumShare(const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree178of1994))
    return 0;
  if (IsDecreeEarlierThan(Section, kDecree540of2002))
    return 0.05;
  if (IsDecreeEarlierThan(Section, kDecree617of2006))
    return 0.025;
  return IsDecreeEarlierThan(Section, kDecree3of2008) ? 0.02 : 0.01;
}

// Writes the report as it calculates, so the order of calls is also the order of the printed text.
// Returns the item's price after the ownership share.
double PriceOrnamentalPlantsByDecree(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  const int g = CalcPrecision;

  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("rostlin"), kParStandard)) {
    const QString w =
        IsDecreeEarlierThan(Section, kDecree450of2012) ? QStringLiteral("dřevin") : QStringLiteral("rostlin");
    QString text = QStringLiteral("Výpočet ceny okrasných ") + w + QStringLiteral(" podle {G") +
                   GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, kind) +
                   QStringLiteral("}. Základní ceny okrasných ") + w + QStringLiteral(" jsou uvedeny v příloze č. ") +
                   GetAnnexNumber(Section, kOrnamentalAnnex) + QStringLiteral(".");
    // The sentence names the coefficients by decree and is chosen apart from the conditions that
    // calculate them below; a change to one has to be checked against the other.
    if (IsDecreeAtLeast(Section, kDecree441of2013))
      text += QStringLiteral(" Tyto ceny se dále upravují koeficientem K{D5} a K{Dz}.");
    else if (IsDecreeAtLeast(Section, kDecree617of2006))
      text += QStringLiteral(" Tyto ceny se dále upravují koeficientem K{D5}, K{Dz} a K{Dp}.");
    else if (IsDecreeAtLeast(Section, kDecree279of1997))
      text += QStringLiteral(" Tyto ceny se dále upravují koeficientem K{Dp}.");
    Line(text, kParStandard);
    Line(QString());
  }
  // Both start at 1, so a decree without a coefficient leaves the unit price unchanged.
  double k5 = 1, kp = 1;
  bool coefficients = false;
  if (IsDecreeLaterThan(Section, kDecree640of2004)) {
    const double stored = ReadFieldNumber(e, L::Poloha);
    k5 = WritePositionCoefficientK5(Section, stored);
    CheckPositionCoefficientK5(Section, Position, stored);
    coefficients = true;
  }
  if (IsDecreeLaterThan(Section, kDecree295of1995) && IsDecreeEarlierThan(Section, kDecree441of2013)) {
    kp = WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
    coefficients = true;
  }
  if (coefficients)
    Line(QString());

  // From 178/1994 until 173/2000 the K column does not exist: its factor is 1, its heading empty
  // and its cells blank.
  const bool withK = IsDecreeEarlierThan(Section, kDecree178of1994) || IsDecreeAtLeast(Section, kDecree173of2000);
  QString kHeader;
  if (IsDecreeEarlierThan(Section, kDecree178of1994) || IsDecreeAtLeast(Section, kDecree617of2006))
    kHeader = QStringLiteral("K{Dz}");
  else if (IsDecreeAtLeast(Section, kDecree173of2000))
    kHeader = QStringLiteral("K{Dpol.}");
  BeginReportTableKeepRow(Section, 2, {1000}, false);
  Line(QStringLiteral("Pol.\tnázev rostliny\tstáří\tZC {Djedn.}\túprava\t\t") + kHeader +
           QStringLiteral("\t\tpočet m.j.\tcena\t"),
       kRowPrefix);
  Line(QStringLiteral("{Učíslo\t\t[roky]\t") + UB(kUnitCrowns, Section) + QStringLiteral("\t") +
       UB(kUnitPercent, Section) + QStringLiteral("\t\t\t\t\trostliny ") + UB(kUnitCrowns, Section) +
       QStringLiteral("\t}"));

  const TPlantingGrid grid{L::Tabulka.Ident};
  const double share = OrnamentalPlantMinimumShare(Section);
  TSeznamUpravy reasons;
  ClearAdjustmentReasons(reasons);
  TSeznamPoznamky notes;
  ClearFootnotes(notes);
  double total = 0;
  bool marked = false;
  for (int r = 1; r < grid.Rows(); ++r) {
    if (grid.Text(L::kSloupecSkupina, r).isEmpty())
      continue;
    const int age = WholeRounded(grid.Number(L::kSloupecStari, r));
    const int group = int(std::trunc(grid.Number(L::kSloupecSkupina, r)));
    // The warning does not skip the row: its base price is 0, so it is printed and adds nothing to
    // the total.
    if (!OrnamentalPlantGroupListed(group, Section))
      WarnAboutItem(QStringLiteral("Skupina rostlin v řádku %1 (%2) není v seznamu platného předpisu, řádek nemá "
                                   "základní cenu !")
                        .arg(grid.Text(L::kSloupecCislo, r), grid.Text(L::kSloupecSkupina, r)),
                    tzChyba, Position);
    const double zc = OrnamentalPlantBasePrice(age, group, Section);
    const double minimum = zc * share;
    double unit = zc * k5 * kp;
    const double adj = RoundToDecimals(g, grid.Number(L::kSloupecUprava, r));
    // An adjustment of -20 percent gives 0.8. Factor and intermediate unit price keep two decimals
    // more than the final unit price, so that K is applied to a finer value.
    const double factor = RoundToDecimals(g + 2, (100 + adj) / 100);
    unit = RoundToDecimals(g + 2, unit * factor);
    const double k = withK ? RoundToDecimals(2, grid.Number(L::kSloupecK, r)) : 1;
    unit = RoundToDecimals(g, unit * k);
    // The minimum is tested after all coefficients and before the count. With a base price of
    // 19650 and a share of 0.02 it is 393; an adjustment of -100 brings the unit price to 0, so
    // the row is priced at 393 and marked.
    const bool rowMarked = unit < minimum;
    if (rowMarked)
      unit = RoundToDecimals(g, minimum);
    marked = marked || rowMarked;
    double count = RoundToDecimals(2, grid.Number(L::kSloupecPocet, r));
    const bool pieces = IsOrnamentalPlantCountedInPieces(group, Section);
    if (pieces)
      count = RoundToDecimals(0, count);
    // Rounded before adding, so that the total equals the sum of the row prices.
    const double price = RoundToDecimals(2, unit * count);
    total += price;

    QString line = EscapeMarkupText(grid.Text(L::kSloupecCislo, r)) + QStringLiteral("\t") +
                   WrapTextOnce(EscapeMarkupText(grid.Text(L::kSloupecNazev, r)), 22, 1) + QStringLiteral("\t{M") +
                   QString::number(age) + QStringLiteral("}\t{M") + M(zc, 2) + QStringLiteral("}\t{M") +
                   PlusSignIfPositive(adj) + N(adj, g, 0) + QStringLiteral("}\t") +
                   GetAdjustmentFootnoteMark(grid.Ident, reasons, r, adj, L::Upravy.Ident);
    if (withK) {
      QString mark;
      FootnoteForAdjustedCell(grid.Ident, notes, r, k, QLatin1Char('a'), 0, mark);
      line += QStringLiteral("\t{M") + N(k, 2, 2) + QStringLiteral("}\t") + mark;
    } else {
      // Two tabs stand in for K and its footnote mark, keeping count and price in their columns.
      line += QStringLiteral("\t\t");
    }
    line += QStringLiteral("\t{M") + (pieces ? N(count, 0, 0) : N(count, 2, 0)) +
            PrefixNoBreakSpace(EscapeMarkupText(grid.Text(L::kSloupecJednotka, r))) + QStringLiteral("}\t{B") +
            M(price, 2) + QStringLiteral("}\t") + (rowMarked ? QStringLiteral("{H *)}") : QString());
    Line(line);
  }
  WritePlantingTableTotal(total, Section);
  // Printed once however many rows carry the mark; a share of 0.025 appears as 2.5.
  if (marked)
    Line(QStringLiteral("{H*)} minimální cena je stanovena na ") + N(share * 100, 2, 0) + U(kUnitPercent, Section) +
         QStringLiteral(" ZC {Djedn.}\r"));
  WriteAdjustmentReasons(Section, reasons, false, kAdjustmentPercent, false);
  WriteFootnotes(notes, QStringLiteral("{UCharakteristika typu zeleně}"), false);
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}

// Follows the same path as the decree valuation but with the Kp coefficient alone: no K5, no K
// column and no minimum price.
double PriceOrnamentalPlantsStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  const int g = CalcPrecision;
  WritePlantingExplanationSP(kind, QStringLiteral("rostlin"), QStringLiteral("okrasných rostlin"),
                             QStringLiteral("okrasných rostlin"), 33, Section);
  const double kp = WritePlantingKp(Section);
  Line(QStringLiteral("pol.\tnázev rostliny\tstáří\tZC {Djedn.}\túprava\t\t\t\tpočet m.j.\tcena rostliny"), kRowPrefix);
  Line(QStringLiteral("{Učíslo\t\t[roky]\t") + UB(kUnitCrowns, Section) + QStringLiteral("\t") +
       UB(kUnitPercent, Section) + QStringLiteral("\t\t\t\t\t") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  const TPlantingGrid grid{L::Tabulka.Ident};
  TSeznamUpravy reasons;
  ClearAdjustmentReasons(reasons);
  double total = 0;
  for (int r = 1; r < grid.Rows(); ++r) {
    if (grid.Text(L::kSloupecSkupina, r).isEmpty())
      continue;
    const int age = WholeRounded(grid.Number(L::kSloupecStari, r));
    const int group = int(std::trunc(grid.Number(L::kSloupecSkupina, r)));
    if (group < 0 || group >= 17)
      WarnAboutItem(QStringLiteral("Skupina rostlin v řádku %1 (%2) není v seznamu zásad, řádek nemá základní cenu !")
                        .arg(grid.Text(L::kSloupecCislo, r), grid.Text(L::kSloupecSkupina, r)),
                    tzChyba, Position);
    const double zc = OrnamentalPlantBasePriceSP(age, group, Section);
    const double adj = RoundToDecimals(g, grid.Number(L::kSloupecUprava, r));
    const double factor = RoundToDecimals(g + 2, (100 + adj) / 100);
    // Stays at two extra decimals right up to the price, unlike the decree valuation. In group 16
    // with Kp 1 and an adjustment of +10 it is 590 * 1.1 = 649, and a count of 2.5 gives 1622.50.
    const double unit = RoundToDecimals(g + 2, zc * kp * factor);
    double count = RoundToDecimals(2, grid.Number(L::kSloupecPocet, r));
    // Groups from 14 up keep a fractional count, the others are rounded to whole pieces before
    // multiplying, so the printed count is the one used.
    const bool pieces = IsOrnamentalPlantCountedInPiecesSP(group);
    if (pieces)
      count = RoundToDecimals(0, count);
    const double price = RoundToDecimals(2, unit * count);
    total += price;
    // The three tabs after the adjustment mark step over the two unused K columns, since the tab
    // stops are shared with the decree table.
    Line(EscapeMarkupText(grid.Text(L::kSloupecCislo, r)) + QStringLiteral("\t") +
         WrapTextOnce(EscapeMarkupText(grid.Text(L::kSloupecNazev, r)), 22, 1) + QStringLiteral("\t{M") +
         QString::number(age) + QStringLiteral("}\t{M") + M(zc, 2) + QStringLiteral("}\t{M") + PlusSignIfPositive(adj) +
         N(adj, g, 0) + QStringLiteral("}\t") +
         GetAdjustmentFootnoteMark(grid.Ident, reasons, r, adj, L::Upravy.Ident) + QStringLiteral("\t\t\t{M") +
         (pieces ? N(count, 0, 0) : N(count, 2, 0)) + QStringLiteral("} ") +
         EscapeMarkupText(grid.Text(L::kSloupecJednotka, r)) + QStringLiteral("\t{B") + M(price, 2) +
         QStringLiteral("}"));
  }
  WritePlantingTotalLine(M(total, 2));
  WriteAdjustmentReasons(Section, reasons, false, kAdjustmentPercent, false);
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}
