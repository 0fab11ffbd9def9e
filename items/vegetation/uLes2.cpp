/*
 * Builds the window of a forest stand on non-forest land and ties its widgets to the stored
 * fields. The constructor lays out the page and the table columns, FormCreate puts in the starting
 * values, and ZmenaVyhlasky then adapts the columns and the ornamental stand controls to the
 * decree of the current section. The rows live in the grid of Tabulka, while Dreviny works on the
 * same table and has to be synchronized once rows are loaded. MakeDescriptor fixes the load order,
 * in which two handler steps bring the controls into line with the data just read.
 */
#include "items/vegetation/uLes2.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "items/vegetation/uRadkyDrevin.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The double blanks are the decree's.
const char *const kTridySadovnickehoVyznamu[5] = {
    "1. monokulturní (stejného druhu), stejného věku, výškově vyrovnaný, hustě zapojený, bez podrostu keřů a bylin",
    "2. převážně monokulturní (pouze s vtroušenými stromy jiného druhu), stejnověký, výškově ± (téměř) vyrovnaný, "
    "ale rozvolněný porost s částečným podrostem keřů a bylin",
    "3. druhově smíšený stromový porost se zřetelným zastoupením 2-3 hlavních druhů a  2-10 vedlejších a "
    "vtroušených druhů, věkově a výškově téměř vyrovnaný, zapojený nebo také rozvolněný, bez podrostu nebo jen  s "
    "částečným podílem podrostu keřů a bylin",
    "4. smíšený stromový porost se zřetelným zastoupením 2-3 hlavních druhů,  věkově a výškově rozrůzněný, zapojený "
    "až rozvolněný,  bez podrostu nebo s podrostem",
    "5. smíšený stromový porost, druhově, věkově a výškově výrazně rozrůzněný, převážně rozvolněný, vždy s "
    "podrostem keřů a bylin",
};

namespace {

using L = TLes2Rozvrzeni;

// Fills row 1 with a plausible sample. Text and number of a cell are set separately, so both are
// given for each list column; with the text alone, the number would stay as SampleGridRow left it.
// The pairs belong together, as "dub" with 6 and "dub letní" with 35.
void VzorekPorostu(TLes2 &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  grid.SetCells(L::kSloupecSkupina, 1, QStringLiteral("dub"));
  grid.SetValues(L::kSloupecSkupina, 1, 6);
  grid.SetCells(L::kSloupecDrevina, 1, QStringLiteral("dub letní"));
  grid.SetValues(L::kSloupecDrevina, 1, 35);
  grid.SetCells(L::kSloupecBonita, 1, QStringLiteral("3"));
  grid.SetValues(L::kSloupecBonita, 1, 3);
}

} // namespace

