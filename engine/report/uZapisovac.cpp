#include "engine/report/uZapisovac.h"

#include "decree/uSluzbyOceneni.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

#include <QHash>
#include <QIODevice>
#include <QVarLengthArray>

#include <algorithm>

QIODevice *CurrentReportStream = nullptr;
bool PageBreakWritten = false;
std::array<int, 10> ReportColourIndexes{};

const QByteArray kPageBreakParagraph = QByteArrayLiteral("\\plain\\f0\\fs20\\cf0 \\'a4\\par\r\n");

namespace {

// The codes of the mark stack; one code per group of marks that close alike.
enum TZnacky {
  zBold = 0,      // B, C, G
  zUnderline = 1, // U
  zItalic = 2,    // I
  zStrike = 3,    // S
  zColour = 4,    // M
  zSuper = 5,     // H
  zSub = 6,       // D
  zWarning = 7,   // R, Z
  zHighlight = 8, // N, P
  zSmall = 9,     // V
  zEmpty = 10,    // "}" with nothing open
};

// Index of red in the colour table of the report's RTF head.
constexpr int kRedColourIndex = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The currency word of the section whose item is written; empty outside.
QByteArray gItemCurrency;

QByteArray CurrencyWord(const QString &UnitSuffixOfCodeZero) { return ToCp1250(TrimWithNbsp(UnitSuffixOfCodeZero)); }

// The currency word stands somewhere from From to the end of the line.
bool CurrencyFollows(const QByteArray &Text, qsizetype From) {
  const QByteArray currency = gItemCurrency.isEmpty() ? CurrencyWord(UnitSuffix(0, CurrentSection())) : gItemCurrency;
  return !currency.isEmpty() && Text.indexOf(currency, From) >= 0;
}

QByteArray ColourNumber(int Slot) { return QByteArray::number(ReportColourIndexes[std::size_t(Slot)]); }

// What "}" writes for a mark; Colour becomes Remembered for the bold marks.
QByteArray ClosingText(int Code, bool InTable, int &Colour, int Remembered) {
  switch (Code) {
  case zBold:
    Colour = Remembered;
    return QByteArrayLiteral("\\b0\\cf0");
  case zUnderline:
    return InTable ? QByteArray() : QByteArrayLiteral("\\ulnone");
  case zItalic:
    return QByteArrayLiteral("\\i0");
  case zStrike:
    // Resets all character formatting to the document font.
    return QByteArrayLiteral("\\plain\\f0\\fs") + QByteArray::number(2 * DocumentFontSize);
  case zColour:
    return InTable ? QByteArray() : QByteArrayLiteral("\\cf0");
  case zSuper:
  case zSub:
    return QByteArrayLiteral("\\nosupersub");
  case zWarning:
    return QByteArrayLiteral("\\b0\\cf0");
  case zHighlight:
    return QByteArrayLiteral("\\highlight0");
  default:
    return {};
  }
}

// A character that the markup writes as it is.
bool IsPlainMarkup(char c) { return c != '\t' && c != '\r' && c != '{' && c != '}' && uchar(c) < 128; }

void AppendHexByte(QByteArray &Out, uchar Byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  const char escaped[] = {'\\', '\'', kHex[Byte >> 4], kHex[Byte & 0x0F]};
  Out.append(escaped, sizeof escaped);
}

// The same few prefixes come with every line of a report; each is scaled once
// for the document font and page width in force.
QByteArray ScaledPrefix(const QByteArray &Prefix, bool ScalePositions) {
  struct TCache {
    int FontSize = 0;
    int PageWidth = 0;
    QHash<QByteArray, QByteArray> Prefixes[2];
  };
  static TCache cache;
  const int pageWidth = ReportWindow ? ReportWindow->PageTextWidthTwips() : -1;
  if (cache.FontSize != DocumentFontSize || cache.PageWidth != pageWidth) {
    cache.FontSize = DocumentFontSize;
    cache.PageWidth = pageWidth;
    cache.Prefixes[0].clear();
    cache.Prefixes[1].clear();
  }
  QHash<QByteArray, QByteArray> &prefixes = cache.Prefixes[ScalePositions];
  if (const auto found = prefixes.constFind(Prefix); found != prefixes.cend())
    return found.value();
  QByteArray scaled = ScaleFontSizesInPrefix(Prefix);
  if (ScalePositions)
    scaled = ScaleParagraphPositions(scaled);
  // Prefixes built from data could grow it without end.
  if (prefixes.size() >= 512)
    prefixes.clear();
  prefixes.insert(Prefix, scaled);
  return scaled;
}

} // namespace

