/*
 * Adjusts a building's price by market and location indexes and computes the index of construction
 * and equipment, writing the computations into the report as it goes. Both price functions obtain
 * their two indexes from one helper and then differ in where they round. The construction index
 * walks a table of characteristics chosen by the item's kind, adds up the rows above the last and
 * multiplies by the last row and an age coefficient. Stored values come from the engine's current
 * table, so an item must be opened before its fields are read. The position checks only raise
 * warnings and leave prices alone.
 */
#include "engine/report/uIndexyBudov.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPasmaTrhuAStaveb.h"
#include "decree/uPredpisy.h"
#include "engine/report/uIndexPorovnani.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "engine/report/uZnakyIndexu.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <cmath>

namespace {

using namespace ReportNotation;

constexpr char kNbsp[] = "\u00a0";

// The storey characteristic of the family-house table, computed from the built-up areas.
constexpr int kStoreyRow = 4;

// The floor below is reached at 80 years, since 1 - 80 x 0.005 = 0.6; a higher age changes nothing
// more.
constexpr double kAgeStep = 0.005;
constexpr double kAgeCoefficientFloor = 0.6;
// A reconstruction counts for this many years of age, if it is recent enough.
constexpr int kReconstructionAge = 15;
// Years since the reconstruction, inclusive: 50 still counts, 51 leaves the building's own age in
// force and raises a warning.
constexpr int kOldestReconstruction = 50;

TVAIOEngine &Engine() { return DM->IOEngine; }

QString E(double Value) { return FormatExtended(CalcPrecision, true, Value); }

// The heading of a block and the market and location indexes written below it.
void MarketAndLocationIndexes(const TDataOddilu &Section, int Position, const QString &Heading, double &Market,
                              double &Location, const TIndexBands &Bands = BuildIndexBands) {
  Line(QString());
  Line(QStringLiteral("{B") + Heading + QLatin1Char('}'), AddKeepWithNext(kParStandard));
  Line(QString());
  const int source = IndexSourcePosition(Position);
  Market = ComputePriceComparisonIndex(Section, source, Position, kMarketIndexIdent, true, true, -1);
  Location = ComputePriceComparisonIndex(Section, source, Position, kLocationIndexIdent, false, true, -1, Bands);
}

// Factors brings its own leading " x ". Result is printed as passed and not recomputed, so the
// caller must hand over the same rounded figure it returns, or report and price would part.
void WriteBuildingPriceLine(const TDataOddilu &Section, double Price, const QString &Factors, double Result) {
  Line(QStringLiteral("Cena stavby\t") + M(Price, 2) + U(0, Section) + Factors + QStringLiteral(" = {B") +
           M(Result, 2) + U(0, Section) + QLatin1Char('}'),
       kParPriceLine);
  Line(QString(), kParStandard);
}

// The type letter of a chosen type text ("A - zděný ..." gives "A").
QString TypeLetter(const QString &ChoiceText) {
  const qsizetype blank = ChoiceText.indexOf(QLatin1Char(' '));
  return blank < 0 ? ChoiceText : ChoiceText.left(blank).trimmed();
}

} // namespace

// The product of both indexes is rounded to three decimals before it meets the price, so the price
// line agrees with the pp printed above it. With 0.95 and 1.043 the product 0.99085 becomes 0.991,
// and a price of 1 000 000 gives 991 000.
double ApplyMarketPositionCoefficient(const TDataOddilu &Section, int Position, double Price) {
  if (PriceWithoutKp || IsCostValueSectionActive(Section))
    return Price;
  double market = 0, location = 0;
  MarketAndLocationIndexes(Section, Position, QStringLiteral("Výpočet koeficientu úpravy ceny dle polohy a trhu"),
                           market, location);
  const double pp = RoundToDecimals(3, market * location);
  Line(QStringLiteral("pp = ") + N(market, 3, 2) + QStringLiteral(" x ") + N(location, 3, 2) + QStringLiteral(" = {B") +
           N(pp, 3, 2) + QStringLiteral("}\tkoeficient úpravy ceny dle polohy a trhu"),
       "\\pard\\qj\\tx3000\\f0 ");
  Line(QString(), kParStandard);
  const double result = RoundToDecimals(2, Price * pp);
  WriteBuildingPriceLine(Section, Price, QStringLiteral(" x ") + N(pp, 3, 2), result);
  return result;
}