TLes2::TLes2(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Lesní porost na nelesním pozemku"), parent) {
  setObjectName(QStringLiteral("Les2"));

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  cbTrvaly = Vytvor<QCheckBox>("cbTrvaly");
  cbTrvaly->setText(QStringLiteral("Trvalý okrasný porost"));
  cbKsv = Vytvor<TComboBoxV>("cbKsv");
  for (const char *trida : kTridySadovnickehoVyznamu)
    cbKsv->addItem(QString::fromUtf8(trida));
  // Runs after the loop, because the width can only be fitted to texts that are already in the
  // list.
  FitComboDropDownWidth(*cbKsv);
  // The class texts are whole sentences. With this policy the combo's size hint no longer follows
  // the longest entry, which would otherwise force the whole window to that width.
  cbKsv->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  laKsv = Popisek(QStringLiteral("Koeficient sadovnického \nvýznamu Ksv"));
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Radek(QString(), {{cbTrvaly, 3}})
      .Radek(laKsv, {{cbKsv, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  Tabulka = Vytvor<TTabulka>("Tabulka");
  GroupBoxx = new QGroupBox;
  edPodil = SkupinaPodilu(GroupBoxx, laPodil);
  // The Kp controls are created without a place in the layout, but they must exist: FormCreate
  // gives them starting values and the descriptor loads edKp and edKpUprava.
  laKP = new QLabel(QStringLiteral("Koeficient prodejnosti Kp"), GroupBoxx);
  edKp = new TEditV(GroupBoxx);
  edKp->setObjectName(QStringLiteral("edKp"));
  laKpUprava = new QLabel(QStringLiteral("Úprava koef. Kp v %"), GroupBoxx);
  edKpUprava = new TEditV(GroupBoxx);
  edKpUprava->setObjectName(QStringLiteral("edKpUprava"));
  // The list type is spelled out because the pointers are of different classes, from which the
  // loop could not deduce a common element type. An explicit hide also keeps a child hidden when
  // its parent is shown later.
  for (QWidget *skryty : std::initializer_list<QWidget *>{laKP, edKp, laKpUprava, edKpUprava})
    skryty->hide();

  // The stretch of 1 is given to the table alone, so extra window height goes to the rows and the
  // two group boxes keep their own height.
  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(GroupBoxx);

  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 36},
                                {"Skupina\ndřeviny", 72},
                                {"Dřevina", 112},
                                {"Stáří", 50},
                                {"Bonitní\nstupeň", 56},
                                {"Zakme-\nnění", 50},
                                {"Obmýtí", 50},
                                {"Výměra [m2]", 76},
                                {"Podíl v po-\nrostu [%]", 72}});
  Tabulka->Kontrolni = L::kSloupecSkupina;
  Tabulka->PridejVyraz(L::kSloupecStari, QStringLiteral("1"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecBonita, QStringLiteral("1"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecZakmeneni, QStringLiteral("1"), 0, 2, 2);
  Tabulka->PridejVyraz(L::kSloupecObmyti, QStringLiteral("80"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecPodil, QStringLiteral("100"), 0, 100, 2);
  Dreviny = new TRadkyDrevin(Tabulka, L::kSloupecSkupina, L::kSloupecStari, L::kSloupecBonita, L::kSloupecStari);
  Tabulka->OnZmenaTabulky = [this](QObject *) { Dreviny->KontrolaBonitVsech(); };
  // Any change of the tick, also by a load, shows or hides the class.
  connect(cbTrvaly, &QCheckBox::toggled, this, Akce([this] { cbTrvalyClick(); }));
}

// The class index and the expressions are set before ZmenaVyhlasky, which decides only what is
// visible. The editors are placed last, when the column widths for the decree are settled.
void TLes2::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kForestStandOnNonForestLandKind);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  SetEditExpression(edKp, QStringLiteral("1.000"));
  SetEditExpression(edKpUprava, QStringLiteral("0"));
  cbKsv->setCurrentIndex(0);
  ZmenaVyhlasky();
  Tabulka->PresunPrvky(TableEditorsRow(Tabulka->sgTabulka->Model()));
}

// Has to give the full state in both branches, since the section may change in either direction
// while the window exists. A width or protection set in one branch and left out of the other would
// linger.
void TLes2::ZmenaVyhlasky() {
  TStringGridV *grid = Tabulka->sgTabulka;
  // The comparison is strict: a section under 325/2002 itself takes the else branch.
  if (IsDecreeLaterThan(CurrentSection(), kDecree325of2002)) {
    grid->SetProtect({});
    grid->SetColWidths(L::kSloupecObmyti, 50);
    grid->SetColWidths(L::kSloupecVymera, 76);
  } else {
    // Rotation does not take part under these decrees, so its column gets width -1 and its number
    // goes into the protected list, which is written with a closing comma. The area column grows
    // from 76 to 130 and so takes up the 50 that rotation had.
    grid->SetColWidths(L::kSloupecObmyti, -1);
    grid->SetProtect({QString::number(L::kSloupecObmyti) + QLatin1Char(',')});
    grid->SetColWidths(L::kSloupecVymera, 130);
  }
  cbTrvaly->setVisible(IsDecreeAtLeast3of2008NoRegime(CurrentSection()));
  // The visibility of the class depends on the decree as well as on the tick, so it is worked out
  // again even though the tick itself has not changed.
  cbTrvalyClick();
}

// The decree is tested again beside the tick, because a hidden check box keeps its state: an item
// ticked under a later decree would otherwise still show the class under an earlier one. Only
// visibility changes here; the chosen class stays in the combo.
void TLes2::cbTrvalyClick() {
  const bool ukaz = IsDecreeAtLeast3of2008NoRegime(CurrentSection()) && cbTrvaly->isChecked();
  laKsv->setVisible(ukaz);
  cbKsv->setVisible(ukaz);
}

TItemDescriptor TLes2::MakeDescriptor() {
  TDescriptorBuilder<TLes2> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TLes2::edNazev, {.CopyName = true});
  const TFieldRef tabulka = MrizkaParcel<TLes2>(d, L::Porost, &TLes2::Tabulka, VzorekPorostu);
  // Runs after the table is loaded: the row for the editors is taken from the grid's model, and
  // Dreviny can only show what the rows already hold.
  const TStepGroup prvky = d.Handler([](TLes2 &w) {
    w.Tabulka->PresunPrvky(TableEditorsRow(w.Tabulka->sgTabulka->Model()));
    w.Dreviny->Synchronizuj();
  });
  const TFieldRef kp = d.TextNumber(TKpBoxRozvrzeni::Kp, &TLes2::edKp);
  const TFieldRef uprava = d.TextNumber(TKpBoxRozvrzeni::Uprava, &TLes2::edKpUprava);
  const TFieldRef trvaly = d.Checked(L::Trvaly, &TLes2::cbTrvaly);
  // An explicit step beside the toggled signal, which Qt emits only when the state really changes.
  // Loading an unticked item into an unticked box gives no signal, yet the visibility still has to
  // be settled.
  const TStepGroup trvalyKlik = d.Handler(&TLes2::cbTrvalyClick);
  const TFieldRef ksv = d.TextIndex(L::Ksv, &TLes2::cbKsv);
  const TFieldRef podil = d.TextNumber(L::Podil, &TLes2::edPodil);
  const TFieldRef popis =
      DescriptionField<TLes2>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &TLes2::PopisPolozky);
  d.LoadOrder({nazev, tabulka, prvky, kp, uprava, trvaly, trvalyKlik, ksv, podil, popis});
  return d.ItemOfClass();
}
