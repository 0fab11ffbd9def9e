/*
 * Turns the dimension tables entered for a building into printed report tables with totals, and
 * applies one-step price adjustments, each with its own formula line. The area and volume routines
 * walk the stored rows, round each value to two decimals, add the rounded values and return the
 * sum whether or not text is wanted. The price routines take a price and return the new one, so
 * they can be chained, and hand the price back untouched when the adjustment does not apply. All
 * data comes through the shared engine DM->IOEngine, so the item's table has to be current; only
 * GetEnclosedSpaceOrFloorArea opens it itself.
 */
#include "engine/report/uVymery.h"
#include "decree/uIdPredpisu.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"

#include "decree/uDruhyMistnosti.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZnaceni.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"

#include <cmath>

namespace {

using namespace ReportNotation;

// Tab positions are in twips, 1/1440 inch. "\tqr" right-aligns the stop that follows it, so the
// value column ends at 8600 whatever the number of digits.
constexpr char kHeaderPrefix[] = "\\pard\\tx2400\\tqr\\tx8600\\tqr\\tx8800 ";
constexpr char kUnderlinePrefix[] = "\\pard\\qj\\tqr\\tx8800\\f0 ";
// Without the stop at 2400 the single tab after a caption goes straight to the right-aligned stop
// at 8600, which puts the total under the value column.
constexpr char kTotalPrefix[] = "\\pard\\tqr\\tx8600\\tqr\\tx8800 ";
constexpr int kFirstColumnWidth = 1600;

// Metres. A lower floor brings a warning but still counts in both averages.
constexpr double kMinimumFloorHeight = 1.7;

// ---- report text helpers

TVAIOEngine &Engine() { return DM->IOEngine; }

// The loops below start at row 1 and stop before this count, so a count of 4 means that rows 1, 2
// and 3 are read.
int RowCount(int Ident) { return StoredListCount(Engine(), Ident, 0); }

QString CellText(int Ident, int Col, int Row) { return Engine().ReadText(Ident, QString(), Col, Row); }

// Where 0 would be a valid value, callers pass a Default that matches nothing, such as -999 for a
// group or -1 for a room kind.
double CellNumber(int Ident, int Col, int Row, double Default = 0) {
  return Engine().ReadDouble(Ident, Default, Col, Row);
}

// The first column of a table row: the description, wrapped at words.
QString DescriptionColumn(const QString &Description) {
  // Escaping comes first, so that characters the user typed are not read as report markup; the
  // closing tab leads to the dimension column.
  return WrapTextAtSeparator(EscapeMarkupText(TrimText(Description)), 24, 0, QStringLiteral(" ")) + u'\t';
}

// A user's dimensions typed as a formula, spaced for print; long sums are
// wrapped after a plus sign.
QString DimensionColumn(const QString &Expression) {
  const QString spaced = InsertNoBreakSpacesAroundOperators(Expression);
  const QString text = EscapeMarkupText(spaced);
  // Only a formula is wrapped, with 55 as the limit; a plain number is returned in one piece.
  if (HasArithmeticOperator(spaced))
    return WrapTextAtSeparator(text, 55, 1, QStringLiteral("+"));
  return text;
}

// Opens a table that EndDimensionTable must close; the rows are written in between. The two header
// lines name the columns and their units.
void BeginDimensionTable(const TDataOddilu &Section, const QString &Heading, const QString &Header1,
                         const QString &Header2) {
  // An empty Heading leaves out the blank lines too, for tables that stand under a caption of the
  // caller.
  if (!Heading.isEmpty()) {
    Line(QString());
    Line(Heading, AddKeepWithNext(kParStandard));
    Line(QString());
  }
  BeginReportTableKeepRow(Section, 2, {kFirstColumnWidth}, false);
  Line(Header1, kHeaderPrefix);
  Line(Header2);
}

// The rule and the total form a second table block laid out by tab stops. The last line goes back
// to the standard paragraph, so that following text does not inherit the table's stops.
void EndDimensionTable(const TDataOddilu &Section, const QString &TotalLine) {
  BeginReportTableByTabStops(Section, 2);
  Line(QStringLiteral("{U\t}"), kUnderlinePrefix);
  Line(TotalLine, kTotalPrefix);
  EndReportTable();
  Line(QString(), kParStandard);
}

// One tab before the number and one after it match the two right-aligned stops of kTotalPrefix.
QString TotalLine(const QString &Caption, double Total) {
  return Caption + QStringLiteral("\t{B") + N(Total, 2, 2) + QStringLiteral("}\t");
}

// Built-up and floor areas share their layout: rows count when their area
// text is filled in; Group < 0 takes every row.
double WriteAreaTable(const TDataOddilu &Section, int Ident, const QString &Heading, const QString &Word,
                      const QString &Caption, int Group) {
  // Asked once and kept, so that the opening and the closing of the table always go together.
  const bool text = TextWanted();
  if (text)
    BeginDimensionTable(Section, Heading, QStringLiteral("Popis\tvýměry\t") + Word + u'\t',
                        QStringLiteral("{U\t\u00a0\tplocha ") + UB(2, Section) + QStringLiteral("\t}"));
  double total = 0;
  const int count = RowCount(Ident);
  for (int row = 1; row < count; ++row) {
    // The test is on the text and not on the number: a row typed as 0 is printed, while an
    // untouched row is skipped.
    if (CellText(Ident, 3, row).isEmpty())
      continue;
    // A row without a stored group reads as -999 and so belongs to no group of 0 or above.
    if (Group >= 0 && CellNumber(Ident, 0, row, -999) != Group)
      continue;
    const double value = CellNumber(Ident, 3, row);
    if (text)
      Line(DescriptionColumn(CellText(Ident, 0, row) + u' ' + CellText(Ident, 1, row)) +
           DimensionColumn(CellText(Ident, 2, row)) + QStringLiteral("\t{B") + N(value, 2, 2) + QStringLiteral("}\t"));
    // Adding rounded values makes the total agree with the printed rows: two rows of 10.004 print
    // as 10.00 each and give 20.00, whereas the unrounded sum would give 20.01.
    total += RoundToDecimals(2, value);
  }
  if (text)
    EndDimensionTable(Section, TotalLine(Caption, total));
  // The second rounding removes the binary remainder that adding decimal fractions leaves behind.
  return RoundToDecimals(2, total);
}

// The result points into Kinds, so it is valid only while that vector lives unchanged; nullptr
// means that the list has no such kind.
const TKoeficient *FindRoomKind(const QVector<TKoeficient> &Kinds, int ID) {
  for (const TKoeficient &kind : Kinds)
    if (kind.ID == ID)
      return &kind;
  return nullptr;
}

// The caption of the coefficient group of Koef; empty for any other value.
QString CoefficientGroupCaption(const TDataOddilu &Section, double Koef) {
  if (FloatsEqual(Koef, 0.8))
    return TextZkoseneProstory(Section);
  if (FloatsEqual(Koef, 0.2))
    return TextLodzie(Section);
  if (FloatsEqual(Koef, 0.17))
    return TextBalkony(Section);
  if (FloatsEqual(Koef, 0.1))
    return TextSklepy(Section);
  return QString();
}

// The four coefficients for which the room table writes a footnote; they must stay the same as
// those in CoefficientGroupCaption.
bool HasCoefficientGroup(double Koef) {
  return FloatsEqual(Koef, 0.8) || FloatsEqual(Koef, 0.2) || FloatsEqual(Koef, 0.17) || FloatsEqual(Koef, 0.1);
}

} // namespace

