/*
 * Builds, fills and stores the window of an operating or agricultural building. The purpose leads:
 * a change of its index refills the constructions through cbUzitiChange, whether the user or the
 * program made it. The decree in force supplies the purposes and decides whether the constructions
 * are shown. MakeDescriptor ties the same widgets to their stored entries and loads them in the
 * order these dependencies ask for, with the handlers placed between the fields.
 */
#include "items/buildings/uProvozniA.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/buildings/uStavbaBodova.h"
#include "items/frames/frFormularStari.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Purposes 0 and 1 give four constructions, and 2, 3, 4, 6 and 7 give seven. Anything else, such
// as 5 or the -1 of an empty choice, gives the single entry for all types. The list is therefore
// never empty and its index 0 can always be chosen.
QStringList KonstrukceProvozniStavby(int Uziti) {
  switch (Uziti) {
  case 0:
  case 1:
    return {QStringLiteral("zděné z cihel, tvárnic, bloků"), QStringLiteral("betonové, monolitické i montované"),
            QStringLiteral("kovové"), QStringLiteral("dřevěné")};
  case 2:
  case 3:
  case 4:
  case 6:
  case 7:
    return {QStringLiteral("zděné"),
            QStringLiteral("betonové, tyčové, monolitické"),
            QStringLiteral("betonové, plošné, monolitické"),
            QStringLiteral("betonové, tyčové, montované"),
            QStringLiteral("betonové, plošné, montované"),
            QStringLiteral("kovové"),
            QStringLiteral("dřevěné")};
  default:
    return {QStringLiteral("všechny typy")};
  }
}

TProvozniA::TProvozniA(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Provozní a zemědělská stavba"), parent) {
  setObjectName(QStringLiteral("ProvozniA"));
  resize(720, 640);
  tsData->setObjectName(QStringLiteral("tsMain"));
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);
  auto *gbHorni = new QGroupBox(tsData);
  auto *horni = new QVBoxLayout(gbHorni);
  auto *radky = new QGridLayout();
  horni->addLayout(radky);
  edNazev = Vytvor<QLineEdit>("edNazev", gbHorni);
  cbUziti = Vytvor<TComboBoxV>("cbUziti", gbHorni);
  cbUziti->setMinimumWidth(420);
  laKonstrukce = Popisek(QStringLiteral("Konstrukce"), gbHorni);
  cbKonstrukce = Vytvor<TComboBoxV>("cbKonstrukce", gbHorni);
  TRadkyFormulare(radky)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), gbHorni), {{edNazev, 2}})
      .Radek(Popisek(QStringLiteral("Účel užití"), gbHorni), {{cbUziti, 2}})
      .Radek(laKonstrukce, {cbKonstrukce})
      .Mrizka()
      ->setColumnStretch(2, 1);
  Obestaveny = Vytvor<TTabulka>("Obestaveny", gbHorni);
  PripravObestavenyProstor(*Obestaveny);
  // Row 0 holds the headings, which leaves 31 rows for storeys; the first of them is named in
  // advance.
  Obestaveny->sgTabulka->SetRowCount(32);
  SetGridCellText(Obestaveny->sgTabulka, QStringLiteral("Popis podlaží"), 0, 0);
  Obestaveny->sgTabulka->SetCells(0, 1, QStringLiteral("1. nadzemní podlaží"));
  Obestaveny->PresunPrvky(1);
  horni->addWidget(Obestaveny, 1);
  l->addWidget(gbHorni, 1);

  laStupen = new QLabel(QStringLiteral("Stupeň dokončení"));
  edStupen = Vytvor<TEditV>("edStupen");
  edStupen->setFixedWidth(50);
  // Returns a message only above 100: 100 itself gives an empty text, 100.5 gives the message.
  edStupen->Kontrola = [](double Hodnota) {
    return Hodnota > 100 ? QStringLiteral("Nejvyšší stupeň dokončení je 100 % !") : QString();
  };
  laProcent = new QLabel(QStringLiteral("%"));
  const TDolniSkupina dolni = VytvorDolniSkupinu(tsData, {laStupen, edStupen, laProcent});
  // The bottom group creates these widgets, so cbNedokoncena can be connected only after this
  // point.
  edPodil = dolni.edPodil;
  cbNedokoncena = dolni.cbNedokoncena;
  FormularStari = dolni.FormularStari;
  l->addWidget(dolni.Skupina);

  // Also when the choice is set by the program: the constructions follow the purpose.
  connect(cbUziti, &QComboBox::currentIndexChanged, this, [this] { cbUzitiChange(); });
  // The clicked signal comes from the user only. Code that sets the box has to call
  // cbNedokoncenaClick itself, as FormCreate and the load order do.
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbNedokoncenaClick(); }));
}

