/*
 * Runs the number input check and the dimension row parser over tables of typed texts and compares
 * results, error positions and the Czech messages. ValidateNumberInput answers through its return
 * value, an output number and the scripted user interface of the fixture, so its tests look at the
 * recorded boxes and sounds after the call. ParseDimensionExpression is tested without the
 * fixture: it fills an area, a height and a text, or throws EMatException with the row and the
 * cursor. One test body runs a whole table, so SCOPED_TRACE names the text that failed.
 */
#include "storage/helpers/unVstupy.h"

#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace {

// Expected texts are written with ␣ for the no-break space that message boxes put before "!".
QString T(const char *utf8) {
  QString s = QString::fromUtf8(utf8);
  s.replace(QChar(u'␣'), QChar(u'\u00A0'));
  return s;
}

class NumberInputTest : public ::testing::Test {
protected:
  TDocumentState Document;
  TScriptedUserInterface UI;
};

// One typed text, the two switches it is checked under, and the outcome expected.
struct TInputCase {
  const char *Text;
  bool ShowErrors;
  bool AllowNegative;
  bool Expected;
  // What the output number must hold after the call. For accepted rows, and for refused rows with
  // errors hidden, it is the computed value. After a shown error it is a caret position counted
  // from 0: in "12+a" the a stands at 3. A forbidden negative result and an empty text give 0.
  double Value;
  const char *Message; // nullptr: nothing shown
};

// The limit itself is still accepted: 999999999999 passes and 1000000000000 does not. The result
// is judged, so 1000000*1000000 is refused although both factors are small. Where negatives are
// forbidden, -1000000000000 draws the message about the sign, not this one.
constexpr const char *kTooLarge = "\rČíslo je příliš velké␣! Největší přípustná hodnota je 999 999 999 999.";

const TInputCase kInputCases[] = {
    {"-5", true, false, false, 0, "\rVýraz má zápornou hodnotu␣!"},
    {"-5", true, true, true, -5, nullptr},
    {"-5", false, false, false, -5, nullptr},
    {"2*(3+4)", true, false, true, 14, nullptr},
    {"1,5 + 1", true, false, true, 2.5, nullptr},
    {"3 x 2", true, false, true, 6, nullptr},
    {"0", true, false, true, 0, nullptr},
    {"12+a", true, false, false, 3, "\rChyba v␣matematickém výrazu␣!"},
    {"1+", true, false, false, 2, "\rChyba v␣matematickém výrazu␣!"},
    // A "(" never closed is reported past the end, one place per open level.
    {"1-(1", true, false, false, 4, "\rChyba v␣matematickém výrazu␣!"},
    {"2-((1", true, false, false, 5, "\rChyba v␣matematickém výrazu␣!"},
    {"", true, false, false, 0, "\rNení zadána hodnota␣!"},
    // Beyond what the price in words and the sums hold exactly; the caret goes to the end.
    {"999999999999", true, false, true, 999999999999.0, nullptr},
    {"-999999999999", true, true, true, -999999999999.0, nullptr},
    {"99999999999999999999999", true, false, false, 23, kTooLarge},
    {"1000000*1000000", true, false, false, 15, kTooLarge},
    {"-1000000000000", true, true, false, 14, kTooLarge},
    {"-1000000000000", true, false, false, 0, "\rVýraz má zápornou hodnotu␣!"},
    {"1000000000000", false, false, false, 1e12, nullptr},
};

TEST_F(NumberInputTest, ValidatesTypedExpressions) {
  for (const TInputCase &c : kInputCases) {
    SCOPED_TRACE(c.Text);
    // One fixture object serves every row, so what the previous row recorded must go first, or the
    // counts below would add up.
    UI.Shown.clear();
    UI.ErrorSounds = 0;
    if (c.Message)
      UI.ExpectMessage(mtError, T(c.Message));
    // No row expects -99, so a call that left the number untouched would fail the comparison, also
    // for refused texts.
    double value = -99;
    EXPECT_EQ(ValidateNumberInput(QString::fromUtf8(c.Text), c.ShowErrors, value, c.AllowNegative), c.Expected);
    EXPECT_DOUBLE_EQ(value, c.Value);
    if (c.Message) {
      // An ASSERT, because the lines below index Shown[0]. When it fails it leaves the test body,
      // and the remaining rows do not run.
      ASSERT_EQ(UI.Shown.size(), 1);
      EXPECT_EQ(UI.Shown[0].Text, T(c.Message));
      EXPECT_EQ(UI.Shown[0].Type, mtError);
      EXPECT_EQ(UI.Shown[0].Buttons, MsgButtons({mbOK}));
      EXPECT_EQ(UI.ErrorSounds, 1);
    } else {
      EXPECT_TRUE(UI.Shown.isEmpty());
      EXPECT_EQ(UI.ErrorSounds, 0);
    }
  }
}

