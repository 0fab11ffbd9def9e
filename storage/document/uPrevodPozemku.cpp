/*
 * Turns the single stored values of older land items into price grids, and reshapes other item
 * tables by inserting, merging or shifting rows and columns. The converters work on the current
 * table of DM->IOEngine; one that draws on a second item opens that table, holds its values in
 * locals and reopens its own by Position before writing. A building-land price runs from
 * TBuildingLandParameters through BasePrice and the two net adjustments to
 * WriteBuildingLandPriceRow, with the decree's rules supplied by the callbacks in
 * SluzbyPrevoduPozemku. Old values have to be read before their place is written, because some
 * idents are reused for the new content.
 */
#include "storage/document/uPrevodPozemku.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

// The pricing callbacks are fetched through Installed and throw when they are empty. The callbacks
// that fill lists are optional, and their users go on with an empty list.
TSluzbyPrevoduPozemku SluzbyPrevoduPozemku;

EPrevodPozemkuBezSluzeb::EPrevodPozemkuBezSluzeb()
    : Exception(QStringLiteral("Výpočet základní ceny stavebního pozemku není k dispozici !")) {}

namespace {

// Rows of the building-land price grids and of the market plots grid.
constexpr int kPriceGridRows = 200;
// Put in place of an item's pond reference by MergePondParameters, so that no id of a deleted
// table stays behind.
constexpr int kPondIdMerged = -10;
// The resource texts of the market plots grid.
constexpr int kAreaCaptionText = 65077;
constexpr int kBuildingPlotText = 65078;
constexpr int kFunctionalUnitPlotText = 65081;

const QString kAdjustmentCaption = QStringLiteral("Úprava\r\n[%]");
const QString kNumberCaption = QStringLiteral("Pol.\r\nčíslo");

TVAIOEngine &Engine() { return DM->IOEngine; }

// Makes another table current, so that the reads and writes that follow address that item. It
// takes a position, not an id; FindTableByID turns an id into one. The id and the next position
// that the engine reports are dropped.
void OpenAt(int Position) {
  int id = 0;
  int next = 0;
  Engine().OpenTable(Position, id, next);
}

// A text the engine raises "Not found" for when it is missing.
QString RequiredText(int Ident) { return FromCp1250(Engine().ReadString(Ident)); }

QString Fmt2(double Value) { return FormatNumber(2, true, 2, Value); }
QString Fmt0(double Value) { return FormatNumber(0, true, 2, Value); }
// A positive value gets its plus sign here and a negative one brings its own minus from the
// formatting, so a surcharge and a deduction can be told apart in the same column.
QString Signed(double Value) { return PlusSignIfPositive(Value) + Fmt2(Value); }

// A cell keeps its text and its number separately and neither follows from the other, so both are
// written together. The column comes before the row, as in the engine's own calls.
void WriteCell(int Ident, int Col, int Row, const QString &Text, double Value) {
  Engine().WriteText(Ident, Text, Col, Row);
  Engine().WriteDouble(Ident, Value, Col, Row);
}

// The stored bytes of the text are copied as they are.
void CopyCell(int Ident, int FromCol, int FromRow, int ToCol, int ToRow, const QByteArray &DefaultText = {}) {
  Engine().WriteString(Ident, Engine().ReadString(Ident, DefaultText, FromCol, FromRow), ToCol, ToRow);
  Engine().WriteDouble(Ident, Engine().ReadDouble(Ident, 0.0, FromCol, FromRow), ToCol, ToRow);
}

// The size of a grid is stored inside the grid in row -1: the row count in column 0, the column
// count in column 1. The count includes the caption row, so data rows run from 1 to RowCount - 1.
int RowCount(int Ident) { return StoredListCount(Engine(), Ident, 0); }

int ColumnCount(int Ident) { return StoredListCount(Engine(), Ident, 0, 1); }

// Every cell of row Row from column Last down to First one column to the right.
void ShiftRowRight(int Ident, int Row, int First, int Last, const QByteArray &DefaultText = {}) {
  // Runs from right to left, since the other direction would overwrite cells before they are
  // copied. With First 2 and Last 4 the copies are 4 to 5, 3 to 4 and 2 to 3. Column First keeps
  // its old content until the caller replaces it. When Last is below First nothing happens.
  for (int k = Last; k >= First; --k)
    CopyCell(Ident, k, Row, k + 1, Row, DefaultText);
}

void WriteCaptions(int Ident, const QStringList &Captions) {
  for (int c = 0; c < Captions.size(); ++c)
    Engine().WriteText(Ident, Captions[c], c, 0);
}

// Three fixed columns, then adjustments, and the area in the last one. With 8 columns the
// adjustments are 3 to 6 and the area is 7; with 7 columns they are 3 to 5 and the area is 6.
// WriteBuildingLandPriceRow must be given the same Cols.
void InitBuildingLandGrid(int Cols) {
  InitEmptyGrid(kBuildingLandParcelTableIdent, kPriceGridRows, Cols);
  QStringList captions{kNumberCaption, QStringLiteral("Popis"), QStringLiteral("ZC\r\n[Kč/m2]")};
  for (int c = 3; c < Cols - 1; ++c)
    captions << kAdjustmentCaption;
  captions << ResourceText(kAreaCaptionText);
  WriteCaptions(kBuildingLandParcelTableIdent, captions);
}

// The layout is fixed at six columns: the price in 2, two adjustments in 3 and 4 and the area in
// 5. The callers write row 1 by these numbers.
void InitLandPriceGrid() {
  InitEmptyGrid(kAgriculturalParcelTableIdent, kPriceGridRows, 6);
  WriteCaptions(kAgriculturalParcelTableIdent,
                {kNumberCaption, QStringLiteral("Popis"), QStringLiteral("prům. ZC\r\n[Kč/m2]"), kAdjustmentCaption,
                 kAdjustmentCaption, ResourceText(kAreaCaptionText)});
}

// The reasons of the rows' adjustments: row 0 the captions, then one row per
// reason, in the columns of the adjustment list's layout
// (TTabulkaUpravyRozvrzeni), which this layer stands below and spells out.
struct TDetailRow {
  QString Letter;
  QString Reason;
  // Text and Value share the cell in column 2 and have to carry the same sign; the callers put a
  // minus in front of the text of a deduction.
  QString Text;
  double Value = 0;
};

// Each price row has a reasons grid of its own, found by adding the row number to
// kAdjustmentSet1Ident; price row 3 uses kAdjustmentSet1Ident + 3. Row is therefore a data row
// from 1 up, and the idents behind the base must be free for as many rows as the price grid has.
void WriteDetailGrid(int Row, const QVector<TDetailRow> &Rows) {
  const int ident = kAdjustmentSet1Ident + Row;
  const int n = int(Rows.size()) + 1;
  Engine().WriteInteger(ident, n, 0, -1);
  Engine().WriteInteger(ident, 4, 1, -1);
  for (int r = 0; r < n; ++r)
    Engine().WriteInteger(ident, r, -1, r);
  // Column 3 gets a caption but no content below, as the old items held percentages without a
  // justification text.
  WriteCaptions(ident, {kNumberCaption, QStringLiteral("Důvod úpravy ceny"), kAdjustmentCaption,
                        QStringLiteral("Odůvodnění úpravy")});
  for (int i = 0; i < Rows.size(); ++i) {
    const TDetailRow &d = Rows[i];
    WriteCell(ident, 0, i + 1, d.Letter, 0.0);
    WriteCell(ident, 1, i + 1, d.Reason, 0.0);
    WriteCell(ident, 2, i + 1, d.Text, d.Value);
    WriteCell(ident, 3, i + 1, QString(), 0.0);
  }
}

// The building-land parameters an item kept before the price grids.
struct TBuildingLandParameters {
  double Price = 0;
  bool Reduced = false;
  bool ByPopulation = false;
  double Population = 0;
  // Handed to BasePriceLetterIndexCoefficient as it is; -1 means the item stored no letter.
  int Letter = -1;
  int Variant = -1;
  // The four adjustments in per cent: 4171 to 4174.
  double Deduction1 = 0;
  double Deduction2 = 0;
  double Surcharge1 = 0;
  double Surcharge2 = 0;
};

// LastColumn comes from the variant's rules and decides which adjustment column takes the
// percentage; see WriteBuildingLandPriceRow.
struct TBasePrice {
  double Price = 0;
  QString Formula;
  bool LastColumn = false;
};

// Stops the conversion with a readable message before an empty callback can be called. It gives
// back a reference, so the service is not copied.
template <class F> const F &Installed(const F &Service) {
  if (!Service)
    throw EPrevodPozemkuBezSluzeb();
  return Service;
}

// Computed for the document's decree: the predicates and the rules below
// answer for the decree in force.
TBasePrice BasePrice(const TDataOddilu &Document, const TBuildingLandParameters &P) {
  const TSluzbyPrevoduPozemku &s = SluzbyPrevoduPozemku;
  TBasePrice result;
  const int population = int(std::trunc(P.Population));
  // The inputs that count grow with the decree. Before 338/2001 the price stands without
  // population or reduction, before 540/2002 the population may decide, and from then on the
  // reduction and the coefficient of the letter enter as well. The older branches pass false, 0 or
  // 1.0 even if the item holds such values.
  if (IsDecreeEarlierThan(Document, kDecree338of2001))
    Installed(s.BuildingPlotBasePriceByPopulation)(Document, false, false, 0, P.Price, 1.0, QString(), result.Price,
                                                   result.Formula);
  else if (IsDecreeEarlierThan(Document, kDecree540of2002))
    Installed(s.BuildingPlotBasePriceByPopulation)(Document, false, P.ByPopulation, population, P.Price, 1.0, QString(),
                                                   result.Price, result.Formula);
  else
    Installed(s.BuildingPlotBasePriceByPopulation)(Document, P.Reduced, P.ByPopulation, population, P.Price,
                                                   Installed(s.BasePriceLetterIndexCoefficient)(P.Letter, Document),
                                                   QString(), result.Price, result.Formula);
  // The service reports six flags at once; LastColumn is the one kept here, the other five merely
  // receive their output.
  bool adjust1 = false, adjust2 = false, usesKi = false, usesKp = false, kpAdjustable = false;
  Installed(s.GetBuildingPlotVariantFields)(P.Variant, Document, adjust1, adjust2, result.LastColumn, usesKi, usesKp,
                                            kpAdjustable);
  return result;
}

// The net adjustments A and B of the variant's rules.
void AdjustmentsByRules(const TDataOddilu &Document, const TBuildingLandParameters &P, double &A, double &B) {
  bool r1 = false, r2 = false, r3 = false, r4 = false;
  Installed(SluzbyPrevoduPozemku.GetBuildingPlotAdjustmentRules)(P.Variant, Document, r1, r2, r3, r4);
  A = 0;
  B = 0;
  // Each rule flag switches one percentage on, deductions with a minus and surcharges with a plus.
  // With Deduction1 10 and Surcharge1 25, r1 and r2 both set give A = 15, while r1 alone gives A =
  // -10. A percentage whose flag is off is left out, even when it is not zero.
  if (r1)
    A -= P.Deduction1;
  if (r2)
    A += P.Surcharge1;
  if (r3)
    B -= P.Deduction2;
  if (r4)
    B += P.Surcharge2;
}

// Notes of column 0 of the reasons field as the land windows read them back:
// entry i at (0, i) with row id i, and an end mark after the last.
void WriteFormulaColumn(const TBasePrice &Price) {
  TVAIOEngine &e = Engine();
  const int ident = kRowNotesIdent;
  // The stored sizes are raised but never lowered, so a field that already has more rows or
  // columns keeps them. A missing size reads as -1 and is therefore set.
  if (e.ReadInteger(ident, -1, 0, -1) < kPriceGridRows)
    e.WriteInteger(ident, kPriceGridRows, 0, -1);
  if (e.ReadInteger(ident, -1, 1, -1) < 1)
    e.WriteInteger(ident, 1, 1, -1);
  for (int i = 0; i < kPriceGridRows; ++i) {
    // Entry 1 belongs to price row 1, the one data row the converters fill. The other entries are
    // cleared, so no older note can show beside an empty row.
    WriteCell(ident, 0, i, i == 1 ? Price.Formula : QString(), i == 1 ? Price.Price : 0.0);
    e.WriteInteger(ident, i, -1, i);
  }
  e.WriteString(ident, QByteArray(1, '\0'), 0, kPriceGridRows);
}

// Writes row 1 of a grid prepared by InitBuildingLandGrid. When the variant uses the last column,
// B goes to column 5 and A is not written at all; otherwise A and B take columns 3 and 4. Unused
// adjustment columns get "0.00" and not an empty text.
void WriteBuildingLandPriceRow(int Cols, const TBasePrice &Price, double A, double B, const QString &AreaText,
                               double Area) {
  const int g = kBuildingLandParcelTableIdent;
  // The number is rounded to the two decimals the text shows, so that both agree. The unrounded
  // price stays in the notes that WriteFormulaColumn writes.
  WriteCell(g, 2, 1, Fmt2(Price.Price), RoundToDecimals(2, Price.Price));
  if (Price.LastColumn) {
    WriteCell(g, 3, 1, QStringLiteral("0.00"), 0.0);
    WriteCell(g, 4, 1, QStringLiteral("0.00"), 0.0);
    WriteCell(g, 5, 1, Signed(B), B);
  } else {
    WriteCell(g, 3, 1, Signed(A), A);
    WriteCell(g, 4, 1, Signed(B), B);
    WriteCell(g, 5, 1, QStringLiteral("0.00"), 0.0);
  }
  if (Cols == 8) {
    WriteCell(g, 6, 1, QStringLiteral("0.00"), 0.0);
    WriteCell(g, 7, 1, AreaText, Area);
  } else {
    WriteCell(g, 6, 1, AreaText, Area);
  }
  WriteFormulaColumn(Price);
}

QByteArray Decompressed(const QByteArray &Packed) {
  QByteArray text;
  DecompressText(Packed, text);
  return text;
}

// A service that is not installed gives an empty list and no exception; TextOfCodeOrDots then
// answers "...".
TStringList Filled(const std::function<void(TStringList &, const TDataOddilu &)> &Fill, const TDataOddilu &Document) {
  TStringList list;
  if (Fill)
    Fill(list, Document);
  return list;
}

} // namespace