// The single rounding is on the final amount, to two decimals: 0.95 and 1.043 turn 1 000 000 into
// 990 850, where ApplyMarketPositionCoefficient gives 991 000. There is no exit for the cost value
// here, so the indexes are applied whenever this is called.
double ApplyMarketAndPositionIndices(const TDataOddilu &Section, int Position, double Price, const TIndexBands &Bands) {
  double market = 0, location = 0;
  MarketAndLocationIndexes(Section, Position, QStringLiteral("Výpočet koeficientů trhu a polohy"), market, location,
                           Bands);
  const double result = RoundToDecimals(2, Price * market * location);
  WriteBuildingPriceLine(Section, Price,
                         QStringLiteral(" x ") + N(market, 3, 2) + QStringLiteral(" x ") + N(location, 3, 2), result);
  return result;
}

// Upper bounds are inclusive: exactly 2 is in the middle class and exactly 1 in the last branch.
// That branch also takes ratios below 1, including the 0 that ComputeStoreyRatio passes when no
// ground-floor area is known. A ratio of 2.3 is worth 0.02 from 450/2012 on and 0 before.
void GetStoreyCountClass(const TDataOddilu &Section, QString &ClassText, double &ClassValue, double StoreyRatio) {
  ClassText.clear();
  const bool fromOne = IsDecreeAtLeast(Section, kDecree450of2012);
  if (StoreyRatio > 2) {
    ClassText = fromOne ? QStringLiteral("III. Podlažnost > 2") : QStringLiteral("I. Podlažnost > 2");
    ClassValue = fromOne ? 0.02 : 0;
  } else if (StoreyRatio > 1) {
    ClassText = QStringLiteral("II. Podlažnost více jak 1 do 2 včetně");
    ClassValue = 0.01;
  } else {
    ClassText = fromOne ? QStringLiteral("I. Podlažnost = 1") : QStringLiteral("III. Podlažnost = 1");
    ClassValue = fromOne ? 0 : 0.02;
  }
}

// Floor areas are added up once in total and once for the first above-ground floor, and their
// quotient is classed. Areas of 100 on that floor and 80 above it give 180 / 100 = 1.8, class II
// and a value of 0.01.
double ComputeStoreyRatio(const TDataOddilu &Section, int Position, QString &Text, QString &ClassText) {
  TVAIOEngine &e = Engine();
  double total = 0, ground = 0;
  const int rows = StoredListCount(e, kBuiltUpAreaTableIdent, 0);
  for (int row = 1; row < rows; ++row) {
    if (e.ReadText(kBuiltUpAreaTableIdent, QString(), 3, row).isEmpty())
      continue;
    const double area = RoundToDecimals(2, e.ReadDouble(kBuiltUpAreaTableIdent, 0.0, 3, row));
    total += area;
    // Column 0 holds the floor, with 0 for the first above-ground one. The default of -1 keeps a
    // row with no floor stored out of the ground area, while it still counts in the total.
    if (e.ReadDouble(kBuiltUpAreaTableIdent, -1.0, 0, row) == 0)
      ground += area;
  }
  // An empty area table stays silent; the warning is for areas that are entered without any on the
  // ground floor. The ratio is then set to 0 instead of dividing by zero.
  if (FloatsDiffer(total, 0) && ground == 0)
    WarnAboutItem(QStringLiteral("není určena zastavěná plocha 1.\u00a0NP !"), tzChyba, Position);
  Text = N(total, 2, 2) + U(2, Section) + QStringLiteral(" / ") + N(ground, 2, 2) + U(2, Section);
  const double ratio = ground == 0 ? 0 : total / ground;
  double value = 0;
  GetStoreyCountClass(Section, ClassText, value, ratio);
  Text += FloatsEqual(ratio, 1) ? QStringLiteral(" = 1") : QStringLiteral(" = ") + N(ratio, CalcPrecision, 2);
  return value;
}

