/*
 * Runs worked cases through the layout and text helpers, from RTF colour lookup and page width
 * advice to the macro list, section letters, tool bar state, row-id links and small string
 * functions. The layout tests feed their input through global settings and the global section
 * list, then read the result from a return value, an out parameter or the messages that the
 * scripted user interface recorded. Tool bar, row-id and string tests need no fixture, as their
 * input goes in as arguments. The RTF emptiness test depends on a global editor pointer, which it
 * must find null and leave null.
 */
#include "storage/helpers/unPomucky.h"

#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

QString T(const char *utf8) {
  // The visible mark ␣ stands for a no-break space, so the source shows where U+00A0 is expected;
  // a plain blank there would fail the comparison.
  QString s = QString::fromUtf8(utf8);
  s.replace(QChar(u'␣'), QChar(u'\u00A0'));
  return s;
}

class LayoutTest : public ::testing::Test {
protected:
  TDocumentState Document;
  TScriptedUserInterface UI;
};

// ---------------------------------------------------------------- colours

struct TColourCase {
  const char *Rtf;
  TColor Colour;
  int Expected;
};

constexpr TColor kBlack = 0x000000;
// A TColor holds red in its lowest byte, so 0x0000FF matches \red255\green0\blue0.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;

// The first semicolon ends the empty entry 0, so black after it is number 1 and red number 2; 0 as
// a result means not found. Blanks around the semicolons do not disturb the count. A table without
// its closing brace gives 0 even for black, which it does contain.
const TColourCase kColourCases[] = {
    {"{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}}", kBlack, 1},
    {"{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}}", kRed, 2},
    {"{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}}", kGreen, 0},
    {"{\\rtf1{\\colortbl ; \\red0\\green255\\blue0 ;}}", kGreen, 1},
    {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard text\\par}", kBlack, 0},
    {"{\\rtf1{\\colortbl;\\red0\\green0\\blue0;", kBlack, 0},
    // an empty field ends the table before a later colour
    {"{\\rtf1{\\colortbl;;\\red255\\green0\\blue0;}}", kRed, 0},
    {"", kBlack, 0},
};

TEST(RtfColour, ColourNumbers) {
  for (const TColourCase &c : kColourCases) {
    SCOPED_TRACE(c.Rtf);
    EXPECT_EQ(FindRtfColorIndex(QByteArray(c.Rtf), c.Colour), c.Expected);
  }
}

// ---------------------------------------------------------------- page width

struct TFontWidthCase {
  const char *Font;
  double Page, MarginA, MarginB;
  // 1 prints the limit as "16,5" and 0 as "16.5".
  int Separator;
  const char *Warning; // nullptr: no warning
};

// Times New Roman needs 16.5 cm between the margins: 21 - 3 - 1.5 just reaches it, 21 - 3 - 2 = 16
// does not. Arial needs 16 cm, so 21 - 3 - 2.01 = 15.99 warns. The font name is matched without
// regard to case but quoted in the message as it was passed in. The last case needs a tolerance in
// the comparison, or binary rounding would raise a warning.
const TFontWidthCase kFontWidthCases[] = {
    {"times new roman", 21.0, 3.0, 1.5, 1, nullptr},
    {"times new roman", 21.0, 3.0, 2.0, 1,
     "\rPro písmo \"times new roman\" je doporučeno upravit rozměry stránky tak, aby šířka oblasti mezi jejími okraji "
     "byla alespoň 16,5 cm␣!"},
    {"Times New Roman", 21.0, 3.0, 2.0, 0,
     "\rPro písmo \"Times New Roman\" je doporučeno upravit rozměry stránky tak, aby šířka oblasti mezi jejími okraji "
     "byla alespoň 16.5 cm␣!"},
    {"Arial", 21.0, 3.0, 2.0, 1, nullptr},
    {"Arial", 21.0, 3.0, 2.01, 1,
     "\rPro písmo \"Arial\" je doporučeno upravit rozměry stránky tak, aby šířka oblasti mezi jejími okraji byla "
     "alespoň 16 cm␣!"},
    // 21 - 2.2 - 2.3 is a hair below 16.5 in binary
    {"Times New Roman", 21.0, 2.2, 2.3, 1, nullptr},
};

