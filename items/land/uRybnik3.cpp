/*
 * Builds and drives the window that prices the land under a reservoir or other water area. The
 * constructor lays out the controls, FormCreate gives a new item its defaults, and ZmenaVyhlasky
 * shows or hides fields by the decree of the current section. It ends in cbOdstavecChange, which
 * picks one of two grids, TabStav for building land or TabZem for farm land, and refills the list
 * of building-land paragraphs. MakeDescriptor ties the controls to stored fields and runs the same
 * two handlers during a load, so a loaded item and a new one get their visibility from the same
 * code.
 */
#include "items/land/uRybnik3.h"

#include "decree/uIdPredpisu.h"
#include "decree/uOdstavceDruhuPozemku.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPozemkyPravidla.h"
#include "engine/report/uParagrafy.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleOdkazu.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uStavebniRadky.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uOdstavceDruhuPozemkuWidgets.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"
#include "ui/helpers/unVyberUpravWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

using L = TRybnik3Rozvrzeni;

constexpr int kSirka = 70;
// Indexed by adjustment number less one, in step with btUpravyStav and the grid columns that start
// at L::kSloupecUprava1; a change of order here would store a row's adjustments under another
// column's field.
constexpr int kSadyUprav[3] = {L::Upravy1.Ident, L::Upravy2.Ident, L::Upravy3.Ident};

bool Mezi(int Kod, std::initializer_list<int> Kody) { return std::find(Kody.begin(), Kody.end(), Kod) != Kody.end(); }

// The building-land paragraphs offered with the water-area paragraph Kod.
std::vector<int> KodyStavebnich(int Kod) {
  // The land priced by the state-property procedures as by the older decrees.
  if (IsPrinciplesRegimeInForce(CurrentSection()) || IsDecreeAtLeast(CurrentSection(), kDecree450of2012) ||
      IsDecreeEarlierThan(CurrentSection(), kDecree3of2008))
    return {16};
  // From here on the decree is 3/2008 or later but earlier than 450/2012, and the principles are
  // not in force.
  if (Kod == 0 || Kod == 2)
    return {0};
  if (Kod == 1)
    return {1, 11, 12};
  if (Mezi(Kod, {3, 4, 5}))
    return {16};
  // Other codes, such as 6 or a negative one, offer no building-land paragraph.
  return {};
}

// Makes a narrow number edit; Name becomes the name the control is created under.
TEditV *Cislo(const char *Name) {
  auto *edit = Vytvor<TEditV>(Name);
  edit->setMaximumWidth(110);
  return edit;
}

} // namespace

