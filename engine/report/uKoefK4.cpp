/*
 * Computes the equipment coefficient K4 of a building from its table of constructions and writes
 * the explanation, table and footnotes into the report. The table is read once into rows, which
 * feed first the descriptions and then the computation. Where a share depends on cost, the cost is
 * divided by the price of the whole item, made up of its size, basic price and further
 * coefficients. Report text can be switched off without changing the sum. An adapter at the end
 * offers the two main computations to code that knows only their interface.
 */
#include "engine/report/uKoefK4.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZakladniCena.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uBudovaRozvrzeni.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

using namespace ReportNotation;

constexpr QChar kNbsp(0x00A0);

using L = TK4Rozvrzeni;

// The flags of kSharedMeasureIdent start at this construction number (row 0).
constexpr int kFirstSharedMeasureCode = 26;

constexpr char kDescriptionPrefix[] = "\\pard\\qj\\tx600\\tx3600\\f0 ";

TVAIOEngine &Engine() { return DM->IOEngine; }

int Precision() { return CalcPrecision; }

// A stored number taken as a whole number, saturated.
int WholeNumber(double Value) {
  // Converting a NaN or an out-of-range double to int is undefined in C++, so both are dealt with
  // before the cast. Within range the fraction is cut off: 2.9 gives 2 and -1.5 gives -1.
  if (std::isnan(Value))
    RaiseInvalidFloatOperation();
  if (Value >= double(INT_MAX))
    return INT_MAX;
  if (Value <= double(INT_MIN))
    return INT_MIN;
  return int(Value);
}

// The coefficient of surplus and missing constructions.
double SurplusCoefficient(const TDataOddilu &Section) {
  return IsCurrentDecree(Section, kDecree178of1994) ? 1.85 : 1.852;
}

bool TextOutputActive() { return CurrentReportStream && !SuppressReportText; }

int ItemKind(int Item) { return Engine().ReadTableTag(Item); }

// A row of the construction table as the writers read it.
struct TConstructionRow {
  // The sign tells the sort of row: above 0 starts a construction, 0 continues the one before it
  // with a further part, and below 0 is an added construction whose share may come from its cost.
  double Number = 0;
  QString Name;
  double Share = 0;
  QString Description;
  // In percent of the construction's share, so 100 means the whole of it.
  double Part = 0;
  int Class = -1;
  double Cost = 0;
};

TConstructionRow ReadRow(int Row) {
  TVAIOEngine &e = Engine();
  TConstructionRow r;
  // In the order the table window stores a cell, text before value: each
  // read then finds its entry a step after the last one.
  r.Name = e.ReadText(kElementTableIdent, QString(), L::kSloupecNazev, Row);
  // Text and number are two values of the same cell: the name column also carries the
  // construction's number.
  r.Number = e.ReadDouble(kElementTableIdent, 0.0, L::kSloupecNazev, Row);
  r.Share = e.ReadDouble(kElementTableIdent, 0.0, L::kSloupecObjem, Row);
  r.Description = e.ReadText(kElementTableIdent, QString(), L::kSloupecPopis, Row);
  r.Part = e.ReadDouble(kElementTableIdent, 0.0, L::kSloupecCast, Row);
  r.Class = WholeNumber(e.ReadDouble(kElementTableIdent, -1.0, L::kSloupecZarazeni, Row));
  r.Cost = e.ReadDouble(kElementTableIdent, 0.0, L::kSloupecNaklady, Row);
  return r;
}

// The count includes row 0, which is not read as a construction, hence the loop from 1 to below
// it.
int ConstructionRowCount() { return StoredListCount(Engine(), kElementTableIdent, 0); }

// The rows from the first on; row R is at R - 1.
QList<TConstructionRow> ReadRows() {
  QList<TConstructionRow> rows;
  for (int r = 1, count = ConstructionRowCount(); r < count; ++r)
    rows.append(ReadRow(r));
  return rows;
}

// The first two columns of a table row: the construction's number and name,
// or only the column break while the same construction goes on.
class TNameColumn {
public:
  // The result depends on the call before: a repeated name yields a bare tab, so one instance
  // serves one table written from top to bottom. "3. Stropy" becomes "3.", a tab and "Stropy",
  // filling two columns; a name without ". " gets no tab.
  QString For(const QString &Name) {
    // Without the flag, a first row with an empty name would pass for a repetition, since FLast
    // starts empty.
    if (FPrinted && Name == FLast)
      return QStringLiteral("\t");
    FPrinted = true;
    FLast = Name;
    QString text = EscapeMarkupText(Name);
    const qsizetype dot = text.indexOf(QLatin1String(". "));
    if (dot >= 0)
      text.replace(dot, 2, QStringLiteral(".\t"));
    return text;
  }

private:
  bool FPrinted = false;
  QString FLast;
};

