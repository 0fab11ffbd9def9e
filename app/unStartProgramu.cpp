#include "app/unStartProgramu.h"

#include "app/uVyrobce.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unSystem.h"

#include <QCryptographicHash>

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

QString UpozorneniPriStartu(const QString &Instalace, const QString &Verze) {
  QStringList casti;
  for (const QString &cast : {Instalace, Verze})
    if (!cast.isEmpty())
      casti << cast;
  const QString text = casti.join(QStringLiteral("\r\n"));
  if (text.isEmpty())
    return {};
  const QString otisk = QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
  if (ReadSettingsString(QStringLiteral("UPOZORNENI"), QString()) == otisk)
    return {};
  try {
    WriteSettingsString(QStringLiteral("UPOZORNENI"), otisk);
  } catch (const Exception &) {
    // A settings file that cannot be written shows the notice again next time.
  }
  return text;
}
