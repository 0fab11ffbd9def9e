/*
 * Runs the item window of a structure whose price is typed in by the user, either as its
 * acquisition cost or as the price of a comparable structure. The constructor builds the controls,
 * and FormCreate gives them their starting values and ends in ZmenaVyhlasky. That method fits
 * captions and visibility to the decree of the current section, then calls cbZpusobChange, which
 * combines the decree with the chosen method. The click handlers do not touch the entered values.
 * MakeDescriptor ties the controls to storage and repeats the two visibility handlers while
 * loading, because setting a control from code does not trigger them.
 */
#include "items/buildings/uJina.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "items/buildings/uPrikazyStaveb.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/frames/uUpozorneniStaveb.h"
#include "items/framework/uFormular.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uOstatniStavbyRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The price edit stands over the blanks the warning begins with.
const QString kMezery(28, QLatin1Char(' '));

} // namespace

// Puts all the controls into one group on the data page and connects them. Starting values are
// left to FormCreate.
TJina::TJina(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Jiná stavba"), parent) {
  setObjectName(QStringLiteral("Jina"));
  resize(620, 560);
  tsData->setObjectName(QStringLiteral("tsJina"));
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);
  auto *skupina = new QGroupBox(tsData);
  edNazev = Vytvor<QLineEdit>("edNazev", skupina);
  // Kept as a member because ZmenaVyhlasky hides the caption together with the list.
  laZpusob = Popisek(QStringLiteral("Způsob zjištění ceny "), skupina);
  cbZpusob = Vytvor<QComboBox>("cbZpusob", skupina);
  // The order of the texts is part of the logic: cbZpusobChange takes index 1 for the comparable
  // price, and FormCreate starts at index 0, the acquisition cost.
  cbZpusob->addItems({QStringLiteral("náklady na pořízení stavby v době jejího ocenění"),
                      QStringLiteral("cena srovnatelné stavby podle příslušných kriterií vyhlášky")});
  edNaklady = Vytvor<TEditV>("edNaklady", skupina);
  edNaklady->setFixedWidth(120);
  laNakladyB = Vytvor<QLabel>("laNakladyB", QStringLiteral("Kč"), skupina);
  ipVarovaniKiKp1 = Vytvor<TInfoPanel>("ipVarovaniKiKp1", skupina);
  ipVarovaniKiKp1->SetInfoType(itWarning);
  ipVarovaniKiKp1->setMinimumHeight(30);
  // Hidden until cbZpusobChange decides; it is shown only for the comparable price.
  ipVarovaniKiKp1->hide();
  edOpotrebeni = Vytvor<TEditV>("edOpotrebeni", skupina);
  edOpotrebeni->setFixedWidth(60);
  // Returns the objection, or an empty string to accept: 100 passes, 101 brings the message.
  edOpotrebeni->Kontrola = [](double Hodnota) {
    return Hodnota > 100 ? QStringLiteral("Maximální opotřebení je 100 % !") : QString();
  };
  KiBox = Vytvor<TKiBox>("KiBox", skupina);
  KpBox = Vytvor<TKpBox>("KpBox", skupina);
  edPodil = Vytvor<TEditV>("edPodil", skupina);
  edPodil->setFixedWidth(120);
  edPodil->Kontrola = NeplatnyPodil;
  cbZaklady = Vytvor<QCheckBox>("cbZaklady", QStringLiteral("Stavba bez základů"), skupina);
  cbRadon = Vytvor<QCheckBox>("cbRadon", QStringLiteral("Výskyt radonu"), skupina);
  cbNedokoncena = Vytvor<QCheckBox>("cbNedokoncena", QStringLiteral("Nedokončená stavba"), skupina);
  laStupen = Vytvor<QLabel>("laStupen", QStringLiteral("Stupeň dokončení"), skupina);
  edStupen = Vytvor<TEditV>("edStupen", skupina);
  edStupen->setFixedWidth(50);
  // 100 % itself is accepted.
  edStupen->Kontrola = [](double Hodnota) { return Hodnota > 100 ? ResourceText(65076) : QString(); };
  laProc = Vytvor<QLabel>("laProc", QStringLiteral("%"), skupina);
  MoralniOpotrebeni = Vytvor<TMoralniOpotrebeni>("MoralniOpotrebeni", skupina);

  auto *opotrebeni = new QHBoxLayout;
  opotrebeni->addWidget(edOpotrebeni);
  opotrebeni->addWidget(new QLabel(QStringLiteral("%"), skupina));
  opotrebeni->addStretch(1);
  auto *stupen = new QHBoxLayout;
  for (QWidget *w : {static_cast<QWidget *>(cbNedokoncena), static_cast<QWidget *>(laStupen),
                     static_cast<QWidget *>(edStupen), static_cast<QWidget *>(laProc)})
    stupen->addWidget(w);
  stupen->addStretch(1);
  auto *boxy = new QHBoxLayout;
  boxy->addWidget(cbZaklady);
  boxy->addWidget(cbRadon);
  boxy->addStretch(1);
  TRadkyFormulare(skupina)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), skupina), {{edNazev, 2}})
      .Radek(laZpusob, {{cbZpusob, 2}})
      .Radek(Popisek(QStringLiteral("Cena stavby"), skupina), {edNaklady, laNakladyB})
      .Radek({{ipVarovaniKiKp1, 3}})
      .Radek(Popisek(QStringLiteral("Opotřebení"), skupina), {{opotrebeni, 2}})
      .Radek({{KiBox, 3}})
      .Radek({{KpBox, 3}})
      .Radek(Popisek(QStringLiteral("Vlastnický podíl"), skupina), {edPodil})
      .Radek({{boxy, 3}})
      .Radek({{stupen, 3}})
      .Radek({{MoralniOpotrebeni, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  l->addWidget(skupina);
  // Takes the spare height, so the group stays at the top when rows are hidden.
  l->addStretch(1);

  // Both activated and clicked answer only to the user. Every change made by code has to call the
  // handler itself, as FormCreate and the load order do.
  connect(cbZpusob, &QComboBox::activated, this, Akce([this] { cbZpusobChange(); }));
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbNedokoncenaClick(); }));
  connect(cbRadon, &QCheckBox::clicked, this, Akce([this] { cbRadonClick(); }));
}

