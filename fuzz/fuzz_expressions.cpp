// One input is a typed expression (UTF-8) given to every reader of typed
// numbers: EvaluateExpression, IsValidExpression, ValidateNumberInput,
// ParseDimensionExpression, and NumberToCzechWords on the results and on the
// input's first eight bytes as a double. A finding is a sanitizer report, an
// exception other than the EMatException of a dimension row, a position
// outside the text, a result that is not finite where a value is given, or
// two readers that disagree about one text (the input check also refuses a
// valid expression beyond the largest typed amount).

#include "FuzzSupport.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unVstupy.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace {

[[noreturn]] void Fail(const char *what, const QString &text) {
  std::fprintf(stderr, "fuzz_expressions: %s\ntext: %s\n", what, text.toUtf8().toHex(' ').constData());
  std::abort();
}

// The row as ParseDimensionExpression counts positions in it: without the
// control characters and blanks at its ends.
qsizetype TrimmedLength(const QString &s) {
  return TrimmedBy(s, [](QChar c) { return c.unicode() <= u' '; }).size();
}

void CheckWords(double value, const QString &text) {
  const QString words = NumberToCzechWords(value);
  if (words == QLatin1String("?????????"))
    return;
  for (const QChar c : words)
    if (!c.isLetter())
      Fail("amount in words holds a character that is no letter", text);
}

void CheckEvaluator(const QString &text) {
  QString normalised = text;
  int errorPos = 0;
  const double value = EvaluateExpression(normalised, errorPos);
  if (IsValidExpression(text) != (errorPos == 0))
    Fail("IsValidExpression disagrees with EvaluateExpression", text);
  const int length = int(text.size());
  if (errorPos == 0) {
    if (!std::isfinite(value))
      Fail("a valid expression has no finite value", text);
    if (normalised.contains(QLatin1Char(' ')))
      Fail("a valid expression keeps its blanks", text);
    CheckWords(value, text);
    return;
  }
  if (errorPos < -1)
    Fail("error position below -1", text);
  // Positions count in the text, so it keeps its length (-1, a value out of
  // range, has no position and loses its blanks).
  if (errorPos > 0 && normalised.size() != text.size())
    Fail("normalising changed the length of an invalid expression", text);
  // Past the end only for a "(" never closed, one place per open level.
  if (errorPos > length + 1 + int(text.count(QLatin1Char('('))))
    Fail("error position far past the text", text);
  const int caret = ExpressionErrorCaret(errorPos, text);
  if (caret < 0 || caret > length)
    Fail("error caret outside the text", text);
}

void CheckValidation(const QString &text) {
  QString copy = text;
  int errorPos = 0;
  const double evaluated = EvaluateExpression(copy, errorPos);
  // Typed numbers beyond the largest amount are refused, as a negative one is
  // where it is not allowed.
  const bool withinLimit = errorPos == 0 && std::fabs(evaluated) <= kNejvetsiCislo;
  for (const bool allowNegative : {false, true}) {
    const bool expected = withinLimit && (allowNegative || evaluated >= 0);
    double value = 0;
    if (ValidateNumberInput(text, false, value, allowNegative) != expected)
      Fail("ValidateNumberInput disagrees with EvaluateExpression", text);
    if (expected && !std::isfinite(value))
      Fail("an accepted input has no finite value", text);
    value = 0;
    const bool accepted = ValidateNumberInput(text, true, value, allowNegative);
    if (accepted != expected)
      Fail("ValidateNumberInput with errors shown decides otherwise", text);
    if (!accepted && (value != std::trunc(value) || value < 0 || value > double(text.size())))
      Fail("ValidateNumberInput gives a caret outside the text", text);
  }
}

void CheckDimensionRow(const QString &text) {
  constexpr int kRow = 3;
  double area = 0, height = 0;
  QString areaText;
  try {
    ParseDimensionExpression(text, area, height, areaText, kRow);
  } catch (const EMatException &e) {
    if (e.ColY != kRow)
      Fail("a dimension error names another row", text);
    // 1-based; one past the end where the row ends too early.
    if (e.Cursor < 1 || e.Cursor > TrimmedLength(text) + 1)
      Fail("a dimension error points outside the row", text);
    return;
  }
  if (!std::isfinite(area) || !std::isfinite(height) || area < 0)
    Fail("a dimension row gives an area or height that is not finite, or a negative area", text);
  if (areaText.size() > text.size())
    Fail("the area text is longer than the row", text);
  CheckWords(area, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  try {
    CheckEvaluator(text);
    CheckValidation(text);
    CheckDimensionRow(text);
    if (size >= sizeof(double)) {
      double raw = 0;
      std::memcpy(&raw, data, sizeof raw);
      CheckWords(raw, text);
    }
  } catch (const Exception &e) {
    std::fprintf(stderr, "fuzz_expressions: %s\n", e.what());
    Fail("an exception no caller expects", text);
  }
  return 0;
}
