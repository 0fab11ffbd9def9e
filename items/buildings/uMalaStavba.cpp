/*
 * Holds the behaviour that the small-building windows share, while virtual methods supply each
 * kind's lists, shares, names and lifetimes. FormCreate fills the lists, sets the defaults and
 * prepares the K4 and analytic tables; DokonciVytvoreni then brings the enabled states, pages and
 * decree-dependent controls into line. A user's choice first passes the kind's rules, then updates
 * what is enabled, and ends in UlozAPrepocti, the common way to storing and recomputing.
 * ZmenaVyhlasky changes what is shown and can be repeated whenever the decree changes.
 */
#include "items/buildings/uMalaStavba.h"

#include "items/buildings/uPrikazyStaveb.h"

#include "decree/uKoeficientyPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "engine/report/uZakladniCena.h"
#include "items/frames/fmTechnologie.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/frames/uKonstrukceTabulka.h"
#include "items/frames/uUpozorneniStaveb.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uZemedelskePozemkyWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <vector>

// Calls pure virtual methods of the kind, directly and through InitKonstrukce, so it can run only
// once the derived window is fully constructed.
void TMalaStavba::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(FVolby.Druh);
  for (TPopis *popis : {PopisK4, PopisPasma}) {
    popis->idObjektu = FVolby.Druh;
    InitDescriptionEditor(*popis->edPopis);
  }
  {
    // The blockers last until the end of this scope, so nothing listening to the four combos hears
    // of the entries being filled in.
    const QSignalBlocker b1(cbUziti);
    const QSignalBlocker b2(cbKonstrukce);
    const QSignalBlocker b3(cbPodkrovi);
    const QSignalBlocker b4(cbStrecha);
    VyplnSeznamy();
  }
  ObestavenyProstor->PresunPrvky(1);
  KpBox->InitKp(true);
  SetEditNumber(edVybaveni, 3, false, 1);
  SetEditNumber(edPoloha, 3, false, CurrentSection().K5);
  // The completion edit exists only for kinds created with FVolby.Stupen.
  if (edStupen)
    SetEditNumber(edStupen, 0, true, 100);
  SetEditExpression(edPodil, DefaultOwnershipShare());
  // The family house starts from 100, the other kinds from 80. The callback passes the age form's
  // request on to the analytic page, so the two frames need not know each other.
  FormularStari->Init(
      0, FVolby.Druh == kFamilyHouseKind ? 100 : 80,
      [this](double AHodnota, bool AOdhad, int ASloupec, bool ADotaz) {
        return FormularAnalytika->DoplnAnalytiku(AHodnota, AOdhad, ASloupec, ADotaz);
      },
      cbAnalytika);
  InitKonstrukce();
  // Each menu has its editor as parent, so Qt deletes it together with the editor.
  auto *konstrukce = new QMenu(PopisK4->edPopis);
  AddConstructionNamesMenuItem(konstrukce, [this](QObject *) { meKonstrukceClick(); });
  PopisK4->edPopis->SetPopupMenu(konstrukce);
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { meNazvyPasemClick(); });
  PopisPasma->edPopis->SetPopupMenu(pasma);
  FormularIndexy->Init(HlavniStavba());
  // Listens to toggled, which Qt also emits when code changes the box, so a load that ticks it
  // updates the band description page too.
  connect(FormularIndexy->cbPouzitOdkazy, &QCheckBox::toggled, this, [this] { FormularIndexycbPouzitOdkazyClick(); });
}

// The names set the size of the share list, which starts at zero. VychoziPodily must not return
// more shares than there are names, because the copy has no limit of its own. A failed lookup
// throws before the copy and leaves the zeros.
void TMalaStavba::InitKonstrukce() {
  const QStringList nazvy = NazvyKonstrukci();
  std::vector<double> podily(size_t(nazvy.size()), 0.0);
  // A missing table opens the window with the elements unshared; no K4 is
  // computed until shares are typed in.
  FChybejiciPodily.Nacti([&] {
    const QList<double> vychozi = VychoziPodily();
    std::copy(vychozi.begin(), vychozi.end(), podily.begin());
  });
  // The handlers are set before the Init of their tables, so a table can already ask for a
  // description or a lifetime while it is being prepared.
  FormularK4->OnPopisStandardu = [this](QObject *, int AKonstrukce, QString &APopis) {
    PopisStandardu(AKonstrukce, APopis);
  };
  FormularK4->Init(PocetKonstrukci(), nazvy, TFormularK4::PrevedObjemy(podily), 1);
  FormularAnalytika->OnZivotnostKonstrukce = [this](QObject *, int AKonstrukce, int &AMinZiv, int &AMaxZiv) {
    SplitLifetimeRange(TextZivotnosti(AKonstrukce), AMinZiv, AMaxZiv);
  };
  FormularAnalytika->Init(PocetKonstrukci(), nazvy, TFormularAnalytika::PrevedObjemy(podily));
}

