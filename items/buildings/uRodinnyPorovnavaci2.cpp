/*
 * Builds the window's additional inputs and keeps the storey class of the construction table in
 * step with the built-up areas. Areas typed by floor go through TridaPodlaznosti, which turns them
 * into a ratio, a class text and a band. NastavPodlaznost writes that result into the table's
 * combo, while NastavPodlaznostPoNacteni compares it with the loaded choice and leaves the choice
 * alone. The same areas can be copied into the volume table, whose total is checked against a
 * limit. In both tables a row counts as filled when its expression cell is not empty.
 */
#include "items/buildings/uRodinnyPorovnavaci2.h"

#include "engine/report/uIndexyBudov.h"
#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "persistence/layout/uPorovnavaci2Rozvrzeni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace {

using L = TStavbaSHRozvrzeni;

constexpr double kNejvetsiObjem = 1100;

// Result of TridaPodlaznosti: the class text to show and the index of its item in the storey
// combo. Pasmo stays 0 when no band has the class's value, so it can be used as an item index
// without a check for -1.
struct TTridaPodlaznosti {
  QString Text;
  int Pasmo = 0;
};

} // namespace

TRodinnyPorovnavaci2::TRodinnyPorovnavaci2(QWidget *parent)
    : TObytnaPorovnavaci2(QStringLiteral("Rodinný dům - porovnávací způsob"), kFamilyHouseByPriceIndexKind, parent) {
  setObjectName(QStringLiteral("RodinnyPorovnavaci2"));
  PageControl1->setTabText(PageControl1->indexOf(tsData), QStringLiteral("Rodinny dům - porovnávací způsob"));

  // The inherited page must have a box layout, because the cast is unchecked and the inserts below
  // work by position.
  auto *strana = static_cast<QBoxLayout *>(tsData->layout());
  cbRekreace = Vytvor<QCheckBox>("cbRekreace", QStringLiteral("Stavba je určena pro rodinnou rekreaci"));
  strana->insertWidget(1, cbRekreace);
  ipPrislusenstvi = Vytvor<TInfoPanel>("ipPrislusenstvi");
  ipPrislusenstvi->SetInfoType(itInformation);
  ipPrislusenstvi->setMinimumHeight(50);
  ipPrislusenstvi->SetCaption(
      QStringLiteral("Je-li součet výměr zastavěných ploch všech vedlejších staveb tvořících příslušenství větší než "
                     "25 m2, ocení se tyto stavby samostatně podle části druhé."));
  // The position is looked up rather than fixed, so the note stays directly under ipInformace even
  // after the checkbox inserted above has shifted the rows.
  strana->insertWidget(strana->indexOf(ipInformace) + 1, ipPrislusenstvi);

  tsZastavenaPlocha = new QWidget;
  tsZastavenaPlocha->setObjectName(QStringLiteral("tsZastavenaPlocha"));
  auto *plocha = new QVBoxLayout(tsZastavenaPlocha);
  plocha->setContentsMargins(2, 2, 2, 2);
  ZastavenaPlocha = Vytvor<TTabulka>("ZastavenaPlocha", tsZastavenaPlocha);
  cbPodlazi = Vytvor<TComboBoxV>("cbPodlazi");
  plocha->addWidget(ZastavenaPlocha, 1);
  pcVymery->insertTab(0, tsZastavenaPlocha, QStringLiteral("Zastavěná plocha (pro určení podlažnosti)"));
  pcVymery->setCurrentIndex(0);

  TStringGridV *grid = ZastavenaPlocha->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  const char *hlavicky[] = {"Podlaží", "Popis", "Zastavěná plocha [m2]", "= [m2]"};
  const int sirky[] = {75, 148, 269, 110};
  for (int c = 0; c < L::kPocetSloupcu; ++c) {
    SetGridCellText(grid, QString::fromUtf8(hlavicky[c]), c, 0);
    grid->SetColWidths(c, sirky[c]);
  }
  grid->SetProtect({QString::number(L::kSloupecPlocha) + QLatin1Char(',')});
  // The same column decides in TridaPodlaznosti and btPrenosClick whether a row is filled, so the
  // three have to agree.
  ZastavenaPlocha->Kontrolni = L::kSloupecVyraz;
  ZastavenaPlocha->CelkemDesetiny = true;
  ZastavenaPlocha->laCelkovaVymera->setText(QStringLiteral("Zastavěná plocha celkem"));
  ZastavenaPlocha->laCelkovaVymeraM2->setText(QStringLiteral("m2"));
  ZastavenaPlocha->SetSloupecCelkem(L::kSloupecPlocha);
  ZastavenaPlocha->PridejPrvek(L::kSloupecPodlazi, cbPodlazi, true, nullptr);
  ZastavenaPlocha->PridejVyraz2(L::kSloupecVyraz, L::kSloupecPlocha, QStringLiteral("0.00"), 0, 0, 2);
  // The numbers are codes, not list positions: "1. NP" stands at position 1 but carries the code
  // 0. TridaPodlaznosti looks for that 0 to find the divisor of the ratio, so changing the code
  // would change the class.
  for (const auto &[text, kod] :
       {std::pair{"1. PP", -1}, {"1. NP", 0}, {"2. NP", 1}, {"podkroví", 50}, {"ostatní", 100}})
    cbPodlazi->AddObject(QString::fromUtf8(text), kod);
  // Preselects "1. NP" by its position in the list, without reporting a change while the window is
  // still being built.
  SetComboIndexSilently(*cbPodlazi, 1);

  btPrenos = Vytvor<QPushButton>("btPrenos", QStringLiteral("Převzít ze zastavěné plochy"));
  btPrenos->setToolTip(QStringLiteral("Zápis výměr z tabulky zastavěné plochy"));
  // Relies on the inherited constructor having made the tsObestaveny page with a box layout; the
  // lookup result is used directly.
  auto *objem = static_cast<QBoxLayout *>(pcVymery->findChild<QWidget *>(QStringLiteral("tsObestaveny"))->layout());
  objem->insertWidget(0, btPrenos, 0, Qt::AlignLeft);

  laPodlaznost = new QLabel;
  laPodlaznost->setObjectName(QStringLiteral("laPodlaznost"));
  laPodlaznost->setWordWrap(true);
  laPodlaznost->setStyleSheet(QStringLiteral("color: #b00000"));
  laPodlaznost->hide();
  static_cast<QBoxLayout *>(tsVybaveni->layout())->insertWidget(0, laPodlaznost);

  connect(cbRekreace, &QCheckBox::clicked, this, Akce([this] { cbRekreaceClick(); }));
  connect(btPrenos, &QPushButton::clicked, this, Akce([this] { btPrenosClick(); }));
  // The areas are the user's: a change of them sets the storey class.
  ZastavenaPlocha->OnZmenaTabulky = [this](QObject *) { NastavPodlaznost(); };
  ObestavenyProstor->OnZmenaTabulky = [this](QObject *) { ObestavenyProstoredCelkovaVymeraChange(); };
}

