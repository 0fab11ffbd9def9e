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
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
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
#include "ui/helpers/unRozvrzeniWidgets.h"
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

// The pages of the index frame: its own two, the limiting influences on its
// third page and the road-land table added after them.
constexpr int kStranaTrhu = 0;
constexpr int kStranaPolohy = 1;
constexpr int kStranaVlivu = 2;
constexpr int kStranaKomunikace = 3;

// The kind of main building of the location index that plots of a water
// work and paragraph 5 are valued with.
constexpr int kVariantaVodniDilo = 8;

enum class TRozvrzeniIndexu { Plne, Komunikace, Poloha, Zadne };

TRozvrzeniIndexu RozvrzeniIndexu(int Kod) {
  switch (Kod) {
  case 1:
  case 2:
  case 21:
    return TRozvrzeniIndexu::Plne;
  case 3:
  case 4:
  case 31:
    return TRozvrzeniIndexu::Komunikace;
  default:
    return IsDecreeAtLeast(kDecree199of2014) ? TRozvrzeniIndexu::Poloha : TRozvrzeniIndexu::Zadne;
  }
}

bool VodniDiloNeboOdstavec5(int Kod) { return Kod == 5 || Kod == 61 || Kod == 62; }

QWidget *StranaTabulky(TTabulkaPorovnavaci *&Tabulka) {
  auto *strana = new QWidget;
  auto *layout = new QVBoxLayout(strana);
  layout->setContentsMargins(4, 4, 4, 4);
  Tabulka = new TTabulkaPorovnavaci(strana);
  layout->addWidget(Tabulka);
  return strana;
}

// The ways of use of the price assessment 1/2016 that the paragraph allows.
struct TZpusob {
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

// A comparison table the window builds for the decree: its field binds the
// layout's entry, with the samples and controls of every such table.
TFieldRef TabulkaIndexu(TDescriptorBuilder<TStavebni2> &d, const TLayoutEntry &E,
                        TTabulkaPorovnavaci *TStavebni2::*Tabulka) {
  const TFieldDescriptor pole = ComparisonTableFields(E.Ident);
  const TFieldEntry &vzor = pole.Entries().front();
  const int Ident = E.Ident;
  return d.Custom(
      E, [=](TStavebni2 &w) { WriteComparisonTable(Ident, *(w.*Tabulka)); },
      [=](TStavebni2 &w, const TLoadContext &) { ReadComparisonTable(Ident, *(w.*Tabulka)); },
      [s = vzor.Sample, Tabulka](TStavebni2 &w) { s(w.*Tabulka); },
      [c = vzor.Controls, Tabulka](TStavebni2 &w) { return c(w.*Tabulka); });
}

} // namespace