QString EscapeMarkupText(const QString &Text) {
  const auto special = [](QChar c) {
    const char16_t u = c.unicode();
    return u == u'\\' || u == u'{' || u == u'}' || u < 0x20 || u == 0x7F;
  };
  // Most names need nothing: they are handed back without a copy.
  if (std::none_of(Text.cbegin(), Text.cend(), special))
    return Text;
  QString r;
  r.reserve(Text.size() + 8);
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i].unicode();
    if (!special(Text[i])) {
      r += QChar(c);
    } else if (c == u'\\' || c == u'{' || c == u'}') {
      r += QLatin1Char('{');
      r += QChar(c);
    } else if (c == u'\r' && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n')) {
      r += QLatin1Char(' ');
      ++i;
    } else {
      // A name stays on its line and in its cell: CR would start a paragraph,
      // TAB a column, and the header code #7 a line of a header cell.
      r += QLatin1Char(' ');
    }
  }
  return r;
}

QByteArray AddKeepWithNext(const QByteArray &Prefix) {
  const qsizetype at = Prefix.indexOf("\\pard");
  if (at < 0)
    return QByteArrayLiteral("\\keepn") + Prefix;
  QByteArray r = Prefix;
  r.insert(at + 5, "\\keepn");
  return r;
}

QByteArray ScaleParagraphPositions(const QByteArray &Prefix) {
  QByteArray r = Prefix;
  for (const char *word : {"\\tx", "\\li", "\\fi"}) {
    const QByteArray w(word);
    int pos = FindRtfControlWord(w, r, 1, -1); // 1-based
    while (pos > 0) {
      const qsizetype from = pos - 1 + w.size();
      qsizetype to = from;
      while (to < r.size() && (r[to] == '-' || IsDigit(r[to])))
        ++to;
      if (to > from) {
        bool ok = false;
        const int value = r.mid(from, to - from).toInt(&ok);
        if (ok) {
          const QByteArray scaled = QByteArray::number(ScaleToPageWidth(value));
          r.replace(from, to - from, scaled);
          to = from + scaled.size();
        }
      }
      pos = FindRtfControlWord(w, r, int(to) + 1, -1);
    }
  }
  return r;
}

QByteArray ScaleFontSizesInPrefix(const QByteArray &Prefix) {
  if (DocumentFontSize == 10)
    return Prefix;
  QByteArray r = Prefix;
  qsizetype pos = r.lastIndexOf("\\fs");
  while (pos >= 0) {
    const qsizetype from = pos + 3;
    qsizetype to = from;
    while (to < r.size() && IsDigit(r[to]))
      ++to;
    if (to > from) {
      const int halfPoints = r.mid(from, to - from).toInt();
      r.replace(from, to - from, QByteArray::number(2 * ScaleForFontSize(halfPoints / 2)));
    }
    if (pos == 0)
      break;
    pos = r.lastIndexOf("\\fs", pos - 1);
  }
  return r;
}

TItemCurrencyScope::TItemCurrencyScope(const TDataOddilu &Section)
    : FGuard(gItemCurrency, CurrencyWord(UnitSuffix(0, Section))) {}