void TProvozniA::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kOldFarmBuildingKind);
  FormularStari->Init(0, 100, {}, nullptr);
  SetEditExpression(edPodil, DefaultOwnershipShare());
  SetEditNumber(edStupen, 1, false, 100);
  // Fills the list of purposes, so it must come before the first purpose is chosen.
  ZmenaVyhlasky();
  cbUziti->setCurrentIndex(0);
  // Called directly because Qt sends no signal when the index is already 0; without this the
  // constructions could stay empty.
  cbUzitiChange();
  cbNedokoncenaClick();
}

// The old count and choice are read first because clear() loses them. Going from purpose 0 to 1
// keeps the third construction, as both lists have four entries; going from 0 to 2 changes the
// count from four to seven and falls back to the first. A missing choice also becomes the first
// entry. Only the lengths are compared, not the texts.
void TProvozniA::cbUzitiChange() {
  const int pred = cbKonstrukce->count();
  const int vybrana = cbKonstrukce->currentIndex();
  const QStringList konstrukce = KonstrukceProvozniStavby(cbUziti->currentIndex());
  cbKonstrukce->clear();
  cbKonstrukce->addItems(konstrukce);
  cbKonstrukce->setCurrentIndex(konstrukce.size() == pred && vybrana >= 0 ? vybrana : 0);
}

void TProvozniA::cbNedokoncenaClick() {
  const bool stupen = cbNedokoncena->isChecked();
  for (QWidget *w : std::initializer_list<QWidget *>{laStupen, edStupen, laProcent})
    w->setVisible(stupen);
}

void TProvozniA::ZmenaVyhlasky() {
  FillProductionBuildingKinds(*cbUziti);
  // Decree 393/1991 itself already shows the constructions. Under earlier ones the combo is only
  // hidden, and its list and choice remain.
  const bool od393 = !IsDecreeEarlierThan(CurrentSection(), kDecree393of1991);
  laKonstrukce->setVisible(od393);
  cbKonstrukce->setVisible(od393);
}

TItemDescriptor TProvozniA::MakeDescriptor() {
  using L = Rozvrzeni;
  TDescriptorBuilder<TProvozniA> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TProvozniA::edNazev, {.CopyName = true});
  const TFieldRef uziti = d.TextIndex(L::Uziti, &TProvozniA::cbUziti);
  // Stored as a combo's text and index; its sample is taken from the list of
  // the purpose the sample chose, as the user can only choose from that.
  const TFieldRef konstrukce = d.Custom(
      L::Konstrukce,
      [](TProvozniA &w) {
        // The text and the index are stored under one identifier, as two kinds of value. When no
        // index was stored, reading falls back to -1.
        DM->IOEngine.WriteText(L::Konstrukce.Ident, w.cbKonstrukce->currentText());
        DM->IOEngine.WriteInteger(L::Konstrukce.Ident, w.cbKonstrukce->currentIndex());
      },
      [](TProvozniA &w, const TLoadContext &) {
        const QString text = DM->IOEngine.ReadText(L::Konstrukce.Ident, QString());
        descriptor_detail::SetComboTextAndIndex(*w.cbKonstrukce, text,
                                                DM->IOEngine.ReadInteger(L::Konstrukce.Ident, -1));
      },
      [](TProvozniA &w) {
        // Refills the list for the sampled purpose first, so that the sample is picked from
        // entries that belong to it.
        w.cbUzitiChange();
        descriptor_detail::SampleCombo(*w.cbKonstrukce);
      },
      [](TProvozniA &w) { return QList<QObject *>{w.cbKonstrukce}; });
  const TFieldRef obestaveny = TabulkaField(d, L::Obestaveny, &TProvozniA::Obestaveny);
  const TStepGroup stari = d.Frame(&TProvozniA::FormularStari, TFormularStari::MakeDescriptor());
  const TFieldRef podil = d.TextNumber(L::Podil, &TProvozniA::edPodil);
  const TFieldRef nedokoncena = d.Checked(L::Nedokoncena, &TProvozniA::cbNedokoncena);
  const TFieldRef stupen = d.TextNumber(L::Stupen, &TProvozniA::edStupen);
  const TFieldRef popis = DescriptionField<TProvozniA>(d, L::Popis, L::PopisFotografie, &TProvozniA::PopisPolozky);
  // The purpose and its handler come before the construction, because a stored index means
  // something only in the list of its own purpose. The handler is named here since loading a
  // purpose equal to the current one sends no signal. The second handler shows or hides the degree
  // of completion to match the loaded box, which sends no click.
  d.LoadOrder({nazev, uziti, d.Handler(&TProvozniA::cbUzitiChange), konstrukce, obestaveny, stari, podil, nedokoncena,
               d.Handler(&TProvozniA::cbNedokoncenaClick), stupen, popis});
  return d.ItemOfClass();
}
