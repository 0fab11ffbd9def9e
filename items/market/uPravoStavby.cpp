/*
 * Builds the window for a building right, gives it its starting values and describes which of its
 * fields are stored. The constructor lays out the controls and wires the choices that decide what
 * is shown; FormCreate then fills in defaults and the reference lists. What is visible depends on
 * the structure buttons, the unit of the rent and the compensation box. ViditelnostKomponent reads
 * these from the controls themselves, so no separate state has to be kept in step. Code that
 * changes them without a click has to call it afterwards, as FormCreate and the load handler do.
 */
#include "items/market/uPravoStavby.h"

#include "items/framework/uFormular.h"
#include "items/market/frUdrzovaciNaklady.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using L = TPravoStavbyRozvrzeni;

TEditV *Hodnota(const char *Name, int Width = 110) {
  auto *edit = Vytvor<TEditV>(Name);
  edit->setFixedWidth(Width);
  return edit;
}

} // namespace

TPravoStavby::TPravoStavby(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Právo stavby"), parent) {
  setObjectName(QStringLiteral("PravoStavby"));
  resize(580, 480);
  tsData->setObjectName(QStringLiteral("tsPravoStavby"));
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);

  auto *GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  edDalsiUzivani = Hodnota("edDalsiUzivani", 60);
  rbBezStavby = Vytvor<QRadioButton>("rbBezStavby", QStringLiteral("Právo stavby bez zřízené stavby"));
  rbSeStavbou = Vytvor<QRadioButton>("rbSeStavbou", QStringLiteral("Právo stavby se zřízenou stavbou"));
  rbBezStavby->setChecked(true);
  cbNahrada =
      Vytvor<QCheckBox>("cbNahrada", QStringLiteral("Výše náhrady při zániku stavby podle ujednání ve\u00a0smlouvě"));
  edNahrada = Hodnota("edNahrada");
  laNahradaKc = new QLabel(QStringLiteral("Kč"));
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Radek(QStringLiteral("Počet let dalšího užívání\ndo zániku práva stavby"), {edDalsiUzivani})
      .Radek({TBunka::Mezera(), {rbBezStavby, 3}})
      .Radek({TBunka::Mezera(), {rbSeStavbou, 3}})
      .Radek({TBunka::Mezera(), {cbNahrada, 3}})
      .Radek({TBunka::Mezera(), edNahrada, laNahradaKc})
      .Mrizka()
      ->setColumnStretch(3, 1);
  l->addWidget(GroupBox1);

  tcPozemek = Vytvor<QTabWidget>("tcPozemek");
  auto *paPozemek = new QWidget;
  paPozemek->setObjectName(QStringLiteral("paPozemek"));
  laNajemPozemek = Popisek(QStringLiteral("Obvyklé nájemné z\u00a0pozemku"));
  edNajemPozemek = Hodnota("edNajemPozemek");
  edProcentoPozemek = Hodnota("edProcentoPozemek", 50);
  // The percentage is shown but cannot be edited: FormCreate puts 5 into it and the descriptor has
  // no field for it, so it is not stored with the item.
  edProcentoPozemek->setEnabled(false);
  cbNajemPozemek = Vytvor<TComboBoxV>("cbNajemPozemek");
  cbNajemPozemek->addItems({QStringLiteral("Kč"), QStringLiteral("%")});
  cbNajemPozemek->setFixedWidth(60);
  laReferencePozemek = Popisek(QStringLiteral("Položka pro zjištění ceny pozemku"));
  cbReferencePozemek = Vytvor<TComboBoxV>("cbReferencePozemek");
  cbVypocetPozemku = Vytvor<QCheckBox>("cbVypocetPozemku", QStringLiteral("V\u00a0ocenění uvést výpočet ceny pozemku"));
  TRadkyFormulare(paPozemek)
      .Radek(laNajemPozemek, {edNajemPozemek, edProcentoPozemek, cbNajemPozemek})
      .Radek(laReferencePozemek, {{cbReferencePozemek, 3}})
      .Radek({TBunka::Mezera(), {cbVypocetPozemku, 3}})
      .Mrizka()
      ->setColumnStretch(4, 1);
  tcPozemek->addTab(paPozemek, QStringLiteral("Pozemek zatížený právem stavby"));
  l->addWidget(tcPozemek);

  tsStavba = Vytvor<QTabWidget>("tsStavba");
  auto *paStavba = new QWidget;
  paStavba->setObjectName(QStringLiteral("paStavba"));
  cbReferenceStavba = Vytvor<TComboBoxV>("cbReferenceStavba");
  cbVypocetStavby = Vytvor<QCheckBox>("cbVypocetStavby", QStringLiteral("V\u00a0ocenění uvést výpočet ceny stavby"));
  TRadkyFormulare(paStavba)
      .Radek(QStringLiteral("Položka (skupina, oddíl) pro\nzjištění ceny stavby"), {{cbReferenceStavba, 3}})
      .Radek({TBunka::Mezera(), {cbVypocetStavby, 3}})
      .Mrizka()
      ->setColumnStretch(3, 1);
  tsStavba->addTab(paStavba, QStringLiteral("Stavba vyhovující právu stavby"));
  l->addWidget(tsStavba);

  auto *GroupBox2 = new QGroupBox;
  edPodil = Hodnota("edPodil", 80);
  edPodil->Kontrola = NeplatnyPodil;
  TRadkyFormulare(GroupBox2).Radek(QStringLiteral("Vlastnický podíl"), {edPodil}).Mrizka()->setColumnStretch(2, 1);
  l->addWidget(GroupBox2);
  l->addStretch(1);

  // The clicked signal comes from the user and not from setChecked, so defaults and loaded values
  // do not refresh the form through these connections.
  for (QRadioButton *b : {rbBezStavby, rbSeStavbou})
    connect(b, &QRadioButton::clicked, this, [this] { ViditelnostKomponent(); });
  connect(cbNahrada, &QCheckBox::clicked, this, [this] { ViditelnostKomponent(); });
  cbNajemPozemek->OnChanged = [this](QObject *) { ViditelnostKomponent(); };
  for (TComboBoxV *c : {cbReferencePozemek, cbReferenceStavba})
    PripojKomboOdkazu(c);
}

