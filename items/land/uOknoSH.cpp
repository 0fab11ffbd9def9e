/*
 * Holds the common part of the guideline building and unit windows: the place with its
 * recommendation, the band descriptions and the plot page. A derived window creates the pages
 * first, then calls PripravPopisy and PripravPozemek to fill them, since both use widgets that are
 * null until their page is made. Combo handlers receive a Sender for a change by the user and null
 * for a load or recommendation, and that alone decides whether a question may be asked. The
 * functions at the end serve the descriptor templates of the header.
 */
#include "items/land/uOknoSH.h"

#include "items/frames/frChybejiciData.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "items/land/uUrbanizovany.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/helpers/uObceALokalityWidgets.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using L = TStavbaSHRozvrzeni;

// The position in this list is saved with the item by UlozPolohuA, so reordering or inserting
// would shift the meaning of stored indexes. Index 0 is also the fallback of DoporucPolohu.
const char *const kRegiony[] = {
    "Praha",          "Středočeský kraj",     "Jihočeský kraj",  "Plzeňský kraj", "Karlovarský kraj",  "Ústecký kraj",
    "Liberecký kraj", "Královéhradecký kraj", "Pardubický kraj", "kraj Vysočina", "Jihomoravský kraj", "Olomoucký kraj",
    "Zlínský kraj",   "Moravskoslezský kraj"};

constexpr char kOdkazNenalezen[] = "Položka, ze které se přebírají údaje o pozemku, již neexistuje !";

} // namespace

// Creates the shared fields but does not finish the layout: the group boxes have no parent yet and
// the derived window has to place them, along with ChybejiciCena.
TOknoSH::TOknoSH(const QString &Titulek, QWidget *parent) : TOknoPolozkyOceneni(Titulek, parent) {
  PageControl1->setTabText(PageControl1->indexOf(tsData), Titulek);
  GroupBox3 = new QGroupBox;
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(110);
  TRadkyFormulare(GroupBox3).Radek(QStringLiteral("Vlastnický podíl"), {{edPodil, 1, Qt::AlignLeft}});

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  cbPolohaA = Vytvor<TComboBoxV>("cbPolohaA");
  cbPolohaB = Vytvor<TComboBoxV>("cbPolohaB");
  for (const char *r : kRegiony)
    cbPolohaA->addItem(QString::fromUtf8(r));
  laBezDoporuceni = new QLabel(PlaceNotFoundNote(TPlaceFound::None, 0));
  laBezDoporuceni->setWordWrap(true);
  laBezDoporuceni->hide();
  ChybejiciCena = Vytvor<TChybejiciData>("ChybejiciCena");
  edStari = Vytvor<TEditV>("edStari");
  edStari->setMaximumWidth(110);
  cbPolohaA->OnChanged = [this](QObject *Sender) { cbPolohaAChange(Sender); };
  cbPolohaB->OnChanged = [this](QObject *Sender) { cbPolohaBChange(Sender); };
}

void TOknoSH::RadkyPolohy(TRadkyFormulare &Radky) {
  Radky.Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Radek(QStringLiteral("Poloha (oblast)"), {cbPolohaA, {cbPolohaB, 2}})
      .Radek({{laBezDoporuceni, 4}});
}

void TOknoSH::VytvorPopisPasem() {
  tsPopisPasem = PridejStranku("tsPopisPasem", QStringLiteral("Popis kvalitativních pásem"));
  PopisPasma = PridejPopis(tsPopisPasem, "PopisPasma");
}