// The group exists from decree 3/2008 on, with one wording up to decree 456/2008 and another from
// it on. The later wording ends in a comma because it closes a subordinate clause and the room
// table's footnote carries the sentence on.
QString TextZkoseneProstory(const TDataOddilu &Section) {
  if (IsPrinciplesRegimeInForce(Section) || IsDecreeEarlierThan(Section, kDecree3of2008))
    return QString();
  if (IsDecreeEarlierThan(Section, kDecree456of2008))
    return QStringLiteral("Podlahové plochy místností nebo prostorů, pokud mají zkosený strop pod 2") + U(1, Section) +
           QStringLiteral(" nad podlahou a sklepů pokud jsou místnostmi a podlahová plocha garáží v rodinném domě");
  return QStringLiteral("Podlahové plochy místností se zkoseným stropem, jejichž světlá výška v nejnižším bodě je "
                        "menší než 2") +
         U(1, Section) + QStringLiteral(", a sklepů, pokud jsou místnostmi,");
}

// Only from decree 441/2013 on; before it the caption is empty.
QString TextLodzie(const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree441of2013))
    return QString();
  return QStringLiteral("Podlahové plochy nezasklených lodžií");
}

// The principles regime is tested first and has its own caption, whatever the decree comparisons
// would give. Among the decrees the group starts with 127/1999, and terraces join it from 3/2008
// on.
QString TextBalkony(const TDataOddilu &Section) {
  if (IsPrinciplesRegimeInForce(Section))
    return QStringLiteral("Podlahové plochy balkónů");
  if (IsDecreeEarlierThan(Section, kDecree127of1999))
    return QString();
  if (IsDecreeEarlierThan(Section, kDecree3of2008))
    return QStringLiteral("Podlahové plochy balkónů");
  return QStringLiteral("Podlahové plochy teras, balkónů a pavlačí");
}

