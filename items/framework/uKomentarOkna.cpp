/*
 * Hands a comment to the installed editor and reports whether there was one.
 */
#include "items/framework/uKomentarOkna.h"

std::function<void(QString &AText, const QString &ATitulek)> EditorKomentare;

bool ZobrazKomentar(QString &AText, const QString &ATitulek) {
  if (!EditorKomentare)
    return false;
  EditorKomentare(AText, ATitulek);
  return true;
}
