/*
 * Runs the building window: it fills the lists of uses and structures, suggests coefficients,
 * derives dimensions and shows the controls that the decree in force calls for. FormCreate
 * prepares the frames and ends with ZmenaVyhlasky, which repeats the decree-dependent part
 * whenever it is called. A change of use, Ki or dimensions passes through UlozAPrepocti or its
 * inner step, which store the item and recalculate. Missing decree tables are caught by two
 * holders, ChybejiciData for Ki and FChybejiciPodily for element shares, so the window stays
 * usable without them.
 */
#include "items/buildings/uBudova.h"

#include "items/buildings/uPrikazyStaveb.h"

#include "decree/uKoeficientyPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "decree/uTypyStaveb.h"
#include "engine/report/uZakladniCena.h"
#include "items/frames/fmTechnologie.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/frames/uUpozorneniStaveb.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/uTabulkaRozmeruWidgets.h"
#include "ui/helpers/uZemedelskePozemkyWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <cmath>

namespace {

// Columns of the floor table that sbDopocetClick multiplies; column 0 holds the floor's name.
constexpr int kSloupecPlochy = 1;
constexpr int kSloupecVysky = 2;

double Zaokrouhli(double Value) { return RoundToDecimals(2, Value); }

} // namespace

// ---------------------------------------------------------------- shared services

namespace {

// One choice of two Ki values, valid for a regime and a position in the list of uses.
struct TKiZaznam {
  int Rezim;
  int Pozice;
  const char *Prvni;
  const char *Druhy;
};

// Returns the two texts of the first row matching both regime and position, or an empty list,
// which keeps the Ki drop-down hidden.
template <std::size_t N> QStringList KiZaznamy(const TKiZaznam (&Zaznamy)[N], int ARegime, int AIndex) {
  for (const TKiZaznam &z : Zaznamy)
    if (z.Rezim == ARegime && z.Pozice == AIndex)
      return {QString::fromUtf8(z.Prvni), QString::fromUtf8(z.Druhy)};
  return {};
}

} // namespace

// AIndex is the row of the use in its combo box, counted from 0, so reordering that list would
// attach these entries to the wrong uses. Each text must begin with a Ki of exactly five
// characters, because cbKiListChange cuts it off by length.
QStringList KiClassificationEntries(int ARegime, int AIndex) {
  static constexpr TKiZaznam kZaznamy[] = {
      {kPrinciples30Jan2009, 5, "2.132 | Budovy pro služby",
       "2.124 | Budovy pro administrativu (pěněžní ústavy, veřejná správa, pošta, ...)"},
      {kPrinciples30Jan2009, 6, "2.047 | Budovy hotelů", "2.058 | Budovy pro ubytování studentů, zaměstnanců apod."},
      {kPrinciples1Jan2010, 1, "2.091 | Budovy pro bohoslužby a náboženské aktivity",
       "2.121 | Budovy nebytové ostatní, jinde neuvedené"},
      {kPrinciples1Jan2010, 5, "2.163 | Budovy pro služby",
       "2.145 | Budovy pro administrativu (pěněžní ústavy, veřejná správa, pošta, ...)"},
      {kPrinciples1Jan2010, 6, "2.078 | Budovy hotelů", "2.086 | Budovy pro ubytování studentů, zaměstnanců apod."},
      {kPrinciples1Jan2010, 16, "2.167 | Garáže", "2.163 | Budovy pro obchod, prodejny"},
  };
  return KiZaznamy(kZaznamy, ARegime, AIndex);
}

// Same lookup over the hall table. Position 8 exists only for the 2010 principles, so asking for
// it under those of 2009 gives an empty list.
QStringList HallKiClassificationEntries(int ARegime, int AIndex) {
  static constexpr TKiZaznam kZaznamy[] = {
      {kPrinciples30Jan2009, 3, "2.065 | Historické nebo kulturní památky",
       "2.095 | Budovy nebytové ostatní, jinde neuvedené"},
      {kPrinciples1Jan2010, 3, "2.091 | Historické nebo kulturní památky",
       "2.121 | Budovy nebytové ostatní, jinde neuvedené"},
      {kPrinciples1Jan2010, 8, "2.167 | Garáže", "2.163 | Budovy pro obchod, prodejny"},
  };
  return KiZaznamy(kZaznamy, ARegime, AIndex);
}

