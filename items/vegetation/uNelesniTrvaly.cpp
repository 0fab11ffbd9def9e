/*
 * Builds the editing window of a non-forest stand and describes how its contents are saved and
 * loaded. The constructor creates and connects the controls, FormCreate gives them starting
 * values, and ZmenaVyhlasky refills the greenery list and shows or hides what depends on the
 * decree of the current section. The class combo drives the coefficient combo, so a change of
 * class has to pass through cbKsvChanged before a coefficient is set. MakeDescriptor binds the
 * same controls to the storage engine, and NeplatnyKz carries a greenery code that the list lacks
 * from load to save.
 */
#include "items/vegetation/uNelesniTrvaly.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "items/vegetation/uLes2.h"
#include "items/vegetation/uRadkyDrevin.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/uZemedelskePozemkyWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using L = TNelesniTrvalyRozvrzeni;

// Row 1 becomes the sample once SampleGridRow has prepared it. A cell holds a text to show and a
// number beside it, so the two are set in pairs, such as "topol" with 11.
void VzorekPorostu(TNelesniTrvaly &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  grid.SetCells(L::kSloupecSkupina, 1, QStringLiteral("topol"));
  grid.SetValues(L::kSloupecSkupina, 1, 11);
  grid.SetCells(L::kSloupecDrevina, 1, QStringLiteral("topol černý"));
  grid.SetValues(L::kSloupecDrevina, 1, 66);
  grid.SetCells(L::kSloupecBonita, 1, QStringLiteral("2"));
  grid.SetValues(L::kSloupecBonita, 1, 2);
}

// The coefficient list and the loaded value share this one format, so a stored 3.7 reads the same
// as the list's entry for 3.7.
QString Koeficient(double Hodnota) { return FormatNumber(2, true, 1, Hodnota); }

} // namespace

