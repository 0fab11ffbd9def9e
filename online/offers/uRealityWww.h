#pragma once
// One real-estate offer as a listing portal's page or the property register
// gives it, and where an offer page comes from. The record is filled when
// its reader's constructor returns; the market windows copy it into a
// sample. The hosts of the sources are settings, never written in here.

#include "online/offers/unKodovani.h"
#include "storage/helpers/unNabidky.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One land plot of an offer: Nazev names its kind.
struct TPozemekNabidky {
  QString Nazev;
  double FVymera = 0;
  double FCenaM2 = 0; // 0 when the source gives none
};

struct TRealityWww {
  virtual ~TRealityWww() = default;

  // The address of the photo the browser shows at the moment on the offer
  // page whose document is AHtml; empty when none is found.
  virtual QString ZjistiURLFotografie(const QString &AHtml) const;

  bool FZpracovaniPovoleno = false; // the portal permitted the processing
  QString FURL;                     // the page's address; for the register the property ID
  TKodovani FKodovani = koUnicode;
  bool FDOM = false; // read through the browser's document, not the raw source
  QString FWwwData;
  double FNabidkovaCena = 0; // CZK; the monthly rent of a rent offer of the register
  QString FVlastnictvi;
  QString FKonstrukce;
  QString FTypDomu;
  double FNajem = 0;
  bool FOdlehlaPoloha = false;
  bool FNeatraktivniOkoli = false;
  bool FZavadyVOkoli = false;
  bool FOmezeniPrav = false;
  bool FPolohaVCentru = false;
  bool FDobraAdresa = false;
  QString FPopisKonstrukce;
  QString FUzivani;
  QString FStav;
  int FPocetObytnychMistnosti = 0;
  double FZastavenaPlocha = 0;
  int FPocetBytu = 0; // for flats of the register, the storeys of the flat
  QString FPrislusenstvi;
  double FUzitnaPlocha = 0;
  QString FPopis;
  QVector<TPozemekNabidky> FPozemky;
  int FPocetPater = 0;
  QString FPolohaNaMape;
  QStringList FFotografie;
  int FPocetOstatnichMistnosti = 0;
  double FObestavenyProstor = 0;
  double FObytnaPlocha = 0;
  QString FIdentifikace; // the source's name and the offer's number
  QString FTypPozemku;
  QString FElektroinstalace;
  QString FKanalizace;
  QString FPlyn;
  QString FVoda;
  bool FZastavitelnyDleSZ = false;
  bool FZpracovanaUDP = false;
  bool FZastavitelnyDleUP = false;
  bool FZastaveneUzemi = false;
  bool FZastavitelneUzemi = false;
  QString FTypBytu;
  int FUmisteniBytu = 0;
  bool FOkrajoveSidliste = false;
  bool FStrezenyObjekt = false;
  bool FPlovouciPodlahy = false;
  bool FGarazoveStani = false;
  bool FPlastovaOkna = false;
  bool FZahradniTerasa = false;
  double FDatumProdeje = 0; // days; the time 00:00:01 marks a date without its day
  TWWWServer FWWWServer = kZdrojNeznamy;
};

// The domains of the sources (as "portal.cz", without "www."), from the
// settings; an empty one is never recognised.
struct TDomenyPortalu {
  QString Registr;
  QString PortalA;
  QString PortalB;
  QString PortalBSesterska;
  QString PortalC;
  // The host of portal C's older site, whose pages its own reader reads.
  QString PortalCStary;
  QString PortalD;

  // The keys REGISTR_DOMENA, PORTAL_A_DOMENA, PORTAL_B_DOMENA,
  // PORTAL_B_SESTRA_DOMENA, PORTAL_C_DOMENA, PORTAL_C_STARY_HOST and
  // PORTAL_D_DOMENA of the settings file; a file that cannot be read gives none.
  static TDomenyPortalu ZNastaveni();
};

// The source of a page address, case ignored: portal C's domain is part of
// the others' and is tried last. -1 when none matches.
TWWWServer ZjistiWWWServer(const QString &AURL, const TDomenyPortalu &Domeny);

// The result pages of a portal search. No portal has one yet.
class TNabidkyWWWReality {
public:
  virtual ~TNabidkyWWWReality() = default;
  virtual bool DalsiStrankaVyberu() = 0;
  void NastavURL(const QString &AURL);

  static TWWWServer ZjistiWWWServer(const QString &AURL, const TDomenyPortalu &Domeny) {
    return ::ZjistiWWWServer(AURL, Domeny);
  }
  TWWWServer WWWServer() const { return FWWWServer; }
  int PocetNabidek() const { return FPocetNabidek; }
  const QStringList &URL() const { return FURL; }

  QString FWwwData;
  QString FURLDalsiStrankaVyberu;
  TWWWServer FWWWServer = kZdrojNeznamy;
  QStringList FURL;
  int FPocetNabidek = 0;
};