bool TRodinnyPorovnavaci2::Rekreace() const { return cbRekreace->isChecked(); }

// The base call comes first and the class last, because the class depends on the current section
// and on the band values of the construction table, and both can differ under another decree.
void TRodinnyPorovnavaci2::ZmenaVyhlasky() {
  TGarazPorovnavaci2::ZmenaVyhlasky();
  ZastavenaPlocha->PresunPrvky(1);
  NastavPodlaznost();
}

// Runs the inherited handler of the position combo with no sender; the state of the box itself is
// available through Rekreace().
void TRodinnyPorovnavaci2::cbRekreaceClick() { cbPolohaBChange(nullptr); }

namespace {

// The class of the storey ratio of the built-up areas (rows with an area
// typed; the first above-ground floor has the code 0) and its band: the one
// whose value the class has.
TTridaPodlaznosti TridaPodlaznosti(const TStringGridV &Grid, const THodnotyPor &Hodnoty, int Pasem) {
  // Areas of 80 (1. PP), 100 (1. NP) and 100 (2. NP) give celkem 280 and prvni 100, so the ratio
  // is 2.8. Several rows with the code 0 add up in the divisor, and each area is rounded to two
  // decimals before it is added.
  double celkem = 0, prvni = 0;
  for (int r = 1; r < Grid.RowCount(); ++r) {
    if (Grid.Cells(L::kSloupecVyraz, r).isEmpty())
      continue;
    const double plocha = RoundToDecimals(2, Grid.Values(L::kSloupecPlocha, r));
    celkem += plocha;
    if (Grid.Values(L::kSloupecPodlazi, r) == 0)
      prvni += plocha;
  }
  TTridaPodlaznosti trida;
  double hodnota = 0;
  // Without a first above-ground floor the ratio is passed as 0, which avoids a division by zero.
  // The call fills in both the text and the value of the class.
  GetStoreyCountClass(CurrentSection(), trida.Text, hodnota, prvni == 0 ? 0 : celkem / prvni);
  // The band is found by its value, with a tolerance because the values are floating point. The
  // first match wins if two bands share a value. Hodnoty must hold at least Pasem entries.
  for (int i = 0; i < Pasem; ++i)
    if (std::fabs(Hodnoty[size_t(i)] - hodnota) < 1e-9) {
      trida.Pasmo = i;
      break;
    }
  return trida;
}

} // namespace

// Gives null while the construction table has fewer than five inputs; both callers then leave
// without changing anything.
TComboBoxV *TRodinnyPorovnavaci2::ComboPodlaznosti() const {
  return VybaveniPorovnavaci->Vstupy.size() > size_t(kRadekPodlaznosti)
             ? VybaveniPorovnavaci->Vstupy[size_t(kRadekPodlaznosti)].ComboBox
             : nullptr;
}