// ---------------------------------------------------------------------------
// Converters

void MergePondParameters(const TDataOddilu &Document, int Position) {
  const int DocumentDecree = Document.Vyhlaska;
  TVAIOEngine &e = Engine();
  // A pond table is looked for from decree 540/2002 on. For an older document, or when the
  // reference finds nothing, table is negative and the default values below go into the item.
  const int table = DocumentDecree >= kDecree540of2002 ? e.FindTableByID(e.ReadInteger(kOldReference2Ident)) : -1;

  QByteArray priceText = "200.00", populationText = "1000", letterText = "4.0", areaText = "0.00";
  double price = 200.0, population = 1000.0, letterNumber = 0.0, area = 0.0;
  int letter = 0;
  bool byPopulation = false, reduced = false;
  // Everything is read into locals before the pond's table is deleted, because its values cannot
  // be reached afterwards.
  if (table >= 0) {
    OpenAt(table);
    priceText = e.ReadString(kPriceIdent, {});
    price = e.ReadDouble(kPriceIdent, 0.0);
    byPopulation = e.ReadBoolean(kOldPriceByPopulationIdent, false);
    populationText = e.ReadString(kOldPopulationIdent, {});
    population = e.ReadDouble(kOldPopulationIdent, 0.0);
    letterText = e.ReadString(kOldPriceLetterIdent, {});
    letter = e.ReadInteger(kOldPriceLetterIdent, 0);
    letterNumber = e.ReadDouble(kOldPriceLetterIdent, 0.0);
    reduced = e.ReadBoolean(kOldReducedPriceIdent, false);
    areaText = e.ReadString(kAreaIdent, {});
    area = e.ReadDouble(kAreaIdent, 0.0);
    e.DeleteTable(table);
  }

  // The pond's table was current until here; without this call the writes below would not go to
  // the item at Position.
  OpenAt(Position);
  e.WriteString(kPriceIdent, priceText);
  e.WriteDouble(kPriceIdent, price);
  e.WriteBoolean(kOldPriceByPopulationIdent, byPopulation);
  e.WriteString(kOldPopulationIdent, populationText);
  e.WriteDouble(kOldPopulationIdent, population);
  e.WriteString(kOldPriceLetterIdent, letterText);
  e.WriteInteger(kOldPriceLetterIdent, letter);
  e.WriteDouble(kOldPriceLetterIdent, letterNumber);
  e.WriteBoolean(kOldReducedPriceIdent, reduced);
  // The pond's area goes under kLandAreaIdent and not under the kAreaIdent it was read from, so
  // the item's own area is not overwritten. BuildPondLandPrice takes it from there.
  e.WriteString(kLandAreaIdent, areaText);
  e.WriteDouble(kLandAreaIdent, area);
  e.WriteInteger(kOldReference2Ident, kPondIdMerged);
}

