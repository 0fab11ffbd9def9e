/*
 * Works out how much a building has worn in percent, prints the computation into the report and
 * returns the price lowered by that percentage. The percentage comes from a table of
 * constructions, from age against total life, or from an expert's estimate; the routes then meet
 * in ReducedPrice and WriteReducedPriceLine. With PriceWithoutWear set they print a single note
 * and return the price unchanged. CurrentBuildingAge outlives the call for a later reader, so the
 * analytic and linear routes store it before they can leave early. The table route takes its rows
 * through TAnalyticTableRows, which carries the name and share from row to row and so needs them
 * in ascending order.
 */
#include "engine/report/uOpotrebeni.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <algorithm>
#include <cmath>

// Stays as it was when the wear comes from WriteExpertWearEstimate or from a pond priced by
// estimate, since neither stores an age.
int CurrentBuildingAge = 0;

namespace {

using namespace ReportNotation;

using L = TAnalytikaRozvrzeni;

// A share text longer than this does not fit beside the values in the tab layout.
constexpr int kInlineShareTextLength = 24;

// Block numbers for FirstUseOrReferComputation. They must differ from each other and from those of
// other computations, or one explanation would count as the first use of another; they must also
// stay below kComputationBlockCount to be remembered.
constexpr int kLinearBlock = 0;
constexpr int kAnalyticBlock = 1;

TVAIOEngine &Engine() { return DM->IOEngine; }

int P() { return CalcPrecision; }

void WriteHead() {
  Line(QString());
  Line(QStringLiteral("{BVýpočet opotřebení}"), AddKeepWithNext(kParStandard));
  Line(QString());
}

// The one note of a price that leaves wear out; the price stays as it is.
double WithoutWear(double Price) {
  Line(QStringLiteral("Cena stavby je zjištěna bez vlivu opotřebení.\r"));
  return Price;
}

// Wear is in percent, not a fraction: a price of 1 000 000 with wear 40 gives 600 000. The result
// has two decimals whatever CalcPrecision says. Wear above 100 would turn the price negative, so
// callers limit it first.
double ReducedPrice(double Price, double Wear) { return RoundToDecimals(2, (100 - Wear) / 100 * Price); }

// Result is handed in, not computed again, so the printed amount is the one the caller returns.
// WearDecimals sets how exactly the wear is shown: the analytic method passes P() + 2,
// WriteLinearWear P(), the expert and pond methods 2. After is the paragraph prefix of the closing
// empty line.
void WriteReducedPriceLine(const TDataOddilu &Section, double Price, double Wear, double Result, int WearDecimals,
                           const QByteArray &After) {
  Line(QStringLiteral("Cena stavby po odpočtu opotřebení\t") + M(Price, P()) + U(0, Section) +
           QStringLiteral(" x (100") + U(7, Section) + QStringLiteral(" - ") + N(Wear, WearDecimals, 2) +
           U(7, Section) + QStringLiteral(") = {B") + M(Result, 2) + U(0, Section) + QLatin1Char('}'),
       kParPriceLine);
  Line(QString(), After);
}

// Writes nothing more once FirstUseOrReferComputation reports that the explanation already stands
// elsewhere in the report. ClosingPrefix formats the empty paragraph after the legend, so that
// what follows starts in the layout the caller needs.
void WriteLinearExplanation(const QByteArray &ClosingPrefix) {
  if (!FirstUseOrReferComputation(kLinearBlock, QStringLiteral("lineárního opotřebení"), kParStandard))
    return;
  Line(QStringLiteral("Výše opotřebení v procentech se zjistí lineární metodou podle vzorce"), kParStandard);
  Line(QString(), kParIndent);
  Line(QStringLiteral("B / C x 100,"));
  Line(QStringLiteral("kde"), AddKeepWithNext(kParLegend));
  Line(QStringLiteral("B\tskutečné stáří stavby,"), kParLegend);
  Line(QStringLiteral("C\tcelková předpokládaná životnost stavby."));
  Line(QString(), ClosingPrefix);
}

// The formula is set as a fraction over three lines, B above the dash and C below it, so these
// lines must stay together and in this order.
void WriteAnalyticExplanation(const TDataOddilu &Section) {
  if (!FirstUseOrReferComputation(kAnalyticBlock, QStringLiteral("opotřebení analytickou metodou"), kParStandard))
    return;
  Line(QStringLiteral("Výše opotřebení jednotlivých konstrukcí a vybavení v procentech se zjistí analytickou "
                      "metodou podle vzorce"),
       kParStandard);
  Line(QString(), kParIndent);
  Line(QStringLiteral("B"), AddKeepWithNext(kParIndent));
  Line(QStringLiteral("— x 100 x A,"));
  Line(QStringLiteral("C"), kParIndent);
  Line(QStringLiteral("kde"), AddKeepWithNext(kParLegend));
  // ConstructionShareStem gives an adjective without its ending; the "é" at the start of the next
  // literal completes it, so no space may come between them.
  Line(QStringLiteral("A\t") + ConstructionShareStem(Section) +
           QStringLiteral("é podíly konstrukcí a vybavení upravené podle skutečně zjištěného stavu "
                          "v\u00a0návaznosti na výpočet koeficientu vybavení K{D4},"),
       kParLegend);
  Line(QStringLiteral("B\tskutečné stáří jednotlivých konstrukcí a vybavení,"));
  Line(QStringLiteral("C\tpředpokládaná celková životnost příslušné konstrukce a vybavení."));
  Line(QString(), kParStandard);
}

// Wear W of the linear method from age B and further life F (both whole
// years), cut to MaxWear with the footnote mark; writes the formula line.
double WriteLinearWearLine(const TDataOddilu &Section, double B, double F, double MaxWear, bool AdviseAnalytic,
                           int Item) {
  const double life = B + F;
  // Age 40 with further life 60 gives 40 / 100 x 100 = 40. A total life of zero yields no wear
  // instead of a division by zero.
  double wear = life > 0 ? RoundToDecimals(P(), B / life * 100) : 0;
  // The advice compares the wear before it is cut to MaxWear; after the cut a limit of 80 or 85
  // could hide it. Wear of 83 warns under decrees from 178/1994 up to 127/1999, but not from
  // 127/1999 on, where the threshold is 85. Earlier decrees give no advice, nor do items whose
  // table lacks kAnalyticMethodIdent.
  if (AdviseAnalytic && IsDecreeAtLeast(Section, kDecree178of1994) &&
      ((FloatGreater(wear, 80) && IsDecreeEarlierThan(Section, kDecree127of1999)) ||
       (FloatGreater(wear, 85) && IsDecreeAtLeast(Section, kDecree127of1999))) &&
      Engine().IdentExists(kAnalyticMethodIdent, itInteger))
    WarnAboutItem(QStringLiteral("z důvodu vysoké míry opotřebení by pro jeho určení měla být použita analytická "
                                 "metoda !"),
                  tzChyba, Item);
  QString mark;
  // With age 90, further life 10 and MaxWear 85 the line reads 90 / 100 x 100 = 85 with the mark,
  // and the footnote below explains why the printed result differs from the formula.
  if (wear > MaxWear) {
    wear = MaxWear;
    mark = QStringLiteral("{H *)}");
  }
  Line(QStringLiteral("Opotřebení\t") + N(B, 0, 2) + QStringLiteral(" / ") + N(life, 0, 2) + QStringLiteral(" x 100") +
       U(7, Section) + QStringLiteral(" = {B") + N(wear, P(), 2) + mark + U(7, Section) + QStringLiteral("}\r"));
  if (!mark.isEmpty())
    Line(QStringLiteral("{H*)} byla použita maximální stanovená hodnota\r"));
  return wear;
}

// A negative further life counts as zero, so the total life cannot fall below the age; the rest is
// rounded to whole years.
double FurtherLife(double Value) { return RoundToDecimals(0, std::max(Value, 0.0)); }

// Cuts the fraction off without rounding: 59.9 becomes 59.
int WholeYears(double Value) { return int(std::trunc(Value)); }

} // namespace

