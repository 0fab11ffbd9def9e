#pragma once
// Small operations shared by many windows and the report code that read the
// open document at the time of the call: RTF colour numbers, page widths, the
// macro list of the text editors, section letters and lookups, the tool-bar
// rule, row-id links and a few text utilities. Those that take controls are
// in ui/helpers/unPomuckyWidgets.h; the decree-dependent rounding switches are in
// storage/document/uPravidlaOddilu.h.

#include "storage/helpers/unSystem.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

// The RTF colour number of Colour in the header's colour table (the first
// real colour is 1); 0 without a colour table or when the colour is not in it.
int FindRtfColorIndex(const QByteArray &RtfText, TColor Colour);

// Warns when the text area between the margins (cm) is narrower than the font needs.
void CheckFontPageWidth(const QString &FontName, double PageWidth, double MarginA, double MarginB);

// The width of the text area of an A4 page in screen pixels, with a reserve.
int TextAreaWidthPixels();

struct TTextMacroOptions {
  bool PageNumbers = false;
  bool Findings = false;
};
// One macro per line (CR LF), with the user macro titles filled in.
void BuildTextMacroList(TTextMacroOptions Options, QString &Text);

// The character code for the first letter of a new section's name.
int NextSectionLetter();

int SectionCount();
// "???" when no section has that id.
void SectionNameById(int SectionId, QString &Name);
int SectionIndexById(int SectionId);

// ---------------------------------------------------------------------------
// Tool buttons of the main window, in tool-bar order, with their function
// numbers; separators follow groups 1 to 7.

constexpr int kToolButtonCount = 13;
constexpr int kToolSeparatorCount = 7;
constexpr int kToolGroupCount = 8;

struct TToolButtonDef {
  const char *Name;
  int Function;
  int Group; // 0-based
};
inline constexpr std::array<TToolButtonDef, kToolButtonCount> kToolButtons{{
    {"tbNovy", 0, 0},
    {"tbOtevrit", 1, 0},
    {"tbUlozit", 2, 0},
    {"tbVlastnosti", 11, 1},
    {"tbOceneni", 8, 2},
    {"tbUlozitText", 7, 3},
    {"tbExterne", 9, 3},
    {"tbTisk", 5, 4},
    {"tbPDF", 6, 4},
    {"tbInformace", 4, 5},
    {"tbVzad", 13, 6},
    {"tbVpred", 14, 6},
    {"tbZavritOkno", 12, 7},
}};
// The separator after group g is element g.
inline constexpr std::array<const char *, kToolSeparatorCount> kToolSeparators{
    {"tbOddelovac1", "tbOddelovac8", "tbOddelovac2", "tbOddelovac3", "tbOddelovac4", "tbOddelovac6", "tbOddelovac7"}};

// A set of function numbers 0 to 15, one bit each.
using TToolFunctions = std::uint16_t;
constexpr TToolFunctions ToolFunctions(std::initializer_list<int> functions) {
  TToolFunctions set = 0;
  for (int f : functions)
    set = TToolFunctions(set | (1u << f));
  return set;
}

struct TToolbarState {
  std::array<bool, kToolButtonCount> ButtonVisible{};
  std::array<bool, kToolButtonCount> ButtonEnabled{};
  std::array<bool, kToolSeparatorCount> SeparatorVisible{};
};
// What ShowToolbarFunctions shows: the file buttons of group 1 stay visible
// with AlwaysShowFile; a separator shows only between two shown groups.
TToolbarState ToolbarStateFor(TToolFunctions Functions, bool AlwaysShowFile);

// ---------------------------------------------------------------------------
// Row ids of a grid (0 = none; element 0 is the header row) and the link
// records that refer to them (0 = free record). Rows without an id are
// numbered after the largest id, records of vanished rows freed, and rows
// without a record given the first free one.
void SyncRowIdLinkIds(QVector<int> &RowIds, QVector<int> &LinkIds);

// ---------------------------------------------------------------------------
// RTF texts

bool IsRtfText(const QString &Text);

// The off-screen rich-edit control in which RTF is loaded and measured. The
// application creates it at start-up; null while it does not exist.
class IHiddenRichEdit {
public:
  virtual ~IHiddenRichEdit() = default;
  // Replaces the content with the RTF, as LoadRtfIntoRichEdit does after its
  // page-break conversion.
  virtual void LoadRtf(const QByteArray &Rtf) = 0;
  virtual int LineCount() const = 0;
  virtual QString PlainText() const = 0;
  // Gives the whole text, paragraph marks included, the font FontName.
  virtual void SetFontName(const QString &FontName) = 0;
  // Gives every character, paragraph marks included, the size that Scale
  // returns for its size; both sizes in RTF half-points.
  virtual void ScaleFontSizes(const std::function<int(int)> &Scale) = 0;
  // The content as RTF in code page 1250.
  virtual QByteArray Rtf() const = 0;
};
extern IHiddenRichEdit *HiddenRichEdit;

// True when the RTF shows no text, picture or object; false without the
// hidden control (the text then counts as not empty).
bool IsRtfTextEmpty(const QByteArray &Rtf, int &LineCount);

// ---------------------------------------------------------------------------
// Text utilities

// Every character up to the blank off both ends; a no-break space stays.
QString TrimText(const QString &Text);

// The Index-th field (from 1; below 1 counts as 1), trimmed; empty beyond the last.
QString GetDelimitedField(const QString &Text, int Index, QChar Separator);
QString CutAtSlash(const QString &Text);
bool IsBuildingCode1950Or2150(double Code);
QString BoolToYesNoLetter(bool Value);
QString RemoveFileExtension(const QString &FileName);
