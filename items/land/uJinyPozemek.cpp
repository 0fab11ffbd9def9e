/*
 * Runs the window of other land, which is valued either as building land or from the agricultural
 * price, with a grid for each way and one of them shown at a time. The subsection combo and the
 * section's decree decide which: StavebniZpusob gives the answer, and cbOdstavecChange shows the
 * grid, refills the building-land paragraphs and passes on to NastavTabStav or NastavTabZem for
 * the columns and coefficient boxes. ZmenaVyhlasky refills the lists after a change of decree and
 * ends in cbOdstavecChange. The load runs that handler twice, since stored choices need their
 * lists first and the layout needs the choices.
 */
#include "items/land/uJinyPozemek.h"

#include "decree/annex/uOdstavcePozemku.h"
#include "decree/annex/uOstatniPozemky.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/annex/uZasadyPozemky.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uIdPredpisu.h"
#include "decree/uOdstavceDruhuPozemku.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPozemkyPravidla.h"
#include "engine/report/uParagrafy.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uStavebniRadky.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPoleBunek.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uOdstavceDruhuPozemkuWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"
#include "ui/helpers/unVyberUpravWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

using L = TJinyPozemekRozvrzeni;

constexpr int kSirka = 70;
// The subsection valued from the average agricultural price.
constexpr int kOdstavecZemedelsky = 2;

// The building-land paragraphs offered for the subsection Kod, in this order.
std::vector<int> KodyStavebnich(int Kod) {
  // The agricultural subsection uses no building-land paragraph, whatever the decree, so this is
  // settled before the decree is looked at.
  if (Kod == kOdstavecZemedelsky)
    return {};
  const bool ctyri = Kod == 3 || Kod == 4;
  // The tests run from the latest decree to the earliest and the first that holds wins, so their
  // order must stay. Subsection 3 gives paragraph 16 in every branch, while subsection 0 gives 0,
  // 20, 21 and 22 here and other lists below.
  if (IsDecreeLaterThan(CurrentSection(), kDecree76of2007) || IsPrinciplesRegimeInForce(CurrentSection()))
    return Kod == 0   ? std::vector<int>{0, 20, 21, 22}
           : Kod == 1 ? std::vector<int>{0}
           : ctyri    ? std::vector<int>{16}
                      : std::vector<int>{};
  // Reached for decrees after 640/2004 up to and including 76/2007. Subsection 5 has paragraph 16
  // in this range alone; in the others it gets an empty list.
  if (IsDecreeLaterThan(CurrentSection(), kDecree640of2004))
    return Kod == 0            ? std::vector<int>{0, 18, 19}
           : Kod == 1          ? std::vector<int>{0}
           : ctyri || Kod == 5 ? std::vector<int>{16}
                               : std::vector<int>{};
  // From here on the decree is 640/2004 or earlier, and subsection 1 has three paragraphs to
  // choose from instead of one.
  if (Kod == 1)
    return {16, 0, 3};
  if (ctyri)
    return {16};
  if (Kod != 0)
    return {};
  // The two lists differ in two codes: 17 is offered after decree 452/2003 and 8 up to it.
  return IsDecreeLaterThan(CurrentSection(), kDecree452of2003) ? std::vector<int>{16, 0, 17, 3, 7}
                                                               : std::vector<int>{16, 0, 3, 7, 8};
}

} // namespace

