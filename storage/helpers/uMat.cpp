/*
 * Evaluates arithmetic typed by a user and spells amounts in Czech words. EvaluateExpression
 * rewrites the text character for character into a normal form and runs a TEvaluator over it,
 * which parses and computes in one pass: parentheses recurse, while operations waiting for a
 * stronger operator lie on a fixed stack of frames. Errors travel as a state checked after each
 * step, not as exceptions, and come out as a 1-based position or -1. The number speller shares
 * nothing with the evaluator and works through the decimal digits in groups of three.
 */
#include "storage/helpers/uMat.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

QString InvalidFloatOperationMessage() { return QStringLiteral("Neplatná operace s reálným číslem !"); }

void RaiseInvalidFloatOperation() { throw EInvalidOp(InvalidFloatOperationMessage()); }

namespace {

constexpr char16_t kEndMark = u'\0';
constexpr char16_t kNoBreakSpace = u'\u00A0';
constexpr char16_t kTimesSign = u'\u00D7';

struct TOperator {
  char16_t Character;
  int Priority;
};
// Searched in this order; the index into this table is the operator index.
constexpr std::array<TOperator, 7> kOperators{{
    {u'+', 1},
    {u'-', 1},
    {u'*', 2},
    {u'/', 2},
    {u'\\', 2},
    {u')', 0},
    {kEndMark, 0},
}};
// The values are indexes into kOperators and must keep its order, since ReadOperator hands out the
// index it found.
enum : int { OpAdd, OpSubtract, OpMultiply, OpDivide, OpRemainder, OpClose, OpEnd };

// 512 entries with the pointer in the first: 170 frames of three.
constexpr int kMaxFrames = 170;

// A left operand set aside with its operator until a stronger operation to its right is done. A
// frame of priority 0 marks the bottom of a parenthesis level.
struct TFrame {
  double Value;
  int Priority;
  int Operator;
};

class TEvaluator {
public:
  TEvaluator(const char16_t *text, int length) : S(text), Len(length) {}

  double Run() {
    const double value = ParseLevel();
    // A parse without an error can still leave parentheses unpaired. Pos then stands behind the
    // operator read last, so one step back points at the surplus ")" (position 2 in "1)2") or at
    // the end mark where a ")" is missing (position 5 in "(1+2").
    if (Balance != 0 && Error == 0) {
      Error = 1;
      --Pos;
    }
    return value;
  }
  // A positive Error has a place in the text; -1 is a value out of range, which has none, and 0 is
  // success.
  int ErrorPosition() const { return Error > 0 ? Pos : Error; }

private:
  const char16_t *S; // the normalised text followed by the end mark
  int Len;           // counts the end mark
  int Pos = 1;       // 1-based
  int Balance = 0;
  int Error = 0;
  std::array<TFrame, kMaxFrames> Stack;
  int Frames = 0;

  // Any position past the text reads as the end mark, so a level that has consumed the mark can
  // leave the outer ones to meet it again.
  char16_t At(int p) const { return p <= Len ? S[p - 1] : kEndMark; }

  void SkipBlanks() {
    while (Pos <= Len && S[Pos - 1] == u' ')
      ++Pos;
  }

  // Running out of stack is an error where the parse stands, never a write
  // past the stack.
  bool Push(double value, int priority, int op) {
    if (Frames == kMaxFrames) {
      Error = 1;
      return false;
    }
    Stack[Frames++] = {value, priority, op};
    return true;
  }
  void Pop(double &value, int &priority, int &op) {
    const TFrame &f = Stack[--Frames];
    value = f.Value;
    priority = f.Priority;
    op = f.Operator;
  }

  void ReadOperator(int &op, int &priority) {
    SkipBlanks();
    const char16_t c = At(Pos);
    for (int i = 0; i < int(kOperators.size()); ++i) {
      if (kOperators[i].Character == c) {
        op = i;
        priority = kOperators[i].Priority;
        if (i == OpClose)
          --Balance;
        ++Pos;
        return;
      }
    }
    // An unknown character is not consumed, so the error position points at it.
    op = OpEnd;
    priority = 0;
    Error = 1;
  }

  static bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