// ---------------------------------------------------------------- the window

int TBudova::DruhStavby() const { return kBuildingKind; }

void TBudova::VyplnUziti() { FillBuildingTypeItems(*cbUziti); }

void TBudova::VyplnKonstrukce() { FillBuildingStructureItems(*cbKonstrukce); }

// An empty result means the use has no Ki of its own; NastavKiUziti treats that differently from a
// table that cannot be read. The argument is a combo row, not a use code.
std::optional<double> TBudova::KiUziti(int AIndex) const { return LookupBuildingTypeKi(AIndex); }

int TBudova::KpUziti(int AIndex) const { return KpIndexForBuildingUse(AIndex); }

int TBudova::HlavniStavbaUziti(int AKod) const { return MainBuildingKindForBuildingUse(AKod); }

QStringList TBudova::NazvyKonstrukci() const {
  QStringList nazvy;
  for (const char *n : kBuildingElementNames)
    nazvy << QString::fromUtf8(n);
  return nazvy;
}

// Takes the use code from KodUziti, unlike KiUziti and KpUziti, which take the combo row.
void TBudova::PodilyUziti(int AKod, TObjemy30 &APodily) const {
  GetBuildingElementShares(AKod, APodily, CurrentSection());
}

QStringList TBudova::KiListUziti(int ARezim, int AIndex) const { return KiClassificationEntries(ARezim, AIndex); }

void TBudova::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();

  PripravPopis(DruhStavby());
  // The element and band descriptions get no automatic snippets.
  for (TPopis *popis : {PopisK4, PopisPasma}) {
    popis->idObjektu = DruhStavby();
    InitDescriptionEditor(*popis->edPopis);
  }

  {
    // Filling a combo box changes its current index; the signals are held back so that no handler
    // stores or recalculates while the frames below are still unprepared.
    const QSignalBlocker b1(cbUziti);
    const QSignalBlocker b2(cbKonstrukce);
    VyplnUziti();
    VyplnKonstrukce();
  }
  ZastavenaPlocha->PresunPrvky(1);
  ObestavenyProstor->PresunPrvky(1);

  // Row 0 is the use that a freshly filled list starts on.
  NastavKiUziti(0);
  cbKiList->clear();
  cbKiList->hide();
  KpBox->InitKp(true);
  KpBox->NastavKp(VychoziKp());
  SetEditNumber(edVybaveni, 3, false, 1);
  SetEditNumber(edPoloha, 3, false, CurrentSection().K5);
  // The age form does not write to the analytic table itself: its results go through this callback
  // to FormularAnalytika.
  FormularStari->Init(
      0, 100,
      [this](double AHodnota, bool AOdhad, int ASloupec, bool ADotaz) {
        return FormularAnalytika->DoplnAnalytiku(AHodnota, AOdhad, ASloupec, ADotaz);
      },
      cbAnalytika);
  SetEditExpression(edPodil, DefaultOwnershipShare());
  PrepoctiRozmery();

  // The window still opens: its table lists the elements without shares,
  // and the messages window says which decree table is missing.
  TObjemy30 podily{};
  // Clearing the whole array after a failed read also discards any shares written before the
  // failure.
  if (!FChybejiciPodily.Nacti([&] { PodilyUziti(KodUziti(), podily); }))
    podily.fill(0);
  FormularK4->OnPopisStandardu = [this](QObject *, int AKonstrukce, QString &APopis) {
    FormularK4PopisStandardu(AKonstrukce, APopis);
  };
  FormularK4->Init(PocetKonstrukci(), NazvyKonstrukci(), TFormularK4::PrevedObjemy(podily), 1);
  // The editor is the menu's parent, so Qt deletes the menu together with it.
  auto *konstrukce = new QMenu(PopisK4->edPopis);
  AddConstructionNamesMenuItem(konstrukce, [this](QObject *) { meKonstrukceClick(); });
  PopisK4->edPopis->SetPopupMenu(konstrukce);
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { meNazvyPasemClick(); });
  PopisPasma->edPopis->SetPopupMenu(pasma);

  FormularAnalytika->OnZivotnostKonstrukce = [this](QObject *, int AKonstrukce, int &AMinZiv, int &AMaxZiv) {
    FormularAnalytikaZivotnostKonstrukce(AKonstrukce, AMinZiv, AMaxZiv);
  };
  FormularAnalytika->Init(PocetKonstrukci(), NazvyKonstrukci(), TFormularAnalytika::PrevedObjemy(podily));
  FormularIndexy->Init(3);
  connect(FormularIndexy->cbPouzitOdkazy, &QCheckBox::toggled, this, [this] { FormularIndexycbPouzitOdkazyClick(); });

  // The null sender marks a call from code: the tables are set up, but nothing is stored.
  cbAnalytikaNedokoncenaClick(nullptr);
  PageControl1Change();
  // Comes last because it addresses frames initialised above, such as FormularK4 and
  // FormularIndexy.
  ZmenaVyhlasky();
}

