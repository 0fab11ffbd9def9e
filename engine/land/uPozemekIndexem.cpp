/*
 * Prices land by taking a base price per m2, multiplying it by indexes and fixed factors, and
 * applying the result to the item's parcels. One record travels through the steps: the kind sets
 * its paragraph code, coefficient and heading, the code selects a group, and the group decides
 * both the printed explanation and the calculation. The three calculations end in the same
 * finishing step, which applies the minimum, the reduction coefficient and the land-use minimum in
 * that order and prints the formula line. The explanation and the calculation test the same codes
 * and decrees separately, so a change to one usually needs the other.
 */
#include "engine/land/uPozemekIndexem.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/land/uStavPozemku.h"
#include "engine/report/uIndexPorovnani.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "engine/report/uZnakyIndexu.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "persistence/layout/uStavebni2Rozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <array>

// Fallback for building plots with no stored land use. The initial 0 lies outside the uses 1 to 5
// and therefore sets no minimum.
int MinimumPriceLandUse = 0;

namespace {

using namespace ReportNotation;

// A functional unit above this area is reduced (kind 1047 only).
constexpr double kReductionArea = 1000;
// The factors some paragraphs add to the index.
constexpr double kReducedShare = 0.8;
// Applies to paragraph code 4 only.
constexpr double kRoadHalf = 0.5;
// The band of the location table's main building (an engineering structure)
// that the location index of a location-group plot requires.
constexpr int kEngineeringStructureLocationBand = 8;

constexpr char kParIndexLine[] = "\\pard\\qj\\tx3000\\f0 ";

// The minimum prices of the land uses 1 to 5 of the price assessment 1/2016.
constexpr std::array<double, 6> kLandUseMinimum{0, 75, 100, 50, 60, 30};

TVAIOEngine &Engine() { return DM->IOEngine; }

enum class TGroup { None, Index, Road, Location };

// Groups the paragraph codes that share a formula. An unlisted code, including the initial -1,
// gives None: no explanation is printed and the unit price stays 0.
TGroup GroupOf(int Code) {
  switch (Code) {
  case 1:
  case 2:
  case 21:
    return TGroup::Index;
  case 3:
  case 4:
  case 31:
  case 32:
    return TGroup::Road;
  case 5:
  case 61:
  case 62:
    return TGroup::Location;
  default:
    return TGroup::None;
  }
}

// The values the writer's steps share.
struct TPricing {
  int Position = 0;
  int Kind = 0;
  int Code = -1;
  // Multiplies the unit price in the calculations; the text below is the same factor as printed.
  // They must be set together, and the text stays empty when the coefficient is 1.
  double Coef = 1;
  QString CoefText;
  QString Heading;
  // Added to the code to form the key under which an explanation counts as already printed. Code 1
  // gives 101 for a building plot, 201 for other land and 301 for a water area, so each kind gets
  // its own explanation.
  int BlockBase = 100;
  // Area of the functional unit, which decides whether the reduction coefficient applies.
  double Vp = 0;
  int LandUse = 0;
  double Zc = 0;
  double Zcu = 0;
  double Minimum = 0;
  // Stays 1, with an empty text, unless the item is reduced, so the finishing step can use both
  // without a test.
  double R = 1;
  QString RText;
  // Empty as long as no limit has replaced the computed price; the note is printed only when it is
  // set.
  QString Star;
  QString Note;
};

QString ParagraphText(const TLayoutEntry &Entry) { return EscapeMarkupText(ReadFieldText(Engine(), Entry)); }

QString CoefficientNumber(double Coef) { return N(Coef, 2, 2); }

// Coefficient, paragraph code, block base and heading by the item's kind.
void SetUpKind(TPricing &P, const TDataOddilu &Section) {
  using O = TPozemekSIndexyRozvrzeni;
  TVAIOEngine &e = Engine();
  const bool before199 = IsDecreeEarlierThan(Section, kDecree199of2014);
  const bool before345 = IsDecreeEarlierThan(Section, kDecree345of2015);
  if (P.Kind == kOtherLandByIndexKind) {
    P.BlockBase = 200;
    const int own = ReadFieldInteger(e, O::Odstavec);
    // Before decree 345/2015 the coefficient is 0.3 for each paragraph. From then on paragraph 31
    // gives 1.0, paragraph 32 gives 0.7 and the others keep 0.3.
    P.Coef = before345 ? 0.3 : own == 31 ? 1.0 : own == 32 ? 0.7 : 0.3;
    // From decree 199/2014 on the code is fixed at 1, so other land then goes through the index
    // calculation.
    P.Code = before199 ? ReadFieldInteger(e, O::OdstavecStavebni) : 1;
    P.Heading = QStringLiteral("Výpočet ceny jiného pozemku podle {G") + ParagraphText(O::Odstavec) +
                QStringLiteral("}. Vlastní cena se zjistí podle {G");
    if (before199)
      P.Heading += ParagraphText(O::OdstavecStavebni) + QStringLiteral("} a násobí se koeficientem ") +
                   CoefficientNumber(P.Coef) + QStringLiteral(". ");
    else
      P.Heading +=
          QStringLiteral("§\u00a04 odst.\u00a01}") +
          (P.Coef != 1 ? QStringLiteral(" a násobí se koeficientem ") + CoefficientNumber(P.Coef) : QString()) +
          QStringLiteral(". ");
    // A coefficient of 1 is left out of the printed formula, as it is out of the heading.
    if (P.Coef != 1)
      P.CoefText = QStringLiteral(" x ") + CoefficientNumber(P.Coef);
  } else if (P.Kind == kWaterAreaLandKind) {
    P.BlockBase = 300;
    P.Coef = before345 ? 0.2 : 0.15;
    P.Code = ReadFieldInteger(e, O::OdstavecStavebni);
    P.Heading = QStringLiteral("Výpočet ceny pozemku vodní plochy podle {G") + ParagraphText(O::Odstavec) +
                QStringLiteral("}. Vlastní cena se zjistí podle {G") + ParagraphText(O::OdstavecStavebni) +
                QStringLiteral("} a násobí se koeficientem ") + CoefficientNumber(P.Coef) + QStringLiteral(". ");
    P.CoefText = QStringLiteral(" x ") + CoefficientNumber(P.Coef);
  } else {
    // Kinds other than the two above land here and keep the defaults: coefficient 1, no
    // coefficient text and block base 100.
    P.Code = ReadFieldInteger(e, TStavebni2Rozvrzeni::Odstavec);
    P.Heading =
        QStringLiteral("Výpočet ceny stavebního pozemku neoceněného v cenové mapě stavebních pozemků podle {G") +
        EscapeMarkupText(ReadFieldText(e, TStavebni2Rozvrzeni::Odstavec)) + QStringLiteral("}. ");
  }
}

// The comparison is strict, so exactly 1000 m2 is not reduced. Other land and water areas are
// exempt whatever their area.
bool Reduced(const TPricing &P) {
  return P.Kind != kOtherLandByIndexKind && P.Kind != kWaterAreaLandKind && P.Vp > kReductionArea;
}

void WriteReductionCoefficientLegend(const TPricing &P) {
  if (!Reduced(P))
    return;
  Line(QStringLiteral("Je-li součet výměr všech pozemků ve funkčním celku se stavbou oceňovanou podle §\u00a013, 14, "
                      "35 a 36, popřípadě s jejich příslušenstvím, větší než 1000 m{H2}, vynásobí se základní cena "
                      "upravená pozemku redukčním koeficientem vypočteným podle vzorce"),
       kParStandard);
  Line(QString(), kParIndent);
  // At 1000 m2 the formula gives 1, so the reduction sets in without a jump; at 2000 m2 it gives
  // (200 + 1600) / 2000 = 0.9.
  Line(QStringLiteral("R = (200 + ") + N(kReducedShare, 1, 2) + QStringLiteral(" x {E vp) / {E vp,"));
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("R\tredukční koeficient,"));
  Line(QStringLiteral("vp\tvýměra pozemků ve funkčním celku."));
  Line(QString(), kParStandard);
}

