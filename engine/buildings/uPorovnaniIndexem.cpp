/*
 * Prices garages, cottages, family houses and flats by comparison, multiplying a base price by an
 * index, and writes the report in the same pass as it computes. The public pricing functions pair
 * an item with a constant TIndexKind row and hand both to PriceByPriceIndex, which runs the whole
 * sequence from heading to ownership share. Before 441/2013 the index comes from
 * ComputeComparisonMethodIndex as market x location x construction; from that decree on it covers
 * construction alone, and market and position are applied to the finished price. The engine's open
 * table is shared state: field reads carry no position, so the order in which tables are opened
 * and reopened decides whose data is read.
 */
#include "engine/buildings/uPorovnaniIndexem.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaPolohyStaveb.h"
#include "decree/uPasmaTrhuAStaveb.h"
#include "decree/uPredpisy.h"
#include "decree/uSmerneHodnoty.h"
#include "engine/buildings/uVzorce441.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uIndexyBudov.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "engine/report/uZnakyIndexu.h"
#include "persistence/layout/uPorovnavaci2Rozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <cmath>

namespace {

using namespace ReportNotation;
using L = TPorovnavaci2Rozvrzeni;
using G = TGarazPorovnavaci2Rozvrzeni;

// Kept as a narrow string, so joining it to a QString goes through UTF-8 decoding and yields a
// single character.
constexpr char kNbsp[] = "\u00a0";
// RTF tab stops in twips. Values are right-aligned at 8600 and what follows the next tab, such as
// a footnote mark, at 8800, so the number of tabs in a row's text has to match these stops.
constexpr char kParRows[] = "\\pard\\tx600\\tx1200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParHeader[] = "\\pard\\tx600\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
// The storey characteristic of the garage table under 456/2008.
constexpr int kStoreyRow = 4;
// Years added to the time since a reconstruction to get the age that counts: 12 years since the
// reconstruction make the building 27 years old.
constexpr int kReconstructionAge = 15;
// Inclusive limit in years: a reconstruction 50 years old still counts and gives an age of 65,
// while one of 51 years is ignored and the building keeps its own age.
constexpr int kOldestReconstruction = 50;

// Returns a reference to the one shared engine, so a table opened through any other function is
// also the one that reads here will use.
TVAIOEngine &Engine() { return DM->IOEngine; }

QString E(double Value) { return FormatExtended(CalcPrecision, true, Value); }
QString Annex(const QString &Rest) { return QStringLiteral("příloha č.") + kNbsp + Rest; }

// Empty stored data gives an empty text without calling DecompressText.
QByteArray Decompressed(const QByteArray &Stored) {
  QByteArray text;
  if (!Stored.isEmpty())
    DecompressText(Stored, text);
  return text;
}

// The location table of annex 18a the index item is rated by: 2 garages, 3
// cottages and recreation, 4 to 6 flats and family houses by the size of the
// municipality (stored as 1 to 4, 1 being recreation); 0 for none.
int LocationTableNumber(int Kind, int Item) {
  switch (Kind) {
  case kGarageByPriceIndexKind:
    return 2;
  case kCottageByPriceIndexKind:
    return 3;
  case kFamilyHouseByPriceIndexKind:
  case kFlatByPriceIndexKind: {
    // Read from the table open at the moment, so the item that supplies the location has to be
    // current when this is called.
    const int stored = Engine().ReadInteger(kLocationCharacteristicsIdent, -1, -1, -1);
    // The annex tables for these kinds start at 3, hence the shift by two: a stored 3 gives table
    // 5. Values outside 1 to 4 fall through to the error.
    if (stored >= 1 && stored <= 4)
      return stored + 2;
    // Without a table the location index would be 1 whatever the location.
    WarnAboutItem(QStringLiteral("není určena tabulka indexu polohy, index polohy nelze stanovit !"), tzChyba, Item);
    // With 0, BuildBands adds no location rows. The calculation still runs to its end, and the
    // error above is what tells the user that the location was not rated.
    return 0;
  }
  default:
    return 0;
  }
}

QString LocationTableRef(int Table) {
  QString ref = QStringLiteral("příloha č.") + kNbsp + QStringLiteral("18a, tabulka č.") + kNbsp;
  // For 0 the reference ends after "č.", with no table number.
  if (Table > 0)
    ref += QString::number(Table);
  return ref;
}

QString TypeTableRef(int Kind) {
  // The last branch serves family houses, and would also serve any kind not tested before it.
  const char *annex = Kind == kGarageByPriceIndexKind    ? "18"
                      : Kind == kCottageByPriceIndexKind ? "20"
                      : Kind == kFlatByPriceIndexKind    ? "19"
                                                         : "20a";
  return Annex(QString::fromUtf8(annex) + QStringLiteral(", tabulka č.") + kNbsp + QLatin1Char('2'));
}

// The value of row Row of Table with its band text, its justification and
// the text typed in the row; a stored band that the row does not offer or
// one without a value is warned about. False when the row does not count.
bool Characteristic(const TPolePorovnavaci &Table, int Ident, int Row, int Item, QString &BandText, double &Value,
                    QByteArray &Justification, QString &ChoiceText) {
  TVAIOEngine &e = Engine();
  // Leaving here, before the checks, means that a row that does not count raises none of the
  // warnings below.
  if (!EvaluateIndexCharacteristic(e, Table, Ident, Row, BandText, Value, Justification, ChoiceText))
    return false;
  // The warnings do not change the outcome: the row is still reported as counting, with the value
  // already evaluated.
  const QString warning =
      StoredBandWarning(CheckStoredBand(e, Table, Ident, Row), Table.TabPorovnavaci[size_t(Row)].NazevZnaku);
  if (!warning.isEmpty())
    WarnAboutItem(warning, tzChyba, Item);
  WarnIfBandNotChosen(e, Table, Ident, Row, Item);
  return true;
}

// The market or location index: 1 + the sum of the rows, each written.
double SumIndex(const TPolePorovnavaci &Table, int Ident, int Item, const QString &Heading, const QString &ValueName,
                const QString &Symbol) {
  // Rows are read from the open table, while warnings go to Item, which can be a different one: a
  // garage rated by its main building gets the warnings about that building's rows. A table
  // without rows gives an index of 1.
  Line(Heading, kParColumns);
  Line(QString());
  BeginReportTableKeepRow(CurrentSection(), 2, {800}, false);
  Line(QStringLiteral("Znak\tkvalitativní pásmo\t") + ValueName + QLatin1Char('\t'), kParHeader);
  Line(QStringLiteral("{Učíslo\t\t\t}"));
  BeginReportTableKeepRow(CurrentSection(), 1, {800}, true);
  // Numbers only the rows that are written, so a skipped row leaves no gap: if the second of three
  // does not count, the third is printed as 2.
  int n = 1;
  double sum = 0;
  for (int r = 0; r < int(Table.TabPorovnavaci.size()); ++r) {
    QString band, choice;
    QByteArray justification;
    double value = 0;
    if (!Characteristic(Table, Ident, r, Item, band, value, justification, choice))
      continue;
    Line(QString::number(n) + QStringLiteral(".\t") +
             FormatIndexCharacteristicLine(Table.TabPorovnavaci[size_t(r)].NazevZnaku, band, 75, 2) +
             QLatin1Char('\t') + N(value, CalcPrecision, 2) + QLatin1Char('\t'),
         kParRows);
    // The justification goes straight under its row, before the next number is written.
    if (!justification.isEmpty())
      WriteUserRichText(justification, true);
    ++n;
    sum += value;
  }
  BeginReportTableByTabStops(CurrentSection(), 2);
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Celkem\t{B") + E(sum) + QStringLiteral("}\t"), kParPriceLine);
  EndReportTable();
  Line(QString());
  // Rounded here, so the later product of the three indices works with the rounded factor. Rows of
  // -0.05 and 0.02 sum to -0.03 and give 0.97.
  const double index = RoundToDecimals(3, 1 + sum);
  Line(Symbol + QStringLiteral(" = 1 + ") + E(sum) + QStringLiteral(" = {B") + N(index, CalcPrecision, 2) +
       QLatin1Char('}'));
  return index;
}

} // namespace

