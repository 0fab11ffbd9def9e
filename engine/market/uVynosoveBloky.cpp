/*
 * Writes the owner's costs for the yield methods and prices the items they refer to. The annual
 * costs start with the building's reproduction and time prices, continue with amortisation and
 * then run through a series of cost blocks, each adding its amount to one total and taking the
 * next letter if it is printed. Global flags and colours are changed only within a scope and put
 * back afterwards. Since pricing may switch the current table, the income item is reopened before
 * its fields are read again.
 */
#include "engine/market/uVynosoveBloky.h"

#include "engine/report/uCenaPolozky.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZlomek.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unRtfHlavicka.h"
#include "storage/helpers/unSystem.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace ReportNotation;

namespace {

using L = TUdrzovaciNakladyRozvrzeni;

TVAIOEngine &Engine() { return DM->IOEngine; }

// Crowns: the unit suffix of amounts in the currency of the item's section.
QString Money(double Value, const QString &Crowns) { return M(Value, 2) + Crowns; }
QString Rate(double Value, int Decimals) { return N(Value, Decimals, 2); }

// A cost given as an amount or as a percentage of Base.
struct TCostBlock {
  // One entry serves two readings: its number is the amount or percentage and, for the kind Mode,
  // its integer tells which of the two. Both entries are held by reference and must outlive the
  // block.
  const TLayoutEntry &Value;
  const TLayoutEntry &Note;
  // Mode leaves the choice to the stored item; the other two fix it, and the stored integer is
  // then not read.
  enum { Mode, AmountOnly, PercentOnly } Kind;
  const char *Title;
  // This text opens a bold group that WriteCost closes after the amount, so it must end inside
  // that group. Title and AmountStart serve amounts, the next three texts percentages; a block of
  // one fixed kind leaves the unused ones empty.
  const char *AmountStart;
  const char *RateTitle;
  const char *RateTail;
  const char *PercentStart;
  int RoundDecimals; // -1: the value as stored
};

constexpr char kRpTail[] = "\u00a0% z reprodukční ceny stavby vypočtené ke dni ocenění bez odpočtu opotřebení.";
constexpr char kRentTail[] = "\u00a0% z ročního nájemného.";

// Returns the yearly amount to add to the total. Example: Base 2000000 and a value of 0.5 per cent
// give 10000, printed as 2000000 x 0.0050. LandPrice, when given, replaces Base in the percentage
// case.
double WriteCost(const TCostBlock &B, QChar &Letter, double Base, const QString &Crowns,
                 const std::function<double()> &LandPrice = {}) {
  TVAIOEngine &e = Engine();
  double value = ReadFieldNumber(e, B.Value);
  if (B.RoundDecimals >= 0)
    value = RoundToDecimals(B.RoundDecimals, value);
  // A cost of 0 leaves before a letter is taken, so the printed costs stay lettered without gaps.
  if (!FloatsDiffer(value, 0))
    return 0;
  int mode = B.Kind == TCostBlock::AmountOnly    ? 0
             : B.Kind == TCostBlock::PercentOnly ? 1
                                                 : ReadFieldInteger(e, B.Value);
  if (mode != 0 && mode != 1)
    return value;
  double amount = value;
  if (mode == 0) {
    Line(NextCostLetter(Letter) + QString::fromUtf8(B.Title) + QStringLiteral("\r"), kParColumns);
    Line(QString::fromUtf8(B.AmountStart) + Money(value, Crowns) + QStringLiteral("}"), kParAmount);
  } else {
    Line(NextCostLetter(Letter) + QString::fromUtf8(B.RateTitle) + Rate(value, 2) + QString::fromUtf8(B.RateTail) +
             QStringLiteral("\r"),
         kParColumns);
    // Called only for a percentage, so land is not priced when the rent is a plain amount. It
    // comes after the heading because it writes its own derivation, and it must leave the item's
    // table current for the note read below.
    if (LandPrice)
      Base = LandPrice();
    amount = RoundToDecimals(2, Base * value / 100);
    Line(QString::fromUtf8(B.PercentStart) + Money(Base, Crowns) + QStringLiteral(" x ") + Rate(value / 100, 4) +
             QStringLiteral(" =\t{B") + Money(amount, Crowns) + QStringLiteral("}"),
         kParAmount);
  }
  WriteNoteOrEmptyLine(B.Note, kParColumns);
  return amount;
}

} // namespace

// Returns for example "A) " and moves Letter on to B, so it is to be called once for each heading
// actually printed.
QString NextCostLetter(QChar &Letter) {
  const QString text = QString(Letter) + QStringLiteral(") ");
  Letter = QChar(Letter.unicode() + 1);
  return text;
}