// Blanks count as an empty text: the same message as for "" in the table, with one box and one
// sound.
TEST_F(NumberInputTest, BlanksOnlyAreReportedAsNoValue) {
  UI.ExpectMessage(mtError, T("\rNení zadána hodnota␣!"));
  double value = 0;
  EXPECT_FALSE(ValidateNumberInput(QStringLiteral("   "), true, value, false));
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown[0].Text, T("\rNení zadána hodnota␣!"));
  EXPECT_EQ(UI.ErrorSounds, 1);
}

// The hidden-error rows of the table fail on sign or size; this text fails on its syntax and must
// stay just as silent.
TEST_F(NumberInputTest, NoBeepAndNoBoxWithoutShowErrors) {
  double value = 0;
  EXPECT_FALSE(ValidateNumberInput(QStringLiteral("12+a"), false, value, false));
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_EQ(UI.ErrorSounds, 0);
}

// ---------------------------------------------------------------- dimension rows

struct TDimensionCase {
  const char *Text;
  double Area;
  double Height;
  const char *AreaText;
};

// Area sums width times length with each term's sign and factor, and Height is the greatest height
// of the terms. For "5x4x3 + (2x3x3)x0,5" that is 5*4 = 20 plus 2*3*0.5 = 3, so 23 at height 3.
// AreaText is the typed text with each height and the multiplication sign before it taken out; the
// other blanks stay, as the two at the end of "5 x 4 x 3  " show.
const TDimensionCase kDimensionCases[] = {
    {"5 x 4 x 3", 20, 3, "5 x 4"},
    {"5x4x3 + (2x3x3)x0,5", 23, 3, "5x4 + (2x3)x0,5"},
    {"10x10x3 - 2x2x3", 96, 3, "10x10 - 2x2"},
    {"10x10x3 + 2x2x2.5", 104, 3, "10x10 + 2x2"},
    {"2x2x3 + 2x2x4", 8, 4, "2x2 + 2x2"},
    {"2x2x4 + 2x2x3", 8, 4, "2x2 + 2x2"},
    {"2 x (3x4x2.8)", 24, 2.8, "2 x (3x4)"},
    {"pi x 2 x 3", 2 * std::numbers::pi, 3, "pi x 2"},
    {"PI*1*2", std::numbers::pi, 2, "PI*1"},
    {"5*4*3", 20, 3, "5*4"},
    {"5×4×3", 20, 3, "5×4"},
    {"5X4X3", 20, 3, "5X4"},
    {"  5 x 4 x 3", 20, 3, "  5 x 4"},
    {"5 x 4 x 3  ", 20, 3, "5 x 4  "},
    {"-(2x2x3) + 10x10x3", 96, 3, "-(2x2) + 10x10"},
    {"(2x3x2,5)", 6, 2.5, "(2x3)"},
    {"(2x3x2,5) x 2", 12, 2.5, "(2x3) x 2"},
    {"3 x 2 x 3.0000001", 6, 3.0000001, "3 x 2"},
    {"5. x .5 x 3", 2.5, 3, "5. x .5"},
    {"", 0, 0, ""},
};

TEST(DimensionExpression, AreasHeightsAndAreaTexts) {
  for (const TDimensionCase &c : kDimensionCases) {
    SCOPED_TRACE(c.Text);
    // No row expects -1, so the empty text also proves that zeros are really written.
    double area = -1, height = -1;
    QString areaText;
    EXPECT_TRUE(ParseDimensionExpression(QString::fromUtf8(c.Text), area, height, areaText, 0));
    EXPECT_DOUBLE_EQ(area, c.Area);
    EXPECT_DOUBLE_EQ(height, c.Height);
    EXPECT_EQ(areaText, QString::fromUtf8(c.AreaText));
  }
}

enum TDimensionMessage { dmFormat, dmNegativeArea, dmAreaTooLarge };

// The text is an owned std::string because the long rows are put together at run time.
struct TDimensionErrorCase {
  std::string Text;
  // Counted from 1 in the text without its leading blanks. A text that breaks off is reported one
  // place past its end: "5x4" has 3 characters and gives 4.
  int Cursor;
  TDimensionMessage Message;
};

// "1" and Zeros zeros: the row takes numbers of any length.
std::string PowerOf10(int zeros) { return "1" + std::string(size_t(zeros), '0'); }