// The wording follows the decree in four steps: up to 295/1995 the formula alone, then numbered
// rules with the factor 1/Ki, from 617/2006 the same without that factor, and from 450/2012
// lettered rules with a separate one for constructions costing more than twice the standard.
void WriteK4Explanation(const TDataOddilu &Section, double C) {
  const QByteArray standard(kParStandard);
  const QByteArray list(kParLegend);
  const QString cText = N(C, 3, 2);
  Line(QStringLiteral("Koeficient vybavení stavby K{D4} se vypočte podle vzorce"), standard);
  Line(QString(), "\\pard\\li600 ");
  Line(QStringLiteral("K{D4} = 1 + (") + N(0.54, 2, 2) + QStringLiteral(" x n),"));
  Line(QStringLiteral("kde"), AddKeepWithNext(list));
  const QString stem = ConstructionShareStem(Section);
  const QString shares = stem + QStringLiteral("ých podílů");
  Line(QStringLiteral("n\tje součet ") + shares +
           QStringLiteral(" konstrukcí a\u00a0vybavení s\u00a0nadstandardním vybavením snížený o\u00a0součet ") +
           shares + QStringLiteral(" konstrukcí a\u00a0vybavení s\u00a0podstandardním vybavením."),
       list);
  Line(QString(), standard);
  if (!IsDecreeLaterThan(Section, kDecree295of1995))
    return;
  Line(QStringLiteral("Dále platí, že"), AddKeepWithNext(standard));
  if (IsDecreeEarlierThan(Section, kDecree450of2012)) {
    if (IsDecreeEarlierThan(Section, kDecree617of2006))
      Line(QStringLiteral("\t1. u přebývající konstrukce se její objemový podíl násobí zlomkem 1/K{Di} "
                          "a\u00a0koeficientem ") +
               cText + QStringLiteral(" a\u00a0připočte se k součtu objemových podílů,"),
           list);
    else
      Line(QStringLiteral("\t1. u přebývající konstrukce se její objemový podíl násobí koeficientem ") + cText +
               QStringLiteral(" a\u00a0připočte se k součtu objemových podílů,"),
           list);
    Line(QStringLiteral("\t2. u chybějící konstrukce se její stanovený objemový podíl vynásobí koeficientem ") + cText +
             QStringLiteral(" a\u00a0odečte se od součtu objemových podílů."),
         list);
  } else {
    const QString share = stem + QStringLiteral("ý podíl");
    Line(QStringLiteral("a)\t") + share + QStringLiteral(" přebývající konstrukce se vynásobí koeficientem ") + cText +
             QStringLiteral(" a\u00a0připočte se k součtu ") + shares + QLatin1Char(','),
         list);
    Line(QStringLiteral("b)\tje-li ve stavbě konstrukce, jejíž náklady na pořízení činí více než dvojnásobek "
                        "nákladů standardního provedení, odečte se její ") +
         share +
         QStringLiteral(" příslušející standardnímu provedení jako v\u00a0případě konstrukce chybějící podle bodu c) "
                        "a\u00a0stanoví se pro ni nový ") +
         share + QStringLiteral(" postupem podle bodu a),"));
    Line(QStringLiteral("c)\t") + share + QStringLiteral(" chybějící konstrukce se vynásobí koeficientem ") + cText +
         QStringLiteral(" ") + QStringLiteral("a\u00a0odečte se od součtu ") + shares + QLatin1Char('.'));
  }
  Line(QString(), standard);
}

// Whether the K4 table has anything to show.
bool K4TableNeeded(const QList<TConstructionRow> &Rows, bool ShowStandard) {
  // Added constructions, with a negative number, matter once they have a share or a cost. Others
  // matter if their class is not standard or if standard rows are to be shown. On false the K4
  // table is left out and a note says that all constructions are standard.
  for (const TConstructionRow &row : Rows) {
    if (row.Number >= 0) {
      if (row.Class != L::kStandard || ShowStandard)
        return true;
    } else if (row.Share > 0 || row.Cost > 0) {
      return true;
    }
  }
  return false;
}

// The tab before the shares is plain inside table rows and a decimal tab otherwise, so that the
// figures line up by their decimal mark when tabs alone hold the columns.
QByteArray K4RowPrefix() {
  return StylTabulky.RadekTabulky ? QByteArrayLiteral("\\pard\\qj\\tx600\\tx3600\\tx5600\\tqr\\tx8800\\f0 ")
                                  : QByteArrayLiteral("\\pard\\qj\\tx600\\tx3600\\tqdec\\tx5800\\tqr\\tx8800\\f0 ");
}

