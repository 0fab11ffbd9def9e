/*
 * Fills the global hooks CtecNabidek and SluzbyNabidek with lambdas, through which their callers
 * reach the page source, the address dialog, the offers manager and the photo download. An offer
 * read goes from the hook to NactiNabidkuPortalu, which takes the page and the permission file
 * from the two functions passed along.
 */
#include "online/manager/uCtecPortalu.h"

#include "items/market/uNabidkyVzorku.h"
#include "online/manager/fmSpravceNabidek.h"
#include "online/manager/fmURL.h"
#include "online/manager/uZdrojStranek.h"
#include "online/offers/uRealityPortaly.h"
#include "online/unFotografieNabidky.h"

#include <QApplication>

void InstalujCtecPortalu(IZdrojStranek *Zdroj, std::function<QByteArray(const QString &ACesta)> StahniZeServeru) {
  // Holds the bare Zdroj pointer, so the page source must outlive the hook. The server argument is
  // ignored; the address decides.
  CtecNabidek = [Zdroj, StahniZeServeru](TWWWServer, const QString &AURL, TDruhNemovitosti ADruh,
                                         TDruhAkce) -> std::unique_ptr<TRealityWww> {
    TZdrojeNabidky zdroje;
    zdroje.NactiStranku = [Zdroj](const QString &AAdresa, TKodovani AKodovani, bool APouzitDOM) {
      TOknoStranky okno;
      return Zdroj->NactiZProhlizece(AAdresa, AKodovani, APouzitDOM, false, okno);
    };
    zdroje.StahniZeServeru = StahniZeServeru;
    return NactiNabidkuPortalu(AURL, ADruh, true, zdroje, TDomenyPortalu::ZNastaveni());
  };
}

void InstalujSluzbyNabidek() {
  SluzbyNabidek.ZadejAdresu = [](TWWWServer AServer, QString &AURL) {
    TVzorekURL dialog(QApplication::activeWindow());
    return dialog.Zobrazit(AServer, AURL);
  };
  SluzbyNabidek.PropojURL = [](const QString &AURL) {
    // Without a manager the request is dropped silently.
    if (!SpravceNabidek)
      return;
    SpravceNabidek->ZobrazSpravce();
    SpravceNabidek->PropojURL(AURL);
  };
  SluzbyNabidek.PriradObrazky = [](TPopis *APopis, const QStringList &AAdresy, bool APridavat) {
    PriradObrazky(APopis, AAdresy, APridavat, ZdrojFotografiiProgramu());
  };
}