// ---------------------------------------------------------------- the analytic table

TAnalyticTableRows::TAnalyticTableRows(TVAIOEngine &Engine) : FEngine(Engine) {
  // The count includes the header row, hence the loop from 1; element 0 stays zero and is not
  // consulted. A negative count is treated as an empty table. The number is read from the name
  // column, and zero there marks a further part of the construction above.
  const int count = StoredListCount(Engine, kAnalyticTableIdent, 0);
  FNumbers.resize(std::max(count, 0));
  for (int r = 1; r < count; ++r)
    FNumbers[r] = Engine.ReadDouble(kAnalyticTableIdent, 0.0, L::kSloupecNazev, r);
}

// Walks up to the numbered row, then counts the zero rows below it. With numbers 1, 0, 0, 2 in
// rows 1 to 4, rows 1 to 3 return 3 and row 4 returns 1. Row must lie between 1 and Count() - 1;
// the walk up stops at row 1 even when that row has no number.
int TAnalyticTableRows::GroupSize(int Row) const {
  int first = Row;
  while (first > 1 && FNumbers[first] == 0)
    --first;
  int size = 1;
  while (first + size < FNumbers.size() && FNumbers[first + size] == 0)
    ++size;
  return size;
}

// Call it once for each row, from row 1 upwards: a row numbered 0 takes its share from FShare,
// left there by the last numbered row. It may write a line of its own, so the caller must print
// the returned text before asking for the next row.
QString TAnalyticTableRows::BeginRow(int Row, double &Share) {
  QString text = QStringLiteral("\t\t");
  if (FNumbers[Row] != 0) {
    QString name = EscapeMarkupText(FEngine.ReadText(kAnalyticTableIdent, QString(), L::kSloupecNazev, Row));
    // Splits "1. Name" at the first ". " into two columns, the number and the name.
    const qsizetype stop = name.indexOf(QStringLiteral(". "));
    if (stop >= 0)
      name.replace(stop, 2, QStringLiteral(".\t"));
    // The lone tab replaces the one between number and name, so the share still lands in its
    // column when a name repeats.
    if (name == FLastName)
      name = QStringLiteral("\t");
    else
      FLastName = name;
    const QString shareText = FEngine.ReadText(kAnalyticTableIdent, QString(), L::kSloupecObjem, Row);
    const QString nameAndShare = name + QLatin1Char('\t') + EscapeMarkupText(shareText);
    // A construction split into several parts gets its name and share on a separate line even when
    // short, because the line of each part then shows that part's fraction. The length limit
    // applies to the tab layout alone.
    if ((StylTabulky.RadekTabulky || shareText.size() <= kInlineShareTextLength) && GroupSize(Row) == 1)
      text = nameAndShare;
    else
      WriteMarkupLine(nameAndShare, QByteArray());
    FShare = FEngine.ReadDouble(kAnalyticTableIdent, 0.0, L::kSloupecObjem, Row);
  }
  Share = FShare;
  return text;
}