// Picks the coefficient by age band and puts the matching footnote in CategoryText, overwriting
// what it held. The upper bound of each band belongs to it: 30 years gives 0.9 and 31 gives 0.8.
// Age is expected to include already the effect of a reconstruction from 460/2009 on, which
// ComputeComparisonMethodIndex sees to.
double AgeCoefficientS(bool Reconstructed, QString &CategoryText, double Age, double Increase,
                       const TDataOddilu &Section) {
  // Fractions of a year are dropped before the bands are tested, so 20.9 years still falls in
  // category A.
  const int years = int(std::trunc(Age));
  double s = 0;
  // Before 460/2009 a reconstruction alone gives 1.0 whatever the age. Later the flag has no
  // effect here and only the age passed in decides: 12 years after a reconstruction it is 27,
  // which gives 0.9.
  if (years <= 20 || (Reconstructed && IsDecreeEarlierThan(Section, kDecree460of2009))) {
    s = 1.0;
    CategoryText = IsDecreeEarlierThan(Section, kDecree460of2009)
                       ? QStringLiteral("kategorie A - koeficient s pro stavby stáří do 20 let včetně (nebo stavba "
                                        "po celkové rekonstrukci)")
                       : QStringLiteral("kategorie A - koeficient s pro stavby stáří do 20 let včetně");
  } else if (years <= 30) {
    s = 0.9;
    CategoryText = QStringLiteral("kategorie B - koeficient s pro stavby stáří od 20 do 30 let včetně");
  } else if (years <= 50) {
    s = 0.8;
    CategoryText = QStringLiteral("kategorie C - koeficient s pro stavby stáří od 30 do 50 let včetně");
  } else if (years <= 80) {
    s = 0.7;
    CategoryText = QStringLiteral("kategorie D - koeficient s pro stavby stáří od 50 do 80 let včetně");
  } else {
    s = 0.6;
    CategoryText = QStringLiteral("kategorie E - koeficient s pro stavby starší než 80 let");
  }
  // Values this close to zero count as no increase and leave both the number and the text alone.
  // Otherwise the increase is added, not multiplied: 0.8 with 0.05 becomes 0.85.
  if (std::fabs(Increase) >= 1e-6) {
    s += Increase;
    CategoryText += QStringLiteral(" (koeficient byl dále zvýšen o hodnotu ") + N(Increase, 2, 2) + QLatin1Char(')');
  }
  return s;
}

