#include "decree/uNazvyObci.h"

namespace {

QString Normalized(const QString &name) {
  QString s = name;
  s.remove(QLatin1Char(' '));
  return s.toUpper();
}

} // namespace

bool SameNameIgnoringBlanks(const QString &A, const QString &B) { return Normalized(A) == Normalized(B); }
