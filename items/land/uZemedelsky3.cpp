/*
 * Builds the window for uncultivated agricultural land and describes how it is stored. The parcel
 * table, its reasons and the supplement logic come from the base classes; this code adds the name,
 * the ownership share and the page layout around them. VytvorTabulkuZem has to run before the
 * layout is filled, because TabZem is placed in it.
 */
#include "items/land/uZemedelsky3.h"

#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TZemedelsky3::TZemedelsky3(QWidget *parent)
    : TOknoPolozkyOceneni(QStringLiteral("Neobhospodařovaný zemědělský pozemek"), parent) {
  setObjectName(QStringLiteral("Zemedelsky3"));
  resize(632, 560);

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  VytvorTabulkuZem(*this, {});

  GroupBoxx = new QGroupBox;
  edPodil = SkupinaPodilu(GroupBoxx, laPodil);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(TabZem, 1);
  stranka->addWidget(GroupBoxx);
}

void TZemedelsky3::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kUncultivatedLandByAveragePriceKind);
  PridejPopisVypoctuPrirazek(*PopisPolozky->edPopis);
  // The supplement is determined only after the base form and the description have been prepared.
  UrciPrirazkuZem();
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  // Row 0 holds the column titles, so the cell controls start at the first parcel row.
  TabZem->PresunPrvky(1);
}

TItemDescriptor TZemedelsky3::MakeDescriptor() {
  TDescriptorBuilder<TZemedelsky3> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TZemedelsky3::edNazev, {.CopyName = true});
  // The class is given explicitly because TabZem is inherited: the type of &TZemedelsky3::TabZem
  // names the base class that declares it, and deducing from it would conflict with the builder's
  // own type.
  const TFieldRef tabulka = MrizkaParcel<TZemedelsky3>(d, L::Pozemky, &TZemedelsky3::TabZem);
  const TFieldRef duvody =
      DuvodyRadku<TZemedelsky3>(d, L::Duvody, L::kSloupecDuvodu, &TZemedelsky3::TabZem, &TZemedelsky3::PoleUpravyZem);
  const TStepGroup prvky = PrvkyNaRadek<TZemedelsky3>(d, &TZemedelsky3::TabZem);
  const TFieldRef podil = d.TextNumber(L::Podil, &TZemedelsky3::edPodil);
  const TFieldRef popis = DescriptionField<TZemedelsky3>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                         &TZemedelsky3::PopisPolozky);
  // The reasons are kept by table row, so the table is loaded before them.
  d.LoadOrder({nazev, tabulka, duvody, prvky, podil, popis});
  return d.ItemOfClass();
}