// Gives the value of the storey row, not the ratio itself: 0.01 when the total built-up area
// exceeds that of the first storey, else 0. The ratio appears only in RatioText, which becomes
// footnote a). A total of 60 over a first storey of 40 gives 1.5 and so 0.01. Both areas come from
// the open table, which must be the garage's.
double GarageStoreyRatio(int Position, QString &RatioText) {
  TVAIOEngine &e = Engine();
  const double total = ReadFieldNumber(e, G::ZPCelkova);
  const double first = ReadFieldNumber(e, G::ZP1NP);
  // The calculation goes on after this error; the ratio is then below 1 and the row value 0.
  if (first > total)
    WarnAboutItem(QStringLiteral("zastavěná plocha 1.") + kNbsp +
                      QStringLiteral("NP je větší než celková zastavěná plocha !"),
                  tzChyba, Position);
  // The areas are shown as the user typed them, which may be whole expressions, hence the brackets
  // and the no-break blanks around operators.
  const QString a = InsertNoBreakSpacesAroundOperators(ReadFieldText(e, G::ZPCelkova));
  const QString b = InsertNoBreakSpacesAroundOperators(ReadFieldText(e, G::ZP1NP));
  RatioText = QStringLiteral("(") + a + QStringLiteral(") / (") + b + QLatin1Char(')');
  // A longer text is broken after the division sign, and the tab indents its second line.
  if (RatioText.size() > 70)
    RatioText = QStringLiteral("(") + a + QStringLiteral(") /\r\n\t(") + b + QLatin1Char(')');
  // A first storey of 0 would divide by zero; the ratio 0 leads to the result for a single storey.
  const double ratio = first == 0 ? 0 : total / first;
  if (ratio > 1) {
    RatioText += QStringLiteral(" = ") + N(ratio, CalcPrecision, 2);
    return 0.01;
  }
  RatioText += QStringLiteral(" = 1");
  return 0;
}

namespace {

// Fills Table for one characteristic group. The meaning of Kind depends on Ident: for location it
// is the annex table number from LocationTableNumber, for construction the item kind, and for the
// market it is not used. Passing an item kind for location would pick the wrong table or none.
void BuildBands(int Ident, int Kind, TPolePorovnavaci &Table, const TDataOddilu &Section) {
  switch (Ident) {
  case kMarketCharacteristicsIdent:
    BuildMarketIndexBandsForComparison(Table);
    break;
  case kLocationCharacteristicsIdent:
    switch (Kind) {
    case 2:
      BuildGarageLocationIndexBands(Table, Section);
      break;
    case 3:
      BuildCottageLocationIndexBands(Table, Section);
      break;
    case 4:
      BuildSmallMunicipalityLocationIndexBands(Table, Section);
      break;
    case 5:
      BuildMidMunicipalityLocationIndexBands(Table, Section);
      break;
    case 6:
      BuildLargeTownLocationIndexBands(Table, Section);
      break;
    // Table number 0 ends here and leaves Table as it came in; a freshly declared one stays
    // without rows.
    default:
      break;
    }
    break;
  case kConstructionCharacteristicsIdent:
    BuildConstructionTable(Section, Kind, Table);
    break;
  default:
    break;
  }
}

} // namespace

// For callers without a section at hand: uses the one current at the time of the call, whereas
// ComparisonMethodBands is tied to the section it was given.
void BuildComparisonMethodBands(int Ident, int Kind, TPolePorovnavaci &Table) {
  BuildBands(Ident, Kind, Table, CurrentSection());
}

TIndexBands ComparisonMethodBands(const TDataOddilu &Section) {
  // Section is captured by reference, so the returned function must not be kept longer than the
  // section lives. The pricing functions below use it only within their own call.
  return [&Section](int Ident, int Kind, TPolePorovnavaci &Table) { BuildBands(Ident, Kind, Table, Section); };
}