// Prefix applies to the blank line only; a stored note is unpacked and written as the user's rich
// text.
void WriteNoteOrEmptyLine(const TLayoutEntry &Entry, const QByteArray &Prefix, bool EmptyLineWithout) {
  const QByteArray stored = ReadFieldString(Engine(), Entry);
  if (!stored.isEmpty()) {
    QByteArray text;
    DecompressText(stored, text);
    WriteUserRichText(text, false);
  } else if (EmptyLineWithout) {
    Line(QString(), Prefix);
  }
}

// All colour indexes are saved before the early return, so the destructor can restore them in
// every case. In black and white, or when no text is wanted, the colours stay as they are.
TAuxiliaryComputation::TAuxiliaryComputation() : FSaved(ReportColourIndexes) {
  if (ReportStyle.Cernobile || !TextWanted())
    return;
  QByteArray header;
  BuildRtfHeader(header);
  // The report refers to colours by their position in the header's colour table, so the index is
  // looked up in a header built for this purpose.
  ReportColourIndexes[rcZvyraznenyText] = FindRtfColorIndex(header, ReportStyle.BarvaPomocnychVypoctu);
}

// Restores the whole set; nested objects unwind in reverse order, each returning to the colours it
// found.
TAuxiliaryComputation::~TAuxiliaryComputation() { ReportColourIndexes = FSaved; }

// Reference may name a section or an item; the price is 0 when it resolves to neither. Another
// table may be current on return, so a caller that goes on reading its own fields has to reopen
// its item.
double PriceReferencedItem(int Reference, bool ShowText, bool WithoutKp, bool WithoutWear) {
  const int section = RefToSectionID(Reference);
  const int target = Reference >= 0 ? Engine().FindTableByID(Reference) : -1;
  if (section < 0 && target < 0)
    return 0;
  // Each flag is combined with its present value: a nested call can add silence or leave out Kp or
  // wear, but cannot undo what an outer call asked for.
  TValueGuard<bool> suppress(SuppressReportText, SuppressReportText || !ShowText);
  TValueGuard<bool> kp(PriceWithoutKp, PriceWithoutKp || WithoutKp);
  TValueGuard<bool> wear(PriceWithoutWear, PriceWithoutWear || WithoutWear);
  return ComputeItemPrice(target, section, true);
}

