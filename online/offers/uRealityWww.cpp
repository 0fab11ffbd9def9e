/*
 * Reads the sources' domains from the settings and tells from them which source a page address
 * belongs to. ZNastaveni fills the domain record that a caller can hand to ZjistiWWWServer, whose
 * table order decides when more than one domain occurs in an address.
 */
#include "online/offers/uRealityWww.h"

#include "storage/helpers/unSystem.h"

QString TRealityWww::ZjistiURLFotografie(const QString &) const { return QString(); }

TDomenyPortalu TDomenyPortalu::ZNastaveni() {
  TDomenyPortalu d;
  // Each settings key is paired with the member it fills; a key without a value leaves an empty
  // domain.
  const struct {
    const char *Klic;
    QString TDomenyPortalu::*Pole;
  } klice[] = {
      {"REGISTR_DOMENA", &TDomenyPortalu::Registr},  {"PORTAL_A_DOMENA", &TDomenyPortalu::PortalA},
      {"PORTAL_B_DOMENA", &TDomenyPortalu::PortalB}, {"PORTAL_B_SESTRA_DOMENA", &TDomenyPortalu::PortalBSesterska},
      {"PORTAL_C_DOMENA", &TDomenyPortalu::PortalC}, {"PORTAL_C_STARY_HOST", &TDomenyPortalu::PortalCStary},
      {"PORTAL_D_DOMENA", &TDomenyPortalu::PortalD},
  };
  const TSettingsFile nastaveni;
  for (const auto &k : klice)
    d.*k.Pole = nastaveni.ReadString(QString::fromLatin1(k.Klic), QString()).trimmed();
  return d;
}

TWWWServer ZjistiWWWServer(const QString &AURL, const TDomenyPortalu &Domeny) {
  const struct {
    const QString &Domena;
    TWWWServer Server;
  } poradi[] = {
      {Domeny.Registr, kZdrojRegistr},          {Domeny.PortalA, kZdrojPortalA}, {Domeny.PortalB, kZdrojPortalB},
      {Domeny.PortalBSesterska, kZdrojPortalB}, {Domeny.PortalD, kZdrojPortalD}, {Domeny.PortalC, kZdrojPortalC},
      {Domeny.PortalCStary, kZdrojPortalC},
  };
  // An empty domain must be skipped: contains() finds an empty text in any address, so an unset
  // source would claim them all.
  for (const auto &z : poradi)
    if (!z.Domena.isEmpty() && AURL.contains(z.Domena, Qt::CaseInsensitive))
      return z.Server;
  return kZdrojNeznamy;
}

void TNabidkyWWWReality::NastavURL(const QString &AURL) {
  FURL.append(AURL);
  FPocetNabidek = 1;
  FURLDalsiStrankaVyberu.clear();
}