void WriteLegendStart() {
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("ZCU\tzákladní cena upravená stavebního pozemku,"));
}

void WriteIndexExplanation(const TPricing &P, const TDataOddilu &Section) {
  Line(P.Heading + QStringLiteral("Základní cena se násobí indexem cenového porovnání podle vzorce"), kParStandard);
  Line(QString(), kParIndent);
  // The index calculation repeats this condition. Both must change together, or the printed
  // formula would no longer match the price.
  const bool reduced = P.Code == 21 || (P.Code == 2 && IsDecreeEarlierThan(Section, kDecree345of2015));
  Line(QStringLiteral("ZCU = ZC x I") + (reduced ? QStringLiteral(" x ") + N(kReducedShare, 1, 2) : QString()) +
       P.CoefText + u',');
  WriteLegendStart();
  Line(QStringLiteral("ZC\tzákladní cena stavebního pozemku,"));
  Line(QStringLiteral("I\tindex cenového porovnání zjištěný podle vzorce I = I{DT} x I{DO} x I{DP},"));
  Line(QString());
  Line(IsDecreeEarlierThan(Section, kDecree199of2014)
           ? QStringLiteral("I{DT}\tindex trhu se určí podle vzorce I{DT} = P{D5} x (1 + {E P{Di}),")
           : QStringLiteral("I{DT}\tindex trhu se určí podle vzorce I{DT} = P{D6} x (1 + {E P{Di}),"));
  Line(QStringLiteral(
      "P{Di}\thodnota kvalitativního pásma i-tého znaku indexu trhu z přílohy č.\u00a03 tabulky č.\u00a01,"));
  Line(QString());
  Line(QStringLiteral("I{DO}\tindex omezujících vlivů se určí podle vzorce I{DO} = 1 + {E P{Di},"));
  Line(QStringLiteral("P{Di}\thodnota kvalitativního pásma i-tého znaku indexu omezujících vlivů z přílohy č.\u00a03 "
                      "tabulky č.\u00a02,"));
  Line(QString());
  Line(QStringLiteral("I{DP}\tindex polohy se určí podle vzorce I{DP} = P{D1} x (1 + {E P{Di} ),"));
  Line(QStringLiteral("P{Di}\thodnota kvalitativního pásma i-tého znaku indexu polohy podle přílohy č.\u00a03 tabulky "
                      "č.\u00a03 nebo 4."));
}

