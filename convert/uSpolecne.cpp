#include "convert/uSpolecne.h"

#include <algorithm>
#include <cmath>

std::uint8_t IndexVyhlasky = 0;
int DesetinnaMista = 2;

bool JeIndexVyhlasky(std::uint8_t N) { return IndexVyhlasky == N; }
bool IndexVyhlaskyPred(std::uint8_t N) { return IndexVyhlasky < N; }
bool IndexVyhlaskyPo(std::uint8_t N) { return IndexVyhlasky > N; }
bool IndexVyhlaskyPoPrvni() { return IndexVyhlasky > 1; }

namespace {

// More places than a double carries change nothing.
int Places(int Decimals) { return std::clamp(Decimals, 0, 17); }

QString Fixed(int Decimals, double Value) { return QString::number(Value, 'f', Places(Decimals)); }

} // namespace

double ZaokrouhliNa(int Decimals, double Value) {
  if (!std::isfinite(Value))
    return Value;
  return Fixed(Decimals, Value).toDouble();
}

QString SeskupTisice(const QString &Text) {
  QString s = Text;
  s.remove(QLatin1Char(' '));
  const qsizetype point = s.indexOf(QLatin1Char('.'));
  const qsizetype whole = point < 0 ? s.size() : point;
  QString out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const qsizetype left = whole - i; // digits of the integer part from here on
    if (i > 0 && i < whole && left % 3 == 0 && !(i == 1 && s[0] == QLatin1Char('-')))
      out.append(QLatin1Char(' '));
    out.append(s[i]);
  }
  return out.trimmed();
}

QString FormatujCislo(int Decimals, double Value) {
  QString s = Fixed(Decimals, Value);
  const qsizetype point = s.indexOf(QLatin1Char('.'));
  if (point >= 0)
    while (s.size() - point - 1 > 2 && s.endsWith(QLatin1Char('0')))
      s.chop(1);
  return SeskupTisice(s);
}

bool LisiSeVPresnosti(double A, double B) {
  // Beyond ten places the sums of a double's shares differ by their rounding.
  const int d = std::clamp(DesetinnaMista, 0, 10);
  const double a = ZaokrouhliNa(d, A);
  const double b = ZaokrouhliNa(d, B);
  return std::fabs(a - b) >= 9.99999999 * std::pow(10.0, -(d + 1));
}
