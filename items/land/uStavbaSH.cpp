/*
 * Runs the window of a building valued by guideline values, with pages for its floors, its
 * comparison index and the land under it. The building type steers the rest: a change refills the
 * two location lists, rebuilds the comparison table if the type differs from the table's, and
 * checks that a unit value exists for the new combination. A missing value is shown as a message
 * in the page instead of stopping the user. The descriptor at the end restores the comparison
 * table by its own stored type, because its bands must exist before their values can be read.
 */
#include "items/land/uStavbaSH.h"

#include "decree/uPasmaSmernychHodnot.h"
#include "decree/uSmerneHodnoty.h"
#include "items/framework/uFormular.h"
#include "items/land/uPoleTabulkyPozemku.h"
#include "items/land/uUrbanizovany.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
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
#include "ui/helpers/uObceALokalityWidgets.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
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
#include <QVBoxLayout>

namespace {

using L = TStavbaSHRozvrzeni;

// Replaces the whole content of the table by the bands of the given building type, so callers
// first check whether the table already has that type.
void Band(TTabulkaPorovnavaci &Tabulka, int Druh) {
  TPolePorovnavaci pole;
  BuildGuidelineBuildingTypeBands(Druh, pole);
  Tabulka.Init(pole);
}

} // namespace

// Several controls used here, such as GroupBox1, edStari and ChybejiciCena, come from the base
// window and are only placed. The lists stay empty until FormCreate.
TStavbaSH::TStavbaSH(QWidget *parent) : TOknoSH(QStringLiteral("Stavba"), parent) {
  setObjectName(QStringLiteral("StavbaSH"));
  resize(632, 600);

  cbDruh = Vytvor<TComboBoxV>("cbDruh");
  cbSamostatnaVec = Vytvor<QCheckBox>("cbSamostatnaVec", QStringLiteral("Stavba je samostatnou nemovitou věcí"));
  TRadkyFormulare radky(GroupBox1);
  RadkyPolohy(radky);
  radky.Radek(QStringLiteral("Druh stavby"), {{cbDruh, 3}})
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
  // Below the fields, so that it moves none of them when it comes or goes.
  stranka->addWidget(ChybejiciCena);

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
  // The area column receives the result of the expression typed in the column before it, so it is
  // protected from typing; it is also the column that is totalled.
  grid->SetProtect({QString::number(L::kSloupecPlocha) + QLatin1Char(',')});
  ZastavenaPlocha->Kontrolni = L::kSloupecVyraz;
  ZastavenaPlocha->SetSloupecCelkem(L::kSloupecPlocha);
  ZastavenaPlocha->CelkemDesetiny = true;
  ZastavenaPlocha->PridejPrvek(L::kSloupecPodlazi, cbPodlazi, true, nullptr);
  ZastavenaPlocha->PridejVyraz2(L::kSloupecVyraz, L::kSloupecPlocha, QStringLiteral("0.00"), 0, 0, 2);

  tsIndex = PridejStranku("tsIndex", QStringLiteral("Index cenového porovnání"));
  TabulkaParametry = Vytvor<TTabulkaPorovnavaci>("TabulkaParametry");
  (new QVBoxLayout(tsIndex))->addWidget(TabulkaParametry);
  VytvorPopisPasem();
  VytvorPozemek("tsPozemekPodStavbou", QStringLiteral("Pozemek pod stavbou"));
  // Keeps the land page under its own name, so that ViditelnostKomponent can show or hide it. It
  // must follow the call that creates the page.
  tsPozemekPodStavbou = tsPozemek;

  cbDruh->OnChanged = [this](QObject *) { cbDruhChanged(); };
  connect(cbSamostatnaVec, &QCheckBox::clicked, this, Akce([this] { ViditelnostKomponent(); }));
}

void TStavbaSH::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopisy(kGuidelineBuildingKind);

  // The rest of the window works with the position in this list, not with the attached number, so
  // the order of the three entries must match the cases in NaplnPolohy and the types passed to
  // Band.
  cbDruh->AddObject(QStringLiteral("rodinný dům, rekreační chalupa, rekreační domek"), 0);
  cbDruh->AddObject(QStringLiteral("rekreační chata, zahrádkářská chata"), 1);
  cbDruh->AddObject(QStringLiteral("garáž, doplňková stavba"), 2);
  SetComboIndexSilently(*cbDruh, 0);
  // No type has the number -1, so the call below is sure to build the first table; with 0 here the
  // bands of the first type would be taken as already present.
  TabulkaParametry->InitTableID = -1;
  cbDruhChanged();
  // The number is the floor's code: 1. NP has 0, the attic 50 and the blank entry 100. The sample
  // row in MakeDescriptor repeats the attic's text and code, so the two places must change
  // together. The first pair spells out its type and the others follow from it.
  for (const auto &[text, kod] : {std::pair{"1. PP", -1}, {"1. NP", 0}, {"2. NP", 1}, {"podkroví", 50}, {"", 100}})
    cbPodlazi->AddObject(QString::fromUtf8(text), kod);
  SetComboIndexSilently(*cbPodlazi, 1);
  ZastavenaPlocha->PresunPrvky(1);
  PripravPozemek();
  ViditelnostKomponent();
  ZmenaVyhlasky();
}

