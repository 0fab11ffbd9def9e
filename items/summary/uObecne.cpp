/*
 * Edits an item that either has a typed price or refers to another item. The type and the
 * reference check box decide which controls show, through ViditelnostPolozek. The reference itself
 * is the Value of cbReference, not its selected line: the list is refilled on creation, on
 * activation and at the end of a load, and each time the line is found again from Value. Only
 * cbReferenceChange goes the other way and copies a line's reference into Value.
 */
#include "items/summary/uObecne.h"

#include "decree/uSluzbyOceneni.h"
#include "items/framework/uFormular.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QCollator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The list is sorted; the empty choice that the filler puts first stays there.
void SeradReference(TComboBoxV &Combo) {
  // Sorting changes the indexes, so the selection is remembered by the object of its line.
  const int index = Combo.currentIndex();
  const int selected = index >= 0 ? ComboObject(Combo, index) : 0;
  QVector<TStringItem> lines;
  for (int i = 0; i < Combo.count(); ++i)
    lines.append({Combo.itemText(i), ComboObject(Combo, i)});
  // The guard keeps begin() + 1 within the list when the combo is empty; a single line needs no
  // sorting.
  if (lines.size() > 1)
    std::stable_sort(lines.begin() + 1, lines.end(), [](const TStringItem &a, const TStringItem &b) {
      // Czech order differs from code order: "ch" sorts after "h", and accented letters stand near
      // their base letters instead of after "z".
      return CzechCollator().compare(a.Text, b.Text) < 0;
    });
  TStringList list;
  for (const TStringItem &line : lines)
    list.AddObject(line.Text, line.Object);
  AssignComboLines(Combo, list);
  // No selection stays no selection, so a Value that matches no line is not mistaken for a choice
  // of the first one.
  SetComboIndexSilently(Combo, index >= 0 ? ComboIndexOfObject(Combo, selected) : -1);
}

} // namespace

TObecne::TObecne(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Obecná položka"), parent) {
  edNazev = Vytvor<QLineEdit>("edNazev");
  cbTyp = Vytvor<TComboBoxV>("cbTyp");
  cbTyp->addItems(
      {QStringLiteral("položka ocenění"), QStringLiteral("příloha"), QStringLiteral("textová část ocenění")});
  cbPolozkaOdkazem = Vytvor<QCheckBox>("cbPolozkaOdkazem", QStringLiteral("Položka definována odkazem"));
  laReference = Vytvor<QLabel>("laReference", QStringLiteral("Odkaz na položku\n(skupinu, oddíl)"));
  cbReference = Vytvor<TComboBoxV>("cbReference");
  cbVypocetPolozky = Vytvor<QCheckBox>("cbVypocetPolozky", QStringLiteral("V ocenění uvést výpočet ceny položky"));
  cbVypocetPolozky->setChecked(true);
  laCena = Vytvor<QLabel>("laCena", QStringLiteral("Stanovená cena"));
  edCena = Vytvor<TEditV>("edCena");
  // The price may be negative, for instance for a deduction.
  edCena->Min = -1000000000;
  edCena->setMaximumWidth(160);
  laCena2 = Vytvor<QLabel>("laCena2", QStringLiteral("Kč"));
  for (QWidget *hidden : std::initializer_list<QWidget *>{laReference, cbReference, cbVypocetPolozky})
    hidden->setVisible(false);

  TRadkyFormulare f(tsData);
  f.Radek(QStringLiteral("Pořadové číslo\na název položky"), {edNazev})
      .Radek(QStringLiteral("Typ položky"), {cbTyp})
      .Radek({{cbPolozkaOdkazem, 2}})
      .Radek(laReference, {cbReference})
      .Radek({{cbVypocetPolozky, 2}})
      .Radek(laCena, {Vedle({edCena, laCena2})});
  f.Mrizka()->setRowStretch(f.DalsiRadek(), 1);
  f.Mrizka()->setColumnStretch(1, 1);
  // The edits stay put when the reference label shows.
  f.Mrizka()->setColumnMinimumWidth(0, laReference->sizeHint().width());

  // ViditelnostPolozek reads both the type and the check box, so a change of either one has to
  // call it.
  connect(cbTyp, &QComboBox::currentIndexChanged, this, [this] { ViditelnostPolozek(); });
  connect(cbPolozkaOdkazem, &QCheckBox::toggled, this, [this] { ViditelnostPolozek(); });
  // The activated signal comes only from a choice made by the user, so refilling the list from
  // code cannot overwrite Value.
  connect(cbReference, &QComboBox::activated, this, [this] { cbReferenceChange(); });
}

