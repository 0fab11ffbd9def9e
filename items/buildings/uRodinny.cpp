/*
 * Extends the small-building window with what a family house needs: the terraced position, the
 * CZ-CC code, family recreation, a Ki list and a page for a flat or non-residential unit. The
 * decree in force governs most of it, so ZmenaVyhlasky decides which widgets show and which Ki
 * entries are offered. The user's clicks run handlers that store, warn or switch the flat page.
 * Loading sends no clicks, so MakeDescriptor ends with a step that brings the window into line
 * with the loaded values.
 */
#include "items/buildings/uRodinny.h"

#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "decree/uTypyStaveb.h"
#include "engine/report/uParagrafy.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uSeznamyWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

TRodinny::TRodinny(QWidget *parent)
    : TMalaStavba({.Titulek = "Rodinný dům", .Druh = kFamilyHouseKind, .KiBoxem = true}, parent) {
  setObjectName(QStringLiteral("Rodinny"));
  tsData->setObjectName(QStringLiteral("tsRodinny"));
  laRadovy = Popisek(QStringLiteral("Řadový dům"), gbStavba);
  cbRadovy = Vytvor<TComboBoxV>("cbRadovy", gbStavba);
  laCZCC = Popisek(QStringLiteral("CZ-CC"), gbStavba);
  cbCZCC = Vytvor<TComboBoxV>("cbCZCC", gbStavba);
  cbRekreace = Vytvor<QCheckBox>("cbRekreace", QStringLiteral("Stavba je určená pro rodinnou rekreaci"), gbStavba);
  PridejRadek(gbStavba, laRadovy, {cbRadovy});
  PridejRadek(gbStavba, laCZCC, {cbCZCC});
  PridejRadek(gbStavba, nullptr, {cbRekreace});
  cbByt = Vytvor<QCheckBox>("cbByt", QStringLiteral("Byt/nebytový prostor"), gbKoeficienty);
  PridejRadek(gbKoeficienty, nullptr, {cbByt});
  // Kept as a member of this window so that MakeDescriptor can bind the list like the window's own
  // widgets.
  cbKiList = KiBox->cbKiList;
  VytvorByt();
  PridejStrankyIndexu();

  // The signals activated and clicked come from the user only, so filling the lists or loading an
  // item neither stores the window nor brings up a message.
  connect(cbRadovy, &QComboBox::activated, this, Akce([this] { UlozAPrepocti(); }));
  connect(cbCZCC, &QComboBox::activated, this, Akce([this] { cbCZCCChanged(); }));
  connect(cbRekreace, &QCheckBox::clicked, this, Akce([this] { cbRekreaceClick(); }));
  connect(cbByt, &QCheckBox::clicked, this, Akce([this] { cbBytClick(); }));
}

void TRodinny::VytvorByt() {
  tsByt = PridejStranku("tsByt", QStringLiteral("Byt/nebytový prostor"));
  // The index is taken once and used later to show or hide the tab. Pages added afterwards have to
  // go behind this one, which is why the constructor calls PridejStrankyIndexu after VytvorByt.
  FStrankaByt = IndexStranky(tsByt);
  auto *l = new QVBoxLayout(tsByt);
  l->setContentsMargins(4, 4, 4, 4);
  rbByt = Vytvor<QRadioButton>("rbByt", QStringLiteral("Byt"), tsByt);
  rbNebytovyProstor = Vytvor<QRadioButton>("rbNebytovyProstor", QStringLiteral("Nebytový prostor"), tsByt);
  rbByt->setChecked(true);
  l->addLayout(Vedle({rbByt, rbNebytovyProstor}));
  paVarovani = Vytvor<QWidget>("paVarovani", tsByt);
  auto *varovani = new QHBoxLayout(paVarovani);
  auto *imVarovani = Vytvor<QLabel>("imVarovani", paVarovani);
  imVarovani->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  laVarovani = Vytvor<QLabel>("laVarovani", paVarovani);
  laVarovani->setWordWrap(true);
  varovani->addWidget(imVarovani);
  varovani->addWidget(laVarovani, 1);
  l->addWidget(paVarovani);
  pcByt = Vytvor<QTabWidget>("pcByt", tsByt);
  // Created without a parent; addTab below hands both frames to the tab widget.
  PodlahovaPlochaJednotky = Vytvor<TPodlahovaPlocha2>("PodlahovaPlochaJednotky");
  PodlahovaPlochaCelkova = Vytvor<TPodlahovaPlocha2>("PodlahovaPlochaCelkova");
  pcByt->addTab(PodlahovaPlochaJednotky, QStringLiteral("Podlahová plocha jednotky"));
  pcByt->addTab(PodlahovaPlochaCelkova, QStringLiteral("Podlahová plocha celková (bez společných částí)"));
  l->addWidget(pcByt, 1);
}