int TBudova::KodUziti() const { return int(std::trunc(ComboSelectedCodeValue(*cbUziti))); }

// Called at the end of creation and for a change of decree, so each control is set for both
// outcomes, shown or hidden.
void TBudova::ZmenaVyhlasky() {
  {
    const QSignalBlocker blocker(cbUziti);
    VyplnUziti();
  }
  // Strictly later: under 295/1995 itself the Ki and radon controls stay hidden.
  const bool po295 = IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  laKi->setVisible(po295);
  edKi->parentWidget()->setVisible(po295);
  KpBox->setVisible(po295 && IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  KpBox->SetUprava(IsDecreeAtLeast(CurrentSection(), kDecree338of2001) &&
                   IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  const bool vecna = IsCostValueSectionActive(CurrentSection());
  KpBox->SetVecnaHodnota(vecna);
  cbRadon->setVisible(po295);
  // Outside the principles regimes the box disappears only from 452/2003 up to and including
  // 640/2004.
  cbZaklady->setVisible(!IsPrinciplesRegimeInForce(CurrentSection()) &&
                        (IsDecreeEarlierThan(CurrentSection(), kDecree452of2003) ||
                         IsDecreeLaterThan(CurrentSection(), kDecree640of2004)));
  cbNedokoncena->setText(UnfinishedBuildingLabel(CurrentSection()));
  btTechZarizeni->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree364of2010));
  FormularK4->ZmenaVyhlasky();
  PageControl1->setTabVisible(kStrankaIndexy, IsDecreeAtLeast(CurrentSection(), kDecree441of2013));
  ViditelnostPopisuPasem();
  FormularIndexy->SetVecnaHodnota(vecna);
  MoralniOpotrebeni->ViditelnostKomponent();
  UmistiKiList();
  // The strip names the Ki file of the decree now in force.
  ChybejiciData->Vymaz();
  if (po295)
    ChybejiciData->Nacti([] { LookupKiCoefficient(QString()); });
}

// There are three outcomes. A Ki that was read goes into the edit; a use without one adds a
// request to type it; a failed read leaves the report to Nacti. The last two both end with an
// empty edit.
void TBudova::NastavKiUziti(int AIndex) {
  ChybejiciData->Vymaz();
  std::optional<double> ki;
  const bool precteno = ChybejiciData->Nacti([&] { ki = KiUziti(AIndex); });
  if (precteno && ki) {
    SetEditNumber(edKi, 3, false, *ki);
    return;
  }
  // The use's row of the annex prints no Ki: not another row's in its place.
  if (precteno)
    ChybejiciData->Pridej(QStringLiteral("Koeficient změny cen Ki tohoto účelu užití předpis neuvádí, zadejte jej."));
  // Nothing stands for the missing value: the price waits for a typed Ki.
  edKi->Value = 0;
  edKi->setText(QString());
}

// Three conditions must hold together, and two of them depend on the decree, so ZmenaVyhlasky
// calls this as well as the check box.
void TBudova::ViditelnostPopisuPasem() {
  PageControl1->setTabVisible(kStrankaPopisPasma, IsDecreeAtLeast(CurrentSection(), kDecree441of2013) &&
                                                      !IsCostValueSectionActive(CurrentSection()) &&
                                                      !FormularIndexy->cbPouzitOdkazy->isChecked());
}

void TBudova::FormularIndexycbPouzitOdkazyClick() { ViditelnostPopisuPasem(); }

