/*
 * Prices a rental building from its annual rent and writes the report along the way.
 * PriceRentalHouseByDecree maps the decree to one of five periods, prices the referenced cost item
 * where needed, and passes rent and cost to that period's income method; the ownership share comes
 * last. Period C ignores the cost price, D uses it just for deductions, A and B average the two
 * prices, and E combines them by coefficient tables. Pricing a referenced item opens other tables,
 * so the rental item's table must be reopened before its fields are read again.
 */
#include "engine/buildings/uNajemniStavba.h"

#include "decree/uPredpisy.h"
#include "engine/market/uVynosoveBloky.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRocniNajemne.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZlomek.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <algorithm>
#include <cmath>

using namespace ReportNotation;

namespace {

using L = TNajemniRozvrzeni;

constexpr char kParRate[] = "\\pard\\qj\\tx3000\\f0 ";
// Font sizes in RTF are half-points: a heading is set in 12 pt, and the prefix after it goes back
// to 10 pt.
constexpr char kParHeading[] = "\\pard\\qj\\f0\\fs24 ";
constexpr char kParAfterHeading[] = "\\pard\\qj\\f0\\fs20 ";
// The footnote mark put behind an amount that a limit has replaced. The income methods keep it in
// a string that starts empty, so a non-empty string also tells them to write the footnote.
constexpr char kMark[] = "{H *)}";

TVAIOEngine &Engine() { return DM->IOEngine; }
QString Money(double Value, const TDataOddilu &Section) { return M(Value, 2) + U(kUnitCrowns, Section); }
QString Num(double Value) { return N(Value, 2, 2); }
QString Pct(double Value, const TDataOddilu &Section) { return Num(Value) + U(kUnitPercent, Section); }
// Money is rounded to 2 decimals, mostly at the moment it is read or derived, so that the printed
// operands are the ones used.
double Round2(double Value) { return RoundToDecimals(2, Value); }

enum class TPeriod { A, B, C, D, E };

// The tests run from the oldest decree, and each relies on the previous ones having failed. Mind
// the boundaries: 279/1997 itself is already B and 338/2001 already C, but 325/2002 is still C and
// 640/2004 still D.
TPeriod PeriodInForce(const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree279of1997))
    return TPeriod::A;
  if (IsDecreeEarlierThan(Section, kDecree338of2001))
    return TPeriod::B;
  if (!IsDecreeLaterThan(Section, kDecree325of2002))
    return TPeriod::C;
  if (!IsDecreeLaterThan(Section, kDecree640of2004))
    return TPeriod::D;
  return TPeriod::E;
}

// A sub-heading with the next section letter.
void Heading(QChar &Letter, const QString &Text) {
  Line(QString(), kParStandard);
  Line(QStringLiteral("{B") + Letter + QStringLiteral(". ") + Text + QStringLiteral("}"), kParHeading);
  // Letter is the caller's variable, so the next heading continues the sequence, B after A,
  // whichever method writes it.
  Letter = QChar(Letter.unicode() + 1);
  Line(QString(), kParAfterHeading);
}

// A reference that names neither a section nor an existing item.
bool ReferenceMissing(int Reference) {
  // A reference to a section is accepted here without checking whether the section holds any
  // items; only other references are looked up as item tables.
  if (RefToSectionID(Reference) >= 0)
    return false;
  return Reference < 0 || Engine().FindTableByID(Reference) < 0;
}

void WriteCostLine(double CN, const TDataOddilu &Section) {
  Line(QString(), kParStandard);
  // The decree changes only the label; the amount is the same CN in both cases.
  if (IsDecreeBetween295of1995And441of2013(Section))
    Line(QStringLiteral("Nákladová cena CN (bez K{Dp})\t{B") + Money(CN, Section) + QStringLiteral("}"), kParPriceLine);
  else
    Line(QStringLiteral("Cena zjištěná nákladovým způsobem CN\t{B") + Money(CN, Section) + QStringLiteral("}"),
         kParPriceLine);
  Line(QString(), kParStandard);
}

struct TCostPart {
  // CN is the cost price that is printed, averaged or combined.
  double CN = 0;
  // The cost price from a second run with one more switch set. It is the base of the upkeep costs
  // in period D and of the depreciation limit in periods A and B.
  double CNw = 0;
  // Position and SectionId say where the cost price came from; -1 means none. Period E needs them
  // to look for certain building codes behind the price.
  int Position = -1;
  int SectionId = -1;
};

TCostPart WriteCostPart(int Position, QChar &Letter, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  TCostPart cost;
  // Turns the heading on for the referenced item, whatever the switch was set to before.
  WriteNextItemHeading = true;
  const int reference = ReadFieldInteger(e, L::ReferenceCN);
  cost.SectionId = RefToSectionID(reference);
  cost.Position = reference >= 0 ? e.FindTableByID(reference) : -1;
  // Read before another table is opened, because the flag is needed again after the nested
  // computation.
  const bool show = ReadFieldChecked(e, L::VypocetOddilu);
  // For decrees later than 127/1999 and earlier than 338/2001 a flat can't be priced by this
  // combination. CN and CNw then stay 0, an error is reported and the method returns before its
  // heading, so the income part gets the letter A. The kind test opens the referenced table, which
  // is why both ways out of it reopen the rental item.
  if (cost.Position >= 0 && OpenTableGetTag(cost.Position) == kFlatKind &&
      IsDecreeLaterThan(Section, kDecree127of1999) && IsDecreeEarlierThan(Section, kDecree338of2001)) {
    OpenTableGetTag(Position);
    Line(QStringLiteral("Ve znění této vyhlášky není možné byt či nebytový prostor oceňovat kombinací nákladového a "
                        "výnosového způsobu...\r"));
    WarnAboutItem(QStringLiteral("ve znění této vyhlášky není možné byt či nebytový prostor oceňovat kombinací "
                                 "nákladového a výnosového způsobu !"),
                  tzChyba, Position);
    WriteCostLine(cost.CN, Section);
    return cost;
  }
  OpenTableGetTag(Position);
  // A missing item does not end the pricing; the user is told that the cost price counts as 0.
  if (ReferenceMissing(reference))
    WarnAboutItemAlways(QStringLiteral("Položka pro zjištění nákladové ceny nájemní stavby není zadána nebo již "
                                       "neexistuje, nákladová cena činí 0 Kč !"),
                        tzVarovani, Position);
  Heading(Letter, QStringLiteral("Zjištění ceny nákladovým způsobem"));
  {
    // Lives to the end of this block, so it covers the nested computation with its dashed titles
    // but not the cost line written below.
    TAuxiliaryComputation colour;
    if (show)
      WriteDashedTitle(QStringLiteral("{B Výpočet nákladové ceny stavby }"), 360);
    cost.CN = PriceReferencedItem(reference, show, true);
    // The second run is asked for without its report text and serves the deductions of periods A,
    // B and D. From 617/2006 on CNw stays 0, and the method of period E does not read it.
    if (IsDecreeEarlierThan(Section, kDecree617of2006))
      cost.CNw = PriceReferencedItem(reference, false, true, true);
    // The nested runs have moved to other tables; the caller goes on reading the rental item's
    // fields.
    OpenTableGetTag(Position);
    if (show) {
      WriteDashedTitle(QStringLiteral("{B Konec výpočtu nákladové ceny stavby }"), 400);
      Line(QString(), kParColumns);
    }
  }
  WriteCostLine(cost.CN, Section);
  return cost;
}

