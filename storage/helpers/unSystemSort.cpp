/*
 * Orders item names and labels, and edits RTF bytes, colour lists and stored texts in place. Names
 * are cut into tokens of digits, letters or one repeated sign, and the first differing pair
 * decides; the name list sorts and searches through that same comparison, so its binary search is
 * valid only while the list is in that order. The RTF functions pass 1-based positions to one
 * another: a search yields a position, and the read and replace functions then work on the number
 * behind the word there.
 */
#include "storage/helpers/unSystem.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// Ordered as the Czech collation orders them, so that tokens of different
// classes compare the same way whatever their contents.
enum TCharClass { ccOther, ccDigit, ccLetter };

TCharClass ClassOf(QChar c) {
  if (c.isDigit())
    return ccDigit;
  if (c.isLetter())
    return ccLetter;
  return ccOther;
}

// Signs outside both classes join only with their own repetition: "((" is one token, "()" is two.
bool SameClass(QChar a, QChar b) {
  if (a == b)
    return true;
  const TCharClass ca = ClassOf(a);
  return ca != ccOther && ca == ClassOf(b);
}

// An empty view means the end of the string, since at least one character is taken otherwise.
QStringView ReadToken(const QString &s, qsizetype &p) {
  if (p >= s.size())
    return {};
  const qsizetype start = p;
  const QChar first = s[p++];
  while (p < s.size() && SameClass(first, s[p]))
    ++p;
  const QStringView token = QStringView(s).sliced(start, p - start);
  // One separator after a token is dropped, so "1.2" and "1-2" compare equal, as do "1." and "1".
  // A second separator in a row becomes a token of its own.
  if (p < s.size() && (s[p] == QLatin1Char('-') || s[p] == QLatin1Char('.') || s[p] == QLatin1Char('/')))
    ++p;
  return token;
}

// By value at any length, so that long runs keep the order transitive.
int CompareDigitRuns(QStringView a, QStringView b) {
  auto skipZeros = [](QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && s[i].digitValue() == 0)
      ++i;
    return s.sliced(i);
  };
  a = skipZeros(a);
  b = skipZeros(b);
  // Without leading zeros the longer run is the larger number: "10" beats "9", and "007" equals
  // "7".
  if (a.size() != b.size())
    return a.size() < b.size() ? -1 : 1;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const int da = a[i].digitValue();
    const int db = b[i].digitValue();
    if (da != db)
      return da < db ? -1 : 1;
  }
  return 0;
}

} // namespace

