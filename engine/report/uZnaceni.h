#pragma once
// The notation in which the report's text blocks are written: N(v; d, m) a
// number with d decimals cut down to m, M(v; d) an amount, U(k) a unit suffix
// and UB(k) its bracketed form; Line writes one line of markup.

#include "decree/uSluzbyOceneni.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZapisovac.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"

#include <algorithm>
#include <cstdint>

namespace ReportNotation {

// The paragraph layouts the writers' lines use most: justified text, the
// value columns of characteristics, the right-aligned price line, the
// explanation columns, a hanging legend and an indented formula.
constexpr char kParStandard[] = "\\pard\\qj\\f0 ";
constexpr char kParValues[] = "\\pard\\tx1200\\tx4000\\f0 ";
constexpr char kParPriceLine[] = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParColumns[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
constexpr char kParLegend[] = "\\pard\\qj\\fi-600\\li600\\tx600 ";
constexpr char kParIndent[] = "\\pard\\li600 ";

// The unit codes of U and UB that the writers name.
constexpr int kUnitCrowns = 0;
constexpr int kUnitSquareMetre = 2;
constexpr int kUnitPerSquareMetre = 5;
constexpr int kUnitPercent = 7;

inline QString N(double Value, int Decimals, int MinDecimals) {
  return FormatNumber(std::uint8_t(std::clamp(Decimals, 0, 255)), true, MinDecimals, Value);
}
inline QString M(double Value, int Decimals) { return FormatMoney(Decimals, Value); }
// The unit in the currency of the section being priced.
inline QString U(int Code, const TDataOddilu &Section) { return UnitSuffix(Code, Section); }
inline QString UB(int Code, const TDataOddilu &Section) { return UnitSuffix(Code, Section, true); }
inline void Line(const QString &Text, const QByteArray &Prefix = QByteArray()) { WriteMarkupLine(Text, Prefix); }
// Whether a line written now reaches a report.
inline bool TextWanted() { return CurrentReportStream != nullptr && !SuppressReportText; }

} // namespace ReportNotation