// Terraces belong to this group only before decree 3/2008; from then on TextBalkony names them.
// The tests run from the oldest decree to the newest, so each return covers just the span up to
// the decree it names, and their order must be kept.
QString TextSklepy(const TDataOddilu &Section) {
  if (IsPrinciplesRegimeInForce(Section))
    return QStringLiteral("Podlahové plochy teras a sklepů, které nejsou místnostmi,");
  if (IsDecreeEarlierThan(Section, kDecree127of1999))
    return QString();
  if (IsDecreeEarlierThan(Section, kDecree540of2002))
    return QStringLiteral("Podlahové plochy teras");
  if (IsDecreeEarlierThan(Section, kDecree3of2008))
    return QStringLiteral("Podlahové plochy teras a sklepů, které nejsou místnostmi,");
  if (IsDecreeEarlierThan(Section, kDecree456of2008))
    return QStringLiteral("Podlahové plochy sklepů a vymezených půdních prostor pokud nejsou místnostmi");
  return QStringLiteral("Podlahové plochy sklepních kójí a vymezených půdních prostor");
}

// ---------------------------------------------------------------- dimension tables

void WriteAverageFloorAreaAndHeight(const TDataOddilu &Section, int Item) {
  // Nothing is returned to the caller, so without text there is nothing to compute; the low height
  // warning is left out as well.
  if (!TextWanted())
    return;
  BeginDimensionTable(Section, QStringLiteral("{BVýpočet průměrné zastavěné plochy a výšky podlaží}"),
                      QStringLiteral("Podlaží\tzastavěná plocha ZP\tvýška podlaží\t"),
                      QStringLiteral("{U\t") + UB(2, Section) + u'\t' + UB(1, Section) + QStringLiteral("\t}"));
  // The average height is weighted by area. Floors of 100 m2 at 3.00 m and 80 m2 at 2.50 m give an
  // areaSum of 180 and a weightedSum of 300 + 200 = 500, so the averages are 180 / 2 = 90.00 m2
  // and 500 / 180 = 2.78 m.
  double areaSum = 0;
  double weightedSum = 0;
  int count = 0;
  bool lowHeight = false;
  const int rows = RowCount(kFloorsTableIdent);
  for (int row = 1; row < rows; ++row) {
    const double area = CellNumber(kFloorsTableIdent, 1, row);
    // Written as a negation so that NaN is skipped together with zero and negative areas. Skipped
    // floors are not counted in the divisor either.
    if (!(area > 0))
      continue;
    // Rounded before the minimum is checked, so 1.696 becomes 1.70 and brings no warning.
    const double height = RoundToDecimals(2, CellNumber(kFloorsTableIdent, 2, row));
    const QString spaced = InsertNoBreakSpacesAroundOperators(CellText(kFloorsTableIdent, 1, row));
    QString areaText;
    // A typed formula is followed by its result; a plain number would only repeat itself, so just
    // the value is printed.
    if (HasArithmeticOperator(spaced))
      areaText = EscapeMarkupText(spaced) + QStringLiteral(" =\u00a0{B") + N(area, 2, 2) + u'}';
    else
      areaText = QStringLiteral("{B") + N(area, 2, 2) + u'}';
    Line(DescriptionColumn(CellText(kFloorsTableIdent, 0, row)) +
         WrapTextAtSeparator(areaText, 60, 1, QStringLiteral("+")) + QStringLiteral("\t{B") + N(height, 2, 2) +
         QStringLiteral("}\t"));
    const double roundedArea = RoundToDecimals(2, area);
    areaSum += roundedArea;
    weightedSum += RoundToDecimals(2, roundedArea * height);
    ++count;
    if (FloatLess(height, kMinimumFloorHeight))
      lowHeight = true;
  }
  EndReportTable();
  Line(QString(), kHeaderPrefix);

  // One warning for the whole table, however many floors are too low.
  if (lowHeight)
    WarnAboutItem(QStringLiteral("výška podlaží je nižší než minimální světlá výška podlaží (") +
                      N(kMinimumFloorHeight, 1, 2) + U(1, Section) + QStringLiteral(") !"),
                  tzChyba, Item);

  // The zero branch avoids a division by zero when no floor has an area. The average height below
  // is guarded in the same way by areaSum.
  if (count > 0)
    Line(QStringLiteral("Průměrná ZP podlaží\t") + N(areaSum, 2, 2) + U(2, Section) + QStringLiteral(" / ") +
         QString::number(count) + QStringLiteral(" = {B") + N(areaSum / count, 2, 2) + U(2, Section) + u'}');
  else
    Line(QStringLiteral("Průměrná ZP podlaží\t{B") + N(0, 2, 2) + U(2, Section) + u'}');
  if (areaSum > 0)
    Line(QStringLiteral("Průměrná výška\t") + N(weightedSum, 2, 2) + U(3, Section) + QStringLiteral(" / ") +
         N(areaSum, 2, 2) + U(2, Section) + QStringLiteral(" = {B") + N(weightedSum / areaSum, 2, 2) + U(1, Section) +
         u'}');
  else
    Line(QStringLiteral("Průměrná výška\t{B") + N(0, 2, 2) + U(1, Section) + u'}');
  Line(QString(), "\\pard\\tx1200\\tx4000\\f0 ");
}