void WriteRoadExplanation(const TPricing &P, const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree199of2014)) {
    Line(P.Heading + QStringLiteral("Základní cena se násobí koeficienty podle vzorce"), kParStandard);
    Line(QString(), kParIndent);
    // Code 32 gets no formula line under these decrees, only the legend; code 4 gets the
    // additional factor 0.5.
    if (P.Code != 32)
      Line(QStringLiteral("ZCU = ZC x P{D1} x P{D2} x P{D3} x P{D4}") +
           (P.Code == 4 ? QStringLiteral(" x ") + N(kRoadHalf, 1, 2) : QString()) + P.CoefText + u',');
    WriteLegendStart();
    Line(QStringLiteral("ZC\tzákladní cena stavebního pozemku,"));
    Line(QStringLiteral("P{Di}\thodnota kvalitativního pásma i-tého znaku pro úpravu základních cen pozemků "
                        "komunikací uvedeného v příloze č.\u00a03 v tabulce č.\u00a05."));
    return;
  }
  Line(P.Heading + QStringLiteral("Základní cena se násobí indexem cenového porovnání podle vzorce"), kParStandard);
  Line(QString(), kParIndent);
  Line(QStringLiteral("ZCU = ZC x I,"));
  WriteLegendStart();
  Line(QStringLiteral("ZC\tzákladní cena stavebního pozemku,"));
  Line(QStringLiteral("I\tindex cenového porovnání zjištěný podle vzorce I = P{D5} x (1 + {E P{Di}),"));
  Line(QStringLiteral("P{Di}\thodnota kvalitativního pásma i-tého znaku pro úpravu základních cen pozemků komunikací "
                      "uvedeného v tabulce č.\u00a05 v\u00a0příloze č.\u00a03."));
}

// Called only for the location group, so the last value is the one for code 5.
double LocationCoefficient(int Code) { return Code == 61 ? 0.85 : Code == 62 ? 0.6 : 0.8; }