void AddHopGardenAreaColumn() {
  TVAIOEngine &e = Engine();
  const int g = kHopGardenTableIdent;
  const int n = RowCount(g);
  e.WriteInteger(g, ColumnCount(g) + 1, 1, -1);
  e.WriteText(g, QStringLiteral("Přirážky\r\n[%]"), 5, 0);
  e.WriteText(g, QStringLiteral("Plocha\r\nchmelnice [m2]"), 6, 0);
  for (int r = 1; r < n; ++r) {
    // The old text of column 5 is read before the cell is replaced. An empty one marks a row
    // without data, whose new surcharge cell stays empty too; any other row gets "0.00".
    const QByteArray text = e.ReadString(g, "0.00", 5, r);
    CopyCell(g, 5, r, 6, r, "0.00");
    WriteCell(g, 5, r, text.isEmpty() ? QString() : QStringLiteral("0.00"), 0.0);
  }
}

void AddOrnamentalSurchargeColumn() {
  TVAIOEngine &e = Engine();
  const int g = kPlantTableIdent;
  const int n = RowCount(g);
  // The count from before the widening. The loop needs it, as the last old column is c - 1; with c
  // of 5 or less there is nothing to shift and column 5 is simply new.
  const int c = ColumnCount(g);
  e.WriteInteger(g, c + 1, 1, -1);
  for (int r = 0; r < n; ++r) {
    // A table without the column had no surcharge text to keep.
    const QByteArray had = c > 5 ? e.ReadString(g, "0.00", 5, r) : QByteArray();
    ShiftRowRight(g, r, 5, c - 1, "0.00");
    // The captions are shifted like the other rows, so the new caption must be written after the
    // shift or it would move on to column 6.
    if (r == 0)
      e.WriteText(g, QStringLiteral("Přirážky\r\n[%]"), 5, 0);
    else
      e.WriteText(g, had.isEmpty() ? QString() : QStringLiteral("0.00"), 5, r);
    e.WriteDouble(g, 0.0, 5, r);
  }
}