TStavebni2::TStavebni2(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Stavební pozemek"), parent) {
  setObjectName(QStringLiteral("Stavebni2"));
  resize(632, 560);

  gbPozemek = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laOdstavec = new QLabel(QStringLiteral("Ocenit podle"));
  cbOdstavec = Vytvor<TComboBoxV>("cbOdstavec");
  btOdstavce = IkonoveTlacitko(this, QStyle::SP_FileDialogDetailedView);
  btOdstavce->setToolTip(QStringLiteral("Stavební pozemek neuvedený v cenové mapě stavebních pozemků"));
  laZC = new QLabel(QStringLiteral("Základní cena stav. pozemků"));
  edZC = Vytvor<TEditV>("edZC");
  edZC->setReadOnly(true);
  edZC->setMaximumWidth(110);
  laZC2 = new QLabel(QStringLiteral("Kč/m2"));
  btZCStavebniho = Vytvor<QPushButton>("btZCStavebniho", QStringLiteral("ZC stavebních pozemků"));
  TRadkyFormulare(gbPozemek)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}})
      .Radek(laOdstavec, {{cbOdstavec, 3}, btOdstavce})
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
  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(gbPozemek);
  stranka->addWidget(TabStav, 1);
  stranka->addWidget(gbPozemek2);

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
  grid->SetMaxLengths({QStringLiteral("4")});
  TabStav->Kontrolni = L::kSloupecVymera;
  TabStav->SetSloupecCelkem(L::kSloupecVymera);
  TabStav->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);

  tsIndexy = PridejStranku("tsIndexy", QStringLiteral("Index trhu, omezujících vlivů a polohy"));
  auto *indexy = new QVBoxLayout(tsIndexy);
  indexy->setContentsMargins(0, 0, 0, 0);
  ChybejiciPasma = Vytvor<TChybejiciData>("ChybejiciPasma");
  FormularIndexy = Vytvor<TFormularIndexy>("FormularIndexy");
  indexy->addWidget(ChybejiciPasma);
  indexy->addWidget(FormularIndexy, 1);
  auto *vlivy = new QVBoxLayout(FormularIndexy->tsIndex3);
  vlivy->setContentsMargins(4, 4, 4, 4);
  IndexVlivu = new TTabulkaPorovnavaci(FormularIndexy->tsIndex3);
  vlivy->addWidget(IndexVlivu);
  tsKomunikace = StranaTabulky(Komunikace);
  FormularIndexy->pcIndexy->insertTab(kStranaKomunikace, tsKomunikace,
                                      QStringLiteral("Úpravy základní ceny pozemků komunikací"));

  tsPopisPasma = PridejStranku("tsPopisPasma", QStringLiteral("Popis kvalitativních pásem"));
  PopisPasma = PridejPopis(tsPopisPasma, "PopisPasma");

  tsVymerMF = PridejStranku("tsVymerMF", QStringLiteral("Výměr MF č.1/2016"));
  laVymerMF = new QLabel(QStringLiteral("Způsob využití\npozemku"));
  cbVymerMF = Vytvor<TComboBoxV>("cbVymerMF");
  auto *vymer = new QWidget;
  TRadkyFormulare(vymer).Radek(laVymerMF, {{cbVymerMF, 2}}).Mrizka()->setColumnStretch(2, 1);
  auto *vymerStranka = new QVBoxLayout(tsVymerMF);
  vymerStranka->addWidget(vymer);
  vymerStranka->addStretch(1);

  connect(btZCStavebniho, &QPushButton::clicked, this, Akce([this] { btZCStavebnihoClick(); }));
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
  PripravPopis(kBuildingLandByIndexKind);
  PopisPasma->idObjektu = kBuildingLandByIndexKind;
  InitDescriptionEditor(*PopisPasma->edPopis);
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { VlozNazvyPasem(); });
  PopisPasma->edPopis->SetPopupMenu(pasma);
  RefillBuildingLand2013ParagraphCombo(*cbOdstavec);
  SetComboIndexSilently(*cbOdstavec, ComboIndexOfObject(*cbOdstavec, 1));
  SetEditNumber(edZC, 2, false, IsDecreeAtLeast(kDecree441of2013) ? CurrentBuildingLandBasePrice : 0);
  TabStav->PresunPrvky(1);
  SetEditNumber(edJFC, 0, true, 0);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  FormularIndexy->Init(IsPopulationOver2000() ? 1 : 0, QStringLiteral("Index omezujících vlivů pozemku"));
  ZmenaVyhlasky();
}

int TStavebni2::OcenitPodle() const {
  const int index = cbOdstavec->currentIndex();
  return index >= 0 ? ComboObject(*cbOdstavec, index) : -1;
}

void TStavebni2::NastavOdstavec(const QString &Text, int Code) {
  int index = cbOdstavec->findText(Text, Qt::MatchExactly);
  if (index < 0 || ComboObject(*cbOdstavec, index) != Code)
    index = ComboIndexOfObject(*cbOdstavec, Code);
  SetComboIndexSilently(*cbOdstavec, index);
  if (index >= 0) {
    NeplatnyOdstavecText.clear();
    NeplatnyOdstavecKod = -1;
    return;
  }
  // Valuing the plot by another paragraph than the one chosen would go unseen.
  NeplatnyOdstavecText = Text;
  NeplatnyOdstavecKod = Code;
  if (Code != -1)
    ShowMessageDlg(QStringLiteral("Odstavec „") + Text +
                       QStringLiteral("“ uložený u položky předpis v platnosti nezná. Zvolte odstavec znovu."),
                   mtWarning, MsgButtons({mbOK}));
}

