#pragma once
// The one adjustment window through which item windows show annex tables,
// computed values and texts, and the small pickers built on it. The window
// lives above this layer: the application installs it (the tests a scripted
// one); while none is installed nothing is ever confirmed.

#include "decree/annex/uUpravy.h"

#include <QString>
#include <QStringList>

class IOknoUpravy {
public:
  virtual ~IOknoUpravy() = default;
  // Shows Rows, leaving out those whose labels are in Applied (none when
  // null). True when the user confirmed a row: RowIndex is its index in Rows,
  // CoefIndex that of a ticked coefficient row of its group, else -1. WithOK
  // false shows the rows for reading only.
  virtual bool ZobrazUpravy(const TPoleUpravy &Rows, const QStringList *Applied, int &RowIndex, int &CoefIndex,
                            TZobrazeniUprav Mode, const QString &Title, bool WithOK) = 0;
};

// Null until installed.
extern IOknoUpravy *OknoUpravy;

// Shows the window if there is one; both indexes are -1 unless the user
// confirmed a row.
bool ZobrazOknoUprav(const TPoleUpravy &Rows, const QStringList *Applied, int &RowIndex, int &CoefIndex,
                     TZobrazeniUprav Mode, const QString &Title, bool WithOK);

// The value of the row the user picked; Value 0 when nothing was confirmed.
bool PickAdjustment(const TPoleUpravy &Rows, TZobrazeniUprav Mode, const QString &Title, double &Value);

// Each line of Text (CR LF, CR or LF) as one text row, for reading.
void ShowTextLinesWindow(const QString &Text, const QString &Title);

void ShowComputedIncomeValue(double Value);
void ShowComputedEconomicRent(double Value);

// Canopy coverage grades of non-forest permanent growths.
void BuildCanopyCoverageRows(TPoleUpravy &Rows);
