/*
 * Turns a stored band number into a coefficient with its text, words the warnings about unusable
 * or unchosen bands, and derives a plot's base price in the report. Evaluation and checks share
 * one rule for replacing a bad band number, so a warning speaks of the band really used. The
 * public price writers all end in one routine. It either takes over the listed price or unpacks
 * the section's saved bands into a scratch engine of the data module, evaluates the rows against
 * it and multiplies the listed price by their values. Report text may be suppressed meanwhile, but
 * the computation still runs.
 */
#include "engine/report/uZnakyIndexu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "decree/uPredpisy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cstring>

namespace {

using namespace ReportNotation;

// The ident of the municipality coefficients in the section's table of chosen bands.
constexpr int kMunicipalityBandsIdent = 91;
// Sizes both the legend's list of texts and the factors kept for the price formula, so a change
// here has to be followed by the texts O1 to O6.
constexpr int kMunicipalityCoefficients = 6;

// The lines of a band text the way a string list reads them: no line for an
// empty text, none after a final line break.
QStringList BandLines(const QString &Text) {
  if (Text.isEmpty())
    return {};
  QString t = Text;
  // CRLF has to be folded first; replacing single CRs first would turn each CRLF into two breaks,
  // add empty lines and so shift the band numbers.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = t.split(QLatin1Char('\n'));
  // Two bands that both end with a break split into three parts, the last one empty. Dropping it
  // leaves two lines, so a stored band 2 is rightly seen as out of range.
  if (t.endsWith(QLatin1Char('\n')))
    lines.removeLast();
  return lines;
}

bool RowExists(const TPolePorovnavaci &Table, int Row) { return Row >= 0 && Row < int(Table.TabPorovnavaci.size()); }

// The band the evaluation uses and whether the stored one had to be replaced.
int UsedBand(TVAIOEngine &Engine, int Ident, int Row, int LineCount, bool &Replaced) {
  // The second argument is the default, so a row with nothing stored reads as band 0.
  const int stored = Engine.ReadInteger(Ident, 0, 0, Row);
  // Bands count from 0: with 4 lines a stored 3 is kept, while 4 or -1 gives band 0 and sets
  // Replaced. With no lines at all, every stored number counts as replaced.
  Replaced = stored < 0 || stored >= LineCount;
  return Replaced ? 0 : stored;
}

} // namespace

// The value found in Hodnoty is either a plain number or one of three marker constants, which are
// resolved one after another below. A caller that multiplies by Value gets a product of 0 for a
// band by choice or without a value, even though the result is true.
bool EvaluateIndexCharacteristic(TVAIOEngine &Engine, const TPolePorovnavaci &Table, int Ident, int Row,
                                 QString &BandText, double &Value, QByteArray &Justification, QString &ChoiceText) {
  // Cleared before the first return, so a caller that reuses its variables for several rows does
  // not carry over the results of an earlier one.
  BandText.clear();
  Value = 0;
  Justification.clear();
  ChoiceText.clear();
  if (!RowExists(Table, Row))
    return false;
  const TTabPorovnavaciRadek &r = Table.TabPorovnavaci[size_t(Row)];
  if (!r.Platna)
    return false;

  const QStringList lines = BandLines(r.PopisPasma);
  bool replaced = false;
  // The replaced flag is not passed on from here; CheckStoredBand repeats the same lookup and
  // reports it.
  const int band = UsedBand(Engine, Ident, Row, int(lines.size()), replaced);
  // For a row without band texts the band is 0 and there is still no line to read, hence the test.
  // BandText then stays empty while the value is taken from the first entry of Hodnoty.
  if (int(lines.size()) > band)
    BandText = WrapTextAtSeparator(lines[band], 75, 2, QStringLiteral(" "));
  // A text with more lines than Hodnoty has entries can yield a band past the array; Value then
  // stays 0.
  if (band < kPocetPasem)
    Value = r.Hodnoty[size_t(band)];

  // The band allows a span instead of one number. With limits 0.80 to 1.00 an entered 1.20 counts
  // as 1.00, and an entry left out is read as 0 and counts as 0.80.
  if (Value == BandValueInRange) {
    Value = Engine.ReadDouble(Ident, 0.0, 1, Row);
    if (band < kPocetPasem) {
      const TMinMax &meze = r.Meze[size_t(band)];
      if (Value < meze.Min)
        Value = meze.Min;
      if (Value > meze.Max)
        Value = meze.Max;
    }
  }
  if (Value == BandValueByChoice)
    Value = 0;
  // Clearing the text sets this case apart from a band by choice, which also counts 0 but keeps
  // its band text.
  if (Value == BandValueUndefined) {
    Value = 0;
    BandText.clear();
  }
  // Both texts are read whatever the kind of band, so they come back even when the value was set
  // to 0 above.
  Justification = Engine.ReadString(Ident, QByteArray(), 2, Row);
  ChoiceText = Engine.ReadText(Ident, QString(), 1, Row);
  return true;
}

