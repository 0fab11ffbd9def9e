// Throughput of the helpers every input and report line goes through: the
// expression evaluator over typed values and FormatNumber over report numbers.

#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kInputs = 1'000'000;

// Half of the numbers are whole. The others get 0 to 99 appended without padding, so a draw of 7
// gives "12,7" and one of 45 gives "12,45".
QString RandomNumber(std::mt19937 &rng, bool comma) {
  std::uniform_int_distribution<int> whole(0, 2'000'000);
  std::uniform_int_distribution<int> cents(0, 99);
  QString s = QString::number(whole(rng));
  if (rng() % 2)
    s += (comma ? QLatin1Char(',') : QLatin1Char('.')) + QString::number(cents(rng));
  return s;
}

// Plain numbers, grouped amounts with "Kč", products of dimensions and
// parenthesised expressions, with decimal commas and points.
const std::vector<QString> &ExpressionInputs() {
  // Built once, on the first call, and shared by later ones. The fixed seed makes the sequence of
  // draws repeatable, so that runs can be compared.
  static const std::vector<QString> inputs = [] {
    std::mt19937 rng(20240611);
    std::vector<QString> out;
    out.reserve(kInputs);
    for (int i = 0; i < kInputs; ++i) {
      // Drawn once for each expression, so both operands use the same decimal separator.
      const bool comma = rng() % 2;
      switch (rng() % 6) {
      case 0:
        out.push_back(RandomNumber(rng, comma));
        break;
      case 1:
        // Each group is padded with zeros to three digits, so draws of 47 and 5 give "1 047 005
        // Kč".
        out.push_back(QStringLiteral("1 %1 %2 Kč")
                          .arg(rng() % 1000, 3, 10, QLatin1Char('0'))
                          .arg(rng() % 1000, 3, 10, QLatin1Char('0')));
        break;
      case 2:
        out.push_back(RandomNumber(rng, comma) + QStringLiteral(" x ") + RandomNumber(rng, comma));
        break;
      case 3:
        out.push_back(QLatin1Char('(') + RandomNumber(rng, comma) + QLatin1Char('+') + RandomNumber(rng, comma) +
                      QStringLiteral(")*") + RandomNumber(rng, comma));
        break;
      case 4:
        out.push_back(RandomNumber(rng, comma) + QStringLiteral(" - 10 %"));
        break;
      default:
        // The divisor lies between 1 and 9, so it is never zero. With 100 and 4 the text is
        // "100*2/4-3*(4-1)", which is 50 - 9 = 41.
        out.push_back(RandomNumber(rng, comma) + QStringLiteral("*2/") + QString::number(rng() % 9 + 1) +
                      QStringLiteral("-3*(4-1)"));
        break;
      }
    }
    return out;
  }();
  return inputs;
}

void BM_EvaluateExpression(benchmark::State &state) {
  // Fetched before the loop, so building a million strings is not timed.
  const std::vector<QString> &inputs = ExpressionInputs();
  double sum = 0;
  std::int64_t errors = 0;
  for (auto _ : state) {
    for (const QString &input : inputs) {
      // A fresh copy keeps the shared input intact for the next iteration, whatever is done to the
      // argument. The cost of copying is part of the measured time.
      QString expr = input;
      int errorPos = 0;
      sum += EvaluateExpression(expr, errorPos);
      errors += errorPos != 0;
    }
  }
  benchmark::DoNotOptimize(sum);
  // Checked after the loop; a single input that reports an error position fails the whole
  // benchmark, since its time would not be that of full evaluations.
  if (errors)
    state.SkipWithError("an input did not evaluate");
  state.SetItemsProcessed(state.iterations() * std::int64_t(inputs.size()));
}
BENCHMARK(BM_EvaluateExpression)->Unit(benchmark::kMillisecond)->UseRealTime();

// One call of FormatNumber: the fields stand in the order of its arguments.
struct TNumberInput {
  std::uint8_t Decimals;
  bool StripZeros;
  int MinDecimals;
  double Value;
};

const std::vector<TNumberInput> &NumberInputs() {
  static const std::vector<TNumberInput> inputs = [] {
    std::mt19937 rng(20240612);
    std::uniform_real_distribution<double> exponent(-3, 9);
    constexpr std::uint8_t kDecimals[] = {0, 2, 2, 3, 4, 5};
    std::vector<TNumberInput> out;
    out.reserve(kInputs);
    for (int i = 0; i < kInputs; ++i) {
      // Drawing the exponent evenly spreads the values over magnitudes from 0.001 to 10^9, where
      // an even draw of the value would give almost only large numbers. An exponent of 6.3 gives
      // about 2 million.
      double v = std::pow(10.0, exponent(rng));
      if (rng() % 4 == 0)
        v = -v;
      // The cast cuts towards zero, so 12.9 becomes 12 and a value between -1 and 1 becomes 0.
      if (rng() % 5 == 0)
        v = double(std::int64_t(v)); // whole amounts
      // Two decimals stand twice among the six choices and so come up a third of the time;
      // stripping zeros is on in two cases of three.
      out.push_back({kDecimals[rng() % 6], rng() % 3 != 0, int(rng() % 3), v});
    }
    return out;
  }();
  return inputs;
}

void BM_FormatNumber(benchmark::State &state) {
  const std::vector<TNumberInput> &inputs = NumberInputs();
  ResetDocumentGlobals();
  // Set after the reset, so that the reset cannot undo it. The reset at the end starts whatever
  // runs next from fresh globals.
  DecimalSeparatorChoice = int(state.range(0));
  // Summing the lengths gives every formatted string a use, so the calls cannot be dropped as dead
  // code.
  qsizetype length = 0;
  for (auto _ : state)
    for (const TNumberInput &n : inputs)
      length += FormatNumber(n.Decimals, n.StripZeros, n.MinDecimals, n.Value).size();
  benchmark::DoNotOptimize(length);
  state.SetItemsProcessed(state.iterations() * std::int64_t(inputs.size()));
  ResetDocumentGlobals();
}
BENCHMARK(BM_FormatNumber)->ArgName("comma")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
