/*
 * Writes the heading, description and justifications of a priced item, and passes warnings about
 * items to the message window. Computation procedures are described in full once and then only
 * referred to by the name of the item that has them; two registries of names carry this from item
 * to item, so ResetItemHeadingState has to clear them before a new run. Text goes to the current
 * report, and item data are read from the engine's current table, which must therefore be
 * positioned on the item first. Warnings depend on whether a report is running and on the messages
 * already held.
 */
#include "engine/report/uNadpisPolozky.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uPrevodPredpisu.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"

#include <cmath>

bool MarketValueWithoutPlots = false;
// Indexed by kind minus kFirstRegisteredKind. An entry holds the name of the item that carries the
// full description; empty means that it has not been written yet.
std::array<QString, kLastRegisteredKind - kFirstRegisteredKind + 1> PriceDerivationRegistry;
std::array<QString, kComputationBlockCount> ComputationRegistry;

namespace {

constexpr QChar kNbsp(0x00A0);
constexpr TColor kWhite = 0xFFFFFF;
constexpr char kJustificationPrefix[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";

TVAIOEngine &Engine() { return DM->IOEngine; }

// Puts the emphasised-text slot back however the heading ends.
class TEmphasisSlotGuard {
public:
  explicit TEmphasisSlotGuard(int Slot) : FSaved(ReportColourIndexes[rcZvyraznenyText]) {
    ReportColourIndexes[rcZvyraznenyText] = Slot;
  }
  ~TEmphasisSlotGuard() { ReportColourIndexes[rcZvyraznenyText] = FSaved; }
  TEmphasisSlotGuard(const TEmphasisSlotGuard &) = delete;
  TEmphasisSlotGuard &operator=(const TEmphasisSlotGuard &) = delete;

private:
  int FSaved;
};

QString CurrentItemName() { return FromCp1250(Engine().ReadString(kItemNameIdent, QByteArray())); }

QByteArray Decompressed(const QByteArray &Stored) {
  QByteArray text;
  DecompressText(Stored, text);
  return text;
}

// True tells the caller to write the full description, false that it must not. Mode 2 always
// writes and moves the entry to the latest item; mode 0 writes a sentence pointing to the earlier
// item; any other mode leaves the repeat out silently.
bool FirstUseOrRefer(QString &Entry, const QString &Wording, const QString &What, const QByteArray &Prefix) {
  if (Entry.isEmpty() || CalcDescriptionMode == 2) {
    // If both names are empty, the entry stays empty and the next use counts as the first again.
    Entry = CurrentReportItemName.isEmpty() ? CurrentItemName() : CurrentReportItemName;
    return true;
  }
  if (CalcDescriptionMode == 0) {
    // The item name is user text and is escaped; Wording and What go in as markup.
    WriteMarkupLine(Wording + What + QStringLiteral(" je uveden v ocenění položky \"") + EscapeMarkupText(Entry) +
                        QStringLiteral("\"."),
                    kJustificationPrefix);
    // The reference has its own paragraph format, so an empty line brings back the caller's.
    WriteMarkupLine(QString(), Prefix);
  }
  return false;
}

bool FirstUseOrReferKind(int Kind, const QString &Wording, const QString &What, const QByteArray &Prefix) {
  // A kind outside the registry cannot be remembered: it is always written.
  if (Kind < kFirstRegisteredKind || Kind > kLastRegisteredKind)
    return true;
  return FirstUseOrRefer(PriceDerivationRegistry[size_t(Kind - kFirstRegisteredKind)], Wording, What, Prefix);
}

} // namespace

void SetMarketValueWithoutPlots(bool Flag) { MarketValueWithoutPlots = Flag; }

// Without this a new run would refer to items of the previous one. It also drops the flag of
// SetMarketValueWithoutPlots, which must therefore be set after the reset.
void ResetItemHeadingState() {
  for (QString &entry : PriceDerivationRegistry)
    entry.clear();
  for (QString &entry : ComputationRegistry)
    entry.clear();
  MarketValueWithoutPlots = false;
}

QString PrefixNoBreakSpace(const QString &Text) { return kNbsp + Text; }

// From decree 441/2013 on the symbol is plain and Markup makes no difference.
void GetSaleabilityCoefficientSymbol(const TDataOddilu &Section, bool Markup, QString &Symbol) {
  if (IsDecreeEarlierThan(Section, kDecree441of2013))
    Symbol = Markup ? QStringLiteral("K{Dp}") : QStringLiteral("Kp");
  else
    Symbol = QStringLiteral("pp");
}

namespace {

// Id -1: a message that belongs to no item.
void WarnAboutItemById(const QString &Text, TTypZpravy Kind, int Id) {
  // Outside a running report, or while its text is suppressed, the warning is dropped;
  // WarnAboutItemAlways is the way round this.
  if (!ReportRunning || SuppressReportText)
    return;
  QString prefix;
  GetItemMessagePrefix(prefix);
  if (OknoZpravy)
    OknoZpravy->PridejZpravu(Id, prefix + Text, Kind);
}

// The message about the item at Position, named as the current table names it.
TZprava ItemMessage(const QString &Text, TTypZpravy Kind, int Position) {
  // The prefix belongs to the message before it is compared, because the messages already held
  // were stored with theirs.
  QString prefix;
  GetItemMessagePrefix(prefix);
  return {Position < 0 ? -1 : Engine().ReadTableID(Position), prefix + Text, Kind};
}

// Only the group of the latest heading counts: the same finding of an
// earlier run must not stand in for this one.
bool HeldSinceLatestHeading(const TZprava &Message) {
  const TZpravy &zpravy = OknoZpravy->Zpravy();
  // Searches from the newest message back and stops at the first heading met. With no heading in
  // the list, all messages are compared.
  for (qsizetype i = zpravy.size() - 1; i >= 0 && zpravy[i].Typ != tzTitulek; --i)
    if (zpravy[i] == Message)
      return true;
  return false;
}

} // namespace

void WarnAboutItem(const QString &Text, TTypZpravy Kind, int Position) {
  WarnAboutItemById(Text, Kind, Position < 0 ? -1 : Engine().ReadTableID(Position));
}

void WarnAboutCurrentItem(const QString &Text, TTypZpravy Kind) { WarnAboutItemById(Text, Kind, Engine().TableID()); }

void WarnAboutItemAlways(const QString &Text, TTypZpravy Kind, int Position) {
  // In a report that writes text this is the ordinary warning, without a search for duplicates.
  if (ReportRunning && !SuppressReportText) {
    WarnAboutItem(Text, Kind, Position);
    return;
  }
  if (!OknoZpravy)
    return;
  const TZprava zprava = ItemMessage(Text, Kind, Position);
  // Outside a report the same check can run again and again; without this test each run would add
  // the same message.
  if (HeldSinceLatestHeading(zprava))
    return;
  OknoZpravy->PridejZpravu(zprava.IDPolozky, zprava.Zprava, zprava.Typ);
  // No report is writing here, so the window is refreshed at once.
  OknoZpravy->AktualizujZpravy();
}

// Unlike WarnAboutItemAlways it stays silent outside a report; within one, it adds a finding once
// per heading group.
void WarnAboutItemOnce(const QString &Text, TTypZpravy Kind, int Position) {
  if (!ReportRunning || SuppressReportText || !OknoZpravy)
    return;
  const TZprava zprava = ItemMessage(Text, Kind, Position);
  if (!HeldSinceLatestHeading(zprava))
    OknoZpravy->PridejZpravu(zprava.IDPolozky, zprava.Zprava, zprava.Typ);
}

void InstallDecreeDataWarning() {
  // The decree lookups run on the table of the item being priced.
  DecreeDataWarning = [](const QString &Message) { WarnAboutCurrentItem(Message, tzVarovani); };
  // The notes of copied or pasted items converted to the decree of their section.
  PoznamkaPrevodu = [](const TPoznamkaPrevodu &Note) {
    // The window is looked up when the note arrives, so the hooks may be installed before it
    // exists. The note brings its own item ID, gets no prefix and does not depend on a running
    // report.
    if (OknoZpravy)
      OknoZpravy->PridejZpravu(Note.IDPolozky, Note.Zprava, TTypZpravy(Note.Typ));
  };
}

namespace {

void WriteHeading(bool OnNewPage, const QString &Prefix, bool Nested) {
  // Skipped when a page break has just been written, which would otherwise leave an empty page.
  if (OnNewPage && !PageBreakWritten)
    WriteMarkupLine(QString(), kPageBreakParagraph);

  TVAIOEngine &engine = Engine();
  const QString name = FromCp1250(engine.ReadString(kItemNameIdent));
  const QByteArray description = engine.ReadString(kItemDescriptionIdent);

  WriteMarkupLine(QString(), "\\pard");
  // WriteNextItemHeading works for one item only: clearing it leaves out the next heading line,
  // while the description and attachments still follow, and it is set again below.
  if (WriteNextItemHeading) {
    // Gives emphasised text the colour of the title. The guard must live until the line is
    // written; the end of this block restores the slot.
    TEmphasisSlotGuard slot(ReportColourIndexes[rcNazev]);
    // On a white title row the name is underlined. Otherwise the closing tab carries the marked
    // span on to the right tab at 8800.
    const bool underlined = ReportStyle.BarvaRadkuNazvu == kWhite;
    const QString open = underlined ? QStringLiteral("{B{U") : QStringLiteral("{B{N");
    const QString close = underlined ? QStringLiteral("}}") : QStringLiteral("\t}}");
    // A top-level item gets 12 points and style 2, a nested or deeper one 10 points and style 3.
    const QByteArray prefix = PricingDepth == 1 && !Nested ? AddKeepWithNext("\\pard\\qj\\f0\\fs24\\tqr\\tx8800\\s2 ")
                                                           : AddKeepWithNext("\\pard\\qj\\f0\\fs20\\tqr\\tx8800\\s3 ");
    WriteMarkupLine(open + Prefix + EscapeMarkupText(name) + close, prefix);
  }
  WriteNextItemHeading = true;

  WriteMarkupLine(QString(), AddKeepWithNext("\\pard\\qj\\f0\\fs20 "));
  WriteUserRichText(Decompressed(description), true);
  WriteItemAttachments(engine, CurrentReportStream, kDescriptionAttachmentsIdent);
}

} // namespace

void WriteItemHeading(const TDataOddilu &Section, const QString &Prefix, bool Nested) {
  WriteHeading(Section.PolozkaNaNoveStrance, Prefix, Nested);
}

void WriteBasePriceJustification(double Coefficient) {
  TVAIOEngine &engine = Engine();
  const bool adjusted = FloatsDiffer(Coefficient, 1.0);
  // The text field read as a boolean tells whether a justification is stored; with the default of
  // true, a missing field does not call for one. A coefficient of 1 without a text writes nothing
  // at all, while a stored text is printed even for a coefficient of 1.
  const bool hasText = engine.ReadBoolean(kBasePriceJustificationIdent, true);
  if (!adjusted && !hasText)
    return;
  WriteMarkupLine(QString(), "\\pard");
  WriteMarkupLine(QStringLiteral("{BZdůvodnění úpravy základní ceny ZC}"), QByteArray());
  if (hasText)
    WriteUserRichText(Decompressed(engine.ReadString(kBasePriceJustificationIdent, QByteArray())), false);
  WriteItemAttachments(engine, CurrentReportStream, kBasePriceJustificationAttachmentsIdent);
  // Attachments alone do not count as a justification: the demand still appears after them.
  if (adjusted && !hasText)
    WriteMarkupLine(QStringLiteral("\r{R! Úpravu základní ceny ZC je nutné zdůvodnit !}\r"), QByteArray());
}

// Takes no coefficient to test, so the heading is always written, followed by the text or by the
// demand for it.
void WriteObjectivisationJustification() {
  TVAIOEngine &engine = Engine();
  WriteMarkupLine(QString(), "\\pard");
  WriteMarkupLine(QStringLiteral("{BZdůvodnění použití objektivizačních koeficientů a vah}"), kJustificationPrefix);
  const bool hasText = engine.ReadBoolean(kObjectivisationJustificationIdent, true);
  if (hasText)
    WriteUserRichText(Decompressed(engine.ReadString(kObjectivisationJustificationIdent, QByteArray())), false);
  WriteItemAttachments(engine, CurrentReportStream, kObjectivisationJustificationAttachmentsIdent);
  if (!hasText)
    WriteMarkupLine(QStringLiteral("\r{R! Použití objektivizačních koeficientů a vah je nutné zdůvodnit !}\r"),
                    QByteArray());
}

bool FirstUseOrReferPriceDerivation(int Kind, const QString &What, const QByteArray &Prefix) {
  return FirstUseOrReferKind(Kind, QStringLiteral("Postup zjištění ceny "), What, Prefix);
}

// Shares its registry with FirstUseOrReferPriceDerivation: a kind described by either one is only
// referred to by the other.
bool FirstUseOrReferValueEstimate(int Kind, const QString &What, const QByteArray &Prefix) {
  return FirstUseOrReferKind(Kind, QStringLiteral("Postup odhadu hodnoty "), What, Prefix);
}

bool FirstUseOrReferComputation(int Block, const QString &What, const QByteArray &Prefix) {
  // A block outside the registry cannot be remembered, so it is written in full each time.
  if (Block >= kComputationBlockCount || Block < 0)
    return true;
  return FirstUseOrRefer(ComputationRegistry[size_t(Block)], QStringLiteral("Postup výpočtu "), What, Prefix);
}

int GetAgeFromYearOrAge(const TDataOddilu &Section, double Value) {
  // Up to 999 the value is an age and goes to the overload that takes the valuation date; above
  // that it is a year of construction.
  if (!(Value > 999))
    return GetAgeFromYearOrAge(Value, Section.OceneniKDatu);
  const int year = DayNumberToDate(Section.OceneniKDatu).year();
  // Whole calendar years are subtracted: 1985 valued in 2014 gives 29, whatever the day. A year
  // after the valuation gives 0 instead of a negative age.
  const double age = std::trunc(year - RoundToDecimals(0, Value));
  return age < 0 ? 0 : int(age);
}

void FormatBuildingAge(const TDataOddilu &Section, const QString &Label, QString &Text, double Value) {
  const int age = GetAgeFromYearOrAge(Section, Value);
  Text = QStringLiteral("{B") + QString::number(age) + QLatin1Char('}') + YearsWordCz(age);
  // The limit must match the one in GetAgeFromYearOrAge. A year, say 1985 with an empty label,
  // adds "(stavba z roku 1985)" after the age; an age entered directly, such as 30, stands alone.
  if (Value > 999) {
    const QString built = Label.isEmpty() ? QStringLiteral("stavba z roku") : Label + QStringLiteral(" z roku");
    Text += QStringLiteral(" (") + built + QLatin1Char(' ') + QString::number(qint64(RoundToDecimals(0, Value))) +
            QLatin1Char(')');
  }
}