TStoredBandProblem CheckStoredBand(TVAIOEngine &Engine, const TPolePorovnavaci &Table, int Ident, int Row) {
  if (!RowExists(Table, Row))
    return TStoredBandProblem::None;
  const TTabPorovnavaciRadek &r = Table.TabPorovnavaci[size_t(Row)];
  if (!r.Platna)
    return TStoredBandProblem::None;
  bool replaced = false;
  const int band = UsedBand(Engine, Ident, Row, int(BandLines(r.PopisPasma).size()), replaced);
  if (replaced)
    return TStoredBandProblem::OutOfRange;
  // A band beyond the value array is evaluated as 0 but not reported here, since there is no
  // marker to compare.
  if (band < kPocetPasem && r.Hodnoty[size_t(band)] == BandValueUndefined)
    return TStoredBandProblem::NoValue;
  return TStoredBandProblem::None;
}

// The empty result for None is what WritePlotBasePrice tests to decide whether a row has anything
// to report.
QString StoredBandWarning(TStoredBandProblem Problem, const QString &Name) {
  const QString znak = QLatin1Char('"') + StripFootnoteMarks(Name) + QLatin1Char('"');
  switch (Problem) {
  case TStoredBandProblem::OutOfRange:
    return QStringLiteral("uložené pásmo znaku ") + znak + QStringLiteral(" neexistuje, použito pásmo I !");
  case TStoredBandProblem::NoValue:
    return QStringLiteral("zvolené pásmo znaku ") + znak + QStringLiteral(" nemá stanovenou hodnotu !");
  case TStoredBandProblem::None:
    break;
  }
  return {};
}

bool IsStoredBandChosen(TVAIOEngine &Engine, const TPolePorovnavaci &Table, int Ident, int Row) {
  if (!RowExists(Table, Row) || !Table.TabPorovnavaci[size_t(Row)].Platna)
    return true;
  // The default 1 stands for chosen, so only a flag stored as 0 leads to a warning.
  return Engine.ReadInteger(Ident, 1, TTabulkaPorovnavaciRozvrzeni::kSloupecZvoleno, Row) != 0;
}

QString UnchosenBandWarning(const QString &Name, const QString &BandText) {
  // A text "II. do 2000 obyvatel" is quoted as "II." with its full stop, one without a leading
  // Roman numeral as a whole. The pattern is static so that it is built only once.
  static const QRegularExpression cislice(QStringLiteral("^[IVX]+\\."));
  const QRegularExpressionMatch m = cislice.match(BandText);
  return QStringLiteral("znak \"") + StripFootnoteMarks(Name) + QStringLiteral("\" je oceněn výchozím pásmem \"") +
         (m.hasMatch() ? m.captured(0) : BandText.trimmed()) + QStringLiteral("\", které nebylo zvoleno !");
}

void WarnIfBandNotChosen(TVAIOEngine &Engine, const TPolePorovnavaci &Table, int Ident, int Row, int Item) {
  if (IsStoredBandChosen(Engine, Table, Ident, Row))
    return;
  // Reached only for a row that exists and is in force, because IsStoredBandChosen answers true
  // for the others; the index relies on that.
  const TTabPorovnavaciRadek &r = Table.TabPorovnavaci[size_t(Row)];
  const QStringList lines = BandLines(r.PopisPasma);
  bool replaced = false;
  const int band = UsedBand(Engine, Ident, Row, int(lines.size()), replaced);
  // Band 0 may come from a row without texts, so the line is fetched only if it exists; the
  // warning then quotes an empty band name.
  WarnAboutItem(UnchosenBandWarning(r.NazevZnaku, band < lines.size() ? lines[band] : QString()), tzVarovani, Item);
}

