/*
 * Checks typed numbers and takes apart the rows of a building's dimension table. A typed
 * expression goes to the evaluator, and its result is then tested for sign and size; a failure is
 * either returned silently or shown in a message box with a caret position for the edit. A
 * dimension row goes through a small recursive-descent parser that collects areas by height and
 * notes where the height factors stand. The caller then cuts these factors from the text and
 * derives the total area and the deciding height. Errors in a row leave as EMatException, while
 * the number check reports through its return value.
 */
#include "storage/helpers/unVstupy.h"

#include "storage/helpers/uMat.h"
#include "storage/helpers/unSystem.h"

#include <QVector>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

EMatException::EMatException(int ColY, int Cursor) : Exception(DimensionFormatMessage()), ColY(ColY), Cursor(Cursor) {}

EMatException::EMatException(const QString &Msg, int ColY, int Cursor) : Exception(Msg), ColY(ColY), Cursor(Cursor) {}

QString DimensionFormatMessage() {
  return QStringLiteral("Váženou výšku  a průměrnou zastavěnou plochu nelze stanovit,  protože\r\n"
                        "v tabulce rozměrů nebyl dodržen požadovaný formát zápisu mat. výrazu:      \r\n"
                        "\r\n"
                        "Š1 x D1 x V1 + ( Š2 x D2 x V2 ) x X - ( Š3 x D3 x V3 ) x Y + ...\r\n"
                        "kde\r\n"
                        "\r\n"
                        "Š ... šířka,\r\n"
                        "D ... délka,\r\n"
                        "V ... výška,\r\n"
                        "X, Y ... koeficienty");
}

namespace {

// Delphi's Trim: every character up to the blank counts as one.
bool IsTrimmed(QChar c) { return c.unicode() <= u' '; }

// Gives the number of characters cut from the front in leading, so that positions in the trimmed
// text can be mapped back to s. For a text of blanks alone this is its whole length and the result
// is empty.
QString TrimControlAndBlanks(const QString &s, int *leading = nullptr) {
  qsizetype b = 0, e = s.size();
  while (b < e && IsTrimmed(s[b]))
    ++b;
  while (e > b && IsTrimmed(s[e - 1]))
    --e;
  if (leading)
    *leading = int(b);
  return s.mid(b, e - b);
}

} // namespace

// The limit itself still passes, and it holds for negative numbers as well. The test is written so
// that NaN fails it and gets the refusal.
QString PrilisVelkeCislo(double Value) {
  if (std::fabs(Value) <= kNejvetsiCislo)
    return {};
  return QStringLiteral("Číslo je příliš velké ! Největší přípustná hodnota je 999 999 999 999.");
}

// The tolerance lets through a share that rounding has pushed just above 1, such as a sum of
// thirds. Negative values are not refused here.
QString NeplatnyPodil(double Value) {
  if (Value <= 1 + kFloatTolerance)
    return {};
  return QStringLiteral("Vlastnický podíl nemůže být větší než 1/1 !");
}

// Value has two meanings on failure: the evaluator's result without ShowErrors, a caret position
// with it. A caller must look at the return value before using it as a number.
bool ValidateNumberInput(const QString &Text, bool ShowErrors, double &Value, bool AllowNegative) {
  QString copy = Text;
  int errorPos = 0;
  const double result = EvaluateExpression(copy, errorPos);
  // The size is judged only after an evaluation without error, as the result means nothing
  // otherwise.
  const QString prilisVelke = errorPos == 0 ? PrilisVelkeCislo(result) : QString();
  if (errorPos == 0 && (AllowNegative || result >= 0) && prilisVelke.isEmpty()) {
    Value = result;
    return true;
  }
  if (!ShowErrors) {
    Value = result;
    return false;
  }
  UI().ErrorSound();
  QString msg;
  // The order picks the most telling message: an empty text first, then a syntax error, then a
  // forbidden negative value, and the size last. With negatives forbidden, -2000000000000 is
  // reported as negative, not as too large.
  if (TrimControlAndBlanks(copy).isEmpty())
    msg = QStringLiteral("\rNení zadána hodnota !");
  else if (errorPos != 0)
    msg = QStringLiteral("\rChyba v matematickém výrazu !");
  else if (prilisVelke.isEmpty() || (result < 0 && !AllowNegative))
    msg = QStringLiteral("\rVýraz má zápornou hodnotu !");
  else
    msg = QLatin1Char('\r') + prilisVelke;
  ShowMessageDlg(msg, mtError, MsgButtons({mbOK}));
  // A number that is too large has no faulty character to point at, so the caret goes to the end
  // of the text.
  if (errorPos == 0 && !prilisVelke.isEmpty() && (AllowNegative || result >= 0))
    Value = int(Text.size());
  else
    Value = result < 0 ? 0 : ExpressionErrorCaret(errorPos, Text);
  return false;
}

