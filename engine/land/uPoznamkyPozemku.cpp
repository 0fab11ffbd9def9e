/*
 * Collects the reasons for hand-changed values while a table is printed and lists them beneath it.
 * The writer owns the list: it clears it, asks for a mark per cell, which adds the reason when it
 * is new, and finally has the list written out. Labels follow from a note's place in the list, so
 * the list must not be reordered or cleared between marking and writing. Separate helpers compare
 * an item's base price with its territory and find the limit of land deductions.
 */
#include "engine/land/uPoznamkyPozemku.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/land/uPozemkyPravidla.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZnaceni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"

namespace {

using namespace ReportNotation;

constexpr int kLetters = 26;
// A deduction of 100 % takes the whole price, so this value restricts nothing.
constexpr double kNoLimit = -100;

TVAIOEngine &Engine() { return DM->IOEngine; }

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The label of the note met for Reason, appending a note when none has it.
QString LabelFor(TSeznamPoznamky &List, const QString &Reason, QChar FirstMark) {
  for (const TPoznamkaTabulky &note : List)
    if (note.Text == Reason)
      return note.Znacka;
  // The size before the append is the 0-based index of the new note, so the first one gets
  // FirstMark itself.
  List.append({FootnoteLabel(FirstMark, int(List.size())), Reason});
  return List.last().Znacka;
}

} // namespace

void ClearFootnotes(TSeznamPoznamky &List) { List.clear(); }

QString FootnoteLabel(QChar FirstMark, int Index) {
  const char16_t first = FirstMark.unicode();
  if (first >= u'0' && first <= u'9')
    return QString::number(int(first - u'0') + Index);
  // Any other first character makes the labels count from 1.
  if (!IsAsciiLetter(first))
    return QString::number(Index + 1);
  // Bijective base 26, as lettered lists go on: z, aa, ab ... az, ba ...
  const char16_t a = first >= u'a' ? u'a' : u'A';
  int n = int(first - a) + Index + 1;
  QString label;
  while (n > 0) {
    // Taking 1 off before each division is what leaves no zero digit. From 'a', index 25 gives n =
    // 26 and "z"; index 26 gives n = 27, first "a" with n = 1 left, then another "a", so "aa".
    --n;
    label.prepend(QChar(char16_t(a + n % kLetters)));
    n /= kLetters;
  }
  return label;
}

void FootnoteForAdjustedCell(int TableAttribute, TSeznamPoznamky &List, int Row, double Value, QChar FirstMark,
                             int Column, QString &Mark) {
  Mark.clear();
  if (Value == 0)
    return;
  TVAIOEngine &engine = Engine();
  // Reasons are stored under the row's id rather than its number; the row number serves when no id
  // is stored.
  const int rowId = engine.ReadInteger(TableAttribute, Row, -1, Row);
  const QString reason = engine.ReadText(kRowNotesIdent, QString(), Column, rowId);
  // A missing reason reads as 0, which does not match because cells of 0 have already been turned
  // away.
  const double stored = engine.ReadDouble(kRowNotesIdent, 0.0, Column, rowId);
  if (FloatsDiffer(Value, stored))
    return;
  Mark = QStringLiteral("{H ") + LabelFor(List, reason, FirstMark) + QStringLiteral(")}");
}

void FootnoteForReasonText(TSeznamPoznamky &List, const QString &Text, QChar FirstMark, double Value,
                           double StoredValue, QString &Mark) {
  Mark.clear();
  if (FloatsDiffer(Value, StoredValue) || Text.isEmpty())
    return;
  Mark = QStringLiteral("{H") + LabelFor(List, Text, FirstMark) + QStringLiteral(")}");
}

void WriteFootnotes(const TSeznamPoznamky &List, const QString &Heading, bool Spaced) {
  if (List.isEmpty())
    return;
  BeginReportTable(CurrentSection(), 2, {});
  Line(Heading, kParPriceLine);
  Line(QString());
  for (const TPoznamkaTabulky &note : List) {
    // The texts are the derivations the land windows wrote, in markup.
    Line(QStringLiteral("{H") + note.Znacka + QStringLiteral(")} ") + note.Text, kParPriceLine);
    if (Spaced && !StylTabulky.RadekTabulky)
      Line(QString());
  }
  EndReportTable();
  Line(QString(), kParColumns);
}

void CheckBuildingPlotBasePrice(int Item, double ZC, const TDataOddilu &Section) {
  if (Section.ZCStavebnich == 0)
    return;
  // Both prices are meant as 2-decimal amounts, so the territory's price is rounded before the
  // comparison; otherwise a third decimal could raise the warning.
  if (FloatsDiffer(RoundToDecimals(2, TerritoryBuildingPlotBasePrice(Section)), ZC))
    WarnAboutItem(M(ZC, 2) + U(kUnitPerSquareMetre, Section) +
                      QStringLiteral(" je chybná hodnota pro ZC stavebních pozemků (neodpovídá zvolenému k.ú. a "
                                     "cenovému předpisu) !"),
                  tzChyba, Item);
}

void WarnBothSecondAdjustmentForms(int Item) {
  WarnAboutItem(QStringLiteral("SYSTEM ERROR 1000: odstavec stavebního pozemku připouští oba způsoby druhé úpravy, "
                               "použije se první z nich !"),
                tzChyba, Item);
}

// Before decree 387/2011 the limit is the whole number standing before the first percent sign of
// the text: in "max. 45 %" the scan steps back over the blank, then over 5 and 4, and returns -45.
// From that decree on it depends on the item number and the kind of area named. No percent sign,
// no digits or a number too large for int means no limit.
double MaximumLandDeductionPercent(const QString &ItemNumber, const QString &Text, const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree387of2011)) {
    qsizetype p = Text.indexOf(QLatin1Char('%'));
    if (p < 0)
      return kNoLimit;
    while (p > 0 && !IsAsciiDigit(Text.at(p - 1)))
      --p;
    const qsizetype end = p;
    while (p > 0 && IsAsciiDigit(Text.at(p - 1)))
      --p;
    if (p == end)
      return kNoLimit;
    bool ok = false;
    const int digits = Text.mid(p, end - p).toInt(&ok);
    return ok ? -double(digits) : kNoLimit;
  }

  double result = kNoLimit;
  // The leading "v " keeps the two phrases apart; without it the first would also be found inside
  // the second. If a text holds both, the later test wins.
  const QString builtUp = QStringLiteral("v zastavěném");
  const QString open = QStringLiteral("v nezastavěném");
  if (ItemNumber == QLatin1String("3.4")) {
    if (Text.contains(builtUp))
      result = -45;
    if (Text.contains(open))
      result = -65;
  }
  if (ItemNumber == QLatin1String("3.5")) {
    if (Text.contains(builtUp))
      result = -55;
    if (Text.contains(open))
      result = -75;
  }
  return result;
}