// Areas are balanced for each height separately. The first row takes 2*2 = 4 away at height 2.5,
// where nothing was added, so it fails although the total would be 96; the same subtraction at
// height 3 is accepted in kDimensionCases.
std::vector<TDimensionErrorCase> DimensionErrors() {
  // A double ends near 1.8e308, so 1e200 times 1e200 leaves the range within a single term.
  const std::string e200 = PowerOf10(200);
  // 1e308, just inside the double range.
  const std::string large = PowerOf10(154) + "x" + PowerOf10(154);
  // large has 155 + 1 + 155 = 311 characters. With "x3" the first term ends at 313, the blank is
  // 314 and the sign 315, which is 311 + 4.
  const int second = int(large.size()) + 4; // where " + " puts the second term's sign
  return {
      {"10x10x3 - 2x2x2.5", 1, dmNegativeArea},
      {"5x4", 4, dmFormat},         // the height is missing
      {"5x4x3 7x2x3", 7, dmFormat}, // the sign is missing before the 7
      {"5 + 4x3", 3, dmFormat},     // a multiplication sign must follow the width
      {"5x4x1.2.3", 5, dmFormat},   // two points in one number
      {"5x4x3 + (2x3x3", 15, dmFormat},
      {"5x4x3 + (2x3x3) x", 18, dmFormat},
      {"a x 2 x 3", 1, dmFormat},
      {"5x4x3 +", 8, dmFormat},
      {"  5x4x3 7x2x3", 7, dmFormat}, // positions count in the trimmed text
      // Areas beyond the double range, at the term that leaves it.
      {e200 + " x " + e200 + " x 3", 1, dmAreaTooLarge},
      {"2x2x3 + " + e200 + "x" + e200 + "x3", 7, dmAreaTooLarge},
      {e200 + "x" + e200 + "x3 - " + e200 + "x" + e200 + "x3", 1, dmAreaTooLarge}, // would be inf - inf
      {"(" + large + "x3) x 10", 1, dmAreaTooLarge},
      {"10 x (" + large + "x3)", 1, dmAreaTooLarge},
      {"  " + large + "x3 + " + large + "x3", second, dmAreaTooLarge}, // merged at one height
      {large + "x3 + " + large + "x4", second, dmAreaTooLarge},        // summed over two heights
      {"1x1x4 + " + large + "x3 - 1x1x4 + " + large + "x4", 7, dmAreaTooLarge},
  };
}

TEST(DimensionExpression, ErrorsCarryRowAndCursor) {
  for (const TDimensionErrorCase &c : DimensionErrors()) {
    // Some texts run to hundreds of digits, so the trace shows only their first 60 characters.
    SCOPED_TRACE(c.Text.size() > 60 ? c.Text.substr(0, 60).append("...") : c.Text);
    double area = 0, height = 0;
    QString areaText;
    try {
      // The 7 is the row number handed in, which must come back as ColY in the exception.
      ParseDimensionExpression(QString::fromStdString(c.Text), area, height, areaText, 7);
      // Reached only when nothing was thrown. ADD_FAILURE records the failure and lets the loop go
      // on to the next text.
      ADD_FAILURE() << "no exception, area " << area;
    } catch (const EMatException &e) {
      EXPECT_EQ(e.ColY, 7);
      EXPECT_EQ(e.Cursor, c.Cursor);
      switch (c.Message) {
      case dmFormat:
        EXPECT_EQ(e.Message(), DimensionFormatMessage());
        break;
      case dmNegativeArea:
        EXPECT_EQ(e.Message(), QStringLiteral("Neplatný zápis v tabulce rozměrů. Díky operaci odčítání je zastavěná "
                                              "plocha části podlaží záporná !"));
        break;
      case dmAreaTooLarge:
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Neplatný zápis v tabulce rozměrů. Zastavěná plocha části podlaží je příliš velká !"));
        break;
      }
    } catch (const Exception &e) {
      ADD_FAILURE() << "another exception: " << e.what();
    }
  }
}

TEST(DimensionExpression, FixedExplanation) {
  const QString m = DimensionFormatMessage();
  EXPECT_TRUE(
      m.startsWith(QStringLiteral("Váženou výšku  a průměrnou zastavěnou plochu nelze stanovit,  protože\r\n")));
  EXPECT_TRUE(m.contains(QStringLiteral("mat. výrazu:      \r\n\r\nŠ1 x D1 x V1 + ( Š2 x D2 x V2 ) x X - ( Š3 x D3 x "
                                        "V3 ) x Y + ...\r\nkde\r\n\r\n")));
  EXPECT_TRUE(m.endsWith(QStringLiteral("V ... výška,\r\nX, Y ... koeficienty")));

  // An exception given its own text keeps it; the numbers after it are the row and the cursor.
  const EMatException own(QStringLiteral("jiná"), 2, 3);
  EXPECT_EQ(own.Message(), QStringLiteral("jiná"));
  EXPECT_EQ(own.ColY, 2);
  EXPECT_EQ(own.Cursor, 3);
  // Without a text the exception carries the fixed explanation, the one the dmFormat rows expect.
  const EMatException fixed(4, 5);
  EXPECT_EQ(fixed.Message(), m);
}

TEST(DimensionExpression, NegativeAreaLeavesNothingComputed) {
  // Starting from -1 shows that the outputs are set to 0 even though the call ends in an
  // exception.
  double area = -1, height = -1;
  QString areaText;
  EXPECT_THROW(ParseDimensionExpression(QStringLiteral("10x10x3 - 2x2x2.5"), area, height, areaText, 0), EMatException);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(height, 0);
}

} // namespace