// The footnotes of the shares derived from costs.
class TCostFootnotes {
public:
  // The mark after a share; the formula text goes into the footnotes.
  QString Mark(const QString &FormulaName, const QString &FormulaText) {
    // The first name that is not empty serves all notes. This holds as long as one instance is
    // used for one item, because the name depends on the item's kind.
    if (FFormulaName.isEmpty())
      FFormulaName = FormulaName;
    // An empty text means that no formula was built for this share, so there is nothing to refer
    // to.
    if (FormulaText.isEmpty())
      return QString();
    // Taken before the append, so mark and note carry the same number, counted from 1.
    const QString number = QString::number(FNotes.size() + 1);
    FNotes.append(QStringLiteral("{H") + number + QStringLiteral(")} ") + FormulaText);
    return QStringLiteral("{H ") + number + QStringLiteral(")}");
  }
  void Remember(const QString &FormulaName) {
    if (FFormulaName.isEmpty())
      FFormulaName = FormulaName;
  }
  // The formula's name stands once above the notes; without notes nothing is written, even if a
  // name was remembered.
  void Write(const TDataOddilu &Section) const {
    if (FNotes.isEmpty())
      return;
    Line(QStringLiteral("Výše ") + ConstructionShareStem(Section) +
         QStringLiteral("ého podílu konstrukce se vypočte z ceny konstrukce CK podle vzorce"));
    Line(FFormulaName);
    Line(QString());
    for (const QString &note : FNotes)
      Line(note);
    Line(QString());
  }

private:
  QString FFormulaName;
  QStringList FNotes;
};

// The descriptions table of Rows (as ReadRows gives them).
void WriteDescriptions(const TDataOddilu &Section, const QList<TConstructionRow> &Rows) {
  // One description anywhere is enough to list the rows; without any, the whole block is left out,
  // headings included.
  if (std::none_of(Rows.cbegin(), Rows.cend(), [](const TConstructionRow &row) { return !row.Description.isEmpty(); }))
    return;

  BeginReportTableKeepRow(Section, 2, {}, false);
  Line(QStringLiteral("Popis provedení konstrukcí a vybavení"));
  Line(QString(), kDescriptionPrefix);
  BeginReportTableKeepRow(Section, 1, {}, true);
  TNameColumn names;
  QString name;
  // The rows only make text: a price computed without it skips them.
  for (qsizetype i = 0; i < Rows.size() && TextOutputActive(); ++i) {
    const TConstructionRow &row = Rows[i];
    // Continuation rows have number 0 and keep the name of the construction they belong to, which
    // TNameColumn then prints as a bare tab.
    if (row.Number != 0)
      name = row.Name;
    if (row.Number < 0 && row.Description.isEmpty() && row.Share <= 0 && row.Cost <= 0)
      continue;
    const QString description = row.Description.isEmpty() ? QString(kNbsp) : EscapeMarkupText(row.Description);
    Line(names.For(name) + QStringLiteral("\t") + description, kDescriptionPrefix);
    // The detail text is not part of TConstructionRow and is read from the current table here. The
    // list starts at table row 1, so the row is the index plus one.
    const QByteArray text = Engine().ReadString(kElementTableIdent, QByteArray(), L::kSloupecDetail, int(i) + 1);
    if (!text.isEmpty())
      WriteUserRichText(text, true);
  }
  EndReportTable();
  Line(QStringLiteral("\r"), kParValues);
}

} // namespace

// ---------------------------------------------------------------- K1 to K3

double GetConstructionCoefficientK1(int Item) {
  // Kinds without a stored K1 get 1, which leaves a product unchanged.
  switch (ItemKind(Item)) {
  case kBuildingKind:
  case kHallKind:
  case kFlatKind:
    return Engine().ReadDouble(kConstructionIdent);
  default:
    return 1;
  }
}

// An average area of 200 gives 6.6 / 200 + 0.92 = 0.953. Without an area the result is 0 and not
// the neutral 1: it makes the divisor in ComputeConstructionShareFromCost zero, and the share
// computed there is then 0.
double GetAreaCoefficientK2(int Item) {
  const int kind = ItemKind(Item);
  if (kind != kBuildingKind && kind != kHallKind)
    return 1;
  const double zp = RoundToDecimals(2, ReadFieldNumber(Engine(), TBudovaRozvrzeni::PrumernaPlocha));
  return zp > 0 ? RoundToDecimals(Precision() + 2, 6.6 / zp + 0.92) : 0;
}