// The listed districts are tried first, then the digits 0 to 9, and what remains is a
// municipality: "PRAHA-ZÁPAD" is a district, "Praha 5" an area and "Kolín" a municipality.
QString NamedLocationLabel(const QString &Name) {
  static const char *const okresy[] = {"PRAHA-VÝCHOD", "PRAHA-ZÁPAD", "PLZEŇ-JIH", "PLZEŇ-SEVER", "BRNO-VENKOV"};
  for (const char *okres : okresy)
    if (SameNameIgnoringBlanks(Name, QString::fromUtf8(okres)))
      return QStringLiteral("Vyjmenovaný okres");
  for (QChar c : Name)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      return QStringLiteral("Vyjmenovaná oblast");
  return QStringLiteral("Vyjmenovaná obec");
}

namespace {

void WriteNamedPlace(const QString &Name) {
  Line(NamedLocationLabel(Name) + QStringLiteral("\t{B") + Name + QLatin1Char('}'), "\\pard\\qj\\tx2000\\f0 ");
}

// The guideline value's legend of the same formula (419/2013, annex 1).
void WriteUrbanisedMunicipalityCoefficientLegend(const TDataOddilu &Section) {
  Line(QStringLiteral("Základní cena urbanizovaného pozemku pro obce nevyjmenované v tabulce č.\u00a01 přílohy "
                      "č.\u00a01 se podle {G") +
           GetLegalReferencePrefix(Section) +
           QStringLiteral("6\u00a0odst.\u00a03\u00a0písm.\u00a0b)} určí podle vzorce"),
       kParStandard);
  Line(QString(), "\\pard\\li600 ");
  Line(QStringLiteral("ZC = ZC{Dv} x O{D1} x O{D2} x O{D3} x O{D4} x O{D5} x O{D6},"), "\\pard\\li600 ");
  Line(QStringLiteral("kde"), AddKeepWithNext("\\pard\\qj\\fi-600\\li600\\tx600 "));
  Line(QStringLiteral("ZC\tzákladní cena urbanizovaného pozemku,"), "\\pard\\qj\\fi-600\\li600\\tx600 ");
  Line(QStringLiteral("ZC{Dv}\tzákladní cena urbanizovaného pozemku uvedená tabulce č.\u00a01 přílohy č.\u00a01,"));
  Line(QStringLiteral("O{D1}\tkoeficient velikosti obce podle tabulky č.\u00a03 přílohy č.\u00a01,"));
  Line(QStringLiteral("O{D2}\tkoeficient hospodářsko-správního významu obce,"));
  Line(QStringLiteral("O{D3}\tkoeficient polohy obce,"));
  Line(QStringLiteral("O{D4}\tkoeficient technické infrastruktury v obci,"));
  Line(QStringLiteral("O{D5}\tkoeficient dopravní obslužnosti obce,"));
  Line(QStringLiteral("O{D6}\tkoeficient občanské vybavenosti v obci."));
  Line(QString(), kParStandard);
}

void WriteMunicipalityCoefficientLegend(const TDataOddilu &Section) {
  // Affects the wording only: from decree 345/2015 on, the factors are called values of a quality
  // band, before it coefficients.
  const bool bands = IsDecreeAtLeast(Section, kDecree345of2015);
  Line(QStringLiteral("Základní cena stavebního pozemku pro obce nevyjmenované v příloze č.\u00a02 v tabulce "
                      "č.\u00a01 se podle {G") +
           GetLegalReferencePrefix(Section) + QStringLiteral("3\u00a0písm.\u00a0b)} určí podle vzorce"),
       kParStandard);
  Line(QString(), "\\pard\\li600 ");
  Line(QStringLiteral("ZC = ZC{Dv} x O{D1} x O{D2} x O{D3} x O{D4} x O{D5} x O{D6},"), "\\pard\\li600 ");
  Line(QStringLiteral("kde"), AddKeepWithNext("\\pard\\qj\\fi-600\\li600\\tx600 "));
  Line(QStringLiteral("ZC\tzákladní cena stavebního pozemku,"), "\\pard\\qj\\fi-600\\li600\\tx600 ");
  Line(QStringLiteral("ZC{Dv}\tzákladní cena stavebního pozemku uvedená v příloze č.\u00a02 tabulce č.\u00a01,"));
  static const char *const co[kMunicipalityCoefficients] = {
      "velikosti obce, ve které se stavební pozemek nachází, uvedený v příloze č.\u00a02 v tabulce č.\u00a02,",
      "hospodářsko-správního významu obce, ve které se stavební pozemek nachází,",
      "polohy obce, ve které se stavební pozemek nachází,",
      "technické infrastruktury v obci, ve které se stavební pozemek nachází,",
      "dopravní obslužnosti obce, ve které se stavební pozemek nachází,",
      "občanské vybavenosti v obci, ve které se stavební pozemek nachází."};
  const QString slovo = bands ? QStringLiteral("hodnota kvalitativního pásma znaku ") : QStringLiteral("koeficient ");
  // The number of each factor is its position in co plus one, so the order of the texts must
  // follow the row order of the coefficient table, where index 0 is O1.
  for (int i = 0; i < kMunicipalityCoefficients; ++i)
    Line(QStringLiteral("O{D") + QString::number(i + 1) + QStringLiteral("}\t") + slovo + QString::fromUtf8(co[i]));
  Line(QString(), kParStandard);
}

// Puts the section's chosen municipality bands into the data module's scratch engine.
void LoadMunicipalityBands(const TDataOddilu &Section, TVAIOEngine &Scratch) {
  QByteArray bytes;
  // The section keeps the bands as compressed text, which is turned into code page 1250 bytes
  // before unpacking.
  DecompressText(ToCp1250(Section.UpravyZCStavebnich), bytes);
  // The scratch engine outlives this call, so bands of an earlier section are removed first. The
  // size must be set before the copy, because memcpy writes straight into the table's memory.
  Scratch.ClearTable();
  Scratch.SetTableSize(int(bytes.size()));
  // memcpy must not be given a null pointer even for zero bytes, so an empty result skips the
  // copy.
  if (!bytes.isEmpty())
    std::memcpy(Scratch.Table().data(), bytes.constData(), size_t(bytes.size()));
}

double WritePlotBasePrice(const TDataOddilu &Section, bool ExplainOnce, const TPolePorovnavaci &Coefficients,
                          bool Urbanised);

} // namespace