void WriteUserNote(const TLayoutEntry &Entry) {
  // The note is stored compressed. An empty field ends the method, so nothing is unpacked or
  // written for it.
  const QByteArray stored = ReadFieldString(Engine(), Entry);
  if (stored.isEmpty())
    return;
  QByteArray text;
  DecompressText(stored, text);
  WriteUserRichText(text, false);
}

// The price of the land item, as a nested computation.
double PriceRentalHouseLand(int Position) {
  TVAIOEngine &e = Engine();
  TAuxiliaryComputation colour;
  // Decides both whether the nested report is shown and whether it gets a dashed title in front.
  const bool show = ReadFieldChecked(e, L::VypocetPozemku);
  if (show) {
    Line(QString(), kParStandard);
    WriteDashedTitle(QStringLiteral("{B Výpočet ceny pozemku }"), 400);
  }
  WriteNextItemHeading = true;
  const int reference = ReadFieldInteger(e, L::ReferencePozemek);
  // As with the cost price, a missing land item is only warned about, and the computation
  // continues.
  if (ReferenceMissing(reference))
    WarnAboutItemAlways(QStringLiteral("Položka pro zjištění ceny pozemku nájemní stavby není zadána nebo již "
                                       "neexistuje, cena pozemku činí 0 Kč !"),
                        tzVarovani, Position);
  const double price = PriceReferencedItem(reference, show);
  // Has to come before the next line, which reads a field of the rental item again to decide about
  // the closing title.
  OpenTableGetTag(Position);
  if (ReadFieldChecked(e, L::VypocetPozemku)) {
    WriteDashedTitle(QStringLiteral("{B Konec výpočtu ceny pozemku }"), 400);
    Line(QString(), kParStandard);
  }
  return price;
}

// The agreed land rent b or 5 % of the land price c; the other stays 0.
void WriteLandRentDeduction(int Position, double &b, double &c, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  b = 0;
  c = 0;
  // Unit 0 means that the field holds the agreed rent as an amount. Any other unit takes 5 % of
  // the price of the referenced land item, so land worth 1 000 000 gives c = 50 000. As one of b
  // and c stays 0, callers can subtract both without asking which applies.
  if (ReadFieldInteger(e, L::JednotkaPozemku) == 0) {
    b = Round2(ReadFieldNumber(e, L::DanPozemek));
    Line(QStringLiteral("Nájemné z pozemku\t{B") + Money(b, Section) + QStringLiteral("}"), kParRate);
    return;
  }
  const double p = PriceRentalHouseLand(Position);
  Line(QStringLiteral("5\u00a0% z ceny pozemku\t") + Money(p, Section) + QStringLiteral(" x 5") +
           U(kUnitPercent, Section) + QStringLiteral(" = {B") + Money(0.05 * p, Section) + QStringLiteral("}"),
       kParRate);
  c = 0.05 * p;
}

// CV = N / p x 100; a rate of 0 is warned about and gives 0.
double Capitalise(int Position, double N, double p) {
  // The callers round the rate to 2 decimals first, so an entered rate that rounds to 0.00 also
  // ends here instead of dividing by zero.
  if (p == 0) {
    WarnAboutItemAlways(QStringLiteral("Míra kapitalizace je nulová, cena zjištěná výnosovým způsobem činí 0 Kč !"),
                        tzVarovani, Position);
    return 0;
  }
  // The rate is a percentage, hence the factor of 100: a net rent of 60 000 at 5 % gives 1 200
  // 000.
  return Round2(N / p * 100);
}

void WriteExplanationE(int Pid, const TDataOddilu &Section) {
  Line(QStringLiteral("Cena zjištěná výnosovým způsobem se vypočte podle vzorce"), kParStandard);
  Line(QString(), kParIndent);
  WriteFractionFormula(QStringLiteral("CV = "), QStringLiteral("N"), QStringLiteral("{Up}"), QStringLiteral(" x 100,"));
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("CV\tcena zjištěná výnosovým způsobem,"));
  Line(QStringLiteral("N\troční nájemné snížené o\r"));
  Line(QStringLiteral("\ta)\u00a040") + U(kUnitPercent, Section) + QStringLiteral(","));
  if (IsDecreeAtLeast(Section, kDecree441of2013)) {
    Line(
        QStringLiteral("\tb)\u00a0nájemné z pozemku, je-li stavba samostatnou nemovitou věcí, popřípadě je-li součástí "
                       "práva stavby,"));
    Line(QStringLiteral("\tc)\u00a0o 5\u00a0% z ceny pozemku pokud nájemné z pozemku nebylo sjednáno, nebo pokud je "
                        "stavba součástí pozemku,"));
  } else if (Pid != kRentalHouseAndLandKind) {
    // Before 441/2013 these two points are written only for kinds whose land is deducted. For a
    // house valued together with its land IncomeE makes no such deduction, so the list ends with
    // point a).
    Line(QStringLiteral("\tb)\u00a0nájemné z pozemku, je-li jiného vlastníka,"));
    Line(QStringLiteral("\tc)\u00a05\u00a0% z ceny pozemku, nebylo-li nájemné z pozemku sjednáno nebo je-li stavba a "
                        "pozemek ve vlastnictví stejné právnické nebo fyzické osoby,"));
  }
  Line(QString());
  Line(QStringLiteral("{Up}\tmíra kapitalizace v procentech."));
  Line(QString(), kParStandard);
}

