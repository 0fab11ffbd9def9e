/*
 * Drives the item window of a flat or non-residential unit that lies in a building, a hall or a
 * family house. The placement in cbUmisteni selects the lists, share tables, Ki, Kp and standard
 * texts, while the decree or principles regime of the current section decides which controls and
 * pages show. FormCreate fills the lists first, then the coefficients and tables that read them,
 * and ends with ZmenaVyhlasky. Later changes of placement, use or structure refresh the dependent
 * values before UlozAPrepocti stores the item, recomputes it and recolours the construction rows.
 */
#include "items/buildings/uByt.h"

#include "items/buildings/uBudova.h"
#include "items/buildings/uPrikazyStaveb.h"

#include "decree/uKoeficientyPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "decree/uTypyStaveb.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uParagrafy.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/frames/uUpozorneniStaveb.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unBarvy.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/uZemedelskePozemkyWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>
#include <functional>
#include <optional>

namespace {

// The colour bytes run blue, green, red from the high end, so 0x0000FF is red and not blue.
constexpr TColor kZelena = 0x008000;
constexpr TColor kCervena = 0x0000FF;
// The surplus constructions of the flat, each with its box.
constexpr int kPrvniPrebyvajici = 27;
// Both the number of rows the construction frames start with and the id of the row whose sign
// NastavRadek26 changes.
constexpr int kPocetKonstrukci = 26;

QStringList Nazvy(std::span<const char *const> Zdroj) {
  QStringList nazvy;
  for (const char *n : Zdroj)
    nazvy << QString::fromUtf8(n);
  return nazvy;
}

// The SKP code up to its second variant after "/".
QString PrvniKod(QString Kod) {
  const qsizetype lomitko = Kod.indexOf(QLatin1Char('/'));
  // For example "12/34" becomes "12"; a code without a slash comes back unchanged.
  if (lomitko >= 0)
    Kod.truncate(lomitko);
  return Kod;
}

// An entry's object is an integer, so a code with a fraction is kept as negative thousandths: 1950
// reads as 1950, while -2050 reads as 2.05.
double CodeValueAt(const QComboBox &Combo, int Index) {
  const int code = ComboObject(Combo, Index);
  return code >= 0 ? double(code) : -double(code) / 1000.0;
}

bool Zaskrtnuto(QCheckBox *Box) { return Box->isChecked(); }

} // namespace

// Finds the entry a stored choice means today, even if the list has since been reordered or
// reworded. The stored index wins when its code and text still fit, which also keeps the right one
// of two identical entries. After that come code with text, code alone and text alone, the first
// hit counting. If an entry stored at index 3 now stands at 4, the second step returns 4. The
// result is -1 when nothing fits.
int StoredChoiceIndex(const TComboBoxV &Combo, const QString &Text, int Index, double Code) {
  // Codes with a fraction come from a division, so they are compared with a tolerance and not for
  // equality.
  const auto sameCode = [&](int i) { return std::fabs(CodeValueAt(Combo, i) - Code) < 1e-9; };
  if (Index >= 0 && Index < Combo.count() && sameCode(Index) && Combo.itemText(Index) == Text)
    return Index;
  // A code of 0 identifies nothing, so such a choice is looked up by its text alone. The text
  // search below also serves a code that no entry carries any more.
  if (Code != 0) {
    for (int i = 0; i < Combo.count(); ++i)
      if (sameCode(i) && Combo.itemText(i) == Text)
        return i;
    for (int i = 0; i < Combo.count(); ++i)
      if (sameCode(i))
        return i;
  }
  for (int i = 0; i < Combo.count(); ++i)
    if (Combo.itemText(i) == Text)
      return i;
  return -1;
}

// ---------------------------------------------------------------- creation