void TStavebni2::ZmenaVyhlasky() {
  const bool neplatny = cbOdstavec->currentIndex() < 0;
  RefillBuildingLand2013ParagraphCombo(*cbOdstavec);
  if (neplatny)
    NastavOdstavec(NeplatnyOdstavecText, NeplatnyOdstavecKod);
  TPolePorovnavaci pole;
  BuildMarketIndexBands(pole);
  FormularIndexy->IndexTrhu->Init(pole);
  pole = {};
  BuildLandLimitingInfluenceBands(pole);
  IndexVlivu->Init(pole);
  pole = {};
  BuildRoadLandIndexBands(pole);
  Komunikace->Init(pole);
  ViditelnostKomponent();
}

void TStavebni2::ZmenaNastaveni() {
  if (!IsDecreeAtLeast(kDecree441of2013))
    return;
  SetEditNumber(edZC, 2, false, CurrentBuildingLandBasePrice);
  ViditelnostKomponent();
}

void TStavebni2::ViditelnostKomponent() {
  const int c = OcenitPodle();
  const TRozvrzeniIndexu rozvrzeni = RozvrzeniIndexu(c);
  QCheckBox *odkazy = FormularIndexy->cbPouzitOdkazy;
  odkazy->setText(rozvrzeni == TRozvrzeniIndexu::Poloha ? QStringLiteral("Index polohy převzít z položky")
                                                        : QStringLiteral("Indexy trhu a polohy převzít z položky"));
  FormularIndexy->ViditelnostKomponent();
  const bool prevzit = odkazy->isChecked();
  const bool plne = rozvrzeni == TRozvrzeniIndexu::Plne;
  const bool komunikace = rozvrzeni == TRozvrzeniIndexu::Komunikace;
  const bool poloha = rozvrzeni == TRozvrzeniIndexu::Poloha;
  const bool zadne = rozvrzeni == TRozvrzeniIndexu::Zadne;
  FormularIndexy->paPrislusenstvi->setVisible(plne || poloha);
  TPageControlV *pc = FormularIndexy->pcIndexy;
  pc->setTabVisible(kStranaTrhu, plne && !prevzit);
  pc->setTabVisible(kStranaPolohy, (plne || poloha) && !prevzit);
  pc->setTabVisible(kStranaVlivu, plne);
  pc->setTabVisible(kStranaKomunikace, komunikace);
  pc->setVisible(plne || komunikace || (poloha && !prevzit));
  if (!pc->isTabVisible(pc->currentIndex()))
    for (int i = 0; i < pc->count(); ++i)
      if (pc->isTabVisible(i)) {
        pc->setCurrentIndex(i);
        break;
      }
  if (!IndexVlivu->Vstupy.empty() || !FormularIndexy->IndexPolohy->Vstupy.empty()) {
    // The kind of main building is fixed for a water work and paragraph 5.
    const auto &vstupy = FormularIndexy->IndexPolohy->Vstupy;
    if (!vstupy.empty())
      vstupy.front().ComboBox->setEnabled(!(poloha && vstupy.front().ComboBox->currentIndex() == kVariantaVodniDilo));
  }
  PageControl1->setTabText(PageControl1->indexOf(tsIndexy),
                           plne         ? QStringLiteral("Index trhu, omezujících vlivů a polohy")
                           : komunikace ? QStringLiteral("Úpravy základních cen pro pozemky komunikací")
                                        : QStringLiteral("Index polohy"));
  PageControl1->setTabVisible(PageControl1->indexOf(tsIndexy), !zadne);
  PageControl1->setTabVisible(PageControl1->indexOf(tsPopisPasma), !zadne);

  btZCStavebniho->setVisible(IsDecreeAtLeast(kDecree441of2013) && CurrentListedMunicipalityBasePrice != 0);

  // The ways of use whose minimum price the price assessment 1/2016 sets.
  std::span<const TZpusob> zpusoby;
  if (c == 1 || c == 2 || c == 61 || c == 62)
    zpusoby = kZpusobyProtipovodnove;
  else if (c == 3 || c == 31)
    zpusoby = kZpusobyKomunikace;
  const bool vymer = IsDecreeAtLeast(kDecree345of2015) && !zpusoby.empty();
  {
    const QSignalBlocker blocker(cbVymerMF);
    cbVymerMF->clear();
    if (vymer) {
      QStringList texty;
      for (const TZpusob &z : zpusoby)
        texty << QString::fromUtf8(z.Text);
      // As the user reads them, not by code points.
      QCollator cesky{QLocale(QLocale::Czech)};
      std::sort(texty.begin(), texty.end(), cesky);
      cbVymerMF->AddObject(QString(), 0);
      for (const QString &text : texty)
        for (const TZpusob &z : zpusoby)
          if (text == QString::fromUtf8(z.Text))
            cbVymerMF->AddObject(text, z.Kod);
      const int vyber = ComboIndexOfObject(*cbVymerMF, FZpusobVyuziti);
      SetComboIndexSilently(*cbVymerMF, vyber >= 0 ? vyber : 0);
    }
  }
  FZpusobVyuziti = vymer ? ComboObject(*cbVymerMF, cbVymerMF->currentIndex()) : 0;
  PageControl1->setTabVisible(PageControl1->indexOf(tsVymerMF), vymer);

  laJFC->setText(IsDecreeEarlierThan(kDecree199of2014)
                     ? QStringLiteral("Součet výměr všech pozemků ve funkčním celku se stavbou rodinného domu,\n"
                                      "rekreační chalupy a rekreačního domku (§ 13 a 35) a rekreační chaty\n"
                                      "a zahrádkářské chaty (§ 14 a 36), popřípadě s jejich příslušenstvím")
                     : QStringLiteral("Součet výměr všech pozemků ve funkčním celku s pozemkem, jehož součástí\n"
                                      "je stavba oceňovaná podle § 13, 14, 35 a 36,\n"
                                      "popřípadě s jejich příslušenstvím"));
  AktualizujChybejiciPasma();
}