// For a building, an average height of 3 gives 2.1 / 3 + 0.30 = 1.0. Halls use 2.8 and do not fall
// below 0.6: a height of 14 gives 0.2 + 0.30 = 0.5, raised to 0.6. Under 178/1994 both kinds use
// 2.5, and halls have no lower limit.
double GetHeightCoefficientK3(const TDataOddilu &Section, int Item) {
  const int kind = ItemKind(Item);
  if (kind != kBuildingKind && kind != kHallKind)
    return 1;
  const double v = ReadFieldNumber(Engine(), TBudovaRozvrzeni::PrumernaVyska);
  const int decimals = Precision() + 2;
  const bool old = IsCurrentDecree(Section, kDecree178of1994);
  if (kind == kBuildingKind) {
    // Negating the comparison makes NaN end here too, along with zero and negative heights.
    if (!(v > 0))
      return 0;
    return RoundToDecimals(decimals, (old ? 2.5 : 2.1) / v + 0.30);
  }
  if (v == 0)
    return 0;
  if (old)
    return RoundToDecimals(decimals, 2.5 / v + 0.30);
  const double k3 = RoundToDecimals(decimals, 2.8 / v + 0.30);
  return k3 < 0.6 ? 0.6 : k3;
}

// ---------------------------------------------------------------- measure rules of flats

namespace {

// Both ends of a range belong to the set: {12, 17} sets the six codes 12 to 17.
TConstructionCodes Codes(std::initializer_list<int> Single, std::initializer_list<std::pair<int, int>> Ranges) {
  TConstructionCodes set;
  for (int c : Single)
    set.set(std::size_t(c));
  for (const auto &[from, to] : Ranges)
    for (int c = from; c <= to; ++c)
      set.set(std::size_t(c));
  return set;
}

} // namespace

// The codes returned are the constructions whose cost is set against the area from
// GetEnclosedSpaceOrFloorArea, unless they are flagged. Location matters in the first branch
// alone: there code 18 is in the set for locations other than 2 and missing for 2, while for code
// 24 it is the reverse.
TConstructionCodes GetMeasureRuleCodes(const TDataOddilu &Section, int Location) {
  if (IsDecreeAtLeast(Section, kDecree617of2006) && !IsPrinciplesRegimeInForce(Section)) {
    if (Location == 2)
      return Codes({7, 10}, {{12, 17}, {19, 30}});
    // Only 0 to 2 can be chosen; any other location counts as a building.
    return Codes({7, 9, 11, 13, 14, 15}, {{18, 23}, {25, 30}});
  }
  return Codes({7, 9, 11, 13, 14, 15, 21, 22, 23}, {{25, 30}});
}

// ---------------------------------------------------------------- share from cost

