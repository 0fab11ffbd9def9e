/*
 * Checks the expression evaluator, the comparisons with a tolerance and the writing of numbers in
 * Czech words. The evaluator takes its text by reference, rewrites it into a normal form and
 * reports through a second argument: 0 for success, a position counted from 1 for a mistake in the
 * text, or -1 when a number goes beyond what an operation can take. The comparisons raise an
 * exception where no difference can be formed, while the words fall back to a row of question
 * marks.
 */
#include "storage/helpers/uMat.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class MatTest : public ::testing::Test {
protected:
  TDocumentState Document;
};

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// The piece is read as Latin-1, so it should hold plain ASCII; texts with Czech letters or × go
// through U.
QString Repeated(const char *piece, int count) {
  QString out;
  for (int i = 0; i < count; ++i)
    out += QLatin1String(piece);
  return out;
}

// ---------------------------------------------------------------- evaluation

struct TValueCase {
  const char *Text;
  double Value;
  // The text as the evaluator leaves it in the caller's string, not a second input.
  const char *After;
};

// The backslash is the remainder of the whole parts: 7,9\2,9 takes 7 and 2 and gives 1, and the
// sign follows the left side, so -7\2 is -1. A percent sign divides just the number before it by
// 100, so 100 + 10 % is 100.1, not 110. Operators of equal rank run from the left: 100/10/5 is 2.
constexpr TValueCase kValueCases[] = {
    {"2+3*4", 14, "2+3*4"},
    {"8-3-2", 3, "8-3-2"},
    {"8/2*2", 8, "8/2*2"},
    {"(1+2)*3", 9, "(1+2)*3"},
    {"12,5 x 4", 50, "12.5*4"},
    {"7\\2", 1, "7\\2"},
    {"-7\\2", -1, "-7\\2"},
    {"2*-3", -6, "2*-3"},
    {"100 + 10 %", 100.1, "100+10%"},
    {"1 250,5 Kč", 1250.5, "1250.5Kč"},
    {"PI", 3.14159265358979324, "PI"},
    {"1,5", 1.5, "1.5"},
    {"10 %", 0.1, "10%"},
    {"-10000000000000000000000 * 2", -2e22, "-10000000000000000000000*2"},
    // 1e21 itself is still multiplied
    {"1000000000000000000000*2", 2e21, "1000000000000000000000*2"},
    {"2 x 3 X 4 × 5", 120, "2*3*4*5"},
    {"1\u00A0250\u00A0000", 1250000, "1250000"},
    {"1 250 000", 1250000, "1250000"},
    {"- 5", -5, "-5"},
    {"+5", 5, "+5"},
    {"2--3", 5, "2--3"},
    {".5", 0.5, ".5"},
    {"5.", 5, "5."},
    {"2+3*4-6/2", 11, "2+3*4-6/2"},
    {"1+2*3*4+5", 30, "1+2*3*4+5"},
    {"2*3+4*5", 26, "2*3+4*5"},
    {"10-2*3-1", 3, "10-2*3-1"},
    {"100/10/5", 2, "100/10/5"},
    {"17\\5*2", 4, "17\\5*2"},
    {"7,9\\2,9", 1, "7.9\\2.9"},
    {"-7.9\\2", -1, "-7.9\\2"},
    {"2*(3+4)*5", 70, "2*(3+4)*5"},
    {"( ( 2 ) )", 2, "((2))"},
    {"3*(2+1)-4", 5, "3*(2+1)-4"},
    {"pi*2", 6.283185307179586, "PI*2"},
    {"-pi", -3.14159265358979324, "-PI"},
    {"50%*200", 100, "50%*200"},
    {"5 kč + 3 KČ", 8, "5Kč+3KČ"},
    {"0/5", 0, "0/5"},
    {"1-1", 0, "1-1"},
};

TEST_F(MatTest, EvaluateExpressionGivesValueAndNormalisedText) {
  for (const auto &c : kValueCases) {
    // A fresh copy for each case, because the call changes it.
    QString expr = U(c.Text);
    // Starts at a value that success never gives, so the evaluator has to write the 0 itself.
    int errorPos = 99;
    const double value = EvaluateExpression(expr, errorPos);
    EXPECT_EQ(errorPos, 0) << c.Text;
    // Allows a few units in the last place, since results such as 0.1 or multiples of PI have no
    // exact double.
    EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
    EXPECT_EQ(expr, U(c.After)) << c.Text;
  }
}

