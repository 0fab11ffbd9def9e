/*
 * Passes the text to the installed window, or leaves it untouched without one.
 */
#include "items/framework/uKomentarOkno.h"

std::function<void(QWidget *Parent, QString &AText, const QString &ATitulek)> KomentarOkno;

void ZobrazKomentar(QWidget *Parent, QString &AText, const QString &ATitulek) {
  if (KomentarOkno)
    KomentarOkno(Parent, AText, ATitulek);
}
