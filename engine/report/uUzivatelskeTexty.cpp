#include "engine/report/uUzivatelskeTexty.h"

#include "decree/uIdPredpisu.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZapisovac.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unRtfHlavicka.h"
#include "storage/helpers/unSystem.h"
#include "ui/rtf/uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QHash>
#include <QPaintDevice>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

QVector<QByteArray> EmbeddedTexts(256);
int EmbeddedTextCount = 0;
QByteArray PortalDeclarationC;
QByteArray PortalDeclarationD;

namespace {

constexpr int kEmbeddedTextsStep = 256;
// Where the report editor's text not yet finished by DokonciPosudek begins;
// the maximum when all of it is.
int UnfilledFrom = 0;

constexpr int kMaxTemplatePasses = 17;
// The default tab interval of rich-text controls, for an editor that sets none.
constexpr int kDefaultTabTwips = 720;
// Texts that hold placeholders of one another could otherwise double the
// report with every pass; no further pass once it has grown this much.
constexpr int kMaxTemplateGrowth = 100000;

constexpr char kMarkerHead[] = "82BA876D9D50408BAD37C132C9AEFB62";
constexpr char kMarkerTail[] = "4FEB8FBBFEF74921BE6345B16ED4D878";
constexpr char kDecreePlaceholder[] = "<%vyhlaska%>";

struct TDecreeTitle {
  int Id;
  const char *Title;
};

// The official titles of the decrees that the amendments change, and of the
// principles, letter for letter as they give them.
constexpr TDecreeTitle kDecreeTitles[] = {
    {kDecree182of1988,
     "Vyhláška ministerstva financí, cen a mezd České socialistické republiky č.\u00a0182/1988\u00a0Sb. ze "
     "dne 13.\u00a0října\u00a01988 o\u00a0cenách staveb, pozemků, trvalých porostů, úhradách za zřízení "
     "práva osobního užívání pozemků a náhradách za dočasné užívání pozemků"},
    {kDecree393of1991,
     "Vyhláška ministerstva financí České republiky č. 393/1991 Sb. ze dne 5. září 1991 o cenách staveb, pozemků, "
     "trvalých porostů, úhradách za zřízení práva osobního užívání pozemků a náhradách za dočasné užívání pozemků"},
    {kDecree178of1994,
     "Vyhláška Ministerstva financí č. 178/1994 Sb. ze dne 25. srpna 1994 o oceňování staveb, pozemků a "
     "trvalých porostů"},
    {kDecree279of1997,
     "Vyhláška Ministerstva financí č. 279/1997 Sb. ze dne 31. října 1997, kterou se provádějí některá ustanovení "
     "zákona č. 151/1997 Sb., o oceňování majetku a o změně některých zákonů (zákon o oceňování majetku)"},
    {kDecree540of2002,
     "Vyhláška č. 540/2002 Sb. ze dne 10. prosince 2002, kterou se provádějí některá ustanovení zákona č. "
     "151/1997 Sb., o oceňování majetku a o změně některých zákonů (zákon o oceňování majetku)"},
    {kDecree3of2008,
     "Vyhláška č.\u00a03/2008\u00a0Sb. ze dne 3.\u00a0ledna\u00a02008 o\u00a0provedení některých ustanovení "
     "zákona č.\u00a0151/1997\u00a0Sb., o\u00a0oceňování majetku a\u00a0o\u00a0změně některých zákonů, ve "
     "znění pozdějších předpisů, (oceňovací vyhláška)"},
    {kDecree441of2013, "Vyhláška č.\u00a0441/2013\u00a0Sb. ze dne 17.\u00a0prosince\u00a02013 k\u00a0provedení zákona "
                       "o\u00a0oceňování majetku (oceňovací vyhláška)"},
    {kPrinciples14Feb2008, "Zásady oceňování majetku státu dle ÚZSVM s platností od 14.2.2008."},
    {kPrinciples1May2008, "Zásady oceňování majetku státu dle ÚZSVM s platností od 1.5.2008."},
    {kPrinciples30Jan2009, "Zásady oceňování majetku státu dle ÚZSVM s platností od 30.1.2009."},
    {kPrinciples1Jan2010,
     "Zásady oceňování majetku státu dle ÚZSVM s platností od 30.1.2009 s použitím koeficientků Ki a Kp "
     "vyhlášky č. 460/2009 Sb."},
};

// An amendment in force is cited as the decree it changes "ve znění" every
// amendment of that decree up to it, as the amendments cite their decree.
struct TDecreeAmendment {
  int Id;
  int Amends;
  const char *Number;
};

// Each decree's amendments in the order they took effect, as the last of them
// lists the earlier ones (40/1991, 611/1992, 325/2002, 76/2007, 450/2012;
// for 441/2013 the list of 443/2016).
constexpr TDecreeAmendment kDecreeAmendments[] = {
    {kDecree316of1990, kDecree182of1988, "316/1990"}, {kDecree589of1990, kDecree182of1988, "589/1990"},
    {kDecree40of1991, kDecree182of1988, "40/1991"},   {kDecree110of1992, kDecree393of1991, "110/1992"},
    {kDecree611of1992, kDecree393of1991, "611/1992"}, {kDecree295of1995, kDecree178of1994, "295/1995"},
    {kDecree127of1999, kDecree279of1997, "127/1999"}, {kDecree173of2000, kDecree279of1997, "173/2000"},
    {kDecree338of2001, kDecree279of1997, "338/2001"}, {kDecree325of2002, kDecree279of1997, "325/2002"},
    {kDecree452of2003, kDecree540of2002, "452/2003"}, {kDecree640of2004, kDecree540of2002, "640/2004"},
    {kDecree617of2006, kDecree540of2002, "617/2006"}, {kDecree76of2007, kDecree540of2002, "76/2007"},
    {kDecree456of2008, kDecree3of2008, "456/2008"},   {kDecree460of2009, kDecree3of2008, "460/2009"},
    {kDecree364of2010, kDecree3of2008, "364/2010"},   {kDecree387of2011, kDecree3of2008, "387/2011"},
    {kDecree450of2012, kDecree3of2008, "450/2012"},   {kDecree199of2014, kDecree441of2013, "199/2014"},
    {kDecree345of2015, kDecree441of2013, "345/2015"}, {kDecree53of2016, kDecree441of2013, "53/2016"},
};

QString TitleOf(int DecreeId) {
  for (const TDecreeTitle &entry : kDecreeTitles)
    if (entry.Id == DecreeId)
      return QString::fromUtf8(entry.Title);
  return {};
}

// The decree in force as the report cites it: a decree by its title, an
// amendment as the decree it changes in the wording up to that amendment.
QString DecreeInForceTitle(int DecreeId) {
  const auto amendment = std::find_if(std::begin(kDecreeAmendments), std::end(kDecreeAmendments),
                                      [&](const TDecreeAmendment &A) { return A.Id == DecreeId; });
  if (amendment == std::end(kDecreeAmendments))
    return TitleOf(DecreeId);
  QStringList wording;
  for (auto a = std::begin(kDecreeAmendments); a != std::next(amendment); ++a)
    if (a->Amends == amendment->Amends)
      wording << QStringLiteral("vyhlášky č.\u00a0") + QString::fromLatin1(a->Number) + QStringLiteral("\u00a0Sb.");
  const QString last = wording.takeLast();
  return TitleOf(amendment->Amends) + QStringLiteral(", ve znění ") +
         (wording.isEmpty() ? last : wording.join(QStringLiteral(", ")) + QStringLiteral(" a ") + last);
}

constexpr char kMarketValuationTitle[] =
    "Odhad tržní hodnoty dle Mezinárodních oceňovacích standardů IVS (The International Valuation Standards), "
    "s\u00a0přihlédnutím ke standardu IVS\u00a01 (Oceňování na základě tržní hodnoty).";
constexpr char kAcquisitionTaxTitle[] =
    "Vyhláška č. 419/2013 Sb. k provedení zákonného opatření Senátu o dani z nabytí nemovitých věcí";
constexpr char kStatePropertyProcedureTitle[] = "Postupy při oceňování majetku státu (použita oceňovací %1)";

// A colour of a user text and how many characters carry it.
struct TZaznam {
  TColor Barva;
  int PocetVyskytu;
};

// Old page-break paragraphs (0x1E) in the current form (0xA4).
void ConvertPageBreakMarks(QByteArray &Rtf) {
  Rtf.replace('\x1E', '\xA4');
  for (qsizetype at = Rtf.indexOf("\\'1"); at >= 0; at = Rtf.indexOf("\\'1", at + 1)) {
    if (at + 3 < Rtf.size() && (Rtf[at + 3] == 'e' || Rtf[at + 3] == 'E')) {
      Rtf[at + 2] = 'a';
      Rtf[at + 3] = '4';
    }
  }
}

QString NormalizeLineBreaks(QString Text) {
  Text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return Text;
}

// A plain text as RTF in the document font.
QByteArray PlainTextToRtf(const QByteArray &Text) {
  QTextDocument document;
  document.setPlainText(NormalizeLineBreaks(FromCp1250(Text)));
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::Document);
  QTextCharFormat format;
  format.setFontFamilies({DocumentFontName});
  format.setFontPointSize(DocumentFontSize);
  cursor.mergeCharFormat(format);
  cursor.mergeBlockCharFormat(format);
  return WriteRtf(document);
}

