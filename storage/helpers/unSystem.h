#pragma once
// Small services every part of the program shares: the settings file, message
// boxes, helper programs, clipboard and resource bytes, unit conversions, item
// reference values, string helpers, resource texts, the natural sort, order
// labels and RTF text helpers.

#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unBarvy.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QCollator;

// ---------------------------------------------------------------------------
// Settings file "VALMIRA.INI" in the program folder, section "VALMIRA".

// Each call reads (and writes) the whole file.
QString ReadSettingsString(const QString &ident, const QString &defaultValue);
// A file that cannot be written keeps its old content; the call raises EInOutError.
void WriteSettingsString(const QString &ident, const QString &value);

// The settings file read once: typed reads of its section, and writes that
// reach the file together, with UpdateFile. The forms are those of the whole
// file: integers (colours too) as decimal digits, yes and no as "A" and "N"
// (only "A" reads as yes), decimals with '.' whatever the document's
// separator. A value that does not convert reads as the default.
class TSettingsFile {
public:
  // A missing file reads as empty; so does one that cannot be read, which
  // UpdateFile then refuses to overwrite.
  TSettingsFile();

  QString ReadString(const QString &ident, const QString &defaultValue) const;
  int ReadInteger(const QString &ident, int defaultValue) const;
  bool ReadBool(const QString &ident, bool defaultValue) const;
  double ReadFloat(const QString &ident, double defaultValue) const;

  void WriteString(const QString &ident, const QString &value);
  void WriteInteger(const QString &ident, int value);
  void WriteBool(const QString &ident, bool value);
  // In the shortest form: "2", "2.5".
  void WriteFloat(const QString &ident, double value);

  // Replaces the file by what was read and written; the old file stays
  // whole when this raises EInOutError.
  void UpdateFile();

private:
  std::optional<QString> Find(const QString &ident) const;

  QStringList FLines;
  QString FEol;
  bool FReadable = true;
};

// ---------------------------------------------------------------------------
// Message boxes

int ShowMessageDlg(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpCtx = 0);
int ShowMessageDlgDefBtn(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpCtx,
                         TMsgDlgBtn defaultButton);
// A one-letter word must not end a line and "!", "%" and "?" must not start one.
QString ApplyCzechNoBreakSpaces(const QString &s);
// The same in a text of code page 1250, in place.
void ApplyCzechNoBreakSpacesCp1250(QByteArray &Text);
// True when the user does not confirm changing a value the system recommends.
bool DeclineChangeOfRecommendedValue();

// ---------------------------------------------------------------------------
// System services

// Sets the memory allocator up for the program's work; called first in main.
void TuneMemoryAllocator();

// Starts ExeName with Params (one command-line string) and waits for it to
// end; its exit code, -1 when it cannot be started, crashes or runs too long.
int RunLowIntegrityAndWait(const QString &exeName, const QString &params);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case; empty when none can be made.
QString NewGuidString();

// A Windows file time: 100-nanosecond intervals since 1.1.1601 UTC.
struct TFileTime {
  std::uint32_t dwLowDateTime = 0;
  std::uint32_t dwHighDateTime = 0;
};
// The local date and time as a TDateTime (days since 30.12.1899, time of day
// as the fraction); 0 for an all-zero file time.
double FileTimeToLocalDateTime(const TFileTime &fileTime);
// "dd.mm.yyyy hh:nn:ss"
QString NowAsText();
// "Položka "name": " with every blank a no-break space: the prefix of a
// message about an item; the name is that of the document engine's current table.
void GetItemMessagePrefix(QString &Prefix);

// The MIME type under which a named private clipboard format travels
// ("Valmira Item" -> "application/x-valmira-item").
QString ClipboardFormatMimeType(const QString &formatName);
// Empty when the clipboard holds nothing under Format (a MIME type).
void ReadClipboardBytes(const QString &format, QByteArray &data);
// Keeps whatever else the clipboard holds.
void WriteClipboardBytes(const QString &format, const QByteArray &data);

// The bytes of a data resource compiled into the program; empty for an unknown name.
QByteArray LoadRcDataResource(const QString &name);

// ---------------------------------------------------------------------------
// Units and sizes (1440 twips to the inch)

int TwipsToPixels(int twips, int pixelsPerInch);
int TwipsToScreenPixels(int twips);
int PixelsToTwips(int pixels, int pixelsPerInch);
int ScreenPixelsToTwips(int pixels);
int CmToTwips(double cm);
double TwipsToCm(int twips);
int DefaultFontSizeFor(const QString &fontName);

// ---------------------------------------------------------------------------
// Item reference values

int SectionIDToRef(int sectionId);
int RefToSectionID(int value);
bool IsItemRefSet(int value);

// ---------------------------------------------------------------------------
// String helpers