TEST_F(LayoutTest, FontPageWidthAdvice) {
  for (const TFontWidthCase &c : kFontWidthCases) {
    SCOPED_TRACE(testing::Message() << c.Font << " " << c.MarginA << " " << c.MarginB);
    // The fixture lives through the whole loop, so messages of the case before have to go, or the
    // count of 1 below would fail.
    UI.Shown.clear();
    DecimalSeparatorChoice = c.Separator;
    if (c.Warning)
      UI.ExpectMessage(mtWarning, T(c.Warning));
    CheckFontPageWidth(QString::fromUtf8(c.Font), c.Page, c.MarginA, c.MarginB);
    if (c.Warning) {
      ASSERT_EQ(UI.Shown.size(), 1);
      EXPECT_EQ(UI.Shown[0].Text, T(c.Warning));
      EXPECT_EQ(UI.Shown[0].Type, mtWarning);
      EXPECT_EQ(UI.Shown[0].Buttons, MsgButtons({mbOK}));
    } else {
      EXPECT_TRUE(UI.Shown.isEmpty());
    }
  }
}

struct TAreaWidthCase {
  double Left, Right;
  int PixelsPerInch;
  int Expected;
};

// 50 pixels are added to the converted width, and fractions are cut off. At 120 pixels per inch
// 9354 * 120 / 1440 = 779.5 gives 779 + 50 = 829; without margins 11905 * 96 / 1440 = 793.7 gives
// 793 + 50.
const TAreaWidthCase kAreaWidthCases[] = {
    // 11905 - 850 - 1701 = 9354 twips, 623 pixels
    {3.0, 1.5, 96, 673},
    {3.0, 1.5, 120, 829},
    {0, 0, 96, 793 + 50},
    {2.5, 2.5, 96, 50 + (11905 - 1417 - 1417) * 96 / 1440},
};

TEST_F(LayoutTest, TextAreaWidthInPixels) {
  for (const TAreaWidthCase &c : kAreaWidthCases) {
    SCOPED_TRACE(testing::Message() << c.Left << " " << c.Right << " " << c.PixelsPerInch);
    LeftMarginCm = c.Left;
    RightMarginCm = c.Right;
    UI.PixelsPerInch = c.PixelsPerInch;
    EXPECT_EQ(TextAreaWidthPixels(), c.Expected);
  }
}

// ---------------------------------------------------------------- macros

TEST_F(LayoutTest, MacroListWithoutOptions) {
  // Own titles show that the list takes them from this array; the next test leaves the array alone
  // and gets "Uživatelské makro 1" instead.
  for (int n = 0; n < kUserMacroCount; ++n)
    UserMacroTitles[n] = QStringLiteral("Makro %1").arg(n + 1);
  UserMacroTitles[0] = QStringLiteral("Jednatel");
  QString text = QStringLiteral("old");
  BuildTextMacroList({}, text);
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  // A heading, 20 user macros, "-", 18 document macros, "-", 5 more, "-" and the program version:
  // 1 + 20 + 1 + 18 + 1 + 5 + 1 + 1 = 48. The fixed indices below rest on this layout, and on the
  // old text being replaced rather than extended.
  ASSERT_EQ(lines.size(), 48);
  EXPECT_EQ(lines[0], QStringLiteral("Uživatelská makra"));
  EXPECT_EQ(lines[1], QStringLiteral(" Jednatel (<%makro1%>) <%makro1%>"));
  EXPECT_EQ(lines[2], QStringLiteral(" Makro 2 (<%makro2%>) <%makro2%>"));
  EXPECT_EQ(lines[10], QStringLiteral(" Makro 10 (<%makro10%>) <%makro10%>"));
  EXPECT_EQ(lines[20], QStringLiteral(" Makro 20 (<%makro20%>) <%makro20%>"));
  EXPECT_EQ(lines[21], QStringLiteral("-"));
  EXPECT_EQ(lines[22], QStringLiteral("Úvodní fotografie <%uvodnifotografie%>"));
  EXPECT_EQ(lines[26], QStringLiteral("Zařazení obce pro koef. Kp <%zarazenikp%>"));
  EXPECT_EQ(lines[39], QStringLiteral("List vlastnictví <%listvlastnictvi%>"));
  EXPECT_EQ(lines[40], QStringLiteral("-"));
  EXPECT_EQ(lines[41], QStringLiteral("Datum vyhotovení posudku <%datumvyhotoveni%>"));
  EXPECT_EQ(lines[46], QStringLiteral("-"));
  EXPECT_EQ(lines[47], QStringLiteral("Verze programu <%valmira%>"));
  EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("<%strana%>")));
  EXPECT_FALSE(text.contains(QStringLiteral("<%nalez%>")));
}