void TRodinnyPorovnavaci2::NastavPodlaznost() {
  TComboBoxV *combo = ComboPodlaznosti();
  if (!combo)
    return;
  const TTridaPodlaznosti trida = TridaPodlaznosti(
      *ZastavenaPlocha->sgTabulka, VybaveniPorovnavaci->PoleHodnoty[size_t(kRadekPodlaznosti)], combo->count());
  // The combo is locked because the areas decide the class. The warning goes too, since the class
  // written below is the one computed from the areas.
  combo->setEnabled(false);
  laPodlaznost->hide();
  // The item is renamed before it is selected, so that the list and the shown text both carry the
  // wording of the class. The handler is then called explicitly to pass the new choice on.
  combo->setItemText(trida.Pasmo, trida.Text);
  descriptor_detail::SetComboTextAndIndex(*combo, trida.Text, trida.Pasmo);
  if (combo->OnChanged)
    combo->OnChanged(combo);
}

// Neither selects another item nor calls OnChanged, so loading does not alter the stored choice.
// It puts the stored wording on the selected item and locks the combo.
void TRodinnyPorovnavaci2::NastavPodlaznostPoNacteni(const QString &UlozenaTrida) {
  TComboBoxV *combo = ComboPodlaznosti();
  if (!combo)
    return;
  const TTridaPodlaznosti trida = TridaPodlaznosti(
      *ZastavenaPlocha->sgTabulka, VybaveniPorovnavaci->PoleHodnoty[size_t(kRadekPodlaznosti)], combo->count());
  combo->setEnabled(false);
  const int ulozene = combo->currentIndex();
  if (ulozene >= 0)
    combo->setItemText(ulozene, UlozenaTrida);
  // Band and text are both compared, so a changed wording within the same band is reported as
  // well. A combo with nothing selected has the index -1, which never equals Pasmo and therefore
  // also shows the warning.
  const bool jina = ulozene != trida.Pasmo || UlozenaTrida != trida.Text;
  laPodlaznost->setText(jina ? QStringLiteral("Uložená podlažnost \u201e") + UlozenaTrida +
                                   QStringLiteral("\u201c neodpovídá zastavěné ploše (\u201e") + trida.Text +
                                   QStringLiteral("\u201c), cena se určí podle zastavěné plochy. Podlažnost se "
                                                  "přepíše při změně zastavěné plochy.")
                             : QString());
  laPodlaznost->setVisible(jina);
}

void TRodinnyPorovnavaci2::ObestavenyProstoredCelkovaVymeraChange() {
  double celkem = 0;
  const TStringGridV *grid = ObestavenyProstor->sgTabulka;
  for (int r = 1; r < grid->RowCount(); ++r)
    if (!grid->Cells(1, r).isEmpty())
      celkem += RoundToDecimals(2, grid->Values(2, r));
  // The small tolerance keeps a sum of exactly 1100 from being marked because of floating-point
  // error; 1100.01 is marked.
  ObestavenyProstor->SetChybaCelkem(celkem > kNejvetsiObjem + 1e-9);
}

// Copies filled area rows to the same row numbers of the volume table, after a question whose
// default answer is No. A row without an area is skipped, so the volume row of that number keeps
// what it had.
void TRodinnyPorovnavaci2::btPrenosClick() {
  if (ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu chcete výměry tabulky obestavěného prostoru nevratně přepsat "
                                          "hodnotami z tabulky zastavěné plochy a ručně doplnit výšky podlaží ?"),
                           mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  TStringGridV *plochy = ZastavenaPlocha->sgTabulka;
  TStringGridV *objem = ObestavenyProstor->sgTabulka;
  objem->setFocus();
  // No area is dropped: the volume table grows when it has fewer rows.
  if (objem->RowCount() < plochy->RowCount())
    objem->SetRowCount(plochy->RowCount());
  for (int r = 1; r < plochy->RowCount(); ++r) {
    if (plochy->Cells(L::kSloupecVyraz, r).isEmpty())
      continue;
    objem->SetCells(
        0, r, (plochy->Cells(L::kSloupecPodlazi, r) + QLatin1Char(' ') + plochy->Cells(L::kSloupecPopis, r)).trimmed());
    // The brackets let a height be added for the whole sum: "8.00 + 4.00" becomes "( 8.00 + 4.00
    // )", and a factor typed after it multiplies 12, not just 4. Until then the row's value is
    // still the plain area.
    objem->SetCells(1, r, QStringLiteral("( ") + plochy->Cells(L::kSloupecVyraz, r) + QStringLiteral(" )"));
    objem->SetValues(1, r, plochy->Values(L::kSloupecVyraz, r));
    objem->SetCells(2, r, plochy->Cells(L::kSloupecPlocha, r));
    objem->SetValues(2, r, plochy->Values(L::kSloupecPlocha, r));
  }
  // Cells were written directly, so the total, the position of the cell editors and the limit mark
  // are all refreshed here.
  ObestavenyProstor->ZjistiCelkem();
  ObestavenyProstor->PresunPrvky(1);
  ObestavenyProstoredCelkovaVymeraChange();
}

TItemDescriptor TRodinnyPorovnavaci2::MakeDescriptor() { return MakeDescriptorOf<TRodinnyPorovnavaci2>(); }
