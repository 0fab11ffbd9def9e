/*
 * Puts the printed band texts of a decree into the rows of a comparison table, replacing just
 * those bands that still hold their bare numeral.
 */
#include "decree/uZneniPasem.h"

#include <QStringList>

void FillBandWording(TPolePorovnavaci &Pole, std::span<const TZneniZnaku> Zneni, std::initializer_list<int> Pozice) {
  Q_ASSERT(Pozice.size() == Zneni.size());
  std::size_t i = 0;
  for (int pozice : Pozice) {
    // The index moves on before any skip, so a characteristic at position -1 does not shift the
    // wording of those after it.
    const TZneniZnaku &z = Zneni[i++];
    if (pozice < 0 || std::size_t(pozice) >= Pole.TabPorovnavaci.size())
      continue;
    TTabPorovnavaciRadek &r = Pole.TabPorovnavaci[std::size_t(pozice)];
    QStringList pasma = r.PopisPasma.split(QStringLiteral("\r\n"));
    const QStringList zneni = QString::fromUtf8(z.Pasma).split(QStringLiteral("\r\n"));
    Q_ASSERT(pasma.size() == zneni.size());
    if (pasma.size() != zneni.size())
      continue;
    for (int b = 0; b < pasma.size(); ++b)
      if (pasma[b] == BandNumeral(b) + QLatin1Char('.'))
        pasma[b] = zneni[b];
    r.PopisPasma = pasma.join(QStringLiteral("\r\n"));
  }
}