void TByt::FormCreate() {
  // The order of the steps counts. Ki, Kp and the shares are read from the selected placement and
  // use, so the lists must be filled before them, and the frames must be initialised before the
  // closing calls that show, hide and colour their parts.
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kFlatKind);
  for (TPopis *popis : {PopisK4, PopisPasma}) {
    popis->idObjektu = kFlatKind;
    InitDescriptionEditor(*popis->edPopis);
  }
  // The editor is the parent of its menu, so the menu is deleted together with it.
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { meNazvyPasemClick(); });
  PopisPasma->edPopis->SetPopupMenu(pasma);
  auto *konstrukce = new QMenu(PopisK4->edPopis);
  AddConstructionNamesMenuItem(konstrukce, [this](QObject *) { meKonstrukceClick(); });
  PopisK4->edPopis->SetPopupMenu(konstrukce);

  // The first entries are set without signals, as the change handlers would work with lists and
  // tables not filled yet. The placement must be set by now because NastavKiUziti and NastavKp
  // below branch on it.
  for (TComboBoxV *c : {cbTyp, cbUmisteni, cbStrecha, cbPodkrovi, cbRadovy})
    SetComboIndexSilently(*c, 0);
  {
    const QSignalBlocker b1(cbUziti);
    const QSignalBlocker b2(cbKonstrukce);
    FillBuildingTypeItems(*cbUziti);
    FillBuildingStructureItems(*cbKonstrukce);
  }
  KiBox->InitKi();
  NastavKiUziti();
  KpBox->InitKp(true);
  NastavKp();
  SetEditNumber(edVybaveni, 3, false, 1);
  SetEditNumber(edPoloha, 3, false, CurrentSection().K5);
  // The age frame has no link of its own to the analytic table; this callback passes its values to
  // DoplnAnalytiku and hands the result back.
  FormularStari->Init(
      0, 100,
      [this](double AHodnota, bool AOdhad, int ASloupec, bool ADotaz) {
        return FormularAnalytika->DoplnAnalytiku(AHodnota, AOdhad, ASloupec, ADotaz);
      },
      cbAnalytika);
  SetEditExpression(edPodil, DefaultOwnershipShare());

  // Without the decree's table the window opens all the same, without shares.
  TObjemy30 podily{};
  // A read that breaks off could leave some shares already written, so all thirty are set back to
  // zero.
  if (!FChybejiciPodily.Nacti([&] { GetBuildingElementShares(KodUziti(), podily, CurrentSection()); }))
    podily.fill(0);
  // The provider is set before Init, so that a description asked for while the rows are being
  // built is already answered. The same holds for the lifetime provider of the analytic frame
  // below.
  FormularK4->OnPopisStandardu = [this](QObject *, int AKonstrukce, QString &APopis) {
    ZjistiPopisStandardu(AKonstrukce, APopis);
  };
  FormularK4->Init(kPocetKonstrukci, Nazvy(kBuildingElementNames), TFormularK4::PrevedObjemy(podily), 4);
  // Room for the colour legend in the header, taken from the description.
  FormularK4->Tabulka->sgTabulka->SetColWidths(TFormularK4::kSloupecNazev, 200);
  FormularK4->Tabulka->sgTabulka->SetColWidths(TFormularK4::kSloupecPopis, 120);
  FormularAnalytika->OnZivotnostKonstrukce = [this](QObject *, int AKonstrukce, int &AMinZiv, int &AMaxZiv) {
    ZjistiZivotnostKonstrukce(AKonstrukce, AMinZiv, AMaxZiv);
  };
  FormularAnalytika->Init(kPocetKonstrukci, Nazvy(kBuildingElementNames), TFormularAnalytika::PrevedObjemy(podily));

  // The null sender sets up the analytic state without storing the item.
  cbAnalytikaClick(nullptr);
  PageControl1Change();
  SetEditNumber(edPPK, 2, false, 0);
  PodlahovaPlocha->Init();
  // The four columns side by side within the page's width.
  PodlahovaPlocha->Tabulka->sgTabulka->SetColWidths(0, 150);
  PodlahovaPlocha->Tabulka->sgTabulka->SetColWidths(1, 220);
  // Attached after Init, so the table's first filling does not store the half-built window.
  PodlahovaPlocha->Tabulka->OnZmenaTabulky = [this](QObject *) { UlozAPrepocti(); };
  FormularIndexy->Init(3);
  // Unlike clicked, toggled also reports a tick set by code, so the page follows a loaded value
  // too.
  connect(FormularIndexy->cbPouzitOdkazy, &QCheckBox::toggled, this, [this] { ViditelnostPopisuPasem(); });
  // Comes last because it reads the placement, the use and the ticks, and sets the visibility of
  // controls prepared above.
  ZmenaVyhlasky();
}

// The position in the list is the placement: building, hall, family house. It is -1 when nothing
// is selected, and tests of the form "less than kVRodinnemDome" then count it with building and
// hall.
int TByt::Umisteni() const { return cbUmisteni->currentIndex(); }

double TByt::KodUzitiPresne() const { return ComboSelectedCodeValue(*cbUziti); }

// Cuts the fraction off, so 2.05 becomes 2. Share tables and main building kinds are looked up by
// the whole code, while the test for codes 1950 and 2150 gets the exact one.
int TByt::KodUziti() const { return int(std::trunc(KodUzitiPresne())); }

// ---------------------------------------------------------------- decree