TNelesniTrvaly::TNelesniTrvaly(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Nelesní porost"), parent) {
  setObjectName(QStringLiteral("NelesniTrvaly"));
  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  edPoloha = Vytvor<TEditV>("edPoloha");
  btPoloha = new QToolButton;
  btPoloha->setText(QStringLiteral("..."));
  laPoloha = Popisek(QStringLiteral("Polohový koeficient"));
  cbKsv = Vytvor<TComboBoxV>("cbKsv");
  // The position in this list is what cbKsvChanged computes the range from and what is stored with
  // the item, so the order of the entries matters.
  for (const char *trida : kTridySadovnickehoVyznamu)
    cbKsv->addItem(QString::fromUtf8(trida));
  FitComboDropDownWidth(*cbKsv);
  cbKsv->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  edKsv = Vytvor<TComboBoxV>("edKsv");
  // Editable, so a value between two listed ones can be typed; edKsvExit holds it to the list's
  // range.
  edKsv->setEditable(true);
  edKsv->setFixedWidth(60);
  laKsv = Popisek(QStringLiteral("Koeficient sadovnického \nvýznamu Ksv"));
  cbKz = Vytvor<TComboBoxV>("cbKz");
  cbKz->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  laKz = Popisek(QStringLiteral("Koeficient typu\nzeleně Kz"));
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Radek(laPoloha, {edPoloha, btPoloha})
      .Radek(laKsv, {{cbKsv, 2}, edKsv})
      .Radek(laKz, {{cbKz, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  Tabulka = Vytvor<TTabulka>("Tabulka");
  btPokryti = new QPushButton(QStringLiteral("..."), Tabulka);
  btPokryti->setObjectName(QStringLiteral("btPokryti"));
  btPokryti->setFixedWidth(22);
  GroupBoxx = new QGroupBox;
  edPodil = SkupinaPodilu(GroupBoxx, laPodil);
  laKP = new QLabel(QStringLiteral("Koeficient prodejnosti Kp"), GroupBoxx);
  edKp = new TEditV(GroupBoxx);
  edKp->setObjectName(QStringLiteral("edKp"));
  // Kp stays hidden here but is still bound in MakeDescriptor, so the control must exist and hold
  // a value.
  laKP->hide();
  edKp->hide();

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(GroupBoxx);

  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 36},
                                {"Skupina\ndřeviny", 72},
                                {"Dřevina", 112},
                                {"Stáří", 46},
                                {"Bonitní\nstupeň", 54},
                                {"Pokryv-\nnost", 56},
                                {"Obmýtí", 50},
                                {"Výměra\n[m2]", 70},
                                {"Podíl v po-\nrostu [%]", 72}});
  Tabulka->Kontrolni = L::kSloupecSkupina;
  Tabulka->PridejVyraz(L::kSloupecStari, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecBonita, QStringLiteral("1"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecPokryvnost, QStringLiteral("1"), 0.5, 1, 2);
  Tabulka->PridejVyraz(L::kSloupecObmyti, QStringLiteral("80"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecPodil, QStringLiteral("100"), 0, 100, 2);
  Dreviny = new TRadkyDrevin(Tabulka, L::kSloupecSkupina, L::kSloupecStari, L::kSloupecBonita, L::kSloupecBonita);
  Tabulka->PridejPrvek(L::kSloupecPokryvnost, btPokryti, false, nullptr);
  Tabulka->OnZmenaTabulky = [this](QObject *) { Dreviny->KontrolaBonitVsech(); };

  connect(cbKsv, &QComboBox::activated, this, Akce([this] { cbKsvChanged(); }));
  // Qt emits activated only for the user's own choice, so NastavKz can move the combo and keep its
  // code, while a pick by hand drops it.
  connect(cbKz, &QComboBox::activated, this, Akce([this] { NeplatnyKz = -1; }));
  connect(edKsv->lineEdit(), &QLineEdit::editingFinished, this, Akce([this] { edKsvExit(); }));
  connect(btPokryti, &QPushButton::clicked, this, Akce([this] { btPokrytiClick(); }));
  connect(btPoloha, &QToolButton::clicked, this, Akce([this] { btPolohaClick(); }));
}

// An index set in code does not emit activated, so cbKsvChanged is called directly to fill edKsv.
// ZmenaVyhlasky has to run before the first greenery type is chosen, because it refills cbKz.
void TNelesniTrvaly::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kNonForestStandKind);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  SetEditNumber(edPoloha, 3, false, CurrentSection().K5);
  SetEditExpression(edKp, QStringLiteral("1.000"));
  cbKsv->setCurrentIndex(0);
  cbKsvChanged();
  ZmenaVyhlasky();
  cbKz->setCurrentIndex(0);
  Tabulka->PresunPrvky(TableEditorsRow(Tabulka->sgTabulka->Model()));
}

void TNelesniTrvaly::ZmenaVyhlasky() {
  RefillGreeneryCategoryCombo(*cbKz);
  ViditelnostKomponent();
}

void TNelesniTrvaly::ViditelnostKomponent() {
  // From 441/2013 on, the position coefficient and the choice of Ksv within its class are hidden.
  // The hidden boxes keep their values and are still saved.
  const bool pred441 = IsDecreeEarlierThan(CurrentSection(), kDecree441of2013);
  laPoloha->setVisible(pred441);
  edPoloha->setVisible(pred441);
  btPoloha->setVisible(pred441);
  edKsv->setVisible(pred441);
  // The class's long texts show in the drop-down; the box itself keeps to the window.
  cbKsv->setMaximumWidth(pred441 ? 370 : 440);
}

// Works in whole tenths, so the steps gather no rounding error. Position 0 gives a maximum of 10
// and the single value 1.0; position 1 gives 20 and the values 1.5 to 2.0; position 3 gives 40 and
// 3.5 to 4.0. No selection counts as position 0. The previous coefficient is lost, so a caller
// that wants another than the maximum sets it afterwards.
void TNelesniTrvaly::cbKsvChanged() {
  const int trida = std::max(cbKsv->currentIndex(), 0);
  const int maximum = 10 * (trida + 1);
  const QSignalBlocker blokace(edKsv);
  edKsv->clear();
  for (int v = std::max(10, maximum - 5); v <= maximum; ++v)
    edKsv->addItem(Koeficient(v / 10.0));
  edKsv->setCurrentIndex(edKsv->count() - 1);
}

