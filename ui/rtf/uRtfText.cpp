// The RTF reader's text: code pages, characters, character and paragraph
// formats, and paragraphs as they reach the document.

#include "ui/rtf/uRtfReaderState.h"

#include "storage/engine/unCodePage.h"

#include <QStringDecoder>

namespace rtf_reader {

// The single-byte Windows code pages as 256-entry tables, made once; any
// other code page reads as 1250, the program's own.
const std::array<char16_t, 256> &CodePageTable(int codePage) {
  // 1250 has to stay first: index 0 is what the lookup falls back to, and it is the one page built
  // from Cp1250ToUnicode without asking QStringDecoder.
  static constexpr std::array<int, 10> kPages = {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874};
  static const auto tables = [] {
    std::array<std::array<char16_t, 256>, kPages.size()> out{};
    for (size_t p = 0; p < kPages.size(); ++p) {
      const QByteArray name = "windows-" + QByteArray::number(kPages[p]);
      // When the decoder for a page is missing, its table keeps the 1250 characters set just
      // before, so each table is filled whatever the platform supports.
      const bool available = p > 0 && QStringDecoder(name.constData()).isValid();
      for (int i = 0; i < 256; ++i) {
        char16_t ch = Cp1250ToUnicode(static_cast<unsigned char>(i));
        if (available) {
          const char byte = char(i);
          // A new decoder for each byte keeps a failed byte from leaving state that would colour
          // the next one. A byte that does not give exactly one UTF-16 unit becomes itself below
          // 128 and U+FFFD from 128 up.
          QStringDecoder one(name.constData());
          const QString text = one(QByteArrayView(&byte, 1));
          ch = text.size() == 1 ? text[0].unicode() : char16_t(i < 128 ? i : 0xFFFD);
        }
        out[p][size_t(i)] = ch;
      }
    }
    return out;
  }();
  const auto it = std::find(kPages.begin(), kPages.end(), codePage);
  return tables[it == kPages.end() ? 0 : size_t(it - kPages.begin())];
}

const std::array<char16_t, 256> &SymbolFontTable() {
  // Bytes below 0x80 that the table leaves out are the ASCII signs they are.
  static constexpr std::pair<unsigned char, char16_t> kSigns[] = {
      {0x22, 0x2200}, {0x24, 0x2203}, {0x27, 0x220B}, {0x2A, 0x2217}, {0x2D, 0x2212}, {0x40, 0x2245}, {0x41, 0x0391},
      {0x42, 0x0392}, {0x43, 0x03A7}, {0x44, 0x0394}, {0x45, 0x0395}, {0x46, 0x03A6}, {0x47, 0x0393}, {0x48, 0x0397},
      {0x49, 0x0399}, {0x4A, 0x03D1}, {0x4B, 0x039A}, {0x4C, 0x039B}, {0x4D, 0x039C}, {0x4E, 0x039D}, {0x4F, 0x039F},
      {0x50, 0x03A0}, {0x51, 0x0398}, {0x52, 0x03A1}, {0x53, 0x03A3}, {0x54, 0x03A4}, {0x55, 0x03A5}, {0x56, 0x03C2},
      {0x57, 0x03A9}, {0x58, 0x039E}, {0x59, 0x03A8}, {0x5A, 0x0396}, {0x5C, 0x2234}, {0x5E, 0x22A5}, {0x60, 0x203E},
      {0x61, 0x03B1}, {0x62, 0x03B2}, {0x63, 0x03C7}, {0x64, 0x03B4}, {0x65, 0x03B5}, {0x66, 0x03C6}, {0x67, 0x03B3},
      {0x68, 0x03B7}, {0x69, 0x03B9}, {0x6A, 0x03D5}, {0x6B, 0x03BA}, {0x6C, 0x03BB}, {0x6D, 0x03BC}, {0x6E, 0x03BD},
      {0x6F, 0x03BF}, {0x70, 0x03C0}, {0x71, 0x03B8}, {0x72, 0x03C1}, {0x73, 0x03C3}, {0x74, 0x03C4}, {0x75, 0x03C5},
      {0x76, 0x03D6}, {0x77, 0x03C9}, {0x78, 0x03BE}, {0x79, 0x03C8}, {0x7A, 0x03B6}, {0x7E, 0x223C}, {0xA0, 0x20AC},
      {0xA1, 0x03D2}, {0xA2, 0x2032}, {0xA3, 0x2264}, {0xA4, 0x2044}, {0xA5, 0x221E}, {0xA6, 0x0192}, {0xA7, 0x2663},
      {0xA8, 0x2666}, {0xA9, 0x2665}, {0xAA, 0x2660}, {0xAB, 0x2194}, {0xAC, 0x2190}, {0xAD, 0x2191}, {0xAE, 0x2192},
      {0xAF, 0x2193}, {0xB0, 0x00B0}, {0xB1, 0x00B1}, {0xB2, 0x2033}, {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB5, 0x221D},
      {0xB6, 0x2202}, {0xB7, 0x2022}, {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261}, {0xBB, 0x2248}, {0xBC, 0x2026},
      {0xBD, 0x23D0}, {0xBE, 0x23AF}, {0xBF, 0x21B5}, {0xC0, 0x2135}, {0xC1, 0x2111}, {0xC2, 0x211C}, {0xC3, 0x2118},
      {0xC4, 0x2297}, {0xC5, 0x2295}, {0xC6, 0x2205}, {0xC7, 0x2229}, {0xC8, 0x222A}, {0xC9, 0x2283}, {0xCA, 0x2287},
      {0xCB, 0x2284}, {0xCC, 0x2282}, {0xCD, 0x2286}, {0xCE, 0x2208}, {0xCF, 0x2209}, {0xD0, 0x2220}, {0xD1, 0x2207},
      {0xD2, 0x00AE}, {0xD3, 0x00A9}, {0xD4, 0x2122}, {0xD5, 0x220F}, {0xD6, 0x221A}, {0xD7, 0x22C5}, {0xD8, 0x00AC},
      {0xD9, 0x2227}, {0xDA, 0x2228}, {0xDB, 0x21D4}, {0xDC, 0x21D0}, {0xDD, 0x21D1}, {0xDE, 0x21D2}, {0xDF, 0x21D3},
      {0xE0, 0x25CA}, {0xE1, 0x2329}, {0xE2, 0x00AE}, {0xE3, 0x00A9}, {0xE4, 0x2122}, {0xE5, 0x2211}, {0xE6, 0x239B},
      {0xE7, 0x239C}, {0xE8, 0x239D}, {0xE9, 0x23A1}, {0xEA, 0x23A2}, {0xEB, 0x23A3}, {0xEC, 0x23A7}, {0xED, 0x23A8},
      {0xEE, 0x23A9}, {0xEF, 0x23AA}, {0xF1, 0x232A}, {0xF2, 0x222B}, {0xF3, 0x2320}, {0xF4, 0x23AE}, {0xF5, 0x2321},
      {0xF6, 0x239E}, {0xF7, 0x239F}, {0xF8, 0x23A0}, {0xF9, 0x23A4}, {0xFA, 0x23A5}, {0xFB, 0x23A6}, {0xFC, 0x23AB},
      {0xFD, 0x23AC}, {0xFE, 0x23AD},
  };
  // The defaults go in first and kSigns overwrites them. A byte from 0x80 up without a sign stays
  // in the private use area, so 0xF0 reads as U+F0F0 and remains recognisable as a symbol byte.
  static const auto table = [] {
    std::array<char16_t, 256> out{};
    for (int i = 0; i < 256; ++i)
      out[size_t(i)] = i < 0x80 ? char16_t(i) : char16_t(0xF000 + i);
    for (const auto &[byte, ch] : kSigns)
      out[byte] = ch;
    return out;
  }();
  return table;
}

// Maps a font's charset number to the code page its bytes are read with. The result is meant for
// CodePageTable, so a document code page outside that table's list ends up read as 1250.
int CodePageOfCharset(int charset, int documentCodePage) {
  switch (charset) {
  case 238:
    return 1250;
  case 204:
    return 1251;
  case 161:
    return 1253;
  case 162:
    return 1254;
  case 177:
    return 1255;
  case 178:
    return 1256;
  case 186:
    return 1257;
  case 163:
    return 1258;
  case 222:
    return 874;
  default:
    // ANSI (0) and the rest follow the document: \ansicpg1250 makes them 1250.
    return documentCodePage;
  }
}

// Gives 0 to 15 for a hex digit in either case and -1 for anything else; Bytes relies on the -1 to
// step over line breaks and blanks in picture data.
int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Symbol fonts may be addressed through U+F020 to U+F0FF, where the low byte is the font's own
// code. With such a font, 0xF061 looks up byte 0x61 and gives U+03B1. With any other font, or
// outside body text and field instructions, the code passes through unchanged. The caller must
// keep the code within 0 to 0xFFFF, as the cast would cut off the rest.
char16_t TReader::SymbolCharacter(const TState &s, int code) const {
  if (code >= 0xF020 && code <= 0xF0FF && (s.Dest == TDest::Body || s.Dest == TDest::FieldInst)) {
    const auto it = Fonts.find(s.Char.Font >= 0 ? s.Char.Font : DefaultFont);
    if (it != Fonts.end() && it->second.IsSymbol())
      return SymbolFontTable()[size_t(code - 0xF000)];
  }
  return char16_t(code);
}

void TReader::CharacterWord(TKw kw, std::string_view, bool hasParam, int param) {
  TState &s = State();
  // A toggle word without a number switches on, and only an explicit 0 switches off: \b and \b1
  // are bold, \b0 is not.
  const bool on = !hasParam || param != 0;
  switch (kw) {
  case kwPlain: {
    const TChar old = s.Char;
    s.Char = PlainChar();
    // A field result stays a field when its formatting is reset.
    s.Char.FieldKind = old.FieldKind;
    s.Char.FieldSlot = old.FieldSlot;
    s.Char.Link = old.Link;
    return;
  }
  case kwHidden:
    s.Char.Hidden = on;
    return;
  case kwB:
    s.Char.Bold = on;
    return;
  case kwI:
    s.Char.Italic = on;
    return;
  case kwUl:
    s.Char.Underline = on;
    return;
  case kwUlNone:
    s.Char.Underline = false;
    return;
  case kwStrike:
    s.Char.Strike = on;
    return;
  case kwSub:
    s.Char.VAlign = on ? 1 : 0;
    return;
  case kwSuper:
    s.Char.VAlign = on ? 2 : 0;
    return;
  case kwNoSuperSub:
    s.Char.VAlign = 0;
    return;
  case kwUp:
  case kwDn: {
    // Without a number the word raises or lowers by 3 points.
    const int by = std::clamp(hasParam ? param : 6, -3276, 3276);
    s.Char.Raise = kw == kwUp ? by : -by;
    return;
  }
  case kwFs:
    // A size of zero or less is ignored and the old one stays, because CharFormat divides by
    // HalfPoints to work out the raise.
    if (hasParam && param > 0)
      s.Char.HalfPoints = std::min(param, 3276);
    return;
  case kwCf:
    s.Char.Color = param;
    return;
  case kwHighlight:
    s.Char.Highlight = param;
    return;
  case kwChCbPat:
    s.Char.Shading = param;
    return;
  case kwUc:
    s.Uc = std::clamp(param, 0, 16);
    return;
  case kwU: {
    if (!hasParam)
      return;
    int code = param;
    // RTF writes the number as signed 16-bit, so the upper half arrives negative: -3999 + 65536 =
    // 61537, which is 0xF061 and may then be a symbol font's character.
    if (code < 0 && code >= -32768)
      code += 65536;
    // Out of range: no character, so its replacement text is shown instead.
    if (code >= 0 && code <= 0xFFFF) {
      // As from a hex byte: a line break is a blank; other control characters
      // and the document's own object and frame marks are no text.
      if (code == '\t' || code == '\r' || code == '\n')
        Text(QString(QChar(code == '\t' ? u'\t' : u' ')));
      else if (code >= 0x20 && code != 0xFFFC && code != 0xFDD0 && code != 0xFDD1)
        Text(QString(QChar(SymbolCharacter(s, code))));
      // Set only after the character is passed on, and also when the character was dropped as a
      // control code, since its replacement text follows in the file either way.
      UcSkip = s.Uc;
    }
    return;
  }
  default:
    return;
  }
}

void TReader::ParagraphWord(TKw kw, std::string_view, bool hasParam, int param) {
  TState &s = State();
  const bool on = !hasParam || param != 0;
  switch (kw) {
  case kwPard:
    // The paragraph goes back to the document's defaults rather than to built-in ones;
    // FinishDefaults is what changes DefaultPara.
    s.Para = DefaultPara;
    return;
  case kwQl:
    s.Para.Align = 0;
    return;
  case kwQc:
    s.Para.Align = 1;
    return;
  case kwQr:
    s.Para.Align = 2;
    return;
  case kwQj:
    s.Para.Align = 3;
    return;
  case kwLi:
    s.Para.Li = param;
    return;
  case kwRi:
    s.Para.Ri = param;
    return;
  case kwFi:
    s.Para.Fi = param;
    return;
  case kwSb:
    s.Para.Sb = param;
    return;
  case kwSa:
    s.Para.Sa = param;
    return;
  case kwSl:
    s.Para.Sl = param;
    if (!hasParam)
      s.Para.Sl = 0;
    return;
  case kwSlMult:
    // Only says how Sl is to be read; BlockFormat combines the two, so \sl and \slmult may come in
    // either order.
    s.Para.SlMult = on;
    return;
  case kwTqr:
    s.Para.NextTabType = QTextOption::RightTab;
    return;
  case kwTqc:
    s.Para.NextTabType = QTextOption::CenterTab;
    return;
  case kwTqDec:
    s.Para.NextTabType = QTextOption::DelimiterTab;
    return;
  case kwTx:
    // Tabs past the limit are dropped, but the tab type is still reset below, because a type word
    // such as \tqr applies to the one \tx that follows it.
    if (int(s.Para.Tabs.size()) < kMaxTabs) {
      QTextOption::Tab tab(TwipsToTextUnits(param), QTextOption::TabType(s.Para.NextTabType));
      // A decimal tab aligns on the comma, whatever the language of the document.
      if (s.Para.NextTabType == QTextOption::DelimiterTab)
        tab.delimiter = QLatin1Char(',');
      s.Para.Tabs.push_back(tab);
    }
    s.Para.NextTabType = QTextOption::LeftTab;
    return;
  case kwKeepN:
    s.Para.KeepN = on;
    return;
  case kwOutlineLevel:
    // Levels past 8 mean body text.
    s.Para.Outline = hasParam && param >= 0 && param <= 8 ? param : -1;
    return;
  case kwPageBB:
    s.Para.PageBB = on;
    return;
  case kwInTbl:
    s.Para.InTable = on;
    return;
  // The end of a nested row counts as a plain paragraph end and a nested cell end becomes a tab
  // further down, so a table within a cell is flattened into lines of tabbed text inside the outer
  // cell.
  case kwPar:
  case kwSect:
  case kwNestRow:
    if (s.Dest == TDest::Body)
      EndParagraph(false);
    return;
  case kwPage:
    if (s.Dest == TDest::Body) {
      TTarget &t = Target();
      // Text before the break is closed as its own paragraph first. With no runs waiting nothing
      // is ended, so a page break does not leave an empty paragraph behind.
      if (!t.Current.Runs.empty())
        EndParagraph(false);
      // After a row the table has ended: the break is after it, not before.
      if (t.Cells.empty() && t.OpenCell.empty())
        FlushTable(t);
      // Nothing is written yet: EmitParagraph puts the break on the next paragraph it writes.
      // Several breaks in a row therefore count as one.
      t.PendingPageBreak = true;
    }
    return;
  case kwTab:
  case kwNestCell:
  case kwLine:
  case kwEmDash:
  case kwEnDash:
  case kwBullet:
  case kwLQuote:
  case kwRQuote:
  case kwLDblQuote:
  case kwRDblQuote: {
    static constexpr std::pair<TKw, char16_t> kSpecial[] = {
        {kwTab, u'\t'},     {kwNestCell, u'\t'}, {kwLine, 0x2028},   {kwEmDash, 0x2014},    {kwEnDash, 0x2013},
        {kwBullet, 0x2022}, {kwLQuote, 0x2018},  {kwRQuote, 0x2019}, {kwLDblQuote, 0x201C}, {kwRDblQuote, 0x201D}};
    for (const auto &[word, ch] : kSpecial)
      if (word == kw)
        Text(QString(QChar(ch)));
    return;
  }
  case kwChPgn:
    if (s.Dest == TDest::Body) {
      // Works on a copy so that only this number is marked as a page field and the text after it
      // stays ordinary. The "1" is just the text shown; CharFormat attaches the PAGE property that
      // makes it a field.
      TChar ch = s.Char;
      ch.FieldKind = fkPage;
      AppendText(QStringLiteral("1"), ch);
    }
    return;
  default:
    return;
  }
}

void TReader::ControlSymbol(char c) {
  const bool star = c == '*';
  // The mark lasts until the next control symbol that comes here: '*' sets it, any other symbol
  // clears it.
  Star = star;
  if (star)
    return;
  switch (c) {
  case '{':
  case '}':
  case '\\': {
    const char byte = c;
    Bytes(&byte, 1);
    return;
  }
  case '~':
    Text(QString(QChar(0x00A0)));
    return;
  case '-':
    Text(QString(QChar(0x00AD)));
    return;
  case '_':
    Text(QString(QChar(0x2011)));
    return;
  // A backslash before a line end means the same as \par. This differs from a bare line break,
  // which Bytes drops.
  case '\r':
  case '\n':
    if (State().Dest == TDest::Body)
      EndParagraph(false);
    return;
  default:
    return;
  }
}

// Text already decoded; the bytes a \u replacement skips are not here.
void TReader::Text(const QString &text) {
  TState &s = State();
  switch (s.Dest) {
  case TDest::Body:
    AppendText(text, s.Char);
    return;
  case TDest::FontTable:
    // A name may arrive in several pieces, so it gathers in PendingFontData until ';' commits it.
    // Characters outside a font entry, where PendingFont is negative, are ignored, as is whatever
    // exceeds the length limit.
    for (QChar ch : text) {
      if (ch == QLatin1Char(';'))
        CommitFont();
      else if (PendingFont >= 0 && PendingFontData.Name.size() < kMaxNameLength)
        PendingFontData.Name.append(ch);
    }
    return;
  case TDest::StyleSheet:
    // Styles written one after another without their own groups end at ';'.
    if (text.contains(QLatin1Char(';')))
      CommitStyle();
    return;
  case TDest::ColorTable:
    for (QChar ch : text)
      if (ch == QLatin1Char(';')) {
        // Each ';' closes one entry, even an empty one, because colours are referred to by
        // position. A table starting with ';' thus gets an invalid QColor at index 0 and its first
        // real colour at index 1.
        Colors.push_back(ColorSet ? QColor(Red, Green, Blue) : QColor());
        // The cached character format may hold a colour looked up before this entry existed, and
        // its TChar would still compare equal.
        CacheValid = false;
        Red = Green = Blue = 0;
        ColorSet = false;
      }
    return;
  case TDest::FieldInst:
    if (s.Field >= 0) {
      QString &inst = Fields[size_t(s.Field)].Instruction;
      if (inst.size() < kMaxInstructionLength)
        inst.append(text.left(kMaxInstructionLength - inst.size()));
    }
    return;
  case TDest::ShapeName:
    if (PropertyName.size() < kMaxPropertyName)
      PropertyName.append(text.left(kMaxPropertyName - PropertyName.size()));
    return;
  case TDest::ListText:
    if (ListTextBuffer.size() < kMaxLevelText)
      ListTextBuffer.append(text.left(kMaxLevelText - ListTextBuffer.size()));
    return;
  case TDest::Lists:
  case TDest::Pict:
  case TDest::Skip:
  case TDest::ShapeInst:
  case TDest::ShapePib:
  case TDest::Defaults:
    return;
  }
}

// Takes raw bytes from the file: hex digits for a picture, otherwise characters that are decoded
// with the current font's table and handed to Text. Nothing reaches Text when all bytes were
// skipped.
void TReader::Bytes(const char *data, qsizetype size) {
  TState &s = State();
  if (s.Dest == TDest::Pict) {
    if (!Picture)
      return;
    QByteArray &out = Picture->Data;
    for (qsizetype i = 0; i < size; ++i) {
      const int v = HexValue(data[i]);
      if (v < 0)
        continue;
      // Nibble holds the first digit of a pair, or -1 when none waits. It lives in Picture, so a
      // pair split by a line break or between two calls still joins: "4", a line end, then "D"
      // gives 0x4D.
      if (Picture->Nibble < 0) {
        Picture->Nibble = v;
      } else {
        if (out.size() < kMaxPictureBytes)
          out.append(char(Picture->Nibble * 16 + v));
        Picture->Nibble = -1;
      }
    }
    return;
  }
  int codePage = DocumentCodePage;
  bool symbol = false;
  // Only body text and field instructions follow the font's charset. Everything else, font names
  // among it, is read with the document's code page.
  if (s.Dest == TDest::Body || s.Dest == TDest::FieldInst) {
    const int font = s.Char.Font >= 0 ? s.Char.Font : DefaultFont;
    const auto it = Fonts.find(font);
    if (it != Fonts.end()) {
      codePage = CodePageOfCharset(it->second.Charset, DocumentCodePage);
      symbol = it->second.IsSymbol();
    }
  }
  const auto &table = symbol ? SymbolFontTable() : CodePageTable(codePage);
  QString text;
  text.reserve(size);
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned char b = static_cast<unsigned char>(data[i]);
    if (b == '\r' || b == '\n')
      continue;
    if (UcSkip > 0) {
      --UcSkip;
      continue;
    }
    if (b == '\t')
      text.append(QLatin1Char('\t'));
    else if (b >= 0x20)
      text.append(QChar(table[b]));
  }
  if (!text.isEmpty())
    Text(text);
}