// Adds the rounded values of column 2 and prints the user's formula from column 1 beside them.
double WriteEnclosedSpaceTable(const TDataOddilu &Section) {
  const bool text = TextWanted();
  if (text)
    BeginDimensionTable(Section, QStringLiteral("{BObestavěný prostor}"), QStringLiteral("Popis\tvýměry\tobestavěný\t"),
                        QStringLiteral("{U\t\u00a0\tprostor ") + UB(3, Section) + QStringLiteral("\t}"));
  double total = 0;
  const int count = RowCount(kEnclosedSpaceTableIdent);
  for (int row = 1; row < count; ++row) {
    const double value = CellNumber(kEnclosedSpaceTableIdent, 2, row);
    // Rows without a positive volume are neither printed nor added.
    if (!(value > 0))
      continue;
    if (text)
      Line(DescriptionColumn(CellText(kEnclosedSpaceTableIdent, 0, row)) +
           DimensionColumn(CellText(kEnclosedSpaceTableIdent, 1, row)) + QStringLiteral("\t{B") + N(value, 2, 2) +
           QStringLiteral("}\t"));
    total += RoundToDecimals(2, value);
  }
  if (text)
    EndDimensionTable(Section, TotalLine(QStringLiteral("Obestavěný prostor celkem"), total));
  return RoundToDecimals(2, total);
}

// Group -1 switches the group filter off, so every row with an area counts.
double WriteBuiltUpAreaTable(const TDataOddilu &Section) {
  return WriteAreaTable(Section, kBuiltUpAreaTableIdent, QStringLiteral("{BZastavěná plocha}"),
                        QStringLiteral("zastavěná"), QStringLiteral("Zastavěná plocha celkem"), -1);
}