// The table of ItemPosition must be open on entry. Age, reconstruction and construction rows come
// from that item, market and location rows from IndexPosition; the two differ for a garage that
// belongs to a main building. Returns the index rounded to three decimals, or 0 when the index
// item is not found.
double ComputeComparisonMethodIndex(int IndexPosition, int ItemPosition, const TIndexBands &Bands,
                                    const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  Line(QString());
  Line(QStringLiteral("{BVýpočet indexu cenového porovnání}"));
  Line(QString());

  double age = GetAgeFromYearOrAge(ReadFieldNumber(e, L::Stari), Section.OceneniKDatu);
  const bool reconstructed = ReadFieldChecked(e, L::Rekonstrukce);
  // From 460/2009 on a reconstruction replaces the age instead of fixing the coefficient: 10 years
  // since it give an age of 25 and so s = 0.9. Beyond the limit the user is warned and the
  // original age stays.
  if (IsDecreeAtLeast(Section, kDecree460of2009) && reconstructed) {
    const int r = GetAgeFromYearOrAge(ReadFieldNumber(e, L::LetOdRekonstrukce), Section.OceneniKDatu);
    if (r <= kOldestReconstruction)
      age = r + kReconstructionAge;
    else
      WarnAboutItem(QStringLiteral("k rekonstrukci starší 50 let se nepřihlíží !"), tzVarovani, ItemPosition);
  }
  // The increase counts only from 460/2009 on and only when its box is ticked; a number left in
  // the field without the tick is ignored.
  const double increase = IsDecreeAtLeast(Section, kDecree460of2009) && ReadFieldChecked(e, L::KoefS)
                              ? ReadFieldNumber(e, L::NavyseniS)
                              : 0;
  // The band description and the item kind have to be read before the index item is opened below,
  // as both depend on the open table.
  const QByteArray bands = Decompressed(ReadFieldString(e, TPopisRozvrzeni::PopisPasma));
  const int itemKind = e.TableTag();

  // From here the index item is current. A tag of 0 is taken to mean that there is no such item.
  const int indexKind = OpenTableGetTag(IndexPosition);
  if (indexKind == 0) {
    // The red line alone would go unnoticed while the tree shows a price of 0.
    WarnAboutItem(QStringLiteral("Hlavní stavba nenalezena !"), tzChyba, ItemPosition);
    Line(QStringLiteral("{R! Hlavní stavba nenalezena !}\r"));
    Line(QStringLiteral("I = {B") + N(0, 3, 2) + QStringLiteral("}\tindex cenového porovnání\r"));
    // The item is reopened on this way out too, so the caller finds its own table current. The
    // index of 0 makes the whole price 0.
    OpenTableGetTag(ItemPosition);
    return 0;
  }
  WriteUserRichText(bands, true);
  {
    // The attachments belong to the priced item, but the market and location rows that follow are
    // read from the index item, so the table is switched over and back.
    const int current = e.TableTag();
    OpenTableGetTag(ItemPosition);
    WriteItemAttachments(e, CurrentReportStream, kBandDescriptionAttachmentsIdent);
    if (current != 0)
      OpenTableGetTag(IndexPosition);
  }

  TPolePorovnavaci market;
  // The kind of the index item is passed here, not that of the priced item.
  Bands(kMarketCharacteristicsIdent, indexKind, market);
  const double it =
      SumIndex(market, kMarketCharacteristicsIdent, ItemPosition,
               QStringLiteral("Výpočet indexu trhu I{DT}\t") + Annex(QStringLiteral("18a, tabulka č.") + kNbsp + "1"),
               QStringLiteral("T{Di}"), QStringLiteral("I{DT}"));
  Line(QString());
  // Chosen by the kind of the index item: a garage belonging to a family house is rated by table
  // 4, 5 or 6 like the house, and by table 2 only when it stands on its own.
  const int locationTable = LocationTableNumber(indexKind, ItemPosition);
  TPolePorovnavaci location;
  Bands(kLocationCharacteristicsIdent, locationTable, location);
  const double ip = SumIndex(location, kLocationCharacteristicsIdent, ItemPosition,
                             QStringLiteral("Výpočet indexu polohy I{DP}\t") + LocationTableRef(locationTable),
                             QStringLiteral("P{Di}"), QStringLiteral("I{DP}"));

  // Construction rows describe the priced item itself, so its table must be current again before
  // they are evaluated.
  OpenTableGetTag(ItemPosition);
  Line(QString());
  Line(QStringLiteral("Výpočet indexu konstrukce a vybavení I{DV}\t") + TypeTableRef(itemKind), kParColumns);
  Line(QString());
  BeginReportTableKeepRow(Section, 2, {800}, false);
  Line(QStringLiteral("Znak\tkvalitativní pásmo\tV{Di}\t"), kParHeader);
  Line(QStringLiteral("{Učíslo\t\t\t}"));
  BeginReportTableKeepRow(Section, 1, {800}, true);

  TPolePorovnavaci type;
  Bands(kConstructionCharacteristicsIdent, itemKind, type);
  // Decides the number of the first row written. Flats, and all kinds before 364/2010, start at 1;
  // the others start at 0, and row 0 is printed as a type instead of a value.
  int n = (itemKind == kFlatByPriceIndexKind || IsDecreeEarlierThan(Section, kDecree364of2010)) ? 1 : 0;
  const QString sep = ReportStyle.Tabulky ? QStringLiteral(" ") : QStringLiteral("\t");
  // The last row is kept apart: vn multiplies, while all rows before it go into sum. If the last
  // row does not count, vn stays 0 and with it the whole construction index.
  double sum = 0, vn = 0, s = 0;
  QString ratioText, categoryText;
  const int last = int(type.TabPorovnavaci.size()) - 1;
  for (int r = 0; r <= last; ++r) {
    QString suffix = QStringLiteral("\t");
    if (r == last) {
      // The coefficient is found at the last row because it is printed beside that row's value, as
      // in "1,00 x 0,90" with the footnote mark. It is set even when the row itself is then
      // skipped.
      s = AgeCoefficientS(reconstructed, categoryText, age, increase, Section);
      suffix = QStringLiteral(" x ") + N(s, 2, 2) + sep + QStringLiteral("{H*)}");
    }
    QString band, choice;
    QByteArray justification;
    double value = 0;
    if (Characteristic(type, kConstructionCharacteristicsIdent, r, ItemPosition, band, value, justification, choice)) {
      // Before 460/2009 the garage's storey row is calculated from the built-up areas. Value, band
      // text and footnote mark are replaced together, so that the printed class agrees with the
      // number that is summed.
      if (itemKind == kGarageByPriceIndexKind && r == kStoreyRow && IsDecreeEarlierThan(Section, kDecree460of2009)) {
        value = GarageStoreyRatio(ItemPosition, ratioText);
        band = value == 0 ? QStringLiteral("I. Podlažnost = 1") : QStringLiteral("II. Podlažnost > 1");
        suffix = sep + QStringLiteral("{Ha)}");
      } else if (itemKind == kFamilyHouseByPriceIndexKind && r == kStoreyRow) {
        // The class follows the built-up areas whatever band the table holds.
        value = ComputeStoreyRatio(Section, ItemPosition, ratioText, band);
        suffix = sep + QStringLiteral("{Ha)}");
      }
      const QString head = QString::number(n) + QStringLiteral(".\t") +
                           FormatIndexCharacteristicLine(type.TabPorovnavaci[size_t(r)].NazevZnaku, band, 75, 2) +
                           QLatin1Char('\t');
      // Row 0 shows the typed text in place of the value, yet its value is still added to the sum
      // below.
      if (n == 0) {
        QString text = choice;
        if (text.isEmpty()) {
          // A no-break space keeps the cell from being empty when nothing was typed; the missing
          // entry is reported as an error.
          text = QString::fromUtf8(kNbsp);
          WarnAboutItem(QStringLiteral("ve výpočtu indexu konstrukce a vybavení Iv není vyplněn znak 0 !"), tzChyba,
                        ItemPosition);
        } else if (const qsizetype blank = text.indexOf(QLatin1Char(' ')); blank >= 0) {
          // Only the first word is printed, so a choice such as "A zděná" appears as "A".
          text = text.left(blank).trimmed();
        }
        Line(head + EscapeMarkupText(text) + QLatin1Char('\t'), kParRows);
      } else {
        Line(head + N(value, CalcPrecision, 2) + suffix, kParRows);
      }
      if (!justification.isEmpty())
        WriteUserRichText(justification, true);
      ++n;
      if (r == last)
        vn = value;
      else
        sum += value;
    }
    // The total goes between the last summed row and the multiplying one. The test stands outside
    // the row's own condition, so the total is written even when that row was skipped.
    if (r == last - 1)
      WriteIndexTableTotal(Section, sum);
  }
  EndReportTable();
  // Footnote a) is printed only when a storey ratio was calculated, as only then does a row carry
  // its mark.
  if (!ratioText.isEmpty())
    Line(QStringLiteral("\r{Ha) }podlažnost se stanoví jako podíl celkové ZP všech podlaží a ZP 1. NP\r\n\t") +
         ratioText);
  if (!categoryText.isEmpty()) {
    // The storey footnote already starts with a line break; without it the blank line has to be
    // added here.
    if (ratioText.isEmpty())
      Line(QString());
    Line(QStringLiteral("{H*)} ") + categoryText);
  }
  // With a sum of 0.05, a last row of 1 and s of 0.9 this gives 1.05 x 1 x 0.9 = 0.945.
  const double iv = RoundToDecimals(3, (1 + sum) * vn * s);
  Line(QString());
  Line(QStringLiteral("I{DV} = (1 + ") + E(sum) + QStringLiteral(") x ") + N(vn, CalcPrecision, 2) +
           QStringLiteral(" x ") + N(s, CalcPrecision, 2) + QStringLiteral(" = {B") + N(iv, CalcPrecision, 2) +
           QLatin1Char('}'),
       kParValues);
  Line(QString());
  // Multiplies factors that are already rounded, then rounds again: 0.97 x 1.02 x 0.945 =
  // 0.934983, which becomes 0.935.
  const double index = RoundToDecimals(3, it * ip * iv);
  Line(QStringLiteral("I = ") + N(it, 3, 2) + QStringLiteral(" x ") + N(ip, 3, 2) + QStringLiteral(" x ") +
       N(iv, 3, 2) + QStringLiteral(" = {B") + N(index, 3, 2) + QStringLiteral("}\tindex cenového porovnání\r"));
  return index;
}

