// The RTF reader: one pass over the bytes with a stack of group states.
// Everything it keeps grows at most linearly with the input, and every loop
// advances the position, so hostile input costs time and memory roughly in
// proportion to its size (Qt's own cell merging moves memory per merge).

#include "storage/engine/unCodePage.h"
#include "ui/rtf/uRtf.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxDepth = 1000;
constexpr qsizetype kMaxPictureBytes = qsizetype(64) << 20;
constexpr int kMaxCellsPerRow = 256;
constexpr int kMaxTableColumns = 63;
constexpr int kMaxTabs = 64;
constexpr int kMaxWordLength = 32;
constexpr int kMaxDigits = 10;
constexpr int kMaxNameLength = 256;
constexpr int kMaxStyles = 4096;
constexpr int kMaxStyleWords = 256;
constexpr int kMaxStyleDepth = 16;
constexpr int kMaxInstructionLength = 1024;
// Decoded pictures: one picture and all of one document together.
constexpr qint64 kMaxImagePixels = qint64(50) << 20;
constexpr qint64 kMaxDocumentPixels = qint64(200) << 20;

const QString kPlaceholderName = QStringLiteral("valmira-rtf:placeholder");

enum class TDest { Body, FontTable, ColorTable, StyleSheet, Skip, Pict, FieldInst };

enum class TOpened { None, Pict, Field, Header, Footer };

enum TFieldKind { fkNone, fkPage, fkNumPages, fkLink };

struct TChar {
  bool Bold = false, Italic = false, Underline = false, Strike = false, Hidden = false;
  int VAlign = 0; // 0 normal, 1 sub, 2 super
  int Raise = 0;  // half-points, negative lowers (\up, \dn)
  int HalfPoints = 24;
  int Font = -1;
  int Color = 0;
  int Highlight = 0;
  int Shading = 0;
  int FieldKind = fkNone;
  int FieldSlot = -1;
  int Link = -1;
  bool operator==(const TChar &) const = default;
};

struct TPara {
  int Align = 0; // 0 left, 1 centre, 2 right, 3 justify
  int Li = 0, Ri = 0, Fi = 0, Sb = 0, Sa = 0, Sl = 0;
  bool SlMult = false, KeepN = false, PageBB = false, InTable = false;
  int NextTabType = QTextOption::LeftTab;
  std::vector<QTextOption::Tab> Tabs;
  bool operator==(const TPara &) const = default;
};

struct TState {
  TDest Dest = TDest::Body;
  TOpened Opened = TOpened::None;
  int Target = 0;
  int Uc = 1;
  int Field = -1; // the innermost open field
  TChar Char;
  TPara Para;
};

struct TRun {
  QString Text;
  QTextCharFormat Format;
  TChar Char;
  bool Image = false;
};

struct TParagraph {
  QTextBlockFormat Block;
  QTextCharFormat Mark;
  std::vector<TRun> Runs;
};

struct TBorder {
  bool On = false;
  int Width = 10;
  int Color = 0;
  bool Double = false;
};

// Paddings of a row or cell in twips, top, left, bottom, right; a side counts
// when it has a value and its unit is not "none".
struct TPadding {
  std::array<int, 4> Value = {-1, -1, -1, -1};
  std::array<int, 4> Unit = {-1, -1, -1, -1};
  int Side(size_t side) const { return Unit[side] != 0 ? Value[side] : -1; }
  bool operator==(const TPadding &) const = default;
};

struct TCellDef {
  int Right = 0;
  TPadding Padding;
  std::array<TBorder, 4> Borders; // top, left, bottom, right
  int Shading = -1;
  bool MergeFirst = false, Merge = false, VMergeFirst = false, VMerge = false;
  int VAlign = 0;
};

struct TRowDef {
  std::vector<TCellDef> Cells;
  TCellDef Pending;
  int Gap = 0, Left = 0, Align = 0;
  bool Header = false;
  TPadding Padding;
};

struct TRow {
  std::vector<std::vector<TParagraph>> Cells;
  TRowDef Def;
};

// Where text goes: the body or a header or footer document.
struct TTarget {
  QTextDocument *Doc = nullptr;
  std::unique_ptr<QTextDocument> Owned;
  QTextCursor Cursor;
  bool Fresh = true; // the cursor's block is empty and unused
  bool PendingPageBreak = false;
  TParagraph Current;
  std::vector<TParagraph> OpenCell;
  std::vector<std::vector<TParagraph>> Cells;
  TRowDef Def;
  std::vector<TRow> Rows; // the table being gathered
  bool HasPlaceholder = false;
  int Priority = 0;
};

struct TFont {
  QString Name;
  int Charset = -1;
};

struct TField {
  QString Instruction;
  bool HadResult = false;
};

// A style is kept as the formatting words of its definition, replayed where
// it is used: a character style then changes only what it names.
struct TStyleWord {
  std::string_view Word;
  bool HasParam = false;
  int Param = 0;
};

struct TStyle {
  bool CharStyle = false;
  int BasedOn = -1;
  std::vector<TStyleWord> Words;
};

struct TPicture {
  QString Kind;
  QByteArray Data;
  int Nibble = -1;
  int PicW = 0, PicH = 0, GoalW = 0, GoalH = 0, ScaleX = 100, ScaleY = 100;
  int Target = 0;
};

enum TKw {
  kwNone,
  // destinations
  kwRtf,
  kwFontTable,
  kwColorTable,
  kwPict,
  kwShpPict,
  kwField,
  kwFldInst,
  kwFldRslt,
  kwHeader,
  kwHeaderL,
  kwHeaderR,
  kwHeaderF,
  kwFooter,
  kwFooterL,
  kwFooterR,
  kwFooterF,
  kwSkipDest,
  kwStyleSheet,
  // styles
  kwS,
  kwCs,
  kwDs,
  kwTs,
  kwSBasedOn,
  // document
  kwAnsiCpg,
  kwDeff,
  kwPaperW,
  kwPaperH,
  kwMargL,
  kwMargR,
  kwMargT,
  kwMargB,
  kwHeaderY,
  kwFooterY,
  // fonts and colours
  kwF,
  kwFCharset,
  kwRed,
  kwGreen,
  kwBlue,
  // character
  kwPlain,
  kwHidden,
  kwB,
  kwI,
  kwUl,
  kwUlNone,
  kwStrike,
  kwSub,
  kwSuper,
  kwNoSuperSub,
  kwUp,
  kwDn,
  kwFs,
  kwCf,
  kwHighlight,
  kwChCbPat,
  kwUc,
  kwU,
  // paragraph
  kwPard,
  kwQl,
  kwQc,
  kwQr,
  kwQj,
  kwLi,
  kwRi,
  kwFi,
  kwSb,
  kwSa,
  kwSl,
  kwSlMult,
  kwTx,
  kwTqr,
  kwTqc,
  kwTqDec,
  kwKeepN,
  kwPageBB,
  kwInTbl,
  kwPar,
  kwSect,
  kwPage,
  // special characters
  kwTab,
  kwLine,
  kwEmDash,
  kwEnDash,
  kwBullet,
  kwLQuote,
  kwRQuote,
  kwLDblQuote,
  kwRDblQuote,
  kwChPgn,
  // tables
  kwTRowD,
  kwCellX,
  kwCell,
  kwRow,
  kwNestCell,
  kwNestRow,
  kwTrGaph,
  kwTrLeft,
  kwTrHdr,
  kwTrQl,
  kwTrQc,
  kwTrQr,
  kwClBrdrT,
  kwClBrdrL,
  kwClBrdrB,
  kwClBrdrR,
  kwOtherBorder,
  kwBrdrOn,
  kwBrdrDb,
  kwBrdrNone,
  kwBrdrW,
  kwBrdrCf,
  kwClCbPat,
  kwClMgf,
  kwClMrg,
  kwClVmgf,
  kwClVmrg,
  kwClVertAlT,
  kwClVertAlC,
  kwClVertAlB,
  kwTrPadd,
  kwTrPaddF,
  kwClPad,
  kwClPadF,
  // pictures
  kwPngBlip,
  kwJpegBlip,
  kwEmfBlip,
  kwWmetafile,
  kwPicW,
  kwPicH,
  kwPicWGoal,
  kwPicHGoal,
  kwPicScaleX,
  kwPicScaleY,
};

