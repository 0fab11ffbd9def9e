/*
 * Builds the coefficient group and the index pages of a small-structure window, gives them
 * starting values, and shows or hides them by the decree of the current section. A derived window
 * creates gbKoeficienty, then calls VytvorKoeficienty, then InitKoeficienty, and
 * ZmenaVyhlaskyKoeficienty whenever the decree may have changed. The choice made in
 * VytvorKoeficienty between an own Ki edit and the Ki box decides which pointers are set, and the
 * later steps test those pointers instead of keeping a flag. User clicks go to small handlers that
 * open dialogs, show warnings or adjust visibility.
 */
#include "items/buildings/uMalyObjekt.h"

#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "items/frames/fmTechnologie.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frKiBox.h"
#include "items/frames/uUpozorneniStaveb.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/helpers/uZemedelskePozemkyWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kSirkaKoeficientu = 80;

} // namespace

// The two pages are later addressed by the tab numbers kStrankaIndexy and kStrankaPopisPasma, so
// they must land on positions 2 and 3. Adding a page before them, or swapping them, would hide the
// wrong tab.
TOknoMalehoObjektu::TOknoMalehoObjektu(const QString &Caption, QWidget *parent) : TOknoPolozkyOceneni(Caption, parent) {
  tsIndexy = PridejStranku("tsIndexy", QStringLiteral("Index trhu a polohy"));
  FormularIndexy = Vypln(tsIndexy, Vytvor<TFormularIndexy>("FormularIndexy"));
  tsPopisPasma = PridejStranku("tsPopisPasma", QStringLiteral("Popis kvalitativních pásem"));
  PopisPasma = PridejPopis(tsPopisPasma, "PopisPasma");
}

// Needs gbKoeficienty to exist already and to carry a QGridLayout, since the cast further down
// gives null for another kind of layout. With VlastniKi the members laKi, edKi and ChybejiciData
// are set and KiBox stays null; without it the reverse holds.
void TOknoMalehoObjektu::VytvorKoeficienty(bool VlastniKi) {
  QGroupBox *g = gbKoeficienty;
  const auto edit = [g](const char *Jmeno) {
    auto *e = Vytvor<TEditV>(Jmeno, g);
    e->setFixedWidth(kSirkaKoeficientu);
    return e;
  };
  if (VlastniKi) {
    laKi = Popisek(QStringLiteral("Koeficient změny cen Ki"), g);
    edKi = edit("edKi");
    ChybejiciData = Vytvor<TChybejiciData>("ChybejiciData", g);
  } else {
    KiBox = Vytvor<TKiBox>("KiBox", g);
  }
  laK5 = Popisek(QStringLiteral("Polohový koeficient K5"), g);
  edPoloha = edit("edPoloha");
  btPoloha = new QToolButton(g);
  btPoloha->setText(QStringLiteral("..."));
  btPoloha->setFocusPolicy(Qt::NoFocus);
  edPoloha->SetEditButton(btPoloha);
  edPodil = edit("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  cbZaklady = Vytvor<QCheckBox>("cbZaklady", QStringLiteral("Stavba bez základů"), g);
  cbRadon = Vytvor<QCheckBox>("cbRadon", QStringLiteral("Výskyt radonu"), g);
  cbNedokoncena = Vytvor<QCheckBox>("cbNedokoncena", QStringLiteral("Nedokončená stavba"), g);
  laStupen = new QLabel(QStringLiteral("Stupeň dokončení"), g);
  edStupen = edit("edStupen");
  // Replaces the common width of 80 set by the edit helper, because this edit shares its row with
  // a check box and two labels.
  edStupen->setFixedWidth(50);
  // A non-empty text is the complaint: 100 gives an empty string, 100.5 gives the message.
  edStupen->Kontrola = [](double Hodnota) {
    return Hodnota > 100 ? QStringLiteral("Maximální hodnota stupně dokončení je 100\u00a0% !") : QString();
  };
  laStupenProcent = new QLabel(QStringLiteral("%"), g);
  KpBox = Vytvor<TKpBox>("KpBox", g);
  btTechZarizeni = Vytvor<QPushButton>("btTechZarizeni", QStringLiteral("Technologické zařízení"), g);
  MoralniOpotrebeni = Vytvor<TMoralniOpotrebeni>("MoralniOpotrebeni", g);
  FormularStari = Vytvor<TFormularStari>("FormularStari", g);

  TRadkyFormulare f(qobject_cast<QGridLayout *>(g->layout()));
  if (VlastniKi)
    f.Radek(laKi, {edKi}).Radek({{ChybejiciData, 4}});
  else
    f.Radek({{KiBox, 4}});
  f.Radek(laK5, {edPoloha})
      .Radek(Popisek(QStringLiteral("Vlastnický podíl"), g), {edPodil})
      .Radek({{Vedle({cbZaklady, cbRadon}), 4}})
      .Radek({{Vedle({cbNedokoncena, laStupen, edStupen, laStupenProcent}), 4}})
      .Radek({{KpBox, 4}})
      .Radek({{FormularStari, 4}})
      .Radek({{MoralniOpotrebeni, 4}})
      .Radek({{Vedle({btTechZarizeni}), 4}});
  f.Mrizka()->setVerticalSpacing(3);
  // Spare width goes to the fourth column, so the edits keep their fixed widths next to the
  // labels.
  f.Mrizka()->setColumnStretch(3, 1);

  // The check boxes are wired to clicked, which Qt emits for the user's action but not for
  // setChecked. Setting them from code therefore shows no warning, and also does not update the
  // completion degree; code that does so must call cbNedokoncenaClick itself.
  connect(btPoloha, &QToolButton::clicked, this, Akce([this] { btPolohaClick(); }));
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbNedokoncenaClick(); }));
  connect(cbRadon, &QCheckBox::clicked, this, Akce([this] { cbRadonClick(); }));
  connect(cbZaklady, &QCheckBox::clicked, this, Akce([this] { cbZakladyClick(); }));
  connect(btTechZarizeni, &QPushButton::clicked, this, Akce([this] { btTechZarizeniClick(); }));
}

