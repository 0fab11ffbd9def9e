/*
 * Turns raw user and table texts into strings ready for the report writer. The formula function
 * puts blanks around operators; the two wrapping functions insert "\r\n" plus TABs where a line
 * grows too long. FormatIndexCharacteristicLine chains the helpers: it strips footnote marks from
 * the name, splits the roman numeral off the band, then wraps name and band as one text. Both
 * wrapping functions return their input unchanged while StylTabulky.RadekTabulky is set.
 */
#include "engine/report/uVzorce.h"

#include "engine/report/uTabulkyZpravy.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"

namespace {

constexpr QChar kNbsp(0x00A0);
constexpr QChar kTab(u'\t');

bool IsBlankOrNbsp(QChar c) { return c == u' ' || c == kNbsp; }

// An operator that takes a no-break space in front of it.
bool BindsToPrevious(QChar c) {
  switch (c.unicode()) {
  case u'(':
  case u'*':
  case u'+':
  case u'-':
  case u'/':
  case u'X':
  case u'x':
  case u'\u00d7':
    return true;
  default:
    return false;
  }
}

// An operator after which the line may break.
bool AllowsBreakAfter(QChar c) {
  switch (c.unicode()) {
  case u')':
  case u'*':
  case u'+':
  case u'-':
  case u'/':
  case u'X':
  case u'x':
  case u'\u00d7':
    return true;
  default:
    return false;
  }
}

QString LineBreak(int Indent) { return QStringLiteral("\r\n") + QString(qMax(Indent, 0), kTab); }

} // namespace

QString InsertNoBreakSpacesAroundOperators(const QString &Text) {
  QString result;
  result.reserve(Text.size() + Text.size() / 2);
  const qsizetype n = Text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = Text[i];
    // The second test looks at what was already written: after "*" a blank has just been added, so
    // "2*(3+4)" becomes "2", no-break space, "* (3", no-break space, "+ 4)" with no doubled blank
    // before "(".
    if (BindsToPrevious(c) && i > 0 && !IsBlankOrNbsp(Text[i - 1]) && !result.isEmpty() &&
        !IsBlankOrNbsp(result.back()))
      result += kNbsp;
    result += c;
    if (AllowsBreakAfter(c) && i < n - 1 && !IsBlankOrNbsp(Text[i + 1]))
      result += u' ';
  }
  return TrimText(ReplaceAsteriskWithX(ApplyDecimalSeparator(result)));
}

QString WrapTextOnce(const QString &Text, int MaxLen, int Indent) {
  if (StylTabulky.RadekTabulky)
    return Text;
  const qsizetype length = Text.size();
  if (length <= MaxLen)
    return Text;
  // The leftmost space that leaves at most MaxLen characters behind it.
  const qsizetype from = length - qsizetype(MaxLen) - 1;
  // With 12 characters and MaxLen 5 the search starts at index 6; a space found there leaves
  // exactly 5 characters behind it. The break replaces that space. Without a space the break goes
  // after the whole text.
  const qsizetype space = from < length ? Text.indexOf(u' ', qMax<qsizetype>(from, 0)) : -1;
  if (space < 0)
    return Text + LineBreak(Indent);
  return Text.left(space) + LineBreak(Indent) + Text.mid(space + 1);
}

QString WrapTextAtSeparator(const QString &Text, int MaxLen, int Indent, const QString &Separator) {
  if (StylTabulky.RadekTabulky)
    return Text;
  QString rest = TrimText(Text);
  // A zero width would never shorten the rest.
  if (MaxLen < 1)
    return rest;
  const bool hasSeparator = Separator.size() == 1;
  const QChar separator = hasSeparator ? Separator[0] : QChar();
  const QString lineBreak = LineBreak(Indent);
  QString result;
  while (!rest.isEmpty()) {
    if (rest.size() <= MaxLen) {
      result += rest;
      break;
    }
    // Searching backwards from MaxLen - 1 keeps the cut within MaxLen, and the + 1 turns "not
    // found" into 0 and leaves the separator at the line end. "a: bb cc" with MaxLen 5 gives "a:"
    // and "bb cc". The last resort cuts inside a word, so the rest always shrinks and the loop
    // ends.
    qsizetype cut = 0;
    if (hasSeparator)
      cut = rest.lastIndexOf(separator, MaxLen - 1) + 1;
    if (cut == 0)
      cut = rest.lastIndexOf(u' ', MaxLen - 1) + 1;
    if (cut == 0)
      cut = MaxLen;
    result += rest.left(cut);
    result += lineBreak;
    rest = TrimWithNbsp(rest.mid(cut));
  }
  return result;
}

bool IsRomanNumeralLabel(const QString &Text) {
  const qsizetype stop = Text.indexOf(u'.');
  const qsizetype end = stop < 0 ? Text.size() : stop;
  for (qsizetype i = 0; i < end; ++i) {
    const QChar c = Text[i];
    if (c != u'I' && c != u'V' && c != u'X')
      return false;
  }
  return true;
}

QString SplitRomanNumeralLabel(const QString &Text) {
  const qsizetype space = Text.indexOf(u' ');
  if (space >= 0) {
    const QString label = Text.left(space);
    if (IsRomanNumeralLabel(label))
      return label + kTab + Text.mid(space + 1);
  }
  // The TAB is present in both results, and FormatIndexCharacteristicLine relies on it to find the
  // text. A lone "II." has no space, so it lands here as text, not as label.
  return QString(kNbsp) + kTab + Text;
}

QString StripFootnoteMarks(const QString &Text) {
  QString s = Text;
  s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  // Longer marks go before the bare asterisk; otherwise ",**" would leave its comma behind.
  for (const QString &mark : {QStringLiteral("*)"), QStringLiteral(" a)"), QStringLiteral(" b)"), QStringLiteral(" c)"),
                              QStringLiteral(" d)"), QStringLiteral(",**"), QStringLiteral("*")})
    s.remove(mark);
  return TrimText(s);
}

QString FormatIndexCharacteristicLine(const QString &Name, const QString &BandText, int MaxLen, int Indent) {
  const QString name = StripFootnoteMarks(Name);
  const QString band = SplitRomanNumeralLabel(BandText);
  QString text = band.mid(band.indexOf(kTab) + 1);
  // A band known by its numeral alone keeps it as it is ("II.", not "iI.").
  const bool numeralOnly = !text.isEmpty() && !text.contains(u' ') && IsRomanNumeralLabel(text) &&
                           (text[0] == u'I' || text[0] == u'V' || text[0] == u'X');
  if (!numeralOnly)
    text = LowerFirstChar(text);
  // A band may start with a town's name, which keeps its capital.
  if (text.startsWith(QStringLiteral("havířov")))
    text[0] = u'H';
  const QString label = GetDelimitedField(band, 1, kTab);
  // The label is added after wrapping, so MaxLen does not count it.
  return label + kTab + WrapTextAtSeparator(name + QStringLiteral(": ") + text, MaxLen, Indent, QStringLiteral(":"));
}
