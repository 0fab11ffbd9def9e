/*
 * Lays out the widgets the land windows share and keeps the index pages in step with the
 * paragraph. StrankyIndexuStavebniho turns a paragraph code into a set of pages; UkazIndexy
 * applies a set and remembers it, and AktualizujChybejiciPasma reads the remembered set to decide
 * whether the location bands are to be tried. PripravPozemek gives a new window its first values,
 * ObnovTabulkyIndexu rebuilds the tables that depend on the decree alone, and NastavIndexPolohy
 * the location table, which depends on the kind of main building too.
 */
#include "items/land/uPozemekSIndexy.h"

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
#include "items/framework/uTabulka.h"
#include "items/land/fmZCStavebniho.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The pages of the index frame: its own two, the limiting influences on its
// third page and the road-land table added after them.
constexpr int kStranaTrhu = 0;
constexpr int kStranaPolohy = 1;
constexpr int kStranaVlivu = 2;
// Also the position at which the constructor inserts the road-land tab. The four numbers index the
// table array in VlozNazvyPasem as well, so the tab order and that array must change together.
constexpr int kStranaKomunikace = 3;

} // namespace

// A code outside both lists, -1 for no choice included, takes the default. So 21 gives Plne and 31
// Komunikace under any decree, while -1 gives Poloha from 199/2014 on and Zadne before it.
TStrankyIndexu StrankyIndexuStavebniho(int Kod) {
  switch (Kod) {
  case 1:
  case 2:
  case 21:
    return TStrankyIndexu::Plne;
  case 3:
  case 4:
  case 31:
    return TStrankyIndexu::Komunikace;
  default:
    return IsDecreeAtLeast(CurrentSection(), kDecree199of2014) ? TStrankyIndexu::Poloha : TStrankyIndexu::Zadne;
  }
}