void WriteExplanationUpTo640(TPeriod Period, const TDataOddilu &Section) {
  Line(QStringLiteral("Cena zjištěná výnosovým způsobem se vypočte podle vzorce"), kParStandard);
  Line(QString(), kParIndent);
  if (Period == TPeriod::D) {
    // From 452/2003 the rate is written as the decimal i = 0.03, before that as u = 3 %. Only the
    // notation differs; IncomeD calculates with 0.03 in both cases.
    const bool from452 = IsDecreeAtLeast(Section, kDecree452of2003);
    WriteFractionFormula(QStringLiteral("C{DV} = "), QStringLiteral("N"), QStringLiteral("p"),
                         QStringLiteral(" x 100,"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("C{DV}\tcena zjištěná výnosovým způsobem,"));
    Line(QStringLiteral("N\troční nájemné snížené o\r"));
    Line(QStringLiteral("\ta)\u00a0roční nájemné z pozemku, je-li jiného vlastníka,"));
    Line(QStringLiteral("\tb)\u00a05 % z ceny pozemku,"));
    Line(QStringLiteral("\tc)\u00a0odpisy zjištěné podle vzorce\r"));
    // A row of eight em dashes serves as the fraction bar. The numerator and denominator lines
    // around it are aligned with spaces, so the three texts have to be changed together.
    const QString bar = QStringLiteral("\to = ") + QString(8, QChar(0x2014));
    if (from452) {
      Line(QStringLiteral("\t           CN x i"));
      Line(bar);
      Line(QStringLiteral("\t         (1 + i){H n} - 1\r"));
    } else {
      Line(QStringLiteral("\t           CN x u/100"));
      Line(bar);
      Line(QStringLiteral("\t         (1 + u/100){H n} - 1\r"));
    }
    Line(QStringLiteral("\tkde"));
    Line(QStringLiteral("\to\tvýše ročního odpisu,"));
    Line(QStringLiteral("\tCN\tcena stavby zjištěná nákladovým způsobem (bez K{Dp}),"));
    if (from452)
      Line(QStringLiteral("\ti\túroková míra setinná ") + Num(0.03) + QStringLiteral(","));
    else
      Line(QStringLiteral("\tu\túroková míra 3") + U(kUnitPercent, Section) + QStringLiteral(","));
    Line(QStringLiteral("\tn\tpředpokládaná další ekonomická životnost v letech, nejvýše však 30 let,\r"));
    Line(QStringLiteral("\td)\u00a0náklady na údržbu (") + N(0.5, 1, 2) + U(kUnitPercent, Section) +
         QStringLiteral(" - ") + N(1.0, 1, 2) + U(kUnitPercent, Section) +
         QStringLiteral(" z ceny stavby zjištěné nákladovým způsobem (bez opotřebení a K{Dp})),"));
    Line(QStringLiteral("\te)\u00a0náklady na správu podle účetní evidence,"));
    Line(QStringLiteral("\tf)\u00a0částku daně z nemovitosti, není-li stavba od daně osvobozena,"));
    Line(QStringLiteral("\tg)\u00a0částku pojistného, je-li nemovistost pojištěna,"));
    Line(QString());
    Line(QStringLiteral("p\tmíra kapitalizace v procentech."));
    Line(QString(), kParStandard);
    return;
  }
  WriteFractionFormula(QStringLiteral("CV = "), QStringLiteral("N"), QStringLiteral("p"), QStringLiteral(" x 100,"));
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("CV\tcena zjištěná výnosovým způsobem,"));
  // Period C describes a flat deduction of 20 %, periods A and B the separately entered costs,
  // matching the two branches of IncomeAToC.
  if (Period == TPeriod::C)
    Line(QStringLiteral("N\troční nájemné snížené o 20\u00a0% a případně o roční nájemné zaplacené z pozemku,"));
  else
    Line(QStringLiteral("N\troční nájemné snížené o roční částku daně z nemovitosti, roční částku zaplaceného "
                        "pojistného, průměrné roční odpisy a roční nájemné zaplacené z pozemku,"));
  Line(QStringLiteral("p\tmíra kapitalizace v procentech."));
  Line(QString(), kParStandard);
}

