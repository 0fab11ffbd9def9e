/*
 * Builds the income-method windows for buildings and flats from one base class, whose constructor
 * branches on the kind. A building gets a percentage with arrows, a flat gets an amount, and the
 * pointers of the other variant stay null, so shared code has to test them. FormCreate fills in
 * the starting values, the buttons explain the reduction or pick a rate, and one template ties the
 * controls to each kind's stored layout.
 */
#include "items/market/uVynosovaMetoda.h"

#include "decree/annex/uMiryKapitalizace.h"
#include "decree/annex/uVyberUprav.h"
#include "items/framework/uFormular.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TEditV *Hodnota(const char *Name, int Width) {
  auto *edit = Vytvor<TEditV>(Name);
  edit->setFixedWidth(Width);
  return edit;
}

} // namespace

TOknoVynosoveMetody::TOknoVynosoveMetody(int Kind, const QString &Caption, const QString &PageCaption, QWidget *parent)
    : TOknoPolozkyOceneni(Caption, parent), FDruh(Kind) {
  resize(520, 320);
  PageControl1->setTabText(0, PageCaption);
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);
  auto *g = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  edNajemne = Hodnota("edNajemne", 110);
  btSrazky = IkonoveTlacitko(this, QStyle::SP_MessageBoxInformation);
  btSrazky->setObjectName(QStringLiteral("btSrazky"));
  edMira = Hodnota("edMira", 70);
  btKapitalizace = Vytvor<QPushButton>("btKapitalizace", QStringLiteral("..."));
  btKapitalizace->setFixedWidth(28);
  edPodil = Hodnota("edPodil", 80);
  edPodil->Kontrola = NeplatnyPodil;
  TRadkyFormulare radky(g);
  radky.Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}});
  radky.Radek(QStringLiteral("Roční nájemné"), {edNajemne, new QLabel(QStringLiteral("Kč"))});
  // The kind decides which of edOdpisy or edSrazky with udSrazky exists. btSrazky is created above
  // for both, as each variant places it at the end of its own row.
  if (Kind == kFlatIncomeKind) {
    edOdpisy = Hodnota("edOdpisy", 110);
    btSrazky->setText(QStringLiteral("..."));
    radky.Radek(QStringLiteral("Odpočet z\u00a0ročního nájemného"),
                {edOdpisy, new QLabel(QStringLiteral("Kč")), btSrazky});
  } else {
    edSrazky = Hodnota("edSrazky", 60);
    udSrazky = Vytvor<QSpinBox>("udSrazky");
    // The limits are those named in ZobrazSnizeniNajemneho. Setting them lifts the box from its
    // initial 0 to 25, and as the signal is connected only later, this doesn't write into
    // edSrazky.
    udSrazky->setRange(25, 45);
    // So narrow that only the arrows are of use; the number itself is shown in edSrazky.
    udSrazky->setFixedWidth(18);
    udSrazky->setFocusPolicy(Qt::NoFocus);
    radky.Radek(QStringLiteral("Snížení ročního nájemného o"),
                {edSrazky, udSrazky, new QLabel(QStringLiteral("%")), btSrazky});
    connect(udSrazky, &QSpinBox::valueChanged, this, [this](int Value) {
      // The arrows write their value into the edit, which then takes the focus because the spin
      // box can't have it.
      SetEditNumber(edSrazky, 0, true, Value);
      edSrazky->setFocus(Qt::OtherFocusReason);
    });
  }
  radky.Radek(QStringLiteral("Míra kapitalizace"), {edMira, btKapitalizace, new QLabel(QStringLiteral("%"))});
  radky.Radek(QStringLiteral("Vlastnický podíl"), {edPodil});
  radky.Mrizka()->setColumnStretch(4, 1);
  l->addWidget(g);
  l->addStretch(1);
  connect(btKapitalizace, &QPushButton::clicked, this, Akce([this] { btKapitalizaceClick(); }));
  connect(btSrazky, &QToolButton::clicked, this, Akce([this] { btSrazkyClick(); }));
}

void TOknoVynosoveMetody::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(FDruh);
  SetEditNumber(edNajemne, 0, true, 0);
  // The lowest permitted percentage, equal to the starting value of the arrows, so the first step
  // up gives 26.
  if (edSrazky)
    SetEditNumber(edSrazky, 0, true, 25);
  if (edOdpisy)
    SetEditNumber(edOdpisy, 0, true, 0);
  SetEditNumber(edMira, 1, false, 10);
  // The share is entered as a fraction, 1/1 being the whole property, so it is set as an
  // expression and not as a number.
  SetEditExpression(edPodil, QStringLiteral("1/1"));
}