void TReader::HexByte(unsigned char byte) {
  // An escaped byte counts as one replacement character, so this check precedes all destinations.
  if (UcSkip > 0) {
    --UcSkip;
    return;
  }
  if (State().Dest == TDest::Pict) {
    // Here the byte is already whole and is added as it is, without touching a waiting Nibble.
    if (Picture && Picture->Data.size() < kMaxPictureBytes)
      Picture->Data.append(char(byte));
    return;
  }
  // A level's text starts with its length and names level numbers by the bytes 0 to 8.
  if (State().Dest == TDest::ListText && (byte < 0x20 || (ListTextInto == 0 && ListTextBuffer.isEmpty()))) {
    Text(QString(QChar(char16_t(byte))));
    return;
  }
  // A hex byte is always a character, even '{' or a line break.
  const char c = char(byte);
  // These must be turned into text here, because Bytes would take a CR or LF for the file's own
  // line end and drop it.
  if (byte == '\r' || byte == '\n' || byte == '\t') {
    Text(QString(QChar(byte == '\t' ? u'\t' : u' ')));
    return;
  }
  Bytes(&c, 1);
}

QTextCharFormat TReader::CharFormat(const TChar &ch) {
  // Neighbouring runs mostly share a format, so the last one is kept. TChar holds only numbers
  // into Fonts, Colors and Links, so a change to an entry already used, or to DefaultFont, has to
  // clear CacheValid.
  if (CacheValid && ch == CachedChar)
    return CachedFormat;
  // Only what differs from plain text: a table cell's format is its first
  // paragraph's mark, and the layout copies a cell's format every time it
  // asks it for a padding or a border.
  QTextCharFormat f;
  if (ch.Bold)
    f.setFontWeight(QFont::Bold);
  if (ch.Italic)
    f.setFontItalic(true);
  if (ch.Underline)
    f.setFontUnderline(true);
  if (ch.Strike)
    f.setFontStrikeOut(true);
  if (ch.VAlign != 0)
    f.setVerticalAlignment(ch.VAlign == 1 ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignSuperScript);
  f.setFontPointSize(ch.HalfPoints / 2.0);
  // Qt keeps the shift as a share of the font size; the writer turns it back into half-points.
  if (ch.Raise != 0)
    f.setBaselineOffset(100.0 * ch.Raise / ch.HalfPoints);
  const auto font = Fonts.find(ch.Font >= 0 ? ch.Font : DefaultFont);
  // Symbol fonts are left unnamed because their bytes have already become Unicode signs through
  // SymbolFontTable, which an ordinary font can show.
  if (font != Fonts.end() && !font->second.Name.isEmpty() && !font->second.IsSymbol())
    f.setFontFamilies(QStringList{font->second.Name});
  const QColor fore = Color(ch.Color);
  if (fore.isValid())
    f.setForeground(fore);
  // A highlight colour wins over shading; shading is used only where the highlight index is zero
  // or less.
  const QColor back = Color(ch.Highlight > 0 ? ch.Highlight : ch.Shading);
  if (back.isValid())
    f.setBackground(back);
  if (ch.FieldKind == fkPage)
    f.setProperty(rpField, QStringLiteral("PAGE"));
  else if (ch.FieldKind == fkNumPages)
    f.setProperty(rpField, QStringLiteral("NUMPAGES"));
  else if (ch.FieldKind == fkLink && ch.Link >= 0 && size_t(ch.Link) < Links.size()) {
    f.setAnchor(true);
    f.setAnchorHref(Links[size_t(ch.Link)]);
  }
  CachedChar = ch;
  CachedFormat = f;
  CacheValid = true;
  return f;
}