const std::unordered_map<std::string_view, TKw> &Keywords() {
  static const std::unordered_map<std::string_view, TKw> table = {
      {"rtf", kwRtf},
      {"fonttbl", kwFontTable},
      {"colortbl", kwColorTable},
      {"pict", kwPict},
      {"shppict", kwShpPict},
      {"field", kwField},
      {"fldinst", kwFldInst},
      {"fldrslt", kwFldRslt},
      {"header", kwHeader},
      {"headerl", kwHeaderL},
      {"headerr", kwHeaderR},
      {"headerf", kwHeaderF},
      {"footer", kwFooter},
      {"footerl", kwFooterL},
      {"footerr", kwFooterR},
      {"footerf", kwFooterF},
      // destinations whose text is never shown
      {"stylesheet", kwStyleSheet},
      {"s", kwS},
      {"cs", kwCs},
      {"ds", kwDs},
      {"ts", kwTs},
      {"sbasedon", kwSBasedOn},
      {"info", kwSkipDest},
      {"nonshppict", kwSkipDest},
      {"footnote", kwSkipDest},
      {"annotation", kwSkipDest},
      {"falt", kwSkipDest},
      {"panose", kwSkipDest},
      {"objdata", kwSkipDest},
      {"listtable", kwSkipDest},
      {"listoverridetable", kwSkipDest},
      {"revtbl", kwSkipDest},
      {"rsidtbl", kwSkipDest},
      {"xmlnstbl", kwSkipDest},
      {"themedata", kwSkipDest},
      {"colorschememapping", kwSkipDest},
      {"latentstyles", kwSkipDest},
      {"datastore", kwSkipDest},
      {"generator", kwSkipDest},
      {"ftnsep", kwSkipDest},
      {"ftnsepc", kwSkipDest},
      {"aftnsep", kwSkipDest},
      {"aftnsepc", kwSkipDest},
      {"xe", kwSkipDest},
      {"tc", kwSkipDest},
      {"bkmkstart", kwSkipDest},
      {"bkmkend", kwSkipDest},
      {"template", kwSkipDest},
      {"filetbl", kwSkipDest},
      {"pgdsctbl", kwSkipDest},
      {"author", kwSkipDest},
      {"operator", kwSkipDest},
      {"title", kwSkipDest},
      {"subject", kwSkipDest},
      {"keywords", kwSkipDest},
      {"comment", kwSkipDest},
      {"doccomm", kwSkipDest},
      {"company", kwSkipDest},
      {"mmathPr", kwSkipDest},
      {"pn", kwSkipDest},
      {"atnid", kwSkipDest},
      {"atnauthor", kwSkipDest},
      {"private", kwSkipDest},
      {"ansicpg", kwAnsiCpg},
      {"deff", kwDeff},
      {"paperw", kwPaperW},
      {"paperh", kwPaperH},
      {"margl", kwMargL},
      {"margr", kwMargR},
      {"margt", kwMargT},
      {"margb", kwMargB},
      {"pgwsxn", kwPaperW},
      {"pghsxn", kwPaperH},
      {"marglsxn", kwMargL},
      {"margrsxn", kwMargR},
      {"margtsxn", kwMargT},
      {"margbsxn", kwMargB},
      {"headery", kwHeaderY},
      {"footery", kwFooterY},
      {"f", kwF},
      {"fcharset", kwFCharset},
      {"red", kwRed},
      {"green", kwGreen},
      {"blue", kwBlue},
      {"plain", kwPlain},
      {"v", kwHidden},
      {"b", kwB},
      {"i", kwI},
      {"ul", kwUl},
      {"uld", kwUl},
      {"uldb", kwUl},
      {"ulw", kwUl},
      {"ulnone", kwUlNone},
      {"strike", kwStrike},
      {"striked", kwStrike},
      {"sub", kwSub},
      {"super", kwSuper},
      {"nosupersub", kwNoSuperSub},
      {"up", kwUp},
      {"dn", kwDn},
      {"fs", kwFs},
      {"cf", kwCf},
      {"highlight", kwHighlight},
      {"chcbpat", kwChCbPat},
      {"cb", kwChCbPat},
      {"uc", kwUc},
      {"u", kwU},
      {"pard", kwPard},
      {"ql", kwQl},
      {"qc", kwQc},
      {"qr", kwQr},
      {"qj", kwQj},
      {"li", kwLi},
      {"ri", kwRi},
      {"fi", kwFi},
      {"lin", kwLi},
      {"rin", kwRi},
      {"sb", kwSb},
      {"sa", kwSa},
      {"sl", kwSl},
      {"slmult", kwSlMult},
      {"tx", kwTx},
      {"tqr", kwTqr},
      {"tqc", kwTqc},
      {"tqdec", kwTqDec},
      {"keepn", kwKeepN},
      {"pagebb", kwPageBB},
      {"intbl", kwInTbl},
      {"par", kwPar},
      {"sect", kwSect},
      {"page", kwPage},
      {"tab", kwTab},
      {"line", kwLine},
      {"emdash", kwEmDash},
      {"endash", kwEnDash},
      {"bullet", kwBullet},
      {"lquote", kwLQuote},
      {"rquote", kwRQuote},
      {"ldblquote", kwLDblQuote},
      {"rdblquote", kwRDblQuote},
      {"chpgn", kwChPgn},
      {"trowd", kwTRowD},
      {"cellx", kwCellX},
      {"cell", kwCell},
      {"row", kwRow},
      {"nestcell", kwNestCell},
      {"nestrow", kwNestRow},
      {"trgaph", kwTrGaph},
      {"trleft", kwTrLeft},
      {"trhdr", kwTrHdr},
      {"trql", kwTrQl},
      {"trqc", kwTrQc},
      {"trqr", kwTrQr},
      {"clbrdrt", kwClBrdrT},
      {"clbrdrl", kwClBrdrL},
      {"clbrdrb", kwClBrdrB},
      {"clbrdrr", kwClBrdrR},
      {"trbrdrt", kwOtherBorder},
      {"trbrdrl", kwOtherBorder},
      {"trbrdrb", kwOtherBorder},
      {"trbrdrr", kwOtherBorder},
      {"trbrdrh", kwOtherBorder},
      {"trbrdrv", kwOtherBorder},
      {"brdrt", kwOtherBorder},
      {"brdrl", kwOtherBorder},
      {"brdrb", kwOtherBorder},
      {"brdrr", kwOtherBorder},
      {"box", kwOtherBorder},
      {"brdrs", kwBrdrOn},
      {"brdrth", kwBrdrOn},
      {"brdrdot", kwBrdrOn},
      {"brdrdash", kwBrdrOn},
      {"brdrhair", kwBrdrOn},
      {"brdrsh", kwBrdrOn},
      {"brdrdb", kwBrdrDb},
      {"brdrnone", kwBrdrNone},
      {"brdrnil", kwBrdrNone},
      {"brdrw", kwBrdrW},
      {"brdrcf", kwBrdrCf},
      {"clcbpat", kwClCbPat},
      {"clmgf", kwClMgf},
      {"clmrg", kwClMrg},
      {"clvmgf", kwClVmgf},
      {"clvmrg", kwClVmrg},
      {"clvertalt", kwClVertAlT},
      {"clvertalc", kwClVertAlC},
      {"clvertalb", kwClVertAlB},
      {"trpaddt", kwTrPadd},
      {"trpaddl", kwTrPadd},
      {"trpaddb", kwTrPadd},
      {"trpaddr", kwTrPadd},
      {"trpaddft", kwTrPaddF},
      {"trpaddfl", kwTrPaddF},
      {"trpaddfb", kwTrPaddF},
      {"trpaddfr", kwTrPaddF},
      {"clpadt", kwClPad},
      {"clpadl", kwClPad},
      {"clpadb", kwClPad},
      {"clpadr", kwClPad},
      {"clpadft", kwClPadF},
      {"clpadfl", kwClPadF},
      {"clpadfb", kwClPadF},
      {"clpadfr", kwClPadF},
      {"pngblip", kwPngBlip},
      {"jpegblip", kwJpegBlip},
      {"emfblip", kwEmfBlip},
      {"wmetafile", kwWmetafile},
      {"picw", kwPicW},
      {"pich", kwPicH},
      {"picwgoal", kwPicWGoal},
      {"pichgoal", kwPicHGoal},
      {"picscalex", kwPicScaleX},
      {"picscaley", kwPicScaleY},
  };
  return table;
}