TJinyPozemek::TJinyPozemek(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Jiný pozemek"), parent) {
  setObjectName(QStringLiteral("JinyPozemek"));
  resize(632, 600);
  PoleVypocty.resize(200);

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laOdstavec = new QLabel(QStringLiteral("Ocenit podle"));
  cbOdstavec = Vytvor<TComboBoxV>("cbOdstavec");
  btOdstavec = IkonoveTlacitko(this, QStyle::SP_FileDialogDetailedView);
  btOdstavec->setToolTip(QStringLiteral("Jiné pozemky"));
  laOdstavecStavebni = new QLabel(QStringLiteral("s použitím"));
  cbOdstavecStavebni = Vytvor<TComboBoxV>("cbOdstavecStavebni");
  btOdstavecStavebni = IkonoveTlacitko(this, QStyle::SP_FileDialogDetailedView);
  btOdstavecStavebni->setToolTip(QStringLiteral("Stavební pozemek neuvedený v cenové mapě stavebních pozemků"));
  laOdstavecMinimum = new QLabel(QStringLiteral("Minimální cenu\nurčit podle"));
  cbOdstavecMinimum = Vytvor<TComboBoxV>("cbOdstavecMinimum");
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}})
      .Radek(laOdstavec, {{cbOdstavec, 3}, btOdstavec})
      .Radek(laOdstavecStavebni, {{cbOdstavecStavebni, 3}, btOdstavecStavebni})
      .Radek(laOdstavecMinimum, {{cbOdstavecMinimum, 3}})
      .Mrizka()
      ->setColumnStretch(3, 1);

  TabStav = VytvorTabulkuStav(*this, 180, QStringLiteral("0"), L::kSadyUprav, btCenaStav, btUpravyStav, PoleVypocty);

  VytvorTabulkuZem(*this,
                   {.MinimumPrirazky = -100, .MaximumSnizeni = 0, .KopirovatSnizeni = false, .SirkaPopisu = 180});
  // Hidden until cbOdstavecChange decides between the two grids, which share the same place in the
  // page.
  TabZem->setVisible(false);

  GroupBoxx = new QGroupBox;
  KpInfoPanel = new QLabel;
  KpInfoPanel->setWordWrap(true);
  KpBox = new TKpBox;
  KiBox = new TKiBox;
  laPodil = new QLabel(QStringLiteral("Vlastnický podíl"));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(110);
  TRadkyFormulare(GroupBoxx)
      .Radek(laPodil, {{edPodil, 1, Qt::AlignLeft}})
      .Radek({{KpInfoPanel, 2}})
      .Radek({{KpBox, 2}})
      .Radek({{KiBox, 2}})
      .Mrizka()
      ->setColumnStretch(1, 1);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(TabStav, 1);
  stranka->addWidget(TabZem, 1);
  stranka->addWidget(GroupBoxx);

  connect(btCenaStav, &QPushButton::clicked, this, Akce([this] { btCenaStavClick(); }));
  // The buttons are numbered from 1 in the handler and from 0 in the array. The number is captured
  // by value, as the loop variable is gone by the time of a click.
  for (int n = 1; n <= 4; ++n)
    connect(btUpravyStav[n - 1], &QPushButton::clicked, this, Akce([this, n] { btUpravyStavClick(n); }));
  connect(btOdstavec, &QToolButton::clicked, this, Akce([this] { btOdstavecClick(); }));
  connect(btOdstavecStavebni, &QToolButton::clicked, this, Akce([] { ZobrazOdstavceStavebnich(); }));
  // A choice by the user replaces a stored one that the list did not offer, so the mark of the
  // invalid choice is dropped before the window is laid out again.
  cbOdstavec->OnChanged = [this](QObject *) {
    NeplatnyOdstavec.Zrus();
    cbOdstavecChange();
  };
  cbOdstavecMinimum->OnChanged = [this](QObject *) { cbOdstavecChange(); };
  cbOdstavecStavebni->OnChanged = [this](QObject *) {
    NeplatnyOdstavecStavebni.Zrus();
    cbOdstavecChange();
  };
  cbOdstavec->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbOdstavec); };
  cbOdstavecStavebni->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbOdstavecStavebni); };
}