// ---------------------------------------------------------------- the operations

double WriteAnalyticWear(const TDataOddilu &Section, bool WriteResultLine, double Price) {
  TVAIOEngine &engine = Engine();
  // Also without wear: the monument writer must not read an earlier item's age.
  CurrentBuildingAge = GetAgeFromYearOrAge(Section, engine.ReadDouble(kAgeIdent, 0.0));
  if (PriceWithoutWear)
    return WithoutWear(Price);
  WriteHead();
  WriteAnalyticExplanation(Section);

  BeginReportTableKeepRow(Section, 2, {600}, false);
  const bool realTable = StylTabulky.RadekTabulky;
  const QByteArray headerPrefix = realTable
                                      ? "\\pard\\qj\\tx600\\tx3600\\tqr\\tx7000\\tqr\\tx7600\\tx7600\\tqr\\tx8800\\f0 "
                                      : "\\pard\\qj\\tx600\\tx3600\\tqr\\tx6600\\tqr\\tx7200\\tx7600\\tqr\\tx8800\\f0 ";
  // In the tab layout the rows have a decimal tab at 7800 where the heading has a plain one at
  // 7600, so the wear figures line up on the decimal point. The total uses the same stop and falls
  // under them; moving one means moving the other.
  const QByteArray rowPrefix =
      realTable ? "\\pard\\qj\\tx600\\tx3600\\tqr\\tx7000\\tqr\\tx7600\\tx7600\\tqr\\tx8800\\f0 "
                : "\\pard\\qj\\tx600\\tx3600\\tqr\\tx6600\\tqr\\tx7200\\tqdec\\tx7800\\tqr\\tx8800\\f0 ";
  const QByteArray totalPrefix =
      realTable ? "\\pard\\qj\\tx7600\\tqr\\tx8800\\f0 " : "\\pard\\qj\\tqdec\\tx7800\\tqr\\tx8800\\f0 ";

  Line(QStringLiteral("Pol.\tnázev konstrukce,\tA\tB\tC\topotřebení\t"), headerPrefix);
  Line(QStringLiteral("{Učíslo\tvybavení\t\t\t\t") + UnitSuffix(7, Section, true) + QStringLiteral("\t}"));

  // Parts are fractions of 1, so two more decimals keep them as exact as a percentage with P()
  // decimals.
  const int p2 = P() + 2;
  TAnalyticTableRows rows(engine);
  double total = 0;
  for (int r = 1; r < rows.Count(); ++r) {
    double share = 0;
    QString text = rows.BeginRow(r, share);
    const double part = RoundToDecimals(p2, engine.ReadDouble(kAnalyticTableIdent, 0.0, L::kSloupecCast, r));
    // Share A is in percent and the part a fraction: share 20 and part 0.5 make 10 percent of the
    // building.
    const double percentOfBuilding = share * part;
    const int age = GetAgeFromYearOrAge(Section, engine.ReadDouble(kAnalyticTableIdent, 0.0, L::kSloupecStari, r));
    const double lifeValue = engine.ReadDouble(kAnalyticTableIdent, 0.0, L::kSloupecCelkova, r);
    // The same column holds either a total life in years or, typed with "%", an estimate of the
    // wear itself; the number alone cannot tell them apart, so the text is examined.
    const bool estimate =
        engine.ReadText(kAnalyticTableIdent, QString(), L::kSloupecCelkova, r).contains(QLatin1Char('%'));
    double wear = 0;
    double estimated = 0;
    int life = 0;
    if (estimate) {
      // The estimate is a fraction limited to 1: 0.6 of a row that makes up 10 percent of the
      // building adds 6 to the total.
      estimated = std::min(RoundToDecimals(p2, lifeValue), 1.0);
      wear = estimated * percentOfBuilding;
    } else {
      life = WholeYears(lifeValue);
      // Age 30 of life 60 in a row making up 10 percent adds 5. A life of zero adds nothing and
      // avoids the division.
      wear = life != 0 ? age / double(life) * percentOfBuilding : 0;
    }
    if (rows.GroupSize(r) > 1)
      text += QStringLiteral("x ") + N(part, p2, 0) + U(7, Section);
    // Rows whose construction has no share print dashes in place of age and life.
    if (!estimate)
      text += share > 0 ? QLatin1Char('\t') + QString::number(age) + QLatin1Char('\t') + QString::number(life) +
                              QLatin1Char('\t') + N(wear, p2, 2)
                        : QStringLiteral("\t-\t-\t") + N(wear, p2, 2);
    else
      text += share > 0 ? QLatin1Char('\t') + QString::number(age) + QLatin1Char('\t') + N(estimated * 100, P(), 0) +
                              U(7, Section) + QLatin1Char('\t') + N(wear, P(), 2)
                        : QStringLiteral("\t-\t-\t") + N(wear, P(), 2);
    Line(text + QLatin1Char('\t'), rowPrefix);
    total += wear;
  }

  // Rows are summed unrounded and rounded once here, so the printed row values may not add up
  // exactly to the printed total. The limit of 100 keeps the price from going below zero.
  const double wear = RoundToDecimals(p2, std::min(total, 100.0));
  BeginReportTable(Section, 2, {});
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Opotřebení celkem\t{B") + N(wear, p2, 2) + U(7, Section) + QStringLiteral("}\t"), totalPrefix);
  EndReportTable();
  Line(QString(), kParStandard);

  const double result = ReducedPrice(Price, wear);
  if (WriteResultLine)
    WriteReducedPriceLine(Section, Price, wear, result, p2, kParStandard);
  return result;
}

