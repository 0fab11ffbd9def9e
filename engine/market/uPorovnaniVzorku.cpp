/*
 * Estimates an item's market value from comparison samples and writes the report sections around
 * that comparison. EstimateStoredMarketItem loads the saved factor grid and passes it to
 * EstimateMarketItem, which also accepts a window's grids; both take the same path through the
 * sample evaluation, the value of separate plots and the final rounding. The writers below print
 * factors, plots, means, portal declarations and characteristics. Most reads go to whichever item
 * table is open in the shared engine, so the item must be opened beforehand, and
 * SuppressReportText lets a writer run just for its result.
 */
#include "engine/market/uPorovnaniVzorku.h"

#include "engine/market/uOdstavceTrhu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZaverecnaCena.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uTrzniRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "ui/rtf/uRtf.h"

#include <QDate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

using namespace ReportNotation;
using namespace MarketParagraphs;

namespace {

using LV = TPopisNemovitostiRozvrzeni;
using LT = TTrzniPorovnaniRozvrzeni;

TVAIOEngine &Engine() { return DM->IOEngine; }

// Factor groups are numbered 0 to 4. The arrays in ComputePriceFactorKf have this size, so a group
// number is checked against it before it is used as an index.
constexpr int kGroupCount = 5;

QString PlotCell(int Col, int Row) { return Engine().ReadText(LV::Pozemky.Ident, QString(), Col, Row); }
double PlotNumber(int Col, int Row) { return Engine().ReadDouble(LV::Pozemky.Ident, 0, Col, Row); }
// Row 0 holds no plot: the callers loop from 1 up to, but not including, this count.
int PlotRows() { return StoredListCount(Engine(), LV::Pozemky.Ident, 0); }

// Plot rows whose value per m2 and area are both 0 are empty.
bool EmptyPlotRow(int Row) {
  // A row with just a name or a comment is empty by this rule too and does not appear in the
  // tables.
  return PlotNumber(LV::kPozemekCenaM2, Row) == 0 && PlotNumber(LV::kPozemekVymera, Row) == 0;
}

// Gives the first two columns, shared by the plot and area tables. Escaping comes before wrapping,
// so whatever the wrapping inserts is not escaped.
QString PlotRowStart(int Row) {
  return EscapeMarkupText(PlotCell(LV::kPozemekCislo, Row)) + u'\t' +
         WrapTextOnce(EscapeMarkupText(PlotCell(LV::kPozemekNazev, Row)), 25, 1) + u'\t';
}

// Callers leave their plot table open when they call this; the closing EndReportTable is here, so
// they must not add one of their own.
void WriteRuleAndTotal(const QString &Total, const TDataOddilu &Section, const char *Paragraph = kParPlotsTotal) {
  BeginReportTable(Section, 2, {1000});
  Line(QStringLiteral("{U\t}"), kParRule);
  Line(Total, Paragraph);
  EndReportTable();
}

// The no-op window through which the writers evaluate the stored tables.
class TStoredItem : public IMarketItemWindow {
public:
  explicit TStoredItem(int Position) : FPosition(Position) {}
  int PoziceVSouboru() const override { return FPosition; }
  void StoreItemWindow(bool) override {}

private:
  int FPosition;
};

// Both stay empty until SetPortalDeclarationSources is called, and while a name is empty its
// declaration is not written.
QString PortalHostC;
QString PortalNameD;

} // namespace

// The stored string carries compressed bytes, so it is first turned into CP1250 bytes and then
// unpacked. An empty comment writes nothing, not even an empty paragraph.
void WriteStoredComment(const QString &Stored, bool NoLeadingParagraph) {
  if (Stored.isEmpty())
    return;
  QByteArray text;
  DecompressText(ToCp1250(Stored), text);
  WriteUserRichText(text, NoLeadingParagraph);
}

// ---------------------------------------------------------------- the stored grid

