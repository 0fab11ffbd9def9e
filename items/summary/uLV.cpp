/*
 * Adds an order number, an LV number and the owners' shares to the container of items. The
 * descriptor ties the controls to the item table and ends a load by rebuilding the trees from the
 * members just read. The shares are not held by the window: a dialog works on them directly in the
 * item table, so the table has to exist before the dialog opens, and its position has to be looked
 * up again afterwards.
 */
#include "items/summary/uLV.h"

#include "items/frames/fmVlastnickePodily.h"
#include "items/framework/uFormular.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unVAIOEngine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
void OtevriVlastnickePodily(QWidget *Parent, int Pozice, int Ident) {
  TVlastnickePodily dialog(Parent);
  dialog.ZobrazTabulku(Pozice, Ident);
}
} // namespace

void (*ZobrazVlastnickePodily)(QWidget *Parent, int Pozice, int Ident) = OtevriVlastnickePodily;

TLV::TLV(QWidget *parent)
    : TKontejner(QStringLiteral("List vlastnictví"),
                 {QStringLiteral("Položky listu vlastnictví"), QStringLiteral("Počet položek na LV:"),
                  QStringLiteral("Zařadit na LV"), QStringLiteral("Vyřadit z LV"),
                  QStringLiteral("Položky lze na LV zařadit také v okně projektu ocenění přetažením myší při "
                                 "současně stisknuté klávese ALT..."),
                  QStringLiteral("Není vybrána položka k zařazení na LV !"),
                  QStringLiteral("Není vybrána položka k vyřazení z LV !")},
                 parent) {
  edPoradi = Vytvor<QLineEdit>("edPoradi");
  edPoradi->setMaximumWidth(120);
  edLVC = Vytvor<QLineEdit>("edLVC");
  edLVC->setMaximumWidth(200);
  cbTiskZjisteneCeny = Vytvor<QCheckBox>("cbTiskZjisteneCeny");
  Button1 = Vytvor<QPushButton>("Button1", QStringLiteral("Vlastnické podíly"));
  // Decided once, when the window is built; Button1Click tests the pointer again because it can be
  // replaced later.
  Button1->setEnabled(ZobrazVlastnickePodily != nullptr);

  // The labels stand above their edits.
  TRadkyFormulare f(tsData);
  f.Radek({{new QLabel(QStringLiteral("Pořadové číslo\npoložky")), 1, Qt::AlignBottom},
           {new QLabel(QStringLiteral("LV č.")), 1, Qt::AlignBottom}})
      .Radek({edPoradi, edLVC, TBunka::Mezera(), {Button1, 1, Qt::AlignRight}})
      .Radek({{cbTiskZjisteneCeny, 4}});
  // DalsiRadek is asked before the trees are added, so the stretch goes to the row they are about
  // to take.
  f.Mrizka()->setRowStretch(f.DalsiRadek(), 1);
  f.Radek({{tcPolozky, 4}});
  f.Mrizka()->setColumnStretch(2, 1);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TLV::FormCreate() {
  TMyForm::FormCreate();
  // A title-deed record always stands at the top of the tree.
  if (StromPolozek)
    edPoradi->setText(StromPolozek->DalsiVPoradi(true));
  PripravPopis(kTitleDeedKind);
  // A new record starts without members; the count alone decides that, whatever the array holds.
  PocetPolozek = 0;
  ViditelnostKomponent();
}

void TLV::showEvent(QShowEvent *Event) {
  TKontejner::showEvent(Event);
  // The focus is placed at the first showing only, so showing the window again does not move the
  // cursor.
  if (FZobrazeno)
    return;
  FZobrazeno = true;
  if (edPoradi->text().isEmpty())
    edPoradi->setFocus(Qt::OtherFocusReason);
  // Tested second so that the LV number wins when both edits are empty.
  if (edLVC->text().isEmpty())
    edLVC->setFocus(Qt::OtherFocusReason);
}

TItemDescriptor TLV::MakeDescriptor() {
  using L = TLVRozvrzeni;
  TDescriptorBuilder<TLV> d;
  // Written on every store for the project tree and the report; never read.
  d.Custom(L::Nazev, [](TLV &w) { DM->IOEngine.WriteText(kItemNameIdent, w.SlozenyNazev()); }, {});
  const TFieldRef poradi = d.Text(L::Poradi, &TLV::edPoradi);
  const TFieldRef lvc = d.Text(L::CisloLV, &TLV::edLVC, {.CopyName = true});
  const TFieldRef clenove = MemberListField(d);
  const TFieldRef tisk = d.Checked(L::SamostatnaRekapitulace, &TLV::cbTiskZjisteneCeny);
  const TFieldRef popis =
      DescriptionField<TLV>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &TLV::PopisPolozky);
  // The shares have no control in this window. The dialog opened by Button1Click edits them under
  // their own field of the table.
  d.KeptByDialog(L::Podily);
  // The trees are built from Polozky, so ZobrazPolozky must follow the member list. The composed
  // name is absent because it is never read back.
  d.LoadOrder(
      {poradi, lvc, clenove, popis, tisk, d.Handler(&TLV::ViditelnostKomponent), d.Handler(&TLV::ZobrazPolozky)});
  return d.ItemOfClass();
}

// Order number 3 and LV number 120 give "3 LV č. 120".
QString TLV::SlozenyNazev() const { return edPoradi->text() + QStringLiteral(" LV č. ") + edLVC->text(); }

void TLV::ViditelnostKomponent() { cbTiskZjisteneCeny->setText(TextSlovniRekapitulace()); }

void TLV::Button1Click() {
  if (!ZobrazVlastnickePodily)
    return;
  // The owners are kept in the item's table, which a new record has yet to get.
  if (PoziceVSouboru() < 0)
    StoreItemWindow(true);
  // The id is read before the dialog opens, while the position is still valid. Without a table it
  // is -1 and the lookup below is skipped.
  const int id = PoziceVSouboru() > 0 ? ReadItemId(PoziceVSouboru()) : -1;
  ZobrazVlastnickePodily(this, PoziceVSouboru(), kOwnershipShareIdent);
  // If the table moved from position 4000 to 5200, the id leads to 5200 and the window carries on
  // there. When the id is not found the old position stays.
  if (id >= 0)
    if (const int pozice = DM->IOEngine.FindTableByID(id); pozice > 0)
      SetPoziceVSouboru(pozice);
}
