/*
 * Runs the form for building land valued by index tables. The paragraph code drives it:
 * ViditelnostKomponent derives from the code and the decree which index pages appear, whether the
 * base price button is shown and which ways of use are offered. It is called after a change of
 * decree, settings or paragraph and once during loading. The chosen way of use lives in
 * FZpusobVyuziti, not in the combo box, because the list is emptied and rebuilt on each of those
 * calls.
 */
#include "items/land/uStavebni2.h"

#include "decree/annex/uOdstavcePozemku.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPasmaKomunikaci.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "decree/uPasmaPolohyPozemku.h"
#include "decree/uPredpisy.h"
#include "decree/uSloupcePasem.h"
#include "decree/uTypyStaveb.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frIndexy.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "items/framework/uPoleTabulkyPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "items/land/fmZCStavebniho.h"
#include "items/land/uPoleParcel.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uOdstavceDruhuPozemkuWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCollator>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace {

using L = TStavebni2Rozvrzeni;

// The kind of main building of the location index that plots of a water
// work and paragraph 5 are valued with.
constexpr int kVariantaVodniDilo = 8;

// These are paragraph codes as OcenitPodle returns them, not paragraph numbers: 61 and 62 belong
// here as well as 5.
bool VodniDiloNeboOdstavec5(int Kod) { return Kod == 5 || Kod == 61 || Kod == 62; }

// The ways of use of the price assessment 1/2016 that the paragraph allows.
struct TZpusob {
  // The code is what an item stores and what FZpusobVyuziti holds; 0 is kept for the empty line.
  // Texts within one list must differ, since ViditelnostKomponent finds the code again by the
  // text.
  int Kod;
  const char *Text;
};
constexpr TZpusob kZpusobyProtipovodnove[] = {
    {4, "Pozemek se stavbou protipovodňového opatření"},
    {5, "Pozemek ve funkčním celku se stavbou protipovodňového opatření"},
};
constexpr TZpusob kZpusobyKomunikace[] = {
    {1, "Dráha železniční"},
    {2, "Dálnice a rychlostní silnice a silnice I. třídy"},
    {3, "Silnice II. třídy a silnice III. třídy"},
};

} // namespace

TStavebni2::TStavebni2(QWidget *parent) : TPozemekSIndexy(QStringLiteral("Stavební pozemek"), parent) {
  setObjectName(QStringLiteral("Stavebni2"));
  btOdstavce->setToolTip(QStringLiteral("Stavební pozemek neuvedený v cenové mapě stavebních pozemků"));

  TStringGridV *grid = TabStav->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  grid->SetRowCount(200);
  grid->SetRowHeights(0, 34);
  const char *hlavicky[] = {"Pol.\nčíslo", "Popis", "Výměra pozemku\n[m2]"};
  const int sirky[] = {40, 400, 120};
  for (int c = 0; c < L::kPocetSloupcu; ++c) {
    grid->SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
    grid->SetColWidths(c, sirky[c]);
  }
  TabStav->Kontrolni = L::kSloupecVymera;
  TabStav->SetSloupecCelkem(L::kSloupecVymera);
  TabStav->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);

  tsVymerMF = PridejStranku("tsVymerMF", QStringLiteral("Výměr MF č.1/2016"));
  laVymerMF = new QLabel(QStringLiteral("Způsob využití\npozemku"));
  cbVymerMF = Vytvor<TComboBoxV>("cbVymerMF");
  auto *vymer = new QWidget;
  TRadkyFormulare(vymer).Radek(laVymerMF, {{cbVymerMF, 2}}).Mrizka()->setColumnStretch(2, 1);
  auto *vymerStranka = new QVBoxLayout(tsVymerMF);
  vymerStranka->addWidget(vymer);
  vymerStranka->addStretch(1);

  connect(btOdstavce, &QToolButton::clicked, this, Akce([this] { btOdstavceClick(); }));
  // After the frame's own handler, which knows only its two pages.
  connect(FormularIndexy->cbPouzitOdkazy, &QCheckBox::toggled, this, [this] { ViditelnostKomponent(); });
  cbOdstavec->OnChanged = [this](QObject *) { cbOdstavecChanged(); };
  cbOdstavec->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbOdstavec); };
  cbVymerMF->OnChanged = [this](QObject *) { cbVymerMFChange(); };
}

void TStavebni2::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  RefillBuildingLand2013ParagraphCombo(*cbOdstavec);
  SetComboIndexSilently(*cbOdstavec, ComboIndexOfObject(*cbOdstavec, 1));
  // The last argument depends on whether the municipality has more than 2000 inhabitants.
  // Everything up to here only sets starting values; ZmenaVyhlasky then brings the pages in line
  // with them.
  PripravPozemek(kBuildingLandByIndexKind, IsPopulationOver2000() ? 1 : 0);
  ZmenaVyhlasky();
}