// The empty heading lets the table follow the caller's text directly; Caption appears only in the
// total line.
double WriteFloorAreaTable(const TDataOddilu &Section, int Group, const QString &Caption) {
  return WriteAreaTable(Section, kFloorAreaTableIdent, QString(), QStringLiteral("podlahová"),
                        Caption + QStringLiteral(" celkem"), Group);
}

// Each room's kind gives its coefficient for the section's decree, and the area times that
// coefficient is what counts. A coefficient other than 1 is printed in the row with a footnote
// number, and the footnotes follow under the table.
double WriteRoomFloorAreaTable(const TDataOddilu &Section, int Item, int TableAttribute, bool WriteText,
                               const QString &CaptionSuffix) {
  const bool text = WriteText && TextWanted();
  if (text)
    BeginDimensionTable(Section, QStringLiteral("{BPodlahová plocha") + CaptionSuffix + u'}',
                        QStringLiteral("Místnost,\tpodlahová plocha\tpodlahová plocha\t"),
                        QStringLiteral("{Uprostor\t") + UB(2, Section) + QStringLiteral("\tzapočtená ") +
                            UB(2, Section) + QStringLiteral("\t}"));

  const QVector<TKoeficient> kinds = ZjistiKoeficienty(Section);
  QVector<double> marked; // coefficients other than 1, by footnote number - 1
  QString footnotes;
  bool notCountable = false;
  double total = 0;
  const int count = RowCount(TableAttribute);
  for (int row = 1; row < count; ++row) {
    // No kind chosen means that the room is left out entirely, even when its area is filled in.
    if (CellText(TableAttribute, 1, row).isEmpty())
      continue;
    const int id = int(std::trunc(CellNumber(TableAttribute, 1, row, -1)));
    // Stays 0 for an unknown kind and for one not valid under the decree, so both are dropped by
    // the test below; only the second sets the flag for the warning.
    double k = 0;
    if (const TKoeficient *kind = FindRoomKind(kinds, id)) {
      if (kind->Platnost)
        k = kind->Koef;
      else
        notCountable = true;
    }
    if (k <= 0)
      continue;

    const double area = CellNumber(TableAttribute, 2, row);
    const double counted = area * k;
    if (text) {
      const QString spaced = InsertNoBreakSpacesAroundOperators(CellText(TableAttribute, 2, row));
      const bool expression = HasArithmeticOperator(spaced);
      QString areaText = EscapeMarkupText(spaced);
      if (FloatsDiffer(k, 1)) {
        // A coefficient keeps the number it got first. With rows of 0.8, 0.1 and again 0.8 the
        // numbers are 1, 2 and 1, and the footnote for 0.8 is written once. An indexOf result of
        // -1 becomes 0, meaning not yet numbered.
        qsizetype number = marked.indexOf(k) + 1;
        if (number == 0) {
          marked.append(k);
          number = marked.size();
          if (HasCoefficientGroup(k))
            footnotes += QStringLiteral("\r{H") + QString::number(number) + QStringLiteral(")} ") +
                         CoefficientGroupCaption(Section, k).toLower() + QStringLiteral(" se násobí koef.\u00a0") +
                         N(k, 2, 2);
        }
        // Without brackets a sum such as 3 + 4 would read as if only the 4 were multiplied by the
        // coefficient.
        if (expression)
          areaText = u'(' + areaText + u')';
        areaText +=
            QStringLiteral(" x ") + N(k, 2, 2) + QStringLiteral("{H ") + QString::number(number) + QStringLiteral(")}");
      }
      // Wrapped only now, so that the brackets and the coefficient count towards the line length.
      if (expression)
        areaText = WrapTextAtSeparator(areaText, 55, 1, QStringLiteral("+"));
      Line(DescriptionColumn(CellText(TableAttribute, 0, row)) + areaText + QStringLiteral("\t{B") + N(counted, 2, 2) +
           QStringLiteral("}\t"));
    }
    // Rounded after multiplying: 12.55 m2 at 0.8 adds 10.04.
    total += RoundToDecimals(2, counted);
  }

  if (text) {
    EndDimensionTable(Section, TotalLine(QStringLiteral("Podlahová plocha celkem"), total));
    if (!footnotes.isEmpty()) {
      Line(TrimText(footnotes));
      Line(QString());
    }
    // Given once, after the table, and only when text is written, so a silent computation does not
    // warn.
    if (notCountable)
      WarnAboutItem(QStringLiteral("ve znění aktuální vyhlášky nelze tento typ podlahové plochy započítat !"), tzChyba,
                    Item);
  }
  return total;
}