// Age counts in whole years: 35.9 is taken as 35 and gives 1 - 35 x 0.005 = 0.825. Raise is added
// after the floor, so 90 years with a raise of 0.05 end at 0.65.
double ComputeAgeCoefficient(QString &Text, double Raise, double Age) {
  const int years = int(std::trunc(Age));
  double k = RoundToDecimals(3, 1 - years * kAgeStep);
  // Done before Text is built, so the printed result is the floor even where the printed formula
  // would give less.
  if (k < kAgeCoefficientFloor)
    k = kAgeCoefficientFloor;
  Text = QStringLiteral("1 - ") + N(kAgeStep, 3, 2) + QStringLiteral(" x ") + QString::number(years) +
         QStringLiteral(" = ") + N(k, 3, 2);
  if (FloatsDiffer(Raise, 0)) {
    k += Raise;
    Text += QStringLiteral(" (koeficient byl dále navýšen o hodnotu ") + N(Raise, 2, 2) + QLatin1Char(')');
  }
  return k;
}

// The kind comes from the engine's current table and not from a parameter, so the item has to be
// open already. Other kinds get the bare prefix without a number.
QString ConstructionIndexAnnexRef(const TDataOddilu &Section) {
  QString ref = QStringLiteral("příloha č.") + kNbsp;
  int annex = 0;
  switch (Engine().TableTag()) {
  case kGarageByPriceIndexKind:
    annex = 15;
    break;
  case kCottageByPriceIndexKind:
    annex = 14;
    break;
  case kFamilyHouseByPriceIndexKind:
    annex = 13;
    break;
  case kFlatByPriceIndexKind:
    annex = 16;
    break;
  default:
    return ref;
  }
  return ref + GetAnnexNumber(Section, annex) + QStringLiteral(", tabulka č.") + kNbsp + QLatin1Char('2');
}

// The item is opened to learn its kind before the table can be built. A kind that
// BuildConstructionTable does not know leaves the table empty; the other form then evaluates no
// rows and returns 0.
double ComputeConstructionIndexIV(const TDataOddilu &Section, int Position) {
  TPolePorovnavaci table;
  BuildConstructionTable(Section, OpenTableGetTag(Position), table);
  return ComputeConstructionIndexIV(Section, Position, table);
}