double WriteBuildingPlotBasePrice(const TDataOddilu &Section, bool ExplainOnce) {
  TPolePorovnavaci table;
  // Without adjustments the price routine returns before it reads the table, so building it would
  // be wasted work.
  if (Section.PouzitUpravy)
    BuildMunicipalityIndexBands(table, Section);
  return WriteBuildingPlotBasePrice(Section, ExplainOnce, table);
}

double WriteBuildingPlotBasePrice(const TDataOddilu &Section, bool ExplainOnce, const TPolePorovnavaci &Coefficients) {
  return WritePlotBasePrice(Section, ExplainOnce, Coefficients, false);
}

double WriteUrbanisedPlotBasePrice(const TDataOddilu &Section) {
  TPolePorovnavaci table;
  if (Section.PouzitUpravy)
    BuildMunicipalityIndexBands(table, Section);
  return WriteUrbanisedPlotBasePrice(Section, table);
}

double WriteUrbanisedPlotBasePrice(const TDataOddilu &Section, const TPolePorovnavaci &Coefficients) {
  return WritePlotBasePrice(Section, true, Coefficients, true);
}

namespace {

// Urbanised: the guideline value's texts, the plain names of the
// characteristics and ZC always to 2 decimals.
double WritePlotBasePrice(const TDataOddilu &Section, bool ExplainOnce, const TPolePorovnavaci &Coefficients,
                          bool Urbanised) {
  const TPolePorovnavaci &table = Coefficients;
  const QString L = GetLegalReferencePrefix(Section);
  const QString name = Section.NazevVyjmenovane;
  const double listed = Section.ZCVyjmenovane;

  // Without adjustments the listed price is the result; neither the coefficient table nor the
  // scratch engine is touched.
  if (!Section.PouzitUpravy) {
    WriteNamedPlace(name);
    Line(QString(), kParStandard);
    Line(QStringLiteral("ZC = {B") + M(listed, 2) + U(5, Section) + QStringLiteral("}\tpodle {G") + L +
             QStringLiteral("3 písm.\u00a0a)}"),
         "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
    Line(QString(), kParStandard);
    Line(QString());
    return listed;
  }

  std::array<double, kMunicipalityCoefficients> o{};
  double zc = 0;
  // Warnings wait until the text is no longer suppressed: a plot priced
  // after the first one in a report must warn about its bands too.
  QStringList warnings;
  {
    // Restores the flag at the end of this block, so that the result line below is written even if
    // the text was switched off inside.
    const TValueGuard<bool> suppress(SuppressReportText);
    const QString what = Urbanised ? QStringLiteral("základní ceny urbanizovaného pozemku")
                                   : QStringLiteral("základní ceny stavebního pozemku");
    if (!FirstUseOrReferComputation(6, what, kParStandard)) {
      // Silences only the lines that follow. The rows are still evaluated, because the result line
      // and the caller need zc. Without ExplainOnce the table is written again, though not the
      // legend.
      if (ExplainOnce)
        SuppressReportText = true;
    } else if (Urbanised) {
      WriteUrbanisedMunicipalityCoefficientLegend(Section);
    } else {
      WriteMunicipalityCoefficientLegend(Section);
    }

    if (!Urbanised)
      Line(QString(), kParStandard);
    WriteNamedPlace(name);
    Line(QString(), kParStandard);
    Line(QStringLiteral("ZC{Dv} = {B") + M(listed, 2) + U(5, Section) + QLatin1Char('}'));
    Line(QString());

    TVAIOEngine &scratch = DM->IOZCStavebnich;
    // Has to come before the loop, whose evaluations and checks read the chosen bands from the
    // scratch engine.
    LoadMunicipalityBands(Section, scratch);

    BeginReportTableKeepRow(Section, 2, {800}, false);
    Line(QStringLiteral("Znak\tkvalitativní pásmo\thodnota\t"), "\\pard\\tx600\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
    Line(QStringLiteral("{U\t\tkoef.\t}"));
    BeginReportTableKeepRow(Section, 1, {800}, true);

    // Starts from the two decimals that the formula prints; the product is not rounded again until
    // all rows are multiplied in.
    zc = RoundToDecimals(2, listed);
    for (int i = 0; i < int(table.TabPorovnavaci.size()); ++i) {
      QString bandText, choiceText;
      QByteArray justification;
      double value = 0;
      // A row not in force leaves zc unchanged and gets no line in the table.
      if (!EvaluateIndexCharacteristic(scratch, table, kMunicipalityBandsIdent, i, bandText, value, justification,
                                       choiceText))
        continue;
      const TTabPorovnavaciRadek &row = table.TabPorovnavaci[size_t(i)];
      const QString warning =
          StoredBandWarning(CheckStoredBand(scratch, table, kMunicipalityBandsIdent, i), row.NazevZnaku);
      if (!warning.isEmpty())
        warnings.append(warning);
      // Keeps a longer table from writing past the array of factors.
      if (i < kMunicipalityCoefficients)
        o[size_t(i)] = value;
      zc *= value;
      Line(QStringLiteral("O{D") + QString::number(i + 1) + QStringLiteral("}\t") +
               FormatIndexCharacteristicLine(Urbanised ? row.NazevZnaku : RemoveParenthesized(row.NazevZnaku), bandText,
                                             75, 2) +
               QLatin1Char('\t') + N(value, CalcPrecision, 2) + QLatin1Char('\t'),
           "\\pard\\tx600\\tx1200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
      if (!justification.isEmpty())
        WriteUserRichText(justification, true);
    }
    // Building plots are rounded to whole units from decree 345/2015 on, other cases to 2
    // decimals: 1234 x 0.85 x 1.03 = 1080.367 gives 1080 or 1080.37.
    zc = Urbanised || IsDecreeEarlierThan(Section, kDecree345of2015) ? RoundToDecimals(2, zc) : RoundToDecimals(0, zc);

    if (!ReportStyle.Tabulky)
      Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
    EndReportTable();
    Line(QString());
  }

  for (const QString &w : warnings)
    WarnAboutCurrentItem(w, tzChyba);
  // The factors are printed to 2 decimals, while zc was multiplied with the values as evaluated.
  QString formula = QStringLiteral("ZC = ") + M(listed, 2) + U(5, Section);
  for (double v : o)
    formula += QStringLiteral(" x ") + N(v, 2, 2);
  Line(formula + QStringLiteral(" = {B") + M(zc, 2) + U(5, Section) + QStringLiteral("}\tpodle {G") + L +
           QStringLiteral("3 písm.\u00a0b)}"),
       "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QString(), kParStandard);
  Line(QString());
  return zc;
}

} // namespace