int ReadNumberAfter(const QByteArray &Text, qsizetype &Pos) {
  int value = 0;
  while (Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9')
    value = value * 10 + (Text[Pos++] - '0');
  return value;
}

// The user's most used colour becomes the report's emphasised colour.
void RecolourEmbeddedText(QByteArray &Rtf) {
  QTextDocument document;
  ReadRtf(Rtf, document);
  QVector<TZaznam> histogram;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (!format.hasProperty(QTextFormat::ForegroundBrush))
        continue;
      const QColor colour = format.foreground().color();
      const TColor value = TColor(colour.red()) | TColor(colour.green()) << 8 | TColor(colour.blue()) << 16;
      if (value == 0)
        continue;
      auto found = std::find_if(histogram.begin(), histogram.end(), [&](const TZaznam &z) { return z.Barva == value; });
      if (found == histogram.end())
        histogram.append({value, fragment.length()});
      else
        found->PocetVyskytu += fragment.length();
    }
  }
  if (histogram.isEmpty())
    return;
  TZaznam dominant = histogram.first();
  for (const TZaznam &z : histogram)
    if (z.PocetVyskytu > dominant.PocetVyskytu)
      dominant = z;

  const qsizetype table = Rtf.indexOf("\\colortbl");
  if (table < 0)
    return;
  const qsizetype start = Rtf.indexOf(';', table);
  if (start < 0)
    return;
  const qsizetype end = Rtf.indexOf('}', start);
  for (qsizetype red = Rtf.indexOf("\\red", start); red >= 0 && (end < 0 || red < end);
       red = Rtf.indexOf("\\red", red + 1)) {
    qsizetype pos = red + 4;
    const int r = ReadNumberAfter(Rtf, pos);
    qsizetype green = Rtf.indexOf("\\green", pos);
    if (green < 0)
      return;
    pos = green + 6;
    const int g = ReadNumberAfter(Rtf, pos);
    qsizetype blue = Rtf.indexOf("\\blue", pos);
    if (blue < 0)
      return;
    pos = blue + 5;
    const int b = ReadNumberAfter(Rtf, pos);
    if (TColor(r + g * 256 + b * 65536) != dominant.Barva)
      continue;
    const qsizetype semicolon = Rtf.indexOf(';', red);
    if (semicolon < 0)
      return;
    Rtf.replace(red, semicolon - red, RtfColorTableEntry(ReportStyle.BarvaZvyraznenehoTextu));
    return;
  }
}