double Valuation::ComputeConstructionShareFromCost(const TDataOddilu &Section, int Item, int Row, QString &FormulaName,
                                                   QString &FormulaText, double &Divisor, bool KeepDecreeShare) {
  // Outputs are cleared first, so a return before the formula is built does not leave the caller's
  // old values in them. The share is the cost divided by the adjusted price of the whole item: 100
  // 000 against 1000 x 2000, with the coefficients at 1, gives 0.05. Kinds not handled below get
  // 0.
  FormulaName.clear();
  FormulaText.clear();
  Divisor = 0;

  TVAIOEngine &e = Engine();
  const int cls = WholeNumber(e.ReadDouble(kElementTableIdent, -1.0, L::kSloupecZarazeni, Row));
  const double cost = e.ReadDouble(kElementTableIdent, 0.0, L::kSloupecNaklady, Row);
  // A row that is neither classed by cost nor has a cost keeps its stored share. FormulaText stays
  // empty, which later means no footnote.
  if (cls != L::kPodleNakladu && cost <= 0 && KeepDecreeShare)
    return e.ReadDouble(kElementTableIdent, 0.0, L::kSloupecObjem, Row);

  const int p = Precision();
  const double ck = RoundToDecimals(2, cost);
  const QString costText =
      QStringLiteral("{B") + M(ck, 2) + U(0, Section) + QStringLiteral("}") + QStringLiteral(" / (");
  const int kind = ItemKind(Item);
  QString name, text;
  switch (kind) {
  case kBuildingKind:
  case kHallKind: {
    const double zc = GetItemBasePrice(Section, Item);
    const double k1 = GetConstructionCoefficientK1(Item);
    const double k2 = GetAreaCoefficientK2(Item);
    const double k3 = GetHeightCoefficientK3(Section, Item);
    const double k5 = ReadFieldNumber(e, TStavbaRozvrzeni::Poloha);
    const double ki = IsDecreeLaterThan(Section, kDecree295of1995) ? ReadFieldNumber(e, TStavbaRozvrzeni::Ki) : 1;
    const double op = GetEnclosedSpaceOrFloorArea(Section, Item, false);
    // This product is the item's price before K4. ComputeEquipmentCoefficientK4 multiplies a share
    // by it to get back to a cost.
    Divisor = op * zc * k1 * k2 * k3 * k5 * ki;
    text = costText + N(op, 2, 2) + U(3, Section) + QStringLiteral(" x ") + M(zc, 2) + U(6, Section) +
           QStringLiteral(" x ") + N(k1, p, 2) + QStringLiteral(" x ") + N(k2, p + 2, 2) + QStringLiteral(" x ") +
           N(k3, p + 2, 2) + QStringLiteral(" x ") + N(k5, p, 2) + QStringLiteral(" x ") + N(ki, p, 2) +
           QStringLiteral(")");
    name = QStringLiteral("CK / (OP x ZC x K{D1} x K{D2} x K{D3} x K{D5} x K{Di})");
    break;
  }
  case kFamilyHouseKind:
  case kCottageKind:
  case kOutbuildingKind:
  case kGarageKind: {
    const double zc = GetItemBasePrice(Section, Item);
    const double k5 = ReadFieldNumber(e, TStavbaRozvrzeni::Poloha);
    const double ki = IsDecreeLaterThan(Section, kDecree295of1995) ? ReadFieldNumber(e, TStavbaRozvrzeni::Ki) : 1;
    const double op = GetEnclosedSpaceOrFloorArea(Section, Item, false);
    Divisor = op * zc * k5 * ki;
    text = costText + N(op, 2, 2) + U(3, Section) + QStringLiteral(" x ") + M(zc, 2) + U(6, Section) +
           QStringLiteral(" x ") + N(k5, p, 2) + QStringLiteral(" x ") + N(ki, p, 2) + QStringLiteral(")");
    // The family house has no name of its own for the basic price.
    FormulaName = kind == kFamilyHouseKind ? QStringLiteral("CK / (OP x ZC x K{D5} x K{Di})")
                                           : QStringLiteral("CK / (OP x ZCK x K{D5} x K{Di})");
    break;
  }
  case kFlatKind: {
    const double zc = GetItemBasePrice(Section, Item);
    const int location = e.ReadInteger(kFlatLocationIdent);
    const double k1 = location == 2 ? 1.0 : GetConstructionCoefficientK1(Item);
    const double k5 = ReadFieldNumber(e, TStavbaRozvrzeni::Poloha);
    const double ki = IsDecreeLaterThan(Section, kDecree295of1995) ? ReadFieldNumber(e, TStavbaRozvrzeni::Ki) : 1;
    int group = Row;
    // A continuation row has no number of its own, so the walk goes up to the row that starts its
    // construction and stops at row 1 at the latest.
    while (group > 1 && e.ReadDouble(kElementTableIdent, 0.0, L::kSloupecNazev, group) == 0)
      --group;
    // Added constructions carry a negative number and are looked up by its absolute value.
    const double groupNumber = std::fabs(e.ReadDouble(kElementTableIdent, 0.0, L::kSloupecNazev, group));
    const int number = WholeNumber(groupNumber);
    // Only the constructions from 26 on have a flag; below it the rows of
    // kSharedMeasureIdent hold the stored list's own counts.
    const bool flagged = number >= kFirstSharedMeasureCode &&
                         e.ReadBoolean(kSharedMeasureIdent, false, 0, number - kFirstSharedMeasureCode);
    // The range test must come first, as the number is stored data and could lie outside the set.
    const bool ruled = number >= 0 && number < int(TConstructionCodes().size()) &&
                       GetMeasureRuleCodes(Section, location).test(std::size_t(number));
    // A construction under the measure rule is set against the flat's computed area unless its
    // flag is on; a flagged one, or one outside the rule, uses the stored measure.
    const double pp = flagged || !ruled ? RoundToDecimals(2, e.ReadDouble(kSharedMeasureIdent))
                                        : GetEnclosedSpaceOrFloorArea(Section, Item, false);
    Divisor = pp * zc * k1 * k5 * ki;
    text = costText + N(pp, 2, 2) + U(2, Section) + QStringLiteral(" x ") + M(zc, 2) + U(5, Section) +
           QStringLiteral(" x ") + N(k1, p, 2) + QStringLiteral(" x ") + N(k5, p, 2) + QStringLiteral(" x ") +
           N(ki, p, 2) + QStringLiteral(")");
    name = QStringLiteral("CK / (PP x ZC x K{D1} x K{D5} x K{Di})");
    break;
  }
  default:
    return 0;
  }

  // A zero coefficient, measure or basic price ends here before the division, with FormulaText
  // still empty.
  if (Divisor == 0)
    return 0;
  if (!name.isEmpty())
    FormulaName = name;
  FormulaText = text;
  return RoundToDecimals(p + 2, ck / Divisor);
}