// Runs after VytvorKoeficienty, whose controls it uses without testing them, apart from edKi.
// KodKi has no effect in a window with the Ki box.
void TOknoMalehoObjektu::InitKoeficienty(int Kind, int HlavniStavba, const QString &KodKi, int Celkova,
                                         bool BezDoporuceni) {
  PopisPasma->idObjektu = Kind;
  InitDescriptionEditor(*PopisPasma->edPopis);
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { meNazvyPasemClick(); });
  PopisPasma->edPopis->SetPopupMenu(pasma);

  if (edKi)
    NastavKiKodu(KodKi);
  KpBox->InitKp(true);
  KpBox->NastavKp(-1);
  SetEditNumber(edPoloha, 3, false, CurrentSection().K5);
  FormularStari->Init(0, Celkova, {}, nullptr);
  SetEditExpression(edPodil, DefaultOwnershipShare());
  SetEditNumber(edStupen, 0, true, 100);
  // Brings the three completion-degree widgets in line with the check box; while it is unchecked
  // they are hidden.
  cbNedokoncenaClick();
  FormularIndexy->Init(HlavniStavba);
  // InitTableID is overwritten only after Init of the frame, so that Init cannot replace the -1.
  if (BezDoporuceni)
    FormularIndexy->IndexPolohy->InitTableID = -1;
  // Unlike the check boxes of the group, this one is watched through toggled, so a change made
  // from code also updates the band description tab.
  connect(FormularIndexy->cbPouzitOdkazy, &QCheckBox::toggled, this, [this] { FormularIndexycbPouzitOdkazyClick(); });
}