// Marks that push onto the converter's mark stack; E pushes nothing.
bool IsStackedMark(char Letter) {
  switch (Letter & ~0x20) {
  case 'B':
  case 'C':
  case 'G':
  case 'U':
  case 'I':
  case 'S':
  case 'M':
  case 'H':
  case 'D':
  case 'R':
  case 'Z':
  case 'N':
  case 'P':
  case 'V':
    return true;
  default:
    return false;
  }
}

// A plain user text as markup: its marks work, but it can neither write RTF
// control words nor leave a mark open for the rest of the report.
QString PlainTextAsMarkup(const QByteArray &Text) {
  QByteArray out;
  out.reserve(Text.size() + 16);
  int open = 0;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '{') {
      if (i + 1 >= Text.size())
        break; // the converter stops at a last "{"
      const char letter = Text[i + 1];
      ++i;
      // The converter drops "{" with any byte that is no mark; a backslash
      // dropped that way would unpair the doubled one behind it.
      if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) {
        out += '{';
        out += letter;
        if (IsStackedMark(letter))
          ++open;
      }
      continue;
    }
    if (c == '}') {
      if (open > 0) {
        --open;
        out += '}';
      }
      continue;
    }
    if (c == '\\')
      out += '\\';
    out += c;
  }
  out += QByteArray(open, '}');
  return FromCp1250(out);
}

} // namespace

TLayoutPause::TLayoutPause(QTextDocument &Document) : FDocument(Document), FPage(PageOf(Document)) {
  FOwn = !Of(Document) && !FPage.isNull();
  FOuter = std::exchange(Innermost, this);
  if (FOwn)
    FDocument.setPageSize(QSizeF(0, 0));
}

TLayoutPause::~TLayoutPause() {
  Innermost = FOuter;
  if (FOwn)
    FDocument.setPageSize(FPage);
}

const TLayoutPause *TLayoutPause::Of(const QTextDocument &Document) {
  for (const TLayoutPause *p = Innermost; p; p = p->FOuter)
    if (&p->FDocument == &Document)
      return p;
  return nullptr;
}

QSizeF TLayoutPause::PageOf(const QTextDocument &Document) {
  const TLayoutPause *pause = Of(Document);
  return pause ? pause->FPage : Document.pageSize();
}

namespace {

bool FindInEditor(QTextDocument &Editor, const QString &Text, int From, QTextCursor &Found) {
  if (Text.isEmpty())
    return false;
  Found = Editor.find(Text, From);
  return !Found.isNull() && Found.hasSelection();
}

// X of Line in text units. The layout measures in pixels of its paint device;
// Qt scales tab stops to the device but lays the line's start out unscaled.
qreal LayoutToTextUnits(const QTextDocument &Document, const QTextLine &Line, qreal X) {
  const QPaintDevice *device = Document.documentLayout()->paintDevice();
  if (!device || device->logicalDpiY() <= 0)
    return X;
  return Line.x() + (X - Line.x()) * kTextUnitsPerInch / device->logicalDpiY();
}

// X in text units of position InBlock of Block, a paragraph outside any
// table. Its lines break and its tabs stop by the paragraph and the page
// alone, so it is laid out by itself: laying out a long report up to it
// would cost more than the report.
qreal XInParagraph(QTextDocument &Document, const QTextBlock &Block, int InBlock) {
  QTextDocument alone;
  // A null page holds the layout back until the real page is set.
  alone.setPageSize(QSizeF(0, 0));
  alone.setDefaultFont(Document.defaultFont());
  alone.setDefaultTextOption(Document.defaultTextOption());
  alone.setIndentWidth(Document.indentWidth());
  alone.rootFrame()->setFrameFormat(Document.rootFrame()->frameFormat());
  alone.documentLayout()->setPaintDevice(Document.documentLayout()->paintDevice());
  QTextCursor into(&alone);
  into.setBlockFormat(Block.blockFormat());
  into.setBlockCharFormat(Block.charFormat());
  if (const QTextList *list = Block.textList())
    into.createList(list->format());
  QTextCursor text(Block);
  text.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  into.insertFragment(text.selection());
  // The page last: each step before it would lay the paragraph out again.
  alone.setPageSize(TLayoutPause::PageOf(Document));
  alone.documentLayout()->documentSize();
  const QTextLayout *layout = alone.firstBlock().layout();
  const QTextLine line = layout ? layout->lineForTextPosition(InBlock) : QTextLine();
  return line.isValid() ? LayoutToTextUnits(alone, line, line.cursorToX(InBlock)) : 0;
}

struct TPlaceholderPlace {
  bool InTable = false;
  bool AfterTab = false;
  qreal X = -1; // text units, whole twips
  qreal DefaultTab = TwipsToTextUnits(kDefaultTabTwips);
  QTextBlockFormat Block;
  QTextCharFormat Char;
  QTextList *List = nullptr;
};

TPlaceholderPlace ExaminePlace(QTextDocument &Editor, int Position) {
  TPlaceholderPlace place;
  QTextCursor cursor(&Editor);
  cursor.setPosition(Position);
  place.InTable = cursor.currentTable() != nullptr;
  const QTextBlock block = cursor.block();
  place.Block = block.blockFormat();
  place.List = block.textList();
  QTextCursor next(&Editor);
  next.setPosition(qMin(Position + 1, Editor.characterCount() - 1));
  place.Char = next.charFormat();

  const QString text = block.text();
  int at = Position - block.position() - 1;
  while (at >= 0 && text[at] == QLatin1Char(' '))
    --at;
  place.AfterTab = at >= 0 && text[at] == QLatin1Char('\t');
  if (Editor.defaultTextOption().tabStopDistance() > 0)
    place.DefaultTab = Editor.defaultTextOption().tabStopDistance();
  // Only a paragraph outside a table is lined up with the placeholder.
  if (place.AfterTab && !place.InTable)
    place.X = TwipsToTextUnits(TextUnitsToTwips(XInParagraph(Editor, block, Position - block.position())));
  return place;
}

QList<QTextOption::Tab> SortedTabs(QList<QTextOption::Tab> Tabs) {
  std::sort(Tabs.begin(), Tabs.end(),
            [](const QTextOption::Tab &a, const QTextOption::Tab &b) { return a.position < b.position; });
  return Tabs;
}

// The inserted paragraphs lined up with the place of the placeholder.
QByteArray AdaptToPlace(const QByteArray &Source, const TPlaceholderPlace &Place, QTextBlockFormat &FirstFormat) {
  QTextDocument document;
  ReadRtf(Source, document);

  // The stop the TAB ends on stays too: without it that TAB would run on to
  // the next default stop (a hanging indent's "–<TAB><placeholder>").
  QList<QTextOption::Tab> extra;
  for (const QTextOption::Tab &tab : Place.Block.tabPositions())
    if (!Place.AfterTab || TextUnitsToTwips(tab.position) <= TextUnitsToTwips(Place.X))
      extra.append(tab);
  if (Place.AfterTab) {
    // The editor's default stops up to X, so that the TAB in front of the
    // placeholder still ends where it did.
    const int step = qMax(1, TextUnitsToTwips(Place.DefaultTab));
    const int xTwips = TextUnitsToTwips(Place.X);
    const int last = extra.isEmpty() ? 0 : TextUnitsToTwips(extra.last().position);
    for (int d = last / step * step + step; d < xTwips; d += step)
      extra.append(QTextOption::Tab(TwipsToTextUnits(d), QTextOption::LeftTab));
  }

  bool first = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    QList<QTextOption::Tab> tabs;
    if (Place.AfterTab) {
      for (QTextOption::Tab tab : format.tabPositions()) {
        tab.position += Place.X;
        tabs.append(tab);
      }
      format.setLeftMargin(Place.X);
      // The first line continues after the TAB, further lines align at X.
      format.setTextIndent(first ? -Place.X : 0);
      if (first)
        tabs += extra;
    } else {
      tabs = format.tabPositions();
      format.setLeftMargin(Place.Block.leftMargin());
      format.setTextIndent(Place.Block.textIndent());
      tabs += extra;
    }
    format.setTabPositions(SortedTabs(tabs));
    QTextCursor(block).setBlockFormat(format);
    if (first)
      FirstFormat = format;
    first = false;
  }
  return WriteRtf(document);
}

