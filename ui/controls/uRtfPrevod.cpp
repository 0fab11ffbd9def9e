/*
 * Rewrites RTF while it streams in chunks, between the editor's form and a printable document.
 * TRtfConversion gathers the chunks in FData. A write waits until BodyStart finds the first body
 * text, lets RewriteDocumentStart merge the header and footer tables and set the page once, and
 * then passes the text through ConvertBody; a read goes through ConvertRead. Bytes that may begin
 * an unfinished word stay in FData for the next call or the Finish method. All of this depends on
 * PureRtfEditor: while it is null, the convert methods return their input unchanged.
 */
#include "ui/controls/uRtfPrevod.h"

#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"

TRichEditEx *PureRtfEditor = nullptr;

// Keeps the editor registered before, so that nested guards work like a stack; they must be
// destroyed in reverse order, or an outdated editor stays registered.
TPureRtfRegistration::TPureRtfRegistration(TRichEditEx *editor) : FPrevious(PureRtfEditor) { PureRtfEditor = editor; }

TPureRtfRegistration::~TPureRtfRegistration() { PureRtfEditor = FPrevious; }

namespace RtfPrevod {
namespace {

const QByteArray kPicwgoal = "\\picwgoal";
const QByteArray kPichgoal = "\\pichgoal";
const QByteArray kPicw = "\\picw";
const QByteArray kPich = "\\pich";
const QByteArray kPage = "\\page";
const QByteArray kPageBreakLine = "\\'a4\\par";
const QByteArray kWmetafile = "\\wmetafile";
const QByteArray kHighlight = "\\highlight";
const QByteArray kChcbpat = "\\chcbpat";
const QByteArray kProtect0 = "\\protect0";
const QByteArray kProtect = "\\protect";
const QByteArray kFonttbl = "\\fonttbl";
const QByteArray kColortbl = "\\colortbl";

char At(const QByteArray &s, int pos) { return s[pos - 1]; } // 1-based

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A control word with its number: the match must not continue with a digit
// either (so that "\f1" is not found inside "\f12").
int FindNumberedWord(const QByteArray &word, const QByteArray &s, int from) {
  int pos = FindRtfControlWord(word, s, from, -1);
  while (pos > 0) {
    const int after = pos + int(word.size());
    if (after > s.size() || !IsDigit(At(s, after)))
      return pos;
    pos = FindRtfControlWord(word, s, pos + 1, -1);
  }
  return 0;
}

// Replaces every control word Word (not followed by a lower-case letter) in S by Replacement.
void ReplaceWord(QByteArray &s, const QByteArray &word, const QByteArray &replacement) {
  int pos = FindRtfControlWord(word, s, 1, -1);
  while (pos > 0) {
    s.replace(pos - 1, word.size(), replacement);
    pos = FindRtfControlWord(word, s, pos + int(replacement.size()), -1);
  }
}

// Replaces Text case-insensitively; all occurrences or the first only.
void ReplaceText(QByteArray &s, const QByteArray &text, const QByteArray &replacement, bool all) {
  const QByteArray lower = text.toLower();
  qsizetype from = 0;
  for (;;) {
    // Lower-casing bytes keeps the length, so a position found in the copy is valid in s.
    const qsizetype pos = s.toLower().indexOf(lower, from);
    if (pos < 0)
      return;
    s.replace(pos, text.size(), replacement);
    if (!all)
      return;
    from = pos + replacement.size();
  }
}

// The table group that Word opens: its start (the "{", 1-based) and end (its "}").
bool TableGroup(const QByteArray &s, const QByteArray &word, int &groupStart, int &groupEnd, int &contentStart,
                int &contentEnd) {
  // For "{\fonttbl{\f0 A;}}" the word is at 2, the content runs from 10 to 17 and the group from 1
  // to 18. An empty content gives contentEnd = contentStart - 1.
  const int pos = FindRtfControlWord(word, s, 1, -1);
  if (pos == 0)
    return false;
  contentStart = pos + int(word.size());
  contentEnd = GroupEnd(s, contentStart); // last character of the content
  if (contentEnd == 0)
    return false;
  groupEnd = contentEnd + 1;
  groupStart = pos;
  while (groupStart > 1 && At(s, groupStart) != '{')
    --groupStart;
  return At(s, groupStart) == '{';
}

// The decimal digits that end Text (blanks at its end skipped).
QByteArray TrailingDigits(const QByteArray &text) {
  qsizetype end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\r' || text[end - 1] == '\n'))
    --end;
  qsizetype begin = end;
  while (begin > 0 && IsDigit(text[begin - 1]))
    --begin;
  return text.mid(begin, end - begin);
}

} // namespace

// Counts braces from the given position; the first closing brace not opened since then ends the
// surrounding group, and the position before it is returned. In "{\b{x}y}" a start at 4 gives 7.
// The result is 0 while that brace has not arrived.
int GroupEnd(const QByteArray &s, int from) {
  int depth = 0;
  for (int i = qMax(from, 1); i <= s.size(); ++i) {
    const char c = At(s, i);
    if (c == '{')
      ++depth;
    else if (c == '}') {
      --depth;
      if (depth < 0)
        return i - 1;
    }
  }
  return 0;
}

// Goes to the second opening brace, skips the groups from there on and returns the first character
// outside them that is no line break. In "{\rtf1{\fonttbl{\f0 A;}}\pard x}" this is the backslash
// of \pard. The result 0 tells ConvertWriteStream to wait for more bytes.
int BodyStart(const QByteArray &s) {
  const qsizetype first = s.indexOf('{');
  if (first < 0)
    return 0;
  const qsizetype second = s.indexOf('{', first + 1);
  if (second < 0)
    return 0;
  int depth = 0;
  for (int i = int(second) + 1; i <= s.size(); ++i) {
    const char c = At(s, i);
    if (c == '{')
      ++depth;
    else if (c == '}')
      --depth;
    else if (depth == 0 && c != '\r' && c != '\n')
      return i;
  }
  return 0;
}

// Finds the longest unfinished beginning of the token at the end of s and returns the length in
// front of it. With "\page " and "abc\pa" the result is 3, so "\pa" waits for the next chunk.
int HeldBackLength(const QByteArray &token, const QByteArray &s) {
  for (int k = int(token.size()) - 1; k >= 1; --k)
    if (s.endsWith(token.left(k)))
      return int(s.size()) - k;
  return int(s.size());
}

int LastWord(const QByteArray &word, const QByteArray &s, int from, int to) {
  int last = 0;
  int pos = FindRtfControlWord(word, s, from, to);
  while (pos > 0) {
    last = pos;
    pos = FindRtfControlWord(word, s, pos + 1, to);
  }
  return last;
}

namespace {
// The complete top-level groups of S as (start, length), 0-based.
QList<QPair<int, int>> Groups(const QByteArray &s) {
  QList<QPair<int, int>> result;
  int depth = 0;
  int start = -1;
  for (int i = 0; i < s.size(); ++i) {
    if (s[i] == '{') {
      if (depth == 0)
        start = i;
      ++depth;
    } else if (s[i] == '}' && depth > 0) {
      --depth;
      if (depth == 0)
        result.append({start, i - start + 1});
    }
  }
  return result;
}

QList<QByteArray> Entries(const QByteArray &s) {
  QList<QByteArray> result;
  // The added separator turns text behind the last ";" into an entry as well. After a final ";" it
  // yields one extra entry: "a;b;" gives "a;", "b;" and ";".
  const QByteArray t = s + ';';
  qsizetype from = 0;
  for (;;) {
    const qsizetype pos = t.indexOf(';', from);
    if (pos < 0)
      break;
    result.append(t.mid(from, pos - from + 1).trimmed());
    from = pos + 1;
  }
  return result;
}
} // namespace

int GroupCount(const QByteArray &s) { return int(Groups(s).size()); }

QByteArray Group(const QByteArray &s, int index) {
  const auto groups = Groups(s);
  if (index < 0 || index >= groups.size())
    return {};
  return s.mid(groups[index].first, groups[index].second);
}

int GroupIndex(const QByteArray &s, const QByteArray &group) {
  const auto groups = Groups(s);
  for (int i = 0; i < groups.size(); ++i)
    if (s.mid(groups[i].first, groups[i].second) == group)
      return i;
  return -1;
}

int EntryCount(const QByteArray &s) {
  const int separators = int(s.count(';'));
  const qsizetype last = s.lastIndexOf(';');
  const bool trailing = !s.mid(last + 1).trimmed().isEmpty();
  return separators + (trailing ? 1 : 0);
}

QByteArray Entry(const QByteArray &s, int index) {
  const auto entries = Entries(s);
  return index >= 0 && index < entries.size() ? entries[index] : QByteArray();
}

int EntryIndex(const QByteArray &s, const QByteArray &entry) {
  const auto entries = Entries(s);
  // EntryCount leaves out the extra ";" that Entries adds after a final separator, so it cannot be
  // returned as a match.
  const int count = EntryCount(s);
  for (int i = 0; i < count && i < entries.size(); ++i)
    if (entries[i] == entry)
      return i;
  return -1;
}

void Renumber(QByteArray &s, const QByteArray &w1, const QByteArray &w2, int newNumber, int oldNumber) {
  const QByteArray s1 = '\\' + w1 + QByteArray::number(oldNumber);
  const QByteArray s2 = '\\' + w2 + QByteArray::number(newNumber);
  if (s1 == s2)
    return;
  int pos = FindNumberedWord(s1, s, 1);
  while (pos > 0) {
    s.replace(pos - 1, s1.size(), s2);
    pos = FindNumberedWord(s1, s, pos + int(s2.size()));
  }
}

QByteArray TableContent(const QByteArray &s, const QByteArray &word, bool *found) {
  int groupStart, groupEnd, contentStart, contentEnd;
  const bool ok = TableGroup(s, word, groupStart, groupEnd, contentStart, contentEnd);
  if (found)
    *found = ok;
  if (!ok)
    return {};
  return s.mid(contentStart - 1, contentEnd - contentStart + 1);
}

namespace {
QByteArray ColorContent(const QByteArray &s, bool *found) {
  QByteArray c = TableContent(s, kColortbl, found).trimmed();
  // The leading ";" is the entry of colour 0. Without it, entry 0 of the content belongs to \cf1,
  // which is why MergeTables adds 1 to its indexes.
  if (c.startsWith(';'))
    c.remove(0, 1);
  return c;
}

void RemoveTableGroup(QByteArray &s, const QByteArray &word) {
  int groupStart, groupEnd, contentStart, contentEnd;
  if (TableGroup(s, word, groupStart, groupEnd, contentStart, contentEnd))
    s.remove(groupStart - 1, groupEnd - groupStart + 1);
}
} // namespace

void MergeTables(QByteArray &p, QByteArray &fonts, QByteArray &colors) {
  const QByteArray pFonts = TableContent(p, kFonttbl);
  const QByteArray pColors = ColorContent(p, nullptr);
  RemoveTableGroup(p, kFonttbl);
  RemoveTableGroup(p, kColortbl);

  const int fontGroups = GroupCount(pFonts);
  for (int i = 0; i < fontGroups; ++i) {
    // Takes group i of the table to define font number i, so fonts must be numbered from 0 in
    // table order. A group counts as known when its bytes are equal, number included; others are
    // appended under the next index.
    QByteArray group = Group(pFonts, i);
    int j = GroupIndex(fonts, group);
    if (j < 0) {
      j = GroupCount(fonts);
      Renumber(group, "f", "f", j, i);
      fonts += group;
    }
    // The capital F marks references already renumbered. With two document fonts and three new
    // ones the numbers become 2, 3 and 4; without the mark, \f0 would turn into \f2 and later into
    // \f4. The loop below restores the small letter.
    Renumber(p, "f", "F", j, i);
  }
  const int fontCount = GroupCount(fonts);
  for (int k = 0; k < fontCount; ++k)
    Renumber(p, "F", "f", k, k);

  const int colorEntries = EntryCount(pColors);
  for (int i = 0; i < colorEntries; ++i) {
    const QByteArray entry = Entry(pColors, i);
    int j = EntryIndex(colors, entry);
    if (j < 0) {
      colors += entry;
      j = EntryCount(colors) - 1;
    }
    // Marked like the fonts: two tables with the same two colours in opposite order swap 1 and 2,
    // which direct replacement would merge into one number.
    Renumber(p, "cf", "CF", j + 1, i + 1);
  }
  const int colorCount = EntryCount(colors);
  for (int k = 1; k <= colorCount; ++k)
    Renumber(p, "CF", "cf", k, k);
}

QByteArray PrepareHeaderText(const QByteArray &rtf, const QByteArray &destination) {
  QByteArray t = rtf;
  const qsizetype nul = t.indexOf('\0');
  if (nul >= 0)
    t.truncate(nul);
  // Replacing the first "\rtf1" makes "{\rtf1\ansi" into "{\header \ansi", a group that can stand
  // inside the document.
  ReplaceText(t, "\\rtf1", destination, false);
  ReplaceText(t, "<%strana%>", "{\\field{\\*\\fldinst { PAGE }}}", true);
  ReplaceText(t, "<%pocetstran%>", "{\\field{\\*\\fldinst { NUMPAGES }}}", true);
  return t;
}

QByteArray RewriteDocumentStart(const QByteArray &source, const TPureRtfPage &page) {
  QByteArray d = source;
  QByteArray fonts = TableContent(d, kFonttbl);
  bool hasColors = false;
  QByteArray colors = ColorContent(d, &hasColors);

  QByteArray header = PrepareHeaderText(page.Header, "\\header ");
  MergeTables(header, fonts, colors);
  QByteArray footer = PrepareHeaderText(page.Footer, "\\footer ");
  MergeTables(footer, fonts, colors);

  int groupStart, groupEnd, contentStart, contentEnd;
  // A 1-based position used as a 0-based offset points one character further: the replacement
  // starts behind "{" and stops before "}", so both braces stay.
  if (TableGroup(d, kFonttbl, groupStart, groupEnd, contentStart, contentEnd))
    d.replace(groupStart, groupEnd - 1 - groupStart, kFonttbl + fonts);
  const QByteArray colorTable = kColortbl + ';' + colors;
  // Positions are looked up again because the new font table has moved the text. Without a colour
  // table one is inserted right behind the font table.
  if (TableGroup(d, kColortbl, groupStart, groupEnd, contentStart, contentEnd))
    d.replace(groupStart, groupEnd - 1 - groupStart, colorTable);
  else if (TableGroup(d, kFonttbl, groupStart, groupEnd, contentStart, contentEnd))
    d.insert(groupEnd, '{' + colorTable + '}');

  const int body = BodyStart(d);
  if (body > 0) {
    // The right and bottom margins are the paper size less the page edge: Right 10771 gives
    // \margr1134.
    const QByteArray page_ = "\\paperw11905\\paperh16837\\margl" + QByteArray::number(page.Left) + "\\margt" +
                             QByteArray::number(page.Top) + "\\margr" + QByteArray::number(11905 - page.Right) +
                             "\\margb" + QByteArray::number(16837 - page.Bottom) + "\\footery851\\titlepg" + header +
                             footer;
    d.insert(body - 1, page_);
  }
  return d;
}

// Runs the passes one after another over s. What a pass cannot finish is cut from the end of s and
// put in front of d, so that s followed by d keeps the order of the text; the next call sees it
// again.
QByteArray ConvertBody(QByteArray &d) {
  // Page breaks.
  int n = HeldBackLength(kPageBreakLine, d);
  QByteArray s = d.left(n);
  d = d.mid(n);
  ReplaceWord(s, kPageBreakLine, kPage + ' ');

  // Page-count fields in protected runs.
  n = HeldBackLength(kProtect0, s);
  d = s.mid(n) + d;
  s.truncate(n);
  int pos = FindRtfControlWord(kProtect, s, 1, -1);
  while (pos > 0) {
    // "\protect0" is also found as "\protect", since a digit may follow the word; an end without a
    // start is stepped over here.
    if (FindRtfControlWord(kProtect0, s, pos, pos + int(kProtect0.size()) - 1) == pos) {
      pos = FindRtfControlWord(kProtect, s, pos + int(kProtect0.size()), -1);
      continue;
    }
    const int end = FindRtfControlWord(kProtect0, s, pos + int(kProtect.size()), -1);
    if (end == 0) {
      // Held back until its end arrives (passed on unconverted by Finish).
      d = s.mid(pos - 1) + d;
      s.truncate(pos - 1);
      break;
    }
    const QByteArray run = s.mid(pos - 1 + kProtect.size(), end - pos - kProtect.size());
    const int m = int(run.count("<%pocetstran%>"));
    if (m == 0) {
      pos = FindRtfControlWord(kProtect, s, end + int(kProtect0.size()), -1);
      continue;
    }
    // The whole run gives way to the fields: each macro becomes a NUMPAGES field, and the number
    // ending the run becomes the text shown for it. "<%pocetstran%>12" gives one field showing 12;
    // other text of the run is dropped.
    const QByteArray result = TrailingDigits(run);
    int runEnd = end + int(kProtect0.size()); // 1-based, after the word
    if (runEnd <= s.size() && At(s, runEnd) == ' ')
      ++runEnd; // the word's delimiter
    QByteArray fields;
    for (int i = 0; i < m; ++i)
      fields += "{\\field{\\*\\fldinst { NUMPAGES }}{\\fldrslt " + result + "}}";
    s.replace(pos - 1, runEnd - pos, fields);
    pos = FindRtfControlWord(kProtect, s, pos + int(fields.size()), -1);
  }

  // Shading.
  n = HeldBackLength(kHighlight, s);
  d = s.mid(n) + d;
  s.truncate(n);
  ReplaceWord(s, kHighlight, kChcbpat);

  // Metafile pictures.
  n = HeldBackLength(kWmetafile, s);
  // A picture header ends at its first blank. If that has not arrived for the last picture,
  // everything from its \wmetafile on waits, because the sizes are set within a complete header.
  const int last = LastWord(kWmetafile, s, 1, n);
  if (last > 0 && s.left(n).indexOf(' ', last - 1) < 0)
    n = last - 1;
  d = s.mid(n) + d;
  s.truncate(n);
  pos = FindRtfControlWord(kWmetafile, s, 1, -1);
  while (pos > 0) {
    qsizetype headerEnd = s.indexOf(' ', pos - 1); // 0-based blank
    if (headerEnd < 0)
      headerEnd = s.size();
    auto goal = [&](const QByteArray &word) {
      int p = FindRtfControlWord(word, s, pos, int(headerEnd));
      return p > 0 ? ReadRtfControlWordValue(word, s, p) : 0;
    };
    // Twips to hundredths of a millimetre, 1440 twips being 2540 of them: a goal of 2880 gives
    // 5080. The division drops the fraction; a missing goal gives 0.
    const int w = goal(kPicwgoal) * 2540 / 1440;
    const int h = goal(kPichgoal) * 2540 / 1440;
    // Overwrites the number of the word, or adds the word before \picwgoal or, without that, at
    // the header's end. headerEnd moves with each change in length, so that later searches stay
    // within this header.
    auto set = [&](const QByteArray &word, int value) {
      const int p = FindRtfControlWord(word, s, pos, int(headerEnd));
      const QByteArray text = word + QByteArray::number(value);
      if (p > 0) {
        qsizetype digitsEnd = p - 1 + word.size();
        while (digitsEnd < s.size() && (IsDigit(s[digitsEnd]) || s[digitsEnd] == '-'))
          ++digitsEnd;
        const int oldLength = int(digitsEnd - (p - 1));
        if (s.mid(p - 1, oldLength) != text) {
          s.replace(p - 1, oldLength, text);
          headerEnd += text.size() - oldLength;
        }
      } else {
        const int before = FindRtfControlWord(kPicwgoal, s, pos, int(headerEnd));
        const qsizetype at = before > 0 ? before - 1 : headerEnd;
        s.insert(at, text);
        headerEnd += text.size();
      }
    };
    set(kPich, h);
    set(kPicw, w);
    pos = FindRtfControlWord(kWmetafile, s, int(headerEnd) + 1, -1);
  }
  return s;
}

QByteArray PageWordsToLines(const QByteArray &s) {
  const QByteArray token = kPage + ' ';
  const QByteArray line = kPageBreakLine + "\r\n";
  // Built piece by piece: replacing in place would move the rest of a long
  // report once per page.
  QByteArray out;
  qsizetype copied = 0;
  for (int pos = FindRtfControlWord(kPage, s, 1, -1); pos > 0; pos = FindRtfControlWord(kPage, s, pos + 1, -1)) {
    const int after = pos + int(kPage.size());
    if (after > s.size() || At(s, after) != ' ')
      continue;
    if (copied == 0)
      out.reserve(s.size() + 64);
    out.append(s.constData() + copied, pos - 1 - copied).append(line);
    copied = pos - 1 + token.size();
  }
  // After a replacement copied is at least 6, so 0 means that nothing was found and s can be
  // returned unchanged.
  if (copied == 0)
    return s;
  return out.append(s.constData() + copied, s.size() - copied);
}

QByteArray ConvertRead(QByteArray &d) {
  // A "\page" at the very end waits too, because the blank that decides about it may come with the
  // next chunk.
  const int n = HeldBackLength(kPage + ' ', d);
  const QByteArray s = d.left(n);
  d = d.mid(n);
  return PageWordsToLines(s);
}

} // namespace RtfPrevod

