#pragma once
// What the guideline value's building (kind 1067) and unit (kind 1068)
// windows share: the name, share and age, the region and location the
// section's municipality recommends with the question before leaving them,
// the description of the bands, and the page of the plot: its data entered
// here (base price, area, coefficients or the price map) or taken from
// another building or unit of the section.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/land/uPoleTabulkyPozemku.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "persistence/uPolePopisu.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TPopis;
class TRadkyFormulare;
class TTabulkaPorovnavaci;

class TOknoSH : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  void ZmenaNastaveni() override;
  // The pages and fields by what the window holds.
  virtual void ViditelnostKomponent() = 0;
  // Sender null: the load or the recommendation, which ask nothing.
  void cbPolohaAChange(QObject *Sender);
  void cbPolohaBChange(QObject *Sender);
  void cbFunkcniCelekChange();
  // Offers the other buildings and units of the section; warns when the
  // item the plot was taken from is gone.
  void NaplnFunkcniCelek(bool Varovat);
  // "Názvy pásem" of the bands' description.
  virtual void meNazvyPasemClick() = 0;
  // The strip of the missing unit value follows the place (and the kind).
  virtual void ZmenaPolohy() = 0;
  // The strip of missing values follows the coefficients' kind.
  void ZmenaKoeficientu() override;

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QGroupBox *GroupBox3;
  TEditV *edPodil;
  TComboBoxV *cbPolohaA;
  TComboBoxV *cbPolohaB;
  // Shown when the section's municipality gave no recommended location.
  QLabel *laBezDoporuceni;
  // Names the unit value the program lacks for the chosen place.
  TChybejiciData *ChybejiciCena;
  TEditV *edStari;
  QWidget *tsPopisPasem = nullptr;
  TPopis *PopisPasma = nullptr;
  QWidget *tsPozemek = nullptr;
  QWidget *paPrislusenstvi = nullptr;
  QCheckBox *cbPouzitOdkazy = nullptr;
  TComboBoxV *cbFunkcniCelek = nullptr;
  QWidget *paPozemek = nullptr;
  QLabel *laZC = nullptr;
  TEditV *edZC = nullptr;
  QLabel *laZC2 = nullptr;
  QPushButton *btZCStavebniho = nullptr;
  QLabel *laJFC = nullptr;
  TEditV *edJFC = nullptr;
  QLabel *laJFC2 = nullptr;
  QCheckBox *cbCenovaMapa = nullptr;
  TEditV *edZCCenovaMapa = nullptr;
  QWidget *paKoeficienty = nullptr;
  TTabulkaPorovnavaci *Koeficienty = nullptr;
  QCheckBox *cbNezastaveny = nullptr;
  TChybejiciData *ChybejiciHodnoty = nullptr;

  // The region and location the system recommended; -1 for none.
  int PolohaAItemIndex = -1;
  int PolohaBItemIndex = -1;

protected:
  TOknoSH(const QString &Titulek, QWidget *parent);
  bool NezastavenyPozemek() const override;

  // The rows of the name, the place and the strip asking to choose it; the
  // window puts ChybejiciCena below its own fields.
  void RadkyPolohy(TRadkyFormulare &Radky);
  // The page of the band descriptions and then that of the plot, after the
  // pages made so far.
  void VytvorPopisPasem();
  void VytvorPozemek(const char *Name, const QString &Titulek);
  // The descriptions of Druh, the age, the share and the plot's fields as a
  // new item has them.
  void PripravPopisy(int Druh);
  void PripravPozemek();
  // Shows or hides the plot's fields by its check boxes.
  void ViditelnostPozemku();
  // The location list of the chosen region.
  virtual void NaplnPolohy() = 0;
  // Selects the place of the section's municipality and remembers it.
  void DoporucPolohu();
};

// The guideline building's and unit's fields, registered in the order of
// their store in three runs around the window's own; W derives from TOknoSH.
template <class W> struct TPoleSH {
  TFieldRef Nazev, PolohaA;
  TStepGroup Polohy;
  TFieldRef PolohaB, Stari, Podil, Popis, PopisPasma, Koeficienty, Vymera, Mapa, CenaMapy, Nezastaveny, Odkazy, Celek;
  TStepGroup Viditelnost;
};