// The list is cleared even outside the principles regimes, so entries of the previous use cannot
// remain on offer.
void TBudova::DoplnKiList(int AIndex) {
  cbKiList->clear();
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    for (const QString &zaznam : KiListUziti(CurrentSection().Vyhlaska, AIndex))
      cbKiList->addItem(zaznam);
  UmistiKiList();
}

// The edit lies over the list and takes its width from it. With a list 80 wide and a scroll bar of
// 16, the button takes 20 and the edit 60; without entries the edit gets all 80.
void TBudova::UmistiKiList() {
  const bool viditelny = IsPrinciplesRegimeInForce(CurrentSection()) &&
                         CurrentSection().Vyhlaska >= kPrinciples30Jan2009 && cbKiList->count() > 0;
  cbKiList->setVisible(viditelny);
  // The list's drop-down button shows beside the narrowed edit.
  const int sirka = cbKiList->width();
  const int tlacitko = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  edKi->resize(viditelny ? sirka - tlacitko : sirka, edKi->height());
}

// Ki and Kp are set before UlozAPrepocti so that the calculation already uses those of the new
// use. The first three steps need the combo row, the main building kind needs the use code.
void TBudova::cbUzitiChanged() {
  const int index = cbUziti->currentIndex();
  NastavKiUziti(index);
  DoplnKiList(index);
  KpBox->NastavKp(KpUziti(index));
  UlozAPrepocti();
  const int druh = HlavniStavbaUziti(KodUziti());
  FormularIndexy->NastavHlavniStavbu(druh, IsMainBuildingKindKnown(druh));
}

void TBudova::edKiExit() { UlozAPrepocti(); }

// "2.163 | Budovy pro služby" leaves "2.163" in the edit. Only the text changes here; cbKiListExit
// turns it into the edit's value.
void TBudova::cbKiListChange() {
  edKi->setText(cbKiList->currentText().left(5));
  edKi->setFocus(Qt::OtherFocusReason);
}

void TBudova::cbKiListExit() {
  // The edit evaluates the chosen value as if it had been typed and left.
  QString text = edKi->text();
  int chyba = 0;
  const double hodnota = EvaluateExpression(text, chyba);
  // A text that cannot be evaluated leaves the previous value in place.
  if (chyba == 0)
    edKi->Value = hodnota;
  edKiExit();
}

// The guard keeps changes from being stored while the window may not store; callers that have
// already checked it use UlozAPrepoctiKonstrukce directly.
void TBudova::UlozAPrepocti() {
  if (!MayStoreItemWindow(*this))
    return;
  UlozAPrepoctiKonstrukce();
}

// Goes through the same holder that guards the reading of shares in FormCreate, so a missing share
// table is handled in one place.
void TBudova::UlozAPrepoctiKonstrukce() { FChybejiciPodily.UlozAPrepocti(*this); }

// Both figures come from the floor table alone, so they must be refreshed before the store that
// follows a change in it.
void TBudova::PrepoctiRozmery() {
  SetEditNumber(edPZP, 2, false, DimensionTableMeanArea(*ZastavenaPlocha->sgTabulka));
  SetEditNumber(edPrumVyska, 2, false, DimensionTableWeightedHeight(*ZastavenaPlocha->sgTabulka));
}

void TBudova::ZastavenaPlochaZmenaTabulky() {
  if (!MayStoreItemWindow(*this))
    return;
  PrepoctiRozmery();
  UlozAPrepoctiKonstrukce();
}

void TBudova::ObestavenyProstorZmenaTabulky() { UlozAPrepocti(); }