// The leading :: is needed: inside the class the plain name means this method, which takes no
// combo box.
int TStavebni2::OcenitPodle() const { return ::OcenitPodle(*cbOdstavec); }

void TStavebni2::ZmenaVyhlasky() {
  // Has to be read before the refill, which rebuilds the list and can change the current index.
  const bool neplatny = cbOdstavec->currentIndex() < 0;
  RefillBuildingLand2013ParagraphCombo(*cbOdstavec);
  NeplatnyOdstavec.PoObnoveni(*cbOdstavec, neplatny);
  ObnovTabulkyIndexu();
  ViditelnostKomponent();
}

void TStavebni2::ZmenaNastaveni() {
  if (!IsDecreeAtLeast(CurrentSection(), kDecree441of2013))
    return;
  // The section's settings feed both the base price shown and the visibility of its button, so
  // both are renewed. Under decrees before 441/2013 neither applies and the method has already
  // returned.
  ZobrazZC();
  ViditelnostKomponent();
}

// Can be called repeatedly and keeps the chosen way of use as long as the new list still offers
// it. Call it whenever the paragraph, the decree or FZpusobVyuziti has been set from code.
void TStavebni2::ViditelnostKomponent() {
  const int c = OcenitPodle();
  const TStrankyIndexu stranky = StrankyIndexuStavebniho(c);
  // A water work and paragraph 5 are valued at the location of kind 8.
  UkazIndexy(stranky, stranky == TStrankyIndexu::Poloha ? kVariantaVodniDilo : -1);

  btZCStavebniho->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree441of2013) &&
                             CurrentSection().ZCVyjmenovane != 0);

  // The ways of use whose minimum price the price assessment 1/2016 sets.
  std::span<const TZpusob> zpusoby;
  if (c == 1 || c == 2 || c == 61 || c == 62)
    zpusoby = kZpusobyProtipovodnove;
  else if (c == 3 || c == 31)
    zpusoby = kZpusobyKomunikace;
  // Both conditions are needed: paragraph code 5 has no ways of use under any decree, and code 3
  // has them only from 345/2015 on.
  const bool vymer = IsDecreeAtLeast(CurrentSection(), kDecree345of2015) && !zpusoby.empty();
  {
    // With signals blocked, clearing and filling the list announces no change, so FZpusobVyuziti
    // still holds the previous choice when it is looked up below.
    const QSignalBlocker blocker(cbVymerMF);
    cbVymerMF->clear();
    if (vymer) {
      QStringList texty;
      for (const TZpusob &z : zpusoby)
        texty << QString::fromUtf8(z.Text);
      // As the user reads them, not by code points.
      QCollator cesky{QLocale(QLocale::Czech)};
      // By code points "Dálnice" would come after "Dráha", because á has a higher code than r.
      // Czech order puts it first, so the road list carries the codes 0, 2, 1, 3 and the position
      // of a line says nothing about its code.
      std::sort(texty.begin(), texty.end(), cesky);
      cbVymerMF->AddObject(QString(), 0);
      for (const QString &text : texty)
        for (const TZpusob &z : zpusoby)
          if (text == QString::fromUtf8(z.Text))
            cbVymerMF->AddObject(text, z.Kod);
      // Code 2 is found at index 1 of the road list. If the paragraph then changes from 3 to 1,
      // the list offers only codes 4 and 5, the search fails and the empty line is selected.
      const int vyber = ComboIndexOfObject(*cbVymerMF, FZpusobVyuziti);
      SetComboIndexSilently(*cbVymerMF, vyber >= 0 ? vyber : 0);
    }
  }
  // Takes over what the list ended up with, so the field never holds a code that is not offered.
  // Without a list it becomes 0, and a choice made under paragraph 3 does not come back after a
  // detour through paragraph 5.
  FZpusobVyuziti = vymer ? ComboObject(*cbVymerMF, cbVymerMF->currentIndex()) : 0;
  PageControl1->setTabVisible(PageControl1->indexOf(tsVymerMF), vymer);

  laJFC->setText(IsDecreeEarlierThan(CurrentSection(), kDecree199of2014)
                     ? QStringLiteral("Součet výměr všech pozemků ve funkčním celku se stavbou rodinného domu,\n"
                                      "rekreační chalupy a rekreačního domku (§ 13 a 35) a rekreační chaty\n"
                                      "a zahrádkářské chaty (§ 14 a 36), popřípadě s jejich příslušenstvím")
                     : QStringLiteral("Součet výměr všech pozemků ve funkčním celku s pozemkem, jehož součástí\n"
                                      "je stavba oceňovaná podle § 13, 14, 35 a 36,\n"
                                      "popřípadě s jejich příslušenstvím"));
}