struct TErrorCase {
  const char *Text;
  // Counted from 1 in the text as it was passed, blanks included: "2+a" fails at 3, "2 + a" at 5.
  // Input that ends too early is reported past its end, so "2*" gives 3.
  int ErrorPos;
  const char *After; // nullptr: not checked
};

// After an error the text may be changed already: letters are in upper case and the comma is a
// point, though blanks are still there. A sign before a parenthesis, a second sign in front and an
// exponent as in 1e5 are errors, not shorthand.
constexpr TErrorCase kErrorCases[] = {
    {"2+3a", 4, "2+3A"},
    {"2+a", 3, "2+A"},
    {"2 + a", 5, "2 + A"}, // blanks stay after an error
    {"1+2)", 4, nullptr},
    {"(1+2", 5, nullptr},
    {"-(2+3)", 2, nullptr},
    {"", 1, ""},
    {"2PI", 2, nullptr},
    {"1.2.3", 4, nullptr},
    {"1e5", 2, "1E5"},
    {"%5", 1, nullptr},
    {"1)+2", 2, nullptr},
    {"(", 2, nullptr},
    {"2*", 3, nullptr},
    {".", 2, nullptr},
    {"--5", 2, nullptr},
    {"2\t+3", 2, nullptr},
    // the missing ")" after a nested level read as the right operand
    {"1+(2", 6, nullptr},
    // division and remainder by zero: at the divisor
    {"5/0", 3, "5/0"},
    {"5 / 0", 5, "5 / 0"},
    {"5/(2-2)", 3, nullptr},
    {"1+5/0*2", 5, nullptr},
    {"7\\0,5", 3, "7\\0.5"},
    {"0/0", 3, nullptr},
    // the multiplication limit, with blanks removed
    {"10000000000000000000000 * 2", -1, "10000000000000000000000*2"},
    {"2*10000000000000000000000", -1, nullptr},
};

TEST_F(MatTest, EvaluateExpressionReportsErrorPositions) {
  for (const auto &c : kErrorCases) {
    QString expr = U(c.Text);
    // Starts at the value for success, which no row expects, so a call that reports nothing fails.
    int errorPos = 0;
    EvaluateExpression(expr, errorPos);
    EXPECT_EQ(errorPos, c.ErrorPos) << c.Text;
    if (c.After) {
      EXPECT_EQ(expr, U(c.After)) << c.Text;
    }
  }
}

TEST_F(MatTest, ResultsBeyondTheDoubleRangeAreErrors) {
  // Negative operands escape the multiplication limit; their product must
  // not come back as inf.
  const QString big = QLatin1String("-1") + Repeated("0", 200);
  // Each factor is -1e200 and fits a double, but the product would be 1e400, past the limit of
  // about 1.8e308.
  QString product = big + QLatin1Char('*') + big;
  int errorPos = 0;
  EvaluateExpression(product, errorPos);
  EXPECT_EQ(errorPos, -1);

  // -1e307 * 9 is -9e307 and still fits; subtracting 1e308 gives -1.9e308, which does not. This
  // reaches the check on addition, not the one on multiplication.
  QString sum = QLatin1String("-1") + Repeated("0", 307) + QLatin1String("*9-1") + Repeated("0", 308);
  EvaluateExpression(sum, errorPos);
  EXPECT_EQ(errorPos, -1);

  // A number the double range cannot hold does not convert: the error is
  // where its reading stopped.
  QString tooLong = QLatin1String("1") + Repeated("0", 400);
  EvaluateExpression(tooLong, errorPos);
  // The text has 401 characters, so 402 is the place just after the last one.
  EXPECT_EQ(errorPos, 402);

  // 1e20 is no problem for a double but is larger than a 64-bit integer can hold, and the
  // remainder refuses it with -1.
  QString remainder = QLatin1String("1") + Repeated("0", 20) + QLatin1String("\\3");
  EvaluateExpression(remainder, errorPos);
  EXPECT_EQ(errorPos, -1);
}