namespace {

// What the kinds of the index method write differently.
struct TIndexKind {
  // A key for GetAnnexNumber, which gives the number to print for the decree in force; it is not
  // an annex number itself.
  int AnnexCode;
  const char *Object;      // "Základní cena upravená <Object> se podle"
  const char *Subject;     // "Výpočet ceny <Subject> porovnávacím způsobem podle"
  const char *LastOf441;   // n of V_n from 441/2013; before it the garage's 7 or 6
  const char *IpcAnnex;    // the annex of IPC; null for the annex of AnnexCode
  const char *LocationTab; // the table(s) of annex 18a of P_i
  const char *TypeLegend;  // the V_i legend before 441/2013
  const char *Heading;
  const char *Heading441; // null for Heading
  const char *Separator;  // between region and location
  bool BrnoAlone;         // region 10 (Brno) is printed without its region
  bool FloorArea;         // priced by PP in m2, else by OP in m3
  double (*BasePrice)(int Region, int Location, const TDataOddilu &Section);
};

// The rows are filled by position, so a field added to TIndexKind needs its value at the same
// place in all four. The garage has no fixed last V_n: the legend prints 7 before 460/2009 and 6
// from then on.
constexpr TIndexKind kGarage{15,
                             "garáže",
                             "garáže",
                             nullptr,
                             "18",
                             "2",
                             "V{Di}\thodnota kvalitativního pásma i-tého znaku indexu konstrukce a vybavení podle "
                             "přílohy č. 18 tabulky č. 2.",
                             "{BCharakteristika garáže}",
                             nullptr,
                             " ",
                             true,
                             false,
                             GarageIndexMethodBasePrice};
// The last V_n given here is printed under the earlier decrees as well, not only from 441/2013 on.
constexpr TIndexKind kCottage{14,
                              "rekreační chaty nebo zahrádkářské chaty",
                              "stavby",
                              "10",
                              "20",
                              "3",
                              "V{Di}\thodnota kvalitativního pásma i-tého znaku indexu konstrukce a vybavení z "
                              "přílohy č. 20 tabulky č. 2.",
                              "{BCharakteristika stavby}",
                              nullptr,
                              " ",
                              true,
                              false,
                              CottageIndexMethodBasePrice};
// The only kind with a built-up area table and a check of the enclosed space; PriceByPriceIndex
// recognises it by the address of this object. Without an IPC annex of its own, the legend takes
// the number from GetAnnexNumber.
constexpr TIndexKind kFamilyHouse{13,
                                  "rodinného domu, rekreační chalupy nebo rekreačního domku",
                                  "stavby",
                                  "13",
                                  nullptr,
                                  "4, č. 5 nebo č. 6",
                                  "V{Di}\thodnota kvalitativního pásma i-tého znaku indexu konstrukce a vybavení z "
                                  "přílohy č. 20a tabulky č. 2.",
                                  "{BCharakteristika stavby}",
                                  nullptr,
                                  " - ",
                                  false,
                                  false,
                                  FamilyHouseIndexMethodBasePrice};
// The only kind priced by floor area, which changes the units, the source of the measure and the
// formula printed from 441/2013 on. It is also the only one whose heading changes with that
// decree.
constexpr TIndexKind kFlat{16,
                           "bytu",
                           "bytu",
                           "10",
                           "19",
                           "4, č. 5 nebo č. 6",
                           "V{Di}\thodnota kvalitativního pásma i-tého znaku indexu konstrukce a vybavení z "
                           "přílohy č. 19 tabulky č. 2.",
                           "{BCharakteristika bytu}",
                           "{BCharakteristika jednotky}",
                           " - ",
                           false,
                           true,
                           FlatIndexMethodBasePrice};

// The family house's enclosed space against its largest size and against
// its built-up area.
void CheckFamilyHouseEnclosedSpace(double OP, double ZP, int Position) {
  // Over the size limit only this warning is given and the comparison with the built-up area is
  // skipped.
  if (OP > 1100) {
    WarnAboutItem(QStringLiteral("není splněna podmínka maximální velikosti obestavěného prostoru do 1 100 m3 !"),
                  tzVarovani, Position);
    return;
  }
  const QString low = QStringLiteral("pravděpodobně je chybně vyplněna tabulka obestavěného prostoru (vůči zastavěné "
                                     "ploše je hodnota OP příliš nízká) !");
  // For a built-up area of 100 m2 an enclosed space below 170 m3 is an error, one from there up to
  // 250 m3 a warning, and a larger one passes. A built-up area of 0 raises neither.
  if (1.7 * ZP > OP)
    WarnAboutItem(low, tzChyba, Position);
  else if (2.5 * ZP > OP)
    WarnAboutItem(low, tzVarovani, Position);
}

// The text with a no-break space after every "č.".
QString Cislo(const char *Text) {
  // The constants in the kind rows are written with ordinary blanks; replacing them here keeps a
  // number from being parted from its "č." at the end of a line.
  return QString::fromUtf8(Text).replace(QStringLiteral("č. "), QStringLiteral("č.") + kNbsp);
}

// Prices one item and writes its whole report section. K must be one of the four constants above
// and not a copy, since the branches for garages and family houses compare its address. Bands is
// used only before 441/2013. Returns the price after the ownership share.
double PriceByPriceIndex(int Position, const TIndexBands &Bands, const TIndexKind &K, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  int kind = 0, id = 0;
  // Makes the item's table current for the field reads that follow, and supplies the kind that
  // selects the paragraph number.
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  // Only from 364/2010 up to, but not including, 441/2013 are the prices labelled IPC and CU and
  // the annex left out beside the base price. The flag changes texts, not the arithmetic.
  const bool indexed = IsDecreeAtLeast(Section, kDecree364of2010) && IsDecreeEarlierThan(Section, kDecree441of2013);
  const QString base = indexed ? QStringLiteral("IPC") : QStringLiteral("ZC");
  const QString adjusted = indexed ? QStringLiteral("CU") : QStringLiteral("ZCU");
  const QString annexText =
      indexed ? QString()
              : QStringLiteral("základní cena podle přílohy č.") + kNbsp + GetAnnexNumber(Section, K.AnnexCode);
  const QString paragraph =
      QStringLiteral("{G") + GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, kind) + u'}';
  // Unit code for U that goes with prices per unit: 5 for floor area, 6 for enclosed space. The
  // measure itself is printed with another pair of codes further down.
  const int priceUnit = K.FloorArea ? 5 : 6;