TStoredMarketGrid::TStoredMarketGrid(TVAIOEngine &Engine, int Ident) {
  FRows = StoredListCount(Engine, Ident, 0, 0, -1);
  FCols = StoredListCount(Engine, Ident, 0, 1, -1);
  // The counts come from the stored document, so they are checked before memory is allocated from
  // them.
  CheckStoredCells(Engine, FRows, FCols);
  FCells.resize(std::size_t(FRows));
  for (int r = 0; r < FRows; ++r) {
    FCells[std::size_t(r)].resize(std::size_t(FCols));
    for (int c = 0; c < FCols; ++c) {
      // The engine is addressed by column and then row, while the cells are held by row and then
      // column. Text and number are both kept, since callers ask for either.
      TCell &cell = FCells[std::size_t(r)][std::size_t(c)];
      cell.Text = Engine.ReadText(Ident, QString(), c, r);
      cell.Value = Engine.ReadDouble(Ident, 0, c, r);
    }
  }
}

// A negative count becomes 0. Fewer rows drop the cells beyond them, and added rows start without
// any cells.
void TStoredMarketGrid::SetRowCount(int Value) {
  FRows = std::max(0, Value);
  FCells.resize(std::size_t(FRows));
}

// Changes the count alone. Cells already held stay where they are, and Ensure creates missing ones
// when they are written.
void TStoredMarketGrid::SetColCount(int Value) { FCols = std::max(0, Value); }

// Rows can differ in length, because Ensure lengthens one row at a time, so the column is checked
// against its own row. Null stands for a cell that was never created.
const TStoredMarketGrid::TCell *TStoredMarketGrid::At(int Col, int Row) const {
  if (Row < 0 || Row >= int(FCells.size()) || Col < 0)
    return nullptr;
  const auto &row = FCells[std::size_t(Row)];
  return Col < int(row.size()) ? &row[std::size_t(Col)] : nullptr;
}

// Grows the storage but leaves FRows and FCols alone. The indices must not be negative, which both
// setters check, and the reference holds until the storage grows again.
TStoredMarketGrid::TCell &TStoredMarketGrid::Ensure(int Col, int Row) {
  if (Row >= int(FCells.size()))
    FCells.resize(std::size_t(Row) + 1);
  auto &row = FCells[std::size_t(Row)];
  if (Col >= int(row.size()))
    row.resize(std::size_t(Col) + 1);
  return row[std::size_t(Col)];
}

// A cell outside the storage reads as empty text, just as Values gives 0 for it, so callers need
// no bounds check.
QString TStoredMarketGrid::Cells(int Col, int Row) const {
  const TCell *cell = At(Col, Row);
  return cell ? cell->Text : QString();
}

double TStoredMarketGrid::Values(int Col, int Row) const {
  const TCell *cell = At(Col, Row);
  return cell ? cell->Value : 0;
}

// A negative column or row is ignored; a position beyond the storage extends it.
void TStoredMarketGrid::SetCells(int Col, int Row, const QString &Text) {
  if (Col >= 0 && Row >= 0)
    Ensure(Col, Row).Text = Text;
}

void TStoredMarketGrid::SetValues(int Col, int Row, double Value) {
  if (Col >= 0 && Row >= 0)
    Ensure(Col, Row).Value = Value;
}

// ---------------------------------------------------------------- the estimate

namespace {

// Adds the plots to the evaluated mean and rounds the sum. It expects the evaluation to be
// complete, since it reads WeightedMean.
void CompleteEstimate(int ItemKind, int Position, const TDataOddilu &Section, TMarketEstimate &Estimate) {
  int kind = 0, id = 0;
  // The item is opened here again, as the evaluation of the samples ran before this and the reads
  // below depend on the open table.
  OpenItemTable(Position, kind, id);
  // Plots are added for the real-estate kind when the item is marked as having a separate plot,
  // unless plots are switched off globally.
  if (ItemKind == kMarketRealEstateKind && ReadFieldChecked(Engine(), LV::SamostatnyPozemek) &&
      !MarketValueWithoutPlots) {
    // The plot writer is run for its total, with its text suppressed. The guard is created before
    // the flag is set, so that it holds the earlier value to restore at the end of the block.
    const TValueGuard<bool> quiet(SuppressReportText);
    SuppressReportText = true;
    Estimate.LandValue = WriteSampleLandPlots(false, true, Section);
  }
  // A negative step assigns no estimate. Otherwise the plots are added before the rounding: a mean
  // of 2950000 and plots worth 120000 are rounded together as 3070000, not separately.
  if (Estimate.Step >= 0)
    Estimate.Estimate = RoundToDecimals(
        0, MarketValueRounding(int(Estimate.Step), Estimate.Evaluation.WeightedMean + Estimate.LandValue));
}

} // namespace