void TJinyPozemek::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kOtherLandKind);
  PridejPopisVypoctuPrirazek(*PopisPolozky->edPopis);
  RefillBuildingLandSubsectionCombo(*cbOdstavec, false);
  // The first subsection is the starting choice; an empty list leaves the combo without one.
  SetComboIndexSilently(*cbOdstavec, cbOdstavec->count() > 0 ? 0 : -1);
  UrciPrirazkuZem();
  TabStav->PresunPrvky(1);
  TabZem->PresunPrvky(1);
  KiBox->InitKi();
  KiBox->NastavKi(1.0, QString(), QString(), false);
  KpBox->InitKp(true);
  KpBox->NastavKp(-1);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  // Comes last, as it lays the window out by the subsection and the boxes prepared above.
  ZmenaVyhlasky();
}

// The leading colons reach the free function of the same name, which the member would otherwise
// hide.
int TJinyPozemek::OcenitPodle() const { return ::OcenitPodle(*cbOdstavec); }

// Tells whether the land is valued as building land. Under the principles regime that holds for
// each subsection but the agricultural one; under a decree it also takes one later than 325/2002.
// With decree 325/2002 itself the answer is false for every subsection, and the agricultural grid
// is used.
bool TJinyPozemek::StavebniZpusob() const {
  const int c = OcenitPodle();
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    return c != kOdstavecZemedelsky;
  return c != kOdstavecZemedelsky && IsDecreeLaterThan(CurrentSection(), kDecree325of2002);
}

// Adapts the window to the section's decree: refills the lists that depend on it, then lets
// cbOdstavecChange lay out the rest.
void TJinyPozemek::ZmenaVyhlasky() {
  KpBox->SetVecnaHodnota(IsCostValueSectionActive(CurrentSection()));
  KpInfoPanel->setText(FormatKpNote(CurrentSection()));
  // Noted before the refill, which can change the index; afterwards it could not be told whether
  // the user had left the subsection open.
  const bool bezVolby = cbOdstavec->currentIndex() < 0;
  RefillBuildingLandSubsectionCombo(*cbOdstavec, false);
  NeplatnyOdstavec.PoObnoveni(*cbOdstavec, bezVolby);
  RefillBuildingLandSubsectionCombo(*cbOdstavecMinimum, true);
  const bool odstavec = IsDecreeLaterThan(CurrentSection(), kDecree325of2002);
  laOdstavec->setVisible(odstavec);
  cbOdstavec->setVisible(odstavec);
  // This is the full stock of paragraphs of the decree, from which cbOdstavecChange offers those
  // of the subsection. Without the clearing, paragraphs of the previous decree would stay in it.
  OdstavceStavebni.Clear();
  FillBuildingLandParagraphItems(OdstavceStavebni, CurrentSection());
  // Has to follow the lines above, as it reads the subsection combo, whether that combo is hidden,
  // and the stock of paragraphs.
  cbOdstavecChange();
}

void TJinyPozemek::cbOdstavecChange() {
  const int c = OcenitPodle();
  const bool stavebni = StavebniZpusob();
  TabStav->setVisible(stavebni);
  TabZem->setVisible(!stavebni);
  btOdstavec->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree364of2010));
  // isHidden tells whether the combo itself was hidden, while isVisible would also be false as
  // long as the window is not yet on screen, as during FormCreate and a load.
  const bool odstavec = !cbOdstavec->isHidden();
  laOdstavecStavebni->setVisible(stavebni && odstavec);
  cbOdstavecStavebni->setVisible(stavebni && odstavec);
  btOdstavecStavebni->setVisible(
      stavebni && odstavec &&
      (IsDecreeAtLeast(CurrentSection(), kDecree3of2008) || IsPrinciplesRegimeInForce(CurrentSection())));
  // The minimum price has a paragraph of its own just for subsections below 2 and for decrees from
  // 540/2002 up to, but not including, 640/2004.
  const bool minimum = stavebni && c < 2 && IsDecreeAtLeast(CurrentSection(), kDecree540of2002) &&
                       IsDecreeEarlierThan(CurrentSection(), kDecree640of2004);
  laOdstavecMinimum->setVisible(minimum);
  cbOdstavecMinimum->setVisible(minimum);

  // The building-land paragraphs of the subsection, the chosen one kept.
  NaplnOdstavceStavebni(*cbOdstavecStavebni, OdstavceStavebni, KodyStavebnich(c), NeplatnyOdstavecStavebni);
  // Follows the refill, because NastavTabStav reads the chosen building-land paragraph.
  if (stavebni)
    NastavTabStav();
  else
    NastavTabZem();
}