// The land page is shown only for a building that is a separate immovable thing. The check box
// calls this on a click, and Qt sends no click when code sets the box, so code that does so must
// call this itself.
void TStavbaSH::ViditelnostKomponent() {
  PageControl1->setTabVisible(PageControl1->indexOf(tsPozemekPodStavbou), cbSamostatnaVec->isChecked());
  ViditelnostPozemku();
}

void TStavbaSH::NaplnPolohy() {
  // With nothing chosen the index is -1 and is taken as 0, the first type; cbDruhChanged and
  // ZmenaPolohy do the same, so lists, bands and unit value agree.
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

// The location lists are refilled first, since the recommendation and the check in ZmenaPolohy
// work on their entries.
void TStavbaSH::cbDruhChanged() {
  const int k = std::max(cbDruh->currentIndex(), 0);
  NaplnPolohy();
  DoporucPolohu();
  // Choosing the same type again keeps the parameters already entered. Going from type 0 to 1
  // rebuilds the table, and what was chosen in the old bands is gone.
  if (k != TabulkaParametry->InitTableID)
    Band(*TabulkaParametry, k);
  TabulkaParametry->InitTableID = k;
  ZmenaPolohy();
}

// The old message is cleared before anything else, so it can't outlast the location it spoke of,
// even when one of the lists has no choice and the check is skipped.
void TStavbaSH::ZmenaPolohy() {
  ChybejiciCena->Vymaz();
  const int region = cbPolohaA->currentIndex();
  const int location = cbPolohaB->currentIndex();
  if (region < 0 || location < 0)
    return;
  try {
    // The value itself isn't used; the call is made for the exception that reports a missing one,
    // whose text becomes the message.
    RequireGuidelineBuildingUnitValue(region, location, std::max(cbDruh->currentIndex(), 0));
  } catch (const Exception &e) {
    ChybejiciCena->Pridej(e.Message());
  }
}

// The page's caption and the table's text travel through the system clipboard, so whatever the
// user had copied before is replaced. The paste goes in at the cursor of the description.
void TStavbaSH::meNazvyPasemClick() {
  QApplication::clipboard()->setText(PageControl1->tabText(PageControl1->indexOf(tsIndex)) + QStringLiteral("\r\n") +
                                     TabulkaParametry->Znaky);
  PopisPasma->edPopis->paste();
}

// The PoleSH helpers share p, each leaving in it the references that LoadOrder needs at the end,
// so they must all run before it.
TItemDescriptor TStavbaSH::MakeDescriptor() {
  using W = TStavbaSH;
  TDescriptorBuilder<W> d;
  TPoleSH<W> p;
  PoleSHNazev(d, p);
  const TFieldRef druh = d.TextIndex(L::Druh, &W::cbDruh);
  const TFieldRef samostatna = d.Checked(L::SamostatnaVec, &W::cbSamostatnaVec);
  PoleSHPoloha(d, p);
  // The floor's editor takes its row's floor again when placed.
  const TFieldRef plocha = TabulkaField<W>(d, L::Plocha, &W::ZastavenaPlocha, [](W &w) {
    TStringGridV *grid = w.ZastavenaPlocha->sgTabulka;
    SampleGridRow(grid->Model());
    grid->SetCells(L::kSloupecPodlazi, 1, QStringLiteral("podkroví"));
    grid->SetValues(L::kSloupecPodlazi, 1, 50);
  });
  PoleSHPodil(d, p);
  const TFieldDescriptor pole = ComparisonTableFields(L::Parametry.Ident);
  // Only the sample and the controls are borrowed from the ready-made description of a comparison
  // table; saving and loading are written out below because loading must pick the bands first. The
  // two functions are copied into the lambdas, as this reference ends with the method.
  const TFieldEntry &vzor = pole.Entries().front();
  const TFieldRef parametry = d.Custom(
      L::Parametry, [](W &w) { WriteComparisonTable(L::Parametry.Ident, *w.TabulkaParametry); },
      [](W &w, const TLoadContext &) {
        // A table stored without its kind is that of the first kind, as the
        // valuation reads it.
        const int kind = DM->IOEngine.ReadInteger(L::Parametry.Ident, 0, -1, -1);
        // The bands come before the values: the read below fills a table that must already have
        // the rows of the stored type.
        Band(*w.TabulkaParametry, kind);
        // Marks the table as built for this type, so a later cbDruhChanged with the same type
        // doesn't rebuild it and lose the loaded choices.
        w.TabulkaParametry->InitTableID = kind;
        ReadComparisonTable(L::Parametry.Ident, *w.TabulkaParametry);
        w.TabulkaParametry->TableID = kind;
      },
      [s = vzor.Sample](W &w) { s(w.TabulkaParametry); }, [c = vzor.Controls](W &w) { return c(w.TabulkaParametry); });
  PoleSHPozemek(d, p);
  // The building type is loaded ahead of the location, because it decides which entries the
  // location lists hold. This order differs from the one in which the fields are declared above.
  d.LoadOrder({p.Nazev, druh,       samostatna,    p.PolohaA, p.Polohy,     p.PolohaB,     p.Stari,
               plocha,  p.Podil,    parametry,     p.Popis,   p.PopisPasma, p.Koeficienty, p.Vymera,
               p.Mapa,  p.CenaMapy, p.Nezastaveny, p.Odkazy,  p.Celek,      p.Viditelnost});
  return d.ItemOfClass();
}