// ---------------------------------------------------------------- K4

double Valuation::ComputeEquipmentCoefficientK4(const TDataOddilu &Section, int Item) {
  // Sums a signed contribution d of the rows into n and returns 1 + 0.54 x n; n = 0.1 gives 1.054.
  // Above-standard parts add their share, below-standard ones subtract it, missing ones subtract
  // it times c, and cost-based and added constructions bring in a share of their own. Table lines
  // are written in the loop that sums, so they appear in stored order. The result is not held to
  // any range here.
  TVAIOEngine &e = Engine();
  const int p = Precision();
  const double c = SurplusCoefficient(Section);
  const QString cText = N(c, 3, 2);
  const QByteArray standard(kParStandard);
  const bool showStandard = Section.KompletniK4;

  Line(QString());
  Line(QStringLiteral("{BVýpočet koeficientu vybavení stavby K{D4}}"), AddKeepWithNext(standard));
  Line(QString());

  // Registering the explanation without writing it would make later items
  // refer to text that is nowhere in the report.
  if (TextOutputActive() && FirstUseOrReferComputation(2, QStringLiteral("koeficientu vybavení K{D4}"), standard))
    WriteK4Explanation(Section, c);

  WriteUserRichText(e.ReadString(kK4DescriptionIdent), true);
  WriteItemAttachments(e, CurrentReportStream, kK4DescriptionAttachmentsIdent);
  const QList<TConstructionRow> constructions = ReadRows();
  WriteDescriptions(Section, constructions);

  const bool table = K4TableNeeded(constructions, showStandard);
  QByteArray rowPrefix;
  if (table) {
    BeginReportTableKeepRow(Section, 2, {}, false);
    Line(QStringLiteral("Pol.\tnázev konstrukce,\tzařazení\t") + ConstructionShareStem(Section) +
             QStringLiteral("ý podíl\t"),
         "\\pard\\qj\\tx600\\tx3600\\tx5600\\tqr\\tx8800\\f0 ");
    Line(QStringLiteral("{Učíslo\tvybavení\tkonstrukce\tupravený\t}"));
    rowPrefix = K4RowPrefix();
  }

  double n = 0;
  TCostFootnotes footnotes;
  TNameColumn names;
  QString name;
  // Share of the construction last started. Continuation rows take their part of it and not of
  // their own stored share.
  double s = 0;
  bool surplusWarned = false;
  // A price computed without the report skips the rows' texts.
  const bool text = TextOutputActive();
  for (qsizetype i = 0; i < constructions.size(); ++i) {
    const int r = int(i) + 1;
    const TConstructionRow &row = constructions[i];
    double d = 0;
    QString formulaName, formulaText;
    double divisor = 0;
    if (row.Number >= 0) {
      if (row.Number > 0) {
        name = row.Name;
        s = row.Share;
      }
      const double u = row.Part;
      // A share of 0.08 with a part of 25 percent counts as 0.02.
      const double a = s * u / 100;
      QString shareText = text ? N(s, p + 2, 3) : QString();
      if (text && u != 100)
        shareText += QStringLiteral(" x ") + N(u, p + 2, 0) + U(7, Section);
      int k = row.Class;
      // Pricing by cost applies from 450/2012 on. Under an earlier decree the row is moved to
      // above standard, and the message tells the user so.
      if (k == L::kPodleNakladu && IsDecreeEarlierThan(Section, kDecree450of2012)) {
        k = L::kNadstandard;
        WarnAboutItem(QStringLiteral("aktuální vyhláška nedovoluje použití nákladů na pořízení, proto je "
                                     "konstrukce \"") +
                          name + QStringLiteral("\" oceněna jako nadstandardní !"),
                      tzInformace, Item);
      }
      double costShare = 0;
      if (k == L::kPodleNakladu) {
        // Although the last argument is true, the stored share is not returned here, because the
        // row is classed by cost.
        costShare = ComputeConstructionShareFromCost(Section, Item, r, formulaName, formulaText, divisor, true);
        footnotes.Remember(formulaName);
        // Exactly twice the standard cost is enough.
        if (FloatLess(row.Cost, 2 * a * divisor)) {
          // The product a x divisor is the standard cost of this part: 0.02 of 2 000 000 is 40
          // 000, so a cost under 80 000 lands here and the row counts as above standard.
          WarnAboutItem(QStringLiteral("konstrukce \"") + name +
                            QStringLiteral("\" nesplňuje podmínku dvojnásobku nákladů na pořízení konstr. "
                                           "standardního provedení, proto je oceněna jako nadstandardní !"),
                        tzVarovani, Item);
          k = L::kNadstandard;
        }
      }
      // By now k may differ from the stored class, so testing row.Class instead would undo both
      // fallbacks above.
      switch (k) {
      case L::kPodstandard:
        d = -a;
        if (text)
          Line(names.For(name) + QStringLiteral("\tpodstandard\t") + QStringLiteral(" -") + shareText +
                   QStringLiteral("\t"),
               rowPrefix);
        break;
      case L::kStandard:
        // Standard rows leave d at 0, so hiding them does not change n.
        if (text && showStandard)
          Line(names.For(name) + QStringLiteral("\tstandard\t") + QStringLiteral("  ") + shareText +
                   QStringLiteral(" x 0\t"),
               rowPrefix);
        break;
      case L::kNadstandard:
        d = a;
        if (text)
          Line(names.For(name) + QStringLiteral("\tnadstandard\t") + QStringLiteral("+") + shareText +
                   QStringLiteral("\t"),
               rowPrefix);
        break;
      case L::kChybejici:
        // The factor makes a missing construction weigh more than a below-standard one: with
        // 1.852, a share of 0.02 takes away 0.03704 instead of 0.02.
        d = -a * c;
        if (text)
          Line(names.For(name) + QStringLiteral("\tchybějící\t") + QStringLiteral(" -") + shareText +
                   QStringLiteral(" x ") + cText + QStringLiteral("\t"),
               rowPrefix);
        break;
      case L::kPodleNakladu: {
        // The standard share is taken out as for a missing construction and the share from cost
        // put in as for an added one, both times c: (0.05 - 0.02) x 1.852 = 0.05556.
        d = (costShare - a) * c;
        // Leaves the switch but not the row, whose d is still added to n below.
        if (!text)
          break;
        const QString mark = footnotes.Mark(formulaName, formulaText);
        Line(names.For(name) + QStringLiteral("\t") + TrimWithNbsp(U(0, Section)) + QStringLiteral("\t") +
                 QStringLiteral("(-") + shareText + QStringLiteral(" + ") + N(costShare, p + 2, 2) + mark +
                 QStringLiteral(") x ") + cText + QStringLiteral("\t"),
             rowPrefix);
        break;
      }
      default:
        break;
      }
    } else {
      const double surplus =
          ComputeConstructionShareFromCost(Section, Item, r, formulaName, formulaText, divisor, true);
      // An added row without a cost falls back to its stored share. If the share is zero either
      // way, the row is neither printed nor summed.
      if (surplus <= 0)
        continue;
      name = row.Name;
      // One warning per computation, however many added constructions follow.
      if (IsDecreeEarlierThan(Section, kDecree295of1995) && !surplusWarned) {
        surplusWarned = true;
        WarnAboutItem(
            QStringLiteral("ve znění této vyhlášky ještě nebyla přebývající konstrukce výslovně specifikována !"),
            tzVarovani, Item);
      }
      d = surplus * c;
      if (text) {
        const QString mark = footnotes.Mark(formulaName, formulaText);
        Line(names.For(name) + QStringLiteral("\t\t") + QStringLiteral("+") + N(surplus, p + 2, 2) + mark +
                 QStringLiteral(" x ") + cText + QStringLiteral("\t"),
             rowPrefix);
      }
    }
    // Rounded row by row, so n is a sum of rounded contributions and can differ in the last place
    // from a sum rounded once.
    n += RoundToDecimals(p + 2, d);
  }

  // The mark belongs to n when the table leaves out its standard rows; with no table at all, it
  // moves to the K4 line below.
  const QString mark = table && !showStandard ? QStringLiteral("{H *)}") : QString();
  if (table) {
    BeginReportTableByTabStops(Section, 2);
    Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
    // One space less before a negative n makes room for the minus sign.
    Line(QStringLiteral("n") + mark + QStringLiteral(" =\t\t\t") +
             (n < 0 ? QStringLiteral(" ") : QStringLiteral("  ")) + N(n, p + 2, 2) + QStringLiteral("\t"),
         K4RowPrefix());
    EndReportTable();
    Line(QString(), kParValues);
    if (!showStandard)
      Line(QStringLiteral("{H*)} neuvedené konstrukce a vybavení jsou standardní a na výši koef. K{D4} nemají vliv"));
  }

  // Comes after the table is closed, since the notes were collected while its rows were being
  // written.
  footnotes.Write(Section);

  const double k4 = RoundToDecimals(p + 2, 1 + 0.54 * n);
  Line(QStringLiteral("K{D4} = 1 + (") + N(0.54, 2, 2) + QStringLiteral(" x ") + N(n, p + 2, 2) +
           (table ? QString() : QStringLiteral("{H *)} ")) + QStringLiteral(") = {B") + N(k4, p + 2, 2) +
           QStringLiteral("}\tkoeficient vybavení"),
       kParValues);
  Line(QString(), kParValues);
  if (!table)
    Line(QStringLiteral("{H*)} všechny konstrukce a vybavení jsou standardní a na výši koef. K{D4} nemají vliv"));
  return k4;
}