void TObecne::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kGeneralItemKind);
  AktualizujReference(PoziceVSouboru());
  // When no line matches Value the first one is taken, and the call below then makes its reference
  // the new Value.
  if (cbReference->currentIndex() < 0 && cbReference->count() > 0)
    SetComboIndexSilently(*cbReference, 0);
  cbReferenceChange();
  SetEditNumber(edCena, 2, false, 0);
  // Set silently, so the handler of the type combo does not run; ViditelnostPolozek is therefore
  // called at the end.
  SetComboIndexSilently(*cbTyp, 0);
  ZmenaVyhlasky();
  ViditelnostPolozek();
}

TItemDescriptor TObecne::MakeDescriptor() {
  using L = TObecneRozvrzeni;
  TDescriptorBuilder<TObecne> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TObecne::edNazev, {.CopyName = true});
  const TFieldRef typ = d.TextIndex(L::Typ, &TObecne::cbTyp);
  const TFieldRef odkazem = d.Checked(L::Odkazem, &TObecne::cbPolozkaOdkazem);
  const TFieldRef vypocet = d.Checked(L::Vypocet, &TObecne::cbVypocetPolozky);
  // Only the reference is stored, not the text of the chosen line, so a renamed item appears under
  // its new name when the list is refilled.
  const TFieldRef odkaz = d.Custom(
      L::Odkaz, [](TObecne &w) { WriteValueCombos(DM->IOEngine, kItemReferencesIdent, w.cbReference); },
      [](TObecne &w, const TLoadContext &) { ReadValueCombos(DM->IOEngine, kItemReferencesIdent, w.cbReference); },
      // A reference to an item the document lacks keeps its id.
      [](TObecne &w) {
        descriptor_detail::SetComboTextAndIndex(*w.cbReference, QString(), -1);
        w.cbReference->Value = 4242;
      },
      [](TObecne &w) { return QList<QObject *>{w.cbReference}; });
  const TFieldRef cena = d.TextNumber(L::Cena, &TObecne::edCena);
  const TFieldRef popis =
      DescriptionField<TObecne>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &TObecne::PopisPolozky);
  // The reference list comes last because its line is selected by the Value that odkaz has loaded.
  // Visibility is set after the type and the check box, which it depends on.
  d.LoadOrder({nazev, typ, odkazem, odkaz, vypocet, d.Handler(&TObecne::ViditelnostPolozek), cena, popis,
               d.Handler([](TObecne &w, const TLoadContext &c) { w.AktualizujReference(c.Position); })});
  return d.ItemOfClass();
}

void TObecne::ViditelnostPolozek() {
  const bool odkazem = cbPolozkaOdkazem->isChecked();
  cbPolozkaOdkazem->setVisible(true);
  for (QWidget *w : std::initializer_list<QWidget *>{laReference, cbReference, cbVypocetPolozky})
    w->setVisible(odkazem);
  // Type 0 without a reference shows the price. Type 1 without a reference shows neither group,
  // and with a reference only the reference controls show, whatever the type.
  const bool cena = cbTyp->currentIndex() == 0 && !odkazem;
  for (QWidget *w : std::initializer_list<QWidget *>{laCena, edCena, laCena2})
    w->setVisible(cena);
}

void TObecne::ZmenaVyhlasky() { laCena2->setText(GetCurrencyName(CurrentSection())); }

void TObecne::FormActivate() {
  AktualizujReference(PoziceVSouboru());
  TOknoPolozkyOceneni::FormActivate();
}

void TObecne::AktualizujReference(int Position) {
  // The filler selects the line that matches Value, and the sorting then has to carry that
  // selection to its new place.
  FillGeneralItemReferenceCombo(*cbReference, Position);
  SeradReference(*cbReference);
}

void TObecne::cbReferenceChange() {
  const int index = cbReference->currentIndex();
  // Without a selected line Value is kept, so a reference to an item that is not in the list is
  // not lost.
  if (index >= 0)
    cbReference->Value = ComboObject(*cbReference, index);
}