void TStavebni2::cbOdstavecChanged() {
  NeplatnyOdstavec.Zrus();
  ViditelnostKomponent();
  const int c = OcenitPodle();
  // Only a change made in the list gets here, not loading or a change of decree. An index that
  // already has kind 8 is left as it is.
  if (IsDecreeAtLeast(CurrentSection(), kDecree199of2014) && VodniDiloNeboOdstavec5(c) &&
      FormularIndexy->IndexPolohy->TableID != kVariantaVodniDilo)
    NastavIndexPolohy(kVariantaVodniDilo, true);
}

void TStavebni2::cbVymerMFChange() {
  const int index = cbVymerMF->currentIndex();
  // No selection counts as 0, the same as the empty line.
  FZpusobVyuziti = index >= 0 ? ComboObject(*cbVymerMF, index) : 0;
}

void TStavebni2::btOdstavceClick() { btOdstavecStavebniClick(); }

TItemDescriptor TStavebni2::MakeDescriptor() {
  TDescriptorBuilder<TStavebni2> d;
  const TFieldRef nazev = d.Text<QLineEdit>(L::Nazev, &TStavebni2::edNazev, {.CopyName = true});
  const TFieldRef pozemky = ParcelGridField<TStavebni2>(d, L::Pozemky, &TStavebni2::TabStav);
  const TFieldRef odstavec =
      OdstavecPozemku<TStavebni2>(d, L::Odstavec, &TStavebni2::cbOdstavec, &TStavebni2::NeplatnyOdstavec);
  const TFieldRef zpusob = d.Custom(
      L::ZpusobVyuziti,
      [](TStavebni2 &w) {
        // The text comes from the list but the code from the field. If the list does not hold the
        // code, as when it is empty, an empty text is stored beside it.
        const int index = ComboIndexOfObject(*w.cbVymerMF, w.FZpusobVyuziti);
        DM->IOEngine.WriteText(L::ZpusobVyuziti.Ident, index >= 0 ? w.cbVymerMF->itemText(index) : QString());
        DM->IOEngine.WriteInteger(L::ZpusobVyuziti.Ident, w.FZpusobVyuziti);
      },
      [](TStavebni2 &w, const TLoadContext &) {
        // An item stored before the way of use was kept with it has none.
        w.FZpusobVyuziti = std::max(0, ReadFieldInteger(DM->IOEngine, L::ZpusobVyuziti));
      },
      [](TStavebni2 &w) {
        // A road under 345/2015 offers the ways of use.
        SetComboIndexSilently(*w.cbOdstavec, ComboIndexOfObject(*w.cbOdstavec, 3));
        // Set after the paragraph and before ViditelnostKomponent, which builds the road list and
        // keeps code 2 because that list offers it. Under a decree before 345/2015 it would reset
        // the value to 0.
        w.FZpusobVyuziti = 2;
        w.ViditelnostKomponent();
      },
      [](TStavebni2 &w) { return QList<QObject *>{w.cbVymerMF}; });
  const TStepGroup indexy = d.Frame<TFormularIndexy>(&TStavebni2::FormularIndexy, TFormularIndexy::MakeDescriptor());
  const TFieldRef vlivy = TabulkaIndexuPozemku(d, L::IndexVlivu, &TStavebni2::IndexVlivu);
  const TFieldRef komunikace = TabulkaIndexuPozemku(d, L::Komunikace, &TStavebni2::Komunikace);
  const TFieldRef podil = d.TextNumber<TEditV>(L::Podil, &TStavebni2::edPodil);
  const TFieldRef jfc = d.TextNumber<TEditV>(L::JFC, &TStavebni2::edJFC);
  const TFieldRef popis = DescriptionField<TStavebni2>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                       &TStavebni2::PopisPolozky);
  const TFieldRef popisPasma = DescriptionField<TStavebni2>(
      d, TPopisRozvrzeni::PopisPasma, TPopisRozvrzeni::PopisPasmaFotografie, &TStavebni2::PopisPasma);
  // The paragraph and the way of use come before the ViditelnostKomponent handler: it builds the
  // list for the paragraph and then looks up the loaded code in it. Run earlier, it would judge
  // the code by the wrong list and could clear it.
  d.LoadOrder({nazev, pozemky, odstavec, zpusob, indexy, vlivy, d.Handler(&TStavebni2::ViditelnostKomponent),
               komunikace, podil, jfc, popis, popisPasma});
  return d.ItemOfClass();
}