  // Reads one operand with its own sign, so "2--3" gives 5. Blanks inside a number are skipped and
  // "1 000" is 1000. A second point ends the number: in "1.2.3" ReadOperator then fails at
  // position 4.
  double ReadNumber() {
    SkipBlanks();
    bool negative = false;
    if (Pos <= Len && (S[Pos - 1] == u'-' || S[Pos - 1] == u'+')) {
      negative = S[Pos - 1] == u'-';
      ++Pos;
    }
    SkipBlanks();

    std::string digits;
    bool anyDigit = false;

    const char16_t first = At(Pos);
    if (Pos <= Len && (IsDigit(first) || first == u' ' || first == u'.')) {
      bool point = false;
      while (Pos <= Len) {
        const char16_t c = S[Pos - 1];
        if (IsDigit(c)) {
          digits.push_back(char(c));
          anyDigit = true;
        } else if (c == u'.' && !point) {
          digits.push_back('.');
          point = true;
        } else if (c != u' ')
          break;
        ++Pos;
      }
    } else if (Pos + 1 <= Len && S[Pos - 1] == u'P' && S[Pos] == u'I') {
      digits = "3.14159265358979324";
      anyDigit = true;
      Pos += 2;
    } else {
      Error = 1;
      return 0;
    }

    // "." alone and numbers beyond the double range do not convert.
    const char *begin = digits.data();
    const char *last = begin + digits.size();
    double value = 0;
    const auto [end, ec] = std::from_chars(begin, last, value, std::chars_format::fixed);
    if (!anyDigit || ec != std::errc() || end != last) {
      Error = 1;
      return 0;
    }
    if (negative)
      value = -value;

    SkipBlanks();
    if (At(Pos) == u'%') {
      ++Pos;
      // The percent sign divides just this number: "200+10%" is 200.1, not 220.
      value /= 100;
    } else if (Pos + 1 < Len && QChar(S[Pos - 1]).toUpper() == u'K' && QChar(S[Pos]).toUpper() == u'\u010C') {
      Pos += 2; // the currency mark "Kč" is ignored
    }
    return value;
  }

  double ReadOperand(bool &nested, int &start) {
    SkipBlanks();
    start = Pos;
    nested = false;
    if (At(Pos) == u'(') {
      ++Pos;
      ++Balance;
      nested = true;
      return ParseLevel();
    }
    return ReadNumber();
  }

  // divisorStart: where the right operand began, for a division by zero.
  double Apply(double a, int op, double b, int divisorStart) {
    double result = 0;
    switch (op) {
    case OpAdd:
      result = a + b;
      break;
    case OpSubtract:
      result = a - b;
      break;
    case OpMultiply:
      // A factor above 1e21 is refused without a position, even where the product would still fit
      // a double.
      if (a > 1e21 || b > 1e21) {
        Error = -1;
        return 0;
      }
      result = a * b;
      break;
    case OpDivide:
      if (b == 0)
        return DivisionByZero(divisorStart);
      result = a / b;
      break;
    case OpRemainder: {
      // Beyond 64 bits the truncation has no value.
      constexpr double kLimit = 9223372036854775808.0;
      // Written as a negated test so that NaN is refused as well. The cast to 64 bits below is
      // undefined for values out of range.
      if (!(std::fabs(a) < kLimit && std::fabs(b) < kLimit)) {
        Error = -1;
        return 0;
      }
      const auto ta = static_cast<std::int64_t>(a);
      const auto tb = static_cast<std::int64_t>(b);
      // Both operands lose their fractions first: "7.9\2.5" is 7 % 2 = 1, and a divisor of 0.5
      // counts as zero.
      if (tb == 0)
        return DivisionByZero(divisorStart);
      result = tb == -1 ? 0.0 : double(ta % tb);
      break;
    }
    default:
      break;
    }
    // An overflow would otherwise travel on as inf or NaN.
    if (!std::isfinite(result)) {
      Error = -1;
      return 0;
    }
    return result;
  }

  double DivisionByZero(int divisorStart) {
    Error = 1;
    // The error points at the start of the divisor, in "1/(5-5)" at the parenthesis in position 3.
    Pos = divisorStart;
    return 0;
  }