void TByt::ZmenaVyhlasky() {
  setWindowTitle(IsDecreeAtLeast(CurrentSection(), kDecree441of2013) ? QStringLiteral("Jednotka")
                                                                     : QStringLiteral("Byt a nebytový prostor"));
  const int umisteni = Umisteni();
  const bool budovaNeboHala = umisteni < kVRodinnemDome;
  // These two flags are strict: decree 295/1995 or 640/2004 itself does not set its flag. The
  // tests with IsDecreeAtLeast include the decree they name.
  const bool po295 = IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  const bool po640 = IsDecreeLaterThan(CurrentSection(), kDecree640of2004);
  const bool vecna = IsCostValueSectionActive(CurrentSection());
  KpBox->setVisible(po295 && IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  KpBox->SetVecnaHodnota(vecna);
  bool k4;
  // The principles regimes stand outside the sequence of decrees, so they get a branch of their
  // own. In it a family house has no K4 or analytic page, and the roof and attic choices are
  // hidden.
  if (IsPrinciplesRegimeInForce(CurrentSection())) {
    k4 = budovaNeboHala;
    PageControl1->setTabVisible(kStrankaAnalytika, cbAnalytika->isChecked() && budovaNeboHala);
    KpBox->SetUprava(true);
    cbZaklady->setVisible(false);
    laRadovy->setVisible(umisteni == kVRodinnemDome);
    cbRadovy->setVisible(umisteni == kVRodinnemDome);
    for (QWidget *w : std::initializer_list<QWidget *>{laUziti, cbUziti, laKonstrukce, cbKonstrukce})
      w->setVisible(true);
    for (QWidget *w : std::initializer_list<QWidget *>{laStrecha, cbStrecha, laPodkrovi, cbPodkrovi})
      w->setVisible(false);
  } else {
    // A unit in a building or hall has the K4 pages after 295/1995, one in a family house only
    // after 640/2004. Under 540/2002 a flat in a building shows them and a flat in a house does
    // not.
    k4 = (po295 && budovaNeboHala) || po640;
    if (cbAnalytika->isChecked() && (budovaNeboHala || po640))
      PageControl1->setTabVisible(kStrankaAnalytika, po295);
    KpBox->SetUprava(IsDecreeAtLeast(CurrentSection(), kDecree338of2001) &&
                     IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
    cbZaklady->setVisible(IsDecreeEarlierThan(CurrentSection(), kDecree452of2003));
    // The row house choice exists for a house under the decrees after 640/2004 and before 3/2008.
    const bool radovy = umisteni == kVRodinnemDome && po640 && IsDecreeEarlierThan(CurrentSection(), kDecree3of2008);
    laRadovy->setVisible(radovy);
    cbRadovy->setVisible(radovy);
    for (QWidget *w : std::initializer_list<QWidget *>{laUziti, cbUziti, laKonstrukce, cbKonstrukce})
      w->setVisible(po640 || budovaNeboHala);
    for (QWidget *w : std::initializer_list<QWidget *>{laStrecha, cbStrecha, laPodkrovi, cbPodkrovi})
      w->setVisible(po640 && umisteni == kVRodinnemDome);
  }
  PageControl1->setTabVisible(kStrankaK4, k4);
  PageControl1->setTabVisible(kStrankaPopisK4, k4);
  // These commands work on the construction rows, so they appear and disappear with the K4 pages.
  for (QAction *a : {mePrepocet, meRozdelit, meZrusit})
    a->setVisible(k4);
  cbRadon->setVisible(po295);
  NastavGarazASklep();
  cbNedokoncena->setText(UnfinishedBuildingLabel(CurrentSection()));
  // The placement list is rebuilt before DoplnKiList, which reads the placement again and must
  // find it settled.
  NactiUmisteni(false);
  DoplnKiList(cbUziti->currentIndex());
  PodlahovaPlocha->ZmenaVyhlasky();
  btTechZarizeni->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree364of2010));
  FormularK4->ZmenaVyhlasky();
  PageControl1->setTabVisible(kStrankaIndexy, IsDecreeAtLeast(CurrentSection(), kDecree441of2013));
  ViditelnostPopisuPasem();
  FormularIndexy->SetVecnaHodnota(vecna);
  MoralniOpotrebeni->ViditelnostKomponent();
}

void TByt::ViditelnostPopisuPasem() {
  // The page needs all three conditions: decree 441/2013 or later, a section not set to cost
  // value, and indexes that are not taken over through cbPouzitOdkazy. Both a change of decree and
  // a toggle of that box lead here.
  PageControl1->setTabVisible(kStrankaPopisPasma, IsDecreeAtLeast(CurrentSection(), kDecree441of2013) &&
                                                      !IsCostValueSectionActive(CurrentSection()) &&
                                                      !FormularIndexy->cbPouzitOdkazy->isChecked());
}

void TByt::NactiUmisteni(bool ABezOmezeni) {
  // Rebuilds the list for the decree without losing the selection. A family house already selected
  // keeps its entry even where the decree does not offer one, so index 2 stays valid and the item
  // keeps its meaning. ABezOmezeni adds the entry regardless of the decree. The blocker keeps the
  // rebuild from looking like a change of placement.
  const int puvodni = cbUmisteni->currentIndex();
  const QSignalBlocker blocker(cbUmisteni);
  cbUmisteni->clear();
  cbUmisteni->addItem(QStringLiteral("v budově"));
  cbUmisteni->addItem(QStringLiteral("v hale"));
  if (ABezOmezeni || puvodni == kVRodinnemDome ||
      (!IsPrinciplesRegimeInForce(CurrentSection()) && IsDecreeLaterThan(CurrentSection(), kDecree640of2004)))
    cbUmisteni->addItem(QStringLiteral("v rodinném domě"));
  // Filling an empty combo would select its first entry.
  cbUmisteni->setCurrentIndex(puvodni < cbUmisteni->count() ? puvodni : -1);
}

// ---------------------------------------------------------------- coefficients

