/*
 * Shows the table of K5 coefficients and writes the chosen one into an edit field.
 */
#include "ui/helpers/uZemedelskePozemkyWidgets.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uPolohaOceneni.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

void PickLocationCoefficientK5(TEditV *Edit, bool WithOK) {
  TPoleUpravy rows;
  BuildLocationCoefficientK5Rows(rows);
  int radek = -1;
  int koef = -1;
  if (!ZobrazOknoUprav(rows, nullptr, radek, koef, zuKoeficienty, QStringLiteral("Polohový koeficient K5"), WithOK) ||
      !Edit)
    return;
  // An interval row gives its lower bound.
  const double nova = rows[std::size_t(radek)].Hodnota;
  // The question comes last, so the user sees it only when a municipality code is set, the field
  // still holds the section's K5, the new value differs and JeK5OtevreneTridy does not accept it.
  // Choosing the value already there asks nothing.
  if (CurrentSection().KodKU != 0 && FloatsEqual(Edit->Value, CurrentSection().K5) && FloatsDiffer(Edit->Value, nova) &&
      !JeK5OtevreneTridy(CurrentSection(), nova) && DeclineChangeOfRecommendedValue())
    return;
  SetEditNumber(Edit, 2, false, nova);
}