// The evaluation has to come first, because the completion uses its weighted mean. The position
// comes from the window, so the same code works for an open window and for TStoredItem.
TMarketEstimate EstimateMarketItem(int ItemKind, IMarketItemWindow &Window, IMarketGrid &FactorGrid,
                                   IMarketGrid &PriceGrid, double Step, bool StoreFirst, const TDataOddilu &Section) {
  TMarketEstimate estimate;
  estimate.Step = Step;
  ComputeMarketSamplePrices(ItemKind, Window, FactorGrid, PriceGrid, estimate.Evaluation, StoreFirst, Section);
  CompleteEstimate(ItemKind, Window.PoziceVSouboru(), Section, estimate);
  return estimate;
}

TMarketEstimate EstimateStoredMarketItem(int Position, int ItemKind, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  // Must precede the construction of the factor grid and the reading of the step, both of which
  // come from the open table.
  OpenItemTable(Position, kind, id);
  TStoredMarketGrid factors(Engine(), LT::Faktory.Ident);
  // The values are computed afresh; the stored ones are the window's last.
  TStoredMarketGrid prices;
  // As many columns as the factor grid has and a single row, so a column number means the same in
  // both grids.
  prices.SetColCount(factors.ColCount());
  prices.SetRowCount(1);
  const double step =
      Engine().ReadDouble(TTrzniHodnotaRozvrzeni::Operace.Ident, TTrzniHodnotaRozvrzeni::Operace.DefaultNumber);
  TStoredItem item(Position);
  // StoreFirst is false because there is no window whose contents would have to be saved before
  // the evaluation.
  return EstimateMarketItem(ItemKind, item, factors, prices, step, false, Section);
}

// ---------------------------------------------------------------- factors