void TByt::NastavKiUziti() {
  // Each placement supplies a code and a way to look Ki up, but the lookup is only prepared in the
  // switch. It runs inside Nacti, which can then deal with data that cannot be read.
  QString kod;
  std::function<std::optional<double>()> hledej;
  // With no use selected the building's first use stands in, so the lookup does not get -1.
  const int uziti = std::max(0, cbUziti->currentIndex());
  switch (Umisteni()) {
  case kVHale:
    kod = PrvniKod(GetSkpCodeForDecreeHall(CurrentSection(), cbUziti->currentIndex()));
    hledej = [&] { return LookupHallTypeKi(cbUziti->currentIndex()); };
    break;
  case kVRodinnemDome:
    // In a family house the code is fixed, so Ki does not depend on the selected type.
    kod = QStringLiteral("46.21.11");
    hledej = [&] { return std::optional(LookupKiCoefficient(kod)); };
    break;
  default:
    kod = PrvniKod(GetSkpCodeForDecree(CurrentSection(), uziti));
    hledej = [&] { return LookupBuildingTypeKi(uziti); };
    break;
  }
  std::optional<double> ki;
  // Ki is missing in two ways: Nacti reports failure, or the lookup succeeds but finds no value
  // for the use. Both end in the empty field below.
  if (KiBox->ChybejiciData->Nacti([&] { ki = hledej(); }) && ki) {
    KiBox->NastavKi(*ki, kod, QString(), false);
    return;
  }
  // Nothing stands for the missing value: the price waits for a typed Ki.
  edKi->Value = 0;
  // An empty text shows that a number is awaited, where a displayed 0 would pass for an entered
  // coefficient.
  edKi->setText(QString());
}

void TByt::NastavKp() {
  // Picks the Kp index from the placement, the decree, the unit type and the use. The starting
  // value 11 remains for a family house, as no branch below handles it.
  const bool byt = cbTyp->currentIndex() == 0;
  const bool vicebytovy = IsBuildingCode1950Or2150(KodUzitiPresne());
  const int uziti = cbUziti->currentIndex();
  int index = 11;
  if (IsPrinciplesRegimeInForce(CurrentSection())) {
    if (Umisteni() == kVBudove)
      index = byt && vicebytovy ? 13 : KpIndexForBuildingUse(uziti);
    else if (Umisteni() == kVHale)
      index = KpIndexForHallUse(uziti);
  } else if (Umisteni() == kVBudove) {
    // The tests run from the oldest decree to the newest, and each relies on the earlier ones
    // having failed. A flat in a building gets 7 before 173/2000 and 13 under 173/2000 itself, and
    // from then until 640/2004 the index of its use. From 640/2004 until 364/2010 it gets 13 again
    // if the use is coded 1950 or 2150 and the building is unfinished.
    if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
      index = 7;
    else if (IsDecreeEarlierThan(CurrentSection(), kDecree640of2004))
      index = IsCurrentDecree(CurrentSection(), kDecree173of2000) && byt ? 13 : KpIndexForBuildingUse(uziti);
    else if (IsDecreeEarlierThan(CurrentSection(), kDecree364of2010))
      index = byt && vicebytovy && cbNedokoncena->isChecked() ? 13 : KpIndexForBuildingUse(uziti);
    else
      index = KpIndexForBuildingUse(uziti);
  } else if (Umisteni() == kVHale) {
    // A hall follows the same steps up to 173/2000; after that its use alone decides.
    if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
      index = 7;
    else
      index = IsCurrentDecree(CurrentSection(), kDecree173of2000) && byt ? 13 : KpIndexForHallUse(uziti);
  }
  KpBox->NastavKp(index);
}

void TByt::DoplnKiList(int AIndex) {
  // Refills the Ki list in one of two ways. Under a principles regime the entries depend on the
  // use and the automatic Ki of the box is switched off; under a decree the list serves the family
  // house.
  if (IsPrinciplesRegimeInForce(CurrentSection())) {
    KiBox->VypnoutAutomatiku = true;
    const QSignalBlocker blocker(cbKiList);
    cbKiList->clear();
    // The building's list of the regimes, with the hall's own entries.
    QStringList zaznamy;
    if (Umisteni() == kVBudove)
      zaznamy = KiClassificationEntries(CurrentSection().Vyhlaska, AIndex);
    else if (Umisteni() == kVHale && AIndex == 3 &&
             (CurrentSection().Vyhlaska == kPrinciples30Jan2009 || CurrentSection().Vyhlaska == kPrinciples1Jan2010))
      zaznamy = {CurrentSection().Vyhlaska == kPrinciples30Jan2009
                     ? QStringLiteral("2.065 | Historické nebo kulturní památky")
                     : QStringLiteral("2.091 | Historické nebo kulturní památky"),
                 CurrentSection().Vyhlaska == kPrinciples30Jan2009
                     ? QStringLiteral("2.095 | Budovy nebytové ostatní, jinde neuvedené")
                     : QStringLiteral("2.121 | Budovy nebytové ostatní, jinde neuvedené")};
    else if (Umisteni() == kVHale && AIndex == 8 && CurrentSection().Vyhlaska == kPrinciples1Jan2010)
      zaznamy = {QStringLiteral("2.167 | Garáže"), QStringLiteral("2.163 | Budovy pro obchod, prodejny")};
    cbKiList->addItems(zaznamy);
    // Adding entries to an empty list selects the first one. Clearing the selection leaves the
    // classification to the user.
    cbKiList->setCurrentIndex(-1);
    // A hall has entries for just a few uses and regimes, so an empty list is common and is hidden
    // with its button.
    cbKiList->setVisible(CurrentSection().Vyhlaska >= kPrinciples30Jan2009 && cbKiList->count() > 0);
  } else {
    KiBox->VypnoutAutomatiku = false;
    cbKiList->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree3of2008) && Umisteni() == kVRodinnemDome);
    VyberKiRodinnehoDomu(*KiBox);
  }
  // The edit gives up width when the list button stands beside it. isVisibleTo asks whether the
  // list would show once the box does; isVisible would say no as long as the window itself is
  // still hidden.
  edKi->setFixedWidth(cbKiList->isVisibleTo(KiBox) ? 58 : 75);
}

