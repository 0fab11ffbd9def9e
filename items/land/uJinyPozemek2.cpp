/*
 * Turns one choice, the paragraph in cbOdstavec, into the whole shape of a land valuation window.
 * OcenitPodle reads that choice as a code, and ViditelnostKomponent combines it with the decree in
 * force to pick the grid, the reduction column, the building-land combo and the index pages.
 * FormCreate and ZmenaVyhlasky fill the combos first and end in ViditelnostKomponent, because it
 * works from what is selected. The rows live in TabStav, whose area sum can raise edJFC when the
 * grid is left. MakeDescriptor ties the grid and OddilyZUJ to their stored tables.
 */
#include "items/land/uJinyPozemek2.h"

#include "decree/annex/uOstatniPozemky.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/frames/uSeznamKU.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPoleMrizek.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/uOdstavceDruhuPozemkuWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

using L = TJinyPozemek2Rozvrzeni;

// The table keeps the area before the reduction.
const QVector<int> kMapaSloupcu = {0, 1, 3, 2};

constexpr int kSirkaPopisu = 400;
constexpr int kSirkaSnizeni = 70;

// The paragraph whose own price reduces by up to 50 %.
constexpr int kOdstavecSnizeni = 5;
// The paragraph of the average agricultural price.
constexpr int kOdstavecZemedelsky = 4;
// The paragraph of a surface-mining area.
constexpr int kOdstavecTezby = 22;

} // namespace

TJinyPozemek2::TJinyPozemek2(QWidget *parent)
    : TPozemekDvojiOceneni(QStringLiteral("Jiný pozemek"), parent,
                           {.MinimumPrirazky = 0, .MaximumSnizeni = 0.00001, .KopirovatSnizeni = true}) {
  setObjectName(QStringLiteral("JinyPozemek2"));
  btOdstavce->setToolTip(QStringLiteral("Jiný pozemek"));
  btObce = Vytvor<QPushButton>("btObce", QStringLiteral("Obce ve vymezeném prostoru"));
  btObce->setVisible(false);
  // Inserting at the index of TabStav pushes the grid one place down, so the button stands
  // directly before it.
  StrankaPozemku->insertWidget(StrankaPozemku->indexOf(TabStav), btObce, 0, Qt::AlignRight);

  NastavMrizkuParcel(
      *TabStav,
      {{"Pol.\nčíslo", 40}, {"Popis", kSirkaPopisu}, {"Úprava\n[%]", kSirkaSnizeni}, {"Výměra pozemku\n[m2]", 120}},
      TPrvniSloupec::CisloParcely);
  btUpravy3 = new QPushButton(QStringLiteral("%"), TabStav);
  btUpravy3->setFixedWidth(22);
  // The area is the control column: InicializaceRadkuStav takes a row with an empty area as not
  // filled in and copies nothing from it.
  TabStav->Kontrolni = kSloupecVymera;
  TabStav->SetSloupecCelkem(kSloupecVymera);
  TabStav->PridejVyraz(kSloupecSnizeni, QStringLiteral("0"), -50, 0.000001, 2);
  TabStav->PridejVyraz(kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  TabStav->PridejPrvek(kSloupecSnizeni, btUpravy3, false, nullptr);
  TabStav->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadkuStav(ARow); };
  // OnExit holds a single handler, so the one already set is kept and called first; assigning
  // without it would drop the grid's own work on leaving.
  const auto odchod = TabStav->sgTabulka->OnExit;
  TabStav->sgTabulka->OnExit = [this, odchod](QObject *Sender) {
    if (odchod)
      odchod(Sender);
    TabStavsgTabulkaExit();
  };

  connect(btUpravy3, &QPushButton::clicked, this, Akce([this] { btUpravy3Click(); }));
  connect(btObce, &QPushButton::clicked, this, Akce([this] { btObceClick(); }));
}

void TJinyPozemek2::FormCreate() {
  PripravDvojiOceneni(kOtherLandByIndexKind);
  RefillOtherLandParagraphCombo(*cbOdstavec);
  // An empty list gives -1 instead of 0. Both selections have to be made before ZmenaVyhlasky,
  // which passes on to ViditelnostKomponent.
  SetComboIndexSilently(*cbOdstavec, cbOdstavec->count() > 0 ? 0 : -1);
  RefillBuildingLand2013ParagraphCombo(*cbOdstavecStavebni);
  SetComboIndexSilently(*cbOdstavecStavebni, cbOdstavecStavebni->count() > 0 ? 0 : -1);
  ZmenaVyhlasky();
}

