/*
 * Prices garages, flats and cottages by a coefficient of price comparison and writes the
 * computation into the report as it goes. One shared routine opens the item, finds the wear, looks
 * up the base price and the price span in the annex, and turns the stored quality bands into a
 * weighted mean that multiplies the base price. Surcharges and deductions of the outer bands
 * follow, then the floor area or enclosed space, then the ownership share. The report is written
 * line by line during the computing, so the order of calls is also the order of the printed text.
 * The steps read the item's fields through the shared engine and rely on the priced item staying
 * current.
 */
#include "engine/buildings/uPorovnaniKoeficientem.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSmerneHodnoty.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uIndexyBudov.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uPorovnavaciRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <cmath>

namespace {

using namespace ReportNotation;
using L = TPorovnavaciRozvrzeni;

// Keeps an annex number on the same line as the "č." before it.
constexpr char kNbsp[] = "\u00a0";
constexpr char kParLocation[] = "\\pard\\qj\\tx1200\\f0 ";
constexpr char kParBands[] = "\\pard\\tx600\\tx7000\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
// The cottage's stored characteristic 5 (type of building) counts from 617/2006.
constexpr int kCottageTypeRow = 4;
// In per cent. It is handed to WriteLinearWear alone, so analytic wear and an expert's estimate
// are not held to it here.
constexpr double kMaxLinearWear = 85;

// The place in the array gives the characteristic's number in the report, so the order matters as
// much as the values. With every band at III. the weighted sum equals the sum of the weights, here
// 52, and the coefficient is 1.
constexpr int kGarageWeights[] = {10, 8, 3, 2, 2, 5, 5, 3, 4, 10};
constexpr int kFlatWeights[] = {10, 9, 8, 9, 8, 8, 5, 7, 5, 3, 7, 8, 5, 2, 4, 5, 6, 10, 8, 7, 1, 10};
// Recreation and garden cottages before 617/2006 (ten characteristics),
// up to 3/2008 and from it (eleven).
constexpr int kRecreationBefore617[] = {10, 10, 8, 8, 5, 2, 2, 5, 4, 10};
// The weight 0 keeps the second characteristic's place: it takes no part in the coefficient, yet
// the following ones keep their numbers 3, 4 and so on.
constexpr int kGardenBefore617[] = {10, 0, 8, 4, 5, 2, 2, 5, 4, 10};
constexpr int kRecreationBefore3of2008[] = {10, 10, 8, 8, 20, 5, 2, 2, 5, 4, 10};
constexpr int kRecreationFrom3of2008[] = {10, 10, 8, 8, 20, 5, 2, 3, 5, 4, 10};
constexpr int kGardenFrom617[] = {10, 0, 8, 4, 5, 5, 2, 2, 5, 4, 10};

TVAIOEngine &Engine() { return DM->IOEngine; }

// The text is trimmed because BandNumber looks for the numeral at its very start.
QString Band(int Row) { return Engine().ReadText(L::Pasma.Ident, QString(), 0, Row).trimmed(); }

// The rows that count with their weights: row r of the table and weight k.
template <class F>
void ForEachUsedRow(int RowCount, std::span<const int> Weights, bool SkipFifth, F &&Do, const TDataOddilu &Section) {
  // The caller only permits the skip; the decree decides it. Before 617/2006 stored row 4 is
  // passed over without using up a weight, so row 5 meets weight index 4 and is printed as number
  // 5. That is how eleven stored rows fit ten weights.
  const bool skip = SkipFifth && IsDecreeEarlierThan(Section, kDecree617of2006);
  int k = 0;
  // The walk ends at whichever runs out first, the rows or the weights.
  for (int r = 0; r < RowCount && k < int(Weights.size()); ++r) {
    if (skip && r == kCottageTypeRow)
      continue;
    Do(r, k, Weights[size_t(k)]);
    ++k;
  }
}

// The band's numeral: 1 to 5, 0 for none.
int BandNumber(const QString &Band) {
  // The dot belongs to the numeral: without it "II." and "IV." would both begin with "I" and be
  // taken for band 1.
  static const char *const numerals[] = {"I.", "II.", "III.", "IV.", "V."};
  for (int i = 0; i < 5; ++i)
    if (Band.startsWith(QLatin1String(numerals[i])))
      return i + 1;
  return 0;
}

// What differs between the three kinds of building. PriceByComparisonCoefficient tells them apart
// by address, so it has to be given one of the constants below, not a copy; a copy would be priced
// as a cottage.
struct TCoefficientKind {
  int Kind;
  // Stored characteristics, not weights: a cottage has 11 here even under decrees that give it ten
  // weights.
  int Rows;
  const char *Subject; // "Výpočet ceny <Subject> porovnávacím způsobem podle"
  // The annex is kept as text because one of them is 17a.
  const char *AnnexBefore3of2008;
  const char *AnnexFrom3of2008;
  // Chooses the floor area instead of the enclosed space, with the units to match, and the flat's
  // own layout of the report.
  bool Flat;
};

constexpr TCoefficientKind kGarage{kGarageByComparisonKind, 10, "garáže", "16", "18", false};
constexpr TCoefficientKind kFlat{kFlatByComparisonKind, 22, "bytu", "17", "19", true};
constexpr TCoefficientKind kCottage{kCottageByComparisonKind, 11, "rekreační a zahrádkářské chaty", "17a", "20", false};

void WriteExplanation(const TCoefficientKind &K, int Kind, const TDataOddilu &Section) {
  Line(QStringLiteral("Výpočet ceny ") + QString::fromUtf8(K.Subject) +
           QStringLiteral(" porovnávacím způsobem podle {G") + GetLegalReferencePrefix(Section) +
           GetParagraphNumber(Section, Kind) +
           QStringLiteral("}. Základní cena ZC se násobí koeficientem K{Dcp} podle vzorce"),
       kParColumns);
  Line(QString(), kParIndent);
  Line(QStringLiteral("ZCU = ZC x K{DCP},"));
  Line(QStringLiteral("kde"), kParLegend);
  for (const char *l : {"ZCU\tzákladní cena upravená,", "ZC\tzákladní cena,",
                        "K{DCP}\tkoeficient cenového porovnání vypočtený podle vztahu\r"})
    Line(QString::fromUtf8(l));
  Line(QStringLiteral("\t{E (K{DCPn} x v{Dn})"), kParValues);
  Line(QStringLiteral("       K{DCP} = ————————,"));
  Line(QStringLiteral("\t    {E v{Dn}"));
  Line(QStringLiteral("kde"), kParLegend);
  for (const char *l :
       {"K{DCPn}\tkoeficient cenového porovnání n-tého hodnoceného znaku", "",
        "\tK{DCPn} = 1 - K{DCR}\tpro I. kvalitativní pásmo,", "\tK{DCPn} = 1 - K{DCR}/2\tpro II. kvalitativní pásmo,",
        "\tK{DCPn} = 1\tpro III. kvalitativní pásmo,", "\tK{DCPn} = 1 + K{DCR}/2\tpro IV. kvalitativní pásmo,",
        "\tK{DCPn} = 1 + K{DCR}\tpro V. kvalitativní pásmo,", "", "v{Dn}\tváha n-tého hodnoceného znaku,",
        "K{DCR}\tkoeficient cenového rozpětí."})
    Line(QString::fromUtf8(l));
  Line(QString(), K.Flat ? kParStandard : kParColumns);
}

// The wear in per cent that chooses the annex column.
double Wear(const TCoefficientKind &K, int Position, const TDataOddilu &Section) {
  // Three sources in order of precedence: the analytic computation if its flag is set, else the
  // linear one if the further field is zero or positive, else an expert's estimate stored as a
  // negative number, so that -35 means 35 %.
  TVAIOEngine &e = Engine();
  const char *bold = K.Flat ? "Opotřebení{B\t" : "Opotřebení\t{B";
  if (ReadFieldChecked(e, L::Analytika)) {
    // Called with a price of 1.0, the writer's result is read as the share of value left: 0.8
    // gives 100 - 80 = 20 % of wear.
    const double wear = RoundToDecimals(CalcPrecision, 100 - 100 * WriteAnalyticWear(Section, false, 1.0));
    Line(QString::fromUtf8(bold) + N(wear, CalcPrecision, 2) + U(7, Section) + QStringLiteral("}\r"), kParLocation);
    return wear;
  }
  const double further = ReadFieldNumber(e, L::Dalsi);
  if (further >= 0)
    return RoundToDecimals(CalcPrecision, 100 - 100 * WriteLinearWear(Section, Position, false, 1.0, kMaxLinearWear));
  // The estimate's words alone would not show the per cent the annex is read with.
  const double wear = std::fabs(further);
  Line(QString());
  Line(QString::fromUtf8(bold) + EscapeMarkupText(ReadFieldText(e, L::Dalsi)) + QStringLiteral("} (odborný odhad ") +
       N(wear, CalcPrecision, 0) + U(7, Section) + QStringLiteral(")\r"));
  return wear;
}

double PriceByComparisonCoefficient(int Position, const TCoefficientKind &K, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  int kind = 0, id = 0;
  // Has to come first: the field reads below name no position and so depend on the current item.
  // It also fills the kind that the explanation's paragraph number is chosen by.
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), kParColumns))
    WriteExplanation(K, kind, Section);
  if (K.Flat) {
    Line(QStringLiteral("{BCharakteristika bytu}"), kParStandard);
    Line(QString());
  }

  const int region = ReadFieldInteger(e, L::PolohaA);
  const int location = ReadFieldInteger(e, L::PolohaB);
  const QString locationText = ReadFieldText(e, L::PolohaB);
  // Praha and Brno print their districts alone.
  Line(QStringLiteral("Poloha{B\t") +
           EscapeMarkupText(region == 0 || region == 11 ? locationText
                                                        : ReadFieldText(e, L::PolohaA) + u' ' + locationText) +
           u'}',
       kParLocation);
  Line(QString());
  WarnBuildingPositionUnset(Section, region, location, Position);

  // Needed before the lookup, which takes the wear along with the region and location to find both
  // the base price and the span.
  const double wear = Wear(K, Position, Section);
  // Both are filled by the lookup of the kind. For a cottage the construction and the roof are
  // folded into one number, twice the construction plus the roof, so 1 and 0 give 2.
  double zc = 0, kcr = 0;
  if (&K == &kGarage)
    LookupGarageComparisonPrices(region, location, wear, zc, kcr, Section);
  else if (&K == &kFlat)
    LookupFlatComparisonPrices(region, location, wear, zc, kcr, Section);
  else
    LookupCottageComparisonPrices(ReadFieldInteger(e, TRekPorovnavaciRozvrzeni::Chata) != 0,
                                  2 * ReadFieldInteger(e, TRekPorovnavaciRozvrzeni::KonstrukceChaty) +
                                      ReadFieldInteger(e, TRekPorovnavaciRozvrzeni::StrechaChaty),
                                  region, location, wear, zc, kcr, Section);
  const QString annex =
      QString::fromUtf8(IsDecreeEarlierThan(Section, kDecree3of2008) ? K.AnnexBefore3of2008 : K.AnnexFrom3of2008);
  // Unit codes of the price; they pair with codes 2 and 3 of the measure in the final price line
  // and have to change together with them.
  const int unit = K.Flat ? 5 : 6;
  Line(QStringLiteral("ZC = {B") + M(zc, 2) + U(unit, Section) + QStringLiteral("}\tzákladní cena podle přílohy č.") +
       kNbsp + annex + u'\r');

  const std::span<const int> weights =
      &K == &kGarage ? GarageComparisonWeights()
      : &K == &kFlat ? FlatComparisonWeights()
                     : CottageComparisonWeights(ReadFieldInteger(e, TRekPorovnavaciRozvrzeni::Chata), Section);
  const bool skipFifth = &K == &kCottage;
  // Stays empty when the item has no stored description of its bands.
  QByteArray bands;
  if (const QByteArray stored = ReadFieldString(e, TPopisRozvrzeni::PopisPasma); !stored.isEmpty())
    DecompressText(stored, bands);
  // Runs before the surcharges because it refuses a weighted characteristic without a band, while
  // ComputeBaseAdjustment silently counts such a one as 0.
  const double kcp = ComputeComparisonCoefficient(bands, K.Rows, weights, kcr, annex, skipFifth, Section);

  double zcu = RoundToDecimals(CalcPrecision, zc * kcp);
  Line(QStringLiteral("ZCU = ") + M(zc, 2) + U(unit, Section) + QStringLiteral(" x ") + N(kcp, CalcPrecision, 2) +
       QStringLiteral(" = {B") + M(zcu, CalcPrecision) + U(unit, Section) + QStringLiteral("}\r"));
  // The adjustment is in per cent and signed: 5 multiplies the price by 1.05, -5 by 0.95. The
  // result is rounded again, so the final price starts from the figure printed here.
  const double d = ComputeBaseAdjustment(K.Rows, weights, skipFifth, Section);
  if (d != 0) {
    const double adjusted = RoundToDecimals(CalcPrecision, (100 + d) * zcu / 100);
    Line(QStringLiteral("ZCU = ") + M(zcu, CalcPrecision) + U(unit, Section) + QStringLiteral(" x (100") +
         U(7, Section) + u' ' + PlusSignIfPositive(d) + N(d, CalcPrecision, 2) + U(7, Section) +
         QStringLiteral(") = {B") + M(adjusted, CalcPrecision) + U(unit, Section) + QStringLiteral("}\r"));
    zcu = adjusted;
  }

  // For a garage or cottage this call also prints the table of the enclosed space, so it has to
  // stay ahead of the price line.
  const double measure =
      K.Flat ? GetEnclosedSpaceOrFloorArea(Section, Position, true) : WriteEnclosedSpaceTable(Section);
  const double price = RoundToDecimals(2, zcu * measure);
  Line(QStringLiteral("Výchozí cena stavby\t") + M(zcu, CalcPrecision) + U(unit, Section) + QStringLiteral(" x ") +
           N(measure, CalcPrecision, 2) + U(K.Flat ? 2 : 3, Section) + QStringLiteral(" = {B") + M(price, 2) +
           U(0, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParStandard);
  // The price above is for the whole building; only the amount after the share is returned.
  return ApplyItemOwnershipShare(Position, price, L::Podil, Section);
}

} // namespace