void TRodinny::FormCreate() {
  TMalaStavba::FormCreate();
  KiBox->InitKi();
  KiBox->VyberKiDleSKP({QStringLiteral("46.21.11.1"), QStringLiteral("46.21.11.2"), QStringLiteral("46.21.12")});
  // Remains 0 if the lookup fails before assigning it, and NastavKi is then given that 0.
  double ki = 0;
  ChybejiciData->Nacti([&] { ki = LookupKiCoefficient(QStringLiteral("46.21.11")); });
  KiBox->NastavKi(ki, QStringLiteral("46.21.11"), QString(), false);
  KpBox->NastavKp(11);
  rbByt->setChecked(true);
  PodlahovaPlochaJednotky->Init();
  PodlahovaPlochaCelkova->Init();
  DokonciVytvoreni();
}

void TRodinny::VyplnSeznamy() {
  FillFamilyHouseTypeItems(*cbUziti);
  const auto vypln = [](TComboBoxV *Combo, std::initializer_list<const char *> Texty) {
    Combo->clear();
    for (const char *t : Texty)
      Combo->addItem(QString::fromUtf8(t));
    Combo->setCurrentIndex(0);
  };
  // The positions matter elsewhere: PravidlaKonstrukce takes construction 3 as timber, roof 1 as
  // flat and attic 0 as none, so new entries cannot be put in between.
  vypln(cbKonstrukce, {"zděná", "železobetonová monolitická", "železobetonová montovaná", "dřevěná"});
  vypln(cbPodkrovi, {"není", "do 1/3 zastavěné plochy 1. nadzemního podlaží",
                     "nad 1/3 do 2/3 zastavěné plochy 1. nadzemního podlaží",
                     "nad 2/3 do 3/3 zastavěné plochy 1. nadzemního podlaží"});
  vypln(cbStrecha, {"šikmá či strmá", "plochá"});
  vypln(cbRadovy, {"není", "vnitřní", "koncový"});
  vypln(cbCZCC, {"111", "112"});
}

QList<double> TRodinny::VychoziPodily() const {
  TObjemy30 podily{};
  // Not guarded here: an exception from the lookup goes on to the caller.
  GetFamilyHouseElementShares(0, podily, CurrentSection());
  return Podily(podily);
}

QStringList TRodinny::NazvyKonstrukci() const { return Nazvy(kFamilyHouseElementNames); }

void TRodinny::PopisStandardu(int AKonstrukce, QString &APopis) const {
  const int t = cbUziti->currentIndex();
  // Types 0 and 1 count as they are and later ones move down by two, so types 2 and 3 share the
  // standards of 0 and 1. Each construction takes four numbers: type 3 with construction 2 gives
  // (3 - 2) + 4 * 2 = 9.
  FamilyHouseElementStandardText(AKonstrukce, (t < 2 ? t : t - 2) + 4 * cbKonstrukce->currentIndex(), APopis);
}

QString TRodinny::TextZivotnosti(int AKonstrukce) const {
  QString rozpeti;
  FamilyHouseElementLifetimeText(AKonstrukce, rozpeti);
  return rozpeti;
}

// A flat roof leaves no attic, so the attic goes back to none. Before 127/1999 a timber house
// could not keep a flat roof either: the roof returns to the sloping entry, but the attic chosen
// earlier has been reset by then and stays at none.
void TRodinny::PravidlaKonstrukce() {
  if (cbStrecha->currentIndex() != 1)
    return;
  cbPodkrovi->setCurrentIndex(0);
  if (cbKonstrukce->currentIndex() == 3 && IsDecreeEarlierThan(CurrentSection(), kDecree127of1999))
    cbStrecha->setCurrentIndex(0);
}