double ComputePriceFactorKf(int Column, const IMarketGrid &Factors, const TDataOddilu &Section) {
  Line(QStringLiteral("{BCenotvorné faktory}\r"));
  // Without a factor grid the coefficient is 1, which leaves a price unchanged; the heading has
  // been written by then.
  if (Factors.RowCount() == 0)
    return 1;
  const int p = CalcPrecision;
  const int c = Column;
  // These sums serve the printed table. The returned coefficient comes from
  // SampleFactorCoefficient, so a change of the rule there has to be matched here.
  double sums[kGroupCount] = {};
  bool used[kGroupCount] = {};
  for (int r = 1; r < Factors.RowCount(); ++r) {
    const double g = std::trunc(Factors.Values(0, r));
    // A row whose group lies outside 0 to 4 is still printed below, but enters no sum.
    if (g >= 0 && g < kGroupCount) {
      sums[int(g)] += Factors.Values(c, r);
      used[int(g)] = true;
    }
  }
  // Held at -100 so that no group's factor goes below zero: a sum of -130 counts as -100 and gives
  // the factor 0.
  for (double &s : sums)
    s = std::max(s, -100.0);
  // The one rule of the evaluation.
  const double k = SampleFactorCoefficient(Factors, c);

  BeginReportTableKeepRow(Section, 2, {1200}, false);
  Line(QStringLiteral("Skup.\tcenotvorný faktor\thodnota\t\tsoučet\tkoef.\t"), kParFactorTable);
  Line(QStringLiteral("{U\t\tfaktoru ") + UB(kUnitPercent, Section) + QStringLiteral("{H *)}\t\tskupiny ") +
           UB(kUnitPercent, Section) + QStringLiteral("\tK{Df}\t}"),
       kParFactorTable);
  for (int r = 1; r < Factors.RowCount(); ++r) {
    const double v = Factors.Values(c, r);
    const double gv = Factors.Values(0, r);
    const int g = int(std::trunc(gv));
    // The group's sum is printed once, on its last row: with the groups 1, 1, 2 the sum of group 1
    // stands on the second row.
    bool last = true;
    for (int later = r + 1; later < Factors.RowCount(); ++later)
      if (Factors.Values(0, later) == std::trunc(gv))
        last = false;
    QString groupText;
    if (last) {
      // The index is checked again, since the row may carry a group outside the array; it then
      // shows 0.
      const double s = g >= 0 && g < kGroupCount ? sums[g] : 0;
      groupText = PlusSignIfPositive(s) + N(s, 2, 0);
    }
    Line(EscapeMarkupText(Factors.Cells(0, r)) + u'\t' + EscapeMarkupText(Factors.Cells(1, r)) + u'\t' +
             PlusSignIfPositive(v) + N(v, 2, 0) + QStringLiteral("\t\t{B") + groupText + QStringLiteral("}\t\t"),
         kParFactorTable);
    WriteStoredComment(Factors.Cells(c + 1, r), true);
  }
  QStringList product;
  // Groups without any factor are left out of the printed product. Sums of 10 and -5 give the
  // factors 1.1 and 0.95, shown with two decimals more than the calculation precision.
  for (int g = 0; g < kGroupCount; ++g)
    if (used[g])
      product << N((100 + sums[g]) / 100, p + 2, 2);
  BeginReportTable(Section, 2, {1000});
  Line(QStringLiteral("{U\t}"), kParRule);
  Line(QStringLiteral("K{Df} = ") + product.join(QStringLiteral(" x ")) + QStringLiteral(" = \t{B") + N(k, p + 2, 2) +
           QStringLiteral("}\t"),
       kParPriceLine);
  EndReportTable();
  Line(QString(), kParStandard);
  Line(QStringLiteral("{H*)} v rámci daného faktoru označuje kladná hodnota vyšší kvalitu vzorku oproti oceňované "
                      "nemovitosti, záporná hodnota nižší kvalitu vzorku a nula shodu vzorku s oceňovanou "
                      "nemovitostí\r"));
  return k;
}

// ---------------------------------------------------------------- plots

