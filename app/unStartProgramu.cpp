#include "app/unStartProgramu.h"

#include "storage/helpers/unSystem.h"

namespace {
const QDate kDenVydani(2016, 1, 15);
// Where the user checks for a newer version.
const QString kWebProduktu = QStringLiteral("www.valmira.cz");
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
  return QStringLiteral("\rPOZOR!!! Verze programu Valmira 7.13.7 může být zastaralá, na adrese ") + kWebProduktu +
         QStringLiteral(" si ověřte, zda nebyla vydána nová verze !");
}