void TByt::KontrolaVicebytove() {
  // The notice belongs to decree 540/2002 alone and to flats in buildings coded 1950 or 2150. It
  // changes no value, and it stays silent during loading so that opening an item does not raise a
  // message.
  if (ItemWindowLoading || !IsCurrentDecree(CurrentSection(), kDecree540of2002) || cbTyp->currentIndex() != 0 ||
      !IsBuildingCode1950Or2150(KodUzitiPresne()))
    return;
  ShowMessageDlg(QStringLiteral("\rByty ve vícebytových domech se oceňují podle §") +
                     GetParagraphNumber(CurrentSection(), kFlatByComparisonKind),
                 mtInformation, MsgButtons({mbOK}));
}

void TByt::NastavGarazASklep() {
  // Sets the visibility of the two boxes and the wording of the garage box; their ticks are left
  // as they are.
  if (IsPrinciplesRegimeInForce(CurrentSection())) {
    cbGaraz->setVisible(false);
    cbSklep->setVisible(false);
    return;
  }
  const int umisteni = Umisteni();
  cbGaraz->setText(umisteni < kVRodinnemDome ? QStringLiteral("garážové stání") : QStringLiteral("garáž"));
  const bool nebytovy = cbTyp->currentIndex() == 1;
  const bool vicebytovy = IsBuildingCode1950Or2150(KodUzitiPresne());
  const bool od441 = IsDecreeAtLeast(CurrentSection(), kDecree441of2013);
  // Both boxes are for non-residential units. In a building coded 1950 or 2150 the garage box
  // shows after 640/2004 and the cellar box from 441/2013, so under 3/2008 there is a garage box
  // and no cellar box. In a family house the garage box shows from 441/2013.
  cbGaraz->setVisible(
      (IsDecreeLaterThan(CurrentSection(), kDecree640of2004) && nebytovy && umisteni == kVBudove && vicebytovy) ||
      (od441 && nebytovy && umisteni == kVRodinnemDome));
  cbSklep->setVisible(od441 && nebytovy && umisteni == kVBudove && vicebytovy);
}

void TByt::cbGarazSklepClick(QCheckBox *Sender) {
  // A unit can be a garage or a cellar but not both, so ticking one clears the other. Unlike radio
  // buttons, both may stay empty. The blocker keeps the clearing from raising signals of its own.
  QCheckBox *druhy = Sender == cbGaraz ? cbSklep : cbGaraz;
  if (Sender->isChecked() && druhy->isChecked()) {
    const QSignalBlocker blocker(druhy);
    druhy->setChecked(false);
  }
}

// ---------------------------------------------------------------- choices

void TByt::NastavRadek26(int AId) {
  // Writes AId into the row of element 26 in both tables. The search ignores the sign, so the row
  // is found again whether it last held 26 or -26, which lets the placement switch back and forth.
  for (TStringGridV *grid : {FormularK4->Tabulka->sgTabulka, FormularAnalytika->Tabulka->sgTabulka})
    for (int r = 1; r < grid->RowCount(); ++r)
      if (std::lround(std::fabs(grid->Values(TFormularK4::kSloupecNazev, r))) == kPocetKonstrukci) {
        grid->SetValues(TFormularK4::kSloupecNazev, r, AId);
        break;
      }
}

void TByt::NastavKonstrukceUmisteni() {
  TObjemy30 podily{};
  QStringList nazvy;
  // In each branch the names are filled before the shares are read, so a missing share table is
  // thrown when the names are already complete.
  try {
    if (Umisteni() == kVHale) {
      FillHallElementNames(nazvy);
      GetHallElementShares(KodUziti(), podily, CurrentSection());
    } else if (Umisteni() == kVRodinnemDome) {
      nazvy = Nazvy(kFamilyHouseElementNames);
      GetFamilyHouseElementShares(0, podily, CurrentSection());
    } else {
      nazvy = Nazvy(kBuildingElementNames);
      GetBuildingElementShares(KodUziti(), podily, CurrentSection());
    }
  } catch (const EMissingShareTable &) {
    // The names change all the same; the store below names the table.
    podily.fill(0);
  }
  FormularK4->NastavKonstrukce(nazvy, TFormularK4::PrevedObjemy(podily));
}