// Clears the old notice first, so a successful lookup leaves no message from an earlier failure.
// Needs the own Ki edit and its ChybejiciData, which is why InitKoeficienty tests edKi before
// calling it.
void TOknoMalehoObjektu::NastavKiKodu(const QString &Kod) {
  double ki = 0;
  ChybejiciData->Vymaz();
  if (ChybejiciData->Nacti([&] { ki = LookupKiCoefficient(Kod); })) {
    SetEditNumber(edKi, 3, false, ki);
    return;
  }
  // Nothing stands for the missing value: the price waits for a typed Ki.
  edKi->Value = 0;
  // The text is blanked after the value is set, so the edit ends up empty instead of showing a
  // zero.
  edKi->setText(QString());
}

void TOknoMalehoObjektu::ZmenaVyhlaskyKoeficienty() {
  // The comparison is strict: under decree 295 of 1995 itself the Ki, Kp and radon controls stay
  // hidden.
  const bool po295 = IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  if (KiBox) {
    KiBox->setVisible(po295);
  } else {
    laKi->setVisible(po295);
    edKi->setVisible(po295);
    // The strip appears only when it has something to say, otherwise it would leave an empty row.
    ChybejiciData->setVisible(po295 && !ChybejiciData->Oznameni().isEmpty());
  }
  // Kp has both a lower and an upper limit. Under decree 441 of 2013 po295 is true but the second
  // test fails, so Kp disappears just when the index tab below becomes visible.
  KpBox->setVisible(po295 && IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  KpBox->SetUprava(IsDecreeAtLeast(CurrentSection(), kDecree338of2001) &&
                   IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  const bool vecna = IsCostValueSectionActive(CurrentSection());
  KpBox->SetVecnaHodnota(vecna);
  cbRadon->setVisible(po295);
  cbNedokoncena->setText(UnfinishedBuildingLabel(CurrentSection()));
  btTechZarizeni->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree364of2010));
  PageControl1->setTabVisible(kStrankaIndexy, IsDecreeAtLeast(CurrentSection(), kDecree441of2013));
  ViditelnostPopisuPasem();
  FormularIndexy->SetVecnaHodnota(vecna);
  MoralniOpotrebeni->ViditelnostKomponent();
}

// Kept apart from ZmenaVyhlaskyKoeficienty because the answer also depends on cbPouzitOdkazy,
// which the user can switch without a change of decree. One failing condition is enough to hide
// the tab.
void TOknoMalehoObjektu::ViditelnostPopisuPasem() {
  PageControl1->setTabVisible(kStrankaPopisPasma, IsDecreeAtLeast(CurrentSection(), kDecree441of2013) &&
                                                      !IsCostValueSectionActive(CurrentSection()) &&
                                                      !FormularIndexy->cbPouzitOdkazy->isChecked());
}

void TOknoMalehoObjektu::FormularIndexycbPouzitOdkazyClick() { ViditelnostPopisuPasem(); }

void TOknoMalehoObjektu::cbNedokoncenaClick() {
  const bool stupen = cbNedokoncena->isChecked();
  laStupen->setVisible(stupen);
  edStupen->setVisible(stupen);
  laStupenProcent->setVisible(stupen);
}

void TOknoMalehoObjektu::cbRadonClick() {
  if (cbRadon->isChecked())
    WarnRadonReductionRule();
}

void TOknoMalehoObjektu::cbZakladyClick() {
  if (cbZaklady->isChecked())
    WarnMissingFoundationsSetting();
}

void TOknoMalehoObjektu::btPolohaClick() { PickLocationCoefficientK5(edPoloha, true); }

void TOknoMalehoObjektu::btTechZarizeniClick() {
  TTechnologie dialog(this);
  // The position is handed to the dialog and stored back afterwards, so that a change made to it
  // there is not lost to this window.
  int pozice = PoziceVSouboru();
  dialog.ZobrazTabulku(pozice, kEquipmentTableIdent);
  SetPoziceVSouboru(pozice);
}

void TOknoMalehoObjektu::meNazvyPasemClick() { VlozNazvyPasem(*FormularIndexy, *PopisPasma); }