TEST_F(MatTest, DeepNestingFitsUntilTheStackIsFullThenFailsCleanly) {
  // Every level holds its bottom mark and one waiting addition.
  auto nested = [](int levels) { return Repeated("0+1*(", levels) + QLatin1Char('1') + Repeated(")", levels); };
  QString fits = nested(84);
  int errorPos = 99;
  // Every level adds 0 to 1 times the level inside it, so the 1 in the middle comes out unchanged
  // whatever the depth.
  EXPECT_DOUBLE_EQ(EvaluateExpression(fits, errorPos), 1);
  EXPECT_EQ(errorPos, 0);

  QString tooDeep = nested(85);
  EvaluateExpression(tooDeep, errorPos);
  // A level opens with five characters, so this is the place right after the last opening
  // parenthesis, where the innermost 1 stands.
  EXPECT_EQ(errorPos, 85 * 5 + 1);

  // Bare parentheses leave no waiting addition, so about twice as many levels fit before the
  // error, which falls on the 171st of them.
  QString parentheses = Repeated("(", 300) + QLatin1Char('1') + Repeated(")", 300);
  EvaluateExpression(parentheses, errorPos);
  EXPECT_EQ(errorPos, 171);
}

TEST_F(MatTest, IsValidExpressionLeavesItsArgumentAlone) {
  // Chosen because the evaluator would rewrite it, to "2*3.5"; a check made on the caller's own
  // string would show.
  const QString text = QStringLiteral("2 x 3,5");
  EXPECT_TRUE(IsValidExpression(text));
  EXPECT_EQ(text, QStringLiteral("2 x 3,5"));
  EXPECT_FALSE(IsValidExpression(QStringLiteral("2+")));
  // Correct in form but without a value: a division by zero makes the expression invalid as well.
  EXPECT_FALSE(IsValidExpression(QStringLiteral("5/0")));
  EXPECT_FALSE(IsValidExpression(QString()));
}

struct TOperatorCase {
  const char *Text;
  bool Has;
};

// Looks at the raw text without normalising it, so it knows fewer signs than the evaluator: X and
// the backslash do not count, although the evaluator takes both. A leading minus does count, so
// "-5" has an operator.
constexpr TOperatorCase kOperatorCases[] = {
    {"5", false},  {"5+1", true},   {"5-1", true}, {"2*3", true},  {"2/3", true},       {"2x3", true}, {"2X3", false},
    {"2×3", true}, {"7\\2", false}, {"", false},   {"1,5", false}, {"1 250 Kč", false}, {"-5", true},  {"10 %", false},
};

TEST_F(MatTest, HasArithmeticOperator) {
  for (const auto &c : kOperatorCases)
    EXPECT_EQ(HasArithmeticOperator(U(c.Text)), c.Has) << c.Text;
}

// ---------------------------------------------------------------- comparisons

struct TCompareCase {
  double A, B;
  bool Differ, Less, Greater;
};

// The tolerance is one millionth, and being absolute it does not grow with the values: 1e12 and
// 1e12 + 1e-4 already differ. Less and Greater are false within it, so in every row exactly one of
// them is true when Differ is, and neither otherwise.
const TCompareCase kCompareCases[] = {
    {0.1 + 0.2, 0.3, false, false, false},
    {1.0, 1.0000005, false, false, false},
    {1.000002, 1.0, true, false, true},
    // the double nearest 1e-6 lies below the tolerance held in extended precision
    {1e-6, 0, false, false, false},
    {0, 1e-6, false, false, false},
    {std::nextafter(1e-6, 1.0), 0, true, false, true},
    {0, std::nextafter(1e-6, 1.0), true, true, false},
    // 1.000001 - 1 rounds below 1e-6
    {1.000001, 1.0, false, false, false},
    {1.0000011, 1.0, true, false, true},
    {2e-6, 0, true, false, true},
    {-1, -1.0000005, false, false, false},
    {5, 3, true, false, true},
    {3, 5, true, true, false},
    // absolute for all magnitudes
    {1e12 + 0.5, 1e12, true, false, true},
    {1e12, 1e12 + 1e-4, true, true, false},
    {std::numeric_limits<double>::infinity(), 1, true, false, true},
};

