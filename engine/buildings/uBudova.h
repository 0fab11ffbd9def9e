#pragma once
// The cost method of a building by the decree in force, and the steps that
// the other cost-method writers (hall, engineering structure, family house,
// cottage, outbuilding, garage and their state-property twins) share with
// it. A writer runs the same steps in the same order and differs in its
// texts, its factors and a few decree conditions:
//
//   1  BeginCostItem                    open the item, its heading
//   2  WriteZcuFormulaParagraph         the formula paragraph of the period
//   3  (writer's own)                   characteristics and ZC
//   4-6 WriteFloorCoefficients          floors table, K2, K3 (buildings, halls)
//   7  WriteEquipmentCoefficient, WritePositionCoefficient
//   8  WritePeriodCoefficients, WriteZcuLine
//   9  WriteStartingPrice               OP or the measure units times ZCU
//  10-16 ApplyClosingSteps              completion ... position and market
//  17  ApplyItemOwnershipShare
//
// Every step reads the item table that BeginCostItem made current; nothing
// is kept between calls.

#include "engine/report/uVymery.h"
#include "storage/helpers/unDataOddilu.h"

#include <QString>
#include <QStringList>

#include <vector>

// The paragraph formats of the cost-method writers.
namespace CostParagraphs {
inline constexpr char kStandard[] = "\\pard\\qj\\f0 ";
inline constexpr char kCharacteristics[] = "\\pard\\tx1200\\tx4000\\f0 ";
inline constexpr char kHangingName[] = "\\pard\\qj\\fi-1200\\li1200\\tx1200 ";
} // namespace CostParagraphs

// The decree periods of the cost method: A up to 295/1995 (no Ki, no Kp),
// B up to 441/2013 (Ki and Kp in ZCU), C from 441/2013 on (Ki; pp at the end).
enum class TCostPeriod { A, B, C };
TCostPeriod CostPeriodOfDecree(const TDataOddilu &Section);

// Step 1: opens the item at Position and writes its heading; the item kind.
int BeginCostItem(int Position, const TDataOddilu &Section);

// "{G" + legal prefix + paragraph of Kind + "}"; FixedPrefix (such as "§ ")
// in place of the document's legal prefix when not empty.
QString CitedParagraph(int Kind, const TDataOddilu &Section, const QString &FixedPrefix = QString());
// The "§ " that the headings of period A cite whatever the document.
QString SectionSign();

// A line that names its annex: Text + the annex number of AnnexCode and an
// empty line (with EmptyLinePrefix) after it; with a FixedAnnex (the
// state-property procedures) Text + FixedAnnex ending its own paragraph.
void WriteAnnexLine(const QString &Text, int AnnexCode, const QString &FixedAnnex, const TDataOddilu &Section,
                    const char *EmptyLinePrefix = CostParagraphs::kCharacteristics);

// Step 2: under the once-per-report rule of Kind ("stavby"), the formula
// paragraph: in period C (when WithCostFormula) the cost formula block
// first, then Heading, "ZCU = ZC x " + the factors and the legend of ZCU, ZC
// and each factor. Factors are the symbols "K{D1}" ... "K{Dp}", "K{Dv}".
void WriteZcuFormulaParagraph(int Kind, const QString &Heading, const QStringList &Factors, bool WithCostFormula,
                              const TDataOddilu &Section);
// The factors of Period: Base, then K{Di} (B, C) and K{Dp} (B).
QStringList FactorsOfPeriod(TCostPeriod Period, const QStringList &Base);

// Steps 4 to 6 of a building: the floors table, K2 and K3 = 0.30 + c / h,
// raised to K3Minimum (when above 0) with a footnote; the endings are the
// texts after the values of the two lines.
struct TFloorRules {
  double HeightConstant = 2.1;
  double K3Minimum = 0;
  QString K2Ending;
  QString K3Ending;
};
struct TFloorCoefficients {
  double K2 = 0;
  double K3 = 0;
};
TFloorCoefficients WriteFloorCoefficients(int Position, const TFloorRules &Rules, const TDataOddilu &Section);
// K2 = 0.92 + 6.6 / ZP with its line (0 for an area of 0 or less).
double WriteAreaCoefficientK2(double Area, const QString &Ending);

// Step 7: K4 from the construction table with its range warning.
double WriteEquipmentCoefficient(int Position, const TDataOddilu &Section);
// Step 7: K5 of the item (kK5Ident), its line and its check.
double WritePositionCoefficient(int Position, const TDataOddilu &Section);

// Step 8: the Ki line (B, C), the Kp line (B), an empty line and the
// warnings about unset coefficients. Ki and Kp are 1 where they do not apply.
struct TPeriodCoefficients {
  double Ki = 1;
  double Kp = 1;
};
TPeriodCoefficients WritePeriodCoefficients(int Position, TCostPeriod Period, const TDataOddilu &Section);