// The leading :: reaches the free function; unqualified, the name would find this member, which
// takes no argument.
int TJinyPozemek2::OcenitPodle() const { return ::OcenitPodle(*cbOdstavec); }

void TJinyPozemek2::ZmenaVyhlasky() {
  ObnovOdstavec(*cbOdstavec, NeplatnyOdstavec, RefillOtherLandParagraphCombo);
  ObnovOdstavec(*cbOdstavecStavebni, NeplatnyOdstavecStavebni, RefillBuildingLand2013ParagraphCombo);
  ObnovTabulkyIndexu();
  ViditelnostKomponent();
}

void TJinyPozemek2::ViditelnostKomponent() {
  const int c = OcenitPodle();
  const bool od199 = IsDecreeAtLeast(CurrentSection(), kDecree199of2014);
  const bool stavebni = c != kOdstavecZemedelsky;
  UkazZpusob(stavebni);

  // Codes 31 and 32 count only from 345/2015 on, when od199 is already true. The combo therefore
  // appears only for code 3 before 199/2014, and for 31 and 32 the flag matters just for the index
  // pages below.
  const bool sOdstavcemStavebnim =
      c == 3 || (IsDecreeAtLeast(CurrentSection(), kDecree345of2015) && (c == 31 || c == 32));
  for (QWidget *w : std::initializer_list<QWidget *>{laOdstavecStavebni, cbOdstavecStavebni, btOdstavecStavebni})
    w->setVisible(sOdstavcemStavebnim && !od199);

  // The reduction belongs to one paragraph; a hidden column keeps its values.
  TStringGridV *grid = TabStav->sgTabulka;
  const bool snizeni = c == kOdstavecSnizeni;
  // The reduction column takes its width from the description: 400 - 70 = 330 beside 70, so the
  // grid stays equally wide with the column shown or hidden.
  grid->SetColWidths(kSloupecPopis, snizeni ? kSirkaPopisu - kSirkaSnizeni : kSirkaPopisu);
  grid->SetColWidths(kSloupecSnizeni, snizeni ? kSirkaSnizeni : -1);
  // The hidden column is also protected; the entry is the column number with a comma, here "2,".
  grid->SetProtect(snizeni ? QStringList() : QStringList{QString::number(kSloupecSnizeni) + QLatin1Char(',')});
  // The widths have just changed, so the cell editors must be placed again over their cells.
  TabStav->PresunPrvky(TableEditorsRow(grid->Model()));

  TStrankyIndexu stranky = TStrankyIndexu::Zadne;
  int pevna = -1;
  if (stavebni && sOdstavcemStavebnim) {
    // From 199/2014 on the building-land combo is hidden and its code is not asked for; 1 stands
    // in. Code 3 with building-land code 31 thus gives Komunikace before 199/2014 and Plne
    // afterwards.
    const int b = od199 ? 1 : OcenitPodleStavebniho();
    if (b == 1 || b == 2)
      stranky = TStrankyIndexu::Plne;
    else if (b == 3 || b == 4 || b == 31)
      stranky = TStrankyIndexu::Komunikace;
  } else if (od199 && (c == 21 || c == kOdstavecTezby)) {
    stranky = TStrankyIndexu::Poloha;
    // Before 345/2015 code 21 passes variant 8 and code 22 variant 6; from 345/2015 on pevna stays
    // -1.
    if (IsDecreeEarlierThan(CurrentSection(), kDecree345of2015))
      pevna = c == 21 ? 8 : 6;
  }
  UkazIndexy(stranky, pevna);
  btObce->setVisible(od199 && c == kOdstavecTezby);
}

// The pages are updated for every paragraph, but the location index is preset only for codes 21
// and 22 from 199/2014 on. Unlike pevna in ViditelnostKomponent, this preset also applies from
// 345/2015 on.
void TJinyPozemek2::cbOdstavecChanged() {
  ViditelnostKomponent();
  const int c = OcenitPodle();
  if (!IsDecreeAtLeast(CurrentSection(), kDecree199of2014) || (c != 21 && c != kOdstavecTezby))
    return;
  // The paragraph prescribes the kind of main building of the location.
  const int varianta = c == 21 ? 8 : 6;
  const auto &vstupy = FormularIndexy->IndexPolohy->Vstupy;
  // The empty test must come first, as front() needs an element. An index already on the wanted
  // variant is left alone.
  if (vstupy.empty() || vstupy.front().ComboBox->currentIndex() != varianta)
    NastavIndexPolohy(varianta, true);
}

