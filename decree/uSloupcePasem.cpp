/*
 * Appends the rows of band tables to a builder and words the error raised when such a table lacks
 * values. A row with missing cells is still appended, and its number goes into a list the caller
 * supplies, so one exception can name several characteristics at once.
 */
#include "decree/uSloupcePasem.h"

#include <QStringList>

int AddKindRow(TStavitelPasem &Stavitel, const char *Nazev, std::span<const char *const> Druhy,
               const THodnotyPor &Hodnoty) {
  QStringList pasma;
  for (const char *d : Druhy)
    pasma.append(QString::fromUtf8(d));
  return Stavitel.AddBandRow(1, QString::fromUtf8(Nazev), pasma.join(QStringLiteral("\r\n")), Hodnoty, NoBandLimits(),
                             true);
}

int AddKindColumnRow(TStavitelPasem &Stavitel, const TZnakDruhu &Znak, int Sloupec, const char *Pasma,
                     QList<int> &Chybejici) {
  const QString pasma = QString::fromUtf8(Pasma);
  // Separators are counted, so "a\r\nb" gives 2 bands and an empty text still gives 1.
  const int pocet = int(pasma.count(QStringLiteral("\r\n"))) + 1;
  const int cislo = Stavitel.NextBandNumber();
  THodnotyPor hodnoty{};
  TMeze meze{};
  bool chybi = false;
  for (int i = 0; i < pocet && i < kPocetPasem; ++i) {
    const TBunkaPasma &b = Znak.Hodnoty[i][Sloupec];
    if (IsMissingBandValue(b.Hodnota)) {
      // The band keeps the zeros set above, so NaN never reaches the builder.
      chybi = true;
      continue;
    }
    hodnoty[std::size_t(i)] = b.Hodnota;
    // The flag is false when Min equals Max, as in a plain number, where both are 0.
    meze[std::size_t(i)] = TMinMax{b.Min != b.Max, b.Min, b.Max};
  }
  if (chybi)
    Chybejici.append(cislo);
  return Stavitel.AddBandRow(cislo, QString::fromUtf8(Znak.Nazev), pasma, hodnoty, meze, true);
}

namespace {

QString MissingValuesMessage(const QString &tabulka, const QString &druh, const QString &pramen,
                             const QList<int> &znaky) {
  QStringList cisla;
  for (int z : znaky)
    cisla.append(QString::number(z));
  // Taking the last number out lets 2, 5, 7 read "2, 5 a 7"; a list left empty by it selects the
  // singular word below.
  const QString posledni = cisla.isEmpty() ? QString() : cisla.takeLast();
  const QString seznam =
      cisla.isEmpty() ? posledni : cisla.join(QStringLiteral(", ")) + QStringLiteral(" a ") + posledni;
  return QStringLiteral("Hodnoty kvalitativních pásem ") +
         (cisla.isEmpty() ? QStringLiteral("znaku ") : QStringLiteral("znaků ")) + seznam + QLatin1Char(' ') + tabulka +
         QStringLiteral(" pro druh hlavní stavby \"") + druh + QStringLiteral("\" (") + pramen +
         QStringLiteral(") nejsou v programu k dispozici !");
}

} // namespace

EMissingBandValues::EMissingBandValues(const QString &Tabulka, const QString &Druh, const QString &Pramen,
                                       const QList<int> &Znaky)
    : Exception(MissingValuesMessage(Tabulka, Druh, Pramen, Znaky)), FZnaky(Znaky) {}