QByteArray IntToBytes4(std::int32_t value);
QString IntToStrZeroPad(int value, int width);
QString LowerFirstChar(const QString &s);
QString FirstCharUpper(const QString &s);
QString RepeatChar(QChar ch, int count);
QString TrimWithNbsp(const QString &s);
QString RemoveParenthesized(const QString &s);
bool HasPercentSign(const QString &s);
QString YearsWordCz(int n);
QString DecodeHtmlEntities(const QString &s);

// The picture classes a photo can have.
enum class TGraphicClass { Other, Bitmap, Png, Jpeg, Icon, Metafile };
// The class of a picture from the first bytes of its file.
TGraphicClass GraphicClassOfData(const QByteArray &data);
QString GraphicFileExtension(TGraphicClass picture);

// ---------------------------------------------------------------------------
// Resource texts, ids 65008 to 65016 and 65024 to 65087; empty for any other id.

QString ResourceText(int id);
// The web address of the property-register service shown inside text 65040.
void SetPropertyRegisterAddress(const QString &address);
QString PropertyRegisterAddress();

// ---------------------------------------------------------------------------
// Natural sort and order labels

// Digit runs compare by value ("2" before "10"), letters without regard to
// case; negative, 0 or positive. A strict weak ordering.
int NaturalCompare(const QString &s1, const QString &s2);
// Czech order ignoring case, the same on every machine.
const QCollator &CzechCollator();

enum TDuplicates { dupIgnore, dupAccept };

// A list of names with an integer attached to each, sorted and searched in
// natural order.
class TSeznamNazvu {
public:
  virtual ~TSeznamNazvu() = default;
  virtual int CompareStrings(const QString &s1, const QString &s2) const;

  int Count() const { return int(FItems.size()); }
  const QString &Strings(int index) const { return FItems.at(index).Text; }
  int Objects(int index) const { return FItems.at(index).Object; }
  void SetObject(int index, int object) { FItems[index].Object = object; }
  QStringList Texts() const;

  // In a sorted list the name goes to its place; a name already there is not
  // added again under dupIgnore (its index is returned).
  int Add(const QString &s) { return AddObject(s, 0); }
  int AddObject(const QString &s, int object);
  void Delete(int index) { FItems.removeAt(index); }
  void Clear() { FItems.clear(); }

  // Binary search of a sorted list: true when found; Index is the match or
  // the place where S would go.
  bool Find(const QString &s, int &index) const;
  int IndexOf(const QString &s) const;
  int IndexOfObject(int object) const;
  void Sort();