void TStavebni2::cbOdstavecChanged() {
  NeplatnyOdstavecText.clear();
  NeplatnyOdstavecKod = -1;
  ViditelnostKomponent();
  const int c = OcenitPodle();
  if (IsDecreeAtLeast(kDecree199of2014) && VodniDiloNeboOdstavec5(c) &&
      FormularIndexy->IndexPolohy->TableID != kVariantaVodniDilo)
    NastavIndexPolohy(kVariantaVodniDilo, true);
}

void TStavebni2::NastavIndexPolohy(int Variant, bool Pevny) {
  TTabulkaPorovnavaci *poloha = FormularIndexy->IndexPolohy;
  poloha->Init(LandLocationIndexRows(Variant));
  NastavOnChangeHlavniStavby(poloha);
  poloha->InitTableID = Variant;
  poloha->TableID = Variant;
  if (!poloha->Vstupy.empty()) {
    TComboBoxV *prvni = poloha->Vstupy.front().ComboBox;
    SetComboIndexSilently(*prvni, Variant);
    poloha->cbP1Change(prvni);
    prvni->setEnabled(!Pevny);
  }
  AktualizujChybejiciPasma();
}

void TStavebni2::AktualizujChybejiciPasma() {
  ChybejiciPasma->Vymaz();
  if (RozvrzeniIndexu(OcenitPodle()) == TRozvrzeniIndexu::Komunikace ||
      RozvrzeniIndexu(OcenitPodle()) == TRozvrzeniIndexu::Zadne)
    return;
  const int druh = FormularIndexy->IndexPolohy->TableID;
  try {
    TPolePorovnavaci pole;
    BuildLandLocationIndexBands(IsLandLocationKind(druh) ? druh : 0, pole);
  } catch (const EMissingBandValues &e) {
    ChybejiciPasma->Pridej(e.Message());
  }
}

void TStavebni2::cbVymerMFChange() {
  const int index = cbVymerMF->currentIndex();
  FZpusobVyuziti = index >= 0 ? ComboObject(*cbVymerMF, index) : 0;
}

void TStavebni2::btZCStavebnihoClick() {
  if (IsDecreeEarlierThan(kDecree441of2013))
    return;
  double cena = 0;
  if (ZobrazZCStavebnichOddilu(this, cena))
    SetEditNumber(edZC, 2, false, cena);
}

