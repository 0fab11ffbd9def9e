#pragma once
// The readers of the listing portals' offer pages: each fills an offer
// record from the page's fixed markers, by the kind of property the window
// values. A marker missing from a page is no failure: its field gets
// "neuvedeno", 0 or an empty text. A page that shows the portal's sign of a
// missing offer raises ENabidkaNeexistuje.

#include "online/offers/uRealityWww.h"
#include "storage/engine/unErrors.h"

#include <functional>
#include <memory>

// The page shows no offer (any more).
class ENabidkaNeexistuje : public Exception {
public:
  ENabidkaNeexistuje();
};

// A blank page address.
class ENeplatnaAdresa : public Exception {
public:
  ENeplatnaAdresa();
};

class TRealityPortalA : public TRealityWww {
public:
  static constexpr const char *kSouborPovoleni = "portala.txt";
  static constexpr TKodovani kKodovani = koUTF8;
  static constexpr bool kDOM = true;
  TRealityPortalA(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh, const TDomenyPortalu &Domeny);
  QString ZjistiURLFotografie(const QString &AHtml) const override;
};

// Portal B and its sister site.
class TRealityPortalB : public TRealityWww {
public:
  static constexpr const char *kSouborPovoleni = "portalb.txt";
  static constexpr TKodovani kKodovani = koWin1250;
  static constexpr bool kDOM = false;
  TRealityPortalB(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh, const TDomenyPortalu &Domeny);
  QString ZjistiURLFotografie(const QString &AHtml) const override;
  // The site named in the identification: the address up to ".cz" and one
  // character more, or "www." and the domain of B or of its sister.
  static QString NazevServeru(const QString &AURL, const TDomenyPortalu &Domeny);
};

// Portal C's older site.
class TRealityPortalCOld : public TRealityWww {
public:
  static constexpr const char *kSouborPovoleni = "portalc.txt";
  static constexpr TKodovani kKodovani = koWin1250;
  static constexpr bool kDOM = false;
  TRealityPortalCOld(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh, const TDomenyPortalu &Domeny);
};

class TRealityPortalC : public TRealityWww {
public:
  static constexpr const char *kSouborPovoleni = "portalc.txt";
  static constexpr TKodovani kKodovani = koUTF8;
  static constexpr bool kDOM = false;
  TRealityPortalC(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh, const TDomenyPortalu &Domeny);
  QString ZjistiURLFotografie(const QString &AHtml) const override;
};

// How a page address is read: the reader of its portal, the encoding and
// the way its page is taken from the browser, and its permission file.
struct TCtenarPortalu {
  TWWWServer Server = kZdrojNeznamy;
  TKodovani Kodovani = koUnicode;
  bool DOM = false;
  QString SouborPovoleni;
  std::function<std::unique_ptr<TRealityWww>(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh)> Vytvor;
};
// The reader of an address; none (no Vytvor) for the register, portal D and
// addresses of no known source.
TCtenarPortalu CtenarPortalu(const QString &AURL, const TDomenyPortalu &Domeny);

// The offer of a page the browser shows: null when the address is no offer
// page of a portal that has a reader. Raises ENeplatnaAdresa for a blank
// address and ENabidkaNeexistuje for a page without an offer.
std::unique_ptr<TRealityWww> NabidkaZeStranky(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh,
                                              const TDomenyPortalu &Domeny);

// What reading an offer needs from outside.
struct TZdrojeNabidky {
  // The page of AURL as text in AKodovani, through the browser's document
  // when ADOM; raises when it cannot.
  std::function<QString(const QString &AURL, TKodovani AKodovani, bool ADOM)> NactiStranku;
  // The bytes of a path of the maker's server ("/valmira/portaly/..."); raises when it cannot.
  std::function<QByteArray(const QString &ACesta)> StahniZeServeru;
};

// The whole reading of an offer page: the address checked, the portal's
// permission asked (when AZobrazitVarovani), the page read and parsed.
// Null for an address of no portal with a reader; raises "Data nebyla
// přenesena !" when the permission is refused.
std::unique_ptr<TRealityWww> NactiNabidkuPortalu(const QString &AURL, TDruhNemovitosti ADruh, bool AZobrazitVarovani,
                                                 const TZdrojeNabidky &Zdroje, const TDomenyPortalu &Domeny);
