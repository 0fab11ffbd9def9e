// Text parts of a report, new and closed documents, and the built-in texts.

#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/document/uVestaveneTexty.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uSkrytyRichEdit.h"
#include "ui/rtf/uRtf.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The section the fixture makes active. It is not 0, so parts that belong to it can be told from
// parts of the whole report, which read back as section 0.
constexpr int kSection = 3;

// A copy of what the tests compare in one table. The engine's read calls work on the table opened
// last, so the values are copied out to let a test look at several tables together.
struct TStoredPart {
  int Position = -1;
  int Id = 0;
  int Tag = 0;
  QString Title;
  QByteArray Rtf;
  bool HasMeasure = false;
  int Lines = -1;
  bool Blank = false;
  int Section = -1;
};

// Every live table of the open document, in file order.
std::vector<TStoredPart> StoredParts() {
  TVAIOEngine &e = DM->IOEngine;
  std::vector<TStoredPart> parts;
  // Each step of the walk starts from the position of the table before it. When the walk is over,
  // the last table visited is still the open one.
  for (int position = e.FindFirstTable(); position >= 0; position = e.FindNextTable(position)) {
    TStoredPart p;
    int next = 0;
    p.Position = position;
    // Must come before the reads below: ReadText, ReadInteger and the others name no table and
    // take their values from the one opened here. Only the tag is asked for by position.
    e.OpenTable(position, p.Id, next);
    p.Tag = e.ReadTableTag(position);
    p.Title = e.ReadText(kItemNameIdent, QString());
    p.Rtf = e.ReadString(kTextPartRtfIdent, QByteArray());
    // True if either measure entry is present, so a false value shows that neither was written. A
    // default alone could not show that, because a missing blank flag reads as false just like a
    // stored one.
    p.HasMeasure = e.IdentExists(kTextPartLineCountIdent, itInteger) || e.IdentExists(kTextPartBlankIdent, itInteger);
    p.Lines = e.ReadInteger(kTextPartLineCountIdent, -1);
    p.Blank = e.ReadBoolean(kTextPartBlankIdent, false);
    // A table without a section entry reads as section 0 here and looks the same as one that
    // stores 0.
    p.Section = e.ReadInteger(kItemSectionIdent, 0);
    parts.push_back(p);
  }
  return parts;
}

// Returns a reference into the caller's vector, which must therefore outlive it. With several
// tables of one tag, the first in file order wins.
const TStoredPart &PartOfTag(const std::vector<TStoredPart> &parts, int tag) {
  for (const TStoredPart &p : parts)
    if (p.Tag == tag)
      return p;
  // Static because it is returned by reference and must outlive the call. ADD_FAILURE records the
  // failure without leaving the test, so the caller still needs a valid object to go on with.
  static const TStoredPart none;
  ADD_FAILURE() << "no table of tag " << tag;
  return none;
}

// Ids stay in file order, so comparing two such lists checks the order of the tables as well as
// which ones are there.
std::vector<int> Ids(const std::vector<TStoredPart> &parts) {
  std::vector<int> ids;
  for (const TStoredPart &p : parts)
    ids.push_back(p.Id);
  return ids;
}

// One character of a rich text as the reader sees it.
struct TStyledChar {
  QChar Char;
  // Twice the point size, rounded to a whole number, so sizes compare exactly: 10 pt is 20 and
  // 10.5 pt is 21. RTF counts its font sizes in the same unit.
  int HalfPoints;
  QString Family;
};