// ---------------------------------------------------------------- descriptions

void WriteConstructionDescriptions(const TDataOddilu &Section) { WriteDescriptions(Section, ReadRows()); }

// ---------------------------------------------------------------- entered coefficient and range

double WriteEquipmentCoefficientLine(const TDataOddilu &Section, int Item, const QByteArray &Description, double K) {
  // K is printed and returned unchanged, also outside 0.9 to 1.1; the limits themselves raise no
  // warning. Before 279/1997 the symbol is Kv and leaving the range is reported as an error. Later
  // it is an information message, since the text allows justified exceptions.
  WriteUserRichText(Description, true);
  WriteItemAttachments(Engine(), CurrentReportStream, kK4DescriptionAttachmentsIdent);
  const bool outOfRange = FloatLess(K, 0.9) || FloatGreater(K, 1.1);
  const QString range = N(0.9, 1, 2) + QStringLiteral(" do ") + N(1.1, 1, 2);
  const QString value = N(K, Precision(), 2);
  if (IsDecreeEarlierThan(Section, kDecree279of1997)) {
    Line(QStringLiteral("K{Dv} = {B") + value + QStringLiteral("}\tkoeficient vybavení"));
    if (outOfRange)
      WarnAboutItem(QStringLiteral("výše koeficientu vybavení je omezena rozpětím od ") + range + QStringLiteral(" !"),
                    tzChyba, Item);
  } else {
    Line(QStringLiteral("K{D4} = {B") + value + QStringLiteral("}\tkoeficient vybavení"));
    if (outOfRange)
      WarnAboutItem(QStringLiteral("výše koeficientu K4 je omezena rozpětím od ") + range +
                        QStringLiteral(" !, které lze překročit jen výjimečně na základě průkazného ") +
                        QStringLiteral("zdůvodnění..."),
                    tzInformace, Item);
  }
  return K;
}