namespace {

// The item at Position must be current on entry. AnnualRent is the base of the costs set as a
// percentage of rent. On return Letter holds the next free letter.
double AnnualCosts(int Position, bool SkipRiskCosts, QChar &Letter, double AnnualRent, const QString &Crowns) {
  TVAIOEngine &e = Engine();
  Line(QStringLiteral("{BRoční udržovací náklady na opravy a zachování nemovitosti}\r"), kParColumns);
  Letter = u'A';

  // The reproduction price and the time price of the referenced building.
  const int building = ReadFieldInteger(e, L::ReferenceCN);
  const bool showBuilding = ReadFieldChecked(e, L::VypocetOddilu);
  double cn = 0, rp = 0;
  {
    TAuxiliaryComputation colour;
    if (showBuilding)
      WriteDashedTitle(QStringLiteral("{B Výpočet reprodukční ceny stavby }"), 400);
    // Two prices of one building: cn leaves out Kp but keeps wear, rp leaves out both. Only the
    // first may print its derivation, so the building does not appear twice.
    cn = PriceReferencedItem(building, showBuilding, true);
    rp = PriceReferencedItem(building, false, true, true);
    // Without this the amortisation and cost fields below could be read from the building's table.
    OpenTableGetTag(Position);
    if (showBuilding)
      WriteDashedTitle(QStringLiteral("{B Konec výpočtu reprodukční ceny stavby }"), 400);
  }
  Line(QString(), kParColumns);
  Line(QStringLiteral("Reprodukční cena stavby\t{B") + Money(rp, Crowns) + QStringLiteral("}"), kParAmount);
  Line(QStringLiteral("Časová cena (reprodukční cena snížená o opotřebení)\t{B") + Money(cn, Crowns) +
           QStringLiteral("}"),
       kParAmount);
  Line(QString(), kParColumns);

  // Amortisation.
  double na = 0;
  // Method 0 spreads the time price over the remaining life with interest; otherwise amortisation
  // is a flat percentage of the reproduction price.
  if (ReadFieldInteger(e, L::Metoda) == 0) {
    Line(NextCostLetter(Letter) +
             QStringLiteral(
                 "Amortizace N{DA} (kapitalizovaná) vypočtená pomocí ekonomické životnosti stavby podle vzorce"),
         kParColumns);
    Line(QString(), kParIndent);
    WriteFractionFormula(QStringLiteral("N{DA} = "), QStringLiteral("CN x i"), QStringLiteral("(1 + i){H n} - 1"),
                         QStringLiteral(","));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("CN\tčasová cena stavby včetně příslušenství (zjištěná nákladovým způsobem bez Kp),"),
         kParLegend);
    Line(QStringLiteral("i\túroková míra setinná,"), kParLegend);
    Line(QStringLiteral("n\tpředpokládaná další ekonomická životnost v letech, nejvýše však 30 let."), kParLegend);
    Line(QString(), kParColumns);
    const double i = RoundToDecimals(2, ReadFieldNumber(e, L::UrokovaMira)) / 100;
    Line(QStringLiteral("i = {B") + Rate(i, 2) + QStringLiteral("}\túroková míra"), kParColumns);
    // At least one year: with n = 0 the power would be 1 and the denominator below 0.
    const int n = std::max(1, int(RoundToDecimals(0, ReadFieldNumber(e, L::Zivotnost))));
    Line(QStringLiteral("n = {B") + QString::number(n) + QStringLiteral("} roků\tekonomická životnost\r"), kParColumns);
    // The yearly deposit that grows to CN in n years. Example: CN = 1000000, i = 0.05 and n = 20
    // give 50000 / (2.6533 - 1), about 30242.59. A rate of 0 would also make the denominator 0, so
    // amortisation is then 0.
    na = FloatsDiffer(i, 0) ? RoundToDecimals(2, cn * i / (std::pow(1 + i, n) - 1)) : 0;
    Line(QStringLiteral("\tN{DA}\t(") + Money(cn, Crowns) + QStringLiteral(" x ") + Rate(i, 2) +
             QStringLiteral(") / ((1 + ") + Rate(i, 2) + QStringLiteral("){H ") + QString::number(n) +
             QStringLiteral("} - 1) =\t{B") + Money(na, Crowns) + QStringLiteral("}"),
         kParAmount);
    WriteNoteOrEmptyLine(L::PopisOdpisy, kParColumns);
  } else {
    const double r = RoundToDecimals(2, ReadFieldNumber(e, L::Pausal));
    // Without a percentage nothing is printed and no letter is used, so the first cost that
    // follows becomes A.
    if (r > 0) {
      Line(NextCostLetter(Letter) + QStringLiteral("Amortizace N{DA} (kapitalizovaná) vypočtená jako ") + Rate(r, 2) +
               QStringLiteral("\u00a0% z reprodukční ceny stavby vypočtené ke dni ocenění bez odpočtu opotřebení."),
           kParColumns);
      Line(QString(), kParColumns);
      // Example: a reproduction price of 2000000 at 1.5 per cent gives 30000 a year.
      na = RoundToDecimals(2, rp * r / 100);
      Line(QStringLiteral("\tN{DA}\t") + Money(rp, Crowns) + QStringLiteral(" x ") + Rate(r / 100, 4) +
               QStringLiteral(" =\t{B") + Money(na, Crowns) + QStringLiteral("}"),
           kParAmount);
      WriteNoteOrEmptyLine(L::PopisOdpisy, kParColumns);
    }
  }

  // The initialisers follow the field order of TCostBlock. The rate text names the base of the
  // percentage, so it has to agree with the Base passed to WriteCost further down: kRpTail goes
  // with rp, kRentTail with AnnualRent.
  const TCostBlock maintenance{L::Opravy,
                               L::PopisOpravy,
                               TCostBlock::Mode,
                               "Náklady na údržbu a opravy N{DU}",
                               "\tN{DU}\t\t{B",
                               "Náklady na údržbu a opravy N{DU} se stanoví ve výši ",
                               kRpTail,
                               "\tN{DU}\t",
                               2};
  const TCostBlock insurance{L::Pojistne,
                             L::PopisPojistne,
                             TCostBlock::Mode,
                             "Roční pojistné N{DP}",
                             "\tN{DP}\t\t{B",
                             "Roční pojistné N{DP} se stanoví ve výši ",
                             kRpTail,
                             "\tN{DP}\t",
                             2};
  const TCostBlock management{L::Sprava,
                              L::PopisSprava,
                              TCostBlock::Mode,
                              "Náklady na správu nemovitosti N{DS}",
                              "\tN{DS}\t\t{B",
                              "Náklady na správu nemovitosti N{DS} se stanoví ve výši ",
                              kRentTail,
                              "\tN{DS}\t",
                              2};
  // As an amount only, the tax needs neither the percentage texts nor a base, which is why 0 is
  // passed for it below.
  const TCostBlock tax{
      L::Dane, L::PopisDane, TCostBlock::AmountOnly, "Roční daň z nemovitosti N{DD}", "\tN{DD}\t\t{B", "", "", "", 2};
  const TCostBlock vacancy{L::Riziko,
                           L::PopisRiziko,
                           TCostBlock::PercentOnly,
                           "",
                           "",
                           "Náklady spojené s rizikem neúplného pronajmutí stavby N{DR} se stanoví ve výši ",
                           kRentTail,
                           "\tN{DR}\t",
                           -1};
  const TCostBlock induced{L::Spory,
                           L::PopisSpory,
                           TCostBlock::PercentOnly,
                           "",
                           "",
                           "Jiné vyvolané náklady N{DJ} se stanoví ve výši ",
                           kRentTail,
                           "\tN{DJ}\t",
                           -1};
  const TCostBlock landRent{L::NajemPozemek,
                            L::PopisNajemPozemek,
                            TCostBlock::Mode,
                            "Nájemné z pozemku, který je ve vlastnicví jiného subjektu N{DP}.",
                            "\tN{DP}\t\t{B",
                            "Nájemné z vlastního pozemku N{DP} se stanoví ve výši ",
                            "\u00a0% z ceny pozemku.",
                            "\tN{DP}\t",
                            -1};
  const TCostBlock other{L::OstatniNaklady,
                         L::PopisOstatniNaklady,
                         TCostBlock::AmountOnly,
                         "Ostatní náklady N{DO}",
                         "\tN{DO}\t\t{B",
                         "",
                         "",
                         "",
                         -1};