// The middle band III. is neutral and the others lie evenly around it: with a span of 0.2 the
// bands I. to V. give 0.8, 0.9, 1, 1.1 and 1.2. A text without a numeral gives 0, which is a mark
// of no band rather than a usable coefficient, so callers have to check for it.
double BandComparisonCoefficient(const QString &Band, double KCR) {
  switch (BandNumber(Band.trimmed())) {
  case 1:
    return 1 - KCR;
  case 2:
    return 1 - KCR / 2;
  case 3:
    return 1;
  case 4:
    return 1 + KCR / 2;
  case 5:
    return 1 + KCR;
  default:
    return 0;
  }
}

std::span<const int> GarageComparisonWeights() { return kGarageWeights; }

std::span<const int> FlatComparisonWeights() { return kFlatWeights; }

// Any kind other than 0 is a garden cottage. The spans point to constant arrays and stay valid for
// the whole run. The array has to be used with the matching skip of the fifth row, or the weights
// before 617/2006 would shift against the stored rows.
std::span<const int> CottageComparisonWeights(int CottageKind, const TDataOddilu &Section) {
  const bool garden = CottageKind != 0;
  if (IsDecreeEarlierThan(Section, kDecree617of2006))
    return garden ? std::span<const int>(kGardenBefore617) : std::span<const int>(kRecreationBefore617);
  if (garden)
    return kGardenFrom617;
  // The two arrays differ only in the eighth weight, 2 before 3/2008 and 3 from it; the garden
  // cottage has no such change.
  return IsDecreeEarlierThan(Section, kDecree3of2008) ? std::span<const int>(kRecreationBefore3of2008)
                                                      : std::span<const int>(kRecreationFrom3of2008);
}

