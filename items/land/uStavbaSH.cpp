#include "items/land/uStavbaSH.h"

#include "decree/uPasmaSmernychHodnot.h"
#include "decree/uSmerneHodnoty.h"
#include "items/framework/uFormular.h"
#include "items/land/uPoleTabulky.h"
#include "items/land/uUrbanizovany.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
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
#include "ui/helpers/uObceALokalityWidgets.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unRozvrzeniWidgets.h"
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
#include <QVBoxLayout>

namespace {

using L = TStavbaSHRozvrzeni;
using U = TUrbanizovanyRozvrzeni;

const char *const kRegiony[] = {
    "Praha",          "Středočeský kraj",     "Jihočeský kraj",  "Plzeňský kraj", "Karlovarský kraj",  "Ústecký kraj",
    "Liberecký kraj", "Královéhradecký kraj", "Pardubický kraj", "kraj Vysočina", "Jihomoravský kraj", "Olomoucký kraj",
    "Zlínský kraj",   "Moravskoslezský kraj"};

constexpr char kBezDoporuceni[] = "Obec oddílu nelze přiřadit k oblasti a poloze: zvolte je.";
constexpr char kOdkazNenalezen[] = "Položka, ze které se přebírají údaje o pozemku, již neexistuje !";

void Band(TTabulkaPorovnavaci &Tabulka, int Druh) {
  TPolePorovnavaci pole;
  BuildGuidelineBuildingTypeBands(Druh, pole);
  Tabulka.Init(pole);
}

} // namespace

