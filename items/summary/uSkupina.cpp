/*
 * Builds, stores and reloads the window of a group item: its name, ownership share, member list
 * and the boxes that choose how the members are recapitulated. The constructor lays the form out
 * on the data page, FormCreate gives a new item its defaults, and the descriptor ties the same
 * widgets to the stored fields and fixes the order of a load. A new item, a load and a click on
 * either recapitulation box all run ViditelnostKomponent, which derives what is shown from the
 * state of the boxes.
 */
#include "items/summary/uSkupina.h"

#include "decree/uPevneTexty.h"
#include "items/framework/uFormular.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The ownership share of a new item.
const QString kVychoziPodil = DefaultOwnershipShare();

} // namespace

TSkupina::TSkupina(QWidget *parent)
    : TKontejner(QStringLiteral("Skupina"),
                 {QStringLiteral("Položky skupiny"), QStringLiteral("Počet položek ve skupině:"),
                  QStringLiteral("Zařadit do skupiny"), QStringLiteral("Vyřadit ze skupiny"),
                  QStringLiteral("Položky lze do skupiny zařadit také v okně projektu ocenění přetažením myší při "
                                 "současně stisknuté klávese ALT..."),
                  QStringLiteral("Není vybrána položka k zařazení do skupiny !"),
                  QStringLiteral("Není vybrána položka k vyřazení ze skupiny !")},
                 parent) {
  edNazev = Vytvor<QLineEdit>("edNazev");
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(120);
  cbRekapitulace = Vytvor<QCheckBox>(
      "cbRekapitulace", QStringLiteral("V ocenění zobrazovat položky skupiny samostatně jako neseskupené"));
  // Created without a caption, since ViditelnostKomponent sets the text.
  cbTiskZjisteneCeny = Vytvor<QCheckBox>("cbTiskZjisteneCeny");
  cbStrom = Vytvor<QCheckBox>("cbStrom", QStringLiteral("V rekapitulaci zobrazovat strom položek"));
  cbStromCelkovaCena =
      Vytvor<QCheckBox>("cbStromCelkovaCena", QStringLiteral("V rekapitulaci uvádět celkovou cenu skupiny"));
  cbStromCelkovaCena->setVisible(false);

  TRadkyFormulare f(tsData);
  f.Radek(QStringLiteral("Pořadové číslo\na název skupiny"), {edNazev})
      .Radek(QStringLiteral("Vlastnický podíl"), {edPodil});
  for (QCheckBox *box : {cbRekapitulace, cbTiskZjisteneCeny, cbStrom, cbStromCelkovaCena})
    f.Radek({{box, 2}});
  f.Mrizka()->setRowStretch(f.DalsiRadek(), 1);
  f.Radek({{tcPolozky, 2}});
  f.Mrizka()->setColumnStretch(1, 1);

  // clicked fires for the user only, not for setChecked. The two handlers can therefore clear each
  // other's box without calling each other, and setting the boxes from code does not trigger the
  // exclusion.
  connect(cbRekapitulace, &QCheckBox::clicked, this, [this] { cbRekapitulaceClick(); });
  connect(cbStrom, &QCheckBox::clicked, this, [this] { cbStromClick(); });
}

void TSkupina::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kGroupKind);
  cbStrom->setChecked(true);
  cbStromCelkovaCena->setChecked(true);
  SetEditExpression(edPodil, kVychoziPodil);
  PocetPolozek = 0;
  // The setChecked calls above emit no clicked, so the visibility has to be brought up to date
  // here.
  ViditelnostKomponent();
}

TItemDescriptor TSkupina::MakeDescriptor() {
  using L = TSkupinaRozvrzeni;
  TDescriptorBuilder<TSkupina> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TSkupina::edNazev, {.CopyName = true});
  const TFieldRef clenove = MemberListField(d);
  const TFieldRef rekapitulace = d.Checked(L::Neseskupene, &TSkupina::cbRekapitulace);
  const TFieldRef tisk = d.Checked(L::SamostatnaRekapitulace, &TSkupina::cbTiskZjisteneCeny);
  const TFieldRef strom = d.Checked(L::Strom, &TSkupina::cbStrom);
  const TFieldRef celkem = d.Checked(L::StromCelkem, &TSkupina::cbStromCelkovaCena);
  const TFieldRef podil = d.TextNumber(L::Podil, &TSkupina::edPodil);
  const TFieldRef popis =
      DescriptionField<TSkupina>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &TSkupina::PopisPolozky);
  // ViditelnostKomponent reads cbStrom, so it has to follow the loaded boxes; run earlier, it
  // would show or hide the total box by the previous state.
  d.LoadOrder({nazev, clenove, popis, rekapitulace, tisk, strom, celkem, podil,
               d.Handler(&TSkupina::ViditelnostKomponent), d.Handler(&TSkupina::ZobrazPolozky)});
  return d.ItemOfClass();
}

void TSkupina::ViditelnostKomponent() {
  // Hiding leaves the check state alone: a total box ticked before the tree was switched off is
  // still ticked when it comes back.
  cbStromCelkovaCena->setVisible(cbStrom->isChecked());
  // A group inside a container is recapitulated with it.
  cbTiskZjisteneCeny->setVisible(!StromPolozek || !StromPolozek->Vnorena(PoziceVSouboru()));
  cbTiskZjisteneCeny->setText(TextSlovniRekapitulace());
}

void TSkupina::cbRekapitulaceClick() {
  // Only ticking clears the other box. With the tree on, a tick here switches it off and the total
  // box disappears; unticking again does not bring the tree back, so both boxes may be off at
  // once.
  if (cbRekapitulace->isChecked())
    cbStrom->setChecked(false);
  ViditelnostKomponent();
}

void TSkupina::cbStromClick() {
  if (cbStrom->isChecked())
    cbRekapitulace->setChecked(false);
  ViditelnostKomponent();
}