TPozemekSIndexy::TPozemekSIndexy(const QString &Caption, QWidget *parent) : TOknoPolozkyOceneni(Caption, parent) {
  resize(632, 560);

  gbPozemek = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laOdstavec = new QLabel(QStringLiteral("Ocenit podle"));
  cbOdstavec = Vytvor<TComboBoxV>("cbOdstavec");
  btOdstavce = IkonoveTlacitko(this, QStyle::SP_FileDialogDetailedView);
  laOdstavecStavebni = new QLabel(QStringLiteral("s použitím"));
  cbOdstavecStavebni = Vytvor<TComboBoxV>("cbOdstavecStavebni");
  btOdstavecStavebni = IkonoveTlacitko(this, QStyle::SP_FileDialogDetailedView);
  btOdstavecStavebni->setToolTip(QStringLiteral("Stavební pozemek neuvedený v cenové mapě stavebních pozemků"));
  for (QWidget *w : std::initializer_list<QWidget *>{laOdstavecStavebni, cbOdstavecStavebni, btOdstavecStavebni})
    w->setVisible(false);
  laZC = new QLabel(QStringLiteral("Základní cena stav. pozemků"));
  edZC = Vytvor<TEditV>("edZC");
  // The price is not typed: it comes from the section in ZobrazZC or from the dialog in
  // btZCStavebnihoClick.
  edZC->setReadOnly(true);
  edZC->setMaximumWidth(110);
  laZC2 = new QLabel(QStringLiteral("Kč/m2"));
  btZCStavebniho = Vytvor<QPushButton>("btZCStavebniho", QStringLiteral("ZC stavebních pozemků"));
  TRadkyFormulare(gbPozemek)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}})
      .Radek(laOdstavec, {{cbOdstavec, 3}, btOdstavce})
      .Radek(laOdstavecStavebni, {{cbOdstavecStavebni, 3}, btOdstavecStavebni})
      .Radek(laZC, {edZC, laZC2, {btZCStavebniho, 1, Qt::AlignRight}})
      .Mrizka()
      ->setColumnStretch(3, 1);

  gbPozemek2 = new QGroupBox;
  laPodil = new QLabel(QStringLiteral("Vlastnický podíl"));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(110);
  laJFC = new QLabel;
  edJFC = Vytvor<TEditV>("edJFC");
  edJFC->setMaximumWidth(110);
  laJFC2 = new QLabel(QStringLiteral("m2"));
  TRadkyFormulare(gbPozemek2)
      .Radek(laPodil, {{edPodil, 1, Qt::AlignLeft}})
      .Radek({{laJFC, 3}})
      .Radek({edJFC, {laJFC2, 1, Qt::AlignLeft}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  TabStav = Vytvor<TTabulka>("TabStav");
  // Below this the grid shows no plot row beside its header and total.
  TabStav->setMinimumHeight(245);
  StrankaPozemku = new QVBoxLayout(tsData);
  StrankaPozemku->addWidget(gbPozemek);
  // Alone of the three parts the grid has a stretch, so a taller window gives more plot rows, not
  // taller group boxes.
  StrankaPozemku->addWidget(TabStav, 1);
  StrankaPozemku->addWidget(gbPozemek2);

  tsIndexy = PridejStranku("tsIndexy", QStringLiteral("Index trhu, omezujících vlivů a polohy"));
  auto *indexy = new QVBoxLayout(tsIndexy);
  indexy->setContentsMargins(0, 0, 0, 0);
  // Stands above the index frame and not on one of its tabs, so the message does not depend on
  // which index page is open.
  ChybejiciPasma = Vytvor<TChybejiciData>("ChybejiciPasma");
  FormularIndexy = Vytvor<TFormularIndexy>("FormularIndexy");
  indexy->addWidget(ChybejiciPasma);
  indexy->addWidget(FormularIndexy, 1);
  // A widget takes one layout, so the frame has to leave its third page without one.
  auto *vlivy = new QVBoxLayout(FormularIndexy->tsIndex3);
  vlivy->setContentsMargins(4, 4, 4, 4);
  IndexVlivu = new TTabulkaPorovnavaci(FormularIndexy->tsIndex3);
  vlivy->addWidget(IndexVlivu);
  tsKomunikace = StranaTabulky(Komunikace);
  FormularIndexy->pcIndexy->insertTab(kStranaKomunikace, tsKomunikace,
                                      QStringLiteral("Úpravy základní ceny pozemků komunikací"));

  tsPopisPasma = PridejStranku("tsPopisPasma", QStringLiteral("Popis kvalitativních pásem"));
  PopisPasma = PridejPopis(tsPopisPasma, "PopisPasma");

  connect(btZCStavebniho, &QPushButton::clicked, this, Akce([this] { btZCStavebnihoClick(); }));
}

void TPozemekSIndexy::PripravPozemek(int Druh, int HlavniStavba) {
  PripravPopis(Druh);
  PopisPasma->idObjektu = Druh;
  InitDescriptionEditor(*PopisPasma->edPopis);
  // The editor is the menu's parent and deletes it with itself.
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { VlozNazvyPasem(); });
  PopisPasma->edPopis->SetPopupMenu(pasma);
  ZobrazZC();
  TabStav->PresunPrvky(1);
  SetEditNumber(edJFC, 0, true, 0);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  FormularIndexy->Init(HlavniStavba, QStringLiteral("Index omezujících vlivů pozemku"));
  // The kind a new plot starts at is no recommendation: leaving it asks nothing.
  FormularIndexy->IndexPolohy->InitTableID = -1;
}

void TPozemekSIndexy::ZobrazZC() {
  // Under a decree before 441/2013 the price is shown as 0, whatever the section holds.
  SetEditNumber(edZC, 2, false,
                IsDecreeAtLeast(CurrentSection(), kDecree441of2013) ? CurrentSection().ZCStavebnich : 0);
}