TRtfConversion::TRtfConversion() = default;

QByteArray TRtfConversion::ConvertReadStream(const QByteArray &bytes) {
  if (!PureRtfEditor)
    return bytes;
  FData += bytes;
  return RtfPrevod::ConvertRead(FData);
}

QByteArray TRtfConversion::ConvertWriteStream(const QByteArray &bytes, qint64 position) {
  if (!PureRtfEditor)
    return bytes;
  // Offset 0 starts a new document, so leftovers and the state of an earlier save are dropped.
  if (position == 0) {
    FDoneHeadAndFoot = false;
    FData.clear();
  }
  FData += bytes;
  QByteArray s;
  if (!FDoneHeadAndFoot) {
    // Nothing is written until the leading groups are complete; the tables can be merged only as a
    // whole.
    if (RtfPrevod::BodyStart(FData) == 0)
      return {};
    FData = RtfPrevod::RewriteDocumentStart(FData, PureRtfEditor->PureRtfPage());
    FDoneHeadAndFoot = true;
  }
  return RtfPrevod::ConvertBody(FData);
}

QByteArray TRtfConversion::FinishRead() {
  QByteArray rest;
  rest.swap(FData);
  return rest;
}

QByteArray TRtfConversion::FinishWrite() {
  if (PureRtfEditor && !FDoneHeadAndFoot)
    return {};
  QByteArray rest;
  rest.swap(FData);
  return rest;
}