// Reports but changes nothing; 0.8 and 1.2 themselves pass. The range is wider than the one in
// WriteEquipmentCoefficientLine.
void WarnEquipmentCoefficientRange(int Item, double K4) {
  if (!FloatLess(K4, 0.8) && !FloatGreater(K4, 1.2))
    return;
  WarnAboutItem(QStringLiteral("výše koeficientu K4 je omezena rozpětím od ") + N(0.8, 1, 2) + QStringLiteral(" do ") +
                    N(1.2, 1, 2) + QStringLiteral(", které lze překročit jen výjimečně na základě průkazného ") +
                    QStringLiteral("zdůvodnění..."),
                tzInformace, Item);
}

// ---------------------------------------------------------------- the decree layer's seam

namespace {

// Bridge without state of its own, through which a holder of an IBuildingComputations reaches the
// Valuation functions.
class TEngineBuildingComputations final : public IBuildingComputations {
public:
  double ComputeEquipmentCoefficientK4(const TDataOddilu &Section, int TablePos) override {
    return Valuation::ComputeEquipmentCoefficientK4(Section, TablePos);
  }
  double ComputeConstructionShareFromCost(const TDataOddilu &Section, int TablePos, int Row, bool Flag, QString &Text,
                                          double &Divisor, QString &Text2) override {
    // The argument order differs between the two sides: the flag moves to the end, and Text and
    // Text2 receive the formula's name and its figures.
    return Valuation::ComputeConstructionShareFromCost(Section, TablePos, Row, Text, Text2, Divisor, Flag);
  }
};

} // namespace

// The object is created on the first call and lives until the program ends, so the reference, and
// the pointer installed from it, stay valid.
IBuildingComputations &EngineBuildingComputations() {
  static TEngineBuildingComputations computations;
  return computations;
}

// Has to run before code that relies on this object calls through BuildingComputations; a repeated
// call sets the same object again.
void InstallBuildingComputations() { BuildingComputations = &EngineBuildingComputations(); }