TStavbaSH::TStavbaSH(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Stavba"), parent) {
  setObjectName(QStringLiteral("StavbaSH"));
  resize(632, 600);
  PageControl1->setTabText(PageControl1->indexOf(tsData), QStringLiteral("Stavba"));

  GroupBox3 = new QGroupBox;
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(110);
  TRadkyFormulare(GroupBox3).Radek(QStringLiteral("Vlastnický podíl"), {{edPodil, 1, Qt::AlignLeft}});

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  cbPolohaA = Vytvor<TComboBoxV>("cbPolohaA");
  cbPolohaB = Vytvor<TComboBoxV>("cbPolohaB");
  for (const char *r : kRegiony)
    cbPolohaA->addItem(QString::fromUtf8(r));
  laBezDoporuceni = new QLabel(QString::fromUtf8(kBezDoporuceni));
  laBezDoporuceni->setWordWrap(true);
  laBezDoporuceni->hide();
  ChybejiciCena = Vytvor<TChybejiciData>("ChybejiciCena");
  cbDruh = Vytvor<TComboBoxV>("cbDruh");
  edStari = Vytvor<TEditV>("edStari");
  edStari->setMaximumWidth(110);
  cbSamostatnaVec = Vytvor<QCheckBox>("cbSamostatnaVec", QStringLiteral("Stavba je samostatnou nemovitou věcí"));
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Radek(QStringLiteral("Poloha (oblast)"), {cbPolohaA, {cbPolohaB, 2}})
      .Radek({{laBezDoporuceni, 4}})
      .Radek({{ChybejiciCena, 4}})
      .Radek(QStringLiteral("Druh stavby"), {{cbDruh, 3}})
      .Radek(QStringLiteral("Stáří stavby/\nstavba z roku"), {edStari})
      .Radek({{cbSamostatnaVec, 4}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  ZastavenaPlocha = Vytvor<TTabulka>("ZastavenaPlocha");
  cbPodlazi = Vytvor<TComboBoxV>("cbPodlazi");

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox3);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(new QLabel(QStringLiteral("Zastavěná plocha")));
  stranka->addWidget(ZastavenaPlocha, 1);

  TStringGridV *grid = ZastavenaPlocha->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  grid->SetRowCount(20);
  grid->SetRowHeights(0, 34);
  const char *hlavicky[] = {"Podlaží", "Popis", "Zastavěná plocha podlaží [m2]", "= [m2]"};
  const int sirky[] = {75, 148, 270, 101};
  for (int c = 0; c < L::kPocetSloupcu; ++c) {
    grid->SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
    grid->SetColWidths(c, sirky[c]);
  }
  grid->SetProtect({QString::number(L::kSloupecPlocha) + QLatin1Char(',')});
  ZastavenaPlocha->Kontrolni = L::kSloupecVyraz;
  ZastavenaPlocha->SetSloupecCelkem(L::kSloupecPlocha);
  ZastavenaPlocha->CelkemDesetiny = true;
  ZastavenaPlocha->PridejPrvek(L::kSloupecPodlazi, cbPodlazi, true, nullptr);
  ZastavenaPlocha->PridejVyraz2(L::kSloupecVyraz, L::kSloupecPlocha, QStringLiteral("0.00"), 0, 0, 2);

  tsIndex = PridejStranku("tsIndex", QStringLiteral("Index cenového porovnání"));
  TabulkaParametry = Vytvor<TTabulkaPorovnavaci>("TabulkaParametry");
  (new QVBoxLayout(tsIndex))->addWidget(TabulkaParametry);
  tsPopisPasem = PridejStranku("tsPopisPasem", QStringLiteral("Popis kvalitativních pásem"));
  PopisPasma = PridejPopis(tsPopisPasem, "PopisPasma");

  tsPozemekPodStavbou = PridejStranku("tsPozemekPodStavbou", QStringLiteral("Pozemek pod stavbou"));
  paPrislusenstvi = new QWidget;
  cbPouzitOdkazy = Vytvor<QCheckBox>("cbPouzitOdkazy", QStringLiteral("Údaje o pozemku převzít z položky"));
  cbFunkcniCelek = Vytvor<TComboBoxV>("cbFunkcniCelek");
  auto *prislusenstvi = new QHBoxLayout(paPrislusenstvi);
  prislusenstvi->setContentsMargins(0, 0, 0, 0);
  prislusenstvi->addWidget(cbPouzitOdkazy);
  prislusenstvi->addWidget(cbFunkcniCelek, 1);
  paPozemek = new QWidget;
  laZC = new QLabel(QStringLiteral("Základní cena urbanizovaného pozemku"));
  edZC = Vytvor<TEditV>("edZC");
  edZC->setReadOnly(true);
  btZCStavebniho = Vytvor<QPushButton>("btZCStavebniho", QStringLiteral("ZC urbanizovaných pozemků"));
  laJFC = new QLabel(QStringLiteral("Výměra urbanizovaného pozemku ve funkčním celku se stavbou"));
  laJFC->setWordWrap(true);
  edJFC = Vytvor<TEditV>("edJFC");
  cbCenovaMapa = Vytvor<QCheckBox>("cbCenovaMapa", QStringLiteral("Urbanizovaný pozemek oceněný v cenové mapě obce"));
  edZCCenovaMapa = Vytvor<TEditV>("edZCCenovaMapa");
  for (TEditV *e : {edZC, edJFC, edZCCenovaMapa})
    e->setMaximumWidth(110);
  laZC2 = new QLabel(QStringLiteral("Kč/m2"));
  laJFC2 = new QLabel(QStringLiteral("m2"));
  TRadkyFormulare(paPozemek)
      .Radek(laZC, {edZC, laZC2, btZCStavebniho})
      .Radek(laJFC, {edJFC, laJFC2})
      .Radek({{cbCenovaMapa, 2}, edZCCenovaMapa})
      .Mrizka()
      ->setColumnStretch(0, 1);
  paKoeficienty = new QWidget;
  ChybejiciHodnoty = Vytvor<TChybejiciData>("ChybejiciHodnoty");
  Koeficienty = Vytvor<TTabulkaPorovnavaci>("Koeficienty");
  cbNezastaveny = Vytvor<QCheckBox>("cbNezastaveny");
  auto *nezastaveny = new QLabel(QString::fromUtf8(kNezastavenyPozemek));
  nezastaveny->setWordWrap(true);
  auto *radekBoxu = new QHBoxLayout;
  radekBoxu->addWidget(cbNezastaveny, 0, Qt::AlignTop);
  radekBoxu->addWidget(nezastaveny, 1);
  auto *koeficienty = new QVBoxLayout(paKoeficienty);
  koeficienty->setContentsMargins(0, 0, 0, 0);
  koeficienty->addWidget(ChybejiciHodnoty);
  koeficienty->addWidget(Koeficienty, 1);
  koeficienty->addLayout(radekBoxu);
  auto *pozemek = new QVBoxLayout(tsPozemekPodStavbou);
  pozemek->addWidget(paPrislusenstvi);
  pozemek->addWidget(paPozemek);
  // Without the coefficients the fields stay at the top.
  pozemek->addWidget(paKoeficienty, 100);
  pozemek->addStretch(1);

  cbDruh->OnChanged = [this](QObject *) { cbDruhChanged(); };
  cbPolohaA->OnChanged = [this](QObject *Sender) { cbPolohaAChange(Sender); };
  cbPolohaB->OnChanged = [this](QObject *Sender) { cbPolohaBChange(Sender); };
  cbFunkcniCelek->OnChanged = [this](QObject *) { cbFunkcniCelekChange(); };
  connect(cbSamostatnaVec, &QCheckBox::clicked, this, Akce([this] { ViditelnostKomponent(); }));
  connect(cbPouzitOdkazy, &QCheckBox::clicked, this, Akce([this] { ViditelnostKomponent(); }));
  connect(cbCenovaMapa, &QCheckBox::clicked, this, Akce([this] { ViditelnostKomponent(); }));
  connect(cbNezastaveny, &QCheckBox::clicked, this, Akce([this] { UMZmenaHlavniStavbyUrb(Koeficienty->TableID); }));
  connect(btZCStavebniho, &QPushButton::clicked, this, Akce([this] {
            if (TUrbanizovany::DialogZCStavebniho() && TUrbanizovany::DialogZCStavebniho()())
              ZmenaNastaveni();
          }));
}

void TStavbaSH::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kGuidelineBuildingKind);
  PopisPasma->idObjektu = kGuidelineBuildingKind;
  InitDescriptionEditor(*PopisPasma->edPopis);
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { meNazvyPasemClick(); });
  PopisPasma->edPopis->SetPopupMenu(pasma);

  cbDruh->AddObject(QStringLiteral("rodinný dům, rekreační chalupa, rekreační domek"), 0);
  cbDruh->AddObject(QStringLiteral("rekreační chata, zahrádkářská chata"), 1);
  cbDruh->AddObject(QStringLiteral("garáž, doplňková stavba"), 2);
  SetComboIndexSilently(*cbDruh, 0);
  TabulkaParametry->InitTableID = -1;
  cbDruhChanged();
  SetEditNumber(edStari, 0, true, 0);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  for (const auto &[text, kod] : {std::pair{"1. PP", -1}, {"1. NP", 0}, {"2. NP", 1}, {"podkroví", 50}, {"", 100}})
    cbPodlazi->AddObject(QString::fromUtf8(text), kod);
  SetComboIndexSilently(*cbPodlazi, 1);
  ZastavenaPlocha->PresunPrvky(1);
  NaplnFunkcniCelek(false);
  SetEditNumber(edZC, 2, false, CurrentBuildingLandBasePrice);
  SetEditNumber(edJFC, 0, true, 0);
  SetEditNumber(edZCCenovaMapa, 2, false, 0);
  Koeficienty->Init(GuidelineLocationIndexRows(0, false));
  NastavOnChangeHlavniStavbyUrb(Koeficienty);
  Koeficienty->InitTableID = -1;
  ZmenaKoeficientu();
  ViditelnostKomponent();
  ZmenaVyhlasky();
}