  // The order of these calls fixes both the order in the report and the letters.
  double total = na;
  total += WriteCost(maintenance, Letter, rp, Crowns);
  total += WriteCost(insurance, Letter, rp, Crowns);
  total += WriteCost(management, Letter, AnnualRent, Crowns);
  total += WriteCost(tax, Letter, 0, Crowns);
  // Leaves out the costs of vacancy and of other induced expenses; the letters simply continue
  // with the next cost.
  if (!SkipRiskCosts) {
    total += WriteCost(vacancy, Letter, AnnualRent, Crowns);
    total += WriteCost(induced, Letter, AnnualRent, Crowns);
  }
  // The base of 0 is a placeholder: for a percentage the function passed here supplies the land
  // price. It runs inside WriteCost, between the heading and the calculation line.
  total += WriteCost(landRent, Letter, 0, Crowns, [&] {
    const int land = ReadFieldInteger(e, L::ReferencePozemek);
    const bool showLand = ReadFieldChecked(e, L::VypocetPozemku);
    double price = 0;
    {
      TAuxiliaryComputation colour;
      if (showLand)
        WriteDashedTitle(QStringLiteral("{B Výpočet ceny pozemku }"), 400);
      price = PriceReferencedItem(land, showLand);
      // Back to the income item, because WriteCost still reads the note of this cost and the next
      // block reads its own fields.
      OpenTableGetTag(Position);
      if (showLand)
        WriteDashedTitle(QStringLiteral("{B Konec výpočtu ceny pozemku }"), 400);
    }
    Line(QString(), kParColumns);
    Line(QStringLiteral("Cena pozemku\t{B") + Money(price, Crowns) + QStringLiteral("}\r"), kParAmount);
    return price;
  });
  total += WriteCost(other, Letter, 0, Crowns);

  Line(QStringLiteral("\t———————————"), kParDashes);
  Line(QStringLiteral("Roční udržovací náklady celkem\t{B") + Money(total, Crowns) + QStringLiteral("}"), kParAmount);
  Line(QString(), kParColumns);
  return total;
}

// These costs are not part of the annual total; the caller deducts them once from the finished
// value. They have their own lettering from A, and a stored 0 writes nothing.
double OneOffCosts(const QString &Crowns) {
  const double j = ReadFieldNumber(Engine(), L::NakladyPronajem);
  if (!FloatsDiffer(j, 0))
    return 0;
  Line(QStringLiteral("{BJednorázové náklady}\r"), kParColumns);
  QChar letter = u'A';
  Line(NextCostLetter(letter) + QStringLiteral("Nutné náklady na uvedení prostor do pronajímateného stavu N{DPS}\r"),
       kParColumns);
  Line(QStringLiteral("\tN{DPS}\t\t{B") + Money(j, Crowns) + QStringLiteral("}"), kParAmount);
  WriteNoteOrEmptyLine(L::PopisNakladyPronajem, kParColumns);
  return j;
}

} // namespace

// Settles the currency unit from the item's section once, so that all amounts of the block carry
// the same one even while items of other sections are priced.
double WriteAnnualCosts(int Position, bool SkipRiskCosts, QChar &Letter, double AnnualRent,
                        const TDataOddilu &Section) {
  return AnnualCosts(Position, SkipRiskCosts, Letter, AnnualRent, U(kUnitCrowns, Section));
}

double WriteOneOffCosts(const TDataOddilu &Section) { return OneOffCosts(U(kUnitCrowns, Section)); }
