/*
 * Puts the standard shares of the construction elements back into a building item's element table,
 * recomputes K4 and rebuilds the analysis table from the result. The item kind picks the share
 * lookup, whose array is spread over the table by element number; an unlocked table keeps its own
 * shares. The rebuild loads the analysis table into memory, updates or inserts rows as it walks
 * the element table, and writes back only the header and the rows it marked as used. All of it
 * works on the engine's current table, so that must be the item's table.
 */
#include "decree/uPrepocetPodilu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

using TK = TK4Sloupce;
using TA = TAnalytikaSloupce;

// A grid never has more columns than the value grid can show.
constexpr int kMaxGridColumns = 64;

TVAIOEngine &Engine() {
  Q_ASSERT(DM);
  return DM->IOEngine;
}

// Cuts toward zero, so 3.9 gives 3 and -3.9 gives -3. The limits are tested first because
// converting a double outside the int range is undefined in C++; such values end at the nearest
// limit, and NaN raises.
int TruncToInt(double v) {
  if (std::isnan(v))
    RaiseInvalidFloatOperation();
  if (v >= double(INT_MAX))
    return INT_MAX;
  if (v <= double(INT_MIN))
    return INT_MIN;
  return int(v);
}

// Two places more than CalcPrecision. The clamp must come before the narrowing: a precision of 300
// would otherwise give 302 and wrap to 46 in eight bits.
std::uint8_t ShareDecimals() { return std::uint8_t(std::clamp(CalcPrecision + 2, 0, 255)); }

// A zero share as every analysis cell shows it.
QString ZeroText() { return FormatNumber(2, false, 2, 0.0); }

// Set while the shares are only looked up: the item's table stays as it is.
bool gJenVyhledat = false;

// Elements beyond the family's array (a damaged table) keep their share,
// like the continuation and surplus rows.
template <std::size_t N> void WriteStandardShares(const std::array<double, N> &shares) {
  // By now the caller has already run its share lookup, so a lookup that throws still does so in
  // this mode; only the writing is skipped.
  if (gJenVyhledat)
    return;
  TVAIOEngine &e = Engine();
  const int rows = StoredListCount(e, kElementTableIdent, 0);
  for (int r = 1; r < rows; ++r) {
    const int element = TruncToInt(e.ReadDouble(kElementTableIdent, 0.0, TK::kSloupecNazev, r));
    if (element <= 0 || element > int(N))
      continue;
    // Element numbers start at 1 and the array at 0, so element 1 takes shares[0].
    const double share = shares[std::size_t(element - 1)];
    e.WriteDouble(kElementTableIdent, share, TK::kSloupecObjem, r);
    e.WriteText(kElementTableIdent, FormatNumber(3, true, 2, share), TK::kSloupecObjem, r);
  }
}

bool ElementsUnlocked() { return Engine().ReadBoolean(kElementTableUnlockedIdent); }

} // namespace

// ---------------------------------------------------------------- the six share writers

void ReapplyBuildingShares(const TDataOddilu &Section) {
  TObjemy30 shares{};
  // The lookup finishes before the first cell is written, so an exception from it leaves the table
  // as it was. Buildings and halls are looked up by the code in the field's double, family houses
  // by the integer of the same field.
  GetBuildingElementShares(TruncToInt(Engine().ReadDouble(kBuildingTypeIdent)), shares, Section);
  WriteStandardShares(shares);
}

void ReapplyHallShares(const TDataOddilu &Section) {
  TObjemy30 shares{};
  GetHallElementShares(TruncToInt(Engine().ReadDouble(kBuildingTypeIdent)), shares, Section);
  WriteStandardShares(shares);
}

void ReapplyFamilyHouseShares(const TDataOddilu &Section) {
  TObjemy30 shares{};
  GetFamilyHouseElementShares(Engine().ReadInteger(kBuildingTypeIdent), shares, Section);
  WriteStandardShares(shares);
}

void ReapplyRecreationBuildingShares(int Type, const TDataOddilu &Section) {
  TObjemy26 shares{};
  GetRecreationBuildingElementShares(Type, shares, Section);
  WriteStandardShares(shares);
}

void ReapplyMinorBuildingShares(int Type, bool Variant, const TDataOddilu &Section) {
  TObjemy16 shares{};
  GetMinorBuildingElementShares(Type, Variant, shares, Section);
  WriteStandardShares(shares);
}

void ReapplyGarageShares(int Type, const TDataOddilu &Section) {
  TObjemy16 shares{};
  GetGarageElementShares(Type, shares, Section);
  WriteStandardShares(shares);
}

