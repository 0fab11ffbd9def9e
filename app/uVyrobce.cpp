/*
 * Assembles the producer's details from the settings with built-in defaults, and creates the
 * server access from them; nothing is cached, so a changed setting counts from the next call.
 */
#include "app/uVyrobce.h"

#include "online/unSouboryServeru.h"
#include "storage/helpers/unSystem.h"

namespace {

// Ties a settings key to the field it fills and its default, so the loop in UdajeVyrobce handles a
// new row without further code.
struct TKlic {
  const char *Klic;
  QString TUdajeVyrobce::*Pole;
  const char *Vychozi;
};
using U = TUdajeVyrobce;
// Placeholders only: nothing here names a real company.
constexpr TKlic kKlice[] = {
    {"VYROBCE_WEB", &U::Web, "www.valmira.cz"},
    {"VYROBCE_NAZEV", &U::Nazev, "(název výrobce)"},
    {"VYROBCE_ADRESA", &U::Adresa, "(ulice a číslo)|(PSČ a obec)"},
    {"VYROBCE_EMAIL", &U::Email, "(e-mail výrobce)"},
    {"VYROBCE_TELEFON", &U::Telefon, "(telefon výrobce)"},
    {"VYROBCE_KONZULTANT", &U::Konzultant, "(jméno konzultanta)"},
    {"VYROBCE_KONZULTANT_EMAIL", &U::KonzultantEmail, "(e-mail konzultanta)"},
    {"VYROBCE_KONZULTANT_MOBIL", &U::KonzultantMobil, "(mobil konzultanta)"},
    {"VYROBCE_SPOLUPRACE", &U::Spoluprace, "(jména odborných spolupracovníků)"},
    {"VYROBCE_PRAVA", &U::Prava, "© (výrobce) 1996–2016. Všechna práva vyhrazena."},
    {"VYROBCE_SERVER", &U::Server, ""},
    {"VYROBCE_SERVER_PRODUKTU", &U::ServerProduktu, ""},
};

} // namespace

TUdajeVyrobce UdajeVyrobce() {
  TUdajeVyrobce u;
  for (const TKlic &k : kKlice) {
    // The defaults hold Czech letters in UTF-8, which Latin-1 decoding would garble; the keys are
    // plain ASCII.
    const QString vychozi = QString::fromUtf8(k.Vychozi);
    try {
      u.*k.Pole = ReadSettingsString(QString::fromLatin1(k.Klic), vychozi);
    } catch (...) {
      // A failed read costs only this field; the loop goes on with the next key.
      u.*k.Pole = vychozi;
    }
    // Trimming serves the test only: a value of mere spaces yields the default, while other text
    // keeps its outer spaces.
    if ((u.*k.Pole).trimmed().isEmpty())
      u.*k.Pole = vychozi;
  }
  return u;
}

TSouboryServeru SouboryServeru() {
  const TUdajeVyrobce v = UdajeVyrobce();
  return TSouboryServeru(v.Server, v.ServerProduktu);
}

void OtevriPortaly(const QString &AObec) { SouboryServeru().OtevriPortaly(AObec); }