// The space fills the column where the plus would stand. Values within a millionth below zero
// count as zero and get the plus.
QString AdjustmentSignPrefix(double Value) { return Value < -1e-6 ? QStringLiteral(" ") : QStringLiteral("+"); }

// The mean of the band coefficients weighted by the characteristics. For a garage with all bands
// at III. except the first, of weight 10, at V. and a span of 0.2, the sums are 54 and 52 and the
// result is about 1.038. The bands are read from the current item; BandDescription is only
// printed.
double ComputeComparisonCoefficient(const QByteArray &BandDescription, int RowCount, std::span<const int> Weights,
                                    double KCR, const QString &AnnexNumber, bool SkipFifth,
                                    const TDataOddilu &Section) {
  Line(QStringLiteral("K{DCR} = {B") + N(KCR, 2, 2) +
           QStringLiteral("}\tkoeficient cenového rozpětí podle přílohy č.") + kNbsp + AnnexNumber,
       kParLocation);
  Line(QString(), kParStandard);
  Line(QString());
  Line(QStringLiteral("{BVýpočet koeficientu cenového porovnání K{DCP}}"));
  Line(QString());
  WriteUserRichText(BandDescription, true);
  WriteItemAttachments(Engine(), CurrentReportStream, kBandDescriptionAttachmentsIdent);

  BeginReportTableKeepRow(Section, 2, {800}, false);
  Line(QStringLiteral("Znak\tkvalitativní\tK{DCPn} x V{Dn}\tV{Dn}\t"), kParBands);
  Line(QStringLiteral("{Učíslo\tpásmo\t\t\t}"));
  double sumK = 0, sumV = 0;
  ForEachUsedRow(
      RowCount, Weights, SkipFifth,
      [&](int Row, int K, int V) {
        // Leaves before the band is read, so a characteristic of weight 0 may have none without
        // stopping the computation.
        if (V == 0)
          return;
        const QString band = Band(Row);
        const double kcpn = BandComparisonCoefficient(band, KCR);
        // Without a band the characteristic would count 0 with its full weight
        // and lower the price unseen.
        if (BandNumber(band) == 0)
          throw Exception(QStringLiteral("Znak č. %1 nemá zvolené kvalitativní pásmo, cenu nelze určit !").arg(K + 1));
        // Numbered by the weight's index, not the stored row, so the numbers run on without a gap
        // when the fifth row is skipped.
        Line(QString::number(K + 1) + QStringLiteral(".\t") + EscapeMarkupText(WrapTextOnce(band, 60, 1)) + u'\t' +
             N(kcpn, CalcPrecision, 2) + QStringLiteral(" x ") + QString::number(V) + u'\t' + QString::number(V) +
             u'\t');
        // Each product is rounded before it is added, so the total is a sum of rounded products;
        // rounding only at the end could change the last digit.
        sumK += RoundToDecimals(CalcPrecision, V * kcpn);
        sumV += V;
      },
      Section);
  BeginReportTable(Section, 2, {800});
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Celkem\t") + N(sumK, CalcPrecision, 2) + u'\t' + N(sumV, CalcPrecision, 0) + u'\t',
       "\\pard\\tx7000\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  EndReportTable();
  Line(QString(), kParStandard);
  // Needs at least one used row with a weight above 0; each weight array here begins with 10.
  const double kcp = RoundToDecimals(CalcPrecision, sumK / sumV);
  Line(QStringLiteral("K{DCP} = ") + N(sumK, CalcPrecision, 2) + QStringLiteral(" / ") + N(sumV, CalcPrecision, 0) +
       QStringLiteral(" = {B") + N(kcp, CalcPrecision, 2) + QStringLiteral("}\r"));
  return kcp;
}

