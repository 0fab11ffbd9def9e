// The off-screen rich edit: loading, line count at the fixed A4 width, plain
// text, font changes and RTF out, and its installation as HiddenRichEdit.

#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uSkrytyRichEdit.h"
#include "ui/rtf/uRtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct TLineCase {
  const char *Rtf;
  int Lines;
};

// Paragraphs are counted, but not the empty one that a closing mark opens: "a\par\par b\par" gives
// a, an empty line and b, so 3.
TEST(HiddenRichEdit, LineCountLeavesOutTheEmptyLineAfterTheLastParagraph) {
  const TLineCase cases[] = {
      {"", 0},
      {"{\\rtf1 }", 0},
      {"{\\rtf1 abc}", 1},
      {"{\\rtf1 abc\\par}", 1},
      {"{\\rtf1 abc\\par def}", 2},
      {"{\\rtf1 a\\par\\par b\\par}", 3},
      // The last paragraph mark ends the text itself, as in the Windows control.
      {"{\\rtf1 \\par \\par}", 1},
      {"{\\rtf1 \\par \\tab \\par}", 2},
      {"{\\rtf1\\ansi\\ansicpg1250 \\'a4\\par}", 1},
      {"plain text, no RTF", 1},
  };
  TSkrytyRichEdit editor;
  for (const TLineCase &c : cases) {
    SCOPED_TRACE(c.Rtf);
    // The same editor takes one case after another, so text left over from an earlier load would
    // raise the next count.
    editor.LoadRtf(QByteArray(c.Rtf));
    EXPECT_EQ(editor.LineCount(), c.Lines);
  }
}

TEST(HiddenRichEdit, LongParagraphsBreakAtTheTextWidthOfAnA4Page) {
  // 16.5 cm: A4 less the default margins of 3 and 1.5 cm.
  EXPECT_EQ(TSkrytyRichEdit::LayoutWidthPixels(), TwipsToPixels(11906 - 1701 - 851, 96));

  QByteArray words;
  for (int i = 0; i < 60; ++i)
    words += "odhad ";
  TSkrytyRichEdit editor;
  // \fs counts half-points, so \fs20 is 10 points here and \fs40 below is 20.
  editor.LoadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + words + "}");
  const int small = editor.LineCount();
  editor.LoadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 " + words + "}");
  const int large = editor.LineCount();
  // About 60 words of six characters: 360 average Arial characters at
  // 10 points fill roughly four lines of 16.5 cm; twice the size twice as many.
  EXPECT_GE(small, 3);
  EXPECT_LE(small, 5);
  // Breaks fall between words, so doubling the size need not double the lines exactly. With 4
  // small lines, 7 to 9 large ones pass.
  EXPECT_GE(large, 2 * small - 1);
  EXPECT_LE(large, 2 * small + 1);
  EXPECT_EQ(editor.Document().textWidth(), TSkrytyRichEdit::LayoutWidthPixels());
}

TEST(HiddenRichEdit, LoadingReplacesTheTextAndDecodesCodePage1250) {
  TSkrytyRichEdit editor;
  // This text exists only to be replaced; had the second load appended, "první" would still stand
  // in front.
  editor.LoadRtf("{\\rtf1\\ansi\\ansicpg1250 prvn\\'ed\\par druh\\'fd}");
  editor.LoadRtf("{\\rtf1\\ansi\\ansicpg1250 \\'e8\\'edsla\\par dv\\'ec\\par \\'a4}");
  EXPECT_EQ(editor.PlainText(), QStringLiteral("čísla\r\ndvě\r\n\u00A4"));
  // Bytes that are no RTF show as text.
  editor.LoadRtf("P\xF8\xEDloha \x9A\xED\xF8ka");
  // Without an RTF header the bytes are still read as code page 1250: F8 is ř, ED is í and 9A is
  // š.
  EXPECT_EQ(editor.PlainText(), QStringLiteral("Příloha šířka"));
  EXPECT_EQ(editor.LineCount(), 1);
}

// Size in half-points and font of every character, paragraph marks as '\n'.
struct TStyled {
  // The three members grow in step: entry i of Sizes and Families belongs to character i of Text.
  QString Text;
  std::vector<int> Sizes;
  QStringList Families;
};

