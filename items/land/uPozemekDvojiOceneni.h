#pragma once
// Other land and water-area land by the decrees from 441/2013 on: valued
// either as building land (the plots' grid and the indexes of building
// land) or from the average price of agricultural land (the second grid),
// as the paragraph says. Each grid keeps its rows while the other is shown.

#include "items/frames/frIndexy.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uPozemekSIndexy.h"
#include "items/land/uZemedelskaTabulka.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"

#include <QLineEdit>

#include <span>
#include <vector>

class TPozemekDvojiOceneni : public TPozemekSIndexy, public TZemedelskaTabulka {
  Q_OBJECT
public:
  TPozemekDvojiOceneni(const QString &Caption, QWidget *parent, const TNastaveni &Zemedelska);

  void ZmenaNastaveni() override;
  // The grid, base price, paragraph rows and index pages of the paragraphs
  // and the decree.
  virtual void ViditelnostKomponent() = 0;
  virtual void cbOdstavecChanged();
  virtual void btOdstavceClick() = 0;

  // The code of the chosen building-land paragraph; -1 when none.
  int OcenitPodleStavebniho() const;
  // The building-land grid is shown, not the agricultural one.
  bool StavebniZpusob() const;

  // The building-land paragraph kept while the list lacks it.
  TVolbaOdstavce NeplatnyOdstavecStavebni;

protected:
  // Kind: the item kind, for the descriptions.
  void PripravDvojiOceneni(int Druh);
  // Shows the building-land grid or the agricultural one.
  void UkazZpusob(bool Stavebni);
  // A refill of a paragraph combo keeps an unknown paragraph unchosen.
  void ObnovOdstavec(TComboBoxV &Combo, TVolbaOdstavce &Volba, void (*Vypln)(QComboBox &));
};

// The descriptor of both kinds: their common fields in the order of their
// load, the kind's own fields (Vlastni) after the paragraphs, Pozemky the
// kind's field of the building-land grid.
template <class W>
void PoleDvojihoOceneni(TDescriptorBuilder<W> &d, TFieldRef Pozemky, std::vector<TLoadItem> Vlastni) {
  using L = TPozemekSIndexyRozvrzeni;
  std::vector<TLoadItem> poradi;
  poradi.push_back(d.template Text<QLineEdit>(L::Nazev, &W::edNazev, {.CopyName = true}));
  poradi.push_back(OdstavecPozemku<W>(d, L::Odstavec, &W::cbOdstavec, &W::NeplatnyOdstavec));
  poradi.push_back(OdstavecPozemku<W>(d, L::OdstavecStavebni, &W::cbOdstavecStavebni, &W::NeplatnyOdstavecStavebni));
  for (TLoadItem &v : Vlastni)
    poradi.push_back(std::move(v));
  poradi.push_back(d.template Frame<TFormularIndexy>(&W::FormularIndexy, TFormularIndexy::MakeDescriptor()));
  poradi.push_back(Pozemky);
  poradi.push_back(MrizkaParcel<W>(d, L::Zemedelske, &W::TabZem));
  poradi.push_back(DuvodyRadku<W>(d, L::Duvody, L::kSloupecDuvodu, &W::TabZem, &W::PoleUpravyZem));
  poradi.push_back(PrvkyNaRadek<W>(d, &W::TabZem));
  poradi.push_back(TabulkaIndexuPozemku<W>(d, L::IndexVlivu, &W::IndexVlivu));
  poradi.push_back(TabulkaIndexuPozemku<W>(d, L::Komunikace, &W::Komunikace));
  poradi.push_back(d.Handler([](W &w) { w.ViditelnostKomponent(); }));
  poradi.push_back(d.template TextNumber<TEditV>(L::Podil, &W::edPodil));
  poradi.push_back(d.template TextNumber<TEditV>(L::JFC, &W::edJFC));
  poradi.push_back(DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &W::PopisPolozky));
  poradi.push_back(
      DescriptionField<W>(d, TPopisRozvrzeni::PopisPasma, TPopisRozvrzeni::PopisPasmaFotografie, &W::PopisPasma));
  d.LoadOrder(std::span<const TLoadItem>(poradi));
}