  // The block writes only the formula and its legend. Nothing inside it feeds the price, so
  // leaving it out changes the report alone.
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), kParColumns)) {
    auto legend = [](std::initializer_list<QString> Lines) {
      for (const QString &l : Lines)
        Line(l);
    };
    if (IsDecreeAtLeast(Section, kDecree441of2013)) {
      if (K.FloorArea)
        WriteFlatComparisonFormula(Section);
      else
        WriteBuildingComparisonFormula(Section);
      Line(QStringLiteral("Základní cena upravená ") + QString::fromUtf8(K.Object) + QStringLiteral(" se podle ") +
               paragraph + QStringLiteral(" určí podle vzorce"),
           kParStandard);
      Line(QString(), kParIndent);
      // The formula holds only the construction index, because market and position are applied to
      // the finished price at the end.
      Line(QStringLiteral("ZCU = ZC x I{DV},"));
      Line(QStringLiteral("kde"), kParLegend);
      legend({QStringLiteral("ZCU\tzákladní cena upravená,"), QStringLiteral("ZC\tzákladní cena,"),
              QStringLiteral("I{DV}\tindex konstrukce a vybavení se stanoví podle vzorce I{DV} = (1 + {E V{Di} ) x "
                             "V{D") +
                  QString::fromUtf8(K.LastOf441 ? K.LastOf441 : "6") + QStringLiteral("},"),
              QStringLiteral("V{Di}\thodnota kvalitativního pásma i-tého znaku indexu konstrukce a vybavení z přílohy "
                             "č.") +
                  kNbsp + GetAnnexNumber(Section, K.AnnexCode) + QStringLiteral(" tabulky č.") + kNbsp +
                  QStringLiteral("2.")});
    } else {
      const QString c = QStringLiteral("č.") + kNbsp;
      const QString subject = QStringLiteral("Výpočet ceny ") + QString::fromUtf8(K.Subject) +
                              QStringLiteral(" porovnávacím způsobem podle ") + paragraph;
      if (indexed) {
        Line(subject + QStringLiteral(". Cena upravená se zjistí podle vzorce"), kParStandard);
        Line(QString(), kParIndent);
        Line(QStringLiteral("CU = IPC x I,"));
        Line(QStringLiteral("kde"), kParLegend);
        legend({K.FloorArea ? QStringLiteral("CU\tcena upravená za m{H2} podlahové plochy bytu,")
                            : QStringLiteral("CU\tcena upravená za m{H3} obestavěného prostoru,"),
                QStringLiteral("IPC\tindexovaná průměrná cena podle přílohy ") + c +
                    (K.IpcAnnex ? QString::fromUtf8(K.IpcAnnex) : GetAnnexNumber(Section, K.AnnexCode)) +
                    QStringLiteral(" tabulky ") + c + QStringLiteral("1,")});
      } else {
        Line(subject + QStringLiteral(". Základní cena se násobí indexem cenového porovnání podle vzorce"),
             kParStandard);
        Line(QString(), kParIndent);
        Line(QStringLiteral("ZCU = ZC x I,"));
        Line(QStringLiteral("kde"), kParLegend);
        legend({QStringLiteral("ZCU\tzákladní cena upravená,"), QStringLiteral("ZC\tzákladní cena,")});
      }
      // The last characteristic is the one that multiplies in the V formula, so its number here
      // has to agree with the rows of the construction table.
      const QString last = K.LastOf441                                      ? QString::fromUtf8(K.LastOf441)
                           : IsDecreeEarlierThan(Section, kDecree460of2009) ? QStringLiteral("7")
                                                                            : QStringLiteral("6");
      legend({QStringLiteral("I\tindex cenového porovnání vypočtený podle vzorce I = I{DT} x I{DP} x I{DV},"),
              QString(), QStringLiteral("I{DT}\tindex trhu se stanoví podle vzorce I{DT} = 1 + {E T{Di},"),
              QStringLiteral("T{Di}\thodnota kvalitativního pásma i-tého znaku indexu trhu z přílohy ") + c +
                  QStringLiteral("18a tabulky ") + c + QStringLiteral("1,"),
              QString(), QStringLiteral("I{DP}\tindex polohy se stanoví podle vzorce I{DP} = 1 + {E P{Di},"),
              QStringLiteral("P{Di}\thodnota kvalitativního pásma i-tého znaku indexu polohy z přílohy ") + c +
                  QStringLiteral("18a tabulky ") + c + Cislo(K.LocationTab) + QLatin1Char(','),
              QString(),
              QStringLiteral("I{DV}\tindex konstrukce a vybavení se stanoví podle vzorce I{DV} = (1 + {E V{Di} ) x "
                             "V{D") +
                  last + QStringLiteral("},"),
              Cislo(K.TypeLegend)});
    }
    Line(QString(), kParStandard);
  }
  Line(QString::fromUtf8(K.Heading441 && IsDecreeAtLeast(Section, kDecree441of2013) ? K.Heading441 : K.Heading),
       kParStandard);
  Line(QString());

  // The numeric region and location select the base price, while the texts of the same fields
  // serve the report and the cadastral check.
  const int region = ReadFieldInteger(e, L::PolohaA);
  const int location = ReadFieldInteger(e, L::PolohaB);
  const QString regionText = ReadFieldText(e, L::PolohaA);
  const QString locationText = ReadFieldText(e, L::PolohaB);
  // The region is left out when none is set, and for garages and cottages also in region 10, where
  // the location alone is printed.
  Line(QStringLiteral("Poloha\t{B") +
           EscapeMarkupText(region == 0 || (K.BrnoAlone && region == 10)
                                ? locationText
                                : regionText + QString::fromUtf8(K.Separator) + locationText) +
           u'}',
       "\\pard\\qj\\tx1200\\f0 ");
  Line(QString());
  CheckBuildingPositionInCadastralArea(Section, regionText, locationText, Position);
  // Only a warning: the default location is still used for the base price.
  if (!ReadFieldChecked(e, L::PolohaZvolena))
    WarnAboutItem(QStringLiteral("poloha stavby je oceněna výchozí polohou \"") + locationText +
                      QStringLiteral("\", která nebyla zvolena !"),
                  tzVarovani, Position);

  const double zc = K.BasePrice(region, location, Section);
  Line(base + QStringLiteral(" = {B") + M(zc, 2) + U(priceUnit, Section) + QStringLiteral("}\t") + annexText + u'\r');

  const double reconstruction = ReadFieldNumber(e, L::LetOdRekonstrukce);
  // The same conditions as in ComputeComparisonMethodIndex, which works out the age on its own.
  // Changing one without the other would print an age that differs from the one behind coefficient
  // s. With 12 years since the reconstruction both use 27.
  if (IsDecreeAtLeast(Section, kDecree460of2009) && ReadFieldChecked(e, L::Rekonstrukce) &&
      GetAgeFromYearOrAge(reconstruction, Section.OceneniKDatu) <= kOldestReconstruction) {
    QString text;
    FormatBuildingAge(Section, QStringLiteral("rekonstrukce"), text, reconstruction);
    Line(QStringLiteral("Počet let od kolaudace rekonstrukce\t") + text, "\\pard\\qj\\tx4000\\f0 ");
    Line(QStringLiteral("Stáří stavby\t{B") +
         QString::number(GetAgeFromYearOrAge(reconstruction, Section.OceneniKDatu) + kReconstructionAge) +
         QStringLiteral("}{H *)} let\r"));
    Line(QStringLiteral("{H*)} za stáří stavby pro stanovení hodnoty koeficientu s se považuje počet let od kolaudace "
                        "rekonstrukce plus 15 let"),
         kParStandard);
  } else {
    QString text;
    FormatBuildingAge(Section, QString(), text, ReadFieldNumber(e, L::Stari));
    Line(QStringLiteral("Stáří stavby\t") + text);
  }
  Line(QString(), kParStandard);

  // Other kinds have no such table here; their 0 is never used, as the check below runs for family
  // houses only.
  const double zp = &K == &kFamilyHouse ? WriteBuiltUpAreaTable(Section) : 0;
  double index = 0;
  // From 441/2013 on this is the construction index alone; in the other two branches it already
  // contains market and location.
  if (IsDecreeAtLeast(Section, kDecree441of2013)) {
    index = ComputeConstructionIndexIV(Section, Position);
  } else if (&K == &kGarage && ReadFieldChecked(e, G::Prislusenstvi)) {
    // A garage marked as an accessory takes market and location from its main building, found by
    // its stored ID. A negative ID means none is chosen, and -1 is passed on as the position.
    const int main = ReadFieldInteger(e, G::HlavniStavba);
    index = ComputeComparisonMethodIndex(main >= 0 ? e.FindTableByID(main) : -1, Position, Bands, Section);
  } else {
    index = ComputeComparisonMethodIndex(Position, Position, Bands, Section);
  }
  // The index calculation may leave another table open, while the measure below has to come from
  // this item.
  OpenTableGetTag(Position);

  // Rounded before it is multiplied by the measure, so the rounded unit price is what counts. A
  // base price of 2000 and an index of 0.935 give 1870.
  const double zcu = RoundToDecimals(CalcPrecision, zc * index);
  Line(adjusted + QStringLiteral(" = ") + M(zc, 2) + U(priceUnit, Section) + QStringLiteral(" x ") +
       N(index, CalcPrecision, 2) + QStringLiteral(" = {B") + M(zcu, CalcPrecision) + U(priceUnit, Section) +
       QStringLiteral("}\r"));
  const double measure =
      K.FloorArea ? GetEnclosedSpaceOrFloorArea(Section, Position, true) : WriteEnclosedSpaceTable(Section);
  if (&K == &kFamilyHouse)
    CheckFamilyHouseEnclosedSpace(measure, zp, Position);
  // Rounded to two decimals before the later steps: 1870 x 450 m3 gives 841 500.
  double price = RoundToDecimals(2, zcu * measure);
  Line(QStringLiteral("Výchozí cena stavby\t") + M(zcu, CalcPrecision) + U(priceUnit, Section) + QStringLiteral(" x ") +
           N(measure, CalcPrecision, 2) + U(K.FloorArea ? 2 : 3, Section) + QStringLiteral(" = {B") + M(price, 2) +
           U(0, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParStandard);
  // Market and position come in only here under this decree. Before it they are part of the index,
  // and applying them again would count them twice.
  if (IsDecreeAtLeast(Section, kDecree441of2013))
    price = ApplyMarketAndPositionIndices(Section, Position, price);
  return ApplyItemOwnershipShare(Position, price, L::Podil, Section);
}

} // namespace