// Page numbers put three lines in front (number, count and "-"), findings put two after "List
// vlastnictví", which makes 53 lines out of 48.
TEST_F(LayoutTest, MacroListWithPageNumbersAndFindings) {
  QString text;
  BuildTextMacroList({.PageNumbers = true, .Findings = true}, text);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Číslo strany <%strana%>\r\nPočet stran <%pocetstran%>\r\n-\r\n"
                                             "Uživatelská makra\r\n Uživatelské makro 1 (<%makro1%>) <%makro1%>\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral(
      "List vlastnictví <%listvlastnictvi%>\r\nNález <%nalez%>\r\nAnalýza trhu <%analyzatrhu%>\r\n-\r\n")));
  EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), 48 + 3 + 2);
}

// ---------------------------------------------------------------- sections

TOddilPosudku Section(const QString &name, int id = -1) {
  TOddilPosudku s;
  s.NazevOddilu = name;
  s.IDOddilu = id;
  return s;
}

struct TLetterCase {
  std::vector<const char *> Names;
  char16_t Expected;
};

// The result is the letter after the highest first letter, so order does not matter and gaps are
// not filled: A and C give D, though B is free. Z has no successor and comes back as Z, and a
// lower-case a comes back unchanged. Empty names and names such as "1. část" do not count, which
// leaves A.
const TLetterCase kLetterCases[] = {
    {{"A", "B"}, u'C'},
    {{"B", "A"}, u'C'},
    {{"Z"}, u'Z'},
    {{}, u'A'},
    {{"", ""}, u'A'},
    {{"1. část"}, u'A'},
    {{"A. Pozemky", "", "C. Stavby"}, u'D'},
    {{"Y"}, u'Z'},
    {{"a"}, u'a'},
};

TEST_F(LayoutTest, NextSectionLetters) {
  for (const TLetterCase &c : kLetterCases) {
    Sections.clear();
    for (const char *name : c.Names)
      Sections.append(Section(QString::fromUtf8(name)));
    EXPECT_EQ(NextSectionLetter(), int(c.Expected)) << Sections.size();
  }
}

TEST_F(LayoutTest, SectionLookups) {
  // Two sections share id 9, so both lookups below have to settle on the first of them, index 1.
  Sections = {Section(QStringLiteral("A. Pozemky"), 4), Section(QStringLiteral("B. Stavby"), 9),
              Section(QStringLiteral("dvojník"), 9)};
  EXPECT_EQ(SectionCount(), 3);
  QString name;
  SectionNameById(9, name);
  EXPECT_EQ(name, QStringLiteral("B. Stavby"));
  // name still holds the previous answer, which an unknown id has to overwrite.
  SectionNameById(5, name);
  EXPECT_EQ(name, QStringLiteral("???"));
  EXPECT_EQ(SectionIndexById(4), 0);
  EXPECT_EQ(SectionIndexById(9), 1);
  EXPECT_EQ(SectionIndexById(-1), -1);
  Sections.clear();
  EXPECT_EQ(SectionCount(), 0);
}

// ---------------------------------------------------------------- tool bar