// One factor of the ZCU line with the decimals it is shown with.
struct TZcuFactor {
  double Value;
  int Decimals;
};
// Step 8: ZCU = ZC x the factors left to right, rounded once to the
// calculation precision, with its line; Unit follows both amounts.
double WriteZcuLine(double ZC, const std::vector<TZcuFactor> &Factors, const QString &Unit, const QString &Equals);
// Base followed by Ki (B, C; calculation precision) and Kp (B; two more).
std::vector<TZcuFactor> ZcuFactorsOfPeriod(TCostPeriod Period, std::vector<TZcuFactor> Base,
                                           const TPeriodCoefficients &Coefficients);
// The equals sign of the building's ZCU line in Period.
QString BuildingZcuEquals(TCostPeriod Period);

// Step 9: CS = ZCU x Measure rounded to 2, "Výchozí cena stavby" line; ZCU
// is shown as an amount, or as a number when not UnitPriceAsMoney.
double WriteStartingPrice(double ZCU, const QString &UnitPriceUnit, double Measure, const QString &MeasureUnit,
                          const TDataOddilu &Section, bool UnitPriceAsMoney = true);

// Steps 10 to 16 and the decree conditions of a building; the other writers
// change what differs.
struct TClosingSteps {
  bool NoFoundation = true;
  bool Analytic = false;
  double MaxWear = 85;
  bool Equipment = false;
  bool Radon = false;
  bool MoralWear = false;
  bool MarketPosition = false;
};
// The building's conditions under the decree in force; Analytic is the
// item's choice (kAnalyticMethodIdent, required).
TClosingSteps BuildingClosingSteps(const TDataOddilu &Section);
// The same without reading the item: linear wear.
TClosingSteps ClosingStepsOfDecree(const TDataOddilu &Section);
// The one procedure of the state-property documents: no foundation step,
// the wear maximum 85 %, radon; no equipment, moral wear or pp. Analytic is
// the item's choice.
TClosingSteps StatePropertyClosingSteps(const TDataOddilu &Section);
double ApplyClosingSteps(int Position, int Kind, double Price, double Kp, const TClosingSteps &Steps,
                         const TDataOddilu &Section);
// Steps 13 to 16 alone (technological equipment, radon, moral wear, pp) and
// their decree conditions, for the writers that compute the wear themselves.
TClosingSteps AfterWearClosingSteps(const TDataOddilu &Section);
double ApplyStepsAfterWear(int Position, double Price, double Kp, const TClosingSteps &Steps,
                           const TDataOddilu &Section);
// A text attribute of the current item read without a default ("Not found"
// when it is missing).
QString ReadRequiredText(int Ident);

// Steps 9 to 17 of the writers priced by the enclosed space: ZCU (Kč/m3)
// times the enclosed-space table, the closing steps and the ownership share.
double PriceByEnclosedSpace(int Position, int Kind, double ZCU, double Kp, const TClosingSteps &Steps,
                            const TDataOddilu &Section);

// What a hall changes in the steps of a building: the word of the formula
// paragraph and the characteristics ("budovy", "haly"), the code lists of
// the type (attribute 4099), the floor coefficients and a check of the
// enclosed space (none when null).
// Under a state-property procedure the period is B whatever the decree,
// there is no CZ-CC line, the SKP line is always written and the annexes
// are fixed (BaseAnnex, ConstructionAnnex); FixedLegalPrefix, ZcuEquals and
// ClosingSteps replace the document's prefix, the period's sign and the
// building's decree conditions when set.
struct TBuildingRules {
  QString Word;
  QString (*CzCcCode)(const TDataOddilu &, int) = nullptr;
  QString (*SkpCode)(const TDataOddilu &, int) = nullptr;
  TFloorRules Floors;
  void (*CheckEnclosedSpace)(int Position, double Space, const TDataOddilu &Section) = nullptr;
  bool StateProperty = false;
  QString FixedLegalPrefix;
  QString BaseAnnex;
  // The annex citation id of the base price table (GetAnnexNumber): the
  // buildings' table, or the halls' of their own.
  int BaseAnnexRef = 3;
  QString ConstructionAnnex;
  QString ZcuEquals;
  TClosingSteps (*ClosingSteps)(const TDataOddilu &) = BuildingClosingSteps;
};
// The building's rules: K3 = 0.30 + HeightConstant / h; the K2 and K3 lines
// end in "prům." (ShortEndings) or "průměrné" + "ZP podlaží", "výšky podlaží".
TBuildingRules BuildingRules(double HeightConstant, bool ShortEndings);
// Steps 1 to 17 of a building or a hall under the decree in force.
double PriceBuildingWithRules(int Position, const TBuildingRules &Rules, const TDataOddilu &Section);

// A building (kind 1000) in an official valuation.
double PriceBuildingByDecree(int Position, const TDataOddilu &Section);