void TStavbaSH::ZmenaNastaveni() { SetEditNumber(edZC, 2, false, CurrentBuildingLandBasePrice); }

bool TStavbaSH::NezastavenyPozemek() const { return cbNezastaveny->isChecked(); }

void TStavbaSH::ZmenaKoeficientu() {
  ZobrazChybejiciKoeficienty(*ChybejiciHodnoty, Koeficienty->TableID, cbNezastaveny->isChecked());
}

void TStavbaSH::ViditelnostKomponent() {
  PageControl1->setTabVisible(PageControl1->indexOf(tsPozemekPodStavbou), cbSamostatnaVec->isChecked());
  const bool odkaz = cbPouzitOdkazy->isChecked();
  cbFunkcniCelek->setVisible(odkaz);
  paPozemek->setVisible(!odkaz);
  const bool mapa = cbCenovaMapa->isChecked();
  for (QWidget *w : std::initializer_list<QWidget *>{laZC, edZC, laZC2, laJFC, edJFC, laJFC2})
    w->setVisible(!mapa);
  btZCStavebniho->setVisible(!mapa && bool(TUrbanizovany::DialogZCStavebniho()));
  edZCCenovaMapa->setVisible(mapa);
  paKoeficienty->setVisible(!odkaz && !mapa);
}

void TStavbaSH::NaplnPolohy() {
  switch (std::max(cbDruh->currentIndex(), 0)) {
  case 0:
    FillGuidelineDistrictItems(*cbPolohaA, *cbPolohaB);
    break;
  case 1:
    FillGuidelineMunicipalitySizeItems(*cbPolohaA, *cbPolohaB);
    break;
  default:
    FillGuidelineZoneItems(*cbPolohaA, *cbPolohaB);
    break;
  }
}