int ButtonIndex(const char *name) {
  for (int i = 0; i < kToolButtonCount; ++i)
    if (QLatin1String(kToolButtons[i].Name) == QLatin1String(name))
      return i;
  return -1;
}
int SeparatorIndex(const char *name) {
  for (int i = 0; i < kToolSeparatorCount; ++i)
    if (QLatin1String(kToolSeparators[i]) == QLatin1String(name))
      return i;
  return -1;
}

TEST(Toolbar, FileAndInformationButtons) {
  const TToolbarState s = ToolbarStateFor(ToolFunctions({0, 1, 2, 4}), true);
  // With functions 0, 1, 2 and 4 the buttons of groups 0 and 5 show and the other groups stay
  // hidden, yet a hidden button still counts as enabled.
  for (int i = 0; i < kToolButtonCount; ++i) {
    const int group = kToolButtons[i].Group;
    EXPECT_EQ(s.ButtonVisible[i], group == 0 || group == 5) << kToolButtons[i].Name;
    EXPECT_TRUE(s.ButtonEnabled[i]) << kToolButtons[i].Name;
  }
  for (int i = 0; i < kToolSeparatorCount; ++i)
    EXPECT_EQ(s.SeparatorVisible[i], i == SeparatorIndex("tbOddelovac1")) << kToolSeparators[i];
}

TEST(Toolbar, AlwaysShownFileButtonsAreDisabledOutsideTheSet) {
  // The second argument keeps file buttons on the bar when their function is not in the set, and
  // disables them instead: with function 1 tbOtevrit works, while tbNovy stays visible but
  // disabled.
  const TToolbarState s = ToolbarStateFor(ToolFunctions({1, 12}), true);
  EXPECT_TRUE(s.ButtonVisible[ButtonIndex("tbNovy")]);
  EXPECT_FALSE(s.ButtonEnabled[ButtonIndex("tbNovy")]);
  EXPECT_TRUE(s.ButtonEnabled[ButtonIndex("tbOtevrit")]);
  EXPECT_FALSE(s.ButtonEnabled[ButtonIndex("tbUlozit")]);
  EXPECT_TRUE(s.ButtonVisible[ButtonIndex("tbZavritOkno")]);
  EXPECT_TRUE(s.SeparatorVisible[SeparatorIndex("tbOddelovac1")]);
  for (const char *hidden :
       {"tbOddelovac8", "tbOddelovac2", "tbOddelovac3", "tbOddelovac4", "tbOddelovac6", "tbOddelovac7"})
    EXPECT_FALSE(s.SeparatorVisible[SeparatorIndex(hidden)]) << hidden;
}

TEST(Toolbar, WithoutAlwaysShowFile) {
  const TToolbarState none = ToolbarStateFor(0, false);
  for (int i = 0; i < kToolButtonCount; ++i) {
    EXPECT_FALSE(none.ButtonVisible[i]);
    EXPECT_TRUE(none.ButtonEnabled[i]);
  }
  for (bool v : none.SeparatorVisible)
    EXPECT_FALSE(v);

  // functions 3, 10 and 15 have no button
  const TToolbarState noButtons = ToolbarStateFor(ToolFunctions({3, 10, 15}), false);
  for (bool v : noButtons.ButtonVisible)
    EXPECT_FALSE(v);

  const TToolbarState s = ToolbarStateFor(ToolFunctions({11, 5, 13, 12}), false);
  EXPECT_FALSE(s.ButtonVisible[ButtonIndex("tbNovy")]);
  EXPECT_TRUE(s.ButtonVisible[ButtonIndex("tbVlastnosti")]);
  EXPECT_TRUE(s.ButtonVisible[ButtonIndex("tbTisk")]);
  EXPECT_FALSE(s.ButtonVisible[ButtonIndex("tbPDF")]);
  EXPECT_TRUE(s.ButtonVisible[ButtonIndex("tbVzad")]);
  EXPECT_FALSE(s.SeparatorVisible[SeparatorIndex("tbOddelovac1")]);
  EXPECT_TRUE(s.SeparatorVisible[SeparatorIndex("tbOddelovac8")]);
  EXPECT_FALSE(s.SeparatorVisible[SeparatorIndex("tbOddelovac2")]);
  EXPECT_TRUE(s.SeparatorVisible[SeparatorIndex("tbOddelovac4")]);
  EXPECT_FALSE(s.SeparatorVisible[SeparatorIndex("tbOddelovac6")]);
  // group 8 is shown, so the separator before it stays
  EXPECT_TRUE(s.SeparatorVisible[SeparatorIndex("tbOddelovac7")]);
}