double WriteSampleLandPlots(bool WriteWhenEmpty, bool WithValues, const TDataOddilu &Section) {
  const int rows = PlotRows();
  // These two sums answer just one question, whether anything is filled in; adding prices per m2
  // has no meaning as an amount.
  double priceSum = 0, areaSum = 0;
  for (int r = 1; r < rows; ++r) {
    priceSum += PlotNumber(LV::kPozemekCenaM2, r);
    areaSum += PlotNumber(LV::kPozemekVymera, r);
  }
  if (FloatsEqual(priceSum, 0) && FloatsEqual(areaSum, 0) && !WriteWhenEmpty)
    return 0;
  const int p = CalcPrecision;
  Line(QStringLiteral("{BPozemky}"));
  Line(QString());
  BeginReportTableKeepRow(Section, 2, {1000}, false);
  if (WithValues) {
    Line(QStringLiteral("Pol.\tpozemek\thodnota\tvýměra\thodnota\t"), kParPlotsTable);
    Line(QStringLiteral("{Učíslo\t\t") + UB(kUnitPerSquareMetre, Section) + QStringLiteral("\tpozemku ") +
             UB(kUnitSquareMetre, Section) + QStringLiteral("\tpozemku ") + UB(kUnitCrowns, Section) +
             QStringLiteral("\t}"),
         kParPlotsTable);
  } else {
    Line(QStringLiteral("Pol.\tpozemek\t\t\tvýměra\t"), kParPlotsTable);
    Line(QStringLiteral("{Učíslo\t\t\t\t") + UB(kUnitSquareMetre, Section) + QStringLiteral("\t}"), kParPlotsTable);
  }
  double totalValue = 0, totalArea = 0;
  int written = 0;
  for (int r = 1; r < rows; ++r) {
    if (EmptyPlotRow(r))
      continue;
    // Price and area are rounded before they are multiplied, so the row can be checked from its
    // printed figures: 350.50 m2 at 1200 gives 420600. The product keeps the calculation precision
    // and is printed with two decimals.
    const double area = RoundToDecimals(2, PlotNumber(LV::kPozemekVymera, r));
    if (WithValues) {
      const double price = RoundToDecimals(2, PlotNumber(LV::kPozemekCenaM2, r));
      const double value = RoundToDecimals(p, price * area);
      Line(PlotRowStart(r) + QStringLiteral("{M") + M(price, 2) + QStringLiteral("}\t{M") + N(area, 2, 0) +
               QStringLiteral("}\t{B") + M(value, 2) + QStringLiteral("}\t"),
           kParPlotsTable);
      totalValue += value;
    } else {
      Line(PlotRowStart(r) + QStringLiteral("\t\t{M") + N(area, 2, 0) + QStringLiteral("}\t"), kParPlotsTable);
    }
    totalArea += area;
    ++written;
    // Written while the table is still open, so the comment follows directly under its plot.
    WriteStoredComment(PlotCell(LV::kPozemekKomentar, r), true);
  }
  if (WithValues)
    WriteRuleAndTotal(QStringLiteral("Celkem\t{M") + N(totalArea, 2, 0) + QStringLiteral("}\t{B") + M(totalValue, 2) +
                          QStringLiteral("}\t"),
                      Section);
  else
    WriteRuleAndTotal(QStringLiteral("Celkem\t\t{M") + N(totalArea, 2, 0) + QStringLiteral("}\t"), Section);
  Line(QString());
  if (WithValues) {
    // The count of written rows chooses between the singular and the plural label; none counts as
    // singular.
    Line((written < 2 ? QStringLiteral("Tržní hodnota pozemku\t{B") : QStringLiteral("Tržní hodnota pozemků\t{B")) +
             M(totalValue, 2) + U(kUnitCrowns, Section) + u'}',
         kParLandValue);
    Line(QString());
  }
  return totalValue;
}

// Returns an area in m2, not an amount. Whether to write at all is decided by the areas alone, so
// plots that have just a price do not bring up the section unless WriteWhenEmpty is set.
double WriteSampleAreas(bool WriteWhenEmpty, const TDataOddilu &Section) {
  const int rows = PlotRows();
  double areaSum = 0;
  for (int r = 1; r < rows; ++r)
    areaSum += PlotNumber(LV::kPozemekVymera, r);
  if (FloatsEqual(areaSum, 0) && !WriteWhenEmpty)
    return 0;
  Line(QStringLiteral("{BVýměry}"));
  Line(QString());
  BeginReportTableKeepRow(Section, 2, {1000}, false);
  Line(QStringLiteral("Pol.\tpozemek\t\t\tvýměra\t"), kParPlotsTable);
  Line(QStringLiteral("{Učíslo\t\t\t\t") + UB(kUnitSquareMetre, Section) + QStringLiteral("\t}"), kParPlotsTable);
  double total = 0;
  for (int r = 1; r < rows; ++r) {
    // This test also looks at the price, so once the section is written, a priced plot without an
    // area is listed with 0.
    if (EmptyPlotRow(r))
      continue;
    const double area = RoundToDecimals(2, PlotNumber(LV::kPozemekVymera, r));
    Line(PlotRowStart(r) + QStringLiteral("\t\t{M") + N(area, 2, 0) + QStringLiteral("}\t"), kParPlotsTable);
    total += area;
    WriteStoredComment(PlotCell(LV::kPozemekKomentar, r), true);
  }
  WriteRuleAndTotal(QStringLiteral("Celková výměra\t\t{M") + N(total, 2, 0) + QStringLiteral("}\t"), Section);
  Line(QString());
  return total;
}

// ---------------------------------------------------------------- means and checks