void TNelesniTrvaly::edKsvExit() {
  double hodnota = 0;
  // Without a valid number or a list there is no range to compare with, and the check ends here.
  if (!ValidateNumberInput(edKsv->currentText(), true, hodnota, false) || edKsv->count() == 0)
    return;
  const auto polozka = [this](int i) {
    double v = 0;
    ValidateNumberInput(edKsv->itemText(i), false, v, false);
    return v;
  };
  // The list is filled in rising order, so its first and last entries are the bounds. For the
  // class at position 1 they are 1.5 and 2.0: 1.55 passes although it is not listed, 1.4 raises
  // the first exception and 2.1 the second.
  const double nejmensi = polozka(0), nejvetsi = polozka(edKsv->count() - 1);
  // The margin of 1e-9 lets a value equal to a bound pass despite rounding.
  if (hodnota < nejmensi - 1e-9) {
    edKsv->setFocus();
    throw Exception(QStringLiteral("Minimální stanovená hodnota je ") + edKsv->itemText(0) + QStringLiteral(" !"));
  }
  if (hodnota > nejvetsi + 1e-9) {
    edKsv->setFocus();
    throw Exception(QStringLiteral("Maximální stanovená hodnota je ") + edKsv->itemText(edKsv->count() - 1) +
                    QStringLiteral(" !"));
  }
}

// Offers the decree's cover rows and writes the chosen value into the current row, as text and as
// number. Row 0 is the heading, so r < 1 stops before the dialog opens; when PickAdjustment
// returns false, the row stays as it was.
void TNelesniTrvaly::btPokrytiClick() {
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->setFocus();
  const int r = grid->Row();
  TPoleUpravy radky;
  BuildCanopyCoverageRows(radky);
  double hodnota = 0;
  const QString titulek = IsDecreeEarlierThan(CurrentSection(), kDecree460of2009)
                              ? QStringLiteral("Pokrytí povrchu pozemku korunami dřevin v %")
                              : QStringLiteral("Pokryvnost pozemku dřevinami v %");
  if (r < 1 || !PickAdjustment(radky, zuKoeficienty, titulek, hodnota))
    return;
  grid->SetCells(L::kSloupecPokryvnost, r, FormatNumber(2, false, 2, hodnota));
  grid->SetValues(L::kSloupecPokryvnost, r, hodnota);
  grid->Repaint();
}

void TNelesniTrvaly::btPolohaClick() { PickLocationCoefficientK5(edPoloha, true); }

// The match goes by the code attached to each entry, not by its text or position, so a type that
// sits elsewhere in another decree's list is still found.
void TNelesniTrvaly::NastavKz(const QString &Text, int Kod) {
  for (int i = 0; i < cbKz->count(); ++i)
    if (ComboObject(*cbKz, i) == Kod) {
      SetComboIndexSilently(*cbKz, i);
      NeplatnyKz = -1;
      return;
    }
  // Selecting the first type instead would change K_z of the stored item
  // without a word: the stored choice stays, shown as not in the list.
  SetComboIndexSilently(*cbKz, -1);
  // With no entry selected, the save step in MakeDescriptor writes the placeholder text and
  // NeplatnyKz instead, so saving the item again leaves the stored type unchanged until the user
  // picks another.
  cbKz->setPlaceholderText(Text);
  NeplatnyKz = Kod;
  ShowMessageDlg(QStringLiteral("Typ zeleně \"") + Text +
                     QStringLiteral("\" uložený v položce není v seznamu typů zeleně platného předpisu, zvolte typ "
                                    "zeleně znovu."),
                 mtWarning, MsgButtons({mbOK}));
}