// Period D: the rent less land, depreciation, upkeep, administration, tax and insurance, kept at
// 40 % of the rent at least, is capitalised. The cost price enters only through depreciation and
// upkeep.
double IncomeD(int Position, double R, const TCostPart &Cost, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const double T = Round2(ReadFieldNumber(e, L::Dane));
  double b = 0, c = 0;
  WriteLandRentDeduction(Position, b, c, Section);
  // The upper bound is the 30 years stated in the explanation. The lower bound keeps the divisor
  // below from being 0, which a life of 0 years would cause. A life of 45 years is counted as 30,
  // an empty or zero one as 1.
  const double n = std::clamp(RoundToDecimals(0, ReadFieldNumber(e, L::Zivotnost)), 1.0, 30.0);
  // The yearly deposit that grows to CN in n years at 3 %. For CN = 1 000 000 and n = 30 it is 30
  // 000 / (1.03 to the 30th - 1), about 21 019.
  const double o = Round2(0.03 * Cost.CN / (std::pow(1.03, n) - 1));
  Line(QStringLiteral("Vypočtené odpisy\t(") + Money(Cost.CN, Section) + QStringLiteral(" x ") + Num(0.03) +
           QStringLiteral(") / ((1 + ") + Num(0.03) + QStringLiteral("){H ") + N(n, 0, 0) +
           QStringLiteral("} - 1) = {B") + Money(o, Section) + QStringLiteral("}"),
       kParRate);
  const double share = ReadFieldNumber(e, L::Opravy) / 100;
  // The base is CNw, not CN as for depreciation. With an entered 0.5 % the share is 0.005, and a
  // CNw of 1 000 000 gives 5 000.
  const double Uc = Round2(share * Cost.CNw);
  Line(QStringLiteral("Náklady na údržbu\t") + N(share, CalcPrecision, 2) + QStringLiteral(" x ") +
           Money(Cost.CNw, Section) + QStringLiteral(" = {B") + Money(Uc, Section) + QStringLiteral("}"),
       kParRate);
  const double S = Round2(ReadFieldNumber(e, L::Sprava));
  Line(QStringLiteral("Náklady na správu\t{B") + Money(S, Section) + QStringLiteral("}"), kParRate);
  Line(QStringLiteral("Částka daně z nemovitosti\t{B") + Money(T, Section) + QStringLiteral("}"), kParRate);
  const double I = Round2(ReadFieldNumber(e, L::Pojistne));
  Line(QStringLiteral("Částka pojistného\t{B") + Money(I, Section) + QStringLiteral("}\r"));
  // Both b and c are subtracted, since at most one of them differs from 0.
  double net = R - b - c - o - Uc - S - T - I;
  QString mark;
  // Costs may take at most 60 % of the rent. With a rent of 100 000 and costs of 75 000 the
  // remainder of 25 000 is raised to 40 000; a negative remainder is raised in the same way.
  if (0.4 * R > net) {
    net = Round2(0.4 * R);
    mark = QString::fromUtf8(kMark);
  }
  // The line prints the land deduction actually chosen, by the same test on the unit as in
  // WriteLandRentDeduction, and marks the result if the limit replaced it.
  Line(QStringLiteral("N = ") + Money(R, Section) + QStringLiteral(" - ") +
       Money(ReadFieldInteger(e, L::JednotkaPozemku) == 0 ? b : c, Section) + QStringLiteral(" - ") +
       Money(o, Section) + QStringLiteral(" - ") + Money(Uc, Section) + QStringLiteral(" - ") + Money(S, Section) +
       QStringLiteral(" - ") + Money(T, Section) + QStringLiteral(" - ") + Money(I, Section) + QStringLiteral(" = {B") +
       M(net, 2) + mark + U(kUnitCrowns, Section) + QStringLiteral("}"));
  Line(QString());
  if (!mark.isEmpty()) {
    // The two footnotes state one limit from opposite sides: costs of no more than 60 % leave no
    // less than 40 % of the rent.
    if (IsDecreeEarlierThan(Section, kDecree452of2003))
      Line(QStringLiteral("{H*)} celková výše nákladů snižujících nájemné nesmí být vyšší než 60") +
           U(kUnitPercent, Section) + QStringLiteral(" z ročního nájemného"));
    else
      Line(QStringLiteral("{H*)} roční nájemné upravené podle odst.\u00a04 nesmí být nižší než 40") +
           U(kUnitPercent, Section) + QStringLiteral(" z ročního nájemného"));
    Line(QString());
  }
  const double p = Round2(ReadFieldNumber(e, L::Mira));
  Line(QStringLiteral("Míra kapitalizace\t{B") + Pct(p, Section) + QStringLiteral("}"), kParRate);
  Line(QString(), kParStandard);
  const double cv = Capitalise(Position, net, p);
  Line(QString(), kParStandard);
  Line(QStringLiteral("Cena výnosová C{DV}\t") + Money(net, Section) + QStringLiteral(" / ") + Num(p) +
           QStringLiteral(" x 100 = {B") + Money(cv, Section) + QStringLiteral("}"),
       kParPriceLine);
  Line(QString(), kParStandard);
  // The income price is the whole result of period D; it is not averaged or combined with CN.
  return cv;
}