void WriteWeightedSampleMean(const TMarketEvaluation &Evaluation, const TDataOddilu &Section) {
  for (const TMarketSampleResult &s : Evaluation.Samples) {
    if (!s.TableFound)
      continue;
    QString line = QStringLiteral("Vzorek ") + EscapeMarkupText(s.Name) + QStringLiteral("\t{M") + M(s.Value, 0) +
                   U(kUnitCrowns, Section) + u'}';
    // Left out of the means, and said so.
    if (!s.Priced)
      line += u' ' + QString::fromUtf8(kUnpricedSampleMark);
    Line(line);
  }
  Line(QString());
  Line(QStringLiteral("Vážený průměr hodnot\t{M") + M(Evaluation.WeightedMean, 0) + U(kUnitCrowns, Section) + u'}');
}

// The time of day carries a flag: one second past a full minute means that just the month and year
// are known. A date with the fraction 1/86400 is written like "květen 2020", one without it in
// full as "01.05.2020". An invalid date gives an empty text.
QString FormatSampleDate(double Date) {
  static constexpr const char16_t *kMonths[12] = {u"leden",    u"únor",  u"březen", u"duben", u"květen",   u"červen",
                                                  u"červenec", u"srpen", u"září",   u"říjen", u"listopad", u"prosinec"};
  const QDate date = DayNumberToDate(Date);
  if (!date.isValid())
    return QString();
  const double dayPart = Date - std::floor(Date);
  // Rounded, not truncated, because a second stored as a fraction of a day may come out slightly
  // below 1.
  const long long seconds = std::llround(dayPart * 86400.0);
  if (seconds % 60 == 1)
    return QString::fromUtf16(kMonths[date.month() - 1]) + u' ' + QString::number(date.year());
  return date.toString(QStringLiteral("dd.MM.yyyy"));
}

void WarnMissingMeasures(int Position, const QString &Text, double MeasureSum) {
  if (MeasureSum == 0)
    WarnAboutItem(Text, tzVarovani, Position);
}

// The first message needs both counts to be 0. If there are lines but no counted sample, the
// second one applies, as it does for one or two samples; from three on there is no warning.
void WarnSampleCount(int Position, int Count, int Lines) {
  if (Count == 0 && Lines == 0)
    WarnAboutItem(QStringLiteral("nejsou zadány žádné vzorky pro porovnání !"), tzVarovani, Position);
  else if (Count < 3)
    WarnAboutItem(QStringLiteral("nedostatečný počet vzorků pro porovnání !"), tzVarovani, Position);
}

void SetPortalDeclarationSources(const QString &HostC, const QString &NameD) {
  PortalHostC = HostC;
  PortalNameD = NameD;
}

// The report gets a placeholder, while the prepared texts are kept in two globals. They are
// prepared once and reused as long as they are not empty; a run with suppressed text does not load
// them.
void WritePortalDeclarations(const QString &Identification) {
  if (!SuppressReportText) {
    if (PortalDeclarationC.isEmpty())
      PortalDeclarationC = PreparePortalDeclaration(LoadRcDataResource(QStringLiteral("PORTALC")));
    if (PortalDeclarationD.isEmpty())
      PortalDeclarationD = PreparePortalDeclaration(LoadRcDataResource(QStringLiteral("PORTALD")));
  }
  // An empty name would match every identification.
  if (!PortalHostC.isEmpty() && Identification.startsWith(PortalHostC, Qt::CaseSensitive))
    Line(QStringLiteral("<%prohlaseniportalc%>"));
  if (!PortalNameD.isEmpty() && Identification.startsWith(PortalNameD, Qt::CaseSensitive))
    Line(QStringLiteral("<%prohlaseniportald%>"));
}

namespace {

// The declaration in the document's font; with Times New Roman every size
// as that font's scale gives it. A text that cannot be read stays as it is.
QByteArray InDocumentFont(const QByteArray &Rtf) {
  QTextDocument document;
  if (Rtf.isEmpty() || !ReadRtf(Rtf, document))
    return Rtf;
  QTextCursor all(&document);
  all.select(QTextCursor::Document);
  QTextCharFormat face;
  face.setFontFamilies({DocumentFontName});
  // Merging changes the font family and leaves the other properties of each run, such as bold
  // type, as they were.
  all.mergeCharFormat(face);
  // Sizes are adjusted run by run, since one declaration can mix several. Each size is rounded to
  // whole points before it is looked up in the scale.
  if (DocumentFontName.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0)
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QTextCursor run(&document);
        run.setPosition(fragment.position());
        run.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        QTextCharFormat size;
        size.setFontPointSize(ScaleForFontSize(int(std::lround(fragment.charFormat().fontPointSize()))));
        run.mergeCharFormat(size);
      }
  return WriteRtf(document);
}

} // namespace

