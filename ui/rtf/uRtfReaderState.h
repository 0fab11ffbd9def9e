#pragma once
// The RTF reader's state, shared by its parts: one pass over the bytes with a
// stack of group states. Everything it keeps grows at most linearly with the
// input, and every loop advances the position, so hostile input costs time and
// memory roughly in proportion to its size (Qt's own cell merging moves memory
// per merge).

#include "ui/rtf/uRtf.h"

#include <QImage>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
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

namespace rtf_reader {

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
// A shape's size counts up to about 74 m; a shape property's name up to 32 characters.
constexpr qint64 kMaxShapeTwips = qint64(1) << 22;
constexpr int kMaxPropertyName = 32;
// Lists: definitions and overrides kept, levels of a list, characters of a level's text.
constexpr int kMaxLists = 1024;
constexpr int kMaxListLevels = 9;
constexpr int kMaxLevelText = 64;
// Qt touches every item of a list when one joins it and when it lays one out,
// so a long list goes on as a new one that starts where it left off.
constexpr int kMaxListItems = 256;
// Footnotes of one document, and the RTF one note may keep.
constexpr int kMaxFootnotes = 1000;
constexpr qsizetype kMaxFootnoteRtf = qsizetype(256) << 10;

inline const QString kPlaceholderName = QStringLiteral("valmira-rtf:placeholder");

// ShapeInst: a shape's words and properties; ShapeName: a property's name;
// ShapePib: the value of the shape's picture property; Defaults: the
// document's default character or paragraph format; Lists: the list and
// override tables; ListText: a list item's marker for older readers.
enum class TDest {
  Body,
  FontTable,
  ColorTable,
  StyleSheet,
  Skip,
  Pict,
  FieldInst,
  ShapeInst,
  ShapeName,
  ShapePib,
  Defaults,
  Lists,
  ListText
};

enum class TOpened {
  None,
  Pict,
  Field,
  Header,
  Footer,
  Shape,
  ShapeText,
  DefChp,
  DefPap,
  List,
  ListLevel,
  ListOverride,
  ListText,
  Pn,
  Footnote
};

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
  int List = -1, Level = 0; // the list definition (\ls) and level (\ilvl) of a list item
  int Pn = -1;              // the paragraph numbering (\pn) of an old-style list item
  int Outline = -1;         // \outlinelevel: 0 for a heading of the first level
  int NextTabType = QTextOption::LeftTab;
  std::vector<QTextOption::Tab> Tabs;
  bool operator==(const TPara &) const = default;
};

struct TState {
  TDest Dest = TDest::Body;
  TOpened Opened = TOpened::None;
  int Target = 0;
  int Uc = 1;
  int Field = -1;         // the innermost open field
  bool CellShape = false; // a text box's text in a table cell stays in the cell
  bool Marker = false;    // text of a list item's marker (\listtext, \pntext)
  TChar Char;
  TPara Para;
};

struct TRun {
  QString Text;
  QTextCharFormat Format;
  TChar Char;
  bool Image = false;
  bool Mark = false; // a footnote's mark: text after it is a run of its own
};

struct TParagraph {
  QTextBlockFormat Block;
  QTextCharFormat Mark;
  std::vector<TRun> Runs;
  std::vector<TRun> Marker; // the marker written for readers without lists
  int ListKind = 0;         // 0 none, 1 a list of the list table, 2 paragraph numbering
  int List = -1, Level = 0;
};

// A level of a list definition; its text holds the level numbers as the
// characters 0 to 8.
struct TListLevel {
  int Nfc = 0;
  int Start = 1;
  QString Text;
  int Li = 0, Fi = 0;
  bool HasIndent = false;
  bool operator==(const TListLevel &) const = default;
};

struct TListDef {
  int Id = 0;
  std::array<TListLevel, kMaxListLevels> Levels;
  int LevelCount = 0;
};

// Old-style paragraph numbering (\pn): its kind as a level of a list
// definition, and the level (\pnlvlN) it stands on.
struct TPnDef {
  TListLevel Level;
  int Depth = 0;
  QString Before, After;
  bool operator==(const TPnDef &) const = default;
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
  // The cells' right edges from the row's left, rising; empty when a cell has no \cellx.
  std::vector<qint64> Edges;
};