// What of the place's format differs from the document's defaults.
void ApplyPlaceFormat(QTextDocument &Editor, int From, int To, const TPlaceholderPlace &Place) {
  if (To <= From)
    return;
  QTextCursor range(&Editor);
  range.setPosition(From);
  range.setPosition(To, QTextCursor::KeepAnchor);

  const QTextCharFormat &c = Place.Char;
  QTextCharFormat merge;
  if (c.hasProperty(QTextFormat::ForegroundBrush) && c.foreground().color() != QColor(Qt::black))
    merge.setForeground(c.foreground());
  if (c.hasProperty(QTextFormat::BackgroundBrush) && c.background().style() != Qt::NoBrush &&
      c.background().color() != QColor(Qt::white))
    merge.setBackground(c.background());
  const QString family = c.fontFamilies().toStringList().value(0);
  if (!family.isEmpty() && family.compare(DocumentFontName, Qt::CaseInsensitive) != 0)
    merge.setFontFamilies({family});
  if (c.verticalAlignment() != QTextCharFormat::AlignNormal)
    merge.setVerticalAlignment(c.verticalAlignment());
  if (c.fontPointSize() > 0 && !qFuzzyCompare(c.fontPointSize(), qreal(DocumentFontSize)))
    merge.setFontPointSize(c.fontPointSize());
  if (c.fontWeight() >= QFont::Bold)
    merge.setFontWeight(QFont::Bold);
  if (c.fontItalic())
    merge.setFontItalic(true);
  if (c.fontStrikeOut())
    merge.setFontStrikeOut(true);
  if (c.underlineStyle() != QTextCharFormat::NoUnderline)
    merge.setUnderlineStyle(c.underlineStyle());
  range.mergeCharFormat(merge);

  const Qt::Alignment alignment = Place.Block.alignment() & Qt::AlignHorizontal_Mask;
  if (Place.Block.hasProperty(QTextFormat::BlockAlignment) && alignment != Qt::AlignLeft &&
      alignment != Qt::AlignLeading) {
    QTextBlockFormat block;
    block.setAlignment(Place.Block.alignment());
    range.mergeBlockFormat(block);
  }
  if (Place.List) {
    const QTextBlock last = Editor.findBlock(To - 1);
    for (QTextBlock block = Editor.findBlock(From); block.isValid(); block = block.next()) {
      if (block.textList() != Place.List)
        Place.List->add(block);
      if (block == last)
        break;
    }
  }
}

QByteArray ProjectText(const QString &Stored) {
  QByteArray text;
  DecompressText(ToCp1250(Stored), text);
  return text;
}

QByteArray ProjectText(const QByteArray &Stored) {
  QByteArray text;
  DecompressText(Stored, text);
  return text;
}

QString TodayText() { return FormatDateText(DateToDayNumber(QDate::currentDate())); }

} // namespace

void ResetUserTextState() {
  EmbeddedTexts = QVector<QByteArray>(kEmbeddedTextsStep);
  EmbeddedTextCount = 0;
  UnfilledFrom = 0;
  PortalDeclarationC.clear();
  PortalDeclarationD.clear();
}

QString EmbeddedTextMarker(int Index) {
  return QLatin1String(kMarkerHead) + QLatin1Char(':') + QString::number(Index) + QLatin1Char(':') +
         QLatin1String(kMarkerTail);
}