// The page is three stacked panels, so that ViditelnostPozemku can switch whole parts: the
// reference to another item, the plot's own data, and the coefficients. Call it before
// PripravPozemek or any of the plot's handlers, which use these pointers unchecked.
void TOknoSH::VytvorPozemek(const char *Name, const QString &Titulek) {
  tsPozemek = PridejStranku(Name, Titulek);
  paPrislusenstvi = new QWidget;
  cbPouzitOdkazy = Vytvor<QCheckBox>("cbPouzitOdkazy", QStringLiteral("Údaje o pozemku převzít z položky"));
  cbFunkcniCelek = Vytvor<TComboBoxV>("cbFunkcniCelek");
  auto *prislusenstvi = new QHBoxLayout(paPrislusenstvi);
  prislusenstvi->setContentsMargins(0, 0, 0, 0);
  prislusenstvi->addWidget(cbPouzitOdkazy);
  prislusenstvi->addWidget(cbFunkcniCelek, 1);
  paPozemek = new QWidget;
  laZC = new QLabel(QStringLiteral("Základní cena urbanizovaného pozemku"));
  edZC = Vytvor<TEditV>("edZC");
  // Read-only because the price belongs to the section; it is changed through the dialog and
  // copied back by ZmenaNastaveni.
  edZC->setReadOnly(true);
  btZCStavebniho = Vytvor<QPushButton>("btZCStavebniho", QStringLiteral("ZC urbanizovaných pozemků"));
  laJFC = new QLabel(QStringLiteral("Výměra urbanizovaného pozemku ve funkčním celku se stavbou"));
  laJFC->setWordWrap(true);
  edJFC = Vytvor<TEditV>("edJFC");
  cbCenovaMapa = Vytvor<QCheckBox>("cbCenovaMapa", QStringLiteral("Urbanizovaný pozemek oceněný v cenové mapě obce"));
  edZCCenovaMapa = Vytvor<TEditV>("edZCCenovaMapa");
  for (TEditV *e : {edZC, edJFC, edZCCenovaMapa})
    e->setMaximumWidth(110);
  laZC2 = new QLabel(QStringLiteral("Kč/m2"));
  laJFC2 = new QLabel(QStringLiteral("m2"));
  TRadkyFormulare(paPozemek)
      .Radek(laZC, {edZC, laZC2, btZCStavebniho})
      .Radek(laJFC, {edJFC, laJFC2})
      .Radek({{cbCenovaMapa, 2}, edZCCenovaMapa})
      .Mrizka()
      ->setColumnStretch(0, 1);
  paKoeficienty = new QWidget;
  ChybejiciHodnoty = Vytvor<TChybejiciData>("ChybejiciHodnoty");
  Koeficienty = Vytvor<TTabulkaPorovnavaci>("Koeficienty");
  cbNezastaveny = Vytvor<QCheckBox>("cbNezastaveny");
  auto *nezastaveny = new QLabel(QString::fromUtf8(kNezastavenyPozemek));
  nezastaveny->setWordWrap(true);
  auto *radekBoxu = new QHBoxLayout;
  radekBoxu->addWidget(cbNezastaveny, 0, Qt::AlignTop);
  radekBoxu->addWidget(nezastaveny, 1);
  auto *koeficienty = new QVBoxLayout(paKoeficienty);
  koeficienty->setContentsMargins(0, 0, 0, 0);
  koeficienty->addWidget(ChybejiciHodnoty);
  koeficienty->addWidget(Koeficienty, 1);
  koeficienty->addLayout(radekBoxu);
  auto *pozemek = new QVBoxLayout(tsPozemek);
  pozemek->addWidget(paPrislusenstvi);
  pozemek->addWidget(paPozemek);
  // Without the coefficients the fields stay at the top.
  pozemek->addWidget(paKoeficienty, 100);
  pozemek->addStretch(1);

  cbFunkcniCelek->OnChanged = [this](QObject *) { cbFunkcniCelekChange(); };
  connect(cbPouzitOdkazy, &QCheckBox::clicked, this, Akce([this] { ViditelnostKomponent(); }));
  connect(cbCenovaMapa, &QCheckBox::clicked, this, Akce([this] { ViditelnostKomponent(); }));
  connect(cbNezastaveny, &QCheckBox::clicked, this, Akce([this] { UMZmenaHlavniStavbyUrb(Koeficienty->TableID); }));
  // The hook is tested before it is called, as it may be unset. The second pair of brackets runs
  // the dialog, and the field is refreshed only when that returns true.
  connect(btZCStavebniho, &QPushButton::clicked, this, Akce([this] {
            if (TUrbanizovany::DialogZCStavebniho() && TUrbanizovany::DialogZCStavebniho()())
              ZmenaNastaveni();
          }));
}

void TOknoSH::PripravPopisy(int Druh) {
  PripravPopis(Druh);
  PopisPasma->idObjektu = Druh;
  InitDescriptionEditor(*PopisPasma->edPopis);
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { meNazvyPasemClick(); });
  PopisPasma->edPopis->SetPopupMenu(pasma);
  SetEditNumber(edStari, 0, true, 0);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
}

