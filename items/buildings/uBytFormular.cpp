// The controls of the flat window, built in code.

#include "items/buildings/uByt.h"

#include "items/frames/frAnalytika.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One pixel width for the coefficient edits, the ownership share and the building's area, so the
// short number fields look alike in both boxes.
constexpr int kSirkaKoeficientu = 80;

// Appends the texts in the given order without clearing the combo, so a text's position becomes
// its index and a second call would double the list. The literals are UTF-8, hence the conversion.
void Polozky(TComboBoxV *Combo, std::initializer_list<const char *> Texty) {
  for (const char *t : Texty)
    Combo->addItem(QString::fromUtf8(t));
}

} // namespace

// All controls are built here, before the constructor returns, so code that runs later can rely on
// the pointers that the build methods set.
TByt::TByt(QWidget *parent) : TOknoKonstrukci(QStringLiteral("Byt a nebytový prostor"), parent) {
  setObjectName(QStringLiteral("Byt"));
  resize(740, 820);
  VytvorStranky();
}

TByt::~TByt() = default;

// The order matters: VytvorPrebyvajici sets paPrebyvajiciK4, which PridejStrankyKonstrukci
// receives by value right after. Swapped, the page would be given a pointer that is not set yet.
void TByt::VytvorStranky() {
  tsData->setObjectName(QStringLiteral("tsJednotka"));
  VytvorJednotku(tsData);
  VytvorPrebyvajici();
  PridejStrankyKonstrukci(paPrebyvajiciK4);
  PridejStrankyIndexu();
  // The callback drops its sender argument and captures the window itself, so it must not be
  // called after the window is gone.
  PuvodniHlavniPCOnChange = [this](QObject *) { PageControl1Change(); };
}

// Builds the box only and puts it on no page; VytvorStranky hands it over to the construction
// pages. The member pointers set here are the ones MakeDescriptor binds for storing.
void TByt::VytvorPrebyvajici() {
  paPrebyvajiciK4 = Vytvor<QGroupBox>("paPrebyvajiciK4");
  auto *l = new QHBoxLayout(paPrebyvajiciK4);
  l->setContentsMargins(6, 4, 6, 4);
  l->addWidget(Popisek(QStringLiteral("Použít celkovou\npodlahovou\nplochu stavby"), paPrebyvajiciK4));
  edPPK = Vytvor<TEditV>("edPPK", paPrebyvajiciK4);
  edPPK->setFixedWidth(kSirkaKoeficientu);
  l->addWidget(edPPK);
  l->addWidget(new QLabel(QStringLiteral("m2"), paPrebyvajiciK4));
  l->addSpacing(12);
  cbPPK1 = Vytvor<QCheckBox>("cbPPK1", paPrebyvajiciK4);
  cbPPK2 = Vytvor<QCheckBox>("cbPPK2", paPrebyvajiciK4);
  cbPPK3 = Vytvor<QCheckBox>("cbPPK3", paPrebyvajiciK4);
  cbPPK4 = Vytvor<QCheckBox>("cbPPK4", paPrebyvajiciK4);
  // One box per surplus row -27 to -30, named by the row it belongs to.
  int radek = 27;
  // The list order ties each box to its row through the running number: cbPPK1 takes 27, cbPPK4
  // takes 30. Reordering the list would give the boxes wrong tooltips.
  for (QCheckBox *b : {cbPPK1, cbPPK2, cbPPK3, cbPPK4}) {
    b->setToolTip(QStringLiteral("Přebývající konstrukce (řádek %1)").arg(radek++));
    l->addWidget(b);
    // A click recolours the constructions instead of calling UlozAPrepocti directly, and does
    // nothing while an item is being loaded.
    connect(b, &QCheckBox::clicked, this, Akce([this] {
              if (!ItemWindowLoading)
                ObarviKonstrukce();
            }));
  }
  l->addStretch(1);
  // editingFinished comes on Enter or when the edit loses focus, so the item is not saved and
  // recalculated at every keystroke.
  connect(edPPK, &QLineEdit::editingFinished, this, Akce([this] { UlozAPrepocti(); }));
}