TRybnik3::TRybnik3(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Pozemek vodní plochy"), parent) {
  setObjectName(QStringLiteral("Rybnik3"));
  resize(660, 680);
  PoleVypocty.resize(200);
  NeplatnyOdstavec.PrvniBezOdstavce = true;
  // The building-land paragraph depends on the main one, so its state of an invalid choice is
  // linked to the main one's. Both are members of this window, so the pointer stays valid as long
  // as it is used.
  NeplatnyOdstavecStavebni.Nadrazeny = &NeplatnyOdstavec;

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laReference = new QLabel(QStringLiteral("Odkaz na stavbu\nna pozemku"));
  cbReference = Vytvor<TComboBoxV>("cbReference");
  Label5 = new QLabel(QStringLiteral("Zastavěná část \npozemku "));
  cbReference2 = Vytvor<TComboBoxV>("cbReference2");
  Label3 = new QLabel(QStringLiteral("Nezastavěná \nplocha pozemku"));
  edPlocha = Cislo("edPlocha");
  Label4 = new QLabel(QStringLiteral("m2"));
  cbReference3 = Vytvor<TComboBoxV>("cbReference3");
  Label27 = new QLabel(QStringLiteral("Cena nezastavěné \nplochy pozemku"));
  edNadrz = Cislo("edNadrz");
  Label29 = new QLabel(QStringLiteral("Kč/m2"));
  cbMocal = Vytvor<QCheckBox>("cbMocal");
  cbMocal->setText(QStringLiteral("Pozemek je KN veden jako močál či bažina"));
  // The unbuilt part by its area or by a referenced plot, one in place of the other.
  auto *nezastavena = new QHBoxLayout;
  nezastavena->addWidget(edPlocha);
  nezastavena->addWidget(Label4);
  nezastavena->addWidget(cbReference3, 1);
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}})
      .Radek(laReference, {{cbReference, 4}})
      .Radek(Label5, {{cbReference2, 4}})
      .Radek(Label3, {{nezastavena, 4}})
      .Radek(Label27, {edNadrz, Label29})
      .Radek({{cbMocal, 5}})
      .Mrizka()
      ->setColumnStretch(4, 1);

  paStavPoz = new QWidget;
  laOdstavec = new QLabel(QStringLiteral("Ocenit podle"));
  cbOdstavec = Vytvor<TComboBoxV>("cbOdstavec");
  laOdstavecStavebni = new QLabel(QStringLiteral("s použitím"));
  cbOdstavecStavebni = Vytvor<TComboBoxV>("cbOdstavecStavebni");
  btOdstavce = IkonoveTlacitko(this, QStyle::SP_FileDialogDetailedView);
  btOdstavce->setToolTip(QStringLiteral("Stavební pozemek neuvedený v cenové mapě stavebních pozemků"));
  paOdstavce = new QWidget;
  TRadkyFormulare(paOdstavce)
      .Radek(laOdstavec, {{cbOdstavec, 3}})
      .Radek(laOdstavecStavebni, {{cbOdstavecStavebni, 3}, btOdstavce})
      .Mrizka()
      ->setColumnStretch(3, 1);

  // Takes btCenaStav and btUpravyStav along with the grid, and the connects at the end of the
  // constructor need those buttons to exist. PoleVypocty is passed too, so it is sized before this
  // call.
  TabStav = VytvorTabulkuStav(*this, 210, QStringLiteral("0.00"), kSadyUprav, btCenaStav, btUpravyStav, PoleVypocty);
  VytvorTabulkuZem(*this,
                   {.MinimumPrirazky = -100, .MaximumSnizeni = 0, .KopirovatSnizeni = false, .SirkaPopisu = 210});
  // Both grids sit in one layout with equal stretch, and cbOdstavecChange keeps just one of them
  // shown, so that one takes the whole height.
  TabZem->setVisible(false);

  auto *pozemky = new QVBoxLayout(paStavPoz);
  pozemky->setContentsMargins(0, 0, 0, 0);
  pozemky->addWidget(paOdstavce);
  pozemky->addWidget(TabStav, 1);
  pozemky->addWidget(TabZem, 1);

  GroupBoxx = new QGroupBox;
  laPodil = new QLabel(QStringLiteral("Vlastnický podíl"));
  edPodil = Cislo("edPodil");
  // NeplatnyPodil checks the typed share, which FormCreate presets to 1/1.
  edPodil->Kontrola = NeplatnyPodil;
  KpInfoPanel = new QLabel;
  KpInfoPanel->setWordWrap(true);
  KpBox = new TKpBox;
  KiBox = new TKiBox;
  TRadkyFormulare(GroupBoxx)
      .Radek(laPodil, {{edPodil, 1, Qt::AlignLeft}})
      .Radek({{KpInfoPanel, 2}})
      .Radek({{KpBox, 2}})
      .Radek({{KiBox, 2}})
      .Mrizka()
      ->setColumnStretch(1, 1);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(paStavPoz, 1);
  stranka->addWidget(GroupBoxx);
  // Takes the height the land's grids leave while they are hidden.
  stranka->addStretch(0);

  connect(btCenaStav, &QPushButton::clicked, this, Akce([this] { btCenaStavClick(); }));
  // n is captured by value, so each button keeps its own adjustment number from 1 to 3 after the
  // loop has ended.
  for (int n = 1; n <= 3; ++n)
    connect(btUpravyStav[n - 1], &QPushButton::clicked, this, Akce([this, n] { btUpravyStavClick(n); }));
  connect(btOdstavce, &QToolButton::clicked, this, Akce([] { ZobrazOdstavceStavebnich(); }));
  // QComboBox emits activated only for a choice made by the user, so refilling the lists in
  // ObnovOdkazy does not run this.
  for (TComboBoxV *odkaz : {cbReference, cbReference2, cbReference3})
    connect(odkaz, &QComboBox::activated, this, [odkaz] { PrevezmiOdkaz(*odkaz); });
  // A new choice by the user replaces a stored paragraph that was not valid, so that state is
  // cleared before the dependent controls are worked out again.
  cbOdstavec->OnChanged = [this](QObject *) {
    NeplatnyOdstavec.Zrus();
    cbOdstavecChange();
  };
  // The building-land paragraph decides the adjustment columns and the Ki and Kp boxes in
  // NastavTabStav, so its change runs the same update as the main paragraph's.
  cbOdstavecStavebni->OnChanged = [this](QObject *) {
    NeplatnyOdstavecStavebni.Zrus();
    cbOdstavecChange();
  };
  // The list's content changes with the decree, so the width is fitted at each opening and not
  // once in the constructor.
  cbOdstavec->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbOdstavec); };
}