void InsertRecreationComparisonRow() {
  TVAIOEngine &e = Engine();
  const int groups = kConstructionCharacteristicsIdent;
  const int values = kCriterionAdjustmentsIdent;
  // Rows 4 to 9 move to 5 to 10, starting at the bottom so that no row is overwritten before it is
  // copied. The group's text and integer and the matching value cell move together, which keeps
  // the two tables aligned by row.
  for (int r = 9; r >= 4; --r) {
    e.WriteString(groups, e.ReadString(groups, {}, 0, r), 0, r + 1);
    e.WriteInteger(groups, e.ReadInteger(groups, -1, 0, r), 0, r + 1);
    CopyCell(values, 0, r, 0, r + 1);
  }
  e.WriteText(groups, QStringLiteral("I. I"), 0, 4);
  WriteCell(values, 0, 4, QString(), 0.0);
  int group = 0;
  // The group of the new row follows from the stored construction code: 0 gives 4, 1 gives 2, 2
  // gives 1 and 3 gives 3. Any other code gives 0; a missing one reads as 0 and so gives 4.
  switch (e.ReadInteger(kConstructionIdent, 0)) {
  case 0:
    group = 4;
    break;
  case 1:
    group = 2;
    break;
  case 2:
    group = 1;
    break;
  case 3:
    group = 3;
    break;
  default:
    group = 0;
  }
  e.WriteInteger(groups, group, 0, 4);
}

void TakeAreaFromParcel(int Position) {
  TVAIOEngine &e = Engine();
  QByteArray areaText = "0.00";
  double area = 0.0;
  const int table = e.FindTableByID(e.ReadInteger(kOldParcelReferenceIdent));
  if (table > 0) {
    // Reading the tag also opens the parcel's table, which is why the item has to be reopened
    // below even when the parcel is of another kind. In that case the area stays at 0.00.
    const int kind = OpenTableGetTag(table);
    if (kind == kBuildingLandKind || kind == kOtherLandKind) {
      areaText = e.ReadString(kAreaIdent, "0.00");
      area = e.ReadDouble(kAreaIdent, 0.0);
    }
    OpenAt(Position);
  }
  e.WriteString(kAreaIdent, areaText);
  e.WriteDouble(kAreaIdent, area);
  // The item starts with the whole share, as text and as the number 1.0.
  WriteCell(kOwnershipShareIdent, 0, 0, QStringLiteral("1/1"), 1.0);
}

// Replaces a deduction column and a surcharge column by one signed percentage, surcharge minus
// deduction: 10 and 25 give "+15.00". With WithB false the surcharge counts as zero, but column
// ColB is removed all the same.
void MergeAdjustmentColumns(int Ident, int ColA, int ColB, bool WithB) {
  TVAIOEngine &e = Engine();
  const int n = RowCount(Ident);
  const int c = ColumnCount(Ident);
  // The stored count shrinks at once, while c keeps the old one; the shift at the end of the loop
  // still has to reach the old last column.
  e.WriteInteger(Ident, std::max(c - 1, 0), 1, -1);
  for (int r = 0; r < n; ++r) {
    if (r == 0) {
      e.WriteText(Ident, kAdjustmentCaption, ColA, 0);
    } else {
      // Both old cells are read before ColA is written, since the result takes the place of the
      // deduction.
      const double a = e.ReadDouble(Ident, 0.0, ColA, r);
      const QString ta = e.ReadText(Ident, QString(), ColA, r);
      const double b = WithB ? e.ReadDouble(Ident, 0.0, ColB, r) : 0.0;
      const QString tb = WithB ? e.ReadText(Ident, QString(), ColB, r) : QString();
      e.WriteDouble(Ident, b - a, ColA, r);
      if ((ta + tb).isEmpty()) {
        e.WriteText(Ident, QString(), ColA, r);
      } else {
        e.WriteText(Ident, Signed(b - a), ColA, r);
        // The net figure no longer shows its parts, so they are kept as reasons: 10 and 25 become
        // rows of -10 and 25, which add up to the 15 in the price row. When both are zero no
        // reasons grid is written.
        if (a != 0.0 || b != 0.0)
          WriteDetailGrid(r, {{QStringLiteral("a."), QStringLiteral("srážky"), u'-' + ta, -a},
                              {QStringLiteral("b."), QStringLiteral("přirážky"), tb, b}});
      }
    }
    // Closes the gap from left to right, so each cell is copied before it is overwritten. Row 0 is
    // included, which moves the captions along with their columns. The old last column keeps its
    // cells but lies outside the new count.
    for (int k = ColB; k <= c - 2; ++k)
      CopyCell(Ident, k + 1, r, k, r);
  }
}

// For a grid that had a deduction column alone: the sign is turned in place and the column count
// stays. A row with an empty text keeps it empty, while a deduction of 10 becomes "-10.00" with
// one reason row of -10.
void NegateAdjustmentColumn(int Ident, int ColA) {
  TVAIOEngine &e = Engine();
  const int n = RowCount(Ident);
  e.WriteText(Ident, kAdjustmentCaption, ColA, 0);
  for (int r = 1; r < n; ++r) {
    const double a = e.ReadDouble(Ident, 0.0, ColA, r);
    const QString text = e.ReadText(Ident, QString(), ColA, r);
    e.WriteDouble(Ident, -a, ColA, r);
    if (text.isEmpty())
      continue;
    e.WriteText(Ident, Fmt2(-a), ColA, r);
    if (a != 0.0)
      WriteDetailGrid(r, {{QStringLiteral("a."), QStringLiteral("srážky"), u'-' + text, -a}});
  }
}

void UpgradeBuildingLand(const TDataOddilu &Document, bool &ToAgricultural) {
  const int DocumentDecree = Document.Vyhlaska;
  const int variant = Engine().ReadInteger(kParagraphIdent, -1);
  // Variants 2 and 3 under the decrees from 316/1990 up to, but not including, 393/1991 are priced
  // by soil code in the agricultural grid. The result also goes back to the caller through
  // ToAgricultural.
  ToAgricultural =
      DocumentDecree >= kDecree316of1990 && DocumentDecree < kDecree393of1991 && (variant == 2 || variant == 3);
  if (ToAgricultural)
    BuildingLandToAgricultural();
  else
    BuildBuildingLandPrice(Document);
}