  // Computes up to the ")" or end mark that closes the level and takes its own frames off again.
  // Each level pushes a bottom frame first, so the size of the stack also limits how deep
  // parentheses can recurse.
  double ParseLevel() {
    if (!Push(0, 0, 0))
      return 0;
    bool nested = false;
    int start = 0;
    double a = ReadOperand(nested, start);
    if (Error != 0)
      return a;
    // The inner level ran into the end mark, so its ")" is missing. Run reports that from Balance;
    // reading another operator here would move the position further.
    if (nested && Pos > Len) {
      --Frames;
      return a;
    }
    int op1 = 0, p1 = 0;
    ReadOperator(op1, p1);
    if (Error != 0)
      return a;
    // A single operand closes the level without entering the loop, so the bottom frame is dropped
    // by hand.
    if (p1 == 0) {
      --Frames;
      return a;
    }
    double b = 0;
    int op2 = 0, p2 = 0;
    bool reduced = false;
    // Here a op1 is pending, b is its right operand and op2 follows it. Equal priorities compute
    // from left to right; a stronger op2 sets a aside and makes b the new left operand. A weaker
    // op2 computes, takes back what was set aside and compares again without reading. In "1+2*3"
    // the 1 waits, 2*3 gives 6, the 1 returns and the sum is 7.
    for (;;) {
      if (!reduced) {
        b = ReadOperand(nested, start);
        if (Error != 0)
          return b;
        ReadOperator(op2, p2);
        if (Error != 0)
          return b;
      }
      reduced = false;
      if (p2 == p1) {
        // Priority 0 on both sides means that the bottom frame has been popped and the level is
        // closed; b holds its result.
        if (p1 == 0)
          return b;
        a = Apply(a, op1, b, start);
        op1 = op2;
      } else if (p2 > p1) {
        // In "2*3+4" the bottom frame has just been popped when the plus is compared, and this
        // push puts it back under the 6.
        if (!Push(a, p1, op1))
          return a;
        a = b;
        op1 = op2;
        p1 = p2;
      } else {
        b = Apply(a, op1, b, start);
        Pop(a, p1, op1);
        reduced = true;
      }
      if (Error != 0)
        return a;
    }
  }
};

} // namespace

// Rewrites Expr in place: " 1,5 x 2" becomes "1.5*2" and gives 3. The returned value counts only
// when ErrorPos is 0. An empty text is an error at position 1.
double EvaluateExpression(QString &Expr, int &ErrorPos) {
  // One character for one, so that error positions hold in the typed text.
  for (QChar &ch : Expr) {
    char16_t c = ch.unicode();
    if (c >= u'a' && c <= u'z')
      c = char16_t(c - u'a' + u'A');
    if (c == u',' || c == u'.')
      c = u'.';
    if (c == u'X' || c == kTimesSign)
      c = u'*';
    if (c == kNoBreakSpace)
      c = u' ';
    ch = QChar(c);
  }

  QVarLengthArray<char16_t, 128> text(Expr.size() + 1);
  std::copy_n(reinterpret_cast<const char16_t *>(Expr.constData()), Expr.size(), text.data());
  text[Expr.size()] = kEndMark;

  TEvaluator evaluator(text.data(), int(text.size()));
  const double value = evaluator.Run();
  ErrorPos = evaluator.ErrorPosition();
  // With an error position the blanks stay, or the position would no longer match the text.
  if (ErrorPos <= 0)
    Expr.remove(QLatin1Char(' '));
  return value;
}

// Turns the 1-based position into a caret offset. The clamp is needed because a missing ")" can be
// reported past the end mark, and because -1 has no place in the text.
int ExpressionErrorCaret(int ErrorPos, const QString &Text) { return std::clamp(ErrorPos - 1, 0, int(Text.size())); }

bool IsValidExpression(const QString &S) {
  // Evaluation rewrites its argument, so the caller's text is spared by a copy.
  QString copy = S;
  int errorPos = 0;
  EvaluateExpression(copy, errorPos);
  return errorPos == 0;
}

// Looks at the text as typed, before any normalising. A sign counts too: "-5" returns true.
bool HasArithmeticOperator(const QString &S) {
  for (const QChar ch : S) {
    switch (ch.unicode()) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'x':
    case kTimesSign:
      return true;
    default:
      break;
    }
  }
  return false;
}

// ---------------------------------------------------------------- words