// Sets a new item's defaults, then lets ZmenaVyhlasky settle visibility. That call has to stay
// last: it reads edNadrz and the chosen paragraph, both set here.
void TRybnik3::FormCreate() {
  TMyForm::FormCreate();
  NastavTitulek();
  NavrhniNazev();
  PripravPopis(kLargeReservoirKind);
  // The references are cleared before the lists are filled, so the fill finds no earlier choice to
  // look for; afterwards the first entry is selected, or -1 in an empty list.
  for (TComboBoxV *odkaz : {cbReference, cbReference2, cbReference3})
    odkaz->Value = -1;
  ObnovOdkazy(PoziceVSouboru(), false);
  for (TComboBoxV *odkaz : {cbReference, cbReference2, cbReference3})
    SetComboIndexSilently(*odkaz, odkaz->count() > 0 ? 0 : -1);
  SetEditNumber(edPlocha, 2, false, 0);
  SetEditNumber(edNadrz, 2, false, 0);
  RefillWaterAreaParagraphCombo(*cbOdstavec);
  SetComboIndexSilently(*cbOdstavec, cbOdstavec->count() > 0 ? 0 : -1);
  TabStav->PresunPrvky(1);
  TabZem->PresunPrvky(1);
  UrciPrirazkuZem();
  KiBox->InitKi();
  KiBox->NastavKi(1.0, QString(), QString(), false);
  KpBox->InitKp(false);
  KpBox->NastavKp(-1);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  ZmenaVyhlasky();
}

// Other items may have been added or removed while this window was inactive, so the reference
// lists are filled again, without a warning.
void TRybnik3::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  ObnovOdkazy(PoziceVSouboru(), false);
}

// Fills the three reference lists for the item at Position. With Varovat, used while loading, each
// goes through ObnovOdkaz with a message made of the row's own text and the shared ending about a
// cancelled reference; otherwise the list is just filled.
void TRybnik3::ObnovOdkazy(int Position, bool Varovat) {
  const QString zruseno = QStringLiteral(" již neexistuje, odkaz byl zrušen !");
  const struct {
    TComboBoxV *Combo;
    void (*Vypln)(TComboBoxV &, int);
    const char *Co;
  } odkazy[] = {
      {cbReference, FillPondLandReferenceCombo, "odkazovaná stavba na pozemku nádrže"},
      {cbReference2, FillBuildingLandReferenceCombo, "odkazovaná zastavěná část pozemku nádrže"},
      {cbReference3, FillBuildingLandReferenceComboKeep, "odkazovaný stavební pozemek nezastavěné části nádrže"},
  };
  for (const auto &o : odkazy) {
    if (Varovat)
      ObnovOdkaz(*o.Combo, Position, o.Vypln, QString::fromUtf8(o.Co) + zruseno);
    else
      o.Vypln(*o.Combo, Position);
  }
}

// Keeps the window's caption and its tab the same. The wording depends on the decree, so
// ZmenaVyhlasky calls this again.
void TRybnik3::NastavTitulek() {
  const QString titulek =
      IsPrinciplesRegimeInForce(CurrentSection()) || IsDecreeEarlierThan(CurrentSection(), kDecree3of2008)
          ? QStringLiteral("Velká vodní nádrž")
          : QStringLiteral("Pozemek vodní plochy");
  setWindowTitle(titulek);
  PageControl1->setTabText(PageControl1->indexOf(tsData), titulek);
}