void BuildingLandToAgricultural() {
  TVAIOEngine &e = Engine();
  const QString areaText = RequiredText(kAreaIdent);
  const double area = e.ReadDouble(kAreaIdent);
  const int g = kAgriculturalParcelTableIdent;
  InitEmptyGrid(g, kPriceGridRows, 6);
  WriteCaptions(g, {kNumberCaption, QStringLiteral("Popis"), QStringLiteral("BPEJ"), QStringLiteral("Kčs/m2"),
                    kAdjustmentCaption, ResourceText(kAreaCaptionText)});
  const QString soil = e.ReadText(kOldSoilCodeIdent, QString());
  // The cell's number is the stored soil code, -1 when there is none, and "*" stands for a missing
  // text. The price below is copied as stored bytes and not formatted anew.
  WriteCell(g, 2, 1, soil.isEmpty() ? QStringLiteral("*") : soil, e.ReadInteger(kOldSoilCodeIdent, -1));
  e.WriteString(g, e.ReadString(kPriceIdent, "0.00"), 3, 1);
  e.WriteDouble(g, e.ReadDouble(kPriceIdent, 0.0), 3, 1);
  WriteCell(g, 4, 1, QStringLiteral("0.00"), 0.0);
  WriteCell(g, 5, 1, areaText, area);
}

void BuildBuildingLandPrice(const TDataOddilu &Document) {
  TVAIOEngine &e = Engine();
  const int D = Document.Vyhlaska;
  TBuildingLandParameters p;
  p.Variant = e.ReadInteger(kParagraphIdent, -1);
  // In these older documents variant 5 was stored as variant 0 with a separate flag. The code is
  // written back as well, so that the item and the price computed below use the same variant.
  if (D < kDecree393of1991 && p.Variant == 0 && e.ReadBoolean(kOldLandVariant5Ident, false)) {
    p.Variant = 5;
    e.WriteInteger(kParagraphIdent, 5);
  }
  p.Price = e.ReadDouble(kPriceIdent);
  p.Deduction1 = e.ReadDouble(kRentDeductionIdent, 0.0);
  p.Deduction2 = e.ReadDouble(kOldLandDeduction2Ident, 0.0);
  p.Surcharge1 = e.ReadDouble(kOldLandSurcharge1Ident, 0.0);
  p.Surcharge2 = e.ReadDouble(kOldLandSurcharge2Ident, 0.0);
  p.Population = e.ReadDouble(kOldPopulationIdent, 0.0);
  p.ByPopulation = e.ReadBoolean(kOldPriceByPopulationIdent);
  p.Letter = e.ReadInteger(kOldPriceLetterIdent, -1);
  p.Reduced = e.ReadBoolean(kOldReducedPriceIdent, false);
  const QString areaText = RequiredText(kAreaIdent);
  const double area = e.ReadDouble(kAreaIdent);

  InitBuildingLandGrid(8);

  double a = 0, b = 0;
  const bool firstOrFifth = p.Variant == 1 || p.Variant == 5;
  // From 393/1991 the service's rules choose the percentages. Before that variant 0 takes the
  // first deduction as A and, from 316/1990, the second as B; variants 1 and 5 take the first
  // deduction as B. For example, Deduction1 of 10 gives A = -10 in variant 0 but B = -10 in
  // variant 1. Other variants get no adjustment, and surcharges are not used.
  if (D >= kDecree393of1991) {
    AdjustmentsByRules(Document, p, a, b);
  } else if (p.Variant == 0) {
    a = -p.Deduction1;
    b = D >= kDecree316of1990 ? -p.Deduction2 : 0.0;
  } else if (firstOrFifth) {
    b = -p.Deduction1;
  }
  WriteBuildingLandPriceRow(8, BasePrice(Document, p), a, b, areaText, area);

  TStringList subsections;
  if (SluzbyPrevoduPozemku.FillBuildingLandSubsectionItems)
    SluzbyPrevoduPozemku.FillBuildingLandSubsectionItems(subsections, true, Document);
  // The flag selects subsection code 3 or 4. If the list lacks that code its first entry is taken,
  // so text and code still come from the same entry.
  const int wanted = e.ReadBoolean(kNearBuiltUpAreaIdent) ? 3 : 4;
  int index = subsections.IndexOfObject(wanted);
  if (index < 0 && !subsections.IsEmpty())
    index = 0;
  // Without the list the code still tells the window which subsection.
  e.WriteText(kMinimumPriceParagraphIdent, index >= 0 ? subsections.Strings(index) : QString());
  e.WriteInteger(kMinimumPriceParagraphIdent, index >= 0 ? subsections.Objects(index) : wanted);
}