void TByt::cbUmisteniChanged(int Puvodni) {
  const int umisteni = Umisteni();
  if (IsPrinciplesRegimeInForce(CurrentSection()) && umisteni == kVRodinnemDome) {
    // The principles regimes know no unit in a family house, so the choice falls back to the hall.
    // It is set silently to keep this handler from being entered again.
    SetComboIndexSilently(*cbUmisteni, kVHale);
    return;
  }
  const bool pred617 = IsDecreeEarlierThan(CurrentSection(), kDecree617of2006);
  bool prepocet = false;
  // Before 617/2006 a family house is refused with a message. The placement returns to the
  // previous one, or to the building when there was none or it was itself the house.
  if (umisteni == kVRodinnemDome && pred617) {
    SetComboIndexSilently(*cbUmisteni, Puvodni >= 0 && Puvodni != kVRodinnemDome ? Puvodni : kVBudove);
    ShowMessageDlg(QStringLiteral("\r") + FlatInFamilyHouseRejectedText(CurrentSection(), kFlatKind), mtWarning,
                   MsgButtons({mbOK}));
  } else if (umisteni != Puvodni || Puvodni < 0) {
    // Clearing and refilling would otherwise report changes of use and structure while the lists
    // and the tables still disagree.
    const QSignalBlocker b1(cbUziti);
    const QSignalBlocker b2(cbKonstrukce);
    cbUziti->clear();
    if (umisteni == kVRodinnemDome) {
      laUziti->setText(QStringLiteral("Stavba"));
      FillFamilyHouseTypeItems(*cbUziti);
      FillFamilyHouseStructureItems(*cbKonstrukce);
      FormularIndexy->NastavHlavniStavbu(IsPopulationOver2000() ? 1 : 0, IsMainBuildingKindKnown(0));
    } else {
      laUziti->setText(QStringLiteral("Účel užití"));
      if (umisteni == kVHale) {
        FillHallTypeItems(*cbUziti);
        FillHallStructureItems(*cbKonstrukce);
      } else {
        FillBuildingTypeItems(*cbUziti);
        FillBuildingStructureItems(*cbKonstrukce);
      }
      SetComboIndexSilently(*cbUziti, cbUziti->count() > 0 ? 0 : -1);
      FormularIndexy->NastavHlavniStavbu(3);
    }
    // From here on the new selection is read, so the lists must be complete. NastavRadek26 has to
    // follow NastavKonstrukceUmisteni, which replaces the rows whose id it adjusts: -26 for a
    // hall, 26 otherwise.
    NastavKonstrukceUmisteni();
    NastavRadek26(umisteni == kVHale ? -kPocetKonstrukci : kPocetKonstrukci);
    NastavKiUziti();
    NastavKp();
    prepocet = true;
  }
  ViditelnostStranekPoZmene();
  NastavGarazASklep();
  DoplnKiList(cbUziti->currentIndex());
  PageControl1Change();
  // Last: a share table the program lacks stops here with the window whole.
  if (prepocet)
    UlozAPrepocti();
}

void TByt::ViditelnostStranekPoZmene() {
  const bool rd = Umisteni() == kVRodinnemDome;
  // Under a principles regime or a decree before 617/2006 a family house has no construction
  // table, so its pages and commands go away. Otherwise the pages stay for every placement and
  // only the house's own choices come and go.
  if (IsPrinciplesRegimeInForce(CurrentSection()) || IsDecreeEarlierThan(CurrentSection(), kDecree617of2006)) {
    PageControl1->setTabVisible(kStrankaK4, !rd);
    PageControl1->setTabVisible(kStrankaPopisK4, !rd);
    if (cbAnalytika->isChecked())
      PageControl1->setTabVisible(kStrankaAnalytika, !rd);
    mePrepocet->setVisible(!rd);
  } else {
    PageControl1->setTabVisible(kStrankaK4, true);
    PageControl1->setTabVisible(kStrankaPopisK4, true);
    PageControl1->setTabVisible(kStrankaAnalytika, cbAnalytika->isChecked());
    mePrepocet->setVisible(true);
    const bool radovy = rd && IsDecreeEarlierThan(CurrentSection(), kDecree3of2008);
    laRadovy->setVisible(radovy);
    cbRadovy->setVisible(radovy);
    for (QWidget *w : std::initializer_list<QWidget *>{laStrecha, cbStrecha, laPodkrovi, cbPodkrovi})
      w->setVisible(rd);
    for (QWidget *w : std::initializer_list<QWidget *>{laUziti, cbUziti, laKonstrukce, cbKonstrukce})
      w->setVisible(true);
  }
  // Splitting and cancelling follow the recalculation command, so the rule above has to be kept in
  // one place.
  meRozdelit->setVisible(mePrepocet->isVisible());
  meZrusit->setVisible(mePrepocet->isVisible());
}