// The :: is needed because this method hides the free function of the same name.
int TRybnik3::OcenitPodle() const { return ::OcenitPodle(*cbOdstavec); }

// True when the land is priced in the building-land grid. Under the principles or before 3/2008
// the paragraph's combo is hidden and its value is not asked; otherwise every paragraph but
// kOdstavecZemedelsky counts as building land.
bool TRybnik3::StavebniZpusob() const {
  return IsPrinciplesRegimeInForce(CurrentSection()) || IsDecreeEarlierThan(CurrentSection(), kDecree3of2008) ||
         OcenitPodle() != L::kOdstavecZemedelsky;
}

// A nonzero unit price marks an older item. New items start at 0 in FormCreate, so the answer is
// right only once edNadrz has been loaded.
bool TRybnik3::StaraCena() const { return FloatsDiffer(edNadrz->Value, 0); }

void TRybnik3::ZmenaVyhlasky() {
  NastavTitulek();
  KpBox->SetVecnaHodnota(IsCostValueSectionActive(CurrentSection()));
  KpInfoPanel->setText(FormatKpNote(CurrentSection()));
  // Read before the refill, which can change the index; PoObnoveni needs to know whether anything
  // was chosen beforehand.
  const bool bezVolby = cbOdstavec->currentIndex() < 0;
  RefillWaterAreaParagraphCombo(*cbOdstavec);
  NeplatnyOdstavec.PoObnoveni(*cbOdstavec, bezVolby);
  // cbOdstavecChange, called at the end, draws its choices from this list, so it has to match the
  // decree by then.
  OdstavceStavebni.Clear();
  FillBuildingLandParagraphItems(OdstavceStavebni, CurrentSection());

  // A unit price of the unbuilt part is shown only where an older item
  // holds one: new items refer to the plots instead.
  const bool rezim = IsPrinciplesRegimeInForce(CurrentSection());
  // For example, under 540/2002 with a price of 0, stara and pred540 are both false: the price,
  // the area and cbReference3 are hidden and the land's grids are shown. With a stored price of 50
  // the price and area stay visible next to the grids.
  const bool stara = StaraCena();
  const bool po173 = IsDecreeLaterThan(CurrentSection(), kDecree173of2000);
  const bool pred540 = IsDecreeEarlierThan(CurrentSection(), kDecree540of2002);
  const QString zastavena = QStringLiteral("Odkaz na zastavěnou\nčást pozemku");
  Label5->setText(stara || (!rezim && pred540) ? zastavena : QStringLiteral("Odkaz na pozemek\nnádrže"));
  Label3->setText(!stara && (rezim || po173) ? QStringLiteral("Odkaz na nezastavěnou\nčást pozemku")
                                             : QStringLiteral("Nezastavěná\nplocha pozemku"));
  Label3->setVisible(!rezim && (pred540 || stara));
  const bool cena = stara && (rezim || po173);
  for (QWidget *w : std::initializer_list<QWidget *>{Label27, edNadrz, Label29})
    w->setVisible(cena);
  const bool plocha = stara || (!rezim && IsDecreeEarlierThan(CurrentSection(), kDecree338of2001));
  edPlocha->setVisible(plocha);
  Label4->setVisible(plocha);
  const bool nezastavena = !rezim && po173 && pred540 && !stara;
  cbReference3->setVisible(nezastavena);
  cbMocal->setVisible(nezastavena);
  // The grids and the reference to the built-up part exclude each other: from 540/2002 or under
  // the principles the land is entered here, before that it is taken from another item.
  const bool pozemky = rezim || !pred540;
  paStavPoz->setVisible(pozemky);
  Label5->setVisible(!pozemky);
  cbReference2->setVisible(!pozemky);
  // The same condition as in StavebniZpusob, so the reference to the structure is shown exactly
  // when the choice of paragraph is not.
  const bool stavba = rezim || IsDecreeEarlierThan(CurrentSection(), kDecree3of2008);
  laReference->setVisible(stavba);
  cbReference->setVisible(stavba);
  laOdstavec->setVisible(!stavba);
  cbOdstavec->setVisible(!stavba);
  // Has to come last, as it reads whether cbOdstavec and paStavPoz were hidden above.
  cbOdstavecChange();
}

