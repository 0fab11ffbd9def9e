/*
 * Adapts the small-building window to ancillary buildings: it supplies the lists, element names,
 * shares and standard texts the base asks for, and decides how K4 is entered. The construction and
 * roof choices are joined into one variant number, which selects the standard texts and the
 * equipment rows. ZmenaVyhlasky switches fields and pages by decree and then hands over to the
 * base; before 540/2002 K4 is typed by hand and checked by edVybaveniExit, later the edit is
 * read-only. The protected constructor lets a derived window reuse all this with its own caption
 * and kind.
 */
#include "items/buildings/uVedlejsi.h"

#include "decree/annex/uStandardniVybaveni.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKpBox.h"
#include "items/frames/uKonstrukceTabulka.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uSeznamyWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The width the K4 edit and its button share, or that of the edit alone when the button is hidden.
constexpr int kSirkaK4 = 80;

} // namespace

// The information panel is created in this constructor and not in the protected one, so it stays
// null in a window derived through the latter. ZmenaVyhlasky relies on that null.
TVedlejsi::TVedlejsi(QWidget *parent) : TVedlejsi({"Vedlejší stavba", kOutbuildingKind}, parent) {
  setObjectName(QStringLiteral("Vedlejsi"));
  ipSoucastiCenyPorovnavaci = new TInfoPanel(gbKoeficienty);
  ipSoucastiCenyPorovnavaci->setObjectName(QStringLiteral("ipSoucastiCenyPorovnavaci"));
  ipSoucastiCenyPorovnavaci->SetInfoType(itInformation);
  ipSoucastiCenyPorovnavaci->SetCaption(
      QStringLiteral("Pokud je součet výměr zastavěných ploch všech vedlejších staveb tvořících příslušenství ke "
                     "stavbě oceňované porovnávacím způsobem menší nebo roven 25 m², pak jsou tyto vedlejší stavby "
                     "oceněny v\u00A0rámci porovnávacího způsobu a nákladově se samostatně neoceňují..."));
  ipSoucastiCenyPorovnavaci->setMinimumHeight(52);
  PridejRadek(gbKoeficienty, nullptr, {ipSoucastiCenyPorovnavaci});
}

TVedlejsi::TVedlejsi(const TDruh &Druh, QWidget *parent)
    : TMalaStavba({.Titulek = Druh.Titulek, .Druh = Druh.Druh, .Stupen = true}, parent) {
  tsData->setObjectName(QStringLiteral("tsStavba"));
  PridejStrankyIndexu();
  // Without focus on the button, a click on it does not take the focus from edVybaveni, so the
  // range check does not fire before the equipment is shown.
  btK4->setFocusPolicy(Qt::NoFocus);
  connect(btK4, &QToolButton::clicked, this, Akce([this] { btK4Click(); }));
  connect(edVybaveni, &QLineEdit::editingFinished, this, Akce([this] { edVybaveniExit(); }));
}

void TVedlejsi::FormCreate() {
  TMalaStavba::FormCreate();
  NastavKi(QStringLiteral("46.21.19.9"));
  KpBox->NastavKp(Kp());
  // The base implementation returns 3, so this applies unless a derived window overrides
  // HlavniStavba.
  if (HlavniStavba() == 3)
    FormularIndexy->IndexPolohy->InitTableID = -1;
  DokonciVytvoreni();
}

void TVedlejsi::VyplnSeznamy() {
  FillCellarTypeItems(*cbUziti);
  // The order of the items carries meaning: SkupinaKonstrukce groups them by index and
  // ZamykaStrechu locks the roof for index 4, the shelters.
  cbKonstrukce->clear();
  for (const char *t : {"zděná v tloušťce nad 15 cm", "dřevěná oboustranně obíjená, zdivo tloušťky do 15 cm",
                        "dřevěná jednostranně obíjená", "kovová", "přístřešky"})
    cbKonstrukce->addItem(QString::fromUtf8(t));
  VyplnPodkroviAStrechu();
}

QList<double> TVedlejsi::VychoziPodily() const {
  TObjemy16 podily{};
  GetMinorBuildingElementShares(0, false, podily, CurrentSection());
  return Podily(podily);
}

QStringList TVedlejsi::NazvyKonstrukci() const { return Nazvy(kMinorBuildingElementNames); }

// Indexes 0 and 1 are groups of their own, 2 and 3 share group 2, and 4 is group 3. Varianta
// doubles the group and adds the roof index: a metal building (3) with roof 1 gives 1 + 2 * 2 = 5.
int TVedlejsi::SkupinaKonstrukce() const {
  const int k = cbKonstrukce->currentIndex();
  return k <= 1 ? k : (k <= 3 ? 2 : 3);
}

void TVedlejsi::PopisStandardu(int AKonstrukce, QString &APopis) const {
  MinorBuildingElementStandardText(AKonstrukce, Varianta(), APopis);
}

QString TVedlejsi::TextZivotnosti(int AKonstrukce) const {
  QString rozpeti;
  MinorBuildingElementLifetimeText(AKonstrukce, rozpeti);
  return rozpeti;
}

void TVedlejsi::StandardniVybaveni(int AVarianta, TPoleUpravy &ARadky) const {
  BuildMinorBuildingStandardRows(AVarianta, ARadky);
}