void MergeOtherLandPrice(const TDataOddilu &Document, int Position) {
  TVAIOEngine &e = Engine();
  const int D = Document.Vyhlaska;
  const int table = e.FindTableByID(e.ReadInteger(kOldReference1Ident));

  TBuildingLandParameters p;
  // These values stand when no building-land item is merged: variant 0, letter 0, and coefficients
  // of 1.00 that change nothing when multiplied.
  p.Variant = 0;
  QString variantText;
  QByteArray description;
  QVector<TAttachment> attachments;
  QByteArray kiText = "1.00", kpText = "1.00", kpAdjustmentText = "0";
  double ki = 1.0, kp = 1.0, kpAdjustment = 0.0;
  int kiChoice = -1, kpChoice = -1;
  p.Letter = 0;
  // The paragraph tested here is the old code, before the shift by 2 further down. The referenced
  // table is read, deleted and left for the item at Position in one go; its values live on in the
  // locals.
  if (e.ReadInteger(kParagraphIdent, -1) != 2 && D > kDecree325of2002 && table > 0) {
    OpenAt(table);
    description = Decompressed(e.ReadString(kItemDescriptionIdent, {}));
    ReadAttachmentList(attachments);
    variantText = e.ReadText(kParagraphIdent, QString());
    p.Variant = e.ReadInteger(kParagraphIdent, -1);
    // The result is dropped; what counts is that the engine raises "Not found" here when the price
    // text is missing.
    e.ReadString(kPriceIdent);
    p.Price = e.ReadDouble(kPriceIdent);
    p.Deduction1 = e.ReadDouble(kRentDeductionIdent, 0.0);
    p.Deduction2 = e.ReadDouble(kOldLandDeduction2Ident, 0.0);
    p.Surcharge1 = e.ReadDouble(kOldLandSurcharge1Ident, 0.0);
    p.Surcharge2 = e.ReadDouble(kOldLandSurcharge2Ident, 0.0);
    kiText = e.ReadString(kKiIdent, {});
    ki = e.ReadDouble(kKiIdent, 0.0);
    kiChoice = e.ReadInteger(kKiChoiceIdent, -1);
    kpText = e.ReadString(kKpIdent, {});
    kp = e.ReadDouble(kKpIdent, 0.0);
    kpChoice = e.ReadInteger(kKpChoiceIdent, -1);
    kpAdjustmentText = e.ReadString(kKpAdjustmentIdent, "0");
    kpAdjustment = e.ReadDouble(kKpAdjustmentIdent, 0.0);
    p.Population = e.ReadDouble(kOldPopulationIdent, 0.0);
    p.ByPopulation = e.ReadBoolean(kOldPriceByPopulationIdent);
    p.Letter = e.ReadInteger(kOldPriceLetterIdent, -1);
    p.Reduced = e.ReadBoolean(kOldReducedPriceIdent, false);
    e.DeleteTable(table);
    OpenAt(Position);
  }

  QByteArray joined;
  // Descriptions are stored compressed, so both are unpacked, joined and packed again. The item's
  // own text comes first.
  CompressText(JoinRtfTexts(Decompressed(e.ReadString(kItemDescriptionIdent, {})), description), joined);
  e.WriteString(kItemDescriptionIdent, joined);
  // The merged attachments follow the item's own. With 2 own and 3 merged ones they fill rows 3 to
  // 5, and the count in row 0 becomes 5; WriteAttachmentList leaves that count to its caller.
  const int own = StoredListCount(e, kDescriptionAttachmentsIdent, 0, 0, 0);
  WriteAttachmentList(attachments, own);
  e.WriteInteger(kDescriptionAttachmentsIdent, own + int(attachments.size()), 0, 0);

  e.WriteText(kBuildingLandParagraphIdent, variantText);
  e.WriteInteger(kBuildingLandParagraphIdent, p.Variant);

  InitBuildingLandGrid(8);
  InitLandPriceGrid();
  const QString areaText = RequiredText(kAreaIdent);
  const double area = e.ReadDouble(kAreaIdent);

  // From the principles of 14 February 2008 the paragraph codes lie 2 higher, so 1 becomes 3. The
  // tests below read the shifted code, so this step has to come before them.
  if (D >= kPrinciples14Feb2008)
    e.WriteInteger(kParagraphIdent, e.ReadInteger(kParagraphIdent) + 2);

  if (D > kDecree325of2002 && e.ReadInteger(kParagraphIdent, 0) != 2) {
    double a = 0, b = 0;
    // Codes below 2 are adjusted by the rules of the merged variant. Others have one stored
    // percentage, whose ident depends on the document's date; it is entered as a deduction in
    // column 6.
    const bool ownVariant = e.ReadInteger(kParagraphIdent, 0) < 2;
    if (ownVariant)
      AdjustmentsByRules(Document, p, a, b);
    else
      b = -e.ReadDouble(D < kPrinciples14Feb2008 ? kOtherLandAdjustment1Ident : kOtherLandAdjustment2Ident);
    const TBasePrice price = BasePrice(Document, p);
    if (ownVariant) {
      WriteBuildingLandPriceRow(8, price, a, b, areaText, area);
    } else {
      const int g = kBuildingLandParcelTableIdent;
      WriteCell(g, 2, 1, Fmt2(price.Price), RoundToDecimals(2, price.Price));
      for (int c = 3; c <= 5; ++c)
        WriteCell(g, c, 1, QStringLiteral("0.00"), 0.0);
      WriteCell(g, 6, 1, Signed(b), b);
      WriteCell(g, 7, 1, areaText, area);
      WriteFormulaColumn(price);
    }
  } else {
    const int g = kAgriculturalParcelTableIdent;
    const QString priceText = RequiredText(kPriceIdent);
    const double price = e.ReadDouble(kPriceIdent);
    const double first = e.ReadDouble(kOtherLandAdjustment1Ident, 0.0);
    const double second = e.ReadDouble(kOtherLandAdjustment2Ident, 0.0);
    // Two non-zero percentages are netted in column 3: 20 and 5 give +15 there and 0 in column 4.
    // A single one keeps its own column, so a second value of 5 alone gives 0 and -5.
    const bool both = first != 0.0 && second != 0.0;
    const double a = both ? first - second : first;
    const double b = both ? 0.0 : -second;
    WriteCell(g, 2, 1, priceText, price);
    WriteCell(g, 3, 1, Signed(a), a);
    WriteCell(g, 4, 1, Signed(b), b);
    WriteCell(g, 5, 1, areaText, area);
  }

  // The referenced item has been merged or is not used, so the link is cut.
  e.WriteInteger(kOldReference1Ident, -1);
  e.WriteString(kKiIdent, kiText);
  e.WriteDouble(kKiIdent, ki);
  e.WriteString(kKpIdent, kpText);
  e.WriteDouble(kKpIdent, kp);
  e.WriteInteger(kKiChoiceIdent, kiChoice);
  e.WriteInteger(kKpChoiceIdent, kpChoice);
  e.WriteString(kKpAdjustmentIdent, kpAdjustmentText);
  e.WriteDouble(kKpAdjustmentIdent, kpAdjustment);

  // s is the subsection counted from 0. Between the two limits it comes from the stored number,
  // which after 76/2007 is lowered by one but not below 0, so 3 gives 2 and 0 stays 0. Otherwise
  // the location flag decides: true or missing gives 0, false gives 1.
  int s = 0;
  if (D > kDecree640of2004 && D < kPrinciples14Feb2008) {
    s = e.ReadInteger(kOldSubsectionIdent, 0);
    if (D > kDecree76of2007)
      s = std::max(s - 1, 0);
  } else {
    s = e.ReadBoolean(kFlatLocationIdent, true) ? 0 : 1;
  }
  const int variant = e.ReadInteger(kParagraphIdent);
  // Paragraph codes above 2 are spread by subsection, so code 3 with s = 1 becomes 4. The
  // minimum-price code starts at 3, which matches the codes 3 and 4 of BuildBuildingLandPrice.
  if (variant > 2)
    e.WriteInteger(kParagraphIdent, variant + s);
  e.WriteInteger(kMinimumPriceParagraphIdent, s + 3);
}

