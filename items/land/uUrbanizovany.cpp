/*
 * Builds and runs the windows of two guideline plots, where the second derives from the first and
 * adds the choice of a paragraph. The constructors create the controls, and FormCreate later fills
 * them from the current section and sets up the coefficients. The check box of an undeveloped plot
 * and the kind held by the coefficients' table together decide which missing values the strip
 * above them names. Both windows describe their stored fields through one shared list, so a change
 * to that list affects the storage of both.
 */
#include "items/land/uUrbanizovany.h"

#include "decree/annex/uOstatniPozemky.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/uPasmaKomunikaci.h"
#include "decree/uSloupcePasem.h"
#include "items/frames/frChybejiciData.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "items/framework/uPoleTabulkyPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleTabulkyPozemku.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using L = TUrbanizovanyRozvrzeni;

// The fields that both plot windows keep alike, in the order of their load.
template <class W> std::vector<TFieldRef> SpolecnaPole(TDescriptorBuilder<W> &d) {
  // Both MakeDescriptor methods address this list by index, from 0 for the grid to 6 for the check
  // box. Adding, removing or moving an entry means changing both LoadOrder calls. The entries of a
  // braced list are evaluated in order, so the fields are also added to the builder in the order
  // written here.
  return {
      TabulkaField<W>(d, L::Pozemky, Clen<W>(&TUrbanizovany::TabStav)),
      KoeficientyField<W>(d, Clen<W>(&TUrbanizovany::Koeficienty)),
      d.TextNumber(L::Podil, Clen<W>(&TUrbanizovany::edPodil)),
      d.TextNumber(L::VymeraCelku, Clen<W>(&TUrbanizovany::edJFC)),
      DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                          Clen<W>(&TOknoPolozkyOceneni::PopisPolozky)),
      DescriptionField<W>(d, TPopisRozvrzeni::PopisPasma, TPopisRozvrzeni::PopisPasmaFotografie,
                          Clen<W>(&TUrbanizovany::PopisPasma)),
      // Set last: its state was already passed to the coefficients.
      d.Checked(L::Nezastaveny, Clen<W>(&TUrbanizovany::cbNezastaveny)),
  };
}

} // namespace

// The second argument is the width of the description column, which the derived window sets
// smaller.
TUrbanizovany::TUrbanizovany(QWidget *parent) : TUrbanizovany(QStringLiteral("Urbanizovaný pozemek"), 462, parent) {}

