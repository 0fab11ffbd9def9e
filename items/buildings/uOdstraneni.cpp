/*
 * Lays out a one-page form of four amounts and an ownership share, fills in the starting values,
 * and describes how the fields are stored. The constructor only creates the widgets; FormCreate
 * gives them values and ends with ZmenaVyhlasky, which sets visibility and currency for the decree
 * of the current section. MakeDescriptor binds the same edits to the layout, so a new edit has to
 * appear in the constructor, in FormCreate and there.
 */
#include "items/buildings/uOdstraneni.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "items/framework/uFormular.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uOstatniStavbyRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TOdstraneni::TOdstraneni(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Stavba určená k odstranění"), parent) {
  setObjectName(QStringLiteral("Odstraneni"));
  resize(560, 330);
  tsData->setObjectName(QStringLiteral("tsOdstraneni"));
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);
  auto *skupina = new QGroupBox(tsData);
  edNazev = Vytvor<QLineEdit>("edNazev", skupina);
  // Makes the edit and hands its currency label back through Mena, because ZmenaVyhlasky needs the
  // label later. The text set here is provisional and is replaced by the currency of the section.
  const auto castka = [&](const char *Jmeno, QLabel *&Mena) {
    auto *e = Vytvor<TEditV>(Jmeno, skupina);
    e->setFixedWidth(110);
    Mena = new QLabel(QStringLiteral("Kč"), skupina);
    return e;
  };
  // Qt's default tab order follows the creation of the widgets, so these calls keep the order of
  // the rows below.
  edMaterial = castka("edMaterial", laMaterialB);
  edOdklizeni = castka("edOdklizeni", laOdklizeniB);
  edZbourani = castka("edZbourani", laZbouraniB);
  edUprava = castka("edUprava", laUpravaB);
  laOdklizeni = Popisek(QStringLiteral("Náklady na odklizení materiálu"), skupina);
  laZbourani = Popisek(QStringLiteral("Náklady na zbourání stavby"), skupina);
  laUprava = Popisek(QStringLiteral("Náklady na úpravu terénu"), skupina);
  edPodil = Vytvor<TEditV>("edPodil", skupina);
  edPodil->setFixedWidth(110);
  edPodil->Kontrola = NeplatnyPodil;
  TRadkyFormulare(skupina)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), skupina), {{edNazev, 2}})
      .Radek(Popisek(QStringLiteral("Cena použitelného materiálu"), skupina), {edMaterial, laMaterialB})
      .Radek(laOdklizeni, {edOdklizeni, laOdklizeniB})
      .Radek(laZbourani, {edZbourani, laZbouraniB})
      .Radek(laUprava, {edUprava, laUpravaB})
      .Radek(Popisek(QStringLiteral("Vlastnický podíl"), skupina), {edPodil})
      .Mrizka()
      ->setColumnStretch(2, 1);
  l->addWidget(skupina);
  l->addStretch(1);
}

// The base class goes first, and ZmenaVyhlasky last, so that the form opens with the right rows
// and currency without waiting for a change of decree.
void TOdstraneni::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kBuildingForRemovalKind);
  for (TEditV *e : {edMaterial, edOdklizeni, edZbourani, edUprava})
    SetEditNumber(e, 2, false, 0);
  SetEditExpression(edPodil, DefaultOwnershipShare());
  ZmenaVyhlasky();
}

// Under a decree before 178 of 1994 just the name, the material value and the share remain. Hiding
// does not clear the cost edits: an amount typed earlier stays in them and reappears when a later
// decree is chosen. The currency is set for hidden labels too, so they are right when shown again.
void TOdstraneni::ZmenaVyhlasky() {
  const bool naklady = IsDecreeAtLeast(CurrentSection(), kDecree178of1994);
  for (QWidget *w :
       {static_cast<QWidget *>(laOdklizeni), static_cast<QWidget *>(edOdklizeni), static_cast<QWidget *>(laOdklizeniB),
        static_cast<QWidget *>(laZbourani), static_cast<QWidget *>(edZbourani), static_cast<QWidget *>(laZbouraniB),
        static_cast<QWidget *>(laUprava), static_cast<QWidget *>(edUprava), static_cast<QWidget *>(laUpravaB)})
    w->setVisible(naklady);
  for (QLabel *mena : {laMaterialB, laOdklizeniB, laZbouraniB, laUpravaB})
    mena->setText(GetCurrencyName(CurrentSection()));
}

// No load order is given here, unlike in windows whose fields depend on one another; the edits are
// plain values. The description is bound together with its photograph entry.
TItemDescriptor TOdstraneni::MakeDescriptor() {
  using L = TOdstraneniRozvrzeni;
  TDescriptorBuilder<TOdstraneni> d;
  d.Text(L::Nazev, &TOdstraneni::edNazev, {.CopyName = true});
  d.TextNumber(L::Material, &TOdstraneni::edMaterial);
  d.TextNumber(L::Odklizeni, &TOdstraneni::edOdklizeni);
  d.TextNumber(L::Zbourani, &TOdstraneni::edZbourani);
  d.TextNumber(L::Uprava, &TOdstraneni::edUprava);
  d.TextNumber(L::Podil, &TOdstraneni::edPodil);
  DescriptionField<TOdstraneni>(d, L::Popis, L::PopisFotografie, &TOdstraneni::PopisPolozky);
  return d.ItemOfClass();
}