void BuildPondLandPrice(const TDataOddilu &Document) {
  TVAIOEngine &e = Engine();
  const int D = Document.Vyhlaska;
  const int code = e.ReadInteger(kParagraphIdent, -1);
  struct TCodes {
    int Paragraph;
    int Sub;
  };
  // Indexed by the old single code, which is split into a paragraph and a building-land variant: 3
  // becomes paragraph 1 with 12, and 6 becomes paragraph 4 with 16. The order of the entries is
  // therefore part of the stored format. A code outside the table stays as the paragraph, with 0
  // beside it.
  static constexpr TCodes kByCode[] = {{0, 0}, {1, 1}, {1, 11}, {1, 12}, {2, 0}, {3, 16}, {4, 16}, {5, 16}, {6, 16}};
  const TCodes codes = code >= 0 && code < int(std::size(kByCode)) ? kByCode[code] : TCodes{code, 0};

  e.WriteInteger(kParagraphIdent, codes.Paragraph);
  e.WriteText(kParagraphIdent,
              TextOfCodeOrDots(Filled(SluzbyPrevoduPozemku.FillWaterAreaParagraphItems, Document), codes.Paragraph));
  e.WriteInteger(kBuildingLandParagraphIdent, codes.Sub);
  e.WriteText(kBuildingLandParagraphIdent,
              TextOfCodeOrDots(Filled(SluzbyPrevoduPozemku.FillBuildingLandParagraphItems, Document), codes.Sub));

  InitBuildingLandGrid(7);
  InitLandPriceGrid();

  TBuildingLandParameters p;
  p.Deduction1 = e.ReadDouble(kRentDeductionIdent, 0.0);
  p.Deduction2 = e.ReadDouble(kOldLandDeduction2Ident, 0.0);
  p.Surcharge1 = e.ReadDouble(kOldLandSurcharge1Ident, 0.0);
  p.Surcharge2 = e.ReadDouble(kOldLandSurcharge2Ident, 0.0);
  const QString areaText = e.ReadText(kLandAreaIdent, QStringLiteral("0.00"));
  const double area = e.ReadDouble(kLandAreaIdent, 0.0);
  const bool since2008 = D >= kDecree3of2008;

  // From decree 3/2008 paragraphs of 6 and above take the stored price directly, without
  // BasePrice, and fill the land price grid. Surcharge 20 with deduction 5 gives +15 in column 3;
  // a deduction of 5 alone gives -5 in column 4. The building-land grid is left with its captions.
  if (codes.Paragraph >= 6 && since2008) {
    const int g = kAgriculturalParcelTableIdent;
    const bool both = p.Surcharge1 != 0.0 && p.Deduction1 != 0.0;
    const double a = both ? p.Surcharge1 - p.Deduction1 : p.Surcharge1;
    const double b = both ? 0.0 : -p.Deduction1;
    WriteCell(g, 2, 1, RequiredText(kPriceIdent), e.ReadDouble(kPriceIdent));
    WriteCell(g, 3, 1, Signed(a), a);
    WriteCell(g, 4, 1, Signed(b), b);
    WriteCell(g, 5, 1, areaText, area);
    return;
  }

  double a = 0, b = 0;
  // Both pairs are netted for paragraphs 0 to 2 from decree 3/2008 on. In all remaining cases a
  // and b stay 0 and the price row shows "0.00".
  if (codes.Paragraph < 3 && since2008) {
    a = p.Surcharge1 - p.Deduction1;
    b = p.Surcharge2 - p.Deduction2;
  }
  p.Price = e.ReadDouble(kPriceIdent);
  p.ByPopulation = e.ReadBoolean(kOldPriceByPopulationIdent);
  p.Population = e.ReadDouble(kOldPopulationIdent, 0.0);
  p.Letter = e.ReadInteger(kOldPriceLetterIdent, -1);
  p.Reduced = e.ReadBoolean(kOldReducedPriceIdent, false);
  p.Variant = codes.Paragraph;
  WriteBuildingLandPriceRow(7, BasePrice(Document, p), a, b, areaText, area);
}

// Looks the code up by the object attached to each entry, not by its position. An empty list or an
// unknown code gives "...".
QString TextOfCodeOrDots(const TStringList &List, int Code) {
  const int index = List.IndexOfObject(Code);
  return index >= 0 ? List.Strings(index) : QStringLiteral("...");
}

void AddBasePriceColumns(double Price) {
  TVAIOEngine &e = Engine();
  const int g = kAgriculturalParcelTableIdent;
  const int n = RowCount(g);
  const int c = ColumnCount(g);
  e.WriteInteger(g, c + 1, 1, -1);
  for (int r = 0; r < n; ++r) {
    // Makes room at column 3 for the old column 2, which moves there next; column 2 is then free
    // for the base price. The grid grows by one column in total.
    ShiftRowRight(g, r, 3, c - 1);
    if (c > 2) {
      // The old description column named the land; the word itself tells nothing.
      QString text = e.ReadText(g, QString(), 2, r);
      if (r >= 1)
        text = text.remove(QStringLiteral("pozemek"), Qt::CaseInsensitive).trimmed();
      WriteCell(g, 3, r, text, e.ReadDouble(g, 0.0, 2, r));
    }
    if (r == 0) {
      WriteCell(g, 2, 0, QStringLiteral("ZC\r\n[Kč/m2]"), 0.0);
      WriteCell(g, 3, 0, QStringLiteral("koeficient"), 0.0);
      continue;
    }
    // Column 3 still holds the moved cell at this point. Its text tells whether the row is filled,
    // and its number picks the coefficient: 2 gives 0.06, any other number 0.09. Both have to be
    // read before the coefficient overwrites that cell.
    const bool priced = !e.ReadText(g, QString(), 3, r).isEmpty();
    if (priced) {
      const double coefficient = std::trunc(e.ReadDouble(g, 0.0, 3, r)) == 2 ? 0.06 : 0.09;
      WriteCell(g, 2, r, Fmt2(Price), Price);
      WriteCell(g, 3, r, Fmt2(coefficient), coefficient);
    } else {
      WriteCell(g, 2, r, QString(), 0.0);
      WriteCell(g, 3, r, QString(), 0.0);
    }
  }
}

// The first slot is written whatever Count is, the second from 2 and the third from 3. Arguments
// beyond Count are ignored.
void WriteReferenceSlots(int Ident, int Count, const QString &Name1, int Ref1, const QString &Name2, int Ref2,
                         const QString &Name3, int Ref3) {
  TStringList list;
  list.AddObject(Name1, Ref1);
  if (Count >= 2)
    list.AddObject(Name2, Ref2);
  if (Count >= 3)
    list.AddObject(Name3, Ref3);
  WriteStringsToTable(Engine(), Ident, list, 0);
}