// Reads the RTF into a fresh document, apart from the editor under test. Source and output pass
// through the same reader, so a difference between two results comes from the editor.
TStyled Styled(const QByteArray &rtf) {
  QTextDocument document;
  EXPECT_TRUE(ReadRtf(rtf, document));
  TStyled s;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      for (const QChar c : f.text()) {
        s.Text += c;
        s.Sizes.push_back(int(std::lround(f.charFormat().fontPointSize() * 2)));
        s.Families << f.charFormat().fontFamilies().toStringList().value(0);
      }
    }
    // An empty paragraph has no fragment, so its font and size can be seen only on its mark, as
    // with the \fs28 paragraph of kMixed.
    s.Text += u'\n';
    s.Sizes.push_back(int(std::lround(block.charFormat().fontPointSize() * 2)));
    s.Families << block.charFormat().fontFamilies().toStringList().value(0);
  }
  return s;
}

// Mixes two fonts, four sizes, bold, italic, an empty paragraph and an escaped character, so that
// a change which misses one kind of run shows.
const QByteArray kMixed("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                        "\\pard\\f0\\fs32\\b Nadpis\\par"
                        "\\pard\\plain\\f0\\fs20 Text {\\f1\\fs18 k\\'f3d} a {\\i kurz\\'edva}\\par"
                        "\\pard\\plain\\f1\\fs28\\par"
                        "\\pard\\plain\\f0\\fs20 \\'a4\\par}");

TEST(HiddenRichEdit, FontNameReachesEveryCharacterAndParagraphMark) {
  TSkrytyRichEdit editor;
  editor.LoadRtf(kMixed);
  editor.SetFontName(QStringLiteral("Calibri"));
  const QByteArray rtf = editor.Rtf();

  const TStyled before = Styled(kMixed), after = Styled(rtf);
  EXPECT_EQ(after.Text, before.Text);
  EXPECT_EQ(after.Sizes, before.Sizes);
  for (const QString &family : after.Families)
    EXPECT_EQ(family, QStringLiteral("Calibri"));
  // The old names must be gone from the font table as well, which Styled does not see.
  EXPECT_FALSE(rtf.contains("Arial"));
  EXPECT_FALSE(rtf.contains("Courier"));
  EXPECT_TRUE(rtf.contains("\\'a4"));
  EXPECT_TRUE(rtf.contains("\\b"));
  EXPECT_TRUE(rtf.contains("\\i"));
}

TEST(HiddenRichEdit, ScaleFontSizesMapsEachSizeOnce) {
  TSkrytyRichEdit editor;
  editor.LoadRtf(kMixed);
  std::vector<int> seen;
  // Adding 3 gives away a run that is mapped twice: 20 would become 23 and then 26, and 23 would
  // turn up in seen, where only the original sizes are accepted.
  editor.ScaleFontSizes([&seen](int halfPoints) {
    seen.push_back(halfPoints);
    return halfPoints + 3;
  });
  const TStyled before = Styled(kMixed), after = Styled(editor.Rtf());
  EXPECT_EQ(after.Text, before.Text);
  // Stops the test here, because the loop indexes both vectors by the length of the first.
  ASSERT_EQ(after.Sizes.size(), before.Sizes.size());
  for (size_t i = 0; i < before.Sizes.size(); ++i)
    EXPECT_EQ(after.Sizes[i], before.Sizes[i] + 3) << i;
  EXPECT_EQ(after.Families, before.Families);
  for (int size : seen)
    EXPECT_TRUE(size == 32 || size == 20 || size == 18 || size == 28) << size;
}

TEST(HiddenRichEdit, InstallationPutsThePreviousControlBack) {
  ASSERT_EQ(HiddenRichEdit, nullptr);
  {
    // Installations nest like a stack: the inner one ends first and hands the pointer back to the
    // outer, whose own end restores null.
    THiddenRichEditInstallation outer;
    EXPECT_EQ(HiddenRichEdit, &outer.Editor());
    {
      THiddenRichEditInstallation inner;
      EXPECT_EQ(HiddenRichEdit, &inner.Editor());
    }
    EXPECT_EQ(HiddenRichEdit, &outer.Editor());

    // The shared emptiness test measures with it.
    int lines = -1;
    // Tabs and paragraph marks alone count as empty, yet the lines are still reported through the
    // second argument; the starting -1 shows that it was written.
    EXPECT_TRUE(IsRtfTextEmpty("{\\rtf1 \\par \\tab \\par}", lines));
    EXPECT_EQ(lines, 2);
    EXPECT_FALSE(IsRtfTextEmpty("{\\rtf1 \\'a4}", lines));
    EXPECT_EQ(lines, 1);
  }
  EXPECT_EQ(HiddenRichEdit, nullptr);
}

} // namespace