TItemDescriptor TNelesniTrvaly::MakeDescriptor() {
  using W = TNelesniTrvaly;
  // The identifiers are copied into local integers and captured by value, because the lambdas are
  // called after this method has returned. The writer and reader of a custom field must agree on
  // the identifier and on the type of each value.
  TDescriptorBuilder<W> d;
  const TFieldRef nazev = d.Text(L::Nazev, &W::edNazev, {.CopyName = true});
  const int paragraf = L::Paragraf.Ident;
  const TFieldRef odstavec = d.Custom(
      L::Paragraf, [paragraf](W &w) { DM->IOEngine.WriteInteger(paragraf, w.ParagrafID); },
      [paragraf](W &w, const TLoadContext &) { w.ParagrafID = DM->IOEngine.ReadInteger(paragraf, 0); },
      [](W &w) { w.ParagrafID = kNonForestPermanentStandKind; });
  const TFieldRef tabulka = MrizkaParcel<W>(d, L::Porost, &W::Tabulka, VzorekPorostu);
  // Runs after the grid is loaded, so that the editors are placed on a row with its data and
  // Dreviny catches up with the loaded species.
  const TStepGroup prvky = d.Handler([](W &w) {
    w.Tabulka->PresunPrvky(TableEditorsRow(w.Tabulka->sgTabulka->Model()));
    w.Dreviny->Synchronizuj();
  });
  const TFieldRef poloha = d.TextNumber(L::Poloha, &W::edPoloha);
  const int ksv = L::Ksv.Ident;
  const TFieldRef sadovnicky = d.Custom(
      L::Ksv,
      [ksv](W &w) {
        // Three values go under one identifier: the class text, its position and the coefficient.
        // On load the text is read but not used; the position selects the class.
        TVAIOEngine &e = DM->IOEngine;
        e.WriteText(ksv, w.cbKsv->currentText());
        e.WriteInteger(ksv, w.cbKsv->currentIndex());
        double hodnota = 0;
        ValidateNumberInput(w.edKsv->currentText(), false, hodnota, false);
        e.WriteDouble(ksv, hodnota);
      },
      [ksv](W &w, const TLoadContext &) {
        TVAIOEngine &e = DM->IOEngine;
        // Text and class are required: an item without them does not load.
        (void)e.ReadString(ksv);
        SetComboIndexSilently(*w.cbKsv, e.ReadInteger(ksv));
        // Has to come before the coefficient is set, since it rebuilds the list and selects the
        // maximum. On an editable combo setCurrentText also takes a value outside the list, so the
        // stored coefficient is shown as it is.
        w.cbKsvChanged();
        w.edKsv->setCurrentText(Koeficient(e.ReadDouble(ksv, 0)));
      },
      [](W &w) {
        // Position 3 lists 3.5 to 4.0, so index 2 below makes the sample coefficient 3.7.
        SetComboIndexSilently(*w.cbKsv, 3);
        w.cbKsvChanged();
        w.edKsv->setCurrentIndex(2);
      },
      [](W &w) {
        return QList<QObject *>{w.cbKsv, w.edKsv};
      });
  const int kz = L::Kz.Ident;
  const TFieldRef typ = d.Custom(
      L::Kz,
      [kz](W &w) {
        TVAIOEngine &e = DM->IOEngine;
        const int index = w.cbKz->currentIndex();
        e.WriteText(kz, index >= 0 ? w.cbKz->currentText() : w.cbKz->placeholderText());
        e.WriteInteger(kz, index >= 0 ? ComboObject(*w.cbKz, index) : w.NeplatnyKz);
      },
      [kz](W &w, const TLoadContext &) {
        TVAIOEngine &e = DM->IOEngine;
        const QString text = FromCp1250(e.ReadString(kz));
        w.NastavKz(text, e.ReadInteger(kz));
      },
      [](W &w) { SetComboIndexSilently(*w.cbKz, 4); }, [](W &w) { return QList<QObject *>{w.cbKz}; });
  const TFieldRef kp = d.TextNumber(TKpBoxRozvrzeni::Kp, &W::edKp);
  const TFieldRef podil = d.TextNumber(L::Podil, &W::edPodil);
  const TFieldRef popis =
      DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &W::PopisPolozky);
  // The paragraph id is written after the name and read after the grid.
  d.LoadOrder({nazev, tabulka, prvky, odstavec, poloha, sadovnicky, typ, kp, podil, popis});
  return d.ItemOfClass();
}