// ---------------------------------------------------------------- row-id links

struct TLinkCase {
  const char *Name;
  // Rows holds one id for each grid row, the header first, and Links one id for each record; 0
  // means no id yet or a free record.
  QVector<int> Rows, Links;
  QVector<int> ExpectedRows, ExpectedLinks;
};

// Rows without an id, apart from the header, get the highest row id plus one and counting: {0, 5,
// 0, 2, 0} has 5 as its highest, so the new ones are 6 and 7. A link whose id is in no row is set
// to 0, and ids without a link take free records from the front: in "new row takes a free record"
// id 4 goes to index 1. When no record is free, the new id stays unlinked.
const TLinkCase kLinkCases[] = {
    {"fresh grid", {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 2, 3}, {1, 2, 3, 0, 0}},
    {"row ids are the hidden numbers", {0, 7, 0}, {0, 0}, {0, 7, 8}, {7, 8}},
    {"removed row frees its record", {0, 1, 3}, {1, 2, 3, 0}, {0, 1, 3}, {1, 0, 3, 0}},
    {"new row takes a free record", {0, 1, 2, 3, 0}, {1, 0, 2, 3}, {0, 1, 2, 3, 4}, {1, 4, 2, 3}},
    {"no free record left", {0, 1, 2, 0}, {1, 2}, {0, 1, 2, 3}, {1, 2}},
    {"ids stay unique", {0, 5, 0, 2, 0}, {5, 2, 0, 0}, {0, 5, 6, 2, 7}, {5, 2, 6, 7}},
    // an id on the header row from an older document is kept and linked
    {"header with an id", {4, 1, 0}, {1, 0, 0}, {4, 1, 5}, {1, 4, 5}},
    {"no rows", {}, {0, 4}, {}, {0, 0}},
};

TEST(RowIdLinks, Synchronised) {
  for (const TLinkCase &c : kLinkCases) {
    SCOPED_TRACE(c.Name);
    QVector<int> rows = c.Rows, links = c.Links;
    SyncRowIdLinkIds(rows, links);
    EXPECT_EQ(rows, c.ExpectedRows);
    EXPECT_EQ(links, c.ExpectedLinks);
  }
}

// ---------------------------------------------------------------- RTF texts

TEST(RtfText, RecognisedByItsHead) {
  EXPECT_TRUE(IsRtfText(QStringLiteral("{\\rtf1\\ansi text")));
  EXPECT_TRUE(IsRtfText(QStringLiteral("  {\\RTF1")));
  EXPECT_FALSE(IsRtfText(QStringLiteral("0123456789{\\rtf1")));
  EXPECT_FALSE(IsRtfText(QStringLiteral("prostý text")));
  EXPECT_FALSE(IsRtfText(QString()));
}

// An editor that parses nothing: the test sets Plain and Lines by hand, and Loaded keeps the bytes
// handed over, for comparison.
class TFakeHiddenRichEdit : public IHiddenRichEdit {
public:
  void LoadRtf(const QByteArray &Rtf) override { Loaded = Rtf; }
  int LineCount() const override { return Lines; }
  QString PlainText() const override { return Plain; }
  void SetFontName(const QString &) override {}
  void ScaleFontSizes(const std::function<int(int)> &) override {}
  QByteArray Rtf() const override { return Loaded; }
  QByteArray Loaded;
  QString Plain;
  int Lines = 1;
};

