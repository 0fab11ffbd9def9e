/*
 * Sets up the window of land under water, whose chosen paragraph decides which further controls
 * and index pages are visible. A change of decree refreshes the paragraphs first, then the index
 * tables and last the visibility, because the visibility is derived from the paragraph then
 * chosen. For the building-land paragraph a second combo refines the choice of index pages.
 */
#include "items/land/uVodniPlocha.h"

#include "decree/annex/uOstatniPozemky.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uUpravyRadku.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uOdstavceDruhuPozemkuWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QLabel>
#include <QToolButton>

namespace {

using L = TVodniPlochaRozvrzeni;

// The paragraph that values the land as a building plot by the paragraph
// of a water work.
constexpr int kOdstavecStavebni = 2;
// The paragraph of the average agricultural price.
constexpr int kOdstavecZemedelsky = 6;
// The kind of main building of the location index of a water work.
constexpr int kVariantaVodniDilo = 8;

} // namespace

TVodniPlocha::TVodniPlocha(QWidget *parent)
    : TPozemekDvojiOceneni(QStringLiteral("Pozemek vodní plochy"), parent,
                           {.MinimumPrirazky = -100, .MaximumSnizeni = 0.00001, .KopirovatSnizeni = true}) {
  setObjectName(QStringLiteral("VodniPlocha"));
  btOdstavce->setToolTip(QStringLiteral("Pozemek vodní plochy"));
  NastavMrizkuParcel(*TabStav, {{"Pol.\nčíslo", 40}, {"Popis", 400}, {"Výměra pozemku\n[m2]", 120}},
                     TPrvniSloupec::CisloParcely);
  TabStav->Kontrolni = L::kSloupecVymera;
  TabStav->SetSloupecCelkem(L::kSloupecVymera);
  TabStav->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  // The two ways a water work's land is a building plot.
  cbOdstavecStavebni->AddObject(QStringLiteral("§ 4 odst. 6 - pozemek zastavěný vodním dílem"), 61);
  cbOdstavecStavebni->AddObject(
      QStringLiteral("§ 4 odst. 6 - pozemek (nebo část) nezastavěný, ale vymezený k zastavění vodním dílem"), 62);
  SetComboIndexSilently(*cbOdstavecStavebni, 0);
}

// Fills the paragraphs and picks the first, or index -1 when the decree offers none, before
// ZmenaVyhlasky reads the choice.
void TVodniPlocha::FormCreate() {
  PripravDvojiOceneni(kWaterAreaLandKind);
  RefillWaterAreaParagraphCombo(*cbOdstavec);
  SetComboIndexSilently(*cbOdstavec, cbOdstavec->count() > 0 ? 0 : -1);
  ZmenaVyhlasky();
}

// The leading :: reaches the free function; without it the name would find this method, which
// takes no argument.
int TVodniPlocha::OcenitPodle() const { return ::OcenitPodle(*cbOdstavec); }

void TVodniPlocha::ZmenaVyhlasky() {
  ObnovOdstavec(*cbOdstavec, NeplatnyOdstavec, RefillWaterAreaParagraphCombo);
  ObnovTabulkyIndexu();
  ViditelnostKomponent();
}

// Works out the whole state anew from the two combos, so it can be run after a change of either,
// in whatever state the window is.
void TVodniPlocha::ViditelnostKomponent() {
  const int c = OcenitPodle();
  UkazZpusob(c != kOdstavecZemedelsky);
  const bool sOdstavcemStavebnim = c == kOdstavecStavebni;
  for (QWidget *w : std::initializer_list<QWidget *>{laOdstavecStavebni, cbOdstavecStavebni, btOdstavecStavebni})
    w->setVisible(sOdstavcemStavebnim);

  TStrankyIndexu stranky = TStrankyIndexu::Zadne;
  // For other paragraphs stranky stays Zadne. Within the building one, code 2 gives Plne and 31
  // gives Komunikace, while 61 passes both tests and gives Poloha from decree 199/2014 on and
  // Zadne before it.
  if (sOdstavcemStavebnim) {
    const int b = OcenitPodleStavebniho();
    if (b == 1 || b == 2)
      stranky = TStrankyIndexu::Plne;
    else if (b == 3 || b == 4 || b == 31)
      stranky = TStrankyIndexu::Komunikace;
    else if (IsDecreeAtLeast(CurrentSection(), kDecree199of2014))
      stranky = TStrankyIndexu::Poloha;
  }
  // Called for Zadne too, so that pages left from an earlier choice do not stay.
  UkazIndexy(stranky, kVariantaVodniDilo);
}

// A view of the paragraphs alone: the returned indexes are not used and cbOdstavec is not changed.
void TVodniPlocha::btOdstavceClick() {
  TPoleUpravy radky;
  BuildWaterAreaLandParagraphRows(radky);
  int radek = -1;
  int koef = -1;
  ZobrazOknoUprav(radky, nullptr, radek, koef, zuZadne, QStringLiteral("Pozemek vodní plochy"), false);
}

TItemDescriptor TVodniPlocha::MakeDescriptor() {
  TDescriptorBuilder<TVodniPlocha> d;
  // The fields are added to d by this call, so it must come before ItemOfClass; this window
  // supplies its own parcel grid and no further fields.
  PoleDvojihoOceneni<TVodniPlocha>(d, ParcelGridField<TVodniPlocha>(d, L::Pozemky, &TVodniPlocha::TabStav), {});
  return d.ItemOfClass();
}