// Sets the declaration in the document's font first and fits its tables to the page afterwards,
// because the first step writes the RTF anew and the edges must be changed in that final text.
QByteArray PreparePortalDeclaration(const QByteArray &Rtf) {
  QByteArray text = InDocumentFont(Rtf);
  // With a report window the width is taken from its page; otherwise it is a 21 cm page less both
  // margins, so margins of 2.5 cm leave 16 cm.
  const int width = ReportWindow ? ReportWindow->PageTextWidthTwips() : CmToTwips(21.0 - LeftMarginCm - RightMarginCm);
  static const QByteArray kCellX = QByteArrayLiteral("\\cellx");
  // Positions count from 1, and anything not above 0 ends the search. Going on from at + 1 keeps
  // the loop from finding the same word again. An edge above 5952 moves to the text width, while
  // inner edges up to that value stay.
  for (int at = FindRtfControlWord(kCellX, text, 1, -1); at > 0; at = FindRtfControlWord(kCellX, text, at + 1, -1))
    if (RtfControlWordValueAt(kCellX, text, at) > 5952)
      ReplaceRtfControlWordValue(kCellX, text, at, width);
  return text;
}

// ---------------------------------------------------------------- characteristics

void WriteMeasureBreakdown(int Ident, const QString &RowCaption, const QString &Caption, const QString &UnitText,
                           const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const int n = StoredListCount(e, Ident, 0);
  QStringList lines;
  double breakdownTotal = 0;
  // No line is written inside this table; the rows are wrapped and collected here, because it is
  // not yet known whether they will be printed.
  BeginReportTableKeepRow(Section, 0, {}, false);
  for (int i = 1; i < n; ++i) {
    const QString expression = e.ReadText(Ident, QString(), 1, i);
    if (expression.isEmpty())
      continue;
    QString name = WrapTextOnce(EscapeMarkupText(e.ReadText(Ident, QString(), 0, i)), 24, 0);
    // A row without a name gets a no-break space, so that its first column is not empty.
    if (name.trimmed().isEmpty())
      name = QChar(0x00A0);
    const QString wrapped = WrapTextAtSeparator(InsertNoBreakSpacesAroundOperators(EscapeMarkupText(expression)), 64, 1,
                                                QStringLiteral("+"));
    const double value = e.ReadDouble(Ident, 0, 2, i);
    // An expression that calculates something is shown beside its result; a plain number would
    // repeat the value, so its middle column stays empty.
    lines << (HasArithmeticOperator(expression)
                  ? name + u'\t' + wrapped + QStringLiteral("\t{B") + N(value, 2, 2) + u'}'
                  : name + QStringLiteral("\t\t{B") + N(value, 2, 2) + u'}');
    // Each value is rounded as it is printed, so the comparison with the measure uses the figures
    // the reader sees.
    breakdownTotal += RoundToDecimals(2, value);
  }
  EndReportTable();
  // The total is stored with the list itself, at column -1 and row 0, and can differ from the sum
  // of the rows.
  const double measure = RoundToDecimals(2, e.ReadDouble(Ident, 0, -1, 0));
  if (lines.isEmpty() && FloatsEqual(measure, 0))
    return;
  // Rows of 14.40 and 10.10 are printed when the stored measure is 24.50. With a stored 25 they
  // would contradict the total, so the single line at the end is written instead.
  if (!lines.isEmpty() && FloatsEqual(breakdownTotal, measure)) {
    QString unit = UnitText;
    // The no-break space that separates the unit from a number is taken out, since here the unit
    // stands alone in brackets.
    unit.remove(QChar(0x00A0));
    Line(QString(), kParStandard);
    BeginReportTableKeepRow(Section, 2, {1600}, false);
    Line(RowCaption + QStringLiteral("\tvýměry\t") + Caption.toLower() + u'\t', kParBreakdownHeader);
    Line(QStringLiteral("{U\t\t[") + unit.trimmed() + QStringLiteral("]\t}"), kParBreakdownHeader);
    for (const QString &l : lines)
      Line(l);
    BeginReportTableByTabStops(Section, 2);
    Line(QStringLiteral("{U\t}"), kParRule);
    Line(Caption + QStringLiteral(" celkem\t{B") + N(measure, 2, 2) + UnitText + QStringLiteral("}\t"),
         kParBreakdownTotal);
    EndReportTable();
    Line(QString(), kParStandard);
    return;
  }
  Line(Caption + QStringLiteral("\t{B") + N(measure, 2, 2) + UnitText + u'}', kParLabel);
}