// The attic can be chosen only under the first, sloping roof. An empty roof choice would disable
// it too, which is one reason why ZmenaVyhlasky replaces -1 by 0.
void TRodinny::PovolKombinace() { cbPodkrovi->setEnabled(cbStrecha->currentIndex() == 0); }

int TRodinny::ZjistiHlavniStavbuRodinneho() const {
  // Recreation takes precedence over the size of the municipality: a ticked box gives 2 even where
  // the population test would give 1.
  if (cbRekreace->isChecked())
    return 2;
  return IsPopulationOver2000() ? 1 : 0;
}

void TRodinny::cbRekreaceClick() {
  const int druh = ZjistiHlavniStavbuRodinneho();
  FormularIndexy->NastavHlavniStavbu(druh, IsMainBuildingKindKnown(druh));
}

void TRodinny::cbCZCCChanged() {
  // Only reminds the user; the Ki itself is left as it was.
  ShowMessageDlg(QStringLiteral("\rNovému kódu CZ-CC musíte vybrat odpovídající koeficient Ki !"), mtWarning,
                 MsgButtons({mbOK}));
}

// Asks isHidden, not isVisible: isVisible is also false while the window or the page around the
// box is not on screen, and the flat page would then vanish although the box is ticked and
// offered.
void TRodinny::ViditelnostBytu() { PageControl1->setTabVisible(FStrankaByt, !cbByt->isHidden() && cbByt->isChecked()); }

void TRodinny::cbBytClick() {
  ViditelnostBytu();
  // Silent while an item loads, under the principles regime, and for decrees up to and including
  // 640/2004.
  if (!ItemWindowLoading && !IsPrinciplesRegimeInForce(CurrentSection()) &&
      IsDecreeLaterThan(CurrentSection(), kDecree640of2004))
    ShowMessageDlg(QStringLiteral("\r") + FlatInFamilyHouseRejectedText(CurrentSection(), kFamilyHouseKind), mtWarning,
                   MsgButtons({mbOK}));
}

void TRodinny::ZmenaVyhlasky() {
  cbRekreace->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree441of2013));
  const bool czcc = IsDecreeAtLeast(CurrentSection(), kDecree460of2009);
  laCZCC->setVisible(czcc);
  cbCZCC->setVisible(czcc);
  KiBox->setVisible(IsDecreeLaterThan(CurrentSection(), kDecree295of1995));
  // Only the wording of the first roof changes with the decree; its index, which the other rules
  // test, stays 0.
  cbStrecha->setItemText(0, IsDecreeEarlierThan(CurrentSection(), kDecree338of2001) ? QStringLiteral("sklonitá")
                                                                                    : QStringLiteral("šikmá či strmá"));
  if (cbStrecha->currentIndex() < 0)
    cbStrecha->setCurrentIndex(0);
  const bool zasady = IsPrinciplesRegimeInForce(CurrentSection());
  const bool radovy =
      IsDecreeEarlierThan(CurrentSection(), kDecree3of2008) || (zasady && CurrentSection().Vyhlaska >= 99990801);
  laRadovy->setVisible(radovy);
  cbRadovy->setVisible(radovy);
  KiBox->cbKiList->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree3of2008));
  // Showing or hiding the list changes the room its holder has to divide, so the holder is asked
  // to place its contents again. With a parent of another type the cast gives null and the step is
  // skipped.
  if (auto *pole = dynamic_cast<TPolePodSeznamem *>(KiBox->cbKiList->parentWidget()))
    pole->Rozmisti();
  // Replaces the entries FormCreate chose by those of the current decree.
  VyberKiRodinnehoDomu(*KiBox);
  const bool varovani = !zasady && IsDecreeAtLeast(CurrentSection(), kDecree617of2006);
  // A ticked box stays visible even under decrees that no longer offer it, so an older item still
  // shows its flat page and the user can untick it.
  cbByt->setVisible(zasady || IsDecreeEarlierThan(CurrentSection(), kDecree617of2006) || cbByt->isChecked());
  paVarovani->setVisible(varovani);
  if (varovani)
    laVarovani->setText(FlatInFamilyHouseRejectedText(CurrentSection(), kFamilyHouseKind));
  // Has to follow the setVisible call on cbByt above, since it tests whether that box is hidden.
  ViditelnostBytu();
  PodlahovaPlochaJednotky->ZmenaVyhlasky();
  PodlahovaPlochaCelkova->ZmenaVyhlasky();
  TMalaStavba::ZmenaVyhlasky();
}