TUrbanizovany::TUrbanizovany(const QString &Titulek, int Sirka, QWidget *parent)
    : TOknoPolozkyOceneni(Titulek, parent) {
  setObjectName(QStringLiteral("Urbanizovany"));
  resize(632, 560);
  // The data page takes the window's title, so both windows name their first page after their own
  // kind of plot.
  PageControl1->setTabText(PageControl1->indexOf(tsData), Titulek);

  gbPozemek = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laZC = new QLabel(QStringLiteral("Základní cena urban. pozemků"));
  edZC = Vytvor<TEditV>("edZC");
  // The price belongs to the section and is displayed here; it changes through the button's
  // dialog, not by typing.
  edZC->setReadOnly(true);
  edZC->setMaximumWidth(110);
  laZC2 = new QLabel(QStringLiteral("Kč/m2"));
  btZCStavebniho = Vytvor<QPushButton>("btZCStavebniho", QStringLiteral("ZC urbanizovaných pozemků"));
  TRadkyFormulare nazev(gbPozemek);
  nazev.Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}});
  // The grid is kept so that the derived window can put its own controls into it later.
  FMrizkaNazvu = nazev.Mrizka();
  // Row 1 belongs to the paragraph of an other plot.
  nazev.Radek({});
  nazev.Radek(laZC, {edZC, laZC2, btZCStavebniho});
  FMrizkaNazvu->setColumnStretch(4, 1);

  gbPozemek2 = new QGroupBox;
  laPodil = new QLabel(QStringLiteral("Vlastnický podíl"));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(110);
  laJFC =
      new QLabel(QStringLiteral("Součet výměr všech nabývaných urbanizovaných pozemků ve funkčním celku se stavbou"));
  laJFC->setWordWrap(true);
  edJFC = Vytvor<TEditV>("edJFC");
  edJFC->setMaximumWidth(110);
  laJFC2 = new QLabel(QStringLiteral("m2"));
  TRadkyFormulare(gbPozemek2)
      .Radek(laPodil, {{edPodil, 1, Qt::AlignLeft}})
      .Radek(laJFC, {edJFC, laJFC2})
      .Mrizka()
      ->setColumnStretch(0, 1);

  paTabulka = new QWidget;
  auto *tabulka = new QVBoxLayout(paTabulka);
  tabulka->setContentsMargins(0, 0, 0, 0);
  TabStav = Vytvor<TTabulka>("TabStav", paTabulka);
  tabulka->addWidget(TabStav);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(gbPozemek);
  stranka->addWidget(gbPozemek2);
  stranka->addWidget(paTabulka, 1);

  TStringGridV *grid = TabStav->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  grid->SetRowCount(200);
  grid->SetRowHeights(0, 34);
  const char *hlavicky[] = {"Pol.\nčíslo", "Popis", "Výměra pozemku\n[m2]"};
  // Description and area share 563 pixels: a width of 462 leaves 101 for the area, and 393 leaves
  // 170.
  const int sirky[] = {40, Sirka, 563 - Sirka};
  for (int c = 0; c < L::kPocetSloupcu; ++c) {
    grid->SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
    grid->SetColWidths(c, sirky[c]);
  }
  // The area is both the control column and the summed one.
  TabStav->Kontrolni = L::kSloupecVymera;
  TabStav->SetSloupecCelkem(L::kSloupecVymera);
  TabStav->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);

  tsKoeficienty = PridejStranku("tsKoeficienty", QStringLiteral("Koeficienty"));
  Koeficienty = Vytvor<TTabulkaPorovnavaci>("Koeficienty");
  cbNezastaveny = Vytvor<QCheckBox>("cbNezastaveny", QString::fromUtf8(kNezastavenyPozemek));
  // The caption is long: a label beside the box wraps it.
  cbNezastaveny->setText(QString());
  auto *nezastaveny = new QLabel(QString::fromUtf8(kNezastavenyPozemek));
  nezastaveny->setWordWrap(true);
  nezastaveny->setBuddy(cbNezastaveny);
  auto *radekBoxu = new QHBoxLayout;
  radekBoxu->addWidget(cbNezastaveny, 0, Qt::AlignTop);
  radekBoxu->addWidget(nezastaveny, 1);
  auto *koeficienty = new QVBoxLayout(tsKoeficienty);
  ChybejiciHodnoty = Vytvor<TChybejiciData>("ChybejiciHodnoty");
  koeficienty->addWidget(ChybejiciHodnoty);
  koeficienty->addWidget(Koeficienty, 1);
  koeficienty->addLayout(radekBoxu);

  tsPopisKoeficientu = PridejStranku("tsPopisKoeficientu", QStringLiteral("Popis koeficientů"));
  PopisPasma = PridejPopis(tsPopisKoeficientu, "PopisPasma");

  connect(btZCStavebniho, &QPushButton::clicked, this, Akce([this] { btZCStavebnihoClick(); }));
  // The clicked signal comes from the user's click and not from setChecked, so loading a stored
  // state does not run the handler.
  connect(cbNezastaveny, &QCheckBox::clicked, this, Akce([this] { cbNezastavenyClick(); }));
}

// One dialog is shared by the windows of both kinds. The returned reference is also the way to
// install it; until then the function is empty and tests as false.
std::function<bool()> &TUrbanizovany::DialogZCStavebniho() {
  static std::function<bool()> dialog;
  return dialog;
}

// Fills the controls in an order that matters: the kind is set on both descriptions before their
// use, and the coefficients get their rows before the strip of missing values is worked out from
// their TableID. Closing with ZmenaVyhlasky applies the decree to a window that is already filled.
void TUrbanizovany::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  // The cast sees the derived class because FormCreate runs on a finished object; inside the base
  // constructor it would give null for both windows.
  const int druh = qobject_cast<TUrbanizovanyJiny *>(this) ? kGuidelineOtherPlotKind : kGuidelineUrbanisedPlotKind;
  PripravPopis(druh);
  PopisPasma->idObjektu = druh;
  InitDescriptionEditor(*PopisPasma->edPopis);
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { meNazvyPasemClick(); });
  PopisPasma->edPopis->SetPopupMenu(pasma);

  SetEditNumber(edZC, 2, false, CurrentSection().ZCStavebnich);
  TabStav->PresunPrvky(1);
  SetEditNumber(edJFC, 0, true, 0);
  // The starting share 1/1 is the whole plot.
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  Koeficienty->Init(GuidelineLocationIndexRows(0, false));
  NastavOnChangeHlavniStavbyUrb(Koeficienty);
  Koeficienty->InitTableID = -1;
  ZmenaKoeficientu();
  ZmenaVyhlasky();
}

void TUrbanizovany::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  // Tested at each activation, so a dialog installed after the window was created still gets its
  // button.
  btZCStavebniho->setVisible(bool(DialogZCStavebniho()));
}

void TUrbanizovany::ZmenaNastaveni() { SetEditNumber(edZC, 2, false, CurrentSection().ZCStavebnich); }

void TUrbanizovany::btZCStavebnihoClick() {
  // The first test guards the call, since calling an empty std::function throws. The price is read
  // again only when the dialog returns true.
  if (DialogZCStavebniho() && DialogZCStavebniho()())
    ZmenaNastaveni();
}