// Flattens the text into one entry per character, so two texts compare equal even if their runs
// are split differently. If marks is given, it receives one entry per paragraph for the format of
// the paragraph mark; entries are appended, not replaced.
std::vector<TStyledChar> StyledChars(const QByteArray &rtf, std::vector<TStyledChar> *marks = nullptr) {
  QTextDocument document;
  // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded and
  // the walk goes on over what the document holds.
  EXPECT_TRUE(ReadRtf(rtf, document));
  std::vector<TStyledChar> chars;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // An empty paragraph has no fragments and would leave no trace in the returned characters. Its
    // mark still has a font and a size, and they are collected here.
    if (marks)
      marks->push_back({QChar(u'\n'), int(std::lround(block.charFormat().fontPointSize() * 2)),
                        block.charFormat().fontFamilies().toStringList().value(0)});
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // A run without a family gives an empty name, because value(0) returns a default string for
      // a list with no entries.
      for (const QChar c : f.text())
        chars.push_back({c, int(std::lround(f.charFormat().fontPointSize() * 2)),
                         f.charFormat().fontFamilies().toStringList().value(0)});
    }
  }
  return chars;
}

// Drops the formatting, so two versions of a text can be compared by their words alone.
QString PlainTextOf(const QByteArray &rtf) {
  QTextDocument document;
  ReadRtf(rtf, document);
  return document.toPlainText();
}

// Points the program's globals at test values before each test: the data module, the section list,
// the active and loaded section and the document font. NewDocument, CreateTextPart and the other
// functions under test take their settings from these globals, not from arguments, so a test
// changes the globals first and then calls them.
class TextPartsTest : public ::testing::Test {
protected:
  void SetUp() override {
    DM = &dm;
    // Shared by the tests of this fixture in one run, so each gets its own working file:
    // textparts1.va, then textparts2.va.
    static int counter = 0;
    dm.IOEngine.SetTempFileName(TestPath(QStringLiteral("textparts%1.va").arg(++counter)));
    TOddilPosudku section;
    section.NazevOddilu = QStringLiteral("A. Stavby");
    section.IDOddilu = kSection;
    Sections = {section};
    ActiveSectionId = kSection;
    LoadedSectionId = kSection;
    SetDocumentFont(QStringLiteral("Arial"));
  }
  void TearDown() override {
    dm.IOEngine.DestroyFile();
    // Templates are written to the program folder, which outlives a test. One left behind would be
    // picked up by the next test, and the test that expects built-in texts would then fail.
    for (const char *name :
         {"uvod.usr", "dolozka.usr", "uvododdilu.usr", "zaveroddilu.usr", "zaverposudku.usr", "poznamky.usr",
          "prilohy.usr", "nalez.usr", "analyza.usr", "uvodvyjadreni.usr", "zavervyjadreni.usr"}) {
      const QString path = ProgramFolder() + QLatin1String(name);
      // One of the names may be a directory, made by the unreadable-template test. QFile::remove
      // deals with files and rmdir with empty directories; the call that does not apply just
      // returns false.
      QFile::remove(path);
      QDir().rmdir(path);
    }
    // The module is a member of the fixture and dies with it, so the global pointer is cleared
    // once the file has been destroyed through it.
    DM = nullptr;
  }