void TPozemekSIndexy::ObnovTabulkyIndexu() {
  TPolePorovnavaci pole;
  BuildMarketIndexBands(pole, CurrentSection());
  FormularIndexy->IndexTrhu->Init(pole);
  // Emptied between the builds, so that the bands of one table cannot run on into the next.
  pole = {};
  BuildLandLimitingInfluenceBands(pole, CurrentSection());
  IndexVlivu->Init(pole);
  pole = {};
  BuildRoadLandIndexBands(pole, CurrentSection());
  Komunikace->Init(pole);
}

void TPozemekSIndexy::UkazIndexy(TStrankyIndexu Stranky, int PevnaVarianta) {
  // Stored before anything else, because AktualizujChybejiciPasma at the end of this method
  // decides by it.
  FStrankyIndexu = Stranky;
  QCheckBox *odkazy = FormularIndexy->cbPouzitOdkazy;
  odkazy->setText(Stranky == TStrankyIndexu::Poloha ? QStringLiteral("Index polohy převzít z položky")
                                                    : QStringLiteral("Indexy trhu a polohy převzít z položky"));
  // The frame sets its own visibility first and the lines below then overrule it; the other way
  // round it could undo them.
  FormularIndexy->ViditelnostKomponent();
  const bool prevzit = odkazy->isChecked();
  const bool plne = Stranky == TStrankyIndexu::Plne;
  const bool komunikace = Stranky == TStrankyIndexu::Komunikace;
  const bool poloha = Stranky == TStrankyIndexu::Poloha;
  const bool zadne = Stranky == TStrankyIndexu::Zadne;
  FormularIndexy->paPrislusenstvi->setVisible(plne || poloha);
  TPageControlV *pc = FormularIndexy->pcIndexy;
  // With the link box ticked, the market and location pages go, as their indexes come from another
  // item. Plne then still shows the limiting influences, while Poloha has no page left.
  pc->setTabVisible(kStranaTrhu, plne && !prevzit);
  pc->setTabVisible(kStranaPolohy, (plne || poloha) && !prevzit);
  pc->setTabVisible(kStranaVlivu, plne);
  pc->setTabVisible(kStranaKomunikace, komunikace);
  // Under Poloha with the index taken over, the whole tab control is hidden, but the window's tab
  // stays, since the link box is needed to undo the choice.
  pc->setVisible(plne || komunikace || (poloha && !prevzit));
  // When the open page has just been hidden, the first page still shown is opened. For Komunikace
  // that is page 3; if none is shown, the index stays as it was.
  if (!pc->isTabVisible(pc->currentIndex()))
    for (int i = 0; i < pc->count(); ++i)
      if (pc->isTabVisible(i)) {
        pc->setCurrentIndex(i);
        break;
      }
  // The kind of main building that the paragraph prescribes is fixed.
  const auto &vstupy = FormularIndexy->IndexPolohy->Vstupy;
  // A location table without rows has no first combo. The combo is locked only while it holds the
  // prescribed kind: with PevnaVarianta 8 and a stored kind of 2 it stays open, so that the kind
  // can still be changed.
  if (!vstupy.empty())
    vstupy.front().ComboBox->setEnabled(
        !(poloha && PevnaVarianta >= 0 && vstupy.front().ComboBox->currentIndex() == PevnaVarianta));
  // The last title also falls to Zadne, where it does not matter, since the tab is hidden below.
  PageControl1->setTabText(PageControl1->indexOf(tsIndexy),
                           plne         ? QStringLiteral("Index trhu, omezujících vlivů a polohy")
                           : komunikace ? QStringLiteral("Úpravy základních cen pro pozemky komunikací")
                                        : QStringLiteral("Index polohy"));
  PageControl1->setTabVisible(PageControl1->indexOf(tsIndexy), !zadne);
  PageControl1->setTabVisible(PageControl1->indexOf(tsPopisPasma), !zadne);
  AktualizujChybejiciPasma();
}