// ---------------------------------------------------------------- dispatch

namespace {

// The standard shares of the item's type into its locked element table;
// false for a kind without construction elements.
bool ReapplyStandardShares(int Kind, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  switch (Kind) {
  case kBuildingKind:
    // An unlocked table is skipped but the kind still counts as handled, so the caller goes on to
    // recompute K4. The other kinds follow the same rule.
    if (!ElementsUnlocked())
      ReapplyBuildingShares(Section);
    break;
  case kHallKind:
    if (!ElementsUnlocked())
      ReapplyHallShares(Section);
    break;
  case kFamilyHouseKind:
    if (!ElementsUnlocked())
      ReapplyFamilyHouseShares(Section);
    break;
  case kCottageKind:
  case kCottageByComparisonKind: {
    const int structure = e.ReadInteger(kConstructionIdent);
    const int roof = e.ReadInteger(kRoofIdent);
    const int cellar = e.ReadInteger(kBuildingTypeIdent);
    // The three choices are packed into one type number. Cellar choices 0 and 1 give 0, and 2 and
    // 3 give 1, so structure 1, roof 1 and cellar 2 make 4 + 2 + 1 = 7.
    if (!ElementsUnlocked())
      ReapplyRecreationBuildingShares(4 * structure + 2 * roof + cellar / 2, Section);
    break;
  }
  case kOutbuildingKind: {
    int structure = e.ReadInteger(kConstructionIdent);
    const int roof = e.ReadInteger(kRoofIdent);
    const int cellar = e.ReadInteger(kBuildingTypeIdent);
    // Structures 2 and 3 share one set of shares and later ones move down by one. Structure 3 with
    // roof 1 becomes 1 + 2 * 2 = 5.
    if (structure > 2)
      --structure;
    if (!ElementsUnlocked())
      ReapplyMinorBuildingShares(roof + 2 * structure, cellar > 1, Section);
    break;
  }
  case kGarageKind:
  case kGarageByComparisonKind: {
    const int structure = e.ReadInteger(kConstructionIdent);
    const int roof = e.ReadInteger(kRoofIdent);
    const int cellar = e.ReadInteger(kBuildingTypeIdent);
    // Builds a number from 0 to 7 out of three yes-or-no choices: structure 2, roof 0 and cellar 2
    // give 4 + 0 + 1 = 5.
    int type = structure > 1 ? 4 : 0;
    if (roof > 0)
      type += 2;
    if (cellar > 1)
      type += 1;
    if (!ElementsUnlocked())
      ReapplyGarageShares(type, Section);
    break;
  }
  case kFlatKind:
  case kFlatByComparisonKind:
    // The location decides whose shares a flat uses. An unknown location writes no shares, yet the
    // flat is still reported as a kind with elements.
    switch (e.ReadInteger(kFlatLocationIdent)) {
    case 0:
      if (!ElementsUnlocked())
        ReapplyBuildingShares(Section);
      break;
    case 1:
      if (!ElementsUnlocked())
        ReapplyHallShares(Section);
      break;
    case 2:
      if (!ElementsUnlocked())
        ReapplyFamilyHouseShares(Section);
      break;
    default:
      break;
    }
    break;
  default:
    return false;
  }
  return true;
}

} // namespace

bool ReapplyElementSharesForItemKind(int Kind, int TablePos) {
  // The shares go in before K4 is computed, and the analysis table comes last because it divides
  // by K4. A kind without elements leaves before anything is written.
  if (!ReapplyStandardShares(Kind, CurrentSection()))
    return false;
  TVAIOEngine &e = Engine();
  const std::uint8_t decimals = ShareDecimals();
  // Rounded once here, so the stored number, its text and the divisor used by the rebuild agree.
  const double k4 = RoundToDecimals(decimals, ComputeEquipmentCoefficientK4(CurrentSection(), TablePos));
  e.WriteDouble(kK4Ident, k4);
  e.WriteText(kK4Ident, FormatNumber(decimals, true, 2, k4));
  if (!e.ReadBoolean(kAnalyticTableUnlockedIdent))
    RebuildAnalysisTable(TablePos, k4);
  return true;
}