double GetEnclosedSpaceOrFloorArea(const TDataOddilu &Section, int Item, bool WriteText) {
  TVAIOEngine &engine = Engine();
  // The readers above have no item parameter and work on the current table, so the item has to be
  // opened before its rows are read. It stays open afterwards.
  if (engine.TableID() != engine.ReadTableID(Item)) {
    int id = 0, next = 0;
    engine.OpenTable(Item, id, next);
  }
  const int kind = engine.ReadTableTag(Item);
  // Flats are measured by counted floor area, all other kinds by the enclosed space added up
  // below.
  if (kind == kFlatKind || kind == kFlatByComparisonKind || kind == kFlatByPriceIndexKind)
    return WriteRoomFloorAreaTable(Section, Item, kRoomTableIdent, WriteText, QString());
  double total = 0;
  const int count = RowCount(kEnclosedSpaceTableIdent);
  // The same rounding by row as in WriteEnclosedSpaceTable, but nothing is printed whatever
  // WriteText says.
  for (int row = 1; row < count; ++row)
    total += RoundToDecimals(2, CellNumber(kEnclosedSpaceTableIdent, 2, row));
  return RoundToDecimals(2, total);
}

// ---------------------------------------------------------------- price adjustments

double ApplyRadonReduction(const TDataOddilu &Section, bool RadonPresent, double Price) {
  // Returned as it came, without rounding and without a line in the report.
  if (!RadonPresent)
    return Price;
  // A price of 1 000 000 becomes 930 000. The printed line shows the factor as 93 %, and its note
  // names the 7 % reduction.
  const double result = RoundToDecimals(2, 0.93 * Price);
  if (TextWanted()) {
    Line(QStringLiteral("Cena stavby při výskytu radonu\t") + M(Price, 2) + U(0, Section) +
             QStringLiteral(" x 93{H *)}") + U(7, Section) + QStringLiteral(" = {B") + M(result, 2) + U(0, Section) +
             u'}',
         kParPriceLine);
    Line(QString(), kParStandard);
    Line(QStringLiteral("{H*)} z důvodu výskytu radonu se cena stavby podle {G") + GetLegalReferencePrefix(Section) +
         GetAnnexNumber(Section, 1) + QStringLiteral("} snižuje o 7") + U(7, Section));
    Line(QString());
  }
  return result;
}

double ApplyNoFoundationCoefficient(const TDataOddilu &Section, bool NoFoundation, double Price) {
  if (!NoFoundation)
    return Price;
  // A price of 1 000 000 becomes 900 000; the asterisk in the formula line leads to the note with
  // the legal reference written below it.
  const double result = RoundToDecimals(2, 0.9 * Price);
  if (TextWanted()) {
    Line(QStringLiteral("Cena stavby bez základů\t") + M(Price, 2) + U(0, Section) + QStringLiteral(" x ") +
             N(0.9, 2, 2) + QStringLiteral("{H *)} = {B") + M(result, 2) + U(0, Section) + u'}',
         kParPriceLine);
    Line(QString(), kParStandard);
    Line(QStringLiteral("{H*)} cena stavby, která není spojena se zemí pevným základem, se podle {G") +
         GetLegalReferencePrefix(Section) + GetAnnexNumber(Section, 0) + QStringLiteral("} násobí koeficientem\u00a0") +
         N(0.9, 2, 2));
    Line(QString());
  }
  return result;
}