// ---------------------------------------------------------------------------

namespace {

// The parts of a row that share one height, summed up. Area carries the signs and coefficients, so
// it can be negative while the row is still being read.
struct TDimensionTerm {
  double Height;
  double Area;
  int Start; // of the first term of this height, 1-based in the trimmed row
};

// Numbers of any length are read, so a product or a sum can leave the double
// range; infinities would then go on as NaN or break the comparisons.
[[noreturn]] void RaiseAreaTooLarge(int Row, int Cursor) {
  throw EMatException(QStringLiteral("Neplatný zápis v tabulce rozměrů. Zastavěná plocha části podlaží je příliš "
                                     "velká !"),
                      Row, Cursor);
}

class TDimensionParser {
public:
  // T is kept as a reference, so the string passed in must outlive the parser and stay unchanged
  // while it runs.
  TDimensionParser(const QString &t, int row) : T(t), Row(row) {}

  // Height factors to cut from the row's text, as 1-based [from, to] in T.
  QVector<std::pair<int, int>> Marks;
  QVector<TDimensionTerm> Terms;

  // Only the first term may stand without a sign. An empty row reads no term and leaves Terms and
  // Marks empty.
  void Run() {
    bool first = true;
    while (Pos <= Len()) {
      ReadTerm(first);
      first = false;
    }
  }

private:
  const QString &T;
  int Row;
  int Pos = 1;

  int Len() const { return int(T.size()); }
  // Past the end reads as a character that matches nothing.
  char16_t At(int p) const { return p >= 1 && p <= Len() ? T[p - 1].unicode() : u'\0'; }
  [[noreturn]] void Fail() const { throw EMatException(Row, Pos); }

  // Stops at the last character at the latest; in a trimmed row that one is never a blank.
  void SkipBlanks() {
    while (Pos < Len() && At(Pos) == u' ')
      ++Pos;
  }

  static bool IsNumberChar(char16_t c) { return (c >= u'0' && c <= u'9') || c == u',' || c == u'.'; }

  double ReadNumber() {
    SkipBlanks();
    if (IsNumberChar(At(Pos))) {
      const int start = Pos;
      std::string run;
      while (IsNumberChar(At(Pos))) {
        run.push_back(At(Pos) == u',' ? '.' : char(At(Pos)));
        ++Pos;
      }
      double value = 0;
      const auto [end, ec] = std::from_chars(run.data(), run.data() + run.size(), value);
      // The whole run of digits and separators must form one number. In "1.2.3" the conversion
      // stops after "1.2", so the row fails, with Pos set back to the start of the number for the
      // cursor.
      if (ec != std::errc() || end != run.data() + run.size()) {
        Pos = start;
        Fail();
      }
      return value;
    }
    if (Pos + 1 <= Len() && T.mid(Pos - 1, 2).compare(QLatin1String("PI"), Qt::CaseInsensitive) == 0) {
      Pos += 2;
      return std::numbers::pi;
    }
    Fail();
  }

  void ReadTimesSign() {
    SkipBlanks();
    if (!IsTimesSign(At(Pos)))
      Fail();
    ++Pos;
  }

  static bool IsTimesSign(char16_t c) { return c == u'*' || c == u'x' || c == u'X' || c == u'\u00D7'; }