// Runs the lookup only for its exception. One element with a share other than zero, or a table
// with no numbered element, ends the check quietly; an unlocked table reaches the dispatch but no
// lookup.
void CheckStandardSharesForItemKind(int Kind, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const int rows = StoredListCount(e, kElementTableIdent, 0);
  bool prvky = false;
  for (int r = 1; r < rows; ++r) {
    if (TruncToInt(e.ReadDouble(kElementTableIdent, 0.0, TK::kSloupecNazev, r)) <= 0)
      continue;
    if (e.ReadDouble(kElementTableIdent, 0.0, TK::kSloupecObjem, r) != 0)
      return;
    prvky = true;
  }
  if (!prvky)
    return;
  // The guard resets the flag even when the lookup throws, which is the outcome this check exists
  // for. A flag left set would silently stop later share writes.
  const QScopedValueRollback<bool> jenVyhledat(gJenVyhledat, true);
  ReapplyStandardShares(Kind, Section);
}

// ---------------------------------------------------------------- the analysis table

void LoadAnalysisTable(TVAIOEngine &Engine, TAnalysisTable &Table) {
  const int rows = StoredListCount(Engine, kAnalyticTableIdent, 0);
  const int columns = StoredListCount(Engine, kAnalyticTableIdent, 0, 1);
  // The column count comes from storage and sizes every row below, so an absurd one is refused
  // before memory is allocated.
  if (columns > kMaxGridColumns)
    throw EVAIOEngineError(DamagedFileMessage());
  Table.StoredColumns = columns;
  // A table never stored, or stored narrower than the rebuild needs, is
  // widened rather than written past its end; the header row always exists.
  Table.Columns = std::max<int>(columns, TA::kPocetSloupcu);
  // Emptied first so that a table object used before brings no old cells or marks along.
  Table.Rows.clear();
  Table.Rows.resize(std::max(rows, 1));
  for (int i = 0; i < Table.Rows.size(); ++i) {
    TAnalysisRow &row = Table.Rows[i];
    // Id -1 marks a header row made up for a table that was never stored.
    row.Id = i < rows ? Engine.ReadInteger(kAnalyticTableIdent, -1, -1, i) : -1;
    row.Used = false;
    row.Cells.resize(Table.Columns);
    if (i >= rows)
      continue;
    // Only stored columns are read; cells added by the widening stay empty with value 0.
    for (int k = 0; k < columns; ++k) {
      row.Cells[k].Text = Engine.ReadText(kAnalyticTableIdent, QString(), k, i);
      row.Cells[k].Value = Engine.ReadDouble(kAnalyticTableIdent, 0.0, k, i);
    }
  }
}

void UpdateAnalysisRow(TAnalysisTable &Table, int Index, int Id, const QString &Caption, int LinkId, double Value,
                       const QString &Text) {
  // Index must be an existing row. Only the name, share and link are overwritten, so age, lives
  // and completion entered by the user survive the rebuild.
  TAnalysisRow &row = Table.Rows[Index];
  row.Used = true;
  row.Cells[TA::kSloupecNazev] = {Caption, double(Id)};
  row.Cells[TA::kSloupecObjem] = {Text, Value};
  row.Cells[TA::kSloupecOdkaz].Value = LinkId;
  // The user's own continuation rows stay with their element.
  for (int i = Index + 1; i < Table.Rows.size() && Table.Rows[i].Cells[TA::kSloupecNazev].Value == 0.0; ++i)
    Table.Rows[i].Used = true;
}

void InsertAnalysisRow(TAnalysisTable &Table, int Index, int Id, const QString &Caption, int LinkId, double Value,
                       const QString &Text) {
  // Position 0 is the header and never used; an index equal to the row count appends.
  Index = std::clamp(Index, 1, int(Table.Rows.size()));
  int largest = -1;
  for (const TAnalysisRow &r : Table.Rows)
    largest = std::max(largest, r.Id);

  TAnalysisRow row;
  // One above the largest id present, header included, so the new id is unique in the table.
  row.Id = largest + 1;
  row.Used = true;
  row.Cells.resize(Table.Columns);
  row.Cells[TA::kSloupecCast] = {QStringLiteral("100"), 100.0};
  // Age, lives and degree of completion as in the row above.
  for (int k = TA::kSloupecStari; k <= TA::kSloupecStupen; ++k)
    row.Cells[k] = Index > 1 ? Table.Rows[Index - 1].Cells[k] : TAnalysisCell{ZeroText(), 0.0};
  // The row must be in the table before it is filled, because the update addresses it by index.
  Table.Rows.insert(Index, row);
  UpdateAnalysisRow(Table, Index, Id, Caption, LinkId, Value, Text);
}