bool TUrbanizovany::NezastavenyPozemek() const { return cbNezastaveny->isChecked(); }

// Passes on the TableID already in force, so a click on the box does not itself pick another kind
// of main building.
void TUrbanizovany::cbNezastavenyClick() { UMZmenaHlavniStavbyUrb(Koeficienty->TableID); }

void TUrbanizovany::ZmenaKoeficientu() {
  // Depends on both the TableID and the box, so it has to run again after a change of either.
  ZobrazChybejiciKoeficienty(*ChybejiciHodnoty, Koeficienty->TableID, cbNezastaveny->isChecked());
}

void TUrbanizovany::meNazvyPasemClick() {
  // The text travels through the clipboard, replacing what was there: the caption of the
  // coefficients' page, a line break and the table's Znaky. The paste puts it at the cursor or
  // over the selection.
  QApplication::clipboard()->setText(PageControl1->tabText(PageControl1->indexOf(tsKoeficienty)) +
                                     QStringLiteral("\r\n") + Koeficienty->Znaky);
  PopisPasma->edPopis->paste();
}

// The name is loaded first, followed by the shared fields in the order of their list; the check
// box must stay at the end.
TItemDescriptor TUrbanizovany::MakeDescriptor() {
  TDescriptorBuilder<TUrbanizovany> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TUrbanizovany::edNazev, {.CopyName = true});
  const std::vector<TFieldRef> pole = SpolecnaPole(d);
  d.LoadOrder({nazev, pole[0], pole[1], pole[2], pole[3], pole[4], pole[5], pole[6]});
  return d.ItemOfClass();
}

TUrbanizovanyJiny::TUrbanizovanyJiny(QWidget *parent) : TUrbanizovany(QStringLiteral("Jiný pozemek"), 393, parent) {
  setObjectName(QStringLiteral("UrbanizovanyJiny"));
  laOdstavec = new QLabel(QStringLiteral("Ocenit podle"));
  cbOdstavec = Vytvor<TComboBoxV>("cbOdstavec");
  btOdstavce = IkonoveTlacitko(this, QStyle::SP_FileDialogDetailedView);
  btOdstavce->setToolTip(QStringLiteral("Jiný pozemek"));
  // Uses row 1, which the base constructor left empty: the label in column 0, the combo across
  // columns 1 and 2, the button in column 3.
  FMrizkaNazvu->addWidget(laOdstavec, 1, 0);
  FMrizkaNazvu->addWidget(cbOdstavec, 1, 1, 1, 2);
  FMrizkaNazvu->addWidget(btOdstavce, 1, 3);
  connect(btOdstavce, &QToolButton::clicked, this, Akce([this] { btOdstavceClick(); }));
}

// The combo gets its lines and a first choice before the base method runs, because that method
// ends by calling ZmenaKoeficientu and ZmenaVyhlasky, which may expect a filled window. The silent
// selection raises no change while the window is still being set up.
void TUrbanizovanyJiny::FormCreate() {
  cbOdstavec->AddObject(QStringLiteral("odst. a)"), 0);
  cbOdstavec->AddObject(QStringLiteral("odst. b)"), 1);
  SetComboIndexSilently(*cbOdstavec, 0);
  TUrbanizovany::FormCreate();
}

// Shows the paragraphs for reading. The two indexes are there because the call needs variables;
// nothing is taken from them afterwards, so the combo keeps its choice.
void TUrbanizovanyJiny::btOdstavceClick() {
  TPoleUpravy radky;
  BuildGuidelineOtherLandParagraphRows(radky);
  int radek = -1;
  int koef = -1;
  ZobrazOknoUprav(radky, nullptr, radek, koef, zuZadne, QStringLiteral("Jiný pozemek"), false);
}

TItemDescriptor TUrbanizovanyJiny::MakeDescriptor() {
  using J = TUrbanizovanyJinyRozvrzeni;
  TDescriptorBuilder<TUrbanizovanyJiny> d;
  // The field belongs to the base class, while the builder works with the derived one; Clen
  // bridges the two.
  const TFieldRef nazev = d.Text(J::Nazev, Clen<TUrbanizovanyJiny>(&TUrbanizovany::edNazev), {.CopyName = true});
  const TFieldRef odstavec = OdstavecPozemku<TUrbanizovanyJiny>(
      d, J::Odstavec, &TUrbanizovanyJiny::cbOdstavec, &TUrbanizovanyJiny::NeplatnyOdstavec,
      [](TUrbanizovanyJiny &w) { descriptor_detail::SampleCombo(*w.cbOdstavec); });
  const std::vector<TFieldRef> pole = SpolecnaPole(d);
  // The paragraph comes right after the name and the shared fields keep their order, with the
  // check box last as in the base window.
  d.LoadOrder({nazev, odstavec, pole[0], pole[1], pole[2], pole[3], pole[4], pole[5], pole[6]});
  return d.ItemOfClass();
}