void TStavbaSH::DoporucPolohu() {
  QString obec = CurrentListedMunicipalityName;
  if (CurrentUseBasePriceAdjustments)
    obec += QStringLiteral(" do 1000000");
  const bool doporuceno = SelectLocationForMunicipality(obec, CurrentPopulation, *cbPolohaA, *cbPolohaB, true);
  if (doporuceno) {
    PolohaAItemIndex = cbPolohaA->currentIndex();
    PolohaBItemIndex = cbPolohaB->currentIndex();
  } else {
    SetComboIndexSilently(*cbPolohaA, 0);
    cbPolohaAChange(nullptr);
    PolohaAItemIndex = -1;
    PolohaBItemIndex = -1;
  }
  // "Praha" then is no recommendation: the user is told to choose.
  laBezDoporuceni->setVisible(!doporuceno);
}

void TStavbaSH::cbDruhChanged() {
  const int k = std::max(cbDruh->currentIndex(), 0);
  NaplnPolohy();
  DoporucPolohu();
  if (k != TabulkaParametry->InitTableID)
    Band(*TabulkaParametry, k);
  TabulkaParametry->InitTableID = k;
  ZmenaPolohy();
}

void TStavbaSH::ZmenaPolohy() {
  ChybejiciCena->Vymaz();
  const int region = cbPolohaA->currentIndex();
  const int location = cbPolohaB->currentIndex();
  if (region < 0 || location < 0)
    return;
  try {
    RequireGuidelineBuildingUnitValue(region, location, std::max(cbDruh->currentIndex(), 0));
  } catch (const Exception &e) {
    ChybejiciCena->Pridej(e.Message());
  }
}

void TStavbaSH::cbPolohaAChange(QObject *Sender) {
  if (Sender && cbPolohaA->Puvodni == PolohaAItemIndex && PolohaAItemIndex >= 0 &&
      cbPolohaB->currentIndex() == PolohaBItemIndex && DeclineChangeOfRecommendedValue()) {
    SetComboIndexSilently(*cbPolohaA, cbPolohaA->Puvodni);
    return;
  }
  NaplnPolohy();
  ZmenaPolohy();
}

void TStavbaSH::cbPolohaBChange(QObject *Sender) {
  if (Sender && cbPolohaB->Puvodni == PolohaBItemIndex && PolohaBItemIndex >= 0 &&
      cbPolohaA->currentIndex() == PolohaAItemIndex && DeclineChangeOfRecommendedValue())
    SetComboIndexSilently(*cbPolohaB, cbPolohaB->Puvodni);
  ZmenaPolohy();
}

void TStavbaSH::cbFunkcniCelekChange() {
  if (cbFunkcniCelek->currentIndex() < 0 && cbFunkcniCelek->count() > 0)
    SetComboIndexSilently(*cbFunkcniCelek, 0);
  const int index = cbFunkcniCelek->currentIndex();
  cbFunkcniCelek->Value = index >= 0 ? ComboObject(*cbFunkcniCelek, index) : -1;
}

void TStavbaSH::NaplnFunkcniCelek(bool Varovat) {
  const double odkaz = cbFunkcniCelek->Value;
  FillIncomeSourceCombo(*cbFunkcniCelek, PoziceVSouboru(), {kGuidelineBuildingKind, kGuidelineUnitKind}, false, {},
                        false);
  if (Varovat && cbFunkcniCelek->currentIndex() < 0 && odkaz != -1)
    ShowMessageDlg(QString::fromUtf8(kOdkazNenalezen), mtWarning, MsgButtons({mbOK}));
  if (!Varovat)
    cbFunkcniCelekChange();
}

void TStavbaSH::meNazvyPasemClick() {
  QApplication::clipboard()->setText(PageControl1->tabText(PageControl1->indexOf(tsIndex)) + QStringLiteral("\r\n") +
                                     TabulkaParametry->Znaky);
  PopisPasma->edPopis->paste();
}