void AddOrUpdateAnalysisRow(TAnalysisTable &Table, int &Position, int LinkId, int Id, const QString &Caption,
                            double Value, const QString &Text) {
  int found = -1;
  // The first row with the same link wins, wherever it stands, and Position jumps to it. A later
  // insertion therefore lands behind the row last handled.
  for (int i = 1; i < Table.Rows.size(); ++i)
    if (TruncToInt(Table.Rows[i].Cells[TA::kSloupecOdkaz].Value) == LinkId) {
      found = i;
      break;
    }
  if (found >= 0) {
    Position = found;
    UpdateAnalysisRow(Table, Position, Id, Caption, LinkId, Value, Text);
  } else {
    Position = std::clamp(Position, 1, int(Table.Rows.size()));
    InsertAnalysisRow(Table, Position, Id, Caption, LinkId, Value, Text);
  }
  ++Position;
  // Steps over continuation rows, whose name value is 0, so that a later insertion does not cut
  // them off from their element.
  while (Position < Table.Rows.size() && Table.Rows[Position].Cells[TA::kSloupecNazev].Value == 0.0)
    ++Position;
}

void NormalizeAnalysisShares(TVAIOEngine &Engine, TAnalysisTable &Table) {
  if (!Engine.ReadBoolean(kElementTableUnlockedIdent, false))
    return;
  double sum = 0;
  // Continuation rows carry no share of their own and rows not marked as used are about to be
  // dropped, so neither counts.
  for (const TAnalysisRow &row : Table.Rows)
    if (row.Used && row.Cells[TA::kSloupecNazev].Value != 0.0)
      sum += row.Cells[TA::kSloupecObjem].Value;
  // A sum within 0.00009 of 1 counts as 1, and a sum of zero is left alone because it cannot be
  // divided by.
  if (!(std::fabs(sum - 1) > 0.00009 && FloatsDiffer(sum, 0)))
    return;
  const std::uint8_t decimals = ShareDecimals();
  // The sum is rounded before dividing so the number matches the divisor shown in the text. Shares
  // 0.60 and 0.65 add up to 1.25 and become 0.48 and 0.52, each text gaining the divisor.
  sum = RoundToDecimals(decimals, sum);
  const QString divisor = QStringLiteral(" / ") + FormatNumber(decimals, true, 2, sum);
  for (TAnalysisRow &row : Table.Rows) {
    TAnalysisCell &share = row.Cells[TA::kSloupecObjem];
    if (row.Used && row.Cells[TA::kSloupecNazev].Value != 0.0 && share.Value != 0.0) {
      share.Value /= sum;
      share.Text += divisor;
    }
  }
}

void WriteAnalysisTable(TVAIOEngine &Engine, const TAnalysisTable &Table) {
  int written = 0;
  for (int i = 0; i < Table.Rows.size(); ++i) {
    const TAnalysisRow &row = Table.Rows[i];
    // Drops the rows whose element was not met in the rebuild. The rest close up, so the written
    // index runs behind i from the first gap on.
    if (i > 0 && !row.Used)
      continue;
    Engine.WriteInteger(kAnalyticTableIdent, row.Id, -1, written);
    for (int k = 0; k < row.Cells.size(); ++k) {
      Engine.WriteText(kAnalyticTableIdent, row.Cells[k].Text, k, written);
      Engine.WriteDouble(kAnalyticTableIdent, row.Cells[k].Value, k, written);
    }
    ++written;
  }
  // The row count follows the compacted rows; the column count is raised only if loading widened
  // the table.
  Engine.WriteInteger(kAnalyticTableIdent, written, 0, -1);
  if (Table.Columns > Table.StoredColumns)
    Engine.WriteInteger(kAnalyticTableIdent, Table.Columns, 1, -1);
}

// ---------------------------------------------------------------- rebuild

namespace {

struct TCostShare {
  double Share = 0;
  double Divisor = 0;
};

TCostShare ShareFromCost(int tablePos, int row) {
  TCostShare result;
  QString text, text2;
  // The two texts the calculation also returns are not needed here; callers format the share
  // themselves.
  result.Share = ComputeConstructionShareFromCost(CurrentSection(), tablePos, row, true, text, result.Divisor, text2);
  return result;
}

} // namespace

