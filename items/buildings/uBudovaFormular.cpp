// The controls of the building window, built in code.

#include "items/buildings/uBudova.h"

#include "items/frames/frAnalytika.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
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
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Width of the coefficient edits of the lower group.
constexpr int kSirkaKoeficientu = 80;

} // namespace

TBudova::TBudova(QWidget *parent) : TBudova(QStringLiteral("Budova"), parent) {}

// The caption is more than a title: it is the window's object name and the stem of further names,
// so "Budova" gives the menu "mmBudova", the page "tsBudova" and the boxes "gbBudova" and
// "gbBudova2". The page and box names are read from windowTitle() while the controls are built, so
// the title must be in place before VytvorStranky runs. A twin passes its own caption and gets its
// own set of names.
TBudova::TBudova(const QString &Caption, QWidget *parent) : TOknoKonstrukci(Caption, parent) {
  setObjectName(Caption);
  resize(660, 720);
  mmMenu->setObjectName(QStringLiteral("mm") + Caption);
  // Inside this constructor a virtual call would still reach TBudova's own version and not the
  // twin's, so the controls are built here while the use and structure lists stay empty.
  VytvorStranky();
}

TBudova::~TBudova() = default;

void TBudova::VytvorStranky() {
  tsData->setObjectName(QStringLiteral("ts") + windowTitle());
  VytvorBudovu(tsData);
  // kStrankaIndexy and kStrankaPopisPasma are page positions, so the order in which pages are
  // added is part of their meaning. Swapping these two calls would make the constants point at
  // other pages.
  PridejStrankyKonstrukci();
  PridejStrankyIndexu();
  PuvodniHlavniPCOnChange = [this](QObject *) { PageControl1Change(); };
}

void TBudova::VytvorBudovu(QWidget *Stranka) {
  auto *l = new QVBoxLayout(Stranka);
  l->setContentsMargins(4, 4, 4, 4);
  gbBudova = new QGroupBox(Stranka);
  gbBudova->setObjectName(QStringLiteral("gb") + windowTitle());
  edNazev = Vytvor<QLineEdit>("edNazev", gbBudova);
  cbUziti = Vytvor<TComboBoxV>("cbUziti", gbBudova);
  cbKonstrukce = Vytvor<TComboBoxV>("cbKonstrukce", gbBudova);
  TRadkyFormulare(gbBudova)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), gbBudova), {edNazev})
      .Radek(Popisek(QStringLiteral("Účel užití"), gbBudova), {cbUziti})
      .Radek(Popisek(QStringLiteral("Konstrukce"), gbBudova), {cbKonstrukce})
      .Mrizka()
      ->setColumnStretch(1, 1);
  l->addWidget(gbBudova);
  // VytvorRozmery and VytvorKoeficienty create pcRozmery and gbBudova2 without a parent. Adding
  // them to the layout right afterwards makes them children of the page, which then owns and
  // deletes them. The stretch of 1 on pcRozmery sends spare height to the tables.
  VytvorRozmery();
  l->addWidget(pcRozmery, 1);
  VytvorKoeficienty();
  l->addWidget(gbBudova2);

  cbUziti->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbUziti); };
  // The activated signal fires for a choice made by the user and not for an index set by code, so
  // putting stored values into the lists does not run these two handlers.
  connect(cbUziti, &QComboBox::activated, this, Akce([this] { cbUzitiChanged(); }));
  connect(cbKonstrukce, &QComboBox::activated, this, Akce([this] { edKiExit(); }));
}

// Gives both dimension tables the same shape: a description in column 0, two number columns and
// the headings in row 0. Cells are addressed column first, so (0, 1) is the description of the
// first data row, which starts as "1. NP".
void TBudova::NastavTabulku(TTabulka *Tabulka, const QString &Popis, const QString &Sloupec1, const QString &Sloupec2) {
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(3);
  grid->SetColWidths(0, 150);
  grid->SetColWidths(1, 343);
  grid->SetColWidths(2, 110);
  SetGridCellText(grid, Popis, 0, 0);
  SetGridCellText(grid, Sloupec1, 1, 0);
  SetGridCellText(grid, Sloupec2, 2, 0);
  grid->SetCells(0, 1, QStringLiteral("1. NP"));
  Tabulka->Kontrolni = 1;
  Tabulka->CelkemDesetiny = true;
}