  bool Sorted() const { return FSorted; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates = dupIgnore;

private:
  struct TItem {
    QString Text;
    int Object;
  };
  QList<TItem> FItems;
  bool FSorted = false;
};

// The label after Last ("1." -> "2.", "a)" -> "b)"); with SubLevel the first
// label one level below ("2." -> "2.1."). Empty when there is none.
QString NextOrderLabel(const QString &last, bool subLevel);

// ---------------------------------------------------------------------------
// RTF control words inside 8-bit RTF text. Positions are 1-based.

inline constexpr char rtfFontTbl[] = "\\fonttbl";
inline constexpr char rtfColorTbl[] = "\\colortbl";
inline constexpr char rtfStyleSheet[] =
    "{\\stylesheet{ Normal;}{\\s1 heading 1;}{\\s2 heading 2;}{\\s3 heading 3;}{\\s4 heading 4;}{\\s5 heading "
    "5;}{\\s6 heading 6;}{\\s7 heading 7;}{\\s8 heading 8;}{\\s9 heading 9;}}";
inline constexpr char rtfParCrLf[] = "\\par\r\n";
inline constexpr char rtfQl[] = "\\ql";
inline constexpr char rtfQr[] = "\\qr";
inline constexpr char rtfQj[] = "\\qj";
inline constexpr char rtfQc[] = "\\qc";
inline constexpr char rtfTx[] = "\\tx";
inline constexpr char rtfLi[] = "\\li";
inline constexpr char rtfFi[] = "\\fi";
inline constexpr char rtfTqr[] = "\\tqr";
inline constexpr char rtfTqc[] = "\\tqc";
inline constexpr char rtfTqdec[] = "\\tqdec";
inline constexpr char rtfTrowd[] = "\\trowd";
inline constexpr char rtfTrleft[] = "\\trleft";
inline constexpr char rtfCellx[] = "\\cellx";
inline constexpr char rtfCell[] = "\\cell";
inline constexpr char rtfTrql[] = "\\trql";
inline constexpr char rtfTrqr[] = "\\trqr";
inline constexpr char rtfTrqc[] = "\\trqc";
inline constexpr char rtfTrgaph[] = "\\trgaph";
inline constexpr char rtfRow[] = "\\row";
inline constexpr char rtfS[] = "\\s";
inline constexpr char rtfPard[] = "\\pard";
inline constexpr char rtfKeepn[] = "\\keepn";
inline constexpr char rtfCf[] = "\\cf";
inline constexpr char rtfCf0[] = "\\cf0";
inline constexpr char rtfB[] = "\\b";
inline constexpr char rtfB0[] = "\\b0";
inline constexpr char rtfHighlight[] = "\\highlight";
inline constexpr char rtfHighlight0[] = "\\highlight0";
inline constexpr char rtfI[] = "\\i";
inline constexpr char rtfI0[] = "\\i0";
inline constexpr char rtfUl[] = "\\ul";
inline constexpr char rtfUlnone[] = "\\ulnone";
inline constexpr char rtfFs[] = "\\fs";
inline constexpr char rtfTab[] = "\\tab";
inline constexpr char rtfStrike[] = "\\strike";
inline constexpr char rtfSuper[] = "\\super";
inline constexpr char rtfSub[] = "\\sub";
inline constexpr char rtfNosupersub[] = "\\nosupersub";
inline constexpr char rtfRed[] = "\\red";
inline constexpr char rtfGreen[] = "\\green";
inline constexpr char rtfBlue[] = "\\blue";
inline constexpr char rtfPar[] = "\\par";
inline constexpr char rtfF0[] = "\\f0";
inline constexpr char rtfPicwgoal[] = "\\picwgoal";
inline constexpr char rtfPichgoal[] = "\\pichgoal";
inline constexpr char rtfPicw[] = "\\picw";
inline constexpr char rtfPich[] = "\\pich";

inline constexpr const char *RtfControlWords[] = {
    rtfFontTbl, rtfColorTbl, rtfStyleSheet, rtfParCrLf,   rtfQl,         rtfQr,         rtfQj,     rtfQc,    rtfTx,
    rtfLi,      rtfFi,       rtfTqr,        rtfTqc,       rtfTqdec,      rtfTrowd,      rtfTrleft, rtfCellx, rtfCell,
    rtfTrql,    rtfTrqr,     rtfTrqc,       rtfTrgaph,    rtfRow,        rtfS,          rtfPard,   rtfKeepn, rtfCf,
    rtfCf0,     rtfB,        rtfB0,         rtfHighlight, rtfHighlight0, rtfI,          rtfI0,     rtfUl,    rtfUlnone,
    rtfFs,      rtfTab,      rtfStrike,     rtfSuper,     rtfSub,        rtfNosupersub, rtfRed,    rtfGreen, rtfBlue,
    rtfPar,     rtfF0,       rtfPicwgoal,   rtfPichgoal,  rtfPicw,       rtfPich};

// Where the raw bytes of a table attached to a stored text begin.
inline constexpr char AttachedTableMarker[] = "\0"
                                              "839E16D14692447388EF040A2742060A";
inline constexpr int AttachedTableMarkerLength = 33;

// The 48 basic colours of the colour dialog.
inline constexpr TColor BasicDialogColors[48] = {
    0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000, 0xC080FF, 0xFF80FF, 0x0000FF, 0x00FFFF,
    0x00FF80, 0x40FF00, 0xFFFF00, 0xC08000, 0xC08080, 0xFF00FF, 0x404080, 0x4080FF, 0x00FF00, 0x808000,
    0x804000, 0xFF8080, 0x400080, 0x8000FF, 0x000080, 0x0080FF, 0x008000, 0x408000, 0xFF0000, 0xA00000,
    0x800080, 0xFF0080, 0x000040, 0x004080, 0x004000, 0x404000, 0x800000, 0x400000, 0x400040, 0x800040,
    0x000000, 0x008080, 0x408080, 0x808080, 0x808040, 0xC0C0C0, 0x400040, 0xFFFFFF};

// 0 when there is no such position; ToPos below 0 means the end of Text.
int FindRtfControlWord(const QByteArray &word, const QByteArray &text, int fromPos, int toPos);
// When Text holds Word at Pos: the number written after it (0 when none or
// invalid) and Pos moves past it; otherwise 0 and Pos stays.
int ReadRtfControlWordValue(const QByteArray &word, const QByteArray &text, int &pos);
int RtfControlWordValueAt(const QByteArray &word, const QByteArray &text, int pos);
void ReplaceRtfControlWordValue(const QByteArray &word, QByteArray &text, int pos, int value);
// "\redR\greenG\blueB"
QByteArray RtfColorTableEntry(TColor color);
// CustomColors: the colour dialog's "ColorA=XXXXXX" ... "ColorP=XXXXXX" lines.
void AddCustomColor(QStringList &customColors, TColor color);
void SplitTextAndTableBytes(const QByteArray &s, QByteArray &text, QByteArray &tableBytes);