TItemDescriptor TStavbaSH::Layout() {
  using W = TStavbaSH;
  TDescriptorBuilder<W> d;
  const TFieldRef nazev = d.Text(L::Nazev, &W::edNazev, {.CopyName = true});
  const TFieldRef druh = d.TextIndex(L::Druh, &W::cbDruh);
  const TFieldRef samostatna = d.Checked(L::SamostatnaVec, &W::cbSamostatnaVec);
  // The region's sample takes its own location list along.
  const TFieldRef polohaA = d.Custom(
      L::PolohaA,
      [](W &w) {
        DM->IOEngine.WriteText(L::PolohaA.Ident, w.cbPolohaA->currentText());
        DM->IOEngine.WriteInteger(L::PolohaA.Ident, w.cbPolohaA->currentIndex());
      },
      [](W &w, const TLoadContext &) {
        const QString text = ReadFieldText(DM->IOEngine, L::PolohaA);
        const int index = ReadFieldInteger(DM->IOEngine, L::PolohaA);
        descriptor_detail::SetComboTextAndIndex(*w.cbPolohaA, text, index < w.cbPolohaA->count() ? index : -1);
      },
      [](W &w) {
        SetComboIndexSilently(*w.cbPolohaA, w.cbPolohaA->count() - 1);
        w.cbPolohaAChange(nullptr);
      },
      [](W &w) { return QList<QObject *>{w.cbPolohaA}; });
  const TStepGroup polohy = d.Handler([](W &w) { w.cbPolohaAChange(nullptr); });
  const TFieldRef polohaB = d.TextIndex(L::PolohaB, &W::cbPolohaB);
  const TFieldRef stari = d.TextNumber(L::Stari, &W::edStari);
  // The floor's editor takes its row's floor again when placed.
  const TFieldRef plocha = TabulkaField<W>(d, L::Plocha, &W::ZastavenaPlocha, [](W &w) {
    TStringGridV *grid = w.ZastavenaPlocha->sgTabulka;
    SampleGridRow(grid->Model());
    grid->SetCells(L::kSloupecPodlazi, 1, QStringLiteral("podkroví"));
    grid->SetValues(L::kSloupecPodlazi, 1, 50);
  });
  const TFieldRef podil = d.TextNumber(L::Podil, &W::edPodil);
  const TFieldDescriptor pole = ComparisonTableFields(L::Parametry.Ident);
  const TFieldEntry &vzor = pole.Entries().front();
  const TFieldRef parametry = d.Custom(
      L::Parametry, [](W &w) { WriteComparisonTable(L::Parametry.Ident, *w.TabulkaParametry); },
      [](W &w, const TLoadContext &) {
        // A table stored without its kind is that of the first kind, as the
        // valuation reads it.
        const int kind = DM->IOEngine.ReadInteger(L::Parametry.Ident, 0, -1, -1);
        Band(*w.TabulkaParametry, kind);
        w.TabulkaParametry->InitTableID = kind;
        ReadComparisonTable(L::Parametry.Ident, *w.TabulkaParametry);
        w.TabulkaParametry->TableID = kind;
      },
      [s = vzor.Sample](W &w) { s(w.TabulkaParametry); }, [c = vzor.Controls](W &w) { return c(w.TabulkaParametry); });
  const TFieldRef popis =
      DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &W::PopisPolozky);
  const TFieldRef popisPasma =
      DescriptionField<W>(d, TPopisRozvrzeni::PopisPasma, TPopisRozvrzeni::PopisPasmaFotografie, &W::PopisPasma);
  const TFieldRef odkazy = d.Checked(L::PouzitOdkazy, &W::cbPouzitOdkazy);
  const TFieldRef cenaMapy = d.TextNumber(L::ZCCenovaMapa, &W::edZCCenovaMapa);
  const TFieldRef celek = d.Custom(
      L::FunkcniCelek,
      [](W &w) { WriteValueComboRow(DM->IOEngine, L::FunkcniCelek.Ident, *w.cbFunkcniCelek, L::FunkcniCelek.Row); },
      [](W &w, const TLoadContext &) {
        ReadValueComboRow(DM->IOEngine, L::FunkcniCelek.Ident, *w.cbFunkcniCelek, L::FunkcniCelek.Row);
        w.NaplnFunkcniCelek(true);
      },
      // A window alone in its document has no other item to refer to.
      [](W &w) { w.NaplnFunkcniCelek(false); }, [](W &w) { return QList<QObject *>{w.cbFunkcniCelek}; });
  const TFieldRef koeficienty = KoeficientyField<W>(d, &W::Koeficienty);
  const TFieldRef vymera = d.TextNumber(U::VymeraCelku, &W::edJFC);
  const TFieldRef mapa = d.Checked(L::CenovaMapa, &W::cbCenovaMapa);
  const TFieldRef nezastaveny = d.Checked(U::Nezastaveny, &W::cbNezastaveny);
  const TStepGroup viditelnost = d.Handler([](W &w) {
    w.ViditelnostKomponent();
    w.ZmenaPolohy();
  });
  d.LoadOrder({nazev, druh,       samostatna,  polohaA, polohy, polohaB,  stari,       plocha, podil, parametry,
               popis, popisPasma, koeficienty, vymera,  mapa,   cenaMapy, nezastaveny, odkazy, celek, viditelnost});
  return d.ItemOfClass();
}
