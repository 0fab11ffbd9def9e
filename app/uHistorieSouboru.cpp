/*
 * Keeps the list of recent documents in numbered settings keys, rewriting all of them on each
 * addition.
 */
#include "app/uHistorieSouboru.h"

#include "storage/helpers/unSystem.h"

namespace {
QString Klic(int I) { return QStringLiteral("SOUBOR%1").arg(I); }
} // namespace

QStringList NactiHistorii() {
  QStringList soubory;
  for (int i = 0; i < kPocetHistorie; ++i) {
    const QString soubor = ReadSettingsString(Klic(i), QString());
    if (!soubor.isEmpty())
      soubory.append(soubor);
  }
  return soubory;
}

void PridejDoHistorie(const QString &Soubor) {
  QStringList soubory{Soubor};
  for (const QString &s : NactiHistorii())
    if (s.compare(Soubor, Qt::CaseInsensitive) != 0 && soubory.size() < kPocetHistorie)
      soubory.append(s);
  // Past the end of the list value(i) gives an empty string, so unused keys are blanked and
  // NactiHistorii skips them.
  for (int i = 0; i < kPocetHistorie; ++i)
    WriteSettingsString(Klic(i), soubory.value(i));
}
