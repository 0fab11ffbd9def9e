#pragma once
// What every value edit and value grid needs around a typed number, without
// the controls: the check of a typed expression with its error messages and
// the parser of the dimension table of buildings. The setters that take the
// controls are in ui/helpers/unVstupyWidgets.h; the Kp adjustment limit, which depends
// on the decree in force, is in storage/document/uPravidlaOddilu.h.

#include "storage/engine/unErrors.h"

#include <QString>

// A dimension-table row that does not follow the expected form. ColY is the
// grid row, Cursor the 1-based position in the trimmed text of the row.
class EMatException : public Exception {
public:
  EMatException(int ColY, int Cursor);
  EMatException(const QString &Msg, int ColY, int Cursor);

  int ColY;
  int Cursor;
};

// The explanation every syntax error of a dimension-table row carries.
QString DimensionFormatMessage();

// Typed numbers stop below a million millions: the price in words ends there,
// and a double still sums such amounts to the haléř.
constexpr double kNejvetsiCislo = 999999999999.0;
// The refusal of a typed number beyond that limit, or nothing for a number within.
QString PrilisVelkeCislo(double Value);
// The refusal of an ownership share above 1/1 (or not a number), or nothing.
QString NeplatnyPodil(double Value);

// True when Text is a valid expression (not negative unless allowed, within
// the limit of typed numbers);
// Value receives its result. On failure with ShowErrors the error sound and
// one error box are given and Value is the 0-based caret position of the
// error, at most the end of Text (0 for a negative result); without
// ShowErrors nothing is shown and Value keeps the evaluator's result. Never
// raises.
bool ValidateNumberInput(const QString &Text, bool ShowErrors, double &Value, bool AllowNegative);

// One row of the dimension table, "Š x D x V + (Š x D x V) x K - ...": Area is
// the sum of the partial areas, Height the height of the largest partial area
// (the greater height on a tie) and AreaText the row without its height
// factors. Always true; raises EMatException on any error (also a partial or
// the whole area beyond the double range, at the term that leaves it), Area
// and Height then hold what was reached.
bool ParseDimensionExpression(const QString &Text, double &Area, double &Height, QString &AreaText, int Row);