void WriteLocationExplanation(const TPricing &P, const TDataOddilu &Section) {
  const bool before199 = IsDecreeEarlierThan(Section, kDecree199of2014);
  Line(P.Heading + QStringLiteral("Základní cena se násobí koeficientem podle vzorce"), kParStandard);
  Line(QString(), kParIndent);
  Line(QStringLiteral("ZCU = ZC x ") + (before199 ? QString() : QStringLiteral("I{DP} x ")) +
       N(LocationCoefficient(P.Code), 2, 2) + P.CoefText + u',');
  WriteLegendStart();
  if (before199) {
    Line(QStringLiteral("ZC\tzákladní cena stavebního pozemku."));
    return;
  }
  Line(QStringLiteral("ZC\tzákladní cena stavebního pozemku,"));
  Line(QStringLiteral("I{DP}\tindex polohy zjištěný podle vzorce I = P{D1} x (1 + {E P{Di}),"));
  Line(QStringLiteral("P{Di}\thodnota kvalitativního pásma i-tého znaku indexu polohy uvedeného v\u00a0tabulce "
                      "č.\u00a04 v\u00a0příloze č.\u00a03 podle sloupce\u00a0h."));
}

void WriteExplanation(const TPricing &P, TGroup Group, const TDataOddilu &Section) {
  // The group is tested first, so a code without an explanation never reaches the first-use check.
  if (Group == TGroup::None ||
      !FirstUseOrReferComputation(P.BlockBase + P.Code, QStringLiteral("ceny stavebního pozemku"), kParStandard))
    return;
  if (Group == TGroup::Index)
    WriteIndexExplanation(P, Section);
  else if (Group == TGroup::Road)
    WriteRoadExplanation(P, Section);
  else
    WriteLocationExplanation(P, Section);
  Line(QString(), kParStandard);
  WriteReductionCoefficientLegend(P);
}

// Must run before the finishing step, which multiplies by R and prints its text.
void ComputeReductionCoefficient(TPricing &P, const TDataOddilu &Section) {
  if (Reduced(P))
    P.R = WriteReductionCoefficient(P.Vp, P.RText, Section);
}

// The note quotes the current unit price, so the limit must be assigned before this call. A later
// limit overwrites the star and note of an earlier one, and only the last is reported.
void MarkLimit(TPricing &P, const char *Which, int Decimals, const TDataOddilu &Section) {
  P.Star = QStringLiteral("{H *)}");
  P.Note = QStringLiteral("{H*)} byla použita ") + QString::fromUtf8(Which) + QStringLiteral(" stanovená cena ") +
           M(P.Zcu, Decimals) + U(kUnitPerSquareMetre, Section);
}

void ApplyLandMinimumPrice(TPricing &P, const TDataOddilu &Section) {
  if (P.Zcu < P.Minimum) {
    P.Zcu = P.Minimum;
    MarkLimit(P, "minimální", 2, Section);
  }
}

// A land use outside 1 to 5 sets no minimum; entry 0 of the table only lets the use serve as the
// index. With use 2, a price of 90 becomes 100.
void ApplyPriceAssessmentMinimumPrice(TPricing &P, const TDataOddilu &Section) {
  if (P.LandUse < 1 || P.LandUse >= int(kLandUseMinimum.size()) || P.Zcu >= kLandUseMinimum[size_t(P.LandUse)])
    return;
  P.Zcu = kLandUseMinimum[size_t(P.LandUse)];
  MarkLimit(P, "minimální", CalcPrecision, Section);
  P.Note += QStringLiteral(" podle výměru MF č.1/2016");
}