// Sets the state of a new item. The visibility is settled near the end because it is computed from
// the buttons and the unit, which must have their values by then. The share starts as the
// expression 1/1, the whole property.
void TPravoStavby::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kBuildingRightKind);
  SetEditNumber(edDalsiUzivani, 0, true, 0);
  SetEditNumber(edNahrada, 0, true, 0);
  SetEditNumber(edNajemPozemek, 0, true, 0);
  SetEditNumber(edProcentoPozemek, 0, true, 5);
  SetComboIndexSilently(*cbNajemPozemek, L::kKc);
  AktualizujReference(PoziceVSouboru());
  cbVypocetPozemku->setChecked(true);
  cbVypocetStavby->setChecked(true);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  ViditelnostKomponent();
  ZmenaVyhlasky();
}

// Fills both reference lists again when the window is activated, since the items they offer can
// change while another window is in use.
void TPravoStavby::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  AktualizujReference(PoziceVSouboru());
}

// AKde is the position of this item: the current one from FormCreate and FormActivate, the one
// being loaded from the descriptor's handler. The last argument of the fill tells the two lists
// apart, true for the land and false for the structure.
void TPravoStavby::AktualizujReference(int AKde) {
  FillBuildingRightReferenceCombo(*cbReferencePozemek, AKde, true);
  VyberPrvniOdkaz(*cbReferencePozemek);
  FillBuildingRightReferenceCombo(*cbReferenceStavba, AKde, false);
  VyberPrvniOdkaz(*cbReferenceStavba);
}

// Without a structure and with the unit Kč, only the rent amount is shown; with % the fixed
// percentage takes its place and the land item appears. With a structure the rent fields go, and
// the land item, the compensation box and the structure page are shown.
void TPravoStavby::ViditelnostKomponent() {
  const bool bez = rbBezStavby->isChecked();
  const bool se = rbSeStavbou->isChecked();
  const bool procenta = cbNajemPozemek->currentIndex() == L::kProcenta;
  laNajemPozemek->setVisible(bez);
  cbNajemPozemek->setVisible(bez);
  edNajemPozemek->setVisible(bez && !procenta);
  edProcentoPozemek->setVisible(bez && procenta);
  // The land item is needed in two cases: with a structure, and when the rent is a percentage of
  // the land's price. An amount in Kč without a structure needs no land price.
  for (QWidget *w : std::initializer_list<QWidget *>{laReferencePozemek, cbReferencePozemek, cbVypocetPozemku})
    w->setVisible(se || procenta);
  cbNahrada->setVisible(se);
  // The amount and its unit need both conditions, so a box left ticked does not bring them back
  // after a switch to the variant without a structure.
  edNahrada->setVisible(se && cbNahrada->isChecked());
  laNahradaKc->setVisible(se && cbNahrada->isChecked());
  tsStavba->setVisible(se);
}

TItemDescriptor TPravoStavby::MakeDescriptor() {
  using W = TPravoStavby;
  TDescriptorBuilder<W> d;
  d.Text(L::Nazev, &W::edNazev, {.CopyName = true});
  d.TextNumber(L::DalsiUzivani, &W::edDalsiUzivani);
  d.Checked(L::Nahrada, &W::cbNahrada);
  d.TextNumber(L::NahradaCastka, &W::edNahrada);
  // One stored flag stands for the pair of buttons; rbBezStavby has no field of its own.
  d.Checked(L::SeStavbou, &W::rbSeStavbou);
  d.TextNumber(L::NajemPozemek, &W::edNajemPozemek);
  d.Index(L::JednotkaNajmu, &W::cbNajemPozemek);
  ReferenceField(d, L::ReferencePozemek, &W::cbReferencePozemek);
  ReferenceField(d, L::ReferenceStavba, &W::cbReferenceStavba);
  d.Checked(L::VypocetPozemku, &W::cbVypocetPozemku);
  d.Checked(L::VypocetStavby, &W::cbVypocetStavby);
  d.TextNumber(L::Podil, &W::edPodil);
  DescriptionField<W>(d, L::Popis, L::PopisFotografie, static_cast<TPopis * W::*>(&TOknoPolozkyOceneni::PopisPolozky));
  // Runs with the position of the loaded item. The lists are refreshed for that position, and the
  // visibility is recomputed because loaded check marks emit no clicked signal.
  d.Handler([](W &w, const TLoadContext &c) {
    w.AktualizujReference(c.Position);
    w.ViditelnostKomponent();
  });
  return d.ItemOfClass();
}
