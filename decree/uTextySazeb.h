#pragma once
// The decree's rate texts that two item windows of the oldest regulations
// show for the user to read before typing the price in: the flat prices by
// category, the surcharge sentence of flats and the yearly compensations for
// the temporary use of land. Lines end in CR LF, none after the last one; the
// amounts carry the currency word of the decree in force (of the loaded
// section, or of Section).

#include <QString>

struct TDataOddilu;

// The titles of the information windows that show these texts.
extern const char *const kFlatPricesTitle;
extern const char *const kFlatSurchargeTitle;
extern const char *const kTemporaryUseCompensationTitle;

void BuildFlatCategoryPriceText(const TDataOddilu &Section, QString &Text);
void FlatSurchargeLocationText(QString &Text);
// The wording of 393/1991 and 110/1992, or the later rent wording under any
// other decree.
void BuildTemporaryUseCompensationText(const TDataOddilu &Section, QString &Text);