// The text of the further life chooses the method: a "%" in it means an estimate, otherwise it is
// read as years.
double WriteLinearWear(const TDataOddilu &Section, int Item, bool WriteResultLine, double Price, double MaxWear) {
  TVAIOEngine &engine = Engine();
  if (PriceWithoutWear) {
    // The monument writer reads the age after every pricing of its building.
    CurrentBuildingAge = GetAgeFromYearOrAge(Section, engine.ReadDouble(kAgeIdent, 0.0));
    return WithoutWear(Price);
  }
  const double ageValue = ReadFieldNumber(engine, TStariRozvrzeni::Stari);
  const double furtherLifeValue = ReadFieldNumber(engine, TStariRozvrzeni::Dalsi);
  const int age = GetAgeFromYearOrAge(Section, ageValue);
  CurrentBuildingAge = age;
  WriteHead();

  QString ageText;
  FormatBuildingAge(Section, QString(), ageText, ageValue);
  double wear = 0;
  if (!ReadFieldText(engine, TStariRozvrzeni::Dalsi).contains(QLatin1Char('%'))) {
    WriteLinearExplanation(kParColumns);
    const double furtherLife = FurtherLife(furtherLifeValue);
    Line(QStringLiteral("Stáří stavby\t") + ageText, "\\pard\\qj\\tx1200\\f0 ");
    Line(QStringLiteral("Životnost\t{B") + N(age + furtherLife, 0, 2) + QLatin1Char('}') +
         YearsWordCz(WholeYears(age + furtherLife)));
    wear = WriteLinearWearLine(Section, age, furtherLife, MaxWear, true, Item);
  } else {
    // A typed 35 % arrives as 0.35 and becomes 35. Unlike the computed wear, it is limited to 100
    // and not to MaxWear; exceeding MaxWear brings just the warning.
    wear = std::min(RoundToDecimals(P(), furtherLifeValue) * 100, 100.0);
    WarnExpertWearAboveMaximum(Item, wear, MaxWear);
    Line(QStringLiteral("Stáří stavby\t") + ageText, "\\pard\\qj\\tx3000\\f0 ");
    Line(QStringLiteral("Odborný odhad opotřebení\t{B") + N(wear, P(), 2) + QLatin1Char('}') + U(7, Section) +
         QLatin1Char('\r'));
  }

  const double result = ReducedPrice(Price, wear);
  if (WriteResultLine)
    WriteReducedPriceLine(Section, Price, wear, result, P(), kParValues);
  return result;
}