void ZobrazSnizeniNajemneho() {
  ShowTextLinesWindow(QStringLiteral("Roční nájemné se sníží s ohledem na stavebně technický stav nemovitosti a její "
                                     "ekonomickou životnost, o nezbytně vynakládané náklady na obnovu, opravy, "
                                     "údržbu, správu, daň z nemovitosti a pojistné. Výše použitého procenta "
                                     "snížení může činit 25 % až 45 % a musí být zdůvodněno."),
                      QStringLiteral("Snížení nájemného"));
}

// Offers the rates in a list and writes into Edit only after a confirmed choice; otherwise the
// former rate remains. The focus moves to the edit in either case.
void VyberMiruKapitalizace(TEditV *Edit) {
  Edit->setFocus(Qt::OtherFocusReason);
  TPoleUpravy miry;
  BuildCapitalisationRateRows(miry);
  double mira = 0;
  if (PickAdjustment(miry, zuKoeficienty, QStringLiteral("Míry kapitalizace"), mira))
    SetEditNumber(Edit, 2, false, mira);
}

void TOknoVynosoveMetody::btKapitalizaceClick() { VyberMiruKapitalizace(edMira); }

// The explanation follows the kind, because a flat's rent is reduced by an amount and a building's
// by a percentage.
void TOknoVynosoveMetody::btSrazkyClick() {
  if (FDruh == kFlatIncomeKind)
    ShowTextLinesWindow(QStringLiteral("Roční nájemné se sníží o vybavení bytu, s ohledem na stavebně technický stav "
                                       "bytu nebo nebytového prostoru a nezbytně vynakládané náklady na obnovu, "
                                       "drobné úpravy, daň z nemovitosti a příjmu a pojistné."),
                        QStringLiteral("Odpočet nájemného"));
  else
    ZobrazSnizeniNajemneho();
}

TStavbaVynosova::TStavbaVynosova(QWidget *parent)
    : TOknoVynosoveMetody(kBuildingIncomeKind, QStringLiteral("Stavba - výnosová metoda"),
                          QStringLiteral("Stavba - výnosová metoda"), parent) {
  setObjectName(QStringLiteral("StavbaVynosova"));
}

TBytVynosova::TBytVynosova(QWidget *parent)
    : TOknoVynosoveMetody(kFlatIncomeKind, QStringLiteral("Byt a nebytové prostory - výnosová metoda"),
                          QStringLiteral("Byt a nebytové prostory"), parent) {
  setObjectName(QStringLiteral("BytVynosova"));
}

namespace {

// One description for both windows, with the layout entries taken from W::Rozvrzeni. The controls
// are members of the base, so the casts turn their pointers into pointers to members of W, the
// type the builder works with.
template <class W> TItemDescriptor VynosovaDescriptor() {
  using B = TOknoVynosoveMetody;
  using L = typename W::Rozvrzeni;
  TDescriptorBuilder<W> d;
  d.Text(L::Nazev, static_cast<QLineEdit * W::*>(&B::edNazev), {.CopyName = true});
  d.TextNumber(L::Najemne, static_cast<TEditV * W::*>(&B::edNajemne));
  d.TextNumber(L::Mira, static_cast<TEditV * W::*>(&B::edMira));
  // The choice is made at compile time, so the branch not taken isn't instantiated and the flat's
  // layout needs no Srazky entry. It also keeps each descriptor to the control that its window
  // really creates.
  if constexpr (std::is_same_v<W, TBytVynosova>)
    d.TextNumber(TBytVynosovaRozvrzeni::Odpocet, static_cast<TEditV * W::*>(&B::edOdpisy));
  else
    d.TextNumber(L::Srazky, static_cast<TEditV * W::*>(&B::edSrazky));
  d.TextNumber(L::Podil, static_cast<TEditV * W::*>(&B::edPodil));
  DescriptionField<W>(d, L::Popis, L::PopisFotografie, static_cast<TPopis * W::*>(&TOknoPolozkyOceneni::PopisPolozky));
  return d.ItemOfClass();
}

} // namespace

TItemDescriptor TStavbaVynosova::MakeDescriptor() { return VynosovaDescriptor<TStavbaVynosova>(); }
TItemDescriptor TBytVynosova::MakeDescriptor() { return VynosovaDescriptor<TBytVynosova>(); }