void TStavebni2::VlozNazvyPasem() {
  if (!PageControl1->isTabVisible(PageControl1->indexOf(tsIndexy)))
    return;
  const TTabulkaPorovnavaci *tabulky[] = {FormularIndexy->IndexTrhu, FormularIndexy->IndexPolohy, IndexVlivu,
                                          Komunikace};
  const TPageControlV *pc = FormularIndexy->pcIndexy;
  QString text;
  for (int strana : {kStranaTrhu, kStranaVlivu, kStranaPolohy, kStranaKomunikace})
    if (pc->isTabVisible(strana))
      text += pc->tabText(strana) + QStringLiteral("\r\n") + tabulky[strana]->Znaky + QStringLiteral("\r\n\r\n");
  text = text.trimmed();
  if (text.isEmpty())
    return;
  QApplication::clipboard()->setText(text);
  PopisPasma->edPopis->paste();
}

void TStavebni2::btOdstavceClick() {
  TPoleUpravy radky;
  BuildBuildingLandParagraphRows(radky);
  int radek = -1;
  int koef = -1;
  ZobrazOknoUprav(radky, nullptr, radek, koef, zuZadne,
                  QStringLiteral("Stavební pozemek neuvedený v cenové mapě stavebních pozemků"), false);
}

TItemDescriptor TStavebni2::Layout() {
  TDescriptorBuilder<TStavebni2> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TStavebni2::edNazev, {.CopyName = true});
  const TFieldRef pozemky = ParcelGridField(d, L::Pozemky, &TStavebni2::TabStav);
  const TFieldRef odstavec = d.Custom(
      L::Odstavec,
      [](TStavebni2 &w) {
        const bool neplatny = w.cbOdstavec->currentIndex() < 0;
        DM->IOEngine.WriteText(L::Odstavec.Ident, neplatny ? w.NeplatnyOdstavecText : w.cbOdstavec->currentText());
        DM->IOEngine.WriteInteger(L::Odstavec.Ident, neplatny ? w.NeplatnyOdstavecKod : w.OcenitPodle());
      },
      [](TStavebni2 &w, const TLoadContext &) {
        w.NastavOdstavec(ReadFieldText(DM->IOEngine, L::Odstavec), ReadFieldInteger(DM->IOEngine, L::Odstavec));
      },
      [](TStavebni2 &w) { SetComboIndexSilently(*w.cbOdstavec, w.cbOdstavec->count() - 1); },
      [](TStavebni2 &w) { return QList<QObject *>{w.cbOdstavec}; });
  const TFieldRef zpusob = d.Custom(
      L::ZpusobVyuziti,
      [](TStavebni2 &w) {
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
        w.FZpusobVyuziti = 2;
        w.ViditelnostKomponent();
      },
      [](TStavebni2 &w) { return QList<QObject *>{w.cbVymerMF}; });
  const TStepGroup indexy = d.Frame(&TStavebni2::FormularIndexy, TFormularIndexy::Layout());
  const TFieldRef vlivy = TabulkaIndexu(d, L::IndexVlivu, &TStavebni2::IndexVlivu);
  const TFieldRef komunikace = TabulkaIndexu(d, L::Komunikace, &TStavebni2::Komunikace);
  const TFieldRef podil = d.TextNumber(L::Podil, &TStavebni2::edPodil);
  const TFieldRef jfc = d.TextNumber(L::JFC, &TStavebni2::edJFC);
  const TFieldRef popis = DescriptionField<TStavebni2>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                       &TStavebni2::PopisPolozky);
  const TFieldRef popisPasma = DescriptionField<TStavebni2>(
      d, TPopisRozvrzeni::PopisPasma, TPopisRozvrzeni::PopisPasmaFotografie, &TStavebni2::PopisPasma);
  d.LoadOrder({nazev, pozemky, odstavec, zpusob, indexy, vlivy, d.Handler(&TStavebni2::ViditelnostKomponent),
               komunikace, podil, jfc, popis, popisPasma});
  return d.ItemOfClass();
}