  // Sets the name and the size together, since the size depends on the font. Setting only the name
  // would leave the size of the font before it.
  static void SetDocumentFont(const QString &name) {
    DocumentFontName = name;
    DocumentFontSize = DefaultFontSizeFor(name);
  }
  // WriteOnly truncates, so writing the same template again replaces it. A failed ASSERT leaves
  // only this helper; the calling test carries on.
  static void WriteTemplate(const char *name, const QByteArray &bytes) {
    QFile file(ProgramFolder() + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // An empty working file with its project table.
  void StartEmptyDocument() {
    // The file has to exist before a table can be written to it. The project table is then the
    // only one, which is why the tests below count one table when no part was made.
    dm.IOEngine.CreateFile();
    CreateProjectTable();
  }
  // A table of Tag for SectionId; no section ident at all when SectionId is negative.
  int AddPart(int tag, int sectionId) {
    TTableBuilder table(dm.IOEngine, tag);
    table.Text(kItemNameIdent, QStringLiteral("část"));
    if (sectionId >= 0)
      table.Int(kItemSectionIdent, sectionId);
    table.Write();
    // The id, unlike a position, still identifies the table when others have been deleted, so
    // tests can list the expected survivors by it.
    return table.Id();
  }

  // Declared first, so it is built before the other members and destroyed after them.
  TDocumentState Document;
  THiddenRichEditInstallation hidden;
  TDataModuleCore dm{QStringLiteral("textparts.va")};
};

// ---------------------------------------------------------------- new and closed documents

TEST_F(TextPartsTest, NewDocumentHoldsTheProjectTableAndElevenPartsInOrder) {
  // Both flags start out false, so the true values checked below can only come from NewDocument.
  DocumentOpen = false;
  DocumentSaved = false;
  ASSERT_TRUE(NewDocument());

  EXPECT_TRUE(DocumentOpen);
  EXPECT_TRUE(DocumentSaved);
  // Ids are handed out from 1 upwards. One project table and eleven parts use 1 to 12, so the
  // generator stands at 12, in the engine and in the header read back.
  EXPECT_EQ(dm.IOEngine.Generator(), 12);
  TFileHeader header;
  dm.IOEngine.ReadFileHeader(header);
  EXPECT_EQ(header.Generator, 12);

  struct TExpected {
    int Tag;
    const char *Title;
    int Section;
  };
  // Listed in the expected file order; the id is the index plus one. Five parts carry the active
  // section, while the other six belong to the whole report and read as 0.
  const TExpected expected[] = {
      {kProjectTableTag, "", 0},
      {1100, "Úvod posudku", 0},
      {1110, "Nález", 0},
      {1111, "Analýza trhu", 0},
      {1105, "Úvod oddílu", kSection},
      {1106, "Závěr oddílu", kSection},
      {1108, "Pracovní poznámky", kSection},
      {1112, "Úvod vyjádření", kSection},
      {1113, "Závěr vyjádření", kSection},
      {1107, "Závěr posudku", 0},
      {1101, "Znalecká doložka", 0},
      {1109, "Přílohy", 0},
  };
  const std::vector<TStoredPart> parts = StoredParts();
  // Must be an ASSERT: the loop uses the index of a stored part for the expected array and would
  // run past its end if there were more parts.
  ASSERT_EQ(parts.size(), std::size(expected));
  for (size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(parts[i].Id, int(i) + 1);
    EXPECT_EQ(parts[i].Tag, expected[i].Tag);
    if (i > 0) {
      EXPECT_EQ(parts[i].Title, QString::fromUtf8(expected[i].Title));
      EXPECT_EQ(parts[i].Section, expected[i].Section);
    }
  }

  // The header went into the project table under the active section.
  ReadProjectHeader(-1);
  EXPECT_EQ(ActiveSectionId, kSection);
  ASSERT_EQ(Sections.size(), 1);
  EXPECT_EQ(Sections[0].IDOddilu, kSection);
}

TEST_F(TextPartsTest, WithoutTemplatesOnlyTheBuiltInPartsHoldText) {
  ASSERT_TRUE(NewDocument());
  const std::vector<TStoredPart> parts = StoredParts();

  EXPECT_EQ(PartOfTag(parts, 1100).Rtf, BuiltInText(QStringLiteral("UVOD")));
  EXPECT_EQ(PartOfTag(parts, 1101).Rtf, BuiltInText(QStringLiteral("DOLOZKA")));
  // Introduction and clause carry title and text only.
  EXPECT_FALSE(PartOfTag(parts, 1100).HasMeasure);
  EXPECT_FALSE(PartOfTag(parts, 1101).HasMeasure);

  const QByteArray opinion = BuiltInText(QStringLiteral("VYJADRENI"));
  const TStoredPart &p1112 = PartOfTag(parts, 1112);
  EXPECT_EQ(p1112.Rtf, opinion);
  // The expected count comes from the same hidden editor the program measures with, so it does not
  // depend on how lines wrap on this machine. The check for more than 10 lines rules out an editor
  // that measures nothing.
  hidden.Editor().LoadRtf(opinion);
  EXPECT_EQ(p1112.Lines, hidden.Editor().LineCount());
  EXPECT_GT(p1112.Lines, 10);
  EXPECT_FALSE(p1112.Blank);

  // These parts have no built-in text. They still get a measure, 0 lines and blank, which differs
  // from having no measure at all, as with the introduction and the clause.
  for (int tag : {1105, 1106, 1107, 1108, 1109, 1110, 1111, 1113}) {
    SCOPED_TRACE(tag);
    const TStoredPart &p = PartOfTag(parts, tag);
    EXPECT_TRUE(p.HasMeasure);
    EXPECT_TRUE(p.Rtf.isEmpty());
    EXPECT_EQ(p.Lines, 0);
    EXPECT_TRUE(p.Blank);
  }
}

TEST_F(TextPartsTest, CloseDocumentLeavesNothingBehind) {
  ASSERT_TRUE(NewDocument());
  const QString file = dm.IOEngine.TempFileName();
  ASSERT_TRUE(QFile::exists(file));
  // Marks the document as changed. CloseDocument must still succeed without asking, and must set
  // the flag back to true.
  DocumentSaved = false;

  EXPECT_TRUE(CloseDocument());
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_FALSE(dm.IOEngine.Opened());
  EXPECT_FALSE(DocumentOpen);
  EXPECT_TRUE(DocumentSaved);
}

// ---------------------------------------------------------------- initial texts and the document font

TEST_F(TextPartsTest, UserTemplatesAreStoredByteForByteWhateverTheFont) {
  // Bytes that a rewrite through the rich edit would never give back as they are.
  const QByteArray intro("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 M\\'f9j \\'favod\\par}");
  // Ends in spaces, a brace and a line break, all of which must come back too. The comparison is
  // by bytes, not by the text a reader would see.
  const QByteArray clause("{\\rtf1 {\\fonttbl{\\f0 Tahoma;}}\\f0\\fs17 Dolo\\'9eka  }\r\n");
  const QByteArray section("{\\rtf1\\ansi \\fs20 \\'da\\'e8el\\par odd\\'edlu\\par}");
  const QByteArray opinion("{\\rtf1\\ansi \\fs22 Vyj\\'e1d\\'f8en\\'ed}");
  const QByteArray blank("{\\rtf1\\ansi \\par \\tab \\par}");

  // A built-in text is rewritten for Calibri and Times New Roman, as a later test shows. A user's
  // template must come through all three fonts unchanged.
  for (const char *font : {"Arial", "Times New Roman", "Calibri"}) {
    SCOPED_TRACE(font);
    SetDocumentFont(QString::fromLatin1(font));
    WriteTemplate("uvod.usr", intro);
    WriteTemplate("dolozka.usr", clause);
    WriteTemplate("uvododdilu.usr", section);
    WriteTemplate("uvodvyjadreni.usr", opinion);
    WriteTemplate("zaveroddilu.usr", blank);
    ASSERT_TRUE(NewDocument());
    const std::vector<TStoredPart> parts = StoredParts();

    EXPECT_EQ(PartOfTag(parts, 1100).Rtf, intro);
    EXPECT_EQ(PartOfTag(parts, 1101).Rtf, clause);
    const TStoredPart &p1105 = PartOfTag(parts, 1105);
    EXPECT_EQ(p1105.Rtf, section);
    // Two paragraphs give 2 lines; the empty end after the last \par is not counted. The opinion
    // template has no \par at all and gives 1.
    EXPECT_EQ(p1105.Lines, 2);
    EXPECT_FALSE(p1105.Blank);
    const TStoredPart &p1112 = PartOfTag(parts, 1112);
    EXPECT_EQ(p1112.Rtf, opinion);
    EXPECT_EQ(p1112.Lines, 1);
    EXPECT_FALSE(p1112.Blank);
    // A template of nothing but blanks is kept, and counts as blank.
    const TStoredPart &p1106 = PartOfTag(parts, 1106);
    EXPECT_EQ(p1106.Rtf, blank);
    // The line count and the blank flag are independent: an empty paragraph and one holding a tab
    // are 2 lines, yet the part is blank.
    EXPECT_EQ(p1106.Lines, 2);
    EXPECT_TRUE(p1106.Blank);
    // Closing deletes the working file, so the next font starts from a new document instead of
    // adding to this one.
    EXPECT_TRUE(CloseDocument());
  }
}

TEST_F(TextPartsTest, TemplateOfEverySectionKindIsFound) {
  const struct {
    int Kind;
    const char *File;
  } cases[] = {{1105, "uvododdilu.usr"}, {1106, "zaveroddilu.usr"},   {1107, "zaverposudku.usr"},
               {1108, "poznamky.usr"},   {1109, "prilohy.usr"},       {1110, "nalez.usr"},
               {1111, "analyza.usr"},    {1112, "uvodvyjadreni.usr"}, {1113, "zavervyjadreni.usr"}};
  StartEmptyDocument();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    EXPECT_EQ(TextPartTemplateFileName(c.Kind), QLatin1String(c.File));
    // The text contains the number of its own kind, for example {\rtf1 1105}, so a template taken
    // for the wrong kind shows up in the comparison.
    const QByteArray text = "{\\rtf1 " + QByteArray::number(c.Kind) + "}";
    WriteTemplate(c.File, text);
    CreateTextPart(kSection, c.Kind, QStringLiteral("x"));
    ASSERT_GE(FindSectionTextPart(c.Kind, kSection), 0);
    EXPECT_EQ(dm.IOEngine.ReadString(kTextPartRtfIdent, QByteArray()), text);
  }
  EXPECT_EQ(TextPartTemplateFileName(1100), QStringLiteral("uvod.usr"));
  EXPECT_EQ(TextPartTemplateFileName(1101), QStringLiteral("dolozka.usr"));
  EXPECT_TRUE(TextPartTemplateFileName(1102).isEmpty());
}

TEST_F(TextPartsTest, UnreadableTemplateRaisesAndWritesNoTable) {
  StartEmptyDocument();
  // A directory with the template's name exists but cannot be read as a file. That makes the read
  // fail without relying on file permissions, which a privileged user would bypass.
  ASSERT_TRUE(QDir().mkdir(ProgramFolder() + QStringLiteral("uvododdilu.usr")));
  EXPECT_THROW(CreateTextPart(kSection, 1105, QStringLiteral("Úvod oddílu")), EInOutError);
  EXPECT_EQ(FindSectionTextPart(1105, kSection), -1);
  // Only the project table is left, so the exception came before any part of a table was added.
  EXPECT_EQ(StoredParts().size(), 1u);

  ASSERT_TRUE(QDir().mkdir(ProgramFolder() + QStringLiteral("uvod.usr")));
  EXPECT_THROW(CreateIntroduction(), EInOutError);
  EXPECT_EQ(StoredParts().size(), 1u);
}

struct TFontCase {
  const char *Font;
  bool Unchanged; // the built-in bytes themselves
  // True where each size goes through ScaleForFontSize. For Calibri and Tahoma only the family
  // changes and the sizes stay.
  bool Scaled;
};

TEST_F(TextPartsTest, BuiltInTextsFollowTheDocumentFont) {
  // The spellings ARIAL and times new roman are here to show that the font name is compared
  // without regard to case.
  const TFontCase cases[] = {
      {"Arial", true, false},   {"ARIAL", true, false},           {"Calibri", false, false},
      {"Tahoma", false, false}, {"Times New Roman", false, true}, {"times new roman", false, true},
  };
  for (const TFontCase &c : cases) {
    for (const char *name : {"UVOD", "DOLOZKA", "VYJADRENI"}) {
      SCOPED_TRACE(std::string(c.Font) + " " + name);
      SetDocumentFont(QString::fromLatin1(c.Font));
      const QByteArray builtIn = BuiltInText(QString::fromLatin1(name));
      QByteArray adapted;
      AdaptTemplateFont(builtIn, adapted);
      if (c.Unchanged) {
        EXPECT_EQ(adapted, builtIn);
        continue;
      }
      EXPECT_EQ(PlainTextOf(adapted), PlainTextOf(builtIn));
      // The font table counts too: the old name must be gone from the whole text, not just from
      // the runs that are shown.
      EXPECT_FALSE(adapted.contains("Arial"));
      std::vector<TStyledChar> beforeMarks, afterMarks;
      const std::vector<TStyledChar> before = StyledChars(builtIn, &beforeMarks);
      const std::vector<TStyledChar> after = StyledChars(adapted, &afterMarks);
      ASSERT_EQ(after.size(), before.size());
      ASSERT_EQ(afterMarks.size(), beforeMarks.size());
      // Guards against a check that proves nothing: if ScaleForFontSize returned its input for
      // every size, all comparisons would pass, but this would stay false and fail for Times New
      // Roman.
      bool changedSize = false;
      auto check = [&](const std::vector<TStyledChar> &from, const std::vector<TStyledChar> &to) {
        for (size_t i = 0; i < from.size(); ++i) {
          EXPECT_EQ(to[i].Family, QString::fromLatin1(c.Font)) << i;
          const int expected = c.Scaled ? ScaleForFontSize(from[i].HalfPoints) : from[i].HalfPoints;
          EXPECT_EQ(to[i].HalfPoints, expected) << i;
          changedSize = changedSize || to[i].HalfPoints != from[i].HalfPoints;
        }
      };
      check(before, after);
      // Paragraph marks are checked separately, because a mark left in the old font would not show
      // among the characters.
      check(beforeMarks, afterMarks);
      EXPECT_EQ(changedSize, c.Scaled);
    }
  }
}

TEST_F(TextPartsTest, NewDocumentInTimesNewRomanScalesTheBuiltInTexts) {
  SetDocumentFont(QStringLiteral("Times New Roman"));
  ASSERT_EQ(DocumentFontSize, 12);
  ASSERT_TRUE(NewDocument());
  const std::vector<TStoredPart> parts = StoredParts();
  // The first pair is spelled out to fix the element type; the braces after it could not be
  // deduced on their own.
  for (const auto &[tag, name] : {std::pair{1100, "UVOD"}, {1101, "DOLOZKA"}, {1112, "VYJADRENI"}}) {
    SCOPED_TRACE(tag);
    const QByteArray builtIn = BuiltInText(QString::fromLatin1(name));
    const QByteArray stored = PartOfTag(parts, tag).Rtf;
    EXPECT_NE(stored, builtIn);
    EXPECT_TRUE(stored.contains("Times New Roman"));
    const std::vector<TStyledChar> before = StyledChars(builtIn), after = StyledChars(stored);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
      ASSERT_EQ(after[i].HalfPoints, ScaleForFontSize(before[i].HalfPoints)) << i;
  }
  // The line count is taken from the built-in text as it stands.
  hidden.Editor().LoadRtf(BuiltInText(QStringLiteral("VYJADRENI")));
  EXPECT_EQ(PartOfTag(parts, 1112).Lines, hidden.Editor().LineCount());
}

TEST_F(TextPartsTest, WithoutTheHiddenRichEditTheBuiltInTextStaysAsItIs) {
  // Kept so the global can be put back at the end of the test, before the fixture is torn down.
  IHiddenRichEdit *const installed = HiddenRichEdit;
  HiddenRichEdit = nullptr;
  SetDocumentFont(QStringLiteral("Times New Roman"));
  const QByteArray builtIn = BuiltInText(QStringLiteral("DOLOZKA"));
  // Starts with other content to show that the output is replaced even when nothing is adapted.
  QByteArray adapted("stale");
  AdaptTemplateFont(builtIn, adapted);
  EXPECT_EQ(adapted, builtIn);

  // Unmeasured, a part must still count as text for the report.
  StartEmptyDocument();
  CreateTextPart(kSection, 1112, QStringLiteral("Úvod vyjádření"), QStringLiteral("VYJADRENI"));
  CreateTextPart(kSection, 1113, QStringLiteral("Závěr vyjádření"));
  HiddenRichEdit = installed;
  const std::vector<TStoredPart> parts = StoredParts();
  EXPECT_EQ(PartOfTag(parts, 1112).Rtf, BuiltInText(QStringLiteral("VYJADRENI")));
  // Without an editor to measure with, a part that has text gets 1 line and is not blank, and one
  // without text gets 0 and is blank. The count here is a substitute, not the real number of
  // lines.
  EXPECT_EQ(PartOfTag(parts, 1112).Lines, 1);
  EXPECT_FALSE(PartOfTag(parts, 1112).Blank);
  EXPECT_EQ(PartOfTag(parts, 1113).Lines, 0);
  EXPECT_TRUE(PartOfTag(parts, 1113).Blank);
}

// ---------------------------------------------------------------- finding, creating and deleting section parts

TEST_F(TextPartsTest, FindSectionTextPartTakesTheFirstLiveTableOfKindAndSection) {
  StartEmptyDocument();
  AddPart(1105, -1); // no section ident: the document's own
  AddPart(1105, kSection);
  // The table just added is the last one. Its slot stays in the file, and the search must pass
  // over it although kind and section match.
  dm.IOEngine.DeleteTable(StoredParts().back().Position);
  AddPart(1106, kSection);
  AddPart(1105, kSection);
  AddPart(1105, kSection);
  // The live tables are now: 0 the project, 1 the part without a section, 2 the 1106 part, 3 and 4
  // the two 1105 parts of the section. The searches below are checked against these indexes.
  const std::vector<TStoredPart> parts = StoredParts();
  ASSERT_EQ(parts.size(), 5u);

  EXPECT_EQ(FindSectionTextPart(1105, kSection), parts[3].Position);
  EXPECT_EQ(FindSectionTextPart(1105, 0), parts[1].Position);
  EXPECT_EQ(FindSectionTextPart(1106, kSection), parts[2].Position);
  EXPECT_EQ(FindSectionTextPart(1106, 0), -1);
  EXPECT_EQ(FindSectionTextPart(1107, kSection), -1);
  EXPECT_EQ(FindSectionTextPart(kProjectTableTag, 0), parts[0].Position);
}

TEST_F(TextPartsTest, CreateSectionTextPartsAddsOnlyWhatTheSectionLacks) {
  ASSERT_TRUE(NewDocument());
  const std::vector<int> before = Ids(StoredParts());

  CreateSectionTextParts(kSection);
  // Nothing was missing, so no table is added and no id is used up.
  EXPECT_EQ(Ids(StoredParts()), before);
  EXPECT_EQ(dm.IOEngine.Generator(), 12);

  // Section 0's parts are no parts of another section.
  CreateSectionTextParts(5);
  std::vector<TStoredPart> parts = StoredParts();
  // Twelve tables plus the five kinds a section has, with ids 13 to 17. Kinds of the whole report,
  // such as 1107, are not repeated for the new section.
  ASSERT_EQ(parts.size(), 17u);
  const int tags[] = {1105, 1106, 1108, 1112, 1113};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(parts[12 + i].Id, 13 + i);
    EXPECT_EQ(parts[12 + i].Tag, tags[i]);
    EXPECT_EQ(parts[12 + i].Section, 5);
  }
  EXPECT_EQ(parts[15].Rtf, BuiltInText(QStringLiteral("VYJADRENI")));