QTextBlockFormat TReader::BlockFormat(const TPara &p) {
  if (BlockCacheValid && p == CachedPara)
    return CachedBlock;
  QTextBlockFormat f;
  f.setAlignment(p.Align == 1   ? Qt::AlignHCenter
                 : p.Align == 2 ? Qt::AlignRight
                 : p.Align == 3 ? Qt::AlignJustify
                                : Qt::AlignLeft);
  f.setLeftMargin(TwipsToTextUnits(p.Li));
  f.setRightMargin(TwipsToTextUnits(p.Ri));
  f.setTextIndent(TwipsToTextUnits(p.Fi));
  f.setTopMargin(TwipsToTextUnits(p.Sb));
  f.setBottomMargin(TwipsToTextUnits(p.Sa));
  // Zero leaves the line height unset. With SlMult the value counts in 240ths of a line, so 360
  // gives 150 percent. Without it, a positive value is a minimum height and a negative one an
  // exact height.
  if (p.Sl != 0) {
    if (p.SlMult)
      f.setLineHeight(std::abs(qreal(p.Sl)) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.Sl > 0)
      f.setLineHeight(TwipsToTextUnits(p.Sl), QTextBlockFormat::MinimumHeight);
    else
      f.setLineHeight(TwipsToTextUnits(-p.Sl), QTextBlockFormat::FixedHeight);
  }
  if (!p.Tabs.empty())
    f.setTabPositions(QList<QTextOption::Tab>(p.Tabs.begin(), p.Tabs.end()));
  if (p.KeepN)
    f.setProperty(rpKeepWithNext, true);
  // Outline levels count from 0 and Qt's heading levels from 1; -1 means body text and sets
  // nothing.
  if (p.Outline >= 0)
    f.setHeadingLevel(p.Outline + 1);
  if (p.PageBB)
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  CachedPara = p;
  CachedBlock = f;
  BlockCacheValid = true;
  return f;
}

