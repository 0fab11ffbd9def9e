/*
 * Runs the window that values building land by the municipal price map: a name, an ownership share
 * and a grid of parcels with price and area. The constructor lays the grid out and hooks
 * InicializaceRadku, which prefills the price of a new row from the row above. FormCreate puts in
 * the starting values, and MakeDescriptor ties the name, grid, share and description to the stored
 * item.
 */
#include "items/land/uCenovaMapa.h"

#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
using L = TCenovaMapaRozvrzeni;
}

TCenovaMapa::TCenovaMapa(QWidget *parent)
    : TOknoPolozkyOceneni(QStringLiteral("Cenová mapa stavebních pozemků"), parent) {
  setObjectName(QStringLiteral("CenovaMapa"));
  resize(632, 480);

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laPodil = new QLabel(QStringLiteral("Vlastnický podíl"));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(110);
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 2}})
      .Radek(laPodil, {{edPodil, 1, Qt::AlignLeft}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  Tabulka = Vytvor<TTabulka>("Tabulka");
  // Below this the grid shows no parcel row beside its header and total.
  Tabulka->setMinimumHeight(245);
  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(Tabulka, 1);

  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  // Row 0 carries the headings, which leaves rows 1 to 199 for parcels.
  grid->SetRowCount(200);
  grid->SetRowHeights(0, 34);
  // Both arrays are indexed by column in the loop below, so they need an entry for each of the
  // kPocetSloupcu columns, in the order of the layout's column constants.
  const char *hlavicky[] = {"Pol.\nčíslo", "Popis", "ZC\n[Kč/m2]", "Výměra pozemku\n[m2]"};
  const int sirky[] = {40, 300, 106, 120};
  for (int c = 0; c < L::kPocetSloupcu; ++c) {
    grid->SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
    grid->SetColWidths(c, sirky[c]);
  }
  Tabulka->Kontrolni = L::kSloupecCena;
  Tabulka->SetSloupecCelkem(L::kSloupecVymera);
  Tabulka->PridejVyraz(L::kSloupecCena, QStringLiteral("0.00"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  Tabulka->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadku(ARow); };
}

void TCenovaMapa::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kPriceMapLandKind);
  // The cell editors start on row 1, the first below the headings.
  Tabulka->PresunPrvky(1);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
}

void TCenovaMapa::InicializaceRadku(int ARow) {
  // Neighbouring parcels of one map area mostly share its price.
  TStringGridV *grid = Tabulka->sgTabulka;
  // Row 1 has just the headings above it, and copying from there would put heading text in as a
  // price. An empty price above leaves the new row's price alone.
  if (ARow <= 1 || grid->Cells(L::kSloupecCena, ARow - 1).isEmpty())
    return;
  // The grid keeps a cell's text and its number apart, so both are copied: with 1500 in row 3, row
  // 4 gets the text and the value 1500.
  grid->SetCells(L::kSloupecCena, ARow, grid->Cells(L::kSloupecCena, ARow - 1));
  grid->SetValues(L::kSloupecCena, ARow, grid->Values(L::kSloupecCena, ARow - 1));
}

TItemDescriptor TCenovaMapa::MakeDescriptor() {
  TDescriptorBuilder<TCenovaMapa> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TCenovaMapa::edNazev, {.CopyName = true});
  const TFieldRef pozemky = ParcelGridField(d, L::Pozemky, &TCenovaMapa::Tabulka);
  const TFieldRef podil = d.TextNumber(L::Podil, &TCenovaMapa::edPodil);
  const TFieldRef popis = DescriptionField<TCenovaMapa>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                        &TCenovaMapa::PopisPolozky);
  d.LoadOrder({nazev, pozemky, podil, popis});
  return d.ItemOfClass();
}