// Period C capitalises the rent after a flat deduction and returns that price. Periods A and B
// subtract the entered costs and then average the income price with the cost price, under a
// heading of their own.
double IncomeAToC(int Position, TPeriod Period, double R, const TCostPart &Cost, QChar &Letter,
                  const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  double net = 0;
  if (Period == TPeriod::C) {
    (void)ReadFieldNumber(e, L::Dane);
    const double landRent = Round2(ReadFieldNumber(e, L::DanPozemek));
    QString mark;
    // Works on net and mark of the enclosing block by reference, so net must hold the reduced rent
    // before the call. It raises net to 30 % of the rent and sets the mark when it does.
    const auto floor = [&] {
      if (0.3 * R > net) {
        net = Round2(0.3 * R);
        mark = QString::fromUtf8(kMark);
      }
    };
    if (landRent != 0) {
      Line(QStringLiteral("Roční nájemné zapl. z pozemku\t{B") + Money(landRent, Section) + QStringLiteral("}"),
           kParRate);
      Line(QString(), kParStandard);
      // With a rent of 100 000 and land rent of 60 000, 80 000 - 60 000 = 20 000 remains, which
      // floor then raises to 30 000.
      net = std::max(0.0, Round2(0.8 * R - landRent));
      floor();
      Line(QStringLiteral("N = ") + Money(R, Section) + QStringLiteral(" x 80") + U(kUnitPercent, Section) +
           QStringLiteral(" - ") + Money(landRent, Section) + QStringLiteral(" = {B") + M(net, 2) + mark +
           U(kUnitCrowns, Section) + QStringLiteral("}\r"));
    } else {
      // For a positive rent 80 % is above the 30 % limit, so the limit can only matter in the
      // branch with land rent.
      net = Round2(0.8 * R);
      floor();
      Line(QStringLiteral("N = ") + Money(R, Section) + QStringLiteral(" x ") + N(0.8, 1, 2) + QStringLiteral(" = {B") +
           M(net, 2) + mark + U(kUnitCrowns, Section) + QStringLiteral("}\r"));
    }
    if (!mark.isEmpty())
      Line(QStringLiteral("{H*)} celková výše odpočtu nesmí být vyšší než 70\u00a0% z ročního nájemného\r"));
  } else {
    const double T = Round2(ReadFieldNumber(e, L::Dane));
    Line(QStringLiteral("Roční částka daně z nemovitosti\t{B") + Money(T, Section) + QStringLiteral("}"), kParRate);
    const double I = Round2(ReadFieldNumber(e, L::Pojistne));
    Line(QStringLiteral("Roční částka zapl. pojistného\t{B") + Money(I, Section) + QStringLiteral("}"));
    double D = Round2(ReadFieldNumber(e, L::Odpisy));
    // The highest yearly depreciation as a share of CNw: 3.5 % under 127/1999 and 173/2000, 3 %
    // under 279/1997 and 4 % under the remaining decrees of periods A and B.
    const double limit = IsCurrentDecree(Section, kDecree127of1999) || IsCurrentDecree(Section, kDecree173of2000)
                             ? 0.035
                         : IsCurrentDecree(Section, kDecree279of1997) ? 0.03
                                                                      : 0.04;
    QString mark;
    // The entered depreciation is cut to the limit: with CNw = 1 000 000 and 3.5 %, an entry of 50
    // 000 becomes 35 000. When CNw is 0, as after a refused flat, a positive entry becomes 0.
    if (Round2(Cost.CNw * limit) < D) {
      D = Round2(Cost.CNw * limit);
      mark = QString::fromUtf8(kMark);
    }
    Line((IsCurrentDecree(Section, kDecree127of1999) ? QStringLiteral("Roční odpisy vedené v účetnictví\t{B")
                                                     : QStringLiteral("Roční odpisy\t{B")) +
         M(D, 2) + mark + U(kUnitCrowns, Section) + QStringLiteral("}"));
    if (!mark.isEmpty())
      Line(QStringLiteral("\r{H*)} pro odpisy byla použita maximální stanovená hodnota ") + N(limit * 100, 2, 0) +
           U(kUnitPercent, Section) + QStringLiteral(" nákladové ceny\r"));
    const double landRent = Round2(ReadFieldNumber(e, L::DanPozemek));
    Line(QStringLiteral("Roční nájemné zapl. z pozemku\t{B") + Money(landRent, Section) + QStringLiteral("}\r"));
    // Costs above the rent give 0, not a negative income. Unlike periods C and D, no percentage of
    // the rent is guaranteed here.
    net = std::max(0.0, R - T - I - D - landRent);
    Line(QStringLiteral("N = ") + Money(R, Section) + QStringLiteral(" - ") + Money(T, Section) +
         QStringLiteral(" - ") + Money(I, Section) + QStringLiteral(" - ") + Money(D, Section) + QStringLiteral(" - ") +
         Money(landRent, Section) + QStringLiteral(" = {B") + Money(net, Section) + QStringLiteral("}"));
    Line(QString());
  }
  const double p = Round2(ReadFieldNumber(e, L::Mira));
  Line(QStringLiteral("Míra kapitalizace {B\t") + Pct(p, Section) + QStringLiteral("}"), kParRate);
  Line(QString(), kParStandard);
  Line(QString());
  const double cv = Capitalise(Position, net, p);
  // Period C ends with the income price. Its Cost argument was never filled, so the averaging
  // below must not be reached.
  if (Period == TPeriod::C) {
    Line(QStringLiteral("Cena výnovová CV\t") + Money(net, Section) + QStringLiteral(" / ") + Num(p) +
             QStringLiteral(" x 100 = {B") + Money(cv, Section) + QStringLiteral("}"),
         kParPriceLine);
    Line(QString(), kParStandard);
    return cv;
  }
  Line(QStringLiteral("Cena výnosová CV\t") + Money(net, Section) + QStringLiteral(" / ") + Num(p) +
           QStringLiteral(" x 100 = {B") + Money(cv, Section) + QStringLiteral("}"),
       kParPriceLine);
  Line(QString(), kParStandard);
  Line(QString(), kParStandard);
  Line(QStringLiteral("{B") + Letter + QStringLiteral(". Zjištění ceny kombinací nákladového a výnosového způsobu}"),
       kParHeading);
  Letter = QChar(Letter.unicode() + 1);
  Line(QString(), kParAfterHeading);
  Line(QStringLiteral("Cena nájemní stavby se zjistí jako aritmetický průměr ceny zjištěné nákladovým způsobem ") +
           (IsDecreeLaterThan295of1995(Section) ? QStringLiteral("(koeficient K{Dp}\u00a0=\u00a01) ") : QString()) +
           QStringLiteral("a ceny zjištěné výnosovým způsobem."),
       kParStandard);
  Line(QString());
  Line(QString());
  // The plain average: CN = 1 000 000 and an income price of 800 000 give 900 000. An income price
  // of 0, after a zero rate, still leaves half of CN.
  const double price = Round2((Cost.CN + cv) / 2);
  Line(QStringLiteral("Cena nájemní stavby\t(") + Money(Cost.CN, Section) + QStringLiteral(" + ") + Money(cv, Section) +
           QStringLiteral(") / 2 = {B") + Money((Cost.CN + cv) / 2, Section) + QStringLiteral("}"),
       kParPriceLine);
  Line(QString(), kParStandard);
  return price;
}