// Uses the standard bands for Section. The band function is a temporary that lives until the inner
// call returns, which is long enough as it is not stored.
double PriceGarageByPriceIndex(int Position, const TDataOddilu &Section) {
  return PriceGarageByPriceIndex(Position, ComparisonMethodBands(Section), Section);
}

// Lets the caller supply its own band tables; they are consulted only under decrees before
// 441/2013.
double PriceGarageByPriceIndex(int Position, const TIndexBands &Bands, const TDataOddilu &Section) {
  return PriceByPriceIndex(Position, Bands, kGarage, Section);
}

double PriceCottageByPriceIndex(int Position, const TDataOddilu &Section) {
  return PriceCottageByPriceIndex(Position, ComparisonMethodBands(Section), Section);
}

// The address of kCottage matches neither special case in PriceByPriceIndex, so market and
// location are always taken from the cottage itself.
double PriceCottageByPriceIndex(int Position, const TIndexBands &Bands, const TDataOddilu &Section) {
  return PriceByPriceIndex(Position, Bands, kCottage, Section);
}

double PriceFamilyHouseByPriceIndex(int Position, const TDataOddilu &Section) {
  return PriceFamilyHouseByPriceIndex(Position, ComparisonMethodBands(Section), Section);
}

// Besides the price this writes the built-up area table and may raise the warnings about the
// enclosed space.
double PriceFamilyHouseByPriceIndex(int Position, const TIndexBands &Bands, const TDataOddilu &Section) {
  return PriceByPriceIndex(Position, Bands, kFamilyHouse, Section);
}

double PriceFlatByPriceIndex(int Position, const TDataOddilu &Section) {
  return PriceFlatByPriceIndex(Position, ComparisonMethodBands(Section), Section);
}

// The measure comes from GetEnclosedSpaceOrFloorArea, because kFlat sets FloorArea, and no
// enclosed space table is written.
double PriceFlatByPriceIndex(int Position, const TIndexBands &Bands, const TDataOddilu &Section) {
  return PriceByPriceIndex(Position, Bands, kFlat, Section);
}