// The defaults of the document are what \plain and \pard reset to; the
// enclosing group takes them where it still has the old ones.
void TReader::FinishDefaults(bool character) {
  // The outer group's state is needed below, so without one there is nothing to hand the defaults
  // to.
  if (Stack.size() < 2)
    return;
  const TState &s = State();
  TState &outer = Stack[Stack.size() - 2];
  if (character) {
    TChar defaults = s.Char;
    // A default must not carry a field or link, or every later \plain text would seem to belong to
    // it.
    defaults.FieldKind = fkNone;
    defaults.FieldSlot = -1;
    defaults.Link = -1;
    // The comparison needs the old DefaultChar, so it has to come before the assignment below. An
    // outer group that already differs has set its own format and keeps it.
    if (outer.Char == DefaultChar)
      outer.Char = defaults;
    DefaultChar = defaults;
  } else {
    TPara defaults = s.Para;
    // Without this, \pard could put a paragraph into a table.
    defaults.InTable = false;
    defaults.NextTabType = QTextOption::LeftTab;
    if (outer.Para == DefaultPara)
      outer.Para = defaults;
    DefaultPara = defaults;
  }
}

void TReader::AppendText(const QString &text, const TChar &ch) {
  // Hidden text (\v) is not part of what the document shows.
  if (State().Dest != TDest::Body || text.isEmpty() || ch.Hidden)
    return;
  // Marked only after the hidden and empty checks, so a field whose result shows nothing does not
  // count as having one.
  if (ch.FieldSlot >= 0 && size_t(ch.FieldSlot) < Fields.size())
    Fields[size_t(ch.FieldSlot)].HadResult = true;
  auto &runs = State().Marker ? Target().Current.Marker : Target().Current.Runs;
  if (!runs.empty() && !runs.back().Image && !runs.back().Mark && runs.back().Char == ch) {
    runs.back().Text.append(text);
    return;
  }
  runs.push_back(TRun{text, CharFormat(ch), ch, false});
}