// The base class goes first and ZmenaVyhlasky last, since it reads the method chosen above it.
// InitKi and InitKp come before the values of their boxes are set. The completion edit starts at
// 100, so ticking the unfinished box for the first time shows 100 %.
void TJina::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kOtherStructureKind);
  cbZpusob->setCurrentIndex(0);
  SetEditNumber(edNaklady, 0, true, 0);
  KiBox->InitKi();
  KiBox->NastavKi(1, QString(), QString(), false);
  KpBox->InitKp(true);
  KpBox->NastavKp(-1);
  SetEditNumber(edOpotrebeni, 0, true, 0);
  SetEditExpression(edPodil, DefaultOwnershipShare());
  SetEditNumber(edStupen, 0, true, 100);
  // The box is not ticked yet, so this hides the three completion controls.
  cbNedokoncenaClick();
  ZmenaVyhlasky();
}

// Makes the controls match the decree. The method list, Kp and radon need a decree later than
// 295/1995, so under 295/1995 itself they are hidden, while the box for missing foundations, which
// starts with 178/1994, stays. Kp ends just before 441/2013: under 338/2001 the Kp box is shown
// with SetUprava on, under 441/2013 it is hidden and the warning no longer mentions Kp.
void TJina::ZmenaVyhlasky() {
  ipVarovaniKiKp1->SetCaption(
      kMezery + (IsDecreeAtLeast(CurrentSection(), kDecree441of2013)
                     ? QStringLiteral("Kč  (cena zjištěná s použitím koeficientu Ki = 1 a bez opotřebení !)")
                     : QStringLiteral("Kč  (s použitím koeficientu Ki = 1, Kp = 1 a bez opotřebení !)")));
  const bool po295 = IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  laZpusob->setVisible(po295);
  cbZpusob->setVisible(po295);
  KpBox->setVisible(po295 && IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  KpBox->SetUprava(IsDecreeAtLeast(CurrentSection(), kDecree338of2001) &&
                   IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  KpBox->SetVecnaHodnota(IsCostValueSectionActive(CurrentSection()));
  cbRadon->setVisible(po295);
  cbZaklady->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree178of1994));
  laNakladyB->setText(GetCurrencyName(CurrentSection()));
  cbNedokoncena->setText(UnfinishedBuildingLabel(CurrentSection()));
  MoralniOpotrebeni->ViditelnostKomponent();
  // Comes last because the visibility of the Ki box and the warning depends on the decree as well
  // as on the method.
  cbZpusobChange();
}

