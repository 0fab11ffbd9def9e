#pragma once
// Builds an annex table the way a window asks for it: under the decree
// Decree, with the document's decimal separator DecimalSeparator.

#include "decree/annex/uUpravy.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"

#include <functional>

inline TPoleUpravy RadkyPredpisu(int Decree, const std::function<void(TPoleUpravy &)> &Build,
                                 int DecimalSeparator = 0) {
  TDocumentState document;
  document.Decree(Decree);
  DecimalSeparatorChoice = DecimalSeparator;
  TPoleUpravy pole;
  Build(pole);
  return pole;
}