// Where text goes: the body or a header or footer document.
struct TTarget {
  QTextDocument *Doc = nullptr;
  std::unique_ptr<QTextDocument> Owned;
  QTextCursor Cursor;
  bool Fresh = true;       // the cursor's block is empty and unused
  bool AfterTable = false; // the cursor's block is the one after a table
  // The cursor's block was the document's before the text was read: its
  // first paragraph keeps the block's own paragraph-mark format.
  bool KeepMark = false;
  bool PendingPageBreak = false;
  TParagraph Current;
  std::vector<TParagraph> OpenCell;
  std::vector<std::vector<TParagraph>> Cells;
  TRowDef Def;
  std::vector<TRow> Rows; // the table being gathered
  // The column edges of the table being gathered: every row's edges; empty
  // when its first row has none, and its rows then line up by cell count.
  std::vector<qint64> Edges;
  bool HasPlaceholder = false;
  int Priority = 0;
  // The lists items join: per list definition and level, and the run of
  // paragraph numbering per level.
  std::unordered_map<int, QPointer<QTextList>> Lists;
  std::array<QPointer<QTextList>, kMaxListLevels> PnLists;
  std::array<int, kMaxListLevels> PnOf{};
  bool PnActive = false;
};

struct TFont {
  QString Name;
  int Charset = -1;
  // The Symbol font: its bytes are Greek and mathematical signs, read as
  // their Unicode characters and shown in the text's own font, since the
  // font itself is rarely installed.
  bool IsSymbol() const { return Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0; }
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
  int Shape = -1; // the open shape whose picture this is; -1 inline
};

// A shape being read, in twips from its anchor.
struct TShape {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
  bool HasPicture = false;
};

// The words are grouped by subject; the reader hands each group to its own
// handler, so a group's words stay together.
enum TKw {
  kwNone,
  // document: destinations, page, fonts and colours
  kwRtf,
  kwFontTable,
  kwColorTable,
  kwSkipDest,
  kwHeader,
  kwHeaderL,
  kwHeaderR,
  kwHeaderF,
  kwFooter,
  kwFooterL,
  kwFooterR,
  kwFooterF,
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
  kwF,
  kwFCharset,
  kwRed,
  kwGreen,
  kwBlue,
  kwDefChp,
  kwDefPap,
  // styles
  kwStyleSheet,
  kwS,
  kwCs,
  kwDs,
  kwTs,
  kwSBasedOn,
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
  // paragraph and special characters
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
  kwOutlineLevel,
  kwPageBB,
  kwInTbl,
  kwPar,
  kwSect,
  // a nested table reads as text of its outer cell
  kwNestRow,
  kwPage,
  kwTab,
  kwNestCell,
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
  // lists: the list table and its overrides, list items, old paragraph numbering
  kwListTable,
  kwListOverrideTable,
  kwList,
  kwListLevel,
  kwListOverride,
  kwListId,
  kwListName,
  kwLevelNfc,
  kwLevelStartAt,
  kwLevelText,
  kwLevelNumbers,
  kwLs,
  kwIlvl,
  kwListText,
  kwPn,
  kwPnLvlBlt,
  kwPnLvlBody,
  kwPnLvl,
  kwPnLvlCont,
  kwPnDec,
  kwPnUcRm,
  kwPnLcRm,
  kwPnUcLtr,
  kwPnLcLtr,
  kwPnStart,
  kwPnIndent,
  kwPnTxtA,
  kwPnTxtB,
  // footnotes
  kwFootnote,
  kwChFtn,
  kwFtnAlt,
  // pictures and fields
  kwPict,
  kwShpPict,
  kwField,
  kwFldInst,
  kwFldRslt,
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
  kwShp,
  kwShpGrp,
  kwShpInst,
  kwShpRslt,
  kwShpTxt,
  kwSp,
  kwSn,
  kwSv,
  kwShpLeft,
  kwShpRight,
  kwShpTop,
  kwShpBottom,
};

const std::unordered_map<std::string_view, TKw> &Keywords();
// The 256 characters of a single-byte Windows code page; any other reads as 1250.
const std::array<char16_t, 256> &CodePageTable(int codePage);
int CodePageOfCharset(int charset, int documentCodePage);
// The characters of the Symbol font's bytes; a byte it leaves undefined keeps
// its private-use character U+F000 + byte.
const std::array<char16_t, 256> &SymbolFontTable();
int HexValue(char c);
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

