#pragma once
// What the windows of the small structures priced without a construction
// table (the well and the cemetery structure) keep alike: the lower group
// of coefficients with its own Ki edit, the completion degree, the index
// and band pages, and the fields of these controls in the item table.

#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uMaleObjektyRozvrzeni.h"
#include "persistence/uPolePopisu.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TChybejiciData;
class TEditV;
class TKiBox;
class TPopis;

class TOknoMalehoObjektu : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  TOknoMalehoObjektu(const QString &Caption, QWidget *parent = nullptr);

  QWidget *tsIndexy = nullptr;
  QWidget *tsPopisPasma = nullptr;
  TFormularIndexy *FormularIndexy = nullptr;
  TPopis *PopisPasma = nullptr;

  QGroupBox *gbKoeficienty = nullptr;
  // The window's own Ki edit, or the Ki box with the decree's Ki list.
  TKiBox *KiBox = nullptr;
  QLabel *laKi = nullptr;
  TEditV *edKi = nullptr;
  // Names the Ki file when it cannot be read; Ki is then typed in.
  TChybejiciData *ChybejiciData = nullptr;
  QLabel *laK5 = nullptr;
  TEditV *edPoloha = nullptr;
  QToolButton *btPoloha = nullptr;
  TEditV *edPodil = nullptr;
  QCheckBox *cbZaklady = nullptr;
  QCheckBox *cbRadon = nullptr;
  QCheckBox *cbNedokoncena = nullptr;
  QLabel *laStupen = nullptr;
  TEditV *edStupen = nullptr;
  QLabel *laStupenProcent = nullptr;
  TKpBox *KpBox = nullptr;
  QPushButton *btTechZarizeni = nullptr;
  TMoralniOpotrebeni *MoralniOpotrebeni = nullptr;
  TFormularStari *FormularStari = nullptr;

  enum : int { kStrankaIndexy = 2, kStrankaPopisPasma = 3 };

  // edKi := the Ki of the classification Kod, 3 decimals; blank, with the
  // file named in the strip, when the Ki file cannot be read.
  void NastavKiKodu(const QString &Kod);
  void cbNedokoncenaClick();
  void cbRadonClick();
  void cbZakladyClick();
  void btPolohaClick();
  void btTechZarizeniClick();
  void FormularIndexycbPouzitOdkazyClick();
  // "Názvy pásem" of the band description's menu.
  void meNazvyPasemClick();

protected:
  // The rows of the lower group gbKoeficienty: the window's own Ki edit, or
  // the Ki box.
  void VytvorKoeficienty(bool VlastniKi);
  // The initial values of the group for item kind Kind: the main-building
  // kind HlavniStavba of the location index (with no recommended index when
  // BezDoporuceni), Ki of the classification KodKi in the own edit, the
  // total life Celkova.
  void InitKoeficienty(int Kind, int HlavniStavba, const QString &KodKi, int Celkova, bool BezDoporuceni);
  // The visibility by the decree in force that the windows share.
  void ZmenaVyhlaskyKoeficienty();

  // The shared fields of an item table, for the descriptors of the windows;
  // each binds its own Ki, Kp and K5.
  struct TPoleKoeficientu {
    TFieldRef Podil, Radon, Nedokoncena, Stupen, Popis, PopisPasma;
    TStepGroup Stari, Moralni, Indexy;
  };
  template <class W> static TPoleKoeficientu PoleKoeficientu(TDescriptorBuilder<W> &d) {
    using L = TMalyObjektRozvrzeni;
    TPoleKoeficientu p;
    p.Stari = d.Frame(static_cast<TFormularStari * W::*>(&W::FormularStari), TFormularStari::MakeDescriptor());
    p.Podil = d.template TextNumber<TEditV>(L::Podil, &W::edPodil);
    p.Radon = d.template Checked<QCheckBox>(L::Radon, &W::cbRadon);
    p.Nedokoncena = d.template Checked<QCheckBox>(L::Nedokoncena, &W::cbNedokoncena);
    p.Stupen = d.template TextNumber<TEditV>(L::Stupen, &W::edStupen);
    p.Moralni =
        d.Frame(static_cast<TMoralniOpotrebeni * W::*>(&W::MoralniOpotrebeni), TMoralniOpotrebeni::MakeDescriptor());
    p.Popis = DescriptionField<W>(d, L::Popis, L::PopisFotografie, &W::PopisPolozky);
    p.Indexy = d.Frame(static_cast<TFormularIndexy * W::*>(&W::FormularIndexy), TFormularIndexy::MakeDescriptor());
    p.PopisPasma = DescriptionField<W>(d, L::PopisPasma, L::PopisPasmaFotografie, &W::PopisPasma);
    d.KeptByDialog(L::Technologie);
    return p;
  }

private:
  void ViditelnostPopisuPasem();
};