TEST_F(MatTest, TolerantComparisons) {
  for (const auto &c : kCompareCases) {
    EXPECT_EQ(FloatsDiffer(c.A, c.B), c.Differ) << c.A << " " << c.B;
    EXPECT_EQ(FloatsEqual(c.A, c.B), !c.Differ) << c.A << " " << c.B;
    EXPECT_EQ(FloatLess(c.A, c.B), c.Less) << c.A << " " << c.B;
    EXPECT_EQ(FloatGreater(c.A, c.B), c.Greater) << c.A << " " << c.B;
  }
}

// NaN has no difference to anything, and infinity minus infinity is NaN too. Infinity against 1 is
// fine and stands in the table above.
TEST_F(MatTest, ComparisonsWithoutAMeaningfulDifferenceRaise) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_THROW(FloatsEqual(nan, 1), EInvalidOp);
  EXPECT_THROW(FloatsDiffer(1, nan), EInvalidOp);
  EXPECT_THROW(FloatLess(inf, inf), EInvalidOp);
  EXPECT_THROW(FloatGreater(nan, nan), EInvalidOp);
  // Caught by hand because EXPECT_THROW sees only the type, and here the message counts.
  try {
    FloatsEqual(nan, 0);
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), InvalidFloatOperationMessage());
  }
}

// ---------------------------------------------------------------- words

struct TWordsCase {
  double Value;
  const char *Text;
};

// The last digits of a group choose the word form: 22000 takes the form for two, "tisíce", but
// 12000 the one for many, "tisíc". Milliards are feminine, hence "dvě" there and "dva" before
// thousands and millions. The upper limit is tested before rounding: 1e12 is refused, while
// 999999999999.6 passes, rounds up to it and gives "jedenbilión". Likewise -0.3 is refused
// although it would round to zero.
const TWordsCase kWordsCases[] = {
    {1, "jeden"},
    {21, "dvacetjeden"},
    {100, "sto"},
    {111, "stojedenáct"},
    {1000, "jedentisíc"},
    {1001, "jedentisícjeden"},
    {2000, "dvatisíce"},
    {2500, "dvatisícepětset"},
    {5000, "pěttisíc"},
    {12000, "dvanácttisíc"},
    {1000001, "jedenmiliónjeden"},
    {1234567, "jedenmilióndvěstětřicetčtyřitisícepětsetšedesátsedm"},
    {1000000000, "jednamiliarda"},
    {2000000000, "dvěmiliardy"},
    {21000000000, "dvacetjednamiliarda"},
    {999999999999, "devětsetdevadesátdevětmiliarddevětsetdevadesátdevětmiliónůdevětsetdevadesátdevěttisícdevětsetdeva"
                   "desátdevět"},
    {0, "nula"},
    {-0.0, "nula"},
    {2, "dva"},
    {10, "deset"},
    {11, "jedenáct"},
    {12, "dvanáct"},
    {19, "devatenáct"},
    {20, "dvacet"},
    {200, "dvěstě"},
    {999, "devětsetdevadesátdevět"},
    {11000, "jedenácttisíc"},
    {21000, "dvacetjedentisíc"},
    {22000, "dvacetdvatisíce"},
    {25000, "dvacetpěttisíc"},
    {100000, "stotisíc"},
    {101000, "stojedentisíc"},
    {110000, "stodesettisíc"},
    {1000000, "jedenmilión"},
    {2000000, "dvamilióny"},
    {5000000, "pětmiliónů"},
    {14000000, "čtrnáctmiliónů"},
    {1000000001, "jednamiliardajeden"},
    {1000001000, "jednamiliardajedentisíc"},
    {3000000000, "třimiliardy"},
    {5000000000, "pětmiliard"},
    {12000000000, "dvanáctmiliard"},
    {22000000000, "dvacetdvěmiliardy"},
    {999999999999.6, "jedenbilión"},
    {1e12, "?????????"},
    {-1, "?????????"},
    {-0.3, "?????????"},
    {std::numeric_limits<double>::quiet_NaN(), "?????????"},
    {std::numeric_limits<double>::infinity(), "?????????"},
    // halves away from zero; below one half nothing is written
    {0.4, ""},
    {0.5, "jeden"},
    {1.5, "dva"},
    {2.4, "dva"},
};

TEST_F(MatTest, NumberToCzechWords) {
  for (const auto &c : kWordsCases)
    EXPECT_EQ(NumberToCzechWords(c.Value), U(c.Text)) << c.Value;
}

} // namespace