// The decree is tested again because hiding the method list does not reset it: with index 1 still
// selected and decree 295/1995 in force, the result is false, and the Ki box and the warning stay
// hidden.
void TJina::cbZpusobChange() {
  const bool srovnatelna = cbZpusob->currentIndex() == 1 && IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  KiBox->setVisible(srovnatelna);
  ipVarovaniKiKp1->setVisible(srovnatelna);
}

// Changes visibility only. The completion number stays in the hidden edit, so ticking the box
// again brings it back.
void TJina::cbNedokoncenaClick() {
  const bool nedokoncena = cbNedokoncena->isChecked();
  for (QWidget *w :
       {static_cast<QWidget *>(laStupen), static_cast<QWidget *>(edStupen), static_cast<QWidget *>(laProc)})
    w->setVisible(nedokoncena);
}

// Called from the click alone and absent from the load order, so opening a stored item does not
// run it.
void TJina::cbRadonClick() { UpozorniRadon(*cbRadon); }

// The fields are declared first and ordered in LoadOrder. The method and its handler lead, so the
// Ki box already has its visibility when its values arrive. cbNedokoncenaClick has to follow the
// field nedokoncena, whose tick it reads.
TItemDescriptor TJina::MakeDescriptor() {
  using L = TJinaRozvrzeni;
  using S = TStavbaRozvrzeni;
  TDescriptorBuilder<TJina> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TJina::edNazev, {.CopyName = true});
  const TFieldRef naklady = d.TextNumber(L::Naklady, &TJina::edNaklady);
  const TFieldRef zpusob = d.TextIndex(L::Zpusob, &TJina::cbZpusob);
  const TStepGroup ki = d.Frame(&TJina::KiBox, TKiBox::MakeDescriptor());
  const TStepGroup kp = d.Frame(&TJina::KpBox, TKpBox::MakeDescriptor(true));
  const TFieldRef opotrebeni = d.TextNumber(L::Opotrebeni, &TJina::edOpotrebeni);
  const TFieldRef podil = d.TextNumber(L::Podil, &TJina::edPodil);
  const TFieldRef radon = d.Checked(L::Radon, &TJina::cbRadon);
  const TFieldRef zaklady = d.Checked(L::BezZakladu, &TJina::cbZaklady);
  const TFieldRef nedokoncena = d.Checked(S::Nedokoncena, &TJina::cbNedokoncena);
  const TFieldRef stupen = d.TextNumber(S::Stupen, &TJina::edStupen);
  const TStepGroup moralni = d.Frame(&TJina::MoralniOpotrebeni, TMoralniOpotrebeni::MakeDescriptor());
  const TFieldRef popis = DescriptionField<TJina>(d, L::Popis, L::PopisFotografie, &TJina::PopisPolozky);
  d.LoadOrder({zpusob, d.Handler(&TJina::cbZpusobChange), nazev, naklady, ki, kp, opotrebeni, podil, radon, zaklady,
               nedokoncena, stupen, moralni, d.Handler(&TJina::cbNedokoncenaClick), popis});
  return d.ItemOfClass();
}
