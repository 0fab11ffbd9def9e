#pragma once
// Samples taken from listing portals and from the property register. The
// readers of those sources are online services installed by the
// application; without one, nothing is read and no sample is made.

#include "items/framework/MyForm.h"
#include "storage/helpers/unFormat.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

// The sources of a sample (the objects of the source combo).
enum : TWWWServer {
  kZdrojRegistr = 0,
  kZdrojPortalA = 1,
  kZdrojPortalB = 2,
  kZdrojPortalBSesterska = 3,
  kZdrojPortalC = 4,
};

struct TPozemekNabidky {
  QString Nazev;
  double FVymera = 0;
  double FCenaM2 = 0;
};

// One offer as a reader gives it.
struct TRealityWww {
  TWWWServer FWWWServer = -1;
  bool FZpracovaniPovoleno = false;
  QString FURL;
  QString FIdentifikace;
  double FNabidkovaCena = 0;
  TDateTime FDatumProdeje = 0;
  QString FVlastnictvi;
  QString FTypDomu;
  QString FKonstrukce;
  QString FPopisKonstrukce;
  QString FStav;
  QString FTypBytu;
  QString FTypPozemku;
  double FUzitnaPlocha = 0;
  double FZastavenaPlocha = 0;
  double FObytnaPlocha = 0;
  double FObestavenyProstor = 0;
  QVector<TPozemekNabidky> FPozemky;
  QString FPopis;
  QStringList FFotografie;
  double FNajem = 0;
  bool FOmezeniPrav = false;
  bool FDobraAdresa = false;
  bool FPolohaVCentru = false;
  bool FOdlehlaPoloha = false;
  bool FZavadyVOkoli = false;
  bool FNeatraktivniOkoli = false;
  bool FOkrajoveSidliste = false;
  QString FUzivani;
  QString FPrislusenstvi;
  QString FPolohaNaMape;
  int FPocetBytu = 0;
  int FPocetObytnychMistnosti = 0;
  int FPocetOstatnichMistnosti = 0;
  int FPocetPater = 0;
  int FUmisteniBytu = 0;
  bool FPlastovaOkna = false;
  bool FPlovouciPodlahy = false;
  bool FGarazoveStani = false;
  bool FZahradniTerasa = false;
  bool FStrezenyObjekt = false;
  QString FVoda;
  QString FKanalizace;
  QString FElektroinstalace;
  QString FPlyn;
  bool FZastavitelnyDleSZ = false;
  bool FZpracovanaUDP = false;
  bool FZastavitelnyDleUP = false;
  bool FZastaveneUzemi = false;
  bool FZastavitelneUzemi = false;
};

// Reads the page or the register entry AURL of source AServer for a property
// of kind ADruh for a sale or a rent; raises the reader's own message when it cannot. Null when
// no reader is installed or the source has none.
using TCtecNabidek = std::function<std::unique_ptr<TRealityWww>(TWWWServer AServer, const QString &AURL,
                                                                TDruhNemovitosti ADruh, TDruhAkce ADruhAkce)>;
extern TCtecNabidek CtecNabidek;

// The sources that the offers manager may save into an item: portals A, B
// and C. The sister site of B and the register are read only on request.
bool ZdrojSpravceNabidek(TWWWServer AServer);

// Reads an offer for Vlastnik: the previous offer is given up first, so
// that a reader that fails leaves none behind; a source without a reader
// leaves none either.
void NactiNabidku(std::unique_ptr<TRealityWww> &Vlastnik, TWWWServer AServer, const QString &AURL,
                  TDruhNemovitosti ADruh, TDruhAkce ADruhAkce = daProdej);