// Puts the looked-up coefficient into the edit. When the lookup fails, the number becomes 0 and
// the text is blanked after it, so the field looks empty instead of showing a zero.
void TMalaStavba::NastavKi(const QString &Skp) {
  double ki = 0;
  if (ChybejiciData->Nacti([&] { ki = LookupKiCoefficient(Skp); })) {
    SetEditNumber(edKi, 3, false, ki);
    return;
  }
  edKi->Value = 0;
  edKi->setText(QString());
}

void TMalaStavba::ZmenaVyhlasky() {
  const bool po295 = IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  // Kp shows after 295/1995 and before 441/2013; its adjustment applies to the later part of that
  // span, from 338/2001.
  KpBox->setVisible(po295 && IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  KpBox->SetUprava(IsDecreeAtLeast(CurrentSection(), kDecree338of2001) &&
                   IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  const bool vecna = IsCostValueSectionActive(CurrentSection());
  KpBox->SetVecnaHodnota(vecna);
  cbRadon->setVisible(po295);
  // Under the decrees from 452/2003 to 640/2004, both included, the foundations box is hidden, as
  // it is whenever the principles regime is in force.
  cbZaklady->setVisible(!IsPrinciplesRegimeInForce(CurrentSection()) &&
                        (IsDecreeEarlierThan(CurrentSection(), kDecree452of2003) ||
                         IsDecreeLaterThan(CurrentSection(), kDecree640of2004)));
  cbNedokoncena->setText(UnfinishedBuildingLabel(CurrentSection()));
  btTechZarizeni->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree364of2010));
  FormularK4->ZmenaVyhlasky();
  PageControl1->setTabVisible(IndexStranky(tsIndexy), IsDecreeAtLeast(CurrentSection(), kDecree441of2013));
  ViditelnostPopisuPasem();
  FormularIndexy->SetVecnaHodnota(vecna);
  MoralniOpotrebeni->ViditelnostKomponent();
  // The strip names the Ki file of the decree now in force, with a Ki list or without.
  ChybejiciData->Vymaz();
  // The value looked up is dropped; the call is made for the notice it may leave in the strip. Up
  // to 295/1995 nothing is looked up and the strip stays empty.
  if (po295)
    ChybejiciData->Nacti([] { LookupKiCoefficient(QString()); });
}

// The index is asked for each time instead of being kept, so it stays right when pages are added
// or reordered.
int TMalaStavba::IndexStranky(QWidget *Stranka) const { return PageControl1->indexOf(Stranka); }

// Depends on the decree, the cost value section and the links box together, so both a change of
// decree and a click on the box come here.
void TMalaStavba::ViditelnostPopisuPasem() {
  PageControl1->setTabVisible(IndexStranky(tsPopisPasma), IsDecreeAtLeast(CurrentSection(), kDecree441of2013) &&
                                                              !IsCostValueSectionActive(CurrentSection()) &&
                                                              !FormularIndexy->cbPouzitOdkazy->isChecked());
}

void TMalaStavba::FormularIndexycbPouzitOdkazyClick() { ViditelnostPopisuPasem(); }

// The order matters: the rules may change the roof and attic, the enabled states are read from the
// result, and the final choices are stored. For a construction that locks the roof, the roof goes
// to entry 1, the attic to entry 0, both combos are disabled, and then the item is saved.
void TMalaStavba::cbKonstrukceChange() {
  PravidlaKonstrukce();
  PovolKombinace();
  UlozAPrepocti();
}

void TMalaStavba::DokonciVytvoreni() {
  // A null sender marks a call from code: the tables are set but nothing is stored.
  cbAnalytikaNedokoncenaClick(nullptr);
  PageControl1Change();
  PovolKombinace();
  ZmenaVyhlasky();
}

QStringList TMalaStavba::Nazvy(std::span<const char *const> Seznam) {
  QStringList nazvy;
  for (const char *n : Seznam)
    nazvy << QString::fromUtf8(n);
  return nazvy;
}