// An estimate equal to MaxWear gives no warning. The estimate itself is left alone, so the caller
// goes on with the higher figure.
void WarnExpertWearAboveMaximum(int Item, double Estimate, double MaxWear) {
  if (FloatGreater(Estimate, MaxWear))
    WarnAboutItem(QStringLiteral("odborný odhad opotřebení je vyšší než je maximální stanovená hodnota (") +
                      N(MaxWear, 0, 2) + QStringLiteral("\u00a0%) !"),
                  tzVarovani, Item);
}

// The line of the reduced price is requested from WriteLinearWear, so the report shows the price
// before the correction. For example, 100 000 with wear 85 gives 15 000; with a material value of
// 20 000 the sentence follows and 20 000 is returned. A price without wear is not raised.
double ApplyMaterialValueFloor(const TDataOddilu &Section, int Item, double Price, double MaxWear,
                               double MaterialValue) {
  double result = WriteLinearWear(Section, Item, true, Price, MaxWear);
  if (!PriceWithoutWear && IsDecreeEarlierThan(Section, kDecree540of2002) && result < MaterialValue) {
    result = MaterialValue;
    // "potřebení" is the wording of the printed reports.
    Line(QStringLiteral("Cena stavby po odpočtu potřebení nesmí klesnout pod hodnotu materiálu, po korekci je "
                        "tedy cena stavby rovna {B") +
         M(MaterialValue, P()) + U(0, Section) + QStringLiteral("}.\r"));
  }
  return result;
}