namespace {

// Teens holds 11 to 19 by their unit digit; ten itself comes from Tens.
struct TDigitWords {
  const char16_t *Hundreds;
  const char16_t *Tens;
  const char16_t *Teens;
  const char16_t *Units;
  const char16_t *UnitsFeminine;
};

// Index 0 is the digit 0, which contributes no word.
constexpr std::array<TDigitWords, 10> kDigitWords{{
    {u"", u"", u"", u"", u""},
    {u"sto", u"deset", u"jedenáct", u"jeden", u"jedna"},
    {u"dvěstě", u"dvacet", u"dvanáct", u"dva", u"dvě"},
    {u"třista", u"třicet", u"třináct", u"tři", u"tři"},
    {u"čtyřista", u"čtyřicet", u"čtrnáct", u"čtyři", u"čtyři"},
    {u"pětset", u"padesát", u"patnáct", u"pět", u"pět"},
    {u"šestset", u"šedesát", u"šestnáct", u"šest", u"šest"},
    {u"sedmset", u"sedmdesát", u"sedmnáct", u"sedm", u"sedm"},
    {u"osmset", u"osmdesát", u"osmnáct", u"osm", u"osm"},
    {u"devětset", u"devadesát", u"devatenáct", u"devět", u"devět"},
}};

// Per group: the names of agreement classes 1, 2 and 3.
constexpr std::array<std::array<const char16_t *, 3>, 4> kGroupNames{{
    {u"tisíc", u"tisíce", u"tisíc"},
    {u"milión", u"milióny", u"miliónů"},
    {u"miliarda", u"miliardy", u"miliard"},
    {u"bilión", u"bilióny", u"biliónů"},
}};

void AppendWords(QString &out, const char16_t *words) { out += QStringView(words); }

} // namespace

// Joins the words without blanks: 2500 gives "dvatisícepětset". Negative amounts, NaN and values
// from 1e12 up give question marks. An amount above zero that rounds to zero gives an empty text,
// not "nula".
QString NumberToCzechWords(double Value) {
  if (!(Value >= 0 && Value < 1e12))
    return QStringLiteral("?????????");
  if (Value == 0)
    return QStringLiteral("nula");

  // Halves away from zero; callers pass whole amounts.
  const auto whole = static_cast<std::int64_t>(std::round(Value));
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, whole);
  const int n = int(end - digits);
  QString out;
  if (whole == 0)
    return out;

  // The first group takes the digits left over, so that the rest fall into threes: 1234567 splits
  // into 1, 234 and 567.
  int groupLength = n % 3 == 0 ? 3 : n % 3;
  for (int i = 0; i < n; i += groupLength, groupLength = 3) {
    int h = 0, t = 0, u = 0;
    {
      int g[3] = {0, 0, 0};
      for (int k = 0; k < groupLength; ++k)
        g[3 - groupLength + k] = digits[i + k] - '0';
      h = g[0];
      t = g[1];
      u = g[2];
    }
    // An empty group must not leave its name behind: 1000005 has no thousands to name.
    if (h == 0 && t == 0 && u == 0)
      continue;
    // The power of ten of the group's first digit; 3 to 5 are thousands, 6 to 8 millions.
    const int rank = n - 1 - i;
    const bool feminine = rank >= 9 && rank < 12;

    AppendWords(out, kDigitWords[h].Hundreds);
    if (t == 1 && u != 0)
      AppendWords(out, kDigitWords[u].Teens);
    else {
      AppendWords(out, kDigitWords[t].Tens);
      AppendWords(out, feminine ? kDigitWords[u].UnitsFeminine : kDigitWords[u].Units);
    }

    if (rank < 3)
      continue;
    // Tens of 1 take the third form whatever the unit is: 12000 ends in "tisíc", but 22000 in
    // "tisíce".
    const int agreement = t == 1 ? 2 : u == 1 ? 0 : (u >= 2 && u <= 4) ? 1 : 2;
    // Rank 12 is reached when a value just below 1e12, such as 999999999999.6, rounds up to
    // thirteen digits.
    const int group = rank >= 12 ? 3 : rank >= 9 ? 2 : rank >= 6 ? 1 : 0;
    AppendWords(out, kGroupNames[group][agreement]);
  }
  return out;
}