// Chooses the adjustment columns and coefficient boxes of the building-land grid.
void TJinyPozemek::NastavTabStav() {
  const int c = OcenitPodle();
  // One flag for each of the four adjustment columns. The starting state, with the fourth alone,
  // stays for the principles regime and for subsections from 2 up.
  bool sady[4] = {false, false, false, true};
  bool ki = false, kp = false, kpUprava = false;
  // For subsections below 2 under a decree the building-land paragraph decides the first three
  // columns and the boxes, and the fourth column is switched off. So the fourth is never shown
  // together with one of the others.
  if (!IsPrinciplesRegimeInForce(CurrentSection()) && c < 2) {
    GetBuildingPlotVariantFields(::OcenitPodle(*cbOdstavecStavebni), CurrentSection(), sady[0], sady[1], sady[2], ki,
                                 kp, kpUprava);
    sady[3] = false;
  }
  UkazSloupceUprav(*TabStav, L::kSloupecUprava1, sady, kSirka);
  KiBox->setVisible(ki);
  KpBox->setVisible(kp);
  // The note stands in for the box: it appears when the box is hidden and the decree is later than
  // 295/1995.
  KpInfoPanel->setVisible(!kp && IsDecreeLaterThan(CurrentSection(), kDecree295of1995));
  KpBox->SetUprava(kpUprava);
}

void TJinyPozemek::NastavTabZem() {
  UkazUpravyZem(IsDecreeAtLeast(CurrentSection(), kDecree540of2002));
  // Both grids share this box, so the flag that NastavTabStav may have set is taken back.
  KpBox->SetUprava(false);
  KiBox->setVisible(false);
  const bool kp = !IsPrinciplesRegimeInForce(CurrentSection()) && IsDecreeAtLeast(CurrentSection(), kDecree460of2009) &&
                  OcenitPodle() < 2;
  KpBox->setVisible(kp);
  KpInfoPanel->setVisible(!kp && IsDecreeLaterThan(CurrentSection(), kDecree295of1995));
}

void TJinyPozemek::btCenaStavClick() { PickBuildingLandPrice(TabStav->sgTabulka, L::kSloupecCena, PoleVypocty); }

// Opens the adjustments of column N, from 1 to 4, for the current row. N = 3 leads to the second
// column after kSloupecUprava1 and to kSadyUprav[2]. The fourth has the price reduction row, the
// others the building-land rows of their number.
void TJinyPozemek::btUpravyStavClick(int N) {
  TPoleUpravy radky;
  if (N == 4)
    BuildLandPriceReductionRow(radky);
  else
    UpravyStavebnihoPozemku(N, false, true, radky);
  UpravyAktualnihoRadku(*this, *TabStav, L::kSloupecUprava1 + N - 1, L::kSadyUprav[N - 1], radky);
}

// Shows the paragraphs for reading: the list is local, no grid is passed, and the row and
// coefficient that come back are dropped, so the item does not change.
void TJinyPozemek::btOdstavecClick() {
  TPoleUpravy radky;
  BuildOtherLandParagraphRows(radky);
  int radek = -1;
  int koef = -1;
  ZobrazOknoUprav(radky, nullptr, radek, koef, zuZadne, QStringLiteral("Jiné pozemky"), false);
}

