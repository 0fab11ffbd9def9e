/*
 * Prices the summary items of a report (groups, title-deed records, easements and general items),
 * writes their text, and builds the recapitulation lists. PriceMembers sends each member through
 * ComputeItemPrice, adds up the rounded prices and collects name and price lines in the shared
 * RecapTreeLines, which BuildRecapLine later appends to an item's own line. Title deeds also
 * credit each owner's share to ReportOwnerList, so WriteRecapitulationByOwners has to run after
 * them and within the same TReportOwnerListScope. Field reads refer to the table opened last,
 * which is why the writers reopen their own table after work on others. RegisterSummaryItemWriters
 * hands the four writers over for use by item type.
 */
#include "engine/report/uRekapitulace.h"
#include "decree/uIdPredpisu.h"
#include "persistence/layout/uCenovaMapaRozvrzeni.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unIdentifikatory.h"

#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QBuffer>

#include <algorithm>

// Points into the innermost living TReportOwnerListScope and owns nothing. While it is nullptr,
// both owner writers return without output.
QList<TVlastnik> *ReportOwnerList = nullptr;

namespace {

constexpr QChar kNbsp(0x00A0);
const QString kCrLf = QStringLiteral("\r\n");

// The prefixes are RTF: \pard drops the paragraph settings in force, including tab stops, and \qj
// justifies. The space at the end closes the last control word, so text placed after it cannot run
// into it.
const QByteArray kJustified = QByteArrayLiteral("\\pard\\qj\\f0 ");
// Positions are in twips, a twentieth of a point. The first TAB right-aligns the amount at 8600; a
// second TAB in the same line reaches the stop at 8800.
const QByteArray kPriceLine = QByteArrayLiteral("\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
// Three columns for the owners' table: the share at the margin, the owner's name from 1000, and
// the price right-aligned at 8600. The rows must hold their two TABs in this order.
const QByteArray kShareRow = QByteArrayLiteral("\\pard\\tx1000\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
// Has a single stop at 8800, so one TAB spans the whole width of the table.
const QByteArray kTableClosing = QByteArrayLiteral("\\pard\\qj\\tqr\\tx8800\\f0 ");
const QByteArray kSentence = QByteArrayLiteral("\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ");
constexpr int kShareColumnWidth = 1600;

TVAIOEngine &Engine() { return DM->IOEngine; }

// Takes the unit from the current section. The writers that receive a Section use the other
// overload, so that the unit follows the section being priced.
QString Currency() { return UnitSuffix(0, CurrentSection()); }

QString Currency(const TDataOddilu &Section) { return UnitSuffix(0, Section); }

bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Blanks and line ends go; TABs stay, they carry the columns.
QString TrimRightBlanks(const QString &Text) {
  // Strips only the plain space, CR and LF. "a\t \r\n" becomes "a\t", and a line without a price
  // keeps the TAB by which LineHasValue recognises it.
  qsizetype end = Text.size();
  while (end > 0 && (Text[end - 1] == QLatin1Char(' ') || IsLineEnd(Text[end - 1])))
    --end;
  return Text.left(end);
}

QString TrimBlanks(const QString &Text) {
  // No-break spaces do not count as blanks here, so the indentation of tree lines survives the
  // trimming.
  qsizetype start = 0;
  while (start < Text.size() && (Text[start] == QLatin1Char(' ') || IsLineEnd(Text[start])))
    ++start;
  return TrimRightBlanks(Text.mid(start));
}

// Lines at CR LF, CR or LF; a final line end opens no further line.
QStringList SplitLines(const QString &Text) {
  // Empty lines in the middle are kept: "a\r\n\r\nb" gives "a", "" and "b". MergeRecapVariants
  // pairs lines by their index and depends on this.
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if (!IsLineEnd(c)) {
      line += c;
      continue;
    }
    // CR followed by LF is one line end; without this step each CR LF would produce an extra empty
    // line.
    if (c == QLatin1Char('\r') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n'))
      ++i;
    lines << line;
    line.clear();
  }
  // Text after the last line end still forms a line. An empty text gives an empty list, not a list
  // with one empty line.
  if (!line.isEmpty())
    lines << line;
  return lines;
}

// Name must arrive unescaped, since FormatItemHeading escapes it. PriceText is the already
// formatted amount without its unit.
void WritePriceLine(const TDataOddilu &Section, int Kind, const QString &Name, const QString &PriceText) {
  WriteMarkupLine(QStringLiteral("{C{P") + FormatItemHeading(Section, Kind, Name) + QLatin1Char('\t') + PriceText +
                      Currency(Section) + QStringLiteral("\t}}"),
                  kPriceLine);
  // RTF paragraph settings last until they are reset, so this blank line brings back the justified
  // style after the price tabs.
  WriteMarkupLine(QString(), kJustified);
}

// One entry of a container's member list; Id is the table id by which the member is found again,
// as positions are looked up anew each time.
struct TMember {
  QString Name;
  int Id;
};

// The member list of the container at Position, named after the members'
// tables and in natural order of the names ("2" before "10").
QVector<TMember> SortedMembers(int Position) {
  // Reads the whole list into memory first, so opening the members' tables afterwards cannot
  // disturb the reading.
  TVAIOEngine &e = Engine();
  OpenTableGetTag(Position);
  TStringList list;
  ReadStringsFromTable(e, TKontejnerRozvrzeni::Clenove.Ident, list);
  QVector<TMember> members;
  for (int i = 0; i < list.Count(); ++i) {
    // The name stored in the list stays in use only if the member's table is not found; otherwise
    // the table's own name replaces it, so a renamed member is sorted under its present name.
    TMember m{list.Strings(i), list.Objects(i)};
    const int pos = e.FindTableByID(m.Id);
    if (pos > 0)
      ReadItemName(pos, m.Name);
    members << m;
  }
  // Members with equal names keep their stored order, which makes the order of the report
  // repeatable.
  std::stable_sort(members.begin(), members.end(),
                   [](const TMember &a, const TMember &b) { return NaturalCompare(a.Name, b.Name) < 0; });
  return members;
}

// True for an empty stack as well, so a group priced on its own may write tree lines.
bool StackHoldsOnlyContainers() {
  for (int i = 0; i < PricingStackCount; ++i)
    if (!IsContainerKind(PricingStack[i].ID))
      return false;
  return true;
}

// Prices the members of a group or title-deed record and writes their price
// lines; with WriteTree their lines of name and price go to RecapTreeLines.
double PriceMembers(const TDataOddilu &Section, int Position, bool LowerDepth, bool WriteTree) {
  // The returned total is the sum of the rounded member prices and so agrees with the printed
  // lines. In whole crowns, two members of 100.4 give 200, not 201.
  TVAIOEngine &e = Engine();
  const QVector<TMember> members = SortedMembers(Position);
  TStringList references;
  // A member that another member refers to is priced inside that member.
  CollectContainerReferences(references, Position, true);

  double total = 0;
  for (const TMember &member : members) {
    const int pos = e.FindTableByID(member.Id);
    // Skips members whose table is gone and those another member refers to; pricing the latter
    // here too would count them twice. The references are held by position, not by id.
    if (pos <= 0 || references.IndexOfObject(pos) >= 0)
      continue;
    const int kind = ReadTableKind(pos);
    if (!IsItemKindAllowed(kind, Section))
      continue;
    OpenTableGetTag(pos);
    if (!IsItemCounted())
      continue;

    QString name;
    ReadItemName(pos, name);
    // Stays at -1 for other kinds, so none of the tests for general items can apply to them. Type
    // 1 is an annex and 2 a text part; neither gets a price line.
    const int generalType = kind == kGeneralItemKind ? ReadFieldInteger(e, TObecneRozvrzeni::Typ) : -1;
    const bool annex = generalType == 1;
    const bool textPart = generalType == 2;
    const bool subGroup = kind == kGroupKind;
    // These members get no tree line of their own. An ungrouped group still passes its members'
    // lines through, and they appear at its level.
    const bool textLike = (subGroup && ReadFieldChecked(e, TSkupinaRozvrzeni::Neseskupene)) || annex || textPart;
    // Such a group shows its name in the tree, followed by the TAB but no amount.
    const bool subTreeWithoutTotal = subGroup && ReadFieldChecked(e, TSkupinaRozvrzeni::Strom) &&
                                     !ReadFieldChecked(e, TSkupinaRozvrzeni::StromCelkem);

    // Restores the depth at the end of each pass, so lowering it for one member does not add up
    // over the loop.
    TValueGuard<int> depth(PricingDepth);
    // The members' headings take the level of the ungrouped group.
    if (LowerDepth)
      --PricingDepth;

    // -1 means that no line is waiting for a price. Otherwise it is the offset just behind the TAB
    // of this member's line.
    qsizetype priceAt = -1;
    // The line is written before the member is priced, because pricing a nested group appends that
    // group's lines and they have to stand below it. Each level indents by two no-break spaces,
    // and a negative depth counts as zero.
    if (WriteTree && !textLike) {
      RecapTreeLines += QString(2 * std::max(PricingDepth, 0), kNbsp) + EscapeMarkupText(name) + QLatin1Char('\t');
      priceAt = RecapTreeLines.size();
      RecapTreeLines += kCrLf;
    }

    // An annex is not computed at all and adds 0. Rounding then changes price in place, so the
    // total receives the rounded value; rounding to tens is left out for members.
    double price = annex ? 0.0 : ComputeItemPrice(pos, -1, true);
    QString text;
    RoundItemPrice(Section, price, text, false);
    // The member's own members were appended after the line, so the place holds.
    if (priceAt >= 0 && !subTreeWithoutTotal)
      RecapTreeLines.insert(priceAt, text + Currency(Section));
    if (!annex && !textPart) {
      WritePriceLine(Section, kind, name, text);
      WriteMarkupLine(QString(), QByteArray());
    }
    total += price;
  }
  return total;
}

} // namespace

// Remembers the former list so that scopes can nest. The global points at a member of this object,
// so the object has to stay in place and outlive each use of the list.
TReportOwnerListScope::TReportOwnerListScope() : FPrevious(ReportOwnerList) {
  ReadOwnerList(FOwners);
  ReportOwnerList = &FOwners;
}

TReportOwnerListScope::~TReportOwnerListScope() { ReportOwnerList = FPrevious; }

namespace {

// Changes Price as well as Text, so later sums use the printed amount. Rounding to tens starts
// from the already rounded value: 1237.60 in whole crowns becomes 1238, then 123.8 rounds to 124,
// and the result is 1240.
void RoundPrice(bool WholeCrowns, bool TensOfCrowns, double &Price, QString &Text) {
  const int decimals = WholeCrowns ? 0 : 2;
  Price = RoundToDecimals(decimals, Price);
  Text = FormatMoney(decimals, Price);
  if (TensOfCrowns) {
    Price = RoundToDecimals(0, Price / 10) * 10;
    Text = FormatMoney(0, Price);
  }
}

} // namespace

// Tens apply only if both the caller asks for them and the section's settings provide for them.
void RoundItemPrice(const TDataOddilu &Section, double &Price, QString &Text, bool RoundToTens) {
  RoundPrice(RoundPricesToWholeCrowns(Section), RoundToTens && RoundPricesToTensOfCrowns(Section), Price, Text);
}

// Returns markup text with the name already escaped; escaping it again would print the escape
// characters. Only a group counts as a summary, so a title deed gets the singular wording.
QString FormatItemHeading(const TDataOddilu &Section, int Kind, const QString &Name) {
  const bool summary = Kind == kGroupKind;
  QString head;
  switch (Section.Metodika) {
  case dpTrzni:
  case dpMakler:
    head = summary ? QStringLiteral("Odhad tržní hodnoty souhrnný") : QStringLiteral("Odhad tržní hodnoty");
    break;
  case dpSmernaHodnota:
    head = QStringLiteral("Směrná hodnota");
    break;
  default:
    if (IsCostValueSectionActive(Section))
      head = summary ? QStringLiteral("Věcná hodnota souhrnná") : QStringLiteral("Věcná hodnota");
    else
      head = summary ? QStringLiteral("Cena zjištěná souhrnná") : QStringLiteral("Cena zjištěná");
  }
  return head + QStringLiteral(" \"") + EscapeMarkupText(Name) + QLatin1Char('"');
}

// Both words are in the genitive form that the easement sentences need after "Cena" and "zjištěné
// ceny".
QString RealEstateWord(const TDataOddilu &Section) {
  return IsDecreeAtLeast(Section, kDecree441of2013) ? QStringLiteral("nemovité věci") : QStringLiteral("nemovitosti");
}

// ---------------------------------------------------------------- recapitulation texts

QString BuildRecapLine(int Kind, const QString &Name, const QString &PriceText, bool Ungrouped, bool TreeWithoutTotal) {
  // An ungrouped item adds no line of its own, only the tree lines of its members. A title deed
  // opens with an empty line that separates it from the item above. RecapTreeLines is read here
  // but not cleared, so the caller has to reset it between items.
  QString line;
  if (!Ungrouped) {
    const QString name = EscapeMarkupText(Name);
    const bool titleDeed = Kind == kTitleDeedKind;
    line = titleDeed ? kCrLf + QStringLiteral("{B") + name + QLatin1Char('}') : name;
    line += QLatin1Char('\t');
    if (!TreeWithoutTotal)
      line += titleDeed ? QStringLiteral("{B") + PriceText + Currency() + QLatin1Char('}') : PriceText + Currency();
    line += kCrLf;
  }
  return TrimRightBlanks(line + RecapTreeLines);
}

// Keeps the name column and drops the amount: "House\t1 200" becomes "House\t". In a line without
// a TAB the search gives -1, the length becomes 0 and the line ends up empty.
QString KeepUpToLastTab(const QString &Text) {
  QStringList lines = SplitLines(Text);
  for (QString &line : lines)
    line.truncate(line.lastIndexOf(QLatin1Char('\t')) + 1);
  return TrimBlanks(lines.join(kCrLf));
}

QByteArray RecapTextToRtf(const QString &Text, const QByteArray &Prefix) {
  // Builds a complete RTF document in memory, from head to tail, with the amounts cut off. The
  // shared PageBreakWritten is put back afterwards, since writing lines here may change it
  // although the report itself has not moved.
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  // The list is written aside; the report's page-break state is not its business.
  const bool pageBreakWritten = PageBreakWritten;
  WriteRtfHead(&buffer);
  for (const QString &line : SplitLines(Text))
    WriteMarkupLine(KeepUpToLastTab(TrimRightBlanks(line)), Prefix, -1, &buffer);
  WriteRtfTail(&buffer);
  PageBreakWritten = pageBreakWritten;
  return buffer.data();
}

// A line ending in a TAB has a name but no amount, as BuildRecapLine produces for a tree without a
// total.
bool LineHasValue(const QString &Line) { return !Line.isEmpty() && !Line.endsWith(QLatin1Char('\t')); }

// Replaces the name but keeps indentation and amount: "  House\t900" with the label "bez vlivu Kp"
// becomes "  bez vlivu Kp\t900". If there is no TAB after the indentation, nothing is removed and
// the label is only put in front.
QString RelabelVariantLine(const QString &Line, const QString &Label) {
  qsizetype first = 0;
  while (first < Line.size() && (Line[first] == QLatin1Char(' ') || Line[first] == kNbsp))
    ++first;
  const qsizetype lastTab = Line.lastIndexOf(QLatin1Char('\t'));
  QString r = Line;
  if (lastTab > first)
    r.remove(first, lastTab - first);
  r.insert(first, Label);
  return r;
}

QString MergeRecapVariants(const QString &Main, const QString &WithoutKp, const QString &WithoutWear,
                           const QString &WithoutKpAndWear) {
  // Without any variant text the main text needs no pairing of lines and is returned just trimmed.
  if (WithoutKp.isEmpty() && WithoutWear.isEmpty() && WithoutKpAndWear.isEmpty())
    return TrimRightBlanks(Main);

  QString symbol;
  GetSaleabilityCoefficientSymbol(CurrentSection(), true, symbol);
  // The order of these entries is the order in which variant lines appear under a main line. A
  // variant counts only while its switch in the current section is on, even if its text is filled.
  const struct {
    bool On;
    QStringList Lines;
    QString Label;
  } variants[] = {
      {CurrentSection().VypocetBezKp, SplitLines(WithoutKp), QStringLiteral("bez vlivu ") + symbol},
      {CurrentSection().VypocetBezOpotr, SplitLines(WithoutWear), QStringLiteral("bez vlivu opotřebení")},
      {CurrentSection().VypocetBezKpAOpotr, SplitLines(WithoutKpAndWear),
       QStringLiteral("bez vlivu ") + symbol + QStringLiteral(" a opotřebení")},
  };
  QStringList lines = SplitLines(Main);
  // Line i of a variant belongs to line i of the main text, so the four texts must list the same
  // items in the same order. The new line is added inside lines[i], which keeps the indexes of the
  // lines that follow. Variant lines without an amount are left out.
  for (int i = 0; i < lines.size(); ++i)
    for (const auto &v : variants)
      if (v.On && i < v.Lines.size() && LineHasValue(v.Lines[i]))
        lines[i] += kCrLf + QStringLiteral("{I") + RelabelVariantLine(v.Lines[i], v.Label) + QLatin1Char('}');
  return TrimRightBlanks(lines.join(kCrLf));
}

// ---------------------------------------------------------------- writers

double PriceGroup(int Position, const TDataOddilu &Section) {
  // The members are priced first and the group's own ownership share is applied to their sum; the
  // printed member prices are therefore those before that share.
  TVAIOEngine &e = Engine();
  OpenTableGetTag(Position);
  WriteItemHeading(Section, QString(), false);
  OpenTableGetTag(Position);
  const bool ungrouped = ReadFieldChecked(e, TSkupinaRozvrzeni::Neseskupene);
  const bool tree = ReadFieldChecked(e, TSkupinaRozvrzeni::Strom);
  // Inside an item that is no container the members get no tree lines.
  const bool writeTree = (tree || ungrouped) && StackHoldsOnlyContainers();

  // If tree lines are not wanted, whatever nested pricing appended is discarded by going back to
  // this copy. Lines written before the group remain, so an offset held by an outer PriceMembers
  // stays valid.
  const QString saved = RecapTreeLines;
  const double total = PriceMembers(Section, Position, ungrouped, writeTree);
  if (!writeTree)
    RecapTreeLines = saved;

  // PriceMembers has opened the tables of the members, so the share would otherwise be read from
  // the wrong one.
  OpenTableGetTag(Position);
  const QString shareText = ReadFieldText(e, TSkupinaRozvrzeni::Podil);
  const double share = ReadFieldNumber(e, TSkupinaRozvrzeni::Podil);
  return ApplyOwnershipShare(Position, shareText, total, share, Section);
}

double PriceTitleDeedRecord(int Position, const TDataOddilu &Section) {
  // Returns the full sum of the members. The owners' shares are only listed and credited, never
  // deducted, and with ExcludeEasements set that list is left out.
  OpenTableGetTag(Position);
  WriteItemHeading(Section, QString(), false);
  const double total = PriceMembers(Section, Position, false, true);
  OpenTableGetTag(Position);
  if (!ExcludeEasements)
    WriteOwnershipSharesOfTitleDeed(Section, Position, total);
  return total;
}

double PriceEasement(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  OpenTableGetTag(Position);
  WriteItemHeading(Section, QString(), false);
  OpenTableGetTag(Position);
  const int type = Section.Metodika;
  const QString c = Currency(Section);
  // A market valuation cites no legal basis, so the sentence then starts without the reference.
  const QString intro = type == dpTrzni ? QString()
                                        : QStringLiteral("Výpočet ceny věcného břemena podle {G") +
                                              GetLegalReferencePrefix(Section) +
                                              GetParagraphNumber(Section, kEasementKind) + QStringLiteral("}. ");

  double price = 0;
  switch (ReadFieldInteger(e, TBremenoRozvrzeni::Druh)) {
  case TBremenoRozvrzeni::kNaDobuUrcitou: {
    WriteMarkupLine(intro + QStringLiteral("Roční užitek práva se násobí počtem let užívání práva, nejvýše však pěti."),
                    kJustified);
    WriteMarkupLine(QString(), QByteArray());
    // Rounded before the multiplication so that the printed calculation adds up: 1200.50 x 3 gives
    // exactly the 3601.50 shown. The years are likewise made whole first and limited afterwards.
    const double benefit = RoundToDecimals(2, ReadFieldNumber(e, TBremenoRozvrzeni::Uzitek));
    // The sentence above limits the period; the price keeps to it.
    const double years =
        std::min(RoundToDecimals(0, ReadFieldNumber(e, TBremenoRozvrzeni::Doba)), double(kEasementMaxYears));
    const QString yearsText = QString::number(qint64(years));
    price = RoundToDecimals(2, benefit * years);
    WriteMarkupLine(QStringLiteral("Roční užitek\t{B") + FormatMoney(2, benefit) + c + QLatin1Char('}'),
                    QByteArrayLiteral("\\pard\\qj\\tx2000\\f0 "));
    WriteMarkupLine(QStringLiteral("Doba užívání\t{B") + yearsText + QLatin1Char('}') + YearsWordCz(int(years)),
                    QByteArray());
    WriteMarkupLine(QString(), QByteArray());
    WriteMarkupLine(QStringLiteral("Cena břemena\t") + FormatMoney(2, benefit) + c + QStringLiteral(" x ") + yearsText +
                        QStringLiteral(" = {B") + FormatMoney(2, price) + c + QLatin1Char('}'),
                    kPriceLine);
    WriteMarkupLine(QString(), kJustified);
    break;
  }
  case TBremenoRozvrzeni::kNaDozivoti: {
    WriteMarkupLine(
        intro + QStringLiteral(
                    "Patří-li právo určité osobě na dobu jejího života, oceňuje se desetinásobkem ročního užití."),
        kJustified);
    WriteMarkupLine(QString(), QByteArray());
    // Uses the same rounding as above; a yearly benefit of 1200.50 gives 12005.00. The period is
    // not read, as the price for a lifetime right does not depend on it.
    const double benefit = RoundToDecimals(2, ReadFieldNumber(e, TBremenoRozvrzeni::Uzitek));
    price = RoundToDecimals(2, benefit * 10);
    WriteMarkupLine(QStringLiteral("Roční užitek\t{B") + FormatMoney(2, benefit) + c + QLatin1Char('}'), QByteArray());
    WriteMarkupLine(QString(), QByteArray());
    WriteMarkupLine(QStringLiteral("Cena břemena\t") + FormatMoney(2, benefit) + c + QStringLiteral(" x 10 = {B") +
                        FormatMoney(2, price) + c + QLatin1Char('}'),
                    kPriceLine);
    WriteMarkupLine(QString(), kJustified);
    break;
  }
  // Any other stored type ends here with the flat amount, including a value that matches neither
  // constant.
  default:
    price = 10000;
    WriteMarkupLine(intro + QStringLiteral("Právo se jednotně oceňuje částkou {B") + FormatMoney(2, price) + c +
                        QStringLiteral("}.\r"),
                    QByteArray());
    WriteMarkupLine(QStringLiteral("Cena břemena\t{B") + FormatMoney(2, price) + c + QLatin1Char('}'), kPriceLine);
    WriteMarkupLine(QString(), kJustified);
  }

  // The share comes before the deduction, so the cap below is compared with the part of the
  // easement that is really owned.
  OpenTableGetTag(Position);
  const QString shareText = ReadFieldText(e, TBremenoRozvrzeni::Podil);
  const double share = ReadFieldNumber(e, TBremenoRozvrzeni::Podil);
  price = ApplyOwnershipShare(Position, shareText, price, share, Section);

  OpenTableGetTag(Position);
  // Only an easement marked for deduction uses up the cap and returns a negative price. Any other
  // returns its positive price and leaves EasementCap alone.
  if (ReadFieldInteger(e, TBremenoRozvrzeni::Zpusob) == TBremenoRozvrzeni::kOdecitat && price != 0) {
    QString sentence = type == dpTrzni
                           ? QStringLiteral("Odhad hodnoty nemovitosti se o cenu tohoto věcného břemena snižuje.")
                           : QStringLiteral("Cena ") + RealEstateWord(Section) +
                                 QStringLiteral(" se o cenu tohoto věcného břemena snižuje.");
    // The cap binds from decree 460/2009 on and not for market valuations. With 100 000 left,
    // easements of 70 000 and 50 000 deduct 70 000 and then only the remaining 30 000.
    if (type != dpTrzni && IsDecreeAtLeast(Section, kDecree460of2009) && FloatGreater(price, EasementCap)) {
      price = EasementCap;
      sentence = QStringLiteral("Cena věcného břemena byla upravena na maximální stanovenou hodnotu 80\u00a0% zjištěné "
                                "ceny ") +
                 RealEstateWord(Section) + QStringLiteral(", tj.\u00a0na {B") + FormatMoney(2, price) + c +
                 QStringLiteral("}. ") + sentence;
    }
    // Several easements share one cap, in the order in which they are priced.
    EasementCap -= price;
    WriteMarkupLine(sentence + QLatin1Char('\r'), kSentence);
    // The negative sign lets the caller simply add the result to its total.
    price = -price;
  }
  return price;
}

namespace {

// The general item under the settings of its section.
double GeneralItem(int Position, const TDataOddilu &Section) {
  using L = TObecneRozvrzeni;
  TVAIOEngine &e = Engine();
  OpenTableGetTag(Position);
  const int type = ReadFieldInteger(e, L::Typ);
  // A text part has no heading.
  WriteNextItemHeading = type < 2;
  WriteItemHeading(Section, QString(), false);
  OpenTableGetTag(Position);

  double price = 0;
  // The price comes either from another item or section by reference, or from the amount typed
  // into the item.
  if (ReadFieldChecked(e, L::Odkazem)) {
    const int ref = ReadFieldInteger(e, L::Odkaz);
    const bool writesText = ReadFieldChecked(e, L::Vypocet);
    const int section = RefToSectionID(ref);
    // A negative reference leaves the target at -1, and ComputeItemPrice then has only the section
    // derived from the same reference to go by.
    const int target = ref >= 0 ? e.FindTableByID(ref) : -1;
    TValueGuard<int> depth(PricingDepth);
    TValueGuard<bool> suppress(SuppressReportText);
    // The referenced content takes the place of this item, so its headings move up one level; the
    // guard restores the depth afterwards.
    --PricingDepth;
    // Suppression can only be switched on here. If an outer item already suppresses text, a nested
    // reference that wants its text written does not lift that.
    if (!SuppressReportText)
      SuppressReportText = !writesText;
    price = ComputeItemPrice(target, section, true);
  } else {
    price = ReadFieldNumber(e, L::Cena);
  }
  // Annexes and text parts do not count.
  return type == 0 ? price : 0;
}

} // namespace

double PriceGeneralItem(int Position) { return GeneralItem(Position, CurrentSection()); }

// Has to run before summary items are priced through the registered writers. The general item is
// registered with the function that takes a Section, not with the wrapper bound to the current
// one.
void RegisterSummaryItemWriters() {
  RegisterItemWriter(TItemWriter::PriceGroup, PriceGroup);
  RegisterItemWriter(TItemWriter::PriceTitleDeedRecord, PriceTitleDeedRecord);
  RegisterItemWriter(TItemWriter::PriceEasement, PriceEasement);
  RegisterItemWriter(TItemWriter::PriceGeneralItem, GeneralItem);
}

// ---------------------------------------------------------------- owners

void WriteOwnershipSharesOfTitleDeed(const TDataOddilu &Section, int Position, double Price) {
  // A variant run prices the same deeds again and would credit the owners a second time, so it
  // must not get past this point.
  if (PriceVariantRun || !ReportOwnerList)
    return;
  TVAIOEngine &e = Engine();
  OpenTableGetTag(Position);
  const int count = StoredListCount(e, kOwnershipShareIdent, 0);
  QVector<int> rows;
  // Rows start at 1, with the owner's id in column 1 and the share in column 0. Rows without an
  // owner are dropped beforehand, so a deed with none prints no empty table.
  for (int r = 1; r < count; ++r)
    if (!e.ReadText(kOwnershipShareIdent, QString(), 1, r).isEmpty())
      rows << r;
  if (rows.isEmpty())
    return;

  const QString number = ReadFieldText(e, TLVRozvrzeni::CisloLV);
  WriteMarkupLine(QString(), kJustified);
  WriteMarkupLine(QStringLiteral("{BVlastnické podíly pro LV č. ") + EscapeMarkupText(number) + QLatin1Char('}'),
                  AddKeepWithNext(kJustified));
  WriteMarkupLine(QString(), QByteArray());

  BeginReportTableKeepRow(Section, 2, {kShareColumnWidth}, false);
  WriteMarkupLine(QStringLiteral("Vlastnický\tvlastník\tcena podílu"), kShareRow);
  WriteMarkupLine(QStringLiteral("{Upodíl\t\t") + UnitSuffix(0, Section, true) + QStringLiteral("\t}"), QByteArray());

  double priceSum = 0;
  double shareSum = 0;
  for (int r : rows) {
    OpenTableGetTag(Position);
    const QString id = e.ReadText(kOwnershipShareIdent, QString(), 1, r);
    const auto owner =
        std::find_if(ReportOwnerList->begin(), ReportOwnerList->end(), [&](const TVlastnik &o) { return o.ID == id; });
    // A row whose owner is not in the list is left out of the table and of both sums, so the check
    // of the shares below can report the difference.
    if (owner == ReportOwnerList->end())
      continue;
    const double share = e.ReadDouble(kOwnershipShareIdent, 0, 0, r);
    const QString shareText = e.ReadText(kOwnershipShareIdent, QString(), 0, r);
    // Not rounded, only printed with two decimals. Three thirds of 1 000 000 each print as 333
    // 333.33, while the total still shows 1 000 000.00.
    const double sharePrice = Price * share;
    priceSum += sharePrice;
    shareSum += share;
    WriteMarkupLine(EscapeMarkupText(shareText) + QLatin1Char('\t') + EscapeMarkupText(owner->Jmeno) +
                        QStringLiteral("\t{B") + FormatMoney(2, sharePrice) + QLatin1Char('}'),
                    kShareRow);
    // Adds to what earlier deeds have credited and marks the owner as used; the final
    // recapitulation lists exactly the marked owners.
    owner->CenaCelkem += sharePrice;
    owner->Pouzit = true;
  }

  BeginReportTable(Section, 2, {kShareColumnWidth});
  WriteMarkupLine(QStringLiteral("{U\t}"), kTableClosing);
  WriteMarkupLine(QStringLiteral("Celkem\t{B") + FormatMoney(2, priceSum) + QStringLiteral("}\t"), kPriceLine);
  EndReportTable();
  WriteMarkupLine(QString(), kJustified);

  // Compared through FloatsDiffer because fractions such as thirds need not add up to exactly 1 in
  // binary. The table is already written at this point, so the warning does not hold back any
  // output.
  if (FloatsDiffer(shareSum, 1)) {
    OpenTableGetTag(Position);
    WarnAboutItem(QStringLiteral("součet vlastnických podílů není roven 1 !"), tzVarovani, Position);
  }
}

void WriteRecapitulationByOwners() {
  // Prints what the title deeds have credited so far and computes no prices itself. Called before
  // the deeds are priced, it finds no marked owner and writes nothing.
  if (!ReportOwnerList)
    return;
  if (std::none_of(ReportOwnerList->cbegin(), ReportOwnerList->cend(), [](const TVlastnik &o) { return o.Pouzit; }))
    return;

  WriteMarkupLine(QString(), kJustified);
  WriteMarkupLine(QStringLiteral("{BZávěrečná rekapitulace dle vlastníků}"),
                  AddKeepWithNext(QByteArrayLiteral("\\pard\\qj\\f0\\fs24 ")));
  WriteMarkupLine(QString(), QByteArrayLiteral("\\pard\\qj\\f0\\fs20 "));
  BeginReportTableKeepRow(CurrentSection(), 2, {kShareColumnWidth}, false);
  WriteMarkupLine(QStringLiteral("Vlastník\tcelková cena"), kPriceLine);
  WriteMarkupLine(QStringLiteral("{U\tpodílů ") + UnitSuffix(0, CurrentSection(), true) + QStringLiteral("\t}"),
                  QByteArray());
  // Sums the unrounded totals of the owners, so the last line may differ slightly from the sum of
  // the printed amounts.
  double sum = 0;
  for (const TVlastnik &owner : *ReportOwnerList) {
    if (!owner.Pouzit)
      continue;
    WriteMarkupLine(EscapeMarkupText(owner.Jmeno) + QStringLiteral("\t{B") + FormatMoney(2, owner.CenaCelkem) +
                        QLatin1Char('}'),
                    kPriceLine);
    sum += owner.CenaCelkem;
  }
  BeginReportTable(CurrentSection(), 2, {kShareColumnWidth});
  WriteMarkupLine(QStringLiteral("{U\t}"), kTableClosing);
  WriteMarkupLine(QStringLiteral("Celkem\t{B") + FormatMoney(2, sum) + QStringLiteral("}\t"), kPriceLine);
  EndReportTable();
  WriteMarkupLine(QString(), kJustified);
}