void TByt::cbUzitiChanged() {
  const int umisteni = Umisteni();
  // In a building or hall the use decides Kp, Ki and the main building kind. A family house needs
  // none of this, because its Kp index and Ki code are fixed.
  if (umisteni == kVBudove) {
    KontrolaVicebytove();
    NastavKp();
    NastavKiUziti();
    const int druh = MainBuildingKindForBuildingUse(KodUziti());
    FormularIndexy->NastavHlavniStavbu(druh, IsMainBuildingKindKnown(druh));
  } else if (umisteni == kVHale) {
    NastavKp();
    NastavKiUziti();
    FormularIndexy->NastavHlavniStavbu(MainBuildingKindForHallUse(KodUziti()));
  }
  NastavGarazASklep();
  const bool doma = umisteni == kVRodinnemDome;
  // The regimes' Ki classifications depend on the use: a list left from the
  // previous use would offer the wrong ones.
  if (IsPrinciplesRegimeInForce(CurrentSection()) || !(doma && IsDecreeLaterThan(CurrentSection(), kDecree640of2004)))
    DoplnKiList(cbUziti->currentIndex());
  // A changed type of family house is stored and recomputed where the house has a construction
  // table, that is after 640/2004 and outside the principles regimes. In a building or hall it
  // happens under any decree.
  if (!doma || (!IsPrinciplesRegimeInForce(CurrentSection()) && IsDecreeLaterThan(CurrentSection(), kDecree640of2004)))
    UlozAPrepocti();
}

void TByt::cbTypChanged() {
  // The unit type enters Kp, the notice and the garage and cellar boxes. Ki is looked up without
  // it and needs no refresh.
  KontrolaVicebytove();
  NastavKp();
  NastavGarazASklep();
}

// An attic can be chosen with the first roof entry only.
void TByt::cbStrechaChange() { cbPodkrovi->setEnabled(cbStrecha->currentIndex() == 0); }

void TByt::cbKonstrukceChange() {
  if (Umisteni() != kVRodinnemDome)
    return;
  // The second roof entry allows no attic, so the attic returns to its first entry.
  if (cbStrecha->currentIndex() == 1)
    SetComboIndexSilently(*cbPodkrovi, 0);
  // Before 127/1999 the fourth structure cannot have the second roof. With both selected, the
  // attic is first reset to entry 0, then the roof to entry 0, and the call below enables the
  // attic again. That call must come last, as the silent change of the roof does not run it.
  if (cbStrecha->currentIndex() == 1 && cbKonstrukce->currentIndex() == 3 &&
      IsDecreeEarlierThan(CurrentSection(), kDecree127of1999))
    SetComboIndexSilently(*cbStrecha, 0);
  cbStrechaChange();
  UlozAPrepocti();
}

void TByt::cbAnalytikaClick(QObject *Sender) {
  // Despite its name this is also true for a family house after 640/2004 outside the principles
  // regimes. Where it is false the ticks remain, but the tables are told that both are off.
  const bool mimoRd = Umisteni() != kVRodinnemDome || (!IsPrinciplesRegimeInForce(CurrentSection()) &&
                                                       IsDecreeLaterThan(CurrentSection(), kDecree640of2004));
  Tabulky().NastavAnalytiku(cbAnalytika->isChecked() && mimoRd, cbNedokoncena->isChecked() && mimoRd);
  // Only a real click that switches the analytic method on stores the item. The calls with a null
  // sender, from FormCreate and cbNedokoncenaClick, just set up the tables.
  if (cbAnalytika->isChecked() && Sender && !ItemWindowLoading)
    UlozAPrepocti();
}

void TByt::cbNedokoncenaClick() {
  // Kp is refreshed as well, because from 640/2004 until 364/2010 NastavKp takes the unfinished
  // state into account.
  cbAnalytikaClick(nullptr);
  NastavKp();
}

void TByt::cbZakladyClick() {
  if (cbZaklady->isChecked() && IsDecreeAtLeast(CurrentSection(), kDecree617of2006))
    WarnMissingFoundationsSetting();
}

void TByt::cbRadonClick() { UpozorniRadon(*cbRadon); }

void TByt::UlozAPrepocti() {
  FChybejiciPodily.UlozAPrepocti(*this);
  // Colouring follows the recompute, so that it goes by the rows as they stand afterwards.
  ObarviKonstrukce();
}

void TByt::NaplnSeznamyUmisteni() {
  // Fills the lists for the current placement and nothing more: no coefficients, no shares and no
  // store, in contrast to cbUmisteniChanged. Without a placement the lists keep their content.
  const QSignalBlocker b1(cbUziti);
  const QSignalBlocker b2(cbKonstrukce);
  switch (Umisteni()) {
  case kVBudove:
    FillBuildingTypeItems(*cbUziti);
    FillBuildingStructureItems(*cbKonstrukce);
    break;
  case kVHale:
    FillHallTypeItems(*cbUziti);
    FillHallStructureItems(*cbKonstrukce);
    break;
  case kVRodinnemDome:
    // Also where the decree offers no flat in a house: the building's lists
    // would give the stored house type another meaning, and the next store
    // would write it over.
    FillFamilyHouseTypeItems(*cbUziti);
    FillFamilyHouseStructureItems(*cbKonstrukce);
    break;
  default:
    break;
  }
  laUziti->setText(Umisteni() == kVRodinnemDome ? QStringLiteral("Stavba") : QStringLiteral("Účel užití"));
}

// ---------------------------------------------------------------- pages and tables

void TByt::PageControl1Change() {
  // Nothing here depends on a page having changed. It brings commands, colours and the surplus
  // panel in line with the current rows, which is why creation, activation, loading and a change
  // of placement call it too.
  PovolPrikazyKonstrukci();
  ObarviKonstrukce();
  UmistiPanelPrebyvajicich();
}