namespace {

// Reads from the item table that is open at the time, so the three writers below rely on their
// caller having opened the item. The value is escaped as user text, the label is not.
void Characteristic(const char *Label, const TLayoutEntry &Entry) {
  Line(QString::fromUtf8(Label) + QStringLiteral("\t{B") + EscapeMarkupText(ReadFieldText(Engine(), Entry)) + u'}');
}

} // namespace

// The areas are broken down by storey here, whereas WriteFlatCharacteristics uses the same lists
// by room.
void WriteBuildingCharacteristics(const TDataOddilu &Section) {
  Line(QStringLiteral("{BCharakteristika nemovitosti}\r"), kParLabel);
  Characteristic("Stavba", LV::Typ);
  Characteristic("Konstrukce", LV::Konstrukce);
  Characteristic("Stav", LV::Stav);
  Characteristic("Vlastnictví", LV::Vlastnictvi);
  Line(QString());
  Line(QStringLiteral("{BVýměry a dispozice}\r"));
  const QString m2 = U(kUnitSquareMetre, Section);
  const QString podlazi = QStringLiteral("Podlaží");
  WriteMeasureBreakdown(LV::Uzitna.Ident, podlazi, QStringLiteral("Užitná plocha"), m2, Section);
  WriteMeasureBreakdown(LV::Zastavena.Ident, podlazi, QStringLiteral("Zastavěná plocha"), m2, Section);
  WriteMeasureBreakdown(LV::Podlahova.Ident, podlazi, QStringLiteral("Podlahová plocha"), m2, Section);
  WriteMeasureBreakdown(LV::Obestaveny.Ident, podlazi, QStringLiteral("Obestavěný prostor"), U(3, Section), Section);
  Line(QString());
}

// Typ is a shared field: it is labelled as the plot here, as the building above and as the type of
// house for a flat.
void WriteLandCharacteristics() {
  Line(QStringLiteral("{BCharakteristika pozemku}\r"), kParLabel);
  Characteristic("Pozemek", LV::Typ);
  Characteristic("Vlastnictví", LV::Vlastnictvi);
  Line(QString());
  Line(QString());
}

// Prints the type of the house and of the flat from separate fields, and just the usable and floor
// areas, as built-up area and enclosed space are left to buildings.
void WriteFlatCharacteristics(const TDataOddilu &Section) {
  Line(QStringLiteral("{BCharakteristika bytu}\r"), kParLabel);
  Characteristic("Typ domu", LV::Typ);
  Characteristic("Konstrukce", LV::Konstrukce);
  Characteristic("Typ bytu", LV::TypBytu);
  Characteristic("Stav bytu", LV::Stav);
  Characteristic("Vlastnictví", LV::Vlastnictvi);
  Line(QString());
  Line(QStringLiteral("{BVýměry a dispozice}\r"));
  const QString m2 = U(kUnitSquareMetre, Section);
  const QString mistnost = QStringLiteral("Místnost");
  WriteMeasureBreakdown(LV::Uzitna.Ident, mistnost, QStringLiteral("Užitná plocha"), m2, Section);
  WriteMeasureBreakdown(LV::Podlahova.Ident, mistnost, QStringLiteral("Podlahová plocha"), m2, Section);
  Line(QString());
}