void WriteUserRichText(const QByteArray &Text, bool NoLeadingParagraph) {
  if (!CurrentReportStream || SuppressReportText)
    return;
  if (!NoLeadingParagraph && !StylTabulky.RadekTabulky)
    WriteMarkupLine(QString(), QByteArray());

  QByteArray value;
  DecompressText(Text, value);
  QByteArray text, tableBytes;
  SplitTextAndTableBytes(value, text, tableBytes);
  int attachments = 0;
  if (!tableBytes.isEmpty()) {
    TVAIOEngine &scratch = DM->IOKomentar;
    scratch.ClearTable();
    scratch.SetTableSize(int(tableBytes.size()));
    std::memcpy(scratch.Table().data(), tableBytes.constData(), size_t(tableBytes.size()));
    attachments = scratch.ReadInteger(kDescriptionAttachmentsIdent, 0, 0, 0);
  }
  if (text.isEmpty() && attachments <= 0)
    return;

  const TStylTabulky saved = TStylTabulky::Kopie(StylTabulky, -1);
  StylTabulky.FormatZahlaviZapati = ScaleParagraphPositions("\\pard\\qj\\tqr\\tx8800\\f0 ");
  StylTabulky.TextZahlaviZapati = ToCp1250(QStringLiteral("jakýkoliv text..."));
  StylTabulky.SirkyBunek.clear();

  if (IsRtfText(FromCp1250(text.left(10))) || attachments > 0) {
    int lines = 0;
    if (text.isEmpty() || IsRtfTextEmpty(text, lines)) {
      for (int i = 0; i < lines - 1; ++i)
        WriteMarkupLine(QString(), QByteArray());
    } else {
      WriteMarkupLine(EmbeddedTextMarker(EmbeddedTextCount), QByteArray());
      if (EmbeddedTextCount >= EmbeddedTexts.size())
        EmbeddedTexts.resize(EmbeddedTexts.size() + kEmbeddedTextsStep);
      // A plain text that came with pictures goes in as RTF too, or its
      // marker could not be replaced.
      QByteArray rtf = IsRtfText(FromCp1250(text.left(10))) ? text : PlainTextToRtf(text);
      ConvertPageBreakMarks(rtf);
      RecolourEmbeddedText(rtf);
      EmbeddedTexts[EmbeddedTextCount++] = rtf;
    }
    StylTabulky = TStylTabulky::Kopie(saved, StylTabulky.IndexRadku);
    if (attachments > 0)
      WriteItemAttachments(DM->IOKomentar, CurrentReportStream, kDescriptionAttachmentsIdent);
  } else {
    // The blank ends the control word: a text that begins with a letter
    // would otherwise run into it.
    WriteMarkupLine(PlainTextAsMarkup(text), "\\pard ");
    WriteMarkupLine(QString(), QByteArray());
    StylTabulky = TStylTabulky::Kopie(saved, StylTabulky.IndexRadku);
  }
}

QString ValuationActTitle() {
  if (CurrentSection().Metodika != dpUredni && CurrentSection().Metodika != dpMajetekStatu)
    return {};
  const int decree = EffectiveDecreeForRegime(CurrentSection().Vyhlaska, CurrentSection().OceneniKDatu);
  if (decree < kDecree279of1997 || decree >= kFirstRegimeId)
    return {};
  QString title = QStringLiteral("Zákon č. 151/1997 Sb., o oceňování majetku a o změně některých zákonů (zákon "
                                 "o oceňování majetku)");
  // 325/2002 is the first decree to cite the act as amended (by 121/2000).
  if (decree >= kDecree325of2002)
    title += QStringLiteral(", ve znění pozdějších předpisů");
  return ApplyCzechNoBreakSpaces(title);
}

void TitulVyhlasky(QString &Title) {
  Title.clear();
  Title = DecreeInForceTitle(EffectiveDecreeForRegime(CurrentSection().Vyhlaska, CurrentSection().OceneniKDatu));
  switch (CurrentSection().Metodika) {
  case dpTrzni:
    Title = QString::fromUtf8(kMarketValuationTitle);
    break;
  case dpSmernaHodnota:
    Title = QString::fromUtf8(kAcquisitionTaxTitle);
    break;
  case dpMajetekStatu:
    if (CurrentSection().PostupUZSVM == kProcedures1Apr2010)
      Title = QString::fromUtf8(kStatePropertyProcedureTitle).arg(LowerFirstChar(Title));
    break;
  default:
    break;
  }
  Title = ApplyCzechNoBreakSpaces(Title);
}

void DokonciPosudek(QTextDocument &Editor, const QString &DecreeTitle, const QByteArray &ItemList, int From) {
  int from = From;
  for (int i = 0; i < EmbeddedTextCount && i < EmbeddedTexts.size(); ++i) {
    // Put in place already: its marker is gone.
    if (EmbeddedTexts[i].isNull())
      continue;
    QTextCursor found;
    if (!FindInEditor(Editor, EmbeddedTextMarker(i), from, found))
      continue;
    from = found.selectionStart();
    // A marker that fills its paragraph leaves it empty first, so that the
    // text's first paragraph keeps its own format (the title page's centred
    // heading) rather than taking the marker's.
    if (found.block().length() - 1 == found.selectionEnd() - found.selectionStart())
      found.removeSelectedText();
    if (!InsertRtf(EmbeddedTexts[i], found))
      found.removeSelectedText();
    EmbeddedTexts[i] = QByteArray();
  }
  VyplnSablonu(Editor, DecreeTitle, ItemList, From);
}

void MarkReportTextUnfilled(int From) { UnfilledFrom = std::min(UnfilledFrom, From); }