// Period E: 60 % of the rent less the land deduction, but at least 50 % of the rent, is
// capitalised and then combined with the cost price by the development class of the property.
double IncomeE(int Position, double R, const TCostPart &Cost, int Pid, QChar &Letter, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  double b = 0, c = 0;
  // A house valued together with its land has no land deduction, so b and c stay 0 and no land
  // item is priced.
  if (Pid != kRentalHouseAndLandKind)
    WriteLandRentDeduction(Position, b, c, Section);
  Line(QString(), kParStandard);
  double net = std::max(0.0, 0.6 * R - b - c);
  QString mark;
  // Because 60 % is the starting point, the land can lower the result by no more than 10 % of the
  // rent. For a rent of 100 000 and c = 25 000 the 35 000 left is raised to 50 000.
  if (0.5 * R > net) {
    net = Round2(0.5 * R);
    mark = QString::fromUtf8(kMark);
  }
  QString text = QStringLiteral("N = ") + Money(R, Section) + QStringLiteral(" x 60") + U(kUnitPercent, Section);
  if (Pid != kRentalHouseAndLandKind) {
    // Only the deduction that was made appears in the printed formula; the one that is 0 is
    // skipped.
    if (b != 0)
      text += QStringLiteral(" - ") + Money(b, Section);
    if (c != 0)
      text += QStringLiteral(" - ") + Money(c, Section);
  }
  Line(text + QStringLiteral(" = {B") + M(net, 2) + mark + U(kUnitCrowns, Section) + QStringLiteral("}"));
  Line(QString());
  if (!mark.isEmpty())
    Line(QStringLiteral("{H*)} celková výše odpočtu nesmí být vyšší než 50\u00a0% z ročního nájemného\r"));
  const double p = Round2(ReadFieldNumber(e, L::Mira));
  Line(QStringLiteral("Míra kapitalizace\t{B") + Pct(p, Section) + QStringLiteral("}"), kParRate);
  Line(QString(), kParStandard);
  const double cv = Capitalise(Position, net, p);
  Line(QString(), kParStandard);
  Line(QStringLiteral("Cena zjištěná výnosovým způsobem CV\t") + Money(net, Section) + QStringLiteral(" / ") + Num(p) +
           QStringLiteral(" x 100 = {B") + Money(cv, Section) + QStringLiteral("}"),
       kParPriceLine);
  Line(QString(), kParStandard);
  Line(QString());

  Heading(Letter, QStringLiteral("Zjištění ceny kombinací nákladového a výnosového způsobu"));
  Line(QStringLiteral("Analýza rozvoje nemovitosti\t") + ReadFieldText(e, WithDefault(L::Analyza)),
       "\\pard\\qj\\fi-3000\\li3000\\tx3000 ");
  Line(QString(), kParColumns);
  WriteUserNote(L::PopisZatrideni);
  // The combination reads further fields from the table that is open at this point, which has to
  // be the rental item's.
  return WriteCostIncomeCombination(cv, Cost.CN, Cost.Position, Cost.SectionId, Section);
}

// The rows A, B-C, D-E and F of the combination tables; per row the cells
// CV not above CN without and with a set of buildings, then CV above CN.
struct TCell {
  // The price is CV x m + k x R, where R is the distance between CV and CN. The defaults k = 0 and
  // m = 1 leave CV unchanged.
  double k = 0;
  double m = 1;
};
// This older table has one column for CV above CN, without regard to a set of buildings, and holds
// only k.
constexpr double kF1[4][3] = {{0.5, 0.3, 0}, {0.3, 0.15, -0.05}, {0.1, 0.05, -0.1}, {0, 0, -0.15}};
// Used after 3/2008 and before 364/2010; kF3 takes over from 364/2010. The two differ only in the
// columns for CV above CN.
constexpr TCell kF2[4][4] = {{{0.4, 1}, {0.4, 1}, {0, 1.1}, {0, 1.05}},
                             {{0.2, 1}, {0.15, 1}, {0, 1.05}, {-0.05, 1}},
                             {{0.1, 1}, {0, 1}, {0, 1}, {-0.1, 1}},
                             {{0, 1}, {-0.05, 1}, {-0.05, 1}, {-0.2, 1}}};
constexpr TCell kF3[4][4] = {{{0.4, 1}, {0.4, 1}, {0, 1.15}, {0, 1.15}},
                             {{0.2, 1}, {0.15, 1}, {0, 1.1}, {0, 1.05}},
                             {{0.1, 1}, {0, 1}, {0, 1.05}, {0, 1}},
                             {{0, 1}, {-0.05, 1}, {0, 1}, {0, 0.85}}};
// Maps the class 0 to 5 to a table row, so classes 1 and 2 share row 1 and classes 3 and 4 share
// row 2.
constexpr int kRowOfClass[] = {0, 1, 1, 2, 2, 3};

// Writes the sign apart from the absolute value, so the formula reads as an addition or a
// subtraction. A coefficient of 0 gives an empty text, and the term disappears from the formula.
QString Signed(double k, const QString &Times) {
  if (k > 0)
    return QStringLiteral(" + ") + Num(k) + Times;
  if (k < 0)
    return QStringLiteral(" - ") + Num(std::fabs(k)) + Times;
  return {};
}

} // namespace

TCombinationCoefficients CombinationCoefficients(int Class, bool CVAboveCN, bool SetOfBuildings,
                                                 const TDataOddilu &Section) {
  // Guards the array index below. WriteCostIncomeCombination warns about such a class itself and
  // still asks for the coefficients.
  if (Class < 0 || Class > 5)
    return {};
  const int row = kRowOfClass[Class];
  // Up to and including 3/2008 the multiplier of CV is 1, and only k is looked up.
  if (!IsDecreeLaterThan(Section, kDecree3of2008))
    return {kF1[row][CVAboveCN ? 2 : (SetOfBuildings ? 1 : 0)], 1};
  // The column is 2 for CV above CN plus 1 for a set of buildings. From 364/2010, class 1 with CV
  // above CN and no set reads row 1, column 2 of kF3: k = 0 and m = 1.1, so the price is CV x 1.1.
  const TCell &cell =
      (IsDecreeEarlierThan(Section, kDecree364of2010) ? kF2 : kF3)[row][(CVAboveCN ? 2 : 0) + (SetOfBuildings ? 1 : 0)];
  return {cell.k, cell.m};
}