void TReader::EndParagraph(bool intoCell) {
  TState &s = State();
  TTarget &t = Target();
  // The paragraph is taken out and Current reset at once, so that text read next starts a clean
  // one.
  TParagraph p = std::move(t.Current);
  t.Current = TParagraph();
  // Formats are taken from the state at the paragraph's end, so a paragraph word anywhere before
  // \par applies to the whole paragraph.
  p.Block = BlockFormat(s.Para);
  p.Mark = CharFormat(s.Char);
  ListItem(t, p, s.Para);
  if (intoCell || s.Para.InTable || s.CellShape) {
    t.OpenCell.push_back(std::move(p));
    return;
  }
  // A paragraph outside the table ends it: cells still open are first closed into a row, then the
  // table is flushed, and only then is the paragraph written, which keeps the order of the
  // document.
  if (!t.Cells.empty() || !t.OpenCell.empty())
    EndRow();
  FlushTable(t);
  EmitParagraph(t, std::move(p));
}

void TReader::EmitParagraph(TTarget &t, TParagraph &&p) {
  if (t.PendingPageBreak) {
    // Changes only this paragraph's copy of the format; the one cached by BlockFormat stays
    // without the break.
    p.Block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    t.PendingPageBreak = false;
  }
  t.AfterTable = false;
  // Fresh and KeepMark are read here and cleared afterwards, since both concern only the first
  // paragraph of the target. With both set, the block's existing character format is left alone.
  WriteParagraph(t.Cursor, p, t.Fresh, !(t.Fresh && t.KeepMark));
  t.Fresh = false;
  t.KeepMark = false;
}

void TReader::WriteParagraph(QTextCursor &c, TParagraph &p, bool fresh, bool mark) {
  // A fresh target already has an empty block at the cursor, and the first paragraph fills it;
  // inserting a block there would leave an empty line on top.
  if (fresh) {
    c.setBlockFormat(p.Block);
    if (mark)
      c.setBlockCharFormat(p.Mark);
  } else {
    c.insertBlock(p.Block, p.Mark);
  }
  // Comes after the block is in place, as the cursor must stand in the paragraph that is to join
  // the list.
  JoinList(c, p);
  for (TRun &run : p.Runs) {
    if (run.Image)
      c.insertImage(run.Format.toImageFormat());
    else
      c.insertText(run.Text, run.Format);
  }
}

void TReader::WriteParagraphs(QTextCursor &c, std::vector<TParagraph> &paras, bool fresh, bool firstMark) {
  for (TParagraph &p : paras) {
    WriteParagraph(c, p, fresh, firstMark);
    // Only the first paragraph may reuse the existing block, and firstMark matters for that one
    // alone; the others insert their own block with its mark. An empty list writes nothing.
    fresh = false;
  }
}

} // namespace rtf_reader