double ApplyMoralWear(const TDataOddilu &Section, double Price) {
  TVAIOEngine &engine = Engine();
  // The same identifier holds both the switch and the percentage; the percentage is used only when
  // the switch is on and the decree knows moral wear.
  if (!IsBuildingDecreeAtLeast441of2013(Section) || !engine.ReadBoolean(kMoralWearIdent, false))
    return Price;
  // The cap of 100 keeps the price from falling below zero.
  const double wear = qMin(engine.ReadDouble(kMoralWearIdent, 0), 100.0);
  // Wear of 15 % on 2 000 000 leaves 85 / 100 of it, 1 700 000.
  const double result = RoundToDecimals(2, (100 - wear) / 100 * Price);
  if (TextWanted()) {
    Line(QString());
    Line(QStringLiteral("{BMorální opotřebení}"), AddKeepWithNext(kParStandard));
    Line(QString());
    Line(QStringLiteral("Morální opotřebení\t{B") + N(wear, 2, 2) + U(7, Section) + u'}', "\\pard\\qj\\tx2000\\f0 ");
    Line(QString(), kParStandard);
    const QByteArray stored = engine.ReadString(kMoralWearJustificationIdent, QByteArray());
    // The justification is stored compressed and has to be unpacked before it can go into the
    // report as the user's own text.
    if (!stored.isEmpty()) {
      QByteArray justification;
      DecompressText(stored, justification);
      WriteUserRichText(justification, true);
    }
    Line(QStringLiteral("Cena stavby po odpočtu morálního opotřebení\t") + M(Price, 2) + U(0, Section) +
             QStringLiteral(" x (100") + U(7, Section) + QStringLiteral(" - ") + N(wear, 2, 2) + U(7, Section) +
             QStringLiteral(") = {B") + M(result, 2) + U(0, Section) + u'}',
         kParPriceLine);
    Line(QString(), kParStandard);
  }
  return result;
}

namespace {

// Crowns: the unit suffix of amounts in the section's currency.
double ApplyShare(int Item, const QString &ShareText, double Price, double Share, const QString &Crowns) {
  // A full share changes nothing, so no formula line is printed and the price keeps its unrounded
  // value.
  if (FloatsEqual(Share, 1))
    return Price;
  // The warning does not stop the calculation: a share of 0 gives a price of 0, and one above 1
  // raises the price.
  if (FloatsEqual(Share, 0) || FloatGreater(Share, 1))
    WarnAboutItem(QStringLiteral("neplatná hodnota vlastnického podílu (") + TrimText(ShareText) +
                      QStringLiteral(") !"),
                  tzChyba, Item);
  const double result = RoundToDecimals(2, Price * Share);
  if (TextWanted()) {
    // The share is printed as typed, so 1/4 of 1 000 000 shows the fraction and the result 250
    // 000, not the decimal 0.25.
    Line(QStringLiteral("Cena vlastnického podílu\t") + M(Price, CalcPrecision) + Crowns + QStringLiteral(" x ") +
             EscapeMarkupText(InsertNoBreakSpacesAroundOperators(ShareText)) + QStringLiteral(" = {B") + M(result, 2) +
             Crowns + u'}',
         kParPriceLine);
    Line(QString(), kParStandard);
  }
  return result;
}

} // namespace

double ApplyOwnershipShare(int Item, const QString &ShareText, double Price, double Share, const TDataOddilu &Section) {
  return ApplyShare(Item, ShareText, Price, Share, U(kUnitCrowns, Section));
}

// Takes the share from the general building layout; the overload below does the reading.
double ApplyItemOwnershipShare(const TDataOddilu &Section, int Position, double Price) {
  return ApplyItemOwnershipShare(Position, Price, TStavbaRozvrzeni::Podil, Section);
}

// Text and number are read separately: the text is for the printed formula, the number for the
// calculation. Both come from the current table, while Position only tells the warning which item
// it concerns.
double ApplyItemOwnershipShare(int Position, double Price, const TLayoutEntry &Share, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  const QString text = ReadFieldText(e, Share);
  return ApplyOwnershipShare(Position, text, Price, ReadFieldNumber(e, Share), Section);
}