void RebuildAnalysisTable(int TablePos, double K4) {
  TVAIOEngine &e = Engine();
  const std::uint8_t decimals = ShareDecimals();
  TAnalysisTable table;
  LoadAnalysisTable(e, table);

  int position = 1;
  // Carried from row to row: a continuation row belongs to the element above.
  int id = 0;
  QString name;
  double share = 0;

  const int rows = StoredListCount(e, kElementTableIdent, 0);
  for (int r = 1; r < rows; ++r) {
    QString suffix;
    QString text;
    bool missing = false;
    double value = 0;
    double occurrence = 0;

    const double number = e.ReadDouble(kElementTableIdent, 0.0, TK::kSloupecNazev, r);
    // A negative number marks a surplus construction. After element 27 the ids run -28, -29 and so
    // on, and the negative sign later selects the rule for entering the row.
    if (number < 0) {
      // Surplus constructions are numbered on from the last element.
      id = -(std::abs(id) + 1);
      occurrence = 100;
      name = e.ReadText(kElementTableIdent, QString(), TK::kSloupecNazev, r);
      const TCostShare cost = ShareFromCost(TablePos, r);
      if (cost.Share > 0) {
        value = cost.Share;
        text = FormatNumber(decimals, true, 2, cost.Share);
      } else {
        text = ZeroText();
      }
    } else {
      if (number > 0) {
        id = TruncToInt(number);
        name = e.ReadText(kElementTableIdent, QString(), TK::kSloupecNazev, r);
        share = e.ReadDouble(kElementTableIdent, 0.0, TK::kSloupecObjem, r);
      }
      occurrence = e.ReadDouble(kElementTableIdent, 0.0, TK::kSloupecCast, r);
      // Occurrence is a percentage of the element: a share of 0.06 at 50 % gives a part of 0.03.
      const double part = share * occurrence / 100;
      text = FormatNumber(decimals, true, 2, share);
      if (occurrence != 100)
        text += QStringLiteral(" x ") + FormatNumber(decimals, true, 0, occurrence) + QStringLiteral(" %");

      int cls = TruncToInt(e.ReadDouble(kElementTableIdent, -1.0, TK::kSloupecZarazeni, r));
      // Before 617/2006 a row classed by cost is treated as above standard.
      if (cls == TK::kPodleNakladu && IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
        cls = TK::kNadstandard;
      if (cls == TK::kPodleNakladu) {
        // With a part of 0.03 and a divisor of 1,000,000 the limit is 60,000: a cost of 50,000
        // falls back to above standard, one of 70,000 takes the share computed from cost.
        const TCostShare cost = ShareFromCost(TablePos, r);
        // A cost below twice the standard cost of the part is not believed.
        if (2 * part * cost.Divisor > e.ReadDouble(kElementTableIdent, 0.0, TK::kSloupecNaklady, r)) {
          cls = TK::kNadstandard;
        } else {
          value = cost.Share;
          text = FormatNumber(decimals, true, 2, cost.Share);
          suffix = QStringLiteral(" -") + UnitSuffix(0, CurrentSection());
        }
      }
      // A part of 0.03 becomes 0.0138 below standard and 0.0462 above it. A class not listed
      // leaves the value at zero.
      switch (cls) {
      case TK::kPodstandard:
        value = 0.46 * part;
        text += QStringLiteral(" x ") + FormatNumber(2, true, 2, 0.46);
        suffix = QStringLiteral(" - P");
        break;
      case TK::kStandard:
        value = part;
        suffix = QStringLiteral(" - S");
        break;
      case TK::kNadstandard:
        value = 1.54 * part;
        text += QStringLiteral(" x ") + FormatNumber(2, true, 2, 1.54);
        suffix = QStringLiteral(" - N");
        break;
      case TK::kChybejici:
        value = 0;
        missing = true;
        text = ZeroText();
        suffix = QStringLiteral(" - X");
        break;
      default:
        break;
      }
    }

    // K4 of 1 would change nothing and K4 of 0 cannot divide, so both skip the step and leave no
    // divisor in the text.
    if (FloatsDiffer(value, 0) && FloatsDiffer(K4 - 1, 0) && FloatsDiffer(K4, 0)) {
      value /= RoundToDecimals(decimals, K4);
      text += QStringLiteral(" / ") + FormatNumber(decimals, true, 2, K4);
    }
    if (value == 0.0)
      text = ZeroText();

    // A missing element gets a zero row only when it is missing as a whole; a missing part of one
    // is left out. A surplus construction needs a share other than zero.
    const bool enters = id >= 0 ? (!missing || FloatsEqual(occurrence, 100)) : FloatsDiffer(value, 0);
    if (enters)
      AddOrUpdateAnalysisRow(table, position, e.ReadInteger(kElementTableIdent, -1, -1, r), id, name + suffix, value,
                             text);
  }

  // Scaling needs the complete set of marked rows, so it waits until the loop has ended and comes
  // just before writing.
  NormalizeAnalysisShares(e, table);
  WriteAnalysisTable(e, table);
}
