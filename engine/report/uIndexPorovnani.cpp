/*
 * Turns one stored table of characteristics into a price-comparison index and writes the
 * calculation into the report. ComputeIndex can first walk a chain of references to the item that
 * holds the indexes; RulesOf then supplies the band table, the heading and the choice of
 * multiplying rows, and EvaluateIndexTable writes the rows, combines their values and rounds to
 * three decimals. Stored values come from whichever table the shared engine has current, so the
 * order of opening tables matters, and the public call opens the owner's table again at its end.
 * An index that cannot be determined is written and returned as 0.
 */
#include "engine/report/uIndexPorovnani.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaKomunikaci.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "decree/uPasmaPolohyPozemku.h"
#include "decree/uPasmaSmernychHodnot.h"
#include "decree/uPredpisy.h"
#include "decree/uTabulkyPorovnavaci.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "engine/report/uZnakyIndexu.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QList>

#include <functional>

namespace {

using namespace ReportNotation;

constexpr char kResultPrefix[] = "\\pard\\qj\\tx1200\\f0 ";
// The no-break space keeps a number on the same line as the words in front of it.
constexpr char kNbsp[] = "\u00a0";

// Guideline building types with an annex of their own.
constexpr int kGuidelineBuildingTypes = 3;

// The engine is shared and has one current table. Reads that name no position, as those below, get
// the values of the table opened last.
TVAIOEngine &Engine() { return DM->IOEngine; }

QString E(double Value) { return FormatExtended(CalcPrecision, true, Value); }

QString Annex(const QString &Number) { return QStringLiteral("příloha č.") + kNbsp + Number; }

// How one table is evaluated and written.
struct TIndexRules {
  TPolePorovnavaci Table;
  // The heading holds a tab between the title and the annex reference; EvaluateIndexTable sets the
  // tab stop for it.
  QString Heading;
  QString ValueSymbol = QStringLiteral("P{Di}");
  // Lower bound of the sum of the added rows. The default of -1 keeps 1 + sum from going below
  // zero; tables with a stricter limit raise it.
  double Minimum = -1;
  // The rows that multiply; every other row in force is summed.
  std::function<bool(int)> IsProductRow = [](int) { return false; };
};

// Only the market, limiting influences and location indexes have a symbol and a label here;
// another ident gives an empty string.
QString Symbol(int Ident) {
  switch (Ident) {
  case kMarketIndexIdent:
    return QStringLiteral("I{DT}");
  case kLimitingInfluencesIndexIdent:
    return QStringLiteral("I{DO}");
  case kLocationIndexIdent:
    return QStringLiteral("I{DP}");
  default:
    return {};
  }
}

QString Label(int Ident) {
  switch (Ident) {
  case kMarketIndexIdent:
    return QStringLiteral("index trhu");
  case kLimitingInfluencesIndexIdent:
    return QStringLiteral("index omezujících vlivů");
  case kLocationIndexIdent:
    return QStringLiteral("index polohy");
  default:
    return {};
  }
}

// Writes the line that stands in for a calculation, so that the report shows the same 0 that
// ComputeIndex returns.
void WriteUndeterminedIndex(const QString &Symbol, const QString &Reason) {
  Line(Symbol + QStringLiteral(" = {R") + N(0, 3, 2) + QStringLiteral("}\t") + Reason, kResultPrefix);
  Line(QString(), kParStandard);
}

// Names the kind a caller requires, for the message about a wrong kind. Kinds other than 6 and 8
// give an empty name.
QString MainBuildingKindLabel(int Kind) {
  switch (Kind) {
  case 6:
    return QStringLiteral("Výroba");
  case 8:
    return QStringLiteral("Inženýrské stavby");
  default:
    return {};
  }
}

// What keeps the residential area from being checked: no territory chosen,
// or a municipality whose population the program's lexicon does not give.
QString UnknownPopulationWarning(const TDataOddilu &Section) {
  const QString unchecked = QStringLiteral(", oblast rezidenční stavby v tabulce indexu polohy nelze ověřit !");
  if (Section.KodKU == 0)
    return QStringLiteral("není vybráno katastrální území, počet obyvatel obce není znám") + unchecked;
  const QString municipality = Section.NazevObce.trimmed().isEmpty()
                                   ? QStringLiteral("obce")
                                   : QStringLiteral("obce ") + Section.NazevObce.trimmed();
  return QStringLiteral("počet obyvatel ") + municipality +
         QStringLiteral(" není znám (lexikon obcí programu jej neuvádí)") + unchecked;
}

// Settles the kind of main building first, then builds its bands and only then compares the kind
// with the population. Kind 0 fits a municipality of up to 2000 inhabitants and kind 1 a larger
// one, so exactly 2000 belongs to kind 0. A population of zero or less counts as unknown and gives
// a warning instead of an error.
void LocationIndexRules(const TDataOddilu &Section, TIndexRules &Rules, int Position, int OwnerPosition,
                        int MainBuildingKind, const QString &Prefix, const TIndexBands &Bands) {
  // Read from the current table, which after a chain of references is the table of the item at its
  // end.
  int kind = Engine().ReadInteger(kLocationIndexIdent, 0, -1, -1);
  if (MainBuildingKind >= 0) {
    // A required kind wins over the stored one even when they differ. The difference is reported
    // against the owner's table, and only while a report runs with its text not suppressed.
    if (MainBuildingKind != kind && ReportRunning && !SuppressReportText && OknoZpravy)
      OknoZpravy->PridejZpravu(Engine().ReadTableID(OwnerPosition),
                               Prefix +
                                   QStringLiteral("chybný druh hlavní stavby v tabulce indexu polohy (je čekáván "
                                                  "druh \"") +
                                   MainBuildingKindLabel(MainBuildingKind) + QStringLiteral("\") !"),
                               tzChyba);
    kind = MainBuildingKind;
  } else if (!IsLandLocationKind(kind)) {
    // Only a damaged document holds such a kind; the table of kind 0 stands in.
    WarnAboutItem(QStringLiteral("neplatný druh hlavní stavby v tabulce indexu polohy !"), tzChyba, Position);
    kind = 0;
  }
  // A table the program lacks stops the price with its own message before
  // the kind is judged against the municipality.
  Bands(kLocationIndexIdent, kind, Rules.Table);
  // Every item that refers to this table reads it again: the finding is the
  // table's, told once.
  if ((kind == 0 || kind == 1) && Section.PocetObyvatel <= 0)
    WarnAboutItemOnce(UnknownPopulationWarning(Section), tzVarovani, Position);
  else if ((kind == 0 && Section.PocetObyvatel > 2000) || (kind == 1 && Section.PocetObyvatel <= 2000))
    WarnAboutItemOnce(QStringLiteral("chybně definována oblast rezidenční stavby v tabulce indexu polohy !"), tzChyba,
                      Position);
  Rules.Heading = QStringLiteral("Výpočet indexu polohy I{DP}\t") + Annex(QStringLiteral("3, tabulka č.")) + kNbsp +
                  (kind >= kPrvniDruhTabulky4 ? QStringLiteral("4") : QStringLiteral("3"));
  // Row 0 multiplies and the others are added. With row 0 at 1.01 and the others adding up to
  // 0.04, the index is 1.01 x 1.04 = 1.0504, rounded to 1.050.
  Rules.IsProductRow = [](int Row) { return Row == 0; };
  // For the kinds below kPrvniDruhTabulky4 the sum stops at -0.8, so the factor 1 + sum is at
  // least 0.2. Later kinds keep the default of -1.
  if (kind < kPrvniDruhTabulky4)
    Rules.Minimum = -0.8;
}

// The types 0 to 2 ask for the annexes 33 to 35, which GetAnnexNumber turns into the number
// printed for the section. Another type is warned about and leaves the heading without a
// reference, but the bands are still asked for with that type.
void GuidelineBuildingRules(const TDataOddilu &Section, TIndexRules &Rules, int Position, const TIndexBands &Bands) {
  const int type = Engine().ReadInteger(kBuildingParametersIdent, 0, -1, -1);
  QString ref;
  if (type >= 0 && type < kGuidelineBuildingTypes)
    ref = Annex(GetAnnexNumber(Section, 33 + type)) + QStringLiteral(", tabulka č.") + kNbsp + QStringLiteral("2");
  else
    WarnAboutItem(QStringLiteral("neplatný typ stavby v tabulce stavebně technických parametrů !"), tzChyba, Position);
  Bands(kBuildingParametersIdent, type, Rules.Table);
  Rules.Heading = QStringLiteral("Stavebně technické parametry\t") + ref;
}

// The table that holds the indexes has to be current before this call, because the kind of main
// building and the building type are read from it. Building the bands can raise an exception, and
// an unknown ident does so here.
TIndexRules RulesOf(const TDataOddilu &Section, int Ident, int Position, int OwnerPosition, int MainBuildingKind,
                    const QString &Prefix, const TIndexBands &Bands) {
  TIndexRules rules;
  const auto all = [](int) { return true; };
  switch (Ident) {
  case kMarketIndexIdent:
    Bands(Ident, -1, rules.Table);
    rules.Heading = QStringLiteral("Výpočet indexu trhu I{DT}\t") + Annex(QStringLiteral("3, tabulka č.")) + kNbsp +
                    QStringLiteral("1");
    rules.IsProductRow = [](int Row) { return Row == kRadekPovodnovehoRizika; };
    break;
  // Keeps the default rules: no row multiplies, so the values are added up and the sum is held at
  // -1 or more.
  case kLimitingInfluencesIndexIdent:
    Bands(Ident, -1, rules.Table);
    rules.Heading = QStringLiteral("Výpočet indexu omezujících vlivů pozemku I{DO}\t") +
                    Annex(QStringLiteral("3, tabulka č.")) + kNbsp + QStringLiteral("2");
    break;
  case kLocationIndexIdent:
    LocationIndexRules(Section, rules, Position, OwnerPosition, MainBuildingKind, Prefix, Bands);
    break;
  case kRoadLandIndexIdent:
    Bands(Ident, -1, rules.Table);
    rules.Heading = QStringLiteral("Kvalitativní pásma pozemku komunikací\t") + Annex(QStringLiteral("3, tabulka č.")) +
                    kNbsp + QStringLiteral("5");
    // The decree decides the arithmetic. Before kDecree199of2014 the rows 0 to 3 multiply; from it
    // on only row 4 does, and the others are added with a lower limit of -0.9. EvaluateIndexTable
    // makes the same distinction when it picks the formula, so the two places have to change
    // together.
    if (IsDecreeEarlierThan(Section, kDecree199of2014)) {
      rules.IsProductRow = [](int Row) { return Row >= 0 && Row <= 3; };
    } else {
      rules.IsProductRow = [](int Row) { return Row == 4; };
      rules.Minimum = -0.9;
    }
    break;
  // For this and the three idents after it each row multiplies, so the sum stays 0 and the lower
  // limit has no effect.
  case kBuildingParametersIdent:
    GuidelineBuildingRules(Section, rules, Position, Bands);
    rules.IsProductRow = all;
    rules.ValueSymbol = QStringLiteral("V{Di}");
    break;
  case kFlatParametersIdent:
    Bands(Ident, -1, rules.Table);
    rules.Heading = QStringLiteral("Stavebně technické parametry bytu\t") + Annex(GetAnnexNumber(Section, 36)) +
                    QStringLiteral(", tabulka č.") + kNbsp + QStringLiteral("2");
    rules.IsProductRow = all;
    rules.ValueSymbol = QStringLiteral("V{Di}");
    break;
  case kGarageSpaceParametersIdent:
    Bands(Ident, -1, rules.Table);
    rules.Heading = QStringLiteral("Stavebně technické parametry nebytového prostoru garáže\t") +
                    Annex(GetAnnexNumber(Section, 37));
    rules.IsProductRow = all;
    rules.ValueSymbol = QStringLiteral("V{Di}");
    break;
  case kCellarParametersIdent:
    Bands(Ident, -1, rules.Table);
    rules.Heading = QStringLiteral("Stavebně technické parametry nebytového prostoru sklepu a komory\t") +
                    Annex(GetAnnexNumber(Section, 37));
    rules.IsProductRow = all;
    rules.ValueSymbol = QStringLiteral("V{Di}");
    break;
  default:
    throw Exception(QStringLiteral("Nedefinované ID porovnávací tabulky !!!"));
  }
  return rules;
}

// Spells out the product for a table of Rows rows: three rows of a flat give "I{DB} = V{D1} x
// V{D2} x V{D3}". With one row only the first factor remains.
QString ProductFormula(int Ident, int Rows) {
  QString f;
  switch (Ident) {
  case kFlatParametersIdent:
    f = QStringLiteral("I{DB} = V{D1}");
    break;
  case kGarageSpaceParametersIdent:
    f = QStringLiteral("I{DG} = V{D1}");
    break;
  case kCellarParametersIdent:
    f = QStringLiteral("I{DSK} = V{D1}");
    break;
  default:
    f = QStringLiteral("I = V{D1}");
    break;
  }
  for (int k = 2; k <= Rows; ++k)
    f += QStringLiteral(" x V{D") + QString::number(k) + QLatin1Char('}');
  return f;
}

// Steps 4 to 8 for the item whose table is current.
double EvaluateIndexTable(const TDataOddilu &Section, int Position, int OwnerPosition, int Ident, bool Report,
                          const TIndexRules &Rules) {
  TVAIOEngine &engine = Engine();
  const QString symbol = Symbol(Ident);
  // Taken from the current table, so for an index taken over from another item this is the name of
  // the item that holds it. The closing line of the result needs it.
  const QString holderName = FromCp1250(engine.ReadString(kItemNameIdent, QByteArray()));
  double index = 0;
  {
    // The suppression lasts for this block only. For an index of another item the table is
    // calculated without its text, and the short line after the block reports the result.
    const TValueGuard<bool> suppress(SuppressReportText);
    if (Position != OwnerPosition)
      SuppressReportText = true;
    // The user's description and its pictures come before the table and are left out when the
    // caller wants no report.
    if (Report) {
      WriteUserRichText(engine.ReadString(kBandDescriptionIdent, QByteArray()), true);
      WriteItemAttachments(engine, CurrentReportStream, kBandDescriptionAttachmentsIdent);
    }

    Line(Rules.Heading, "\\pard\\qj\\tx3000\\f0 ");
    Line(QString());
    BeginReportTableKeepRow(Section, 2, {800}, false);
    Line(QStringLiteral("Znak\tkvalitativní pásmo\t") + Rules.ValueSymbol + QLatin1Char('\t'),
         "\\pard\\tx600\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
    Line(QStringLiteral("{Učíslo\t\t\t}"));
    BeginReportTableKeepRow(Section, 1, {800}, true);

    // The neutral starting values let the same loop serve tables that only add, only multiply or
    // do both.
    double sum = 0, product = 1;
    // Counts the rows actually written, so a row that is passed over leaves no gap in the printed
    // numbers.
    int number = 1;
    const int rows = int(Rules.Table.TabPorovnavaci.size());
    for (int i = 0; i < rows; ++i) {
      QString bandText, choiceText;
      QByteArray justification;
      double value = 0;
      // A row that yields no result is passed over and enters neither the sum nor the product.
      if (!EvaluateIndexCharacteristic(engine, Rules.Table, Ident, i, bandText, value, justification, choiceText))
        continue;
      const QString &name = Rules.Table.TabPorovnavaci[size_t(i)].NazevZnaku;
      const TStoredBandProblem problem = CheckStoredBand(engine, Rules.Table, Ident, i);
      if (problem == TStoredBandProblem::OutOfRange)
        WarnAboutItem(StoredBandWarning(problem, name), tzChyba, OwnerPosition);
      WarnIfBandNotChosen(engine, Rules.Table, Ident, i, OwnerPosition);
      // A row without a band text is reported, but it is still written and its value still counts.
      if (bandText.isEmpty())
        WarnAboutItem(QStringLiteral("neplatné pásmo ve znaku \"") + StripFootnoteMarks(name) +
                          QStringLiteral("\" v tabulce indexu polohy !"),
                      tzChyba, OwnerPosition);
      Line(QString::number(number) + QStringLiteral(".\t") + FormatIndexCharacteristicLine(name, bandText, 70, 2) +
               QLatin1Char('\t') + N(value, CalcPrecision, 2) + QLatin1Char('\t'),
           "\\pard\\tx600\\tx1200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
      if (!justification.isEmpty())
        WriteUserRichText(justification, true);
      ++number;
      // IsProductRow gets the row's index in the band table, counted from 0, and not the printed
      // number, which starts at 1 and skips rows.
      if (Rules.IsProductRow(i))
        product *= value;
      else
        sum += value;
    }
    // The limit bounds the whole sum: applied row by row it would make the
    // index depend on the order of the characteristics.
    QString mark;
    // With a minimum of -0.8, a sum of -0.95 becomes -0.8. The mark stands beside the sum in the
    // formula and calls up the footnote after the table.
    if (sum < Rules.Minimum) {
      sum = Rules.Minimum;
      mark = QStringLiteral("{H *)}");
    }

    BeginReportTableByTabStops(Section, 2);
    Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
    QString formula;
    switch (Ident) {
    case kMarketIndexIdent:
    case kLocationIndexIdent:
      // Only the result is rounded to three decimals; the sum and the product enter the
      // calculation as they are.
      index = RoundToDecimals(3, (1 + sum) * product);
      formula =
          symbol + QStringLiteral(" = ") + E(product) + QStringLiteral(" x (1 + ") + E(sum) + mark + QLatin1Char(')');
      break;
    case kLimitingInfluencesIndexIdent:
      // A sum of -0.03 gives 0.970.
      index = RoundToDecimals(3, 1 + sum);
      formula = symbol + QStringLiteral(" = 1 + ") + E(sum);
      break;
    case kRoadLandIndexIdent:
      if (IsDecreeEarlierThan(Section, kDecree199of2014)) {
        // Factors of 0.80, 0.90, 1.00 and 1.10 give 0.792. The sum plays no part here.
        index = RoundToDecimals(3, product);
        formula = QStringLiteral("P{D1} x P{D2} x P{D3} x P{D4}");
      } else {
        index = RoundToDecimals(3, (1 + sum) * product);
        formula = QStringLiteral("I = ") + E(product) + QStringLiteral(" x (1 + ") + E(sum) + mark + QLatin1Char(')');
      }
      break;
    default:
      index = RoundToDecimals(3, product);
      formula = ProductFormula(Ident, rows);
      break;
    }
    Line(formula + QStringLiteral("\t{B") + E(index) + QStringLiteral("}\t"), "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
    EndReportTable();
    Line(QString());
    if (!mark.isEmpty())
      Line(QStringLiteral("{H*)} byla použita minimální stanovená hodnota ") + N(Rules.Minimum, 2, 2) +
           QLatin1Char('\r'));
    Line(QString());
  }
  // The full calculation was suppressed above, so one line gives the index together with the name
  // of the item it comes from.
  if (Position != OwnerPosition) {
    Line(symbol + QStringLiteral(" = {B") + N(index, 3, 2) + QStringLiteral("}\t") + Label(Ident) +
             QStringLiteral(" položky \"") + EscapeMarkupText(holderName) + QLatin1Char('"'),
         "\\pard\\qj\\tx3000\\f0 ");
    Line(QString(), kParStandard);
  }
  return index;
}

double ComputeIndex(const TDataOddilu &Section, int Position, int OwnerPosition, int Ident, bool Report,
                    bool FollowReferences, int MainBuildingKind, const TIndexBands &Bands) {
  // Finds the table to evaluate, collects its rules and evaluates it. It may leave another item's
  // table current, which ComputePriceComparisonIndex puts right for normal returns and exceptions
  // alike.
  TVAIOEngine &engine = Engine();
  QString prefix;
  GetItemMessagePrefix(prefix);
  const QString symbol = Symbol(Ident);

  int kind = -1;
  if (FollowReferences) {
    // Positions already opened in this chain. Without them a chain such as 3, 5, 3 would never
    // end.
    QList<int> visited;
    int q = Position;
    bool referring = false;
    do {
      if (visited.contains(q)) {
        if (Report)
          WarnAboutItem(QStringLiteral("cyklická závislost mezi položkami s odkazy na index trhu a polohy !"), tzChyba,
                        OwnerPosition);
        // The line is written whether or not Report is set, while the warning above it depends on
        // Report.
        WriteUndeterminedIndex(symbol, QStringLiteral("index nelze stanovit"));
        return 0;
      }
      visited.append(q);
      // Makes the table at q current, so the flag and the reference read next belong to that item.
      // A result of 0 ends the chain and is reported below as a reference that was not found.
      kind = OpenTableGetTag(q);
      referring = kind != 0 && engine.ReadBoolean(kIndexesByReferenceIdent, false);
      // The loop goes on from the item found, which may itself refer to another.
      if (referring)
        q = engine.FindTableByID(IndexSourceTableId(engine));
    } while (referring);
  } else if (Position != OwnerPosition) {
    // Without references the starting item's table is opened only if it is not the owner's; the
    // owner's is taken to be current already.
    OpenTableGetTag(Position);
  }

  // The rules come before the check for a missing reference, so an exception over missing band
  // values takes precedence over that message.
  const TIndexRules rules = RulesOf(Section, Ident, Position, OwnerPosition, MainBuildingKind, prefix, Bands);

  if (FollowReferences && kind == 0) {
    WriteUndeterminedIndex(symbol, QStringLiteral("index nenalezen"));
    if (Report)
      WarnAboutItem(QStringLiteral("odkaz na položku s indexem trhu a polohy nenalezen !"), tzChyba, OwnerPosition);
    return 0;
  }
  return EvaluateIndexTable(Section, Position, OwnerPosition, Ident, Report, rules);
}

} // namespace

namespace {

// Kind matters only for the location index and the building parameters. The flat, garage and
// cellar tables share one builder and differ by the fixed numbers 0, 3 and 1. An ident not listed
// leaves Table as it was.
void BuildBandsOfSection(int Ident, int Kind, TPolePorovnavaci &Table, const TDataOddilu &Section) {
  switch (Ident) {
  case kMarketIndexIdent:
    BuildMarketIndexBands(Table, Section);
    break;
  case kLimitingInfluencesIndexIdent:
    BuildLandLimitingInfluenceBands(Table, Section);
    break;
  case kLocationIndexIdent:
    BuildLandLocationIndexBands(Kind, Table, Section);
    break;
  case kRoadLandIndexIdent:
    BuildRoadLandIndexBands(Table, Section);
    break;
  case kBuildingParametersIdent:
    BuildGuidelineBuildingTypeBands(Kind, Table);
    break;
  case kFlatParametersIdent:
    BuildGuidelineUnitTypeBands(0, Table);
    break;
  case kGarageSpaceParametersIdent:
    BuildGuidelineUnitTypeBands(3, Table);
    break;
  case kCellarParametersIdent:
    BuildGuidelineUnitTypeBands(1, Table);
    break;
  default:
    break;
  }
}

} // namespace

void BuildIndexBands(int Ident, int Kind, TPolePorovnavaci &Table) {
  // The section is looked up at each call, so the bands follow whichever section is current then.
  BuildBandsOfSection(Ident, Kind, Table, CurrentSection());
}

TIndexBands IndexBandsOf(const TDataOddilu &Section) {
  // The section is captured by value, so the returned function stays usable after the caller's
  // section has gone.
  return [Section](int Ident, int Kind, TPolePorovnavaci &Table) { BuildBandsOfSection(Ident, Kind, Table, Section); };
}

int IndexSourceTableId(TVAIOEngine &Engine) {
  constexpr int kIndexSourceEntry = 1;
  return Engine.ReadInteger(kItemReferencesIdent, -1, 0, kIndexSourceEntry);
}

// Takes one step only and does not check whether the item found refers further; ComputeIndex
// follows the rest of the chain. The flag is read without opening Position, so its table has to be
// current.
int IndexSourcePosition(int Position) {
  TVAIOEngine &e = Engine();
  if (!e.ReadBoolean(kIndexesByReferenceIdent, false))
    return Position;
  return e.FindTableByID(IndexSourceTableId(e));
}

double ComputePriceComparisonIndex(const TDataOddilu &Section, int Position, int OwnerPosition, int Ident, bool Report,
                                   bool FollowReferences, int MainBuildingKind) {
  return ComputePriceComparisonIndex(Section, Position, OwnerPosition, Ident, Report, FollowReferences,
                                     MainBuildingKind, IndexBandsOf(Section));
}

double ComputePriceComparisonIndex(const TDataOddilu &Section, int Position, int OwnerPosition, int Ident, bool Report,
                                   bool FollowReferences, int MainBuildingKind, const TIndexBands &Bands) {
  double index = 0;
  try {
    index = ComputeIndex(Section, Position, OwnerPosition, Ident, Report, FollowReferences, MainBuildingKind, Bands);
  } catch (...) {
    // A caller that catches the exception goes on reading the owner's table, so it is opened again
    // before the exception travels on.
    OpenTableGetTag(OwnerPosition);
    throw;
  }
  OpenTableGetTag(OwnerPosition);
  return index;
}