TItemDescriptor TJinyPozemek::MakeDescriptor() {
  TDescriptorBuilder<TJinyPozemek> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TJinyPozemek::edNazev, {.CopyName = true});
  const TFieldRef pozemky = MrizkaParcel<TJinyPozemek>(d, L::Pozemky, &TJinyPozemek::TabStav);
  const TFieldRef zemedelske = MrizkaParcel<TJinyPozemek>(d, L::Zemedelske, &TJinyPozemek::TabZem);
  // The reasons of both grids share their field, a column each.
  // The reasons of both grids share their field, a column each.
  const TFieldRef duvody = DuvodyDvouTabulek<TJinyPozemek>(d, L::Duvody, L::kSloupecVypoctu, L::kSloupecDuvodu);
  // The editors of both grids are placed anew after the grids are loaded, as the row they belong
  // on depends on the loaded content.
  const TStepGroup prvky = d.Handler([](TJinyPozemek &w) {
    w.TabStav->PresunPrvky(TableEditorsRow(w.TabStav->sgTabulka->Model()));
    w.TabZem->PresunPrvky(TableEditorsRow(w.TabZem->sgTabulka->Model()));
  });
  const TFieldRef podil = d.TextNumber(L::Podil, &TJinyPozemek::edPodil);
  const TFieldRef odstavec =
      OdstavecPozemku<TJinyPozemek>(d, L::Odstavec, &TJinyPozemek::cbOdstavec, &TJinyPozemek::NeplatnyOdstavec);
  const TFieldRef stavebni =
      OdstavecPozemku<TJinyPozemek>(d, L::OdstavecStavebni, &TJinyPozemek::cbOdstavecStavebni,
                                    &TJinyPozemek::NeplatnyOdstavecStavebni, [](TJinyPozemek &w) {
                                      // A subsection with more than one building-land paragraph.
                                      SetComboIndexSilently(*w.cbOdstavec, ComboIndexOfObject(*w.cbOdstavec, 0));
                                      // The silent choice above does not run the handler, and the
                                      // paragraph list would still be that of another subsection.
                                      w.cbOdstavecChange();
                                      // Takes the last paragraph offered: index 3 when the list is
                                      // 0, 20, 21, 22.
                                      SetComboIndexSilently(*w.cbOdstavecStavebni, w.cbOdstavecStavebni->count() - 1);
                                    });
  const TFieldRef minimum =
      d.Bind(d.TextCode(L::OdstavecMinimum.Ident, &TJinyPozemek::cbOdstavecMinimum), L::OdstavecMinimum);
  // The subsection first sets the lists its paragraphs are chosen from.
  const TStepGroup seznamy = d.Handler(&TJinyPozemek::cbOdstavecChange);
  // The same handler once more, now with the paragraph loaded: NastavTabStav takes the columns and
  // boxes from it, and the first run could not know it yet.
  const TStepGroup zmena = d.Handler(&TJinyPozemek::cbOdstavecChange);
  const TStepGroup ki = d.Frame(&TJinyPozemek::KiBox, TKiBox::MakeDescriptor());
  const TStepGroup kp = d.Frame(&TJinyPozemek::KpBox, TKpBox::MakeDescriptor(true));
  const TFieldRef popis = DescriptionField<TJinyPozemek>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                         &TJinyPozemek::PopisPolozky);
  // The rows' adjustment lists, kept by the adjustments dialog.
  for (const TLayoutEntry &upravy : {L::Upravy1, L::Upravy2, L::Upravy3, L::Upravy4})
    d.KeptByDialog(upravy);
  // The subsection has to come before seznamy, that before the paragraph, and zmena after both.
  // With the paragraph ahead of seznamy, it would be looked for in the list of the subsection
  // shown before the load.
  d.LoadOrder(
      {nazev, pozemky, zemedelske, duvody, prvky, podil, odstavec, seznamy, stavebni, minimum, zmena, ki, kp, popis});
  return d.ItemOfClass();
}