TEST(RtfText, EmptinessNeedsTheHiddenEditor) {
  int lines = -1;
  // IsRtfTextEmpty reads this global, so a test that left it set would break this one. Without an
  // editor the answer is false and lines stays untouched.
  ASSERT_EQ(HiddenRichEdit, nullptr);
  EXPECT_FALSE(IsRtfTextEmpty(QByteArray("{\\rtf1 }"), lines));
  EXPECT_EQ(lines, -1);

  TFakeHiddenRichEdit editor;
  // The editor is local, so the pointer has to be reset before the function returns; failed EXPECT
  // checks do not leave early.
  HiddenRichEdit = &editor;
  editor.Plain = QStringLiteral(" \r\n\t");
  editor.Lines = 2;
  EXPECT_TRUE(IsRtfTextEmpty(QByteArray("{\\rtf1 \x1E\\par}"), lines));
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(editor.Loaded, QByteArray("{\\rtf1 \xA4\\par}"));
  // Plain is still blank here, so the answer false comes from the \pict and \object in the RTF
  // itself.
  EXPECT_FALSE(IsRtfTextEmpty(QByteArray("{\\rtf1 {\\pict\\pngblip 00}}"), lines));
  EXPECT_FALSE(IsRtfTextEmpty(QByteArray("{\\rtf1 {\\object x}}"), lines));
  editor.Plain = QStringLiteral("text");
  EXPECT_FALSE(IsRtfTextEmpty(QByteArray("{\\rtf1 text}"), lines));
  HiddenRichEdit = nullptr;
}

// ---------------------------------------------------------------- text utilities

struct TFieldCase {
  const char *Text;
  int Index;
  const char *Expected;
};

// Fields count from 1 and lose their surrounding blanks. An index of 0 or below means the first
// field, and one past the end gives an empty text.
const TFieldCase kFieldCases[] = {
    {"a; b ;c", 2, "b"},  {"a; b ;c", 4, ""}, {"a; b ;c", 0, "a"}, {"a; b ;c", 1, "a"}, {"a; b ;c", 3, "c"},
    {"a; b ;c", -3, "a"}, {"", 1, ""},        {";x", 1, ""},       {";x", 2, "x"},
};

TEST(TextUtilities, DelimitedFields) {
  for (const TFieldCase &c : kFieldCases)
    EXPECT_EQ(GetDelimitedField(QString::fromUtf8(c.Text), c.Index, QLatin1Char(';')), QString::fromUtf8(c.Expected))
        << c.Text << " " << c.Index;
}

TEST(TextUtilities, MechanicalOperations) {
  EXPECT_EQ(CutAtSlash(QStringLiteral("46.21.14.3..1/2")), QStringLiteral("46.21.14.3..1"));
  EXPECT_EQ(CutAtSlash(QStringLiteral("46.21")), QStringLiteral("46.21"));
  EXPECT_EQ(CutAtSlash(QStringLiteral("/2")), QString());

  EXPECT_TRUE(IsBuildingCode1950Or2150(1950));
  EXPECT_TRUE(IsBuildingCode1950Or2150(2150));
  // The code is compared as a floating-point number without rounding, so a value just beside 1950
  // does not match.
  EXPECT_FALSE(IsBuildingCode1950Or2150(1950.0000001));
  EXPECT_FALSE(IsBuildingCode1950Or2150(2000));

  EXPECT_EQ(BoolToYesNoLetter(true), QStringLiteral("A"));
  EXPECT_EQ(BoolToYesNoLetter(false), QStringLiteral("N"));

  EXPECT_EQ(RemoveFileExtension(QStringLiteral("posudek.vad")), QStringLiteral("posudek"));
  // The cut is made at the last dot, provided it stands after the last slash: x.tar.gz loses .gz,
  // while the dot in the folder a.b is left alone.
  EXPECT_EQ(RemoveFileExtension(QStringLiteral("/data/x.tar.gz")), QStringLiteral("/data/x.tar"));
  EXPECT_EQ(RemoveFileExtension(QStringLiteral("/data/a.b/posudek")), QStringLiteral("/data/a.b/posudek"));
  EXPECT_EQ(RemoveFileExtension(QStringLiteral("posudek")), QStringLiteral("posudek"));
}

} // namespace