void TRybnik3::cbOdstavecChange() {
  const bool stavebni = StavebniZpusob();
  TabStav->setVisible(stavebni);
  TabZem->setVisible(!stavebni);
  // Without the paragraph's row (before 3/2008, under the principles) the
  // grids move up.
  paOdstavce->setVisible(!cbOdstavec->isHidden());
  // isHidden tells only whether the control itself was hidden, so it is right even before the
  // window is shown; isVisible would be false until then.
  const bool odstavec = !cbOdstavec->isHidden() && stavebni;
  laOdstavecStavebni->setVisible(odstavec);
  cbOdstavecStavebni->setVisible(odstavec);
  btOdstavce->setVisible(
      odstavec && (IsDecreeAtLeast(CurrentSection(), kDecree3of2008) || IsPrinciplesRegimeInForce(CurrentSection())));
  // Filled before NastavTabStav, which reads the chosen building-land paragraph. Under 3/2008, for
  // example, paragraph code 1 offers codes 1, 11 and 12.
  NaplnOdstavceStavebni(*cbOdstavecStavebni, OdstavceStavebni, KodyStavebnich(OcenitPodle()), NeplatnyOdstavecStavebni);
  if (stavebni) {
    NastavTabStav();
  } else {
    // Farm land uses neither Ki nor Kp, so both boxes are hidden and just the note on Kp remains,
    // for decrees later than 295/1995. The grid's adjustments appear from 540/2002 on.
    UkazUpravyZem(IsDecreeAtLeast(CurrentSection(), kDecree540of2002));
    KpBox->SetUprava(false);
    KiBox->setVisible(false);
    KpBox->setVisible(false);
    KpInfoPanel->setVisible(IsDecreeLaterThan(CurrentSection(), kDecree295of1995));
  }
  // Without the land's grids Ki and Kp price nothing: the referenced items carry their own.
  if (paStavPoz->isHidden())
    for (QWidget *w : std::initializer_list<QWidget *>{KiBox, KpBox, KpInfoPanel})
      w->setVisible(false);
}

// Chooses the adjustment columns and the Ki and Kp boxes for building land. The building-land
// paragraph gives the starting flags, then the main paragraph overrides some of them, so the order
// of the steps matters.
void TRybnik3::NastavTabStav() {
  const int c = OcenitPodle();
  bool sady[3] = {false, false, false};
  bool ki = false, kp = false, kpUprava = false;
  // A negative code, as when nothing is chosen, is looked up as 0.
  GetBuildingPlotVariantFields(std::max(::OcenitPodle(*cbOdstavecStavebni), 0), CurrentSection(), sady[0], sady[1],
                               sady[2], ki, kp, kpUprava);
  // The paragraph itself multiplies by both adjustments and Ki.
  if (!IsPrinciplesRegimeInForce(CurrentSection()) && IsDecreeAtLeast(CurrentSection(), kDecree450of2012) &&
      Mezi(c, {0, 1, 2, 7, 8}))
    sady[0] = sady[1] = ki = true;
  // Kp stays only for main paragraph codes below 2. Under 450/2012, code 7 thus shows the first
  // two adjustments and Ki but no Kp, while code 0 shows Kp if the building-land paragraph has it.
  kp = kp && c < 2;
  if (!IsPrinciplesRegimeInForce(CurrentSection()) && IsDecreeAtLeast(CurrentSection(), kDecree460of2009) &&
      (c == 3 || c == 4)) {
    kp = false;
    ki = true;
  }
  UkazSloupceUprav(*TabStav, L::kSloupecUprava1, sady, kSirka);
  KiBox->setVisible(ki);
  KpBox->setVisible(kp);
  KpBox->SetUprava(kpUprava);
  // The note stands in for the Kp box, so the two are not shown together.
  KpInfoPanel->setVisible(!kp && IsDecreeLaterThan(CurrentSection(), kDecree295of1995));
}

void TRybnik3::btCenaStavClick() { PickBuildingLandPrice(TabStav->sgTabulka, L::kSloupecCena, PoleVypocty); }

