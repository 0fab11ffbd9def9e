#include "app/unStartProgramu.h"

#include "app/uVyrobce.h"
#include "storage/helpers/unSystem.h"

namespace {
const QDate kDenVydani(2016, 1, 15);
} // namespace

QDate TerminKontrolyVerze(const QDate &Fixed) {
  bool ok = false;
  int serial = ReadSettingsString(QStringLiteral("AKTKONTROLA"), QString()).trimmed().toInt(&ok);
  if (!ok)
    serial = 0;
  const QDate termin = QDate(1899, 12, 30).addDays(qint64(serial) + 30);
  return termin >= Fixed ? termin : Fixed;
}

QString VarovaniZastaraleVerze(const QDate &Today) {
  if (Today <= TerminKontrolyVerze(kDenVydani))
    return {};
  return QStringLiteral("\rPOZOR!!! Verze programu Valmira 7.13.7 může být zastaralá, na adrese ") +
         UdajeVyrobce().Web + QStringLiteral(" si ověřte, zda nebyla vydána nová verze !");
}