double ComputeConstructionIndexIV(const TDataOddilu &Section, int Position, const TPolePorovnavaci &Table) {
  TVAIOEngine &e = Engine();
  // Also makes the item's table the current one, on which the reads below depend.
  const int kind = OpenTableGetTag(Position);
  double age = GetAgeFromYearOrAge(Section, e.ReadDouble(kAgeIdent));
  // One identifier holds both a flag and a number, the latter being the year or age of the
  // reconstruction. Ten years since then make the age 10 + 15 = 25, whatever the building's own
  // age.
  if (e.ReadBoolean(kReconstructedIdent)) {
    const int reconstruction = GetAgeFromYearOrAge(Section, e.ReadDouble(kReconstructedIdent, 0.0));
    if (reconstruction <= kOldestReconstruction)
      age = reconstruction + kReconstructionAge;
    else
      WarnAboutItem(QStringLiteral("k rekonstrukci starší 50 let se nepřihlíží !"), tzVarovani, Position);
  }
  const double raise = e.ReadBoolean(kCoefficientSIdent, false) ? e.ReadDouble(kCoefficientSIdent, 0.0) : 0;

  Line(QString());
  Line(QStringLiteral("{BVýpočet indexu konstrukce a vybavení I{DV}}\t") + ConstructionIndexAnnexRef(Section),
       "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ");
  Line(QString());
  BeginReportTableKeepRow(Section, 2, {800}, false);
  Line(QStringLiteral("Znak\tkvalitativní pásmo\tV{Di}\t"), "\\pard\\tx600\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\t\t\t}"));
  BeginReportTableKeepRow(Section, 1, {800}, true);

  // Starting from 0 makes the first printed row show the type letter; starting from 1 leaves that
  // form out.
  int number = (kind == kFlatByPriceIndexKind || IsDecreeEarlierThan(Section, kDecree364of2010)) ? 1 : 0;
  const QString sep = ReportStyle.Tabulky ? QStringLiteral(" ") : QStringLiteral("\t");
  // No limit bounds the sum: it is the plain sum of the rows above the last,
  // whatever their order.
  double sum = 0, lastValue = 0, ageCoefficient = 0;
  QString storeyText, ageText;
  const int last = int(Table.TabPorovnavaci.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    QString tail = QStringLiteral("\t");
    if (i == last) {
      ageCoefficient = ComputeAgeCoefficient(ageText, raise, age);
      tail = QStringLiteral(" x ") + N(ageCoefficient, 3, 2) + sep + QStringLiteral("{H*)}");
    }
    QString bandText, choiceText;
    QByteArray justification;
    double value = 0;
    if (EvaluateIndexCharacteristic(e, Table, kConstructionCharacteristicsIdent, i, bandText, value, justification,
                                    choiceText)) {
      const QString &name = Table.TabPorovnavaci[size_t(i)].NazevZnaku;
      // Tested on the table index and not on the printed number, which may start at 0 or 1 and
      // passes over rows not in force.
      const bool storey = kind == kFamilyHouseByPriceIndexKind && i == kStoreyRow;
      if (storey) {
        value = ComputeStoreyRatio(Section, Position, storeyText, bandText);
        tail = sep + QStringLiteral("{Ha)}");
      } else {
        // A band the stored choice does not name, or one without a value,
        // would otherwise count silently as band I or as 0.
        const QString warning =
            StoredBandWarning(CheckStoredBand(e, Table, kConstructionCharacteristicsIdent, i), name);
        if (!warning.isEmpty())
          WarnAboutItem(warning, tzChyba, Position);
        WarnIfBandNotChosen(e, Table, kConstructionCharacteristicsIdent, i, Position);
      }
      const QString characteristic = QString::number(number) + QStringLiteral(".\t") +
                                     FormatIndexCharacteristicLine(name, bandText, 75, 2) + QLatin1Char('\t');
      // The letter is shown instead of the value, but the value still enters the sum below.
      if (number == 0) {
        Line(characteristic + EscapeMarkupText(TypeLetter(choiceText)) + QLatin1Char('\t'),
             "\\pard\\tx600\\tx1200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
        if (choiceText.isEmpty())
          WarnAboutItem(QStringLiteral("ve výpočtu indexu konstrukce a vybavení Iv není vyplněn znak 0 !"), tzChyba,
                        Position);
      } else {
        Line(characteristic + N(value, CalcPrecision, 2) + tail,
             "\\pard\\tx600\\tx1200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
      }
      if (!justification.isEmpty())
        WriteUserRichText(justification, true);
      ++number;
      // A last row that is not in force leaves lastValue at 0, and the index then comes out as 0.
      if (i == last)
        lastValue = value;
      else
        sum += value;
    }
    // The total stands above the last row also when the row before it is not in force.
    if (i == last - 1)
      WriteIndexTableTotal(Section, sum);
  }
  EndReportTable();
  if (!storeyText.isEmpty())
    Line(QStringLiteral("\r{Ha) }") + storeyText + QStringLiteral("\t(podíl celkové ZP všech podlaží a ZP 1.") + kNbsp +
         QStringLiteral("NP)"));
  if (!ageText.isEmpty()) {
    if (storeyText.isEmpty())
      Line(QString());
    Line(QStringLiteral("{H*)} ") + ageText);
  }

  const double iv = RoundToDecimals(3, (1 + sum) * lastValue * ageCoefficient);
  Line(QString());
  Line(QStringLiteral("I{DV} = (1 + ") + E(sum) + QStringLiteral(") x ") + N(lastValue, CalcPrecision, 2) +
           QStringLiteral(" x ") + N(ageCoefficient, CalcPrecision, 2) + QStringLiteral(" = {B") +
           N(iv, CalcPrecision, 2) + QLatin1Char('}'),
       "\\pard\\tx1200\\tx4000\\f0 ");
  Line(QString(), kParStandard);
  return iv;
}

// One nonzero choice is enough to keep this silent; it speaks when both are 0.
void WarnBuildingPositionUnset(const TDataOddilu &Section, int Region, int Location, int Item) {
  if (Region == 0 && Location == 0 &&
      !SameNameIgnoringBlanks(SaleabilityAreaOf(Section).Name, QStringLiteral("Praha 1")))
    WarnAboutItem(QStringLiteral("není nastavena poloha !"), tzChyba, Item);
}

// Finds the entry that stands for the municipality, then lets Matches judge the chosen pair
// against it and the population. Matches has to hold a function, as calling an empty std::function
// throws.
void CheckBuildingPositionInCadastralArea(const TDataOddilu &Section, const QString &Region, const QString &Location,
                                          int Item, const TLocationMatch &Matches) {
  QString entry;
  if ((Section.Metodika == dpUredni && IsDecreeAtLeast(Section, kDecree441of2013)) ||
      Section.Metodika == dpSmernaHodnota) {
    entry = Section.NazevVyjmenovane;
    // The suffix is added before the Havířov test, whose entry replaces the whole text, suffix
    // included.
    if (Section.PouzitUpravy)
      entry += QStringLiteral(" do 1000000");
    // Havířov is valued as a place of its own although the decree names Karviná.
    if (SameNameIgnoringBlanks(Location, QStringLiteral("HAVÍŘOV")) &&
        SameNameIgnoringBlanks(Section.NazevVyjmenovane, QStringLiteral("KARVINÁ")))
      entry = QStringLiteral("HAVÍŘOV");
  } else {
    entry = SaleabilityAreaOf(Section).Name;
  }
  if (!Matches(Region, Location, entry, Section.PocetObyvatel))
    WarnAboutItem(QStringLiteral("poloha stavby neodpovídá zvolenému katastrálnímu území !"), tzChyba, Item);
}

// Leaves a table open on return: the caller writes the last row into it and must close it with
// EndReportTable.
void WriteIndexTableTotal(const TDataOddilu &Section, double Sum) {
  BeginReportTableByTabStops(Section, 2);
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Celkem\t{B") + E(Sum) + QStringLiteral("}\t"), kParPriceLine);
  EndReportTable();
  BeginReportTableKeepRow(Section, 1, {1600}, false);
  if (!ReportStyle.Tabulky)
    Line(QString());
}

// A kind not listed leaves Table as it came in, so a caller should pass an empty one.
void BuildConstructionTable(const TDataOddilu &Section, int Kind, TPolePorovnavaci &Table) {
  switch (Kind) {
  case kGarageByPriceIndexKind:
    BuildGarageTypeIndexBands(Table, Section);
    break;
  case kCottageByPriceIndexKind:
    BuildCottageTypeIndexBands(Table, Section);
    break;
  case kFamilyHouseByPriceIndexKind:
    BuildFamilyHouseTypeIndexBands(Table, Section);
    break;
  case kFlatByPriceIndexKind:
    BuildFlatTypeIndexBands(Table, Section);
    break;
  default:
    break;
  }
}
