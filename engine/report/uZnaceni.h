#pragma once
// The notation in which the report's text blocks are written: N(v; d, m) a
// number with d decimals cut down to m, M(v; d) an amount, U(k) a unit suffix
// and UB(k) its bracketed form; Line writes one line of markup.

#include "decree/uSluzbyOceneni.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZapisovac.h"
#include "storage/helpers/unFormat.h"

#include <algorithm>
#include <cstdint>

namespace ReportNotation {

inline QString N(double Value, int Decimals, int MinDecimals) {
  return FormatNumber(std::uint8_t(std::clamp(Decimals, 0, 255)), true, MinDecimals, Value);
}
inline QString M(double Value, int Decimals) { return FormatMoney(Decimals, Value); }
inline QString U(int Code) { return UnitSuffix(Code); }
inline QString UB(int Code) { return UnitSuffix(Code, true); }
inline void Line(const QString &Text, const QByteArray &Prefix = QByteArray()) { WriteMarkupLine(Text, Prefix); }
// Whether a line written now reaches a report.
inline bool TextWanted() { return CurrentReportStream != nullptr && !SuppressReportText; }

} // namespace ReportNotation