// Works in two passes, evaluating first and writing second. The overwrite cannot be undone, so No
// is the default answer.
void TBudova::sbDopocetClick() {
  const QString dotaz = QStringLiteral("\rOpravdu chcete tabulku obestavěného prostoru nevratně přepsat výpočtem "
                                       "OP\u00A0=\u00A0ZP\u00A0x\u00A0V (tento výpočet lze pro potřeby obestavěného "
                                       "prostoru použít pouze ve speciálních případech\u00A0!)\u00A0?");
  if (ShowMessageDlgDefBtn(dotaz, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  TStringGridV *podlazi = ZastavenaPlocha->sgTabulka;
  TStringGridV *objem = ObestavenyProstor->sgTabulka;
  // Every row is evaluated before the table is written: a floor whose area
  // or height the evaluator refuses stops the command with nothing changed.
  struct TRadekObjemu {
    QString Vyraz;
    double Hodnota = 0;
  };
  QVector<TRadekObjemu> radky;
  for (int r = 1; r < podlazi->RowCount() && r < objem->RowCount(); ++r) {
    TRadekObjemu radek;
    const QString plocha = podlazi->Cells(kSloupecPlochy, r);
    const QString vyska = podlazi->Cells(kSloupecVysky, r);
    if (!plocha.isEmpty() && !vyska.isEmpty()) {
      const QString a = plocha.trimmed();
      // The brackets keep a composed area together: "10+5" and "3" give "(10+5) x 3", which is 45,
      // where 10+5 x 3 would be 25.
      radek.Vyraz =
          (HasArithmeticOperator(plocha) ? QLatin1Char('(') + a + QStringLiteral(") x ") : a + QStringLiteral(" x ")) +
          vyska.trimmed();
      // The evaluator gets a copy, so the expression written to the table stays as composed here.
      QString vyraz = radek.Vyraz;
      int chyba = 0;
      radek.Hodnota = Zaokrouhli(EvaluateExpression(vyraz, chyba));
      if (chyba != 0) {
        podlazi->Model().FocusCell(kSloupecPlochy, r);
        throw Exception(QStringLiteral("Chyba v matematickém výrazu !"));
      }
    }
    // Rows without an area or height are appended too, with an empty expression, so that radky[r -
    // 1] always belongs to table row r.
    radky.append(radek);
  }
  for (int r = 1; r <= radky.size(); ++r) {
    const TRadekObjemu &radek = radky[r - 1];
    objem->SetCells(0, r, podlazi->Cells(0, r));
    if (!radek.Vyraz.isEmpty()) {
      objem->SetCells(1, r, radek.Vyraz);
      objem->SetValues(1, r, radek.Hodnota);
      SetGridNumber(objem, 2, 2, r, radek.Hodnota);
    } else {
      // Text and value are held separately, so both are cleared; otherwise an old number could
      // remain behind a blank cell.
      for (int c : {1, 2}) {
        objem->SetCells(c, r, QString());
        objem->SetValues(c, r, 0);
      }
    }
  }
  objem->Model().FocusCell(objem->Col(), 1);
  ObestavenyProstor->PresunPrvky(1);
  // The total is taken from the new rows before the item is stored.
  ObestavenyProstor->ZjistiCelkem();
  UlozAPrepocti();
}

void TBudova::PageControl1Change() { PovolPrikazyKonstrukci(); }

// Recalculates only with the analytic table ticked, a real sender and no loading in progress; a
// call from FormCreate merely arranges the tables.
void TBudova::cbAnalytikaNedokoncenaClick(QObject *Sender) {
  Tabulky().NastavAnalytiku(cbAnalytika->isChecked(), cbNedokoncena->isChecked());
  if (cbAnalytika->isChecked() && Sender && !ItemWindowLoading)
    UlozAPrepocti();
}

void TBudova::btPolohaClick() { PickLocationCoefficientK5(edPoloha, true); }

void TBudova::btTechZarizeniClick() { ZobrazTechnologii(*this); }

void TBudova::cbZakladyClick() { UpozorniBezZakladu(*cbZaklady); }

void TBudova::cbRadonClick() { UpozorniRadon(*cbRadon); }

// The standard depends on the type letter, which is taken from the text of the selected use.
void TBudova::FormularK4PopisStandardu(int AKonstrukce, QString &APopis) const {
  BuildingElementStandardText(AKonstrukce, TypeLetterOfUse(cbUziti->currentText()), APopis);
}

// The lifetime arrives as one text and is split here into the lower and upper limits that the
// analytic table asks for.
void TBudova::FormularAnalytikaZivotnostKonstrukce(int AKonstrukce, int &AMinZiv, int &AMaxZiv) const {
  QString rozpeti;
  BuildingElementLifetimeText(AKonstrukce, false, rozpeti);
  SplitLifetimeRange(rozpeti, AMinZiv, AMaxZiv);
}

// Repeats the page change step so that the element commands match the open page when the window
// becomes active again.
void TBudova::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  PageControl1Change();
}