// The positions carry meaning. Roof entry 0 allows an attic and entry 1 does not, and attic entry
// 0 means none; PravidlaKonstrukce and PovolKombinace test these numbers, so the order of the
// texts must stay.
void TMalaStavba::VyplnPodkroviAStrechu() {
  cbPodkrovi->clear();
  for (const char *t : {"není", "do 1/3 zastavěné plochy 1. nadzemního podlaží",
                        "nad 1/3  do 2/3 zastavěné plochy 1. nadzemního podlaží",
                        "nad 2/3  do 3/3 zastavěné plochy 1. nadzemního podlaží"})
    cbPodkrovi->addItem(QString::fromUtf8(t));
  cbStrecha->clear();
  cbStrecha->addItem(QStringLiteral("umožňuje zřízení podkroví"));
  cbStrecha->addItem(QStringLiteral("neumožňuje zřízení podkroví"));
  for (TComboBoxV *c : {cbKonstrukce, cbPodkrovi, cbStrecha})
    c->setCurrentIndex(0);
}

// The roof is settled before the attic, so a roof forced by the construction also empties the
// attic in the same pass. Setting an index from code does not emit activated, so
// cbKonstrukceChange is not entered again.
void TMalaStavba::PravidlaKonstrukce() {
  if (ZamykaStrechu(cbKonstrukce->currentIndex()))
    cbStrecha->setCurrentIndex(1);
  if (cbStrecha->currentIndex() == 1)
    cbPodkrovi->setCurrentIndex(0);
}

void TMalaStavba::PovolKombinace() {
  cbStrecha->setEnabled(!ZamykaStrechu(cbKonstrukce->currentIndex()));
  cbPodkrovi->setEnabled(cbStrecha->currentIndex() == 0);
}

void TMalaStavba::cbUzitiChanged() { UlozAPrepocti(); }

void TMalaStavba::edKiExit() { UlozAPrepocti(); }

void TMalaStavba::UlozAPrepocti() {
  if (!UkladatZmeny())
    return;
  // The shares left are another type's: none is better, so that a price
  // stops naming the table instead of taking them.
  FChybejiciPodily.UlozAPrepocti(*this, [this] { ZrusStandardniPodily(); });
}

// Shares under a K4 entered by hand are left alone, and nothing is stored then. Otherwise the rows
// with a positive element number are emptied and the window is stored directly, without going
// through UlozAPrepocti again.
void TMalaStavba::ZrusStandardniPodily() {
  if (FormularK4->cbK4Rucne->isChecked())
    return;
  TStringGridV *grid = FormularK4->Tabulka->sgTabulka;
  for (int r = 1; r < grid->RowCount(); ++r)
    if (KonstrukceTabulky::CisloPrvku(grid->Model(), r) > 0) {
      // The shown text and the number behind it are cleared together, so the two stay in
      // agreement.
      grid->SetCells(TFormularK4::kSloupecObjem, r, KonstrukceTabulky::TextObjemu(0));
      grid->SetValues(TFormularK4::kSloupecObjem, r, 0);
    }
  ::StoreItemWindow(*this, false);
}

// Exactly 100 passes, 101 does not. The focus is moved first, because nothing after the throw
// would run.
void TMalaStavba::edStupenExit() {
  if (!edStupen || !FloatGreater(edStupen->Value, 100))
    return;
  edStupen->setFocus(Qt::OtherFocusReason);
  throw Exception(QStringLiteral("Maximální hodnota stupně dokončení je 100\u00A0% !"));
}

void TMalaStavba::PageControl1Change() { PovolPrikazyKonstrukci(); }

// Stores only when the analytic box is ticked, a control sent the call and no item is being
// loaded. Ticking the unfinished box without analytics just adjusts the tables.
void TMalaStavba::cbAnalytikaNedokoncenaClick(QObject *Sender) {
  Tabulky().NastavAnalytiku(cbAnalytika->isChecked(), cbNedokoncena->isChecked());
  if (cbAnalytika->isChecked() && Sender && !ItemWindowLoading)
    UlozAPrepocti();
}

void TMalaStavba::btPolohaClick() { PickLocationCoefficientK5(edPoloha, true); }

void TMalaStavba::btTechZarizeniClick() { ZobrazTechnologii(*this); }

void TMalaStavba::cbZakladyClick() { UpozorniBezZakladu(*cbZaklady); }

void TMalaStavba::cbRadonClick() { UpozorniRadon(*cbRadon); }

void TMalaStavba::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  // Activation brings no page change of its own, so the construction commands are matched to the
  // open page here.
  PageControl1Change();
}