// Searches an item, a group or a whole section for a building with one of the two codes, stopping
// at the first hit. The search opens the tables it visits, so the caller names the position to be
// reopened at the end.
bool ContainsBuildingCode1950Or2150(int Position, int SectionId, int ReopenPosition) {
  if (Position < 0 && SectionId < 0)
    return false;
  TVAIOEngine &e = Engine();
  bool found = false;
  // A section takes precedence over the position when both are given.
  if (SectionId >= 0) {
    TStringList pairs;
    BuildSectionItemTree(pairs, SectionId);
    // The list is read in pairs: where the first object is 0, the second is the position of an
    // item to search. Other pairs are skipped.
    for (int i = 0; i + 1 < pairs.Count() && !found; i += 2)
      if (pairs.Objects(i) == 0)
        found = ContainsBuildingCode1950Or2150(pairs.Objects(i + 1), -1, ReopenPosition);
  } else {
    const int kind = OpenTableGetTag(Position);
    if (kind == kBuildingKind) {
      found = IsBuildingCode1950Or2150(e.ReadDouble(kBuildingTypeIdent));
    } else if (kind == kGroupKind) {
      TStringList members, referenced;
      // The member list is copied before the recursion, which opens other tables and reopens
      // ReopenPosition, so the loop does not depend on the group's table staying open.
      ReadStringsFromTable(e, kItemReferencesIdent, members);
      CollectContainerReferences(referenced, Position, true);
      for (int i = 0; i < members.Count() && !found; ++i) {
        const int member = e.FindTableByID(members.Objects(i));
        // Skips ids without a table and members that CollectContainerReferences has also listed.
        if (member >= 0 && referenced.IndexOfObject(member) < 0)
          found = ContainsBuildingCode1950Or2150(member, -1, ReopenPosition);
      }
    }
  }
  // Runs on each level of the recursion that got past the first check, so the caller finds its own
  // table open whether or not a code was found.
  OpenTableGetTag(ReopenPosition);
  return found;
}