void TJinyPozemek2::InicializaceRadkuStav(int AR) {
  TStringGridV *grid = TabStav->sgTabulka;
  // Row 0 is the header and row 1 has no row above it to copy, hence AR > 1.
  if (AR > 1 && !grid->Cells(TabStav->Kontrolni, AR - 1).isEmpty()) {
    grid->SetCells(kSloupecSnizeni, AR, grid->Cells(kSloupecSnizeni, AR - 1));
    grid->SetValues(kSloupecSnizeni, AR, grid->Values(kSloupecSnizeni, AR - 1));
  }
}

void TJinyPozemek2::btUpravy3Click() { SnizeniAktualnihoRadku(*TabStav, kSloupecSnizeni); }

void TJinyPozemek2::TabStavsgTabulkaExit() {
  const TStringGridV *grid = TabStav->sgTabulka;
  double soucet = 0;
  for (int r = 1; r < grid->RowCount(); ++r)
    soucet += grid->Values(kSloupecVymera, r);
  // The sum only ever raises edJFC: plots of 300 and 250.5 replace 500 by 550.5, but leave 600 as
  // it is.
  if (soucet <= edJFC->Value)
    return;
  // A whole sum such as 550 is passed with 0, a broken one such as 550.5 with 2.
  const bool cele = soucet == std::floor(soucet);
  SetEditNumber(edJFC, cele ? 0 : 2, cele, soucet);
}

void TJinyPozemek2::btObceClick() {
  TSeznamKU seznam(this);
  seznam.ZobrazSeznam(OddilyZUJ);
}

void TJinyPozemek2::btOdstavceClick() {
  TPoleUpravy radky;
  BuildOtherLandParagraphRows(radky);
  // Both are required by the call and are not read afterwards, so no choice is carried from here
  // into cbOdstavec.
  int radek = -1;
  int koef = -1;
  ZobrazOknoUprav(radky, nullptr, radek, koef, zuZadne, QStringLiteral("Jiný pozemek"), false);
}

TItemDescriptor TJinyPozemek2::MakeDescriptor() {
  TDescriptorBuilder<TJinyPozemek2> d;
  // kMapaSloupcu swaps columns 2 and 3. The swap is its own inverse, so one map serves both
  // writing and reading; a longer rotation would need two.
  const TFieldRef pozemky = d.Custom(
      L::Pozemky,
      [](TJinyPozemek2 &w) {
        WriteGridColumnsToTable(DM->IOEngine, L::Pozemky.Ident, w.TabStav->sgTabulka->Model(), kMapaSloupcu);
      },
      [](TJinyPozemek2 &w, const TLoadContext &) {
        ReadGridColumnsFromTable(DM->IOEngine, L::Pozemky.Ident, w.TabStav->sgTabulka->Model(), kMapaSloupcu);
        w.TabStav->PresunPrvky(TableEditorsRow(w.TabStav->sgTabulka->Model()));
      },
      [](TJinyPozemek2 &w) {
        SampleGridRow(w.TabStav->sgTabulka->Model());
        w.TabStav->ZjistiCelkem();
      },
      [](TJinyPozemek2 &w) { return QList<QObject *>{w.TabStav->sgTabulka}; });
  const TFieldRef obce = d.Custom(
      L::ObceTezby, [](TJinyPozemek2 &w) { WriteIntegerPairs(DM->IOEngine, L::ObceTezby.Ident, w.OddilyZUJ); },
      [](TJinyPozemek2 &w, const TLoadContext &) { ReadIntegerPairs(DM->IOEngine, L::ObceTezby.Ident, w.OddilyZUJ); },
      [](TJinyPozemek2 &w) {
        w.OddilyZUJ = {{7, 529303}, {9, 500011}};
      });
  PoleDvojihoOceneni<TJinyPozemek2>(d, pozemky, {obce});
  return d.ItemOfClass();
}