void MoveGroupMembers() {
  TVAIOEngine &e = Engine();
  const int n = StoredListCount(e, kOldGroupMemberCountIdent, 0, 0, 0);
  TStringList members;
  // The members are carried over by id alone, with empty names. An entry missing from the old list
  // becomes -1, so the number and order of the members stay the same.
  for (int i = 0; i < n; ++i)
    members.AddObject(QString(), e.ReadInteger(kOldGroupMembersIdent, -1, 0, i));
  WriteStringsToTable(e, kItemReferencesIdent, members, -1);
}

void BuildMarketLandGrid() {
  TVAIOEngine &e = Engine();
  const int g = kPlotsTableIdent;
  const QString unitPriceText = e.ReadText(kOldLandUnitPriceIdent, QStringLiteral("0"));
  const double unitPrice = e.ReadDouble(kOldLandUnitPriceIdent, 0.0);
  InitEmptyGrid(g, kPriceGridRows, 5);
  e.WriteText(g, kNumberCaption, 0, 0);
  e.WriteText(g, QStringLiteral("Pozemek"), 1, 0);
  e.WriteText(g, QStringLiteral("Kč/m2"), 3, 0);
  e.WriteText(g, ResourceText(kAreaCaptionText), 4, 0);
  // The old item had one unit price for both plots, so each row repeats it beside its own area.
  // AddLandToMarketPrice later multiplies columns 3 and 4 of these rows.
  const struct {
    int Row;
    int Text;
    int AreaIdent;
  } rows[] = {{1, kBuildingPlotText, kOldBuildingPlotAreaIdent},
              {2, kFunctionalUnitPlotText, kOldFunctionalUnitAreaIdent}};
  for (const auto &row : rows) {
    e.WriteText(g, QString::number(row.Row), 0, row.Row);
    e.WriteText(g, ResourceText(row.Text), 1, row.Row);
    WriteCell(g, 3, row.Row, unitPriceText, unitPrice);
    WriteCell(g, 4, row.Row, e.ReadText(row.AreaIdent, QStringLiteral("0")), e.ReadDouble(row.AreaIdent, 0.0));
  }
}

void InsertComparisonHeadRow() {
  TVAIOEngine &e = Engine();
  const int g = kConstructionCharacteristicsIdent;
  const int n = RowCount(g);
  // Works from the last row up, as a row copied downwards would otherwise overwrite the next one
  // first. Column 0 carries a text and an integer and column 1 a text and a number, hence the two
  // ways of copying.
  for (int r = n - 1; r >= 0; --r) {
    e.WriteString(g, e.ReadString(g, {}, 0, r), 0, r + 1);
    e.WriteInteger(g, e.ReadInteger(g, 0, 0, r), 0, r + 1);
    CopyCell(g, 1, r, 1, r + 1);
  }
  e.WriteText(g, QStringLiteral("I."), 0, 0);
  e.WriteInteger(g, 0, 0, 0);
  WriteCell(g, 1, 0, QString(), 0.0);
  e.WriteInteger(g, n + 1, 0, -1);
}

// The land grid has to be filled before this runs. The total replaces the price it was computed
// from, so a second run would add the land again.
void AddLandToMarketPrice() {
  TVAIOEngine &e = Engine();
  const int g = kPlotsTableIdent;
  const double base = RoundToDecimals(0, e.ReadDouble(kPriceIdent, 0.0));
  double sum = 0;
  const int n = RowCount(g);
  for (int r = 1; r < n; ++r) {
    const double unitPrice = e.ReadDouble(g, 0.0, 3, r);
    const double area = e.ReadDouble(g, 0.0, 4, r);
    // Unit price and area are rounded to two decimals before they are multiplied, and the base and
    // the total to whole units. A base of 1000000.4 with 10 m2 at 150 gives 1000000 + 1500 =
    // 1001500. Rows where both are zero add nothing.
    if (unitPrice != 0.0 || area != 0.0)
      sum += RoundToDecimals(CalcPrecision, RoundToDecimals(2, unitPrice) * RoundToDecimals(2, area));
  }
  const double total = RoundToDecimals(0, base + sum);
  WriteCell(kPriceIdent, 0, 0, Fmt0(total), total);
}

// Opens a new column 2 and moves the old columns from 2 on one to the right, captions included.
// The new cells are empty with the number -1 and not 0, which keeps them apart from a stored 0.
void AddSpeciesColumn(int Ident) {
  TVAIOEngine &e = Engine();
  const int n = RowCount(Ident);
  const int c = ColumnCount(Ident);
  e.WriteInteger(Ident, c + 1, 1, -1);
  for (int r = 0; r < n; ++r) {
    ShiftRowRight(Ident, r, 2, c - 1);
    if (r == 0)
      WriteCell(Ident, 2, 0, QStringLiteral("Dřevina"), 0.0);
    else
      WriteCell(Ident, 2, r, QString(), -1.0);
  }
}

void BuildCoverAreaGrid() {
  TVAIOEngine &e = Engine();
  const int g = kVegetationTableIdent;
  const QString areaText = RequiredText(kAreaIdent);
  const double area = e.ReadDouble(kAreaIdent);
  // The grid's size is set directly and InitEmptyGrid is not called, so cells other than the
  // captions and the two area cells are not touched here.
  e.WriteInteger(g, kPriceGridRows, 0, -1);
  e.WriteInteger(g, 4, 1, -1);
  WriteCaptions(g, {kNumberCaption, QStringLiteral("Popis"), QStringLiteral("Pokryvná plocha\r\n[m2]"),
                    QStringLiteral("= [m2]")});
  // Column 2 keeps the area text as it was entered, while column 3 shows the same number formatted
  // to two decimals.
  WriteCell(g, 2, 1, areaText, area);
  WriteCell(g, 3, 1, Fmt2(area), area);
}

void ConvertFlagToValue() {
  TVAIOEngine &e = Engine();
  // The flag has to be read first, because the same ident then takes the text and number of the
  // age. Without the flag, or with it false, the item stays as it is.
  if (!e.ReadBoolean(kReconstructedIdent, false))
    return;
  WriteCell(kReconstructedIdent, 0, 0, e.ReadText(kAgeIdent, QStringLiteral("0")), e.ReadDouble(kAgeIdent, 0.0));
}
