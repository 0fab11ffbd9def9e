#pragma once
// The arithmetic evaluator behind every numeric input, the tolerant
// comparisons of prices and quantities, and whole amounts in Czech words.

#include "storage/engine/unErrors.h"

#include <QString>

#include <cmath>

// A floating-point operation without a meaningful result (a NaN, inf - inf):
// where the original program's floating-point unit would have raised.
class EInvalidOp : public Exception {
public:
  using Exception::Exception;
};

QString InvalidFloatOperationMessage();
[[noreturn]] void RaiseInvalidFloatOperation();

// Normalises Expr in place (upper case a-z, ',' to '.', 'X' and '×' to '*',
// no-break space to blank) and evaluates it. ErrorPos 0: valid, the blanks
// are removed from Expr; above 0: the 1-based position of the error in the
// normalised text; -1: a number too large to multiply or a result out of
// the double range. The value returned with an error is not meaningful.
// Division (and remainder) by zero is an error at the divisor's position.
double EvaluateExpression(QString &Expr, int &ErrorPos);
// The 0-based caret for an ErrorPos of EvaluateExpression on Text: before the
// character at fault, at the end of the text for a "(" never closed (reported
// one place further out for each open level), 0 for -1.
int ExpressionErrorCaret(int ErrorPos, const QString &Text);
bool IsValidExpression(const QString &S);
bool HasArithmeticOperator(const QString &S);

// Absolute tolerance of all price and quantity comparisons. The difference
// is rounded to double first and compared with the tolerance in extended
// precision, which decides the cases right at 1e-6.
constexpr long double kFloatTolerance = 1e-6L;

namespace uMatDetail {
inline double Difference(double A, double B) {
  const double d = A - B;
  if (std::isnan(d)) [[unlikely]]
    RaiseInvalidFloatOperation();
  return d;
}
} // namespace uMatDetail

inline bool FloatsDiffer(double A, double B) {
  return std::fabs(static_cast<long double>(uMatDetail::Difference(A, B))) >= kFloatTolerance;
}
inline bool FloatsEqual(double A, double B) { return !FloatsDiffer(A, B); }
inline bool FloatLess(double A, double B) {
  return static_cast<long double>(uMatDetail::Difference(A, B)) < -kFloatTolerance;
}
inline bool FloatGreater(double A, double B) {
  return static_cast<long double>(uMatDetail::Difference(A, B)) > kFloatTolerance;
}

// The amount in Czech words, one word without blanks; "?????????" outside
// 0 to 1e12 (and for NaN), "nula" for exactly 0.
QString NumberToCzechWords(double Value);