// The minimum, R and the price assessment's minimum on the unlimited ZCU, and its line.
void FinishZcu(TPricing &P, const QString &Factors, const TDataOddilu &Section) {
  // The order matters. With a minimum of 30 and R = 0.9, a price of 20 is first raised to 30 and
  // then reduced to 27. The land-use minimum is tested on that reduced price, so use 5 lifts it
  // back to 30.
  ApplyLandMinimumPrice(P, Section);
  P.Zcu = RoundToDecimals(CalcPrecision, P.Zcu * P.R);
  ApplyPriceAssessmentMinimumPrice(P, Section);
  Line(QStringLiteral("ZCU = ") + M(P.Zc, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") + Factors +
       P.RText + P.CoefText + QStringLiteral(" = {B") + M(P.Zcu, CalcPrecision) + P.Star +
       U(kUnitPerSquareMetre, Section) + u'}');
}

void WriteIndexLine(const QString &Text) {
  Line(Text, kParIndexLine);
  Line(QString(), kParStandard);
}

// Multiplies three indexes into one. Indexes of 1.02, 1 and 0.95 give 0.969; a base price of 1000
// then makes 969 per m2, or 775.20 where the factor 0.8 applies.
void PriceByIndex(TPricing &P, const TDataOddilu &Section) {
  Line(QStringLiteral("{BVýpočet indexu cenového porovnání}"));
  Line(QString());
  // The market and location indexes are read from this source position, while the limiting
  // influences are always taken from the item itself.
  const int source = IndexSourcePosition(P.Position);
  const double market = ComputePriceComparisonIndex(Section, source, P.Position, kMarketIndexIdent, true, true, -1);
  const double limiting =
      ComputePriceComparisonIndex(Section, P.Position, P.Position, kLimitingInfluencesIndexIdent, false, false, -1);
  const double location =
      ComputePriceComparisonIndex(Section, source, P.Position, kLocationIndexIdent, false, true, -1);
  // The index is rounded before use, so the three decimals printed are the ones the price is
  // computed with.
  const double index = RoundToDecimals(3, market * limiting * location);
  WriteIndexLine(QStringLiteral("I = ") + N(market, 3, 2) + QStringLiteral(" x ") + N(limiting, 3, 2) +
                 QStringLiteral(" x ") + N(location, 3, 2) + QStringLiteral(" = {B") + N(index, 3, 2) +
                 QStringLiteral("}\tindex cenového porovnání"));
  ComputeReductionCoefficient(P, Section);
  const bool reduced = P.Code == 21 || (P.Code == 2 && IsDecreeEarlierThan(Section, kDecree345of2015));
  P.Zcu = P.Zc * index * (reduced ? kReducedShare : 1) * P.Coef;
  FinishZcu(P, N(index, 3, 2) + (reduced ? QStringLiteral(" x ") + N(kReducedShare, 1, 2) : QString()), Section);
}

// Uses a single road index. Code 4 adds the factor 0.5, and code 31 is held within a band around
// the base price under the older decrees.
void PriceByRoadIndex(TPricing &P, const TDataOddilu &Section) {
  const double index =
      ComputePriceComparisonIndex(Section, P.Position, P.Position, kRoadLandIndexIdent, true, false, -1);
  ComputeReductionCoefficient(P, Section);
  if (P.Code == 4) {
    P.Zcu = P.Zc * index * kRoadHalf * P.Coef;
  } else {
    P.Zcu = P.Zc * index;
    // The band is a share of the base price. For 1000 it runs from 400 to 1200 before decree
    // 199/2014 and from 150 to 750 from then until decree 345/2015. An index of 1.3 under the
    // oldest decrees gives 1300 and is cut to 1200.
    if (P.Code == 31 && IsDecreeEarlierThan(Section, kDecree345of2015)) {
      const bool before199 = IsDecreeEarlierThan(Section, kDecree199of2014);
      const double low = before199 ? 0.4 : 0.15;
      const double high = before199 ? 1.2 : 0.75;
      if (P.Zc * low > P.Zcu) {
        P.Zcu = RoundToDecimals(CalcPrecision, P.Zc * low);
        MarkLimit(P, "minimální", CalcPrecision, Section);
      }
      if (P.Zc * high < P.Zcu) {
        P.Zcu = RoundToDecimals(CalcPrecision, P.Zc * high);
        MarkLimit(P, "maximální", CalcPrecision, Section);
      }
    }
    // The coefficient comes after the band, because the limits are compared with base price x
    // index alone. A water area cut to 1200 then continues with 1200 x 0.15 = 180.
    P.Zcu *= P.Coef;
  }
  FinishZcu(P, N(index, 3, 2) + (P.Code == 4 ? QStringLiteral(" x ") + N(kRoadHalf, 1, 2) : QString()), Section);
}

// Before decree 199/2014 the index stays 1 and is left out of the printed factors, so only the
// fixed coefficient of the code applies. Later, a base price of 500 with index 1.05 and code 62
// gives 500 x 1.05 x 0.6 = 315.
void PriceByLocation(TPricing &P, const TDataOddilu &Section) {
  double index = 1;
  const bool before199 = IsDecreeEarlierThan(Section, kDecree199of2014);
  if (!before199) {
    Line(QStringLiteral("{BVýpočet indexu polohy}"));
    Line(QString());
    const int source = IndexSourcePosition(P.Position);
    index = RoundToDecimals(3, ComputePriceComparisonIndex(Section, source, P.Position, kLocationIndexIdent, false,
                                                           true, kEngineeringStructureLocationBand));
    WriteIndexLine(QStringLiteral("I{DP} = {B") + N(index, 3, 2) + QStringLiteral("}\tindex polohy"));
  }
  const double k = LocationCoefficient(P.Code);
  ComputeReductionCoefficient(P, Section);
  P.Zcu = P.Zc * index * k * P.Coef;
  FinishZcu(P, before199 ? N(k, 2, 2) : N(index, 3, 2) + QStringLiteral(" x ") + N(k, 2, 2), Section);
}

} // namespace