// Here the stored number is already in percent, so 35 means 35, unlike the fractions of the linear
// and pond estimates. Values over 100 count as 100, and a missing one as no wear.
double WriteExpertWearEstimate(const TDataOddilu &Section, double Price) {
  if (PriceWithoutWear)
    return WithoutWear(Price);
  WriteHead();
  const double wear = std::min(Engine().ReadDouble(kExpertWearIdent, 0.0), 100.0);
  Line(QStringLiteral("Odborný odhad opotřebení\t{B") + N(wear, P(), 2) + QLatin1Char('}') + U(7, Section),
       kParStandard);
  Line(QString());
  const double result = ReducedPrice(Price, wear);
  WriteReducedPriceLine(Section, Price, wear, result, 2, kParValues);
  return result;
}

// Reads nothing from the item's table for age or life; the caller supplies both. MaxWear limits
// the computed wear, while an estimate such as 0.35 becomes 35 and is held to 100 without a
// warning.
double WriteLinearWearForPonds(const TDataOddilu &Section, bool IsEstimate, double Price, double Age,
                               double FurtherLifeOrEstimate, double MaxWear) {
  const double age = RoundToDecimals(0, Age);
  // Set before the without-wear check for the same reason as in the analytic method.
  if (!IsEstimate)
    CurrentBuildingAge = WholeYears(age);
  if (PriceWithoutWear)
    return WithoutWear(Price);
  WriteHead();

  double wear = 0;
  if (!IsEstimate) {
    WriteLinearExplanation(kParStandard);
    const double furtherLife = FurtherLife(FurtherLifeOrEstimate);
    Line(QStringLiteral("Stáří stavby\t{B") + N(age, 0, 2) + QLatin1Char('}') + YearsWordCz(WholeYears(age)),
         kParColumns);
    Line(QStringLiteral("Životnost\t{B") + N(age + furtherLife, 0, 2) + QLatin1Char('}') +
         YearsWordCz(WholeYears(age + furtherLife)));
    // False turns off the advice to use the analytic method, which is why -1 can stand in for the
    // item's position.
    wear = WriteLinearWearLine(Section, age, furtherLife, MaxWear, false, -1);
  } else {
    wear = std::min(RoundToDecimals(P(), FurtherLifeOrEstimate) * 100, 100.0);
    Line(QStringLiteral("Stáří stavby\t\t") + N(Age, 0, 2) + YearsWordCz(WholeYears(Age)));
    Line(QStringLiteral("Odborný odhad opotřebení\t") + N(wear, P(), 2) + U(7, Section) + QLatin1Char('\r'));
  }

  const double result = ReducedPrice(Price, wear);
  WriteReducedPriceLine(Section, Price, wear, result, 2, kParValues);
  return result;
}