namespace {

// A floor-area table of the flat page.
TFieldRef PlochaField(TDescriptorBuilder<TRodinny> &d, const TLayoutEntry &E, TPodlahovaPlocha2 *TRodinny::*Ramec) {
  const int Ident = E.Ident;
  return d.Custom(
      E, [=](TRodinny &w) { WriteGridToTable(DM->IOEngine, Ident, (w.*Ramec)->Tabulka->sgTabulka->Model()); },
      [=](TRodinny &w, const TLoadContext &) {
        TTabulka *tabulka = (w.*Ramec)->Tabulka;
        ReadGridFromTable(DM->IOEngine, Ident, tabulka->sgTabulka->Model(), false);
        // Done after reading, because the row for the edit controls is worked out from the loaded
        // contents.
        tabulka->PresunPrvky(TableEditorsRow(tabulka->sgTabulka->Model()));
      },
      [=](TRodinny &w) {
        // A room as a user enters it: its kind from the frame's list.
        TPodlahovaPlocha2 *ramec = w.*Ramec;
        TStringGridV *grid = ramec->Tabulka->sgTabulka;
        grid->SetCells(0, 1, QStringLiteral("Pokoj"));
        // A cell holds a text to show and a value to compute with, and the sample sets both:
        // "18,5" with a decimal comma is shown, 18.5 is the number. The row is recomputed before
        // the total, which would otherwise be taken from an unfinished row.
        grid->SetCells(1, 1, ramec->cbKoeficient->itemText(0));
        grid->SetValues(1, 1, ramec->cbKoeficient->Objects(0));
        grid->SetCells(2, 1, QStringLiteral("18,5"));
        grid->SetValues(2, 1, 18.5);
        ramec->PrepoctiRadek(1);
        ramec->Tabulka->ZjistiCelkem();
      },
      [=](TRodinny &w) { return QList<QObject *>{(w.*Ramec)->Tabulka->sgTabulka}; });
}

} // namespace

TItemDescriptor TRodinny::MakeDescriptor() {
  using L = TRodinnyRozvrzeni;
  using W = TRodinny;
  TDescriptorBuilder<W> d;
  const TPoleMaleStavby<W> p = SpolecnaPole<L>(d);
  const TFieldRef radovy = d.TextIndex(L::Radovy, &W::cbRadovy);
  const TFieldRef czcc = d.TextIndex(L::CzCc, &W::cbCZCC);
  const TFieldRef rekreace = d.Checked(L::Rekreace, &W::cbRekreace);
  // The Ki box's entries, the Ki as the writers read it.
  const TFieldRef ki = d.TextNumber(L::Ki, Clen<W>(&TMalaStavba::edKi));
  const TFieldRef seznam = d.Index(TKiBoxRozvrzeni::Seznam, &W::cbKiList);
  const TFieldRef byt = d.Checked(L::Byt, &W::cbByt);
  // The two radio buttons are stored together under one identifier, with the layout's default.
  const TFieldRef druh =
      d.Bind(d.RadioPair(L::DruhJednotky.Ident, &W::rbByt, &W::rbNebytovyProstor, L::DruhJednotky.DefaultInteger),
             L::DruhJednotky);
  const TFieldRef jednotka = PlochaField(d, L::PlochaJednotky, &W::PodlahovaPlochaJednotky);
  const TFieldRef celkova = PlochaField(d, L::PlochaCelkova, &W::PodlahovaPlochaCelkova);
  // The decree's view of what was loaded: the roof's first entry when none
  // was stored, the flat box while it is ticked.
  const TStepGroup poBytu = d.Handler([](W &w) {
    w.ZmenaVyhlasky();
    // Repeats what cbRekreaceClick does, as loading the box sends no click.
    const int druhStavby = w.ZjistiHlavniStavbuRodinneho();
    w.FormularIndexy->NastavHlavniStavbu(druhStavby, IsMainBuildingKindKnown(druhStavby));
  });
  // poBytu stands last so that ZmenaVyhlasky already sees the loaded tick of the flat box; run
  // earlier, it could hide the box and its page although the item has a flat.
  SpolecneNacitani(d, p, ki, {seznam, radovy, czcc, rekreace}, {byt, druh, jednotka, celkova, poBytu});
  return d.ItemOfClass();
}