// Puts the location index to the kind Variant as if the user had picked it. The rows are built
// first, since Init makes the combos that the rest works with.
void TPozemekSIndexy::NastavIndexPolohy(int Variant, bool Pevny) {
  TTabulkaPorovnavaci *poloha = FormularIndexy->IndexPolohy;
  poloha->Init(LandLocationIndexRows(Variant));
  NastavOnChangeHlavniStavby(poloha);
  // Here the kind does count as the recommended one, unlike in PripravPozemek, which sets -1.
  poloha->InitTableID = Variant;
  poloha->TableID = Variant;
  if (!poloha->Vstupy.empty()) {
    TComboBoxV *prvni = poloha->Vstupy.front().ComboBox;
    // Set without a signal, then cbP1Change is called once by hand, when both table ids already
    // name the new kind.
    SetComboIndexSilently(*prvni, Variant);
    poloha->cbP1Change(prvni);
    prvni->setEnabled(!Pevny);
  }
  AktualizujChybejiciPasma();
}

// Builds the location bands into a table that is thrown away, just to learn whether values are
// missing: the exception's message goes to the strip. The strip is cleared before the early
// return, so an old message does not outlive a change to Komunikace or Zadne.
void TPozemekSIndexy::AktualizujChybejiciPasma() {
  ChybejiciPasma->Vymaz();
  if (FStrankyIndexu == TStrankyIndexu::Komunikace || FStrankyIndexu == TStrankyIndexu::Zadne)
    return;
  // A kind that is no location kind, such as -1, is tried as kind 0, so the builder never gets it.
  const int druh = FormularIndexy->IndexPolohy->TableID;
  try {
    TPolePorovnavaci pole;
    BuildLandLocationIndexBands(IsLandLocationKind(druh) ? druh : 0, pole, CurrentSection());
  } catch (const EMissingBandValues &e) {
    ChybejiciPasma->Pridej(e.Message());
  }
}

// Does nothing before 441/2013, where ZobrazZC shows 0 too. When the dialog returns false, the
// price shown stays.
void TPozemekSIndexy::btZCStavebnihoClick() {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree441of2013))
    return;
  double cena = 0;
  if (ZobrazZCStavebnichOddilu(this, cena))
    SetEditNumber(edZC, 2, false, cena);
}

void TPozemekSIndexy::VlozNazvyPasem() {
  if (!PageControl1->isTabVisible(PageControl1->indexOf(tsIndexy)))
    return;
  // Indexed by the page constants: market, location, limiting influences, road land.
  const TTabulkaPorovnavaci *tabulky[] = {FormularIndexy->IndexTrhu, FormularIndexy->IndexPolohy, IndexVlivu,
                                          Komunikace};
  const TPageControlV *pc = FormularIndexy->pcIndexy;
  QString text;
  // The order of the text, which puts the influences before the location, not the order of the
  // tabs. Pages hidden by UkazIndexy are left out.
  for (int strana : {kStranaTrhu, kStranaVlivu, kStranaPolohy, kStranaKomunikace})
    if (pc->isTabVisible(strana))
      text += pc->tabText(strana) + QStringLiteral("\r\n") + tabulky[strana]->Znaky + QStringLiteral("\r\n\r\n");
  text = text.trimmed();
  if (text.isEmpty())
    return;
  // The text travels by the clipboard and replaces what was there; the early return above spares
  // the clipboard when there is nothing to paste.
  QApplication::clipboard()->setText(text);
  PopisPasma->edPopis->paste();
}

void TPozemekSIndexy::btOdstavecStavebniClick() {
  TPoleUpravy radky;
  BuildBuildingLandParagraphRows(radky);
  // Needed by the call alone: what comes back in the row and coefficient is dropped, so looking at
  // the paragraph changes nothing in the item.
  int radek = -1;
  int koef = -1;
  ZobrazOknoUprav(radky, nullptr, radek, koef, zuZadne,
                  QStringLiteral("Stavební pozemek neuvedený v cenové mapě stavebních pozemků"), false);
}
