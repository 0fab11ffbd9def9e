/*
 * Builds the window of an item group, gives a new group its starting values and binds the controls
 * to their stored fields. FormCreate serves a new group, while Layout describes the fields and
 * ends its load order with two handlers that bring the display in line with the loaded data. Both
 * paths, like both click handlers, run ViditelnostKomponent, which derives the visibility of two
 * check boxes from cbStrom and from the group's place in the project tree. The click handlers also
 * keep the separate display of members and the tree from being checked together.
 */
#include "items/framework/uSkupina.h"

#include "decree/uPevneTexty.h"
#include "items/framework/uPolozky.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uDruhyPolozek.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidgetItem>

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
  edNazev = new QLineEdit;
  edNazev->setObjectName(QStringLiteral("edNazev"));
  edPodil = new TEditV;
  edPodil->setObjectName(QStringLiteral("edPodil"));
  edPodil->setMaximumWidth(120);
  cbRekapitulace = new QCheckBox(QStringLiteral("V ocenění zobrazovat položky skupiny samostatně jako neseskupené"));
  cbRekapitulace->setObjectName(QStringLiteral("cbRekapitulace"));
  // Created without a text; ViditelnostKomponent supplies it whenever it runs.
  cbTiskZjisteneCeny = new QCheckBox;
  cbTiskZjisteneCeny->setObjectName(QStringLiteral("cbTiskZjisteneCeny"));
  cbStrom = new QCheckBox(QStringLiteral("V rekapitulaci zobrazovat strom položek"));
  cbStrom->setObjectName(QStringLiteral("cbStrom"));
  cbStromCelkovaCena = new QCheckBox(QStringLiteral("V rekapitulaci uvádět celkovou cenu skupiny"));
  cbStromCelkovaCena->setObjectName(QStringLiteral("cbStromCelkovaCena"));
  cbStromCelkovaCena->setVisible(false);

  auto *grid = new QGridLayout(tsData);
  grid->addWidget(new QLabel(QStringLiteral("Pořadové číslo\na název skupiny")), 0, 0);
  grid->addWidget(edNazev, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Vlastnický podíl")), 1, 0);
  grid->addWidget(edPodil, 1, 1);
  int row = 2;
  // The four boxes take rows 2 to 5, so row ends at 6, where tcPolozky goes and gets the spare
  // height.
  for (QCheckBox *box : {cbRekapitulace, cbTiskZjisteneCeny, cbStrom, cbStromCelkovaCena})
    grid->addWidget(box, row++, 0, 1, 2);
  grid->addWidget(tcPolozky, row, 0, 1, 2);
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(1, 1);

  // clicked comes from the user's clicks and not from setChecked, so when one handler unchecks the
  // other box, the other handler does not run in turn.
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
  // The setChecked calls above emit no clicked, so the visibility has to be worked out here once
  // the defaults are in.
  ViditelnostKomponent();
}

TItemDescriptor TSkupina::Layout() {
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
  // ViditelnostKomponent reads cbStrom and therefore stands after strom; placed earlier, it would
  // decide by the state from before loading.
  d.LoadOrder({nazev, clenove, popis, rekapitulace, tisk, strom, celkem, podil,
               d.Handler(&TSkupina::ViditelnostKomponent), d.Handler(&TSkupina::ZobrazPolozky)});
  return d.ItemOfClass();
}

void TSkupina::ViditelnostKomponent() {
  cbStromCelkovaCena->setVisible(cbStrom->isChecked());
  // A group inside a container is recapitulated with it.
  const QTreeWidgetItem *uzel = ::Polozky ? ::Polozky->NajdiPolozku(PoziceVSouboru()) : nullptr;
  // Without a project window, or without a node for this group in it, the group counts as not
  // nested and the box is shown. Hiding the box leaves its checked state alone.
  cbTiskZjisteneCeny->setVisible(!uzel || !uzel->parent());
  cbTiskZjisteneCeny->setText(TextSlovniRekapitulace());
}

void TSkupina::cbRekapitulaceClick() {
  // Unchecking this box does not switch the tree on, so both may be off at once.
  if (cbRekapitulace->isChecked())
    cbStrom->setChecked(false);
  ViditelnostKomponent();
}

void TSkupina::cbStromClick() {
  // When this check clears cbRekapitulace, the call below also shows cbStromCelkovaCena again,
  // with the state it had before it was hidden.
  if (cbStrom->isChecked())
    cbRekapitulace->setChecked(false);
  ViditelnostKomponent();
}