void LoadReportIntoWindow(QIODevice &Stream, const QString &DecreeTitle, const QByteArray &ItemList) {
  if (!ReportWindow)
    return;
  QTextDocument &editor = ReportWindow->Document();
  const TLayoutPause pause(editor);
  QTextCursor cursor(&editor);
  cursor.movePosition(QTextCursor::End);
  // Every piece ends with a paragraph mark, which the reader does not keep as
  // an empty paragraph: start the next piece in a paragraph of its own.
  if (cursor.block().length() > 1)
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  // The text before the piece is finished already, unless text was put in
  // since (the findings).
  const int from = std::min(UnfilledFrom, cursor.position());
  const qint64 position = Stream.pos();
  Stream.seek(0);
  const QByteArray rtf = Stream.readAll();
  Stream.seek(position);
  AppendRtf(rtf, editor);
  DokonciPosudek(editor, DecreeTitle, ItemList, from);
  UnfilledFrom = std::numeric_limits<int>::max();
}

namespace {

// Where a placeholder stands in a text: its first place and how often.
struct TPlaceholderSpots {
  qsizetype First = 0;
  int Count = 0;
};

// The placeholders "<%name%>" of Text, lower-cased (they are matched
// regardless of case), each with where it stands.
QHash<QString, TPlaceholderSpots> PlaceholdersInText(const QString &Text) {
  QHash<QString, TPlaceholderSpots> found;
  // Searched as plain UTF-16: Qt's search for a short Latin-1 needle costs
  // several times as much per character of a long report.
  const std::u16string_view text(reinterpret_cast<const char16_t *>(Text.utf16()), std::size_t(Text.size()));
  for (std::size_t i = text.find(u"<%"); i != text.npos; i = text.find(u"<%", i + 2)) {
    const std::size_t end = text.find(u"%>", i + 2);
    if (end == text.npos)
      break;
    const QString name = Text.mid(qsizetype(i), qsizetype(end + 2 - i)).toLower();
    TPlaceholderSpots &spots = found[name];
    if (spots.Count++ == 0)
      spots.First = qsizetype(i);
  }
  return found;
}

// The placeholders of Editor's text from position From on, each with where
// it stands.
QHash<QString, TPlaceholderSpots> PlaceholdersInText(const QTextDocument &Editor, int From) {
  if (From <= 0)
    return PlaceholdersInText(Editor.toRawText());
  QTextCursor range(const_cast<QTextDocument *>(&Editor));
  range.setPosition(From);
  range.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  QHash<QString, TPlaceholderSpots> found = PlaceholdersInText(range.selectedText());
  for (TPlaceholderSpots &spots : found)
    spots.First += range.selectionStart();
  return found;
}

// The longest placeholder of the program, "<%prohlaseniportalc%>" and the like.
constexpr int kLongestPlaceholder = 32;

// A project text that shows nothing: no letter and no picture.
bool IsEmptyText(const QByteArray &Text) {
  if (!IsRtfText(FromCp1250(Text.left(10))))
    return FromCp1250(Text).trimmed().isEmpty();
  if (Text.contains("\\pict"))
    return false;
  QTextDocument document;
  ReadRtf(Text, document);
  return document.toPlainText().trimmed().isEmpty();
}

// The placeholders of the fill whose values are empty, lower-cased. A value
// that is a frame of placeholders all empty ("LV č. ... pro obec <%obec%>")
// counts as empty too.
QSet<QString> EmptyPlaceholders(const QString &DecreeTitle, const QByteArray &ItemList) {
  QSet<QString> empty;
  QHash<QString, QList<QString>> frames;
  const auto frame = [&](const char *Placeholder, const QString &Value) {
    const QHash<QString, TPlaceholderSpots> inner = PlaceholdersInText(Value);
    if (!inner.isEmpty())
      frames.insert(QString::fromLatin1(Placeholder), inner.keys());
  };
  const auto rich = [&](const char *Placeholder, const QByteArray &Value) {
    if (IsEmptyText(Value))
      empty.insert(QString::fromLatin1(Placeholder));
    else
      frame(Placeholder, FromCp1250(Value));
  };
  const auto plain = [&](const char *Placeholder, const QString &Value) {
    if (Value.trimmed().isEmpty())
      empty.insert(QString::fromLatin1(Placeholder));
    else
      frame(Placeholder, Value);
  };
  rich("<%uvodnifotografie%>", ProjectText(IntroPhotoData));
  rich("<%listvlastnictvi%>", ProjectText(TitleDeed));
  rich("<%nemovitost%>", ProjectText(PropertyAddress));
  rich("<%vlastnik%>", ProjectText(PropertyOwner));
  rich("<%znaleckyukol%>", ProjectText(ExpertTask));
  rich("<%ucelposudku%>", ProjectText(ReportPurpose));
  rich("<%objednatel%>", ProjectText(Client));
  rich("<%zapritomnosti%>", ProjectText(PersonsPresent));
  rich("<%zhotovitel%>", ProjectText(Contractor));
  for (int i = 0; i < kUserMacroCount; ++i)
    rich(QByteArray("<%makro" + QByteArray::number(i + 1) + "%>").constData(), ProjectText(UserMacroTexts[i]));
  plain("<%cisloposudku%>", ReportNumber);
  plain("<%cislodokladu%>", InvoiceNumber);
  plain(kDecreePlaceholder, DecreeTitle);
  plain("<%zakon%>", ValuationActTitle());
  rich("<%seznampolozek%>", ItemList);
  plain("<%datumvyhotoveni%>", FormatDateText(PreparationDate));
  plain("<%ku%>", CurrentSection().NazevKU);
  plain("<%obec%>", CurrentSection().NazevObce);
  plain("<%okres%>", CurrentSection().NazevOkresu);
  plain("<%zarazenikp%>", KpAreaName);
  plain("<%datumprohlidky%>", FormatDateText(InspectionDate));
  plain("<%ocenenokedni%>", FormatDateText(CurrentSection().OceneniKDatu));
  rich("<%prohlaseniportalc%>", ProjectText(PortalDeclarationC));
  rich("<%prohlaseniportald%>", ProjectText(PortalDeclarationD));
  for (auto it = frames.cbegin(); it != frames.cend(); ++it)
    if (std::all_of(it->cbegin(), it->cend(), [&](const QString &Inner) { return empty.contains(Inner); }))
      empty.insert(it.key());
  return empty;
}

// A paragraph whose placeholders all stand for empty values would print as
// a sentence with holes ("č.", "dne za přítomnosti: ."): it is left out.
// Paragraphs of tables keep their place in the table.
void DropEmptyPlaceholderParagraphs(QTextDocument &Editor, const QSet<QString> &Empty, int From) {
  QList<int> dropped;
  for (QTextBlock block = Editor.findBlock(From); block.isValid(); block = block.next()) {
    const QString text = block.text();
    bool any = false, allEmpty = true;
    for (qsizetype i = text.indexOf(QLatin1String("<%")); i >= 0 && allEmpty;
         i = text.indexOf(QLatin1String("<%"), i + 2)) {
      const qsizetype end = text.indexOf(QLatin1String("%>"), i + 2);
      if (end < 0)
        break;
      any = true;
      allEmpty = Empty.contains(text.mid(i, end + 2 - i).toLower());
    }
    if (any && allEmpty && !QTextCursor(block).currentTable())
      dropped.append(block.blockNumber());
  }
  // From the last one back, so that the numbers of the others hold; each
  // goes with the paragraph end before it, so that its neighbours keep
  // their formats.
  for (qsizetype k = dropped.size() - 1; k >= 0; --k) {
    const QTextBlock block = Editor.findBlockByNumber(dropped[k]);
    QTextCursor cursor(&Editor);
    if (block.previous().isValid()) {
      cursor.setPosition(block.position() - 1);
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
      cursor.setPosition(block.position());
      cursor.setPosition(block.next().isValid() ? block.next().position() : block.position() + block.length() - 1,
                         QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
  }
}

} // namespace

void VyplnSablonu(QTextDocument &Editor, const QString &DecreeTitle, const QByteArray &ItemList, int From) {
  const int startSize = Editor.characterCount();
  for (int pass = 0; pass < kMaxTemplatePasses && Editor.characterCount() - startSize <= kMaxTemplateGrowth; ++pass) {
    // One scan of the text tells which placeholders stand in it; searching the
    // document for each of the forty-odd names costs most of a long report.
    QHash<QString, TPlaceholderSpots> present = PlaceholdersInText(Editor, From);
    if (present.isEmpty())
      break;
    // Judged once, on the text as it came: later passes see values half
    // filled in.
    const QSet<QString> empty = pass == 0 ? EmptyPlaceholders(DecreeTitle, ItemList) : QSet<QString>();
    if (std::any_of(present.keyBegin(), present.keyEnd(), [&](const QString &p) { return empty.contains(p); })) {
      DropEmptyPlaceholderParagraphs(Editor, empty, From);
      present = PlaceholdersInText(Editor, From);
      if (present.isEmpty())
        break;
    }
    // The first run finds where the first placeholder of the program stands;
    // nothing before it changes in the pass, so the second run, which
    // replaces, searches from there (less the length of a placeholder that
    // a replacement could complete across it). Each search stops after as
    // many as the text held: one that a value brought in is left to the next
    // pass, and no search runs on to the end of a long report for nothing.
    bool collecting = true;
    qsizetype first = -1;
    int from = From;
    bool replaced = false;
    auto known = [&](const char *Placeholder) {
      const auto it = present.constFind(QString::fromLatin1(Placeholder).toLower());
      if (it == present.cend())
        return 0;
      if (collecting && (first < 0 || it->First < first))
        first = it->First;
      return collecting ? 0 : it->Count;
    };
    auto rich = [&](const char *Placeholder, const auto &Text) {
      if (const int count = known(Placeholder))
        replaced |= ReplacePlaceholderWithText(Editor, Placeholder, Text(), from, count);
    };
    auto plain = [&](const char *Placeholder, const auto &Text) {
      if (const int count = known(Placeholder))
        replaced |= ReplaceAllInRichEdit(Editor, QLatin1String(Placeholder), Text(), from, count);
    };
    auto fill = [&] {
      rich("<%uvodnifotografie%>", [&] { return ProjectText(IntroPhotoData); });
      rich("<%listvlastnictvi%>", [&] { return ProjectText(TitleDeed); });
      rich("<%nemovitost%>", [&] { return ProjectText(PropertyAddress); });
      rich("<%vlastnik%>", [&] { return ProjectText(PropertyOwner); });
      rich("<%znaleckyukol%>", [&] { return ProjectText(ExpertTask); });
      rich("<%ucelposudku%>", [&] { return ProjectText(ReportPurpose); });
      rich("<%objednatel%>", [&] { return ProjectText(Client); });
      rich("<%zapritomnosti%>", [&] { return ProjectText(PersonsPresent); });
      rich("<%zhotovitel%>", [&] { return ProjectText(Contractor); });
      for (int i = 0; i < kUserMacroCount; ++i)
        rich(QByteArray("<%makro" + QByteArray::number(i + 1) + "%>").constData(),
             [&] { return ProjectText(UserMacroTexts[i]); });
      plain("<%cisloposudku%>", [&] { return ReportNumber; });
      plain("<%cislodokladu%>", [&] { return InvoiceNumber; });
      rich(kDecreePlaceholder, [&] { return ToCp1250(DecreeTitle); });
      plain("<%zakon%>", [&] { return ValuationActTitle(); });
      rich("<%seznampolozek%>", [&] { return ItemList; });
      plain("<%datumvyhotoveni%>", [&] { return FormatDateText(PreparationDate); });
      plain("<%datum%>", [&] { return TodayText(); });
      plain("<%valmira%>", [&] { return ProgramVersionText(); });
      plain("<%ku%>", [&] { return CurrentSection().NazevKU; });
      plain("<%obec%>", [&] { return CurrentSection().NazevObce; });
      plain("<%okres%>", [&] { return CurrentSection().NazevOkresu; });
      plain("<%zarazenikp%>", [&] { return KpAreaName; });
      plain("<%datumprohlidky%>", [&] { return FormatDateText(InspectionDate); });
      plain("<%ocenenokedni%>", [&] { return FormatDateText(CurrentSection().OceneniKDatu); });
      rich("<%prohlaseniportalc%>", [&] { return ProjectText(PortalDeclarationC); });
      rich("<%prohlaseniportald%>", [&] { return ProjectText(PortalDeclarationD); });
    };
    fill();
    if (first < 0)
      break;
    collecting = false;
    from = int(qMax<qsizetype>(From, first - kLongestPlaceholder));
    fill();
    if (!replaced)
      break;
  }
}

bool NahradZastupnyText(QTextDocument &Editor, const QByteArray &Placeholder, TVAIOEngine &Engine, int From,
                        int Limit) {
  QByteArray text;
  DecompressText(ReadFieldString(Engine, TTextovaCastRozvrzeni::Text), text);
  const int attachments = Engine.ReadInteger(kDescriptionAttachmentsIdent, 0, 0, 0);
  const QString placeholder = FromCp1250(Placeholder);
  const bool isRtf = IsRtfText(FromCp1250(text.left(10)));
  if (!isRtf && attachments <= 0 && placeholder.compare(QLatin1String(kDecreePlaceholder), Qt::CaseInsensitive) != 0)
    return ReplaceAllInRichEdit(Editor, placeholder, FromCp1250(text), From, Limit);

  QByteArray rtf = isRtf ? text : PlainTextToRtf(text);
  if (attachments > 0)
    rtf = StripDocumentEnd(rtf);
  if (rtf.isEmpty())
    BuildRtfHeader(rtf);
  ConvertPageBreakMarks(rtf);
  QByteArray source = rtf;
  if (attachments > 0) {
    QBuffer buffer(&source);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    WriteItemAttachments(Engine, &buffer, kDescriptionAttachmentsIdent);
    buffer.write("}\r\n");
  }

  bool found = false;
  int from = From;
  QTextCursor hit;
  for (int left = Limit; left > 0 && FindInEditor(Editor, placeholder, from, hit); --left) {
    found = true;
    const int p = hit.selectionStart();
    const TPlaceholderPlace place = ExaminePlace(Editor, p);
    QTextBlockFormat firstFormat;
    const QByteArray inserted = place.InTable ? source : AdaptToPlace(source, place, firstFormat);

    if (!InsertRtf(inserted, hit))
      hit.removeSelectedText();
    int n = hit.position() - p;
    if (n > 0 && Editor.characterAt(p + n - 1) == QChar::ParagraphSeparator) {
      QTextCursor end(&Editor);
      end.setPosition(p + n - 1);
      end.deleteChar();
      --n;
    }
    if (place.AfterTab && !place.InTable) {
      // The placeholder's own paragraph holds the first inserted line.
      QTextCursor first(&Editor);
      first.setPosition(p);
      QTextBlockFormat format = first.blockFormat();
      format.setLeftMargin(firstFormat.leftMargin());
      format.setTextIndent(firstFormat.textIndent());
      format.setTabPositions(firstFormat.tabPositions());
      first.setBlockFormat(format);
    }
    ApplyPlaceFormat(Editor, p, p + n, place);
    // A text part can never stand in for itself: later passes would expand it forever.
    QTextCursor range(&Editor);
    range.setPosition(p);
    range.setPosition(p + n, QTextCursor::KeepAnchor);
    if (range.selectedText().contains(placeholder, Qt::CaseInsensitive)) {
      for (QTextCursor self; FindInEditor(Editor, placeholder, p, self) && self.selectionEnd() <= p + n;) {
        n -= self.selectionEnd() - self.selectionStart();
        self.removeSelectedText();
      }
    }
    from = p + n;
  }
  return found;
}

bool ReplacePlaceholderWithText(QTextDocument &Editor, const QByteArray &Placeholder, const QByteArray &Text, int From,
                                int Limit) {
  TVAIOEngine &scratch = DM->IOKomentar;
  scratch.ClearTable();
  QByteArray text, tableBytes;
  SplitTextAndTableBytes(Text, text, tableBytes);
  if (!tableBytes.isEmpty()) {
    scratch.SetTableSize(int(tableBytes.size()));
    std::memcpy(scratch.Table().data(), tableBytes.constData(), size_t(tableBytes.size()));
  }
  scratch.WriteString(kTextPartRtfIdent, text);
  return NahradZastupnyText(Editor, Placeholder, scratch, From, Limit);
}

bool ReplaceAllInRichEdit(QTextDocument &Editor, const QString &Find, const QString &Replace, int From, int Limit) {
  QString replacement = NormalizeLineBreaks(Replace);
  // A value can never stand in for itself: later passes would expand it forever.
  if (!Find.isEmpty())
    replacement.remove(Find, Qt::CaseInsensitive);
  bool replaced = false;
  int from = From;
  QTextCursor hit;
  for (int left = Limit; left > 0 && FindInEditor(Editor, Find, from, hit); --left) {
    const int p = hit.selectionStart();
    QTextCursor at(&Editor);
    at.setPosition(p + 1);
    hit.insertText(replacement, at.charFormat());
    replaced = true;
    from = p + int(qMax(Find.size(), replacement.size()));
  }
  return replaced;
}

void ClearRichEditFormatting(QTextDocument &Editor) {
  QTextCursor cursor(&Editor);
  cursor.select(QTextCursor::Document);
  QTextCharFormat format;
  format.setForeground(QColor(Qt::black));
  format.setBackground(QColor(Qt::white));
  cursor.mergeCharFormat(format);
  cursor.clearSelection();
  Editor.clearUndoRedoStacks();
}

QByteArray StripDocumentEnd(const QByteArray &Rtf) {
  const qsizetype last = Rtf.lastIndexOf('}');
  return last < 0 ? QByteArray() : Rtf.left(last);
}