// Creates the controls first, lays them out, and connects the signals at the end, because connect
// needs the finished objects. A control added here also needs its field in MakeDescriptor if its
// value is to be stored.
void TByt::VytvorJednotku(QWidget *Strana) {
  // The notes of missing data files make the page taller than a small
  // window: it scrolls rather than cutting the lower boxes off.
  auto *posuv = new QScrollArea(Strana);
  posuv->setObjectName(QStringLiteral("sbJednotka"));
  // Lets the page follow the width of the window; without it the content would stay at its own
  // size.
  posuv->setWidgetResizable(true);
  posuv->setFrameShape(QFrame::NoFrame);
  auto *ls = new QVBoxLayout(Strana);
  ls->setContentsMargins(0, 0, 0, 0);
  ls->addWidget(posuv);
  auto *Stranka = new QWidget;
  // The page was made without a parent; from here the scroll area owns and deletes it.
  posuv->setWidget(Stranka);
  auto *l = new QVBoxLayout(Stranka);
  l->setContentsMargins(4, 4, 4, 4);
  auto *gbJednotka = new QGroupBox(Stranka);
  edNazev = Vytvor<QLineEdit>("edNazev", gbJednotka);
  cbTyp = Vytvor<TComboBoxV>("cbTyp", gbJednotka);
  Polozky(cbTyp, {"byt", "nebytový prostor"});
  cbUmisteni = Vytvor<TComboBoxV>("cbUmisteni", gbJednotka);
  Polozky(cbUmisteni, {"v budově", "v hale", "v rodinném domě"});
  laUziti = Popisek(QStringLiteral("Účel užití"), gbJednotka);
  cbUziti = Vytvor<TComboBoxV>("cbUziti", gbJednotka);
  laKonstrukce = Popisek(QStringLiteral("Konstrukce"), gbJednotka);
  cbKonstrukce = Vytvor<TComboBoxV>("cbKonstrukce", gbJednotka);
  laStrecha = Popisek(QStringLiteral("Střecha"), gbJednotka);
  cbStrecha = Vytvor<TComboBoxV>("cbStrecha", gbJednotka);
  Polozky(cbStrecha, {"šikmá či strmá", "plochá"});
  laPodkrovi = Popisek(QStringLiteral("Podkroví"), gbJednotka);
  cbPodkrovi = Vytvor<TComboBoxV>("cbPodkrovi", gbJednotka);
  Polozky(cbPodkrovi, {"není", "do 1/3 zastavěné plochy 1. nadzemního podlaží",
                       "nad 1/3 do 2/3 zastavěné plochy 1. nadzemního podlaží",
                       "nad 2/3 do 3/3 zastavěné plochy 1. nadzemního podlaží"});
  laRadovy = Popisek(QStringLiteral("Řadový dům"), gbJednotka);
  cbRadovy = Vytvor<TComboBoxV>("cbRadovy", gbJednotka);
  Polozky(cbRadovy, {"není", "vnitřní", "koncový"});
  cbGaraz = Vytvor<QCheckBox>("cbGaraz", QStringLiteral("garážové stání"), gbJednotka);
  cbSklep = Vytvor<QCheckBox>("cbSklep", QStringLiteral("sklep"), gbJednotka);
  // The empty first cell in the last row puts the two check boxes under the combos instead of
  // under the captions. Column 1 takes the spare width.
  TRadkyFormulare(gbJednotka)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), gbJednotka), {edNazev})
      .Radek(Popisek(QStringLiteral("Druh jednotky"), gbJednotka), {cbTyp})
      .Radek(Popisek(QStringLiteral("Umístění"), gbJednotka), {cbUmisteni})
      .Radek(laUziti, {cbUziti})
      .Radek(laKonstrukce, {cbKonstrukce})
      .Radek(laStrecha, {cbStrecha})
      .Radek(laPodkrovi, {cbPodkrovi})
      .Radek(laRadovy, {cbRadovy})
      .Radek({TBunka::Mezera(), Vedle({cbGaraz, cbSklep})})
      .Mrizka()
      ->setColumnStretch(1, 1);
  l->addWidget(gbJednotka);

  auto *pcPlocha = Vytvor<TPageControlV>("tcPodlahovaPlocha", Stranka);
  PodlahovaPlocha = Vytvor<TPodlahovaPlocha2>("PodlahovaPlocha");
  pcPlocha->addTab(PodlahovaPlocha, QStringLiteral("Podlahová plocha"));
  // The stretch of 1 gives spare height to the area table, while the boxes above and below keep
  // their natural height.
  l->addWidget(pcPlocha, 1);

  auto *gbKoeficienty = new QGroupBox(Stranka);
  const auto edit = [&](const char *Jmeno) {
    auto *e = Vytvor<TEditV>(Jmeno, gbKoeficienty);
    e->setFixedWidth(kSirkaKoeficientu);
    return e;
  };
  edVybaveni = edit("edVybaveni");
  // K4 is shown here but cannot be typed: the edit is read-only, is skipped by the Tab key and has
  // the colour of a button. Its value is still stored with the item, through L::Vybaveni.
  edVybaveni->setReadOnly(true);
  edVybaveni->setFocusPolicy(Qt::NoFocus);
  edVybaveni->setStyleSheet(QStringLiteral("background: palette(button);"));
  edPoloha = edit("edPoloha");
  btPoloha = new QToolButton(gbKoeficienty);
  btPoloha->setText(QStringLiteral("..."));
  // Without a focus policy, a click on the button does not take the focus from edPoloha, so it
  // does not by itself end the edit and start a recalculation.
  btPoloha->setFocusPolicy(Qt::NoFocus);
  edPoloha->SetEditButton(btPoloha);
  KiBox = Vytvor<TKiBox>("KiBox", gbKoeficienty);
  // edKi and cbKiList are second pointers to controls inside KiBox, so that the connections below
  // and MakeDescriptor can address them as members of the window.
  edKi = KiBox->edKi;
  cbKiList = KiBox->cbKiList;
  KpBox = Vytvor<TKpBox>("KpBox", gbKoeficienty);
  // The returned structure is local; only the pointers copied to members remain after this method.
  // Its Mrizka is placed as a row of its own below.
  const TBoxyStavby boxy = VytvorBoxyStavby(gbKoeficienty);
  cbAnalytika = boxy.Analytika;
  cbNedokoncena = boxy.Nedokoncena;
  cbZaklady = boxy.Zaklady;
  cbRadon = boxy.Radon;
  btTechZarizeni = boxy.Technologie;
  MoralniOpotrebeni = Vytvor<TMoralniOpotrebeni>("MoralniOpotrebeni", gbKoeficienty);
  FormularStari = Vytvor<TFormularStari>("FormularStari", gbKoeficienty);
  edPodil = edit("edPodil");
  edPodil->Kontrola = NeplatnyPodil;

  TRadkyFormulare f(gbKoeficienty);
  f.Radek(Popisek(QStringLiteral("Koeficient vybavení K4"), gbKoeficienty), {edVybaveni})
      .Radek(Popisek(QStringLiteral("Polohový koeficient K5"), gbKoeficienty), {edPoloha})
      .Radek({{KiBox, 4}})
      .Radek({{KpBox, 4}})
      .Radek({{boxy.Mrizka, 4}})
      .Radek({{MoralniOpotrebeni, 4}})
      .Radek({{FormularStari, 4}})
      .Radek(Popisek(QStringLiteral("Vlastnický podíl"), gbKoeficienty), {edPodil});
  f.Mrizka()->setVerticalSpacing(3);
  f.Mrizka()->setColumnStretch(3, 1);
  l->addWidget(gbKoeficienty);

  // The width is fitted at each opening, not once here, because the lists are refilled when the
  // location changes and their longest text changes with them.
  cbUziti->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbUziti); };
  cbKonstrukce->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbKonstrukce); };
  // Remembers the choice before the user changes it, since currentIndex is already the new one
  // when activated arrives. With index 0 shown and 2 picked, cbUmisteniChanged receives 0 and can
  // still read 2 from the combo.
  cbUmisteni->OnDropDown = [this](QObject *) { cbUmisteni->Puvodni = cbUmisteni->currentIndex(); };
  // activated and clicked come from the user's action only, not from setting an index or a check
  // in code, so filling the window from storage does not start these handlers.
  connect(cbTyp, &QComboBox::activated, this, Akce([this] { cbTypChanged(); }));
  connect(cbUmisteni, &QComboBox::activated, this, Akce([this] { cbUmisteniChanged(cbUmisteni->Puvodni); }));
  connect(cbUziti, &QComboBox::activated, this, Akce([this] { cbUzitiChanged(); }));
  for (TComboBoxV *c : {cbKonstrukce, cbStrecha, cbPodkrovi})
    connect(c, &QComboBox::activated, this, Akce([this] { cbKonstrukceChange(); }));
  connect(cbRadovy, &QComboBox::activated, this, Akce([this] { UlozAPrepocti(); }));
  connect(cbGaraz, &QCheckBox::clicked, this, Akce([this] { cbGarazSklepClick(cbGaraz); }));
  connect(cbSklep, &QCheckBox::clicked, this, Akce([this] { cbGarazSklepClick(cbSklep); }));
  for (QLineEdit *e : {static_cast<QLineEdit *>(edPoloha), static_cast<QLineEdit *>(edKi)})
    connect(e, &QLineEdit::editingFinished, this, Akce([this] { UlozAPrepocti(); }));
  connect(btPoloha, &QToolButton::clicked, this, Akce([this] { btPolohaClick(); }));
  // The handler takes the clicked box as its sender; loading calls the same handler with nullptr.
  connect(cbAnalytika, &QCheckBox::clicked, this, Akce([this] { cbAnalytikaClick(cbAnalytika); }));
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbNedokoncenaClick(); }));
  connect(cbZaklady, &QCheckBox::clicked, this, Akce([this] { cbZakladyClick(); }));
  connect(cbRadon, &QCheckBox::clicked, this, Akce([this] { cbRadonClick(); }));
  connect(btTechZarizeni, &QPushButton::clicked, this, Akce([this] { btTechZarizeniClick(); }));
}