void WriteMarkupLine(const QString &Text, const QByteArray &Prefix, int Colour, QIODevice *Stream,
                     bool ScalePositions) {
  PageBreakWritten = Prefix == kPageBreakParagraph;
  QIODevice *target = Stream ? Stream : CurrentReportStream;
  if (!target || SuppressReportText)
    return;

  QByteArray prefix = ScaledPrefix(Prefix, ScalePositions);

  QByteArray text = ToCp1250(Text);
  const bool inTable = StylTabulky.RadekTabulky;
  TBunkyTabulky cells;
  if (inTable && !BeginTableLine(text, prefix, cells))
    return;
  if (!inTable && StylTabulky.PrvniSloupec > 0)
    prefix = WidenFirstTabStop(prefix, StylTabulky.PrvniSloupec);

  QByteArray out;
  out.reserve(prefix.size() + 2 * text.size() + 64);
  out += prefix;

  ApplyCzechNoBreakSpacesCp1250(text);
  text.replace("m2", "m\\super 2\\nosupersub ");
  text.replace("m3", "m\\super 3\\nosupersub ");

  int colour = Colour >= 0 ? Colour : ReportColourIndexes[rcZvyraznenyText];
  int remembered = colour;
  QVarLengthArray<int, 16> marks;
  bool pendingBlank = false;
  int cell = 0;
  int closedCells = 0;

  for (qsizetype i = 0; i < text.size(); ++i) {
    if (pendingBlank) {
      out += ' ';
      pendingBlank = false;
    }
    const char ch = text[i];
    if (ch == '\t') {
      if (inTable) {
        const QByteArray next = NextTableCell(cells, cell, closedCells);
        if (!next.isEmpty()) {
          out += next;
          pendingBlank = true;
        }
      } else {
        out += "\\tab";
        pendingBlank = true;
      }
      ++cell;
    } else if (ch == '\r') {
      out += "\\par\r\n";
    } else if (ch == '{') {
      if (i + 1 >= text.size())
        break;
      const char letter = text[++i];
      if (letter == '\\' || letter == '{' || letter == '}') {
        // An escaped character of a user's text: always the character itself.
        out += '\\';
        out += letter;
        continue;
      }
      pendingBlank = true;
      switch (letter >= 'a' && letter <= 'z' ? char(letter - 32) : letter) {
      case 'B':
        remembered = colour;
        if (CurrencyFollows(text, i))
          colour = ReportColourIndexes[rcDilciCastkaKc];
        out += "\\b\\cf" + QByteArray::number(colour);
        marks.append(zBold);
        break;
      case 'C':
        out += "\\b\\cf" + ColourNumber(rcZjistenaCena);
        marks.append(zBold);
        break;
      case 'G':
        out += "\\b\\cf" + ColourNumber(rcParagraf);
        marks.append(zBold);
        break;
      case 'U':
        if (!inTable)
          out += "\\ul";
        marks.append(zUnderline);
        break;
      case 'I':
        out += "\\i";
        marks.append(zItalic);
        break;
      case 'S':
        out += "\\strike";
        marks.append(zStrike);
        break;
      case 'M':
        if (!inTable)
          out += "\\cf" + QByteArray::number(colour);
        marks.append(zColour);
        break;
      case 'H':
        out += "\\super";
        marks.append(zSuper);
        break;
      case 'D':
        out += "\\sub";
        marks.append(zSub);
        break;
      case 'R':
        out += "\\b\\cf" + QByteArray::number(kRedColourIndex);
        marks.append(zWarning);
        break;
      case 'Z':
        out += "\\cf" + ColourNumber(rcParagraf);
        marks.append(zWarning);
        break;
      case 'N':
        out += "\\highlight" + ColourNumber(rcRadekNazvu);
        marks.append(zHighlight);
        break;
      case 'P':
        out += "\\highlight" + ColourNumber(rcRadekZjisteneCeny);
        marks.append(zHighlight);
        break;
      case 'V':
        out += "\\fs17";
        marks.append(zSmall);
        break;
      case 'E':
        // The summation sign of the Symbol font; opens nothing.
        out += "\\f1 \\'e5\\f0";
        break;
      default:
        break;
      }
    } else if (ch == '}') {
      int code = zEmpty;
      if (!marks.isEmpty()) {
        code = marks.back();
        marks.removeLast();
      }
      const QByteArray closing = ClosingText(code, inTable, colour, remembered);
      out += closing;
      pendingBlank = !closing.isEmpty();
    } else if (uchar(ch) >= 128) {
      AppendHexByte(out, uchar(ch));
    } else {
      // The whole run of such characters at once: a report is mostly them.
      qsizetype end = i + 1;
      while (end < text.size() && IsPlainMarkup(text[end]))
        ++end;
      out.append(text.constData() + i, end - i);
      i = end - 1;
    }
  }

  // Marks the line left open must not reach the following paragraphs.
  while (!marks.isEmpty()) {
    const int code = marks.back();
    marks.removeLast();
    out += ClosingText(code, inTable, colour, remembered);
  }

  if (inTable)
    out += EndTableRow(cells, closedCells);
  else
    out += "\\par\r\n";
  target->write(out);
}