void TBudova::VytvorRozmery() {
  pcRozmery = Vytvor<TPageControlV>("pcRozmery");
  tsPZPaVyskaPodlazi = Vytvor<QWidget>("tsPZPaVyskaPodlazi");
  tsObestavenyProstor = Vytvor<QWidget>("tsObestavenyProstor");
  const QString prvni = QStringLiteral("Průměrná zastavěná plocha a výška podlaží");
  pcRozmery->addTab(tsPZPaVyskaPodlazi, prvni);
  pcRozmery->addTab(tsObestavenyProstor, QStringLiteral("Obestavěný prostor"));

  auto *l1 = new QVBoxLayout(tsPZPaVyskaPodlazi);
  l1->setContentsMargins(2, 2, 2, 2);
  ZastavenaPlocha = Vytvor<TTabulka>("ZastavenaPlocha", tsPZPaVyskaPodlazi);
  NastavTabulku(ZastavenaPlocha, QStringLiteral("Popis podlaží"), QStringLiteral("Zastavěná plocha podlaží [m2]"),
                QStringLiteral("Výška podlaží [m]"));
  ZastavenaPlocha->laCelkovaVymera->setText(QStringLiteral("Zastavěná plocha celkem"));
  ZastavenaPlocha->laCelkovaVymeraM2->setText(QStringLiteral("m2"));
  // The total is taken from the areas in column 1; a sum of the storey heights in column 2 would
  // mean nothing.
  ZastavenaPlocha->SetSloupecCelkem(1);
  ZastavenaPlocha->PridejVyraz(1, QStringLiteral("0.00"), 0, 0, 2);
  ZastavenaPlocha->PridejVyraz(2, QStringLiteral("0.00"), 0, 0, 2);
  // Hooked up after the headings and the first row are written, so filling them cannot call the
  // handler while edPZP and edPrumVyska below are still null.
  ZastavenaPlocha->OnZmenaTabulky = [this](QObject *) { ZastavenaPlochaZmenaTabulky(); };
  l1->addWidget(ZastavenaPlocha, 1);
  ipRozmery = new TInfoPanel(tsPZPaVyskaPodlazi);
  ipRozmery->SetInfoType(itInformation);
  ipRozmery->SetCaption(QStringLiteral("- počet podlaží odpovídá počtu řádků s vyplněnou ZP podlaží\n"
                                       "- v případě různých výšek podlaží použijte výšku té části podlaží,\n"
                                       "  která má největší zastavěnou plochu (viz příloha č. 1, odst. 3)"));
  ipRozmery->setMinimumHeight(52);
  l1->addWidget(ipRozmery);
  auto *prumery = new QHBoxLayout;
  edPZP = Vytvor<TEditV>("edPZP", tsPZPaVyskaPodlazi);
  edPrumVyska = Vytvor<TEditV>("edPrumVyska", tsPZPaVyskaPodlazi);
  // Both averages are shown and not typed: read-only, and without focus so that the Tab key passes
  // them by.
  for (TEditV *e : {edPZP, edPrumVyska}) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(kSirkaKoeficientu);
  }
  prumery->addWidget(Popisek(QStringLiteral("Průměrná zastavěná\nplocha podlaží"), tsPZPaVyskaPodlazi));
  prumery->addWidget(edPZP);
  prumery->addWidget(new QLabel(QStringLiteral("m2"), tsPZPaVyskaPodlazi));
  prumery->addSpacing(16);
  prumery->addWidget(Popisek(QStringLiteral("Průměrná výška podlaží"), tsPZPaVyskaPodlazi));
  prumery->addWidget(edPrumVyska);
  prumery->addWidget(new QLabel(QStringLiteral("m"), tsPZPaVyskaPodlazi));
  prumery->addStretch(1);
  l1->addLayout(prumery);

  auto *l2 = new QVBoxLayout(tsObestavenyProstor);
  l2->setContentsMargins(2, 2, 2, 2);
  ObestavenyProstor = Vytvor<TTabulka>("ObestavenyProstor", tsObestavenyProstor);
  NastavTabulku(ObestavenyProstor, QStringLiteral("Popis"), QStringLiteral("Obestavěný prostor [m3]"),
                QStringLiteral("= [m3]"));
  // Column 2 holds the result of column 1: it is headed "= [m3]", closed to typing, and the total
  // is taken from it. In the storeys table both number columns are entered by hand, so nothing is
  // protected there.
  ObestavenyProstor->sgTabulka->SetProtect({QStringLiteral("2,:")});
  ObestavenyProstor->laCelkovaVymera->setText(QStringLiteral("Obestavěný prostor celkem"));
  ObestavenyProstor->laCelkovaVymeraM2->setText(QStringLiteral("m3"));
  ObestavenyProstor->CelkemProcenta = true;
  ObestavenyProstor->SetSloupecCelkem(2);
  ObestavenyProstor->PridejVyraz2(1, 2, QStringLiteral("0.00"), 0, 0, 2);
  ObestavenyProstor->OnZmenaTabulky = [this](QObject *) { ObestavenyProstorZmenaTabulky(); };
  l2->addWidget(ObestavenyProstor, 1);
  sbDopocet = Vytvor<QPushButton>("sbDopocet", QStringLiteral("Dopočítat OP = ZP x V"), tsObestavenyProstor);
  // The tooltip reuses the caption of the first page, so the two texts cannot drift apart.
  sbDopocet->setToolTip(QStringLiteral("Automatické doplnění na základě dat tabulky \"") + prvni + QLatin1Char('"'));
  l2->addLayout(Vedle({sbDopocet}));
  connect(sbDopocet, &QPushButton::clicked, this, Akce([this] { sbDopocetClick(); }));
}