double WriteCostIncomeCombination(double CV, double CN, int CostPosition, int CostSectionId,
                                  const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  // The item is identified by the table that is open on entry, so the rental item has to be open
  // when this is called. The position serves the warnings and the reopening after the code search.
  const int position = e.FindTableByID(e.TableID());
  // Here R is the distance between the two prices, not the annual rent that the income methods
  // call R.
  const double R = std::fabs(CV - CN);
  bool s = ReadFieldChecked(e, L::SouborStaveb);
  if (!IsDecreeLaterThan(Section, kDecree3of2008)) {
    const int cls = ReadFieldInteger(e, WithDefault(L::Analyza));
    // An invalid class is reported, but a price is still worked out with the default coefficients.
    if (cls < 0 || cls > 5)
      WarnAboutItemAlways(QStringLiteral("Zatřídění nemovitosti do skupiny podle analýzy rozvoje není platné, cena se "
                                         "zjistí bez kombinace způsobů !"),
                          tzVarovani, position);
    const double k = CombinationCoefficients(cls, CV > CN, s, Section).k;
    Line(QStringLiteral("Cena nemovitosti se vypočítá kombinací nákladového a výnosového způsobu podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("CV") + Signed(k, QStringLiteral(" R")) + QStringLiteral(","));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("R\t|CV - CN|,"));
    Line(QStringLiteral("CV\tcena stavby případně souboru staveb zjištěná výnosovým způsobem,"));
    Line(QStringLiteral("CN\tcena stavby případně souboru staveb zjištěná nákladovým způsobem bez K{Dp}."));
    Line(QString(), kParStandard);
    // Class 0 without a set of buildings, CV = 800 000 and CN = 1 000 000 have k = 0.5 and R = 200
    // 000, which gives 900 000, the midpoint. Class 5 with the two prices swapped has k = -0.15
    // and gives 970 000.
    double C = Round2(CV + k * R);
    // Only a cost item of negative price takes it below 0; a price below 0
    // is no price, as under the later decrees.
    if (C < 0) {
      WarnAboutItemAlways(QStringLiteral("Cena zjištěná kombinací způsobů vychází záporná, použije se 0 Kč !"),
                          tzVarovani, position);
      C = 0;
    }
    Line(QString(), kParStandard);
    if (k == 0)
      Line(QStringLiteral("Cena zjištěná kombinací způsobů\t{B") + Money(C, Section) + QStringLiteral("}"),
           kParPriceLine);
    else
      Line(QStringLiteral("Cena zjištěná kombinací způsobů\t") + Money(CV, Section) +
               Signed(k, QStringLiteral(" x ") + Money(R, Section)) + QStringLiteral(" = {B") + Money(C, Section) +
               QStringLiteral("}"),
           kParPriceLine);
    Line(QString(), kParStandard);
    return C;
  }

  // The order of these three tests matters. A house with its land counts as a set of buildings,
  // 450/2012 and later decrees cancel that and the user's choice, and the building codes tested
  // last can set it again.
  if (ReadFieldInteger(e, L::Paragraf) == kRentalHouseAndLandKind)
    s = true;
  if (IsDecreeAtLeast(Section, kDecree450of2012))
    s = false;
  // The codes are searched only when CV is above CN. The search reopens the rental item, whose
  // class is read next.
  if (CV > CN && ContainsBuildingCode1950Or2150(CostPosition, CostSectionId, position))
    s = true;
  const int cls = IsDecreeEarlierThan(Section, kDecree364of2010) ? ReadFieldInteger(e, L::Analyza)
                                                                 : ReadFieldInteger(e, WithDefault(L::Analyza));
  if (cls < 0 || cls > 5)
    WarnAboutItemAlways(QStringLiteral("Zatřídění nemovitosti do skupiny podle analýzy rozvoje není platné, cena se "
                                       "zjistí bez kombinace způsobů !"),
                        tzVarovani, position);
  const TCombinationCoefficients f = CombinationCoefficients(cls, CV > CN, s, Section);
  const QString words =
      IsDecreeEarlierThan(Section, kDecree450of2012) ? QStringLiteral("případně souboru staveb ") : QString();
  Line(QStringLiteral("Cena nemovitosti se zjistí kombinací nákladového a výnosového způsobu podle vzorce"),
       kParStandard);
  Line(QString(), kParIndent);
  Line(QStringLiteral("CV") + (f.m != 1 ? QStringLiteral(" x ") + Num(f.m) : QString()) +
       Signed(f.k, QStringLiteral(" R")) + QStringLiteral(","));
  Line(QStringLiteral("kde"), kParLegend);
  // With k = 0 the distance R does not enter the price, so R and CN are neither explained nor
  // printed.
  if (FloatsDiffer(f.k, 0)) {
    // Two decimals more than the usual precision for the line that shows how R comes about.
    const int precise = CalcPrecision + 2;
    Line(QStringLiteral("R\t|CV - CN|,"));
    Line(QStringLiteral("CV\tcena stavby ") + words + QStringLiteral("zjištěná výnosovým způsobem,"));
    if (IsDecreeBetween295of1995And441of2013(Section))
      Line(QStringLiteral("CN\tcena stavby ") + words + QStringLiteral("zjištěná nákladovým způsobem bez K{Dp}."));
    else
      Line(QStringLiteral("CN\tcena stavby ") + words + QStringLiteral("zjištěná nákladovým způsobem."));
    Line(QString(), kParStandard);
    Line(QStringLiteral("R = |") + M(CV, precise) + U(kUnitCrowns, Section) + QStringLiteral(" - ") + M(CN, precise) +
         U(kUnitCrowns, Section) + QStringLiteral("| = ") + M(R, precise) + U(kUnitCrowns, Section));
  } else {
    Line(QStringLiteral("CV\tcena stavby ") + words + QStringLiteral("zjištěná výnosovým způsobem."));
  }
  Line(QString(), kParStandard);
  // Under kF2, class 1 with a set, CV = 1 000 000 and CN = 900 000 have m = 1 and k = -0.05: 1 000
  // 000 - 0.05 x 100 000 = 995 000. A negative outcome becomes 0.
  const double C = std::max(0.0, Round2(CV * f.m + f.k * R));
  QString result;
  // When the coefficients leave CV as it is, only the result is printed, without a calculation.
  if (f.m == 1 && f.k == 0)
    result = QStringLiteral("{B") + Money(C, Section) + QStringLiteral("}");
  else
    result = Money(CV, Section) + (f.m != 1 ? QStringLiteral(" x ") + Num(f.m) : QString()) +
             Signed(f.k, QStringLiteral(" x ") + Money(R, Section)) + QStringLiteral(" = {B") + Money(C, Section) +
             QStringLiteral("}");
  Line(QString(), kParStandard);
  Line(QStringLiteral("Cena zjištěná kombinací způsobů\t") + result, kParPriceLine);
  Line(QString(), kParStandard);
  return C;
}

double PriceRentalHouseByDecree(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  int pid = ReadFieldInteger(e, L::Paragraf);
  // An item without a stored paragraph is cited under its own kind.
  if (pid == 0)
    pid = kind;
  const TPeriod period = PeriodInForce(Section);
  switch (period) {
  case TPeriod::A:
    Line(QStringLiteral("Výpočet ceny domu s nájemnímy byty podle {G§\u00a0") + GetParagraphNumber(Section, pid) +
         QStringLiteral("}."));
    break;
  case TPeriod::E:
    Line(QStringLiteral("Výpočet ceny stavby kombinací nákladového a výnosového způsobu ocenění podle {G") +
         GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, pid) + QStringLiteral("}."));
    break;
  default:
    Line(QStringLiteral("Výpočet ceny stavby výnosovým způsobem podle {G") + GetLegalReferencePrefix(Section) +
         GetParagraphNumber(Section, pid) + QStringLiteral("}."));
  }
  Line(QString());

  QChar letter = u'A';
  TCostPart cost;
  // Period C needs no cost price: cost keeps its defaults, and the income heading takes the letter
  // A instead of B.
  if (period != TPeriod::C)
    cost = WriteCostPart(Position, letter, Section);

  Heading(letter, QStringLiteral("Zjištění ceny výnosovým způsobem"));
  OpenItemTable(Position, kind, id);
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), kParStandard)) {
    if (period == TPeriod::E)
      WriteExplanationE(pid, Section);
    else
      WriteExplanationUpTo640(period, Section);
  }
  Line(QString(), kParStandard);

  const double R = Round2(ReadFieldNumber(e, L::Najemne));
  // The detailed rent table is reported only if its total agrees with the entered rent. The call
  // with true supplies the total for the comparison, and the second call follows on a match. A
  // rent of 0 skips both.
  if (FloatsDiffer(R, 0) && FloatsEqual(R, WriteAnnualRentTable(Section, L::TabulkaNajemneho.Ident, true)))
    WriteAnnualRentTable(Section, L::TabulkaNajemneho.Ident, false);
  Line(QStringLiteral("Roční nájemné\t{B") + Money(R, Section) + QStringLiteral("}"), kParRate);
  WriteUserNote(L::PopisNajemne);

  double price = 0;
  // Period E also gets the stored paragraph, on which its land deduction depends. Periods A, B and
  // C share the default branch.
  switch (period) {
  case TPeriod::E:
    price = IncomeE(Position, R, cost, ReadFieldInteger(e, L::Paragraf), letter, Section);
    break;
  case TPeriod::D:
    price = IncomeD(Position, R, cost, Section);
    break;
  default:
    price = IncomeAToC(Position, period, R, cost, letter, Section);
  }
  // Applied once to the finished price, for all periods alike, so the income methods return the
  // price of the whole property.
  return ApplyItemOwnershipShare(Position, price, L::Podil, Section);
}