// The total D in per cent from the outer bands, or 0 with nothing written when no characteristic
// has a deduction or surcharge. A deduction of 3 % at weight 10 and a surcharge of 5 % at weight 8
// give -30 + 40 = 10, and D = 1 %.
double ComputeBaseAdjustment(int RowCount, std::span<const int> Weights, bool SkipFifth, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  struct TAdjustment {
    int Number;
    double D;
    int V;
  };
  // Collected first, because the formula and the table heading are written only if there is a row
  // to follow them.
  std::vector<TAdjustment> rows;
  ForEachUsedRow(
      RowCount, Weights, SkipFifth,
      [&](int Row, int K, int V) {
        const int band = BandNumber(Band(Row));
        const double percent = e.ReadDouble(L::Procenta.Ident, 0, 0, Row);
        // The sign comes from the band, not from the stored number: 3 in band I. becomes -3 and in
        // band V. stays 3. A per cent stored with bands II. to IV. is ignored.
        const double d = band == 1 ? -percent : band == 5 ? percent : 0;
        if (d != 0)
          rows.push_back({K + 1, d, V});
      },
      Section);
  if (rows.empty())
    return 0;
  Line(QStringLiteral("Dále se ZCU upravuje přirážkami a srážkami v procentech podle vzorce"), kParStandard);
  Line(QString(), kParIndent);
  Line(QStringLiteral("D = ") + N(0.1, 1, 2) + QStringLiteral(" x {E (d{Dn} x v{Dn}),"));
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("D\túprava ZCU v procentech,"));
  Line(QStringLiteral("d{Dn}\tsrážka nebo přirážka n-tého hodnoceného znaku, "));
  Line(QStringLiteral("v{Dn}\tváha n-tého hodnoceného znaku."));
  Line(QString(), kParValues);
  BeginReportTableKeepRow(Section, 2, {800}, false);
  Line(QStringLiteral("Znak\td{Dn} x v{Dn}"), "\\pard\\tx600\\tqr\\tx3200\\f0 ");
  Line(QStringLiteral("{Učíslo\t\t}"));
  double sum = 0;
  for (const TAdjustment &a : rows) {
    Line(QString::number(a.Number) + QStringLiteral(".\t") + AdjustmentSignPrefix(a.D) + N(a.D, CalcPrecision, 2) +
             QStringLiteral(" x ") + QString::number(a.V),
         "\\pard\\tx600\\tqdec\\tx800\\tqr\\tx3200\\f0 ");
    sum += a.V * a.D;
  }
  EndReportTable();
  Line(QString(), kParValues);
  // The factor 0.1 makes 10 the full weight: a characteristic of weight 10 passes on its whole per
  // cent, one of weight 5 half of it. Opposite signs may cancel to 0, and the caller then leaves
  // the price as it was.
  const double d = RoundToDecimals(CalcPrecision, 0.1 * sum);
  Line(QStringLiteral("D = ") + N(0.1, 1, 2) + QStringLiteral(" x ") + N(sum, CalcPrecision, 2) +
       QStringLiteral(" = {B") + N(d, CalcPrecision, 2) + U(7, Section) + u'}');
  Line(QString());
  return d;
}

double PriceGarageByComparisonCoefficient(int Position, const TDataOddilu &Section) {
  return PriceByComparisonCoefficient(Position, kGarage, Section);
}

double PriceFlatByComparisonCoefficient(int Position, const TDataOddilu &Section) {
  return PriceByComparisonCoefficient(Position, kFlat, Section);
}

// The one kind that also reads the cottage's own fields, for its weights and its base price, and
// whose fifth row depends on the decree.
double PriceCottageByComparisonCoefficient(int Position, const TDataOddilu &Section) {
  return PriceByComparisonCoefficient(Position, kCottage, Section);
}