// The program's users are Czech; the order must not depend on the machine's locale.
const QCollator &CzechCollator() {
  // Built once per thread at the first call; the reference must not be kept beyond the life of
  // that thread.
  thread_local const QCollator collator = [] {
    QCollator c{QLocale(QLocale::Czech, QLocale::Czechia)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}

namespace {

int CompareTokens(QStringView a, QStringView b) {
  // A string that runs out first sorts first, so "2" comes before "2.1"; two empty tokens are
  // equal.
  if (a.isEmpty() || b.isEmpty())
    return int(!a.isEmpty()) - int(!b.isEmpty());
  const TCharClass ca = ClassOf(a[0]);
  const TCharClass cb = ClassOf(b[0]);
  if (ca != cb)
    return ca < cb ? -1 : 1;
  if (ca == ccDigit)
    return CompareDigitRuns(a, b);
  const int c = CzechCollator().compare(a, b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool ToInt32(QStringView s, int &value) {
  // Ten digits hold the largest int, and they cannot overflow the 64-bit sum, so the range check
  // can wait until the end.
  if (s.isEmpty() || s.size() > 10)
    return false;
  qint64 v = 0;
  for (QChar c : s) {
    if (c.unicode() < u'0' || c.unicode() > u'9')
      return false;
    v = v * 10 + (c.unicode() - u'0');
  }
  if (v > std::numeric_limits<int>::max())
    return false;
  value = int(v);
  return true;
}

// The character after the word is not examined, so "\cell" also matches at "\cellx";
// FindRtfControlWord makes that distinction.
bool HasWordAt(const QByteArray &word, const QByteArray &text, int pos) {
  return pos >= 1 && qsizetype(pos) - 1 + word.size() <= text.size() &&
         QByteArrayView(text).sliced(pos - 1, word.size()) == QByteArrayView(word);
}

// The run of '-' and digits that starts at the 0-based From.
qsizetype NumberRunEnd(const QByteArray &text, qsizetype from) {
  while (from < text.size() && (text[from] == '-' || IsAsciiDigit(text[from])))
    ++from;
  return from;
}

// Values as the colour dialog keeps them: "Name=Value" lines, names without regard to case.
qsizetype IndexOfName(const QStringList &list, const QString &name) {
  for (qsizetype i = 0; i < list.size(); ++i) {
    const qsizetype eq = list[i].indexOf(QLatin1Char('='));
    if (eq >= 0 && QStringView(list[i]).left(eq).compare(name, Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

// A missing name and an empty value both give an empty string.
QString ValueOf(const QStringList &list, const QString &name) {
  const qsizetype i = IndexOfName(list, name);
  return i < 0 ? QString() : list[i].mid(list[i].indexOf(QLatin1Char('=')) + 1);
}

void SetValue(QStringList &list, const QString &name, const QString &value) {
  const qsizetype i = IndexOfName(list, name);
  if (i < 0)
    list.append(name + QLatin1Char('=') + value);
  else
    list[i] = name + QLatin1Char('=') + value;
}

} // namespace

// Example: "2.10" against "2.9" finds 2 equal to 2, then 10 above 9, and returns 1.
int NaturalCompare(const QString &s1, const QString &s2) {
  qsizetype p1 = 0;
  qsizetype p2 = 0;
  int result = 0;
  QStringView t1;
  QStringView t2;
  do {
    t1 = ReadToken(s1, p1);
    t2 = ReadToken(s2, p2);
    result = CompareTokens(t1, t2);
  } while (result == 0 && !t1.isEmpty() && !t2.isEmpty());
  return result;
}

// ---------------------------------------------------------------------------

int TSeznamNazvu::CompareStrings(const QString &s1, const QString &s2) const { return NaturalCompare(s1, s2); }

QStringList TSeznamNazvu::Texts() const {
  QStringList texts;
  texts.reserve(FItems.size());
  for (const TItem &item : FItems)
    texts.append(item.Text);
  return texts;
}

int TSeznamNazvu::AddObject(const QString &s, int object) {
  int index = Count();
  // Find must run before the duplicate test because it also sets the insertion place. Under
  // dupIgnore the existing entry keeps its own object and the new one is dropped; under dupAccept
  // the new entry goes in front of its equals. An unsorted list just appends.
  if (FSorted && Find(s, index) && Duplicates == dupIgnore)
    return index;
  FItems.insert(index, TItem{s, object});
  return index;
}

bool TSeznamNazvu::Find(const QString &s, int &index) const {
  int low = 0;
  int high = Count();
  // Names before low are less than s, names from high on are not. The loop therefore ends at the
  // first of several equal names, and index is set even when nothing matches.
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (CompareStrings(FItems[mid].Text, s) < 0)
      low = mid + 1;
    else
      high = mid;
  }
  index = low;
  return low < Count() && CompareStrings(FItems[low].Text, s) == 0;
}

int TSeznamNazvu::IndexOf(const QString &s) const {
  if (FSorted) {
    int index = 0;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(FItems[i].Text, s) == 0)
      return i;
  return -1;
}

int TSeznamNazvu::IndexOfObject(int object) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[i].Object == object)
      return i;
  return -1;
}

void TSeznamNazvu::Sort() {
  // Stable, so names that compare equal keep their order. FSorted is left as it was.
  std::stable_sort(FItems.begin(), FItems.end(),
                   [this](const TItem &a, const TItem &b) { return CompareStrings(a.Text, b.Text) < 0; });
}

void TSeznamNazvu::SetSorted(bool sorted) {
  // A list already marked sorted is not sorted again; switching the mark off leaves the order as
  // it is.
  if (sorted && !FSorted)
    Sort();
  FSorted = sorted;
}

// ---------------------------------------------------------------------------

QString NextOrderLabel(const QString &last, bool subLevel) {
  if (last.isEmpty())
    return QStringLiteral("1");
  auto isSuffix = [](QChar c) {
    return c == QLatin1Char(')') || c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char(']');
  };
  // The label is split into prefix, last token and closing signs: "1.9)" gives "1.", "9" and ")",
  // and so "1.10)".
  qsizetype end = last.size();
  while (end > 0 && isSuffix(last[end - 1]))
    --end;
  if (end == 0)
    return {};
  const QString suffix = last.mid(end);
  const QChar kind = last[end - 1];
  qsizetype start = end - 1;
  while (start > 0 && SameClass(kind, last[start - 1]))
    --start;
  const QString prefix = last.left(start);
  QString token = last.mid(start, end - start);
  if (subLevel)
    return prefix + token + QStringLiteral(".1") + suffix;
  int n = 0;
  // Leading zeros are lost here: "09" becomes "10". The sum is 64-bit so that the largest int can
  // still be raised.
  if (ToInt32(token, n))
    return prefix + QString::number(qint64(n) + 1) + suffix;
  // One or two characters advance by the last one, "ab" to "ac"; after z a digit is appended, "z)"
  // to "z1)". Longer tokens have no successor.
  if (token.size() <= 2) {
    const char16_t c = token.back().unicode();
    if (c == u'Z' || c == u'z')
      token += QLatin1Char('1');
    else
      token.back() = QChar(char16_t(c + 1));
    return prefix + token + suffix;
  }
  return {};
}

// ---------------------------------------------------------------------------

int FindRtfControlWord(const QByteArray &word, const QByteArray &text, int fromPos, int toPos) {
  const int length = int(text.size());
  if (fromPos < 1)
    fromPos = 1;
  if (toPos < 0 || toPos > length)
    toPos = length;
  const int wordLength = int(word.size());
  // Straight to each occurrence: whole reports are searched this way.
  const QByteArrayView within = QByteArrayView(text).first(toPos);
  for (int i = fromPos; i <= toPos - wordLength + 1; ++i) {
    const qsizetype at = within.indexOf(QByteArrayView(word), i - 1);
    if (at < 0)
      return 0;
    i = int(at) + 1;
    // A backslash in front means this one is the second half of an escaped backslash, not the
    // start of a control word.
    if (i > 1 && text[i - 2] == '\\')
      continue;
    const int after = i + wordLength; // 1-based
    // A lower-case letter here means a longer word. Searching "\b" in "\blue1\b1" skips position 1
    // and returns 7. The test looks past toPos on purpose of the whole text, not just the searched
    // range.
    if (after <= length && text[after - 1] >= 'a' && text[after - 1] <= 'z')
      continue;
    return i;
  }
  return 0;
}

int ReadRtfControlWordValue(const QByteArray &word, const QByteArray &text, int &pos) {
  if (!HasWordAt(word, text, pos))
    return 0;
  const qsizetype from = pos - 1 + word.size();
  const qsizetype to = NumberRunEnd(text, from);
  int value = 0;
  const char *first = text.constData() + from;
  const char *last = text.constData() + to;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // A run such as "5-3", a missing number or one too large for int counts as 0, yet pos still
  // moves past the whole run: "\fs24" at 1 gives 24 and pos 6.
  if (ec != std::errc() || ptr != last)
    value = 0;
  pos = int(to) + 1;
  return value;
}

// Takes pos by value, so the caller's position stays put.
int RtfControlWordValueAt(const QByteArray &word, const QByteArray &text, int pos) {
  return ReadRtfControlWordValue(word, text, pos);
}

void ReplaceRtfControlWordValue(const QByteArray &word, QByteArray &text, int pos, int value) {
  if (!HasWordAt(word, text, pos))
    return;
  const qsizetype from = pos - 1 + word.size();
  // With no number present the replaced range is empty and the value is inserted: "\fs" becomes
  // "\fs30".
  text.replace(from, NumberRunEnd(text, from) - from, QByteArray::number(value));
}

QByteArray RtfColorTableEntry(TColor color) {
  // Red is the lowest byte: 0x0080FF gives "\red255\green128\blue0".
  return QByteArray(rtfRed) + QByteArray::number(color & 0xFF) + rtfGreen + QByteArray::number((color >> 8) & 0xFF) +
         rtfBlue + QByteArray::number((color >> 16) & 0xFF);
}

void AddCustomColor(QStringList &customColors, TColor color) {
  if (std::find(std::begin(BasicDialogColors), std::end(BasicDialogColors), color) != std::end(BasicDialogColors))
    return;
  const QString hex = QString::number(color, 16).toUpper().rightJustified(6, QLatin1Char('0'));
  if (customColors.join(QStringLiteral("\r\n")).contains(hex))
    return;
  for (char letter = 'A'; letter <= 'P'; ++letter) {
    const QString name = QStringLiteral("Color") + QLatin1Char(letter);
    const QString value = ValueOf(customColors, name);
    // Black can mark a free slot because it is a basic colour and has already been turned away
    // above.
    if (value.isEmpty() || value == QLatin1String("000000") || value == QLatin1String("FFFFFFFF")) {
      SetValue(customColors, name, hex);
      return;
    }
  }
  // With all sixteen slots taken, the last one is overwritten.
  SetValue(customColors, QStringLiteral("ColorP"), hex);
}

void SplitTextAndTableBytes(const QByteArray &s, QByteArray &text, QByteArray &tableBytes) {
  // The explicit length is needed because the marker begins with a zero byte, which would end a C
  // string at once. The first marker splits; a later one stays in the table bytes.
  const qsizetype at = s.indexOf(QByteArrayView(AttachedTableMarker, AttachedTableMarkerLength));
  if (at < 0) {
    // Text is assigned before the clearing, since s may be tableBytes itself.
    text = s;
    tableBytes.clear();
    return;
  }
  // Copies first: S may be Text or TableBytes itself.
  const QByteArray before = s.left(at);
  const QByteArray after = s.mid(at + AttachedTableMarkerLength);
  text = before;
  tableBytes = after;
}