// N runs from 1 to 3. For N = 2 the offered rows go to the column right after kSloupecUprava1 and
// to the list stored under Upravy2.
void TRybnik3::btUpravyStavClick(int N) {
  TPoleUpravy radky;
  UpravyStavebnihoPozemku(N, false, false, radky);
  UpravyAktualnihoRadku(*this, *TabStav, L::kSloupecUprava1 + N - 1, kSadyUprav[N - 1], radky);
}

// Ties each stored field to its control and sets the steps of a load. The handlers are steps like
// the fields, so their place in LoadOrder decides which values they see.
TItemDescriptor TRybnik3::MakeDescriptor() {
  using W = TRybnik3;
  TDescriptorBuilder<W> d;
  const TFieldRef nazev = d.Text(L::Nazev, &W::edNazev, {.CopyName = true});
  const TFieldRef stavba = OdkazField<W>(d, L::OdkazStavba, &W::cbReference);
  const TFieldRef zastavena = OdkazField<W>(d, L::OdkazZastavena, &W::cbReference2);
  const TFieldRef nezastavena = OdkazField<W>(d, L::OdkazNezastavena, &W::cbReference3);
  const TFieldRef plocha = d.TextNumber(L::Plocha, &W::edPlocha);
  const TFieldRef nadrz = d.TextNumber(L::Nadrz, &W::edNadrz);
  const TFieldRef mocal = d.Checked(L::Mocal, &W::cbMocal);
  const TFieldRef pozemky = MrizkaParcel<W>(d, L::Pozemky, &W::TabStav);
  const TFieldRef zemedelske = MrizkaParcel<W>(d, L::Zemedelske, &W::TabZem);
  // The reasons of both grids share their field, a column each.
  const TFieldRef duvody = DuvodyDvouTabulek<W>(d, L::Duvody, L::kSloupecVypoctu, L::kSloupecDuvodu);
  const TStepGroup prvkyStav = PrvkyNaRadek<W>(d, &W::TabStav);
  const TStepGroup prvkyZem = PrvkyNaRadek<W>(d, &W::TabZem);
  const TFieldRef podil = d.TextNumber(L::Podil, &W::edPodil);
  const TFieldRef odstavec = OdstavecPozemku<W>(d, L::Odstavec, &W::cbOdstavec, &W::NeplatnyOdstavec);
  // The paragraph first sets the list its building-land paragraph is chosen from.
  const TStepGroup zmena = d.Handler(&W::cbOdstavecChange);
  const TFieldRef stavebni =
      OdstavecPozemku<W>(d, L::OdstavecStavebni, &W::cbOdstavecStavebni, &W::NeplatnyOdstavecStavebni);
  const TStepGroup ki = d.Frame(&W::KiBox, TKiBox::MakeDescriptor(L::Ki));
  const TStepGroup kp = d.Frame(&W::KpBox, TKpBox::MakeDescriptor(true, L::Kp));
  // Runs with warnings on, so a loaded reference whose target is gone is reported; it comes after
  // the three reference fields in the load order.
  const TStepGroup odkazy = d.Handler([](W &w, const TLoadContext &c) { w.ObnovOdkazy(c.Position, true); });
  const TFieldRef popis =
      DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &W::PopisPolozky);
  const TStepGroup vyhlaska = d.Handler(&W::ZmenaVyhlasky);
  // The rows' adjustment lists, kept by the adjustments dialog.
  for (const TLayoutEntry &upravy : {L::Upravy1, L::Upravy2, L::Upravy3})
    d.KeptByDialog(upravy);
  // The main paragraph precedes zmena, which refills the list that stavebni then selects from;
  // loaded earlier, the building-land paragraph could meet a list made for another main paragraph.
  // ZmenaVyhlasky closes the load because it depends on the stored unit price and both paragraphs.
  d.LoadOrder({nazev,   stavba,     zastavena, nezastavena, plocha,   nadrz, mocal,
               pozemky, zemedelske, duvody,    prvkyStav,   prvkyZem, podil, odstavec,
               zmena,   stavebni,   ki,        kp,          odkazy,   popis, vyhlaska});
  return d.ItemOfClass();
}