  dm.IOEngine.DeleteTable(FindSectionTextPart(1108, kSection));
  CreateSectionTextParts(kSection);
  parts = StoredParts();
  ASSERT_EQ(parts.size(), 17u);
  // The replacement is added at the end of the file, not where the deleted part stood, and it gets
  // its standard title again.
  EXPECT_EQ(parts.back().Tag, 1108);
  EXPECT_EQ(parts.back().Section, kSection);
  EXPECT_EQ(parts.back().Title, QStringLiteral("Pracovní poznámky"));
}

// Of section 3, both 1105 and both 1106 parts go, but only the first of each pair of 1108, 1112
// and 1113. The 1107 part stays although it carries the section, and so do the introductions of
// section 4 and of no section.
TEST_F(TextPartsTest, DeleteSectionTextPartsRemovesEveryIntroAndClosingButOneOfTheRest) {
  StartEmptyDocument();
  std::vector<int> kept;
  AddPart(1105, kSection);
  AddPart(1106, kSection);
  kept.push_back(AddPart(1105, 4));
  AddPart(1105, kSection);
  AddPart(1108, kSection);
  kept.push_back(AddPart(1108, kSection));
  AddPart(1112, kSection);
  kept.push_back(AddPart(1112, kSection));
  AddPart(1113, kSection);
  kept.push_back(AddPart(1113, kSection));
  AddPart(1106, kSection);
  kept.push_back(AddPart(1105, -1));
  kept.push_back(AddPart(1107, kSection));

  DeleteSectionTextParts(kSection);
  std::vector<int> left = Ids(StoredParts());
  left.erase(left.begin()); // the project table
  EXPECT_EQ(left, kept);
}