// The single-byte Windows code pages as 256-entry tables, made once; any
// other code page reads as 1250, the program's own.
const std::array<char16_t, 256> &CodePageTable(int codePage) {
  static constexpr std::array<int, 10> kPages = {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874};
  static const auto tables = [] {
    std::array<std::array<char16_t, 256>, kPages.size()> out{};
    for (size_t p = 0; p < kPages.size(); ++p) {
      const QByteArray name = "windows-" + QByteArray::number(kPages[p]);
      const bool available = p > 0 && QStringDecoder(name.constData()).isValid();
      for (int i = 0; i < 256; ++i) {
        char16_t ch = Cp1250ToUnicode(static_cast<unsigned char>(i));
        if (available) {
          const char byte = char(i);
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

int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

qreal Points(int twips) { return twips / 20.0; }

class TReader {
public:
  TReader(const QByteArray &rtf, QTextDocument &document, TRtfParts *parts)
      : Data(rtf.constData()), Size(rtf.size()), Parts(parts) {
    TTarget body;
    body.Doc = &document;
    body.Cursor = QTextCursor(&document);
    Targets.push_back(std::move(body));
    Stack.reserve(64);
    Stack.push_back(TState());
  }

  void Run();
  std::vector<std::pair<QString, QImage>> Resources;

private:
  const char *Data;
  qsizetype Size;
  qsizetype Pos = 0;
  TRtfParts *Parts;
  std::vector<TState> Stack;
  std::vector<TTarget> Targets;
  int Ignored = 0; // groups being skipped inside a skipped or too deep group
  int UcSkip = 0;
  bool Star = false;
  int DocumentCodePage = 1250;
  int DefaultFont = 0;
  std::unordered_map<int, TFont> Fonts;
  int PendingFont = -1;
  TFont PendingFontData;
  std::vector<QColor> Colors;
  int Red = 0, Green = 0, Blue = 0;
  bool ColorSet = false;
  std::vector<TField> Fields;
  std::vector<QString> Links;
  std::unique_ptr<TPicture> Picture;
  qint64 PixelBudget = kMaxDocumentPixels;
  TBorder Scratch;
  int BorderSide = -1; // the side of the pending cell that \brdr words set; -1 none
  TChar CachedChar;
  QTextCharFormat CachedFormat;
  bool CacheValid = false;
  // Paragraphs kept for a table share one format while theirs does not change.
  TPara CachedPara;
  QTextBlockFormat CachedBlock;
  bool BlockCacheValid = false;
  int HeaderPriority = -1, FooterPriority = -1;
  std::unordered_map<int, TStyle> Styles;
  int PendingStyle = -1; // the style being defined; -1 none
  TStyle PendingStyleData;

  TState &State() { return Stack.back(); }
  TBorder &Border() { return BorderSide >= 0 ? Target().Def.Pending.Borders[size_t(BorderSide)] : Scratch; }
  TTarget &Target() { return Targets[size_t(State().Target)]; }

  void OpenGroup();
  void CloseGroup();
  void ControlWord(std::string_view word, bool hasParam, int param);
  void ControlSymbol(char c);
  void Text(const QString &text);
  void Bytes(const char *data, qsizetype size);
  void HexByte(unsigned char byte);

  QTextCharFormat CharFormat(const TChar &ch);
  QTextBlockFormat BlockFormat(const TPara &p);
  void AppendText(const QString &text, const TChar &ch);
  void EndParagraph(bool intoCell);
  void EmitParagraph(TTarget &t, TParagraph &&p);
  void EndCell();
  void EndRow();
  void FlushTable(TTarget &t);
  void FinishTarget(TTarget &t);
  void WriteParagraphs(QTextCursor &c, std::vector<TParagraph> &paras, bool fresh);
  void FinishPicture();
  void FinishField();
  void OpenPart(bool header, int priority);
  void ClosePart(bool header);
  void CommitFont();
  void CommitStyle();
  void StyleSheetWord(TKw kw, std::string_view word, bool hasParam, int param);
  void ApplyStyle(int number, bool charStyle, int depth = 0);
  QColor Color(int index) const {
    return index > 0 && size_t(index) < Colors.size() ? Colors[size_t(index)] : QColor();
  }
};

void TReader::Run() {
  while (Pos < Size) {
    if (Stack.size() <= 1 && Data[Pos] != '{') {
      // Outside the document group: only a new group matters.
      ++Pos;
      continue;
    }
    const char c = Data[Pos];
    if (c == '{') {
      ++Pos;
      OpenGroup();
    } else if (c == '}') {
      ++Pos;
      UcSkip = 0;
      Star = false;
      if (Ignored > 0) {
        --Ignored;
      } else {
        CloseGroup();
        if (Stack.size() <= 1)
          break; // the document group ended; what follows is not RTF
      }
    } else if (c == '\\') {
      ++Pos;
      if (Pos >= Size)
        break;
      const char d = Data[Pos];
      if (IsLetter(d)) {
        const qsizetype start = Pos;
        while (Pos < Size && IsLetter(Data[Pos]))
          ++Pos;
        const std::string_view word(Data + start, size_t(std::min<qsizetype>(Pos - start, kMaxWordLength)));
        bool negative = false, hasParam = false;
        if (Pos < Size && Data[Pos] == '-' && Pos + 1 < Size && Data[Pos + 1] >= '0' && Data[Pos + 1] <= '9') {
          negative = true;
          ++Pos;
        }
        qint64 value = 0;
        int digits = 0;
        while (Pos < Size && Data[Pos] >= '0' && Data[Pos] <= '9') {
          // Digits past the tenth are read but change nothing.
          if (digits < kMaxDigits)
            value = value * 10 + (Data[Pos] - '0');
          ++digits;
          hasParam = true;
          ++Pos;
        }
        if (negative)
          value = -value;
        const int param = int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
        if (Pos < Size && Data[Pos] == ' ')
          ++Pos;
        if (word == "bin") {
          qsizetype count = hasParam ? std::max(param, 0) : 0;
          count = std::min(count, Size - Pos);
          if (Ignored == 0 && State().Dest == TDest::Pict && Picture) {
            const qsizetype room = kMaxPictureBytes - Picture->Data.size();
            Picture->Data.append(Data + Pos, std::min(count, std::max<qsizetype>(room, 0)));
          }
          Pos += count;
          continue;
        }
        if (Ignored == 0 && State().Dest != TDest::Skip)
          ControlWord(word, hasParam, param);
        Star = false;
      } else if (d == '\'') {
        ++Pos;
        const int hi = Pos < Size ? HexValue(Data[Pos]) : -1;
        const int lo = Pos + 1 < Size ? HexValue(Data[Pos + 1]) : -1;
        if (hi >= 0 && lo >= 0) {
          Pos += 2;
          if (Ignored == 0 && State().Dest != TDest::Skip)
            HexByte(static_cast<unsigned char>(hi * 16 + lo));
        }
        Star = false;
      } else {
        ++Pos;
        if (Ignored == 0 && State().Dest != TDest::Skip)
          ControlSymbol(d);
      }
    } else {
      const qsizetype start = Pos;
      while (Pos < Size && Data[Pos] != '{' && Data[Pos] != '}' && Data[Pos] != '\\')
        ++Pos;
      if (Ignored == 0 && State().Dest != TDest::Skip)
        Bytes(Data + start, Pos - start);
      Star = false;
    }
  }
  // A truncated document: close what is still open.
  while (Stack.size() > 1)
    CloseGroup();
}

void TReader::OpenGroup() {
  UcSkip = 0;
  Star = false;
  if (Ignored > 0 || State().Dest == TDest::Skip || int(Stack.size()) >= kMaxDepth) {
    ++Ignored;
    return;
  }
  TState copy = State();
  copy.Opened = TOpened::None;
  Stack.push_back(std::move(copy));
  // A style's group without \s defines the normal paragraph style.
  if (State().Dest == TDest::StyleSheet && Stack[Stack.size() - 2].Dest == TDest::StyleSheet) {
    CommitStyle();
    PendingStyle = 0;
  }
}

void TReader::CloseGroup() {
  if (Stack.size() <= 1)
    return;
  if (State().Dest == TDest::FontTable)
    CommitFont();
  if (State().Dest == TDest::StyleSheet)
    CommitStyle();
  const TOpened opened = State().Opened;
  switch (opened) {
  case TOpened::Pict:
    FinishPicture();
    break;
  case TOpened::Field:
    FinishField();
    break;
  case TOpened::Header:
    ClosePart(true);
    break;
  case TOpened::Footer:
    ClosePart(false);
    break;
  case TOpened::None:
    break;
  }
  // The document group ends: its last paragraph keeps the formats still in force.
  if (Stack.size() == 2)
    FinishTarget(Targets[0]);
  Stack.pop_back();
}

void TReader::CommitFont() {
  if (PendingFont < 0)
    return;
  PendingFontData.Name = PendingFontData.Name.trimmed();
  if (!PendingFontData.Name.isEmpty() || !Fonts.count(PendingFont))
    Fonts[PendingFont] = PendingFontData;
  PendingFont = -1;
  PendingFontData = TFont();
  CacheValid = false;
}

void TReader::CommitStyle() {
  if (PendingStyle >= 0 && int(Styles.size()) < kMaxStyles)
    Styles[PendingStyle] = std::move(PendingStyleData);
  PendingStyle = -1;
  PendingStyleData = TStyle();
}

void TReader::StyleSheetWord(TKw kw, std::string_view word, bool hasParam, int param) {
  switch (kw) {
  case kwS:
  case kwCs:
    PendingStyle = std::max(param, 0);
    PendingStyleData.CharStyle = kw == kwCs;
    return;
  case kwDs:
  case kwTs:
    // Section and table styles carry nothing this reader applies.
    PendingStyle = -1;
    return;
  case kwSBasedOn:
    PendingStyleData.BasedOn = param;
    return;
  default:
    break;
  }
  // Only character and paragraph formatting is kept; a table style's row and
  // cell words must not reach the body's tables.
  const bool format = (kw >= kwPlain && kw <= kwChCbPat) || (kw >= kwPard && kw <= kwPageBB) || kw == kwF;
  if (format && PendingStyle >= 0 && int(PendingStyleData.Words.size()) < kMaxStyleWords)
    PendingStyleData.Words.push_back({word, hasParam, param});
}

void TReader::ApplyStyle(int number, bool charStyle, int depth) {
  const auto found = Styles.find(number);
  // A style based on itself, or a chain too long, stops here.
  if (found == Styles.end() || found->second.CharStyle != charStyle || depth >= kMaxStyleDepth)
    return;
  const TStyle &style = found->second;
  if (style.BasedOn >= 0 && style.BasedOn != number)
    ApplyStyle(style.BasedOn, charStyle, depth + 1);
  for (const TStyleWord &w : style.Words)
    ControlWord(w.Word, w.HasParam, w.Param);
}

void TReader::OpenPart(bool header, int priority) {
  if (!Parts || State().Opened != TOpened::None) {
    State().Dest = TDest::Skip;
    return;
  }
  TTarget t;
  t.Owned = std::make_unique<QTextDocument>();
  t.Doc = t.Owned.get();
  t.Cursor = QTextCursor(t.Doc);
  t.Priority = priority;
  Targets.push_back(std::move(t));
  State().Target = int(Targets.size()) - 1;
  State().Opened = header ? TOpened::Header : TOpened::Footer;
  State().Dest = TDest::Body;
}

void TReader::ClosePart(bool header) {
  const size_t index = size_t(State().Target);
  if (index == 0 || index + 1 != Targets.size())
    return;
  TTarget &t = Targets[index];
  FinishTarget(t);
  auto &slot = header ? Parts->Header : Parts->Footer;
  int &best = header ? HeaderPriority : FooterPriority;
  if (!slot || t.Priority >= best) {
    slot = std::move(t.Owned);
    best = t.Priority;
  }
  Targets.pop_back();
}

void TReader::ControlWord(std::string_view word, bool hasParam, int param) {
  const auto &keywords = Keywords();
  const auto found = keywords.find(word);
  const TKw kw = found == keywords.end() ? kwNone : found->second;
  TState &s = State();
  const bool star = Star;
  Star = false;
  if (kw != kwU && kw != kwNone)
    UcSkip = 0;
  const bool on = !hasParam || param != 0;
  if (s.Dest == TDest::StyleSheet) {
    if (kw == kwNone && star)
      s.Dest = TDest::Skip;
    else
      StyleSheetWord(kw, word, hasParam, param);
    return;
  }
  TRowDef &def = Target().Def;
  switch (kw) {
  case kwStyleSheet:
    s.Dest = TDest::StyleSheet;
    return;
  case kwS:
    if (s.Dest == TDest::Body)
      ApplyStyle(param, false);
    return;
  case kwCs:
    if (s.Dest == TDest::Body)
      ApplyStyle(param, true);
    return;
  case kwDs:
  case kwTs:
  case kwSBasedOn:
    return;
  case kwNone:
    // An unknown destination marked ignorable is skipped with its group.
    if (star)
      s.Dest = TDest::Skip;
    return;
  case kwRtf:
    return;
  case kwFontTable:
    s.Dest = TDest::FontTable;
    return;
  case kwColorTable:
    s.Dest = TDest::ColorTable;
    return;
  case kwSkipDest:
    s.Dest = TDest::Skip;
    return;
  case kwShpPict:
    return;
  case kwPict:
    if (Picture || s.Dest != TDest::Body || s.Opened != TOpened::None) {
      s.Dest = TDest::Skip;
      return;
    }
    Picture = std::make_unique<TPicture>();
    Picture->Target = s.Target;
    s.Dest = TDest::Pict;
    s.Opened = TOpened::Pict;
    return;
  case kwField:
    // One thing opened per group: its close finishes exactly that.
    if (s.Dest != TDest::Body || s.Opened != TOpened::None)
      return;
    Fields.push_back(TField());
    s.Field = int(Fields.size()) - 1;
    s.Opened = TOpened::Field;
    return;
  case kwFldInst:
    if (s.Field >= 0 && s.Dest == TDest::Body)
      s.Dest = TDest::FieldInst;
    else
      s.Dest = TDest::Skip;
    return;
  case kwFldRslt:
    if (s.Field >= 0 && s.Dest == TDest::Body) {
      const QString inst = Fields[size_t(s.Field)].Instruction.trimmed();
      const QString name = inst.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toUpper();
      s.Char.FieldSlot = s.Field;
      if (name == QLatin1String("PAGE")) {
        s.Char.FieldKind = fkPage;
      } else if (name == QLatin1String("NUMPAGES")) {
        s.Char.FieldKind = fkNumPages;
      } else if (name == QLatin1String("HYPERLINK")) {
        QString href = inst.mid(9).trimmed();
        if (href.startsWith(QLatin1Char('"')))
          href = href.mid(1).section(QLatin1Char('"'), 0, 0);
        else
          href = href.section(QLatin1Char(' '), 0, 0);
        Links.push_back(href);
        s.Char.FieldKind = fkLink;
        s.Char.Link = int(Links.size()) - 1;
      } else {
        s.Char.FieldKind = fkNone;
      }
    }
    return;
  case kwHeader:
  case kwHeaderR:
    OpenPart(true, 3);
    return;
  case kwHeaderL:
    OpenPart(true, 2);
    return;
  case kwHeaderF:
    OpenPart(true, 1);
    return;
  case kwFooter:
  case kwFooterR:
    OpenPart(false, 3);
    return;
  case kwFooterL:
    OpenPart(false, 2);
    return;
  case kwFooterF:
    OpenPart(false, 1);
    return;
  case kwAnsiCpg:
    if (hasParam && param > 0 && param < 100000)
      DocumentCodePage = param;
    return;
  case kwDeff:
    DefaultFont = param;
    return;
  case kwPaperW:
  case kwPaperH:
  case kwMargL:
  case kwMargR:
  case kwMargT:
  case kwMargB:
  case kwHeaderY:
  case kwFooterY: {
    if (!Parts || !hasParam || s.Target != 0)
      return;
    TRtfPage &page = Parts->Page;
    int *field = kw == kwPaperW    ? &page.PaperWidth
                 : kw == kwPaperH  ? &page.PaperHeight
                 : kw == kwMargL   ? &page.MarginLeft
                 : kw == kwMargR   ? &page.MarginRight
                 : kw == kwMargT   ? &page.MarginTop
                 : kw == kwMargB   ? &page.MarginBottom
                 : kw == kwHeaderY ? &page.HeaderDistance
                                   : &page.FooterDistance;
    *field = param;
    Parts->HasPage = true;
    return;
  }
  case kwF:
    if (s.Dest == TDest::FontTable) {
      CommitFont();
      PendingFont = param;
    } else {
      s.Char.Font = param;
    }
    return;
  case kwFCharset:
    if (s.Dest == TDest::FontTable)
      PendingFontData.Charset = param;
    return;
  case kwRed:
    Red = std::clamp(param, 0, 255);
    ColorSet = true;
    return;
  case kwGreen:
    Green = std::clamp(param, 0, 255);
    ColorSet = true;
    return;
  case kwBlue:
    Blue = std::clamp(param, 0, 255);
    ColorSet = true;
    return;
  case kwPlain: {
    const TChar old = s.Char;
    s.Char = TChar();
    s.Char.Font = DefaultFont;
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
    if (code < 0 && code >= -32768)
      code += 65536;
    // Out of range: no character, so its replacement text is shown instead.
    if (code >= 0 && code <= 0xFFFF) {
      // As from a hex byte: a line break is a blank; other control characters
      // and the document's own object and frame marks are no text.
      if (code == '\t' || code == '\r' || code == '\n')
        Text(QString(QChar(code == '\t' ? u'\t' : u' ')));
      else if (code >= 0x20 && code != 0xFFFC && code != 0xFDD0 && code != 0xFDD1)
        Text(QString(QChar(static_cast<char16_t>(code))));
      UcSkip = s.Uc;
    }
    return;
  }
  case kwPard: {
    s.Para = TPara();
    return;
  }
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
    if (int(s.Para.Tabs.size()) < kMaxTabs) {
      QTextOption::Tab tab(Points(param), QTextOption::TabType(s.Para.NextTabType));
      if (s.Para.NextTabType == QTextOption::DelimiterTab)
        tab.delimiter = QLatin1Char(',');
      s.Para.Tabs.push_back(tab);
    }
    s.Para.NextTabType = QTextOption::LeftTab;
    return;
  case kwKeepN:
    s.Para.KeepN = on;
    return;
  case kwPageBB:
    s.Para.PageBB = on;
    return;
  case kwInTbl:
    s.Para.InTable = on;
    return;
  case kwPar:
  case kwSect:
  case kwNestRow:
    if (s.Dest == TDest::Body)
      EndParagraph(false);
    return;
  case kwPage:
    if (s.Dest == TDest::Body) {
      if (!Target().Current.Runs.empty())
        EndParagraph(false);
      Target().PendingPageBreak = true;
    }
    return;
  case kwTab:
    Text(QStringLiteral("\t"));
    return;
  case kwNestCell:
    Text(QStringLiteral("\t"));
    return;
  case kwLine:
    Text(QString(QChar::LineSeparator));
    return;
  case kwEmDash:
    Text(QString(QChar(0x2014)));
    return;
  case kwEnDash:
    Text(QString(QChar(0x2013)));
    return;
  case kwBullet:
    Text(QString(QChar(0x2022)));
    return;
  case kwLQuote:
    Text(QString(QChar(0x2018)));
    return;
  case kwRQuote:
    Text(QString(QChar(0x2019)));
    return;
  case kwLDblQuote:
    Text(QString(QChar(0x201C)));
    return;
  case kwRDblQuote:
    Text(QString(QChar(0x201D)));
    return;
  case kwChPgn:
    if (s.Dest == TDest::Body) {
      TChar ch = s.Char;
      ch.FieldKind = fkPage;
      AppendText(QStringLiteral("1"), ch);
    }
    return;
  case kwTRowD:
    def = TRowDef();
    BorderSide = -1;
    return;
  case kwCellX:
    def.Pending.Right = param;
    if (int(def.Cells.size()) < kMaxCellsPerRow)
      def.Cells.push_back(def.Pending);
    def.Pending = TCellDef();
    BorderSide = -1;
    return;
  case kwCell:
    if (s.Dest == TDest::Body)
      EndCell();
    return;
  case kwRow:
    if (s.Dest == TDest::Body)
      EndRow();
    return;
  case kwTrGaph:
    def.Gap = param;
    return;
  case kwTrLeft:
    def.Left = param;
    return;
  case kwTrHdr:
    def.Header = on;
    return;
  case kwTrQl:
    def.Align = 0;
    return;
  case kwTrQc:
    def.Align = 1;
    return;
  case kwTrQr:
    def.Align = 2;
    return;
  case kwClBrdrT:
    BorderSide = 0;
    return;
  case kwClBrdrL:
    BorderSide = 1;
    return;
  case kwClBrdrB:
    BorderSide = 2;
    return;
  case kwClBrdrR:
    BorderSide = 3;
    return;
  case kwOtherBorder:
    BorderSide = -1;
    return;
  case kwBrdrOn:
    Border().On = true;
    Border().Double = false;
    return;
  case kwBrdrDb:
    Border().On = true;
    Border().Double = true;
    return;
  case kwBrdrNone:
    Border().On = false;
    return;
  case kwBrdrW:
    Border().Width = std::clamp(param, 0, 2000);
    return;
  case kwBrdrCf:
    Border().Color = param;
    return;
  case kwClCbPat:
    def.Pending.Shading = param;
    return;
  case kwClMgf:
    def.Pending.MergeFirst = true;
    return;
  case kwClMrg:
    def.Pending.Merge = true;
    return;
  case kwClVmgf:
    def.Pending.VMergeFirst = true;
    return;
  case kwClVmrg:
    def.Pending.VMerge = true;
    return;
  case kwClVertAlT:
    def.Pending.VAlign = 0;
    return;
  case kwClVertAlC:
    def.Pending.VAlign = 1;
    return;
  case kwClVertAlB:
    def.Pending.VAlign = 2;
    return;
  case kwTrPadd:
  case kwTrPaddF:
  case kwClPad:
  case kwClPadF: {
    // The side is the word's last letter. Word writes a cell's top padding as
    // \clpadl and its left one as \clpadt, and so do the others that read it.
    const bool cell = kw == kwClPad || kw == kwClPadF;
    char side = word.back();
    if (cell && side == 'l')
      side = 't';
    else if (cell && side == 't')
      side = 'l';
    const size_t index = side == 't' ? 0 : side == 'l' ? 1 : side == 'b' ? 2 : 3;
    TPadding &padding = cell ? def.Pending.Padding : def.Padding;
    if (kw == kwTrPaddF || kw == kwClPadF)
      padding.Unit[index] = param;
    else
      padding.Value[index] = std::clamp(param, 0, 31680);
    return;
  }
  case kwPngBlip:
  case kwJpegBlip:
  case kwEmfBlip:
  case kwWmetafile:
    if (s.Dest == TDest::Pict && Picture)
      Picture->Kind = kw == kwPngBlip    ? QStringLiteral("png")
                      : kw == kwJpegBlip ? QStringLiteral("jpeg")
                      : kw == kwEmfBlip  ? QStringLiteral("emf")
                                         : QStringLiteral("wmf");
    return;
  case kwPicW:
  case kwPicH:
  case kwPicWGoal:
  case kwPicHGoal:
  case kwPicScaleX:
  case kwPicScaleY:
    if (s.Dest != TDest::Pict || !Picture)
      return;
    (kw == kwPicW        ? Picture->PicW
     : kw == kwPicH      ? Picture->PicH
     : kw == kwPicWGoal  ? Picture->GoalW
     : kw == kwPicHGoal  ? Picture->GoalH
     : kw == kwPicScaleX ? Picture->ScaleX
                         : Picture->ScaleY) = param;
    return;
  }
}

void TReader::ControlSymbol(char c) {
  const bool star = c == '*';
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
        Colors.push_back(ColorSet ? QColor(Red, Green, Blue) : QColor());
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
  case TDest::Pict:
  case TDest::Skip:
    return;
  }
}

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
  if (s.Dest == TDest::Body || s.Dest == TDest::FieldInst) {
    const int font = s.Char.Font >= 0 ? s.Char.Font : DefaultFont;
    const auto it = Fonts.find(font);
    if (it != Fonts.end())
      codePage = CodePageOfCharset(it->second.Charset, DocumentCodePage);
  }
  const auto &table = CodePageTable(codePage);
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
  if (UcSkip > 0) {
    --UcSkip;
    return;
  }
  if (State().Dest == TDest::Pict) {
    if (Picture && Picture->Data.size() < kMaxPictureBytes)
      Picture->Data.append(char(byte));
    return;
  }
  // A hex byte is always a character, even '{' or a line break.
  const char c = char(byte);
  if (byte == '\r' || byte == '\n' || byte == '\t') {
    Text(QString(QChar(byte == '\t' ? u'\t' : u' ')));
    return;
  }
  Bytes(&c, 1);
}

QTextCharFormat TReader::CharFormat(const TChar &ch) {
  if (CacheValid && ch == CachedChar)
    return CachedFormat;
  QTextCharFormat f;
  f.setFontWeight(ch.Bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(ch.Italic);
  f.setFontUnderline(ch.Underline);
  f.setFontStrikeOut(ch.Strike);
  f.setVerticalAlignment(ch.VAlign == 1   ? QTextCharFormat::AlignSubScript
                         : ch.VAlign == 2 ? QTextCharFormat::AlignSuperScript
                                          : QTextCharFormat::AlignNormal);
  f.setFontPointSize(ch.HalfPoints / 2.0);
  // Qt keeps the shift as a share of the font size; the writer turns it back into half-points.
  if (ch.Raise != 0)
    f.setBaselineOffset(100.0 * ch.Raise / ch.HalfPoints);
  const auto font = Fonts.find(ch.Font >= 0 ? ch.Font : DefaultFont);
  if (font != Fonts.end() && !font->second.Name.isEmpty())
    f.setFontFamilies(QStringList{font->second.Name});
  const QColor fore = Color(ch.Color);
  if (fore.isValid())
    f.setForeground(fore);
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
  f.setLeftMargin(Points(p.Li));
  f.setRightMargin(Points(p.Ri));
  f.setTextIndent(Points(p.Fi));
  f.setTopMargin(Points(p.Sb));
  f.setBottomMargin(Points(p.Sa));
  if (p.Sl != 0) {
    if (p.SlMult)
      f.setLineHeight(std::abs(qreal(p.Sl)) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.Sl > 0)
      f.setLineHeight(Points(p.Sl), QTextBlockFormat::MinimumHeight);
    else
      f.setLineHeight(-qreal(p.Sl) / 20.0, QTextBlockFormat::FixedHeight);
  }
  if (!p.Tabs.empty())
    f.setTabPositions(QList<QTextOption::Tab>(p.Tabs.begin(), p.Tabs.end()));
  if (p.KeepN)
    f.setProperty(rpKeepWithNext, true);
  if (p.PageBB)
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  CachedPara = p;
  CachedBlock = f;
  BlockCacheValid = true;
  return f;
}

void TReader::AppendText(const QString &text, const TChar &ch) {
  // Hidden text (\v) is not part of what the document shows.
  if (State().Dest != TDest::Body || text.isEmpty() || ch.Hidden)
    return;
  if (ch.FieldSlot >= 0 && size_t(ch.FieldSlot) < Fields.size())
    Fields[size_t(ch.FieldSlot)].HadResult = true;
  auto &runs = Target().Current.Runs;
  if (!runs.empty() && !runs.back().Image && runs.back().Char == ch) {
    runs.back().Text.append(text);
    return;
  }
  runs.push_back(TRun{text, CharFormat(ch), ch, false});
}

void TReader::EndParagraph(bool intoCell) {
  TState &s = State();
  TTarget &t = Target();
  TParagraph p = std::move(t.Current);
  t.Current = TParagraph();
  p.Block = BlockFormat(s.Para);
  p.Mark = CharFormat(s.Char);
  if (intoCell || s.Para.InTable) {
    t.OpenCell.push_back(std::move(p));
    return;
  }
  if (!t.Cells.empty() || !t.OpenCell.empty())
    EndRow();
  FlushTable(t);
  EmitParagraph(t, std::move(p));
}

void TReader::EmitParagraph(TTarget &t, TParagraph &&p) {
  if (t.PendingPageBreak) {
    p.Block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    t.PendingPageBreak = false;
  }
  QTextCursor &c = t.Cursor;
  if (t.Fresh) {
    c.setBlockFormat(p.Block);
    c.setBlockCharFormat(p.Mark);
    t.Fresh = false;
  } else {
    c.insertBlock(p.Block, p.Mark);
  }
  for (TRun &run : p.Runs) {
    if (run.Image)
      c.insertImage(run.Format.toImageFormat());
    else
      c.insertText(run.Text, run.Format);
  }
}

void TReader::EndCell() {
  TTarget &t = Target();
  EndParagraph(true);
  if (int(t.Cells.size()) < kMaxCellsPerRow) {
    t.Cells.push_back(std::move(t.OpenCell));
  } else {
    // Too many cells: the rest of the row joins the last one.
    auto &last = t.Cells.back();
    for (TParagraph &p : t.OpenCell)
      last.push_back(std::move(p));
  }
  t.OpenCell.clear();
}

void TReader::EndRow() {
  TTarget &t = Target();
  if (!t.Current.Runs.empty())
    EndParagraph(true);
  if (!t.OpenCell.empty()) {
    if (int(t.Cells.size()) < kMaxCellsPerRow)
      t.Cells.push_back(std::move(t.OpenCell));
    t.OpenCell.clear();
  }
  if (t.Cells.empty())
    return;
  TRow row;
  row.Cells = std::move(t.Cells);
  t.Cells.clear();
  // The layout holds fewer columns than a row may have cells.
  while (row.Cells.size() > size_t(kMaxTableColumns)) {
    auto extra = std::move(row.Cells.back());
    row.Cells.pop_back();
    for (TParagraph &p : extra)
      row.Cells.back().push_back(std::move(p));
  }
  // Only the definitions of cells the row has: a long definition repeated
  // over many one-cell rows must not multiply.
  row.Def.Gap = t.Def.Gap;
  row.Def.Left = t.Def.Left;
  row.Def.Align = t.Def.Align;
  row.Def.Header = t.Def.Header;
  row.Def.Padding = t.Def.Padding;
  row.Def.Cells.assign(t.Def.Cells.begin(),
                       t.Def.Cells.begin() + qsizetype(std::min(t.Def.Cells.size(), row.Cells.size())));
  if (!t.Rows.empty() && t.Rows.front().Cells.size() != row.Cells.size())
    FlushTable(t);
  t.Rows.push_back(std::move(row));
}

void TReader::WriteParagraphs(QTextCursor &c, std::vector<TParagraph> &paras, bool fresh) {
  for (TParagraph &p : paras) {
    if (fresh) {
      c.setBlockFormat(p.Block);
      c.setBlockCharFormat(p.Mark);
      fresh = false;
    } else {
      c.insertBlock(p.Block, p.Mark);
    }
    for (TRun &run : p.Runs) {
      if (run.Image)
        c.insertImage(run.Format.toImageFormat());
      else
        c.insertText(run.Text, run.Format);
    }
  }
}

void TReader::FlushTable(TTarget &t) {
  if (t.Rows.empty())
    return;
  std::vector<TRow> rows = std::move(t.Rows);
  t.Rows.clear();
  const int columns = int(rows.front().Cells.size());
  const TRowDef &def = rows.front().Def;
  QTextTableFormat format;
  format.setBorder(0);
  // Qt draws the cells' own borders only in collapsed mode, which lays out far
  // slower; tables without borders are common and do without it.
  const bool bordered = std::any_of(rows.begin(), rows.end(), [](const TRow &row) {
    return std::any_of(row.Def.Cells.begin(), row.Def.Cells.end(), [](const TCellDef &cell) {
      return std::any_of(cell.Borders.begin(), cell.Borders.end(), [](const TBorder &b) { return b.On; });
    });
  });
  format.setBorderCollapse(bordered);
  format.setCellSpacing(0);
  format.setCellPadding(0);
  format.setLeftMargin(Points(std::max(def.Left, 0)));
  format.setAlignment(def.Align == 1 ? Qt::AlignHCenter : def.Align == 2 ? Qt::AlignRight : Qt::AlignLeft);
  QList<QTextLength> widths;
  qint64 previous = def.Left;
  for (int i = 0; i < columns; ++i) {
    if (size_t(i) < def.Cells.size() && def.Cells[size_t(i)].Right > previous) {
      widths.append(QTextLength(QTextLength::FixedLength, (def.Cells[size_t(i)].Right - previous) / 20.0));
      previous = def.Cells[size_t(i)].Right;
    } else {
      widths.append(QTextLength());
    }
  }
  format.setColumnWidthConstraints(widths);
  int headers = 0;
  while (size_t(headers) < rows.size() && rows[size_t(headers)].Def.Header)
    ++headers;
  if (headers > 0)
    format.setHeaderRowCount(headers);
  if (t.PendingPageBreak) {
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    t.PendingPageBreak = false;
  }
  // The table goes after the cursor's block; Qt keeps a block before every
  // table, so a document that starts with one starts with an empty paragraph.
  QTextCursor &c = t.Cursor;
  QTextTable *table = c.insertTable(int(rows.size()), columns, format);
  for (size_t r = 0; r < rows.size(); ++r) {
    TRow &row = rows[r];
    const qreal gap = Points(std::max(row.Def.Gap, 0));
    for (int col = 0; col < columns; ++col) {
      QTextTableCell cell = table->cellAt(int(r), col);
      QTextCursor cc = cell.firstCursorPosition();
      WriteParagraphs(cc, row.Cells[size_t(col)], true);
      QTextTableCellFormat cf = cell.format().toTableCellFormat();
      const TPadding *own = size_t(col) < row.Def.Cells.size() ? &row.Def.Cells[size_t(col)].Padding : nullptr;
      // The cell's own padding, else the row's; left and right fall back to the gap.
      const auto padding = [&](size_t side, qreal fallback) {
        const int value = own && own->Side(side) >= 0 ? own->Side(side) : row.Def.Padding.Side(side);
        return value >= 0 ? Points(value) : fallback;
      };
      cf.setLeftPadding(padding(1, gap));
      cf.setRightPadding(padding(3, gap));
      if (const qreal top = padding(0, 0); top > 0)
        cf.setTopPadding(top);
      if (const qreal bottom = padding(2, 0); bottom > 0)
        cf.setBottomPadding(bottom);
      if (size_t(col) < row.Def.Cells.size()) {
        const TCellDef &d = row.Def.Cells[size_t(col)];
        const std::array<void (QTextTableCellFormat::*)(qreal), 4> widthSetters = {
            &QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setLeftBorder,
            &QTextTableCellFormat::setBottomBorder, &QTextTableCellFormat::setRightBorder};
        const std::array<void (QTextTableCellFormat::*)(QTextFrameFormat::BorderStyle), 4> styleSetters = {
            &QTextTableCellFormat::setTopBorderStyle, &QTextTableCellFormat::setLeftBorderStyle,
            &QTextTableCellFormat::setBottomBorderStyle, &QTextTableCellFormat::setRightBorderStyle};
        const std::array<void (QTextTableCellFormat::*)(const QBrush &), 4> brushSetters = {
            &QTextTableCellFormat::setTopBorderBrush, &QTextTableCellFormat::setLeftBorderBrush,
            &QTextTableCellFormat::setBottomBorderBrush, &QTextTableCellFormat::setRightBorderBrush};
        for (size_t side = 0; side < 4; ++side) {
          const TBorder &b = d.Borders[side];
          if (!b.On)
            continue;
          (cf.*widthSetters[side])(Points(b.Width));
          (cf.*styleSetters[side])(b.Double ? QTextFrameFormat::BorderStyle_Double
                                            : QTextFrameFormat::BorderStyle_Solid);
          const QColor color = Color(b.Color);
          (cf.*brushSetters[side])(QBrush(color.isValid() ? color : QColor(Qt::black)));
        }
        const QColor shade = Color(d.Shading);
        if (shade.isValid()) {
          cf.setBackground(shade);
          cf.setProperty(rpCellShaded, true);
        }
        if (d.VAlign == 1)
          cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (d.VAlign == 2)
          cf.setVerticalAlignment(QTextCharFormat::AlignBottom);
      }
      cell.setFormat(cf);
    }
  }
  // How many rows below each cell continue it, counted bottom up so the
  // work stays proportional to the cells.
  std::vector<std::vector<int>> below(rows.size(), std::vector<int>(size_t(columns), 0));
  for (size_t r = rows.size(); r-- > 1;)
    for (int col = 0; col < columns; ++col) {
      const auto &cells = rows[r].Def.Cells;
      if (size_t(col) < cells.size() && cells[size_t(col)].VMerge)
        below[r - 1][size_t(col)] = 1 + below[r][size_t(col)];
    }
  // Merges last, so the cells above stay where the rows put them.
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto &cells = rows[r].Def.Cells;
    for (int col = 0; col < columns && size_t(col) < cells.size(); ++col) {
      const TCellDef &d = cells[size_t(col)];
      int colSpan = 1, rowSpan = 1;
      if (d.MergeFirst)
        while (size_t(col + colSpan) < cells.size() && col + colSpan < columns && cells[size_t(col + colSpan)].Merge)
          ++colSpan;
      if (d.VMergeFirst)
        rowSpan += below[r][size_t(col)];
      if (colSpan > 1 || rowSpan > 1) {
        const QTextTableCell cell = table->cellAt(int(r), col);
        if (cell.row() == int(r) && cell.column() == col && cell.rowSpan() == 1 && cell.columnSpan() == 1)
          table->mergeCells(int(r), col, rowSpan, colSpan);
      }
    }
  }
  c.movePosition(QTextCursor::End);
  t.Fresh = true;
}

void TReader::FinishTarget(TTarget &t) {
  TState &s = State();
  const int savedTarget = s.Target;
  const TDest savedDest = s.Dest;
  s.Target = int(&t - Targets.data());
  s.Dest = TDest::Body;
  if (!t.Current.Runs.empty())
    EndParagraph(false);
  if (!t.Cells.empty() || !t.OpenCell.empty())
    EndRow();
  FlushTable(t);
  s.Target = savedTarget;
  s.Dest = savedDest;
}

void TReader::FinishField() {
  TState &s = State();
  if (s.Field < 0 || size_t(s.Field) >= Fields.size())
    return;
  const TField field = Fields[size_t(s.Field)];
  Fields.pop_back();
  if (field.HadResult)
    return;
  // A page field without a shown result still has to show a number.
  const QString name = field.Instruction.trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toUpper();
  if (name != QLatin1String("PAGE") && name != QLatin1String("NUMPAGES"))
    return;
  TChar ch = s.Char;
  ch.FieldKind = name == QLatin1String("PAGE") ? fkPage : fkNumPages;
  ch.FieldSlot = -1;
  AppendText(QStringLiteral("1"), ch);
}

void TReader::FinishPicture() {
  std::unique_ptr<TPicture> pict = std::move(Picture);
  if (!pict || pict->Kind.isEmpty() || size_t(pict->Target) >= Targets.size())
    return;
  TTarget &t = Targets[size_t(pict->Target)];
  const bool bitmap = pict->Kind == QLatin1String("png") || pict->Kind == QLatin1String("jpeg");
  QImage image;
  if (bitmap && !pict->Data.isEmpty()) {
    QBuffer buffer(&pict->Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, pict->Kind.toLatin1());
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    // The stated size decides before any pixel is decoded.
    if (size.isValid() && pixels > 0 && pixels <= kMaxImagePixels && pixels <= PixelBudget) {
      if (reader.read(&image))
        PixelBudget -= pixels;
      else
        image = QImage();
    }
  }
  // The goal size in twips: given, or from the picture's own size.
  const auto fromOwnSize = [&](int imageSize, int picSize) {
    // Bitmaps state pixels (15 twips at 96 dpi), metafiles hundredths of a millimetre.
    const qint64 twips = !image.isNull() ? qint64(imageSize) * 15
                         : bitmap        ? qint64(std::max(picSize, 0)) * 15
                                         : qint64(std::max(picSize, 0)) * 1440 / 2540;
    return int(std::min<qint64>(twips, INT_MAX));
  };
  const int goalW = pict->GoalW > 0 ? pict->GoalW : fromOwnSize(image.width(), pict->PicW);
  const int goalH = pict->GoalH > 0 ? pict->GoalH : fromOwnSize(image.height(), pict->PicH);
  const int scaleX = pict->ScaleX > 0 ? std::min(pict->ScaleX, 10000) : 100;
  const int scaleY = pict->ScaleY > 0 ? std::min(pict->ScaleY, 10000) : 100;
  QString name;
  if (!image.isNull()) {
    name = QStringLiteral("valmira-rtf:") +
           QString::fromLatin1(QCryptographicHash::hash(pict->Data, QCryptographicHash::Sha1).toHex());
    t.Doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
    Resources.emplace_back(name, image);
  } else {
    // Metafiles and undecodable pictures show one small grey image, stretched.
    name = kPlaceholderName;
    if (!t.HasPlaceholder) {
      QImage placeholder(16, 16, QImage::Format_RGB32);
      placeholder.fill(QColor(0xD0, 0xD0, 0xD0));
      t.Doc->addResource(QTextDocument::ImageResource, QUrl(name), placeholder);
      Resources.emplace_back(name, placeholder);
      t.HasPlaceholder = true;
    }
  }
  QTextImageFormat f;
  f.setName(name);
  if (goalW > 0)
    f.setWidth(qreal(goalW) * scaleX / 100.0 / 20.0);
  if (goalH > 0)
    f.setHeight(qreal(goalH) * scaleY / 100.0 / 20.0);
  f.setProperty(rpPictureBytes, pict->Data);
  f.setProperty(rpPictureKind, pict->Kind);
  f.setProperty(rpPictureGoalWidth, goalW);
  f.setProperty(rpPictureGoalHeight, goalH);
  TRun run;
  run.Text = QString(QChar::ObjectReplacementCharacter);
  run.Format = f;
  run.Image = true;
  t.Current.Runs.push_back(std::move(run));
}

bool LooksLikeRtf(const QByteArray &rtf) {
  qsizetype i = 0;
  while (i < rtf.size() && (rtf[i] == ' ' || rtf[i] == '\r' || rtf[i] == '\n' || rtf[i] == '\t'))
    ++i;
  return rtf.mid(i, 5) == "{\\rtf";
}

bool ReadInto(const QByteArray &rtf, QTextDocument &document, TRtfParts *parts,
              std::vector<std::pair<QString, QImage>> *resources) {
  document.clear();
  if (parts) {
    parts->Header.reset();
    parts->Footer.reset();
    parts->Page = TRtfPage();
    parts->HasPage = false;
  }
  if (!LooksLikeRtf(rtf))
    return false;
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  {
    TReader reader(rtf, document, parts);
    QTextCursor batch(&document);
    // One edit block: the layout hears of the change once.
    batch.beginEditBlock();
    reader.Run();
    batch.endEditBlock();
    if (resources)
      *resources = std::move(reader.Resources);
  }
  document.setUndoRedoEnabled(undo);
  return true;
}

} // namespace

bool ReadRtf(const QByteArray &rtf, QTextDocument &document, TRtfParts *parts) {
  return ReadInto(rtf, document, parts, nullptr);
}

bool InsertRtf(const QByteArray &rtf, QTextCursor &cursor) {
  if (!LooksLikeRtf(rtf) || !cursor.document())
    return false;
  QTextDocument scratch;
  std::vector<std::pair<QString, QImage>> resources;
  ReadInto(rtf, scratch, nullptr, &resources);
  QTextDocument *target = cursor.document();
  for (const auto &[name, image] : resources)
    target->addResource(QTextDocument::ImageResource, QUrl(name), image);
  // Inserted at the start of an empty paragraph, the first paragraph of the
  // RTF keeps its own format (alignment, heading style), as a rich edit does.
  const bool intoEmptyBlock = !cursor.hasSelection() && cursor.block().length() == 1;
  QTextBlock first = cursor.block();
  cursor.insertFragment(QTextDocumentFragment(&scratch));
  if (intoEmptyBlock && first.isValid())
    QTextCursor(first).setBlockFormat(scratch.firstBlock().blockFormat());
  return true;
}