namespace okno_sh_detail {
void UlozPolohuA(TOknoSH &Okno);
void NactiPolohuA(TOknoSH &Okno);
void VzorPolohyA(TOknoSH &Okno);
void UlozFunkcniCelek(TOknoSH &Okno);
void NactiFunkcniCelek(TOknoSH &Okno);
} // namespace okno_sh_detail

template <class W> void PoleSHNazev(TDescriptorBuilder<W> &d, TPoleSH<W> &p) {
  p.Nazev = d.Text(TStavbaSHRozvrzeni::Nazev, Clen<W>(&TOknoSH::edNazev), {.CopyName = true});
}

// The region, location and age.
template <class W> void PoleSHPoloha(TDescriptorBuilder<W> &d, TPoleSH<W> &p) {
  using L = TStavbaSHRozvrzeni;
  namespace o = okno_sh_detail;
  // The region's sample takes its own location list along.
  p.PolohaA = d.Custom(
      L::PolohaA, [](W &w) { o::UlozPolohuA(w); }, [](W &w, const TLoadContext &) { o::NactiPolohuA(w); },
      [](W &w) { o::VzorPolohyA(w); }, [](W &w) { return QList<QObject *>{w.cbPolohaA}; });
  p.Polohy = d.Handler([](W &w) { w.cbPolohaAChange(nullptr); });
  p.PolohaB = d.TextIndex(L::PolohaB, Clen<W>(&TOknoSH::cbPolohaB));
  p.Stari = d.TextNumber(L::Stari, Clen<W>(&TOknoSH::edStari));
}

template <class W> void PoleSHPodil(TDescriptorBuilder<W> &d, TPoleSH<W> &p) {
  p.Podil = d.TextNumber(TStavbaSHRozvrzeni::Podil, Clen<W>(&TOknoSH::edPodil));
}

// The descriptions and the plot, and the handlers that end the load.
template <class W> void PoleSHPozemek(TDescriptorBuilder<W> &d, TPoleSH<W> &p) {
  using L = TStavbaSHRozvrzeni;
  using U = TUrbanizovanyRozvrzeni;
  namespace o = okno_sh_detail;
  p.Popis = DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                Clen<W>(&TOknoPolozkyOceneni::PopisPolozky));
  p.PopisPasma = DescriptionField<W>(d, TPopisRozvrzeni::PopisPasma, TPopisRozvrzeni::PopisPasmaFotografie,
                                     Clen<W>(&TOknoSH::PopisPasma));
  p.Odkazy = d.Checked(L::PouzitOdkazy, Clen<W>(&TOknoSH::cbPouzitOdkazy));
  p.CenaMapy = d.TextNumber(L::ZCCenovaMapa, Clen<W>(&TOknoSH::edZCCenovaMapa));
  p.Celek = d.Custom(
      L::FunkcniCelek, [](W &w) { o::UlozFunkcniCelek(w); },
      [](W &w, const TLoadContext &) { o::NactiFunkcniCelek(w); },
      // A window alone in its document has no other item to refer to.
      [](W &w) { w.NaplnFunkcniCelek(false); }, [](W &w) { return QList<QObject *>{w.cbFunkcniCelek}; });
  p.Koeficienty = KoeficientyField<W>(d, Clen<W>(&TOknoSH::Koeficienty));
  p.Vymera = d.TextNumber(U::VymeraCelku, Clen<W>(&TOknoSH::edJFC));
  p.Mapa = d.Checked(L::CenovaMapa, Clen<W>(&TOknoSH::cbCenovaMapa));
  p.Nezastaveny = d.Checked(U::Nezastaveny, Clen<W>(&TOknoSH::cbNezastaveny));
  p.Viditelnost = d.Handler([](W &w) {
    w.ViditelnostKomponent();
    w.ZmenaPolohy();
  });
}
