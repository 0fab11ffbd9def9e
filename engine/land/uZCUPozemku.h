#pragma once
// The adjusted base price of land per m2, ZCU, from the base price ZC by the
// formula of the building-land paragraph the user chose (the paragraph code
// of uPozemkyPravidla): ZC times the adjustment coefficients KU1 and KU2,
// the price-change coefficient Ki, the saleability coefficient Kp and a
// fixed factor of the paragraph, with the minimum and maximum prices of the
// decree period and the fixed prices of the oldest decrees. Each call writes
// its part of the report (formula with its legal reference, coefficient
// lines, computation, notes on the limits) and returns ZCU; the writers of
// land items call it once per parcel and multiply by the area themselves.
//
// A coefficient that reads negative (an empty cell is stored as -1) is taken
// as missing: the item is warned about and the coefficient is left out
// (counted as 1) instead of pricing the land negative.

#include <QByteArray>
#include <QString>

struct TDataOddilu;

// Official valuation. MinimumSubsection counts only under decree 540/2002
// (3: 5 % of ZC, 4: 3 % of ZC); EnteredMinimum is the item's own minimum
// price for one paragraph of decree 393/1991. Returns 0 and writes nothing
// for a code the decree period does not know.
double ZapisZCUPozemku(int Code, const QString &Caption, int MinimumSubsection, double EnteredMinimum, double ZC,
                       double KU1, double KU2, double KiIn, double KpIn, const QString &KpText, double KpAdjust,
                       const QByteArray &KpJustification, bool ApplyMinimum, const TDataOddilu &Section);

// The same under a state-property regime (article 32 of the procedures):
// codes 16 and 0 to 5; the procedures set no minimum price.
double WriteLandUnitPriceStateProperty(int Code, const QString &Caption, int MinimumSubsection, double ZC, double KU1,
                                       double KU2, double KiIn, double KpIn, const QString &KpText, double KpAdjust,
                                       const QByteArray &KpJustification, bool ApplyMinimum,
                                       const TDataOddilu &Section);

// The minimum price per m2 of the section's decree (0 for none).
double MinimumLandUnitPrice(int MinimumSubsection, double ZC, const TDataOddilu &Section);