  // Reads "× L × H" after W, marking the height factor.
  void ReadLengthAndHeight(double &L, double &H) {
    L = ReadNumber();
    // The mark starts right after L, so the blanks and the times sign go with the height. In "4 x
    // 5 x 3" it is [6, 9] and the text left is "4 x 5".
    const int p = Pos;
    ReadTimesSign();
    H = ReadNumber();
    Marks.append({p, Pos - 1});
  }

  // Reads one signed term: W x L x H, or the same in brackets with an optional coefficient before
  // or after. "- 2 x (4 x 5 x 3) x 0.5" gives K = -1 * 2 * 0.5 = -1, so an area of -20 at height
  // 3. A coefficient after a product needs the brackets; in "4 x 5 x 3 x 2" the last sign fails as
  // the start of a new term.
  void ReadTerm(bool first) {
    double K = 1;
    SkipBlanks();
    const int start = Pos;
    if (At(Pos) == u'+') {
      ++Pos;
    } else if (At(Pos) == u'-') {
      K = -1;
      ++Pos;
    } else if (!first) {
      Fail();
    }

    double W = 1, L = 1, H = 1;
    SkipBlanks();
    if (At(Pos) != u'(') {
      W = ReadNumber();
      ReadTimesSign();
      SkipBlanks();
      if (At(Pos) == u'(')
        K *= W;
      else
        ReadLengthAndHeight(L, H);
    }

    SkipBlanks();
    if (At(Pos) == u'(') {
      ++Pos;
      W = ReadNumber();
      ReadTimesSign();
      ReadLengthAndHeight(L, H);
      SkipBlanks();
      if (At(Pos) != u')')
        Fail();
      ++Pos;
      SkipBlanks();
      if (IsTimesSign(At(Pos))) {
        ++Pos;
        K *= ReadNumber();
      }
    }

    const double area = W * L * K;
    if (!std::isfinite(area))
      RaiseAreaTooLarge(Row, start);
    // Terms of equal height are merged, so a subtraction lowers the part it belongs to: "4 x 5 x 3
    // - 1 x 2 x 3" leaves one entry with 20 - 2 = 18.
    for (TDimensionTerm &term : Terms) {
      if (!FloatsDiffer(term.Height, H)) {
        term.Area += area;
        if (!std::isfinite(term.Area))
          RaiseAreaTooLarge(Row, start);
        return;
      }
    }
    Terms.append({H, area, start});
  }
};

} // namespace

bool ParseDimensionExpression(const QString &Text, double &Area, double &Height, QString &AreaText, int Row) {
  AreaText = Text;
  int leading = 0;
  QString t = TrimControlAndBlanks(Text, &leading);
  // Swaps one character for one, so positions in t still match those in Text.
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  Area = 0;
  Height = 0;

  TDimensionParser parser(t, Row);
  parser.Run();

  // From the back, so that earlier positions stay valid.
  for (auto it = parser.Marks.crbegin(); it != parser.Marks.crend(); ++it)
    AreaText.remove(leading + it->first - 1, it->second - it->first + 1);

  // Checked only after the whole row is read, since a subtraction may stand before the part it is
  // taken from: "- 1 x 2 x 3 + 4 x 5 x 3" ends at 18 and is valid.
  for (const TDimensionTerm &term : parser.Terms) {
    if (term.Area < 0)
      throw EMatException(QStringLiteral("Neplatný zápis v tabulce rozměrů. Díky operaci odčítání je zastavěná plocha "
                                         "části podlaží záporná !"),
                          Row, 1);
  }
  double largest = 0;
  bool any = false;
  double sum = 0;
  for (const TDimensionTerm &term : parser.Terms) {
    sum += term.Area;
    if (!std::isfinite(sum))
      RaiseAreaTooLarge(Row, term.Start);
    // The first entry is taken even with area 0, so Height comes from the row. "4 x 5 x 3 + 2 x 5
    // x 6" gives areas 20 and 10, thus height 3 and a total of 30; with "4 x 5 x 3 + 5 x 4 x 6"
    // the areas tie and height 6 wins.
    if (!any || FloatGreater(term.Area, largest) || (FloatsEqual(term.Area, largest) && term.Height > Height)) {
      largest = term.Area;
      Height = term.Height;
      any = true;
    }
  }
  Area = sum;
  return true;
}