void TBudova::VytvorKoeficienty() {
  gbBudova2 = new QGroupBox;
  gbBudova2->setObjectName(QStringLiteral("gb") + windowTitle() + QLatin1Char('2'));
  const auto edit = [this](const char *Jmeno) {
    auto *e = Vytvor<TEditV>(Jmeno, gbBudova2);
    e->setFixedWidth(kSirkaKoeficientu);
    return e;
  };
  edVybaveni = edit("edVybaveni");
  edVybaveni->setReadOnly(true);
  edVybaveni->setFocusPolicy(Qt::NoFocus);
  edVybaveni->setStyleSheet(QStringLiteral("background: palette(button);"));
  edPoloha = edit("edPoloha");
  btPoloha = new QToolButton(gbBudova2);
  btPoloha->setText(QStringLiteral("..."));
  // Without a focus of its own the button leaves the focus in edPoloha when clicked. Otherwise the
  // click itself would end the editing and run edKiExit before the coefficient is picked.
  btPoloha->setFocusPolicy(Qt::NoFocus);
  edPoloha->SetEditButton(btPoloha);
  laKi = Popisek(QStringLiteral("Koeficient změny cen Ki"), gbBudova2);
  // The Ki list lies under the edit; only its drop-down button shows beside it.
  auto *kiPole = Vytvor<QWidget>("kiPole", gbBudova2);
  cbKiList = Vytvor<TComboBoxV>("cbKiList", kiPole);
  edKi = Vytvor<TEditV>("edKi", kiPole);
  // kiPole has no layout, so both children are placed by hand over the same rectangle and raise()
  // puts the edit on top. Without a layout the holder has no size hint either, and the fixed size
  // below keeps its form row from collapsing.
  cbKiList->setGeometry(0, 0, kSirkaKoeficientu, edKi->sizeHint().height());
  edKi->setGeometry(0, 0, kSirkaKoeficientu, edKi->sizeHint().height());
  edKi->raise();
  kiPole->setFixedSize(kSirkaKoeficientu, edKi->sizeHint().height());

  ChybejiciData = Vytvor<TChybejiciData>("ChybejiciData", gbBudova2);
  KpBox = Vytvor<TKpBox>("KpBox", gbBudova2);
  FormularStari = Vytvor<TFormularStari>("FormularStari", gbBudova2);
  // The boxes and the button come from a shared builder. They are copied into members because the
  // handlers below and the item descriptor reach them there.
  const TBoxyStavby boxy = VytvorBoxyStavby(gbBudova2);
  cbAnalytika = boxy.Analytika;
  cbNedokoncena = boxy.Nedokoncena;
  cbZaklady = boxy.Zaklady;
  cbRadon = boxy.Radon;
  btTechZarizeni = boxy.Technologie;
  MoralniOpotrebeni = Vytvor<TMoralniOpotrebeni>("MoralniOpotrebeni", gbBudova2);
  edPodil = edit("edPodil");
  edPodil->Kontrola = NeplatnyPodil;

  // A pair such as {KpBox, 4} lets a frame span all four grid columns, while the plain rows put a
  // label and an edit side by side. The stretch on column 3 keeps the edits next to their labels.
  TRadkyFormulare f(gbBudova2);
  f.Radek(Popisek(QStringLiteral("Koeficient vybavení K4"), gbBudova2), {edVybaveni})
      .Radek(Popisek(QStringLiteral("Polohový koeficient K5"), gbBudova2), {edPoloha})
      .Radek(laKi, {kiPole})
      .Radek({{ChybejiciData, 4}})
      .Radek({{KpBox, 4}})
      .Radek({{FormularStari, 4}})
      .Radek({{boxy.Mrizka, 4}})
      .Radek({{MoralniOpotrebeni, 4}})
      .Radek(Popisek(QStringLiteral("Vlastnický podíl"), gbBudova2), {edPodil});
  f.Mrizka()->setVerticalSpacing(3);
  f.Mrizka()->setColumnStretch(3, 1);

  for (QLineEdit *e : {static_cast<QLineEdit *>(edPoloha), static_cast<QLineEdit *>(edKi)})
    connect(e, &QLineEdit::editingFinished, this, Akce([this] { edKiExit(); }));
  connect(btPoloha, &QToolButton::clicked, this, Akce([this] { btPolohaClick(); }));
  cbKiList->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbKiList); };
  // One choice from the list runs both steps, change before exit, because no focus event of the
  // list is connected here.
  connect(cbKiList, &QComboBox::activated, this, Akce([this] {
            cbKiListChange();
            cbKiListExit();
          }));
  // The handler is told which box was clicked; the item descriptor calls the same handler with a
  // null sender after loading. As clicked ignores setChecked, ticks restored by code do not come
  // through here.
  connect(cbAnalytika, &QCheckBox::clicked, this, Akce([this] { cbAnalytikaNedokoncenaClick(cbAnalytika); }));
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbAnalytikaNedokoncenaClick(cbNedokoncena); }));
  connect(cbZaklady, &QCheckBox::clicked, this, Akce([this] { cbZakladyClick(); }));
  connect(cbRadon, &QCheckBox::clicked, this, Akce([this] { cbRadonClick(); }));
  connect(btTechZarizeni, &QPushButton::clicked, this, Akce([this] { btTechZarizeniClick(); }));
}