class TReader {
public:
  // AtEnd: the text goes on in the document's last paragraph, which is empty.
  TReader(const QByteArray &rtf, QTextDocument &document, TRtfParts *parts, bool AtEnd = false)
      : Data(rtf.constData()), Size(rtf.size()), Parts(parts) {
    TTarget body;
    body.Doc = &document;
    body.Cursor = QTextCursor(&document);
    if (AtEnd) {
      body.Cursor.movePosition(QTextCursor::End);
      body.KeepMark = true;
    }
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
  // What \plain and \pard reset to: the document's defaults.
  TChar DefaultChar;
  TPara DefaultPara;
  std::vector<TShape> Shapes; // the shapes open around the position, innermost last
  QString PropertyName;       // of the shape property being read
  std::unordered_map<int, TStyle> Styles;
  int PendingStyle = -1; // the style being defined; -1 none
  TStyle PendingStyleData;
  std::vector<TListDef> ListDefs;
  std::unordered_map<int, int> ListById;  // list id to its definition
  std::unordered_map<int, int> Overrides; // \ls number to list id
  std::vector<TPnDef> PnDefs;
  bool ListOpen = false, LevelOpen = false, OverrideOpen = false, PnOpen = false;
  TListDef PendingList;
  int OverrideId = 0, OverrideLs = -1;
  TPnDef PendingPn;
  int ListTextInto = 0; // 0 a level's text, 1 text before a number, 2 after it
  QString ListTextBuffer;
  int Footnotes = 0;        // notes read so far
  int AutoNotes = 0;        // of them numbered automatically
  int NoteTarget = -1;      // the target of the note being read; -1 none
  bool NoteEndnote = false; // the note being read is an endnote

  TState &State() { return Stack.back(); }
  // What \plain resets the characters to.
  TChar PlainChar() const {
    TChar ch = DefaultChar;
    if (ch.Font < 0)
      ch.Font = DefaultFont;
    return ch;
  }
  TBorder &Border() { return BorderSide >= 0 ? Target().Def.Pending.Borders[size_t(BorderSide)] : Scratch; }
  TTarget &Target() { return Targets[size_t(State().Target)]; }

  void OpenGroup();
  void CloseGroup();
  void ControlWord(std::string_view word, bool hasParam, int param);
  void DocumentWord(TKw kw, std::string_view word, bool hasParam, int param);
  void StyleWord(TKw kw, std::string_view word, bool hasParam, int param);
  void CharacterWord(TKw kw, std::string_view word, bool hasParam, int param);
  void ParagraphWord(TKw kw, std::string_view word, bool hasParam, int param);
  void TableWord(TKw kw, std::string_view word, bool hasParam, int param);
  void FootnoteWord(TKw kw, std::string_view word, bool hasParam, int param);
  void PictureWord(TKw kw, std::string_view word, bool hasParam, int param);
  void ShapeWord(TKw kw, int param);
  void ListWord(TKw kw, std::string_view word, bool hasParam, int param);
  void ListTableWord(TKw kw, std::string_view word, bool hasParam, int param);
  void CloseListGroup(TOpened opened);
  void ListItem(TTarget &t, TParagraph &p, const TPara &para);
  void JoinList(QTextCursor &c, const TParagraph &p);
  void ControlSymbol(char c);
  void Text(const QString &text);
  void Bytes(const char *data, qsizetype size);
  // A \u character: Word gives the Symbol font's signs as U+F020 to U+F0FF.
  char16_t SymbolCharacter(const TState &s, int code) const;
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
  // firstMark false: the caller sets the first paragraph's mark (a cell's format).
  // One paragraph at C: into C's block when Fresh (its mark's format only with Mark), else as a new block.
  void WriteParagraph(QTextCursor &c, TParagraph &p, bool fresh, bool mark);
  void WriteParagraphs(QTextCursor &c, std::vector<TParagraph> &paras, bool fresh, bool firstMark = true);
  void FinishPicture();
  void FinishField();
  void FinishShapeText();
  void FinishDefaults(bool character);
  void OpenPart(bool header, int priority);
  void ClosePart(bool header);
  void CloseFootnote();
  void CommitFont();
  void CommitStyle();
  void StyleSheetWord(TKw kw, std::string_view word, bool hasParam, int param);
  void ApplyStyle(int number, bool charStyle, int depth = 0);
  QColor Color(int index) const {
    return index > 0 && size_t(index) < Colors.size() ? Colors[size_t(index)] : QColor();
  }
};

} // namespace rtf_reader