// Fills the plot page for a new item. The reference list is filled without a warning, since there
// is no stored reference to miss, and the strip of missing values comes last because it reads the
// TableID of the coefficients prepared just above.
void TOknoSH::PripravPozemek() {
  NaplnFunkcniCelek(false);
  SetEditNumber(edZC, 2, false, CurrentSection().ZCStavebnich);
  SetEditNumber(edJFC, 0, true, 0);
  SetEditNumber(edZCCenovaMapa, 2, false, 0);
  Koeficienty->Init(GuidelineLocationIndexRows(0, false));
  NastavOnChangeHlavniStavbyUrb(Koeficienty);
  Koeficienty->InitTableID = -1;
  ZmenaKoeficientu();
}

void TOknoSH::ZmenaNastaveni() { SetEditNumber(edZC, 2, false, CurrentSection().ZCStavebnich); }

bool TOknoSH::NezastavenyPozemek() const { return cbNezastaveny->isChecked(); }

void TOknoSH::ZmenaKoeficientu() {
  ZobrazChybejiciKoeficienty(*ChybejiciHodnoty, Koeficienty->TableID, cbNezastaveny->isChecked());
}

// The reference has priority over the price map. With cbPouzitOdkazy checked, only its combo
// shows, whatever the map box says; with just the map checked, the map price stays while base
// price, area and coefficients go; with neither, the base price, area and coefficients show. The
// price button also needs the dialog hook to be set.
void TOknoSH::ViditelnostPozemku() {
  const bool odkaz = cbPouzitOdkazy->isChecked();
  cbFunkcniCelek->setVisible(odkaz);
  paPozemek->setVisible(!odkaz);
  const bool mapa = cbCenovaMapa->isChecked();
  for (QWidget *w : std::initializer_list<QWidget *>{laZC, edZC, laZC2, laJFC, edJFC, laJFC2})
    w->setVisible(!mapa);
  btZCStavebniho->setVisible(!mapa && bool(TUrbanizovany::DialogZCStavebniho()));
  edZCCenovaMapa->setVisible(mapa);
  paKoeficienty->setVisible(!odkaz && !mapa);
}

// Selects the place for the section's municipality and remembers the result for the change
// handlers. A found location keeps both indexes, a region alone keeps the first and sets the
// second to -1, and no match sets both to -1, which switches the question off.
void TOknoSH::DoporucPolohu() {
  QString obec = CurrentSection().NazevVyjmenovane;
  if (CurrentSection().PouzitUpravy)
    obec += QStringLiteral(" do 1000000");
  // The region of the section's district stands also where its location is
  // not known.
  const TPlaceFound nalezeno =
      SelectPlaceForMunicipality(obec, CurrentSection().PocetObyvatel, *cbPolohaA, *cbPolohaB, true);
  // The region is set without notice, so the handler is called by hand to fill the location list;
  // null keeps it from asking.
  if (nalezeno == TPlaceFound::None) {
    SetComboIndexSilently(*cbPolohaA, 0);
    cbPolohaAChange(nullptr);
  }
  PolohaAItemIndex = nalezeno == TPlaceFound::None ? -1 : cbPolohaA->currentIndex();
  PolohaBItemIndex = nalezeno == TPlaceFound::Location ? cbPolohaB->currentIndex() : -1;
  // "Praha" then is no recommendation: the user is told to choose.
  laBezDoporuceni->setText(PlaceNotFoundNote(nalezeno, CurrentSection().PocetObyvatel));
  laBezDoporuceni->setVisible(nalezeno != TPlaceFound::Location);
}

// Asks only when the user leaves a recommendation that still stands whole. With region 2 and
// location 1 recommended, going from region 2 to 5 while location 1 is selected raises the
// question; had the location been changed before, it would not. Refusing puts region 2 back and
// returns early, so the location list and its selection stay untouched.
void TOknoSH::cbPolohaAChange(QObject *Sender) {
  if (Sender && cbPolohaA->Puvodni == PolohaAItemIndex && PolohaAItemIndex >= 0 &&
      cbPolohaB->currentIndex() == PolohaBItemIndex && DeclineChangeOfRecommendedValue()) {
    SetComboIndexSilently(*cbPolohaA, cbPolohaA->Puvodni);
    return;
  }
  // The locations must be those of the new region before ZmenaPolohy looks at the place.
  NaplnPolohy();
  ZmenaPolohy();
}