void TByt::ViditelnostK4PoNacteni() {
  PageControl1Change();
  if (!IsPrinciplesRegimeInForce(CurrentSection())) {
    // The decrees follow the same rule as in ZmenaVyhlasky, evaluated again for the loaded
    // placement: under 540/2002 a unit in a building gives true and one in a family house false.
    const bool k4 = IsDecreeLaterThan(CurrentSection(), kDecree640of2004) ||
                    (IsDecreeLaterThan(CurrentSection(), kDecree295of1995) && Umisteni() < kVRodinnemDome);
    PageControl1->setTabVisible(kStrankaPopisK4, k4);
    mePrepocet->setVisible(k4);
  } else {
    mePrepocet->setVisible(false);
  }
  meRozdelit->setVisible(mePrepocet->isVisible());
  meZrusit->setVisible(mePrepocet->isVisible());
}

void TByt::ObarviKonstrukce() {
  // Without a placement the building's rules apply, so the index passed on is at least 0.
  const TConstructionCodes podleBytu = GetMeasureRuleCodes(CurrentSection(), std::max(0, Umisteni()));
  QCheckBox *const boxy[] = {cbPPK1, cbPPK2, cbPPK3, cbPPK4};
  for (TStringGridV *grid : {FormularK4->Tabulka->sgTabulka, FormularAnalytika->Tabulka->sgTabulka}) {
    grid->SetCells(TFormularK4::kSloupecNazev, 0,
                   QStringLiteral("Konstrukce (zelené položky\r\nse hodnotí podle vybavení\r\nbytu, "
                                  "červené podle stavby !)"));
    for (int r = 1; r < grid->RowCount(); ++r) {
      // The name column holds the element's id as a number. A positive id is green when it is in
      // the set rated by the flat and red otherwise; the size check comes first so that an id
      // beyond the set is not tested. Ids -27 to -30 are the surplus constructions with a box
      // each: -28 gives 28 - 27 = 1, so cbPPK2 decides, and a tick means red. Other ids, such as
      // the hall's -26, stay green.
      const long id = std::lround(grid->Values(TFormularK4::kSloupecNazev, r));
      TColor barva = kZelena;
      if (id >= 1)
        barva = id < long(podleBytu.size()) && podleBytu.test(std::size_t(id)) ? kZelena : kCervena;
      else if (id <= -kPrvniPrebyvajici && id >= -kPrvniPrebyvajici - 3)
        barva = Zaskrtnuto(boxy[-id - kPrvniPrebyvajici]) ? kCervena : kZelena;
      grid->SetBarvaPisma(TFormularK4::kSloupecNazev, r, barva);
    }
  }
}

void TByt::UmistiPanelPrebyvajicich() {
  // The panel with the boxes is shown when the K4 table has a row with id -27, the first surplus
  // construction; the search stops at the first hit.
  const TStringGridV *grid = FormularK4->Tabulka->sgTabulka;
  bool ma = false;
  for (int r = 1; r < grid->RowCount() && !ma; ++r)
    ma = std::lround(grid->Values(TFormularK4::kSloupecNazev, r)) == -kPrvniPrebyvajici;
  paPrebyvajiciK4->setVisible(ma);
}

// ---------------------------------------------------------------- providers, menu, buttons

void TByt::ZjistiPopisStandardu(int AKonstrukce, QString &APopis) const {
  switch (Umisteni()) {
  case kVHale:
    HallElementStandardText(AKonstrukce, TypeLetterOfUse(cbUziti->currentText()), APopis);
    break;
  case kVRodinnemDome: {
    // The house texts are numbered by structure in steps of four, and types from 2 up are shifted
    // down by 2. Structure 1 with type 3 gives 4 + 1 = 5, the same as with type 1.
    const int typ = cbUziti->currentIndex();
    FamilyHouseElementStandardText(AKonstrukce, 4 * cbKonstrukce->currentIndex() + (typ >= 2 ? typ - 2 : typ), APopis);
    break;
  }
  default:
    BuildingElementStandardText(AKonstrukce, TypeLetterOfUse(cbUziti->currentText()), APopis);
    break;
  }
}

void TByt::ZjistiZivotnostKonstrukce(int AKonstrukce, int &AMinZiv, int &AMaxZiv) const {
  // The decree's lifetime arrives as a text and is split into its two limits. For buildings and
  // halls one lookup serves both, with a flag that is true for a hall.
  QString rozpeti;
  if (Umisteni() < kVRodinnemDome)
    BuildingElementLifetimeText(AKonstrukce, Umisteni() == kVHale, rozpeti);
  else
    FamilyHouseElementLifetimeText(AKonstrukce, rozpeti);
  SplitLifetimeRange(rozpeti, AMinZiv, AMaxZiv);
}

void TByt::meRozdelitClick() {
  TOknoKonstrukci::meRozdelitClick();
  // Splitting changes the rows, so their colours have to be assigned again.
  ObarviKonstrukce();
}

void TByt::btPolohaClick() { PickLocationCoefficientK5(edPoloha, true); }

void TByt::btTechZarizeniClick() { ZobrazTechnologii(*this); }

void TByt::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  // Runs after the base class has activated the window, so that the commands and colours fit this
  // item and its current page.
  PageControl1Change();
}