// The kind is tested before the code, so other land and water areas have one minimum for all
// paragraphs. For the remaining kinds an unlisted code, 32 among them, returns 0, which sets no
// minimum for a price that is not negative.
double LandMinimumPricePerM2(int Kind, int Code) {
  if (Kind == kOtherLandByIndexKind)
    return 20;
  if (Kind == kWaterAreaLandKind)
    return 10;
  switch (Code) {
  case 1:
  case 2:
  case 3:
  case 4:
  case 5:
  case 21:
  case 31:
    return 30;
  case 61:
    return 20;
  case 62:
    return 10;
  default:
    return 0;
  }
}

// Returns the parcels' total at the computed unit price after the ownership share. It also leaves
// the unit price and the area in the last-plot globals.
double PriceLandByPriceIndex(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  TPricing p;
  p.Position = Position;
  int id = 0;
  // Must come first: it supplies the kind that the setup branches on, and the field reads that
  // follow depend on the opened table.
  OpenItemTable(Position, p.Kind, id);
  WriteItemHeading(Section, QString(), false);
  SetUpKind(p, Section);
  // Needed before the explanation is written, because the area decides whether the legend of the
  // reduction coefficient is printed.
  p.Vp = ReadFieldNumber(e, TStavebni2Rozvrzeni::JFC);
  // An item stored before the land use was kept with it prices by the
  // window's last choice, as it always did. Other land and water-area land
  // have no way of use: a building plot's choice must not set their minimum.
  if (p.Kind == kBuildingLandByIndexKind) {
    const int storedLandUse = ReadFieldInteger(e, TStavebni2Rozvrzeni::ZpusobVyuziti);
    // Only a negative stored value falls back to the global choice; a stored 0 is kept and means
    // no land-use minimum.
    p.LandUse = storedLandUse >= 0 ? storedLandUse : MinimumPriceLandUse;
  }

  const TGroup group = GroupOf(p.Code);
  WriteExplanation(p, group, Section);

  // The warning does not stop the pricing; the item is still computed and printed.
  if (Section.ZCVyjmenovane == 0)
    WarnAboutItem(QStringLiteral("chybná základní cena stavebního pozemku - je nutná její ruční oprava ve vlastnostech "
                                 "projektu !!!"),
                  tzChyba, Position);
  p.Zc = WriteBuildingPlotBasePrice(Section, true);
  // Must be set before the group's calculation, whose finishing step compares the unit price with
  // it.
  p.Minimum = LandMinimumPricePerM2(p.Kind, p.Code);

  switch (group) {
  case TGroup::Index:
    PriceByIndex(p, Section);
    break;
  case TGroup::Road:
    PriceByRoadIndex(p, Section);
    break;
  case TGroup::Location:
    PriceByLocation(p, Section);
    break;
  // No minimum is applied here either: the unit price stays 0 and the parcels are still written
  // with it.
  case TGroup::None:
    break;
  }

  Line(QString());
  if (!p.Star.isEmpty())
    Line(p.Note + u'\r');
  // The reset comes before the new values are stored, so that it cannot clear them. The unit price
  // kept is the one before the ownership share.
  ResetLastPlot();
  LastPlotUnitPrice = p.Zcu;
  double area = 0;
  const double total = WriteParcelsAtUnitPrice(p.Zcu, area, Section);
  LastPlotArea = area;
  return ApplyItemOwnershipShare(Section, Position, total);
}