// Mirrors the region's handler, but a refusal does not return early: there is no dependent list to
// protect, and ZmenaPolohy simply runs with the restored location.
void TOknoSH::cbPolohaBChange(QObject *Sender) {
  if (Sender && cbPolohaB->Puvodni == PolohaBItemIndex && PolohaBItemIndex >= 0 &&
      cbPolohaA->currentIndex() == PolohaAItemIndex && DeclineChangeOfRecommendedValue())
    SetComboIndexSilently(*cbPolohaB, cbPolohaB->Puvodni);
  ZmenaPolohy();
}

// Falls back on the first line when none is selected, then keeps that line's object in Value, or
// -1 when the list is empty. Saving and refilling rely on Value being current.
void TOknoSH::cbFunkcniCelekChange() {
  if (cbFunkcniCelek->currentIndex() < 0 && cbFunkcniCelek->count() > 0)
    SetComboIndexSilently(*cbFunkcniCelek, 0);
  const int index = cbFunkcniCelek->currentIndex();
  cbFunkcniCelek->Value = index >= 0 ? ComboObject(*cbFunkcniCelek, index) : -1;
}

// After a load (Varovat true) a lost reference leaves the combo without a selection and brings a
// warning; cbFunkcniCelekChange is skipped then, as it would quietly put the first item in place
// of the lost one. Without Varovat that fallback is wanted.
void TOknoSH::NaplnFunkcniCelek(bool Varovat) {
  // Kept from before the refill, to tell a lost reference from none at all, which is -1 and gives
  // no warning.
  const double odkaz = cbFunkcniCelek->Value;
  FillIncomeSourceCombo(*cbFunkcniCelek, PoziceVSouboru(), {kGuidelineBuildingKind, kGuidelineUnitKind}, false, {},
                        false);
  if (Varovat && cbFunkcniCelek->currentIndex() < 0 && odkaz != -1)
    ShowMessageDlg(QString::fromUtf8(kOdkazNenalezen), mtWarning, MsgButtons({mbOK}));
  if (!Varovat)
    cbFunkcniCelekChange();
}

namespace okno_sh_detail {

void UlozPolohuA(TOknoSH &Okno) {
  DM->IOEngine.WriteText(L::PolohaA.Ident, Okno.cbPolohaA->currentText());
  DM->IOEngine.WriteInteger(L::PolohaA.Ident, Okno.cbPolohaA->currentIndex());
}

// An index past the end of the list becomes -1: with 14 regions, 13 is accepted and 14 is not. The
// stored text is passed on in either case.
void NactiPolohuA(TOknoSH &Okno) {
  const QString text = ReadFieldText(DM->IOEngine, L::PolohaA);
  const int index = ReadFieldInteger(DM->IOEngine, L::PolohaA);
  descriptor_detail::SetComboTextAndIndex(*Okno.cbPolohaA, text, index < Okno.cbPolohaA->count() ? index : -1);
}

// Takes the last region; the null Sender fills its locations without a question, so the location
// sampled afterwards has a list to choose from.
void VzorPolohyA(TOknoSH &Okno) {
  SetComboIndexSilently(*Okno.cbPolohaA, Okno.cbPolohaA->count() - 1);
  Okno.cbPolohaAChange(nullptr);
}

void UlozFunkcniCelek(TOknoSH &Okno) {
  WriteValueComboRow(DM->IOEngine, L::FunkcniCelek.Ident, *Okno.cbFunkcniCelek, L::FunkcniCelek.Row);
}

// The stored reference has to be read first, because the refill compares the offered items with it
// and warns if it is gone.
void NactiFunkcniCelek(TOknoSH &Okno) {
  ReadValueComboRow(DM->IOEngine, L::FunkcniCelek.Ident, *Okno.cbFunkcniCelek, L::FunkcniCelek.Row);
  Okno.NaplnFunkcniCelek(true);
}

} // namespace okno_sh_detail