// The comparison is strict, so under 325/2002 itself the answer is still false.
bool TVedlejsi::UkladatZmeny() const { return IsDecreeLaterThan(CurrentSection(), kDecree325of2002); }

void TVedlejsi::edVybaveniExit() {
  // From 540/2002 on the edit is read-only, so there is no typed value to check.
  if (!IsDecreeEarlierThan(CurrentSection(), kDecree540of2002))
    return;
  const double k4 = edVybaveni->Value;
  // Both bounds are allowed: 0.9 and 1.1 pass, 1.15 fails. The focus returns to the edit before
  // the error is raised, so the user is left at the value to correct.
  if (FloatLess(k4, 0.9) || FloatGreater(k4, 1.1)) {
    edVybaveni->setFocus(Qt::OtherFocusReason);
    RaiseK4RangeError(0.9, 1.1);
  }
}

void TVedlejsi::btK4Click() {
  TPoleUpravy radky;
  StandardniVybaveni(Varianta(), radky);
  // The call needs somewhere to put its result, but the value is not carried into edVybaveni;
  // under these decrees the user types K4.
  double hodnota = 0;
  PickAdjustment(radky, zuKoeficienty, QStringLiteral("Standardní vybavení"), hodnota);
}

// Brings the analytics page and the completion-degree fields in line with the two check boxes.
// Analytics or an unfinished building each suffice to show the page, while the degree is entered
// directly only before 338/2001.
void TVedlejsi::cbAnalytikaNedokoncenaClick(QObject *Sender) {
  const bool po173 = IsDecreeLaterThan(CurrentSection(), kDecree173of2000);
  FormularAnalytika->SetAnalytika(po173 && cbAnalytika->isChecked());
  FormularAnalytika->SetRozestavena(po173 && cbNedokoncena->isChecked());
  PageControl1->setTabVisible(kStrankaAnalytika, cbAnalytika->isChecked() || cbNedokoncena->isChecked());
  PageControl1->setTabText(kStrankaAnalytika, FormularAnalytika->TitulekZalozky());
  const bool stupen = cbNedokoncena->isChecked() && IsDecreeEarlierThan(CurrentSection(), kDecree338of2001);
  for (QWidget *w : std::initializer_list<QWidget *>{laStupen, edStupen, laProcenta})
    w->setVisible(stupen);
  // A null Sender means a call from code, which refreshes the display and stops here. The same
  // holds during loading, so that neither resets the tables nor stores the item.
  if (!cbAnalytika->isChecked() || !Sender || ItemWindowLoading)
    return;
  // A table that starts with a surplus row has lost its elements: both
  // tables start again from the kind's defaults.
  if (KonstrukceTabulky::CisloPrvku(FormularK4->Tabulka->sgTabulka->Model(), 1) < 0)
    InitKonstrukce();
  UlozAPrepocti();
}

void TVedlejsi::ZmenaVyhlasky() {
  const bool pred279 = IsDecreeEarlierThan(CurrentSection(), kDecree279of1997);
  laVybaveni->setText(pred279 ? QStringLiteral("Koeficient vybavení") : QStringLiteral("Koeficient vybavení K4"));
  PageControl1->setTabText(kStrankaPopisK4, pred279 ? QStringLiteral("Popis vybavení") : QStringLiteral("Popis K4"));
  const bool po295 = IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  laKi->setVisible(po295);
  edKi->setVisible(po295);
  // Here the panel also tells the plain ancillary building from a derived window: the position
  // coefficient is hidden under 178/1994 for the former and left alone for the latter.
  if (ipSoucastiCenyPorovnavaci) {
    const bool k5 = CurrentSection().Vyhlaska != kDecree178of1994;
    for (QWidget *w : std::initializer_list<QWidget *>{laPoloha, edPoloha, btPoloha})
      w->setVisible(k5);
  }
  cbAnalytika->setVisible(IsDecreeLaterThan(CurrentSection(), kDecree173of2000));
  PageControl1->setTabVisible(kStrankaK4, IsDecreeLaterThan(CurrentSection(), kDecree325of2002));
  const bool rucne = IsDecreeEarlierThan(CurrentSection(), kDecree540of2002);
  btK4->setVisible(rucne);
  // The button's width is taken from the edit so that both fill the same space: with a button 24
  // wide the edit gets 56 of the 80.
  edVybaveni->setFixedWidth(rucne ? kSirkaK4 - btK4->sizeHint().width() : kSirkaK4);
  edVybaveni->setReadOnly(!rucne);
  edVybaveni->setFocusPolicy(rucne ? Qt::StrongFocus : Qt::NoFocus);
  edVybaveni->setStyleSheet(rucne ? QStringLiteral("background: palette(base);")
                                  : QStringLiteral("background: palette(button);"));
  for (QAction *a : {mePrepocet, meRozdelit, meZrusit})
    a->setVisible(IsDecreeLaterThan(CurrentSection(), kDecree173of2000));
  if (ipSoucastiCenyPorovnavaci)
    ipSoucastiCenyPorovnavaci->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree456of2008));
  // The base runs last, when the captions, pages and K4 mode already match the new decree.
  TMalaStavba::ZmenaVyhlasky();
}

TItemDescriptor TVedlejsi::MakeDescriptor() { return VedlejsiDescriptor<TVedlejsi>(); }