// ---------------------------------------------------------------- built-in texts

TEST(TextPartsBuiltIn, TextsAreArialRtfInCodePage1250WithTheirPlaceholders) {
  const struct {
    const char *Name;
    const char *Heading;
    std::vector<const char *> Placeholders;
    bool PageBreak;
  } cases[] = {
      {"UVOD",
       "ZNALECKÝ POSUDEK",
       {"<%cisloposudku%>", "<%objednatel%>", "<%datumvyhotoveni%>", "<%uvodnifotografie%>", "<%nalez%>",
        "<%analyzatrhu%>", "<%vyhlaska%>"},
       true},
      {"DOLOZKA", "Znalecká doložka", {"<%cisloposudku%>", "<%datumvyhotoveni%>"}, false},
      {"VYJADRENI",
       "ODBORNÉ VYJÁDŘENÍ",
       {"<%cisloposudku%>", "<%objednatel%>", "<%datumvyhotoveni%>", "<%nalez%>", "<%analyzatrhu%>"},
       true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray rtf = BuiltInText(QString::fromLatin1(c.Name));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    // Accented letters must be written as RTF escapes, so the bytes do not depend on a code page.
    // The cast is needed because char may be signed, and a byte above 0x7F would then be negative
    // and pass the test.
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char b) { return (unsigned char)b < 0x80; }));

    QTextDocument document;
    ASSERT_TRUE(ReadRtf(rtf, document));
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.Heading))) << text.toStdString();
    for (const char *placeholder : c.Placeholders)
      EXPECT_TRUE(text.contains(QLatin1String(placeholder))) << placeholder;
    // In plain text the page break is a line that holds only the character U+00A4. Splitting into
    // lines makes sure it stands alone and is not part of other text.
    EXPECT_EQ(text.split(QChar(u'\n')).contains(QString(QChar(0xA4))), c.PageBreak);
    // U+FFFD is what a decoder puts in place of a character it cannot convert.
    EXPECT_FALSE(text.contains(QChar(0xFFFD)));

    QSet<QString> families;
    for (const TStyledChar &ch : StyledChars(rtf))
      families.insert(ch.Family);
    // The set must be exactly one family. An empty text would give an empty set and fail as well.
    EXPECT_EQ(families, QSet<QString>{QStringLiteral("Arial")});
  }
}

TEST(TextPartsBuiltIn, LookupIgnoresCaseAndRefusesUnknownNames) {
  EXPECT_EQ(BuiltInText(QStringLiteral("dolozka")), BuiltInText(QStringLiteral("DOLOZKA")));
  EXPECT_NE(BuiltInText(QStringLiteral("UVOD")), BuiltInText(QStringLiteral("VYJADRENI")));
  // The last name has a trailing blank: case is ignored, but blanks are not trimmed.
  for (const char *name : {"", "ZAVER", "UVOD "}) {
    try {
      BuiltInText(QString::fromLatin1(name));
      ADD_FAILURE() << name;
    } catch (const Exception &e) {
      EXPECT_TRUE(e.Message().endsWith(QStringLiteral(" !")));
    }
  }
}

} // namespace
